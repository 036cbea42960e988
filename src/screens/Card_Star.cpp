/*
 * Switches the star's lit object on or off, if it is set.
 */
#include "screens/Card_Star.h"

#include "platform/engine/GameObject.h"

void Card_Star::SetOn(bool isOn) {
    if (GameObject* s = obj_StarOn.get()) s->SetActive(isOn);
}
