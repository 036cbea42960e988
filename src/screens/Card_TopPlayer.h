#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;
class Image;
class Text;

// One row of a leaderboard: place, kills, name and reward.
class Card_TopPlayer : public Component {
  public:
    int idCard = 0;
    int idPlayer = 0;
    Ref<Image> img_BG;
    Ref<Text> txt_IDTop;
    Ref<Image> icon_Kill;
    Ref<Text> txt_X;
    Ref<Text> txt_KillCount;
    Ref<Text> txt_Name;
    Ref<Text> txt_Reward;
    Ref<GameObject> obj_All;

    // `place` counts from 0 and is shown from 1.
    void Reload(int place, const std::string& name, int killCount, int reward);
};
