/*
 * Turns a text and its look into glyph quads in passes over shared buffers: decoding fills
 * codePoints_, line breaking fills lines_ with index ranges into it, and placement walks those
 * ranges to fill glyphs_. Best fit repeats the line breaking at trial sizes, so lines_ holds the
 * result of the latest call. Measuring is done in screen pixels and the results are scaled to
 * local units at the end. A new layout overwrites the glyphs of the one before.
 */
#include "gl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

// At ppu 1.5 a size of 14 becomes 21 pixels; 300 at ppu 2 would be 600 and is held at 400.
int PixelSize(int fontSize, float ppu) {
    return std::clamp(static_cast<int>(std::lround(fontSize * ppu)), 1, 400);
}

float HorizontalFactor(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// 0 top, 0.5 middle, 1 bottom.
float VerticalFactor(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

}  // namespace

TextLook LookOf(const Text& t) {
    TextLook look;
    // A string_view owns nothing, so the look is valid only while the string behind it lives
    // unchanged.
    look.text = t.text();
    look.font = t.font.get();
    look.style = t.fontStyle;
    look.fontSize = t.fontSize;
    look.alignment = t.alignment;
    look.lineSpacing = t.lineSpacing;
    look.wrap = t.horizontalOverflow == HorizontalWrapMode::Wrap;
    look.truncate = t.verticalOverflow == VerticalWrapMode::Truncate;
    look.bestFit = t.resizeTextForBestFit;
    look.minSize = t.resizeTextMinSize;
    look.maxSize = t.resizeTextMaxSize;
    look.richText = t.richText;
    return look;
}

void TextLayout::Decode(std::string_view text, bool richText) {
    codePoints_.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        // Rich-text tags (<b>, <color=...>, <size=...>) are not drawn.
        if (richText && text[at] == '<') {
            // A '<' with no '>' after it is kept as an ordinary character; "a<b>c" decodes to a
            // and c.
            std::size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                at = close + 1;
                continue;
            }
        }
        codePoints_.push_back(NextCodePoint(text, at));
    }
}

float TextLayout::Advance(FontAtlas& atlas, int face, int pixels, char32_t cp) {
    return atlas.Advance(face, pixels, cp);
}

float TextLayout::BreakLines(FontAtlas& atlas, int face, int pixels, float maxWidth, bool wrap) {
    lines_.clear();
    float widest = 0.0f;
    std::size_t lineStart = 0;
    float width = 0.0f;
    std::size_t lastBreak = std::string::npos;  // index of the last space in the line
    float widthAtBreak = 0.0f;
    auto finish = [&](std::size_t end, float w) {
        lines_.push_back({lineStart, end, w});
        widest = std::max(widest, w);
    };
    for (std::size_t i = 0; i < codePoints_.size(); ++i) {
        char32_t c = codePoints_[i];
        if (c == '\n') {
            finish(i, width);
            lineStart = i + 1;
            width = 0.0f;
            lastBreak = std::string::npos;
            continue;
        }
        float adv = Advance(atlas, face, pixels, c);
        // The half pixel absorbs rounding in sums that just fit. Without the test on lineStart, a
        // glyph wider than the box would leave an empty line before it. A space may hang over the
        // edge, as it does not start a new line.
        if (wrap && width + adv > maxWidth + 0.5f && i > lineStart && !IsSpace(c)) {
            // The space at the break belongs to neither line, and the carried part of the word is
            // measured again. With 10 pixels a character and a limit of 40, "ab cd" overflows at
            // d: the line ab ends with width 20, c carries over 10, and d makes it 20.
            if (lastBreak != std::string::npos) {
                finish(lastBreak, widthAtBreak);
                lineStart = lastBreak + 1;
                width = 0.0f;
                for (std::size_t k = lineStart; k < i; ++k)
                    width += Advance(atlas, face, pixels, codePoints_[k]);
            } else {
                finish(i, width);
                lineStart = i;
                width = 0.0f;
            }
            lastBreak = std::string::npos;
        }
        if (IsSpace(c)) {
            lastBreak = i;
            widthAtBreak = width;
        }
        width += adv;
    }
    // Runs even with no code points, so lines_ has at least one entry and size() - 1 in the height
    // formulas cannot wrap around.
    finish(codePoints_.size(), width);
    return widest;
}

bool TextLayout::Fits(FontAtlas& atlas, int face, int pixels, const TextLook& look, const Rect& rect,
                      float ppu) {
    FaceMetrics m = atlas.Metrics(face, pixels);
    float widest = BreakLines(atlas, face, pixels, rect.width * ppu, look.wrap);
    float height =
        m.lineHeight * look.lineSpacing * static_cast<float>(lines_.size() - 1) + m.ascender + m.descender;
    return height <= rect.height * ppu + 0.5f && widest <= rect.width * ppu + 0.5f;
}

void TextLayout::Layout(FontAtlas& atlas, const TextLook& look, const Rect& rect, float ppu) {
    glyphs_.clear();
    blockWidth_ = blockHeight_ = 0.0f;
    // The layout stays empty with size zero; ppu must be positive because it is a divisor below.
    if (look.text.empty() || ppu <= 0.0f) return;
    int face = atlas.FaceFor(look.font, look.style);
    if (face < 0) return;
    Decode(look.text, look.richText);

    int pixels = PixelSize(look.fontSize, ppu);
    if (look.bestFit) {
        int lo = std::max(1, look.minSize), hi = std::max(lo, look.maxSize);
        while (lo < hi) {  // the largest size that fits
            // Rounding up is what ends the loop: for 10 and 11 it tries 11, where rounding down
            // would try 10 forever. If nothing larger fits, the smallest size is taken untested.
            int mid = (lo + hi + 1) / 2;
            if (Fits(atlas, face, PixelSize(mid, ppu), look, rect, ppu))
                lo = mid;
            else
                hi = mid - 1;
        }
        pixels = PixelSize(lo, ppu);
    }
    FaceMetrics m = atlas.Metrics(face, pixels);
    // The search may have ended on a size that failed, so lines_ is rebuilt for the chosen one.
    float widest = BreakLines(atlas, face, pixels, rect.width * ppu, look.wrap);
    float lineStep = m.lineHeight * look.lineSpacing;
    std::size_t lineCount = lines_.size();
    auto blockHeightOf = [&](std::size_t n) {
        return lineStep * static_cast<float>(n - 1) + m.ascender + m.descender;
    };
    // Drops lines from the end but keeps one. With a step of 20, ascender plus descender of 20 and
    // a box of 50 pixels, three lines need 60 and two need 40, so two stay.
    if (look.truncate)
        while (lineCount > 1 && blockHeightOf(lineCount) > rect.height * ppu + 0.5f) --lineCount;
    float blockPx = blockHeightOf(lineCount);

    float scale = 1.0f / ppu;  // pixels to local units
    // y points up, so the block hangs down from yMax: a block of 40 centred in a box of 100 starts
    // 30 below it.
    float top = rect.yMax() - (rect.height - blockPx * scale) * VerticalFactor(look.alignment);
    float hFactor = HorizontalFactor(look.alignment);
    const float inv = 1.0f / static_cast<float>(FontAtlas::kSize);
    for (std::size_t li = 0; li < lineCount; ++li) {
        const Line& line = lines_[li];
        // Pen positions stay on whole pixels so glyphs sample the atlas one to one.
        float baseline =
            std::round((top - (m.ascender + lineStep * static_cast<float>(li)) * scale) * ppu) * scale;
        float penPx = std::round((rect.x + (rect.width - line.width * scale) * hFactor) * ppu);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Glyph g = atlas.Get(face, pixels, codePoints_[i]);
            if (g.width > 0) {
                PlacedGlyph p;
                p.x0 = (penPx + g.left) * scale;
                p.x1 = p.x0 + g.width * scale;
                p.y1 = baseline + g.top * scale;
                p.y0 = p.y1 - g.height * scale;
                p.u0 = g.x * inv;
                p.u1 = (g.x + g.width) * inv;
                // v0 goes with the lower edge y0, and g.y is the glyph's top row in the atlas.
                p.v0 = (g.y + g.height) * inv;
                p.v1 = g.y * inv;
                glyphs_.push_back(p);
            }
            penPx += std::round(g.advance);
        }
    }
    blockWidth_ = widest * scale;
    blockHeight_ = blockPx * scale;
}

}  // namespace engine::gl
