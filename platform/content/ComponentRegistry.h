#pragma once
// The component types a template may name, with the fields it may set. Each module registers its own:
//
//   registry.Register<Runner>("Runner").Field("speed", &Runner::speed).Field("track", &Runner::track);
//   registry.Enum<RoadType>({{"Climb", RoadType::Climb}, {"Swim", RoadType::Swim}});
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/FieldCodec.h"

namespace engine {

struct FieldBinding {
    std::string name;
    // target null: checks the value only (at load); otherwise writes it into the component.
    std::function<bool(Component* target, const Json& value, FieldReadContext& ctx)> read;
};

class ComponentTypeInfo {
public:
    virtual ~ComponentTypeInfo() = default;
    const std::string& name() const { return name_; }
    const FieldBinding* FindField(std::string_view field) const;
    const std::vector<FieldBinding>& fields() const { return fields_; }
    virtual Component& AddTo(GameObject& object) const = 0;

protected:
    explicit ComponentTypeInfo(std::string name) : name_(std::move(name)) {}
    std::string name_;
    std::vector<FieldBinding> fields_;
};

template <typename T>
class ComponentType final : public ComponentTypeInfo {
public:
    explicit ComponentType(std::string name) : ComponentTypeInfo(std::move(name)) {}

    template <typename F>
    ComponentType& Field(std::string field, F T::*member) {
        fields_.push_back(
            {std::move(field), [member](Component* target, const Json& value, FieldReadContext& ctx) {
                 if (!target) {
                     F scratch{};
                     return FieldCodec<F>::Read(value, scratch, ctx);
                 }
                 return FieldCodec<F>::Read(value, static_cast<T&>(*target).*member, ctx);
             }});
        return *this;
    }

    Component& AddTo(GameObject& object) const override { return object.AddComponent<T>(); }
};

class ComponentRegistry {
public:
    // The registry that Resources::Load uses.
    static ComponentRegistry& Global();

    // Registering a name again replaces its fields.
    template <typename T>
    ComponentType<T>& Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T>, "templates hold components");
        auto type = std::make_unique<ComponentType<T>>(typeName);
        ComponentType<T>& ref = *type;
        types_[std::move(typeName)] = std::move(type);
        return ref;
    }

    template <typename E>
    void Enum(std::vector<std::pair<std::string, E>> names) {
        EnumNames<E>::names = std::move(names);
    }

    const ComponentTypeInfo* Find(std::string_view typeName) const;
    // Templates loaded before hold on to the types; unload them first (Resources::UnloadAll).
    void Clear() { types_.clear(); }

private:
    std::map<std::string, std::unique_ptr<ComponentTypeInfo>, std::less<>> types_;
};

}  // namespace engine
