// The canvases: each graphic with its drop shadows and outlines, as shapes, images, artwork, icons and text
// in the interface batch; and the overlays' pixel-space painter.
#include <algorithm>
#include <cmath>
#include <string>

#include "gl/DrawMath.h"
#include "gl/GlRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/VectorArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

namespace engine::gl {

namespace {

// Screen pixels per local unit at the rect's centre, for crisp glyphs and anti-aliasing widths.
float PixelsPerUnit(const Matrix4x4& toClip, Vector2 at, int width, int height) {
    // Gives window pixels measured from the middle of the view. The half-size offset is left out
    // because only differences between projected points are used.
    auto project = [&](float x, float y) {
        float cx = toClip.at(0, 0) * x + toClip.at(0, 1) * y + toClip.at(0, 3);
        float cy = toClip.at(1, 0) * x + toClip.at(1, 1) * y + toClip.at(1, 3);
        float cw = toClip.at(3, 0) * x + toClip.at(3, 1) * y + toClip.at(3, 3);
        // A point level with the eye has w near 0; the substitute keeps the division finite.
        if (std::fabs(cw) < 1e-6f) cw = 1e-6f;
        return Vector2(cx / cw * 0.5f * static_cast<float>(width),
                       cy / cw * 0.5f * static_cast<float>(height));
    };
    // Steps one unit along each local axis from the point and averages the two pixel lengths. With
    // x stretched to 3 pixels and y to 1, the result is 2.
    Vector2 o = project(at.x, at.y), dx = project(at.x + 1.0f, at.y), dy = project(at.x, at.y + 1.0f);
    float sx = (dx - o).magnitude(), sy = (dy - o).magnitude();
    return std::max(0.01f, 0.5f * (sx + sy));
}

// Icons drawn from font glyphs: the first code point the face has, else the letters.
struct IconGlyphs {
    // The part of the sprite name after Sprite::kIconPrefix; DrawIcon hashes the two together to
    // find the row.
    const char* id;
    // Tried in order; 0 marks an unused slot, so a row of zeros goes straight to its letters.
    char32_t codePoints[3];
    const char* fallback;
};
constexpr IconGlyphs kIcons[] = {
    {"Lock", {0x1F512, 0x26BF, 0}, "L"}, {"Ad", {0, 0, 0}, "AD"},
    {"Shop", {0x1F6D2, 0x20AC, 0}, "$"}, {"Settings", {0x2699, 0x2731, 0}, "S"},
    {"Sound", {0x266B, 0x266A, 0}, "~"}, {"Haptic", {0x2248, 0x224B, 0}, "~"},
    {"Back", {0x25C0, 0x2190, 0}, "<"},  {"Restart", {0x21BB, 0x27F3, 0}, "R"},
    {"Alert", {0x26A0, 0x0021, 0}, "!"}, {"x", {0x2716, 0x2715, 0}, "X"},
    {"Timer", {0x231A, 0x23F1, 0}, "T"},
};

// Adds one quad per placed glyph. The layout must have been made in the local units of the
// transform now set on the batch.
void AddGlyphs(UiBatch& batch, const TextLayout& layout, Color color) {
    for (const PlacedGlyph& g : layout.glyphs()) {
        UiQuad q;
        q.mode = UiMode::Glyph;
        q.local = q.shape = Rect(g.x0, g.y0, g.x1 - g.x0, g.y1 - g.y0);
        q.uv = Rect(g.u0, g.v0, g.u1 - g.u0, g.v1 - g.v0);
        q.color = color;
        batch.Add(q);
    }
}

}  // namespace

// A canvas that ends up without a camera, whatever its mode, falls back to the pixel projection of
// the whole window.
Matrix4x4 GlRenderer::CanvasToClip(const Canvas& canvas) const {
    const Camera* camera = nullptr;
    if (canvas.renderMode == RenderMode::ScreenSpaceCamera) camera = canvas.eventCamera();
    if (canvas.renderMode == RenderMode::WorldSpace)
        camera = canvas.worldCamera ? canvas.worldCamera.get() : Camera::main();
    return camera ? camera->projectionMatrix() * camera->worldToCameraMatrix() : PixelOrtho(width_, height_);
}

void GlRenderer::DrawCanvas(const CanvasView& view) {
    if (!view.canvas) return;
    const Matrix4x4 toClip = CanvasToClip(*view.canvas);
    for (Graphic* graphic : view.graphics) DrawGraphic(*graphic, toClip, 1.0f);
}

// DrawInterface relies on this to leave out canvases already drawn with the 3D view; a view
// without a canvas counts as not standing there.
bool GlRenderer::StandsInWorld(const CanvasView& view) {
    return view.canvas && view.canvas->renderMode == RenderMode::WorldSpace;
}

void GlRenderer::DrawGraphic(Graphic& graphic, const Matrix4x4& canvasToClip, float) {
    RectTransform* rt = graphic.rectTransform();
    if (!rt) return;
    Color color = graphic.color;
    // Replaces the colour's own alpha instead of multiplying it, so this has to come before the
    // button's tint.
    color.a = graphic.InheritedAlpha();
    // The tint applies only when the button sits on the graphic's own object and names this
    // graphic as its target.
    if (const Button* button = graphic.gameObject().GetComponent<Button>();
        button && button->targetGraphic.get() == &graphic) {
        Color tint = button->currentTint();
        color = Times(color, tint);
    }
    // Tested after the tint, so a tint can hide a graphic too. The limit lies below half of one
    // 8-bit alpha step (about 0.002). Returning here also drops the shadows, even those that
    // ignore the graphic's alpha.
    if (color.a <= 0.001f) return;
    const Rect rect = rt->rect();
    // DrawImage divides by the rect's height, so empty rects must not get past this point.
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    const Matrix4x4 localToClip = canvasToClip * graphic.transform().localToWorldMatrix();
    // The margin is for drop shadows and outlines.
    if (RectOutsideView(localToClip, rect, 16.0f)) return;
    batch_.SetTransform(localToClip);
    float ppu = PixelsPerUnit(localToClip, rect.center(), width_, height_);
    DrawWithEffects(graphic, rect, color, ppu, localToClip);
}

// Drop shadows and outlines draw the graphic again, offset and recoloured, below it.
void GlRenderer::DrawWithEffects(Graphic& graphic, const Rect& rect, Color color, float ppu,
                                 const Matrix4x4& localToClip) {
    effects_.clear();  // GetComponents appends
    graphic.gameObject().GetComponents<Shadow>(effects_);
    // Effects are drawn in component order, so the first one listed lies lowest.
    for (const Shadow* effect : effects_) {
        if (!effect->isActiveAndEnabled()) continue;
        Color shadow = effect->effectColor;
        // The alpha passed in already holds the inherited alpha and the tint, so such a shadow
        // fades together with its graphic.
        if (effect->useGraphicAlpha) shadow.a *= color.a;
        const Vector2 d = effect->effectDistance;
        const bool outline = dynamic_cast<const Outline*>(effect) != nullptr;
        // A plain shadow uses only the first offset; an outline draws all four diagonal copies. A
        // distance of (2, -2) puts the shadow at (2, -2) and the outline's copies at every sign
        // combination of it.
        const Vector2 offsets[4] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
        for (int i = 0; i < (outline ? 4 : 1); ++i) {
            Matrix4x4 shifted = localToClip;
            // Same as multiplying localToClip by a translation on the right: x times column 0 and
            // y times column 1 are added to column 3. The distance is therefore in local units and
            // scales and turns with the element.
            for (int r = 0; r < 4; ++r)
                shifted.at(r, 3) += localToClip.at(r, 0) * offsets[i].x + localToClip.at(r, 1) * offsets[i].y;
            batch_.SetTransform(shifted);
            DrawBody(graphic, rect, shadow, ppu);
        }
    }
    // The batch still holds the last effect's shifted transform, so the graphic's own must be set
    // again before its body is drawn.
    batch_.SetTransform(localToClip);
    DrawBody(graphic, rect, color, ppu);
}

// Picks the drawing method by the graphic's dynamic type; a graphic of another type adds nothing
// to the batch.
void GlRenderer::DrawBody(Graphic& graphic, const Rect& rect, Color color, float ppu) {
    if (auto* text = dynamic_cast<Text*>(&graphic))
        DrawText(*text, rect, color, ppu);
    else if (auto* raw = dynamic_cast<RawImage*>(&graphic))
        DrawRawImage(*raw, rect, color);
    else if (auto* image = dynamic_cast<Image*>(&graphic))
        DrawImage(*image, rect, color, ppu);
}

// Starts from a plain coloured shape over the whole rect, then lets the sprite decide: a built-in
// shape sets radii, an icon is handed to DrawIcon, and artwork or a texture turns the quad into a
// textured one. Without a sprite the plain shape stays.
void GlRenderer::DrawImage(const Image& image, const Rect& rect, Color color, float ppu) {
    UiQuad q;
    q.local = rect;
    q.shape = rect;
    q.color = color;
    if (image.type == Image::Type::Filled) {
        q.fillAmount = image.fillAmount();
        q.fillMethod = static_cast<int>(image.fillMethod);
        q.fillOrigin = image.fillOrigin;
        q.fillClockwise = image.fillClockwise;
        if (q.fillAmount <= 0.0f) return;
    }
    const Sprite* sprite = image.sprite.get();
    if (auto* rounded = dynamic_cast<const RoundedImage*>(&image))
        q.radii = rounded->FittedRadii(rect.width, rect.height);
    // A RoundedImage with the built-in rounded rect matches neither of the first two cases nor the
    // icon case, and so keeps the radii fitted above.
    if (sprite && sprite->isBuiltIn()) {
        if (sprite->IsBuiltIn(Sprite::kCircle)) {
            // Half the shorter side: a 100 x 40 rect gets radius 20, which makes a capsule; only a
            // square becomes a circle.
            float r = std::min(rect.width, rect.height) * 0.5f;
            q.radii = {r, r, r, r};
        } else if (sprite->IsBuiltIn(Sprite::kRoundedRect) && !dynamic_cast<const RoundedImage*>(&image)) {
            float r = std::min(rect.width, rect.height) * 0.25f;
            q.radii = {r, r, r, r};
        } else if (!sprite->IsBuiltIn(Sprite::kRoundedRect)) {
            // Icons are laid out as text, so the quad prepared so far, with its fill and radii, is
            // dropped.
            DrawIcon(sprite->builtInName(), rect, color, ppu);
            return;
        }
    } else if (sprite && sprite->art) {
        // Artwork is drawn on a square; a kept aspect centres that square in the rectangle.
        Rect fitted = rect;
        // In a 100 x 40 rect the square has side 40 and starts 30 units in from the left.
        if (image.preserveAspect) {
            const float side = std::min(rect.width, rect.height);
            fitted =
                Rect(rect.x + (rect.width - side) * 0.5f, rect.y + (rect.height - side) * 0.5f, side, side);
        }
        q.local = q.shape = fitted;
        q.mode = UiMode::Textured;
        q.texture = TextureFor(ArtTexture(*sprite->art, fitted, ppu));
    } else if (sprite && sprite->texture) {
        q.mode = UiMode::Textured;
        q.texture = TextureFor(sprite->texture.get());
        const float tw = static_cast<float>(sprite->texture->width()),
                    th = static_cast<float>(sprite->texture->height());
        // Converts the sprite's pixel area to texture fractions: x 64 and width 64 in a texture
        // 256 wide give 0.25 and 0.25.
        q.uv =
            Rect(sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.width / tw, sprite->rect.height / th);
        // The height check keeps the aspect's division from a zero divisor.
        if (image.preserveAspect && sprite->rect.height > 0.0f) {
            float aspect = sprite->rect.width / sprite->rect.height;
            Rect fitted = rect;
            // A rect wider than the sprite keeps its height: 200 x 100 with a square sprite
            // becomes 100 x 100, moved in by 50.
            if (rect.width / rect.height > aspect) {
                fitted.width = rect.height * aspect;
                fitted.x = rect.x + (rect.width - fitted.width) * 0.5f;
            } else {
                // Otherwise the width is kept: 100 x 200 with an aspect of 2 becomes 100 x 50,
                // moved by 75.
                fitted.height = rect.width / aspect;
                fitted.y = rect.y + (rect.height - fitted.height) * 0.5f;
            }
            q.local = q.shape = fitted;
        }
    }
    batch_.Add(q);
}

// Returns a raster owned by artTextures_, made on the first request for this art and size. The key
// holds the art's address, so the art must stay where it is while its rasters are cached.
const Texture* GlRenderer::ArtTexture(const VectorArt& art, const Rect& rect, float ppu) {
    // Sizes step by 8 pixels so that a popping or shrinking element reuses a few rasters.
    auto pixels = [ppu](float units) {
        // Rounds up to the next multiple of 8: 30 units at 1.5 pixels each are 45 pixels, giving
        // 48. The clamp keeps at least one step and bounds the cost of a huge element.
        const int n = static_cast<int>(std::ceil(units * ppu / 8.0f)) * 8;
        return std::clamp(n, 8, 1024);
    };
    const int w = pixels(rect.width), h = pixels(rect.height);
    // The lookup creates an empty entry when there is none, and the reference lets the code below
    // fill that entry in place.
    std::shared_ptr<Texture>& texture = artTextures_[{&art, w, h}];
    if (texture) return texture.get();
    std::vector<std::uint8_t> coverage;
    art.Rasterize(w, h, coverage);
    texture = std::make_shared<Texture>(w, h);
    texture->wrapMode = TextureWrapMode::Clamp;
    texture->filterMode = FilterMode::Bilinear;
    std::vector<Color> colors(coverage.size());
    // Coverage goes into alpha over white, which leaves the colour to the quad.
    for (std::size_t i = 0; i < coverage.size(); ++i)
        colors[i] = Color(1.0f, 1.0f, 1.0f, static_cast<float>(coverage[i]) / 255.0f);
    texture->SetPixels(colors);
    texture->Apply();
    return texture.get();
}

void GlRenderer::DrawIcon(NameHash icon, const Rect& rect, Color color, float ppu) {
    // Built once, on the first call, in the order of kIcons, so one index serves both. A hash
    // found in neither draws nothing.
    static const std::vector<NameHash> hashes = [] {
        std::vector<NameHash> out;
        for (const IconGlyphs& entry : kIcons)
            out.push_back(HashName(std::string(Sprite::kIconPrefix) + entry.id));
        return out;
    }();
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        const IconGlyphs& entry = kIcons[i];
        if (hashes[i] != icon) continue;
        int face = atlas_.FaceFor(nullptr, FontStyle::Bold);
        // The letters stay unless the loop finds a code point the face has; the first hit wins.
        std::string text = entry.fallback;
        for (char32_t cp : entry.codePoints) {
            if (cp != 0 && atlas_.HasGlyph(face, cp)) {
                text.clear();
                // UTF-8 of the code point.
                if (cp < 0x800) {
                    text += static_cast<char>(0xC0 | (cp >> 6));
                    text += static_cast<char>(0x80 | (cp & 0x3F));
                } else if (cp < 0x10000) {
                    // U+2699 becomes E2 9A 99.
                    text += static_cast<char>(0xE0 | (cp >> 12));
                    text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    text += static_cast<char>(0x80 | (cp & 0x3F));
                } else {
                    // U+1F512 becomes F0 9F 94 92.
                    text += static_cast<char>(0xF0 | (cp >> 18));
                    text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                    text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    text += static_cast<char>(0x80 | (cp & 0x3F));
                }
                break;
            }
        }
        TextLook look;
        look.text = text;
        look.style = FontStyle::Bold;
        look.alignment = TextAnchor::MiddleCenter;
        look.wrap = false;
        look.truncate = false;
        look.bestFit = true;
        look.minSize = 4;
        // Nine tenths of the shorter side, cut to a whole number: a 50 x 25 rect allows at most
        // 22.
        look.maxSize = static_cast<int>(std::min(rect.width, rect.height) * 0.9f);
        // layout_ is shared with DrawText, so its glyphs must be added to the batch before the
        // next Layout call.
        layout_.Layout(atlas_, look, rect, ppu);
        AddGlyphs(batch_, layout_, color);
        return;
    }
}

void GlRenderer::DrawRawImage(const RawImage& image, const Rect& rect, Color color) {
    UiQuad q;
    q.local = q.shape = rect;
    q.color = color;
    q.mode = UiMode::Textured;
    q.texture = TextureFor(image.texture.get());
    // Passed on as it is, already in texture fractions, unlike a sprite's pixel rect.
    q.uv = image.uvRect;
    batch_.Add(q);
}

void GlRenderer::DrawText(const Text& text, const Rect& rect, Color color, float ppu) {
    layout_.Layout(atlas_, LookOf(text), rect, ppu);
    AddGlyphs(batch_, layout_, color);
}

ScreenPainter::ScreenPainter(GlRenderer& renderer) : renderer_(renderer) {
    font_.name = "DejaVu Sans";
}

// The rect is in window pixels because DrawInterface sets the pixel projection on the batch before
// the overlay paints.
void ScreenPainter::Panel(const Rect& rect, float radius, Color color) {
    UiQuad q;
    q.local = q.shape = rect;
    q.radii = {radius, radius, radius, radius};
    q.color = color;
    renderer_.batch().Add(q);
}

// Lays out in the renderer's scratch layout and adds the glyphs at once, so nothing has to outlast
// the call. One unit is one pixel here, hence the scale of 1. Text too long for the rect is not
// cut off.
void ScreenPainter::Label(const Rect& rect, std::string_view text, int pixelSize, Color color,
                          TextAnchor anchor, bool wrap) {
    TextLook look;
    look.text = text;
    look.font = chosen_ ? chosen_ : &font_;
    look.style = FontStyle::Bold;
    look.fontSize = pixelSize;
    look.alignment = anchor;
    look.wrap = wrap;
    look.truncate = false;
    TextLayout& layout = renderer_.scratchLayout();
    layout.Layout(renderer_.atlas(), look, rect, 1.0f);
    AddGlyphs(renderer_.batch(), layout, color);
}

}  // namespace engine::gl
