/*
 * Listens for the end of a day and, when it was won, moves the save's day forward within the days
 * the design holds.
 */
#include "zombie_city/NextDayBooking.h"

#include <algorithm>

#include "match/GameManager.h"
#include "match/MatchEvents.h"
#include "persistence/DataLoader.h"
#include "persistence/ZombieCityDays.h"

void NextDayBooking::Awake() {
    dayEnded_ = MatchEvents::dayEnded.Subscribe([](int32_t day, bool won) {
        if (won) BookDayAfter(day);
    });
}

void NextDayBooking::BookDayAfter(int32_t day) {
    GameSave* save = DataLoader::gameSave.get();
    if (!save) return;
    const GameManager* gm = GameManager::instance.get();
    const int32_t maxDay = gm && gm->MAX_DAY > 0 ? gm->MAX_DAY : MAX_DAY_Default;
    const int64_t cities = gm ? int64_t(gm->listDataLevel.size()) : 0;
    // With 5 days and 4 cities, last is 19, so winning day 19 books 19 again; the floor of 0 keeps
    // clamp's bounds in order.
    const int64_t last = std::max<int64_t>(int64_t(maxDay) * cities - 1, 0);
    save->zombie_level = int32_t(std::clamp<int64_t>(int64_t(day) + 1, 0, last));
    if (!gm || !gm->isDayZ_Playing) save->zombie_level_old = save->zombie_level;
}
