#include "platform/services/JsonLinesFile.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/storage/FreeSpace.h"
#include "platform/storage/StoredSettings.h"

namespace {

std::string KiB(uint64_t bytes) {
    return std::to_string(bytes / 1024) + " KiB";
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string JsonLinesFile::path() const {
    return (std::filesystem::path(Application::dataPath()) / fileName_).string();
}

void JsonLinesFile::Append(const Json& record) {
    // Invalid UTF-8 from a caller is replaced, never thrown at it.
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // The save comes first: on a nearly full disk a service record must not
    // take the space that the next save needs.
    const uint64_t keep = StoredSettings::reserveBytes();
    const auto free = FreeSpace::Bytes(Application::dataPath());
    if (free && *free < keep + line.size()) {
        if (!short_)
            Debug::LogWarning(path() + ": " + KiB(*free) + " free, under the " + KiB(keep) +
                              " kept for the save; service records are skipped until there "
                              "is more");
        short_ = true;
        return;
    }
    short_ = false;
    std::ofstream out(path(), std::ios::app | std::ios::binary);
    out << line;
    out.flush();
    if (out || warned_) return;
    warned_ = true;
    Debug::LogWarning("cannot append to " + path() + "; service records are dropped");
}
