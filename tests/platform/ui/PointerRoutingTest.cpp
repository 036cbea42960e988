/*
 * Sends simulated pointer and key input to a headless UI and checks which widget reacts. Points
 * are given in canvas units and turned into screen pixels by UiFixture::Px(), and the world must
 * be stepped before the effect of an input can be checked. The tests cover overlapping buttons,
 * what blocks or passes a press, cancelled presses, toggles, scrolling, canvases drawn into a
 * texture, and steering keys. Buttons supplies the overlapping pair and counts the clicks on each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "UiFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISystem.h"

namespace {
// Lower covers x 250 to 550 and upper 350 to 650, at the same height. So x 450 hits both, and x
// 300 hits just the lower one.
struct Buttons : UiFixture {
    int lowerClicks = 0, upperClicks = 0;
    GameObject* lower;
    GameObject* upper;
    Buttons() {
        // Two overlapping buttons; the later sibling is drawn on top.
        lower = Box("Lower", {400, 400}, {300, 300});
        upper = Box("Upper", {500, 400}, {300, 300});
        // The listeners capture `this`, so a Buttons object must stay where it was constructed.
        lower->AddComponent<Button>()->onClick.AddListener([this] { ++lowerClicks; });
        upper->AddComponent<Button>()->onClick.AddListener([this] { ++upperClicks; });
    }
};
}  // namespace

TEST(PointerRouting, APressGoesToTheTopmostButtonOnly) {
    Buttons ui;
    ui.Tap({450, 400});  // where both overlap
    EXPECT_EQ(ui.upperClicks, 1);
    EXPECT_EQ(ui.lowerClicks, 0);
    ui.Tap({300, 400});  // only the lower one
    EXPECT_EQ(ui.lowerClicks, 1);
    // The first sibling is drawn first, which puts the former upper button underneath.
    ui.upper->transform()->SetAsFirstSibling();
    ui.Tap({450, 400});
    EXPECT_EQ(ui.lowerClicks, 2) << "reordering the siblings changes who is on top";
    ui.Tap({900, 1500});  // nothing there
    // Two lower clicks and one upper click from before; the tap on empty canvas adds none.
    EXPECT_EQ(ui.lowerClicks + ui.upperClicks, 3);
}

// What stops a click, and what lets the press through to the button below.
TEST(PointerRouting, InteractableAndCanvasGroupsGateTheButtons) {
    // `upper` and `lower` are the clicks expected after one tap on the overlap. 0, 0 means that
    // the upper button swallows the press without reacting; 0, 1 means that it reaches the button
    // below.
    struct Case {
        const char* name;
        void (*setUp)(GameObject* upper);
        int upper, lower;
    } cases[] = {
        {"not interactable still covers the one below",
         [](GameObject* u) { u->GetComponent<Button>()->interactable = false; }, 0, 0},
        {"group not interactable",
         [](GameObject* u) { u->AddComponent<CanvasGroup>()->interactable = false; }, 0, 0},
        {"group lets raycasts through",
         [](GameObject* u) { u->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 0, 1},
        {"switched off", [](GameObject* u) { u->SetActive(false); }, 0, 1},
        {"transparent but present",
         [](GameObject* u) { u->AddComponent<CanvasGroup>()->alpha = 0; }, 1, 0},
    };
    for (const auto& c : cases) {
        // New buttons for each case, so neither counts nor changed settings carry over.
        Buttons ui;
        c.setUp(ui.upper);
        ui.Tap({450, 400});
        EXPECT_EQ(ui.upperClicks, c.upper) << c.name;
        EXPECT_EQ(ui.lowerClicks, c.lower) << c.name;
    }
}

TEST(PointerRouting, ReleasingElsewhereCancelsAndTheRawPointerStaysReadable) {
    Buttons ui;
    ui.pointer().Press(UiFixture::Px({450, 400}));
    ui.Step(1.0 / 60);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the game still sees the press";
    // The raw button reads as down even over a widget, so this flag is what tells a press on the
    // UI from one on the game.
    EXPECT_TRUE(UISystem::Current()->pressStartedOnWidget());
    EXPECT_TRUE(ui.upper->GetComponent<Button>()->isPressed());
    ui.pointer().MoveTo(UiFixture::Px({900, 1500}));
    ui.pointer().Release();
    ui.Step(3.0 / 60);
    EXPECT_EQ(ui.upperClicks, 0);
    EXPECT_FALSE(ui.upper->GetComponent<Button>()->isPressed());
}

TEST(PointerRouting, TogglesFlipAndReport) {
    UiFixture ui;
    GameObject* box = ui.Box("Sound", {300, 300}, {120, 120});
    GameObject* check = ui.Box("Check", {0, 0}, {80, 80}, box);
    auto* toggle = box->AddComponent<Toggle>();
    toggle->graphic = check->GetComponent<Image>();
    std::vector<bool> reported;
    toggle->onValueChanged.AddListener([&](bool on) { reported.push_back(on); });
    ui.Tap({300, 300});
    ui.Tap({300, 300});
    // The first report is false because a new toggle starts switched on.
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    // The second tap left it on, so this is a real change: the check mark is hidden, but no third
    // report arrives.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->activeSelf());
    EXPECT_EQ(reported.size(), 2u);
}

// A drag that starts on a button inside a scroll view scrolls instead of clicking.
TEST(PointerRouting, DraggingAScrollViewMovesItsContentWithinLimits) {
    UiFixture ui;
    GameObject* view = ui.Box("View", {540, 960}, {600, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = ui.Box("Content", {0, 0}, {600, 1000}, view);
    auto* crt = content->GetComponent<RectTransform>();
    // Anchor and pivot at the top centre make y = 0 mean that the content's top meets the view's
    // top; y grows as the content scrolls up.
    crt->anchorMin = crt->anchorMax = {0.5f, 1};
    crt->pivot = {0.5f, 1};
    crt->SetAnchoredPosition({0, 0});
    scroll->content = crt;
    int clicks = 0;
    GameObject* item = ui.Box("Item", {0, -100}, {500, 100}, content);
    item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    ui.pointer().Press(UiFixture::Px({540, 1060}));
    // Ten moves of 30 units add up to the 300 expected below.
    for (int i = 1; i <= 10; ++i) ui.pointer().MoveTo(UiFixture::Px({540, 1060 + 30.0f * i}));
    ui.pointer().Release();
    ui.Step(14.0 / 60);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(crt->anchoredPosition().y, 300, 1);

    // Another 900 units would lead to 1200, but content of 1000 in a view of 400 can scroll by 600
    // at most.
    ui.pointer().Press(UiFixture::Px({540, 1000}));
    ui.pointer().MoveTo(UiFixture::Px({540, 1900}));
    ui.pointer().Release();
    ui.Step(5.0 / 60);
    EXPECT_NEAR(crt->anchoredPosition().y, 600, 1) << "no further than the content's end";
    // 990 units down from 600 would end at -390, so the lower limit of 0 applies.
    ui.pointer().Press(UiFixture::Px({540, 1000}));
    ui.pointer().MoveTo(UiFixture::Px({540, 10}));
    ui.pointer().Release();
    ui.Step(5.0 / 60);
    EXPECT_NEAR(crt->anchoredPosition().y, 0, 1) << "no gap above the start";
}

// A caption card drawn into a screenshot camera's picture is not on the screen.
TEST(PointerRouting, ACanvasDrawnIntoACameraTargetTakesNoPointer) {
    Buttons ui;
    GameObject* shot = GameObject::Create("Shot Camera");
    auto* camera = shot->AddComponent<Camera>();
    camera->targetTexture = std::make_shared<RenderTexture>(540, 540);
    GameObject* card = GameObject::Create("Card");
    auto* canvas = card->AddComponent<Canvas>();
    canvas->worldCamera = camera;
    // The higher order and the huge cover would win the tap if this canvas took part in pointer
    // routing.
    canvas->sortingOrder = 10;
    GameObject* cover = GameObject::Create("Cover", card->transform());
    cover->AddComponent<RectTransform>()->sizeDelta = {4000, 4000};
    int clicks = 0;
    cover->AddComponent<Image>();
    cover->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    ui.Tap({450, 400});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ui.upperClicks, 1);
    // Width gives 540 / 1080 = 0.5 and height 540 / 1920 = 0.28125; the root of their product is
    // 0.375.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), std::sqrt(0.5f * 540.0f / 1920.0f))
        << "scaled to the target";
}

TEST(PointerRouting, SteeringKeysPressNoWidget) {
    UiFixture ui;
    int clicks = 0;
    GameObject* middle = ui.Box("Middle", {540, 960}, {1000, 1000});
    middle->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    ui.pointer().HoldKey(KeyCode::Down);
    ui.Step(3.0 / 60);
    // Shows that the held key does act as a press; without that, zero clicks would prove nothing.
    ASSERT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(UISystem::Current()->pressStartedOnWidget());
    ui.pointer().ReleaseKey(KeyCode::Down);
    ui.Step(2.0 / 60);
    EXPECT_EQ(clicks, 0);
    // A real tap on the same button does click, so it was the key that got ignored, not the button
    // that was dead.
    ui.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}
