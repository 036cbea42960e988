#pragma once

#include <cstdint>

class ScriptedPointer;

// Shops for weapons at the arena's main menu as a player does, through the
// scripted pointer only: when the gold covers the next weapon in the list
// (the one after the best open one, gold-priced), it opens the weapon shop,
// browses to that weapon, buys it and closes the shop. The purchase equips
// it. Call Step once a frame at the menu until it reports done.
class WeaponShopper {
  public:
    explicit WeaponShopper(ScriptedPointer& pointer) : pointer_(pointer) {}

    // One frame's look at the screen at simulated time `now`; true once
    // there is nothing (more) to do at this menu.
    bool Step(double now);
    // Starts over at the next menu.
    void Reset() { state_ = State::Decide; }

    // Gold spent on weapons since the shopper was made.
    int64_t goldSpent() const { return goldSpent_; }
    // Weapons open in the save now.
    static int owned();

  private:
    enum class State { Decide, Opening, Buying, Closing, Done };
    // The next weapon the gold buys, or -1.
    static int Affordable();
    bool TapEvery(double now, bool tapped);

    ScriptedPointer& pointer_;
    State state_ = State::Decide;
    int target_ = -1;
    int32_t goldBefore_ = 0;
    double lastTap_ = -1;
    int taps_ = 0;  // taps in this visit, so that a shop that never answers is left
    int64_t goldSpent_ = 0;
};
