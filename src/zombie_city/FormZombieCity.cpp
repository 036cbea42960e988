#include "zombie_city/FormZombieCity.h"

void FormZombieCity::ReloadShield() {}
