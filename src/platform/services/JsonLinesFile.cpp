/*
 * Appends stamped JSON records to a file, one per line, and keeps both the file's size and the
 * disk's free space within bounds. Append builds the line, gives up if space is short, lets Rotate
 * shift the older files when the limit would be passed, and then writes. A failed rotation does
 * not stop the write.
 */
#include "platform/services/JsonLinesFile.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/services/ServiceSession.h"
#include "platform/services/UtcTimestamp.h"
#include "platform/storage/FreeSpace.h"
#include "platform/storage/StoredSettings.h"

namespace {

std::string KiB(uint64_t bytes) {
    return std::to_string(bytes / 1024) + " KiB";
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::string fileName, Rotation rotation)
    : fileName_(std::move(fileName)), rotation_(rotation) {}

std::string JsonLinesFile::path() const {
    return (std::filesystem::path(Application::dataPath()) / fileName_).string();
}

// "events.jsonl" with n = 2 gives "events.2.jsonl".
std::string JsonLinesFile::rotatedPath(int n) const {
    const std::filesystem::path name(fileName_);
    return (std::filesystem::path(Application::dataPath()) /
            (name.stem().string() + "." + std::to_string(n) + name.extension().string()))
        .string();
}

void JsonLinesFile::Rotate() {
    // A rename replaces the file it lands on: the oldest goes by itself.
    std::error_code ec;
    // Goes from the oldest down, so each file moves before its name is taken. With 4 kept files,
    // .3 becomes .4, .2 becomes .3 and .1 becomes .2, then the current file becomes .1. Missing
    // files are passed over, and the first error ends the chain.
    for (int n = rotation_.keptFiles - 1; n >= 1 && !ec; --n)
        if (std::filesystem::exists(rotatedPath(n), ec))
            std::filesystem::rename(rotatedPath(n), rotatedPath(n + 1), ec);
    if (!ec) std::filesystem::rename(path(), rotatedPath(1), ec);
    if (!ec || rotateWarned_) return;
    rotateWarned_ = true;
    Debug::LogWarning("cannot rotate " + path() + " (" + ec.message() +
                      "); it grows past its limit");
}

void JsonLinesFile::Append(const Json& record) {
    Json stamped = {{"time", UtcTimestamp::Now()}, {"session", ServiceSession::id()}};
    // Copied after the stamps, so a record's own "time" or "session" replaces them.
    for (const auto& [key, value] : record.items()) stamped[key] = value;
    // Invalid UTF-8 from a caller is replaced, never thrown at it.
    const std::string line = stamped.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // The save comes first: on a nearly full disk a service record must not
    // take the space that the next save needs.
    const uint64_t keep = StoredSettings::reserveBytes();
    const auto free = FreeSpace::Bytes(Application::dataPath());
    // With 1000 bytes reserved and a 200-byte line, 1199 free skips the record and 1200 writes it.
    // If the free space is unknown, the write goes ahead.
    if (free && *free < keep + line.size()) {
        if (!short_)
            Debug::LogWarning(path() + ": " + KiB(*free) + " free, under the " + KiB(keep) +
                              " kept for the save; service records are skipped until there "
                              "is more");
        short_ = true;
        return;
    }
    // Cleared so that a later shortage is logged again.
    short_ = false;
    std::error_code ec;
    const uint64_t size = std::filesystem::file_size(path(), ec);
    // A missing file gives an error here and needs no rotation. An empty one is not rotated
    // either, so a record larger than the limit still gets written.
    if (!ec && size > 0 && size + line.size() > rotation_.maxBytes) Rotate();
    std::ofstream out(path(), std::ios::app | std::ios::binary);
    out << line;
    // Flushing brings a write error to light before the stream is tested.
    out.flush();
    if (out || warned_) return;
    warned_ = true;
    Debug::LogWarning("cannot append to " + path() + "; service records are dropped");
}
