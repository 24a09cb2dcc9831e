#pragma once
// Size of the screen in pixels, set by the host (headless default: the 720 x 1280 reference screen).
namespace engine {

class Screen {
public:
    /// The reference screen the game is laid out for, portrait.
    static constexpr int kReferenceWidth = 720;
    static constexpr int kReferenceHeight = 1280;

    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static void SetSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }
    static void SetDpi(float d) { dpi_ = d; }

private:
    static inline int width_ = kReferenceWidth;
    static inline int height_ = kReferenceHeight;
    static inline float dpi_ = 320.0f;
};

}  // namespace engine
