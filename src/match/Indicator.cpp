#include "match/Indicator.h"

#include "match/CharacterBase.h"

void Indicator::setUpIndicator(CharacterBase* fighter) {
    data = fighter;
}

void Indicator::UpdateText() {}
