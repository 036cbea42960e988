/*
 * Sets up a small throwing range on top of a match world: an armed player, opponents and walls
 * placed along +x, and throws made directly through the launcher. Distances count from the player
 * at kX.
 */
#include "CombatWorld.h"

#include "match/DamageEntity.h"
#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "match/WeaponLauncher.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "screens/GUIManager.h"

CombatWorld::CombatWorld(const std::string& weaponKey, int mode)
    : MatchWorld("FormGamePlay_0", mode) {
    PlayerController& p = player();
    p.Hp = p.HpMax = 3;
    p.idGun = WeaponId(weaponKey);
    p.transform()->SetPosition({kX, 0, 0});
    p.tran_Rotate->SetRotation(Quaternion::Euler(0, 90, 0));
}

// The result is an index into listWeapon. An unknown key gives -1, which Throw turns into a huge
// index that at() rejects.
int CombatWorld::WeaponId(const std::string& key) {
    const auto& weapons = GameContent::instance().listWeapon;
    for (size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i].keyID == key) return static_cast<int>(i);
    return -1;
}

void CombatWorld::SetAbility(Ability a) {
    gm().ability_Cur = static_cast<int32_t>(a);
}

Leader* CombatWorld::Opponent(float ahead, int hp) {
    GameObject* go = Instantiate(*Resources::Load("Char_Leader"), {kX + ahead, 0, 0},
                                 Quaternion::Euler(0, -90, 0));
    auto* fighter = go->GetComponent<Leader>();
    // The id is the list size before the push, so it equals the fighter's index: with only the
    // player listed, the first opponent gets 1.
    fighter->idChar = static_cast<int32_t>(gui().listAllChar.size());
    fighter->Hp = fighter->HpMax = hp;
    gui().listAllChar.push_back(fighter);
    return fighter;
}

GameObject* CombatWorld::Wall(float ahead) {
    GameObject* go = GameObject::Create("Wall");
    go->SetTag("MeshCollider");
    // The box is 1 deep, so half a unit is added to put its near face at `ahead`: for 3 it spans 3
    // to 4.
    go->transform()->SetPosition({kX + ahead + 0.5f, 1.5f, 0});
    go->AddComponent<BoxCollider>()->SetSize({1, 3, 6});
    return go;
}

void CombatWorld::Throw(bool isGrowing) {
    WeaponLauncher::Launch(gm().listWeapon.at(static_cast<size_t>(player().idGun)), &player(),
                           isGrowing);
}

std::vector<DamageEntity*> CombatWorld::ActiveProjectiles() {
    std::vector<DamageEntity*> out;
    for (auto& d : gui().listAllWeapon)
        if (d && d->gameObject()->activeSelf()) out.push_back(d.get());
    return out;
}
