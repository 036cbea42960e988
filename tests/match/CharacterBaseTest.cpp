/*
 * Exercises ReceiveDamage and what a hit sets off: whether it counts, how the killer grows, what
 * it earns, and how shields and hats take the blow. The tests put a MatchWorld into the state the
 * rules depend on (mode, isGameRunning, amountAILeft, the player's Hp), then call the damage
 * method directly on the player or on fighters spawned from prefabs. A survival kill in mode 1
 * makes the killer bigger, while one in Zombie City, mode 2, gives experience and projectiles and
 * leaves the size alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MatchWorld.h"
#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "persistence/Ability.h"
#include "persistence/DataLoader.h"
#include "persistence/Property.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "screens/GUIManager.h"
#include "zombie_city/Corona.h"

namespace {

// Needs a MatchWorld to be alive already, and a prefab that carries a Leader, as the component is
// used without a check. The caller gets a plain pointer and does not delete it.
Leader* Spawn(const char* path, int idChar, int hp) {
    GameObject* go = Instantiate(*Resources::Load(path), Vector3(5, 0, 5), Quaternion::identity());
    auto* fighter = go->GetComponent<Leader>();
    fighter->idChar = idChar;
    fighter->Hp = fighter->HpMax = hp;
    return fighter;
}

// One hit of 1 damage under a given match state: 2 to 1 means it landed, equal values mean it was
// ignored.
struct DamageCase {
    const char* what;
    int mode;
    bool running;
    bool playerAlive;
    // Read together with playerAlive: none left with the player alive, or one left with it dead,
    // means a single fighter remains, and a survival match then takes no more hits.
    int aiLeft;
    bool invincible;
    int hpBefore;
    int hpAfter;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.what;
}

class DamageRules : public testing::TestWithParam<DamageCase> {};

TEST_P(DamageRules, ApplyOrIgnoreTheHit) {
    const DamageCase& c = GetParam();
    MatchWorld world("FormGamePlay_0", c.mode);
    world.gm().isGameRunning = c.running;
    world.gui().amountAILeft = c.aiLeft;
    world.player().Hp = c.playerAlive ? 1 : 0;
    Leader* target = Spawn("Char_Leader", 1, c.hpBefore);
    target->isInvincible = c.invincible;
    target->ReceiveDamage(nullptr, 1);
    EXPECT_EQ(target->Hp, c.hpAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamageRules,
    testing::Values(
        DamageCase{"lands in play", 1, true, true, 5, false, 2, 1},
        DamageCase{"dead stays dead", 1, true, true, 5, false, 0, 0},
        DamageCase{"invincible", 1, true, true, 5, true, 2, 2},
        DamageCase{"survival lands after the player's match stopped", 1, false, false, 3, false, 2,
                   1},
        DamageCase{"survival decided: player alive, none left", 1, true, true, 0, false, 2, 2},
        DamageCase{"survival decided: player dead, one left", 1, true, false, 1, false, 2, 2},
        DamageCase{"zombie city ignores hits after the match", 2, false, true, 5, false, 2, 2}),
    [](const testing::TestParamInfo<DamageCase>& info) {
        // Parameterised test names may hold only letters, digits and underscores, so "dead stays
        // dead" becomes "dead_stays_dead". The texts must still differ after this, as gtest
        // rejects duplicate names.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(CharacterBase, SurvivalKillsGrowTheKillerOneLevelEach) {
    MatchWorld world;
    world.gm().isGameRunning = true;
    // Keeps the survival match undecided; at 0 with the player alive the hits below would be
    // ignored.
    world.gui().amountAILeft = 5;
    PlayerController& player = world.player();
    player.Hp = 1;
    for (int kill = 1; kill <= 3; ++kill) {
        Leader* victim = Spawn("Char_Leader", kill, 1);
        victim->ReceiveDamage(&player, 1);
        EXPECT_EQ(victim->idCharKillBy, 0);
        EXPECT_EQ(player.level, kill);
        EXPECT_EQ(player.point_gold, kill);
        // Growth is linear, so the third kill gives hugeBase plus three times hugeLevelUp. No
        // frame is stepped before these checks, so the level, the gold and the scale must all
        // change within the hit itself.
        EXPECT_FLOAT_EQ(player.Huge, world.gm().hugeBase + world.gm().hugeLevelUp * kill);
        EXPECT_FLOAT_EQ(player.transform()->localScale().x, player.Huge);
    }
}

TEST(CharacterBase, APlayersSizeUpPlaysItsSoundWhenSoundIsOn) {
    for (bool sound : {true, false}) {
        MatchWorld world;
        world.gm().isGameRunning = true;
        world.gui().amountAILeft = 5;
        world.save().isSound = sound;
        world.player().Hp = 1;
        AudioMixer& mixer = AudioSystem::Current()->mixer();
        // Drops whatever was played while the world was set up, so that only sounds from the kill
        // onwards are counted.
        mixer.ClearPlays();
        Spawn("Char_Leader", 1, 1)->ReceiveDamage(&world.player(), 1);
        world.Step(0.1);  // the level-up shows 0.05 s after the kill
        auto plays = mixer.plays();
        EXPECT_EQ(
            std::count_if(plays.begin(), plays.end(),
                          [](const AudioMixer::PlayRecord& p) { return p.clip == "size_up"; }),
            sound ? 1 : 0)
            << "sound " << sound;
    }
}

TEST(CharacterBase, StartBiggerWithoutAKillGrowsToTheLevelOneSize) {
    MatchWorld world;
    Leader* fighter = Spawn("Char_Leader", 1, 1);
    fighter->IncreaseKill(static_cast<int>(Ability::StartBigger), nullptr, false);
    // The level stays 0 while the size is that of level 1, so Huge cannot be worked out from the
    // level alone.
    EXPECT_EQ(fighter->level, 0);
    EXPECT_FLOAT_EQ(fighter->Huge, world.gm().hugeBase + world.gm().hugeLevelUp);
}

TEST(CharacterBase, ZombieCityKillsGiveExperienceAndProjectiles) {
    for (bool goldMiner : {false, true}) {
        MatchWorld world("FormZombieCity", 2);
        world.gm().isGameRunning = true;
        world.gm().ability_Cur = static_cast<int>(goldMiner ? Ability::GoldMiner : Ability::None);
        // Experience needed for each next level. A plain kill gives 1 and reaches the first step
        // only; with GoldMiner it gives 2 and reaches both 1 and 2. The 100 keeps a third level
        // out of reach.
        world.gm().amountKill_NextAbility = {1, 2, 100};
        world.save().updateProperty[static_cast<size_t>(Property::BulletCap)] = 0;
        // Upgrade level 0 reads entry 0, so this sets the cap to 3, above the 2 projectiles
        // expected below.
        GameContent::instance()
            .listProperty[static_cast<size_t>(Property::BulletCap)]
            .valueUpgrade[0] = 3;
        PlayerController& player = world.player();
        player.Hp = 1;
        Leader* zombie = Spawn("Char_Zombie", 1, 1);
        zombie->level = 0;
        zombie->ReceiveDamage(&player, 1);
        EXPECT_EQ(player.kill_Exp, goldMiner ? 2 : 1);
        EXPECT_EQ(player.level, goldMiner ? 2 : 1);
        EXPECT_EQ(player.BulletCount, 2);  // one per level granted, never growth
        EXPECT_FLOAT_EQ(player.Huge, 0.5f);

        // A zombie's kill credits nothing.
        Leader* biter = Spawn("Char_Zombie", 2, 1);
        Leader* other = Spawn("Char_Zombie", 3, 1);
        other->ReceiveDamage(biter, 1);
        EXPECT_EQ(biter->kill_Exp, 0);
        EXPECT_EQ(biter->point_gold, 0);
    }
}

TEST(CharacterBase, ZombieCityShieldAbsorbsTwoHitsThenLetsTheThirdThrough) {
    MatchWorld world("FormZombieCity", 2);
    world.gm().isGameRunning = true;
    auto& shield = GameContent::instance().listProperty[static_cast<size_t>(Property::ShieldTime)];
    shield.valueUpgrade[1] = 2;
    // The saved upgrade level is the index into valueUpgrade: level 1 picks the entry set to 2
    // above, which gives the player two shields.
    world.save().updateProperty[static_cast<size_t>(Property::ShieldTime)] = 1;
    PlayerController& player = world.player();
    player.Hp = player.HpMax = 3;
    for (int hit = 0; hit < 2; ++hit) {
        player.ReceiveDamage(nullptr, 1);
        EXPECT_EQ(player.Hp, 3);
        EXPECT_TRUE(player.isInvincible);
        EXPECT_TRUE(player.obj_Shield->activeSelf());
        // Outlasts the shield's invincibility. Without the wait the next hit would fall on the
        // shield still open, and the second one would not be used.
        world.Step(1.1);
        EXPECT_FALSE(player.isInvincible);
        EXPECT_FALSE(player.obj_Shield->activeSelf());
    }
    player.ReceiveDamage(nullptr, 1);
    EXPECT_EQ(player.Hp, 2);
    // Counts the shields opened, not those left, so the hit that gets through leaves it at 2.
    EXPECT_EQ(player.amountOpen_Shield, 2);
}

TEST(CharacterBase, AHatZombieLosesItsHatThenDies) {
    MatchWorld world("FormZombieCity", 2);
    world.gm().isGameRunning = true;
    // Two health points make the hat and the death separate steps: the first hit leaves 1 and
    // hides the hat, the second leaves 0. Both show at once, without stepping a frame.
    Leader* zombie = Spawn("Char_Zombie", 1, 2);
    zombie->zombieType = ZombieType::Zombie_Hat;
    zombie->obj_Hat->SetActive(true);
    zombie->ReceiveDamage(&world.player(), 1);
    EXPECT_EQ(zombie->Hp, 1);
    EXPECT_FALSE(zombie->obj_Hat->activeSelf());
    zombie->ReceiveDamage(&world.player(), 1);
    EXPECT_EQ(zombie->Hp, 0);
}

}  // namespace
