#pragma once
// Identity of runtime objects and the weak handle that reads empty once its target is destroyed.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

namespace detail {
// The generation of every slot and the slots free for reuse. Slot 0 is never handed out, so a default id
// is never alive. Made with the first object and never freed, so that it outlives every object, also
// those of static lifetime; the pointer itself is constant-initialised.
struct ObjectSlots {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> freeSlots;
};
extern constinit ObjectSlots* objectSlots;
}  // namespace detail

// Every scene object and component has a slot in one table; destroying the object bumps the slot's
// generation, so every handle taken earlier sees that its target is gone.
class Object {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }
    // Asked by every handle on every read: kept inline.
    static bool IsAlive(ObjectId id) {
        const detail::ObjectSlots* t = detail::objectSlots;
        return t && id.slot != 0 && id.slot < t->generations.size() &&
               t->generations[id.slot] == id.generation;
    }

protected:
    Object();
    // A copy is a new object with an identity of its own.
    Object(const Object&) : Object() {}

private:
    ObjectId id_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), id_(target ? target->id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return target_ && Object::IsAlive(id_) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* target_ = nullptr;
    ObjectId id_;
};

}  // namespace engine
