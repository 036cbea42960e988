#include <gtest/gtest.h>

#include <climits>

#include "MatchWorld.h"
#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "persistence/GameSave.h"
#include "platform/engine/Transform.h"
#include "screens/GUIManager.h"

namespace {

// Every fighter looks as big as its Huge says, whatever hugeBase the content
// holds; a rank at the 32-bit limit sets up the match like any high rank.
TEST(StartGame, FightersLookTheSizeOfTheirHugeFromTheStart) {
    for (const char* scene : {"FormGamePlay_0", "FormZombieCity"}) {
        SCOPED_TRACE(scene);
        const int mode = std::string(scene) == "FormZombieCity" ? 2 : 1;
        MatchWorld world(scene, mode);
        world.gm().hugeBase = 0.8f;
        world.save().rank = INT_MAX;
        world.gm().StartGame();
        const auto& fighters = world.gui().listAllChar;
        ASSERT_GT(fighters.size(), 1u);
        for (const auto& ref : fighters) {
            const CharacterBase* f = ref.get();
            if (!f) continue;
            EXPECT_FLOAT_EQ(f->transform()->localScale().x, f->Huge) << f->idChar;
        }
        EXPECT_FLOAT_EQ(fighters[0]->Huge, 0.8f);
    }
}

}  // namespace
