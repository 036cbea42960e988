#pragma once

#include <string>
#include <vector>

#include "MatchWorld.h"
#include "persistence/Ability.h"
#include "platform/engine/Vector3.h"

class DamageEntity;
class GameObject;
class Leader;

// A match world with the player on open ground outside the arena (no walls
// but the ones a test builds), facing +x, holding weapon `weaponKey`.
class CombatWorld : public MatchWorld {
  public:
    static constexpr float kX = 200;  // well past the arena's edge

    explicit CombatWorld(const std::string& weaponKey = "axe", int mode = 1);

    static int WeaponId(const std::string& key);
    void SetAbility(Ability a);
    // An opponent `ahead` units in front of the player, with `hp` hit points.
    Leader* Opponent(float ahead, int hp = 3);
    // A wall (tagged as the scene's buildings are) across the throw, `ahead` units out.
    GameObject* Wall(float ahead);
    void Throw(bool isGrowing = false);
    std::vector<DamageEntity*> ActiveProjectiles();
    // Steps frames until `done` holds or `limit` seconds pass; the time taken.
    template <class F>
    double StepUntil(F done, double limit) {
        double t = 0;
        while (!done() && t < limit) {
            Frame();
            t += 1.0 / 60.0;
        }
        return t;
    }
};
