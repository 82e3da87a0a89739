/*
 * Turns the words of the command line into a CommandLine record, supplies the usage text and
 * carries the sound switches over into the sound options. ParseCommandLine walks the words once,
 * trying the exact "--" switches first and the players' switches after them, and stops at the
 * first word it can't accept. Rules that tie several switches together wait until the walk is
 * over, because the switches may come in any order. Failures travel as text in the record's error
 * field, so a caller has to look at that before using the other fields, which keep whatever was
 * read earlier.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>

#include "cards/card.h"
#include "model/sound_options.h"
#include "platform/ascii.h"

namespace {

// Enough for any strength comparison; a larger count is a slip of the keyboard that would keep
// the machine busy for days.
constexpr int64_t kMaxSimulatedGames = 1'000'000;

// The whole text must be one decimal number: from_chars stops at the first character it can't use,
// so "12a" leaves ptr short of end and fails. A leading space or "+" fails as well, while "-5" is
// read as a negative number. On a failure, overflow included, value keeps what it held before.
bool ParseInt(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// A seat as 0-3 or its whole name in any case. A lone letter is not enough: any word would
// otherwise name the seat of its first letter.
std::optional<int> ParseSeat(const std::string& text) {
    int64_t n = 0;
    // Text that reads as a number is settled here: "7" gives no seat and the names are not tried.
    // The range is checked before the cast, so a large 64-bit number can't shrink into a valid
    // seat.
    if (ParseInt(text, n)) return n >= 0 && n <= 3 ? std::optional<int>(int(n)) : std::nullopt;
    for (Seat seat : AllSeats())
        if (EqualsIgnoringCase(text, SeatName(seat))) return int(seat);
    return std::nullopt;
}

// Empty pieces are kept, so the caller can tell that a name was left out: "A,,B" gives "A", "" and
// "B", "A," gives "A" and "", and an empty text gives one empty piece.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        // With no comma left, comma is npos and the count is huge; substr cuts it at the end of
        // the text, which yields the last piece. The test for npos has to follow this line, or
        // that piece would be lost.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// The players' switches: the program's own ones, and those of multi-player play, which every
// game here answers by playing locally.
struct PlayerSwitch {
    const char* name;
    // True lets the switch take the words after it as its value; false leaves those words to be
    // read as switches of their own.
    bool takesValue;
};
// The names must stay in lower case, since FindPlayerSwitch folds the typed word before comparing.
// A name listed here is accepted and recorded in playerSwitches even if nothing else in the parser
// acts on it.
constexpr PlayerSwitch kPlayerSwitches[] = {
    {"reset", false},  {"multi", false},       {"online", false},   {"host", false},
    {"join", true},    {"name", true},         {"nick", true},      {"n", true},
    {"room", true},    {"hostport", true},     {"lan", false},      {"nosound", false},
    {"nodx", false},   {"nomci", false},       {"syncplay", false}, {"fileplay", false},
    {"noexp", false},  {"tutorial", false},    {"multiple", false}, {"nonat", false},
    {"irclog", false}, {"test", false},        {"help", false},     {"noreset", false},
    {"nopics", false}, {"directsound", false}, {"dx", false},       {"nodirectsound", false},
};

// "/Name", "-name", "+name" and "name" all spell the switch "name"; nullptr for any other word.
const PlayerSwitch* FindPlayerSwitch(const std::string& word) {
    // Every leading mark is skipped, not just one, so "--nosound" finds "nosound" too. A word made
    // up of marks alone leaves an empty name, which matches no entry.
    size_t start = 0;
    while (start < word.size() && (word[start] == '/' || word[start] == '-' || word[start] == '+'))
        ++start;
    const std::string name = FoldedAscii(std::string_view(word).substr(start));
    // The result points into the constant table, so it stays valid after the call and the caller
    // doesn't own it.
    for (const PlayerSwitch& s : kPlayerSwitches)
        if (name == s.name) return &s;
    return nullptr;
}

// Decides where a player switch's value ends, by the first character alone and without consulting
// the table. A bare switch name is therefore taken as part of the value: "/name Ann nosound" gives
// the name "Ann nosound", while "/name Ann /nosound" ends the name at "Ann".
bool LooksLikeSwitch(const std::string& word) {
    return !word.empty() && (word[0] == '/' || word[0] == '-' || word[0] == '+');
}

}  // namespace

// The name must be given as the table spells it, in lower case and without a mark. Aliases stay
// apart: after "/nick Sam" the entry is "nick", and asking for "name" gives false.
bool CommandLine::HasSwitch(std::string_view name) const {
    return std::any_of(playerSwitches.begin(), playerSwitches.end(),
                       [&](const auto& entry) { return entry.first == name; });
}

// Reads the words from left to right; args should hold only the switches, since a program name in
// front would be taken for an unknown one. When a switch with a single value is repeated, the
// later value replaces the earlier one, while --seat-program, --table-seat and the players'
// switches add an entry each time.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to the switch word itself, so messages built after i has moved on to the
        // value still name the switch.
        const std::string& arg = args[i];
        // Takes the next word and moves i past it, so the loop doesn't read it again as a switch.
        // The word is taken whatever it looks like: "--log --json" writes to a file called
        // "--json".
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                line.error = arg + " needs " + what;
                return std::nullopt;
            }
            return args[++i];
        };
        // Sets out only when the whole word is a number. Otherwise out is left alone and the error
        // is set, so the range checks after a call must first ask whether a value is there.
        auto number = [&](const char* what, std::optional<int64_t>& out) {
            if (auto text = value(what)) {
                int64_t n = 0;
                if (ParseInt(*text, n))
                    out = n;
                else
                    line.error = arg + " needs " + what + ", not \"" + *text + "\"";
            }
        };
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--screenshot") {
            if (auto v = value("a file name")) line.screenshotFile = *v;
        } else if (arg == "--window-size") {
            if (auto v = value("a size WIDTHxHEIGHT")) {
                // Splits at the first lower-case "x": "800x600" gives 800 and 600, while
                // "800x600x2" fails because "600x2" is not a number. Both sides must be from 1 to
                // 16384, which also makes the casts to int lossless.
                const size_t x = v->find('x');
                int64_t w = 0, h = 0;
                if (x != std::string::npos && ParseInt(v->substr(0, x), w) && ParseInt(v->substr(x + 1), h) &&
                    w > 0 && h > 0 && w <= 16384 && h <= 16384) {
                    line.windowWidth = int(w);
                    line.windowHeight = int(h);
                } else {
                    line.error = "--window-size needs a size WIDTHxHEIGHT, not \"" + *v + "\"";
                }
            }
        } else if (arg == "--deal") {
            number("a seed", line.dealSeed);
        } else if (arg == "--dealer") {
            if (auto v = value("a seat")) {
                if (const std::optional<int> seat = ParseSeat(*v))
                    line.dealer = *seat;
                else
                    line.error =
                        "--dealer needs a seat (0-3 or South, West, North, East), not \"" + *v + "\"";
            }
        } else if (arg == "--simulate") {
            number("a number of games", line.simulateGames);
            // Tests whether a count is present before looking at it, as an optional holding 0
            // still counts as present. Because 0 is refused here, later checks can take a present
            // simulateGames to mean that games will be played.
            if (line.simulateGames && *line.simulateGames < 1)
                line.error = "--simulate needs at least one game";
            else if (line.simulateGames && *line.simulateGames > kMaxSimulatedGames)
                line.error = "--simulate plays at most " + std::to_string(kMaxSimulatedGames) + " games";
        } else if (arg == "--seed") {
            number("a seed", line.seed);
        } else if (arg == "--duplicate") {
            line.duplicate = true;
        } else if (arg == "--every-seating") {
            line.everySeating = true;
        } else if (arg == "--json") {
            line.json = true;
        } else if (arg == "--log") {
            if (auto v = value("a file name")) line.logFile = *v;
        } else if (arg == "--variation") {
            if (auto v = value("a variation name")) line.variation = *v;
        } else if (arg == "--seats") {
            if (auto v = value("four names")) {
                line.seats = SplitComma(*v);
                // Both tests are needed: "A,B,C" fails on the count, while "A,,C,D" has four
                // pieces and fails on the empty one.
                if (line.seats.size() != 4 ||
                    std::any_of(line.seats.begin(), line.seats.end(),
                                [](const std::string& name) { return name.empty(); }))
                    line.error =
                        "--seats needs four names, for South, West, North and East, not \"" + *v + "\"";
            }
        } else if (arg == "--champion-rollouts") {
            number("a number of rollouts", line.championRollouts);
            if (line.championRollouts && (*line.championRollouts < 1 || *line.championRollouts > 10'000'000))
                line.error = "--champion-rollouts needs a number from 1 to 10000000";
        } else if (arg == "--seat-program") {
            if (auto v = value("NAME=COMMAND")) {
                SeatProgramSpec spec;
                // The helper is handed the error field to put its message in, and the entry is
                // stored only when it reports success.
                if (ParseSeatProgram(*v, spec, &line.error)) line.seatPrograms.push_back(spec);
            }
        } else if (arg == "--table-seat") {
            if (auto v = value("SEAT=NAME")) {
                TableSeatSpec spec;
                if (ParseTableSeat(*v, spec, &line.error)) line.tableSeats.push_back(spec);
            }
        } else if (arg == "--seat-timeout") {
            number("a time in milliseconds", line.seatTimeoutMs);
            if (line.seatTimeoutMs && (*line.seatTimeoutMs < 1 || *line.seatTimeoutMs > 600'000))
                line.error = "--seat-timeout needs milliseconds from 1 to 600000";
        } else if (arg == "--save-dir") {
            if (auto v = value("a folder")) line.saveDir = *v;
        } else if (arg == "--replay") {
            if (auto v = value("a saved game file")) line.replayFile = *v;
        } else if (arg == "--to") {
            // Held in a local first, so replayTo keeps its default of 17 unless a round within
            // range was read.
            std::optional<int64_t> round;
            number("a round", round);
            if (round && (*round < 0 || *round > 17))
                line.error = "--to needs a round from 0 to 17";
            else if (round)
                line.replayTo = int(*round);
        } else if (const PlayerSwitch* known = FindPlayerSwitch(arg)) {
            // A switch's value is every word up to the next switch ("/name Ann Lee").
            std::string taken;
            // Joins the words with single spaces, so "/name Ann Lee /nosound" gives "Ann Lee" and
            // leaves "/nosound" for the next turn of the loop.
            while (known->takesValue && i + 1 < args.size() && !LooksLikeSwitch(args[i + 1]))
                taken += (taken.empty() ? "" : " ") + args[++i];
            line.playerSwitches.emplace_back(known->name, taken);
            const std::string name = known->name;
            // The help and test switches act from here as well as being recorded. As the exact
            // comparisons above are case-sensitive, "--Help" gets past them and is caught here
            // once its case is folded.
            if (name == "help") line.help = true;
            if (name == "test") line.selfTest = true;
            if (name == "name" || name == "nick" || name == "n") {
                if (taken.empty()) line.error = arg + " needs a name";
                line.playerName = taken;
            }
        } else {
            line.error = "unknown switch \"" + arg + "\"";
        }
        // Stops at the first bad word, so a later one can't replace its message.
        if (!line.error.empty()) break;
    }
    // From here on each check runs only while no error is set, so one message comes out. These
    // checks follow the loop because "--save-dir DIR --simulate 5" is as good as the reverse
    // order.
    if (line.error.empty() && !line.saveDir.empty() && !line.simulateGames)
        line.error = "--save-dir goes with --simulate";
    if (line.error.empty() && line.everySeating && (!line.duplicate || line.seats.empty()))
        line.error = "--every-seating goes with --duplicate and --seats";
    // Any value but the default of 17 shows that --to was given.
    if (line.error.empty() && line.replayTo != 17 && line.replayFile.empty())
        line.error = "--to goes with --replay";
    if (line.error.empty() && !line.tableSeats.empty() && line.simulateGames)
        line.error = "--table-seat is for the table; --simulate seats programs with --seats";
    // Looks the programs up only now, so --table-seat may stand before the --seat-program that
    // defines its name. The inner loop compares each seat with those before it, which finds a seat
    // given twice whichever programs were named for it.
    for (size_t i = 0; line.error.empty() && i < line.tableSeats.size(); ++i) {
        const TableSeatSpec& seat = line.tableSeats[i];
        if (std::none_of(line.seatPrograms.begin(), line.seatPrograms.end(),
                         [&](const SeatProgramSpec& p) { return p.name == seat.program; }))
            line.error = "--table-seat names " + seat.program + ", which no --seat-program gives";
        for (size_t j = 0; j < i; ++j)
            if (line.tableSeats[j].seat == seat.seat)
                line.error = "--table-seat gives " + SeatName(seat.seat) + " twice";
    }
    return line;
}

// The limits and defaults are typed out by hand: the 1000000 games repeat kMaxSimulatedGames and
// dealer 3 repeats the default in CommandLine, so a change there has to be made here too. The
// pieces join into one string, and each line needs its own "\n".
std::string UsageText() {
    return "Usage: tambhearts [options]\n"
           "\n"
           "  --help                 show this text and end\n"
           "  --version              show the version and end\n"
           "  --screenshot FILE      save the table window as a PNG once the cards are dealt, then end\n"
           "  --window-size WxH      open the window at that size (at least 624x430)\n"
           "  --deal SEED [--dealer SEAT]\n"
           "                         print the four hands that seed deals (dealer 3, East, by default)\n"
           "  --simulate N [--seed S] [--json] [--log FILE]\n"
           "                         play N whole games (at most 1000000) headless, the computer\n"
           "                         in every seat, check every card and report the points per hand\n"
           "      [--variation NAME] play under a rule preset (Modern, Classic, Jacks, Team, Spot, ...)\n"
           "      [--seats A,B,C,D]  seat these personalities South, West, North and East\n"
           "      [--duplicate]      play each deal once per rotation of the seats (N deals)\n"
           "      [--every-seating]  with --duplicate, once per arrangement of the seats instead\n"
           "      [--save-dir DIR]   write every hand into DIR as a saved game\n"
           "      [--champion-rollouts N]\n"
           "                         the Champion's deals played out a decision (default 2000;\n"
           "                         its pass, once a hand, eight times as many)\n"
           "      [--seat-program NAME=COMMAND]\n"
           "                         an outside program plays the seats --seats gives NAME, over\n"
           "                         the line protocol of docs/seat-protocol.md (more than one allowed)\n"
           "      [--seat-timeout MS]\n"
           "                         the longest a seat program may take to answer (default 5000)\n"
           "  --seat-program NAME=COMMAND --table-seat SEAT=NAME\n"
           "                         at the table, the program NAME plays SEAT (west, north or east)\n"
           "                         for this run; the personality sitting there takes over if it fails\n"
           "  --replay FILE [--to ROUND]\n"
           "                         replay a saved game (or each one in a folder) headless, the\n"
           "                         computer playing on from round ROUND, and print the scores\n"
           "                         after the hand; a finished hand is checked against its file\n"
           "\n"
           "Players' switches (also written -name, +name or name):\n"
           "  /name NAME             play under that profile (also /nick, /n)\n"
           "  /reset                 put the rules and the personalities back to their defaults\n"
           "  /multiple              let a second copy of the game start\n"
           "  /help                  show this text and end\n"
           "  /test                  start and end at once\n"
           "  /nosound               no sound at all in this run\n"
           "  /nomci                 switch the music off\n"
           "  /dx /nodx /syncplay /fileplay\n"
           "                         choose how sounds are played\n"
           "  /noreset               start with the built-in rules instead of the saved ones\n"
           "  /tutorial /nopics      accepted; the parts they switch come later\n"
           "  /multi /online /host /join /room /hostport /lan /nonat /irclog /noexp\n"
           "                         accepted; every game here is played at this computer\n";
}

// Changes only the fields that a given switch names, so the caller's other settings stay. Since
// later switches write over earlier ones, "/dx /syncplay" ends with synchronous play alone, while
// "/syncplay /dx" ends with both flags on.
void ApplySoundSwitches(const CommandLine& line, SoundOptions& sound) {
    for (const auto& [name, value] : line.playerSwitches) {
        if (name == "nosound") {
            sound.m_useDirectSound = false;
            // No other switch clears this flag, so "/nosound /dx" turns m_useDirectSound back on
            // but leaves the run muted.
            sound.m_mutedForThisRun = true;
        } else if (name == "nomci") {
            sound.m_useMCIAsyncSounds = false;
            sound.m_musicOn = false;
        } else if (name == "syncplay") {
            sound.m_forceSoundPlaySync = true;
            // Clears the other three ways of playing, as "fileplay" does in its turn, so whichever
            // of the two comes last wins.
            sound.m_useDirectSound = sound.m_useMCIAsyncSounds = sound.m_useFileSoundsOnly = false;
        } else if (name == "fileplay") {
            sound.m_useFileSoundsOnly = true;
            sound.m_useDirectSound = sound.m_useMCIAsyncSounds = sound.m_forceSoundPlaySync = false;
        } else if (name == "directsound" || name == "dx") {
            sound.m_useDirectSound = true;
        } else if (name == "nodirectsound" || name == "nodx") {
            sound.m_useDirectSound = false;
            // Turns on the MCI way in place of DirectSound. After "/nomci" this sets
            // m_useMCIAsyncSounds again, but m_musicOn stays false.
            sound.m_useMCIAsyncSounds = true;
        }
    }
}
