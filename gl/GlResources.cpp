// The GPU copies of meshes and textures: uploaded when first drawn or changed, dropped when unused.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "gl/GlRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace engine::gl {

namespace {

// An entry survives a gap of exactly 120 frames: last used in frame 10, it is kept in frame 130
// and dropped in frame 131.
constexpr int kPurgeAfterFrames = 120;

// Each level half the one before, down to one texel, box-filtered here: the driver's own mipmap
// generation builds a shader for it, which costs a software GPU more on the first frame than the filtering.
void UploadWithMipmaps(int width, int height, std::vector<std::uint8_t> level) {
    std::vector<std::uint8_t> next;
    for (int index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
        if (width == 1 && height == 1) return;
        // A side that has reached one texel stays there while the other keeps halving, as a
        // complete mipmap chain requires.
        const int w = std::max(1, width / 2), h = std::max(1, height / 2);
        next.assign(static_cast<std::size_t>(w) * h * 4, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            // The clamp matters once a side is down to one texel: with height 1,
                            // dy = 1 would read row 1, so row 0 is counted twice instead.
                            const int sx = std::min(2 * x + dx, width - 1),
                                      sy = std::min(2 * y + dy, height - 1);
                            sum += level[(static_cast<std::size_t>(sy) * width + sx) * 4 + c];
                        }
                    // Adding 2 rounds to nearest: samples 1, 2, 2, 2 sum to 7 and give 2, not 1.
                    // Four samples of 255 still give 255, so the cast cannot overflow.
                    next[(static_cast<std::size_t>(y) * w + x) * 4 + c] =
                        static_cast<std::uint8_t>((sum + 2) / 4);
                }
        level.swap(next);
        width = w;
        height = h;
    }
}

}  // namespace

// The keys are used only as addresses and never dereferenced here, so an entry can be dropped
// whatever has become of its mesh or texture. The GL objects are deleted before the entry that
// holds their names.
void GlRenderer::PurgeUnused() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsed > kPurgeAfterFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kPurgeAfterFrames) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns null for a mesh with nothing to draw, without making an entry. Otherwise the pointer
// leads into meshes_: it stays valid when other meshes are added, but not once PurgeUnused drops
// the entry.
const GlRenderer::GpuMesh* GlRenderer::MeshFor(const Mesh& mesh) {
    if (mesh.vertexCount() == 0 || mesh.triangles().empty()) return nullptr;
    GpuMesh& gpu = meshes_[&mesh];
    // Stamped before the cache check, so reuse without an upload also keeps the entry alive.
    gpu.lastUsed = frame_;
    // The address, the vertex buffer and the version together tell a changed or replaced mesh.
    if (gpu.vao && gpu.data == mesh.vertices().data() && gpu.version == mesh.version() &&
        gpu.vertexCount == mesh.vertexCount())
        return &gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    const int n = mesh.vertexCount();
    // An attribute array counts only if it has one element per vertex. Otherwise every vertex gets
    // the default below: normal (0, 1, 0), uv (0, 0) or white.
    const bool hasNormals = static_cast<int>(mesh.normals().size()) == n;
    const bool hasUv = static_cast<int>(mesh.uv().size()) == n;
    const bool hasColors = static_cast<int>(mesh.colors().size()) == n;
    std::vector<float> data(static_cast<std::size_t>(n) * 12);
    for (int i = 0; i < n; ++i) {
        float* v = &data[static_cast<std::size_t>(i) * 12];
        Vector3 p = mesh.vertices()[i];
        Vector3 nn = hasNormals ? mesh.normals()[i] : Vector3(0, 1, 0);
        Vector2 uv = hasUv ? mesh.uv()[i] : Vector2(0, 0);
        Color c = hasColors ? mesh.colors()[i] : Color::white();
        const float values[12] = {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
        std::memcpy(v, values, sizeof values);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // The vertex array object records the index buffer binding, so this must happen while gpu.vao
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    std::uintptr_t offset = 0;
    // Attributes 0 to 3 are position, normal, uv and colour, at byte offsets 0, 12, 24 and 32 of a
    // 48-byte vertex. Their order must match the values array above and the shaders' attribute
    // locations.
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += static_cast<std::uintptr_t>(sizes[a]) * sizeof(float);
    }
    // Unbinding keeps later index buffer bindings from altering this mesh's vertex array.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.triangles().size());
    gpu.data = mesh.vertices().data();
    gpu.version = mesh.version();
    gpu.vertexCount = n;
    return &gpu;
}

// The white texture stands in when there are no pixels; it is not in textures_, so purging leaves
// it alone. A cache hit returns the name without binding it, so callers must bind the result
// themselves.
GLuint GlRenderer::TextureFor(const Texture* texture) {
    if (!texture || !texture->hasPixels()) return whiteTexture_;
    GpuTexture& gpu = textures_[texture];
    gpu.lastUsed = frame_;
    if (gpu.id && gpu.data == texture->pixels().data() && gpu.version == texture->version() &&
        gpu.width == texture->width() && gpu.height == texture->height())
        return gpu.id;
    if (!gpu.id) glGenTextures(1, &gpu.id);
    std::vector<std::uint8_t> bytes(texture->pixels().size() * 4);
    for (std::size_t i = 0; i < texture->pixels().size(); ++i) {
        const Color& c = texture->pixels()[i];
        const float ch[4] = {c.r, c.g, c.b, c.a};
        // Clamping keeps channels outside 0 to 1 from wrapping in the byte: 1.2 becomes 255, and
        // 0.5 becomes 128.
        for (int k = 0; k < 4; ++k)
            bytes[i * 4 + k] = static_cast<std::uint8_t>(std::lround(std::clamp(ch[k], 0.0f, 1.0f) * 255.0f));
    }
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool point = texture->filterMode == FilterMode::Point;
    const bool mips = texture->filterMode == FilterMode::Trilinear;
    if (mips)
        UploadWithMipmaps(texture->width(), texture->height(), std::move(bytes));
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bytes.data());
    // GL's default minifying filter expects mipmaps, and a texture with only level 0 would be
    // incomplete under it, so the filter is set for every mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point  ? GL_NEAREST
                    : mips ? GL_LINEAR_MIPMAP_LINEAR
                           : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint wrap = texture->wrapMode == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                 : texture->wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Records what was uploaded, for the comparison at the top of the next call.
    gpu.data = texture->pixels().data();
    gpu.version = texture->version();
    gpu.width = texture->width();
    gpu.height = texture->height();
    return gpu.id;
}

}  // namespace engine::gl
