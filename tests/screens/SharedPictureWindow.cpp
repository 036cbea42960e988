// The shared picture from a real window under Xvfb: three matches' share
// popups and two shares, then the PNG in the cache folder is read back and
// must show the fighter over the camera's plain background.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "ChildProcess.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "arena-share-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

TEST(SharedPicture, ReadsBackAsAPngWithTheFighterInIt) {
    Xvfb x;
    if (x.display().empty()) GTEST_SKIP() << "window test skipped: " << x.problem();
    TempDir dir;
    auto r = ChildProcess::Run({SHARE_LOOK, "540x960", "share", (dir.path / "popup.png").string()},
                               {{"DISPLAY", x.display()},
                                {"WAYLAND_DISPLAY", ""},
                                {"XDG_CACHE_HOME", dir.path.string()},
                                {"ASAN_OPTIONS", "detect_leaks=0"}},
                               280);
    ASSERT_FALSE(r.timedOut) << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string shared = (dir.path / "arena" / "shared_img.png").string();
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(shared.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr) << "no readable PNG at " << shared << "\n" << r.output;
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 960);
    // The middle of the picture, above the caption card: the fighter covers
    // a good part of it; the sky-blue background the rest.
    int fighter = 0, total = 0;
    for (int y = h / 4; y < h * 3 / 5; ++y)
        for (int x = w / 3; x < w * 2 / 3; ++x, ++total) {
            const unsigned char* p = px + (size_t(y) * w + x) * 4;
            fighter += std::abs(p[0] - 120) + std::abs(p[1] - 190) + std::abs(p[2] - 235) > 60;
        }
    stbi_image_free(px);
    EXPECT_GT(fighter, total / 8) << fighter << " of " << total << " pixels differ from the sky";
}

}  // namespace
