/*
 * Binds the two Zombie City screen paths to the builders that make them, for Resources to use.
 */
#include "scenes/ZombieCityTemplates.h"

#include "platform/engine/Resources.h"
#include "zombie_city/FormZombieCity.h"
#include "zombie_city/Popup_UnlockZombieCity.h"

void ZombieCityTemplates::Register() {
    Resources::Register(kFormPath, FormZombieCity::BuildTemplate);
    Resources::Register("Popup/Popup_UnlockZombieCity", Popup_UnlockZombieCity::BuildTemplate);
}
