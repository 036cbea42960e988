/*
 * Hands the scene manager a callback that creates the managers before building the placeholder
 * city.
 */
#include "app/BootScene.h"

#include "app/PlaceholderScene.h"
#include "match/MatchScene.h"
#include "platform/engine/SceneManager.h"

void BootScene::Register() {
    SceneManager::Register(name, [] {
        MatchScene::CreateManagers();
        PlaceholderScene::Build({});
    });
}
