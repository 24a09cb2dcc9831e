/*
 * Keeps delayed callbacks sorted by due time and runs the due ones from an engine's frame loop.
 * Post inserts in order, so Drain only has to take entries from the front.
 */
#include "platform/sdk/CallbackQueue.h"

#include <algorithm>
#include <iterator>

#include "platform/sdk/FrameStamp.h"

namespace engine {

// A negative delay counts as zero. The rising serial keeps callbacks with equal due times in
// posting order.
void CallbackQueue::Post(double delaySeconds, Action callback) {
    const FrameStamp now = FrameStamp::Now();
    Entry entry{now.realTime + std::max(0.0, delaySeconds), now.frame, nextSerial_++, std::move(callback)};
    auto later =
        std::upper_bound(entries_.begin(), entries_.end(), entry, [](const Entry& a, const Entry& b) {
            return a.due < b.due || (a.due == b.due && a.serial < b.serial);
        });
    entries_.insert(later, std::move(entry));
}

void CallbackQueue::Drain() {
    if (entries_.empty()) return;
    const FrameStamp now = FrameStamp::Now();
    std::size_t count = 0;
    while (count < entries_.size() && entries_[count].due <= now.realTime &&
           entries_[count].frame < now.frame)
        ++count;
    if (count == 0) return;
    const auto last = entries_.begin() + static_cast<std::ptrdiff_t>(count);
    // The due entries leave the queue before any of them runs, since a callback may Post and so
    // reallocate the vector.
    std::vector<Entry> running(std::make_move_iterator(entries_.begin()), std::make_move_iterator(last));
    entries_.erase(entries_.begin(), last);
    for (Entry& e : running) e.callback();
}

void MainThreadCallbacks::Attach(Engine& engine) {
    Detach();
    engine_ = &engine;
    engine.AddSystem(this);
}

void MainThreadCallbacks::Detach() {
    // An engine that is no longer current is only forgotten, not called.
    if (engine_ && Engine::Current() == engine_) engine_->RemoveSystem(this);
    engine_ = nullptr;
}

}  // namespace engine
