/*
 * Checks that the ring and beads around the player follow the number of shields left. The tests
 * set the shield count in the save and the player's Hp, run a frame so that the look catches up,
 * then read which objects are visible.
 */
#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "match/ShieldLook.h"
#include "persistence/DataLoader.h"
#include "persistence/Property.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace {
constexpr size_t kShield = static_cast<size_t>(Property::ShieldTime);

// Empty slots are skipped, and a bead under an inactive parent does not count even if it is active
// itself.
int Beads(const ShieldLook& look) {
    int n = 0;
    for (const auto& bead : look.listBead) n += bead && bead->activeInHierarchy();
    return n;
}

// Being active is not enough: at least one renderer below the object must be enabled, so an empty
// active object is not drawn.
bool Drawn(const GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (Renderer* r : o.GetComponentsInChildren<Renderer>())
        if (r->enabled()) return true;
    return false;
}
}  // namespace

TEST(ShieldLook, OneBeadPerShieldLeftEachBiteBreaksOneAndTheLastTakesTheRing) {
    MatchWorld world("FormZombieCity", 2);
    world.gm().isGameRunning = true;
    world.save().updateProperty[kShield] = 2;  // two shields
    PlayerController& player = world.player();
    // Hp starts full at 3 and is still 3 at the end, which shows that both bites were taken by
    // shields.
    player.Hp = player.HpMax = 3;
    const ShieldLook* look = player.GetComponent<ShieldLook>();
    ASSERT_NE(look, nullptr);
    world.Frame();
    EXPECT_TRUE(Drawn(*look->obj_Ring));
    EXPECT_EQ(Beads(*look), 2);
    EXPECT_FALSE(player.obj_Shield->activeSelf()) << "nothing breaks before a bite";

    player.ReceiveDamage(nullptr, 1);
    world.Frame();
    EXPECT_TRUE(Drawn(*player.obj_Shield)) << "the used shield breaks where it is seen";
    EXPECT_TRUE(Drawn(*look->obj_Ring));
    EXPECT_EQ(Beads(*look), 1);
    // Time passes between the bites, so the second is not part of the same moment as the first.
    world.Step(1.1);

    player.ReceiveDamage(nullptr, 1);
    world.Frame();
    EXPECT_TRUE(Drawn(*player.obj_Shield));
    EXPECT_FALSE(look->obj_Ring->activeInHierarchy()) << "no shield is left to show";
    EXPECT_EQ(player.Hp, 3);
}

TEST(ShieldLook, NoRingOutsideZombieCityOrOnAFallenPlayer) {
    struct Case {
        const char* scene;
        int mode;
        int hp;
    };
    // Both cases own two shields. The first has a living player in the wrong scene, the second the
    // right scene with Hp 0, so each condition alone must keep the ring hidden.
    for (const Case& c : {Case{"FormGamePlay_0", 1, 1}, Case{"FormZombieCity", 2, 0}}) {
        SCOPED_TRACE(c.scene);
        MatchWorld world(c.scene, c.mode);
        world.save().updateProperty[kShield] = 2;
        PlayerController& player = world.player();
        player.Hp = c.hp;
        world.Frame();
        EXPECT_FALSE(player.GetComponent<ShieldLook>()->obj_Ring->activeInHierarchy());
    }
}
