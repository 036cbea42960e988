#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;

// One star of the rating popup.
class Card_Star : public Component {
  public:
    int idCard = 0;
    Ref<GameObject> obj_StarOn;

    void SetOn(bool isOn);
};
