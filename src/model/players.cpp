/*
 * Holds a record for each of 20 positions, of which only the first kSeats can be at the table, and
 * answers who plays, who is next and who is a computer player. Position 0 is the local human,
 * whose name comes from SetMyOfflineName rather than SetName. SetPosition seats someone and passes
 * computer seats on to RestoreAIPlayer, which needs the roster in m_directory to be set by then.
 */
#include "model/players.h"

#include <cassert>

#include "platform/ascii.h"
#include "platform/game_folders.h"

#include "model/rule_set.h"

// Unwanted characters are dropped, not replaced: "A.B/C" becomes "ABC". The result can be empty.
std::string MakeNameSafe(std::string_view name) {
    std::string kept;
    for (const char c : name) {
        const bool safe = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          c == '_' || c == '-' || c == ' ';
        if (safe) kept += c;
    }
    return kept;
}

std::string ProfileName(std::string_view name) {
    // Trimmed twice: the cut to kNameLength can leave a space at the new end.
    std::string safe = TrimmedText(TrimmedText(MakeNameSafe(name)).substr(0, kNameLength));
    const std::string folded = FoldedAscii(safe);
    if (folded.find("fuck") != std::string::npos || folded.find("shit") != std::string::npos) safe = "Lover";
    if (folded.find("penis") != std::string::npos || folded.find("cunt") != std::string::npos) safe = "Cat";
    if (safe.empty()) safe = "Guest";
    // The character set already rules out separators, dots and control characters.
    assert(IsSafeNameComponent(safe));
    return safe;
}

// The name goes into the path as given, so pass one that has been through ProfileName.
std::string AutoSaveGameName(std::string_view profileName) {
    return GamePath(kSaveGameFolder, std::string(profileName) + ".txt");
}

Players::Players(const RuleSet& rules) : m_rules(&rules) {
    for (size_t i = 0; i < m_seats.size(); ++i)
        m_seats[i].name = i == 0 ? "Guest" : "Host";
    m_seats[0].style = kStyleHuman;
    m_seats[0].from.clear();
    m_seats[0].rating = "Unrated";
    SetMyOfflineName("Guest");
}

// Both copies are set together because GetName reads m_myOfflineName for position 0, not the
// seat's record.
void Players::SetMyOfflineName(std::string_view name) {
    m_myOfflineName = ProfileName(name);
    m_seats[0].name = m_myOfflineName;
}

// A picture that was set wins; otherwise South shows 7, other seats their style number, and a
// negative style shows 4.
int16_t Players::GetPicture(Seat pos) const {
    if (pos < 0 || pos >= kSeats) return 0;
    const SeatInfo& seat = m_seats[size_t(pos)];
    if (seat.picture != kNone) return seat.picture;
    if (pos == kSouth) return 7;
    return seat.style >= 0 ? seat.style : 4;
}

void Players::SetPicture(Seat pos, int16_t picture) {
    if (pos >= 0 && pos < 20 && picture != kNone) m_seats[size_t(pos)].picture = picture;
}

std::string Players::GetInfo(Seat pos) const {
    if (pos < 0 || pos >= 20) return "";
    return m_seats[size_t(pos)].info;
}

void Players::SetInfo(Seat pos, const std::string& info) {
    if (pos > 0 && pos < 20) m_seats[size_t(pos)].info = info;
}

std::string Players::GetStoredRating(Seat pos) const {
    if (pos < 0 || pos >= 20) return "";
    return m_seats[size_t(pos)].rating;
}

void Players::SetStoredRating(Seat pos, const std::string& rating) {
    if (pos >= 0 && pos < 20) m_seats[size_t(pos)].rating = rating;
}

// The two team numbers are answered with both partners' names joined by " and ", and numbers
// outside the table of positions get the general seat name.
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
    // Searches again after each removal because the remaining pieces can form the word anew: "aand
    // nd " becomes "and " and then nothing.
    for (size_t at; (at = cleaned.find("and ")) != std::string::npos;)
        cleaned.erase(at, 4);
    if (pos == 0) return;
    m_seats[size_t(pos)].name = cleaned.substr(0, 12);
}

// For -1 the question is whether at least one seat is out. Positions from kSeats up count as not
// playing whatever their flag says.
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

// Tries the seats after pos and pos itself last, so a lone player follows himself. When nobody
// plays, the plain next seat is returned.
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

// Partners sit opposite: seat 3 gives 5, which wraps to 1.
Seat Players::GetPartner(Seat pos) const {
    if (!m_rules->m_teams) return kNoSeat;
    return WrapSeat(pos + 2);
}

// Since IsNotPlaying is true from kSeats up, only seats at the table can be robots.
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
    // The computer player's style and name are saved before anything below overwrites them. A
    // remote style is not saved, so it cannot replace the remembered one.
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
        // Clearing the name of someone who was not a robot lets RestoreAIPlayer supply a new one;
        // a robot keeps its name and is looked up by it again.
        if (name.empty() && !IsRobot(pos)) seat.name.clear();
        RestoreAIPlayer(pos);
    }
}

// The style comes from the first source that has one: the forced style, the roster entry for the
// seat's name, or the chosen level. At West the level gives 6 for hard opponents and 3 otherwise.
void Players::RestoreAIPlayer(Seat pos) {
    if (pos <= 0 || pos >= 20) return;
    SeatInfo& seat = m_seats[size_t(pos)];
    assert(m_directory && "computer seats before the roster is known");
    const PersonalityDirectory& bot = *m_directory;
    if (m_forcedStyle == kPersonalityRemote) m_forcedStyle = kNone;
    if (m_forcedStyle != kNone) {
        seat.style = m_forcedStyle;
        // A forced style serves for one seat only and is then used up.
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
    // Done after the style is settled, because the name is chosen by style.
    if (seat.name.empty()) seat.name = bot.SkinnedName(seat.style);
    // IsRobot recognises computer players by this exact text.
    seat.from = "Robotland";
    seat.picture = seat.style;
    seat.rating = "Computer player";
    seat.info.clear();
}
