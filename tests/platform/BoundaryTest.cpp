/*
 * Scans the source folders line by line for include directives that name a platform library and
 * reports each one found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#ifndef ARENA_SOURCE_DIR
#error "ARENA_SOURCE_DIR must point at src/"
#endif

namespace fs = std::filesystem;

// Game folders reach SDL, GL, ImGui, Recast/Detour, curl, httplib and the JSON
// library only through src/platform/ headers.
TEST(Boundary, GameFoldersIncludeNoPlatformLibraryHeader) {
    // Matches the start of the header name after either bracket or quote, so "SDL" covers any
    // header path beginning with it.
    const std::regex forbidden(
        R"(^\s*#\s*include\s*[<"](SDL|GL/|epoxy/|imgui|Recast|Detour|DetourCrowd|recastnavigation/|curl/|nlohmann/|stb_|httplib))");
    std::vector<std::string> offenders;
    for (auto& dir : fs::directory_iterator(ARENA_SOURCE_DIR)) {
        // Files lying directly in the source root are skipped too.
        if (!dir.is_directory() || dir.path().filename() == "platform") continue;
        for (auto& file : fs::recursive_directory_iterator(dir.path())) {
            if (!file.is_regular_file()) continue;
            std::ifstream in(file.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                if (std::regex_search(line, forbidden))
                    offenders.push_back(file.path().string() + ":" + std::to_string(n) + ": " +
                                        line);
        }
    }
    // One failure per offender, so a single run lists them all.
    for (auto& o : offenders) ADD_FAILURE() << o;
}
