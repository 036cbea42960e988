#pragma once

#include <cstdint>
#include <vector>

#include "TestWorld.h"
#include "platform/engine/Color.h"

class Leader;
class Material;
class Transform;

// A test world with the shipped content and the fighter templates, without
// a match scene: fighters are spawned one by one, and the palettes come from
// the content (no GameManager runs).
class ModelWorld : public TestWorld {
  public:
    ModelWorld();

    // An opponent (`idChar` 1 and up) in colour `idMaterial`, undressed.
    Leader* Spawn(int32_t idChar, int32_t idMaterial);
};

// Live children of `t` (objects queued for destruction still count until
// the end of the frame).
int ActiveChildren(const Transform* t);
// The colour of every material slot of a renderer's shared materials.
std::vector<Color> SlotColors(const std::vector<std::shared_ptr<Material>>& materials);
