/*
 * Reads the sources and CMake files under src/ as plain text and checks them against one fixed
 * order of libraries. QuotedIncludes collects the quoted includes of a folder, and Rank and
 * PlatformLibrary turn their paths into a place in the order or a library name. The first test
 * refuses includes that go up the order, the second compares the included libraries with the
 * linked ones in both directions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef ARENA_SOURCE_DIR
#error "ARENA_SOURCE_DIR must point at src/"
#endif

namespace fs = std::filesystem;

namespace {
// Bottom to top: a library includes and links only those before it.
const std::vector<std::string>& Layers() {
    static const std::vector<std::string> layers = {
        "platform", "persistence", "kit",         "services", "presentation", "match",
        "screens",  "shops",       "zombie_city", "scenes",   "bot",          "app"};
    return layers;
}

// Gives the place in the order, 0 for "platform" and 2 for "kit", or -1 for a folder that is not
// listed.
int Rank(const std::string& folder) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), folder);
    return it == layers.end() ? -1 : int(it - layers.begin());
}

// The platform library a platform header belongs to.
std::string PlatformLibrary(const std::string& path) {
    // Looked up by the first folder of the path, which is given without its leading "platform/".
    // "ui/Label.h" belongs to platform_ui; "json/Json.h" has no entry and falls to plain
    // "platform".
    static const std::map<std::string, std::string> libraries = {
        {"physics", "platform_physics"}, {"navigation", "platform_navigation"},
        {"render", "platform_render"},   {"ui", "platform_ui"},
        {"audio", "platform_audio"},     {"services", "platform_services"}};
    if (path == "PlatformSystems.h") return "platform_systems";
    if (path.rfind("backend/sdl/", 0) == 0) return "platform_sdl";
    auto it = libraries.find(path.substr(0, path.find('/')));
    return it == libraries.end() ? "platform" : it->second;
}

struct Include {
    std::string where;  // file:line
    std::string path;   // as written
};

std::vector<Include> QuotedIncludes(const fs::path& folder) {
    // Matches only includes in quotes at the start of a line, apart from spaces. Those in angle
    // brackets or behind // are passed over.
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> out;
    for (auto& file : fs::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path());
        std::string line;
        std::smatch m;
        for (int n = 1; std::getline(in, line); ++n)
            if (std::regex_search(line, m, quoted))
                out.push_back({file.path().string() + ":" + std::to_string(n), m[1]});
    }
    return out;
}

std::vector<std::string> GameFolders() {
    std::vector<std::string> out;
    for (auto& dir : fs::directory_iterator(ARENA_SOURCE_DIR))
        if (dir.is_directory() && dir.path().filename() != "platform")
            out.push_back(dir.path().filename().string());
    // A directory is listed in no fixed order, so sorting keeps the order of failures the same
    // from run to run.
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

// Every include of a game folder names a folder at or below its own in the
// layer order; nothing reaches up, sideways or around the order by a
// relative path.
TEST(Layers, NoGameFolderIncludesUpward) {
    for (const std::string& folder : GameFolders()) {
        const int rank = Rank(folder);
        // A new folder under src/ fails here until it is given a place in Layers().
        if (rank < 0) {
            ADD_FAILURE() << "src/" << folder << " has no place in the layer order";
            continue;
        }
        for (const Include& inc : QuotedIncludes(fs::path(ARENA_SOURCE_DIR) / folder)) {
            // The text before the first slash, or the whole path when there is none.
            const std::string target = inc.path.substr(0, inc.path.find('/'));
            // A bare "Foo.h" counts as relative too, so even a header of the same folder has to be
            // written with its folder name.
            const bool relative =
                inc.path.find("..") != std::string::npos || inc.path.find('/') == std::string::npos;
            // Equal rank passes and can only be the folder itself, as each name stands once in the
            // order. From "kit" (2) an include of "persistence/" (1) passes, and one of "match/"
            // (5) fails.
            if (relative || Rank(target) < 0 || Rank(target) > rank)
                ADD_FAILURE() << inc.where << ": src/" << folder << " includes \"" << inc.path
                              << "\", which is not below it";
        }
    }
}

// Each library links exactly the libraries its files include: none missing
// (it would build only by luck of link order) and none extra (a link that
// hides an include that should not be there).
TEST(Layers, EachLibraryLinksWhatItsFilesInclude) {
    // Sees only links declared PUBLIC directly after the target's name. The second group runs up
    // to the closing bracket, across line breaks.
    static const std::regex link(R"(target_link_libraries\(\s*(\w+)\s+PUBLIC([^)]*)\))");
    for (const std::string& folder : GameFolders()) {
        std::set<std::string> included;
        for (const Include& inc : QuotedIncludes(fs::path(ARENA_SOURCE_DIR) / folder)) {
            const std::string target = inc.path.substr(0, inc.path.find('/'));
            // A library's own headers need no link.
            if (target == folder) continue;
            // Cuts the 9 characters of "platform/", so "platform/ui/Label.h" is looked up as
            // "ui/Label.h" and gives platform_ui.
            included.insert(target == "platform" ? PlatformLibrary(inc.path.substr(9)) : target);
        }
        std::ifstream in(fs::path(ARENA_SOURCE_DIR) / folder / "CMakeLists.txt");
        // Read as one text instead of line by line, because a link command may spread over several
        // lines.
        std::stringstream text;
        text << in.rdbuf();
        const std::string cmake = text.str();
        std::set<std::string> linked;
        // The names from all matching commands in the file go into one set, whichever target they
        // belong to.
        for (std::sregex_iterator it(cmake.begin(), cmake.end(), link), end; it != end; ++it) {
            // Splits the list at spaces and line breaks alike.
            std::istringstream names((*it)[2].str());
            for (std::string name; names >> name;) linked.insert(name);
        }
        for (const std::string& lib : included)
            if (!linked.count(lib))
                ADD_FAILURE() << "src/" << folder << "/CMakeLists.txt does not link " << lib
                              << ", which its files include";
        for (const std::string& lib : linked)
            if (!included.count(lib))
                ADD_FAILURE() << "src/" << folder << "/CMakeLists.txt links " << lib
                              << ", which none of its files include";
    }
}
