#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/render/FighterMotion.h"

class GameObject;
class Transform;

// Poses a fighter rig: descendants named "Hips", "Body", "Head", "ArmL",
// "ArmR", "LegL" and "LegR" (arms and legs pivot at the shoulder and hip and
// hang along -y; the model faces +z). Angles are degrees about the part's
// local axes, added to the rest pose found when the rig is bound.
class FighterPose {
  public:
    struct Pose {
        float hipsLift = 0, hipsPitch = 0, hipsYaw = 0, hipsRoll = 0;
        float bodyPitch = 0, headPitch = 0;
        float armLPitch = 0, armLRoll = 0, armRPitch = 0, armRRoll = 0;
        float legLPitch = 0, legRPitch = 0;
    };

    static Pose Evaluate(FighterMotion motion, float time);
    static Pose Blend(const Pose& a, const Pose& b, float t);

    // Finds the rig under `root` once; false when it has none.
    bool Bind(GameObject& root);
    void Apply(FighterMotion from, float fromTime, FighterMotion to, float toTime, float blend);

  private:
    struct Bone {
        Ref<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation;
    };
    enum { Hips, Body, Head, ArmL, ArmR, LegL, LegR, BoneCount };

    Bone bones_[BoneCount];
    bool bound_ = false;
    bool searched_ = false;
};
