// The balance chart: drawn into pixels with the DejaVu face for its text, written as a PNG. Policies and
// aims come from the report and the aim table, so a new one shows up without a change here.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/Png.h"
#include "gl/FontAtlas.h"
#include "tools/autoplay/Aims.h"
#include "tools/autoplay/Report.h"

namespace Autoplay {

namespace {

enum class Align { Left, Center, Right };

// An RGBA picture with y running downwards. Shapes and glyphs are mixed straight into the pixels,
// so whatever is drawn later covers what was drawn before.
class Canvas {
public:
    Canvas(int w, int h) {
        image_.width = w;
        image_.height = h;
        // 255 in all four channels makes the picture opaque white to begin with.
        image_.pixels.assign(static_cast<std::size_t>(w) * h * 4, 255);
        // The name has to be set before the faces are looked up through this font.
        font_.name = "DejaVu Sans";
        face_ = atlas_.FaceFor(&font_, engine::FontStyle::Normal);
        bold_ = atlas_.FaceFor(&font_, engine::FontStyle::Bold);
    }

    // The right and bottom edges are exclusive, so Fill(0, 0, 10, 1) paints ten pixels. The
    // rectangle is cut to the picture, and a reversed or empty one paints nothing.
    void Fill(int x0, int y0, int x1, int y1, unsigned rgb, double alpha = 1.0) {
        for (int y = std::max(0, y0); y < std::min(image_.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(image_.width, x1); ++x) Blend(x, y, rgb, alpha);
    }

    // Text with its baseline at y; returns its width in pixels.
    int Text(int x, int y, const std::string& text, int size, unsigned rgb, Align align = Align::Left,
             bool bold = false) {
        const int face = bold ? bold_ : face_;
        // A negative face means that none was found: the text is left out and the rest of the
        // chart is still drawn.
        if (face < 0) return 0;
        const int width = Width(face, text, size);
        // The pen stays fractional and is rounded only for each glyph's position, so rounding
        // errors do not add up along a line.
        float pen = static_cast<float>(align == Align::Left     ? x
                                       : align == Align::Center ? x - width / 2
                                                                : x - width);
        // NextCodePoint moves `at` on past the character it reads, so the loop needs no step of
        // its own.
        for (std::size_t at = 0; at < text.size();) {
            const engine::gl::Glyph& g = atlas_.Get(face, size, engine::gl::NextCodePoint(text, at));
            DrawGlyph(g, static_cast<int>(std::lround(pen)) + g.left, y - g.top, rgb);
            pen += g.advance;
        }
        return width;
    }

    const engine::gl::RgbaImage& image() const { return image_; }

private:
    // Moves each channel towards the colour by `alpha`: black at 0.2 over white gives 255 - 51 =
    // 204. It does not check its coordinates; Fill and DrawGlyph clip before they call it.
    void Blend(int x, int y, unsigned rgb, double alpha) {
        std::uint8_t* p = &image_.pixels[(static_cast<std::size_t>(y) * image_.width + x) * 4];
        const double channel[3] = {double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)};
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint8_t>(std::lround(p[c] + (channel[c] - p[c]) * alpha));
        p[3] = 255;
    }
    // Adds up the same advances as Text does, so centred and right-aligned text ends where it
    // should.
    int Width(int face, const std::string& text, int size) {
        float width = 0.0f;
        for (std::size_t at = 0; at < text.size();)
            width += atlas_.Get(face, size, engine::gl::NextCodePoint(text, at)).advance;
        return static_cast<int>(std::lround(width));
    }
    void DrawGlyph(const engine::gl::Glyph& g, int left, int top, unsigned rgb) {
        const engine::gl::FontAtlas::Pixels& coverage = atlas_.pixels();
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col) {
                const int x = left + col, y = top + row;
                if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) continue;
                // The atlas is one square of coverage bytes, kSize to a row, with the glyph's
                // corner at (g.x, g.y). The byte serves as alpha, which gives smooth edges.
                const std::uint8_t a =
                    coverage[static_cast<std::size_t>(g.y + row) * engine::gl::FontAtlas::kSize + g.x + col];
                if (a) Blend(x, y, rgb, a / 255.0);
            }
    }

    engine::gl::RgbaImage image_;
    engine::gl::FontAtlas atlas_;
    engine::Font font_;
    int face_ = -1, bold_ = -1;
};

constexpr int kWidth = 1320, kHeight = 900;
constexpr int kLeft = 90, kRight = 1040;  // the panels' x range; the legend stands right of it
constexpr int kPanelHeight = 300;
// The places panel starts at 110 + 300 + 110 = 520 and ends at 820. The gap between the panels
// holds the upper one's level numbers and caption and the lower one's title.
constexpr int kTimeTop = 110, kPlacesTop = kTimeTop + kPanelHeight + 110;
// The top of the time panel, at 5 pixels a second. Axes draws its lines at 0 to 60 s, so both must
// change together.
constexpr double kChartSeconds = 60.0;
constexpr unsigned kInk = 0x222222, kGrid = 0xDDDDDD, kBar = 0xA9C4E8, kTick = 0x1B3A66;
constexpr unsigned kPlaceColours[4] = {0xF2B705, 0xBDBDBD, 0xC0763A, 0x5A5A5A};
const char* const kPlaceNames[4] = {"1st place", "2nd place", "3rd place", "no finish"};
constexpr unsigned kPolicyColours[] = {0xD62728, 0xFF7F0E, 0x2CA02C, 0x9467BD, 0x8C564B,
                                       0xE377C2, 0x17BECF, 0xBCBD22, 0x1F77B4, 0x7F7F7F};

unsigned BandColour(const AimBand& band) {
    return band.inside ? 0x43A047 : 0xE53935;
}

// Colours repeat from the eleventh policy on.
unsigned PolicyColour(std::size_t index) {
    return kPolicyColours[index % std::size(kPolicyColours)];
}

// Turns level indices and values into pixels. Each level gets a column `slot` wide with a sixth
// left free on both sides: a slot of 47 leaves 7 pixels each and a bar of 33.
struct Layout {
    int slot = 1;
    int Left(std::size_t i) const { return kLeft + static_cast<int>(i) * slot; }
    int BarLeft(std::size_t i) const { return Left(i) + slot / 6; }
    int BarRight(std::size_t i) const { return Left(i) + slot - slot / 6; }
    // Larger values lie higher, at smaller y: 30 s gives 110 + 300 - 150 = 260. Times above 60 s
    // are drawn at the top edge.
    static int TimeY(double seconds) {
        return kTimeTop + kPanelHeight -
               static_cast<int>(
                   std::lround(std::clamp(seconds, 0.0, kChartSeconds) / kChartSeconds * kPanelHeight));
    }
    // A share of 0.8 gives 520 + 300 - 240 = 580.
    static int ShareY(double share) {
        return kPlacesTop + kPanelHeight -
               static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * kPanelHeight));
    }
};

// Grid lines with their values, the panel's title above it and the level numbers below it.
void Axes(Canvas& c, const Report& r, const Layout& at, int top, const std::string& title, bool seconds) {
    c.Text(kLeft, top - 14, title, 17, kInk, Align::Left, true);
    for (int step = 0; step <= 6; ++step) {
        const int y = seconds ? Layout::TimeY(step * 10.0) : Layout::ShareY(step / 5.0);
        // Shares need only six lines, 0 to 100 % in steps of 20, while seconds need seven.
        if (!seconds && step > 5) break;
        c.Fill(kLeft, y, kRight, y + 1, kGrid);
        c.Text(kLeft - 8, y + 5,
               seconds ? std::to_string(step * 10) + " s" : std::to_string(step * 20) + " %", 13, kInk,
               Align::Right);
    }
    const int bottom = top + kPanelHeight;
    c.Fill(kLeft, bottom, kRight, bottom + 2, kInk);
    c.Fill(kLeft - 1, top, kLeft + 1, bottom, kInk);
    for (std::size_t i = 0; i < r.levels.size(); ++i)
        c.Text(at.Left(i) + at.slot / 2, bottom + 18, std::to_string(r.levels[i].level), 13, kInk,
               Align::Center);
    c.Text((kLeft + kRight) / 2, bottom + 38, "level (the course file L<n>.json; level n + 1 on screen)", 13,
           kInk, Align::Center);
}

// The aims' bands of one panel: the shade goes behind the bars, the edges over them.
void Bands(Canvas& c, ChartPanel panel, bool edges) {
    // Called twice for each panel, as a shade drawn over the bars would tint them and edges drawn
    // under them would be hidden.
    for (const Aim& aim : ContentAims()) {
        if (!aim.band || aim.band->panel != panel) continue;
        const AimBand& b = *aim.band;
        const bool time = panel == ChartPanel::FinishTime;
        // The high value gives the upper edge, so y0 <= y1 as Fill needs it.
        const int y0 = time ? Layout::TimeY(b.high) : Layout::ShareY(b.high);
        const int y1 = time ? Layout::TimeY(b.low) : Layout::ShareY(b.low);
        const unsigned colour = BandColour(b);
        if (edges)
            for (int y : {y0, y1}) c.Fill(kLeft, y, kRight, y + 2, colour);
        else
            c.Fill(kLeft, y0, kRight, y1, colour, 0.2);
    }
}

// A policy's marker: a square in its colour with a white rim, centred at (x, y).
void Marker(Canvas& c, int x, int y, unsigned colour) {
    c.Fill(x - 4, y - 4, x + 5, y + 5, 0xFFFFFF);
    c.Fill(x - 3, y - 3, x + 4, y + 4, colour);
}

// Splits the bar into equal parts, one per policy, and takes the middle of each. For a bar from 97
// to 130 and nine policies, the first stands at 98 and the last at 128. The index is that of the
// whole report, so a policy keeps its place on every level.
int PolicyX(const Layout& at, std::size_t level, std::size_t policy, std::size_t policies) {
    const int left = at.BarLeft(level), width = at.BarRight(level) - left;
    return left + static_cast<int>((policy + 0.5) * width / std::max<std::size_t>(1, policies));
}

std::size_t PolicyIndex(const Report& r, const std::string& name) {
    for (std::size_t i = 0; i < r.policies.size(); ++i)
        if (r.policies[i].name == name) return i;
    // For an unknown name this is one past the last index: PolicyColour still gives a colour, but
    // PolicyX no longer lands inside the bar.
    return r.policies.size();
}

// The order of drawing matters: grid, shade, bars, ticks, markers, and last the band's edges,
// which stay visible over everything.
void TimePanel(Canvas& c, const Report& r, const Layout& at) {
    Axes(c, r, at, kTimeTop, "Finish time of the player per level (seconds from GO! to the finish)", true);
    const int bottom = kTimeTop + kPanelHeight;
    Bands(c, ChartPanel::FinishTime, false);
    for (std::size_t i = 0; i < r.levels.size(); ++i) {
        const LevelRow& l = r.levels[i];
        c.Fill(at.BarLeft(i), Layout::TimeY(l.median), at.BarRight(i), bottom, kBar);
        // The tick is 3 pixels high and juts out 2 pixels on both sides, so it can be told from
        // the bar's own top.
        c.Fill(at.BarLeft(i) - 2, Layout::TimeY(l.p90) - 1, at.BarRight(i) + 2, Layout::TimeY(l.p90) + 2,
               kTick);
        // A policy that never finished on this level has no median time to show and gets no
        // marker.
        for (const PolicyOnLevel& p : l.policies)
            if (p.finished > 0)
                Marker(c, PolicyX(at, i, PolicyIndex(r, p.name), r.policies.size()), Layout::TimeY(p.median),
                       PolicyColour(PolicyIndex(r, p.name)));
    }
    Bands(c, ChartPanel::FinishTime, true);
}

void PlacesPanel(Canvas& c, const Report& r, const Layout& at) {
    Axes(c, r, at, kPlacesTop,
         "Player's place per level (share of plays); markers: each policy's first places", false);
    Bands(c, ChartPanel::Places, false);
    for (std::size_t i = 0; i < r.levels.size(); ++i) {
        const LevelRow& l = r.levels[i];
        // The shares are stacked from the bottom, first places lowest. With 0.5 and 0.3, the
        // second piece runs from 0.5 to 0.8. Neighbours compute their common edge from the same
        // sum, so rounding leaves no gap between them.
        double below = 0.0;
        for (int p = 0; p < 4; ++p) {
            c.Fill(at.BarLeft(i), Layout::ShareY(below + l.places[p]), at.BarRight(i), Layout::ShareY(below),
                   kPlaceColours[p]);
            below += l.places[p];
        }
        // Here every policy is marked, as a share of zero is a result too; its marker sits on the
        // base line.
        for (const PolicyOnLevel& p : l.policies)
            Marker(c, PolicyX(at, i, PolicyIndex(r, p.name), r.policies.size()), Layout::ShareY(p.firstShare),
                   PolicyColour(PolicyIndex(r, p.name)));
    }
    Bands(c, ChartPanel::Places, true);
}

void Legend(Canvas& c, const Report& r) {
    int x = kRight + 30, y = kTimeTop;
    // `y` is the baseline of the entry's text and is captured by reference, so each call moves the
    // next entry down. The swatches are shifted up to stand level with the letters.
    auto entry = [&](unsigned colour, const std::string& text, bool marker) {
        if (marker)
            Marker(c, x + 7, y - 5, colour);
        else
            c.Fill(x, y - 11, x + 14, y + 1, colour);
        c.Text(x + 22, y, text, 13, kInk);
        y += 21;
    };
    c.Text(x, y, "Finish time", 14, kInk, Align::Left, true);
    y += 22;
    entry(kBar, "median of all plays", false);
    entry(kTick, "90th percentile (tick)", false);
    y += 12;
    c.Text(x, y, "Places", 14, kInk, Align::Left, true);
    y += 22;
    for (int p = 0; p < 4; ++p) entry(kPlaceColours[p], kPlaceNames[p], false);
    y += 12;
    c.Text(x, y, "Lab policies (markers)", 14, kInk, Align::Left, true);
    y += 22;
    // Uses the index in the report's list, the same one the panels look up by name, so the colours
    // match.
    for (std::size_t i = 0; i < r.policies.size(); ++i) entry(PolicyColour(i), r.policies[i].name, true);
    y += 12;
    c.Text(x, y, "Aims (bands)", 14, kInk, Align::Left, true);
    y += 22;
    for (const Aim& aim : ContentAims())
        if (aim.band)
            entry(BandColour(*aim.band), aim.name + (aim.band->inside ? " (be inside)" : " (stay out)"),
                  false);
}

}  // namespace

std::vector<std::uint8_t> ChartPng(const Report& r) {
    Canvas c(kWidth, kHeight);
    Layout at;
    // Twenty levels get 950 / 20 = 47 pixels each. The inner limit avoids a division by zero for
    // an empty report; the outer one keeps a column at least a pixel wide.
    at.slot = std::max(1, (kRight - kLeft) / std::max<int>(1, static_cast<int>(r.levels.size())));
    // Takes the first and last rows as the range, so the heading relies on the rows being in level
    // order.
    const std::string levels = r.levels.empty() ? std::string("no levels")
                                                : "levels " + std::to_string(r.levels.front().level) + "-" +
                                                      std::to_string(r.levels.back().level);
    c.Text(kLeft, 40, "GenoSprint balance: autoplay's plays through the real game", 24, kInk, Align::Left,
           true);
    c.Text(kLeft, 66,
           std::to_string(r.plays) + " plays of " + levels + ", " + std::to_string(r.policies.size()) +
               " lab policies taking turns",
           15, kInk);
    TimePanel(c, r, at);
    PlacesPanel(c, r, at);
    Legend(c, r);
    return engine::desktop::EncodePng(c.image());
}

}  // namespace Autoplay
