/*
 * Builds animator controllers in which states, transitions and conditions refer to one another by
 * index, while names serve for lookup through their hashes. The Add methods can be called
 * directly, with parameters and states added before whatever names them. LoadFile reads and parses
 * the text and hands it to FromJson, whose reader functions walk the document and fill a new
 * controller through those same Add methods. Names that cannot be resolved are logged and returned
 * as a failure by the Add methods, whereas the readers throw BadField with the path of the faulty
 * entry. FromJson turns that into an error text and a null result, so a half-built controller
 * never reaches the caller.
 */
#include "platform/animation/AnimatorController.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/content/JsonText.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

namespace engine {

// Linear search by hash that returns the first match, or -1. The result is an index into
// parameters_, the form in which states and conditions store a parameter.
int AnimatorController::FindParameter(NameHash hash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// A layer out of range gives -1, just like an unknown state, so callers can pass an unchecked
// layer and test only the result.
int AnimatorController::FindState(int layer, NameHash hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Does not look for an existing parameter of that name: a second one would be appended, and
// FindParameter would go on returning the first. The returned index is what states and conditions
// keep, so entries must not be reordered once something refers to them.
int AnimatorController::AddParameter(std::string parameterName, ParameterType type, float defaultValue) {
    AnimatorParameter p;
    // Hash before the move below, which leaves parameterName without its text.
    p.hash = HashName(parameterName);
    p.name = std::move(parameterName);
    p.type = type;
    p.defaultFloat = defaultValue;
    p.defaultInt = Mathf::TruncToInt(defaultValue);
    // Only a Bool takes its start value from the number: with a default of 1 a Bool gets true,
    // while a Trigger gets false.
    p.defaultBool = type == ParameterType::Bool && defaultValue != 0.0f;
    parameters_.push_back(std::move(p));
    return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddLayer(std::string layerName) {
    AnimatorLayer l;
    l.name = std::move(layerName);
    layers_.push_back(std::move(l));
    return static_cast<int>(layers_.size()) - 1;
}

// Appends a state and returns its index in the layer, or -1 for an unknown layer. The clip may be
// null. The speed parameter is resolved to an index at once, so it has to be added before the
// state that names it.
int AnimatorController::AddState(int layer, std::string stateName, ClipPtr clip, float speed, bool loop,
                                 std::string_view speedParameter) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Log::Error("AnimatorController '" + name + "': no layer " + std::to_string(layer));
        return -1;
    }
    AnimatorState s;
    s.hash = HashName(stateName);
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    s.speed = speed;
    s.loop = loop;
    if (!speedParameter.empty()) {
        s.speedParameter = FindParameter(HashName(speedParameter));
        if (s.speedParameter < 0 ||
            parameters_[static_cast<std::size_t>(s.speedParameter)].type != ParameterType::Float)
            Log::Error("AnimatorController '" + name + "': speed parameter '" + std::string(speedParameter) +
                       "' of state '" + s.name + "' is not a float parameter");
    }
    auto& states = layers_[static_cast<std::size_t>(layer)].states;
    states.push_back(std::move(s));
    return static_cast<int>(states.size()) - 1;
}

bool AnimatorController::SetDefaultState(int layer, std::string_view stateName) {
    // FindState also covers a bad layer by returning -1, so the indexing further down runs only
    // for a layer that exists.
    int s = FindState(layer, HashName(stateName));
    if (s < 0) {
        Log::Error("AnimatorController '" + name + "': no state '" + std::string(stateName) +
                   "' for the default");
        return false;
    }
    layers_[static_cast<std::size_t>(layer)].defaultState = s;
    return true;
}

// Builds the transition in a local and puts it in the layer's list only after every check has
// passed, so a refused one leaves the controller as it was. Both states and the parameters of all
// conditions must already exist.
bool AnimatorController::AddTransition(int layer, std::string_view from, std::string_view to,
                                       const std::vector<ConditionEntry>& conditions, float exitTime,
                                       bool canTransitionToSelf) {
    // Logs the reason with both state names and returns false, so that each check can refuse in a
    // single return statement.
    auto fail = [&](const std::string& what) {
        Log::Error("AnimatorController '" + name + "': transition " + std::string(from) + " -> " +
                   std::string(to) + ": " + what);
        return false;
    };
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return fail("no such layer");
    AnimatorTransition t;
    // The source name "any" is taken as the wildcard before any state lookup, so a state that is
    // itself called "any" can be a target here but not a source.
    bool any = from == "any";
    t.from = any ? AnimatorTransition::kAnyState : FindState(layer, HashName(from));
    t.to = FindState(layer, HashName(to));
    if (!any && t.from < 0) return fail("unknown source state");
    if (t.to < 0) return fail("unknown target state");
    // A negative exitTime means there is none; 0 counts as a real one. For a transition from any
    // state the exit time is not put in force, so such a transition needs at least one condition
    // to pass the check at the end.
    t.hasExitTime = exitTime >= 0.0f && !any;
    t.exitTime = exitTime;
    t.canTransitionToSelf = canTransitionToSelf;
    for (const ConditionEntry& c : conditions) {
        int p = FindParameter(HashName(c.parameter));
        if (p < 0) return fail("unknown parameter '" + c.parameter + "'");
        ParameterType type = parameters_[static_cast<std::size_t>(p)].type;
        bool boolMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
        bool boolParam = type == ParameterType::Bool || type == ParameterType::Trigger;
        // If and IfNot go only with Bool and Trigger parameters, the four comparing modes only
        // with Float and Int. Greater on a Bool or If on a Float is therefore refused.
        if (boolMode != boolParam)
            return fail("condition mode does not suit parameter '" + c.parameter + "'");
        t.conditions.push_back({p, c.mode, c.threshold});
    }
    if (t.conditions.empty() && !t.hasExitTime) return fail("needs a condition or an exit time");
    auto& list = layers_[static_cast<std::size_t>(layer)].transitions;
    // Keeps all any-state transitions ahead of those with a source state, each group in the order
    // of adding. With [any A, own B] in the list, adding any C gives [any A, any C, own B]. If no
    // own transition exists yet, the search yields the end and the insert appends.
    if (any) {
        auto firstOwn = std::find_if(list.begin(), list.end(), [](const AnimatorTransition& x) {
            return x.from != AnimatorTransition::kAnyState;
        });
        list.insert(firstOwn, std::move(t));
    } else {
        list.push_back(std::move(t));
    }
    return true;
}

// ------------------------------------------------------------------------------------------- JSON

namespace {

// Carries the path of the faulty entry apart from the reason, so FromJson can put the two together
// with the file name. It is thrown by the readers below and caught in FromJson.
struct BadField : std::runtime_error {
    std::string field;
    BadField(std::string f, const std::string& what) : std::runtime_error(what), field(std::move(f)) {}
};

// The key must be known to exist before the lookup, because operator[] on a const json object does
// not insert a missing key and has no defined result for one. The reference returned points into
// the document and is valid as long as that is.
const nlohmann::json& Require(const nlohmann::json& obj, const char* key, const std::string& at) {
    if (!obj.is_object() || !obj.contains(key)) throw BadField(at + key, "missing");
    return obj[key];
}

std::string String(const nlohmann::json& obj, const char* key, const std::string& at) {
    const auto& v = Require(obj, key, at);
    if (!v.is_string()) throw BadField(at + key, "expected a string");
    return v.get<std::string>();
}

// Longest clip, and the span of key times, that a controller file may describe.
constexpr float kMaxClipSeconds = 3600.0f;

// A JSON number as a float; numbers beyond a float's range are refused rather than read as infinity.
float FiniteFloat(const nlohmann::json& v, const std::string& field) {
    if (!v.is_number()) throw BadField(field, "expected a number");
    const double value = v.get<double>();
    // Written as a negated <= so that NaN, for which every comparison is false, is refused as
    // well. The test runs on the double, before the cast: 1e39 fits a double but not a float, and
    // is refused here.
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
        throw BadField(field, "a number beyond the range of a float");
    return static_cast<float>(value);
}

// The fallback stands in only for a missing key. A key that is present with null or a string is an
// error, not a missing value.
float Number(const nlohmann::json& obj, const char* key, const std::string& at, float fallback) {
    if (!obj.contains(key)) return fallback;
    return FiniteFloat(obj[key], at + key);
}

// Both bounds are allowed. The value must have passed FiniteFloat first, since NaN would slip
// through both comparisons. The caller chooses min: a clip length starts at 0, while a key time
// may lie as far below zero as above it.
float Seconds(float value, const std::string& field, float min) {
    if (value < min || value > kMaxClipSeconds)
        throw BadField(field, "expected " + std::to_string(static_cast<int>(min)) + " to " +
                                  std::to_string(static_cast<int>(kMaxClipSeconds)) + " seconds");
    return value;
}

bool Flag(const nlohmann::json& obj, const char* key, const std::string& at, bool fallback) {
    if (!obj.contains(key)) return fallback;
    const auto& v = obj[key];
    if (!v.is_boolean()) throw BadField(at + key, "expected true or false");
    return v.get<bool>();
}

// A missing key reads as an empty list, so callers can loop without a special case. The empty list
// is static because a reference to it is returned. An obj that is not an object also gives the
// empty list, as contains is then false.
const nlohmann::json& Array(const nlohmann::json& obj, const char* key, const std::string& at) {
    static const nlohmann::json empty = nlohmann::json::array();
    if (!obj.contains(key)) return empty;
    const auto& v = obj[key];
    if (!v.is_array()) throw BadField(at + key, "expected a list");
    return v;
}

// Makes the path prefix for one list element, ending in a dot so that a key can be appended
// directly: Item("layers[0].", "states", 2) gives "layers[0].states[2].", and adding "clip" names
// the field.
std::string Item(const std::string& at, const char* key, std::size_t i) {
    return at + key + "[" + std::to_string(i) + "].";
}

// Reads one clip. The name is required and comes first, which also refuses an entry that is not an
// object; length defaults to 1 second. The length must be known before the events, whose times are
// checked against it.
ClipPtr ParseClip(const nlohmann::json& j, const std::string& at) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = String(j, "name", at);
    clip->length = Seconds(Number(j, "length", at, 1.0f), at + "length", 0.0f);
    const auto& curves = Array(j, "curves", at);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        std::string c = Item(at, "curves", i);
        std::string path = curves[i].contains("path") ? String(curves[i], "path", c) : std::string();
        std::string property = String(curves[i], "property", c);
        CurveProperty kind;
        if (!AnimationClip::ParseProperty(property, kind))
            throw BadField(c + "property", "unknown '" + property + "'");
        Interpolation interp = Interpolation::Linear;
        if (curves[i].contains("interpolation")) {
            std::string mode = String(curves[i], "interpolation", c);
            if (mode == "smooth")
                interp = Interpolation::Smooth;
            else if (mode != "linear")
                throw BadField(c + "interpolation", "expected linear or smooth");
        }
        std::vector<Keyframe> keys;
        const auto& ks = Array(curves[i], "keys", c);
        for (std::size_t k = 0; k < ks.size(); ++k) {
            const std::string key = c + "keys[" + std::to_string(k) + "]";
            // The order matters: the entry must be known as a list of exactly two before its
            // elements are indexed.
            if (!ks[k].is_array() || ks[k].size() != 2 || !ks[k][0].is_number() || !ks[k][1].is_number())
                throw BadField(key, "expected [time, value]");
            keys.push_back(
                {Seconds(FiniteFloat(ks[k][0], key), key, -kMaxClipSeconds), FiniteFloat(ks[k][1], key)});
        }
        if (keys.empty()) throw BadField(c + "keys", "needs at least one key");
        // The kind Registered does not tell which property is meant, so the name from the file is
        // passed along; for the other kinds the kind is enough.
        if (kind == CurveProperty::Registered)
            clip->RegisteredCurve(path, property, std::move(keys), interp);
        else
            clip->Curve(path, kind, std::move(keys), interp);
    }
    const auto& events = Array(j, "events", at);
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::string e = Item(at, "events", i);
        float time = Number(events[i], "time", e, 0.0f);
        // Both ends belong to the clip: with a length of 2, an event at 0 or at 2 is accepted and
        // one at 2.1 is refused.
        if (time < 0.0f || time > clip->length) throw BadField(e + "time", "outside the clip");
        clip->Event(time, String(events[i], "function", e));
    }
    return clip;
}

ParameterType ParseParameterType(const std::string& text, const std::string& field) {
    if (text == "bool") return ParameterType::Bool;
    if (text == "float") return ParameterType::Float;
    if (text == "int") return ParameterType::Int;
    if (text == "trigger") return ParameterType::Trigger;
    throw BadField(field, "expected bool, float, int or trigger");
}

ConditionMode ParseMode(const std::string& text, const std::string& field) {
    static const std::pair<const char*, ConditionMode> modes[] = {
        {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
        {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
        {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual},
    };
    for (const auto& [name, mode] : modes)
        if (text == name) return mode;
    throw BadField(field, "unknown condition mode '" + text + "'");
}

using ClipsByName = std::map<std::string, ClipPtr>;

// Turns each default into a float whatever the parameter's type, with true as 1 and false as 0,
// and AddParameter derives the typed defaults from it. A missing default is 0.
void ReadControllerParameters(const nlohmann::json& data, AnimatorController& controller) {
    const auto& params = Array(data, "parameters", "");
    for (std::size_t i = 0; i < params.size(); ++i) {
        std::string at = Item("", "parameters", i);
        std::string pname = String(params[i], "name", at);
        ParameterType type = ParseParameterType(String(params[i], "type", at), at + "type");
        float def = 0.0f;
        if (params[i].contains("default")) {
            const auto& d = params[i]["default"];
            if (d.is_boolean())
                def = d.get<bool>() ? 1.0f : 0.0f;
            else if (d.is_number())
                def = FiniteFloat(d, at + "default");
            else
                throw BadField(at + "default", "expected a number or true / false");
        }
        // AddParameter takes duplicates, so they are stopped here. The comparison is by hash, as
        // in every later lookup, so two different names with equal hashes would be refused too.
        if (controller.FindParameter(HashName(pname)) >= 0) throw BadField(at + "name", "used twice");
        controller.AddParameter(pname, type, def);
    }
}

// Checks everything that AddState would only log, so that a bad file fails with the path of the
// field. A state without a clip keeps a null one, and states naming the same clip share one
// object.
void ReadControllerState(const nlohmann::json& state, const std::string& s, int layer,
                         const ClipsByName& clips, AnimatorController& controller) {
    std::string sname = String(state, "name", s);
    ClipPtr clip;
    if (state.contains("clip")) {
        std::string clipName = String(state, "clip", s);
        auto it = clips.find(clipName);
        if (it == clips.end()) throw BadField(s + "clip", "unknown clip '" + clipName + "'");
        clip = it->second;
    }
    std::string speedParameter;
    if (state.contains("speedParameter")) {
        speedParameter = String(state, "speedParameter", s);
        int p = controller.FindParameter(HashName(speedParameter));
        if (p < 0 || controller.parameters()[static_cast<std::size_t>(p)].type != ParameterType::Float)
            throw BadField(s + "speedParameter", "not a float parameter: '" + speedParameter + "'");
    }
    if (controller.FindState(layer, HashName(sname)) >= 0) throw BadField(s + "name", "used twice");
    controller.AddState(layer, sname, clip, Number(state, "speed", s, 1.0f), Flag(state, "loop", s, false),
                        speedParameter);
}

AnimatorController::ConditionEntry ReadControllerCondition(const nlohmann::json& entry, const std::string& c,
                                                           const AnimatorController& controller) {
    AnimatorController::ConditionEntry condition;
    condition.parameter = String(entry, "parameter", c);
    // A condition without a mode is read as "if", which suits only bool and trigger parameters;
    // for a float or int parameter the mode has to be written out.
    condition.mode = ParseMode(entry.contains("mode") ? String(entry, "mode", c) : "if", c + "mode");
    condition.threshold = Number(entry, "threshold", c, 0.0f);
    int p = controller.FindParameter(HashName(condition.parameter));
    if (p < 0) throw BadField(c + "parameter", "unknown parameter '" + condition.parameter + "'");
    ParameterType type = controller.parameters()[static_cast<std::size_t>(p)].type;
    bool boolMode = condition.mode == ConditionMode::If || condition.mode == ConditionMode::IfNot;
    if (boolMode != (type == ParameterType::Bool || type == ParameterType::Trigger))
        throw BadField(c + "mode", "does not suit the parameter's type");
    return condition;
}

// Repeats most checks of AddTransition beforehand, because that one returns only false, while the
// error here should name the exact field.
void ReadControllerTransition(const nlohmann::json& transition, const std::string& t, int layer,
                              AnimatorController& controller) {
    std::string from = String(transition, "from", t);
    std::string to = String(transition, "to", t);
    if (from != "any" && controller.FindState(layer, HashName(from)) < 0)
        throw BadField(t + "from", "unknown state '" + from + "'");
    if (controller.FindState(layer, HashName(to)) < 0) throw BadField(t + "to", "unknown state '" + to + "'");
    std::vector<AnimatorController::ConditionEntry> conditions;
    const auto& cs = Array(transition, "conditions", t);
    for (std::size_t ci = 0; ci < cs.size(); ++ci)
        conditions.push_back(ReadControllerCondition(cs[ci], Item(t, "conditions", ci), controller));
    float exitTime = Number(transition, "exitTime", t, -1.0f);
    if (conditions.empty() && exitTime < 0.0f)
        throw BadField(t + "conditions", "a transition needs a condition or an exit time");
    // One case gets past the checks above and is refused here: a transition from "any" with an
    // exit time but no condition. The error then names the whole entry, so the trailing dot of the
    // prefix is cut off: "layers[0].transitions[2]." becomes "layers[0].transitions[2]".
    if (!controller.AddTransition(layer, from, to, conditions, exitTime,
                                  Flag(transition, "canTransitionToSelf", t, false)))
        throw BadField(t.substr(0, t.size() - 1), "rejected");
}

void ReadControllerLayer(const nlohmann::json& entry, const std::string& at, const ClipsByName& clips,
                         AnimatorController& controller) {
    int layer = controller.AddLayer(entry.contains("name") ? String(entry, "name", at) : "");
    const auto& states = Array(entry, "states", at);
    if (states.empty()) throw BadField(at + "states", "needs at least one state");
    for (std::size_t si = 0; si < states.size(); ++si)
        ReadControllerState(states[si], Item(at, "states", si), layer, clips, controller);
    if (entry.contains("default")) {
        std::string def = String(entry, "default", at);
        if (controller.FindState(layer, HashName(def)) < 0)
            throw BadField(at + "default", "unknown state '" + def + "'");
        controller.SetDefaultState(layer, def);
    }
    // Transitions are read once all states of the layer exist, so they may name states in any
    // order. Names are looked up in this layer only, so a transition cannot lead into another
    // layer.
    const auto& transitions = Array(entry, "transitions", at);
    for (std::size_t ti = 0; ti < transitions.size(); ++ti)
        ReadControllerTransition(transitions[ti], Item(at, "transitions", ti), layer, controller);
}

}  // namespace

// Returns the finished controller with error cleared, or null with error set and logged. An error
// reads as file, field and reason, such as "door.json: layers[0].states[1].clip: unknown clip
// 'open'". Without a name of its own the controller takes the file's.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& data,
                                                                       std::string_view file,
                                                                       std::string& error) {
    auto controller = std::make_shared<AnimatorController>();
    try {
        if (!data.is_object()) throw BadField("(top)", "expected an object");
        controller->name = data.contains("name") ? String(data, "name", "") : std::string(file);
        // Clips and parameters are read before the layers because states look up both and
        // conditions look up parameters. The map lives only during loading; afterwards the states
        // hold the clips they use. A later clip with the same name replaces the earlier one in the
        // map.
        ClipsByName clips;
        const auto& clipList = Array(data, "clips", "");
        for (std::size_t i = 0; i < clipList.size(); ++i) {
            ClipPtr clip = ParseClip(clipList[i], Item("", "clips", i));
            clips[clip->name] = clip;
        }
        ReadControllerParameters(data, *controller);
        const auto& layers = Array(data, "layers", "");
        if (layers.empty()) throw BadField("layers", "needs at least one layer");
        for (std::size_t li = 0; li < layers.size(); ++li)
            ReadControllerLayer(layers[li], Item("", "layers", li), clips, *controller);
    } catch (const BadField& bad) {
        std::string field = bad.field;
        if (!field.empty() && field.back() == '.') field.pop_back();
        error = std::string(file) + ": " + field + ": " + bad.what();
        Log::Error("Animator controller " + error);
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        error = std::string(file) + ": " + e.what();
        Log::Error("Animator controller " + error);
        return nullptr;
    }
    error.clear();
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::string& path,
                                                                       std::string& error) {
    // 4 shifted left by 20 bits is 4,194,304 bytes, the size limit handed to ReadAll.
    constexpr std::size_t kMaxBytes = 4u << 20;
    FileSystem::ReadResult file = FileSystem::ReadAll(path, kMaxBytes);
    if (file.status != FileSystem::ReadStatus::Ok) {
        error = path + ": (file): cannot be read" + (file.error.empty() ? "" : " (" + file.error + ")");
        Log::Error("Animator controller " + error);
        return nullptr;
    }
    nlohmann::json data;
    // A view into file.bytes without a copy, so file has to stay alive and unchanged until the
    // parse below is done.
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    if (std::string why; !ParseJsonText(text, data, why)) {
        error = path + ": " + why;
        Log::Error("Animator controller " + error);
        return nullptr;
    }
    return FromJson(data, path, error);
}

}  // namespace engine
