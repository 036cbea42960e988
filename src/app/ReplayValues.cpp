/*
 * Carries a run's start-up state into a recording as pairs of name and text, and back out again.
 * Of gathers the pairs, with the stored files hex-coded under a prefix. Apply and RestoreData each
 * read back their own kind: the first into the command line, ad network and clock, the second onto
 * disk. ContentHash gives the fingerprint by which a run on different content is refused. Writer
 * and readers share names and spellings, so a change on one side needs its match on the other.
 */
#include "app/ReplayValues.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/CommandLine.h"
#include "platform/device/Device.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/input/InputRecording.h"
#include "platform/services/AdNetwork.h"

namespace {

// These words go into the recording and come back through ParseAdFill in Apply, so both must use
// the same spelling.
const char* FillName(AdFill fill) {
    switch (fill) {
        case AdFill::Empty:
            return "empty";
        case AdFill::Fail:
            return "fail";
        case AdFill::Fill:
            break;
    }
    return "fill";
}

// The stored files that the game reads back: the save and settings, the
// device id and the notification schedule. The records it only appends to
// (analytics, attribution, the log) decide nothing.
constexpr const char* kDataFiles[] = {"settings.json", "device_id", "notifications.json"};
// Marks stored files among the plain values of the same list; RestoreData picks entries by it and
// cuts it off to get the file name.
constexpr const char* kDataPrefix = "data:";

// Succeeds only if the number uses up the whole text: "12x" stops at the x and fails, as do empty
// text and a value too large for T. `out` may have been changed even when the result is false, as
// "12x" leaves 12 in it.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

ReplayValues::List ReplayValues::Of(const CommandLine& cl, LocalDateTime clockStart,
                                    const std::string& contentHash, const std::string& dataFolder) {
    // Defaults are written out as real values, so a run started without a seed records "1" and
    // does not depend on the default at replay time.
    List values = {
        {"app", Device::appVersion()},
        {"seed", std::to_string(cl.seed.value_or(1))},
        {"mode", cl.zombieCity ? "zombie" : "survival"},
        {"autoplay", std::to_string(cl.autoplay.value_or(1))},
        {"scene", cl.scene},
        {"ads", FillName(AdNetwork::behaviour().fill)},
        {"platform", cl.platform.empty() ? "desktop" : cl.platform},
        {"clock", std::to_string(clockStart.time_since_epoch().count())},
        {"content", contentHash},
    };
    for (const char* name : kDataFiles) {
        std::ifstream in(std::filesystem::path(dataFolder) / name, std::ios::binary);
        // A file that cannot be opened gets no entry, so a first run without a save replays
        // without one too.
        if (!in) continue;
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        values.emplace_back(kDataPrefix + std::string(name), InputRecording::ToHex(bytes));
    }
    return values;
}

bool ReplayValues::RestoreData(const InputRecording& recording, const std::string& dataFolder,
                               std::string& error) {
    const std::string prefix = kDataPrefix;
    for (const auto& [name, value] : recording.values) {
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string file = name.substr(prefix.size());
        // The name must equal a kDataFiles entry exactly, so one with a folder in it, such as
        // "../settings.json", is refused before a path is built.
        const bool known = std::any_of(std::begin(kDataFiles), std::end(kDataFiles),
                                       [&](const char* f) { return file == f; });
        std::string bytes;
        if (!known || !InputRecording::FromHex(value, bytes)) {
            error = "the replay's stored file \"" + file + "\" is not one it takes";
            return false;
        }
        const std::string path = (std::filesystem::path(dataFolder) / file).string();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        // A stream that failed to open or write keeps its failed state, so this one test after the
        // flush covers opening, writing and flushing.
        if (!out.flush()) {
            error = "cannot write " + path + " for the replay";
            return false;
        }
    }
    return true;
}

bool ReplayValues::Apply(const InputRecording& recording, const std::string& contentHash,
                         CommandLine& cl, LocalDateTime& clockStart, std::string& error) {
    // Each lookup below runs even after one has failed, so with several values missing `error`
    // names the last of them.
    auto value = [&](const char* name) -> const std::string* {
        const std::string* v = recording.Value(name);
        if (!v) error = std::string("the replay has no \"") + name + "\" value";
        return v;
    };
    const std::string *seed = value("seed"), *mode = value("mode"), *count = value("autoplay"),
                      *scene = value("scene"), *ads = value("ads"), *platform = value("platform"),
                      *clock = value("clock"), *content = value("content"), *app = value("app");
    if (!seed || !mode || !count || !scene || !ads || !platform || !clock || !content || !app)
        return false;
    // Everything is parsed into locals and checked first; `cl`, the ad network and `clockStart`
    // are changed only once no check can fail, so a false return leaves them as they were.
    uint64_t seedValue = 0;
    int matches = 0;
    int64_t seconds = 0;
    const std::optional<AdFill> fill = ParseAdFill(*ads);
    auto bad = [&](const char* name, const std::string& v) {
        error = std::string("the replay's \"") + name + "\" value '" + v + "' is not one it takes";
        return false;
    };
    if (!ParseWhole(*seed, seedValue)) return bad("seed", *seed);
    if (*mode != "survival" && *mode != "zombie") return bad("mode", *mode);
    if (!ParseWhole(*count, matches) || matches < 1) return bad("autoplay", *count);
    if (!fill) return bad("ads", *ads);
    if (!ParsePlatform(*platform)) return bad("platform", *platform);
    if (!ParseWhole(*clock, seconds)) return bad("clock", *clock);
    if (*content != contentHash) {
        error = "the replay was recorded on other content (hash " + *content + ", here " +
                contentHash + ")";
        return false;
    }
    if (*app != Device::appVersion())
        std::fprintf(stderr, "arena: warning: the replay was recorded by arena %s, this is %s\n",
                     app->c_str(), Device::appVersion().c_str());
    cl.seed = seedValue;
    cl.zombieCity = *mode == "zombie";
    cl.autoplay = matches;
    cl.scene = *scene;
    cl.platform = *platform;
    // Starts from the current behaviour so that only the fill changes and its other settings stay.
    AdNetworkBehaviour behaviour = AdNetwork::behaviour();
    behaviour.fill = *fill;
    AdNetwork::SetBehaviour(behaviour);
    // The recording holds a bare count with no unit, written by Of from the clock's epoch time and
    // read here as seconds.
    clockStart = LocalDateTime(std::chrono::seconds(seconds));
    return true;
}

std::string ReplayValues::ContentHash(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), folder, ec));
    // Directory iteration has no set order, so without the sort the same files could hash
    // differently on two machines.
    std::sort(files.begin(), files.end());
    uint64_t hash = InputRecording::kChecksumStart;
    for (const fs::path& file : files) {
        std::ifstream in(fs::path(folder) / file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // Names are relative with forward slashes, so moving the folder keeps the hash. The zero
        // byte marks where the name ends: without it, file "a" holding "bc" would feed the same
        // bytes as file "ab" holding "c".
        hash = InputRecording::Checksum(file.generic_string() + '\0', hash);
        hash = InputRecording::Checksum(bytes, hash);
    }
    // Sixteen hex digits and the terminator; zero padding keeps the length fixed, so 0xab becomes
    // "00000000000000ab".
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}
