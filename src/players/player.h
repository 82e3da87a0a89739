// The four seats: who sits where, their names and personalities, which seats play, the dealer.
#pragma once

#include <array>
#include <string>

#include "core/cards.h"

class Game;

inline constexpr int16_t kStyleHuman = -3;

// Index 0 to 19 is accepted for names, styles and flags, but seats from 4 up never count as
// playing. Setters ignore an index outside that range.
class clsPlayer {
public:
    explicit clsPlayer(Game& game);

    std::string GetName(int pos) const;
    void SetName(int pos, const std::string& name);
    bool IsNotPlaying(int pos) const;
    void SetNotPlaying(int pos, bool flag);
    bool DoesPlayerExist(int pos) const;
    int16_t GetNumPlaying() const;
    Seat NextPlayer(int pos) const;
    Seat PreviousPlayer(int pos) const;
    Seat GetPartner(int pos) const;
    Seat GetMyPos() const { return kSouth; }
    bool IsRobot(int pos) const;
    int16_t GetStyle(int pos) const;
    void SetStyle(int pos, int16_t style);
    Seat GetDealer() const { return m_dealer; }
    // Wrapped on the way in, so GetDealer needs no check of its own.
    void SetDealer(Seat seat) { m_dealer = WrapSeat(seat); }
    const std::string& GetMyOfflineName() const { return m_myOfflineName; }
    void SetMyOfflineName(const std::string& name) { m_myOfflineName = name; }

    std::string m_strAutoSaveFn;
    bool m_flgViewAvatar = true;
    bool m_flgViewFaces = true;
    // The option text of each computer seat ("Wes-4(S1M2P2A1)"), kept as given until the
    // personality roster seats it.
    std::array<std::string, kSeats> m_astrSeatSetup{"", "Amber-3(S1M1P0A2)", "Wes-4(S1M2P2A1)",
                                                    "Nicole-2(S1M2P1A0)"};
    int16_t m_iPiesLeft = 20;
    Seat m_iPosTaunting = kNoSeat;

private:
    struct SeatInfo {
        std::string name;
        int16_t style = kNone;
        // IsRobot compares this exact text, so a record counts as a computer seat until the field
        // is changed.
        std::string from = "Robotland";
        bool notPlaying = false;
    };

    // Held by reference: the game must outlive this object.
    Game& m_game;
    std::array<SeatInfo, 20> m_seats;
    Seat m_dealer = kEast;
    // GetName(0) returns this and not m_seats[0].name; SetName leaves seat 0 alone, so a change
    // goes through SetMyOfflineName.
    std::string m_myOfflineName = "Guest";
};
