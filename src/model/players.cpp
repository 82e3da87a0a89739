#include "model/players.h"

#include <cassert>

#include "model/rule_set.h"

Players::Players(const RuleSet& rules) : m_rules(&rules) {
    for (size_t i = 0; i < m_seats.size(); ++i)
        m_seats[i].name = i == 0 ? "Guest" : "Host";
    m_seats[0].style = kStyleHuman;
    m_seats[0].from.clear();
}

std::string Players::GetName(Seat pos) const {
    if (pos == kTeamNorthSouth) return GetName(kSouth) + " and " + GetName(kNorth);
    if (pos == kTeamWestEast) return GetName(kWest) + " and " + GetName(kEast);
    if (pos == 0) return m_myOfflineName;
    if (pos >= 1 && pos <= 19) return m_seats[size_t(pos)].name;
    return SeatName(pos);
}

void Players::SetName(Seat pos, const std::string& name) {
    if (pos < 0 || pos > 19) return;
    std::string cleaned = name;
    for (size_t at; (at = cleaned.find("and ")) != std::string::npos;)
        cleaned.erase(at, 4);
    if (pos == 0) return;
    m_seats[size_t(pos)].name = cleaned.substr(0, 12);
}

bool Players::IsNotPlaying(Seat pos) const {
    if (pos == -1) {
        for (Seat seat : AllSeats())
            if (m_seats[size_t(seat)].notPlaying) return true;
        return false;
    }
    if (pos >= kSeats || pos < 0) return true;
    return m_seats[size_t(pos)].notPlaying;
}

void Players::SetNotPlaying(Seat pos, bool flag) {
    if (pos >= 0 && pos < 20) m_seats[size_t(pos)].notPlaying = flag;
}

bool Players::DoesPlayerExist(Seat pos) const {
    return pos >= 0 && pos < kSeats && !IsNotPlaying(pos);
}

int16_t Players::GetNumPlaying() const {
    int16_t n = 0;
    for (Seat seat : AllSeats())
        if (!m_seats[size_t(seat)].notPlaying) ++n;
    return n;
}

Seat Players::NextPlayer(Seat pos) const {
    Seat seat = WrapSeat(pos);
    for (int i = 0; i < kSeats; ++i) {
        seat = WrapSeat(seat + 1);
        if (!IsNotPlaying(seat)) return seat;
    }
    return WrapSeat(pos + 1);
}

Seat Players::PreviousPlayer(Seat pos) const {
    Seat seat = WrapSeat(pos);
    for (int i = 0; i < kSeats; ++i) {
        seat = WrapSeat(seat - 1);
        if (!IsNotPlaying(seat)) return seat;
    }
    return WrapSeat(pos - 1);
}

Seat Players::GetPartner(Seat pos) const {
    if (!m_rules->m_teams) return kNoSeat;
    return WrapSeat(pos + 2);
}

bool Players::IsRobot(Seat pos) const {
    if (pos < 0 || pos >= 20) return false;
    return m_seats[size_t(pos)].from == "Robotland" && !IsNotPlaying(pos);
}

int16_t Players::GetStyle(Seat pos) const {
    if (pos < 0 || pos >= 20) return kNone;
    return m_seats[size_t(pos)].style;
}

void Players::SetStyle(Seat pos, int16_t style) {
    if (pos < 0 || pos >= 20) return;
    m_seats[size_t(pos)].style = style;
}

int16_t Players::GetOldStyle(Seat pos) const {
    if (pos < 0 || pos >= 20) return kNone;
    return m_seats[size_t(pos)].oldStyle;
}

void Players::SetOldStyle(Seat pos, int16_t style) {
    if (pos >= 0 && pos < 20) m_seats[size_t(pos)].oldStyle = style;
}

std::string Players::GetFrom(Seat pos) const {
    if (pos < 0 || pos >= 20) return "";
    return m_seats[size_t(pos)].from;
}

void Players::SetFrom(Seat pos, const std::string& from) {
    if (pos > 0 && pos < 20) m_seats[size_t(pos)].from = from;
}

void Players::SetPosition(Seat pos, const std::string& name, bool forceNetwork) {
    if (pos < 0 || pos >= 20) return;
    SeatInfo& seat = m_seats[size_t(pos)];
    if (IsRobot(pos) && seat.style != kPersonalityRemote) {
        seat.oldStyle = seat.style;
        seat.oldName = seat.name;
    }
    if (!name.empty()) SetName(pos, name);
    if (pos == 0) {
        seat.style = kStyleHuman;
    } else if (forceNetwork) {
        seat.style = kPersonalityRemote;
    } else {
        if (name.empty() && !IsRobot(pos)) seat.name.clear();
        RestoreAIPlayer(pos);
    }
}

void Players::RestoreAIPlayer(Seat pos) {
    if (pos <= 0 || pos >= 20) return;
    SeatInfo& seat = m_seats[size_t(pos)];
    assert(m_directory && "computer seats before the roster is known");
    const PersonalityDirectory& bot = *m_directory;
    if (m_forcedStyle == kPersonalityRemote) m_forcedStyle = kNone;
    if (m_forcedStyle != kNone) {
        seat.style = m_forcedStyle;
        m_forcedStyle = kNone;
    } else if (const int16_t found = bot.FindPerson(seat.name); found != kNone) {
        seat.style = found;
    } else {
        // A player the roster does not know plays like the opponents of the chosen level.
        const bool hard = bot.HardOpponents();
        switch (pos) {
            case kWest:
                seat.style = hard ? 6 : 3;
                break;
            case kNorth:
                seat.style = hard ? 7 : 4;
                break;
            case kEast:
                seat.style = hard ? 5 : 2;
                break;
            default:
                seat.style = kNone;
        }
    }
    if (seat.name.empty()) seat.name = bot.SkinnedName(seat.style);
    seat.from = "Robotland";
    seat.info.clear();
}
