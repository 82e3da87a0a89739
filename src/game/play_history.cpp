/*
 * Turns the trick record of a hand into a table of cells, and that table into aligned text.
 * BuildPlayHistory fills finished tricks from the recorded history and the trick in progress from
 * the table, then adds the passing line and the win record. PlayHistoryText works only on the
 * finished PlayHistory and needs no game. PlayHistoryRefusal and PlayHistoryQuestion supply the
 * texts for a caller to use before showing it; building the history does not consult them.
 */
#include "game/play_history.h"

#include <algorithm>

#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/statistics.h"
#include "model/players.h"
#include "model/trick_record.h"

namespace {

// An absent card gives a blank cell whatever the flags say, so a seat yet to play in the current
// trick shows neither mark.
HistoryCell CardCell(Card card, bool led, bool won) {
    HistoryCell cell;
    if (card == kNoCard) return cell;
    cell.text = CardName(card) + (led ? "+" : "");
    cell.winner = won;
    return cell;
}

}  // namespace

PlayHistory BuildPlayHistory(const Game& game) {
    const TrickRecord& tricks = game.TrickRecord();
    const Players& players = game.Players();
    const int round = tricks.GetRound();
    PlayHistory history;
    history.header[0] = "#";
    for (Seat seat : AllSeats())
        if (!players.IsNotPlaying(seat)) history.header[size_t(seat) + 1] = players.GetName(seat);
    // Round 14 still gives 13 rows, since thirteen tricks are then finished; round 15 gives 14 and
    // round 17 gives 16.
    const int rowCount = round < 15 ? 13 : round - 1;
    history.rows.resize(size_t(std::max(rowCount, 0)));
    // Stops before the current round, which has no complete history yet. In round 5 this fills
    // rows 1 to 4, and row 5 comes from the table further down.
    for (int k = 1; k < round && k <= int(history.rows.size()); ++k) {
        auto& row = history.rows[size_t(k - 1)];
        row[0].text = std::to_string(k);
        for (Seat seat : AllSeats()) {
            if (players.IsNotPlaying(seat)) continue;
            // Column 0 holds the trick number, so a seat's cards sit one column to the right of
            // its index, as in the header.
            row[size_t(seat) + 1] = CardCell(tricks.GetHistory(k, seat), tricks.GetLeader(k) == seat,
                                             tricks.GetWinner(k) == seat);
        }
    }
    // The trick on the table: its cards so far, no winner yet.
    if (tricks.GetRoundsLeft() > 0 && round >= 1 && round <= int(history.rows.size())) {
        // The size test above matters when the round is 14 and there are just 13 rows: without it
        // this would index past the end.
        auto& row = history.rows[size_t(round - 1)];
        row[0].text = std::to_string(round);
        for (Seat seat : AllSeats())
            if (!players.IsNotPlaying(seat))
                row[size_t(seat) + 1] = CardCell(tricks.GetCard(seat), tricks.TrickLeader() == seat, false);
    }
    const Engine& engine = game.Engine();
    // The passing text is taken only while tricks are being played; in other states the line stays
    // empty.
    history.passing = engine.IsState(GameState::NewTrick) ? engine.m_passReceiveString : "";
    const ProfileRecord record = ReadProfileRecord(game.GetHost().Settings(), players.GetMyOfflineName());
    // The games are wins plus losses, so 3 wins and 2 losses read "Won 3 out of 5 games."
    history.record = "Won " + std::to_string(record.wins) + " out of " +
                     std::to_string(record.wins + record.losses) + " games.";
    return history;
}

std::string PlayHistoryText(const PlayHistory& history) {
    std::vector<std::array<std::string, kHistoryColumns>> lines;
    lines.push_back(history.header);
    for (const auto& row : history.rows) {
        std::array<std::string, kHistoryColumns> line;
        // The star is added before widths are measured, so it counts towards the alignment. A card
        // that both led and won ends in "+*".
        for (size_t c = 0; c < row.size(); ++c)
            line[c] = row[c].text + (row[c].winner ? "*" : "");
        lines.push_back(line);
    }
    std::array<size_t, kHistoryColumns> widths{};
    for (const auto& line : lines)
        for (size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    std::string text;
    for (const auto& line : lines) {
        std::string out;
        for (size_t c = 0; c < line.size(); ++c) {
            out += line[c];
            // Pads to the widest cell plus two spaces: a 2-character cell in a column 5 wide gets
            // 5 spaces. The unsigned subtraction cannot wrap, because the width is the maximum
            // over these same lines. The last column gets no padding.
            if (c + 1 < line.size()) out += std::string(widths[c] - line[c].size() + 2, ' ');
        }
        // Blank cells at the end of a row leave padding behind, which is trimmed here so that
        // lines end at their last visible text.
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        text += out + "\n";
    }
    text += history.passing + "\n" + history.record + "\n";
    return text;
}

std::string PlayHistoryRefusal(const Game& game) {
    // Tested before the round, so with practice disabled the player is told about the setting
    // whatever the state of the hand.
    if (!game.Engine().m_settings.m_allowPractice)
        return "Practice Options are currently disabled. You can enable Practice Options in the Practice "
               "Menu.";
    if (game.TrickRecord().GetRound() <= 0) return "Sorry, you must play a trick first.";
    return "";
}

std::string PlayHistoryQuestion(const Game& game) {
    return game.TrickRecord().GetRound() < 14
               ? "Are you sure you want to view the play history for this hand?"
               : "Are you sure you want to view the play history for the previous hand?";
}
