#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Vector3.h"

// One part of a character skin.
struct CharSkin_Component {
    // Attachment points of the character model, by index.
    enum Skeleton : int32_t { Body = 0, Head = 1, LeftHand = 2, Hips = 3, Back = 4, Count = 5 };

    int32_t skeleton = Head;  // [Limit: 0 .. Count - 1]
    Vector3 pos_Skin;         // local position on the attachment point
    Vector3 rot_Skin;         // local Euler degrees
    float sca_Skin = 1;       // uniform scale
    // The part is the body's own skinned mesh at that point (shown and given
    // `texture`) rather than a rigid copy of `obj_3D`.
    bool isSkinMesh = false;
    std::string obj_3D;   // model name; required for a rigid part
    std::string texture;  // texture name, or empty
    // The same pose for the preview in the skin shop and the offers.
    Vector3 pos_Skin_Offer;
    Vector3 rot_Skin_Offer;
    float sca_Skin_Offer = 1;
};
