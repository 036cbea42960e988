#pragma once

#include <string>

// Replaces a small record file so that a crash leaves either the old or the
// new text, never a mix: the text goes to `<path>.tmp`, is fsynced and
// renamed over `path`, and the folder is synced. On failure `reason` holds
// the system's reason and no temp file is left behind.
struct AtomicFile {
    static bool Write(const std::string& path, const std::string& text, std::string& reason);

    // The steps, for a caller that does more between them (the settings
    // keep a backup): writes and fsyncs `text` to `path`, removing what was
    // written on failure; and syncs a folder after a rename in it.
    static bool WriteSynced(const std::string& path, const std::string& text, std::string& reason);
    static void SyncFolder(const std::string& folder);
};
