#pragma once
// An animator controller asset: parameters, and layers of named states (clip, speed, loop) joined by
// transitions on parameter conditions. Shared by every animator that uses it and never changed after it
// is built, in code (the builder methods) or from JSON (FromJson / LoadFile).
//
// Transitions switch at once (no cross-fade). Per layer and update, the any-state transitions are tried
// first, then those of the current state, each in the order given; the first whose conditions all hold
// (and whose exit time has been reached, if it has one) is taken and consumes the triggers it tested.
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    NameHash hash = 0;
    ParameterType type = ParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalized time of the source state
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    NameHash hash = 0;
    ClipPtr clip;  // may be empty: the state only waits
    float speed = 1.0f;
    int speedParameter = -1;  // float parameter multiplying the speed, or none
    bool loop = false;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> transitions;  // any-state ones first (kept so by the builder)
};

class AnimatorController {
public:
    std::string name;

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    int FindParameter(NameHash hash) const;
    int FindState(int layer, NameHash hash) const;

    // Builder. Names are resolved when given; a wrong name is reported by the returned false and a log line.
    int AddParameter(std::string parameterName, ParameterType type, float defaultValue = 0.0f);
    int AddLayer(std::string layerName);
    int AddState(int layer, std::string stateName, ClipPtr clip, float speed = 1.0f, bool loop = false,
                 std::string_view speedParameter = {});
    bool SetDefaultState(int layer, std::string_view stateName);
    // from: a state name or "any"; conditions as (parameter name, mode, threshold).
    struct ConditionEntry {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    bool AddTransition(int layer, std::string_view from, std::string_view to,
                       const std::vector<ConditionEntry>& conditions, float exitTime = -1.0f,
                       bool canTransitionToSelf = false);

    // Reads a controller with its clips from JSON; on failure returns empty and puts "<file>: <field>:
    // <what>" in error (also logged).
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& data,
                                                              std::string_view file, std::string& error);
    static std::shared_ptr<const AnimatorController> LoadFile(const std::string& path, std::string& error);

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
