#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;
class Text;

// One day of the Zombie City progress strip: its number and, once played,
// the won or lost mark.
class Card_ProcessionDay : public Component {
  public:
    enum class Result { NotPlayed, Won, Lost };

    int idCard = 0;
    Ref<Text> txt_Day;
    Ref<GameObject> obj_Win;
    Ref<GameObject> obj_Lose;

    // `day` is shown as it is (the caller counts from 1).
    void Reload(int day, Result result);
};
