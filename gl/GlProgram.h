#pragma once
// A compiled shader program. Sources are written once in the GLSL shared by desktop 3.30 and ES 3.00;
// the version line (and the ES precision line) is put in front here.
#include <string>
#include <string_view>

#include "gl/GlApi.h"

namespace engine::gl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's log (also logged) when a stage does not compile or link. `defines` (lines of
    // "#define ...") go in front of both stages, after the version line.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
               std::string_view defines = {});
    GLuint id() const { return program_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    void Use() const { glUseProgram(program_); }
    const std::string& error() const { return error_; }

private:
    GLuint Compile(GLenum stage, std::string_view defines, std::string_view source);
    GLuint program_ = 0;
    std::string name_;
    std::string error_;
};

// Whether the context is OpenGL ES (decides the shader header).
void SetShaderDialectEs(bool es);

}  // namespace engine::gl
