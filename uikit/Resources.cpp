/*
 * Turns the design settings into concrete colours, shape numbers, icons, font and text shadow, and
 * paints images with them. The static lookups read the settings on each call, so a changed setting
 * shows up at the next lookup, while images already painted keep their colours until they are
 * painted again. Colours pass through one shared palette that each lookup refills. Fonts and icons
 * instead live in the registered Resources instance, which must exist for them to be found.
 */
#include "uikit/Resources.h"

#include "core/Config.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "uikit/DesignTime.h"

namespace StandardAssets {

namespace {

// One palette entry as hue in degrees, saturation and value.
struct Hsv {
    float h, s, v;
};
using PaletteRow = std::array<Hsv, 6>;
using PaletteTable = std::array<PaletteRow, 9>;  // by UIColors

// The tables hold hue in degrees while HSVToRGB takes a 0..1 turn, so 218 becomes about 0.606.
engine::Color ToColor(Hsv c) {
    return engine::Color::HSVToRGB(c.h / 360.0f, c.s, c.v);
}

// The Amur palettes. Rows by UIColors; values outside the table take the last row.
constexpr PaletteTable kAmur{{
    {{{218, 1, 0.5f}, {218, 1, 1}, {202, 1, 1}, {210, 1, 1}, {190, 0.25f, 1}, {170, 1, 1}}},         // blue
    {{{22, 1, 0.5f}, {22, 1, 1}, {38, 1, 1}, {35, 1, 1}, {45, 0.25f, 1}, {45, 1, 1}}},               // gold
    {{{165, 1, 0.25f}, {165, 1, 0.5f}, {145, 1, 0.825f}, {155, 1, 0.65f}, {80, 1, 1}, {70, 1, 1}}},  // green
    {{{340, 1, 0.375f}, {340, 1, 0.875f}, {0, 0.75f, 1}, {345, 1, 0.875f}, {345, 1, 1}, {10, 1, 1}}},  // red
    {{{270, 1, 0.5f}, {270, 1, 1}, {285, 1, 1}, {290, 1, 1}, {345, 1, 1}, {345, 1, 1}}},    // purple
    {{{10, 1, 0.5f}, {10, 1, 1}, {25, 1, 1}, {20, 1, 1}, {35, 1, 1}, {35, 1, 1}}},          // orange
    {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},                   // pink
    {{{0, 0, 0.25f}, {0, 0, 0.5f}, {0, 0, 0.625f}, {0, 0, 0.625f}, {0, 0, 1}, {0, 0, 1}}},  // grey
    {{{218, 1, 1}, {218, 1, 1}, {202, 1, 1}, {210, 1, 1}, {190, 0.25f, 1}, {170, 1, 1}}},   // other (dark)
}};

// The other three versions have palettes of their own, so that each looks finished:
// Koala - calm eucalyptus-forest colours: muted, deep faces that carry white labels (its gold stays a soft
// sand and takes dark labels), outlines in a deep shade of the same hue.
// Viper - neon faces on near-black outlines, a glow that slides round the colour wheel.
// Cat - warm candy colours; outlines a little warmer than the face; grey is a warm taupe.
// Unlike Amur's, their pink is a real pink and dark a deep night tone.
constexpr PaletteTable kKoala{{
    {{{205, 0.6, 0.29},
      {205, 0.6, 0.47},
      {205, 0.55, 0.64},
      {205, 0.58, 0.56},
      {205, 0.12, 1},
      {220, 0.35, 1}}},  // blue
    {{{42, 0.6, 0.36},
      {42, 0.62, 0.72},
      {42, 0.55, 0.93},
      {42, 0.58, 0.84},
      {42, 0.12, 1},
      {57, 0.35, 1}}},  // gold
    {{{125, 0.6, 0.24},
      {125, 0.6, 0.40},
      {125, 0.55, 0.54},
      {125, 0.58, 0.48},
      {125, 0.12, 1},
      {140, 0.35, 1}}},  // green
    {{{355, 0.6, 0.35},
      {355, 0.6, 0.58},
      {355, 0.55, 0.78},
      {355, 0.58, 0.69},
      {355, 0.12, 1},
      {10, 0.35, 1}}},  // red
    {{{275, 0.6, 0.36},
      {275, 0.6, 0.59},
      {275, 0.55, 0.80},
      {275, 0.58, 0.70},
      {275, 0.12, 1},
      {290, 0.35, 1}}},  // purple
    {{{22, 0.6, 0.29},
      {22, 0.6, 0.48},
      {22, 0.55, 0.65},
      {22, 0.58, 0.57},
      {22, 0.12, 1},
      {37, 0.35, 1}}},  // orange
    {{{330, 0.6, 0.34},
      {330, 0.6, 0.56},
      {330, 0.55, 0.76},
      {330, 0.58, 0.67},
      {330, 0.12, 1},
      {345, 0.35, 1}}},                                                            // pink
    {{{0, 0, 0.3}, {0, 0, 0.6}, {0, 0, 0.8}, {0, 0, 0.7}, {0, 0, 1}, {0, 0, 1}}},  // grey
    {{{230, 0.45, 0.18},
      {230, 0.45, 0.3},
      {230, 0.35, 0.42},
      {230, 0.4, 0.36},
      {230, 0.15, 0.7},
      {250, 0.3, 0.8}}},  // dark
}};
// From blue to pink, the first four entries share one hue and the last two move on by 20 and 40
// degrees. Hues wrap at 360: red runs 345, 5, 25. Rows must stay in UIColors order, since the enum
// value is the row index.
constexpr PaletteTable kViper{{
    {{{195, 1, 0.12}, {195, 1, 0.58}, {195, 0.9, 1}, {195, 1, 0.8}, {215, 0.35, 1}, {235, 1, 1}}},  // blue
    {{{55, 1, 0.12}, {55, 1, 0.58}, {55, 0.9, 1}, {55, 1, 0.8}, {75, 0.35, 1}, {95, 1, 1}}},        // gold
    {{{100, 1, 0.12}, {100, 1, 0.58}, {100, 0.9, 1}, {100, 1, 0.8}, {120, 0.35, 1}, {140, 1, 1}}},  // green
    {{{345, 1, 0.12}, {345, 1, 0.58}, {345, 0.9, 1}, {345, 1, 0.8}, {5, 0.35, 1}, {25, 1, 1}}},     // red
    {{{290, 1, 0.12}, {290, 1, 0.58}, {290, 0.9, 1}, {290, 1, 0.8}, {310, 0.35, 1}, {330, 1, 1}}},  // purple
    {{{30, 1, 0.12}, {30, 1, 0.58}, {30, 0.9, 1}, {30, 1, 0.8}, {50, 0.35, 1}, {70, 1, 1}}},        // orange
    {{{320, 1, 0.12}, {320, 1, 0.58}, {320, 0.9, 1}, {320, 1, 0.8}, {340, 0.35, 1}, {0, 1, 1}}},    // pink
    {{{0, 0, 0.08}, {0, 0, 0.35}, {0, 0, 0.72}, {0, 0, 0.55}, {0, 0, 1}, {0, 0, 1}}},               // grey
    {{{250, 0.6, 0.06},
      {250, 0.7, 0.18},
      {250, 0.6, 0.3},
      {250, 0.7, 0.24},
      {250, 0.4, 0.7},
      {290, 1, 1}}},  // dark
}};
// From blue to pink, the hue moves in steps of 0, 0, 10, 10, 20 and 35 degrees from the row's
// first entry, so red runs 355, 355, 5, 5, 15, 30.
constexpr PaletteTable kCat{{
    {{{205, 0.8, 0.45},
      {205, 0.85, 0.8},
      {215, 0.62, 1},
      {215, 0.75, 0.92},
      {225, 0.15, 1},
      {240, 0.6, 1}}},  // blue
    {{{30, 0.8, 0.45},
      {30, 0.85, 0.8},
      {40, 0.62, 1},
      {40, 0.75, 0.92},
      {50, 0.15, 1},
      {65, 0.6, 1}}},  // gold
    {{{140, 0.8, 0.45},
      {140, 0.85, 0.8},
      {150, 0.62, 1},
      {150, 0.75, 0.92},
      {160, 0.15, 1},
      {175, 0.6, 1}}},  // green
    {{{355, 0.8, 0.45},
      {355, 0.85, 0.8},
      {5, 0.62, 1},
      {5, 0.75, 0.92},
      {15, 0.15, 1},
      {30, 0.6, 1}}},  // red
    {{{255, 0.8, 0.45},
      {255, 0.85, 0.8},
      {265, 0.62, 1},
      {265, 0.75, 0.92},
      {275, 0.15, 1},
      {290, 0.6, 1}}},  // purple
    {{{8, 0.8, 0.45},
      {8, 0.85, 0.8},
      {18, 0.62, 1},
      {18, 0.75, 0.92},
      {28, 0.15, 1},
      {43, 0.6, 1}}},  // orange
    {{{325, 0.8, 0.45},
      {325, 0.85, 0.8},
      {335, 0.62, 1},
      {335, 0.75, 0.92},
      {345, 0.15, 1},
      {0, 0.6, 1}}},                                                                                  // pink
    {{{20, 0.15, 0.35}, {20, 0.1, 0.62}, {20, 0.06, 0.82}, {20, 0.08, 0.72}, {0, 0, 1}, {0, 0, 1}}},  // grey
    {{{230, 0.7, 0.2},
      {230, 0.7, 0.35},
      {240, 0.55, 0.5},
      {240, 0.6, 0.42},
      {250, 0.2, 0.85},
      {265, 0.5, 1}}},  // dark
}};

// A version without a case here gets the Amur palettes. IconsOfVersion makes the same choice for
// icons, so a new version needs a case in both.
const PaletteTable& TableOf(Version version) {
    switch (version) {
        case Version::Koala:
            return kKoala;
        case Version::Viper:
            return kViper;
        case Version::Cat:
            return kCat;
        default:
            return kAmur;
    }
}

// The fixed rules give every palette the same outline; the default keeps the colour passed in, so
// each palette has its own.
engine::Color OutlineColor(UIDesignOutline rule, engine::Color palette) {
    switch (rule) {
        case UIDesignOutline::white:
            return engine::Color::white();
        case UIDesignOutline::black:
            return engine::Color::black();
        case UIDesignOutline::green:
            return ToColor({150, 1, 0.75f});
        case UIDesignOutline::red:
            return ToColor({350, 1, 0.875f});
        case UIDesignOutline::blue:
            return ToColor({218, 1, 1});
        case UIDesignOutline::gold:
            return ToColor({35, 1, 1});
        case UIDesignOutline::custom:
            return Config::DesignSettings.customUIOutlineColor;
        case UIDesignOutline::bluegrey:
            return ToColor({220, 0.25f, 0.375f});
        default:
            return palette;  // colored: the palette's own outline
    }
}

}  // namespace

Palette& Resources::colors() {
    static Palette shared{};
    return shared;
}

// Refills the one shared palette and returns a reference to it, so the result holds only until the
// next call, even one made inside another helper. Code that needs two palettes, or keeps one for
// later, has to copy the colours out.
Palette& Resources::GetColors(UIColors color) {
    Palette& palette = colors();
    const PaletteTable& table = TableOf(Config::DesignSettings.version);
    const auto row = static_cast<std::size_t>(color);
    // The nine rows cover values 0 to 8. A larger value, or a negative one that the cast turns
    // into a huge index, takes the last row.
    const PaletteRow& entries = row < table.size() ? table[row] : table.back();
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = ToColor(entries[i]);
    // Done after the loop, which would otherwise overwrite it, and because the default rule needs
    // the palette's own outline already in place.
    palette[kBackground] = OutlineColor(Config::DesignSettings.uiOutline, palette[kBackground]);
    return palette;
}

// The check matters when a newer instance has registered itself: destroying the older one then
// leaves the newer one in use.
void Resources::OnDestroy() {
    if (scr == this) scr = nullptr;
}

DataBlock Resources::GetShape(UIShapeDesign shape) const {
    return GetShapeForButton(shape);
}

// Numbers exist for the inner, mono and outer colour designs; another colour design, or a shape
// without a case, gets a default DataBlock. The round shape has one set for all three, while
// rounded and edge have a separate set for inner.
DataBlock Resources::GetShapeForButton(UIShapeDesign shape) {
    DataBlock d;
    const UIColorDesign colorDesign = Config::DesignSettings.uiColorDesign;
    const bool inner = colorDesign == UIColorDesign::inner;
    if (!inner && colorDesign != UIColorDesign::mono && colorDesign != UIColorDesign::outer) return d;
    switch (shape) {
        case UIShapeDesign::round:
            d = {100, 100, 100, 100};
            break;
        case UIShapeDesign::rounded:
            d = inner ? DataBlock{37.5f, 32.5f, 32.5f, 27.5f} : DataBlock{37.5f, 37.5f, 30, 25};
            break;
        case UIShapeDesign::edge:
            d = inner ? DataBlock{20, 15, 15, 10} : DataBlock{20, 20, 15, 12.5f};
            break;
    }
    return d;
}

const Resources::Icons& Resources::IconsOfVersion() const {
    switch (Config::DesignSettings.version) {
        case Version::Koala:
            return koala;
        case Version::Viper:
            return viper;
        case Version::Cat:
            return cat;
        default:
            return game;
    }
}

// The reference points into this Resources object, so a caller that may outlive it should copy the
// shared pointer. The set is picked anew on each call and follows a change of version.
const std::shared_ptr<engine::Sprite>& Resources::GetIcon(UIIcon icon) const {
    const Icons& set = IconsOfVersion();
    switch (icon) {
        case UIIcon::Lock:
            return set.lock;
        case UIIcon::Shop:
            return set.shop;
        case UIIcon::Settings:
            return set.settings;
        case UIIcon::Sound:
            return set.sound;
        case UIIcon::Haptic:
            return set.haptic;
        case UIIcon::Back:
            return set.back;
        case UIIcon::Restart:
            return set.restart;
        case UIIcon::Alert:
            return set.alert;
        case UIIcon::x:
            return set.x;
        case UIIcon::Timer:
            return set.timer;
        default:
            return set.ad;  // Ad, None and anything unknown
    }
}

// Null means the caller has no kit font to use, either because no Resources is registered or
// because the font list is too short for the index.
std::shared_ptr<engine::Font> Resources::GetFont() {
    if (scr == nullptr) return nullptr;
    const std::size_t index = Config::DesignSettings.uiFont == UIFont::Valken ? 1 : 0;
    return index < scr->fonts.size() ? scr->fonts[index] : nullptr;
}

// The opacity comes from its own setting and takes the place of whatever alpha transparentColor
// carries.
engine::Color Resources::GetTransparentImageColor() {
    return Config::DesignSettings.transparentColor.WithAlpha(Config::DesignSettings.transparentAlpha);
}

// At design time the object is left untouched. Otherwise earlier shadows are switched off, not
// removed, and a new one is added, so that at most one is enabled afterwards.
void Resources::SetShadow(engine::GameObject& object, UIShadow shadow) {
    if (DesignTime::active) return;
    std::vector<engine::Shadow*> existing;
    // Collected before the new shadow is added, so the loop does not switch that one off as well.
    object.GetComponents(existing);
    for (engine::Shadow* effect : existing) effect->SetEnabled(false);
    auto& added = object.AddComponent<engine::Shadow>();
    // The global setting wins over the shadow argument: with it off, even ShadowEnabled gives a
    // disabled effect.
    if (!Config::DesignSettings.textShadow) {
        added.SetEnabled(false);
        return;
    }
    added.SetEnabled(shadow == UIShadow::ShadowEnabled);
    added.effectColor = Config::DesignSettings.Colors.shadowColor;
    added.effectDistance = Config::DesignSettings.shadowOffset;
}

void SetColor::SetColors(UIColors c) {
    // Holding the shared palette by reference works here because no other colour lookup happens
    // until the last list is painted.
    const Palette& palette = Resources::GetColors(c);
    SetColorOfArray(background, palette, kBackground);
    SetColorOfArray(back, palette, kBack);
    SetColorOfArray(front, palette, kFront);
    SetColorOfArray(icon, palette, kIconPlate);
    SetColorOfArray(gloss, palette, kGloss);
}

// References whose image is gone are skipped, so lists may keep stale entries. The index must be a
// valid palette position.
void SetColor::SetColorOfArray(std::vector<engine::Ref<engine::Image>>& images, const Palette& palette,
                               int index) {
    for (engine::Ref<engine::Image>& image : images)
        if (engine::Image* i = image.get()) i->color = palette[static_cast<std::size_t>(index)];
}

// The image is looked up once and remembered, so SetImageColor can be called again after a
// settings change without another search. On an object with no image, both do nothing visible.
void TransparentImageColor::Start() {
    thisImage = gameObject().GetComponent<engine::Image>();
    SetImageColor();
}

void TransparentImageColor::SetImageColor() {
    if (engine::Image* image = thisImage.get()) image->color = Resources::GetTransparentImageColor();
}

}  // namespace StandardAssets
