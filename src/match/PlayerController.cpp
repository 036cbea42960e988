#include "match/PlayerController.h"

#include "match/GameManager.h"
#include "persistence/Ability.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/Property.h"
#include "persistence/Property_CharSkin.h"
#include "platform/engine/Transform.h"
#include "screens/GUIManager.h"

Vector3 PlayerController::idRotation() const {
    float yaw = tran_Rotate ? tran_Rotate->localEulerAngles().y : 0;
    return {0, yaw + 180, 0};
}

void PlayerController::ReloadSpeed() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !DataLoader::gameSave) return;
    const GameSave& save = *DataLoader::gameSave;
    const GameContent& content = GameContent::instance();
    float skin = 0;
    if (save.idCharSkin >= 0 &&
        static_cast<size_t>(save.idCharSkin) < content.listCharSkin.size()) {
        const Data_CharSkin& s = content.listCharSkin[static_cast<size_t>(save.idCharSkin)];
        if (s.property == Property_CharSkin::Move_Speed)
            skin = static_cast<float>(s.valueProperty) * 0.01f;
    }
    float upgrade = 0;
    if (save.idMode == 2) {
        const Data_Property& p = content.listProperty.at(static_cast<size_t>(Property::MoveSpeed));
        upgrade = p.valueUpgrade.at(
            static_cast<size_t>(save.updateProperty.at(static_cast<size_t>(Property::MoveSpeed))));
    }
    float ability = gm->ability_Cur == static_cast<int32_t>(Ability::MoveFaster) ? 1.25f : 1.0f;
    float value = gm->moveSpeed * (Huge + 0.5f) * (skin + upgrade + ability) + 0.2f;
    speed = value;
    if (GUIManager* gui = GUIManager::instance.get(); gui && gui->playerInstance)
        gui->playerInstance->speed = value;
}

void PlayerController::ReloadRangeUI(float) {}
