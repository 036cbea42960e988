#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "arena");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return CommandLine::Parse(int(argv.size()), argv.data(), error);
}
}  // namespace

TEST(CommandLine, ReadsTheWindowOptions) {
    std::string error;
    auto cl = Parse({"--window", "720x1280", "--fullscreen", "--font", "/f.ttf", "--screenshot",
                     "/tmp/a.png", "--frames", "5"},
                    error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->windowWidth, 720);
    EXPECT_EQ(cl->windowHeight, 1280);
    EXPECT_TRUE(cl->fullscreen);
    EXPECT_EQ(cl->font, "/f.ttf");
    EXPECT_EQ(cl->screenshot, "/tmp/a.png");
}

TEST(CommandLine, RejectsBadWindowOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--window", "720"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "720x1280x3"}, "--window takes WIDTHxHEIGHT"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames"},
        {{"--screenshot", "a.png", "--frames", "3", "--headless"}, "--screenshot needs the window"},
        {{"--font"}, "--font needs a value"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
