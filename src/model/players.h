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
    void SetMyOfflineName(const std::string& name) { m_myOfflineName = name; }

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
        bool notPlaying = false;
    };

    const RuleSet* m_rules;
    const PersonalityDirectory* m_directory = nullptr;
    std::array<SeatInfo, 20> m_seats;
    Seat m_dealer = kEast;
    std::string m_myOfflineName = "Guest";
};
