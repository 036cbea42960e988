/*
 * Copies one ability onto the card's widgets and keeps its index and type, so the card can later
 * tell which ability it stands for.
 */
#include "screens/Card_Ability.h"

#include "persistence/Data_Ability.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/EndGamePicture.h"

void Card_Ability::Reload(int id, const Data_Ability& ability) {
    idAbility = id;
    ability_Type = static_cast<int>(ability.ability_Type);
    EndGamePicture::Show(icon.get(), ability.icon);
    if (Text* t = txt_Name.get()) t->text = ability.name_Ability;
    if (Text* t = txt_Des.get()) t->text = ability.des;
}
