#include "bot/Bot.h"

#include <cmath>

#include "match/CharacterBase.h"
#include "match/Energy.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DesignList.h"
#include "persistence/GameContent.h"
#include "persistence/SceneLayers.h"
#include "persistence/ThrowReach.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Physics.h"
#include "presentation/CharacterModel.h"
#include "screens/GUIManager.h"
#include "zombie_city/Corona.h"

namespace {

constexpr float kDragPixels = 120;     // length of the drag from the press point
constexpr float kLookAhead = 2.5f;     // units felt ahead for a building
constexpr float kThreatMargin = 1.2f;  // a bigger fighter this far beyond its reach is harmless
constexpr float kPickupDetour = 10;    // units it goes out of its way for energy
constexpr float kThrowHold = 0.45f;    // seconds it stands for a throw's wind-up
constexpr int kCrowd = 3;              // this many enemies in reach: back off
constexpr float kStrafe = 0.5f;        // seconds of running sideways after a throw
constexpr float kReplanEvery = 0.3f;   // seconds between path plans
constexpr float kCornerReached = 0.4f;
constexpr float kGoalMoved = 2;  // units the goal may move before a new plan
// Zombies bite within 2.5: kept this far off, and run from inside the second.
constexpr float kBiteKeepAway = 4.5f, kBiteTooClose = 2.8f;
constexpr float kShakeOff = 1;  // seconds of running from one before it is thrown at

Vector3 Flat3(Vector3 v) {
    return {v.x, 0, v.z};
}

Vector3 Flat(Vector3 v) {
    v.y = 0;
    float m = v.magnitude();
    return m > 1e-4f ? v / m : Vector3::zero();
}

Vector3 Rotate(Vector3 v, float degrees) {
    float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.z * s, 0, -v.x * s + v.z * c};
}

// The reach of a fighter's next throw, as the player's ring shows it.
float Reach(const CharacterBase& c, float upgrade) {
    const WeaponData* weapon = DesignAt(GameContent::instance().listWeapon, c.idGun, "weapon");
    if (!weapon) return 0;
    const DamageEntityData& d = weapon->damageTemplate;
    return ThrowReach(upgrade + 1 + c.range_CharSkin, d, c.Huge) * (c.energy > 0 ? 1.5f : 1.0f);
}

bool WeaponInHand(const CharacterBase& c) {
    return c.characterModel && c.characterModel->weapon && c.characterModel->weapon->activeSelf();
}

}  // namespace

Bot::Bot(ScriptedPointer& pointer, uint64_t seed) : pointer_(pointer), rng_(seed) {}

void Bot::Reset() {
    LetGo();
    holdStill_ = stuckFor_ = detour_ = closeFor_ = 0;
}

void Bot::Step() {
    const float dt = Time::deltaTime();
    GUIManager* gui = GUIManager::instance.get();
    GameManager* gm = GameManager::instance.get();
    PlayerController* player = gui ? gui->playerInstance.get() : nullptr;
    if (!gm || !player || !gm->isGameRunning || !player->isCanMove || player->Hp <= 0) {
        LetGo();
        return;
    }
    const bool inRange = player->charMinDistance && player->minDistance >= 0 &&
                         player->minDistance < Reach(*player, player->upgradeRangUI);
    // Zombies that running does not shake off (a wall behind, or one that
    // cannot come nearer) are thrown at after all, until the bot is clear.
    const bool close = ZombieWithin(*player, kBiteTooClose);
    if (!ZombieWithin(*player, kBiteKeepAway))
        closeFor_ = 0;
    else if (close)
        closeFor_ += dt;
    const bool cornered = close && closeFor_ < kShakeOff;
    if (holdStill_ > 0) {
        holdStill_ -= dt;
        // Standing until the weapon has left the hand.
        if (WeaponInHand(*player) && (inRange || player->isPlayingAttackAnim) && !cornered) {
            LetGo();
            return;
        }
        holdStill_ = 0;
        // Then out of the line of the answer.
        if (!WeaponInHand(*player) && player->charMinDistance) {
            Vector3 to = Flat(player->charMinDistance->transform()->position() -
                              player->transform()->position());
            detour_ = kStrafe;
            detourDirection_ = Rotate(to, rng_.Range(0, 2) == 0 ? 90.0f : -90.0f);
        }
    }
    if (inRange && WeaponInHand(*player) && !player->isPlayingAttackAnim && !cornered) {
        holdStill_ = kThrowHold;
        LetGo();
        return;
    }
    Vector3 direction = ChooseDirection(*player);
    if (direction.sqrMagnitude() < 1e-6f) {
        LetGo();
        return;
    }
    Hold(direction);
}

Vector3 Bot::ChooseDirection(const PlayerController& player) {
    const float dt = Time::deltaTime();
    const Vector3 at = player.transform()->position();
    if (detour_ > 0) {
        detour_ -= dt;
        return AroundBuildings(at, detourDirection_);
    }
    Vector3 want = Flee(player);
    const bool fleeing = want.sqrMagnitude() > 1e-6f;
    if (fleeing) {
        want = AroundBuildings(at, want);
    } else {
        GUIManager* gui = GUIManager::instance.get();
        // Zombie City has no pickups, whatever index the player last noted.
        const bool pickupNear =
            player.energy == 0 && player.idMinDistance_Energy >= 0 &&
            static_cast<size_t>(player.idMinDistance_Energy) < gui->listEnergy.size() &&
            player.minDistance_Energy < kPickupDetour;
        Energy* pickup =
            pickupNear ? gui->listEnergy[static_cast<size_t>(player.idMinDistance_Energy)].get()
                       : nullptr;
        if (pickup)
            want = Toward(at, pickup->transform()->position());
        else if (player.charMinDistance)
            want = Toward(at, player.charMinDistance->transform()->position());
        else
            return Vector3::zero();
    }
    if (Stuck(at)) {
        detour_ = 0.8f;
        detourDirection_ = Rotate(want, rng_.Range(0, 2) == 0 ? 100.0f : -100.0f);
        replan_ = 0;
        return AroundBuildings(at, detourDirection_);
    }
    return want;
}

// Along the path over the navigation mesh, planned anew every little while
// or once its corner is reached.
Vector3 Bot::Toward(Vector3 at, Vector3 goal) {
    const float dt = Time::deltaTime();
    replan_ -= dt;
    bool reached = Vector3::Distance(Flat3(at), Flat3(corner_)) < kCornerReached;
    if (replan_ <= 0 || reached || Vector3::Distance(goal, goal_) > kGoalMoved) {
        replan_ = kReplanEvery;
        goal_ = goal;
        NavigationWorld* nav = NavigationWorld::Find();
        if (!nav || !nav->hasMesh() || !nav->mesh().NextCorner(at, goal, corner_)) corner_ = goal;
    }
    return Flat(corner_ - at);
}

Vector3 Bot::Flee(const PlayerController& player) const {
    GUIManager* gui = GUIManager::instance.get();
    const Vector3 at = player.transform()->position();
    // The last opponent is met, however big: backing off from it for good
    // would leave the match without an end.
    const bool lastOne = gui->amountAILeft <= 1;
    Vector3 away, awayAll;
    int reaching = 0;
    for (size_t i = 1; i < gui->listAllChar.size(); ++i) {
        const CharacterBase* f = gui->listAllChar[i].get();
        if (!f || f->Hp <= 0 || !f->gameObject()->activeSelf()) continue;
        Vector3 d = at - f->transform()->position();
        d.y = 0;
        float distance = d.magnitude();
        const bool biter = static_cast<bool>(f->zombie);
        float reach = biter ? kBiteKeepAway : Reach(*f, 0) * kThreatMargin;
        if (distance >= reach || distance < 1e-3f) continue;
        Vector3 push = d / distance * (reach - distance);
        ++reaching;
        awayAll += push;
        if (biter || (f->Huge > player.Huge + 1e-3f && !lastOne)) away += push;
    }
    // Bigger fighters are left alone; so is a crowd.
    return Flat(reaching >= kCrowd ? awayAll : away);
}

bool Bot::ZombieWithin(const PlayerController& player, float distance) {
    GUIManager* gui = GUIManager::instance.get();
    const Vector3 at = Flat3(player.transform()->position());
    for (size_t i = 1; i < gui->listAllChar.size(); ++i) {
        const CharacterBase* f = gui->listAllChar[i].get();
        if (f && f->zombie && f->Hp > 0 && f->gameObject()->activeSelf() &&
            Vector3::Distance(at, Flat3(f->transform()->position())) < distance)
            return true;
    }
    return false;
}

Vector3 Bot::AroundBuildings(Vector3 from, Vector3 direction) {
    const Vector3 eye = from + Vector3(0, 0.5f, 0);
    const int mask = 1 << BuildingLayer;
    for (float turn : {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 135.0f, -135.0f}) {
        Vector3 d = Rotate(direction, turn);
        if (!Physics::Raycast(eye, d, kLookAhead, mask, QueryTriggerInteraction::Ignore)) return d;
    }
    return direction;
}

bool Bot::Stuck(Vector3 at) {
    const float dt = Time::deltaTime();
    float moved = Vector3::Distance(at, lastAt_);
    lastAt_ = at;
    if (!pressed_ || moved > 0.5f * dt) {
        stuckFor_ = 0;
        return false;
    }
    stuckFor_ += dt;
    if (stuckFor_ < 0.6f) return false;
    stuckFor_ = 0;
    return true;
}

void Bot::Hold(Vector3 direction) {
    if (!pointer_.idle()) return;
    const Vector2 center(Screen::width() * 0.5f, Screen::height() * 0.5f);
    if (!pressed_) {
        pointer_.Press(center);
        pressed_ = true;
        dragged_ = false;
        pressedAtStep_ = Time::fixedStepCount();
        return;
    }
    // The steering takes the press point at a physics step: drag only once
    // one has seen the press, or the drag itself would become the centre.
    if (Time::fixedStepCount() == pressedAtStep_) return;
    // The drag laid flat: screen x is world x, screen y world z.
    if (dragged_ && Vector3::Dot(direction, heading_) > 0.996f) return;
    heading_ = direction;
    dragged_ = true;
    pointer_.MoveTo({center.x + direction.x * kDragPixels, center.y + direction.z * kDragPixels});
}

void Bot::LetGo() {
    if (!pressed_ || !pointer_.idle()) return;
    pointer_.Release();
    pressed_ = false;
    dragged_ = false;
}
