#include "presentation/CharacterModel.h"

void CharacterModel::SetWeaponModel(const std::string&, Color, int32_t, int32_t, int32_t) {}

void CharacterModel::SetSkinModel(int32_t) {}
