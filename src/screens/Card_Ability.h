#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Image;
class Text;
struct Data_Ability;

// One choice of the ability popup: the ability's picture, name and
// description.
class Card_Ability : public Component {
  public:
    int idAbility = 0;     // index into GameManager::listAbility
    int ability_Type = 0;  // an Ability value
    Ref<Image> icon;       // a content picture, with its glyph text as a child
    Ref<Text> txt_Name;
    Ref<Text> txt_Des;

    // Fills the card with entry `id` of the ability list; missing widgets are skipped.
    void Reload(int id, const Data_Ability& ability);
};
