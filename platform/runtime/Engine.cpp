/*
 * Drives a game frame by frame and owns what lives in it: scenes, services, sequences and delayed
 * calls. Step advances the clock, then runs behaviours, systems, calls and sequences in a fixed
 * order. Work that would disturb a running phase is put off: removals leave an empty slot or a
 * flag that is cleaned up later, while queued destruction and scene requests wait for
 * RunEndOfFrame. Activation feeds the per-phase lists and the start queue, and retirement takes a
 * behaviour out of all of them. The SceneManager, Time and detail functions at the end forward to
 * the current engine, so they depend on one having been constructed.
 */
#include "platform/runtime/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine() {
    // A second engine is reported but still takes over; the destructor clears current_ only if it
    // still points to the engine being destroyed.
    if (current_) Log::Error("Engine: a second engine replaces the current one");
    current_ = this;
    persistentScene_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    activeScene_ = std::make_unique<Scene>(-1, "Untitled");
    for (auto& l : lists_) l.reserve(1024);
    startQueue_.reserve(256);
    startBatch_.reserve(256);
}

// Scenes go first because OnDestroy and the SceneUnloading hooks may still use services and
// Engine::Get(), so current_ is cleared last.
Engine::~Engine() {
    UnloadScene(*activeScene_);
    UnloadScene(*persistentScene_);
    // Frames still left after both scenes are gone are destroyed here directly, without being
    // resumed.
    for (auto& s : sequences_)
        if (s->root) s->root.destroy();
    sequences_.clear();
    // The list is emptied before the services, so each service's destructor finds nothing to take
    // out of it.
    systems_.clear();
    services_.clear();
    if (current_ == this) current_ = nullptr;
}

// Precondition: an engine exists. The assert vanishes in builds with NDEBUG; code that may run
// without an engine asks Current() instead.
Engine& Engine::Get() {
    assert(current_ && "no engine is running");
    return *current_;
}

void Engine::AddSystem(EngineSystem* system) {
    // Adding a system twice keeps its first place, so its hooks run once per phase.
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

template <typename F>
void Engine::ForEachSystem(F&& hook) {
    // Indexing and rereading the size lets a hook add a system: growth of the vector does no harm,
    // and the newcomer is called in the same pass.
    for (std::size_t i = 0; i < systems_.size(); ++i) hook(*systems_[i]);
}

EngineSystem::~EngineSystem() {
    // Current() is null when the service outlives its engine, and then there is no list to leave.
    if (Engine* e = Engine::Current()) e->RemoveSystem(this);
}

// The key is the address of a static inside Service<T>, so each type has its own; a linear scan
// finds it.
EngineSystem* Engine::FindService(const void* key) const {
    for (const auto& [k, s] : services_)
        if (k == key) return s.get();
    return nullptr;
}

EngineSystem& Engine::AddService(const void* key, std::unique_ptr<EngineSystem> service) {
    // The reference is taken before the move and stays valid, because the service itself is on the
    // heap and only its pointer moves.
    EngineSystem& s = *service;
    services_.emplace_back(key, std::move(service));
    AddSystem(&s);
    return s;
}

// ---------------------------------------------------------------------------------------------- frame

void Engine::Step(float realDt) {
    if (realDt < 0.0f) realDt = 0.0f;
    // The cap applies to unscaled time too, and bounds how many fixed steps one slow frame can
    // cause. With a maximum of 0.1, a stall of 0.5 s advances both clocks as if 0.1 s had passed.
    realDt = std::min(realDt, time_.maximumDeltaTime);
    ++time_.frameCount;
    time_.unscaledDeltaTime = realDt;
    // At a timeScale of 0 game time stands still while unscaledTime goes on.
    time_.deltaTime = realDt * time_.timeScale;
    time_.unscaledTime += realDt;
    time_.time += time_.deltaTime;

    // Fixed steps come before the input poll, so FixedUpdate does not yet see this frame's input.
    RunFixedSteps();

    input_.BeginFrame();
    if (inputSource_) inputSource_->Poll(input_, time_.frameCount, time_.unscaledTime);
    ForEachSystem([](EngineSystem& s) { s.ProcessInput(); });

    RunStarts();
    RunList(kUpdateList);
    RunDelayedCalls();
    RunSequences();
    ForEachSystem([](EngineSystem& s) { s.Animate(); });
    // A second round for behaviours enabled during Update, calls, sequences or animation: they get
    // Start now and LateUpdate in this same frame, though their first Update comes in the next.
    RunStarts();
    RunList(kLateList);
    ForEachSystem([](EngineSystem& s) { s.EndOfFrame(); });
    RunEndOfFrame();
}

void Engine::RunFixedSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    float game = time_.deltaTime;
    // The 1e-9 keeps rounding from delaying a step that is due; the test for a positive step
    // prevents an endless loop.
    while (time_.fixedAccumulator + 1e-9 >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0.0f) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // During the step deltaTime is the fixed step, so Time::deltaTime() is right inside
        // FixedUpdate; the frame's own value is put back afterwards.
        time_.deltaTime = time_.fixedDeltaTime;
        RunStarts();
        RunList(kFixedList);
        ForEachSystem([](EngineSystem& s) { s.FixedStep(); });
        time_.inFixedStep = false;
        time_.deltaTime = game;
    }
}

// Swapping the queue out lets Start enable further behaviours: they land in startQueue_ and the
// outer loop takes them in the next round, before this call returns.
void Engine::RunStarts() {
    while (!startQueue_.empty()) {
        startBatch_.swap(startQueue_);
        for (Ref<Behaviour>& r : startBatch_) {
            Behaviour* b = r.get();
            if (!b) continue;
            // Cleared even when Start is not called, so a behaviour disabled before its Start is
            // queued again when it is next enabled.
            b->startQueued_ = false;
            if (b->running_ && !b->started_) {
                b->started_ = true;
                b->Start();
            }
        }
        startBatch_.clear();
    }
}

void Engine::RunList(ListId id) {
    std::vector<Behaviour*>& list = lists_[id];
    const std::size_t count = list.size();  // behaviours added meanwhile wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        // A null is a behaviour removed during or before this pass; one without its Start is
        // passed over until RunStarts has reached it.
        if (!b || !b->started_) continue;
        switch (id) {
            case kUpdateList:
                b->Update();
                break;
            case kFixedList:
                b->FixedUpdate();
                break;
            default:
                b->LateUpdate();
                break;
        }
    }
    // Compacting waits until the loop is over, since moving entries during it would skip some or
    // call them twice.
    if (listDirty_[id]) CompactList(id);
}

// Closes the gaps in place and keeps the order. From [A, null, C], C moves from slot 2 to slot 1,
// and its listIndex_ must follow or a later removal would clear the wrong slot.
void Engine::CompactList(ListId id) {
    std::vector<Behaviour*>& list = lists_[id];
    std::size_t out = 0;
    for (Behaviour* b : list) {
        if (!b) continue;
        b->listIndex_[id] = static_cast<int>(out);
        list[out++] = b;
    }
    list.resize(out);
    listDirty_[id] = false;
}

void Engine::AddToList(ListId id, Behaviour& b) {
    b.listIndex_[id] = static_cast<int>(lists_[id].size());
    lists_[id].push_back(&b);
}

void Engine::RemoveFromList(ListId id, Behaviour& b) {
    int i = b.listIndex_[id];
    // An index of -1 means not in this list, so DeactivateBehaviour can try every list whatever
    // the behaviour's callbacks are.
    if (i < 0) return;
    lists_[id][static_cast<std::size_t>(i)] = nullptr;
    b.listIndex_[id] = -1;
    listDirty_[id] = true;
}

// --------------------------------------------------------------------------------------- activation

void Engine::ActivateBehaviour(Behaviour& b) {
    // Awake runs once, even for a disabled behaviour. The flag is set first so that activation
    // from within Awake doesn't repeat it, and the enabled test comes after, so Awake may still
    // disable the behaviour.
    if (!b.awoken_) {
        b.awoken_ = true;
        b.Awake();
    }
    if (b.running_ || !b.enabled_ || !b.gameObject().activeInHierarchy() || b.gameObject().isDestroying())
        return;
    b.running_ = true;
    if (b.callbacks_ & kCallsUpdate) AddToList(kUpdateList, b);
    if (b.callbacks_ & kCallsFixedUpdate) AddToList(kFixedList, b);
    if (b.callbacks_ & kCallsLateUpdate) AddToList(kLateList, b);
    b.OnEnable();
    // OnEnable may have disabled the behaviour again, hence the second look at running_. Start
    // runs once in a lifetime; enabling again later only calls OnEnable.
    if (!b.started_ && !b.startQueued_ && b.running_) {
        b.startQueued_ = true;
        startQueue_.push_back(Ref<Behaviour>(b));
    }
}

void Engine::DeactivateBehaviour(Behaviour& b) {
    // Makes OnDisable answer exactly one earlier activation; repeated calls do nothing.
    if (!b.running_) return;
    b.running_ = false;
    for (int id = 0; id < kListCount; ++id) RemoveFromList(static_cast<ListId>(id), b);
    b.OnDisable();
}

void Engine::QueueAwake(GameObject& g) {
    pendingAwake_.push_back(Ref<GameObject>(g));
}

void Engine::EndBuild() {
    // Only the outermost EndBuild activates, and one without a BeginBuild is ignored.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<Ref<GameObject>> pending;
    // The list is taken over first because Activate may run code that builds more objects and
    // queues them.
    pending.swap(pendingAwake_);
    for (Ref<GameObject>& r : pending)
        if (GameObject* g = r.get(); g && g->activeInHierarchy()) g->Activate();
}

// -------------------------------------------------------------------------------------- destruction

void Engine::QueueDestroy(GameObject& g) {
    destroyQueue_.push_back(Ref<GameObject>(g));
}
void Engine::QueueDestroy(Component& c) {
    destroyComponentQueue_.push_back(Ref<Component>(c));
}

// Order matters: OnDisable comes first, then sequences and calls are stopped so nothing more runs
// on the behaviour, then OnDestroy. One that never woke gets no OnDestroy.
void Engine::RetireBehaviour(Behaviour& b) {
    DeactivateBehaviour(b);
    StopSequences(b);
    CancelCalls(&b, nullptr);
    if (b.awoken_) {
        b.awoken_ = false;
        b.OnDestroy();
    }
}

void Engine::DestroyComponentNow(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) RetireBehaviour(*b);
    GameObject& g = c.gameObject();
    auto& comps = g.components_;
    // Looked up only after retiring, since OnDestroy may have changed the component list.
    auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == comps.end()) return;
    g.ComponentsChanged();
    comps.erase(it);
    g.ComponentsChanged();  // a destructor may have asked meanwhile
}

void Engine::DestroyNow(GameObject& root) {
    // Children first, last child first; every behaviour is told before any memory goes.
    std::vector<GameObject*> order;
    // Flattens the tree parent first. For root R with children A and B the list is R, A, B, and
    // both passes below walk it backwards: B, A, R.
    root.ForEachInTree(true, [&](const GameObject& g) { order.push_back(const_cast<GameObject*>(&g)); });
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (std::size_t i = 0; i < (*it)->components_.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>((*it)->components_[i].get())) RetireBehaviour(*b);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* g = *it;
        g->transform_.DetachFromParent();
        std::unique_ptr<GameObject> owned = g->scene_->Release(*g);
        // Components go before the object so their destructors still see it.
        owned->ComponentsChanged();
        owned->components_.clear();
    }
}

void Engine::RunEndOfFrame() {
    // Indexing with a reread size also handles components that OnDestroy queues during this loop.
    // One queued while whole objects go, below, waits for the next frame.
    for (std::size_t i = 0; i < destroyComponentQueue_.size(); ++i)
        if (Component* c = destroyComponentQueue_[i].get()) DestroyComponentNow(*c);
    destroyComponentQueue_.clear();
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
        if (GameObject* g = destroyQueue_[i].get()) DestroyNow(*g);
    destroyQueue_.clear();
    CollectSequences();
    // Before the scene check, so a load that completes now switches scenes in this same frame.
    UpdateBackgroundLoads();
    if (pendingScene_ >= 0 && !holdSceneSwitches_) {
        int index = pendingScene_;
        // Cleared before the switch, so a scene requested while the new one is being built is kept
        // for the next end of frame.
        pendingScene_ = -1;
        SwitchScene(index);
    }
}

// ---------------------------------------------------------------------------------------- sequences

void SequenceState::WaitGameTime(float seconds) {
    Engine& e = Engine::Get();
    wait = WaitKind::GameTime;
    wakeAt = e.time().time + seconds;
    // The frame limit makes even a wait of 0 seconds last until the next frame.
    wakeFrame = e.time().frameCount + 1;
}

void SequenceState::WaitRealTime(float seconds) {
    Engine& e = Engine::Get();
    wait = WaitKind::RealTime;
    wakeAt = e.time().unscaledTime + seconds;
    wakeFrame = e.time().frameCount + 1;
}

void SequenceState::WaitFrame() {
    wait = WaitKind::Frame;
    wakeFrame = Engine::Get().time().frameCount + 1;
}

void SequenceState::WaitFor(std::function<bool()> condition) {
    wait = WaitKind::Until;
    until = std::move(condition);
    wakeFrame = Engine::Get().time().frameCount + 1;
}

bool SequenceState::ReadyToResume() const {
    const TimeState& t = Engine::Get().time();
    // Stops a sequence started in Update from being resumed again by RunSequences in the same
    // frame.
    if (t.frameCount < wakeFrame) return false;
    switch (wait) {
        case WaitKind::GameTime:
            // The tolerance absorbs rounding: a clock at 4.9999995 counts as having reached 5.
            return t.time + 1e-6 >= wakeAt;
        case WaitKind::RealTime:
            return t.unscaledTime + 1e-6 >= wakeAt;
        case WaitKind::Until:
            return !until || until();
        default:
            return true;
    }
}

// Runs the task at once, within this call, up to its first wait. Release hands over the coroutine
// frame, so a refused task must be destroyed here.
Coroutine Engine::StartSequence(Behaviour& owner, Task task) {
    Task::Handle h = task.Release();
    if (!h) return {};
    if (!owner.gameObject().activeInHierarchy() || owner.gameObject().isDestroying()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner.gameObject().name() +
                     "' is inactive");
        h.destroy();
        return {};
    }
    auto state = std::make_unique<SequenceState>();
    state->root = h;
    state->leaf = h;
    state->owner = &owner;
    state->serial = nextSequenceSerial_++;
    h.promise().state = state.get();
    SequenceState& s = *state;
    sequences_.push_back(std::move(state));
    // Registered with engine and owner before the first resume, so the body can already stop its
    // own sequences.
    owner.sequences_.push_back(&s);
    Coroutine handle{s.serial};
    Resume(s);
    return handle;
}

// The running flag protects a sequence that stops itself: RemoveSequence won't destroy a frame
// that is executing, so the removal is made up for here once control returns.
void Engine::Resume(SequenceState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    s.leaf.resume();
    s.running = false;
    if (s.finished || s.cancelled) RemoveSequence(s);
}

void Engine::RemoveSequence(SequenceState& s) {
    if (s.running || !s.root) return;
    s.root.destroy();
    s.root = {};
    // The state object stays in sequences_ until CollectSequences, because RunSequences may be
    // indexing that list; the flag makes it pass over this entry.
    s.cancelled = true;
    if (s.owner) {
        auto& owned = s.owner->sequences_;
        owned.erase(std::remove(owned.begin(), owned.end(), &s), owned.end());
        s.owner = nullptr;
    }
    sequencesDirty_ = true;
}

void Engine::StopSequence(Behaviour& owner, Coroutine c) {
    // Walks a copy, since RemoveSequence erases from the owner's list.
    for (SequenceState* s : std::vector<SequenceState*>(owner.sequences_))
        if (s->serial == c.serial) {
            s->cancelled = true;
            RemoveSequence(*s);
        }
}

void Engine::StopSequences(Behaviour& owner) {
    if (owner.sequences_.empty()) return;
    for (SequenceState* s : std::vector<SequenceState*>(owner.sequences_)) {
        s->cancelled = true;
        RemoveSequence(*s);
    }
}

void Engine::RunSequences() {
    // Sequences started during the pass lie beyond this count; they have already run to their
    // first wait.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceState& s = *sequences_[i];
        if (s.cancelled || s.finished || s.running) continue;
        if (s.ReadyToResume()) Resume(s);
    }
    CollectSequences();
}

void Engine::CollectSequences() {
    if (!sequencesDirty_) return;
    sequences_.erase(
        std::remove_if(sequences_.begin(), sequences_.end(),
                       [](const std::unique_ptr<SequenceState>& s) { return !s->root && !s->running; }),
        sequences_.end());
    sequencesDirty_ = false;
}

// ------------------------------------------------------------------------------------ delayed calls

void Engine::ScheduleCall(Behaviour* target, detail::CallFn fn, float delay, float repeatRate) {
    // A negative delay counts as 0. A call with delay 0 made in Update runs later in that frame;
    // one made from a delayed call goes to newCalls_ and waits for the next, which also keeps
    // calls_ from growing under the loop.
    DelayedCall call{target, target->id(), fn, time_.time + std::max(0.0f, delay), repeatRate, false};
    (runningCalls_ ? newCalls_ : calls_).push_back(call);
}

// A null fn matches all calls of the target. Entries are only flagged, since this may be called
// from within a delayed call, and RunDelayedCalls erases them afterwards.
void Engine::CancelCalls(Behaviour* target, detail::CallFn fn) {
    auto cancel = [&](std::vector<DelayedCall>& v) {
        for (DelayedCall& c : v)
            if (c.target == target && (!fn || c.fn == fn)) c.cancelled = true;
    };
    cancel(calls_);
    cancel(newCalls_);
}

bool Engine::HasCalls(const Behaviour* target, detail::CallFn fn) const {
    auto has = [&](const std::vector<DelayedCall>& v) {
        for (const DelayedCall& c : v)
            if (!c.cancelled && c.target == target && (!fn || c.fn == fn)) return true;
        return false;
    };
    return has(calls_) || has(newCalls_);
}

void Engine::RunDelayedCalls() {
    if (calls_.empty()) return;
    runningCalls_ = true;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        DelayedCall& c = calls_[i];
        if (c.cancelled || time_.time + 1e-6 < c.at) continue;
        // Checked by id, because the stored pointer can't tell whether its target still exists.
        if (!Object::IsAlive(c.targetId)) {
            c.cancelled = true;
            continue;
        }
        // The next time counts from the due time, not from now, so repeats don't drift: due at 1.0
        // with rate 0.5 and run at 1.2, it is next due at 1.5. After a long frame it catches up by
        // one call per frame. The entry is updated before fn runs, so the callback can cancel its
        // own repeat.
        if (c.repeatRate > 0.0f)
            c.at += c.repeatRate;
        else
            c.cancelled = true;
        detail::CallFn fn = c.fn;
        Behaviour* target = c.target;
        fn(target);
    }
    runningCalls_ = false;
    calls_.erase(
        std::remove_if(calls_.begin(), calls_.end(), [](const DelayedCall& c) { return c.cancelled; }),
        calls_.end());
    calls_.insert(calls_.end(), newCalls_.begin(), newCalls_.end());
    newCalls_.clear();
}

namespace detail {
void ScheduleCall(Behaviour* target, CallFn fn, float delay, float repeatRate) {
    Engine::Get().ScheduleCall(target, fn, delay, repeatRate);
}
void CancelCalls(Behaviour* target, CallFn fn) {
    // Does nothing without an engine, unlike its two neighbours, which need one.
    if (Engine* e = Engine::Current()) e->CancelCalls(target, fn);
}
bool HasCalls(const Behaviour* target, CallFn fn) {
    return Engine::Get().HasCalls(target, fn);
}
}  // namespace detail

// ------------------------------------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its earlier entry.
    registry_[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

void Engine::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    // Only notes the request. RunEndOfFrame carries it out, and the last request before then wins.
    pendingScene_ = buildIndex;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex_ = buildIndex;
    op->startedAt_ = time_.unscaledTime;
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        // An unknown scene gives an operation that is already done, so a caller waiting on it
        // doesn't hang.
        op->done_ = true;
        return op;
    }
    backgroundLoads_.push_back(op);
    return op;
}

// Progress is a timer on unscaled time, so pausing the game doesn't stop it. With 0.3 s per load,
// 0.1 s gives 0.3; from 0.3 s on it rests at 0.9 until activation is allowed, then becomes 1.
void Engine::UpdateBackgroundLoads() {
    for (std::size_t i = 0; i < backgroundLoads_.size();) {
        AsyncOperation& op = *backgroundLoads_[i];
        double elapsed = time_.unscaledTime - op.startedAt_;
        bool loaded = elapsed + 1e-9 >= backgroundLoadSeconds_;
        op.progress_ =
            loaded ? 0.9f : static_cast<float>(0.9 * elapsed / std::max(1e-6f, backgroundLoadSeconds_));
        if (loaded && op.allowSceneActivation) {
            // Replaces any request already pending; if several loads finish in one frame, the last
            // in the list wins.
            pendingScene_ = op.sceneIndex_;
            op.progress_ = 1.0f;
            op.done_ = true;
            backgroundLoads_.erase(backgroundLoads_.begin() + static_cast<long>(i));
            continue;
        }
        ++i;
    }
}

void Engine::UnloadScene(Scene& scene) {
    // Systems hear of it while the scene's objects still exist.
    ForEachSystem([&scene](EngineSystem& s) { s.SceneUnloading(scene); });
    for (GameObject* root : scene.GetRootGameObjects())
        if (Object::IsAlive(root->id())) DestroyNow(*root);
    CollectSequences();
}

// Empties the old active scene before making the new one; the persistent scene is untouched.
void Engine::SwitchScene(int buildIndex) {
    auto it = registry_.find(buildIndex);
    if (it == registry_.end()) return;
    UnloadScene(*activeScene_);
    activeScene_ = std::make_unique<Scene>(buildIndex, it->second.name);
    // Copied, so the builder may change the registry while it runs.
    SceneBuilder builder = it->second.builder;
    buildTarget_ = activeScene_.get();
    // Objects are held back until the builder is done, so no Awake sees a half-built scene.
    BeginBuild();
    builder(*activeScene_);
    buildTarget_ = nullptr;
    EndBuild();
}

void Engine::LoadSceneNow(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    // Goes around both the pending request and the hold: a request already noted stays pending.
    SwitchScene(buildIndex);
}

// ------------------------------------------------------------------------------------------- facades

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    Engine::Get().RegisterScene(buildIndex, std::move(name), std::move(builder));
}
void SceneManager::ClearRegistry() {
    Engine::Get().ClearSceneRegistry();
}
bool SceneManager::IsRegistered(int buildIndex) {
    return Engine::Get().IsRegistered(buildIndex);
}
void SceneManager::LoadScene(int buildIndex) {
    Engine::Get().LoadScene(buildIndex);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Engine::Get().LoadSceneAsync(buildIndex);
}
Scene& SceneManager::GetActiveScene() {
    return Engine::Get().activeScene();
}
int SceneManager::activeSceneIndex() {
    return Engine::Get().activeScene().buildIndex();
}
void SceneManager::SetBackgroundLoadSeconds(float seconds) {
    Engine::Get().SetBackgroundLoadSeconds(seconds);
}

float Time::deltaTime() {
    return Engine::Get().time().deltaTime;
}
float Time::time() {
    const TimeState& t = Engine::Get().time();
    // Within FixedUpdate this is the fixed clock, which advances step by step; timeAsDouble()
    // gives the frame's game time even then.
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
double Time::timeAsDouble() {
    return Engine::Get().time().time;
}
double Time::unscaledTimeAsDouble() {
    return Engine::Get().time().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Get().time().unscaledDeltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(Engine::Get().time().unscaledTime);
}
float Time::fixedDeltaTime() {
    return Engine::Get().time().fixedDeltaTime;
}
float Time::timeScale() {
    return Engine::Get().time().timeScale;
}
std::int64_t Time::frameCount() {
    return Engine::Get().time().frameCount;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so game time can't run backwards. The change takes effect with the
    // next Step, as this frame's deltaTime is already set.
    Engine::Get().time().timeScale = std::max(0.0f, scale);
}
void Time::SetFixedDeltaTime(float step) {
    // The floor keeps the fixed loop finite: at 1e-4, a frame of 0.1 s of game time still means
    // about 1000 steps.
    Engine::Get().time().fixedDeltaTime = std::max(1e-4f, step);
}
void Time::SetMaximumDeltaTime(float maxStep) {
    Engine::Get().time().maximumDeltaTime = std::max(1e-4f, maxStep);
}

}  // namespace engine
