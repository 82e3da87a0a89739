/*
 * Builds the saved-game text as one string, top to bottom, from a SavedGame value that it only
 * reads. FormatSavedGame writes the title and the players, then hands the same growing string to
 * the deal, history, score and option steps, so the order of those calls is the layout of the
 * file. Each step appends through Add, which ends the line. The deal diagram works out its own
 * indents instead of using CenterLine, so that its blocks keep their shape.
 */
#include "game/saved_game_text.h"
#include "platform/ascii.h"

#include <algorithm>

namespace {

constexpr std::array<Suit, 4> kSuitRows{kSpades, kHearts, kClubs, kDiamonds};
constexpr std::array<const char*, 4> kSuitLabels{"S) ", "H) ", "C) ", "D) "};
// Only the lines of the options block are wrapped; every entry ends with ",".
constexpr size_t kOptionLineLength = 65;

// A negative count gives an empty string; without the clamp the cast to size_t would turn it into
// a huge length. Callers rely on this when a text is wider than its space.
std::string Blanks(int n) {
    return std::string(size_t(std::max(n, 0)), ' ');
}

void Add(std::string& out, std::string_view line) {
    out += line;
    out += '\n';
}

// Six rows: the name, its underline, then one row per suit of the hand as dealt.
std::array<std::string, 6> SeatBlock(const SavedGame& saved, Seat seat) {
    std::array<std::string, 6> rows;
    const std::string& name = saved.names[size_t(seat)];
    rows[0] = name;
    rows[1] = std::string(name.size(), '-');
    for (size_t s = 0; s < kSuitRows.size(); ++s) {
        std::string row = kSuitLabels[s];
        std::vector<Rank> ranks;
        for (Card c : saved.dealt[size_t(seat)])
            if (CardSuit(c) == kSuitRows[s]) ranks.push_back(CardRank(c));
        // Sorting through reverse iterators puts the highest rank first.
        std::sort(ranks.rbegin(), ranks.rend());
        for (Rank r : ranks)
            row += RankChar(r) + " ";
        row += ' ';
        rows[s + 2] = row;
    }
    return rows;
}

int BlockWidth(const std::array<std::string, 6>& rows) {
    size_t width = 0;
    for (const std::string& row : rows)
        width = std::max(width, row.size());
    return int(width);
}

// One indent, taken from the widest row, serves the whole block, so its left edge stays straight:
// a width of 20 gives 32 - 10 = 22 blanks.
void AddCentredBlock(std::string& out, const std::array<std::string, 6>& rows) {
    const int indent = 32 - BlockWidth(rows) / 2;
    for (const std::string& row : rows)
        Add(out, Blanks(indent) + row);
}

void AddDeal(std::string& out, const SavedGame& saved) {
    if (saved.playing[size_t(kNorth)]) AddCentredBlock(out, SeatBlock(saved, kNorth));
    const bool west = saved.playing[size_t(kWest)];
    const bool east = saved.playing[size_t(kEast)];
    if (west || east) {
        const auto westRows = SeatBlock(saved, kWest);
        const auto eastRows = SeatBlock(saved, kEast);
        const int westWidth = west ? BlockWidth(westRows) : 0;
        const int eastWidth = east ? BlockWidth(eastRows) : 0;
        for (size_t i = 0; i < 6; ++i) {
            std::string line = west ? westRows[i] : "";
            // Pads West's row to the full width of its block, so East's column starts at the same
            // place in each row.
            line += Blanks(westWidth - int(line.size()));
            // East's widest row ends at column 64: with widths 20 and 18 the gap is 26 and East
            // starts after 46 characters. Blocks too wide for the line get no gap.
            if (east) line += Blanks(64 - westWidth - eastWidth) + eastRows[i];
            // Without West, East's rows keep their place on the right.
            if (!west) line.erase(line.find_last_not_of(' ') + 1);
            Add(out, east && west ? TrimmedText(line) : line);
        }
    }
    AddCentredBlock(out, SeatBlock(saved, kSouth));
}

// A row of the play history. The card of seat p starts at column p * 10 + 12; the leader's "+"
// stands just before it and the winner's "*" just after it.
std::string HistoryRow(const SavedGame& saved, const SavedTrick& trick, bool inProgress) {
    std::string row = std::to_string(trick.round);
    for (Seat p : AllSeats()) {
        // A running trick keeps a place even for a seat that does not play; a finished one leaves
        // that column blank.
        if (!inProgress && !saved.playing[size_t(p)]) continue;
        // Counted from 0, so seat 1 has its card at index 21 and a leader's "+" at index 20. The
        // max below keeps a row that has already grown past that point from being cut short.
        const size_t cardColumn = size_t(p) * 10 + 11;
        if (p == trick.leader) {
            row.resize(std::max(row.size(), cardColumn - 1), ' ');
            row += '+';
        } else {
            row.resize(std::max(row.size(), cardColumn), ' ');
        }
        const Card c = trick.cards[size_t(p)];
        row += c == kNoCard ? (inProgress ? "??" : "--") : CardName(c);
        if (!inProgress && p == trick.winner) row += '*';
    }
    return row;
}

void AddHistory(std::string& out, const SavedGame& saved) {
    if (!saved.passText1.empty()) Add(out, CenterLine(saved.passText1, 0));
    if (!saved.passText2.empty()) Add(out, CenterLine(saved.passText2, 0));
    Add(out, CenterLine(".", 0));
    const std::string dealerLetter = SeatName(saved.dealer).substr(0, 1);
    Add(out, CenterLine("-* HEARTS WQ/" + saved.release + "." + saved.build + " (" + saved.presetName + " " +
                            std::to_string(saved.dealSeed) + dealerLetter + ") PLAY HISTORY *-",
                        0));
    std::string header = "Round";
    for (Seat p : AllSeats()) {
        if (!saved.playing[size_t(p)]) continue;
        header.resize(std::max(header.size(), size_t(p) * 10 + 11), ' ');
        header += TrimmedText(saved.names[size_t(p)]);
    }
    // The header and the trick rows share the fixed width 48, hence an indent of 33 - 24 = 9
    // whatever their real length. Centring each by its own text would break the columns.
    Add(out, CenterLine(header, 48));
    for (const SavedTrick& trick : saved.tricks)
        Add(out, CenterLine(HistoryRow(saved, trick, false), 48));
    if (saved.trickInProgress) Add(out, CenterLine(HistoryRow(saved, *saved.trickInProgress, true), 48));
}

void AddScores(std::string& out, const SavedGame& saved) {
    Add(out, CenterLine(".", 0));
    const std::string before = "[" + std::to_string(saved.dealer) + "] SCORE BEFORE #" +
                               std::to_string(saved.handNumber) + ": " +
                               ScoreLineText(saved, saved.scoreBefore);
    if (!saved.scoreAfter) {
        Add(out, CenterLine(before, 0));
        return;
    }
    for (const std::string& text : saved.resultTexts)
        if (TrimmedText(text).size() > 1) Add(out, CenterLine(text, 0));
    Add(out, CenterLine(before, 0));
    Add(out, CenterLine(std::string(saved.gameOver ? "GAME SCORE AFTER: " : "SCORE AFTER: ") +
                            ScoreLineText(saved, *saved.scoreAfter),
                        0));
}

void AddOptions(std::string& out, const SavedGame& saved) {
    if (saved.rulesOnly) {
        Add(out, "Custom Online: " + saved.options);
        return;
    }
    Add(out, CenterLine(".", 0));
    std::string rest = saved.options;
    // The search runs back from index 64, so a line cut there holds at most 65 characters with its
    // comma. With commas at 40, 62 and 70 the cut falls after 62, a line of 63, and the remainder
    // is tried again.
    while (rest.size() > kOptionLineLength - 1) {
        size_t comma = rest.rfind(',', kOptionLineLength - 1);
        // An entry longer than a line gets a line of its own.
        if (comma == std::string::npos || comma == 0) comma = rest.find(',', kOptionLineLength - 1);
        // With no further comma, or just the closing one, the rest cannot be split and goes out
        // whole below.
        if (comma == std::string::npos || comma + 1 == rest.size()) break;
        Add(out, rest.substr(0, comma + 1));
        rest.erase(0, comma + 1);
    }
    if (!rest.empty()) Add(out, rest);
    // The block ends at the first line that starts with a blank: this one always does.
    std::string diagnostics = CenterLine(saved.diagnostics.empty() ? "." : saved.diagnostics, 0);
    // A text of 66 characters or more gets no indent from CenterLine, so its blank is added here.
    if (diagnostics.front() != ' ') diagnostics.insert(0, 1, ' ');
    Add(out, diagnostics);
}

}  // namespace

std::string CenterLine(std::string_view text, int width) {
    const std::string trimmed = TrimmedText(text);
    if (trimmed.empty()) return ".";
    if (width > 0) return Blanks(33 - width / 2) + trimmed;
    if (width == 0) {
        // A text of 20 characters gets 33 - 10 = 23 blanks.
        const int half = int(trimmed.size()) / 2;
        return half > 33 ? trimmed : Blanks(33 - half) + trimmed;
    }
    return trimmed;
}

std::string ScoreLineText(const SavedGame& saved, const SavedScores& scores) {
    // In team play South's slot holds one team's score and West's the other's; the remaining slots
    // are not read.
    if (saved.teams)
        return "Us: " + std::to_string(scores[size_t(kSouth)]) +
               ", Them: " + std::to_string(scores[size_t(kWest)]);
    // Joined part by part, so a seat that does not play leaves no stray separator.
    std::string text;
    for (Seat seat : {kSouth, kWest, kNorth, kEast}) {
        if (!saved.playing[size_t(seat)]) continue;
        if (!text.empty()) text += ", ";
        text += SeatName(seat).substr(0, 1) + ": " + std::to_string(scores[size_t(seat)]);
    }
    return text;
}

std::string FormatSavedGame(const SavedGame& saved) {
    std::string out;
    Add(out, CenterLine("-* HEARTS " + saved.release + " (PRO) ON " + saved.stamp + " *-", 0));
    // The level brings its own blank, so an empty level leaves no gap before the names.
    std::string players = saved.level.empty() ? "" : saved.level + " ";
    if (saved.teams) {
        players += saved.teamNorthSouth + " versus " + saved.teamWestEast + ".";
    } else {
        players += saved.names[size_t(kSouth)] + " versus ";
        std::string others;
        for (Seat seat : {kWest, kNorth, kEast})
            if (saved.playing[size_t(seat)])
                others += (others.empty() ? "" : ", and ") + saved.names[size_t(seat)];
        players += others + ".";
    }
    Add(out, CenterLine(players, 0));
    Add(out, CenterLine(".", 0));
    AddDeal(out, saved);
    AddHistory(out, saved);
    AddScores(out, saved);
    AddOptions(out, saved);
    return out;
}
