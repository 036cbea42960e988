#include "screens/GUIManager.h"

#include <algorithm>
#include <string>

#include "combat/CombatTemplates.h"
#include "combat/DamageEntity.h"
#include "match/CharacterBase.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/CharacterModel.h"
#include "screens/Card_Particle.h"

void GUIManager::Awake() {
    instance = this;
}

void GUIManager::ShowTextWhenKill(int killPoint) {
    Debug::Log("+ " + std::to_string(killPoint));
}

void GUIManager::ShowTextWhenSizeUp() {}

void GUIManager::ShowPopup_EndGame(float delay, int idCharKillBy) {
    Debug::Log("match ended; results in " + std::to_string(delay) + " s, killed by " +
               std::to_string(idCharKillBy));
}

Sequence GUIManager::CreatePooling_ThisScene() {
    co_await Wait(0.55f);
    const bool zombieCity = DataLoader::gameSave && DataLoader::gameSave->idMode == 2;
    const auto& weapons = GameContent::instance().listWeapon;
    std::vector<Ref<CharacterBase>> fighters = listAllChar;
    for (size_t i = 0; i < fighters.size(); ++i) {
        CharacterBase* fighter = fighters[i].get();
        if (!fighter) continue;
        if ((i == 0 || !zombieCity) && static_cast<size_t>(fighter->idGun) < weapons.size()) {
            if (const Template* t = CombatTemplates::Projectile(fighter->idGun)) {
                auto* projectile = Instantiate(*t)->GetComponent<DamageEntity>();
                projectile->attacker = fighter;
                projectile->idSkin = fighter->idSkin;
                if (fighter->characterModel && fighter->characterModel->weaponRenderer)
                    projectile->CopyLook(*fighter->characterModel->weaponRenderer);
                listAllWeapon.push_back(projectile);
            }
        }
        if (!zombieCity)
            if (const Template* t = Resources::Load("Effect_GetHit"))
                fighter->effect_GetHit =
                    Instantiate(*t, transform()->position(), transform()->rotation())
                        ->GetComponent<Card_Particle>();
    }
    if (!zombieCity) co_return;
    const float step = 1.5f / static_cast<float>(std::max<size_t>(fighters.size(), 1));
    for (size_t i = 1; i < fighters.size(); ++i) {
        co_await Wait(step);
        if (fighters[i]) fighters[i]->gameObject()->SetActive(true);
    }
}
