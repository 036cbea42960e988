#include "CityScreen.h"

#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "zombie_city/FormZombieCity.h"

FormZombieCity& CityScreen::Enter(const std::function<void(GameSave&)>& edit, bool dayZ) {
    OpenArenaMenu();
    save().unlockZombieCity = true;
    // Runs after the unlock, so `edit` has the last word on the save.
    if (edit) edit(save());
    form().BtnZombieCity(dayZ);
    return NextDay();
}

FormZombieCity& CityScreen::NextDay() {
    // A weak handle: the old scene's manager reads as gone once the load
    // destroyed it, even when the new one takes over its memory.
    Ref<GUIManager> before = GUIManager::instance;
    bool shown = StepUntil([before] {
        GUIManager* gui = GUIManager::instance.get();
        return gui && !before && gui->formZombieCity && gui->formZombieCity->isOpened;
    });
    EXPECT_TRUE(shown) << "no Zombie City screen";
    return city();
}

FormZombieCity& CityScreen::city() {
    FormZombieCity* form =
        GUIManager::instance ? GUIManager::instance->formZombieCity.get() : nullptr;
    if (!form) ADD_FAILURE() << "the scene has no Zombie City screen";
    return *form;
}

void CityScreen::RunDay() {
    EXPECT_TRUE(StepUntil([this] { return gm().isGameRunning; }, 6)) << "the day never started";
}
