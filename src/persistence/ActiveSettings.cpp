/*
 * Hands out the last registered settings while their owner lives; settings_ is never cleared, so
 * owner_ decides whether it still counts.
 */
#include "persistence/ActiveSettings.h"

#include "persistence/GameContent.h"

const GameManagerSettings& ActiveSettings::Get() {
    if (owner_ && settings_) return *settings_;
    return GameContent::instance().gameManager;
}

void ActiveSettings::Use(Component& owner, const GameManagerSettings& settings) {
    owner_ = &owner;
    settings_ = &settings;
}
