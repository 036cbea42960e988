/*
 * Writes the day number and sets both marks from one result, so at most one shows and a day not
 * yet played has neither.
 */
#include "screens/Card_ProcessionDay.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

void Card_ProcessionDay::Reload(int day, Result result) {
    if (Text* t = txt_Day.get()) t->text = std::to_string(day);
    if (GameObject* w = obj_Win.get()) w->SetActive(result == Result::Won);
    if (GameObject* l = obj_Lose.get()) l->SetActive(result == Result::Lost);
}
