#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/SaveDate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "scenes/ScreenScene.h"
#include "screens/GUIManager.h"
#include "screens/Popup_EndGame.h"
#include "screens/Tutorial.h"

namespace {

// A new player's first start, into the tutorial's running match.
void IntoTheCourse(ScreenWorld& w) {
    w.LoadScene(ScreenScene::kStartUpScene);
    ASSERT_TRUE(w.StepUntil([&] {
        return SceneManager::activeSceneName() == "FormTutorial" && GameManager::instance &&
               w.gm().isGameRunning;
    }));
}

std::vector<Leader*> Opponents(ScreenWorld& w) {
    std::vector<Leader*> out;
    const auto& fighters = w.gui().listAllChar;
    for (size_t k = 1; k < fighters.size(); ++k) out.push_back(fighters[k]->leader.get());
    return out;
}

void StandIn(ScreenWorld& w, const char* zone) {
    GameObject* z = GameObject::Find(zone);
    ASSERT_NE(z, nullptr) << zone;
    w.gui().playerInstance->transform()->SetPosition(
        Vector3::Scale(z->transform()->position(), {1, 0, 1}));
}

bool ResultsUp(ScreenWorld& w) {
    auto* results = static_cast<Popup_EndGame*>(w.gui().popup_EndGame.get());
    return results && results->isOpened;
}

TEST(Tutorial, OpponentsStandStillAndThePlayerAimsAtTheNearest) {
    ScreenWorld w;
    IntoTheCourse(w);
    std::vector<Leader*> opponents = Opponents(w);
    ASSERT_EQ(opponents.size(), 3u);
    std::vector<Vector3> at;
    for (Leader* o : opponents) at.push_back(o->transform()->position());
    GameObject* zone = GameObject::Find("EndTut_0");
    GameObject* first = GameObject::Find("obj_Arrow_0");
    ASSERT_TRUE(zone && first);
    ASSERT_EQ(GameObject::Find("obj_Arrow_2"), nullptr) << "hidden until the course zone";
    // Into the course zone, in reach of the first opponent.
    StandIn(w, "EndTut_0");
    w.Step(3);
    for (size_t i = 0; i < opponents.size(); ++i) {
        EXPECT_LT(Vector3::Distance(opponents[i]->transform()->position(), at[i]), 0.01f) << i;
        EXPECT_EQ(opponents[i]->ani, Ani_State::Free_Idle) << i;
        EXPECT_EQ(opponents[i]->idGun, 0) << i;
    }
    EXPECT_EQ(w.gui().playerInstance->charMinDistance.get(), opponents[0]);
    // The course zone gave way to the arrow on to the exit.
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_NE(GameObject::Find("obj_Arrow_2"), nullptr);
}

// The exit books the tutorial done, as of now, and leads straight into the
// first arena match, without the results. The last opponent falling on the
// way out finds the match over and books nothing more.
TEST(Tutorial, TheExitLeadsStraightIntoTheArena) {
    ScreenWorld w;
    IntoTheCourse(w);
    LocalDateTime now = SaveDate::Make(2026, 5, 4, 10, 0, 0);
    SaveDate::SetClock([&now] { return now; });
    struct RealClockAfter {
        ~RealClockAfter() { SaveDate::SetClock(nullptr); }
    } realClockAfter;
    StandIn(w, "EndTut_1");
    w.Step(0.1);
    EXPECT_TRUE(w.save().isTutCompleted);
    EXPECT_EQ(w.save().idMode, 1);
    EXPECT_EQ(w.save().timeCompletedTutorial, "04/05/2026 10:00:00");
    now += std::chrono::seconds(30);
    for (Leader* o : Opponents(w)) o->Hp = 0;
    w.Step(0.1);
    EXPECT_EQ(w.save().timeCompletedTutorial, "04/05/2026 10:00:00");
    EXPECT_FALSE(ResultsUp(w));
    ASSERT_TRUE(w.StepUntil([] { return SceneManager::activeSceneName() == "FormGamePlay_0"; }));
    w.Step(0.2);
    EXPECT_TRUE(w.gm().isGameRunning);
    ASSERT_TRUE(w.gui().tutorial);
    EXPECT_TRUE(w.gui().tutorial->activeSelf()) << "the hint shows at the arena's start";
}

// Every opponent down wins: the results show their tutorial view. A fallen
// opponent lies a moment before it goes. Walking into the exit after the win
// changes nothing.
TEST(Tutorial, EveryOpponentDownOpensTheTutorialResultsOnce) {
    ScreenWorld w;
    IntoTheCourse(w);
    std::vector<Leader*> opponents = Opponents(w);
    opponents[0]->Hp = 0;
    w.Step(0.5);
    EXPECT_TRUE(opponents[0]->gameObject()->activeSelf()) << "still lying";
    EXPECT_EQ(opponents[0]->ani, Ani_State::Dead_Dead);
    w.Step(2);
    EXPECT_FALSE(opponents[0]->gameObject()->activeSelf());
    EXPECT_FALSE(w.save().isTutCompleted);

    for (Leader* o : opponents) o->Hp = 0;
    w.Step(0.05);
    EXPECT_TRUE(w.gm().isGameEnded);
    EXPECT_TRUE(w.save().isTutCompleted);
    EXPECT_EQ(w.save().idMode, -1) << "the results move the mode on";
    const std::string booked = w.save().timeCompletedTutorial;
    StandIn(w, "EndTut_1");
    ASSERT_TRUE(w.StepUntil([&] { return ResultsUp(w); }));
    auto& results = static_cast<Popup_EndGame&>(*w.gui().popup_EndGame);
    EXPECT_TRUE(results.obj_TutMode->activeSelf());
    EXPECT_FALSE(results.obj_SurvivalMode->activeSelf());
    EXPECT_EQ(SceneManager::activeSceneName(), "FormTutorial");
    EXPECT_FALSE(w.gui().isChangeForm) << "the exit found the match over";
    EXPECT_EQ(w.save().timeCompletedTutorial, booked);
    EXPECT_EQ(w.save().idMode, 1);
}

// The hint hides while the finger is down and comes back when it lifts;
// after the third press it goes for good. A player who has done well (a
// best place of 6th or better in mode 0, a best score above 4 in mode 1)
// loses it at the first press.
TEST(Tutorial, TheHintCountsPressesAndGoesAfterTheThird) {
    struct Case {
        int32_t top0, bestCore1;
        int pressesShown;  // presses after which it still shows
    };
    for (const Case c : {Case{6, 4, 2}, Case{5, 0, 0}, Case{6, 5, 0}}) {
        ScreenWorld w;
        IntoTheCourse(w);
        (*w.save().gameMode)[0].top = c.top0;
        (*w.save().gameMode)[1].bestCore = c.bestCore1;
        GameObject& hint = *w.gui().tutorial;
        auto& tutorial = *hint.GetComponent<Tutorial>();
        ASSERT_TRUE(hint.activeSelf());
        const Vector2 spot{540, 1400};
        for (int press = 1; press <= 4; ++press) {
            w.pointer().Press(spot);
            w.Step(0.1);
            if (hint.activeSelf()) {
                EXPECT_FALSE(tutorial.obj_All->activeSelf()) << press;
            }
            w.pointer().Release();
            w.Step(0.1);
            EXPECT_EQ(hint.activeSelf(), press <= c.pressesShown)
                << c.top0 << " " << c.bestCore1 << " " << press;
            if (hint.activeSelf()) {
                EXPECT_TRUE(tutorial.obj_All->activeSelf()) << press;
            }
        }
        EXPECT_EQ(tutorial.amountRelease, c.pressesShown + 1);
    }
}

}  // namespace

// The hint pictures what the player last steered with: a press counts
// alike from the mouse, the keys and the stick.
TEST(Tutorial, TheHintPicturesTheDeviceLastUsed) {
    ScreenWorld w;
    IntoTheCourse(w);
    GameObject& hint = *w.gui().tutorial;
    auto& tutorial = *hint.GetComponent<Tutorial>();
    const auto hand = tutorial.img_Hand->sprite;
    w.pointer().HoldKey(KeyCode::Left);
    w.Step(0.1);
    w.pointer().ReleaseKey(KeyCode::Left);
    w.Step(0.1);
    const auto keys = tutorial.img_Hand->sprite;
    EXPECT_NE(keys, hand);
    w.pointer().TiltStick({0, 1});
    w.Step(0.1);
    w.pointer().TiltStick({0, 0});
    w.Step(0.1);
    ASSERT_TRUE(hint.activeSelf());
    EXPECT_TRUE(tutorial.obj_All->activeSelf());
    EXPECT_NE(tutorial.img_Hand->sprite, keys);
    EXPECT_NE(tutorial.img_Hand->sprite, hand);
    EXPECT_EQ(tutorial.amountRelease, 2);
    w.pointer().Tap({540, 1400});
    w.Step(0.1);
    EXPECT_EQ(tutorial.img_Hand->sprite, hand);
}
