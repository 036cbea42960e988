#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LocalHttpServer.h"
#include "ScreenWorld.h"
#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaveDate.h"
#include "platform/engine/Application.h"
#include "platform/json/Json.h"
#include "platform/services/HttpClient.h"
#include "scenes/ScreenScene.h"
#include "screens/FormGamePlay.h"
#include "services/NetworkTime.h"

namespace fs = std::filesystem;

namespace {
const int64_t kNetworkNow = 1727776800;  // 2024-10-01 10:00:00 UTC

// The shipped content, but the remote configuration and the clocks are a
// local server. The simulated ad network soon has a video to offer.
void UseLocalServices(const std::string& folder, LocalHttpServer& server) {
    fs::create_directories(folder);
    fs::create_symlink(fs::absolute(ARENA_CONTENT_DIR "/scenes"), folder + "/scenes");
    Json services = Json::parse(std::ifstream(ARENA_CONTENT_DIR "/services.json"));
    services["remoteConfig"] = {{"url", server.url("/config")}};
    services["networkTime"] = {{"url", server.url("/")}, {"worldTimeHost", server.url("")}};
    std::ofstream(folder + "/services.json") << services.dump();
    Application::SetContentPath(folder);
}

}  // namespace

// With a video to offer, the main menu measures the time since the saved
// offline date against the network's clock, once per run.
TEST(MainMenu, OfflineTimeIsMeasuredAgainstTheNetworkClock) {
    HttpClient::SetLoopbackOnly(true);
    LocalHttpServer server;
    server.Reply("/config", 200, "{}");
    server.Reply("/", 200, "", {{"Date", "Tue, 01 Oct 2024 10:00:00 GMT"}});
    ScreenWorld w([] { GameContent::instance().gameManager.isSkipTut = true; });
    UseLocalServices(w.dataFolder() + "/content", server);
    w.LoadScene(ScreenScene::kStartUpScene);
    ASSERT_TRUE(w.StepUntil([] { return DataLoader::isLoaded; }));
    w.save().timeOfflineEarning = SaveDate::Format(NetworkTime::ToLocal(kNetworkNow - 5400));
    ASSERT_TRUE(FrameUntil(
        w, [&] { return w.gm().isCheckedEarning; }, 20));
    EXPECT_EQ(w.gm().timeEarning_Base, 5400);
    EXPECT_EQ(w.gm().timeEarning_Playing, 0);
    EXPECT_TRUE(w.form().obj_Video->activeSelf()) << "the start-bigger offer is up";
    EXPECT_EQ(server.hits("/"), 1);
}
