// The Hearts strategy engine: choosing a card and the cards to pass, the hearts gate, moon
// shots (who may still shoot, who seems to be trying, whether to try) and settling a shot.
#pragma once

#include <array>

#include "core/cards.h"

class Game;

class clsAIHearts {
public:
    explicit clsAIHearts(Game& game) : m_game(game) {}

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

    // --- Moon shots ---
    // No seat (or team) can take every point of this hand any more.
    bool IsPointsSplit();
    bool LeadsLookLikeShoot(Seat seat) const;
    bool IsSeatShooting(Seat seat);
    Seat WhoIsShooting();
    bool IsShootingAppropriate(Seat seat);
    // How a shooter takes its bonus: the bonus to add to the others (positive) or to take off
    // its own score (negative).
    int16_t ChooseShotPoints(Seat seat, int16_t bonus) const;

    // The mood of the latest decision.
    int16_t m_iMood = 4;
    bool m_flgIncludePassInWinCheck = false;
    bool m_flgNeedSplitSound = false;
    bool m_flgSplitThisTrick = false;

private:
    // Hand points as the moon rules weigh them (spot scoring counts a quarter).
    int HandPointsForShot(Seat seat) const;
    bool HasPointsForShot(Seat seat) const;
    bool ShootingAppropriate(Seat seat);

    Game& m_game;
    std::array<bool, 4> m_heartPlayOk{};
};
