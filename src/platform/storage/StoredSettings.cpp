#include "platform/storage/StoredSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/json/Json.h"
#include "platform/storage/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, std::string>;

// What the next save needs kept free at least, whatever its size: the first
// save of a run, and the filesystem's own blocks around a small file.
constexpr uint64_t kReserveFloor = 1 << 20;

struct Store {
    std::string folder;
    std::string file;
    std::map<std::string, Value> values;
    bool dirty = false;
    // Why this session writes nothing; empty while saving is on.
    std::string notSaving;
    // The last failed write, so that a failure repeated at every save is
    // logged once.
    std::string lastFailure;
    // The size of the text last read or written.
    size_t bytes = 0;
};

Store& S() {
    static Store store;
    return store;
}

// A file as read: present or not, and its text, or the system's reason why
// it could not be opened or read.
struct FileText {
    bool exists = false;
    std::optional<std::string> text;
    std::string reason;
};

FileText ReadFile(const std::string& path) {
    FileText out;
    // Non-blocking, so that a pipe in the file's place cannot hang the start.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.exists = errno != ENOENT;
        out.reason = std::strerror(errno);
        return out;
    }
    out.exists = true;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.reason = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        out.reason = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    } else {
        std::string text;
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.reason = std::strerror(errno);
                break;
            }
            if (n == 0) {
                out.text = std::move(text);
                break;
            }
            text.append(buffer, size_t(n));
        }
    }
    ::close(fd);
    return out;
}

// A top-level value as the log shows it; a list or an object by its kind
// only, for it may nest deeper than a printer can follow.
std::string Shown(const Json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return value.dump();
}

struct Parsed {
    std::map<std::string, Value> values;
    // What was changed on the way, for the log; empty when read as stored.
    std::vector<std::string> changes;
};

// The store holds integers and texts. An integer past 32 bits stops at the
// nearest limit, a whole number written as 3.0 is taken as 3, and a value of
// another kind is dropped; the other keys are kept.
std::optional<Parsed> Parse(const std::string& text) {
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    Parsed out;
    std::string limited, dropped;
    for (auto& [key, v] : doc.items()) {
        if (v.is_string()) {
            out.values[key] = v.get<std::string>();
            continue;
        }
        // One past either limit is enough to know that it was beyond it.
        std::optional<int64_t> whole;
        if (v.is_number_unsigned()) {
            whole = int64_t(std::min<uint64_t>(v.get<uint64_t>(), uint64_t(INT_MAX) + 1));
        } else if (v.is_number_integer()) {
            whole = v.get<int64_t>();
        } else if (v.is_number_float()) {
            const double d = v.get<double>();
            if (std::isfinite(d) && std::trunc(d) == d)
                whole = int64_t(std::clamp(d, double(INT_MIN) - 1, double(INT_MAX) + 1));
        }
        if (!whole) {
            dropped += " " + key + " (" + Shown(v) + ")";
            continue;
        }
        out.values[key] = int(std::clamp<int64_t>(*whole, INT_MIN, INT_MAX));
        if (*whole < INT_MIN || *whole > INT_MAX) limited += " " + key;
    }
    if (!limited.empty())
        out.changes.push_back("integers past 32 bits stopped at the limit for" + limited);
    if (!dropped.empty())
        out.changes.push_back("values that are neither an integer nor a text dropped:" + dropped);
    return out;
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

bool Failed(const std::string& what) {
    Store& s = S();
    if (what != s.lastFailure)
        Debug::LogError("stored settings: " + what +
                        "; the settings stay in memory and the next save tries again");
    s.lastFailure = what;
    return false;
}

}  // namespace

void StoredSettings::Open(const std::string& folder) {
    Store& s = S();
    s = Store{};
    s.folder = folder;
    s.file = (fs::path(folder) / "settings.json").string();
    const std::string bak = s.file + ".bak";
    const FileText file = ReadFile(s.file), backup = ReadFile(bak);
    std::optional<Parsed> values = file.text ? Parse(*file.text) : std::nullopt;
    std::optional<Parsed> older = backup.text ? Parse(*backup.text) : std::nullopt;
    const bool fileShut = file.exists && !file.text, backupShut = backup.exists && !backup.text;
    // A file that cannot be opened is not a damaged one: it may hold the only
    // record, so nothing is moved or written over while that is so. The
    // backup matters only when the file itself gives nothing.
    if (fileShut || (backupShut && !values)) {
        const std::string& shut = fileShut ? s.file : bak;
        s.notSaving = shut + " cannot be opened (" + (fileShut ? file : backup).reason + ")";
        Debug::LogError("stored settings: " + s.notSaving + "; " + s.file + " and " + bak +
                        " are left as they are, and nothing is saved this session");
        if (fileShut && older) s.values = std::move(older->values);
        return;
    }
    if (backupShut)
        Debug::LogWarning("stored settings: " + bak + " cannot be opened (" + backup.reason +
                          "); left as it is, " + s.file + " holds the newer record");
    if (file.text && !values) MoveAside(s.file);
    // A backup that cannot be read would be written over by the next save.
    if (backup.text && !older) MoveAside(bak);
    std::string source = s.file;
    size_t bytes = file.text ? file.text->size() : 0;
    if (!values && older) {
        // A crash between the two renames of Save leaves only the backup.
        values = std::move(older);
        source = bak;
        bytes = backup.text->size();
        if (file.exists) Debug::LogWarning("stored settings restored from " + bak);
    }
    if (!values) return;
    s.values = std::move(values->values);
    s.bytes = bytes;
    if (values->changes.empty()) return;
    // The file as it was stays in a copy, for the next save writes the changes.
    std::string copy = AsideName(s.file, "before-repair");
    std::error_code ec;
    fs::copy_file(source, copy, ec);
    for (const std::string& change : values->changes)
        Debug::LogError("stored settings: " + change + "; the file as it was is kept as " + copy);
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
    if (!s.notSaving.empty()) return false;
    Json doc = Json::object();
    for (auto& [key, v] : s.values) {
        if (auto* i = std::get_if<int>(&v))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(v);
    }
    const std::string text = doc.dump(1);
    const std::string tmp = s.file + ".tmp";
    std::string reason;
    if (!AtomicFile::WriteSynced(tmp, text, reason)) return Failed("cannot write " + tmp + " (" + reason + ")");
    std::error_code ec;
    // The old file becomes the backup by a link, so that a file of that name
    // exists at every moment.
    if (fs::exists(s.file, ec)) {
        std::string bakTmp = s.file + ".bak.tmp";
        fs::remove(bakTmp, ec);
        if (::link(s.file.c_str(), bakTmp.c_str()) == 0) {
            fs::rename(bakTmp, s.file + ".bak", ec);
            if (ec) fs::remove(bakTmp, ec);
        }
    }
    fs::rename(tmp, s.file, ec);
    if (ec) {
        ::unlink(tmp.c_str());
        return Failed("cannot replace " + s.file + " (" + ec.message() + ")");
    }
    AtomicFile::SyncFolder(s.folder);
    s.dirty = false;
    s.lastFailure.clear();
    s.bytes = text.size();
    return true;
}

uint64_t StoredSettings::reserveBytes() {
    // The next save writes a whole temp copy beside the file, and a record
    // kept aside by a repair doubles the text; four times its size covers
    // both with room to spare.
    return std::max<uint64_t>(kReserveFloor, 4 * uint64_t(S().bytes));
}
