#include "zombie_city/Corona.h"

void Corona::Awake() {
    Leader::Awake();
    RegisterAniParam(Ani_Parameter::IsWalk);
    RegisterAniParam(Ani_Parameter::IsBite);
}
