/*
 * Runs the Zombie City match one 0.02 s frame at a time and checks what the zombies do as a
 * result. Each test builds its own world, whose constructor starts the match, then sets counters
 * or positions by hand, calls Frame and reads back the state.
 */
#include <gtest/gtest.h>

#include "LiveMatch.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/PlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "screens/GUIManager.h"
#include "zombie_city/Corona.h"
#include "zombie_city/FormZombieCity.h"

namespace {

struct ZombieCity : MatchWorld {
    ZombieCity() : MatchWorld("FormZombieCity", 2) {
        // The flag is static and outlives a world, so a value left by an earlier match is cleared
        // before StartGame.
        FormZombieCity::is15Enemy = false;
        gm().StartGame();
        gm().isGameRunning = true;
    }
    std::vector<Corona*> zombies() {
        std::vector<Corona*> out;
        // Entry 0 is skipped, so zombie i here is entry i + 1 of listAllChar.
        for (size_t i = 1; i < gui().listAllChar.size(); ++i)
            out.push_back(static_cast<Corona*>(gui().listAllChar[i]->zombie.get()));
        return out;
    }
};

TEST(ZombieCityStep, IndicatorsComeAtFifteenLeftNotSixteen) {
    for (int left : {16, 15}) {
        ZombieCity world;
        auto zombies = world.zombies();
        ASSERT_FALSE(zombies.empty());
        // Zombies on the field plus those waiting must add up to `left`: with 3 on the field, 12
        // wait for a total of 15.
        world.gm().amountAIWait = left - static_cast<int>(zombies.size());
        for (Corona* z : zombies) z->indicator = nullptr;
        world.Frame(0.02);
        EXPECT_EQ(world.gui().amountAILeft, left);
        EXPECT_EQ(FormZombieCity::is15Enemy, left <= 15);
        for (size_t i = 0; i < zombies.size(); ++i) {
            if (left > 15) {
                EXPECT_FALSE(zombies[i]->indicator);
            } else if (i < 15) {
                EXPECT_EQ(zombies[i]->indicator.get(), world.gui().listIndicator[i + 1].get());
            }
        }
    }
}

TEST(ZombieCityStep, ZombiesWalkFarOffRunNearAndBiteCloseThenAllRunAfterAKill) {
    ZombieCity world;
    auto zombies = world.zombies();
    ASSERT_GE(zombies.size(), 3u);
    Vector3 at = world.player().transform()->position();
    const float distances[] = {2, 14, 16};
    for (size_t i = 0; i < zombies.size(); ++i) {
        // The agent goes off before the position is set by hand.
        if (zombies[i]->thisAgent) zombies[i]->thisAgent->SetEnabled(false);
        // From the third zombie on, all stand at 16.
        zombies[i]->transform()->SetPosition(at + Vector3(distances[std::min<size_t>(i, 2)], 0, 0));
    }
    world.Frame(0.02);
    EXPECT_EQ(zombies[0]->ani, Ani_State::Attack_Zombie);
    EXPECT_EQ(zombies[1]->ani, Ani_State::Run);
    EXPECT_EQ(zombies[2]->ani, Ani_State::Walk);
    world.player().kill_Exp = 1;
    world.Frame(0.02);
    // Zombie 0 is left out because it stands at biting distance.
    for (size_t i = 1; i < zombies.size(); ++i) EXPECT_EQ(zombies[i]->ani, Ani_State::Run) << i;
}

}  // namespace
