/*
 * Checks how the attribution component starts its service from services.json, and what reaches the
 * record file and the log. Each test builds a TestWorld, adds the component to a game object and
 * runs a frame, after which the service has either written a start record or logged an error.
 * Records are compared without time and session, which differ from run to run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestFiles.h"
#include "TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/json/Json.h"
#include "platform/services/AttributionService.h"
#include "services/AppFlyerService.h"

namespace fs = std::filesystem;

namespace {

// A record without the time and session that lead it (the service's own).
Json Unstamped(const std::string& line) {
    Json record = Json::parse(line);
    record.erase("time");
    record.erase("session");
    return record;
}

Json ShippedSettings() {
    std::ifstream in(fs::path(Application::contentPath()) / "services.json");
    return Json::parse(in)["attribution"];
}

TEST(AppFlyerService, StartsOnceFromItsSettingsAndNeverWritesTheKey) {
    TestWorld world;
    LogCapture log;
    Json settings = ShippedSettings();
    Ref<GameObject> first(GameObject::Create("AppFlyerService"));
    first->AddComponent<AppFlyerService>();
    Ref<GameObject> second(GameObject::Create("AppFlyerService (2)"));
    second->AddComponent<AppFlyerService>();
    SceneManager::Register("Elsewhere", [] {});
    world.Frame();
    world.LoadScene("Elsewhere");
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    // The whole file is parsed as one JSON value here, so it must hold the start record alone,
    // although two components were created.
    std::string written = TestFiles::Read(AttributionService::path());
    EXPECT_EQ(Unstamped(written),
              Json::parse(R"({"start":{"app_id":")" + settings["appId"].get<std::string>() +
                          R"(","receiver":")" + settings["callbackReceiver"].get<std::string>() +
                          R"("}})"));
    std::string key = settings["devKey"];
    EXPECT_EQ(written.find(key), std::string::npos);
    for (const LogEntry& e : log.entries()) EXPECT_EQ(e.message.find(key), std::string::npos);

    AttributionService::SendEvent("show_inter", {});
    std::ifstream in(AttributionService::path());
    std::string line;
    // The first read passes over the start record, the second replaces it with the event's line.
    std::getline(in, line);
    std::getline(in, line);
    EXPECT_EQ(Unstamped(line), Json::parse(R"({"event":"show_inter","values":{}})"));
}

TEST(AppFlyerService, MissingSettingsAreReportedAndNothingStarts) {
    TestWorld world;
    std::string folder = world.dataFolder() + "/content";
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the settings are complete on
    // disk before the component looks for them.
    std::ofstream(folder + "/services.json") << R"({"attribution": {"devKey": "", "appId": "x"}})";
    Application::SetContentPath(folder);
    LogCapture log;
    GameObject::Create("AppFlyerService")->AddComponent<AppFlyerService>();
    world.Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "attribution.devKey must be a non-empty text"));
    EXPECT_FALSE(fs::exists(AttributionService::path()));
}

}  // namespace
