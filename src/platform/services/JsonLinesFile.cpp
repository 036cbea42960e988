/*
 * Writes each record as one line of JSON to a path worked out afresh for every call.
 */
#include "platform/services/JsonLinesFile.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

JsonLinesFile::JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string JsonLinesFile::path() const {
    return (std::filesystem::path(Application::dataPath()) / fileName_).string();
}

void JsonLinesFile::Append(const Json& record) {
    // A failed open is not tested here: the stream then ignores the write and its state shows the
    // failure below.
    std::ofstream out(path(), std::ios::app | std::ios::binary);
    // Invalid UTF-8 from a caller is replaced, never thrown at it.
    out << record.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    // Brings a failed write to light in the stream state tested next, instead of leaving it to the
    // close.
    out.flush();
    if (out || warned_) return;
    warned_ = true;
    Debug::LogWarning("cannot append to " + path() + "; service records are dropped");
}
