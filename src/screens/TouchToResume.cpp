/*
 * Ends the global pause on a touch or Enter. Update polls the input and the layer's button calls
 * BtnResume; both lead to Resume, which clears GUIManager::isPause and hides the layer. Whoever
 * sets the pause has to show the layer.
 */
#include "screens/TouchToResume.h"

#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/Image.h"
#include "screens/GUIManager.h"
#include "screens/MatchPopupTemplates.h"

void TouchToResume::Update() {
    if (Input::GetMouseButtonDown(0) || Input::GetKeyDown(KeyCode::Return)) Resume();
}

// Does nothing if Update has already ended the pause for the same touch.
void TouchToResume::BtnResume() {
    if (GUIManager::isPause) Resume();
}

void TouchToResume::Resume() {
    GUIManager::isPause = false;
    gameObject()->SetActive(false);
}

GameObject* TouchToResume::Create(GameObject* parent) {
    GameObject* layer = ScreenKit::Widget(parent, "TouchToResume", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Stretches the layer over its parent; it was created with size zero.
    MatchPopupTemplates::FillParent(*layer);
    auto* dim = layer->AddComponent<Image>();
    dim->color = KitStyle::kDim;
    // The icon takes no touches, leaving them to the layer.
    ScreenKit::Icon(layer, KitIcon::Play, 200, {0.5f, 0.5f}, {0, 150})->raycastTarget = false;
    ScreenKit::Label(layer, "点击屏幕继续", KitStyle::kTitle, {0.5f, 0.5f}, {0, -40}, {1000, 120});
    auto* resume = layer->AddComponent<TouchToResume>();
    Ref<TouchToResume> self = resume;
    Bind(layer->AddComponent<Button>(), self, &TouchToResume::BtnResume);
    layer->SetActive(false);
    return layer;
}
