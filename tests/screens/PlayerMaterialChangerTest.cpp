/*
 * Checks the two colour buttons: one press moves the palette index by one, wraps at both ends and
 * reaches the changer, the fighter and the save alike. Each case dresses a fighter in a skin and a
 * start colour, presses one button and compares all three places. A skin that forces its own
 * colour must leave everything as it was.
 */
#include <gtest/gtest.h>

#include "ModelWorld.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/storage/StoredSettings.h"
#include "presentation/CharacterModel.h"
#include "scenes/FighterTemplates.h"
#include "screens/GUIManager.h"
#include "screens/PlayerMaterialChanger.h"

namespace {

struct ButtonCase {
    const char* what;
    int32_t skin;   // the equipped character skin; -1: the last one
    int32_t start;  // -1: the last colour
    int32_t press;  // -1 left, +1 right
    int32_t after;  // -1: the last colour
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.what;
}

class ColourButtons : public testing::TestWithParam<ButtonCase> {};

TEST_P(ColourButtons, StepWrapAndSave) {
    const ButtonCase& c = GetParam();
    ModelWorld world;
    const auto& palette = GameContent::instance().gameManager;
    const int32_t last = static_cast<int32_t>(palette.listColorsChar.size()) - 1;
    // Case tables write -1 for the last colour because its index depends on the content: with n
    // colours it becomes n - 1, and other values pass through.
    auto resolve = [&](int32_t i) { return i < 0 ? last : i; };
    auto* gui = GameObject::Create("GUIManager")->AddComponent<GUIManager>();
    PlayerController* player = FighterTemplates::CreatePlayer(nullptr);
    gui->playerInstance = player;
    GameSave& save = *DataLoader::gameSave;
    save.idMaterial = player->idMaterial = resolve(c.start);
    const auto& skins = GameContent::instance().listCharSkin;
    const int32_t skin = c.skin < 0 ? static_cast<int32_t>(skins.size()) - 1 : c.skin;
    // Guards the premise of the cases: the last skin names a material of its own (0 or more),
    // while the skins picked by index name none. Changed content stops the test here instead of
    // misleading it below.
    ASSERT_EQ(skins[static_cast<size_t>(skin)].idMaterial >= 0, c.skin < 0);
    save.idCharSkin = player->idCharSkin = skin;
    player->ChangeMaterial(false, -99);
    // Taken after the skin is applied, since a forced colour is what the press must leave in
    // place.
    const Color bodyBefore = player->characterModel->body->color();

    auto* changer = GameObject::Create("Colours")->AddComponent<PlayerMaterialChanger>();
    changer->currentIndex = save.idMaterial;
    if (c.press < 0)
        changer->leftButton();
    else
        changer->rightButton();

    const int32_t after = resolve(c.after);
    EXPECT_EQ(changer->currentIndex, after);
    EXPECT_EQ(player->idMaterial, after);
    EXPECT_EQ(save.idMaterial, after);
    // The index tells the two outcomes apart: 3 to 4 must recolour body and fighter and write the
    // save, while 3 to 3 must leave the body colour unchanged.
    if (after != resolve(c.start)) {
        EXPECT_EQ(player->characterModel->body->color(),
                  palette.listColorsChar[static_cast<size_t>(after)]);
        EXPECT_EQ(player->color, palette.listColors[static_cast<size_t>(after)]);
        // Searches the stored text, so a press that changed the save in memory without writing it
        // would fail.
        EXPECT_NE(
            StoredSettings::GetString("GameSave").find("\"idMaterial\":" + std::to_string(after)),
            std::string::npos);
    } else {
        EXPECT_EQ(player->characterModel->body->color(), bodyBefore);
    }
}

// Skin 1 keeps the fighter's colour; the last skin (a set) forces its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourButtons,
    testing::Values(ButtonCase{"right steps forward", 1, 3, +1, 4},
                    ButtonCase{"left steps back", 0, 3, -1, 2},
                    ButtonCase{"right on the last colour wraps to 0", 0, -1, +1, 0},
                    ButtonCase{"left on colour 0 wraps to the last", 0, 0, -1, -1},
                    ButtonCase{"a forced-colour skin ignores the buttons", -1, 3, +1, 3}));

}  // namespace
