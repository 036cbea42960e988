/*
 * Checks how the adNetwork block of services.json tunes the simulated ad network. Each test lets
 * AdNetworkSettings::Apply read the current content folder and then looks at the log, the first
 * also at the resulting behaviour. That behaviour is static, so it is set back to its defaults at
 * the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/services/AdNetwork.h"
#include "services/AdNetworkSettings.h"

namespace {

struct Case {
    const char* name;
    const char* block;  // the "adNetwork" block as written
    float fillRate;
    double loadSeconds;
    // May hold just the beginning of a message, as the last case does; the file's path is put in
    // front before the search.
    std::vector<std::string> errors;  // what the log must say, each naming file and field
};

TEST(AdNetworkSettings, TuneTheRunAndAWrongFieldKeepsItsDefault) {
    // The fields are judged one by one and both ends of the range count as valid. A missing field
    // is reported like a wrong one.
    const Case cases[] = {
        {"both set", R"({"fillRate": 0.25, "loadSeconds": 4})", 0.25f, 4, {}},
        {"the limits", R"({"fillRate": 0, "loadSeconds": 0})", 0, 0, {}},
        {"out of range",
         R"({"fillRate": 1.5, "loadSeconds": -1})",
         0.9f,
         1.5,
         {"adNetwork.fillRate must be a number from 0 to 1; the simulated network keeps its "
          "default 0.9",
          "adNetwork.loadSeconds must be a number of seconds, 0 or more; the simulated network "
          "keeps its default 1.5 s"}},
        {"a word and a missing field",
         R"({"fillRate": "high"})",
         0.9f,
         1.5,
         {"adNetwork.fillRate must be", "adNetwork.loadSeconds must be"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Application::SetContentPath(world.dataFolder());
        const std::string file = world.dataFolder() + "/services.json";
        // The temporary stream closes with the statement, so Apply finds the whole file.
        std::ofstream(file) << R"({"adNetwork": )" << c.block << "}";
        AdNetworkBehaviour before;
        // A value other than the default shows that Apply changes its two fields and leaves this
        // one.
        before.fill = AdFill::Empty;  // as --ads empty leaves it
        AdNetwork::SetBehaviour(before);
        LogCapture log;
        AdNetworkSettings::Apply();
        const AdNetworkBehaviour& b = AdNetwork::behaviour();
        EXPECT_FLOAT_EQ(b.fillRate, c.fillRate);
        EXPECT_DOUBLE_EQ(b.loadSeconds, c.loadSeconds);
        EXPECT_EQ(b.fill, AdFill::Empty) << "the fill mode is the command line's";
        // The count catches extra messages, which the searches below would miss.
        EXPECT_EQ(log.entries().size(), c.errors.size());
        for (const std::string& e : c.errors)
            EXPECT_TRUE(log.Contains(LogLevel::Error, file + ": " + e)) << e;
        AdNetwork::SetBehaviour({});
    }
}

TEST(AdNetworkSettings, TheShippedSettingsReadWithoutAComplaint) {
    TestWorld world;
    LogCapture log;
    AdNetworkSettings::Apply();
    EXPECT_TRUE(log.entries().empty());
    AdNetwork::SetBehaviour({});
}

}  // namespace
