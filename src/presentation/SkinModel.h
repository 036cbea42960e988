#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class GameObject;
class Obj_3D;
class SkinnedMeshRenderer;
class Texture2D;
class Transform;

// One attachment point of a character model: the rigid part a skin (or a
// boss hat) puts there, and the skinned part of the body it may switch on.
class SkinModel {
  public:
    int32_t skeleton = 0;  // the point's index in the model's list
    bool isSkinMesh = false;
    Ref<Transform> tran_Container;  // the node parts are attached under
    Ref<Obj_3D> obj_3D;             // the rigid part attached here, or none
    // The body's own skinned part at this point (hidden until a skin shows
    // it), or none; `skinMeshPieces` are its pieces that ride other bones,
    // all sharing its materials.
    Ref<SkinnedMeshRenderer> skinMesh3D;
    std::vector<Ref<GameObject>> skinMeshPieces;

    // Destroys the rigid part (hidden at once, freed at the end of the frame).
    void RemovePart();
    // Builds a copy of `model` under the container with this local pose and
    // makes it the part; null when the model is unknown.
    Obj_3D* AttachPart(std::string_view model, Vector3 position, Vector3 euler, float scale);
    void ShowSkinMesh(bool visible);
    bool skinMeshVisible() const;
    // Every material of the skinned part: colour and main texture.
    void PaintSkinMesh(Color color);
    void SetSkinMeshTexture(const std::shared_ptr<Texture2D>& texture);
};
