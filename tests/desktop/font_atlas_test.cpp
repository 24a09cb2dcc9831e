#include <gtest/gtest.h>

#include "gl/FontAtlas.h"
#include "gl/TextLayout.h"

using engine::FontStyle;
using engine::gl::FontAtlas;

namespace {

struct Measured {
    int pixelSize;
    char32_t codePoint;
};

bool SamePlaces(const std::vector<engine::gl::PlacedGlyph>& a,
                const std::vector<engine::gl::PlacedGlyph>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x0 != b[i].x0 || a[i].y0 != b[i].y0 || a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1)
            return false;
    return true;
}

}  // namespace

// Measuring gives the advance drawing uses, and leaves the atlas untouched: best-fit texts measure at sizes
// they are never drawn at, which would otherwise fill the atlas (and its upload) with glyphs nobody sees.
TEST(FontAtlas, MeasuringGivesTheDrawnAdvanceWithoutRasterising) {
    FontAtlas atlas;
    const int face = atlas.FaceFor(nullptr, FontStyle::Bold);
    ASSERT_GE(face, 0) << "no DejaVu face (scripts/deps.sh desktop)";
    const Measured cases[] = {{12, U'i'}, {33, U'W'},      {100, U'G'},
                              {47, U' '}, {20, U'\u00e9'}, {26, U'\u2603'}};
    std::vector<float> measured;
    for (const Measured& m : cases) measured.push_back(atlas.Advance(face, m.pixelSize, m.codePoint));
    EXPECT_FALSE(atlas.dirty());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const float drawn = atlas.Get(face, cases[i].pixelSize, cases[i].codePoint).advance;
        EXPECT_GT(drawn, 0.0f) << "case " << i;
        EXPECT_EQ(measured[i], drawn) << "case " << i;
        EXPECT_EQ(atlas.Advance(face, cases[i].pixelSize, cases[i].codePoint), drawn) << "case " << i;
    }
}

// A best-fit text leaves the atlas exactly as the same text drawn straight at the size best fit chose.
TEST(FontAtlas, BestFitRasterisesOnlyTheSizeItDraws) {
    engine::gl::TextLook look;
    look.text = "By choosing OK, I agree with the Terms of Use.";
    look.bestFit = true;
    look.minSize = 10;
    look.maxSize = 80;
    const engine::Rect rect{0.0f, 0.0f, 300.0f, 90.0f};
    FontAtlas fitted;
    engine::gl::TextLayout fit;
    fit.Layout(fitted, look, rect, 1.0f);
    ASSERT_FALSE(fit.glyphs().empty()) << "no DejaVu face (scripts/deps.sh desktop)";
    bool found = false;
    for (int size = look.minSize; size <= look.maxSize && !found; ++size) {
        engine::gl::TextLook fixed = look;
        fixed.bestFit = false;
        fixed.fontSize = size;
        FontAtlas straight;
        engine::gl::TextLayout plain;
        plain.Layout(straight, fixed, rect, 1.0f);
        if (!SamePlaces(plain.glyphs(), fit.glyphs())) continue;
        found = true;
        EXPECT_GT(size, look.minSize);
        EXPECT_LT(size, look.maxSize);
        EXPECT_EQ(fitted.dirtyBottom(), straight.dirtyBottom());
        EXPECT_TRUE(fitted.pixels() == straight.pixels());
    }
    EXPECT_TRUE(found) << "no size lays the text out as best fit did";
}
