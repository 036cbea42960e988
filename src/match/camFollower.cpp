/*
 * Moves the camera on two levels. Each frame the follow point, the rig's parent, eases toward the
 * target on the ground and scales with the range ring; then the framing chosen by `state` moves
 * the rig itself. The follow step comes first because moving or scaling the parent shifts the rig,
 * and the framings work from where that leaves it. In the idle state the rig just rides along with
 * its parent.
 */
#include "match/camFollower.h"

#include <algorithm>
#include <cmath>

#include "match/MatchRoster.h"
#include "match/PlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/TweenScale.h"

namespace {

// Positions closer than this count as arrived: eased motion only creeps
// toward its goal in the last bits of a float.
bool Arrived(Vector3 a, Vector3 b) {
    // Squared length, so the limit is a distance of 0.0001 units.
    return (a - b).sqrMagnitude() < 1e-8f;
}

}  // namespace

void camFollower::Awake() {
    Instance = this;
    state = State_Idle;
}

void camFollower::Start() {
    if (!thisTrans) thisTrans = transform();
    if (!target)
        if (MatchRoster* gui = MatchRoster::Current(); gui && gui->playerInstance)
            target = gui->playerInstance->transform();
    if (obj_Shot_Camera) obj_Shot_Camera->SetActive(false);
    ResetMainCamera();
    // A 1080 by 2340 screen gives 2.167 - 1.789 = 0.378, which stretches the camera's local offset
    // by about 1.151 and sets rate21_9 to about 1.154. Wider screens give zero or less and change
    // nothing.
    float a =
        static_cast<float>(Screen::height()) / static_cast<float>(Screen::width()) - 1.7888889f;
    if (a > 0) {
        MatchRoster* gui = MatchRoster::Current();
        bool menuLayout = gui && gui->isMainMenuUp();
        if (_camera && !menuLayout)
            _camera->transform()->SetLocalPosition(_camera->transform()->localPosition() *
                                                   (a * 0.4f + 1));
        rate21_9 = a * 0.22f / 0.54f + 1;
    }
    Follow(true);
}

void camFollower::LateUpdate() {
    Follow(false);
    switch (state) {
        case State_Menu:
        case State_MenuAtOnce:
            FrameAround(angle_1, rateXY_1, remapDistance_1.x, state == State_MenuAtOnce);
            break;
        case State_Match:
            FrameMatch();
            break;
        case State_CharSkin:
            FrameAround(angle_CharSkin, rateXY_CharSkin, remapDistance_CharSkin.x, false);
            break;
        default:
            break;
    }
}

void camFollower::Follow(bool snap) {
    Transform* point = thisTrans ? thisTrans->parent() : nullptr;
    if (!point || !target) return;
    Vector3 goal = target->position();
    goal.y = 0;
    float zoom = Zoom();
    // The exponential keeps the easing independent of the frame rate: at sharpness 6 a frame of
    // 1/60 s covers about 9.5% of the gap, and two of them cover as much as one of 1/30 s.
    float t = snap ? 1.0f : 1.0f - std::exp(-followSharpness * Time::deltaTime());
    point->SetPosition(Vector3::Lerp(point->position(), goal, t));
    float scale = Mathf::Lerp(point->localScale().x, zoom, t);
    point->SetLocalScale({scale, scale, scale});
}

float camFollower::Zoom() const {
    const auto* player = target ? target->gameObject()->GetComponent<PlayerController>() : nullptr;
    const TweenScale* ring = player ? player->twn_Scale_RangeAttack.get() : nullptr;
    if (!ring) return 1;
    // The ring has radius 1 at scale 1; its growth tween eases the view too.
    return std::max(1.0f, ring->transform()->lossyScale().x / reachFramed);
}

void camFollower::FrameAround(float angle, float rateXY, float height, bool atOnce) {
    distance = height;
    // Height 10 with a ratio of 1 puts the rig 9.5 behind the target along z.
    positionOffset = {0, height, -height * (rateXY - 0.05f)};
    thisTrans->SetEulerAngles({angle, 0, 0});
    targetPos = target ? target->position() + positionOffset : positionOffset;
    Vector3 at = thisTrans->position();
    if (!Arrived(at, targetPos)) {
        at = atOnce ? targetPos : Vector3::Lerp(at, targetPos, Time::deltaTime() * 15);
        thisTrans->SetPosition(at);
    }
    if (Arrived(thisTrans->position(), targetPos)) state = State_Idle;
}

void camFollower::FrameMatch() {
    Vector3 local = thisTrans->localPosition();
    if (Arrived(local, localPosition_2)) {
        state = State_Idle;
        return;
    }
    float t = Time::deltaTime() * 3.5f;
    thisTrans->SetLocalPosition(Vector3::Lerp(local, localPosition_2 * rate21_9, t));
    float current = thisTrans->localEulerAngles().x;
    // DeltaAngle takes the short way round, from 350 to 50 as +60. On frames longer than about
    // 0.29 s t exceeds 1, and the clamp keeps the pitch from passing angle_2.
    float pitch = current + Mathf::DeltaAngle(current, angle_2) * Mathf::Clamp01(t);
    thisTrans->SetLocalEulerAngles({pitch, 0, 0});
}

void camFollower::ResetMainCamera() {
    if (!_camera) return;
    _camera->gameObject()->SetActive(false);
    _camera->gameObject()->SetActive(true);
}

void camFollower::EnableCamera() {
    if (obj_Shot_Camera) obj_Shot_Camera->SetActive(true);
    ResetMainCamera();
}
