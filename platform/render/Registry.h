#pragma once
// Every live instance of a component kind, in creation order, so that back ends and lookups such as
// Camera::main() need no scene search. Kinds add themselves in their constructors (copies included)
// and remove themselves in their destructors.
//
// Removals are collected and applied together the next time the list is read or grows, so tearing down a
// scene of n instances costs O(n log n) instead of one O(n) search per instance.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class Registry {
public:
    static const std::vector<T*>& all() {
        ApplyRemovals();
        return state().items;
    }
    static void Add(T* item) {
        // A new instance may reuse the address of one whose removal is still pending.
        ApplyRemovals();
        state().items.push_back(item);
    }
    static void Remove(T* item) { state().removed.push_back(item); }

private:
    struct State {
        std::vector<T*> items;
        std::vector<T*> removed;
    };
    static State& state() {
        static State s;
        return s;
    }
    static void ApplyRemovals() {
        State& s = state();
        if (s.removed.empty()) return;
        std::sort(s.removed.begin(), s.removed.end());
        auto gone = [&s](T* item) { return std::binary_search(s.removed.begin(), s.removed.end(), item); };
        s.items.erase(std::remove_if(s.items.begin(), s.items.end(), gone), s.items.end());
        s.removed.clear();
    }
};

}  // namespace engine
