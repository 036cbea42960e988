#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

// The key/value store of texts and integers, kept as one JSON file in the
// data folder. `Save` writes a temp file, fsyncs it and renames it over the
// old one, which is kept as `.bak`. A file that cannot be parsed, the `.bak`
// included, is moved aside as `<name>.unreadable-<time>` (never overwritten)
// and logged; the `.bak` is read when the file cannot be. A file that exists
// but cannot be opened (its permissions, a folder in its place) is not
// damaged: it is left as it is, and nothing is saved this session while it
// may hold the newest record. At the top level, an integer past 32 bits
// stops at the nearest limit and a value that is neither an integer nor a
// text is dropped, the other keys kept; the file as it was is copied to
// `settings.json.before-repair-<time>` first.
struct StoredSettings {
    // Reads `<folder>/settings.json`; forgets whatever was loaded before.
    static void Open(const std::string& folder);
    static void Close();
    static const std::string& path();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    // The key holds a text (not an integer).
    static bool IsText(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes now; returns false when the file could not be written. A
    // failure is logged with the system's reason, once while it repeats, and
    // leaves no temp file behind.
    static bool Save();
    static bool dirty();
    // Free space that the next save needs on the data folder's disk; writers
    // of lesser records leave it alone.
    static uint64_t reserveBytes();
};
