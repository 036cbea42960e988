#include "kit/KitButton.h"

#include "kit/KitStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace {
constexpr Color kDimmedIcon{0.78f, 0.78f, 0.8f, 0.75f};
}  // namespace

void KitButton::SetInteractable(bool interactable) {
    if (Button* b = button.get()) b->interactable = interactable;
    Refresh();
}

void KitButton::SetColors(Color faceColour, Color edgeColour) {
    faceColor = faceColour;
    edgeColor = edgeColour;
    Refresh();
}

bool KitButton::looksDisabled() const {
    Button* b = button.get();
    return !b || !b->interactable || (b->isActiveAndEnabled() && !b->IsInteractable());
}

bool KitButton::looksPressed() const {
    Button* b = button.get();
    return b && b->isPressed() && !looksDisabled();
}

void KitButton::LateUpdate() {
    if (const UISystem* ui = UISystem::Current(); ui && !ui->RestylesThisFrame()) return;
    Refresh();
}

void KitButton::Refresh() {
    // Every frame for every button on screen: the groups above it are walked once.
    bool disabled = looksDisabled();
    Button* b = button.get();
    bool pressed = b && b->isPressed() && !disabled;
    if (RectTransform* f = face.get()) f->SetAnchoredPosition({0, pressed ? -depth : 0});
    // Held down, the face also darkens a little, so the press shows under the finger.
    Color held = Color::Lerp(faceColor, Color::black(), 0.08f);
    if (Image* i = faceImage.get())
        i->color = disabled ? KitStyle::kGrey : pressed ? held : faceColor;
    // The edge has the face's shape one depth lower: the sunk face covers it exactly.
    if (Image* i = edgeImage.get()) i->color = disabled ? KitStyle::kGreyEdge : edgeColor;
    if (Text* t = label.get()) {
        t->color = disabled ? KitStyle::kGreyText : labelColor;
        t->outlineColor = disabled ? KitStyle::kGreyEdge : edgeColor;
    }
    for (auto& icon : icons)
        if (Image* i = icon.get()) i->color = disabled ? kDimmedIcon : Color::white();
}
