#pragma once
// An object tree described in JSON, checked when it is loaded and built on demand:
//
//   {"name": "Level 4", "tag": "Untagged", "layer": 0, "active": true,
//    "transform": {"position": [0, 0, 0], "euler": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "LevelValues", "firstSpline": "Tracks/Start", "laps": 2}],
//    "children": [{"name": "Tracks", "children": [{"name": "Start", "components": [{"type": "Track"}]}]}]}
//
// Every key is optional. Component fields are those registered for the type (ComponentRegistry.h);
// references name objects of the same template by their path of names from the root ("" or "." is the
// root itself). Unknown keys, types and fields are errors, so a typo never passes unnoticed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ComponentRegistry.h"

namespace engine {

class Template {
public:
    struct FieldValue {
        const FieldBinding* binding;
        Json value;
        std::string where;  // "children[2].components[0].speed"
    };
    struct ComponentEntry {
        const ComponentTypeInfo* type;
        std::vector<FieldValue> fields;
    };
    struct Node {
        std::string name = "GameObject";
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        Vector3 position;
        Vector3 euler;
        Vector3 scale = Vector3::one();
        std::vector<ComponentEntry> components;
        std::vector<Node> children;
    };

    // Parses and checks a template; null when anything is wrong, with every fault in *errors, each naming
    // `file` and the field ("Levels/L4.json: children[2].components[0].speed: expected a number").
    static std::shared_ptr<const Template> Parse(std::string_view text, const std::string& file,
                                                 const ComponentRegistry& registry,
                                                 std::vector<std::string>* errors);

    const std::string& file() const { return file_; }
    const Node& root() const { return root_; }

    // Builds the tree under `parent` (or at the top of the scene being built); the objects get their created
    // and enabled steps once every field and reference is set. A reference whose object lacks the wanted
    // component stays empty and is logged.
    GameObject& Instantiate(Transform* parent = nullptr) const;

private:
    Template() = default;
    std::string file_;
    Node root_;
};

}  // namespace engine
