#pragma once
// A text label: string, font by name, style, size, colour and alignment in its rectangle.
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace engine {

// A font by name; the back end finds the face (`file` when set, else by name).
class Font {
public:
    // The one shared font of this name.
    static std::shared_ptr<Font> Named(std::string_view name);
    std::string name;
    std::string file;
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    std::shared_ptr<Font> font;
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = false;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Best fit: the back end picks the largest size in [min, max] that fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

private:
    std::string text_;
};

}  // namespace engine
