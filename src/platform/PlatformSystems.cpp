#include "platform/PlatformSystems.h"

#include "platform/engine/Engine.h"

void InstallPlatformSystems(Engine& engine) {
    (void)engine;
}
