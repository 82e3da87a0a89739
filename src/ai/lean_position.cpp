/*
 * Plays out a hand of Hearts on bit sets and scores it. LegalMoves offers the cards open to the
 * seat on turn, and Play moves one from its hand to the trick; the last card sends the trick to
 * its winner's won set. HandPoints then scores the finished hand from those sets and the trick
 * counts, asking MoonShooter, which relies on the firstHeartsWinner that Play recorded.
 */
#include "ai/lean_position.h"

#include "model/rule_set.h"

namespace {

// Values are suit * 13 + rank with the two as rank 0, so the queen is 3 * 13 + 10 = 49.
constexpr int kTwoClubs = 13;
constexpr int kJackDiamonds = 9;
constexpr int kQueenSpades = 49;
constexpr int kHeartSuit = 2;
constexpr int kSpadeSuit = 3;
constexpr CardSet kHeartBits = SuitBits(kHeartSuit);

// Without teams the -1 matches no seat, but it must not be used as an index.
int Partner(const LeanRules& rules, int seat) {
    return rules.teams ? (seat + 2) & 3 : -1;
}

}  // namespace

// The scores stay at zero here; HandPoints counts gates from them, so the caller fills them in
// when gates matter.
LeanRules LeanRules::From(const RuleSet& rules) {
    LeanRules lean;
    lean.twoLead = rules.m_twoLead;
    lean.lowClub = rules.m_lowClub;
    lean.pointsOnFirstTrick = rules.m_pointsOnFirstTrick;
    lean.heartsMustBreak = rules.m_heartsMustBreak;
    lean.qsBreaksHearts = rules.m_qsBreaksHearts;
    lean.leadHeartsBeforeQS = rules.m_leadHeartsBeforeQS;
    lean.spotScoring = rules.m_spotScoring;
    lean.teams = rules.m_teams;
    lean.needJackToShoot = rules.m_needJackOfDiamondsToShoot;
    lean.qsBonus = rules.m_qsBonus;
    lean.jodBonus = rules.m_jodBonus;
    lean.moonBonus = rules.m_moonshotBonus;
    lean.sunBonus = rules.m_sunshotBonus;
    lean.noTrickBonus = rules.m_noTrickBonus;
    lean.gateBonus = rules.m_gateBonusAmount;
    lean.gatesAt = rules.m_gatesAtPoints;
    return lean;
}

int LeanPosition::NextSeat(int seat) const {
    if (seatsPlaying == 0xF) return (seat + 1) & 3;
    for (int i = 1; i <= 4; ++i) {
        const int next = (seat + i) & 3;
        if (Plays(next)) return next;
    }
    return (seat + 1) & 3;
}

CardSet LeanPosition::LegalMoves(const LeanRules& rules) const {
    const CardSet hand = hands[size_t(toPlay)];
    if (hand == 0) return 0;
    // lowClub binds each seat in the first round, twoLead only the leader. A seat with no club may
    // play anything here, points included.
    if (round == 1 && (rules.lowClub || (rules.twoLead && played == 0))) {
        if (hand & CardBit(kTwoClubs)) return CardBit(kTwoClubs);
        const CardSet clubs = hand & SuitBits(1);
        if (rules.lowClub && clubs) return CardBit(LowestCard(clubs));
        return hand;
    }
    const CardSet spades = hand & SuitBits(kSpadeSuit);
    // The queen is held back only beside another spade, so taking it out still leaves a spade to
    // play.
    const bool queenBarred = round == 1 && !rules.pointsOnFirstTrick && CardCount(spades) > 1;
    CardSet moves = hand;
    if (played > 0) {
        const CardSet follow = hand & SuitBits(suitLed);
        if (follow) {
            moves = follow;
            if (queenBarred) moves &= ~CardBit(kQueenSpades);
        } else if (round == 1 && !rules.pointsOnFirstTrick &&
                   (hand & ~(kHeartBits | CardBit(kQueenSpades))) != 0) {
            // Some other card is held here; a hand of nothing but hearts and the queen may discard
            // any of them.
            moves &= ~(kHeartBits | CardBit(kQueenSpades));
        }
    } else {
        const bool onlyHearts = (hand & ~kHeartBits) == 0;
        const bool onlyHeartsAndQueen = (hand & ~(kHeartBits | CardBit(kQueenSpades))) == 0;
        // With leadHeartsBeforeQS off, a hand of hearts and the queen must lead the queen until
        // hearts are broken.
        if (rules.heartsMustBreak && !heartsBroken && !onlyHearts &&
            !(rules.leadHeartsBeforeQS && onlyHeartsAndQueen))
            moves &= ~kHeartBits;
        if (queenBarred) moves &= ~CardBit(kQueenSpades);
    }
    return moves ? moves : hand;
}

void LeanPosition::RecountWinner() {
    winner = -1;
    if (played == 0) return;
    winner = leader;
    int best = -1;
    for (int i = 0; i < 4; ++i) {
        const int seat = (leader + i) & 3;
        const int card = trick[size_t(seat)];
        if (card < 0 || card / 13 != suitLed) continue;
        if (card % 13 > best) {
            best = card % 13;
            winner = int8_t(seat);
        }
    }
}

void LeanPosition::Play(const LeanRules& rules, int card) {
    const int seat = toPlay;
    hands[size_t(seat)] &= ~CardBit(card);
    trick[size_t(seat)] = int8_t(card);
    if (played == 0) {
        leader = int8_t(seat);
        suitLed = int8_t(card / 13);
        ++suitRounds[size_t(card / 13)];
        winner = int8_t(seat);
    } else if (card / 13 == suitLed && card > trick[size_t(winner)]) {
        // Both cards are of the suit led, so whole values order as ranks do: 49 beats 45.
        winner = int8_t(seat);
    }
    ++played;
    if (card == kQueenSpades && rules.qsBreaksHearts) heartsBroken = true;
    if (card / 13 == kHeartSuit) heartsBroken = true;
    if (played < SeatsInHand()) {
        toPlay = int8_t(NextSeat(seat));
        return;
    }
    CardSet cards = 0;
    for (int8_t& c : trick) {
        if (c >= 0) cards |= CardBit(c);
        c = -1;
    }
    if ((cards & kHeartBits) && firstHeartsWinner < 0) firstHeartsWinner = int8_t(winner);
    won[size_t(winner)] |= cards;
    ++tricksTaken[size_t(winner)];
    ++round;
    played = 0;
    suitLed = -1;
    // The winner field keeps its old value until the next lead, so TrickWinner checks played
    // first.
    leader = toPlay = int8_t(winner);
}

// In mid-hand this names a seat as soon as its side alone has taken hearts, so the answer means a
// completed shot only once the hand is over.
int LeanPosition::MoonShooter(const LeanRules& rules) const {
    const int candidate = firstHeartsWinner;
    if (candidate < 0) return -1;
    const int partner = Partner(rules, candidate);
    CardSet side = won[size_t(candidate)];
    if (partner >= 0) side |= won[size_t(partner)];
    CardSet taken = 0;
    for (CardSet w : won)
        taken |= w;
    // Every trick with a heart went to the side: its hearts are all the hearts won.
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == candidate || seat == partner) continue;
        if (won[size_t(seat)] & kHeartBits) return -1;
    }
    // A card that nobody has won does not spoil the shot.
    auto wonBySide = [&](int card) { return !(taken & CardBit(card)) || (side & CardBit(card)); };
    if (!wonBySide(kQueenSpades)) return -1;
    if (rules.needJackToShoot && !wonBySide(kJackDiamonds)) return -1;
    return candidate;
}

std::array<int, 4> LeanPosition::HandPoints(const LeanRules& rules) const {
    std::array<int, 4> points{};
    const int moon = MoonShooter(rules);
    int sun = -1;
    for (int seat = 0; seat < 4; ++seat)
        if (tricksTaken[size_t(seat)] == 13) sun = seat;

    auto bonusPoints = [&](int p, int base) {
        int b = 0;
        if (rules.jodBonus != 0 && (won[size_t(p)] & CardBit(kJackDiamonds))) b = rules.jodBonus;
        if (tricksTaken[size_t(p)] == 0 && rules.noTrickBonus != 0 && moon < 0) b += rules.noTrickBonus;
        if (rules.gateBonus != 0 && rules.gatesAt != 0 && base >= 1) {
            // Only an exact landing pays: with gates at 50, a score of 87 and 13 points make 100,
            // and 100 % 50 is 0. A jack bonus already in b shifts the sum.
            const int r = base + b + rules.scores[size_t(p)];
            if (r > 0 && r % rules.gatesAt == 0) b += rules.gateBonus;
        }
        return b;
    };
    auto shotPoints = [&](int p, int shooter, int bonus) {
        int got = 0;
        if (p == shooter)
            got = bonus < 0 ? bonus : 0;
        else if (rules.teams && Partner(rules, p) == shooter)
            got = 0;
        else if (bonus >= 1)
            got = bonus;
        return got + bonusPoints(p, got);
    };
    for (int p = 0; p < 4; ++p) {
        if (!Plays(p)) continue;
        // In team play the seat right after the shooter is scored by its own cards, so a positive
        // bonus lands on one opponent, not both: if seat 0 shoots, seat 3 gets it.
        auto partnerAfter = [&](int shooter) { return rules.teams && p == ((shooter + 1) & 3); };
        if (rules.sunBonus != 0 && sun >= 0 && !partnerAfter(sun)) {
            points[size_t(p)] = shotPoints(p, sun, rules.sunBonus);
            continue;
        }
        if (rules.moonBonus != 0 && moon >= 0 && !partnerAfter(moon)) {
            points[size_t(p)] = shotPoints(p, moon, rules.moonBonus);
            continue;
        }
        const CardSet hearts = won[size_t(p)] & kHeartBits;
        int h = 0;
        if (rules.spotScoring) {
            // Hearts run from 26 to 38, so subtracting 24 makes the two worth 2 and the ace 14.
            for (CardSet rest = hearts; rest; rest &= rest - 1)
                h += LowestCard(rest) - 24;
        } else {
            h = CardCount(hearts);
        }
        const int q = (won[size_t(p)] & CardBit(kQueenSpades)) ? rules.qsBonus : 0;
        points[size_t(p)] = h + q + bonusPoints(p, h + q);
    }
    return points;
}
