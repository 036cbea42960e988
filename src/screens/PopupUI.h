#pragma once

#include <cstdint>

// The popups of the game, the value of `PopupBase::idPopup`. 15 and 17 name
// no popup.
enum class PopupUI : int32_t {
    None = 0,
    PopupDialog = 1,
    PopupMode = 2,
    PopupWeapon = 3,
    PopupEndGame = 4,
    PopupRankUp = 5,
    PopupRate = 6,
    PopupRevive = 7,
    PopupPause = 8,
    PopupAbility = 9,
    PopupSkinChar = 10,
    PopupLeaderBoard = 11,
    PopupChangeAvatar = 12,
    PopupOffer = 13,
    PopupEarning = 14,
    PopupShareImage = 16,
    PopupUnlockZombieCity = 18,
};
