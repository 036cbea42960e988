/*
 * Ties three popup paths to the functions that build their templates and supplies pieces that
 * popup layouts share: two video pictures, a click sound and a root stretched over its parent.
 * Both pictures come from one icon; the grey one is computed from the other's pixels on first use
 * and then kept.
 */
#include "screens/MatchPopupTemplates.h"

#include <cstdint>

#include "kit/KitIcons.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "screens/Popup_EndGame.h"
#include "screens/Popup_Revive.h"
#include "screens/Popup_SelectAbility.h"

void MatchPopupTemplates::RegisterMatchPopups() {
    Resources::Register("Popup/Popup_EndGame", Popup_EndGame::BuildTemplate);
    Resources::Register("Popup/Popup_Revive", Popup_Revive::BuildTemplate);
    Resources::Register("Popup/Popup_SelectAbility", Popup_SelectAbility::BuildTemplate);
}

std::shared_ptr<Sprite> MatchPopupTemplates::VideoOn() {
    return KitIcons::Get(KitIcon::Video);
}

std::shared_ptr<Sprite> MatchPopupTemplates::VideoOff() {
    // Painted once from the video mark: grey and a little faded, so the
    // button reads as "no video yet" while keeping its shape.
    static std::shared_ptr<Sprite> off = [] {
        std::shared_ptr<Sprite> on = VideoOn();
        const Texture2D& source = *on->texture;
        auto grey = std::make_shared<Texture2D>(source.width(), source.height());
        std::vector<uint8_t>& out = grey->rawData();
        const std::vector<uint8_t>& in = source.rawData();
        // Walks four bytes per pixel. The bound checks both buffers, so an incomplete last pixel
        // is left alone.
        for (size_t i = 0; i + 3 < in.size() && i + 3 < out.size(); i += 4) {
            // The weights add up to 100, which keeps the result within a byte: white stays 255 and
            // pure red gives 255 * 30 / 100 = 76.
            const auto luma = uint8_t((in[i] * 30 + in[i + 1] * 59 + in[i + 2] * 11) / 100);
            out[i] = out[i + 1] = out[i + 2] = luma;
            // Three quarters of the alpha, so 255 becomes 191 and transparent pixels stay
            // transparent.
            out[i + 3] = uint8_t(in[i + 3] * 3 / 4);
        }
        grey->Apply();
        return Sprite::Create(grey);
    }();
    return off;
}

AudioSource* MatchPopupTemplates::ClickSound(GameObject& root) {
    auto* click = ScreenKit::Widget(&root, "Click", {0.5f, 0.5f}, {0, 0}, {0, 0})
                      ->AddComponent<AudioSource>();
    click->clip = AudioSystem::Clip("click");
    return click;
}

RectTransform* MatchPopupTemplates::FillParent(GameObject& root) {
    auto* rt = root.GetComponent<RectTransform>();
    if (!rt) rt = root.AddComponent<RectTransform>();
    // Anchors on opposite corners with a zero sizeDelta make the rect exactly as large as its
    // parent, and keep it so when the parent resizes.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return rt;
}
