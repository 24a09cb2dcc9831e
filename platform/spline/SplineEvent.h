#pragma once
// A list of callbacks with arguments, for the crossing, junction and end events of tracks and followers.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class SplineEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

    // Listeners added while invoking are called too; each call runs on a copy so that a listener may
    // clear the list it sits in.
    void Invoke(Args... args) const {
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            Listener call = listeners_[i];
            call(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
