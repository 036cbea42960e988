#include "match/Leader.h"

void Leader::ReloadAnimation() {
    if (ani != ani_Apply) ani_Apply = ani;
}

void Leader::Reborn() {}
