#pragma once

#include <epoxy/gl.h>

#include <string>

// A linked GLSL program; compile and link errors are logged and leave it 0.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(const char* vertexSource, const char* fragmentSource, const std::string& label);
    GLuint id() const { return id_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  private:
    GLuint id_ = 0;
};
