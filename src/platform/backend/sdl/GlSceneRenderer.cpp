/*
 * Turns the item lists of a RenderView into instanced OpenGL draw calls and keeps the GPU copies
 * of the meshes, textures and render targets they need. A frame runs BeginFrame, then Draw per
 * view, then EndScene; screenCleared_ links the three, so the screen's colour is cleared once.
 * Draw publishes the view in view_, while DrawItems and DrawDiscs gather instances, choose a
 * program through Use and hand over to DrawBatch. The caches are keyed by object id and stamped
 * with frame_, by which Purge drops stale meshes and textures. Render targets stay until
 * ReleaseTarget or the destructor.
 */
#include "platform/backend/sdl/GlSceneRenderer.h"

#include <algorithm>
#include <compare>
#include <cstring>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderView.h"
#include "platform/render/Texture2D.h"

namespace {

// The software rasteriser pays for every varying and every instruction per
// pixel, so lighting is done per vertex: on flat faces that is exactly the
// per-pixel result, on the rounded parts the difference does not show. Only
// textured materials sample their texture.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec2 uUVScale;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec2 vUV;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec3 n = normalize(mat3(model) * aNormal);
    // Wrapped diffuse keeps the shaded sides bright, as toys look.
    float d = max(dot(n, -uLightDir) * 0.75 + 0.25, 0.0);
    vColor = vec4(iColor.rgb * (uAmbient + uLightColor * d), iColor.a);
    vUV = aUV * uUVScale;
    gl_Position = uViewProj * model * vec4(aPos, 1.0);
}
)";

// Passes the lit vertex colour straight through, for materials without a texture; the vertex
// shader's vUV goes unread.
const char* kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The vertex colour already holds light and tint, so it multiplies the texel. Nothing here sets
// uTex: a sampler uniform starts at 0, which is the unit that Draw makes active.
const char* kTexturedFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor; }
)";

// Discs are unlit, so this reads no normal and passes the instance colour on unchanged. The UV
// must stay unscaled because the fragment shader measures the distance from its middle: UV (0.5,
// 0.5) gives r = 0, and (1, 0.5) gives r = 1, where the disc has faded out.
const char* kDiscVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = iColor;
    gl_Position = uViewProj * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPos, 1.0);
}
)";

// Soft disc on a unit quad: full at the centre, gone at the rim.
const char* kDiscFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vUV * 2.0 - 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.2, 1.0, r)));
}
)";

// Maps the engine's blend factors to GL's one by one. The switch has no default label, so a
// compiler can warn when an enumerator is added without a case here.
GLenum BlendFactor(BlendMode mode) {
    switch (mode) {
        case BlendMode::Zero:
            return GL_ZERO;
        case BlendMode::One:
            return GL_ONE;
        case BlendMode::DstColor:
            return GL_DST_COLOR;
        case BlendMode::SrcColor:
            return GL_SRC_COLOR;
        case BlendMode::OneMinusDstColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendMode::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendMode::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendMode::DstAlpha:
            return GL_DST_ALPHA;
        case BlendMode::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendMode::SrcAlphaSaturate:
            return GL_SRC_ALPHA_SATURATE;
        case BlendMode::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
    }
    // Reached only by a value outside the cases above; it keeps the function returning a valid GL
    // factor.
    return GL_ONE;
}

// What one batch shares: draws with equal keys go out as one instanced call.
// Compared field by field in this order, which is also the batches' order.
struct BatchKey {
    // The mesh id leads the comparison, so after sorting, all draws of one mesh lie next to each
    // other.
    uint64_t mesh;
    int submesh;
    // Holds white_ when the material has no texture, so untextured draws compare equal here.
    GLuint texture;
    // The scale is a uniform and cannot differ within one instanced call. The material's colour
    // can, because it travels with each instance, and so it is left out of the key.
    float uvScaleX, uvScaleY;
    BlendMode src, dst;
    bool zWrite;

    // Besides the ordering for the sort, the defaulted operator supplies the == that DrawItems
    // needs to find the end of a run.
    auto operator<=>(const BatchKey&) const = default;
};

// Counted in frames, not in time, so the delay in seconds depends on the frame rate.
constexpr int64_t kPurgeAfterFrames = 600;

}  // namespace

// Looks the uniforms up once after linking. A program that lacks one keeps -1 for it, and GL
// silently ignores writes to location -1, so Use can set the same uniforms for all three programs.
bool GlSceneRenderer::Shader::Build(const char* vertex, const char* fragment, const char* label) {
    if (!program.Build(vertex, fragment, label)) return false;
    viewProj = program.Uniform("uViewProj");
    lightDir = program.Uniform("uLightDir");
    lightColor = program.Uniform("uLightColor");
    ambient = program.Uniform("uAmbient");
    uvScale = program.Uniform("uUVScale");
    return true;
}

// Stops at the first program that fails to build. ok() is then false, Draw returns at once, and
// the buffer and texture names stay 0.
GlSceneRenderer::GlSceneRenderer() {
    if (!flat_.Build(kLitVertex, kFlatFragment, "scene flat") ||
        !textured_.Build(kLitVertex, kTexturedFragment, "scene textured") ||
        !disc_.Build(kDiscVertex, kDiscFragment, "scene disc"))
        return;
    glGenBuffers(1, &instanceBuffer_);
    const uint8_t px[4] = {255, 255, 255, 255};
    // A single white texel whose name marks "no texture" in the batch keys; DrawItems compares
    // against it to choose the flat program.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Deletes GL names, so the context must still be current here; the window's destructor resets this
// object before it deletes the context.
GlSceneRenderer::~GlSceneRenderer() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
    for (auto& [id, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    if (white_) glDeleteTextures(1, &white_);
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

// Advances the frame stamp before anything is drawn, so the cache entries used from now on count
// as used in this frame.
void GlSceneRenderer::BeginFrame(int screenWidth, int screenHeight) {
    ++frame_;
    screenCleared_ = false;
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    // Looking through the caches every 120 frames is enough. With the 600-frame limit an entry
    // goes 601 to 720 frames after its last use: one last used in frame 100 is freed in frame 720.
    if (frame_ % 120 == 0) Purge();
}

void GlSceneRenderer::EndScene() {
    if (screenCleared_) return;
    // No camera drew on the screen this frame: the widgets go on black.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth_, screenHeight_);
    // glClear obeys the scissor box, so a test left on would leave part of the screen uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    screenCleared_ = true;
}

// Returns the GPU copy of a mesh, rebuilding it when the version differs. The reference points
// into meshes_; an unordered_map keeps it valid while other meshes are added, until Purge erases
// the entry, which happens only in BeginFrame.
GlSceneRenderer::GpuMesh& GlSceneRenderer::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.id()];
    // Stamped before the early return, otherwise a mesh that never changes would be purged while
    // still in use.
    g.lastUsed = frame_;
    if (g.version == mesh.version()) return g;
    // A later version refills the same GL objects instead of creating new ones.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    g.version = mesh.version();
    std::vector<float> vertices;
    vertices.reserve(mesh.vertices.size() * 8);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vector3 p = mesh.vertices[i];
        // Normals and UVs may be shorter than the vertex list or empty. The gaps get an up normal
        // and a default UV, so the interleaved layout stays at 8 floats per vertex.
        Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
        Vector2 t = i < mesh.uv.size() ? mesh.uv[i] : Vector2{};
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
    }
    std::vector<uint32_t> indices;
    g.submeshes.clear();
    for (const auto& sub : mesh.submeshes) {
        // Stores the byte offset before the indices are appended. If the first submesh has 36
        // indices, the second starts at 36 * 4 = 144 bytes.
        g.submeshes.push_back(
            {static_cast<GLsizei>(sub.size()), indices.size() * sizeof(uint32_t)});
        indices.insert(indices.end(), sub.begin(), sub.end());
    }
    // The vertex array must be bound first, because it records the index buffer binding and the
    // attribute setup that follow.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
                 GL_STATIC_DRAW);
    // Eight floats make 32 bytes: position at byte 0, normal at 12, UV at 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(6 * sizeof(float)));
    // Locations 3 to 7 are the four model columns and the colour. Divisor 1 advances them once per
    // instance instead of once per vertex; DrawBatch points them at the instance buffer.
    for (GLuint a = 3; a <= 7; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    // Unbinding keeps a later index buffer binding from being recorded into this mesh.
    glBindVertexArray(0);
    return g;
}

// Returns the GL name as an integer, which the ImGui renderer can take as a texture id. Each call
// refreshes the stamp, so whoever keeps the handle must ask again regularly or Purge will delete
// the texture.
uintptr_t GlSceneRenderer::TextureHandle(const Texture2D& texture) {
    GpuTexture& g = textures_[texture.id()];
    g.lastUsed = frame_;
    // The name is checked as well, because a new entry starts at version 0 and could match a
    // texture whose version is 0.
    if (g.version == texture.version() && g.name) return g.name;
    if (!g.name) glGenTextures(1, &g.name);
    g.version = texture.version();
    glBindTexture(GL_TEXTURE_2D, g.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.rawData().data());
    bool point = texture.filterMode == FilterMode::Point;
    GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.name;
}

GLuint GlSceneRenderer::Texture(const Material& material) {
    const auto& t = material.mainTexture();
    return t ? static_cast<GLuint>(TextureHandle(*t)) : white_;
}

// Returns the framebuffer for a render texture and builds it at first use or when the size has
// changed. It leaves the binding alone on the early return but changes it when building, so
// callers bind the framebuffer themselves.
GlSceneRenderer::GpuTarget& GlSceneRenderer::Target(const RenderTexture& rt) {
    GpuTarget& t = targets_[rt.id()];
    if (t.fbo && t.width == rt.width() && t.height == rt.height()) return t;
    if (!t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glGenTextures(1, &t.color);
        glGenRenderbuffers(1, &t.depth);
    }
    t.width = rt.width();
    t.height = rt.height();
    // The names survive a resize; only the storage behind them is replaced, and the old picture is
    // lost.
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // GL's default minifying filter expects mipmaps. This texture has one level, so with the
    // default it would be incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // An incomplete target draws nothing; the error says which size the driver refused.
    if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        status != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError("gl: render target " + std::to_string(t.width) + "x" +
                        std::to_string(t.height) + " is incomplete (GL status " +
                        std::to_string(status) + ")");
    return t;
}

void GlSceneRenderer::BindTarget(const RenderTexture& rt) {
    GpuTarget& t = Target(rt);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, t.width, t.height);
}

// An unknown id is ignored, since a target that was never drawn to has no entry here.
void GlSceneRenderer::ReleaseTarget(uint64_t targetId) {
    auto it = targets_.find(targetId);
    if (it == targets_.end()) return;
    glDeleteFramebuffers(1, &it->second.fbo);
    glDeleteTextures(1, &it->second.color);
    glDeleteRenderbuffers(1, &it->second.depth);
    targets_.erase(it);
}

// Returns false, with out untouched, for a target that has no framebuffer yet. Otherwise out must
// hold w * h * 4 bytes; rows are packed without padding and start at the bottom, as GL counts
// them. The screen is bound again afterwards.
bool GlSceneRenderer::ReadTarget(const RenderTexture& rt, int x, int y, int w, int h,
                                 uint8_t* out) {
    auto it = targets_.find(rt.id());
    if (it == targets_.end()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// Reads the back buffer, so it has to run before the swap, after which the contents are undefined.
void GlSceneRenderer::ReadScreen(int x, int y, int w, int h, uint8_t* out) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
}

// One and Zero together mean that the source replaces the target, so blending is switched off
// instead of computing the same result.
void GlSceneRenderer::ApplyBlend(BlendMode src, BlendMode dst, bool zWrite) {
    if (src == BlendMode::One && dst == BlendMode::Zero) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(BlendFactor(src), BlendFactor(dst));
    }
    glDepthMask(zWrite ? GL_TRUE : GL_FALSE);
}

// Makes `shader` current with the view's camera and light.
void GlSceneRenderer::Use(Shader& shader) {
    // Skips the uniform uploads while the program stays the same. This is correct only because
    // Draw resets current_ for each view; otherwise a second view would be drawn with the first
    // one's camera.
    if (current_ == &shader) return;
    current_ = &shader;
    glUseProgram(shader.program.id());
    // Projection on the left, so a point goes through the view matrix first. GL_FALSE below means
    // that the matrix is already in column order.
    Matrix4x4 vp = view_->projection * view_->view;
    glUniformMatrix4fv(shader.viewProj, 1, GL_FALSE, vp.m);
    // The vertex shader takes a plain dot product with this vector, so it must have length 1.
    Vector3 l = view_->lightDirection.normalized();
    glUniform3f(shader.lightDir, l.x, l.y, l.z);
    glUniform3f(shader.lightColor, view_->lightColor.r, view_->lightColor.g, view_->lightColor.b);
    glUniform3f(shader.ambient, view_->ambient.r, view_->ambient.g, view_->ambient.b);
}

// Uploads the instances and draws one submesh of the mesh once for each. The caller has already
// set program, texture and blending. A submesh index past the end draws nothing.
void GlSceneRenderer::DrawBatch(GpuMesh& mesh, int submesh,
                                const std::vector<Instance>& instances) {
    if (instances.empty() || submesh >= int(mesh.submeshes.size())) return;
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    size_t bytes = instances.size() * sizeof(Instance);
    // At least doubling keeps reallocations rare. An Instance is 80 bytes: 10 of them need 800,
    // and an eleventh raises the capacity to max(880, 1600) = 1600.
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    // Each attribute is four floats: the model columns start at bytes 0, 16, 32 and 48, the colour
    // at 64. The pointers refer to the buffer bound at this moment, so the bind above must come
    // first.
    for (GLuint a = 0; a < 5; ++a)
        glVertexAttribPointer(3 + a, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(a * 4 * sizeof(float)));
    auto [count, offset] = mesh.submeshes[submesh];
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset),
                            static_cast<GLsizei>(instances.size()));
}

// Draws the items in as few instanced calls as the keys allow. With keepOrder the list order
// stands and only neighbours merge: keys A A B A give three runs. Without it, sorting brings equal
// keys together and gives two.
void GlSceneRenderer::DrawItems(const std::vector<DrawItem>& items, bool keepOrder) {
    // Building a key also uploads the texture if needed. All uploads, which change the texture
    // binding, are thus done before the loop below binds textures for drawing.
    auto keyOf = [&](const DrawItem& d) {
        const Material& m = *d.material;
        return BatchKey{d.mesh->id(),         d.submesh,    Texture(m),   m.mainTextureScale.x,
                        m.mainTextureScale.y, m.srcBlend(), m.dstBlend(), m.zWrite()};
    };
    std::vector<std::pair<BatchKey, const DrawItem*>> keyed;
    keyed.reserve(items.size());
    for (const DrawItem& d : items) keyed.push_back({keyOf(d), &d});
    // Runs of equal keys are batches. Opaque ones go front to back by how
    // far each thing reaches (its depth plus its size), inside a batch and
    // batch by batch after their nearest member, so that depth hides what is
    // behind before it is shaded; the ground, as large as the city, comes last.
    auto reach = [](const DrawItem& d) { return d.viewDepth + d.radius; };
    if (!keepOrder)
        std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first < b.first;
            return reach(*a.second) < reach(*b.second);
        });
    struct Run {
        size_t begin, end;
        float reach;
    };
    std::vector<Run> runs;
    // Collects a run from i up to the first different key and keeps its smallest reach. Run.end is
    // one past the last member, so i moves on by at least one.
    for (size_t i = 0; i < keyed.size();) {
        Run run{i, i, reach(*keyed[i].second)};
        while (run.end < keyed.size() && keyed[run.end].first == keyed[i].first)
            run.reach = std::min(run.reach, reach(*keyed[run.end++].second));
        runs.push_back(run);
        i = run.end;
    }
    // Orders whole runs by nearest reach: an item at depth 10 with radius 2 reaches 12 and goes
    // before a ground at depth 5 with radius 100, which reaches 105.
    if (!keepOrder)
        std::stable_sort(runs.begin(), runs.end(),
                         [](const Run& a, const Run& b) { return a.reach < b.reach; });
    std::vector<Instance> batch;
    for (const Run& run : runs) {
        const BatchKey& key = keyed[run.begin].first;
        batch.clear();
        for (size_t j = run.begin; j < run.end; ++j) {
            const DrawItem& d = *keyed[j].second;
            Instance inst;
            std::memcpy(inst.model, d.model.m, sizeof inst.model);
            Color c = d.material->color();
            inst.color[0] = c.r;
            inst.color[1] = c.g;
            inst.color[2] = c.b;
            inst.color[3] = c.a;
            batch.push_back(inst);
        }
        // The key guarantees that every member has this mesh and submesh, so the first can stand
        // for the run.
        const DrawItem& first = *keyed[run.begin].second;
        ApplyBlend(key.src, key.dst, key.zWrite);
        const bool textured = key.texture != white_;
        Use(textured ? textured_ : flat_);
        if (textured) {
            glBindTexture(GL_TEXTURE_2D, key.texture);
            // Set for each textured run, because Use skips its work when the program is unchanged
            // while the scale may differ.
            glUniform2f(current_->uvScale, key.uvScaleX, key.uvScaleY);
        }
        DrawBatch(Upload(*first.mesh), first.submesh, batch);
    }
}

// Draws shadows and particles as blended quads in a single call, in list order. Depth writes are
// off, so overlapping discs do not cut holes into each other.
void GlSceneRenderer::DrawDiscs(const std::vector<SoftDisc>& discs) {
    if (discs.empty()) return;
    std::vector<Instance> batch;
    batch.reserve(discs.size());
    for (const SoftDisc& d : discs) {
        Instance inst;
        std::memcpy(inst.model, d.model.m, sizeof inst.model);
        inst.color[0] = d.color.r;
        inst.color[1] = d.color.g;
        inst.color[2] = d.color.b;
        inst.color[3] = d.color.a;
        batch.push_back(inst);
    }
    Use(disc_);
    // The quad has one front side; without culling it shows from behind too. Culling is restored
    // below for the items that follow.
    glDisable(GL_CULL_FACE);
    ApplyBlend(BlendMode::SrcAlpha, BlendMode::OneMinusSrcAlpha, false);
    DrawBatch(Upload(*MeshFactory::Quad()), 0, batch);
    glEnable(GL_CULL_FACE);
}

// Draws one view, either into its render texture or on the screen. The order matters: opaque items
// fill the depth buffer, shadows darken them, then transparent items and particles blend over the
// result.
void GlSceneRenderer::Draw(const RenderView& view) {
    if (!ok()) return;
    if (view.target) {
        GpuTarget& t = Target(*view.target);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glViewport(0, 0, t.width, t.height);
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screenWidth_, screenHeight_);
        glClearColor(view.background.r, view.background.g, view.background.b, 1);
        // Later screen cameras draw over the first one's picture.
        glClear(screenCleared_ ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        screenCleared_ = true;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_SCISSOR_TEST);
    // Use reads the camera and light through this pointer, which is valid only during this call
    // and is reset at the end.
    view_ = &view;
    current_ = nullptr;
    glActiveTexture(GL_TEXTURE0);

    DrawItems(view.opaque, false);
    DrawDiscs(view.shadows);
    DrawItems(view.transparent, true);
    DrawDiscs(view.particles);
    view_ = nullptr;
    current_ = nullptr;

    // glClear honours the depth mask. Left off by the discs, it would stop the next view from
    // clearing its depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth_, screenHeight_);
}

// Erases while iterating, so each branch takes the next iterator itself. Render targets carry no
// stamp and are not touched, as their pictures could not be uploaded again.
void GlSceneRenderer::Purge() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsed > kPurgeAfterFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kPurgeAfterFrames) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}
