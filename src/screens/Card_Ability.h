#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Image;
struct Sprite;
class Text;

// One choice of the ability popup.
class Card_Ability : public Component {
  public:
    int idAbility = 0;
    int ability_Type = 0;
    Ref<Image> icon;
    Ref<Text> txt_Name;
    Ref<Text> txt_Des;

    // Fills the card; missing widgets are skipped.
    void Reload(int id, int type, std::shared_ptr<Sprite> picture, const std::string& name,
                const std::string& description);
};
