/*
 * Turns a file on disk into a parsed JSON document through steps that run from cheap to costly:
 * status, size, whole text, nesting, parse. The first failure fills `error` and returns false, and
 * `out` is assigned only once the parse succeeds.
 */
#include "persistence/ContentFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/json/JsonNesting.h"

namespace fs = std::filesystem;

bool ContentFile::Read(const std::string& file, Json& out, std::string& error) {
    const std::string at = file + ": $: ";
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (ec || !fs::exists(status)) {
        error = at + "cannot be opened (no such file)";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = at + "cannot be opened (not a regular file)";
        return false;
    }
    // A failed size query sets `ec` instead of throwing and ends here too, under the size rule.
    if (fs::file_size(file, ec) > MaxBytes || ec) {
        error = at + "must be at most " + std::to_string(MaxBytes / (1024 * 1024)) + " MiB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = at + "cannot be opened (" + std::strerror(errno) + ")";
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = at + "cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    // Runs on the raw text, because the parser would otherwise build the nested document before
    // its depth could be judged.
    if (!JsonNesting::Within(text, MaxDepth)) {
        error = at + "must not nest deeper than " + std::to_string(MaxDepth) + " levels";
        return false;
    }
    try {
        out = Json::parse(text);
    } catch (const Json::exception& e) {
        error = at + "is not valid JSON (" + e.what() + ")";
        return false;
    }
    return true;
}
