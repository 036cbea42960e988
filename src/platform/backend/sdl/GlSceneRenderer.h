#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/GlProgram.h"
#include "platform/render/BlendMode.h"
#include "platform/render/RenderDevice.h"

class Material;
class Mesh;
struct DrawItem;
struct SoftDisc;

// The OpenGL 3.3 core device behind rendering. Meshes, textures and render
// targets are copied to the GPU on first use and refreshed when their
// version changes; what goes unused for a few seconds is freed. Opaque
// slots that share mesh, texture and blend state are drawn as one
// instanced batch, front to back, so that depth hides what is behind
// before it is shaded. Needs its GL context
// current on the calling thread.
class GlSceneRenderer : public RenderDevice {
  public:
    GlSceneRenderer();
    ~GlSceneRenderer() override;
    bool ok() const { return flat_.program.id() && textured_.program.id() && disc_.program.id(); }

    // Start of a frame: the first screen view clears the screen.
    void BeginFrame(int screenWidth, int screenHeight);
    // Before the widgets: clears the screen if no camera drew on it.
    void EndScene();

    void Draw(const RenderView& view) override;
    bool ReadTarget(const RenderTexture& target, int x, int y, int w, int h, uint8_t* out) override;
    void ReadScreen(int x, int y, int w, int h, uint8_t* out) override;
    void ReleaseTarget(uint64_t targetId) override;
    uintptr_t TextureHandle(const Texture2D& texture) override;

    // Makes a target's framebuffer current (created if needed), for overlays.
    void BindTarget(const RenderTexture& target);

  private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        uint64_t version = 0;
        std::vector<std::pair<GLsizei, size_t>> submeshes;  // index count, byte offset
        int64_t lastUsed = 0;
    };
    struct GpuTexture {
        GLuint name = 0;
        uint64_t version = 0;
        int64_t lastUsed = 0;
    };
    struct GpuTarget {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    // One linked program and the uniforms of the scene it reads (-1: unused).
    struct Shader {
        GlProgram program;
        GLint viewProj = -1, lightDir = -1, lightColor = -1, ambient = -1, uvScale = -1;
        bool Build(const char* vertex, const char* fragment, const char* label);
    };
    struct Instance {
        float model[16];
        float color[4];
    };

    GpuMesh& Upload(const Mesh& mesh);
    GLuint Texture(const Material& material);
    GpuTarget& Target(const RenderTexture& target);
    void DrawBatch(GpuMesh& mesh, int submesh, const std::vector<Instance>& instances);
    void DrawItems(const std::vector<DrawItem>& items, bool keepOrder);
    void DrawDiscs(const std::vector<SoftDisc>& discs);
    void ApplyBlend(BlendMode src, BlendMode dst, bool zWrite);
    void Use(Shader& shader);
    void Purge();

    Shader flat_, textured_, disc_;
    Shader* current_ = nullptr;  // the program in use during Draw
    const RenderView* view_ = nullptr;
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    GLuint white_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    std::unordered_map<uint64_t, GpuTarget> targets_;
    int64_t frame_ = 0;
    bool screenCleared_ = false;
    int screenWidth_ = 0, screenHeight_ = 0;
};
