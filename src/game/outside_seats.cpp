/*
 * Lets child processes play seats by exchanging lines of text with them. Start launches a process
 * for each place of the seating that names a program, SitAt then links places to seats, and the
 * event methods send what happens through TellAll or Tell. ChoosePass and ChoosePlay put a
 * question through Ask and check the answer against the hand. A wrong, late or missing answer ends
 * in Retire, whose flags make Tell refuse the program, so later choices answer false and the
 * caller has to choose. SitAt has to follow Start, which rebuilds the list, and HandDealt has to
 * precede HandScored, which subtracts the scores saved there.
 */
#include "game/outside_seats.h"

#include <algorithm>

#include "game/engine.h"
#include "game/game.h"
#include "game/passing.h"
#include "game/seat_protocol.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "platform/child_process.h"
#include "rules/scorecard.h"

// A program's place in the seating is its index in m_programs; seat is where SitAt last put it and
// can differ from that. Either flag makes Tell refuse the program: NewGame clears benched, while
// gone lasts as long as the object.
struct OutsideSeats::Program {
    SeatProgramSpec spec;
    ChildProcess process;
    Seat seat = kNoSeat;
    bool benched = false;  // a wrong answer: the built-in player has the seat until the game ends
    bool gone = false;     // silent or ended: the built-in player has the seat for good
};

namespace {

std::vector<Card> CardsHeld(const Game& game, Seat seat) {
    std::vector<Card> cards;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card card = game.Hands().GetCard(seat, slot);
        if (card != kNoCard) cards.push_back(card);
    }
    return cards;
}

// Answers kNone when the seat does not hold the card, which ChoosePass uses to refuse cards from
// outside the hand.
int16_t SlotOf(const Game& game, Seat seat, Card card) {
    for (int slot = 0; slot < kSlots; ++slot)
        if (game.Hands().GetCard(seat, slot) == card) return int16_t(slot);
    return kNone;
}

}  // namespace

bool ParseSeatProgram(std::string_view text, SeatProgramSpec& spec, std::string* error) {
    const size_t equals = text.find('=');
    // The first "=" divides the text, so the command may hold more of them: "a=b=c" gives the name
    // "a" and the command "b=c". An empty name or an empty command is refused.
    if (equals == std::string_view::npos || equals == 0 || equals + 1 >= text.size()) {
        if (error) *error = "--seat-program needs NAME=COMMAND";
        return false;
    }
    spec.name = std::string(text.substr(0, equals));
    spec.command = std::string(text.substr(equals + 1));
    if (spec.name.find_first_of(", \t") != std::string::npos) {
        if (error) *error = "a seat program's name is one word without commas";
        return false;
    }
    return true;
}

OutsideSeats::OutsideSeats(std::vector<SeatProgramSpec> programs, int timeoutMs)
    : m_specs(std::move(programs)), m_timeoutMs(timeoutMs) {}

// Defined here because destroying the unique_ptrs needs the complete Program, which the header
// only declares.
OutsideSeats::~OutsideSeats() = default;

bool OutsideSeats::IsProgram(std::string_view name) const {
    return std::any_of(m_specs.begin(), m_specs.end(),
                       [&](const SeatProgramSpec& s) { return s.name == name; });
}

bool OutsideSeats::Start(const std::vector<std::string>& seating, std::string* error) {
    m_programs.clear();
    for (const std::string& name : seating) {
        auto spec = std::find_if(m_specs.begin(), m_specs.end(),
                                 [&](const SeatProgramSpec& s) { return s.name == name; });
        if (spec == m_specs.end()) {
            // A place without a program keeps a null entry, so that an index in m_programs stays
            // equal to the place in the seating; every loop over the list has to test for it.
            m_programs.push_back(nullptr);
            continue;
        }
        // Each place gets its own process, even when two places name the same program.
        auto program = std::make_unique<Program>();
        program->spec = *spec;
        std::string why;
        if (!program->process.Start(SplitCommandWords(spec->command), &why)) {
            if (error) *error = "the seat program " + name + " (" + spec->command + ") cannot start: " + why;
            return false;
        }
        Tell(*program, "tambhearts " + std::to_string(kSeatProtocolVersion));
        Tell(*program, "name " + name);
        m_programs.push_back(std::move(program));
    }
    return true;
}

// Frees both the place's old seat and whoever held the new one before assigning, so two programs
// never share a seat. A place that is out of range or has no program just leaves the seat without
// one.
void OutsideSeats::SitAt(size_t place, Seat seat) {
    for (size_t i = 0; i < m_programs.size(); ++i)
        if (m_programs[i] && (i == place || m_programs[i]->seat == seat)) m_programs[i]->seat = kNoSeat;
    if (place < m_programs.size() && m_programs[place]) m_programs[place]->seat = seat;
}

OutsideSeats::Program* OutsideSeats::At(Seat seat) const {
    // Programs sitting out all carry kNoSeat, so without the last test At(kNoSeat) would find one
    // of them. A benched or gone program is still found; Tell is what refuses it.
    for (const auto& program : m_programs)
        if (program && program->seat == seat && seat != kNoSeat) return program.get();
    return nullptr;
}

std::string OutsideSeats::NameAt(Seat seat) const {
    const Program* program = At(seat);
    return program ? program->spec.name : "";
}

// Gone programs lose the benched flag too, but stay refused through gone.
void OutsideSeats::NewGame() {
    for (const auto& program : m_programs)
        if (program) program->benched = false;
}

// A program retired for the game keeps its process running and merely hears nothing until NewGame;
// one retired for good is stopped as well.
void OutsideSeats::Retire(Program& program, const std::string& why, bool forGood) {
    m_notices.push_back("the seat program " + program.spec.name + " (" + SeatName(program.seat) + ") " + why +
                        "; the built-in player takes its seat for the rest of the " +
                        (forGood ? "run" : "game"));
    program.benched = true;
    if (forGood) {
        program.gone = true;
        program.process.Stop();
    }
}

// The single gate for everything sent to a program. A failed write retires it for good, so callers
// that ignore the result need no handling of their own.
bool OutsideSeats::Tell(Program& program, const std::string& line) {
    if (program.gone || program.benched) return false;
    if (program.process.WriteLine(line)) return true;
    Retire(program, "has ended", true);
    return false;
}

void OutsideSeats::TellAll(const std::string& line) {
    for (const auto& program : m_programs)
        if (program && program->seat != kNoSeat) Tell(*program, line);
}

// True only with a line in answer; otherwise the program is already retired or was refused by
// Tell. A timeout is final because a late reply could otherwise be read as the answer to a later
// question.
bool OutsideSeats::Ask(Program& program, const std::string& question, std::string& answer) {
    if (!Tell(program, question)) return false;
    switch (program.process.ReadLine(m_timeoutMs, answer)) {
        case ChildProcess::Read::Line:
            return true;
        case ChildProcess::Read::Timeout:
            Retire(program,
                   "gave no answer to \"" + question + "\" within " + std::to_string(m_timeoutMs) + " ms",
                   true);
            return false;
        case ChildProcess::Read::Closed:
            Retire(program, "ended without answering \"" + question + "\"", true);
            return false;
    }
    return false;
}

void OutsideSeats::HandDealt(const Game& game) {
    // Saved for all seats, so HandScored can send the hand's own points: a seat going from 30 to
    // 43 is reported as 13.
    for (Seat seat : AllSeats())
        m_scoreBefore[size_t(seat)] = game.Scorecard().GetScore(seat);
    for (const auto& program : m_programs) {
        if (!program || program->seat == kNoSeat) continue;
        Tell(*program, "deal " + SeatWord(program->seat) + " dealer " + SeatWord(game.Players().GetDealer()) +
                           " hand " + std::to_string(game.Scorecard().GetHandNumInGame()));
        Tell(*program, RulesLine(game.Scorecard()));
        // Each program is shown the cards of its own seat and no other.
        Tell(*program, CardsLine("hand", CardsHeld(game, program->seat)));
    }
}

void OutsideSeats::CardsPassed(const Game& game) {
    const Hands& hands = game.Hands();
    const int16_t direction = game.Engine().m_dirToPass;
    for (const auto& program : m_programs) {
        if (!program || program->seat == kNoSeat) continue;
        std::vector<Card> given, received;
        for (Seat passer : AllSeats()) {
            for (int i = 0; i < 3; ++i) {
                // Read from the pass buffers rather than the hands, since by now the cards may
                // already lie among the receiver's others.
                const Card card = hands.GetCardsPassedBuffer(passer, i);
                if (card == kNoCard) continue;
                if (passer == program->seat) given.push_back(card);
                // The receiver is worked out card by card because a scatter pass sends each card
                // to a different seat. A card that comes back to its own passer does not count as
                // received.
                if (PassReceiver(game.Players(), passer, direction, i) == program->seat &&
                    passer != program->seat)
                    received.push_back(card);
            }
        }
        if (given.empty() && received.empty()) continue;
        Tell(*program, CardsLine("passed", given));
        Tell(*program, CardsLine("received", received));
    }
}

void OutsideSeats::CardPlayed(const Game&, Seat seat, Card card) {
    TellAll("played " + SeatWord(seat) + " " + CardName(card));
}

void OutsideSeats::TrickTaken(const Game&, Seat winner) {
    TellAll("trick " + SeatWord(winner));
}

void OutsideSeats::HandScored(const Game& game) {
    std::string line = "score";
    for (Seat seat : AllSeats())
        line += " " + std::to_string(game.Scorecard().GetScore(seat) - m_scoreBefore[size_t(seat)]);
    TellAll(line);
}

bool OutsideSeats::ChoosePass(const Game& game, Seat seat, int count, std::array<int16_t, 3>& slots) {
    Program* program = At(seat);
    // The slots array has room for three cards, so other counts are declined without asking.
    if (!program || count < 1 || count > 3) return false;
    const std::string question =
        "pass " + PassDirectionWord(game.Engine().m_dirToPass) + " " + std::to_string(count);
    std::string answer;
    if (!Ask(*program, question, answer)) return false;
    const std::optional<std::vector<Card>> cards = ParseCardAnswer(answer);
    std::array<int16_t, 3> chosen{kNone, kNone, kNone};
    bool legal = cards && int(cards->size()) == count;
    // Each named card must be in the hand and must not repeat an earlier one. If the first two
    // names both lie in slot 4, the second finds one equal entry before it and the answer is
    // refused.
    for (int i = 0; legal && i < count; ++i) {
        chosen[size_t(i)] = SlotOf(game, seat, (*cards)[size_t(i)]);
        legal = chosen[size_t(i)] != kNone &&
                std::count(chosen.begin(), chosen.begin() + i, chosen[size_t(i)]) == 0;
    }
    if (!legal) {
        Retire(*program,
               "answered \"" + answer + "\" to \"" + question + "\", not " + std::to_string(count) +
                   " different cards of its hand",
               false);
        return false;
    }
    // Written only after the whole answer has passed, so a refusal leaves the caller's slots
    // untouched.
    slots = chosen;
    return true;
}

bool OutsideSeats::ChoosePlay(const Game& game, Seat seat, int16_t& slot) {
    Program* program = At(seat);
    if (!program) return false;
    std::vector<Card> legal;
    for (int s = 0; s < kSlots; ++s)
        if (game.Hands().GetCard(seat, s) != kNoCard && game.Table().IsValidPlay(s, seat, false))
            legal.push_back(game.Hands().GetCard(seat, s));
    // With no legal card there is nothing to ask, and the program keeps its seat.
    if (legal.empty()) return false;
    const std::string question = CardsLine("play", legal);
    std::string answer;
    if (!Ask(*program, question, answer)) return false;
    const std::optional<std::vector<Card>> cards = ParseCardAnswer(answer);
    // Compared with the very cards listed in the question, so a card that is held but not playable
    // now is refused as well.
    if (!cards || cards->size() != 1 ||
        std::find(legal.begin(), legal.end(), cards->front()) == legal.end()) {
        Retire(*program, "answered \"" + answer + "\" to \"" + question + "\", not a legal card", false);
        return false;
    }
    slot = SlotOf(game, seat, cards->front());
    return slot != kNone;
}
