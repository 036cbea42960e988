/*
 * Enabling schedules the removal; `isDisable` is read when the timer fires, so later changes still
 * count.
 */
#include "match/DestroyObj.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Timer.h"

void DestroyObj::OnEnable() {
    Timer::Schedule(this, static_cast<float>(lifeTime), [this] {
        if (isDisable)
            gameObject()->SetActive(false);
        else
            Destroy(gameObject());
    });
}
