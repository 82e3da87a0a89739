// The settings file is the one file the game reads on every start, and a player may have edited
// it by hand or a crash may have cut it short. Whatever it holds: loading does not crash, the
// player's bytes are never lost, what was read is written back as it was read, and whatever the
// game sets reads back the same from a fresh load.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace {

using Listing = std::vector<std::pair<std::string, std::string>>;

// The store lists one named section at a time, so the names are taken from the headings as
// the file spells them (escapes and all: a name the store reads differently just lists empty).
std::vector<std::string> HeadingNames(std::string_view text) {
    std::vector<std::string> names;
    for (const std::string& line : SplitLines(text)) {
        const size_t open = line.find('[');
        const size_t close = line.rfind(']');
        if (open == std::string::npos || close == std::string::npos || close <= open) continue;
        names.push_back(line.substr(open + 1, close - open - 1));
        if (names.size() == 16) break;
    }
    return names;
}

bool FolderHoldsFileWith(const fs::path& folder, std::string_view bytes) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file() && ReadBytes(it->path()) == bytes) return true;
    }
    return false;
}

// A section and key the file does not use yet, for a change that is then undone.
std::pair<std::string, std::string> UnusedKey(const SettingsStore& store) {
    std::string key = "fuzz probe";
    while (store.Has("Fuzz Probe", key))
        key += '+';
    return {"Fuzz Probe", key};
}

void CheckLoad(const fs::path& folder, std::string_view text) {
    const fs::path file = folder / "settings.ini";
    WriteBytes(file, text);
    const std::vector<std::string> headings = HeadingNames(text);

    std::vector<Listing> read;
    {
        SettingsStore store(file);
        if (!store.LoadProblem().empty()) {
            // A damaged file starts the game on its defaults, and the player's copy is kept
            // aside, even once the store has written its own file.
            FUZZ_CHECK(FolderHoldsFileWith(folder, text));
            for (const std::string& heading : headings)
                FUZZ_CHECK(store.ListSection(heading).empty());
            store.Set("Game Options", "Level", "3");
            FUZZ_CHECK(store.Get("Game Options", "Level") == "3");
            FUZZ_CHECK(FolderHoldsFileWith(folder, text));
            return;
        }
        for (const std::string& heading : headings) {
            Listing listing = store.ListSection(heading);
            for (const auto& [key, value] : listing) {
                FUZZ_CHECK(store.Has(heading, key));
                FUZZ_CHECK(store.Get(heading, key, "default") == value);
                (void)store.GetInt(heading, key, -1);
            }
            read.push_back(std::move(listing));
        }
        // The store rewrites the whole file on any change: a change undone leaves every entry
        // as it was read.
        const auto [section, key] = UnusedKey(store);
        FUZZ_CHECK(store.Set(section, key, "1"));
        FUZZ_CHECK(store.Delete(section, key));
        FUZZ_CHECK(!store.Has(section, key));
    }
    SettingsStore again(file);
    FUZZ_CHECK(again.LoadProblem().empty());
    for (size_t i = 0; i < headings.size(); ++i)
        FUZZ_CHECK(again.ListSection(headings[i]) == read[i]);
}

// A run of changes drawn from the input: whatever they leave in memory, a fresh store reads
// from the file they wrote.
void CheckChanges(const fs::path& folder, const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const fs::path file = folder / "changed.ini";
    std::vector<std::pair<std::string, std::string>> touched;
    struct Seen {
        bool has;
        std::string value;
        Listing section;
    };
    std::vector<Seen> seen;
    {
        SettingsStore store(file);
        for (int i = 0; i < 8 && input.remaining_bytes() > 0; ++i) {
            std::string section = input.ConsumeRandomLengthString(24);
            std::string key = input.ConsumeRandomLengthString(24);
            switch (input.ConsumeIntegralInRange(0, 3)) {
                case 0: {
                    const std::string value = input.ConsumeRandomLengthString(48);
                    FUZZ_CHECK(store.Set(section, key, value));
                    FUZZ_CHECK(store.Has(section, key));
                    FUZZ_CHECK(store.Get(section, key, "default") == value);
                    break;
                }
                case 1: {
                    const int32_t value = input.ConsumeIntegral<int32_t>();
                    FUZZ_CHECK(store.SetInt(section, key, value));
                    FUZZ_CHECK(store.GetInt(section, key, value == 0 ? 1 : 0) == value);
                    break;
                }
                case 2:
                    FUZZ_CHECK(store.Delete(section, key));
                    FUZZ_CHECK(!store.Has(section, key));
                    break;
                default:
                    FUZZ_CHECK(store.DeleteSection(section));
                    FUZZ_CHECK(store.ListSection(section).empty());
                    break;
            }
            touched.emplace_back(std::move(section), std::move(key));
        }
        for (const auto& [section, key] : touched)
            seen.push_back({store.Has(section, key), store.Get(section, key), store.ListSection(section)});
    }
    if (touched.empty()) return;
    SettingsStore again(file);
    FUZZ_CHECK(again.LoadProblem().empty());
    for (size_t i = 0; i < touched.size(); ++i) {
        const auto& [section, key] = touched[i];
        FUZZ_CHECK(again.Has(section, key) == seen[i].has);
        FUZZ_CHECK(again.Get(section, key) == seen[i].value);
        FUZZ_CHECK(again.ListSection(section) == seen[i].section);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& folder = ScratchFolder();
    EmptyFolder(folder);
    CheckLoad(folder, InputText(data, size));
    CheckChanges(folder, data, size);
    return 0;
}
