#pragma once
// Parameterless callbacks and the event list that fades, countdowns, ad follow-ups and buttons use.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using Action = std::function<void()>;

class EventList {
public:
    void Add(Action action) {
        if (action) actions_.push_back(std::move(action));
    }
    void RemoveAll() { actions_.clear(); }
    bool empty() const { return actions_.empty(); }
    std::size_t size() const { return actions_.size(); }

    // Calls every action in registration order; actions added meanwhile are kept for the next time.
    void Invoke() const {
        std::vector<Action> snapshot = actions_;
        for (const Action& a : snapshot) a();
    }

    // Calls every action once in registration order, then forgets them. Actions added while
    // invoking stay registered for the next invocation.
    void InvokeOnceThenClear() {
        std::vector<Action> pending;
        pending.swap(actions_);
        for (const Action& a : pending) a();
    }

private:
    std::vector<Action> actions_;
};

}  // namespace engine
