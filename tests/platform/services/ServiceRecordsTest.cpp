#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "TestWorld.h"
#include "platform/engine/LogCapture.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/storage/FreeSpace.h"
#include "platform/storage/StoredSettings.h"

namespace fs = std::filesystem;

namespace {

TEST(ServiceRecords, LeaveTheLastFreeSpaceToTheSave) {
    TestWorld world;
    struct Restore {
        ~Restore() { FreeSpace::SetProbe({}); }
    } restore;
    uint64_t free = 64 * 1024;
    FreeSpace::SetProbe([&free](const std::string&) { return std::optional<uint64_t>(free); });
    StoredSettings::SetString("GameSave", std::string(4000, 'x'));
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        AnalyticsService::LogEvent("level_start");
        AttributionService::SendEvent("show_inter", {});
    }
    EXPECT_TRUE(StoredSettings::Save());
    EXPECT_FALSE(fs::exists(AnalyticsService::path()));
    EXPECT_FALSE(fs::exists(AttributionService::path()));
    EXPECT_EQ(log.Count("analytics.jsonl: 64 KiB free"), 1);
    EXPECT_EQ(log.Count("attribution.jsonl: 64 KiB free"), 1);

    free = uint64_t(1) << 30;
    AnalyticsService::LogEvent("level_end");
    EXPECT_EQ(TestFiles::AnalyticsEvents(), std::vector<std::string>{"level_end"});
}

}  // namespace
