/*
 * Creates the physics, navigation, render, UI and audio systems and hands their ownership to the
 * engine. The order of the calls matters, as it sets the frame order.
 */
#include "platform/PlatformSystems.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"

void InstallPlatformSystems(Engine& engine) {
    engine.AddSystem(std::make_unique<PhysicsWorld>());
    engine.AddSystem(std::make_unique<NavigationWorld>());
    engine.AddSystem(std::make_unique<RenderSystem>());
    engine.AddSystem(std::make_unique<UISystem>());
    engine.AddSystem(std::make_unique<AudioSystem>());
}
