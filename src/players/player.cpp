/*
 * Keeps the seat records and answers who sits where, who plays and who comes next. The methods
 * share one array of twenty records, of which only the first four can count as playing.
 * IsNotPlaying holds that rule, and the walks round the table and the robot test rely on it. Seat
 * 0 is the local player, whose name is kept apart from the records.
 */
#include "players/player.h"

#include "core/game.h"
#include "rules/scorecard.h"

clsPlayer::clsPlayer(Game& game) : m_game(game) {
    for (size_t i = 0; i < m_seats.size(); ++i)
        m_seats[i].name = i == 0 ? "Guest" : "Host";
    m_seats[0].style = kStyleHuman;
    // Without this seat 0 would keep the default origin and IsRobot would answer true for it.
    m_seats[0].from.clear();
}

std::string clsPlayer::GetName(int pos) const {
    if (pos == kTeamNorthSouth) return GetName(0) + " and " + GetName(2);
    if (pos == kTeamWestEast) return GetName(1) + " and " + GetName(3);
    if (pos == 0) return m_myOfflineName;
    if (pos >= 1 && pos <= 19) return m_seats[size_t(pos)].name;
    return SeatName(pos);
}

void clsPlayer::SetName(int pos, const std::string& name) {
    if (pos < 0 || pos > 19) return;
    std::string cleaned = name;
    // Repeated because a removal can join up a new match: "aand nd " first becomes "and ", then
    // "".
    for (size_t at; (at = cleaned.find("and ")) != std::string::npos;)
        cleaned.erase(at, 4);
    if (pos == 0) return;
    m_seats[size_t(pos)].name = cleaned.substr(0, 12);
}

bool clsPlayer::IsNotPlaying(int pos) const {
    // Here -1 asks whether any of the four seats sits out.
    if (pos == -1) {
        for (int seat = 0; seat < kSeats; ++seat)
            if (m_seats[size_t(seat)].notPlaying) return true;
        return false;
    }
    if (pos >= kSeats || pos < 0) return true;
    return m_seats[size_t(pos)].notPlaying;
}

void clsPlayer::SetNotPlaying(int pos, bool flag) {
    if (pos >= 0 && pos < 20) m_seats[size_t(pos)].notPlaying = flag;
}

bool clsPlayer::DoesPlayerExist(int pos) const {
    // The range test comes first because IsNotPlaying gives -1 a meaning of its own.
    return pos >= 0 && pos < kSeats && !IsNotPlaying(pos);
}

int16_t clsPlayer::GetNumPlaying() const {
    int16_t n = 0;
    for (int seat = 0; seat < kSeats; ++seat)
        if (!m_seats[size_t(seat)].notPlaying) ++n;
    return n;
}

Seat clsPlayer::NextPlayer(int pos) const {
    Seat seat = WrapSeat(pos);
    // The fourth step comes back to pos, so a lone player follows itself.
    for (int i = 0; i < kSeats; ++i) {
        seat = WrapSeat(seat + 1);
        if (!IsNotPlaying(seat)) return seat;
    }
    return WrapSeat(pos + 1);
}

Seat clsPlayer::PreviousPlayer(int pos) const {
    Seat seat = WrapSeat(pos);
    for (int i = 0; i < kSeats; ++i) {
        seat = WrapSeat(seat - 1);
        if (!IsNotPlaying(seat)) return seat;
    }
    return WrapSeat(pos - 1);
}

Seat clsPlayer::GetPartner(int pos) const {
    if (!m_game.Scorecard().m_flgIsTeams) return kNoSeat;
    return WrapSeat(pos + 2);
}

bool clsPlayer::IsRobot(int pos) const {
    if (pos < 0 || pos >= 20) return false;
    return m_seats[size_t(pos)].from == "Robotland" && !IsNotPlaying(pos);
}

int16_t clsPlayer::GetStyle(int pos) const {
    if (pos < 0 || pos >= 20) return kNone;
    return m_seats[size_t(pos)].style;
}

void clsPlayer::SetStyle(int pos, int16_t style) {
    if (pos < 0 || pos >= 20) return;
    m_seats[size_t(pos)].style = style;
}
