/*
 * Wins matches, opens the share popup by tapping the button on the results, and checks which
 * pictures are kept and what is handed to the system for sharing. The fixture redirects the cache
 * folder and records opened URLs instead of opening them. A test calls OpenArenaMenu first, then
 * ShareFromResults once for each scene, with NextScene in between. The kept pictures must survive
 * those scene loads.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ScreenWorld.h"
#include "match/GameManager.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/Popup_EndGame.h"
#include "screens/Popup_ShareImage.h"
#include "screens/SocialSharing.h"

namespace {

// Searches depth first and returns the first match that is really visible. A button under a hidden
// parent is passed over, which is how the hidden result view's button is skipped. Null when none
// is shown.
GameObject* ShownShareButton(Transform& t) {
    GameObject* o = t.gameObject();
    if (o->name() == "BtnShare" && o->activeInHierarchy()) return o;
    for (int i = 0; i < t.childCount(); ++i)
        if (GameObject* found = ShownShareButton(*t.GetChild(i))) return found;
    return nullptr;
}

// Matches won one scene after another; each opens the share popup from the
// results' share button, as a player taps it.
class Sharing : public ::testing::Test {
  protected:
    ScreenWorld w;
    std::vector<std::string> opened;

    Sharing() {
        // Keeps the shared picture inside this world's data folder; the 1 replaces a value already
        // set in the environment.
        setenv("XDG_CACHE_HOME", (w.dataFolder() + "/cache").c_str(), 1);
        Device::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    ~Sharing() override {
        // The opener holds a pointer to this fixture, so it must be gone before the fixture is.
        Device::SetUrlOpener(nullptr);
        unsetenv("XDG_CACHE_HOME");
    }

    Popup_ShareImage& ShareFromResults() {
        w.form().BtnStart();
        w.Step(0.5);
        w.gm().stopGameByWin();
        EXPECT_TRUE(w.StepUntil(
            [this] { return w.gui().popup_EndGame && w.gui().popup_EndGame->isOpened; }));
        w.Step(2);
        // The arena's two result views each carry one; the shown one is tapped.
        GameObject* share = ShownShareButton(*w.gui().popup_EndGame->transform());
        EXPECT_NE(share, nullptr) << "no share button on the results";
        // The tap goes through the pointer, so it reaches the button only if nothing covers it. It
        // takes effect in the frames stepped below.
        if (share) w.pointer().Tap(ScreenWorld::CentreOf(*share));
        EXPECT_TRUE(w.StepUntil([this] {
            return w.gui().popup_ShareImage && w.gui().popup_ShareImage->isOpened;
        })) << "the share popup did not open";
        return *dynamic_cast<Popup_ShareImage*>(w.gui().popup_ShareImage.get());
    }

    void NextScene() {
        w.LoadScene(GUIManager::FormName(FormUI::FormGamePlay_0));
        // The screen manager and its form may not exist yet while the scene builds, so both are
        // tested before use.
        ASSERT_TRUE(w.StepUntil([] {
            GUIManager* gui = GUIManager::instance.get();
            return gui && gui->formGamePlay && gui->formGamePlay->isOpened;
        }));
        w.Step(1.2);
    }
};

TEST_F(Sharing, ThreeScenesKeepThreePicturesAndAFourthDropsTheOldest) {
    w.OpenArenaMenu();
    // Holding the pictures here keeps the dropped one alive too, so a new texture cannot take its
    // address and pass for it.
    std::vector<std::shared_ptr<Texture2D>> taken;
    for (int scene = 1; scene <= 4; ++scene) {
        if (scene > 1) NextScene();
        Popup_ShareImage& popup = ShareFromResults();
        taken.push_back(SocialSharing::instance->texture_camera_shot);
        const auto& ds = w.gm().ds;
        // The sizes run 1, 2, 3, 3 over the four scenes, and the index shown is one less: 0, 1, 2,
        // 2.
        ASSERT_EQ(ds.size(), size_t(std::min(scene, 3))) << "scene " << scene;
        EXPECT_EQ(ds.back(), taken.back()) << "the newest is last";
        EXPECT_EQ(popup.indexImg, int(ds.size()) - 1) << "the newest is shown";
        EXPECT_EQ(popup.btn_back->activeSelf(), scene > 1) << "scene " << scene;
        EXPECT_FALSE(popup.btn_next->activeSelf()) << "scene " << scene;
        if (scene == 3) {
            // Two steps back take the index from 2 to 0, the oldest picture, where only the way
            // forward is left.
            popup.Btn_BackImg();
            popup.Btn_BackImg();
            EXPECT_FALSE(popup.btn_back->activeSelf());
            EXPECT_TRUE(popup.btn_next->activeSelf());
            EXPECT_EQ(popup.img_show->sprite->texture, taken[0]);
        }
    }
    // The fourth picture pushed out the first, and the other three kept their order.
    EXPECT_EQ(w.gm().ds, (std::vector<std::shared_ptr<Texture2D>>{taken[1], taken[2], taken[3]}));
}

TEST_F(Sharing, SharingTwiceSharesTheSameFile) {
    w.OpenArenaMenu();
    Popup_ShareImage& popup = ShareFromResults();
    const std::string path = w.dataFolder() + "/cache/arena/shared_img.png";
    std::vector<std::string> files;
    for (int share = 0; share < 2; ++share) {
        popup.Btn_NativeShare();
        w.Step(0.1);
        // Read after each share, so that the second pass sees whatever that share left at the same
        // path.
        std::ifstream in(path, std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(opened, std::vector<std::string>(2, "file://" + path));
    // A PNG starts with an eight byte signature whose second to fourth bytes spell its name. The
    // size is asserted first because substr throws on an empty string.
    ASSERT_GT(files[0].size(), 8u);
    EXPECT_EQ(files[0].substr(1, 3), "PNG");
    EXPECT_EQ(files[0], files[1]);
}

}  // namespace
