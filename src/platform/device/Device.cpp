/*
 * Keeps the device's settings in one process-wide state and guards the way out to other programs.
 * OpenURL and OpenFile each check their argument, then hand an address to the installed opener, or
 * log it when there is none. LoadIdentity has to run before uniqueIdentifier, which is empty until
 * then.
 */
#include "platform/device/Device.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/engine/Debug.h"

#ifndef ARENA_VERSION
#define ARENA_VERSION "0.0.0"
#endif

namespace {
struct DeviceState {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string id;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::function<void(const std::string&)> opener;
};
// Built on the first call, so code running during static initialisation can use it too.
DeviceState& S() {
    static DeviceState state;
    return state;
}

// Both bounds of the distribution are inclusive, so each digit carries 4 random bits and the 32
// digits 128.
std::string NewId() {
    std::random_device rd;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[hex(rd)];
    return id;
}
}  // namespace

RuntimePlatform Device::platform() {
    return S().platform;
}
void Device::SetPlatform(RuntimePlatform platform) {
    S().platform = platform;
}

bool Device::isEditor() {
    RuntimePlatform p = S().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor ||
           p == RuntimePlatform::LinuxEditor;
}

const std::string& Device::uniqueIdentifier() {
    return S().id;
}

void Device::LoadIdentity(const std::string& dataFolder) {
    std::filesystem::path file = std::filesystem::path(dataFolder) / "device_id";
    std::ifstream in(file);
    std::string id;
    // Reading a word drops the newline written below, so the length is that of the id alone. A
    // missing or empty file, or a word of another length, leads to a new id; the 32 must match
    // NewId.
    if (in >> id && id.size() == 32) {
        S().id = id;
        return;
    }
    // Set before the write, so a file that cannot be opened still leaves an id for this run.
    S().id = NewId();
    std::ofstream out(file, std::ios::trunc);
    out << S().id << "\n";
    if (!out) Debug::LogWarning("cannot keep the device id in " + file.string());
}

const std::string& Device::appVersion() {
    static const std::string version = ARENA_VERSION;
    return version;
}

const std::string& Device::appIdentifier() {
    static const std::string id = "com.studio.arena";
    return id;
}

NetworkReachability Device::reachability() {
    return S().reachability;
}
void Device::SetReachability(NetworkReachability r) {
    S().reachability = r;
}

void Device::Vibrate(int milliseconds) {
    Debug::Log("vibrate " + std::to_string(milliseconds) + " ms");
}

bool Device::IsOpenableURL(const std::string& url) {
    for (const char* scheme : {"https://", "market://", "itms-apps://"}) {
        const std::string prefix = scheme;
        if (url.size() <= prefix.size() || url.compare(0, prefix.size(), prefix) != 0) continue;
        // Printable, no spaces or quotes: an address, never a command line.
        for (unsigned char c : url)
            if (c <= ' ' || c >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`')
                return false;
        return true;
    }
    return false;
}

bool Device::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        Debug::LogWarning("refused to open an address that is not https, market or itms-apps");
        return false;
    }
    if (S().opener)
        S().opener(url);
    else
        Debug::Log("open URL " + url);
    // True means the address passed the check and was handed on or logged, not that a program
    // opened it.
    return true;
}

std::string Device::FileURL(const std::string& absolutePath) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : absolutePath) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
            c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += char(c);
        } else {
            // The unsigned byte keeps both indexes within 0 to 15: a space, 0x20, becomes %20, and
            // a two-byte UTF-8 letter C3 A9 becomes %C3%A9.
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

bool Device::OpenFile(const std::string& absolutePath) {
    std::error_code ec;
    // The empty test comes first because the next one reads the first character. With `ec`, a
    // failed file lookup gives false instead of throwing.
    if (absolutePath.empty() || absolutePath[0] != '/' ||
        !std::filesystem::is_regular_file(absolutePath, ec)) {
        Debug::LogWarning("refused to open " + absolutePath + ": not an existing file's full path");
        return false;
    }
    // Goes straight to the opener, since OpenURL would refuse the file scheme.
    const std::string url = FileURL(absolutePath);
    if (S().opener)
        S().opener(url);
    else
        Debug::Log("open URL " + url);
    return true;
}

// An empty function brings back logging.
void Device::SetUrlOpener(std::function<void(const std::string&)> opener) {
    S().opener = std::move(opener);
}
