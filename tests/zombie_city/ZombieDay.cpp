/*
 * Builds a match on one retuned day and gives tests direct control over its zombies. The
 * constructor hands the day's edits to MatchWorld, then selects that day in the save and starts
 * the match; Place and Kill then act on the fighters that zombies() returns.
 */
#include "ZombieDay.h"

#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "screens/GUIManager.h"
#include "zombie_city/Corona.h"
#include "zombie_city/FormZombieCity.h"

ZombieDay::ZombieDay(const DaySpec& day, uint64_t seed)
    : MatchWorld("FormZombieCity", 2, seed, [day] {
          GameContent& content = GameContent::instance();
          // Quotient picks the list and remainder the day in it: if MAX_DAY were 10, zombie_level
          // 23 would give list 2, entry 3. An index past the end throws from at().
          const int days = content.gameManager.MAX_DAY;
          // A reference, so the edits below change the shared content itself.
          Data_Level& level = content.listDataLevel.at(static_cast<size_t>(day.zombie_level / days))
                                  .listLevel.at(static_cast<size_t>(day.zombie_level % days));
          level.amountEnemy = day.amountEnemy;
          level.maxEnemyExist = day.maxEnemyExist;
          level.rate_Dog = day.rate_Dog;
          level.rate_MiniBoss = day.rate_MiniBoss;
          level.multi_Speed = day.multi_Speed;
      }) {
    save().zombie_level = day.zombie_level;
    FormZombieCity::haveBoss = FormZombieCity::is15Enemy = false;
    gm().StartGame();
    gm().isGameRunning = true;
    // The player stands still and throws nothing: the tests hit for it.
    player().SetEnabled(false);
}

std::vector<Corona*> ZombieDay::zombies() {
    std::vector<Corona*> out;
    for (size_t i = 1; i < gui().listAllChar.size(); ++i)
        out.push_back(static_cast<Corona*>(gui().listAllChar[i]->zombie.get()));
    return out;
}

void ZombieDay::Place(Corona& z, float distance) {
    if (z.thisAgent) z.thisAgent->SetEnabled(false);
    z.transform()->SetPosition(player().transform()->position() + Vector3(distance, 0, 0));
}

void ZombieDay::Kill(Corona& z) {
    // Hp is read at the call, so an already hurt zombie is hit for just what remains.
    z.ReceiveDamage(&player(), z.Hp);
}
