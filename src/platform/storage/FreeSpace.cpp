/*
 * Answers from the replacement probe while one is set, otherwise from statvfs.
 */
#include "platform/storage/FreeSpace.h"

#include <sys/statvfs.h>

#include <utility>

namespace {

FreeSpace::Probe& Replacement() {
    static FreeSpace::Probe probe;
    return probe;
}

}  // namespace

std::optional<uint64_t> FreeSpace::Bytes(const std::string& folder) {
    if (Replacement()) return Replacement()(folder);
    struct statvfs fs {};
    if (::statvfs(folder.c_str(), &fs) != 0) return std::nullopt;
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize; both are
    // widened before the product is taken.
    return uint64_t(fs.f_bavail) * uint64_t(fs.f_frsize);
}

void FreeSpace::SetProbe(Probe probe) {
    Replacement() = std::move(probe);
}
