#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Color.h"

class Animator;
class GameObject;
class Material;
class Transform;

// A small round-headed person made of primitives, rigged for FighterPose:
// about 1.2 units tall, standing on y = 0, facing +z. Built under `root`
// (the root gets the Animator and a BlobShadow).
struct PrimitiveFighter {
    GameObject* model = nullptr;     // child of root holding the rig
    Transform* rightHand = nullptr;  // where the weapon goes
    Animator* animator = nullptr;
    std::shared_ptr<Material> body;  // torso, arms and legs
    std::shared_ptr<Material> skin;  // head

    static PrimitiveFighter Build(GameObject& root, Color bodyColor,
                                  Color skinColor = Color::FromBytes(255, 214, 170));
};
