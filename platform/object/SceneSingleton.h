#pragma once
// The one live instance of a scene component class (`TafelScript::scr`), held so that it reads empty once
// its object is destroyed: nobody has to remember to clear it, and a component that outlives its scene
// cannot be reached through it. Reads like the plain pointer it replaces.
#include "platform/object/Object.h"

namespace engine {

template <typename T>
class SceneSingleton {
public:
    SceneSingleton() = default;
    SceneSingleton(const SceneSingleton&) = delete;
    SceneSingleton& operator=(const SceneSingleton&) = delete;

    SceneSingleton& operator=(T* instance) {
        instance_ = instance;
        return *this;
    }
    T* get() const { return instance_.get(); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    Ref<T> instance_;
};

}  // namespace engine
