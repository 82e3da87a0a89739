// The four seats: who sits where, their names and personalities, which seats play, the dealer.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cards/card.h"

struct RuleSet;

// Who a computer seat's name stands for. The personality roster answers, from above the model.
class PersonalityDirectory {
public:
    virtual ~PersonalityDirectory() = default;
    // The personality of that name; kNone when there is none.
    virtual int16_t FindPerson(std::string_view name) const = 0;
    // The personality's name as the table shows it.
    virtual std::string SkinnedName(int personality) const = 0;
    // Unknown players take the opponents of the harder difficulty levels.
    virtual bool HardOpponents() const = 0;
};

inline constexpr int16_t kStyleHuman = -3;
inline constexpr int kNameLength = 12;
// The portrait number of a picture of the player's own choosing.
inline constexpr int16_t kCustomPortrait = 8;
// The rules a new profile starts with (the numbered variation of the standard game).
inline constexpr int16_t kProfileDefaultVariation = -22;

// Keeps only the characters a profile name may hold: digits, ASCII letters, "_", "-" and the blank.
std::string MakeNameSafe(std::string_view name);
// The name a profile is kept under, whatever route it came in by (the command line, the settings,
// a dialog). It becomes part of file and settings names, so it is always one path component: the
// safe characters only, trimmed, at most 12 characters, filtered words replaced, and "Guest" when
// nothing is left.
std::string ProfileName(std::string_view name);

// Where saved games live, as a game folder of the user root.
inline constexpr const char* kSaveGameFolder = "SaveGame/Hearts";
// The game name of a profile's autosave ("SaveGame/Hearts/Sam.txt"); the name must already be a
// profile name (ProfileName).
std::string AutoSaveGameName(std::string_view profileName);
inline constexpr int16_t kPersonalityRemote = -4;  // a seat whose player is not a personality

class Players {
public:
    explicit Players(const RuleSet& rules);
    void SetDirectory(const PersonalityDirectory& directory) { m_directory = &directory; }

    std::string GetName(Seat pos) const;
    void SetName(Seat pos, const std::string& name);
    bool IsNotPlaying(Seat pos) const;
    void SetNotPlaying(Seat pos, bool flag);
    bool DoesPlayerExist(Seat pos) const;
    int16_t GetNumPlaying() const;
    Seat NextPlayer(Seat pos) const;
    Seat PreviousPlayer(Seat pos) const;
    Seat GetPartner(Seat pos) const;
    Seat GetMyPos() const { return kSouth; }
    bool IsRobot(Seat pos) const;
    int16_t GetStyle(Seat pos) const;
    void SetStyle(Seat pos, int16_t style);
    int16_t GetOldStyle(Seat pos) const;
    void SetOldStyle(Seat pos, int16_t style);
    std::string GetFrom(Seat pos) const;
    void SetFrom(Seat pos, const std::string& from);
    // Seats a player: South stays the human; any other seat becomes a computer player whose
    // personality follows its name.
    void SetPosition(Seat pos, const std::string& name, bool forceNetwork);
    // A computer seat's personality from its name: the roster personality of that name, else
    // one fitting the difficulty level. An empty name takes the personality's name.
    void RestoreAIPlayer(Seat pos);
    Seat GetDealer() const { return m_dealer; }
    void SetDealer(Seat seat) { m_dealer = WrapSeat(seat); }
    const std::string& GetMyOfflineName() const { return m_myOfflineName; }
    // The one way the human's name changes; also moves the auto-save file to the new name.
    void SetMyOfflineName(std::string_view name);
    // The auto-save game of the current profile, a game name under the program folder.
    // The game name of the current profile's autosave.
    std::string AutoSaveFile() const { return AutoSaveGameName(m_myOfflineName); }

    // Portraits: 0..7 a roster personality's face, kCustomPortrait the player's own picture.
    int16_t GetPicture(Seat pos) const;
    void SetPicture(Seat pos, int16_t picture);
    std::string GetInfo(Seat pos) const;
    void SetInfo(Seat pos, const std::string& info);
    // The stored rating text of a seat; the human's is the profile's.
    std::string GetStoredRating(Seat pos) const;
    void SetStoredRating(Seat pos, const std::string& rating);
    // The human's side of the profile: seat 0's texts, which SetFrom and SetInfo leave alone.
    void SetMyFrom(const std::string& from) { m_seats[0].from = from; }
    void SetMyInfo(const std::string& info) { m_seats[0].info = info; }
    const std::string& GetDescription() const { return m_description; }
    void SetDescription(const std::string& text) { m_description = text; }
    const std::string& GetSouthPicName() const { return m_southPicName; }
    void SetSouthPicName(const std::string& name) { m_southPicName = name; }
    int16_t m_profileVariation = kProfileDefaultVariation;

    bool m_viewAvatar = true;
    bool m_viewFaces = true;
    // The option text of each computer seat ("Wes-4(S1M2P2A1)"): what its seated player reads
    // back as, or the text last given while the seat has no personality yet.
    std::array<std::string, kSeats> m_seatSetup{"", "Amber-3(S1M1P0A2)", "Wes-4(S1M2P2A1)",
                                                "Nicole-2(S1M2P1A0)"};
    // A style the next restored seat takes instead of the one its name gives; kNone when none.
    int16_t m_forcedStyle = kNone;
    int16_t m_piesLeft = 20;
    Seat m_taunting = kNoSeat;

private:
    struct SeatInfo {
        std::string name;
        int16_t style = kNone;
        int16_t oldStyle = kNone;
        std::string oldName;
        std::string info;
        std::string from = "Robotland";
        std::string rating = "Computer player";
        int16_t picture = kNone;
        bool notPlaying = false;
    };

    const RuleSet* m_rules;
    const PersonalityDirectory* m_directory = nullptr;
    std::array<SeatInfo, 20> m_seats;
    Seat m_dealer = kEast;
    std::string m_myOfflineName = "Guest";
    std::string m_description;
    std::string m_southPicName = "Chuckles";
};
