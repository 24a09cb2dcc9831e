/*
 * Puts a dialect header and the defines before two shader stages, compiles and links them, and
 * keeps the outcome. Start makes no status query; Finish makes the first one, which may have to
 * wait for the driver, and moves the state to Linked or Failed. The dialect flag is shared by all
 * programs and read while compiling, so it must be set before Start. All calls that touch GL, the
 * destructor's included, need the context to be current.
 */
#include "gl/GlProgram.h"

#include <vector>

#include "platform/core/Log.h"

namespace engine::gl {

namespace {
bool useEs = false;
}

void SetShaderDialectEs(bool es) {
    useEs = es;
}

GlProgram::~GlProgram() {
    ReleaseStages();
    if (program_) glDeleteProgram(program_);
}

GLuint GlProgram::Compile(GLenum stage, std::string_view defines, std::string_view source) {
    // GLSL wants the version line before everything else, so the defines can only follow it.
    std::string header =
        useEs ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    std::string full = header + std::string(defines) + std::string(source);
    const char* text = full.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

std::string GlProgram::StageError(GLuint shader, const char* stage) const {
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return {};
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so that the log reads as an empty string when the driver has none.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return name_ + " " + stage + " shader: " + log.data();
}

void GlProgram::ReleaseStages() {
    if (vertex_) glDeleteShader(vertex_);
    if (fragment_) glDeleteShader(fragment_);
    vertex_ = fragment_ = 0;
}

void GlProgram::Start(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                      std::string_view defines) {
    // Lets the same object be started again without leaking the earlier stages or program.
    ReleaseStages();
    if (program_) glDeleteProgram(program_);
    name_ = std::string(name);
    error_.clear();
    vertex_ = Compile(GL_VERTEX_SHADER, defines, vertexSource);
    fragment_ = Compile(GL_FRAGMENT_SHADER, defines, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex_);
    glAttachShader(program_, fragment_);
    glLinkProgram(program_);
    state_ = State::Started;
}

// A program links only when both stages compiled, so one question tells; the stages' logs are read only
// when it did not link.
bool GlProgram::Finish() {
    // Returns false when Start was never called.
    if (state_ != State::Started) return state_ == State::Linked;
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        // An empty string means that the stage compiled, so the search moves on from vertex to
        // fragment to the link log.
        error_ = StageError(vertex_, "vertex");
        if (error_.empty()) error_ = StageError(fragment_, "fragment");
        if (error_.empty()) {
            char log[1024] = {};
            glGetProgramInfoLog(program_, sizeof log, nullptr, log);
            error_ = name_ + " program: " + log;
        }
        Log::Error(error_);
        // With the id at 0 the destructor does not delete the program a second time.
        glDeleteProgram(program_);
        program_ = 0;
    }
    // Only after the logs are read. Stages still attached to a linked program are merely marked
    // and go away with it.
    ReleaseStages();
    state_ = ok ? State::Linked : State::Failed;
    return ok != 0;
}

bool GlProgram::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                      std::string_view defines) {
    Start(name, vertexSource, fragmentSource, defines);
    return Finish();
}

}  // namespace engine::gl
