/*
 * Poses a fighter rig from formulas instead of animation clips. Bind finds the named parts under
 * an object and stores their rest pose, and it must succeed before Apply has any effect. Apply has
 * Evaluate turn a motion and its time into offsets, mixes two such results with Blend during a
 * fade, and writes them on top of the rest pose. Evaluate and Blend work just from their
 * arguments, while the found parts are kept between calls.
 */
#include "platform/render/FighterPose.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"

namespace {
// The order must match the bone indices, because Bind stores the part found for name i in
// bones_[i].
const char* const kBoneNames[] = {"Hips", "Body", "Head", "ArmL", "ArmR", "LegL", "LegR"};

// Searches depth first and returns the first match, so names should be unique within a rig. The
// starting transform itself is not compared.
Transform* FindDeep(Transform* t, const std::string& name) {
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        if (c->name() == name) return c;
        if (Transform* found = FindDeep(c, name)) return found;
    }
    return nullptr;
}

float Wave(float time, float hz) {
    return std::sin(2 * Mathf::PI * hz * time);
}

// Piecewise linear keys (time, value); holds the last value.
float Keys(float t, std::initializer_list<std::pair<float, float>> keys) {
    const std::pair<float, float>* prev = nullptr;
    for (const auto& k : keys) {
        if (t <= k.first) {
            if (!prev) return k.second;
            // Keys must be in ascending time: t is then past the previous key and the divisor is
            // positive. For keys at 0 and 0.14, t = 0.07 gives f = 0.5, which SmoothStep turns
            // into the value between them. Times before the first key take its value, and an empty
            // list gives 0.
            float f = (t - prev->first) / (k.first - prev->first);
            return Mathf::SmoothStep(prev->second, k.second, f);
        }
        prev = &k;
    }
    return prev ? prev->second : 0;
}
}  // namespace

FighterPose::Pose FighterPose::Evaluate(FighterMotion motion, float t) {
    Pose p;
    // Default arm rolls, kept by the motions that set none of their own.
    p.armLRoll = -8;
    p.armRRoll = 8;
    switch (motion) {
        case FighterMotion::Idle:
            p.hipsLift = 0.015f * Wave(t, 0.6f);
            p.armLPitch = 3 * Wave(t, 0.6f);
            p.armRPitch = -3 * Wave(t, 0.6f);
            break;
        case FighterMotion::Run: {
            float s = Wave(t, 2.4f);
            // The absolute value lifts the hips twice per stride, once for each leg. An arm swings
            // against the leg on its own side.
            p.hipsLift = 0.05f * std::fabs(s);
            p.bodyPitch = 12;
            p.legLPitch = -40 * s;
            p.legRPitch = 40 * s;
            p.armLPitch = 35 * s;
            p.armRPitch = -35 * s;
            break;
        }
        case FighterMotion::Walk: {
            // The shuffle of the undead. Their rigs carry the slouch and the
            // arms held forward in their rest pose; this only sways them.
            float s = Wave(t, 1.1f);
            p.hipsLift = 0.02f * std::fabs(s);
            p.hipsRoll = 5 * s;
            p.bodyPitch = 4;
            p.headPitch = 4 * std::fabs(s);
            p.legLPitch = -22 * s;
            p.legRPitch = 22 * s;
            p.armLPitch = 8 * s;
            p.armRPitch = -8 * s;
            break;
        }
        case FighterMotion::Throw:
        case FighterMotion::UltimateThrow: {
            // Wind up behind the head, release at about 0.23 s, follow through.
            bool ulti = motion == FighterMotion::UltimateThrow;
            // The last key returns to 0, so a throw that outlasts 0.6 s holds the arm at its
            // default pitch.
            p.armRPitch = Keys(t, {{0, 0}, {0.14f, 160}, {0.25f, -75}, {0.4f, -30}, {0.6f, 0}});
            p.bodyPitch = Keys(t, {{0, 0}, {0.14f, -8}, {0.25f, 18}, {0.6f, 0}});
            p.armLPitch = Keys(t, {{0, 0}, {0.14f, -30}, {0.3f, 20}, {0.6f, 0}});
            // One full turn in 0.3 s; the hop peaks at 0.25 halfway through and lands as the turn
            // ends.
            if (ulti) p.hipsYaw = Keys(t, {{0, 0}, {0.3f, 360}});
            if (ulti) p.hipsLift = 0.25f * Keys(t, {{0, 0}, {0.15f, 1}, {0.3f, 0}});
            break;
        }
        case FighterMotion::Dance: {
            float s = Wave(t, 1.5f);
            p.hipsRoll = 10 * s;
            // Half the rate of the sway, so one twist spans two sways.
            p.hipsYaw = 25 * Wave(t, 0.75f);
            p.hipsLift = 0.05f * std::fabs(s);
            p.armLPitch = 160 + 20 * s;
            p.armRPitch = 160 - 20 * s;
            p.armLRoll = -20;
            p.armRRoll = 20;
            // The legs take turns, and both kick towards negative pitch: s = 1 gives left -15 and
            // right 0, s = -1 gives left 0 and right -15.
            p.legLPitch = -15 * std::max(0.0f, s);
            p.legRPitch = 15 * std::min(0.0f, s);
            break;
        }
        case FighterMotion::Dead:
            // Keys hold their last value, so the body stays down after 0.35 s. The arm rolls start
            // from the defaults of -8 and 8 to avoid a jump at the start.
            p.hipsPitch = Keys(t, {{0, 0}, {0.35f, -90}});
            p.hipsLift = Keys(t, {{0, 0}, {0.35f, -0.32f}});
            p.armLRoll = Keys(t, {{0, -8}, {0.35f, -70}});
            p.armRRoll = Keys(t, {{0, 8}, {0.35f, 70}});
            break;
        case FighterMotion::Win: {
            float s = Wave(t, 1.6f);
            p.hipsLift = 0.25f * std::fabs(s);
            p.armLPitch = 170;
            p.armRPitch = 170;
            // The arms mirror each other: rolls of -10 and 10 at s = 1, -40 and 40 at s = -1.
            p.armLRoll = -25 + 15 * s;
            p.armRRoll = 25 - 15 * s;
            break;
        }
        case FighterMotion::Bite: {
            // Lunges with the head and grabs, on top of the rest slouch.
            float s = Wave(t, 3.0f);
            p.bodyPitch = 14 + 8 * s;
            p.headPitch = 8 + 12 * s;
            // The arms grab in turn around -15: at s = 1 the left is at 5 and the right at -35.
            p.armLPitch = -15 + 20 * s;
            p.armRPitch = -15 - 20 * s;
            break;
        }
    }
    return p;
}

// Mixes field by field, with t = 0 giving a and t = 1 giving b. A new Pose field must be added
// here too, or it would drop to its default during fades.
FighterPose::Pose FighterPose::Blend(const Pose& a, const Pose& b, float t) {
    auto l = [t](float x, float y) { return x + (y - x) * t; };
    Pose p;
    p.hipsLift = l(a.hipsLift, b.hipsLift);
    p.hipsPitch = l(a.hipsPitch, b.hipsPitch);
    p.hipsYaw = l(a.hipsYaw, b.hipsYaw);
    p.hipsRoll = l(a.hipsRoll, b.hipsRoll);
    p.bodyPitch = l(a.bodyPitch, b.bodyPitch);
    p.headPitch = l(a.headPitch, b.headPitch);
    p.armLPitch = l(a.armLPitch, b.armLPitch);
    p.armLRoll = l(a.armLRoll, b.armLRoll);
    p.armRPitch = l(a.armRPitch, b.armRPitch);
    p.armRRoll = l(a.armRRoll, b.armRRoll);
    p.legLPitch = l(a.legLPitch, b.legLPitch);
    p.legRPitch = l(a.legRPitch, b.legRPitch);
    return p;
}

bool FighterPose::Bind(GameObject& root) {
    // A part whose transform has become null undoes the binding and allows one new search.
    if (bound_) {
        for (const Bone& b : bones_)
            if (!b.transform) bound_ = false;
        if (bound_) return true;
        searched_ = false;
    }
    // A failed search is remembered, so an object without a full rig is not searched again on each
    // call.
    if (searched_) return false;
    searched_ = true;
    for (int i = 0; i < BoneCount; ++i) {
        Transform* t = FindDeep(root.transform(), kBoneNames[i]);
        if (!t) return false;
        // The local pose at this moment becomes the rest pose that Apply builds on. If a later
        // part is missing, bound_ stays false and the entries stored so far go unused.
        bones_[i] = {t, t->localPosition(), t->localRotation()};
    }
    bound_ = true;
    return true;
}

void FighterPose::Apply(FighterMotion from, float fromTime, FighterMotion to, float toTime,
                        float blend) {
    if (!bound_) return;
    // A finished fade needs just the new motion, so the old one is not evaluated.
    Pose p = blend >= 1 ? Evaluate(to, toTime)
                        : Blend(Evaluate(from, fromTime), Evaluate(to, toTime), blend);
    auto set = [&](int bone, float pitch, float yaw, float roll) {
        Bone& b = bones_[bone];
        // Built from the rest rotation instead of the current one, so offsets do not add up from
        // frame to frame.
        b.transform->SetLocalRotation(b.restRotation * Quaternion::Euler(pitch, yaw, roll));
    };
    Bone& hips = bones_[Hips];
    // The hips are the one part that also moves; the lift is along y in their parent's space.
    hips.transform->SetLocalPosition(hips.restPosition + Vector3{0, p.hipsLift, 0});
    set(Hips, p.hipsPitch, p.hipsYaw, p.hipsRoll);
    set(Body, p.bodyPitch, 0, 0);
    set(Head, p.headPitch, 0, 0);
    set(ArmL, p.armLPitch, 0, p.armLRoll);
    set(ArmR, p.armRPitch, 0, p.armRRoll);
    set(LegL, p.legLPitch, 0, 0);
    set(LegR, p.legRPitch, 0, 0);
}
