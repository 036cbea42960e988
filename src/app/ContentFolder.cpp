/*
 * Looks for the content folder beside the executable on disk and falls back to the path fixed at
 * build time.
 */
#include "app/ContentFolder.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string ContentFolder::Default() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(ARENA_CONTENT_DIR) : For(self.string());
}

std::string ContentFolder::For(const std::string& executable) {
    const fs::path installed =
        (fs::path(executable).parent_path() / ARENA_INSTALLED_CONTENT).lexically_normal();
    std::error_code ec;
    // The `ec` overload reports a failed probe as false instead of throwing.
    if (fs::is_regular_file(installed / "game.json", ec)) return installed.string();
    return ARENA_CONTENT_DIR;
}
