// The command line comes from whoever starts the program: scripts, desktop files, players
// typing. Any arguments are read without a crash, and what is read stays in range or is
// refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fuzz_support.h"

namespace {

// One argument a line, or between NUL bytes, as a shell would hand them over.
std::vector<std::string> Arguments(std::string_view input) {
    std::vector<std::string> args;
    size_t start = 0;
    for (size_t i = 0; i <= input.size(); ++i) {
        if (i < input.size() && input[i] != '\n' && input[i] != '\0') continue;
        if (i > start || i < input.size()) args.emplace_back(input.substr(start, i - start));
        start = i + 1;
    }
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> args = Arguments(InputText(data, size));
    const CommandLine line = ParseCommandLine(args);
    FUZZ_CHECK(line.other.size() <= args.size());
    FUZZ_CHECK(line.seats.size() <= size + 1);
    if (!line.error.empty()) return 0;

    // A line read without complaint holds nothing out of range.
    FUZZ_CHECK(line.dealer >= 0 && line.dealer <= 3);
    FUZZ_CHECK(line.windowWidth >= 0 && line.windowHeight >= 0);
    FUZZ_CHECK((line.windowWidth == 0) == (line.windowHeight == 0));
    if (line.simulateGames) FUZZ_CHECK(*line.simulateGames >= 1);
    FUZZ_CHECK(!UsageText().empty());
    return 0;
}
