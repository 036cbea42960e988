#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ScreenWorld.h"
#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "presentation/CharacterModel.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"

namespace {
using W = ScreenWorld;

GameObject& Find(const GameObject& root, const char* path) {
    Transform* t = root.transform()->Find(path);
    if (!t) throw std::runtime_error(std::string("no widget ") + path);
    return *t->gameObject();
}

// A match started with the play button, the player hard to kill so that the
// opponents cannot end it.
struct ArenaMatch {
    ScreenWorld w;
    ArenaMatch() {
        w.OpenArenaMenu();
        w.pointer().Tap(W::CentreOf(w.FormWidget("Bottom/BtnStart")));
        w.Step(0.5);
        player().Hp = player().HpMax = 1000;
    }
    PlayerController& player() { return *w.gui().playerInstance; }
    Vector3 at() { return player().transform()->position(); }
    // Holds the pointer down at `from`, drags it by `by` and lets go after `seconds`.
    void Drag(Vector2 from, Vector2 by, double seconds) {
        w.pointer().Press(from);
        w.pointer().MoveTo(from + by * 0.5f);
        w.pointer().MoveTo(from + by);
        w.Step(seconds);
        w.pointer().Release();
        w.Step(0.05);
    }
};
}  // namespace

// The finger on a HUD button or on an open popup belongs to the widgets:
// the fighter neither runs nor drops the throw it is winding up.
TEST(MatchTouch, PressesOnTheHudAndOnAPopupNeitherSteerNorCancelAThrow) {
    ArenaMatch m;
    ASSERT_TRUE(m.w.gm().isGameRunning);
    Vector3 start = m.at();
    m.Drag(W::CentreOf(m.w.FormWidget("Hud/BtnPause")), {0, -4}, 0.4);
    EXPECT_LT(Vector3::Distance(m.at(), start), 0.01f) << "holding the pause button";
    PopupBase* popup = nullptr;
    ASSERT_TRUE(m.w.StepUntil([&] {
        popup = m.w.gui().popup_Pause.get();
        return popup && popup->isOpened;
    }));

    start = m.at();
    m.Drag({270, 480}, {0, 150}, 0.5);
    EXPECT_LT(Vector3::Distance(m.at(), start), 0.01f) << "dragging across the popup";

    // An opponent stands within reach; the player starts its throw.
    Leader& rival = *m.w.gui().listAllChar.at(1)->leader;
    if (rival.thisAgent) rival.thisAgent->SetEnabled(false);
    rival.transform()->SetPosition(m.at() + Vector3(0, 0, 2));
    ASSERT_TRUE(m.w.StepUntil([&] { return m.player().isPlayingAttackAnim; }, 1));
    GameObject& sound = Find(*popup->gameObject(), "Shell/Panel/Body/Sound");
    GameObject& shown =
        Find(sound, "Sound_On").activeSelf() ? Find(sound, "Sound_On") : Find(sound, "Sound_Off");
    m.w.pointer().Tap(W::CentreOf(shown));
    bool ran = false, dropped = false;
    for (double t = 0; t < 0.45; t += 1.0 / 60) {  // past the wind-up of an ultimate as well
        m.w.Frame();
        ran = ran || m.player().ani == Ani_State::Run;
        dropped = dropped || !m.player().isPlayingAttackAnim;
    }
    EXPECT_FALSE(ran);
    EXPECT_FALSE(dropped) << "the throw was cancelled";
    EXPECT_FALSE(m.player().characterModel->weapon->activeSelf()) << "the throw went on";
}
