/*
 * Compiles a vertex and a fragment shader and links them into one GL program, logging the driver's
 * message under the label when a step fails. After a failed link id_ is 0 again, so the destructor
 * has nothing to delete. The GL calls need a current context, the destructor's included.
 */
#include "platform/backend/sdl/GlProgram.h"

#include <vector>

#include "platform/engine/Debug.h"

namespace {
GLuint Compile(GLenum kind, const char* source, const std::string& label) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The extra zero byte keeps the log a valid string even when its length is 0.
        std::vector<char> log(len + 1, 0);
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Debug::LogError("gl: " + label + " shader: " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource,
                      const std::string& label) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, label);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, label);
    if (!vs || !fs) return false;
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // An attached shader is just marked for deletion here; GL frees it along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        Debug::LogError("gl: " + label + " program: " + log);
        glDeleteProgram(id_);
        id_ = 0;
        return false;
    }
    return true;
}
