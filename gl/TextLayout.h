#pragma once
// Lays a Text out in its rectangle: wrapping, line spacing, alignment, truncation and best fit, with glyphs
// from the atlas at the pixel size the text has on screen.
#include <string>
#include <vector>

#include "gl/FontAtlas.h"
#include "platform/render/Rect.h"
#include "platform/ui/Text.h"

namespace engine::gl {

struct PlacedGlyph {
    float x0, y0, x1, y1;  // local rectangle units, y up
    float u0, v0, u1, v1;  // atlas coordinates
};

struct TextLook {
    std::string_view text;
    const Font* font = nullptr;
    FontStyle style = FontStyle::Normal;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool truncate = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    bool richText = false;
};

TextLook LookOf(const Text& text);

class TextLayout {
public:
    // pixelsPerUnit: screen pixels per local unit of the text's rectangle.
    void Layout(FontAtlas& atlas, const TextLook& look, const Rect& rect, float pixelsPerUnit);
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    // Size of the laid-out block in local units.
    float blockWidth() const { return blockWidth_; }
    float blockHeight() const { return blockHeight_; }

private:
    struct Line {
        std::size_t begin, end;  // into codePoints_
        float width;             // pixels
    };
    void Decode(std::string_view text, bool richText);
    float Advance(FontAtlas& atlas, int face, int pixels, char32_t cp);
    // Breaks into lines no wider than maxWidth pixels (when wrapping); returns the widest line.
    float BreakLines(FontAtlas& atlas, int face, int pixels, float maxWidth, bool wrap);
    bool Fits(FontAtlas& atlas, int face, int pixels, const TextLook& look, const Rect& rect, float ppu);

    std::vector<char32_t> codePoints_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    float blockWidth_ = 0.0f;
    float blockHeight_ = 0.0f;
};

}  // namespace engine::gl
