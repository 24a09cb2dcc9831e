// The scene-singleton holder reads empty once its object is gone, without the component clearing it.
#include <gtest/gtest.h>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/runtime/Engine.h"

using namespace engine;

namespace {

constexpr float kSingletonFrame = 1.0f / 60.0f;

// Registers itself and, unlike the old raw pointers, never clears the holder by hand.
struct Registered : Behaviour {
    static inline SceneSingleton<Registered> scr;
    void Awake() override { scr = this; }
};

TEST(SceneSingleton, ReadsEmptyOnceItsObjectIsDestroyed) {
    Engine engine;
    GameObject& go = GameObject::Create("registered");
    Registered& first = go.AddComponent<Registered>();
    engine.Step(kSingletonFrame);
    ASSERT_EQ(Registered::scr.get(), &first);
    GameObject::Destroy(go);
    engine.Step(kSingletonFrame);
    EXPECT_EQ(Registered::scr.get(), nullptr);
    EXPECT_FALSE(Registered::scr) << "reads as a null pointer in a condition";
}

TEST(SceneSingleton, TheNextInstanceTakesOverAndAnOldOnesEndLeavesItInPlace) {
    Engine engine;
    GameObject& old = GameObject::Create("old");
    old.AddComponent<Registered>();
    engine.Step(kSingletonFrame);
    Registered& next = GameObject::Create("next").AddComponent<Registered>();
    engine.Step(kSingletonFrame);
    GameObject::Destroy(old);
    engine.Step(kSingletonFrame);
    EXPECT_EQ(Registered::scr.get(), &next);
    Registered::scr = nullptr;
    EXPECT_EQ(Registered::scr.get(), nullptr);
}

}  // namespace
