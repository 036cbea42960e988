#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

class CharacterBase;
class Image;
class LocationIndicator;
class Text;
class TweenAlpha;

// A fighter's name and kill points above it, and its edge arrow when off
// screen: this part holds the content (name, colour, kill points) and the
// link to the fighter; `locationIndicator` places it. Idle (hidden) until
// set up; the widgets are made by IndicatorLayer.
class Indicator : public Component {
  public:
    // Widths of the kill-point plate for one, two and three or more digits,
    // in the plate's own units.
    static constexpr float kPlateWidth1 = 340, kPlateWidth2 = 385, kPlateWidth3 = 430;

    Ref<LocationIndicator> locationIndicator;
    Ref<CharacterBase> data;               // the fighter shown
    std::vector<Ref<Image>> imageRenders;  // tinted with the fighter's colour
    Ref<Image> img_BGKill;                 // its width follows the count
    Ref<Text> txt_KillCount;               // point_gold in digits
    Ref<Text> txt_NamePlayer;              // the name, in the fighter's colour
    Ref<TweenAlpha> twn_Alpha;             // fades the whole indicator
    float plateScale = 1;                  // the plate's units per label unit
    Vector2 plateHalfSize;                 // label units; follows the count

    // Binds to `Char` and shows the indicator; a null fighter binds nothing.
    void setUpIndicator(CharacterBase* Char);
    void UpdateText();
    void OnDeath();
    // Fades in again and binds to `Char` (the respawned fighter).
    void OnReborn(CharacterBase* Char);

    static float PlateWidth(int32_t point_gold);
};
