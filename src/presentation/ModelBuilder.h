#pragma once

#include <string_view>

class GameObject;
class MeshRenderer;
class Transform;
struct ModelData;

// Builds a content model (primitive parts, one material slot each) as one
// renderer under `parent`: a child object named after the model whose
// MeshRenderer has one material per slot, in the model's default colours.
// Meshes are built once per model name and shared.
struct ModelBuilder {
    static MeshRenderer* Build(const ModelData& model, Transform* parent);
    // The model `name` of the content, or null (logged) when there is none.
    static MeshRenderer* Build(std::string_view name, Transform* parent);
};
