/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its output
 * and the PNG it leaves. Two tests hand the child the display of an Xvfb and are skipped where
 * that gives none; the third blanks the display variables and expects a refusal. The child's data
 * goes into a TempDir that lives as long as the test.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <set>

#include "ChildProcess.h"

namespace fs = std::filesystem;

namespace {
// Sanitizer builds would report the GL driver's own allocations at exit.
const std::map<std::string, std::string> kQuietLeaks = {{"ASAN_OPTIONS", "detect_leaks=0"}};

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "arena-window-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, so it needs a writable string.
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // With an error_code a failed removal is not thrown out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};
}  // namespace

// The real window under Xvfb: from the start-up scene to the first arena,
// a screenshot of frame 300 has the window's size and shows a picture, not
// one flat colour (the loading cover is gone).
TEST(Window, ScreenshotOfTheArenaUnderXvfb) {
    Xvfb x;
    if (x.display().empty()) GTEST_SKIP() << "window smoke test skipped: " << x.problem();
    TempDir dir;
    std::string png = (dir.path / "shot.png").string();
    auto env = kQuietLeaks;
    env["DISPLAY"] = x.display();
    env["WAYLAND_DISPLAY"] = "";
    auto r = ChildProcess::Run({ARENA_BINARY, "--window", "360x640", "--screenshot", png,
                                "--frames", "300", "--data-dir", (dir.path / "data").string()},
                               env, 120);
    ASSERT_FALSE(r.timedOut) << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int w = 0, h = 0, n = 0;
    // The 4 asks for four channels whatever the file holds, so one pixel is one uint32_t below; n
    // gets the file's own count.
    unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr) << "no readable PNG; output:\n" << r.output;
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 640);
    std::set<uint32_t> colours;
    // 360 x 640 = 230400 pixels give 2376 samples, and as 97 does not divide 360 they shift from
    // row to row instead of repeating the same columns.
    for (int i = 0; i < w * h; i += 97) colours.insert(reinterpret_cast<uint32_t*>(px)[i]);
    stbi_image_free(px);
    EXPECT_GT(colours.size(), 20u) << "the picture is (nearly) one flat colour";
}

TEST(Window, AScreenshotThatCannotBeWrittenFailsTheRun) {
    Xvfb x;
    if (x.display().empty()) GTEST_SKIP() << "window smoke test skipped: " << x.problem();
    TempDir dir;
    auto env = kQuietLeaks;
    env["DISPLAY"] = x.display();
    env["WAYLAND_DISPLAY"] = "";
    // Two kinds of failure: the first path has no folder to hold the file, while /dev/full opens
    // and then refuses the written bytes.
    for (std::string png :
         {(dir.path / "no-such-folder" / "shot.png").string(), std::string("/dev/full")}) {
        SCOPED_TRACE(png);
        auto r = ChildProcess::Run({ARENA_BINARY, "--window", "128x128", "--screenshot", png,
                                    "--frames", "2", "--data-dir", (dir.path / "data").string()},
                                   env, 120);
        ASSERT_FALSE(r.timedOut) << r.output;
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("the screenshot " + png + " was not written"), std::string::npos)
            << r.output;
    }
}

TEST(Window, WithoutADisplayItSaysSoAndFails) {
    TempDir dir;
    auto env = kQuietLeaks;
    env["DISPLAY"] = "";
    env["WAYLAND_DISPLAY"] = "";
    env["SDL_VIDEODRIVER"] = "";
    auto r = ChildProcess::Run({ARENA_BINARY, "--data-dir", (dir.path / "data").string()}, env, 30);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 1);
    // Each hint is looked for on its own, so the wording around them may change.
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("xvfb-run"), std::string::npos) << r.output;
}
