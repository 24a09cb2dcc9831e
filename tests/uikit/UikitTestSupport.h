#pragma once
// Shared set-up of the design kit tests: a fresh engine with headless SDKs (SessionFixture), a live Resources
// instance with the kit's icon sets, and colour comparison by the 8-bit hex the design tables are written in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/config/ConfigOverride.h"
#include "platform/math/Color.h"
#include "platform/ui/Text.h"
#include "tests/core/session/SessionTestSupport.h"
#include "uikit/IconArt.h"
#include "uikit/Resources.h"

namespace UikitTest {

// "#RRGGBB" of a colour, each channel rounded to 8 bits.
inline std::string Hex(engine::Color c) {
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

class KitFixture : public SessionTest::SessionFixture {
protected:
    ~KitFixture() override { StandardAssets::Resources::scr = nullptr; }

    // A live Resources instance with two named fonts and every version's icon set.
    StandardAssets::Resources& MakeResources() {
        auto& r = engine::GameObject::Create("Resources").AddComponent<StandardAssets::Resources>();
        r.Init();
        for (const char* name : {"First", "Second"}) {
            auto font = std::make_shared<engine::Font>();
            font->name = name;
            r.fonts.push_back(font);
        }
        r.game = StandardAssets::IconSet(StandardAssets::Version::Amur);
        r.koala = StandardAssets::IconSet(StandardAssets::Version::Koala);
        r.viper = StandardAssets::IconSet(StandardAssets::Version::Viper);
        r.cat = StandardAssets::IconSet(StandardAssets::Version::Cat);
        return r;
    }
};

}  // namespace UikitTest
