#include <gtest/gtest.h>

#include "ZombieDay.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/Ability.h"
#include "platform/engine/Transform.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "zombie_city/Corona.h"

namespace {
bool Opened(const Ref<PopupBase>& p) {
    return p && p->isOpened;
}
}  // namespace

// The player is bitten to death while a throw already on its way kills the
// last zombie: the day is over, and nothing of the death follows it.
TEST(ZombieCityDeath, AfterTheLastZombieFallsNoReviveNorRespawnFollows) {
    struct Case {
        const char* name;
        Ability ability;
        double throwLandsAfter;  // seconds after the bite
    };
    const Case cases[] = {
        {"before the revive offer", Ability::None, 0.5},
        {"during the revive offer", Ability::None, 1.7},
        {"before the ability's respawn", Ability::Revive, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZombieDay day({.amountEnemy = 1, .maxEnemyExist = 2});
        Corona& last = *day.zombies().at(0);
        PlayerController& player = day.player();
        day.gm().ability_Cur = static_cast<int32_t>(c.ability);
        player.SetEnabled(true);
        player.Hp = 1;
        last.transform()->SetPosition(player.transform()->position());
        day.Frame(0.02);
        ASSERT_EQ(player.Hp, 0) << "bitten to death";
        day.Step(c.throwLandsAfter, 0.02);
        day.Kill(last);
        day.Step(3, 0.02);
        EXPECT_TRUE(day.gm().isGameEnded);
        EXPECT_TRUE(Opened(day.gui().popup_EndGame));
        EXPECT_FALSE(Opened(day.gui().popup_Revive));
        EXPECT_EQ(player.Hp, 0) << "not respawned behind the results";
    }
}
