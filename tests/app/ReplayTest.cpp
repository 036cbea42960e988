#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ChildProcess.h"

namespace fs = std::filesystem;

namespace {

struct TempFolder {
    std::string path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "arena-replay-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
};

ChildProcess::Result Arena(std::vector<std::string> args) {
    args.insert(args.begin(), ARENA_BINARY);
    return ChildProcess::Run(args, {}, 300);
}

// The tutorial, match and summary lines: all but the wall-clock speed.
std::string PlayLines(const std::string& output) {
    std::istringstream in(output);
    std::string lines, line;
    while (std::getline(in, line))
        if (line.rfind("tutorial:", 0) == 0 || line.rfind("match ", 0) == 0 ||
            line.rfind("summary:", 0) == 0 || line.rfind("career:", 0) == 0)
            lines += line + "\n";
    return lines;
}

std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// A recorded run plays back to the same lines, from a fresh save and from
// the save a career left; a file of another version or a damaged one stops
// the replay with exit 2 and says why.
TEST(Replay, ARecordedRunReplaysToTheSameLinesAndABadFileIsExitTwo) {
    TempFolder dir;
    const std::string data = dir.path + "/data";
    const std::string rec = dir.path + "/run.rec", later = dir.path + "/later.rec";
    std::vector<std::string> lines;
    for (const std::string& file : {rec, later}) {
        auto recorded = Arena({"--headless", "--fast", "--autoplay", "1", "--seed", "4",
                               "--data-dir", data, "--record", file});
        ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
        lines.push_back(PlayLines(recorded.output));
        ASSERT_NE(lines.back().find("match 1:"), std::string::npos) << recorded.output;

        auto replayed = Arena({"--headless", "--fast", "--replay", file});
        ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
        EXPECT_EQ(PlayLines(replayed.output), lines.back());
    }
    // The later run went on from the save the first one left.
    EXPECT_NE(lines[0].find("tutorial:"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].find("tutorial:"), std::string::npos) << lines[1];
    EXPECT_EQ(Read(rec).find("\ndata:settings.json "), std::string::npos);
    EXPECT_NE(Read(later).find("\ndata:settings.json "), std::string::npos);

    const std::string bytes = Read(rec);
    struct Case {
        std::string bytes;
        const char* message;
    };
    std::string otherVersion = bytes;
    otherVersion.replace(0, 14, "arena-replay 9");
    const std::vector<Case> cases = {
        {otherVersion, "has format version 9"},
        {bytes.substr(0, bytes.size() - 5), "is damaged"},
    };
    for (const Case& c : cases) {
        const std::string bad = dir.path + "/bad.rec";
        std::ofstream(bad, std::ios::binary | std::ios::trunc) << c.bytes;
        auto run = Arena({"--headless", "--fast", "--replay", bad});
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("match 1:"), std::string::npos) << run.output;
    }

    // Content that is not what the run read is refused too.
    const std::string content = dir.path + "/content";
    fs::copy(ARENA_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content + "/game.json", std::ios::app) << " ";
    auto other = Arena({"--headless", "--fast", "--content", content, "--replay", rec});
    EXPECT_EQ(other.exitCode, 2) << other.output;
    EXPECT_NE(other.output.find("recorded on other content"), std::string::npos) << other.output;
}
