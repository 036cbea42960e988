/*
 * Checks that the Enter key presses the right button of the popup on top: the decline of the
 * revive, or the continue of the results view shown. Each test puts the popup on the popup layer,
 * sends the key and looks at what the press caused.
 */
#include <gtest/gtest.h>

#include "MatchPopupWorld.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "screens/GUIManager.h"
#include "screens/Popup_EndGame.h"
#include "screens/Popup_Revive.h"

namespace {
class PopupKeys : public MatchPopupWorld {
  protected:
    // Brings `popup` up on the popup layer, as the screen manager does.
    void OnTop(PopupBase& popup) {
        popup.transform()->SetParent(gui->popupCanvas->transform());
        popup.Show();
    }
    void Enter() {
        world.pointer().PressKey(KeyCode::Return);
        // Two frames of 1/60 s, so the press is handled before the test looks.
        world.Step(2.0 / 60);
    }
};
}  // namespace

TEST_F(PopupKeys, EnterDeclinesTheRevive) {
    Popup_Revive* p = Revive();
    int ended = 0;
    p->Prepare(save().rank, [&ended] { ++ended; });
    OnTop(*p);
    Enter();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(player->isRebornCount, 0);
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(PopupKeys, EnterPressesTheResultsContinueOfTheViewShown) {
    save().idMode = 2;  // the Zombie City day view: on to the next day
    Popup_EndGame* p = EndGame();
    OnTop(*p);
    Enter();
    EXPECT_TRUE(forms.empty()) << "nothing to press before the continue shows";
    // Lets the delayed continue appear; the earlier press must have had no effect.
    world.Step(3);
    Enter();
    EXPECT_EQ(forms, std::vector<FormUI>{FormUI::FormZombieCity});
}
