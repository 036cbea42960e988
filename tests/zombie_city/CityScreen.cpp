#include "CityScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/ui/RectTransform.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "zombie_city/FormZombieCity.h"

FormZombieCity& CityScreen::Enter(const std::function<void(GameSave&)>& edit, bool dayZ) {
    OpenArenaMenu();
    save().unlockZombieCity = true;
    // Day Z opens to a player back on a later day.
    if (dayZ) save().daysPlayed = std::max<int32_t>(save().daysPlayed, DataLoader::dayOpen_DayZ);
    if (edit) edit(save());
    if (dayZ)
        TapDayZ();
    else
        form().BtnZombieCity(false);
    return NextDay();
}

void CityScreen::TapDayZ() {
    GameObject* entry = form().obj_DayZ.get();
    bool shown = entry && StepUntil([entry] { return entry->activeInHierarchy(); }, 2);
    ASSERT_TRUE(shown) << "the menu offers no Day Z";
    Vector2 c[4];
    entry->GetComponent<RectTransform>()->GetScreenCorners(c);
    pointer().Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
}

FormZombieCity& CityScreen::NextDay() {
    // A handle, not an address: the next scene's manager may take the old one's memory.
    Ref<GUIManager> before = GUIManager::instance;
    bool shown = StepUntil([before] {
        GUIManager* gui = GUIManager::instance.get();
        return !before && gui && gui->formZombieCity && gui->formZombieCity->isOpened;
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
