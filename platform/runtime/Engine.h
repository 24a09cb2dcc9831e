#pragma once
// The frame loop. One engine exists at a time; tests make their own.
//
// Step(realDt): time -> fixed steps (FixedUpdate, physics, triggers) -> input (pointer routing) -> Update
// -> delayed calls and sequences -> animation -> LateUpdate -> end of frame (destroys, scene switch).
// Behaviours whose first frame is due get Start before the next of those phases reaches them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Sequence.h"
#include "platform/runtime/Time.h"

namespace engine {

// A service stepped by the frame loop (physics, pointer routing, animation, ...). Registered services are
// called in registration order within each phase.
class EngineSystem {
public:
    // Leaves the running engine's list, so a service that goes before its engine is not called again.
    virtual ~EngineSystem();
    virtual void FixedStep() {}
    virtual void ProcessInput() {}
    virtual void Animate() {}
    virtual void EndOfFrame() {}
    virtual void SceneUnloading(Scene&) {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* Current() { return current_; }

    void Step(float realDt);

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    void SetInputSource(InputSource* source) { inputSource_ = source; }
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    // A service of this engine (physics world, animation, ...), made and added as a system on first use;
    // it lives as long as the engine and goes after the engine's scenes.
    template <typename T>
    T& Service();

    // Objects made between BeginBuild and EndBuild get their created and enabled steps at EndBuild, so
    // that a builder can set their fields first.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    Scene& targetScene() { return buildTarget_ ? *buildTarget_ : *activeScene_; }

    // Bookkeeping used by objects and behaviours.
    void ActivateBehaviour(Behaviour& b);
    void DeactivateBehaviour(Behaviour& b);
    void QueueAwake(GameObject& g);
    void QueueDestroy(GameObject& g);
    void QueueDestroy(Component& c);
    Coroutine StartSequence(Behaviour& owner, Task task);
    void StopSequence(Behaviour& owner, Coroutine c);
    void StopSequences(Behaviour& owner);
    void ScheduleCall(Behaviour* target, detail::CallFn fn, float delay, float repeatRate);
    void CancelCalls(Behaviour* target, detail::CallFn fn);
    bool HasCalls(const Behaviour* target, detail::CallFn fn) const;

    // Scenes.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    void ClearSceneRegistry() { registry_.clear(); }
    bool IsRegistered(int buildIndex) const { return registry_.count(buildIndex) != 0; }
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    void SetBackgroundLoadSeconds(float s) { backgroundLoadSeconds_ = s; }
    // Runs the end-of-frame scene switch at once; for hosts that start in a scene.
    void LoadSceneNow(int buildIndex);
    // A host that ends its run once a scene is asked for holds the switch: the request stays pending
    // (pendingScene(), -1 when none) and the scene is never built.
    void HoldSceneSwitches(bool hold) { holdSceneSwitches_ = hold; }
    int pendingScene() const { return pendingScene_; }

    std::size_t liveSequenceCount() const { return sequences_.size(); }

private:
    enum ListId { kUpdateList, kFixedList, kLateList, kListCount };
    struct DelayedCall {
        Behaviour* target;
        ObjectId targetId;
        detail::CallFn fn;
        double at;
        float repeatRate;
        bool cancelled;
    };
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };

    void RunStarts();
    void RunList(ListId list);
    void CompactList(ListId list);
    void AddToList(ListId list, Behaviour& b);
    void RemoveFromList(ListId list, Behaviour& b);
    void RunFixedSteps();
    void RunDelayedCalls();
    void RunSequences();
    void Resume(SequenceState& s);
    void RemoveSequence(SequenceState& s);
    void CollectSequences();
    void RunEndOfFrame();
    void DestroyNow(GameObject& g);
    void DestroyComponentNow(Component& c);
    void RetireBehaviour(Behaviour& b);
    void UpdateBackgroundLoads();
    void SwitchScene(int buildIndex);
    void UnloadScene(Scene& scene);
    // Calls a hook on every system; a system may be added or removed by any hook meanwhile.
    template <typename F>
    void ForEachSystem(F&& hook);

    EngineSystem* FindService(const void* key) const;
    EngineSystem& AddService(const void* key, std::unique_ptr<EngineSystem> service);

    static Engine* current_;
    std::vector<std::pair<const void*, std::unique_ptr<EngineSystem>>> services_;

    TimeState time_;
    InputState input_;
    InputSource* inputSource_ = nullptr;
    std::vector<EngineSystem*> systems_;

    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    Scene* buildTarget_ = nullptr;
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> pendingAwake_;

    std::vector<Behaviour*> lists_[kListCount];
    bool listDirty_[kListCount] = {};
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Behaviour>> startBatch_;

    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> destroyComponentQueue_;

    std::vector<std::unique_ptr<SequenceState>> sequences_;
    std::uint64_t nextSequenceSerial_ = 1;
    bool sequencesDirty_ = false;
    std::vector<DelayedCall> calls_;
    std::vector<DelayedCall> newCalls_;
    bool runningCalls_ = false;

    std::map<int, SceneEntry> registry_;
    int pendingScene_ = -1;
    bool holdSceneSwitches_ = false;
    std::vector<std::shared_ptr<AsyncOperation>> backgroundLoads_;
    float backgroundLoadSeconds_ = 0.3f;
};

template <typename T>
T& Engine::Service() {
    static const char key = 0;
    if (EngineSystem* s = FindService(&key)) return static_cast<T&>(*s);
    return static_cast<T&>(AddService(&key, std::make_unique<T>()));
}

}  // namespace engine
