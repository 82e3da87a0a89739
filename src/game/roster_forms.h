// What the three personality windows read and change: the opponent selection, the details of a
// personality, and the editor of a custom personality. The windows draw these and forward
// clicks; messages and questions go through the host.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"

class Game;

// The opponent selection window ("Select the computer personalities to play with...").
class OpponentSelection {
public:
    // openedFor: the seat whose selection starts empty, or kNoSeat. category: the one the
    // plugin manager asks to show; else the active skin's, else the default characters.
    OpponentSelection(Game& game, Seat openedFor = kNoSeat, std::string_view category = {});

    const std::vector<std::string>& Categories() const { return m_categories; }
    int CategoryIndex() const { return m_category; }
    void ChooseCategory(int index);
    // "Right-click for player details." shows with the default characters only.
    bool ShowsDetailsHint() const { return m_category == 0; }
    // The name under portrait i (0..7) of the category shown; "" when there is none.
    std::string PortraitName(int i) const;
    const std::string& Selection(Seat seat) const;

    // A left click on portrait i (or the digit key i + 1).
    void ClickPortrait(int i);
    // A click on a computer seat's portrait empties its selection.
    void ClickSeat(Seat seat);
    // The personality a right click on portrait i shows the details of; kNone outside the
    // default characters.
    int16_t DetailsFor(int i) const;
    // "OK": false (and the message shown) while a playing seat has no selection; otherwise the
    // selections are seated and the hand restarts with them.
    bool Ok();
    // "&Cancel": the selections go back to what they were at opening; nothing is seated.
    void Cancel();
    // "&Reset": the roster back to the shipped one, after a question unless no skin was ever
    // chosen. False when the question was declined.
    bool Reset();

private:
    static constexpr std::array<Seat, 3> kComputerSeats = {kWest, kNorth, kEast};

    Game& m_game;
    std::vector<std::string> m_categories;
    int m_category = 0;
    std::array<std::string, kSeats> m_selection;
    std::array<std::string, kSeats> m_remembered;
};

// The personality details window.
struct PersonalityDetails {
    int16_t personality = kNone;
    std::string caption;                       // "Details on <name>'s playing style"
    std::string name;                          // the name shown
    std::array<std::string, 4> traitCaptions;  // "Game Skill: ", "Memory:", ...
    std::array<std::string, 4> traitWords;     // "Beginner", "Forgetful", ...
    // The shipped personality under its own name links to its statistics ("'Bot' profile:"
    // "Stats..."); a renamed one says whom it plays like ("Plays like:" + the default name).
    bool statsLink = false;
    std::string playsLike;
    std::string face;  // path of the face picture; "" when none
};

PersonalityDetails DescribeSeat(Game& game, Seat seat);
PersonalityDetails DescribePersonality(Game& game, int16_t personality);
// The personality whose details the "Stats..." link of a seat opens instead of the statistics
// page: the seat's coaching personality when its player is not a personality; else kNone.
int16_t StatsLinkDetailsFor(Game& game, Seat seat);

// The custom personality editor ("Edit <name>'s playing style").
class PersonalityEditor {
public:
    static PersonalityEditor ForSeat(Game& game, Seat seat);
    static PersonalityEditor ForPersonality(Game& game, int16_t personality);

    std::string Caption() const { return "Edit " + nameField + "'s playing style"; }
    // A picture click: refused for the built-in names, else the face and then the happy face
    // are chosen through the host's file chooser.
    void ChoosePicture();
    // "&Reset": the fields show the shipped personality; nothing is stored until "&OK".
    void Reset();
    // "&OK": renames, copies the chosen faces and the taunts, stores the traits and saves the
    // roster.
    void Ok();

    int16_t personality = kNone;
    Seat seat = kNoSeat;
    std::string nameField;     // "Personality name:", at most 10 characters
    std::string pictureField;  // "Face bitmap file:"
    std::array<int16_t, 4> traits{};
    bool namesEnabled = true;  // false for a seat showing another name than the roster's
    std::string face;          // the face shown
    std::string happyFace;

private:
    explicit PersonalityEditor(Game& game) : m_game(&game) {}
    void Fill(const std::string& name);

    Game* m_game;
    bool m_faceChosen = false;
    bool m_happyChosen = false;
};

// A typed personality name as stored: trimmed, cut to 10 characters, its first two blanks
// made "_".
std::string CleanPersonalityName(std::string_view typed);
// Copies a personality's taunt sounds and taunt texts from its old name to its new one.
void CopyTaunts(Game& game, std::string_view oldName, std::string_view newName);
