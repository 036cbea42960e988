#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;
class Image;
class Text;

// One upgrade card of the Zombie City screen: the property's icon, the text
// of its current level, and either the buy button with its price or the
// maximum marker. The screen fills it (FormZombieCity::ReloadUpgrade).
class Card_Property : public Component {
  public:
    int id = 0;    // the Property value
    int type = 0;  // the Property value; indexes listProperty and updateProperty
    Ref<Image> icon;
    Ref<Text> txt_Value;
    Ref<Text> txt_Cost;
    Ref<Image> img_Button;  // the buy button's face
    Ref<GameObject> obj_BtnBuy;
    Ref<GameObject> obj_Max;

    // Buys the next level when the gold suffices, else flashes the gold
    // counter; at the maximum level nothing happens.
    void BtnUpdate();
};
