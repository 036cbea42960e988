/*
 * Tints the swatch and switches both selection marks together; an unset widget is skipped.
 */
#include "screens/Card_Color.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

void Card_Color::Reload(Color color, bool isSelected) {
    if (Image* i = img_Color.get()) i->color = color;
    if (Image* o = outline.get()) o->gameObject()->SetActive(isSelected);
    if (GameObject* a = obj_Arrow.get()) a->SetActive(isSelected);
}
