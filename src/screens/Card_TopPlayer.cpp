/*
 * Fills one leaderboard row from the caller's values, skipping unset widgets. The row's root is
 * switched on last, so a row that was hidden shows again once it is filled.
 */
#include "screens/Card_TopPlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

void Card_TopPlayer::Reload(int place, const std::string& name, int killCount, int reward) {
    if (Text* t = txt_IDTop.get()) t->text = std::to_string(place + 1);
    if (Text* t = txt_X.get()) t->text = "x";
    if (Text* t = txt_KillCount.get()) t->text = std::to_string(killCount);
    if (Text* t = txt_Name.get()) t->text = name;
    if (Text* t = txt_Reward.get()) t->text = std::to_string(reward);
    if (GameObject* all = obj_All.get()) all->SetActive(true);
}
