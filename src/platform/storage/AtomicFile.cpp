/*
 * Replaces a file in steps whose order matters. The text must be on disk before the rename, or a
 * crash could leave the final name on an incomplete file; syncing the folder afterwards makes the
 * rename itself last.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

// `reason` must be empty on entry: it doubles as the failure flag that stops the loop and decides
// the result.
bool AtomicFile::WriteSynced(const std::string& path, const std::string& text,
                             std::string& reason) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < text.size() && reason.empty()) {
        // One call may take only part of the text: if 4 of 10 bytes go out, the next call sends
        // the last 6.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            reason = std::strerror(errno);
        else if (n == 0)
            reason = std::strerror(EIO);
        else
            done += size_t(n);
    }
    if (reason.empty() && ::fsync(fd) != 0) reason = std::strerror(errno);
    if (::close(fd) != 0 && reason.empty()) reason = std::strerror(errno);
    if (reason.empty()) return true;
    ::unlink(path.c_str());
    return false;
}

void AtomicFile::SyncFolder(const std::string& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool AtomicFile::Write(const std::string& path, const std::string& text, std::string& reason) {
    const std::string tmp = path + ".tmp";
    if (!WriteSynced(tmp, text, reason)) return false;
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        reason = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(std::filesystem::path(path).parent_path().string());
    return true;
}
