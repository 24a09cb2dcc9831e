#pragma once
// Reading template values into component fields: one codec per field type. Supported: bool, integers,
// float, double, string, Vector2, Vector3, Color, enums with registered names, std::vector of those, and
// references to objects of the same template by path (Ref<T> or T*, T a component type or GameObject).
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/content/JsonValue.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"

namespace engine {

using Json = nlohmann::json;

// Where a value is read and what became of it. Checking (at load) reads into scratch values and tests
// that reference paths exist; applying (at instantiation) writes the fields and queues the references,
// which are resolved once the whole tree exists.
class FieldReadContext {
public:
    using PathCheck = std::function<bool(std::string_view path)>;
    using Resolver = std::function<bool(GameObject& target)>;  // false: the target lacks the component

    FieldReadContext(std::string file, PathCheck pathExists)
        : file_(std::move(file)), pathExists_(std::move(pathExists)) {}

    const std::string& where() const { return where_; }

    // Reads below `part` ("speed", "[2]", "children[1]") for the life of the guard.
    class Scope {
    public:
        Scope(FieldReadContext& ctx, std::string_view part) : ctx_(ctx), size_(ctx.where_.size()) {
            if (!part.empty() && part.front() != '[' && !ctx.where_.empty()) ctx.where_ += '.';
            ctx.where_ += part;
        }
        ~Scope() { ctx_.where_.resize(size_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldReadContext& ctx_;
        std::size_t size_;
    };

    // Records "<file>: <where>: <message>" and returns false.
    bool Fail(std::string_view message);
    const std::vector<std::string>& errors() const { return errors_; }

    bool PathExists(std::string_view path) const { return !pathExists_ || pathExists_(path); }
    bool applying() const { return applying_; }
    void SetApplying(bool applying) { applying_ = applying; }
    void QueueReference(std::string path, Resolver resolve) {
        references_.push_back({std::move(path), where_, std::move(resolve)});
    }
    // Resolves the queued references below `root`; a target without the wanted component is an error.
    void ResolveReferences(GameObject& root);

private:
    struct Pending {
        std::string path;
        std::string where;
        Resolver resolve;
    };
    std::string file_;
    PathCheck pathExists_;
    std::string where_;
    std::vector<std::string> errors_;
    std::vector<Pending> references_;
    bool applying_ = false;
};

// Names of an enum's members, registered once per enum type (ComponentRegistry::Enum).
template <typename E>
struct EnumNames {
    static inline std::vector<std::pair<std::string, E>> names;
};

template <typename F, typename = void>
struct FieldCodec {
    static_assert(sizeof(F) == 0, "no template codec for this field type");
};

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& out, FieldReadContext& ctx) {
        if (!j.is_boolean()) return ctx.Fail("expected true or false");
        out = j.get<bool>();
        return true;
    }
};

template <typename I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool Read(const Json& j, I& out, FieldReadContext& ctx) {
        if (!j.is_number_integer()) return ctx.Fail("expected an integer");
        if (!JsonInteger(j, out)) return ctx.Fail("integer out of range");
        return true;
    }
};

inline constexpr std::string_view kBeyondFloatRange = "a number beyond the range of a float";

// Whether the JSON number converts to R without becoming infinite.
template <typename R>
bool FitsFloatingPoint(const Json& j) {
    if (!j.is_number_float()) return true;  // every 64-bit integer is within a float's range
    const double value = j.get<double>();
    return value >= -static_cast<double>(std::numeric_limits<R>::max()) &&
           value <= static_cast<double>(std::numeric_limits<R>::max());
}

template <typename R>
struct FieldCodec<R, std::enable_if_t<std::is_floating_point_v<R>>> {
    static bool Read(const Json& j, R& out, FieldReadContext& ctx) {
        if (!j.is_number()) return ctx.Fail("expected a number");
        if (!FitsFloatingPoint<R>(j)) return ctx.Fail(kBeyondFloatRange);
        out = j.get<R>();
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& out, FieldReadContext& ctx) {
        if (!j.is_string()) return ctx.Fail("expected a string");
        out = j.get<std::string>();
        return true;
    }
};

// Between minCount and maxCount numbers in an array, into out[0..]; `expected` is the message otherwise.
bool ReadNumbers(const Json& j, float* out, std::size_t minCount, std::size_t maxCount,
                 std::string_view expected, FieldReadContext& ctx);

template <>
struct FieldCodec<Vector2> {
    static bool Read(const Json& j, Vector2& out, FieldReadContext& ctx) {
        float v[2];
        if (!ReadNumbers(j, v, 2, 2, "expected [x, y]", ctx)) return false;
        out = Vector2(v[0], v[1]);
        return true;
    }
};

template <>
struct FieldCodec<Vector3> {
    static bool Read(const Json& j, Vector3& out, FieldReadContext& ctx) {
        float v[3];
        if (!ReadNumbers(j, v, 3, 3, "expected [x, y, z]", ctx)) return false;
        out = Vector3(v[0], v[1], v[2]);
        return true;
    }
};

// [r, g, b], [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static bool Read(const Json& j, Color& out, FieldReadContext& ctx);
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const Json& j, E& out, FieldReadContext& ctx) {
        const auto& names = EnumNames<E>::names;
        if (names.empty()) return ctx.Fail("no names are registered for this enumeration");
        if (j.is_string()) {
            const std::string& text = j.get_ref<const std::string&>();
            for (const auto& [name, value] : names)
                if (name == text) {
                    out = value;
                    return true;
                }
        }
        std::string message =
            j.is_string() ? "unknown value \"" + j.get<std::string>() + "\"" : std::string("expected a name");
        message += " (one of";
        for (std::size_t i = 0; i < names.size(); ++i) message += (i ? ", " : " ") + names[i].first;
        return ctx.Fail(message + ")");
    }
};

template <typename X>
struct FieldCodec<std::vector<X>> {
    static bool Read(const Json& j, std::vector<X>& out, FieldReadContext& ctx) {
        if (!j.is_array()) return ctx.Fail("expected an array");
        out.clear();
        out.resize(j.size());  // sized once: queued references point into it
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string index = "[";  // appended: GCC 12 at -O3 misreads "[" + std::string&& (-Wrestrict)
            index.append(std::to_string(i)).append("]");
            FieldReadContext::Scope at(ctx, index);
            ok = FieldCodec<X>::Read(j[i], out[i], ctx) && ok;
        }
        return ok;
    }
};

namespace detail {

template <typename T>
T* TargetOn(GameObject& g) {
    if constexpr (std::is_same_v<T, GameObject>)
        return &g;
    else
        return g.GetComponent<T>();
}

// A path from the template's root ("" or "." for the root itself), or null for no reference.
template <typename T, typename Assign>
bool ReadReference(const Json& j, FieldReadContext& ctx, Assign assign) {
    if (j.is_null()) return true;
    if (!j.is_string()) return ctx.Fail("expected a path in the template or null");
    std::string path = j.get<std::string>();
    if (path == ".") path.clear();
    if (!ctx.PathExists(path)) return ctx.Fail("no object at path \"" + path + "\" in this template");
    if (ctx.applying())
        ctx.QueueReference(path, [assign](GameObject& target) {
            T* found = TargetOn<T>(target);
            if (found) assign(found);
            return found != nullptr;
        });
    return true;
}

template <typename T>
constexpr bool kReferable = std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>;

}  // namespace detail

template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<detail::kReferable<T>>> {
    static bool Read(const Json& j, Ref<T>& out, FieldReadContext& ctx) {
        out = nullptr;
        Ref<T>* slot = &out;
        return detail::ReadReference<T>(j, ctx, [slot](T* found) { *slot = Ref<T>(found); });
    }
};

template <typename T>
struct FieldCodec<T*, std::enable_if_t<detail::kReferable<T>>> {
    static bool Read(const Json& j, T*& out, FieldReadContext& ctx) {
        out = nullptr;
        T** slot = &out;
        return detail::ReadReference<T>(j, ctx, [slot](T* found) { *slot = found; });
    }
};

}  // namespace engine
