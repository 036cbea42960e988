/*
 * Goes through the loaded weapon list and holds each entry against the sound bank and the
 * projectile templates. A weapon's index in the list is its id here: the template is fetched by
 * it, and the copy made from that template must carry the same number.
 */
#include <gtest/gtest.h>

#include "CombatWorld.h"
#include "match/CombatTemplates.h"
#include "match/DamageEntity.h"
#include "match/Weapon_OnTrigger.h"
#include "persistence/GameContent.h"
#include "platform/audio/SoundBank.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Each weapon's sounds are in the bank and its projectile is a model with
// both volumes, switched off until thrown.
TEST(CombatContent, EveryWeaponHasItsSoundsModelAndVolumes) {
    CombatWorld world;
    SoundBank bank;
    ASSERT_GT(bank.Load(std::string(ARENA_CONTENT_DIR) + "/sounds.json"), 0);
    const auto& weapons = GameContent::instance().listWeapon;
    for (size_t i = 0; i < weapons.size(); ++i) {
        const DamageEntityData& d = weapons[i].damageTemplate;
        SCOPED_TRACE(weapons[i].keyID);
        for (const std::string& sound :
             {d.audioClip_Attack, d.audioClip_GamePlay, d.audioClip_ZombieCity})
            EXPECT_TRUE(bank.Get(sound)) << sound;
        const Template* t = CombatTemplates::Projectile(static_cast<int32_t>(i));
        ASSERT_TRUE(t);
        GameObject* go = Instantiate(*t);
        EXPECT_FALSE(go->activeSelf());
        auto* shot = go->GetComponent<DamageEntity>();
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->idWeapon, static_cast<int32_t>(i));
        ASSERT_TRUE(shot->meshRenderer);
        EXPECT_GT(shot->meshRenderer->sharedMaterials().size(), 0u);
        int stops = 0, hits = 0;
        // Passing true takes in inactive children, which matters because the projectile is still
        // switched off here. The flags are summed as 0 or 1, so a missing or doubled volume shows
        // as a count other than 1.
        for (auto* v : go->GetComponentsInChildren<Weapon_OnTrigger>(true)) {
            stops += v->isTriggerStop;
            hits += v->isTriggerDestroy;
            EXPECT_EQ(v->damageEntity.get(), shot);
        }
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(hits, 1);
    }
}

}  // namespace
