/*
 * Fills one fighter's label and keeps it matched to that fighter. setUpIndicator stores the link,
 * aims the LocationIndicator, colours the widgets and ends in UpdateText, which depends on that
 * link; OnReborn takes the same path again, so a respawned fighter's new name and points appear.
 * OnDeath just fades the label and leaves the link in place.
 */
#include "match/Indicator.h"

#include <string>

#include "match/CharacterBase.h"
#include "match/LocationIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"

namespace {
// Below this luminance a dark rim would swallow the name, so it gets a light one.
constexpr float kDarkName = 0.25f;
constexpr Color kDarkRim = Color::FromBytes(20, 22, 40, 220);
constexpr Color kLightRim = Color::FromBytes(240, 240, 248, 220);

float Luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}
}  // namespace

float Indicator::PlateWidth(int32_t point_gold) {
    // The bounds fall between digit counts: 9 gives 340, 10 and 99 give 385, 100 gives 430.
    if (point_gold > 99) return kPlateWidth3;
    if (point_gold >= 10) return kPlateWidth2;
    return kPlateWidth1;
}

void Indicator::setUpIndicator(CharacterBase* Char) {
    data = Char;
    if (!Char) return;
    if (LocationIndicator* place = locationIndicator.get()) {
        GameObject* crown = Char->obj_Crown.get();
        place->SetTarget(Char->obj_CenterIndicator.get(), crown ? crown->transform() : nullptr);
        if (!place->enabled()) place->SetEnabled(true);
    }
    for (auto& image : imageRenders)
        if (image) image->color = Char->color;
    if (Text* name = txt_NamePlayer.get()) {
        name->color = Char->color;
        // Pure blue has a luminance of 0.07 and gets the light rim; pure green, at 0.72, gets the
        // dark one.
        name->outlineColor = Luminance(Char->color) < kDarkName ? kLightRim : kDarkRim;
        name->text = Char->namePlayer;
    }
    UpdateText();
    gameObject()->SetActive(true);
}

void Indicator::UpdateText() {
    const CharacterBase* shown = data.get();
    if (!shown) return;
    if (txt_KillCount) txt_KillCount->text = std::to_string(shown->point_gold);
    if (auto* rt = img_BGKill ? img_BGKill->GetComponent<RectTransform>() : nullptr) {
        rt->sizeDelta.x = PlateWidth(shown->point_gold);
        // At plateScale 0.1 a 340 by 230 plate gives a half size of 17 by 11.5.
        plateHalfSize = rt->sizeDelta * (plateScale / 2);
    }
}

void Indicator::OnDeath() {
    if (twn_Alpha) twn_Alpha->PlayReverse();
}

void Indicator::OnReborn(CharacterBase* Char) {
    if (twn_Alpha) twn_Alpha->PlayForward();
    setUpIndicator(Char);
}
