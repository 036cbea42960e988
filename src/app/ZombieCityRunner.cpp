/*
 * Plays days of Zombie City by watching the game's state and pressing its buttons, then reports on
 * them. Run asks PlayDay for one day at a time, and PlayDay reaches the screen, prepares, fights
 * and leaves the results, in that order. One Result passes by reference through these steps, each
 * filling in the fields it can know. Waiting and pressing are one thing here: RunUntil is handed a
 * condition that also does the taps, spaced by the simulated clock.
 */
#include "app/ZombieCityRunner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <vector>

#include "bot/ScreenPresser.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/Ability.h"
#include "persistence/DataLoader.h"
#include "persistence/ZombieCityDays.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "zombie_city/Card_Property.h"
#include "zombie_city/FormZombieCity.h"

namespace {

const char* const kScene = "FormZombieCity";
// Frames a scene change with its loading screen may take.
constexpr int kLoadFrames = 1200;

FormZombieCity* Screen() {
    GUIManager* gui = GUIManager::instance.get();
    return gui ? gui->formZombieCity.get() : nullptr;
}

// Sums the levels of all upgrades, so the difference between two calls is the number of levels
// bought, whichever upgrades they went to. The save must be loaded.
int32_t UpgradeLevels() {
    int32_t sum = 0;
    for (int32_t level : DataLoader::gameSave->updateProperty) sum += level;
    return sum;
}

// A price as the card prints it; -1 when the text is no number.
int PriceOn(const Text* text) {
    int price = -1;
    if (!text) return price;
    const std::string& s = text->text;
    // The whole text has to be a number: "250" gives 250, while "1,250" stops at the comma and
    // gives -1. Empty text and a number too large for int give -1 as well.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), price);
    return ec == std::errc() && end == s.data() + s.size() ? price : -1;
}

}  // namespace

ZombieCityRunner::ZombieCityRunner(Engine& engine, ScriptedPointer& pointer, uint64_t seed)
    : AutoplaySession(engine, pointer, seed) {}

bool ZombieCityRunner::ScreenUp() const {
    GUIManager* gui = GUIManager::instance.get();
    FormZombieCity* screen = Screen();
    // gui needs no test of its own, since Screen() is null whenever the GUI manager is, and that
    // is tested first.
    return screen && screen->isOpened && !gui->async && gui->obj_BlockInput &&
           !gui->obj_BlockInput->activeSelf() && SceneManager::activeSceneName() == kScene;
}

// The entry shows a moment after the menu; locked, it opens the unlock
// popup, which the answerer takes by video, and the next press goes in.
bool ZombieCityRunner::EnterFromMenu() {
    if (!ReachSaveMenu()) return false;
    ShopWeapons();
    double lastTap = -1;
    shopper_.Visit();
    return RunUntil(
        [&] {
            if (ScreenUp()) return true;
            GUIManager* gui = GUIManager::instance.get();
            if (!gui || gui->async || !gui->formGamePlay || !gui->formGamePlay->isMainMenu)
                return false;
            // The entry is tapped only on a check where neither the shopper nor the answerer had a
            // step to take. lastTap moves only when a tap succeeded, so a button not there yet is
            // tried again at the next check.
            if (!shopper_.Step(simulated_) && !answerer_.Step(simulated_) &&
                simulated_ - lastTap >= PopupAnswerer::kTapEvery &&
                ScreenPresser(pointer_).TapNamed(gui->formGamePlay->gameObject(), "BtnZombieCity"))
                lastTap = simulated_;
            return false;
        },
        kLoadFrames);
}

int ZombieCityRunner::CheapestAffordable() {
    FormZombieCity* screen = Screen();
    if (!screen || !DataLoader::gameSave) return -1;
    int best = -1, bestPrice = 0;
    for (size_t i = 0; i < screen->cardProperty.size(); ++i) {
        const Card_Property* card = screen->cardProperty[i].get();
        if (!card || !card->obj_BtnBuy || !card->obj_BtnBuy->activeInHierarchy()) continue;
        const int price = PriceOn(card->txt_Cost.get());
        // A price that could not be read is -1 and drops out here; a price equal to the gold still
        // counts as affordable.
        if (price < 0 || price > DataLoader::gameSave->gold) continue;
        // The strict comparison keeps the first of equal prices. With 300 gold and prices 200,
        // 150, 150 and 400, card 0 is taken, card 1 replaces it, card 2 does not, and card 3 costs
        // too much: the result is 1.
        if (best < 0 || price < bestPrice) {
            best = static_cast<int>(i);
            bestPrice = price;
        }
    }
    return best;
}

// A later day holds its countdown in the pause, under the ability offer and
// the upgrade panel; the first day counts down at once.
bool ZombieCityRunner::Prepare(Result& r) {
    GameManager& gm = *GameManager::instance;
    const int32_t levelsBefore = UpgradeLevels();
    const bool firstGame = DataLoader::gameSave->playTime_ZombieCity <= 0;
    double lastTap = -1;
    // Shares one lastTap among the upgrade and play buttons, so they keep the tap spacing between
    // them too. A null root is allowed and does nothing, which covers a card that is not shown.
    auto tap = [&](GameObject* root, const std::string& name) {
        if (simulated_ - lastTap < PopupAnswerer::kTapEvery || !root) return;
        if (ScreenPresser(pointer_).TapNamed(root, name)) lastTap = simulated_;
    };
    if (!firstGame) {
        if (!RunUntil([&] { return GUIManager::isPause && !answerer_.Step(simulated_); }))
            return false;
        // The outcome is ignored on purpose: if the wait runs out with upgrades still affordable,
        // the day goes on with those bought so far. The card is chosen anew at each check, because
        // a purchase changes the gold.
        RunUntil([&] {
            if (answerer_.Step(simulated_)) return false;
            const int card = CheapestAffordable();
            if (card < 0) return true;
            // The search starts from the chosen card's own object, so that the button pressed
            // belongs to that card and not to a neighbour.
            GameObject* cardObject =
                ScreenPresser::FindShown(Screen()->gameObject(), "Card_" + std::to_string(card));
            tap(cardObject, "BtnUpdate");
            return false;
        });
        if (!RunUntil([&] {
                if (!GUIManager::isPause) return true;
                if (!answerer_.Step(simulated_)) tap(Screen()->gameObject(), "BtnPlayGame");
                return false;
            }))
            return false;
    }
    if (!RunUntil([&gm] { return gm.isGameRunning; })) return false;
    r.upgrades = UpgradeLevels() - levelsBefore;
    // Index 0 or below leaves the ability empty, and the upper bound keeps the lookup inside
    // AbilityNames.
    if (gm.ability_Cur > 0 && static_cast<size_t>(gm.ability_Cur) < AbilityNames.size())
        r.ability = AbilityNames[static_cast<size_t>(gm.ability_Cur)];
    return true;
}

std::optional<ZombieCityRunner::Result> ZombieCityRunner::PlayDay(bool fast) {
    if (!DataLoader::isLoaded && !LoadScene("FormGamePlay_0")) return std::nullopt;
    // The last day's results lead to this screen, or home to the menu.
    RunUntil([this] { return ScreenUp() || MenuUp(SaveMapScene()); }, kLoadFrames);
    if (!ScreenUp() && !EnterFromMenu()) return std::nullopt;
    Result r;
    const int32_t maxDay = std::max(GameManager::instance->MAX_DAY, 1);
    // Read before the fight, because booking the results can change zombie_level. With a MAX_DAY
    // of 10, level 23 gives city 2, which Line prints as city 3, day 24: the day runs on across
    // cities.
    r.day = DataLoader::gameSave->zombie_level;
    r.city = r.day / maxDay;
    if (!Prepare(r)) return std::nullopt;
    PlayToTheEnd(r, fast);
    if (r.timedOut) {
        // Nothing ends a day called off: the next one starts from the menu.
        LoadScene(SaveMapScene());
        return r;
    }
    // The results must be left before the save is read again, so that zombieLevel shows the booked
    // day. A day that timed out returns earlier and keeps both fields at 0.
    r.goldBooked = LeaveResults().gold;
    r.zombieLevel = DataLoader::gameSave->zombie_level;
    return r;
}

void ZombieCityRunner::PlayToTheEnd(Result& r, bool fast) {
    GUIManager& gui = *GUIManager::instance;
    PlayerController& player = *gui.playerInstance;
    std::vector<bool> fallen(gui.listAllChar.size(), false);
    auto countKills = [&] {
        // Slot 0 is not counted, and fallen keeps its starting size, so characters appended to the
        // list later are not counted either.
        for (size_t i = 1; i < gui.listAllChar.size() && i < fallen.size(); ++i) {
            const CharacterBase* z = gui.listAllChar[i].get();
            const bool down = z && z->Hp <= 0;
            // Counts the change from standing to down, not the state. A slot whose Hp reads 5, 0,
            // 0, 5, 0 adds two kills, since rising clears its mark.
            r.kills += down && !fallen[i];
            fallen[i] = down;
        }
    };
    const double start = simulated_;
    int32_t shields = 0;
    auto watch = [&] {
        // Shield counts of 0, 1, 2, then 0, 1 after a revival add up to 3: a drop adds nothing but
        // resets the baseline.
        countKills();
        // The shields count anew with each life.
        if (player.amountOpen_Shield > shields) r.shieldsUsed += player.amountOpen_Shield - shields;
        shields = player.amountOpen_Shield;
    };
    r.timedOut = !Fight(dayLimit, fast, watch, [&r] { ++r.revives; });
    // Catches zombies that fell after the last watch; the marks in fallen prevent a second count.
    countKills();
    r.seconds = simulated_ - start;
    r.won = !r.timedOut && player.Hp > 0;
}

std::string ZombieCityRunner::Line(int number, const Result& r) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "day %d: city %d, day %d, %s, %d zombies killed, %d shields used, %.1f s, "
                  "gold +%d%s%s%s",
                  number, r.city + 1, r.day + 1,
                  r.timedOut ? "unfinished"
                  : r.won    ? "won"
                             : "lost",
                  r.kills, r.shieldsUsed, r.seconds, r.goldBooked,
                  r.ability.empty() ? "" : ", ability ", r.ability.c_str(),
                  r.revives ? ", revived" : "");
    std::string line = text;
    if (r.upgrades) line += ", " + std::to_string(r.upgrades) + " upgrades bought";
    return line;
}

int ZombieCityRunner::Run(int days, bool fast, std::FILE* out) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double simStart = simulated_;
    for (int i = 1; i <= days; ++i) {
        std::optional<Result> r = PlayDay(fast);
        // One unreachable day ends the whole run with code 1 and no summary, though the lines of
        // earlier days are already out.
        if (!r) {
            std::fprintf(stderr, "arena: cannot reach the Zombie City screen\n");
            return 1;
        }
        Report(out, Line(i, *r), r->won, r->timedOut, r->kills, r->seconds, tally_);
    }
    const int32_t maxDay =
        GameManager::instance ? std::max(GameManager::instance->MAX_DAY, 1) : MAX_DAY_Default;
    const int32_t reached = DataLoader::gameSave ? DataLoader::gameSave->zombie_level_old : 0;
    std::fprintf(out,
                 "summary: %d days, win rate %.0f%%, mean zombies killed %.1f, mean day %.1f s, "
                 "%d unfinished, cities reached %d (day %d next)\n",
                 tally_.played, 100 * tally_.Mean(tally_.wins), tally_.Mean(tally_.kills),
                 tally_.Mean(tally_.seconds), tally_.unfinished, reached / maxDay + 1, reached + 1);
    std::fprintf(out, "%s\n", OwnsLine().c_str());
    std::fprintf(out, "%s\n", SpeedLine(simStart, wallStart).c_str());
    return 0;
}
