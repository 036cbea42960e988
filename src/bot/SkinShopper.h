#pragma once

#include <cstdint>

#include "platform/engine/Rng.h"

class GameObject;
class ScriptedPointer;

// Between matches the bot sometimes visits the skin shop, as a player does
// and only through the scripted pointer: it buys the cheapest locked skin
// its gold covers, or tries one for a match by video, then closes the shop.
// Seeded: the same seed and the same save give the same visits.
//
// Call Visit once when the menu comes up, then Step once a frame before the
// frame runs; Step is false while it has nothing to do (or an ad covers the
// screen, which the popup answerer closes).
class SkinShopper {
  public:
    struct Chances {
        float buy = 0.35f;   // a menu visit buys, when a skin is affordable
        float trial = 0.2f;  // a menu visit tries one by video
    };
    Chances chances;

    SkinShopper(ScriptedPointer& pointer, uint64_t seed);

    void Visit();
    bool Step(double now);
    // In the shop, where the popup answerer must leave the popup alone.
    bool busy() const;

    // Skins owned for good besides the plain one, and the gold they cost
    // this run.
    static int Owned();
    int64_t goldSpent() const { return goldSpent_; }

  private:
    enum class Stage { Idle, Open, Tab, Tile, Act, Close };
    // The skin to buy (gold) or try (video), or -1.
    int32_t Choose(bool byGold) const;
    bool Tap(GameObject* widget, double now);

    ScriptedPointer& pointer_;
    Rng rng_;
    Stage stage_ = Stage::Idle;
    int32_t target_ = -1;
    bool byGold_ = false;
    int32_t goldBefore_ = 0;
    double due_ = 0;
    double openFrom_ = -1;
    int64_t goldSpent_ = 0;
};
