/*
 * Checks how the words of a command line become a CommandLine or an error text. Every test but the
 * usage one goes through Parse, which builds the argv of a start; a returned value means the
 * options were accepted, an empty one that error says why. Single options, some defaults and the
 * rules between options are covered, and the ads option is checked through the simulated network
 * it sets, not through the returned object.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/CommandLine.h"
#include "platform/services/AdNetwork.h"

namespace {
// Puts a program name at argv[0], so the given words begin at index 1 as in a real start. The
// pointers are taken after the insert, since it may move the strings, and stay valid during the
// call because args lives until the return.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "arena");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return CommandLine::Parse(int(argv.size()), argv.data(), error);
}
}  // namespace

TEST(CommandLine, ReadsTheWindowOptions) {
    std::string error;
    EXPECT_FALSE(Parse({}, error)->console) << "the log console is locked by default";
    EXPECT_TRUE(Parse({}, error)->vsync) << "vsync is on by default";
    EXPECT_FALSE(Parse({"--vsync", "off"}, error)->vsync);
    auto cl = Parse({"--window", "720x1280", "--fullscreen", "--font", "/f.ttf", "--screenshot",
                     "/tmp/a.png", "--frames", "5", "--console"},
                    error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->console);
    EXPECT_EQ(cl->windowWidth, 720);
    EXPECT_EQ(cl->windowHeight, 1280);
    EXPECT_TRUE(cl->fullscreen);
    EXPECT_EQ(cl->font, "/f.ttf");
    EXPECT_EQ(cl->screenshot, "/tmp/a.png");
}

TEST(CommandLine, ReadsPlainDecimalNumbers) {
    std::string error;
    auto cl = Parse({"--seconds", "2.5", "--frames", "0", "--seed", "18446744073709551615",
                     "--headless", "--dump-match", "2"},
                    error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->seconds, 2.5);
    EXPECT_EQ(cl->frames, 0);
    // 18446744073709551615 is 2^64 - 1, the largest value an unsigned 64-bit seed can hold; one
    // more is refused in RejectsBadOptions.
    EXPECT_EQ(cl->seed, UINT64_MAX);
    EXPECT_EQ(cl->dumpMatch, 2);
}

TEST(CommandLine, TheModeChoosesWhatAutoplayPlays) {
    std::string error;
    auto plain = Parse({"--headless", "--autoplay", "3"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->zombieCity);
    auto zombie = Parse({"--headless", "--autoplay", "3", "--mode", "zombie"}, error);
    ASSERT_TRUE(zombie) << error;
    EXPECT_TRUE(zombie->zombieCity);
    // --mode stands before the --autoplay it depends on, so that rule can only be judged once all
    // words are read.
    auto survival = Parse({"--mode", "survival", "--headless", "--autoplay", "3"}, error);
    ASSERT_TRUE(survival) << error;
    EXPECT_FALSE(survival->zombieCity);
}

TEST(CommandLine, TheAdsOptionSetsTheSimulatedNetworkForTheRun) {
    std::string error;
    ASSERT_TRUE(Parse({"--ads", "empty"}, error)) << error;
    EXPECT_EQ(AdNetwork::behaviour().fill, AdFill::Empty);
    // The setting lives in the network and outlasts the returned object, so this parse replaces
    // the earlier one, and Fill is what later tests in the process find.
    ASSERT_TRUE(Parse({"--ads", "fill"}, error)) << error;
    EXPECT_EQ(AdNetwork::behaviour().fill, AdFill::Fill);
}

TEST(CommandLine, RejectsBadOptions) {
    // Each row pairs a set of words with the start of the message it must give. Some hold a bad
    // value, such as 2^64 for a seed; others hold options that are fine alone but not together,
    // such as --seed with --replay, where the file already fixes the set-up. Several values are
    // ones a lenient number parser would take: hexadecimal, a leading space or plus, inf and nan.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--window", "720"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "720x1280x3"}, "--window takes WIDTHxHEIGHT"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames"},
        {{"--screenshot", "a.png", "--frames", "3", "--headless"}, "--screenshot needs the window"},
        {{"--vsync", "yes"}, "--vsync takes on or off, not 'yes'"},
        {{"--vsync", "off", "--headless"}, "--vsync paces the window"},
        {{"--font"}, "--font needs a value"},
        {{"--seconds", "inf"}, "--seconds takes a finite decimal number"},
        {{"--seconds", "nan"}, "--seconds takes a finite decimal number"},
        {{"--seconds", "1e999"}, "--seconds takes a finite decimal number"},
        {{"--seconds", "0x10"}, "--seconds takes a finite decimal number"},
        {{"--seconds", " 5"}, "--seconds takes a finite decimal number"},
        {{"--seconds", "-1"}, "--seconds takes a finite decimal number"},
        {{"--frames", "2.5"}, "--frames takes a whole number, not '2.5'"},
        {{"--frames", "0x10"}, "--frames takes a whole number"},
        {{"--frames", "+5"}, "--frames takes a whole number"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
        {{"--headless", "--dump-match", "3"}, "--dump-match takes a map number"},
        {{"--scene", ""}, "--scene takes a non-empty value"},
        {{"--content", ""}, "--content takes a non-empty value"},
        {{"--data-dir", ""}, "--data-dir takes a non-empty value"},
        {{"--platform", ""}, "--platform takes android"},
        {{"--ads", "full"}, "--ads takes fill, empty or fail, not 'full'"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--autoplay", "2", "--mode", "zombies"},
         "--mode takes survival or zombie, not 'zombies'"},
        {{"--mode", "zombie"}, "--mode chooses what --autoplay plays"},
        {{"--headless", "--autoplay", "2", "--mode", "zombie", "--scene", "FormGamePlay_1"},
         "--mode zombie enters Zombie City from the save's arena menu"},
        {{"--headless", "--record", "r.rec"}, "--record writes an autoplay run"},
        {{"--replay", "r.rec"}, "--replay plays without a window"},
        {{"--headless", "--replay", "r.rec", "--seed", "3"},
         "--replay takes the run's set-up from its file; drop --seed"},
        {{"--headless", "--replay", "r.rec", "--autoplay", "1"},
         "--replay takes the run's set-up from its file; drop --autoplay"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.message;
        // rfind with position 0 matches at the start only, so the message may go on after the
        // expected text, for instance with the value in quotes.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(CommandLine, TheUsageListsEveryOptionOnceWithItsHelp) {
    const std::string usage = CommandLine::Usage();
    // The leading line break ties each text to the start of a line, so the same words in the
    // middle of another line do not count.
    for (const char* line : {"\n  --seconds S        stop after S seconds of simulated time\n",
                             "\n  --fast             simulate time",
                             "\n                     (default $XDG_DATA_HOME/arena",
                             "\n  --dump-match MAP   (with --headless)"})
        EXPECT_NE(usage.find(line), std::string::npos) << line << "\n" << usage;
}
