#include <gtest/gtest.h>

#include <algorithm>

#include "KitSample.h"
#include "TestWorld.h"
#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "screens/PopupBase.h"

namespace {
// An axis-aligned rectangle with y growing upwards, so y0 is the bottom edge and y1 the top.
struct Box {
    float x0, y0, x1, y1;  // screen pixels
    // The comparisons are strict, so boxes that merely share an edge, such as 0 to 10 and 10 to
    // 20, do not overlap.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // The slack forgives rounding of up to half a pixel on each side unless the caller asks for a
    // tighter fit.
    bool Inside(const Box& o, float slack = 0.5f) const {
        return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
    }
};

// Starts from the first corner and widens over all four, so the order of the corners does not
// matter. The object must have a RectTransform, as the result of the lookup is used directly.
Box ScreenBox(const GameObject& o) {
    Vector2 c[4];
    o.GetComponent<RectTransform>()->GetScreenCorners(c);
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (auto& p : c)
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b;
}

// The screen size is set before the canvas is created, and the world steps once at the end so that
// frames have run before a test measures anything. The popup layer is added after the menu and its
// dialog stays hidden until a test shows it.
struct KitWorld : TestWorld {
    GameObject* canvas;
    KitSample::Menu menu;
    KitSample::Dialog dialog;
    explicit KitWorld(int width = 540, int height = 960) {
        Screen::SetSize(width, height);
        canvas = ScreenKit::CreateCanvas("Canvas")->gameObject();
        menu = KitSample::BuildMenu(canvas);
        dialog = KitSample::BuildPopup(ScreenKit::Fill(canvas, "Popups"));
        Step(0.1);
    }
    Vector2 Centre(const GameObject& o) {
        Box b = ScreenBox(o);
        return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
    }
};

}  // namespace

TEST(KitButton, PressSinksTheFaceOverTheEdgeAndReleaseClicks) {
    KitWorld w;
    KitButton* play = w.menu.play;
    int clicks = 0;
    play->button->onClick.AddListener([&] { ++clicks; });
    Vector2 raised = play->face->anchoredPosition();
    w.pointer().Press(w.Centre(*play->gameObject()));
    // The pointer acts on the widgets when frames run, so each press or release is followed by a
    // step before anything is read.
    w.Step(2.0 / 60);
    EXPECT_TRUE(play->looksPressed());
    // Sinking means a lower y by exactly depth, and the release below has to bring back the same
    // height.
    EXPECT_FLOAT_EQ(play->face->anchoredPosition().y, raised.y - play->depth);
    Box face = ScreenBox(*play->face->gameObject()),
        edge = ScreenBox(*play->edgeImage->gameObject());
    // The slack is 0.01 instead of the usual half pixel, so that even a thin strip of edge showing
    // under the sunk face fails.
    EXPECT_TRUE(edge.Inside(face, 0.01f)) << "the sunk face covers the edge";
    w.pointer().Release();
    w.Step(2.0 / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(play->face->anchoredPosition().y, raised.y);
}

// The price button is used because its label is gold, which shows that enabling restores the
// button's own look and not one common text colour.
TEST(KitButton, DisabledGreysOutKeepsItsPlaceAndIgnoresTaps) {
    KitWorld w;
    KitButton* b = w.menu.price;
    int clicks = 0;
    b->button->onClick.AddListener([&] { ++clicks; });
    Box before = ScreenBox(*b->gameObject());
    b->SetInteractable(false);
    w.pointer().Tap(w.Centre(*b->gameObject()));
    w.Step(3.0 / 60);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(b->looksDisabled());
    EXPECT_EQ(b->faceImage->color, KitStyle::kGrey);
    EXPECT_EQ(b->edgeImage->color, KitStyle::kGreyEdge);
    EXPECT_EQ(b->label->color, KitStyle::kGreyText);
    Box after = ScreenBox(*b->gameObject());
    EXPECT_FLOAT_EQ(after.x0, before.x0);
    EXPECT_FLOAT_EQ(after.y0, before.y0);

    b->SetInteractable(true);
    EXPECT_EQ(b->faceImage->color, KitStyle::kBlue);
    EXPECT_EQ(b->label->color, KitStyle::kGold) << "a price reads in gold again";
    // The same listener and the same spot now count a click, which proves that the earlier tap was
    // refused because of the disabled state and did not simply miss.
    w.pointer().Tap(w.Centre(*b->gameObject()));
    w.Step(3.0 / 60);
    EXPECT_EQ(clicks, 1);
}

// Runs that draw nothing restyle on presses and releases only: a button
// greyed behind the kit's back keeps its look until the next one, and a
// press still sinks the face that its release raises.
TEST(KitButton, WithoutEveryFrameRestylingLooksChangeOnPressAndRelease) {
    KitWorld w;
    UISystem::Current()->restylesEveryFrame = false;
    KitButton* play = w.menu.play;
    KitButton* price = w.menu.price;
    const Color face = price->faceImage->color;
    price->button->interactable = false;
    w.Step(3.0 / 60);
    EXPECT_EQ(price->faceImage->color, face);
    Vector2 raised = play->face->anchoredPosition();
    w.pointer().Press(w.Centre(*play->gameObject()));
    w.Step(2.0 / 60);
    EXPECT_EQ(price->faceImage->color, KitStyle::kGrey);
    EXPECT_FLOAT_EQ(play->face->anchoredPosition().y, raised.y - play->depth);
    w.pointer().Release();
    w.Step(2.0 / 60);
    EXPECT_FLOAT_EQ(play->face->anchoredPosition().y, raised.y);
}

// The same point is tapped twice, with the popup open and after it has closed. The second tap has
// to reach the play button, otherwise the first result could come from a tap that missed.
TEST(KitPopup, DimSwallowsTapsAndTheCloseButtonCloses) {
    KitWorld w;
    int plays = 0;
    w.menu.play->button->onClick.AddListener([&] { ++plays; });
    w.dialog.popup->Show();
    w.Step(0.5);
    w.pointer().Tap(w.Centre(*w.menu.play->gameObject()));
    w.Step(3.0 / 60);
    EXPECT_EQ(plays, 0) << "the menu behind the dim is out of reach";
    w.pointer().Tap(w.Centre(*w.dialog.shell.close->gameObject()));
    w.Step(3.0 / 60);
    EXPECT_FALSE(w.dialog.popup->isOpened);
    w.pointer().Tap(w.Centre(*w.menu.play->gameObject()));
    w.Step(3.0 / 60);
    EXPECT_EQ(plays, 1);
}

// At 9:16 and 19.5:9 every widget is on screen, the menu's buttons do not
// overlap each other, and each label fits its button.
TEST(KitLayout, HoldsAtBothRatios) {
    // Both heights belong to a width of 540: 540 * 16 / 9 = 960 and 540 * 19.5 / 9 = 1170.
    for (int height : {960, 1170}) {
        SCOPED_TRACE(testing::Message() << "540x" << height);
        KitWorld w(540, height);
        w.dialog.popup->Show();
        w.Step(0.5);  // past the pop-in
        Box screen{0, 0, 540, float(height)};
        for (Graphic* g : w.canvas->GetComponentsInChildren<Graphic>()) {
            GameObject* o = g->gameObject();
            if (o->GetComponent<RectTransform>()) {
                EXPECT_TRUE(ScreenBox(*o).Inside(screen)) << o->name() << " leaves the screen";
            }
        }
        // Starting j after i compares each pair once and no button with itself. The menu and the
        // dialog are passed in separately, since the open panel is meant to lie over the menu.
        auto noOverlap = [](const std::vector<KitButton*>& buttons) {
            for (size_t i = 0; i < buttons.size(); ++i)
                for (size_t j = i + 1; j < buttons.size(); ++j)
                    EXPECT_FALSE(ScreenBox(*buttons[i]->gameObject())
                                     .Overlaps(ScreenBox(*buttons[j]->gameObject())))
                        << buttons[i]->gameObject()->name() << " overlaps "
                        << buttons[j]->gameObject()->name();
        };
        noOverlap(w.menu.buttons);
        noOverlap(w.dialog.buttons);
        for (auto* list : {&w.menu.buttons, &w.dialog.buttons})
            for (KitButton* b : *list) {
                // A button may have no label, and then there is no text width to check.
                Text* t = b->label.get();
                if (!t) continue;
                {
                    // The preferred width is in canvas units while ScreenBox gives pixels, so it
                    // is scaled before the two are compared.
                    float wide =
                        t->preferredSize().x * w.canvas->GetComponent<Canvas>()->scaleFactor();
                    EXPECT_LE(wide, ScreenBox(*b->gameObject()).x1 - ScreenBox(*b->gameObject()).x0)
                        << t->text << " is wider than its button";
                }
            }
        Box panel = ScreenBox(*w.dialog.shell.panel.root);
        for (KitButton* b : w.dialog.buttons) {
            // The close button is left out, so it may reach over the panel's border. The screen
            // check above still covers it.
            if (b != w.dialog.shell.close) {
                EXPECT_TRUE(ScreenBox(*b->gameObject()).Inside(panel)) << b->gameObject()->name();
            }
        }
        // With y upwards, the top edge of play must be under half the height, 480 of 960, and the
        // bottom edge of the gold counter above 85 percent, 816 of 960.
        Box play = ScreenBox(*w.menu.play->gameObject());
        EXPECT_LT(play.y1, height / 2.0f) << "the play button sits in the lower part";
        EXPECT_GT(ScreenBox(*w.menu.gold.root).y0, height * 0.85f) << "gold stays at the top";
    }
}
