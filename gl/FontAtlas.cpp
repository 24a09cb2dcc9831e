/*
 * Turns a font and style into a face index, and a face, pixel size and code point into a glyph
 * drawn by stb_truetype in one shared square bitmap. FaceFor tries candidate paths through
 * OpenFace and remembers the outcome; the index it returns feeds Metrics, HasGlyph, Advance and
 * Get, where a negative index means no face. Get draws a glyph on first use, with Place packing
 * the boxes in rows. When the bitmap is full, Reset empties it and raises generation_, since
 * earlier glyph positions no longer hold. The dirty rows record which part of the bitmap has
 * changed.
 */
#include "gl/FontAtlas.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "platform/content/ResourceFinder.h"
#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace engine::gl {

namespace {

constexpr std::string_view kDejaVuFolder = "dejavu";
constexpr std::string_view kDejaVuPackage = "fonts-dejavu-core";

std::string Lower(std::string_view s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values,
    // which bytes above 0x7F can be.
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool IsBold(FontStyle s) {
    return s == FontStyle::Bold || s == FontStyle::BoldAndItalic;
}
bool IsItalic(FontStyle s) {
    return s == FontStyle::Italic || s == FontStyle::BoldAndItalic;
}

// The game's display fonts (Baloo, Valken) are heavy rounded faces; DejaVu Sans Bold is the closest free
// face Debian ships, so every font but an explicit DejaVu Sans regular draws bold.
std::string DejaVuFileFor(std::string_view fontName, FontStyle style) {
    std::string name = Lower(fontName);
    // "Baloo" in a plain style gives DejaVuSans-Bold.ttf, while "DejaVu Sans Mono" in italic gives
    // DejaVuSansMono-Oblique.ttf.
    bool regularWanted = name.find("dejavu") != std::string::npos && !IsBold(style);
    bool bold = !regularWanted;
    std::string file = "DejaVuSans";
    if (name.find("mono") != std::string::npos) file = "DejaVuSansMono";
    if (bold && IsItalic(style)) return file + "-BoldOblique.ttf";
    if (bold) return file + "-Bold.ttf";
    if (IsItalic(style)) return file + "-Oblique.ttf";
    return file + ".ttf";
}

// Paths are listed in order of preference: the font's own file, a file of its name among the
// resources, then the DejaVu fallbacks. Without a font the name is empty, so the search begins at
// the bold fallback.
std::vector<std::string> CandidatePaths(const Font* font, FontStyle style) {
    std::vector<std::string> paths;
    if (font && !font->file.empty()) paths.push_back(font->file);
    std::string name = font ? font->name : std::string();
    const std::string& resources = Resources::root();
    if (!name.empty()) paths.push_back(resources + "/fonts/" + name + ".ttf");
    for (const std::string& file :
         {DejaVuFileFor(name, style), std::string("DejaVuSans-Bold.ttf"), std::string("DejaVuSans.ttf")}) {
        const FoundPath search = ResourceFinder::FindFont({file, kDejaVuFolder, kDejaVuPackage}, resources);
        // Tried paths are kept even when the search fails, so that FaceFor's error can list them.
        paths.insert(paths.end(), search.tried.begin(), search.tried.end());
        if (search.found()) break;
    }
    return paths;
}

// Font files are a few hundred kilobytes; anything far larger is not one.
constexpr std::size_t kMaxFontBytes = 32u << 20;

// Face from bit 48, size in bits 32 to 47, code point below: face 1, size 32, 'A' gives
// 0x0001002000000041. Callers turn negative faces away first, as their sign bits would spill over
// the key.
std::uint64_t GlyphKey(int face, int pixelSize, char32_t cp) {
    return (std::uint64_t(face) << 48) | (std::uint64_t(pixelSize & 0xFFFF) << 32) | cp;
}

}  // namespace

// Needs at < text.size() and always moves at least one byte on, so a caller's loop ends even on
// malformed text.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char c = byte(at++);
    if (c < 0x80) return c;
    int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload bits. E2 82 AC has extra = 2, so the mask is 0x0F and
    // cp goes 0x2, 0x82, 0x20AC.
    char32_t cp = c & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so the next call starts a character there.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(at++) & 0x3F);
    }
    return cp;
}

struct FontAtlas::Face {
    std::vector<std::uint8_t> bytes;  // stb_truetype reads the file in place
    stbtt_fontinfo info{};
    // Em-square scale, as a pixel size means on every platform: the em is pixelSize pixels tall.
    float Scale(int pixelSize) const {
        return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    }
};

FontAtlas::FontAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize) {}

// Defined here, where Face is complete, because faces_ owns its elements through unique_ptr.
FontAtlas::~FontAtlas() = default;

int FontAtlas::OpenFace(const std::string& path) {
    if (auto it = faceByPath_.find(path); it != faceByPath_.end()) return it->second;
    if (!std::filesystem::exists(path)) return -1;
    auto face = std::make_unique<Face>();
    FileSystem::ReadResult read = FileSystem::ReadAll(path, kMaxFontBytes);
    const int offset =
        read.status == FileSystem::ReadStatus::Ok ? stbtt_GetFontOffsetForIndex(read.bytes.data(), 0) : -1;
    // The bytes must reach their final home before stbtt_InitFont, which keeps a pointer to them.
    // Moving the unique_ptr into faces_ later leaves them in place.
    face->bytes = std::move(read.bytes);
    if (offset < 0 || stbtt_InitFont(&face->info, face->bytes.data(), offset) == 0) {
        Log::Warning("Fonts: cannot open " + path + (read.error.empty() ? "" : ": " + read.error));
        // Remembering the failure keeps an unreadable file from being read and warned about again.
        faceByPath_[path] = -1;
        return -1;
    }
    faces_.push_back(std::move(face));
    files_.push_back(path);
    int index = static_cast<int>(faces_.size()) - 1;
    faceByPath_[path] = index;
    return index;
}

int FontAtlas::FaceFor(const Font* font, FontStyle style) {
    // The shift frees the low two bits for the style, so each style of a font is looked up
    // separately.
    std::uint64_t key = (reinterpret_cast<std::uintptr_t>(font) << 2) ^ static_cast<std::uint64_t>(style);
    if (auto it = faceByFont_.find(key); it != faceByFont_.end()) return it->second;
    int face = -1;
    const std::vector<std::string> paths = CandidatePaths(font, style);
    for (const std::string& path : paths)
        if ((face = OpenFace(path)) >= 0) break;
    const std::string name = font && !font->name.empty() ? font->name : std::string("default");
    if (face < 0)
        Log::Error("Fonts: " + ResourceFinder::FontNotFoundMessage(name, kDejaVuPackage, paths));
    else if (font && !font->file.empty() && files_[face] != font->file)
        Log::Warning("Fonts: '" + name + "' falls back to " + files_[face] + " (" + font->file +
                     " unreadable)");
    else
        Log::Info("Font face: '" + name + "' drawn with " + files_[face]);
    faceByFont_[key] = face;
    return face;
}

FaceMetrics FontAtlas::Metrics(int face, int pixelSize) {
    FaceMetrics m;
    if (face < 0) return m;
    const Face& f = *faces_[face];
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &lineGap);
    const float scale = f.Scale(pixelSize);
    // Whole pixels, so that baselines land on pixel rows.
    m.ascender = std::ceil(static_cast<float>(ascent) * scale);
    // The font's descent is negative below the baseline; negating it makes descender a positive
    // distance.
    m.descender = std::ceil(-static_cast<float>(descent) * scale);
    m.lineHeight = std::round(static_cast<float>(ascent - descent + lineGap) * scale);
    return m;
}

bool FontAtlas::HasGlyph(int face, char32_t codePoint) {
    return face >= 0 && stbtt_FindGlyphIndex(&faces_[face]->info, static_cast<int>(codePoint)) != 0;
}

void FontAtlas::Reset() {
    // advances_ is left alone, since advances do not depend on where glyphs lie in the bitmap.
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    dirtyTop_ = 0;
    dirtyBottom_ = kSize;
    ++generation_;
}

// Fills shelves from left to right with a free pixel around each box. In an empty atlas a 10 by 12
// box lands at (1, 1) and the next on that shelf at x = 12; a new shelf would put its boxes at y =
// 15.
bool FontAtlas::Place(int w, int h, int& x, int& y) {
    if (w + 2 > kSize || h + 2 > kSize) return false;
    if (shelfX_ + w + 1 > kSize) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > kSize) return false;
    x = shelfX_ + 1;
    y = shelfY_ + 1;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h + 1);
    return true;
}

// Measures without drawing, so laying out text neither uses atlas space nor triggers a Reset. It
// rounds as Get does, so both give the same width.
float FontAtlas::Advance(int face, int pixelSize, char32_t codePoint) {
    if (face < 0) return 0.0f;
    const std::uint64_t key = GlyphKey(face, pixelSize, codePoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.advance;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    const Face& f = *faces_[face];
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&f.info, stbtt_FindGlyphIndex(&f.info, static_cast<int>(codePoint)), &advance,
                           &bearing);
    return advances_[key] = std::round(static_cast<float>(advance) * f.Scale(pixelSize));
}

// The reference and its atlas position last only until a later call resets the atlas.
const Glyph& FontAtlas::Get(int face, int pixelSize, char32_t codePoint) {
    static const Glyph kNone;
    if (face < 0) return kNone;
    std::uint64_t key = GlyphKey(face, pixelSize, codePoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    const Face& f = *faces_[face];
    const float scale = f.Scale(pixelSize);
    // Index 0 is the face's missing glyph.
    const int index = stbtt_FindGlyphIndex(&f.info, static_cast<int>(codePoint));
    Glyph g;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&f.info, index, &advance, &bearing);
    g.advance = std::round(static_cast<float>(advance) * scale);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&f.info, index, scale, scale, &x0, &y0, &x1, &y1);
    g.left = x0;
    // stb_truetype's y runs downwards from the baseline, so a box starting at y0 = -12 has top 12.
    g.top = -y0;
    const int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
        int x = 0, y = 0;
        if (!Place(w, h, x, y)) {
            Reset();
            // A glyph too large even for an empty atlas is stored without a place but keeps its
            // advance, so the text after it stays put.
            if (!Place(w, h, x, y)) return glyphs_[key] = g;
        }
        stbtt_MakeGlyphBitmap(&f.info, &pixels_[static_cast<std::size_t>(y) * kSize + x], w, h, kSize, scale,
                              scale, index);
        g.x = x;
        g.y = y;
        g.width = w;
        g.height = h;
        // With no change pending the old dirtyTop_ means nothing, so the band starts at this
        // glyph; otherwise it grows to cover both.
        dirtyTop_ = dirty() ? std::min(dirtyTop_, y) : y;
        dirtyBottom_ = std::max(dirtyBottom_, y + h);
    }
    return glyphs_[key] = g;
}

}  // namespace engine::gl
