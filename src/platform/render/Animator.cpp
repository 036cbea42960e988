/*
 * Turns boolean parameters into one fighter motion and fades between motions. Tick asks
 * ChooseMotion for the wanted motion, advances the clocks and the fade, then hands both motions to
 * the pose. Triggers are stored but do not influence the motion. Ticking depends on being
 * registered with the render system, which enabling and disabling control.
 */
#include "platform/render/Animator.h"

#include <algorithm>

#include "platform/render/RenderSystem.h"

namespace {
constexpr float kCrossFade = 0.12f;  // seconds

const int kIsIdle = Animator::StringToHash("IsIdle");
const int kIsDead = Animator::StringToHash("IsDead");
const int kIsAttack = Animator::StringToHash("IsAttack");
const int kIsWalk = Animator::StringToHash("IsWalk");
const int kIsWin = Animator::StringToHash("IsWin");
const int kIsDance = Animator::StringToHash("IsDance");
const int kIsUlti = Animator::StringToHash("IsUlti");
const int kIsBite = Animator::StringToHash("IsBite");
}  // namespace

int Animator::StringToHash(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    // Reading bytes as unsigned gives the same hash whether or not char is signed on the platform.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool Animator::GetBool(int hash) const {
    // Uses find because operator[] would insert; a parameter that was not set reads as false.
    auto it = bools_.find(hash);
    return it != bools_.end() && it->second;
}

// Death and victory override everything; a throw overrides standing still;
// the dance plays only while idle (running leaves IsDance set); with no
// flag a fighter runs.
FighterMotion Animator::ChooseMotion() const {
    if (GetBool(kIsDead)) return FighterMotion::Dead;
    if (GetBool(kIsWin)) return FighterMotion::Win;
    if (GetBool(kIsAttack))
        return GetBool(kIsUlti) ? FighterMotion::UltimateThrow : FighterMotion::Throw;
    if (GetBool(kIsBite)) return FighterMotion::Bite;
    if (GetBool(kIsIdle)) return GetBool(kIsDance) ? FighterMotion::Dance : FighterMotion::Idle;
    if (GetBool(kIsWalk)) return FighterMotion::Walk;
    return FighterMotion::Run;
}

void Animator::Tick(float dt, bool pose) {
    dt *= speed;
    FighterMotion wanted = ChooseMotion();
    // The old motion keeps its clock, so it goes on moving while it fades out.
    if (wanted != motion_) {
        previous_ = motion_;
        previousTime_ = motionTime_;
        motion_ = wanted;
        motionTime_ = 0;
        blend_ = 0;
    } else {
        motionTime_ += dt;
        previousTime_ += dt;
    }
    // With dt = 0.03 at speed 1 the weight grows by 0.25 a tick, so a fade takes four ticks.
    blend_ = std::min(1.0f, blend_ + dt / kCrossFade);
    // Bind must succeed before Apply; without a rig the clocks above still advance.
    if (pose && pose_.Bind(*gameObject()))
        pose_.Apply(previous_, previousTime_, motion_, motionTime_, blend_);
}

void Animator::OnEnable() {
    if (auto* system = RenderSystem::Current()) system->Register(this);
}

void Animator::OnDisable() {
    if (auto* system = RenderSystem::Current()) system->Unregister(this);
}
