/*
 * Compiles a vertex and a fragment source into one linked program, putting the version line and
 * the caller's defines in front of both. Build runs Compile for each stage and then links; a
 * failure at any step is logged, kept in error_ and leaves no new program behind.
 */
#include "gl/GlProgram.h"

#include <vector>

#include "platform/core/Log.h"

namespace engine::gl {

namespace {
// Read at each Compile, so it must be set before the first Build; programs already built keep
// their header.
bool useEs = false;
}

void SetShaderDialectEs(bool es) {
    useEs = es;
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

GLuint GlProgram::Compile(GLenum stage, std::string_view defines, std::string_view source) {
    std::string header =
        useEs ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    // GLSL wants the version line before everything else, defines included.
    std::string full = header + std::string(defines) + std::string(source);
    const char* text = full.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error_ = name_ + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GlProgram::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                      std::string_view defines) {
    name_ = std::string(name);
    GLuint vs = Compile(GL_VERTEX_SHADER, defines, vertexSource);
    // Skipped after a failed vertex stage, so that error_ keeps the vertex log.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, defines, fragmentSource) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        Log::Error(error_);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // The attached shaders are merely flagged here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error_ = name_ + " program: " + log;
        Log::Error(error_);
        glDeleteProgram(program_);
        // Keeps the destructor from deleting the same program again.
        program_ = 0;
        return false;
    }
    return true;
}

}  // namespace engine::gl
