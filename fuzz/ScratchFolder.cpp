/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it with its
 * contents on destruction. A folder that cannot be made ends the process.
 */
#include "ScratchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "arena-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) {
        std::perror("arena fuzz: mkdtemp");
        std::abort();
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void ScratchFolder::Clear() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path_, ec)) fs::remove_all(entry.path(), ec);
}

void ScratchFolder::Write(const std::string& relative, const std::string& text) {
    const fs::path file = fs::path(path_) / relative;
    fs::create_directories(file.parent_path());
    // Truncating keeps the tail of a longer earlier input out of the new file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    if (!out) {
        std::fprintf(stderr, "arena fuzz: cannot write %s\n", file.c_str());
        std::abort();
    }
}
