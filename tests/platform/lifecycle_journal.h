#pragma once
// A behaviour that writes every lifecycle callback it receives into one shared journal, so tests can
// compare the order of callbacks across several objects.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/HeadlessHost.h"

namespace lifecycle {

using Lines = std::vector<std::string>;
inline constexpr float kFrame = 1.0f / 60.0f;

inline std::vector<std::string> journal;

struct Recorder : engine::Behaviour {
    explicit Recorder(std::string name) : label(std::move(name)) {}

    std::string label;
    std::function<void(Recorder&)> onUpdate;  // runs inside Update, after the journal line

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* callback) const { journal.push_back(label + "." + callback); }
};

// Creates an object named like its recorder.
inline Recorder& MakeRecorded(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent).AddComponent<Recorder>(name);
}

// Journal lines written by one step of the engine.
inline std::vector<std::string> StepAndTake(engine::Engine& engine, float dt = 1.0f / 60.0f) {
    journal.clear();
    engine.Step(dt);
    std::vector<std::string> lines;
    lines.swap(journal);
    return lines;
}

inline std::vector<std::string> Take() {
    std::vector<std::string> lines;
    lines.swap(journal);
    return lines;
}

}  // namespace lifecycle
