#pragma once
// Collects UI quads (shapes, images, glyphs) for one draw call per run of quads that share a texture and a
// program.
#include <cstdint>
#include <functional>
#include <vector>

#include "gl/GlApi.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Rect.h"
#include "platform/ui/Graphic.h"

namespace engine::gl {

enum class UiMode { Shape = 0, Textured = 1, Glyph = 2 };
// The program a quad is drawn with (see shaders::kUiVariants).
enum class UiShader { Glyph = 0, Shape = 1, Textured = 2, Filled = 3 };
constexpr int kUiShaderCount = 4;

struct UiQuad {
    Rect local;  // the quad in the graphic's local units
    Rect shape;  // the rectangle the corner radii and fill refer to (usually the same)
    CornerRadii radii;
    Color color;
    Rect uv{0, 0, 1, 1};  // texture or atlas area (x0, y0 lower left)
    UiMode mode = UiMode::Shape;
    GLuint texture = 0;  // Textured only
    float fillAmount = 1.0f;
    int fillMethod = 0;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float edgeSoftness = 1.0f;
};

class UiBatch {
public:
    bool Init();
    // Clip-space transform of the graphic's local space (canvas projection times local-to-world).
    void SetTransform(const Matrix4x4& localToClip) { toClip_ = localToClip; }
    void Add(const UiQuad& quad);
    void Flush();
    // While discarding, quads are let go as they come (the glyphs of their texts are still placed).
    void SetDiscarding(bool discarding) { discarding_ = discarding; }
    void SetAtlas(GLuint atlas) { atlas_ = atlas; }
    void SetWhiteTexture(GLuint white) { white_ = white; }
    // Runs before every draw call with the program it needs (the glyph atlas uploads what was added, and a
    // program not built yet is built). A run whose program has no id then is left out.
    void SetBeforeFlush(std::function<void(UiShader)> f) { beforeFlush_ = std::move(f); }
    struct Program {
        GLuint id = 0;
        GLint textureUniform = -1, atlasUniform = -1;
    };
    void SetProgram(UiShader shader, Program program) { programs_[static_cast<int>(shader)] = program; }
    int drawCalls() const { return drawCalls_; }
    std::int64_t triangles() const { return triangles_; }
    void ResetCounters() { drawCalls_ = 0, triangles_ = 0; }

private:
    struct Vertex {
        float clip[4];
        float local[4];
        float radii[4];
        float color[4];
        float uv[4];
        float mode[4];
    };
    Matrix4x4 toClip_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    Program programs_[kUiShaderCount];
    GLuint atlas_ = 0, white_ = 0;
    GLuint batchTexture_ = 0;
    UiShader batchShader_ = UiShader::Shape;
    bool discarding_ = false;
    int drawCalls_ = 0;
    std::int64_t triangles_ = 0;
    std::function<void(UiShader)> beforeFlush_;
};

}  // namespace engine::gl
