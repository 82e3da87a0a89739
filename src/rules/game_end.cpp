// The end of a game: rankings, the end-of-game test, the winner's text and the score history.
#include <algorithm>
#include <vector>

#include "model/players.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"

#include "model/play_state.h"

namespace {
std::string Num(int n) {
    return std::to_string(n);
}
}  // namespace

// Always gives exactly width bytes: longer text is cut, and an odd space goes to the right.
// "Total:" in 9 gets one space before it and two after.
std::string PadCenter(const std::string& text, int width) {
    if (int(text.size()) >= width) return text.substr(0, size_t(width));
    const int before = (width - int(text.size())) / 2;
    std::string cell(size_t(before), ' ');
    cell += text;
    cell.resize(size_t(width), ' ');
    return cell;
}

// The score to rank by: while a hand is being played, the points taken in it so far are added to
// the running score, so the ranking follows the play and not just the finished hands.
int16_t Scorecard::ValueForRanking(Seat seat) const {
    const TrickRecord& field = m_game.TrickRecord();
    const bool handRunning = field.GetRoundsLeft() >= 0 && field.GetRound() <= 13;
    return int16_t(GetScore(seat) + (handRunning ? GetHandPoints(seat) : 0));
}

// The lowest score wins, or the highest when m_reverse is set. Team play compares the two team
// totals, ignores humansOnly and answers with a team code instead of a seat.
Seat Scorecard::GetWinner(bool humansOnly) const {
    if (m_teams) {
        const int ns = GetScore(kTeamNorthSouth);
        const int we = GetScore(kTeamWestEast);
        if (m_reverse) return ns > we ? kTeamNorthSouth : kTeamWestEast;
        return ns < we ? kTeamNorthSouth : kTeamWestEast;
    }
    const Players& players = m_game.Players();
    Seat candidate = kSouth;
    for (Seat seat : AllSeats()) {
        if (humansOnly && players.IsRobot(seat)) continue;
        if (players.IsNotPlaying(seat)) continue;
        const int value = ValueForRanking(seat);
        const int best = ValueForRanking(candidate);
        // The strict comparison leaves a tie with the seat met first, unless the rule below moves
        // it.
        if (m_reverse ? value > best : value < best) candidate = seat;
        // A tie between a computer seat and the human goes to the human.
        if (GetScore(seat) == GetScore(candidate) && players.IsRobot(candidate) && !players.IsRobot(seat))
            candidate = seat;
    }
    return candidate;
}

Seat Scorecard::GetLoser(bool humansOnly) const {
    if (m_teams)
        return GetScore(kTeamWestEast) >= GetScore(kTeamNorthSouth) ? kTeamWestEast : kTeamNorthSouth;
    const Players& players = m_game.Players();
    Seat candidate = kSouth;
    for (Seat seat : AllSeats()) {
        if (players.IsNotPlaying(seat) || (humansOnly && players.IsRobot(seat))) continue;
        // Among equal highest scores the seat that AllSeats lists first is kept.
        if (GetScore(seat) > GetScore(candidate)) candidate = seat;
    }
    return candidate;
}

Seat Scorecard::GetSecondPlace(bool humansOnly) const {
    const Players& players = m_game.Players();
    // With two players or two teams there are only two places, so second is the same as last.
    if (players.GetNumPlaying() < 3 || m_teams) return GetLoser(humansOnly);
    const Seat w = GetWinner(humansOnly);
    // Only seats at the table are placed: a seat sitting out keeps a score nobody played for.
    Seat candidate = humansOnly ? w : kNoSeat;
    for (Seat seat : AllSeats()) {
        if (seat == w || players.IsNotPlaying(seat) || (humansOnly && players.IsRobot(seat))) continue;
        // The kNoSeat test comes first so that no score is asked for a missing seat. Unlike in
        // GetWinner, an equal score moves the choice on to the later seat.
        if (candidate == kNoSeat || GetScore(seat) <= GetScore(candidate)) candidate = seat;
    }
    return candidate == kNoSeat ? w : candidate;
}

int16_t Scorecard::GetPlace(Seat pos) const {
    const bool teamCode = pos == kTeamNorthSouth || pos == kTeamWestEast;
    if (m_teams) {
        const Seat winner = GetWinner(false);
        // A single seat takes the place of its team, so partners share first or second.
        const Seat team = teamCode ? pos : (pos == kSouth || pos == kNorth) ? kTeamNorthSouth : kTeamWestEast;
        return int16_t(team == winner ? 1 : 2);
    }
    // Outside team play a team has no place, nor has a seat that sits out.
    if (teamCode || pos < 0 || pos >= kSeats || m_game.Players().IsNotPlaying(pos)) return 0;
    // The order of these tests matters: each one relies on the earlier places being ruled out.
    // With four players between hands and low score winning, scores of 20, 45, 60 and 90 give
    // places 1, 2, 3 and 4; with three players whoever is neither first nor second is third.
    if (pos == GetWinner(false)) return 1;
    const int playing = m_game.Players().GetNumPlaying();
    if (pos == GetSecondPlace(false) || playing == 2) return 2;
    if (playing == 3) return 3;
    return int16_t(pos == GetLoser(false) ? 4 : 3);
}

Seat Scorecard::GetPointLeader() const {
    Seat leader = kNoSeat;
    // Starting at 0 means a seat needs at least one point to lead; before that the answer is
    // kNoSeat. On a tie the seat met first stays leader.
    int best = 0;
    for (Seat seat : AllSeats()) {
        if (m_handPoints[size_t(seat)] > best) {
            best = m_handPoints[size_t(seat)];
            leader = seat;
        }
    }
    return leader;
}

// Call once for each finished hand, after its scores are added: the call also moves the hand count
// on. The game ends at the hand limit or when a score reaches m_gameEndScore, but a tie for the
// win keeps it going.
GameEndResult Scorecard::EndOfHandTest() {
    const Players& players = m_game.Players();
    // Only silences the tie messages; the verdict itself stays the same.
    const bool quiet = m_game.State().m_playoutGame;
    GameEndResult result;
    const int limit = GetMaxHands();
    const int n = m_handNumInGame;
    // Filled in even when the game goes on, so it means something only together with over.
    result.reason = n >= limit ? kEndHandLimit : kEndScoreLimit;
    if (m_teams) {
        result.u = GetScore(kTeamNorthSouth);
        result.v = GetScore(kTeamWestEast);
        const bool reached = n >= limit || result.u >= m_gameEndScore || result.v >= m_gameEndScore;
        // With an end score of 100, 104 to 98 ends the game, while 104 to 104 plays another hand.
        result.over = reached && result.u != result.v;
        if (!result.over && result.u == result.v && !quiet && reached) {
            const std::string what =
                result.u < m_gameEndScore ? Num(limit) + " hands" : Num(m_gameEndScore) + " points";
            result.message =
                "The game would normally end at " + what +
                ", except the winner(s) are currently tied.  Therefore another hand will be played "
                "until one player emerges the winner!";
        }
    } else {
        result.u = GetScore(kSouth);
        // Only seats at the table count: a seat sitting out keeps a score nobody sees.
        int v = -32768;
        for (Seat seat : {kWest, kNorth, kEast})
            if (!players.IsNotPlaying(seat)) v = std::max<int>(v, GetScore(seat));
        // With no other seat at the table the caller gets 0 and not the starting mark.
        result.v = int16_t(v == -32768 ? 0 : v);
        result.over = n >= limit || result.u >= m_gameEndScore || v >= m_gameEndScore;
        if (result.over) {
            const Seat winner = GetWinner(false);
            for (Seat seat : AllSeats()) {
                // Any other playing seat level with the winner cancels the end. With low score
                // winning and an end score of 100, scores of 30, 30, 70 and 101 go on to another
                // hand.
                if (seat == winner || players.IsNotPlaying(seat) || GetScore(seat) != GetScore(winner))
                    continue;
                result.over = false;
                if (!quiet)
                    result.message =
                        "The game would normally end at " + Num(m_gameEndScore) +
                        " points, except the winners are currently tied.  Therefore another hand will "
                        "be played until one player emerges the winner!";
                break;
            }
        }
    }
    // Moved on even when the game is over. ScoreHistoryText and WinnerText count on
    // m_maxHandsPlayed being one more than the last hand judged.
    m_handNumInGame = int16_t(m_handNumInGame + 1);
    m_maxHandsPlayed = m_handNumInGame;
    return result;
}

// Call after EndOfHandTest has judged the last hand, since the limit test depends on the count it
// moves on. With a limit of 10, judging hand 10 sets the count to 11, which is above the limit.
// fontSize may be null; a text with a note in brackets gets 11 instead of 12.
std::string Scorecard::WinnerText(Seat w, float* fontSize) const {
    const Players& players = m_game.Players();
    const int limit = GetMaxHands();
    // The count runs one ahead of the hands played: it is moved on as each hand is judged.
    const bool limitReached = m_maxHandsPlayed > limit;
    float size = 12;
    std::string text;
    if (m_teams) {
        const Seat l = w == kTeamNorthSouth ? kTeamWestEast : kTeamNorthSouth;
        auto teamName = [&](Seat team) {
            std::string a = players.GetName(team == kTeamNorthSouth ? kSouth : kWest);
            std::string b = players.GetName(team == kTeamNorthSouth ? kNorth : kEast);
            // Names are shortened only when both are long: "Alexandra" and "Christina" become
            // "Alexandr and Christin", but one long name beside a short one stays whole.
            if (a.size() >= 9 && b.size() >= 9) {
                a.resize(8);
                b.resize(8);
            }
            return a + " and " + b;
        };
        text = "  " + teamName(w) + " won this game " + Num(GetScore(w)) + " to " + Num(GetScore(l));
        if (GetScore(l) > m_negGameEndScore || GetScore(w) >= m_gameEndScore) {
            if (!limitReached) {
                text += "!";
            } else {
                text += " (" + Num(limit) + "-hand limit)!";
                size = 11;
            }
        } else {
            text += " (below " + Num(m_negGameEndScore) + ")!";
            size = 11;
        }
    } else {
        if (w != kSouth) {
            text = "  " + players.GetName(w) + " won this game " + Num(GetScore(w)) + " to your " +
                   Num(GetScore(kSouth)) + "!";
        } else {
            // This text brings its own line break, so the step at the end that adds one passes it
            // by.
            text = "  " + players.GetName(kSouth) + " won this game\r\n" + Num(GetScore(kSouth)) + " to ";
            const bool west = !players.IsNotPlaying(kWest);
            const bool north = !players.IsNotPlaying(kNorth);
            if (west) text += Num(GetScore(kWest));
            if (west && north) text += ", ";
            if (north) text += Num(GetScore(kNorth));
            if (!players.IsNotPlaying(kEast)) text += " and " + Num(GetScore(kEast));
            text += "!";
        }
        if (limitReached && GetScore(w) < m_gameEndScore) {
            size = 11;
            text += " (" + Num(limit) + "-hand limit)";
        }
    }
    if (text.find("\r\n") == std::string::npos) {
        const size_t at = text.find("won this game ");
        // 14 is the length of "won this game " with its last space, so the break falls just before
        // the score: "42 to your 88!" starts the second line.
        if (at != std::string::npos) text.insert(at + 14, "\r\n");
    }
    if (fontSize) *fontSize = size;
    return text;
}

// Row 0 holds the scores the game starts from, so it is set after the clearing. The zeros left in
// the other rows are what ScoreHistoryText looks for when it reports a hand as no longer
// available.
void Scorecard::ResetScoreHistory() {
    for (auto& row : m_history)
        row.fill(0);
    m_history[0] = m_score;
}

// Takes a copy: the totals in ScoreHistoryText come from here and do not follow later changes of
// m_score until this is called again.
void Scorecard::SetEndScoreHistory() {
    m_endScoreHistory = m_score;
}

int16_t Scorecard::GetEndScoreHistory(Seat pos) const {
    return pos >= 0 && pos < 4 ? m_endScoreHistory[size_t(pos)] : 0;
}

std::string Scorecard::GetScoreHistory(Seat pos, int hand) const {
    // Row 0 is the start line, so hands run from 0 up to and including kHistoryHands.
    if (hand < 0 || hand > kHistoryHands || pos < 0 || pos > 3) return "";
    // A team's figure is shown once, so two of the four seats answer blank; ScoreHistoryText asks
    // through kNorth and kWest.
    if (m_teams && (pos == 0 || pos == 3)) return "";
    return Num(m_history[size_t(hand)][size_t(pos)]);
}

std::string Scorecard::ScoreHistoryText() const {
    const Players& players = m_game.Players();
    std::string text;
    // 45 is the width of a full row: five cells of 9, or in team play one of 9 and two of 18, each
    // team's score spanning two names.
    const std::string rule(45, '-');
    if (m_teams) {
        text = PadCenter("Player:", 9) + PadCenter(players.GetName(kSouth), 9) +
               PadCenter(players.GetName(kNorth), 9) + PadCenter(players.GetName(kWest), 9) +
               PadCenter(players.GetName(kEast), 9) + "\r\n";
        text += PadCenter("Start at:", 9) + PadCenter(GetScoreHistory(kNorth, 0), 18) +
                PadCenter(GetScoreHistory(kWest, 0), 18) + "\r\n" + rule;
        // The count is one ahead, so "<" stops at the last hand judged: a count of 4 lists hands 1
        // to 3. Hands beyond kHistoryHands have no row to show.
        for (int i = 1; i < m_maxHandsPlayed && i <= kHistoryHands; ++i)
            text += "\r\n" + PadCenter("Hand #" + Num(i) + ":", 9) +
                    PadCenter(GetScoreHistory(kNorth, i), 18) + PadCenter(GetScoreHistory(kWest, i), 18);
        text += "\r\n" + rule + "\r\n" + PadCenter("Total:", 9) +
                PadCenter(Num(GetEndScoreHistory(kNorth)), 18) +
                PadCenter(Num(GetEndScoreHistory(kWest)), 18) + "\r\n";
        return text;
    }
    // Header, start, hand and total rows all run over this one list, which keeps their columns in
    // line when a seat sits out.
    std::vector<Seat> seats;
    for (Seat seat : AllSeats())
        if (!players.IsNotPlaying(seat)) seats.push_back(seat);
    text = PadCenter("Player:", 9);
    for (Seat seat : seats)
        text += PadCenter(players.GetName(seat), 9);
    text += "\r\n" + PadCenter("Start at:", 9);
    for (Seat seat : seats)
        text += PadCenter(GetScoreHistory(seat, 0), 9);
    text += "\r\n" + rule;
    // Built with the same padding as the cells below, because the two are compared as plain text.
    const std::string allZero = PadCenter("0", 9) + PadCenter("0", 9) + PadCenter("0", 9) + PadCenter("0", 9);
    for (int i = 1; i < m_maxHandsPlayed && i <= kHistoryHands; ++i) {
        std::string cells;
        for (Seat seat : seats)
            cells += PadCenter(GetScoreHistory(seat, i), 9);
        text += "\r\n" + PadCenter("Hand #" + Num(i), 9);
        text += cells == allZero ? " Old hand scoring no longer available" : cells;
    }
    text += "\r\n" + rule + "\r\n" + PadCenter("Total:", 9);
    for (Seat seat : seats)
        text += PadCenter(Num(GetEndScoreHistory(seat)), 9);
    return text;
}
