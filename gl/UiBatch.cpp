/*
 * Turns quads into vertices and indices on the CPU and sends them to OpenGL in runs, keeping the
 * order in which they were added. Corners are transformed as they are added, so graphics with
 * different transforms can share a run. Adding a quad draws the pending run first when its program
 * or texture cannot be shared, and the caller must flush once more after the last quad. Init has
 * to come before the first draw, with a GL context current.
 */
#include "gl/UiBatch.h"

#include <cstddef>

namespace engine::gl {

bool UiBatch::Init() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    // The vertex array must be bound first, since it records the index buffer, and the attribute
    // pointers take whichever vertex buffer is bound when they are set.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // The six attributes follow the order of Vertex's fields, four floats apiece; attribute 2, the
    // radii, starts at byte 32. Changing Vertex means changing this loop.
    for (int i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(static_cast<GLuint>(i));
        glVertexAttribPointer(static_cast<GLuint>(i), 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(static_cast<std::uintptr_t>(i) * 4 * sizeof(float)));
    }
    glBindVertexArray(0);
    vertices_.reserve(4096);
    indices_.reserve(6144);
    return vao_ != 0;
}

namespace {

UiShader ShaderFor(const UiQuad& q) {
    if (q.mode == UiMode::Glyph) return UiShader::Glyph;
    // A partial fill takes precedence over the texture, so plain and textured quads can meet in
    // one Filled run.
    if (q.fillAmount < 1.0f) return UiShader::Filled;
    return q.mode == UiMode::Textured ? UiShader::Textured : UiShader::Shape;
}

}  // namespace

void UiBatch::Add(const UiQuad& q) {
    if (discarding_) return;
    const UiShader shader = ShaderFor(q);
    GLuint needed = q.mode == UiMode::Textured ? q.texture : 0;
    if (!indices_.empty() && shader != batchShader_) Flush();
    // Quads that need no texture fit into a run that has one. Filled quads with textures 0, 5, 5
    // share a draw call, and a 7 after them starts the next.
    if (needed != 0 && batchTexture_ != 0 && needed != batchTexture_) Flush();
    if (needed != 0) batchTexture_ = needed;
    batchShader_ = shader;

    const float cx = q.shape.x + q.shape.width * 0.5f, cy = q.shape.y + q.shape.height * 0.5f;
    const float corners[4][2] = {{q.local.xMin(), q.local.yMin()},
                                 {q.local.xMax(), q.local.yMin()},
                                 {q.local.xMax(), q.local.yMax()},
                                 {q.local.xMin(), q.local.yMax()}};
    const float uvs[4][2] = {{q.uv.xMin(), q.uv.yMin()},
                             {q.uv.xMax(), q.uv.yMin()},
                             {q.uv.xMax(), q.uv.yMax()},
                             {q.uv.xMin(), q.uv.yMax()}};
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        Vertex v{};
        const float x = corners[i][0], y = corners[i][1];
        // Column 2 is left out because the quad lies at z = 0; column 3 is added whole because w
        // is 1.
        for (int r = 0; r < 4; ++r)
            v.clip[r] = toClip_.at(r, 0) * x + toClip_.at(r, 1) * y + toClip_.at(r, 3);
        v.local[0] = x - cx;
        v.local[1] = y - cy;
        v.local[2] = q.shape.width * 0.5f;
        v.local[3] = q.shape.height * 0.5f;
        v.radii[0] = q.radii.x;
        v.radii[1] = q.radii.y;
        v.radii[2] = q.radii.z;
        v.radii[3] = q.radii.w;
        v.color[0] = q.color.r;
        v.color[1] = q.color.g;
        v.color[2] = q.color.b;
        v.color[3] = q.color.a;
        v.uv[0] = uvs[i][0];
        v.uv[1] = uvs[i][1];
        v.uv[2] = q.fillAmount;
        v.uv[3] = static_cast<float>(q.fillOrigin);
        v.mode[0] = static_cast<float>(q.mode);
        v.mode[1] = static_cast<float>(q.fillMethod);
        v.mode[2] = q.fillClockwise ? 1.0f : 0.0f;
        v.mode[3] = q.edgeSoftness;
        vertices_.push_back(v);
    }
    // Two triangles share the diagonal from lower left to upper right; the second quad of a run
    // has base 4 and adds 4, 5, 6, 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

void UiBatch::Flush() {
    if (indices_.empty()) return;
    // Comes before the program is looked up and any GL state is set, as the callback may change
    // both. It must not call Flush: the run is still pending, so that would recurse without end.
    if (beforeFlush_) beforeFlush_(batchShader_);
    const Program& program = programs_[static_cast<int>(batchShader_)];
    if (program.id == 0) {
        vertices_.clear();
        indices_.clear();
        batchTexture_ = 0;
        return;
    }
    glUseProgram(program.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture_ ? batchTexture_ : white_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glUniform1i(program.textureUniform, 0);
    glUniform1i(program.atlasUniform, 1);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    ++drawCalls_;
    triangles_ += static_cast<std::int64_t>(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
    batchTexture_ = 0;
}

}  // namespace engine::gl
