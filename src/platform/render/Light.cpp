/*
 * Keeps an enabled light registered with the current render system, when there is one.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderSystem.h"

void Light::OnEnable() {
    if (auto* system = RenderSystem::Current()) system->Register(this);
}

void Light::OnDisable() {
    if (auto* system = RenderSystem::Current()) system->Unregister(this);
}
