// uishape SETTINGS.json [OUT.json]: the design-time shape builder. Reads one record of shape style settings,
// builds the layered shape exactly as the game's builder does (the layer objects under "childGroup", then
// their sizes, corners, places and colours) and writes the resulting object tree as JSON (stdout without
// OUT). Settings keys are the record's field names; colours are [r, g, b, a]; cornerRadius is [x, y, z, w].
#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/runtime/HeadlessHost.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "uikit/DesignTime.h"
#include "uikit/UIShapeScript.h"

using nlohmann::json;
using StandardAssets::UIShapeScript;

namespace {

// Four numbers, else nothing.
bool IsFourNumbers(const json& j) {
    return j.is_array() && j.size() == 4 &&
           std::all_of(j.begin(), j.end(), [](const json& n) { return n.is_number(); });
}

engine::Color ColorOf(const json& j, engine::Color fallback) {
    if (!IsFourNumbers(j)) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

UIShapeScript::ShapeStyleSettings Read(const json& j) {
    UIShapeScript::ShapeStyleSettings s;
    auto number = [&](const char* key, float& field) {
        if (j.contains(key) && j[key].is_number()) field = j[key].get<float>();
    };
    auto flag = [&](const char* key, bool& field) {
        if (j.contains(key) && j[key].is_boolean()) field = j[key].get<bool>();
    };
    number("width", s.width);
    number("height", s.height);
    number("frontWidth", s.frontWidth);
    number("outlineWidth", s.outlineWidth);
    number("outlineBackWidth", s.outlineBackWidth);
    number("backHeight", s.backHeight);
    number("topHeight", s.topHeight);
    number("outlineBackHeight", s.outlineBackHeight);
    number("cornerRadiusUniform", s.cornerRadiusUniform);
    flag("uniform", s.uniform);
    flag("maxCorner", s.maxCorner);
    flag("gradient", s.gradient);
    for (auto [key, field] :
         {std::pair{"frontColor", &s.frontColor}, std::pair{"outlineColor", &s.outlineColor},
          std::pair{"outlineBackColor", &s.outlineBackColor}, std::pair{"backColor", &s.backColor},
          std::pair{"topColor", &s.topColor}})
        if (j.contains(key)) *field = ColorOf(j[key], *field);
    if (j.contains("cornerRadius") && IsFourNumbers(j["cornerRadius"]))
        for (std::size_t i = 0; i < 4; ++i) s.cornerRadius[i] = j["cornerRadius"][i].get<float>();
    return s;
}

// Describes one object and then, by recursion, its children in their order. The colour and corner
// keys appear only on objects with a RoundedImage.
json Tree(engine::Transform& t) {
    engine::RectTransform& rect = engine::RectTransform::Of(t.gameObject());
    json node{{"name", t.gameObject().name()},
              {"active", t.gameObject().activeSelf()},
              {"size", {rect.sizeDelta().x, rect.sizeDelta().y}},
              {"position", {rect.anchoredPosition().x, rect.anchoredPosition().y}},
              {"pivot", {rect.pivot().x, rect.pivot().y}}};
    if (auto* image = t.gameObject().GetComponent<engine::RoundedImage>()) {
        const engine::CornerRadii r = image->radii();
        node["color"] = {image->color.r, image->color.g, image->color.b, image->color.a};
        node["cornerRadius"] = {r.x, r.y, r.z, r.w};
    }
    // The first push_back turns the missing "children" entry into an array, so an object without
    // children has no such key at all.
    for (int i = 0; i < t.childCount(); ++i) node["children"].push_back(Tree(*t.GetChild(i)));
    return node;
}

int Run(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: uishape SETTINGS.json [OUT.json]\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    const json settings = json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    if (!in || settings.is_discarded() || !settings.is_object()) {
        std::fprintf(stderr, "uishape: %s is not a JSON object of shape settings\n", argv[1]);
        return 1;
    }
    engine::Engine engine;
    StandardAssets::DesignTime::active = true;
    auto& shape = engine::RectTransform::CreateObject("Shape").gameObject().AddComponent<UIShapeScript>();
    shape.element = Read(settings);
    shape.SpawnObjects();
    shape.SetShape();
    const std::string out = Tree(shape.transform()).dump(2) + "\n";
    if (argc < 3) {
        std::cout << out;
        return 0;
    }
    std::ofstream(argv[2]) << out;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A fault nobody foresaw still ends in one line and an exit code, not in an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "uishape: %s\n", e.what());
        return 1;
    }
}
