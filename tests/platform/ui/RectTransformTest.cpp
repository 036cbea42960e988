/*
 * Checks where UI rectangles land on the screen and how the canvas picks its scale. The layout
 * tests place boxes in canvas units and compare pixels: at 540 x 960 against a reference of 1080 x
 * 1920, one unit is half a pixel. The canvas tests change the global screen size for each case and
 * set it back at the end, because later tests share it.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Screen.h"

TEST(RectTransform, AnchorsPivotAndSizeLayOutInsideTheParent) {
    UiFixture ui;
    // Parent: 400 x 200 at canvas (540, 960), pivot centre.
    GameObject* panel = ui.Box("Panel", {540, 960}, {400, 200});
    struct Case {
        const char* name;
        // The position moves the pivot away from the anchors, and the size is added to the span
        // between them. The panel covers (340, 860) to (740, 1060), so a stretched child with size
        // (-40, -20) is 360 x 180 and runs from (360, 870) to (720, 1050).
        Vector2 anchorMin, anchorMax, pivot, size, position;
        Vector2 min, max;  // expected corners in canvas units
    } cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {490, 935},
         {590, 985}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {100, 50},
         {10, -10},
         {350, 1000},
         {450, 1050}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -20},
         {0, 0},
         {360, 870},
         {720, 1050}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {340, 865}, {740, 895}},
    };
    for (const auto& c : cases) {
        GameObject* o = GameObject::Create(c.name, panel->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.size;
        rt->SetAnchoredPosition(c.position);
        Vector2 corners[4];
        rt->GetScreenCorners(corners);
        // Corner 0 is the lower left and corner 2 the upper right; the factor 0.5 turns canvas
        // units into pixels.
        EXPECT_NEAR(corners[0].x, c.min.x * 0.5f, 1e-3f) << c.name;
        EXPECT_NEAR(corners[0].y, c.min.y * 0.5f, 1e-3f) << c.name;
        EXPECT_NEAR(corners[2].x, c.max.x * 0.5f, 1e-3f) << c.name;
        EXPECT_NEAR(corners[2].y, c.max.y * 0.5f, 1e-3f) << c.name;
    }
}

TEST(RectTransform, ScaleAndRotationApplyAboutThePivot) {
    UiFixture ui;
    GameObject* o = ui.Box("Arrow", {200, 400}, {100, 20});
    // Doubled about its centre, the box is 200 wide and covers x from 100 to 300, so 290 is inside
    // and 310 outside.
    o->transform()->SetLocalScale({2, 2, 1});
    auto* rt = o->GetComponent<RectTransform>();
    EXPECT_TRUE(rt->ContainsScreenPoint(UiFixture::Px({290, 400})));
    EXPECT_FALSE(rt->ContainsScreenPoint(UiFixture::Px({310, 400})));
    // After a quarter turn the long side is vertical: y runs from 300 to 500 and x from 180 to
    // 220.
    o->transform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(rt->ContainsScreenPoint(UiFixture::Px({200, 490})));
    EXPECT_FALSE(rt->ContainsScreenPoint(UiFixture::Px({290, 400})));
}

TEST(Canvas, ScalesFromTheReferenceResolution) {
    UiFixture ui;
    auto* c = ui.canvas->GetComponent<Canvas>();
    struct Case {
        int w, h;
        // Match 0 follows the width and 1 the height: at 1080 x 2400 that gives 1080 / 1080 = 1 or
        // 2400 / 1920 = 1.25.
        float match, scale;
    } cases[] = {{540, 960, 0.5f, 0.5f},
                 {1080, 1920, 0.5f, 1},
                 {1080, 2400, 0, 1},
                 {1080, 2400, 1, 1.25f},
                 {720, 1280, 0.5f, 2.0f / 3}};
    for (const auto& k : cases) {
        Screen::SetSize(k.w, k.h);
        c->matchWidthOrHeight = k.match;
        EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-4f) << k.w << "x" << k.h << " match " << k.match;
        EXPECT_NEAR(c->size().x * c->scaleFactor(), k.w, 1e-2f);
    }
    Screen::SetSize(540, 960);
}

// Expand fits the whole reference and gives the extra length to one side:
// tall phones get height, wide windows get width.
TEST(Canvas, ExpandFitsTheReference) {
    UiFixture ui;
    auto* c = ui.canvas->GetComponent<Canvas>();
    c->screenMatchMode = Canvas::ScaleMode::Expand;
    struct Case {
        int w, h;
        Vector2 size;
    } cases[] = {{540, 960, {1080, 1920}}, {540, 1170, {1080, 2340}}, {1080, 1080, {1920, 1920}}};
    // The smaller of the two ratios becomes the scale. At 1080 x 1080 that is 1080 / 1920 =
    // 0.5625, and 1080 / 0.5625 makes the canvas 1920 units wide.
    for (const auto& k : cases) {
        Screen::SetSize(k.w, k.h);
        EXPECT_NEAR(c->size().x, k.size.x, 0.01f) << k.w << "x" << k.h;
        EXPECT_NEAR(c->size().y, k.size.y, 0.01f) << k.w << "x" << k.h;
    }
    Screen::SetSize(540, 960);
}
