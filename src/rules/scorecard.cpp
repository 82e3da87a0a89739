/*
 * Keeps the running scores and works out what a finished hand is worth. ScoreHand drives it:
 * CalcHandPoints chooses between shot scoring and plain counting for a seat, CalcBonusPoints adds
 * the extras, both build the seat's text, and AddScore books the result. The facts come from the
 * objects in m_game, which must be set before any scoring. In team play partners share one score
 * slot while hand points stay separate for each seat.
 */
#include "rules/scorecard.h"

#include <algorithm>
#include <cstdlib>

#include "model/play_state.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"

namespace {

std::string Num(int n) {
    return std::to_string(n);
}

// An annotation starts on a new line when the text has none yet.
void Annotate(std::string* text, const std::string& note) {
    if (!text) return;
    // Only the first note adds the line break; later notes continue on that same line.
    if (text->find("\r\n") == std::string::npos) *text += "\r\n";
    *text += note;
}

}  // namespace

int Scorecard::SlotOf(Seat pos) const {
    // In team play West/East share slot 1 and North/South slot 2. A position that matches no slot
    // gives -1, on which GetScore answers 0 and the setters do nothing.
    if (m_teams) {
        if (pos == kTeamWestEast || pos == kEast) return 1;
        if (pos == kTeamNorthSouth || pos == kSouth) return 2;
    }
    if (pos >= 0 && pos < 4) return pos;
    return -1;
}

int16_t Scorecard::GetScore(Seat pos) const {
    const int slot = SlotOf(pos);
    return slot < 0 ? 0 : m_score[size_t(slot)];
}

void Scorecard::AddScore(Seat pos, int points, bool history) {
    const int slot = SlotOf(pos);
    if (slot < 0) return;
    m_score[size_t(slot)] = int16_t(m_score[size_t(slot)] + points);
    // History is indexed by the hand number, which starts at 1. Hands beyond kHistoryHands still
    // count in the score but leave no entry.
    if (history && m_handNumInGame >= 1 && m_handNumInGame <= kHistoryHands)
        m_history[size_t(m_handNumInGame)][size_t(slot)] =
            int16_t(m_history[size_t(m_handNumInGame)][size_t(slot)] + points);
    Changed();
}

void Scorecard::SetScore(Seat pos, int points) {
    const int slot = SlotOf(pos);
    if (slot < 0) return;
    m_score[size_t(slot)] = int16_t(points);
    Changed();
}

void Scorecard::SetScoreHidden(Seat pos, int points) {
    // Unlike SetScore, this does not notify the watcher, and it also clears the slot's hand
    // points.
    const int slot = SlotOf(pos);
    if (slot < 0) return;
    m_score[size_t(slot)] = int16_t(points);
    m_handPoints[size_t(slot)] = 0;
}

int16_t Scorecard::GetHandPoints(Seat pos) const {
    if (pos == kTeamNorthSouth) return int16_t(m_handPoints[2] + m_handPoints[0]);
    if (pos == kTeamWestEast) return int16_t(m_handPoints[1] + m_handPoints[3]);
    if (pos < 0 || pos > 3) return 0;
    return m_handPoints[size_t(pos)];
}

void Scorecard::SetHandPoints(Seat pos, int points) {
    if (pos >= 0 && pos < 4) m_handPoints[size_t(pos)] = int16_t(points);
}

void Scorecard::UpdateHandPoints() {
    // Refreshes the hand points from the tricks finished so far and leaves the scores alone. Null
    // means that no text is wanted.
    for (Seat seat : AllSeats())
        m_handPoints[size_t(seat)] = CalcHandPoints(seat, nullptr);
}

bool Scorecard::HandComplete() const {
    return m_game.TrickRecord().GetRound() > 13;
}

Seat Scorecard::WhoShotMoon() const {
    // A shot is recognised only in the NewTrick state, so ScoreHand must run while the game is in
    // it; otherwise the hand is scored as an ordinary one.
    if (!m_game.State().Is(GameState::NewTrick)) return kNoSeat;
    const TrickRecord& field = m_game.TrickRecord();
    const Players& players = m_game.Players();
    Seat candidate = kNoSeat;
    // The current round is left out because its trick is not finished. The first winner of a heart
    // becomes the candidate, and a heart won outside that seat and its partner ends the search.
    for (int round = 1; round < field.GetRound() && round <= 13; ++round) {
        if (field.HeartsInTrick(round) == 0) continue;
        const Seat winner = field.GetWinner(round);
        if (candidate == kNoSeat)
            candidate = winner;
        else if (winner != candidate && winner != players.GetPartner(candidate))
            return kNoSeat;
    }
    if (candidate == kNoSeat) return kNoSeat;
    // A card nobody has won yet does not count against the candidate. Before the hand is over the
    // answer therefore means that a shot is still possible, which is why CalcHandPoints also asks
    // for a complete hand.
    auto wonBySide = [&](Card card) {
        const Seat by = field.CardWonBy(card);
        return by == kNoSeat || by == candidate || by == players.GetPartner(candidate);
    };
    if (!wonBySide(kQueenOfSpades)) return kNoSeat;
    if (m_needJackOfDiamondsToShoot && !wonBySide(kJackOfDiamonds)) return kNoSeat;
    return candidate;
}

Seat Scorecard::WhoShotSun() const {
    if (!m_game.State().Is(GameState::NewTrick)) return kNoSeat;
    // One seat must take all thirteen tricks itself; partners' tricks are not added together.
    for (Seat seat : AllSeats())
        if (m_game.TricksTaken().GetTaken(seat) == 13) return seat;
    return kNoSeat;
}

int16_t Scorecard::CalcBonusPoints(Seat p, int base, std::string* text) const {
    const TrickRecord& field = m_game.TrickRecord();
    int b = 0;
    // This bonus counts as soon as the Jack is won, while the two below wait for the end of the
    // hand. A bonus of -10 is worded as 10 subtracted.
    if (m_jodBonus != 0 && field.CardWonBy(kJackOfDiamonds) == p) {
        b = m_jodBonus;
        Annotate(text, " (JD bonus subtracted " + Num(-m_jodBonus) + ")");
    }
    const bool complete = HandComplete();
    if (complete && m_game.TricksTaken().GetTaken(p) == 0 && m_noTrickBonus != 0 &&
        WhoShotMoon() == kNoSeat) {
        b += m_noTrickBonus;
        Annotate(text, " (NoTricks " + Num(m_noTrickBonus) + ")");
    }
    // Without an interval there are no gates to land on.
    if (complete && m_gateBonusAmount != 0 && m_gatesAtPoints != 0 && base >= 1) {
        // The gate is tested on the score from before the hand plus this hand's points and the
        // bonuses so far. With gates at 50, a score of 43 and a base of 7 land on one; a Jack
        // bonus of -10 would make it 40 and miss.
        const int r = base + b + GetScore(p);
        if (r > 0 && r % m_gatesAtPoints == 0) {
            b += m_gateBonusAmount;
            Annotate(text, " (Gate " + Num(m_gateBonusAmount) + "@" + Num(r) + ")");
        }
    }
    return int16_t(b);
}

int16_t Scorecard::CalcShotPoints(Seat p, Seat shooter, bool sun, std::string* text) const {
    const Players& players = m_game.Players();
    const std::string name = players.GetName(p);
    const std::string shooterName = players.GetName(shooter);
    const int bonus = sun ? m_sunshotBonus : m_moonshotBonus;
    const char* what = sun ? "sun" : "moon";
    std::string line;
    int points = 0;
    if (p == shooter) {
        // The sign of the bonus decides who is affected: -26 takes 26 off the shooter and gives
        // the others nothing, while 26 leaves the shooter at 0 and charges the opponents.
        if (bonus < 0) {
            line = name + " shot the " + what + ", subtracting " + Num(-bonus) + " points!";
            points = bonus;
        } else {
            line = name + " successfully shot the " + what + "!";
        }
    } else if (m_teams && players.GetPartner(p) == shooter) {
        line = name + " assisted " + shooterName + "'s " + what + "shot!";
    } else if (bonus < 1) {
        line = name + " let " + shooterName + " shoot the " + what + "!";
    } else {
        points = bonus;
        const std::string got = m_teams && !sun ? " and " + players.GetName(players.GetPartner(p)) + " got "
                                                : std::string(" got ");
        line = name + got + Num(bonus) + " points for " + shooterName + "'s shot!";
    }
    // The sentence must be stored before CalcBonusPoints runs, since that call appends its notes
    // to the same string.
    if (text) *text = line;
    return int16_t(points + CalcBonusPoints(p, points, text));
}

int16_t Scorecard::CalcHandPoints(Seat p, std::string* text) const {
    const TrickRecord& field = m_game.TrickRecord();
    const Players& players = m_game.Players();
    const bool complete = HandComplete();
    const Seat sun = WhoShotSun();
    const Seat moon = WhoShotMoon();
    // In team play the seat after the shooter is an opponent that skips shot scoring and is
    // counted by its own tricks. The other opponent carries the bonus, so a shot worth 26 costs
    // their shared score 26, not 52.
    auto partnerAfter = [&](Seat shooter) { return m_teams && p == WrapSeat(shooter + 1); };
    // The sun is tested first because a seat with every trick has every heart too and would also
    // pass as a moon shooter. With a sun bonus of 0 such a hand can still score as a moon.
    if (m_sunshotBonus != 0 && sun != kNoSeat && complete && !partnerAfter(sun))
        return CalcShotPoints(p, sun, true, text);
    if (m_moonshotBonus != 0 && moon != kNoSeat && complete && !partnerAfter(moon))
        return CalcShotPoints(p, moon, false, text);

    int h = 0;
    int tricksWon = 0;
    for (int round = 1; round < field.GetRound() && round <= 13; ++round) {
        if (field.GetWinner(round) != p) continue;
        ++tricksWon;
        for (Seat s : AllSeats()) {
            const Card c = field.GetHistory(round, s);
            if (CardSuit(c) == kHearts) h += m_spotScoring ? c - 24 : 1;
        }
    }
    std::string line = players.GetName(p) + " took ";
    // Under spot scoring h is a sum of card values and not a number of hearts, so the wording
    // changes to points.
    if (h == 1 && !m_spotScoring)
        line += "1 Heart";
    else if (h >= 1)
        line += Num(h) + (m_spotScoring ? " points" : " Hearts");
    else if (complete)
        line += tricksWon > 0 ? "no Hearts" : "no tricks";
    int q = 0;
    if (field.CardWonBy(kQueenOfSpades) == p) {
        q = m_qsBonus;
        line += " and the QS";
    }
    // The bonus is worked out here without text because the sentence needs the total first. The
    // second call below gets the same inputs, and only its notes are used.
    const int e = CalcBonusPoints(p, h + q, nullptr);
    // When a bonus applies, the line break is left for Annotate to add, so the total stays on the
    // first line and the notes go on the second.
    const std::string sep = e != 0 ? " " : "\r\n";
    const int t = h + q + e;
    if (t == -1) {
        line += sep + "subtracting 1 point.";
    } else if (t < -1) {
        line += sep + "subtracting " + Num(-t) + " points.";
    } else if (moon == kNoSeat || t != 0 || moon == players.GetPartner(p) || !m_teams) {
        if (t == 1)
            line += sep + "for only 1 point.";
        else if (t > 1 && m_spotScoring && line.find("QS") == std::string::npos)
            line += ".";
        else if (t > 1)
            line += sep + "for " + Num(t) + " points.";
        else
            line += sep + "avoiding any points.";
    } else {
        // Reached only in team play, when the moon was shot, this seat's total is 0 and its
        // partner is not the shooter.
        line = "Partner already reflects moonshot scoring.";
    }
    CalcBonusPoints(p, h + q, &line);
    if (text) *text = line;
    return int16_t(t);
}

std::optional<SoundSlot> Scorecard::ScoreHand() {
    ClearScoreText();
    for (auto& t : m_scoreText)
        t.clear();
    // In team play this is the side's shared score, so the sound reflects North's points as well.
    const int humanBefore = GetScore(kSouth);
    // Each seat's points are worked out before its slot changes, so a gate sees the score
    // from before the hand.
    auto points = [&](Seat seat) {
        const int16_t p = CalcHandPoints(seat, &m_scoreText[size_t(seat)]);
        m_handPoints[size_t(seat)] = p;
        return p;
    };
    if (m_teams) {
        // Both partners are worked out before the shared slot is raised, so each has its gate
        // tested against the same old score. Points of 3 and 5 are then booked as one 8.
        const int west = points(kWest);
        const int east = points(kEast);
        AddScore(kTeamWestEast, west + east, true);
        const int south = points(kSouth);
        const int north = points(kNorth);
        AddScore(kTeamNorthSouth, south + north, true);
    } else {
        for (Seat seat : AllSeats())
            AddScore(seat, points(seat), true);
    }
    for (Seat seat : AllSeats())
        if (m_game.Players().IsNotPlaying(seat)) m_scoreText[size_t(seat)].clear();

    // A rise of a single point still counts as a hand won; it takes 2 or more to lose. A moon shot
    // with no bonus set gives no sound at all.
    if (WhoShotMoon() == kNoSeat)
        return GetScore(kSouth) - humanBefore > 1 ? SoundSlot::HandLost : SoundSlot::HandWon;
    if (m_moonshotBonus != 0) return SoundSlot::MoonShot;
    return std::nullopt;
}

std::string Scorecard::GetScoreText(int i) const {
    return i >= 0 && i < 8 ? m_scoreText[size_t(i)] : std::string();
}

void Scorecard::ClearScoreText() {
    for (int i = 0; i <= 4; ++i)
        m_scoreText[size_t(i)].clear();
}

void Scorecard::ResetScore() {
    // The sign picks who starts with points: 20 puts South's opponents at 20, and -20 puts South,
    // or its team, at 20.
    const int h = m_handicapPoints;
    m_score.fill(0);
    if (m_teams) {
        m_score[2] = int16_t(h < 0 ? -h : 0);
        m_score[1] = int16_t(h > 0 ? h : 0);
    } else {
        m_score[0] = int16_t(h < 0 ? -h : 0);
        for (size_t slot = 1; slot < 4; ++slot)
            m_score[slot] = int16_t(h > 0 ? h : 0);
    }
    m_handPoints.fill(0);
    m_oldScore1 = "S=0, W=0, N=0, E=0";
    m_oldScore2.clear();
    // Hand numbers start at 1 to match the history index. The history itself is not cleared here.
    m_handNumInGame = 1;
    m_maxHandsPlayed = 0;
    Changed();
}

bool Scorecard::Is3Player() const {
    return m_game.Players().GetNumPlaying() == 3;
}

std::string Scorecard::GetGameScoreText1() const {
    if (m_teams) return "Us: " + Num(GetScore(kTeamNorthSouth));
    std::string text = "S: " + Num(GetScore(kSouth));
    if (!m_game.Players().IsNotPlaying(kWest)) text += ", W: " + Num(GetScore(kWest));
    return text;
}

std::string Scorecard::GetGameScoreText2() const {
    if (m_teams) return "Them: " + Num(GetScore(kTeamWestEast));
    const Players& players = m_game.Players();
    std::string text;
    if (!players.IsNotPlaying(kNorth)) text = "N: " + Num(GetScore(kNorth));
    // The comma is added only when North is already in the text.
    if (!players.IsNotPlaying(kEast)) text += (text.empty() ? "E: " : ", E: ") + Num(GetScore(kEast));
    return text;
}

int16_t Scorecard::GetPassDirection() {
    const Seat dealer = m_game.Players().GetDealer();
    if (m_leadHeartsDealer == kNoSeat) m_leadHeartsDealer = dealer;
    // Counts how many seats the deal has moved on from the reference dealer. Adding 4 keeps it
    // from going negative: dealer 0 against reference 3 gives 1.
    const int c = (dealer - m_leadHeartsDealer + 4) % 4;
    if (m_handNumInGame == 1) m_leadHeartsDealer = dealer;
    static constexpr int16_t kSchemes[9][4] = {
        {1, 3, 2, 0}, {3, 1, 2, 0}, {1, 3, -2, 0}, {1, 3, 2, 1}, {1, 2, 3, 0},
        {2, 2, 2, 2}, {3, 3, 3, 3}, {1, 1, 1, 1},  {0, 0, 0, 0},
    };
    // An unknown scheme falls back to 3, so the table index stays in range.
    const int scheme = m_passingScheme >= 0 && m_passingScheme <= 8 ? m_passingScheme : 3;
    // Scheme 3 repeats after three hands. At the fourth the current dealer becomes the new
    // reference, and the pass of 1 starts the next round. Asking again in the same hand finds c at
    // 0 and answers 1 once more.
    if (scheme == 3 && c == 3) m_leadHeartsDealer = dealer;
    return kSchemes[scheme][c];
}

std::string Scorecard::GetVariationNameString() const {
    // Team play is tested first, so a team game with spot scoring is still named "Partners".
    if (m_teams) return "Partners";
    if (m_spotScoring) return "Spot";
    return "Modern";
}
