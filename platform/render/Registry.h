#pragma once
// Every live instance of a component kind, in creation order, so that back ends and lookups such as
// Camera::main() need no scene search. Kinds add themselves in their constructors (copies included)
// and remove themselves in their destructors.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class Registry {
public:
    static const std::vector<T*>& all() { return items(); }
    static void Add(T* item) { items().push_back(item); }
    static void Remove(T* item) {
        auto& v = items();
        v.erase(std::remove(v.begin(), v.end(), item), v.end());
    }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
