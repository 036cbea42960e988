/*
 * Streams ImGui's draw lists to the GPU and draws them over whatever framebuffer is bound. The
 * constructor records the vertex layout once in a vertex array, UploadFontAtlas gives ImGui a
 * texture id, and Render reads such ids back from the commands. Render sets the blend, scissor and
 * depth state it needs itself, so it can follow the scene or draw into a render target.
 */
#include "platform/backend/sdl/ImGuiGlRenderer.h"

#include <imgui.h>

#include <cstddef>

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPos, 0.0, 1.0);
}
)";

// Nothing here sets uTex; it keeps its initial 0, the texture unit that Render activates.
const char* kFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTex, vUV); }
)";

const char* kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";
}  // namespace

// If a shader fails to build, the constructor stops, ok() stays false and Render does nothing.
ImGuiGlRenderer::ImGuiGlRenderer() {
    if (!textured_.Build(kVertex, kFragment, "ui") ||
        !flat_.Build(kVertex, kFlatFragment, "ui flat"))
        return;
    texturedProjection_ = textured_.Uniform("uProjection");
    flatProjection_ = flat_.Uniform("uProjection");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The index buffer binding is recorded in the vertex array, so this must follow
    // glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // The colour is four bytes; GL_TRUE scales them to 0..1, so 255 arrives as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
}

ImGuiGlRenderer::~ImGuiGlRenderer() {
    if (font_) glDeleteTextures(1, &font_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
}

// Reuses the same GL name after a rebuild, so ids taken from the font earlier stay valid. The
// pixels belong to ImGui and are gone after ClearTexData, so the upload must come first.
void ImGuiGlRenderer::UploadFontAtlas() {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    if (!font_) glGenTextures(1, &font_);
    glBindTexture(GL_TEXTURE_2D, font_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(font_)));
    // The atlas lives on the GPU now; the CPU copy is not needed.
    io.Fonts->ClearTexData();
}

void ImGuiGlRenderer::Render(const ImDrawData* data) {
    // A zero display size would also divide by zero in the projection below.
    if (!ok() || !data || data->DisplaySize.x <= 0 || data->DisplaySize.y <= 0) return;
    int fbW = static_cast<int>(data->DisplaySize.x * data->FramebufferScale.x);
    int fbH = static_cast<int>(data->DisplaySize.y * data->FramebufferScale.y);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that opaque targets stay opaque: alpha 0.5 over 1 gives 0.5 + 1
    // * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, fbW, fbH);
    float l = data->DisplayPos.x, r = l + data->DisplaySize.x;
    float t = data->DisplayPos.y, b = t + data->DisplaySize.y;
    // Column by column, maps the display rectangle to -1..1 with y pointing down. For a height of
    // 600 from 0, y = 0 becomes 1 and y = 600 becomes -1.
    const float projection[16] = {2 / (r - l), 0, 0, 0,  0, 2 / (t - b),       0,
                                  0,           0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t),
                                  0,           1};
    glUseProgram(flat_.id());
    glUniformMatrix4fv(flatProjection_, 1, GL_FALSE, projection);
    glUseProgram(textured_.id());
    glUniformMatrix4fv(texturedProjection_, 1, GL_FALSE, projection);
    // Mirrors which program is bound; it starts true because the textured one was bound last.
    bool textured = true;
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);
    ImVec2 clipOff = data->DisplayPos, clipScale = data->FramebufferScale;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, list->VtxBuffer.Size * sizeof(ImDrawVert),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list->IdxBuffer.Size * sizeof(ImDrawIdx),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // Commands that carry a callback are skipped, and the callback is not run.
            if (cmd.UserCallback) continue;
            // Clip rectangles are in display units: with offset 10 and scale 2, an x of 110
            // becomes pixel 200.
            float x0 = (cmd.ClipRect.x - clipOff.x) * clipScale.x,
                  y0 = (cmd.ClipRect.y - clipOff.y) * clipScale.y;
            float x1 = (cmd.ClipRect.z - clipOff.x) * clipScale.x,
                  y1 = (cmd.ClipRect.w - clipOff.y) * clipScale.y;
            // An empty rectangle shows nothing, and GL rejects a negative scissor size.
            if (x1 <= x0 || y1 <= y0) continue;
            // GL's scissor origin is the bottom left.
            glScissor(int(x0), int(fbH - y1), int(x1 - x0), int(y1 - y0));
            const auto texture = static_cast<GLuint>(reinterpret_cast<uintptr_t>(cmd.GetTexID()));
            if ((texture != 0) != textured) {
                textured = texture != 0;
                glUseProgram(textured ? textured_.id() : flat_.id());
            }
            if (textured) glBindTexture(GL_TEXTURE_2D, texture);
            // IdxOffset counts indices, hence the multiplication to bytes. The base vertex is
            // added to each index, which lets 16-bit indices reach past vertex 65535.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)),
                                     static_cast<GLint>(cmd.VtxOffset));
        }
    }
    glBindVertexArray(0);
    // The scene renderer clears the next view before it touches the scissor test, so the test must
    // not stay on.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}
