/*
 * Drives the analytics and attribution services in a test world and reads their JSON lines files
 * back to check what was written. The tests cover what heads a record, how times are formatted,
 * how a full file rotates, and how logging gives way when the disk is nearly full. Records()
 * parses a file line by line, and the checks on content work on its result. The free-space test
 * also replaces a global probe, which must be put back before another test runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "TestWorld.h"
#include "platform/engine/LogCapture.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/JsonLinesFile.h"
#include "platform/services/UtcTimestamp.h"
#include "platform/storage/FreeSpace.h"
#include "platform/storage/StoredSettings.h"

namespace fs = std::filesystem;

namespace {

// File order is kept, so a record's index tells when it was written. A file that cannot be opened
// yields an empty vector, not an error.
std::vector<Json> Records(const std::string& path) {
    std::vector<Json> records;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) records.push_back(Json::parse(line));
    return records;
}

TEST(ServiceRecords, EveryRecordLeadsWithItsUtcTimeAndTheSession) {
    TestWorld world;
    const std::string before = UtcTimestamp::Now();
    AnalyticsService::LogEvent("level_start", AnalyticsParameter("level", int64_t(3)));
    AnalyticsService::SetUserProperty("map", "2");
    AttributionService::SendEvent("show_inter", {{"placement", "end"}});
    const std::string after = UtcTimestamp::Now();

    std::vector<Json> records = Records(AnalyticsService::path());
    // Attribution goes after the two analytics records, so index 2 below is the "show_inter"
    // event.
    for (const Json& r : Records(AttributionService::path())) records.push_back(r);
    ASSERT_EQ(records.size(), 3u);
    const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (const Json& r : records) {
        ASSERT_GE(r.size(), 3u) << r.dump();
        // Sorted keys would put "event" before both, so this holds only if Json keeps insertion
        // order.
        EXPECT_EQ(r.begin().key(), "time") << r.dump();
        EXPECT_EQ(std::next(r.begin()).key(), "session") << r.dump();
        const std::string time = r["time"];
        EXPECT_TRUE(std::regex_match(time, iso)) << time;
        // Fixed-width text with the largest unit first sorts as time does, so comparing strings is
        // enough.
        EXPECT_LE(before, time);
        EXPECT_LE(time, after);
        EXPECT_TRUE(std::regex_match(r["session"].get<std::string>(), uuid)) << r.dump();
        EXPECT_EQ(r["session"], records[0]["session"]);
    }
    EXPECT_EQ(records[0]["event"], "level_start");
    EXPECT_EQ(records[0]["params"][0], Json::parse(R"({"name":"level","type":"int64","value":3})"));
    EXPECT_EQ(records[1]["user_property"], "map");
    EXPECT_EQ(records[2]["values"], Json::parse(R"({"placement":"end"})"));
}

TEST(ServiceRecords, TimesAreUtcWithMilliseconds) {
    using namespace std::chrono;
    struct Case {
        int64_t ms;
        const char* text;
    };
    // 7 ms checks the zero padding; the 2024 case is the last millisecond of a leap day.
    for (const Case& c : {Case{0, "1970-01-01T00:00:00.000Z"}, Case{7, "1970-01-01T00:00:00.007Z"},
                          Case{1709251199999, "2024-02-29T23:59:59.999Z"},
                          Case{1798675200050, "2026-12-31T00:00:00.050Z"}}) {
        EXPECT_EQ(UtcTimestamp::Format(system_clock::time_point(milliseconds(c.ms))), c.text);
    }
}

TEST(ServiceRecords, AFileRotatesAtItsLimitKeepingTheNewestRecords) {
    TestWorld world;
    JsonLinesFile file("rotating.jsonl", {400, 2});
    EXPECT_EQ(file.rotatedPath(1), world.dataFolder() + "/rotating.1.jsonl");
    for (int i = 0; i < 30; ++i) file.Append({{"event", "tick"}, {"n", i}});

    std::vector<int> kept;
    // Oldest file first, so the collected numbers must rise by one even across file borders.
    for (const std::string& path : {file.rotatedPath(2), file.rotatedPath(1), file.path()}) {
        ASSERT_TRUE(fs::exists(path)) << path;
        EXPECT_LE(fs::file_size(path), 400u) << path;
        for (const Json& r : Records(path)) kept.push_back(r["n"]);
    }
    EXPECT_FALSE(fs::exists(file.rotatedPath(3)));
    ASSERT_GT(kept.size(), 3u);
    // Fewer than 30 shows that the oldest records were dropped.
    EXPECT_LT(kept.size(), 30u);
    EXPECT_EQ(kept.back(), 29);
    for (size_t i = 1; i < kept.size(); ++i) EXPECT_EQ(kept[i], kept[i - 1] + 1);
}

TEST(ServiceRecords, LeaveTheLastFreeSpaceToTheSave) {
    TestWorld world;
    // The probe's lambda refers to the local `free`, so it is removed however the test ends, a
    // failed assertion included.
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
    // Three refused records for each service leave a single log line.
    EXPECT_EQ(log.Count("analytics.jsonl: 64 KiB free"), 1);
    EXPECT_EQ(log.Count("attribution.jsonl: 64 KiB free"), 1);

    // With 1 GiB free writing resumes, and the refused events are not written late.
    free = uint64_t(1) << 30;
    AnalyticsService::LogEvent("level_end");
    EXPECT_EQ(TestFiles::AnalyticsEvents(), std::vector<std::string>{"level_end"});
}

}  // namespace
