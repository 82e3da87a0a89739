/*
 * Reads the seat options and puts outside programs behind the chosen seats. Start must succeed
 * before the programs can be asked for passes and plays; after that, choices and game events are
 * forwarded to m_outside. Each forwarded call may leave notices about a failing program, so it is
 * followed by ShowNewNotices, which tells the player about the ones not yet shown.
 */
#include "game/table_programs.h"

#include <cctype>
#include <utility>

#include "game/game.h"
#include "game/host.h"
#include "model/players.h"
#include "platform/ascii.h"
#include "rules/scorecard.h"

// Splits at the first "=", so "West=a=b" gives west and the program "a=b". The spec is overwritten
// even when the answer is false.
bool ParseTableSeat(std::string_view text, TableSeatSpec& spec, std::string* error) {
    const size_t equals = text.find('=');
    const std::string seat = equals == std::string_view::npos ? "" : FoldedAscii(text.substr(0, equals));
    spec.seat = seat == "west" ? kWest : seat == "north" ? kNorth : seat == "east" ? kEast : kNoSeat;
    spec.program = equals == std::string_view::npos ? "" : std::string(text.substr(equals + 1));
    if (spec.seat != kNoSeat && !spec.program.empty()) return true;
    if (error)
        *error =
            "--table-seat needs SEAT=NAME with SEAT west, north or east, not \"" + std::string(text) + "\"";
    return false;
}

TablePrograms::TablePrograms(Game& game, std::vector<SeatProgramSpec> programs,
                             std::vector<TableSeatSpec> seats, int timeoutMs)
    : m_game(game), m_seats(std::move(seats)), m_outside(std::move(programs), timeoutMs) {}

bool TablePrograms::Start(std::string* error) {
    // One entry per seat, indexed by seat number; an empty name means that no program plays there.
    // If a seat is given twice, the later entry wins.
    std::vector<std::string> seating(kSeats);
    for (const TableSeatSpec& s : m_seats) {
        if (!m_outside.IsProgram(s.program)) {
            if (error) *error = "--table-seat names " + s.program + ", which no --seat-program gives";
            return false;
        }
        // The seat is used as an index unchecked, so the specs must be ones that ParseTableSeat
        // accepted.
        seating[size_t(s.seat)] = s.program;
    }
    if (!m_outside.Start(seating, error)) return false;
    // Each entry of the seating list sits at the seat of the same number, since the list was built
    // in seat order.
    for (Seat seat : AllSeats())
        m_outside.SitAt(size_t(seat), seat);
    return true;
}

std::vector<std::string> TablePrograms::Introductions() const {
    std::vector<std::string> lines;
    for (const TableSeatSpec& s : m_seats)
        lines.push_back(SeatName(s.seat) + " is played by the program " + s.program + "; " +
                        m_game.Players().GetName(s.seat) + " takes over if it fails.");
    return lines;
}

void TablePrograms::ShowNewNotices() {
    const std::vector<std::string>& notices = m_outside.Notices();
    Host& host = m_game.GetHost();
    // The counter outlives the call, so a notice is shown once. The size is read again on each
    // pass, which also catches notices added while a box is open.
    for (; m_noticesShown < notices.size(); ++m_noticesShown) {
        std::string text = notices[m_noticesShown];
        // toupper is undefined for negative values, which a plain char can hold, hence the cast.
        if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
        host.AddChat("(" + text + ".)");
        host.ShowMsgBox(text + ".", MsgBoxButtons::Ok, "TambHearts");
    }
}

bool TablePrograms::ChoosePass(const Game& game, Seat seat, int count, std::array<int16_t, 3>& slots) {
    // The answer is kept while the notices are shown, so the player learns of a failure before the
    // caller acts on it.
    const bool answered = m_outside.ChoosePass(game, seat, count, slots);
    ShowNewNotices();
    return answered;
}

bool TablePrograms::ChoosePlay(const Game& game, Seat seat, int16_t& slot) {
    const bool answered = m_outside.ChoosePlay(game, seat, slot);
    ShowNewNotices();
    return answered;
}

void TablePrograms::HandDealt(const Game& game) {
    // A program benched for a wrong answer plays again from the next game, however it began.
    if (game.Scorecard().GetHandNumInGame() <= 1) m_outside.NewGame();
    m_outside.HandDealt(game);
    ShowNewNotices();
}

void TablePrograms::CardsPassed(const Game& game) {
    m_outside.CardsPassed(game);
    ShowNewNotices();
}

void TablePrograms::CardPlayed(const Game& game, Seat seat, Card card) {
    m_outside.CardPlayed(game, seat, card);
    ShowNewNotices();
}

// The leader is not passed on; the programs' side is given only the winner.
void TablePrograms::TrickTaken(const Game& game, Seat, Seat winner) {
    m_outside.TrickTaken(game, winner);
    ShowNewNotices();
}

void TablePrograms::HandScored(const Game& game) {
    m_outside.HandScored(game);
    ShowNewNotices();
}
