/*
 * Treats the press point as the centre of a virtual stick: the pointer's offset from it gives the
 * heading, at constant speed, and the result is passed on to the animator.
 */
#include "app/PlaceholderRunner.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/ui/UISystem.h"

void PlaceholderRunner::Update() {
    Vector3 m = Input::mousePosition();
    Vector2 at{m.x, m.y};
    if (Input::GetMouseButtonDown(0)) {
        auto* ui = UISystem::Current();
        // Decided once at the press and kept for the whole drag, so sliding onto a widget later
        // does not stop the run.
        steering_ = !(ui && ui->pressStartedOnWidget());
        centre_ = at;
    }
    if (!Input::GetMouseButton(0)) steering_ = false;
    Vector2 drag = at - centre_;
    // The dead zone ignores small jitters and also keeps a zero vector away from normalized().
    bool running = steering_ && drag.magnitude() > 6.0f;
    if (running) {
        Vector3 dir = Vector3{drag.x, 0, drag.y}.normalized();
        transform()->SetForward(dir);
        Vector3 p = transform()->position() + dir * speed * Time::deltaTime();
        p.x = std::clamp(p.x, -limit, limit);
        p.z = std::clamp(p.z, -limit, limit);
        transform()->SetPosition(p);
        // Running cancels a dance, which stays off until it is switched on again.
        dancing = false;
    }
    if (Animator* a = animator.get()) {
        a->SetBool("IsIdle", !running);
        a->SetBool("IsDance", dancing);
    }
}
