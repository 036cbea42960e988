#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class CharacterBase;

// A fighter's name and kill points above it, and its edge arrow when off
// screen. The match core sets it up and refreshes its text.
class Indicator : public Component {
  public:
    Ref<CharacterBase> data;  // the fighter shown

    void setUpIndicator(CharacterBase* fighter);
    void UpdateText();
};
