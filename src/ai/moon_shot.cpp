// Moon shots: whether the points are already split, whether a seat looks like it is shooting,
// whether the deciding seat should try, and how a computer shooter takes its bonus.
#include <cstdlib>

#include "ai/ai_context.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"
#include "rules/scorecard.h"

namespace {

// Whether the seat's second-best Heart would be boss once its top Heart is out of the way.
// The top Heart leaves the seat's cards (and, while the pass decision asks, its dealt cards)
// for the question only.
bool SecondHeartIsBoss(const AiContext& game, Seat seat, Card top) {
    if (top == kNoCard) return false;
    Hands& hand = game.Hands();
    const bool dealt = game.Strategy().m_includePassInWinCheck;
    int16_t slot = kNone;
    for (int s = 0; s < kSlots && slot == kNone; ++s)
        if (hand.GetCard(seat, s) == top) slot = int16_t(s);
    const int16_t dealtSlot = dealt ? hand.CardDealt2Index(seat, top) : kNone;
    if (slot != kNone) hand.SetCard(seat, slot, kNoCard);
    if (dealtSlot != kNone) hand.SetCardDealt(seat, dealtSlot, kNoCard);
    const Card second = game.AiToolkit().PickHighRank(seat, kHearts);
    const bool boss = second != kNoCard && game.AiToolkit().HighestNotPlayed(second);
    if (dealtSlot != kNone) hand.SetCardDealt(seat, dealtSlot, top);
    if (slot != kNone) hand.SetCard(seat, slot, top);
    return boss;
}

}  // namespace

int Strategy::HandPointsForShot(Seat seat) const {
    const Scorecard& score = m_game.Scorecard();
    const int points = score.GetHandPoints(seat);
    return score.m_spotScoring ? points / 4 : points;
}

bool Strategy::HasPointsForShot(Seat seat) const {
    const int p = HandPointsForShot(seat);
    // Where the Jack of Diamonds is needed too, taking it alone (negative points) counts.
    return m_game.Scorecard().m_needJackOfDiamondsToShoot ? p != 0 : p > 0;
}

bool Strategy::IsPointsSplit() {
    m_splitThisTrick = false;
    const Scorecard& score = m_game.Scorecard();
    const TrickRecord& field = m_game.TrickRecord();
    const bool teams = score.m_teams;
    if (std::abs(score.m_moonshotBonus) <= 5 && field.SuitRounds(field.m_suitLed) >= 2) return true;

    Seat holder = kNoSeat;
    for (Seat seat : AllSeats()) {
        if (!HasPointsForShot(seat)) continue;
        if (holder == kNoSeat || (teams && seat == WrapSeat(holder + 2)))
            holder = seat;
        else
            return true;
    }
    if (holder == kNoSeat) return false;

    const Seat winner = field.CalcTrickWinner();
    if (winner == holder || (teams && winner == WrapSeat(holder + 2))) return false;
    if (field.GetCard(holder) == kNoCard && !m_game.AiToolkit().HighestNotPlayed(field.HighCard()))
        return false;
    if (holder == m_game.TurnIndicator().GetPosition()) return false;
    // The points of this trick will surely go elsewhere.
    m_splitThisTrick = true;
    m_needSplitSound = true;
    return true;
}

bool Strategy::LeadsLookLikeShoot(Seat seat) const {
    if (!ValidSeat(seat)) return false;
    const TrickRecord& field = m_game.TrickRecord();
    const bool jackIsBonus = m_game.Scorecard().m_jodBonus < 0;
    bool seen = false;
    for (int round = 2; round < field.GetRound(); ++round) {
        if (field.GetLeader(round) != seat) continue;
        const Card c = field.GetHistory(round, seat);
        if (c == kNoCard) continue;
        const bool counts =
            CardRank(c) >= (seen ? kRankNine : kRankQueen) && !(CardSuit(c) == kDiamonds && jackIsBonus);
        if (!counts) continue;
        if (CardSuit(c) == kHearts || CardSuit(c) == kSpades || seen) return true;
        seen = true;
    }

    if (field.PlayedCards() == 0 || field.TrickLeader() != seat) return false;
    const Card led = field.GetCard(seat);
    if (led == kNoCard) return false;
    if (CardRank(led) >= kRankSix && field.m_suitLed == kHearts && field.SuitRounds(kHearts) == 0)
        return true;
    if (CardRank(led) >= kRankJack) {
        if (seen || CardSuit(led) == kHearts) return true;
        if ((led == kKingOfSpades || led == kAceOfSpades) && IsQSStillOut()) return true;
    }
    return false;
}

int Strategy::SuspicionLevel(Seat suspect) const {
    const Seat observer = m_game.TurnIndicator().GetPosition();
    if (!ValidSeat(observer) || observer == suspect) return 1;
    const AiToolkit& ai = m_game.AiToolkit();
    return ai.GetPredict(ai.GetPers(observer));
}

bool Strategy::IsSeatShooting(Seat seat) {
    if (!ValidSeat(seat) || IsPointsSplit()) return false;
    const bool leads = LeadsLookLikeShoot(seat);
    const int p = HandPointsForShot(seat);
    if (p <= 1 && !leads) return false;

    if (p < 15) {
        // A shy seat is no safer than another: whoever holds a run of points may be shooting.
        const AiToolkit& ai = m_game.AiToolkit();
        const int pers = ai.GetPers(seat);
        const int aggress = ai.GetAggress(pers);
        // A seat that reads the play well is not fooled by a high lead from a seat that has
        // taken no points.
        if (leads && !(p <= 1 && SuspicionLevel(seat) >= 2)) {
            const Seat leader = m_game.Scorecard().GetPointLeader();
            return leader == kNoSeat || leader == seat;
        }
        // A skilled seat watching does not wait for seven points: from four, taken alone, a seat
        // may be running, and a point taken from it now splits the hand's points cheaply.
        auto skilledEye = [&] {
            const Seat observer = m_game.TurnIndicator().GetPosition();
            return ValidSeat(observer) && ai.GetSkill(ai.GetPers(observer)) >= 1;
        };
        const bool counts =
            (p >= 7 && p <= 12) || ((p == 5 || p == 6) && aggress == 2) || (p >= 4 && skilledEye());
        if (!counts) return false;
    }

    const TrickRecord& field = m_game.TrickRecord();
    if (field.GetCard(seat) == kNoCard || field.PointsInTrick() == 0) return true;
    if (field.CalcTrickWinner() == seat) return true;
    return !m_game.AiToolkit().HighestNotPlayed(field.HighCard());
}

Seat Strategy::WhoIsShooting() {
    for (Seat seat : AllSeats())
        if (IsSeatShooting(seat)) return seat;
    return kNoSeat;
}

bool Strategy::InsuresAgainstMoon(Seat seat) const {
    const AiToolkit& ai = m_game.AiToolkit();
    const int pers = ai.GetPers(seat);
    const int skill = ai.GetSkill(pers);
    // Any skilled seat defends so, not only the expert, and so does a novice that reads the play
    // well (Predict 2). The tutorial's prepared hand was written for intermediate seats that do
    // not, and its lessons describe their plays.
    if (m_game.State().m_tutorialStep > 0) return skill == 2;
    return skill >= 1 || ai.GetPredict(pers) >= 2;
}

bool Strategy::IsShootingAppropriate(Seat seat) {
    return ValidSeat(seat) && ShootingAppropriate(seat);
}

bool Strategy::ShootingAppropriate(Seat seat) {
    const Scorecard& score = m_game.Scorecard();
    const TrickRecord& field = m_game.TrickRecord();
    Hands& hand = m_game.Hands();
    AiToolkit& ai = m_game.AiToolkit();
    const int moon = score.m_moonshotBonus;

    if (std::abs(moon) <= 5 || IsPointsSplit()) return false;

    const bool teams = score.m_teams;
    const Seat partner = teams ? WrapSeat(seat + 2) : kNoSeat;
    for (Seat other : AllSeats()) {
        if (other == seat || !HasPointsForShot(other)) continue;
        // Under reverse scoring an opponent's points are there to be taken back.
        return score.m_reverse && other != partner;
    }

    if (!teams) {
        const Seat loser = score.GetLoser(false);
        const Seat lowman = score.GetWinner(false);
        // A shot that ends the game must leave this seat in front.
        if (seat != loser && score.GetScore(loser) + moon >= score.m_gameEndScore &&
            score.GetScore(seat) >= score.GetScore(lowman) + moon)
            return false;
    }

    const bool passing = m_game.State().Is(GameState::NewPass);
    const int p = HandPointsForShot(seat);
    const int heartRounds = field.SuitRounds(kHearts);
    const int trick = field.GetRound();
    const int remaining = 14 - trick;
    const int qsBonus = score.m_qsBonus;
    const bool hasQueen = hand.HasCardValue(seat, kQueenOfSpades);
    auto holds = [&](int rank) { return hand.HasCard(seat, kHearts, Rank(rank)); };
    int sure = 0;

    if (passing) {
        if (hasQueen) ++sure;
        if (holds(kRankKing) && !holds(kRankAce)) ++sure;
    }

    const int led = field.m_suitLed;
    if (field.PointsInTrick() != 0 && ai.PickClosestWinner(seat, Suit(led), kNoCard) == kNoCard) return false;

    int hearts = 0;
    bool onlyHearts = true;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c == kNoCard) continue;
        if (CardSuit(c) == kHearts)
            ++hearts;
        else if (c != kQueenOfSpades)
            onlyHearts = false;
    }
    if (onlyHearts && hearts > 0) {
        if (field.PlayedCards() == 0) return sure + GuaranteedWinCards(seat) >= 2 - heartRounds;
        if (led != kHearts && led != kSpades) return false;
        if (ai.PickClosestWinner(seat, Suit(led), kNoCard) == kNoCard) return false;
    }
    hearts = hand.SuitCount(seat, kHearts);
    const int heartsLeft = hand.AllSuitCount(kHearts);
    const bool queenShort = p < qsBonus && !hasQueen;

    if (hearts > 0 && hearts + (hasQueen ? 1 : 0) == heartsLeft && !queenShort) return true;
    if (trick <= 2 && hand.SuitCount(seat, kSpades) > 0 && ai.AboveRankCount(seat, kSpades, kRankJack) == 0)
        return false;

    const Card top = ai.PickHighRank(seat, kHearts);
    if (hearts > 0 && LeadsLookLikeShoot(seat) && !ai.HighestNotPlayed(top)) return false;

    const int royals = passing ? 3 : ai.AboveRankCount(kEverySeat, kHearts, kRankJack);
    if (hearts >= 5 - heartRounds && ai.AboveRankCount(seat, kHearts, kRankJack) == royals && !queenShort)
        return true;

    if (!passing) {
        if (holds(0) && hearts < 5 - heartRounds) return false;
        if (holds(1) && hearts < 5 - heartRounds) return false;
        if (holds(2) && hearts < 4 - heartRounds) return false;
        if (ai.BelowRankCount(seat, kHearts, kRankSix) > 1) return false;
    }

    if (score.GetScore(seat) + p >= score.m_gameEndScore && seat == score.GetLoser(false)) return true;

    sure += GuaranteedWinCards(seat);
    if (hearts == 1 || hearts == 2 || (passing && hearts >= 1)) {
        const bool holdsAll = hearts == heartsLeft;
        if (!holdsAll && ai.AboveRankCount(seat, kHearts, kRankJack) == 0 && !ai.HighestNotPlayed(top))
            return false;
        // Holding the top two Hearts only keeps a shot possible; the rest of the hand decides.
        if (!(heartRounds > 0 || sure >= remaining - 1) && !SecondHeartIsBoss(m_game, seat, top))
            return false;
    }

    if (score.m_needJackOfDiamondsToShoot && ai.AboveRankCount(seat, kDiamonds, kRankTen) == 0) return false;

    const int pers = ai.GetPers(seat);
    const int aggress = ai.GetAggress(pers);
    const int skill = ai.GetSkill(pers);
    // A skilled seat goes for the moon on material, points or Hearts in hand; a fast run of sure
    // winners alone is tempo, which only a novice with an appetite for risk trusts (in its pass:
    // a novice never plays for the moon).
    const bool onTempo = skill < 1 && aggress >= 1 && (passing || p > 0);
    if (onTempo && !(aggress == 0 && remaining / 2.0 >= sure) && hearts == 1 && heartRounds == 0 && sure >= 5)
        return true;
    if (!passing && hearts >= 3 && ai.AboveRankCount(seat, kHearts, kRankTen) < 2 - heartRounds) return false;
    if (!passing && heartRounds == 0 && (hearts == 1 || hearts == 2) && !ai.HighestNotPlayed(top)) {
        const Card above = top != kNoCard && CardRank(top) < kRankAce ? Card(top + 1) : kNoCard;
        if (!ai.HighestNotPlayed(above)) return false;
    }

    bool enough = p > 19 || (p >= 8 && p <= 12 && sure > 1) || (p > 16 && sure > 0);
    if (p > 7 && field.TrickLeader() == seat && sure >= (13 - trick) * 0.75) return true;
    if (hearts >= 6 && holds(kRankAce) && holds(kRankKing) && holds(kRankQueen) && (sure > 3 || p > 0))
        enough = true;
    // A skilled seat's appetite for risk sets how little material it goes on: with aggression the
    // Queen already taken will do, and the boldest tries from a few points with winners to spare.
    if (!onTempo && !passing &&
        ((aggress >= 1 && p >= 13 && sure > 1) || (aggress >= 2 && p >= 5 && sure > 2)))
        enough = true;
    if (passing && hearts >= 4 && holds(kRankAce) && holds(kRankQueen)) return true;
    if (hearts + 2 >= heartsLeft && hand.HighestNotPlayed(top)) return true;
    if (!passing && sure >= remaining / 2.0 && (onTempo || enough)) return true;
    if ((aggress == 0 || !onTempo) && !enough) return false;

    if (trick > 5) {
        for (Seat other : AllSeats()) {
            if (other != seat && hand.HasCard(other, kHearts, kRankAce) && hand.SuitCount(other, kHearts) > 2)
                return false;
        }
    }

    const bool topBoss = ai.HighestNotPlayed(top);
    double f = (heartRounds > 1 || skill < 2 || topBoss) ? 0.1 : 0.2;
    if (trick >= 9 && heartsLeft > 0 && 0.2 * heartsLeft > hearts) return topBoss && enough;
    if (p > 12 || hasQueen)
        f += 0.4;
    else if (aggress == 2)
        f += 0.5;
    else
        f += 0.6;
    if (passing) f -= 0.2;
    return sure >= (13 - trick) * f;
}

int16_t Strategy::ChooseShotPoints(Seat shooter, int16_t points) const {
    const Scorecard& score = m_game.Scorecard();
    const Players& players = m_game.Players();
    const int lowmanScore = score.GetScore(score.GetWinner(false));
    const int own = score.GetScore(shooter);
    const int16_t give = points;
    const int16_t take = int16_t(-points);

    if (score.m_gateBonusAmount <= -10) {
        // Adding would land another seat exactly on a gate and hand it that bonus.
        for (Seat seat : AllSeats())
            if (seat != shooter && !players.IsNotPlaying(seat) && PointsToNextGate(seat) == points)
                return take;
    }
    if (shooter == score.GetLoser(false) && lowmanScore != 0) return take;
    for (Seat seat : AllSeats()) {
        if (seat == shooter || players.IsNotPlaying(seat)) continue;
        if (score.GetScore(seat) + points >= score.m_gameEndScore)
            return (shooter == score.GetWinner(false) || own < lowmanScore + points) ? give : take;
    }
    if (points < 0 && own < points) return take;
    return own - points < lowmanScore ? give : take;
}
