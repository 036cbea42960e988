#include "platform/PlatformSystems.h"

#include "platform/engine/Engine.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"

void InstallPlatformSystems(Engine& engine) {
    (void)engine;
    engine.AddSystem(std::make_unique<PhysicsWorld>());
    engine.AddSystem(std::make_unique<NavigationWorld>());
}
