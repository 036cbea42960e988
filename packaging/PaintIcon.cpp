// Writes the program's icon as a PNG: `arena_icon SIZE PATH`. Run by the
// build, so that the installed icon is painted by the game's own kit.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "kit/AppIcon.h"
#include "platform/render/Texture2D.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 8) {
        std::fprintf(stderr, "usage: arena_icon SIZE PATH (SIZE at least 8)\n");
        return 2;
    }
    const std::vector<uint8_t> png = AppIcon::Paint(size)->EncodeToPNG();
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "arena_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
