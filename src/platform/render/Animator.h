#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Component.h"
#include "platform/render/FighterMotion.h"
#include "platform/render/FighterPose.h"

// An animation controller with boolean parameters and triggers, addressed by
// name or by StringToHash of the name. Its parameters choose a procedural
// motion (`motion()`), which poses the fighter rig under this object (parts
// named as FighterPose expects); an object without a rig just keeps the
// parameters. Ticked on game time by the render system; a disabled animator
// holds its pose.
class Animator : public Component {
  public:
    static int StringToHash(const std::string& name);

    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value) { bools_[hash] = value; }
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    // A trigger stays set until something consumes it or it is reset.
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash) { triggers_.insert(hash); }
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash) { triggers_.erase(hash); }
    bool IsTriggerSet(int hash) const { return triggers_.count(hash) > 0; }
    // True (and clears it) when the trigger was set.
    bool ConsumeTrigger(int hash) { return triggers_.erase(hash) > 0; }

    float speed = 1.0f;

    // The motion the parameters ask for, and seconds spent in it.
    FighterMotion motion() const { return motion_; }
    float motionTime() const { return motionTime_; }

    // Advances the motion; `pose` false keeps the rig as it is (nothing
    // draws it: headless bot runs and benchmarks).
    void Tick(float dt, bool pose = true);

    void OnEnable() override;
    void OnDisable() override;

  private:
    FighterMotion ChooseMotion() const;

    std::unordered_map<int, bool> bools_;
    std::unordered_set<int> triggers_;
    FighterMotion motion_ = FighterMotion::Idle;
    FighterMotion previous_ = FighterMotion::Idle;
    float motionTime_ = 0;
    float previousTime_ = 0;
    float blend_ = 1;  // weight of the current motion against the previous one
    FighterPose pose_;
};
