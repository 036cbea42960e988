#pragma once

#include <epoxy/gl.h>

#include "platform/backend/sdl/GlProgram.h"

struct ImDrawData;

// Draws ImGui's draw data with OpenGL 3.3: one streamed vertex and index
// buffer, scissor per command, texture ids are GL texture names. Owns the
// font atlas texture.
class ImGuiGlRenderer {
  public:
    ImGuiGlRenderer();
    ~ImGuiGlRenderer();
    bool ok() const { return program_.id() != 0; }

    // Uploads the current ImGui font atlas (again after it was rebuilt).
    void UploadFontAtlas();
    void Render(const ImDrawData* data);

  private:
    GlProgram program_;
    GLint uProjection_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, font_ = 0;
};
