// The per-user settings store: an INI file with case-insensitive sections and exact keys,
// written through to disk atomically on every change (and only on a change).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class SettingsStore {
public:
    // A store kept only in memory (tests, the headless simulation).
    SettingsStore() = default;
    // Loads the file when it exists. A damaged file is moved aside to "<file>.bad" (or
    // "<file>.2.bad" and so on, so that no earlier damaged copy is lost), the store starts empty
    // (every key reads as its default) and LoadProblem() says what happened. Temporary files
    // left by a write that was killed half-way are removed.
    explicit SettingsStore(std::filesystem::path file);

    std::string Get(std::string_view section, std::string_view key, std::string_view def = "") const;
    int32_t GetInt(std::string_view section, std::string_view key, int32_t def) const;
    bool Has(std::string_view section, std::string_view key) const;

    // Each change reaches the disk before the call returns; false (and LastError()) when it
    // could not be written, in which case the file on disk keeps its previous content. Setting
    // a value it already has, or deleting what is not there, writes nothing.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool SetInt(std::string_view section, std::string_view key, int32_t value);
    bool Delete(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);

    // Keys and values of one section, in the order they were first written.
    std::vector<std::pair<std::string, std::string>> ListSection(std::string_view section) const;

    const std::filesystem::path& File() const { return m_file; }
    const std::string& LoadProblem() const { return m_loadProblem; }
    const std::string& LastError() const { return m_lastError; }
    // How many times the file was written since the store was made.
    int WriteCount() const { return m_writeCount; }

private:
    // Lookups by a string_view key, without making a string of it first.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Index = std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>>;

    struct Section {
        std::string name;  // as first written
        std::vector<std::pair<std::string, std::string>> entries;
        Index index;  // key -> position in entries

        const std::string* Find(std::string_view key) const;
        // Answers whether anything changed.
        bool Put(std::string_view key, std::string_view value);
        bool Erase(std::string_view key);
    };
    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;
    Section& AddSection(std::string_view name);
    void RemoveSection(const Section& section);
    // Writes when something changed since the last successful write.
    bool Flush();
    std::string Parse(std::string_view text);

    std::filesystem::path m_file;
    std::vector<Section> m_sections;
    Index m_sectionIndex;  // folded name -> position
    bool m_unsaved = false;
    int m_writeCount = 0;
    std::string m_loadProblem;
    std::string m_lastError;
    // Set when the file on disk could not be read or moved aside: writing would destroy the
    // only copy of the player's settings, so changes stay in memory.
    bool m_keepFileAsIs = false;
};
