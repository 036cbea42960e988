/*
 * Checks how a new FireBaseManager fetches remote configuration and reports progress through two
 * flags. is_result_fetch_result rises when a fetch has ended in either way, is_fetch_with_firebase
 * only when it ended with a readable document, so waiting code has to look at the first to learn
 * of a failure. Settings that cannot be used start no fetch and leave both down. Tests step the
 * world until a flag or a server hit shows the stage they need, or for a fixed time when nothing
 * should happen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LocalHttpServer.h"
#include "TestWorld.h"
#include "platform/device/Device.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/json/Json.h"
#include "platform/services/HttpClient.h"
#include "platform/services/RemoteConfigService.h"
#include "services/FireBaseManager.h"

namespace {

const std::string kFail = "fetchTask Firebase Fail";

std::string Key() {
    return FireBaseManager::RemoteConfigKey(Device::appVersion());
}

// The front in a scene whose content folder holds only services.json.
class RemoteConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HttpClient::SetLoopbackOnly(true);
        // The service's values are static and outlast a front, so a value fetched by one test
        // could answer for another.
        RemoteConfigService::Reset();
    }

    void UseRemoteConfig(const Json& section) {
        std::string folder = world.dataFolder() + "/content";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/services.json") << Json{{"remoteConfig", section}}.dump();
        Application::SetContentPath(folder);
    }

    FireBaseManager& Start() {
        FireBaseManager* front =
            GameObject::Create("FireBaseManager")->AddComponent<FireBaseManager>();
        world.Frame();
        return *front;
    }

    LocalHttpServer server;
    TestWorld world;
    LogCapture log;
};

TEST(RemoteConfigKey, IsTheVersionWithoutItsDots) {
    EXPECT_EQ(FireBaseManager::RemoteConfigKey("1.2.5"), "android_asset_bundles_config_125");
    EXPECT_EQ(FireBaseManager::RemoteConfigKey("2.0"), "android_asset_bundles_config_20");
}

TEST_F(RemoteConfigTest, TheDefaultDocumentAnswersForThisVersion) {
    std::ifstream in(Application::contentPath() + "/remote_config.json");
    // No settings are replaced in this test, so the shipped content is read. It must have a key
    // for the current version, and raising the version without adding one fails here.
    EXPECT_TRUE(Json::parse(in).contains(Key())) << "content/remote_config.json lacks " << Key();
    FireBaseManager& front = Start();
    ASSERT_TRUE(FrameUntil(world, [&] { return front.is_fetch_with_firebase.load(); }));
    EXPECT_TRUE(front.is_result_fetch_result);
    EXPECT_FALSE(log.Contains(kFail));
}

TEST_F(RemoteConfigTest, ALateServerKeepsBothFlagsDownUntilItAnswers) {
    server.Reply("/config", 200, Json{{Key(), "bundle-7"}}.dump());
    server.Hold();
    UseRemoteConfig({{"url", server.url("/config")}});
    FireBaseManager& front = Start();
    // The server now holds the request, so the five seconds below are spent waiting for its answer
    // and not for the connection.
    ASSERT_TRUE(FrameUntil(world, [&] { return server.hits("/config") == 1; }));
    // Five seconds of game frames: the first form would have opened at 4 s.
    world.Step(5.0, 0.1);
    EXPECT_FALSE(front.is_result_fetch_result);
    EXPECT_FALSE(front.is_fetch_with_firebase);
    server.Release();
    ASSERT_TRUE(FrameUntil(world, [&] { return front.is_fetch_with_firebase.load(); }));
    EXPECT_TRUE(front.is_result_fetch_result);
    EXPECT_EQ(RemoteConfigService::GetValue(Key()), "bundle-7");
}

TEST_F(RemoteConfigTest, AnAnswerWithoutTheKeyStillCountsAsRead) {
    server.Reply("/config", 200, "{}");
    UseRemoteConfig({{"url", server.url("/config")}});
    FireBaseManager& front = Start();
    ASSERT_TRUE(FrameUntil(world, [&] { return front.is_fetch_with_firebase.load(); }));
    // A missing key reads as an empty text. The fetch itself succeeded, so callers can't take the
    // flag as proof that the key has a value.
    EXPECT_EQ(RemoteConfigService::GetValue(Key()), "");
}

TEST_F(RemoteConfigTest, AFailedFetchIsLoggedAndLeavesTheKeyUnread) {
    server.Reply("/broken", 500, "{}");
    server.Reply("/text", 200, "not json");
    server.Reply("/array", 200, "[1, 2]");
    // Nested deep enough that copying it on activation would overflow the stack.
    server.Reply("/deep", 200,
                 "{\"k\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
    const std::string urls[] = {
        server.url("/broken"),
        server.url("/text"),
        server.url("/array"),
        server.url("/deep"),
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusedPort()) + "/config",
        "file://no_such_config.json"};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        // A world per address, with its own front and log, so one address's flags and warning
        // cannot pass for the next one's. This is the world to step, not the fixture's.
        TestWorld scene;
        LogCapture fetchLog;
        UseRemoteConfig({{"url", url}});
        FireBaseManager* front =
            GameObject::Create("FireBaseManager")->AddComponent<FireBaseManager>();
        // Waits on the flag that also rises after a failure; the other one stays down and the wait
        // would run out.
        ASSERT_TRUE(FrameUntil(scene, [&] { return front->is_result_fetch_result.load(); }));
        EXPECT_FALSE(front->is_fetch_with_firebase);
        EXPECT_TRUE(fetchLog.Contains(LogLevel::Warning, kFail));
    }
}

TEST_F(RemoteConfigTest, BadSettingsAreReportedAndNothingIsFetched) {
    for (const Json& section : {Json::object(), Json{{"url", ""}}, Json{{"url", "ftp://x/c"}}}) {
        SCOPED_TRACE(section.dump());
        TestWorld scene;
        LogCapture settingsLog;
        UseRemoteConfig(section);
        FireBaseManager* front =
            GameObject::Create("FireBaseManager")->AddComponent<FireBaseManager>();
        // There is no flag to wait for here, so frames run for a fixed half second.
        scene.Step(0.5);
        EXPECT_TRUE(settingsLog.Contains(LogLevel::Error, "remoteConfig.url"));
        EXPECT_FALSE(front->is_result_fetch_result);
        EXPECT_FALSE(front->is_fetch_with_firebase);
    }
}

TEST_F(RemoteConfigTest, AFrontDestroyedDuringTheFetchIsNeverTouchedByIt) {
    server.Reply("/config", 200, "{}");
    server.Hold();
    UseRemoteConfig({{"url", server.url("/config")}});
    FireBaseManager& front = Start();
    ASSERT_TRUE(FrameUntil(world, [&] { return server.hits("/config") == 1; }));
    // After the next frame front is a dangling reference, so the end of the test only looks at the
    // shared pointer.
    Destroy(front.gameObject());
    world.Frame();
    server.Release();
    // The held answer arrives with its front already gone; these frames give it time to reach for
    // the front if it still could.
    world.Step(0.2);
    EXPECT_FALSE(FireBaseManager::me);
}

}  // namespace
