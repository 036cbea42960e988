#include "screens/Card_Ability.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void Card_Ability::Reload(int id, int type, std::shared_ptr<Sprite> picture,
                          const std::string& name, const std::string& description) {
    idAbility = id;
    ability_Type = type;
    if (Image* i = icon.get()) i->sprite = std::move(picture);
    if (Text* t = txt_Name.get()) t->text = name;
    if (Text* t = txt_Des.get()) t->text = description;
}
