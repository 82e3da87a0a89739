// What sits at each seat and in the middle of the table: the hands (South face up in a fan,
// the others as backs or face up in suit rows), the trick, and each seat's frame with face,
// name, dealer tab and taunt balloon. Draws into the table window's surface.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "platform/media/surface.h"
#include "view/table_layout.h"

class TableView;
class Game;

// "Amber-3(S1M1P0A2)" -> "Amber": the personality named by a seat's option text.
std::string SeatPersonalityName(std::string_view setup);
// The face picture's bare name for a seat ("Amber.gif"; South shows the profile's portrait).
std::string SeatFaceName(const Game& game, Seat seat);

inline constexpr Colour kNoTint = 0;
inline constexpr int kCardOutline = -1;

// Where one card of a hand is drawn and how.
struct CardPlace {
    Card card = kNoCard;  // kNoCard: a back
    int slot = -2;
    int x = 0;
    int y = 0;
    Colour tint = kNoTint;
    int opacity = 255;
};

class TablePainter {
public:
    explicit TablePainter(TableView& view);

    // One card: a face (0..51), an outline (-1) or a back (anything else).
    void DrawCard(Surface& surface, Card card, int x, int y, bool shadow, Colour tint, int opacity);
    void DrawCards(Seat seat);
    void DrawTrick();
    // The seat's hand, then its frame.
    void DrawSeat(Seat seat);
    void DrawPlayerFrame(Seat seat, Surface& surface, int x, int y, int personality = -2,
                         const std::string& nameOverride = "");

    // The colour of a name by the first word of its rating class ("Robot" for the computer).
    static Colour GetRatingColor(std::string_view ratingClass);
    // "Amber (took 3 points)", "took 1 point" in the singular.
    static std::string TakenLabelText(const std::string& name, int points);
    // The dealer's tab: "D", "Dealing" while the deck is shuffled, "" for other seats and in play.
    std::string DealerTabText(Seat seat) const;

    // The cards of a hand in drawing order, where the layout puts them.
    std::vector<CardPlace> HandPlaces(Seat seat) const;
    // Where the note of the cards passed this hand lies while the hands are shown face up, with
    // its lines; empty when there is none.
    struct PassedNote {
        std::vector<std::string> lines;
        int x = 0, y = 0, width = 0, lineHeight = 0;
        int Height() const { return int(lines.size()) * lineHeight; }
    };
    PassedNote PassedCardsNote() const;
    // Where a seat's "took N points" label lies while the hands are shown face up; empty when the
    // seat shows its frame instead.
    TableRect TakenLabelRect(Seat seat) const;
    bool SouthCardDimmed(int slot) const;
    int SouthCardLift(int slot) const;
    bool IsHandFaceUp(Seat seat) const;
    // The seat whose frame is ringed: the one on turn while cards are passed or played.
    bool IsOnTurn(Seat seat) const;

private:
    std::vector<CardPlace> SouthPlaces() const;
    std::vector<CardPlace> FaceUpPlaces(Seat seat) const;
    std::vector<CardPlace> HiddenPlaces(Seat seat) const;
    std::vector<CardPlace> DealPlaces(Seat seat) const;
    void DrawPassedCardsNote();
    void DrawTakenLabel(Seat seat, const TableRect& label);
    void DrawTurnRing(int x, int y);
    void DrawTauntBalloon(Surface& surface, int d, int f);
    void DrawDealerTab(Seat seat, Surface& surface, int x, int y, int inset);

    TableView& m_view;
    Game& m_game;
};
