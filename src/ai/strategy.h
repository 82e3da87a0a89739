// The Hearts strategy engine: choosing a card and the cards to pass, the hearts gate, moon
// shots (who may still shoot, who seems to be trying, whether to try) and settling a shot.
#pragma once

#include <array>

#include "ai/champion.h"
#include "cards/card.h"

struct AiContext;

// The mood of a play decision: what the seat is trying to do with this trick.
inline constexpr int16_t MoodAvoid = 0;
inline constexpr int16_t MoodTake = 1;
inline constexpr int16_t MoodHelp = 2;
inline constexpr int16_t MoodStop = 3;
inline constexpr int16_t MoodNormal = 4;

class Strategy {
public:
    explicit Strategy(const AiContext& game) : m_game(game) {}

    // The slot the seat plays, always a legal card; kNone when the seat holds none.
    int16_t ChoosePlay(int16_t personality, Seat seat, int mode);
    // The three slots the seat passes, in order; kNone where it has no choice.
    void ChoosePass(int16_t personality, Seat seat, int16_t& first, int16_t& second, int16_t& third);
    bool CalcHeartPlayOk(Seat seat);
    bool IsHeartPlayOk(Seat seat) const;

    // --- Card predicates ---
    bool IsQSInHand(Seat seat) const;
    // The Queen of Spades counts and nobody has taken it yet (one lying in the trick is out).
    bool IsQSStillOut() const;
    // Some other seat holds a higher card of the suit (kNone: the card's own suit); a spade
    // below the Queen can also be overtaken by another seat's Queen of Spades.
    bool CanBeOvertaken(Seat seat, Card card, int suit);
    // Cards of the seat that nobody can beat. With concede, in team play, a team claim counts
    // every card when both partners' cards are all unbeatable.
    int16_t GuaranteedWinCards(Seat seat, bool concede = false);
    // Points the seat still needs to land exactly on its next gate; 0 without gates.
    int16_t PointsToNextGate(Seat seat) const;
    // The Jack of Diamonds is a bonus and nobody has taken it yet.
    bool IsJODStillOut() const;
    // A Diamond that can win the Jack of Diamonds (Jack or above) while it is still out.
    bool IsJODCatcher(Card card) const;
    // Leading the card cannot hand the seat the Queen of Spades.
    bool IsSpadeLeadSafe(Seat seat, Card card) const;
    // Some other seat must overtake the card (its lowest card of the suit is higher); a King or
    // Ace of Spades also while another seat holds the Queen.
    bool IsExitCard(Seat seat, Card card) const;
    int16_t CountExitCards(Seat seat) const;
    // Playing the seat's highest spade now cannot catch the Queen of Spades for it.
    bool IsHighSpadeSafe(Seat seat);
    // The card may be led under the hearts rules.
    bool IsLeadAllowed(Seat seat, Card card) const;
    // The current trick winner is not the seat with the highest game score.
    bool IsWinnerNotHighScorer() const;
    // Whatever the seat plays in the suit led, it wins this trick.
    bool MustTakeTrick(Seat seat) const;
    // Throwing a Heart away now is sound for the seat.
    bool IsHeartDiscardOk(Seat seat);
    // The seat has won every trick so far and may take them all.
    bool IsShootingSun(Seat seat);

    // --- Play selection: the mood of a decision and the routine that plays it ---
    int16_t ChoosePlayMood(int16_t personality, Seat seat);
    Card PlayToHelp(Seat seat);
    Card LowestEquivalentCard(Seat seat, Card card);
    // Leading.
    Card ChooseLead(Seat seat);
    Card LeadToTake(Seat seat, bool shooting);
    // Following suit when avoiding points and in normal play.
    Card PlayToAvoid(Seat seat);
    Card PlayNormal(Seat seat);
    // Discarding when void in the suit led.
    Card DiscardHigh(Seat seat);
    Card PlayLowOrDiscard(Seat seat);
    // Taking tricks, stopping another seat's shot, the Jack of Diamonds.
    Card PlayToTake(Seat seat, bool shooting);
    Card PlayForJOD(Seat seat);

    // --- Pass selection: one pick each, with e picks still to make including this one ---
    // Passing for a shot: keep the high cards, pass low ones.
    Card PickShootPass(Seat seat, int e);
    // Passing the dangerous cards; kNoCard when no rule finds one.
    Card PickPassCard(Seat seat, int e);

    // --- Moon shots ---
    // No seat (or team) can take every point of this hand any more.
    bool IsPointsSplit();
    bool LeadsLookLikeShoot(Seat seat) const;
    bool IsSeatShooting(Seat seat);
    Seat WhoIsShooting();
    // Whether the seat keeps moon insurance (a stopper heart back, the Queen from a seat that
    // may be running, its hearts off a shooter's trick, the Queen taken from a live shooter).
    bool InsuresAgainstMoon(Seat seat) const;
    bool IsShootingAppropriate(Seat seat);
    // How a shooter takes its bonus: the bonus to add to the others (positive) or to take off
    // its own score (negative).
    int16_t ChooseShotPoints(Seat seat, int16_t bonus) const;

    // The mood of the latest decision.
    int16_t m_mood = 4;
    // Per seat: the engine played to take every point at some time in this hand. Set by the
    // take rules; whoever counts shots clears it when a hand is dealt.
    std::array<bool, 4> m_triedShot{};
    bool m_includePassInWinCheck = false;
    bool m_needSplitSound = false;
    bool m_splitThisTrick = false;
    // Decides for the seats of the Champion personality.
    Champion m_champion;

private:
    // Whether the engine is explaining this decision (South's, with hint text wanted): phrases
    // with a built part are only built then, so other seats' decisions allocate nothing.
    bool HintWanted() const;

    // Hand points as the moon rules weigh them (spot scoring counts a quarter).
    int HandPointsForShot(Seat seat) const;
    bool HasPointsForShot(Seat seat) const;
    bool ShootingAppropriate(Seat seat);
    // How well the seat deciding now reads another's play: its Predict trait (0..2); 1 when a
    // seat asks about itself or nobody is deciding.
    int SuspicionLevel(Seat suspect) const;

    const AiContext& m_game;
    std::array<bool, 4> m_heartPlayOk{};
    // The personality of the pass decision in progress, whose skill the pass picks read.
    int16_t m_passPersonality = 0;
    // The cards already picked in the pass decision in progress: a pick rule that restores the
    // seat's hand keeps them aside.
    std::array<Card, 3> m_passPicks{kNoCard, kNoCard, kNoCard};
};
