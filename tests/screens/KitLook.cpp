// Shows the kit's sample screens in a real window and writes one frame as a
// PNG, so that the look can be judged by eye:
//   xvfb-run -a -s "-screen 0 1080x2400x24" kit_look 540x960 menu /tmp/menu.png
// Views: menu, pressed (the play button held down), popup (the panel over
// the menu), icons (every icon and rank badge, large, on the panel colour).
#include <string>

#include "KitSample.h"
#include "LookWindow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/KitButton.h"
#include "screens/KitIcons.h"
#include "screens/KitStyle.h"
#include "screens/PopupBase.h"
#include "screens/ScreenKit.h"

int main(int argc, char** argv) {
    LookWindow::Args args;
    if (!LookWindow::ReadArgs(
            argc, argv, "usage: kit_look WIDTHxHEIGHT menu|pressed|popup|icons OUT.png", args))
        return 2;
    const std::string& view = args.view;
    constexpr int kFrame = 40;
    Engine engine;
    if (!LookWindow::Open(engine, "kit_look", args, kFrame)) return 1;

    GameObject* canvas = ScreenKit::CreateCanvas("Canvas")->gameObject();
    LookWindow::AddArena(canvas);
    KitSample::Menu menu = KitSample::BuildMenu(canvas);
    GameObject* popups = ScreenKit::Fill(canvas, "Popups");
    KitSample::Dialog dialog = KitSample::BuildPopup(popups);
    if (view == "popup") dialog.popup->Show();
    if (view == "icons") {
        menu.form->SetActive(false);
        auto* board = ScreenKit::Fill(canvas, "Board")->AddComponent<Image>();
        board->color = KitStyle::kPanel;
        for (int i = 0; i < KitIcons::kCount + KitIcons::kRanks; ++i) {
            Vector2 at{70.0f + (i % 4) * 250, -160.0f - (i / 4) * 250};
            if (i < KitIcons::kCount)
                ScreenKit::Icon(board->gameObject(), static_cast<KitIcon>(i), 200, {0, 1}, at);
            else
                ScreenKit::RankBadge(board->gameObject(), i - KitIcons::kCount, 200, {0, 1}, at);
        }
    }
    for (int frame = 0; frame <= kFrame; ++frame) {
        if (view == "pressed") menu.play->button->SetPressed(true);
        engine.Frame(1.0 / 60);
    }
    engine.NotifyQuit();
    return 0;
}
