// The 3D view: lit meshes nearest first, the sky behind them, blob shadows under moving bodies, particle
// billboards, and the canvases that stand in the world.
#include <algorithm>
#include <cmath>

#include "gl/DrawMath.h"
#include "gl/GlRenderer.h"
#include "gl/Shaders.h"
#include "gl/SkyGrid.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"

namespace engine::gl {

namespace {

void SetMatrix(GLint location, const Matrix4x4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
}
void SetColor3(GLint location, Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}
void SetColor4(GLint location, Color c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

// Meshes are wound clockwise seen from outside; a mirroring transform (negative determinant) turns that
// round on screen.
GLenum FrontFace(const Matrix4x4& m) {
    const float det = m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
                      m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
                      m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
    return det < 0.0f ? GL_CCW : GL_CW;
}

// How many pixels across a renderer's bounds appear at most: the height of the view in pixels over its height
// in world units at the bounds' nearest distance (perspective) or at any distance (orthographic).
constexpr float kAnySize = 1e30f;
struct ScreenSize {
    float pixelsPerUnit;  // at distance 1 (perspective) or anywhere (orthographic)
    bool perspective;
    // `sqrDistance` from the eye to the centre of the bounds.
    float Across(const Bounds& bounds, float sqrDistance) const {
        const float radius = bounds.extents.magnitude();
        if (!perspective) return 2.0f * radius * pixelsPerUnit;
        const float nearest = std::sqrt(sqrDistance) - radius;
        return nearest > 1e-4f ? 2.0f * radius * pixelsPerUnit / nearest : kAnySize;
    }
};
// `height`: the camera's viewport in pixels.
ScreenSize ScreenSizeOf(const Camera& camera, float height) {
    if (camera.orthographic) return {height / std::max(1e-4f, 2.0f * camera.orthographicSize), false};
    const float halfTan = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {height / std::max(1e-4f, 2.0f * halfTan), true};
}

Color Scaled(Color c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

// The sky's top and bottom colours: the skybox material's when there is one.
void SkyColors(Color& top, Color& bottom) {
    top = RenderSettings::skyTopColor;
    bottom = RenderSettings::skyBottomColor;
    if (const auto& sky = RenderSettings::skybox) {
        top = sky->color;
        bottom = sky->GetColor(Material::kBottomColor, bottom);
    }
}

}  // namespace

void GlRenderer::DrawCamera(const Camera& camera, const SceneView& view) {
    // The camera's screen rectangle where the view is drawn (the scene target may have a lower resolution).
    const float sx = static_cast<float>(viewWidth_) / static_cast<float>(width_),
                sy = static_cast<float>(viewHeight_) / static_cast<float>(height_);
    const Rect screen = camera.pixelRect();
    const Rect px(screen.x * sx, screen.y * sy, screen.width * sx, screen.height * sy);
    int x = static_cast<int>(std::lround(px.x)), y = static_cast<int>(std::lround(px.y));
    int w = std::max(1, static_cast<int>(std::lround(px.width))),
        h = std::max(1, static_cast<int>(std::lround(px.height)));
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox: {
            // The sky's bottom colour, which is all the sky shows below its gradient; the sky's rows above
            // fill what the opaque meshes leave, below.
            Color top, bottom;
            SkyColors(top, bottom);
            glClearColor(bottom.r, bottom.g, bottom.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::SolidColor:
            glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Opaque meshes show only their outsides: faces turned away are not drawn (about half of every closed
    // mesh). Blended ones keep both sides, which shows through them.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    DrawRenderers(camera, view, viewProjection, false);
    glDisable(GL_CULL_FACE);
    if (camera.clearFlags == CameraClearFlags::Skybox) DrawSky(viewProjection);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBlobShadows(camera, view, viewProjection);
    DrawRenderers(camera, view, viewProjection, true);
    DrawParticles(camera, view, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void GlRenderer::DrawSky(const Matrix4x4& viewProjection) {
    if (!WorldProgramsReady()) return;
    Color top, bottom;
    SkyColors(top, bottom);
    const Matrix4x4 inverse = viewProjection.inverse();
    const SkyRowRange rows = SkyRowsToDraw(inverse);
    if (rows.count == 0) return;
    // At the far plane, after the opaque meshes: the depth test leaves only the pixels nothing covers.
    glDepthMask(GL_FALSE);
    skyProgram_.Use();
    SetMatrix(sky_.inverseViewProjection, inverse);
    SetColor4(sky_.top, top);
    SetColor4(sky_.bottom, bottom);
    glBindVertexArray(emptyVao_);
    const int perRow = shaders::kSkyColumns * 6;
    glDrawArrays(GL_TRIANGLES, rows.first * perRow, rows.count * perRow);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++drawCalls_;
    triangles_ += rows.count * perRow / 3;
}

void GlRenderer::DrawRenderers(const Camera& camera, const SceneView& view, const Matrix4x4& viewProjection,
                               bool transparent) {
    if (view.renderers.empty()) return;
    Vector3 toLight(0.3f, 0.85f, -0.45f);
    Color lightColor(0.0f, 0.0f, 0.0f, 1.0f);
    for (const Light* light : view.lights) {
        if (light->type != LightType::Directional) continue;
        toLight = -light->transform().forward();
        lightColor = Scaled(light->color, light->intensity);
        break;
    }
    toLight = toLight.normalized();
    Color ambient = Scaled(RenderSettings::ambientLight, RenderSettings::ambientIntensity);
    if (RenderSettings::ambientMode == AmbientMode::Trilight)
        ambient = Scaled(Color((ambient.r + RenderSettings::ambientEquatorColor.r) * 0.5f,
                               (ambient.g + RenderSettings::ambientEquatorColor.g) * 0.5f,
                               (ambient.b + RenderSettings::ambientEquatorColor.b) * 0.5f, 1.0f),
                         1.0f);
    const Vector3 eye = camera.transform().position();
    const float fogMode = !RenderSettings::fog                              ? 0.0f
                          : RenderSettings::fogMode == FogMode::Linear      ? 1.0f
                          : RenderSettings::fogMode == FogMode::Exponential ? 2.0f
                                                                            : 3.0f;
    for (int variant = 0; variant < 2; ++variant) {
        const MeshUniforms& u = mesh_[variant];
        meshPrograms_[variant].Use();
        SetMatrix(u.viewProjection, viewProjection);
        glUniform3f(u.lightDirection, toLight.x, toLight.y, toLight.z);
        SetColor3(u.lightColor, lightColor);
        SetColor3(u.ambient, ambient);
        glUniform3f(u.cameraPosition, eye.x, eye.y, eye.z);
        SetColor4(u.fogColor, RenderSettings::fogColor);
        glUniform4f(u.fog, fogMode, RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                    RenderSettings::fogEndDistance);
        glUniform1i(u.texture, 0);
    }
    glActiveTexture(GL_TEXTURE0);

    int used = 1;  // the textured program is the one in use
    const Frustum frustum(viewProjection);
    const ScreenSize size =
        ScreenSizeOf(camera, std::max(1.0f, camera.pixelRect().height) * static_cast<float>(viewHeight_) /
                                 static_cast<float>(height_));
    visible_.clear();
    for (Renderer* renderer : view.renderers) {
        if (!CullingMaskShows(camera.cullingMask, renderer->gameObject().layer())) continue;
        if (renderer->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        if (!renderer->boundsAreExact()) {
            visible_.push_back({renderer, 0.0f, kAnySize});
            continue;
        }
        const Bounds bounds = renderer->bounds();
        if (!frustum.Intersects(bounds)) continue;
        const float distance = (bounds.center - eye).sqrMagnitude();
        visible_.push_back({renderer, distance, size.Across(bounds, distance)});
    }
    // Opaque meshes nearest first, so the depth test spares the pixels they hide; blended ones keep the
    // scene's order.
    if (!transparent)
        std::stable_sort(
            visible_.begin(), visible_.end(),
            [](const VisibleRenderer& a, const VisibleRenderer& b) { return a.distance < b.distance; });
    for (const VisibleRenderer& item : visible_)
        DrawRenderer(*item.renderer, item.pixelsAcross, transparent, used);
    glBindVertexArray(0);
}

void GlRenderer::DrawRenderer(Renderer& renderer, float pixelsAcross, bool transparent, int& used) {
    const Mesh* mesh = renderer.drawnMesh();
    if (!mesh) return;
    // A small sphere or capsule is drawn with fewer faces (the same outline to within a pixel).
    mesh = &Mesh::PrimitiveForSize(*mesh, pixelsAcross);
    // Skinned meshes are posed on the CPU each frame and drawn in the renderer's local space.
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer);
    if (skinned && !skinned->bones.empty()) {
        auto& posed = skinned_[&renderer];
        if (!posed) posed = std::make_unique<Mesh>();
        if (!transparent) skinned->BakeMesh(*posed, true);
        mesh = posed.get();
    }
    const GpuMesh* gpu = MeshFor(*mesh);
    if (!gpu) return;
    const Matrix4x4& model = renderer.transform().localToWorldMatrix();
    if (!transparent) glFrontFace(FrontFace(model));
    glBindVertexArray(gpu->vao);
    const auto& materials = renderer.sharedMaterials();
    const std::size_t passes = std::max<std::size_t>(1, materials.size());
    for (std::size_t i = 0; i < passes; ++i) {
        const Material* material = i < materials.size() ? materials[i].get() : nullptr;
        Color color = material ? material->color : Color(0.8f, 0.8f, 0.8f, 1.0f);
        if ((color.a < 0.999f) != transparent) continue;
        const GLuint texture = TextureFor(material ? material->mainTexture.get() : nullptr);
        const int variant = texture == whiteTexture_ ? 0 : 1;
        if (variant != used) meshPrograms_[used = variant].Use();
        const MeshUniforms& u = mesh_[variant];
        SetMatrix(u.model, model);
        SetColor4(u.color, color);
        Color emission =
            material ? material->GetColor(Material::kEmissionColor, Color(0, 0, 0, 1)) : Color(0, 0, 0, 1);
        SetColor3(u.emission, emission);
        if (material)
            glUniform4f(u.texST, material->mainTextureScale.x, material->mainTextureScale.y,
                        material->mainTextureOffset.x, material->mainTextureOffset.y);
        else
            glUniform4f(u.texST, 1, 1, 0, 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
        triangles_ += gpu->indexCount / 3;
    }
}

// One soft oval under each moving body (platform/render/BlobShadows.h).
void GlRenderer::DrawBlobShadows(const Camera& camera, const SceneView& view,
                                 const Matrix4x4& viewProjection) {
    GatherBlobShadows(view.renderers, camera.cullingMask, bodies_);
    sprites_.clear();
    for (const BlobShadow& body : bodies_) {
        const Vector3 c = body.centre();
        const float rx = body.radiusX(), rz = body.radiusZ();
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int k : {0, 1, 2, 0, 2, 3})
            sprites_.push_back({{c.x + corners[k][0] * rx, c.y, c.z + corners[k][1] * rz},
                                {corners[k][0] * 0.5f + 0.5f, corners[k][1] * 0.5f + 0.5f},
                                {0.0f, 0.0f, 0.0f, BlobShadow::kAlpha}});
    }
    FlushSprites(viewProjection, whiteTexture_, SpriteShape::Blob);
}

void GlRenderer::DrawParticles(const Camera& camera, const SceneView& view, const Matrix4x4& viewProjection) {
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    for (ParticleSystem* system : view.particleSystems) {
        if (!CullingMaskShows(camera.cullingMask, system->gameObject().layer())) continue;
        const Material* material = system->material.get();
        Color tint = material ? material->color : Color::white();
        const Texture* texture = material ? material->mainTexture.get() : nullptr;
        sprites_.clear();
        for (const Particle& p : system->particles()) {
            Vector3 c = system->WorldPosition(p);
            float half = p.size * 0.5f;
            Color color = Times(p.color, tint);
            const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k : {0, 1, 2, 0, 2, 3}) {
                Vector3 at = c + right * (corners[k][0] * half) + up * (corners[k][1] * half);
                sprites_.push_back({{at.x, at.y, at.z},
                                    {corners[k][0] * 0.5f + 0.5f, corners[k][1] * 0.5f + 0.5f},
                                    {color.r, color.g, color.b, color.a}});
            }
        }
        FlushSprites(viewProjection, texture && texture->hasPixels() ? TextureFor(texture) : whiteTexture_,
                     texture && texture->hasPixels() ? SpriteShape::Textured : SpriteShape::Disc);
    }
}

void GlRenderer::FlushSprites(const Matrix4x4& viewProjection, GLuint texture, SpriteShape shape) {
    if (sprites_.empty()) return;
    const int kind = static_cast<int>(shape);
    spritePrograms_[kind].Use();
    SetMatrix(sprite_[kind].viewProjection, viewProjection);
    glUniform1i(sprite_[kind].texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites_.size() * sizeof(SpriteVertex)),
                 sprites_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sprites_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
    triangles_ += static_cast<std::int64_t>(sprites_.size() / 3);
    sprites_.clear();
}

bool GlRenderer::HasContent(const SceneView& view) {
    if (!view.renderers.empty() || !view.particleSystems.empty()) return true;
    for (std::size_t i = 0; i < view.canvasCount; ++i)
        if (StandsInWorld(view.canvases[i])) return true;
    return false;
}

// Canvases standing in the world go into the 3D view, where the meshes in front of them hide them as the
// meshes hide each other.
void GlRenderer::DrawWorldCanvases(const SceneView& view) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (std::size_t i = 0; i < view.canvasCount; ++i)
        if (StandsInWorld(view.canvases[i])) DrawCanvas(view.canvases[i]);
    batch_.Flush();
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine::gl
