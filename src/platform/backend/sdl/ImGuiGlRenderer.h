#pragma once

#include <epoxy/gl.h>

#include "platform/backend/sdl/GlProgram.h"

struct ImDrawData;

// Draws ImGui's draw data with OpenGL 3.3: one streamed vertex and index
// buffer, scissor per command, texture ids are GL texture names; commands
// without a texture (the widgets' plain shapes) skip the sampling. Owns the
// font atlas texture.
class ImGuiGlRenderer {
  public:
    ImGuiGlRenderer();
    ~ImGuiGlRenderer();
    bool ok() const { return textured_.id() != 0 && flat_.id() != 0; }

    // Uploads the current ImGui font atlas (again after it was rebuilt).
    void UploadFontAtlas();
    void Render(const ImDrawData* data);

  private:
    GlProgram textured_, flat_;
    GLint texturedProjection_ = -1, flatProjection_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, font_ = 0;
};
