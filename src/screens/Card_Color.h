#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;
class Image;

// A colour swatch of the weapon shop; the selected one shows its outline and arrow.
class Card_Color : public Component {
  public:
    int idCard = 0;
    Ref<Image> img_Color;
    Ref<Image> outline;
    Ref<GameObject> obj_Arrow;

    void Reload(Color color, bool isSelected);
};
