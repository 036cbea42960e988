/*
 * Builds a hidden caption card and fills it for a screenshot. Build, registered as the template,
 * makes the widgets and stores them in the component; Show later writes the name, place and score,
 * points the canvas at the given camera and makes the object active.
 */
#include "screens/Canvas_ScreenShot.h"

#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "screens/GUIManager.h"
#include "screens/Popup_EndGame.h"

namespace {

// The results popup counts places from 0, so a `top` of 4 gives 5; with no screen manager or no
// results popup the place is 1.
int Place() {
    GUIManager* gui = GUIManager::instance.get();
    auto* results = gui ? dynamic_cast<Popup_EndGame*>(gui->popup_EndGame.get()) : nullptr;
    return results ? results->top + 1 : 1;
}

void Build(GameObject& root) {
    using K = ScreenKit;
    auto* canvas = root.AddComponent<Canvas>();
    // The picture's own proportions (3:4), laid out like a screen of it.
    canvas->referenceResolution = {720, 960};
    auto* card = root.AddComponent<Canvas_ScreenShot>();
    card->canvas = canvas;
    GameObject* plate = K::Widget(&root, "Card", {0.5f, 0}, {0, 40}, {640, 170});
    K::Plate(plate, KitStyle::kPanel, 36);
    card->txt_name =
        K::Label(plate, "", KitStyle::kBody, {0.5f, 1}, {0, -20}, {600, 64}, KitStyle::kGold);
    K::Icon(plate, KitIcon::Crown, 64, {0.5f, 0}, {-90, 44});
    card->txt_value_kill = K::Label(plate, "", KitStyle::kNumber, {0.5f, 0}, {30, 18}, {240, 80});
    // Starts hidden; Show activates it once the texts are set.
    root.SetActive(false);
}

}  // namespace

void Canvas_ScreenShot::Show(const std::string& name, int score, Camera& camera) {
    if (Canvas* c = canvas.get()) c->worldCamera = &camera;
    if (Text* t = txt_name.get()) t->text = "#" + std::to_string(Place()) + " " + name;
    if (Text* t = txt_value_kill.get()) t->text = std::to_string(score);
    gameObject()->SetActive(true);
}

void Canvas_ScreenShot::Register() {
    Resources::Register(kTemplate, Build);
}
