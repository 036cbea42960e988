#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;
class Image;
class Text;

// A property upgrade card of Zombie City: value, price and buy button, or
// the max mark once fully upgraded.
class Card_Property : public Component {
  public:
    int id = 0;
    int type = 0;
    Ref<Image> icon;
    Ref<Text> txt_Value;
    Ref<Text> txt_Cost;
    Ref<Image> img_Button;
    Ref<GameObject> obj_BtnBuy;
    Ref<GameObject> obj_Max;

    // The button greys out when the price cannot be paid; at max the buy
    // button gives way to the max mark.
    void Reload(const std::string& value, int cost, bool canAfford, bool isMax);
};
