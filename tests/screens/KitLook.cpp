// Shows the kit's sample screens in a real window and writes one frame as a
// PNG, so that the look can be judged by eye:
//   xvfb-run -a -s "-screen 0 1080x2400x24" kit_look 540x960 menu /tmp/menu.png
// Views: menu, pressed (the play button held down), popup (the panel over
// the menu), icons (every icon and rank badge, large, on the panel colour),
// pictures (every content picture with a symbol or a model: six across at
// 128 canvas units, 64 pixels in a 540 wide window, then four across at 240,
// as large as the ability offer shows one).
#include <cstdio>
#include <string>
#include <vector>

#include "KitSample.h"
#include "LookWindow.h"
#include "kit/KitButton.h"
#include "kit/KitIcons.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "persistence/GameContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/EndGamePicture.h"
#include "screens/PopupBase.h"

int main(int argc, char** argv) {
    LookWindow::Args args;
    if (!LookWindow::ReadArgs(
            argc, argv, "usage: kit_look WIDTHxHEIGHT menu|pressed|popup|icons|pictures OUT.png",
            args))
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
    if (view == "pictures") {
        std::string error;
        if (!GameContent::Load(Application::contentPath(), error)) {
            std::fprintf(stderr, "kit_look: %s\n", error.c_str());
            return 1;
        }
        menu.form->SetActive(false);
        // The arenas' sun, which lights the boss portraits.
        GameObject* sun = GameObject::Create("Directional Light");
        sun->transform()->SetEulerAngles({55, -35, 0});
        sun->AddComponent<Light>()->intensity = 0.8f;
        auto* board = ScreenKit::Fill(canvas, "Board")->AddComponent<Image>();
        board->color = KitStyle::kPanel;
        std::vector<std::string> names;
        for (const auto& [name, picture] : GameContent::instance().pictures)
            if (picture.symbol != PictureData::Symbol::None || !picture.model.empty())
                names.push_back(name);
        for (size_t i = 0; i < names.size(); ++i) {
            Image* small =
                EndGamePicture::Create(board->gameObject(), names[i], 128,
                                       -450.0f + float(i % 6) * 180, -60.0f - float(i / 6) * 160);
            Image* large =
                EndGamePicture::Create(board->gameObject(), names[i], 240,
                                       -390.0f + float(i % 4) * 260, -560.0f - float(i / 4) * 260);
            EndGamePicture::Show(small, names[i]);
            EndGamePicture::Show(large, names[i]);
        }
    }
    for (int frame = 0; frame <= kFrame; ++frame) {
        if (view == "pressed") menu.play->button->SetPressed(true);
        engine.Frame(1.0 / 60);
    }
    engine.NotifyQuit();
    return 0;
}
