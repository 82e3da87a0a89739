/*
 * Turns the text of a saved game into a SavedGame, or into one sentence saying why it was refused.
 * Parse fills a single SavedGame section by section, and the order matters: the deal decides which
 * seats play and what they hold, and the passes, tricks and scores are checked against that. The
 * first broken rule throws through Refuse, which abandons the half-built value. ParseSavedGame
 * catches the throw, so callers get either a complete game or an error, not a mixture. Positions
 * are zero-based inside and become one-based only in messages.
 */
#include "game/saved_game_reader.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/ascii.h"
#include "platform/text_file.h"

namespace {

// Indexed together with kSuitLabels by the row's offset in a hand block, so the two arrays must
// keep the same order.
constexpr std::array<Suit, 4> kSuitRows{kSpades, kHearts, kClubs, kDiamonds};
constexpr std::array<char, 4> kSuitLabels{'S', 'H', 'C', 'D'};
// Five digits can reach 99999, so the digit limit in ReadScoreList is not enough and this bound is
// tested in both directions as well.
constexpr int kMaxScore = 32767;
// Longer than any the game writes; kept short so the text written again fits its lines.
constexpr size_t kMaxPresetName = 64;
// Longer diagnostics are cut to this length, whereas an overlong preset name gets the file
// refused.
constexpr size_t kMaxDiagnostics = 200;

// Carries the message from Refuse to the catch in ParseSavedGame. It does not derive from
// std::exception, so a general handler for that type would miss it.
struct Refused {
    std::string reason;
};

// Because this never returns, callers may use a value right after the check that guards it, such
// as dereferencing an optional.
[[noreturn]] void Refuse(const std::string& reason) {
    throw Refused{reason};
}

std::string LineName(size_t index) {
    return "line " + std::to_string(index + 1);
}

// Columns past the end read as blanks, so a row that lost its trailing blanks still parses and
// callers need no length check of their own.
char At(const std::string& line, size_t column) {
    return column < line.size() ? line[column] : ' ';
}

// The rank is the position in the list: '2' gives 0, 'T' gives 8 and 'A' gives 12. ReadBlock casts
// it straight to Rank, so the list must follow that numbering. Lower-case letters are not ranks.
int RankOfChar(char c) {
    static constexpr std::string_view kRanks = "23456789TJQKA";
    const size_t at = kRanks.find(c);
    return at == std::string_view::npos ? -1 : int(at);
}

// A card name of exactly two characters naming one of the 52 cards.
Card RealCard(std::string_view name) {
    if (name.size() != 2) return kNoCard;
    const Card c = ParseCardName(name);
    // Callers use the result as an index into arrays of 52 flags, so anything outside 0 to 51 must
    // become kNoCard here.
    return c >= 0 && c < 52 ? c : kNoCard;
}

// A whole number of at most `digits` digits with an optional "-"; nullopt when there is none
// or it is longer.
std::optional<int64_t> SmallNumber(std::string_view text, size_t digits, size_t* used = nullptr) {
    size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    const size_t first = i;
    int64_t value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        // Tested before the digit is added, so value cannot overflow: the largest limit used is 10
        // digits, which fits 64 bits easily. A number that is too long is rejected whole, not cut;
        // with a limit of 2, "123" gives nullopt.
        if (i - first >= digits) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i == first) return std::nullopt;
    // Counts the sign too, so "-12" sets 3. It is left unset when nullopt is returned.
    if (used) *used = i;
    return negative ? -value : value;
}

// Where the "S)" label of a hand stands; the other three suits are on the next three lines at the
// same column.
struct Block {
    size_t line;
    size_t column;
};

// The four suit rows of a hand: "S)", "H)", "C)", "D)" one under the other at one column.
bool IsBlockAt(const std::vector<std::string>& lines, size_t line, size_t column) {
    if (line + 3 >= lines.size()) return false;
    // The label must start the line or follow a blank, so an "S)" that ends a longer word is not
    // taken for a hand.
    if (column > 0 && lines[line][column - 1] != ' ') return false;
    for (size_t s = 0; s < 4; ++s) {
        const std::string& row = lines[line + s];
        // The blank after the label may lie past the end of the row, which lets a suit without
        // cards end right after its ")".
        if (At(row, column) != kSuitLabels[s] || At(row, column + 1) != ')' || At(row, column + 2) != ' ')
            return false;
    }
    return true;
}

// Blocks come out by line and, within a line, from left to right. ReadDeal depends on that order
// both to group them and to tell West from East.
std::vector<Block> FindBlocks(const std::vector<std::string>& lines, size_t end) {
    std::vector<Block> blocks;
    for (size_t i = 0; i < end; ++i)
        for (size_t c = lines[i].find("S)"); c != std::string::npos; c = lines[i].find("S)", c + 1))
            if (IsBlockAt(lines, i, c)) blocks.push_back({i, c});
    return blocks;
}

// "A K 5 " after the label: a rank character and a blank, again and again, until a blank.
std::vector<Card> ReadBlock(const std::vector<std::string>& lines, const Block& block, Seat seat) {
    std::vector<Card> cards;
    for (size_t s = 0; s < 4; ++s) {
        const std::string& row = lines[block.line + s];
        // For a block at column 0 holding "A K 5 ", the ranks are read at 3, 5 and 7, and the
        // blank at 9 ends the suit before a neighbouring hand on the same row is reached. A suit
        // without cards has a blank at 3 already and adds nothing.
        for (size_t pos = block.column + 3; pos < row.size() && row[pos] != ' '; pos += 2) {
            const int rank = RankOfChar(row[pos]);
            if (rank < 0 || At(row, pos + 1) != ' ')
                Refuse(LineName(block.line + s) + ": \"" + std::string(1, row[pos]) + "\" in " +
                       SeatName(seat) + "'s hand is not a card rank.");
            cards.push_back(CardValue(kSuitRows[s], Rank(rank)));
        }
    }
    // Only the number of cards is checked here; a card that appears twice is found by ReadDeal,
    // which sees all the hands.
    if (cards.size() != size_t(kDealtSlots))
        Refuse(SeatName(seat) + "'s hand has " + std::to_string(cards.size()) + " cards instead of 13.");
    return cards;
}

std::optional<size_t> FindLine(const std::vector<std::string>& lines, std::string_view text,
                               size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return std::nullopt;
}

void ReadDeal(const std::vector<std::string>& lines, size_t historyTitle, SavedGame& saved) {
    const std::vector<Block> blocks = FindBlocks(lines, historyTitle);
    // Blocks side by side share their lines: North on top, West and East beside each other,
    // South at the bottom. West's block starts at the margin, the others further in.
    std::vector<std::vector<Block>> groups;
    // Comparing with the last group is enough because blocks on one line arrive next to each
    // other.
    for (const Block& block : blocks) {
        if (groups.empty() || groups.back().front().line != block.line) groups.emplace_back();
        groups.back().push_back(block);
    }
    std::array<std::optional<Block>, kSeats> at;
    // Two blocks on a line are West and then East. A single one is told apart by its column: below
    // 10 it is West, otherwise East.
    auto sides = [&](const std::vector<Block>& group) {
        if (group.size() == 2) {
            at[size_t(kWest)] = group[0];
            at[size_t(kEast)] = group[1];
        } else {
            at[size_t(group[0].column < 10 ? kWest : kEast)] = group[0];
        }
    };
    // The last group must be South alone. With three groups the first is North alone and the
    // middle holds one or two hands; with two groups the first may hold one or two. The size test
    // comes first because front() and back() need a group to exist.
    const bool shape = groups.size() >= 2 && groups.size() <= 3 && groups.back().size() == 1 &&
                       groups.front().size() <= 2 && (groups.size() == 2 || groups[0].size() == 1) &&
                       (groups.size() == 2 || groups[1].size() <= 2);
    if (!shape)
        Refuse("The deal diagram is damaged: " + std::to_string(blocks.size()) + " hands were found in it.");
    at[size_t(kSouth)] = groups.back().front();
    // Three groups mean North, the sides and South. With two, the upper group is the sides if it
    // has two hands or starts at column 0, and North if it is a single indented hand.
    if (groups.size() == 3) {
        at[size_t(kNorth)] = groups[0].front();
        sides(groups[1]);
    } else if (groups[0].size() == 2 || groups[0].front().column == 0) {
        sides(groups[0]);
    } else {
        at[size_t(kNorth)] = groups[0].front();
    }
    std::array<bool, 52> seen{};
    for (Seat seat : AllSeats()) {
        // This replaces the default of true for every seat, and all later checks of who may pass,
        // play or score rest on it. A seat without a block keeps an empty hand.
        saved.playing[size_t(seat)] = at[size_t(seat)].has_value();
        if (!at[size_t(seat)]) continue;
        saved.dealt[size_t(seat)] = ReadBlock(lines, *at[size_t(seat)], seat);
        for (Card c : saved.dealt[size_t(seat)]) {
            if (seen[size_t(c)]) Refuse("The card " + CardName(c) + " is dealt twice.");
            seen[size_t(c)] = true;
        }
    }
}

bool Dealt(const SavedGame& saved, Seat seat, Card c) {
    const auto& hand = saved.dealt[size_t(seat)];
    return std::find(hand.begin(), hand.end(), c) != hand.end();
}

// One passing sentence from `at` on: "South passed 2C,3C,4C to West." (or "scattered ... to W+2.").
// Answers where the sentence ends, or npos when the text there is no such sentence.
size_t ReadPassSentence(const std::string& line, size_t at, size_t index, SavedGame& saved) {
    // Tries each seat with each verb at this exact position, so a sentence is recognised only by
    // its opening words; from there on damage is refused, not reported as "no sentence".
    for (Seat seat : AllSeats()) {
        for (const char* verb : {" passed ", " scattered "}) {
            const std::string key = SeatName(seat) + verb;
            if (line.compare(at, key.size(), key) != 0) continue;
            if (!saved.playing[size_t(seat)])
                Refuse(LineName(index) + ": " + SeatName(seat) + " does not play.");
            // A non-empty list marks a seat that has already passed, which is why the cards are
            // gathered locally and stored only after the sentence has held up.
            if (!saved.passed[size_t(seat)].empty())
                Refuse(LineName(index) + ": " + SeatName(seat) + " passes twice.");
            const size_t start = at + key.size();
            std::vector<Card> cards;
            // In "2C,3C,4C to West." the cards stand at offsets 0, 3 and 6, with commas at 2 and 5
            // and a blank at 8.
            for (size_t pos = start; pos < start + 9; pos += 3) {
                // substr throws when it starts beyond the end, so the position is capped; a
                // missing card then yields an empty name and is refused.
                const Card c = RealCard(std::string_view(line).substr(std::min(pos, line.size()), 2));
                const char after = At(line, pos + 2);
                if (c == kNoCard || after != (pos < start + 6 ? ',' : ' '))
                    Refuse(LineName(index) + ": " + SeatName(seat) +
                           "'s passed cards are not three card names.");
                if (!Dealt(saved, seat, c))
                    Refuse(LineName(index) + ": " + SeatName(seat) + " passes " + CardName(c) +
                           ", which it did not hold.");
                if (std::find(cards.begin(), cards.end(), c) != cards.end())
                    Refuse(LineName(index) + ": " + CardName(c) + " is passed twice.");
                cards.push_back(c);
            }
            // This is the blank after the third card, which is also the first character of " to ".
            // The third card was real, so the line reaches at least this far and compare cannot
            // throw.
            size_t pos = start + 8;
            if (line.compare(pos, 4, " to ") != 0)
                Refuse(LineName(index) + ": the passed cards do not say to whom.");
            pos += 4;
            const size_t stop = line.find('.', pos);
            // The receiver is one to eight characters up to the full stop, with no blank inside.
            // If no blank follows at all, find gives npos, which is larger than stop and passes.
            if (stop == std::string::npos || stop == pos || stop - pos > 8 || line.find(' ', pos) < stop)
                Refuse(LineName(index) + ": the passed cards do not say to whom.");
            saved.passed[size_t(seat)] = cards;
            // For scattered cards the text after "to" is not interpreted. passedTo stays kNoSeat,
            // and CheckPlays takes that as the sign that the hands cannot be followed.
            if (std::string(verb) == " passed ") {
                const std::string receiver = line.substr(pos, stop - pos);
                for (Seat to : AllSeats())
                    if (receiver == SeatName(to) && to != seat && saved.playing[size_t(to)])
                        saved.passedTo[size_t(seat)] = to;
                if (saved.passedTo[size_t(seat)] == kNoSeat)
                    Refuse(LineName(index) + ": \"" + receiver + "\" is not a seat " + SeatName(seat) +
                           " can pass to.");
            }
            // Lies beyond the starting position, so the loop in ReadPasses moves forward with each
            // sentence.
            return stop + 1;
        }
    }
    return std::string::npos;
}

// The passing reports: lines of passing sentences, nothing else on them.
void ReadPasses(const std::vector<std::string>& lines, size_t from, size_t historyTitle, SavedGame& saved) {
    int passLines = 0;
    for (size_t i = from; i < historyTitle; ++i) {
        const std::string line = TrimmedText(lines[i]);
        size_t at = 0;
        int sentences = 0;
        while (at < line.size()) {
            const size_t end = ReadPassSentence(line, at, i, saved);
            // A line that does not begin with a passing sentence is skipped, but once one has been
            // read the whole rest of the line must consist of them.
            if (end == std::string::npos) {
                if (sentences > 0) Refuse(LineName(i) + ": the passing report is damaged.");
                break;
            }
            ++sentences;
            at = end;
            while (at < line.size() && line[at] == ' ')
                ++at;
        }
        if (sentences == 0) continue;
        if (++passLines > 2) Refuse(LineName(i) + ": more passing reports than seats.");
        (passLines == 1 ? saved.passText1 : saved.passText2) = line + " ";
    }
    // A seat that passes names the others' passes too: all of them pass, or nobody does.
    int passing = 0;
    for (Seat seat : AllSeats())
        if (!saved.passed[size_t(seat)].empty()) ++passing;
    if (passing != 0 && passing != saved.PlayingSeats())
        Refuse("Only some of the seats' passes are recorded.");
}

// "(Modern 12345E) PLAY HISTORY *-": the preset, the deal seed and the dealer's letter.
void ReadHistoryTitle(const std::string& line, size_t index, SavedGame& saved) {
    // The first "(" and the last ") PLAY HISTORY" enclose the text, so the preset name may contain
    // brackets itself.
    const size_t close = line.rfind(") PLAY HISTORY");
    const size_t open = line.find('(');
    if (open == std::string::npos || close == std::string::npos || close < open)
        Refuse(LineName(index) + ": the play history title is damaged.");
    const std::string inside = line.substr(open + 1, close - open - 1);
    // Splitting at the last blank lets the name contain blanks: "My Rules 7S" gives "My Rules" and
    // "7S".
    const size_t blank = inside.rfind(' ');
    if (blank == std::string::npos) Refuse(LineName(index) + ": the play history title has no deal number.");
    saved.presetName = inside.substr(0, blank);
    if (saved.presetName.size() > kMaxPresetName) Refuse(LineName(index) + ": the preset name is too long.");
    const std::string seedText = inside.substr(blank + 1);
    size_t used = 0;
    const std::optional<int64_t> seed = SmallNumber(seedText, 10, &used);
    // Ten digits can exceed 32 bits, hence the range test before the cast. Exactly one character
    // must follow the number: for "12345E" used is 5 and the size is 6. That letter is only
    // checked here; ReadScores sets the dealer.
    if (!seed || *seed < INT32_MIN || *seed > INT32_MAX || used + 1 != seedText.size() ||
        SeatOfLetter(seedText.substr(used)) == kNoSeat)
        Refuse(LineName(index) + ": \"" + seedText + "\" is not a deal number and a dealer.");
    saved.dealSeed = int32_t(*seed);
}

Card HistoryCard(const std::string& row, size_t column, size_t index) {
    const std::string name = row.substr(std::min(column, row.size()), 2);
    if (name.empty() || name == "  " || name == "--" || name == "??") return kNoCard;
    const Card c = RealCard(name);
    if (c == kNoCard) Refuse(LineName(index) + ": \"" + name + "\" is not a card.");
    return c;
}

// Answers the first line after the history.
size_t ReadPlayHistory(const std::vector<std::string>& lines, size_t historyTitle, SavedGame& saved) {
    const size_t header = historyTitle + 1;
    // The column of "Round" is the origin for every position in the rows below, so a table
    // indented as a whole still reads.
    const size_t c = header < lines.size() ? lines[header].find("Round") : std::string::npos;
    if (c == std::string::npos) Refuse(LineName(header) + ": the play history has no \"Round\" header.");
    // Kept across all rows, so a card repeated in a later trick is refused as well.
    std::array<bool, 52> played{};
    size_t i = header + 1;
    for (; i < lines.size(); ++i) {
        const std::string& row = lines[i];
        const int expected = int(saved.tricks.size()) + 1;
        size_t used = 0;
        const std::optional<int64_t> round =
            c < row.size() ? SmallNumber(std::string_view(row).substr(c), 2, &used) : std::nullopt;
        // The first line without a round number at this column ends the table, and its index is
        // returned so that ReadScores starts from there.
        if (!round || *round < 0) break;
        if (saved.trickInProgress) Refuse(LineName(i) + ": a trick follows the trick in progress.");
        if (*round != expected || expected > 13)
            Refuse(LineName(i) + ": round " + std::to_string(*round) + " where round " +
                   std::to_string(expected) + " was expected.");
        SavedTrick trick;
        trick.round = int(*round);
        int cards = 0;
        for (Seat p : AllSeats()) {
            // The cards stand 11, 21, 31 and 41 columns after the origin. The leader's "+" is one
            // column before a card and the winner's "*" directly after its two characters.
            const size_t column = c + size_t(p) * 10 + 11;
            // Between the round number and the card only blanks, or the leader's "+" right before it.
            for (size_t k = c + (p == 0 ? used : size_t(p) * 10 + 4); k + 1 < column; ++k)
                if (At(row, k) != ' ')
                    Refuse(LineName(i) + ": unexpected \"" + std::string(1, row[k]) + "\".");
            const char mark = At(row, column - 1);
            if (mark == '+') {
                if (trick.leader != kNoSeat) Refuse(LineName(i) + ": two seats lead the trick.");
                trick.leader = p;
            } else if (mark != ' ') {
                Refuse(LineName(i) + ": unexpected \"" + std::string(1, mark) + "\".");
            }
            const Card card = HistoryCard(row, column, i);
            const char after = At(row, column + 2);
            if (after == '*') {
                if (trick.winner != kNoSeat) Refuse(LineName(i) + ": two seats win the trick.");
                trick.winner = p;
            } else if (after != ' ') {
                Refuse(LineName(i) + ": unexpected \"" + std::string(1, after) + "\".");
            }
            if (card == kNoCard) continue;
            if (!saved.playing[size_t(p)]) Refuse(LineName(i) + ": " + SeatName(p) + " does not play.");
            if (played[size_t(card)]) Refuse(LineName(i) + ": " + CardName(card) + " is played twice.");
            played[size_t(card)] = true;
            trick.cards[size_t(p)] = card;
            ++cards;
        }
        // The last card fills offsets 41 and 42 and its mark 43, so a row has at most 44
        // characters from the origin.
        if (row.size() > c + 44) Refuse(LineName(i) + ": the trick row is too long.");
        // CheckPlays takes the suit led from the leader's card, so a leader without one must not
        // get through.
        if (trick.leader == kNoSeat || !saved.playing[size_t(trick.leader)] ||
            trick.cards[size_t(trick.leader)] == kNoCard)
            Refuse(LineName(i) + ": the trick has no leader.");
        const Seat previousWinner = saved.tricks.empty() ? kNoSeat : saved.tricks.back().winner;
        if (previousWinner != kNoSeat && trick.leader != previousWinner)
            Refuse(LineName(i) + ": the trick is not led by the winner of the one before.");
        // A row without a winner is the trick in progress and must lack at least one card. It is
        // not added to tricks, and any numbered row after it is refused above.
        if (trick.winner == kNoSeat) {
            if (cards >= saved.PlayingSeats()) Refuse(LineName(i) + ": a full trick has no winner.");
            saved.trickInProgress = trick;
            continue;
        }
        if (cards != saved.PlayingSeats()) Refuse(LineName(i) + ": a finished trick is missing cards.");
        saved.tricks.push_back(trick);
    }
    if (!saved.tricks.empty() || saved.trickInProgress) {
        for (Seat seat : AllSeats())
            if (saved.playing[size_t(seat)] && saved.passed[size_t(seat)].empty() &&
                !saved.passed[size_t(kSouth)].empty())
                Refuse("Tricks are recorded but not every seat's pass.");
    }
    return i;
}

// "S: 12, W: 5" after the label; each score at most five characters, every playing seat once.
SavedScores ReadScoreList(const SavedGame& saved, const std::string& line, size_t from, size_t index) {
    SavedScores scores{};
    const auto labels = saved.teams
                            ? std::vector<std::pair<std::string, Seat>>{{"Us:", kSouth}, {"Them:", kWest}}
                            : std::vector<std::pair<std::string, Seat>>{
                                  {"S:", kSouth}, {"W:", kWest}, {"N:", kNorth}, {"E:", kEast}};
    std::string rest = TrimmedText(std::string_view(line).substr(from));
    for (const auto& [label, seat] : labels) {
        // A seat that does not play must not be listed either: its label would stand where the
        // next expected one belongs.
        if (!saved.teams && !saved.playing[size_t(seat)]) continue;
        if (rest.compare(0, label.size(), label) != 0)
            Refuse(LineName(index) + ": the score \"" + label + "\" is missing.");
        rest = TrimmedText(std::string_view(rest).substr(label.size()));
        size_t used = 0;
        const std::optional<int64_t> value = SmallNumber(rest, 5, &used);
        // The sign counts towards the five characters, so "-9999" is accepted and "-12345" is not,
        // although it has only five digits.
        if (!value || *value > kMaxScore || *value < -kMaxScore || used > 5)
            Refuse(LineName(index) + ": the score after \"" + label +
                   "\" is not a number of five characters.");
        scores[size_t(seat)] = int(*value);
        // From "12, W: 5" this leaves ", W: 5", and dropping the separator leaves "W: 5" for the
        // next label.
        rest = rest.substr(used);
        if (!rest.empty() && rest.compare(0, 2, ", ") != 0)
            Refuse(LineName(index) + ": the scores are not separated by \", \".");
        if (!rest.empty()) rest = rest.substr(2);
    }
    if (!TrimmedText(rest).empty())
        Refuse(LineName(index) + ": unexpected \"" + rest + "\" after the scores.");
    return scores;
}

void ReadScores(const std::vector<std::string>& lines, size_t from, SavedGame& saved) {
    const std::optional<size_t> before = FindLine(lines, "] SCORE BEFORE #", from);
    if (!before) Refuse("The score line \"SCORE BEFORE\" is missing.");
    const std::string line = TrimmedText(lines[*before]);
    // The digit in brackets is the dealer's seat number, so only 0 to 3 may be cast to Seat.
    if (line.size() < 3 || line[0] != '[' || line[2] != ']' || line[1] < '0' || line[1] > '3')
        Refuse(LineName(*before) + ": the dealer is not a seat.");
    saved.dealer = Seat(line[1] - '0');
    if (!saved.playing[size_t(saved.dealer)]) Refuse(LineName(*before) + ": the dealer does not play.");
    const size_t hash = line.find('#');
    size_t used = 0;
    const std::optional<int64_t> hand = SmallNumber(std::string_view(line).substr(hash + 1), 3, &used);
    if (!hand || *hand < 1 || line.compare(hash + 1 + used, 2, ": ") != 0)
        Refuse(LineName(*before) + ": the hand number is damaged.");
    saved.handNumber = int(*hand);
    // Must be known before ReadScoreList runs, because it selects between the team labels and the
    // seat labels.
    saved.teams = line.find("Us:") != std::string::npos;
    saved.scoreBefore = ReadScoreList(saved, line, hash + 1 + used + 2, *before);

    // The text searched for also occurs inside "GAME SCORE AFTER: ", so one search finds both
    // forms and the start of the line tells them apart. Without such a line the hand simply has
    // not been scored.
    const std::optional<size_t> after = FindLine(lines, "SCORE AFTER: ", *before + 1);
    if (!after) return;
    const std::string afterLine = TrimmedText(lines[*after]);
    saved.gameOver = afterLine.rfind("GAME SCORE AFTER: ", 0) == 0;
    if (!saved.gameOver && afterLine.rfind("SCORE AFTER: ", 0) != 0)
        Refuse(LineName(*after) + ": the score line is damaged.");
    saved.scoreAfter = ReadScoreList(saved, afterLine, afterLine.find(": ") + 2, *after);
    if (saved.tricks.size() != 13) Refuse("The hand is scored but not all its tricks are recorded.");
    // The scoring explanations are whatever stands between the history and the score line. They
    // are collected only for a scored hand, and lines of one character or none are left out.
    for (size_t i = from; i < *before; ++i) {
        const std::string text = TrimmedText(lines[i]);
        if (text.size() > 1) saved.resultTexts.push_back(text);
    }
}

// The options block: from "*Opts:" on, every line ending with "," continues it.
void ReadOptions(const std::vector<std::string>& lines, size_t from, SavedGame& saved) {
    // The first line that opens either form decides, and the search stops there. If there is none,
    // the options stay empty and the file is still accepted.
    for (size_t i = from; i < lines.size(); ++i) {
        const std::string line = TrimmedText(lines[i]);
        if (line.rfind("Custom Online: ", 0) == 0) {
            saved.rulesOnly = true;
            saved.options = line.substr(15);
            return;
        }
        if (line.rfind("*Opts:", 0) != 0) continue;
        std::string options = line;
        size_t k = i + 1;
        // A continuation needs a comma at the end of the text so far and a next line that is
        // neither empty nor indented.
        while (!options.empty() && options.back() == ',' && k < lines.size() && lines[k].rfind(' ', 0) != 0 &&
               !TrimmedText(lines[k]).empty())
            options += TrimmedText(lines[k++]);
        // Entries are written without blanks around their commas; a copy that gained some reads the same.
        for (size_t blank; (blank = options.find(", ")) != std::string::npos;)
            options.erase(blank + 1, 1);
        saved.options = TrimmedText(options);
        // An empty diagnostic line is written as ".".
        if (k < lines.size() && TrimmedText(lines[k]) != ".")
            saved.diagnostics = TrimmedText(lines[k]).substr(0, kMaxDiagnostics);
        return;
    }
}

// An option's value in the block, or "" when the block does not name it.
std::string OptionValue(const std::string& options, const std::string& key) {
    // The comma put in front of both strings lets the first entry match and stops a key from
    // matching the end of a longer one. It also shifts positions by one, hence the -1 below: for
    // "*Opts:,Team:Y" and "Team", at is 7, the entry has 6 characters and the value starts at 12.
    const std::string entry = "," + key + ":";
    const size_t at = ("," + options).find(entry);
    if (at == std::string::npos) return "";
    const size_t start = at + entry.size() - 1;
    const size_t end = options.find(',', start);
    return options.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Every card played was in the seat's hand after the passing, and a seat that could follow
// the suit led did. Scattered passes send each card elsewhere, so their hands are not followed.
void CheckPlays(const SavedGame& saved) {
    // Works on a copy, as cards are moved and removed while the hand is replayed and saved must
    // stay as read.
    std::array<std::vector<Card>, kSeats> held = saved.dealt;
    for (Seat seat : AllSeats()) {
        if (saved.passed[size_t(seat)].empty()) continue;
        if (saved.passedTo[size_t(seat)] == kNoSeat) return;
        auto& hand = held[size_t(seat)];
        // ReadPassSentence has confirmed that these cards are distinct and were dealt to this
        // seat, so find succeeds; erasing end() would be undefined.
        for (Card c : saved.passed[size_t(seat)])
            hand.erase(std::find(hand.begin(), hand.end(), c));
    }
    // Runs only once every passing seat is known to have a receiver, so passedTo is a valid index
    // wherever there are cards to hand over.
    for (Seat seat : AllSeats())
        for (Card c : saved.passed[size_t(seat)])
            held[size_t(saved.passedTo[size_t(seat)])].push_back(c);
    std::vector<SavedTrick> rows = saved.tricks;
    if (saved.trickInProgress) rows.push_back(*saved.trickInProgress);
    for (const SavedTrick& trick : rows) {
        const Suit led = CardSuit(trick.cards[size_t(trick.leader)]);
        for (Seat p : AllSeats()) {
            const Card c = trick.cards[size_t(p)];
            if (c == kNoCard) continue;
            auto& hand = held[size_t(p)];
            const auto at = std::find(hand.begin(), hand.end(), c);
            if (at == hand.end())
                Refuse("In trick " + std::to_string(trick.round) + " " + SeatName(p) + " plays " +
                       CardName(c) + ", which it does not hold.");
            // Looks at the hand before the card is taken out. Counting the played card does no
            // harm, since the test below applies only when that card is of another suit.
            const bool couldFollow =
                std::any_of(hand.begin(), hand.end(), [&](Card h) { return CardSuit(h) == led; });
            if (p != trick.leader && CardSuit(c) != led && couldFollow)
                Refuse("In trick " + std::to_string(trick.round) + " " + SeatName(p) + " plays " +
                       CardName(c) + " but could follow the suit led.");
            // Later tricks must see only the cards that are left; otherwise a seat that has run
            // out of a suit would seem able to follow it.
            hand.erase(at);
        }
    }
}

// An option that is not named gives "" and is not compared. Any Team value other than "Y" counts
// as no team play.
void CheckAgainstOptions(SavedGame& saved) {
    const std::string players = OptionValue(saved.options, "Players");
    if (!players.empty() && players != std::to_string(saved.PlayingSeats()))
        Refuse("The rules say " + players + " players but the deal has " +
               std::to_string(saved.PlayingSeats()) + " hands.");
    const std::string team = OptionValue(saved.options, "Team");
    if (!team.empty() && (team == "Y") != saved.teams)
        Refuse("The rules and the score lines disagree about team play.");
}

SavedGame Parse(const std::vector<std::string>& lines) {
    if (!FindLine(lines, " HEARTS ") && !FindLine(lines, "-* HEARTS"))
        Refuse("This is not a saved game of TambHearts.");
    const std::optional<size_t> title = FindLine(lines, ") PLAY HISTORY *-");
    if (!title) Refuse("The play history is missing.");
    SavedGame saved;
    saved.stamp.clear();
    ReadDeal(lines, *title, saved);
    // Passing reports are looked for below the lowest hand; a block takes up four lines, so the
    // first line after it is line + 4.
    size_t afterDeal = 0;
    for (const Block& block : FindBlocks(lines, *title))
        afterDeal = std::max(afterDeal, block.line + 4);
    ReadPasses(lines, afterDeal, *title, saved);
    ReadHistoryTitle(lines[*title], *title, saved);
    const size_t afterHistory = ReadPlayHistory(lines, *title, saved);
    ReadScores(lines, afterHistory, saved);
    // Starts at the first line below the "Round" header, not after the scores, so the block is
    // found wherever it follows the history title.
    ReadOptions(lines, *title + 2, saved);
    CheckAgainstOptions(saved);
    // Comes last because it needs the deal, the passes and the tricks together.
    CheckPlays(saved);
    return saved;
}

}  // namespace

SavedGameRead ParseSavedGame(std::string_view text) {
    SavedGameRead result;
    if (text.size() > kMaxSavedGameBytes) {
        result.error = "The file is too large to be a saved game.";
        return result;
    }
    std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Checked for each line before any parsing, so the searches and column arithmetic work on
        // short lines only.
        if (lines[i].size() > kMaxSavedLine) {
            result.error = LineName(i) + " is too long for a saved game.";
            return result;
        }
        for (char& ch : lines[i]) {
            // A tab becomes one blank, not a run up to a tab stop, so it counts as a single
            // column.
            if (ch == '\t') ch = ' ';
            // Without the cast, bytes from 0x80 up would be negative where char is signed and
            // would be refused as control characters.
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) {
                result.error = LineName(i) + " holds a control character, which no saved game has.";
                return result;
            }
        }
    }
    try {
        // Assigned only when Parse returns, so after a refusal game is still empty and only error
        // is set.
        result.game = Parse(lines);
    } catch (const Refused& refused) {
        result.error = refused.reason;
    }
    return result;
}

SavedGameRead ReadSavedGameFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // Stops an oversized file before it is loaded. If the size cannot be found, reading goes ahead
    // and ReadTextFile supplies the error; ParseSavedGame applies the limit again to the text
    // itself.
    if (!ec && size > kMaxSavedGameBytes) return {std::nullopt, "The file is too large to be a saved game."};
    std::string error;
    const std::optional<std::string> text = ReadTextFile(file, &error);
    if (!text) return {std::nullopt, "The saved game could not be read: " + error};
    return ParseSavedGame(*text);
}
