// Saved games come from files anyone can hand the player. The reader must refuse what it cannot
// use with a reason and never crash; what it accepts must be a real deal, and written out again
// it must read back to the same game.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "game/saved_game_reader.h"
#include "game/saved_game_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SavedGameRead read = ParseSavedGame(InputText(data, size));
    FUZZ_CHECK(read.game.has_value() != !read.error.empty());
    if (!read.game) return 0;
    const SavedGame& game = *read.game;

    std::array<bool, 52> seen{};
    for (Seat seat : AllSeats()) {
        const auto& hand = game.dealt[size_t(seat)];
        FUZZ_CHECK(hand.size() == (game.playing[size_t(seat)] ? 13u : 0u));
        for (Card c : hand) {
            FUZZ_CHECK(c >= 0 && c < 52);
            FUZZ_CHECK(!seen[size_t(c)]);
            seen[size_t(c)] = true;
        }
        FUZZ_CHECK(game.passed[size_t(seat)].empty() || game.passed[size_t(seat)].size() == 3);
    }
    FUZZ_CHECK(game.PlayingSeats() >= 2);
    FUZZ_CHECK(game.tricks.size() <= 13);
    FUZZ_CHECK(ValidSeat(game.dealer));

    const std::string text = FormatSavedGame(game);
    const SavedGameRead again = ParseSavedGame(text);
    if (!again.game)
        std::fprintf(stderr, "written again and refused: %s\n%s", again.error.c_str(), text.c_str());
    FUZZ_CHECK(again.game.has_value());
    const std::string second = FormatSavedGame(*again.game);
    if (second != text)
        std::fprintf(stderr, "written:\n%s\nwritten again:\n%s", text.c_str(), second.c_str());
    FUZZ_CHECK(second == text);
    return 0;
}
