/*
 * Keeps the shadow registered with the current render system while enabled, if one exists.
 */
#include "platform/render/BlobShadow.h"

#include "platform/render/RenderSystem.h"

void BlobShadow::OnEnable() {
    if (auto* system = RenderSystem::Current()) system->Register(this);
}

void BlobShadow::OnDisable() {
    if (auto* system = RenderSystem::Current()) system->Unregister(this);
}
