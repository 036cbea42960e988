#pragma once

#include <string>

// Replaces a small record file so that a crash leaves either the old or the
// new text, never a mix: the text goes to `<path>.tmp`, is fsynced and
// renamed over `path`, and the folder is synced. On failure `reason` holds
// the system's reason and no temp file is left behind.
struct AtomicFile {
    static bool Write(const std::string& path, const std::string& text, std::string& reason);
};
