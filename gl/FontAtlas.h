#pragma once
// Glyphs of TrueType faces rasterised on demand (stb_truetype, so that every build has it) into one coverage
// atlas, per face and pixel size.
// Faces are found at run time: <resource folder>/fonts/<name>.ttf first, then the DejaVu faces that Debian's
// fonts-dejavu-core installs, looked up by ResourceFinder::FindFont.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/Text.h"

namespace engine::gl {

struct Glyph {
    // Atlas area in pixels; empty for blanks.
    int x = 0, y = 0, width = 0, height = 0;
    // Pen offsets in pixels, y up: the bitmap's left edge and top edge from the pen on the baseline.
    int left = 0, top = 0;
    float advance = 0.0f;
};

// Memory that comes zeroed from the system (a large calloc maps fresh pages): a vector made with it writes
// nothing until its elements are written, so the empty atlas costs nothing at start-up.
template <class T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    explicit ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(std::size_t n) {
        void* memory = std::calloc(n, sizeof(T));
        if (memory == nullptr) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) { std::free(memory); }
    // Value-initialised elements are zero already.
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
    bool operator==(const ZeroedAllocator&) const { return true; }
};

struct FaceMetrics {
    float ascender = 0.0f;   // pixels above the baseline
    float descender = 0.0f;  // pixels below (positive)
    float lineHeight = 0.0f;
};

class FontAtlas {
public:
    static constexpr int kSize = 2048;

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The face for a font and style (a face index for Get); -1 when no face could be opened at all.
    int FaceFor(const Font* font, FontStyle style);
    FaceMetrics Metrics(int face, int pixelSize);
    // Rasterises the glyph the first time; a code point the face lacks gives the face's missing glyph.
    const Glyph& Get(int face, int pixelSize, char32_t codePoint);
    // The glyph's advance in whole pixels, as Get gives it, without rasterising it: measuring a text at
    // sizes it is not drawn at (best fit tries several) leaves the atlas as it is.
    float Advance(int face, int pixelSize, char32_t codePoint);
    bool HasGlyph(int face, char32_t codePoint);

    // R8 coverage, kSize x kSize, row 0 at the top; rows [dirtyTop, dirtyBottom) changed since MarkClean.
    using Pixels = std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>>;
    const Pixels& pixels() const { return pixels_; }
    bool dirty() const { return dirtyBottom_ > dirtyTop_; }
    int dirtyTop() const { return dirtyTop_; }
    int dirtyBottom() const { return dirtyBottom_; }
    void MarkClean() { dirtyTop_ = dirtyBottom_ = 0; }
    // Bumped when the atlas filled up and was started again (glyph areas handed out before are void).
    unsigned generation() const { return generation_; }
    const std::string& faceFile(int face) const { return files_[face]; }

private:
    struct Face;
    int OpenFace(const std::string& path);
    bool Place(int w, int h, int& x, int& y);
    void Reset();

    std::vector<std::unique_ptr<Face>> faces_;
    std::vector<std::string> files_;
    std::unordered_map<std::string, int> faceByPath_;
    std::unordered_map<std::uint64_t, int> faceByFont_;  // font pointer and style
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> advances_;  // of glyphs measured but not rasterised
    Pixels pixels_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyTop_ = 0, dirtyBottom_ = 0;
    unsigned generation_ = 0;
};

// Decodes one UTF-8 code point at `at` and advances it; malformed bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace engine::gl
