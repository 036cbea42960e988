/*
 * Keeps one process-wide table of integers and texts in memory and mirrors it to a JSON file. Open
 * fills the table, the getters and setters touch memory only, and Save writes the whole table out.
 * The dirty flag marks changes not yet saved, and Close saves when it is set. Open has to come
 * before Save, and since nothing here locks, calls must not overlap across threads.
 */
#include "platform/storage/StoredSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/engine/Debug.h"
#include "platform/json/Json.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, std::string>;

// An empty `file` means that no store is open; Save relies on this.
struct Store {
    std::string folder;
    std::string file;
    std::map<std::string, Value> values;
    bool dirty = false;
};

Store& S() {
    static Store store;
    return store;
}

// An integer past the 32 bits of the store stops at the nearest limit;
// `changed` names each such key.
std::optional<std::map<std::string, Value>> Parse(const std::string& path, std::string& changed) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    Json doc = Json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    std::map<std::string, Value> values;
    for (auto& [key, v] : doc.items()) {
        // Tested first because is_number_integer also accepts unsigned numbers, and one above the
        // int64 range would come out negative there. 3000000000 is stored as 2147483647 and its
        // key is noted.
        if (v.is_number_unsigned()) {
            uint64_t n = v.get<uint64_t>();
            values[key] = n > uint64_t(INT_MAX) ? INT_MAX : int(n);
            if (n > uint64_t(INT_MAX)) changed += " " + key;
        } else if (v.is_number_integer()) {
            int64_t n = v.get<int64_t>();
            values[key] = int(std::clamp<int64_t>(n, INT_MIN, INT_MAX));
            if (n < INT_MIN || n > INT_MAX) changed += " " + key;
        } else if (v.is_string()) {
            values[key] = v.get<std::string>();
        } else {
            // One fraction, boolean, null, array or object rejects the whole file, not just its
            // key.
            return std::nullopt;
        }
    }
    return values;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A name beside `path` that no earlier copy holds.
std::string AsideName(const std::string& path, const std::string& why) {
    // Stamps count whole seconds, so a second copy within the same second gets the suffix -2, the
    // next -3.
    std::string base = path + "." + why + "-" + Timestamp(), name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Moves a file that cannot be read out of the way of the next save.
std::string MoveAside(const std::string& path) {
    std::string aside = AsideName(path, "unreadable");
    std::error_code ec;
    fs::rename(path, aside, ec);
    Debug::LogError("stored settings " + path + " could not be read; kept as " + aside +
                    (ec ? " (move failed: " + ec.message() + ")" : ""));
    return aside;
}

// Returns true only once the data has been flushed to disk, so that Save never renames a
// half-written file into place.
bool WriteSynced(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += size_t(n);
    }
    bool ok = ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when fsync failed.
    return ::close(fd) == 0 && ok;
}

// The renames are changes to the folder itself, which needs its own fsync to keep them through a
// power loss; failure is ignored.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void StoredSettings::Open(const std::string& folder) {
    Store& s = S();
    s.folder = folder;
    s.file = (fs::path(folder) / "settings.json").string();
    s.values.clear();
    s.dirty = false;
    const std::string bak = s.file + ".bak";
    std::error_code ec;
    const bool hasFile = fs::exists(s.file, ec), hasBak = fs::exists(bak, ec);
    std::string changed;
    std::optional<std::map<std::string, Value>> values;
    if (hasFile) {
        values = Parse(s.file, changed);
        // Left in place, the broken file would become the backup at the next Save and replace a
        // good one.
        if (!values) MoveAside(s.file);
    }
    // A backup that cannot be read would be written over by the next save.
    std::optional<std::map<std::string, Value>> backup;
    std::string bakChanged;
    if (hasBak) {
        backup = Parse(bak, bakChanged);
        if (!backup) MoveAside(bak);
    }
    std::string source = s.file;
    if (!values && backup) {
        // A crash between the two renames of Save leaves only the backup.
        values = std::move(backup);
        // Assigned rather than appended, since the failed Parse of the main file may have added
        // keys before giving up.
        changed = bakChanged;
        source = bak;
        if (hasFile) Debug::LogWarning("stored settings restored from " + bak);
    }
    // With nothing readable the store stays empty and the getters return their defaults.
    if (!values) return;
    s.values = std::move(*values);
    if (changed.empty()) return;
    // The numbers as they were stay in a copy, for the next save writes the limits.
    std::string copy = AsideName(s.file, "before-repair");
    fs::copy_file(source, copy, ec);
    Debug::LogError("stored settings: integers past 32 bits stopped at the limit for" + changed +
                    "; the file as it was is kept as " + copy);
}

void StoredSettings::Close() {
    Store& s = S();
    if (s.dirty) Save();
    // The fresh Store has no file name, so Save refuses until the next Open.
    s = Store{};
}

const std::string& StoredSettings::path() {
    return S().file;
}

// A key that holds a text gives the default too; nothing is converted.
int StoredSettings::GetInt(const std::string& key, int defaultValue) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

void StoredSettings::SetInt(const std::string& key, int value) {
    S().values[key] = value;
    S().dirty = true;
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    S().values[key] = value;
    S().dirty = true;
}

bool StoredSettings::IsText(const std::string& key) {
    auto it = S().values.find(key);
    return it != S().values.end() && std::holds_alternative<std::string>(it->second);
}

bool StoredSettings::HasKey(const std::string& key) {
    return S().values.count(key) != 0;
}

void StoredSettings::DeleteKey(const std::string& key) {
    if (S().values.erase(key)) S().dirty = true;
}

void StoredSettings::DeleteAll() {
    S().values.clear();
    S().dirty = true;
}

bool StoredSettings::dirty() {
    return S().dirty;
}

bool StoredSettings::Save() {
    Store& s = S();
    if (s.file.empty()) {
        Debug::LogError("stored settings: Save before Open");
        return false;
    }
    Json doc = Json::object();
    for (auto& [key, v] : s.values) {
        if (auto* i = std::get_if<int>(&v))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(v);
    }
    std::string tmp = s.file + ".tmp";
    if (!WriteSynced(tmp, doc.dump(1))) {
        Debug::LogError("stored settings: cannot write " + tmp);
        return false;
    }
    std::error_code ec;
    // The old file becomes the backup by a link, so that a file of that name
    // exists at every moment.
    if (fs::exists(s.file, ec)) {
        // link cannot replace an existing name, so the link is made under a spare name, cleared of
        // leftovers, and then renamed over the old backup. A failure here costs only the fresh
        // backup; the save goes on.
        std::string bakTmp = s.file + ".bak.tmp";
        fs::remove(bakTmp, ec);
        if (::link(s.file.c_str(), bakTmp.c_str()) == 0) fs::rename(bakTmp, s.file + ".bak", ec);
    }
    // A successful rename clears `ec`, so errors of the backup steps do not reach the test below.
    fs::rename(tmp, s.file, ec);
    if (ec) {
        Debug::LogError("stored settings: cannot replace " + s.file + ": " + ec.message());
        return false;
    }
    SyncFolder(s.folder);
    // Reached only after success; a failed save leaves the flag as it was, so Close tries again
    // when changes are pending.
    s.dirty = false;
    return true;
}
