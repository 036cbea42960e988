#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"

namespace {
int g_presses = 0;
struct Listener : Component {
    void Press() { ++g_presses; }
};
}  // namespace

// A button can outlive the component it calls (a popup's object is
// destroyed while its buttons sit elsewhere): its clicks then go nowhere.
TEST(ButtonBind, ClicksReachTheTargetOnlyWhileItLives) {
    UiFixture ui;
    g_presses = 0;
    Button* button = ui.Box("Button", {400, 400}, {300, 300})->AddComponent<Button>();
    auto* listener = GameObject::Create("Listener")->AddComponent<Listener>();
    Bind(button, listener, &Listener::Press);
    ui.Tap({400, 400});
    EXPECT_EQ(g_presses, 1);

    Destroy(listener->gameObject());
    ui.Step(1.0 / 60);
    ui.Tap({400, 400});
    EXPECT_EQ(g_presses, 1);
}
