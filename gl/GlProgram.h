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
    // Build in two halves. Start hands the stages to the driver and links them without asking how that went,
    // which a driver in another process (a browser's) answers only once it has compiled them: it compiles
    // while the caller goes on with other work. Finish asks (the first time; later calls repeat the answer).
    void Start(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
               std::string_view defines = {});
    bool Finish();
    bool started() const { return state_ != State::NotStarted; }
    GLuint id() const { return program_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    void Use() const { glUseProgram(program_); }
    const std::string& error() const { return error_; }

private:
    GLuint Compile(GLenum stage, std::string_view defines, std::string_view source);
    // The stage's compiler log when it did not compile, else empty.
    std::string StageError(GLuint shader, const char* stage) const;
    void ReleaseStages();
    enum class State { NotStarted, Started, Linked, Failed };
    State state_ = State::NotStarted;
    GLuint program_ = 0;
    GLuint vertex_ = 0, fragment_ = 0;  // kept until Finish, for their logs
    std::string name_;
    std::string error_;
};

// Whether the context is OpenGL ES (decides the shader header).
void SetShaderDialectEs(bool es);

}  // namespace engine::gl
