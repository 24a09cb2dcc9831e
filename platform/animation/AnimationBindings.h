#pragma once
// What animation curves and events reach outside the animation module:
// - AnimatedProperties: float properties of other modules' components ("CanvasGroup.alpha"), registered by
//   the module that owns the component, so animation depends on none of them.
// - AnimationEvents: named operations of behaviours that clip events may call ("GetDNAOff").
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"

namespace engine {

class AnimatedProperties {
public:
    using Find = Component* (*)(GameObject&);
    using Set = void (*)(Component&, float);

    // AnimatedProperties::Register<CanvasGroup, &SetAlpha>("CanvasGroup.alpha") with
    // void SetAlpha(CanvasGroup&, float).
    template <typename T, void (*Setter)(T&, float)>
    static void Register(std::string_view typeAndProperty) {
        Add(
            HashName(typeAndProperty), [](GameObject& g) -> Component* { return g.GetComponent<T>(); },
            [](Component& c, float v) { Setter(static_cast<T&>(c), v); });
    }

    struct Entry {
        NameHash key;
        Find find;
        Set set;
    };
    static const Entry* Lookup(NameHash typeAndProperty);

private:
    static void Add(NameHash key, Find find, Set set);
};

class AnimationEvents {
public:
    using Call = bool (*)(Behaviour&);  // false when the behaviour is not of the registered type

    // AnimationEvents::Register<&SyringScript::GetDNAOff>("GetDNAOff"): clip events named "GetDNAOff" call it
    // on every SyringScript of the animated object.
    template <auto Method>
    static void Register(std::string_view name) {
        Add(HashName(name), &TryCall<Method>);
    }

    // Calls every registered operation of that name on the object's behaviours (enabled or not, as the
    // clip's owner may have switched its script off while the clip still runs); false when none heard it.
    static bool Send(GameObject& receiver, NameHash name);

private:
    template <auto Method>
    static bool TryCall(Behaviour& b) {
        using C = typename detail::MemberClass<decltype(Method)>::type;
        auto* target = dynamic_cast<C*>(&b);
        if (!target) return false;
        (target->*Method)();
        return true;
    }
    static void Add(NameHash name, Call call);
};

}  // namespace engine
