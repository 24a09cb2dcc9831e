/*
 * Turns JSON text into a checked tree of nodes and builds game objects from it on demand. Parse
 * works in two passes: NodeReader fills the nodes and looks up component types and fields, then
 * CheckFields tries the stored values against the finished tree. A fault in either pass makes
 * Parse return null, so Instantiate starts from a tree that passed both. It creates objects parent
 * first, sets their fields and then resolves references, all between BeginBuild and EndBuild.
 */
#include "platform/content/Template.h"

#include "platform/content/JsonText.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"

namespace engine {

namespace {

// Bounds the recursion of Read, and with it that of CheckFields and Build, which walk the same
// tree. The root has depth 0, so a node at depth 64 is read and one at 65 is a fault.
constexpr int kMaxDepth = 64;

// Turns one JSON object into a node; faults go to the context, the node keeps what was good.
class NodeReader {
public:
    NodeReader(const ComponentRegistry& registry, FieldReadContext& ctx) : registry_(registry), ctx_(ctx) {}

    void Read(const Json& j, Template::Node& node, int depth) {
        if (!j.is_object()) {
            ctx_.Fail("expected an object");
            return;
        }
        if (depth > kMaxDepth) {
            ctx_.Fail("children nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return;
        }
        for (const auto& [key, value] : j.items()) {
            // Adds the key to the place that faults name; nested readers add theirs, giving paths
            // such as children[2].components[0].speed.
            FieldReadContext::Scope at(ctx_, key);
            if (key == "name")
                FieldCodec<std::string>::Read(value, node.name, ctx_);
            else if (key == "tag")
                FieldCodec<std::string>::Read(value, node.tag, ctx_);
            else if (key == "layer")
                ReadLayer(value, node.layer);
            else if (key == "active")
                FieldCodec<bool>::Read(value, node.active, ctx_);
            else if (key == "transform")
                ReadTransform(value, node);
            else if (key == "components")
                ReadComponents(value, node);
            else if (key == "children")
                ReadChildren(value, node, depth);
            else
                ctx_.Fail("unknown key (name, tag, layer, active, transform, components, children)");
        }
    }

private:
    void ReadLayer(const Json& value, int& layer) {
        // Read into a local first, so a bad value such as 32 leaves the node's layer as it was.
        int read = 0;
        if (!FieldCodec<int>::Read(value, read, ctx_)) return;
        if (read < 0 || read > 31)
            ctx_.Fail("a layer is 0 to 31");
        else
            layer = read;
    }

    void ReadTransform(const Json& j, Template::Node& node) {
        if (!j.is_object()) {
            ctx_.Fail("expected an object");
            return;
        }
        for (const auto& [key, value] : j.items()) {
            FieldReadContext::Scope at(ctx_, key);
            if (key == "position")
                FieldCodec<Vector3>::Read(value, node.position, ctx_);
            else if (key == "euler")
                FieldCodec<Vector3>::Read(value, node.euler, ctx_);
            else if (key == "scale")
                FieldCodec<Vector3>::Read(value, node.scale, ctx_);
            else
                ctx_.Fail("unknown key (position, euler, scale)");
        }
    }

    void ReadComponents(const Json& j, Template::Node& node) {
        if (!j.is_array()) {
            ctx_.Fail("expected an array");
            return;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            FieldReadContext::Scope at(ctx_, "[" + std::to_string(i) + "]");
            ReadComponent(j[i], node);
        }
    }

    void ReadComponent(const Json& j, Template::Node& node) {
        if (!j.is_object()) {
            ctx_.Fail("expected an object with a \"type\"");
            return;
        }
        const auto typeIt = j.find("type");
        if (typeIt == j.end() || !typeIt->is_string()) {
            FieldReadContext::Scope at(ctx_, "type");
            ctx_.Fail("expected the name of a component type");
            return;
        }
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        const ComponentTypeInfo* type = registry_.Find(typeName);
        if (!type) {
            FieldReadContext::Scope at(ctx_, "type");
            ctx_.Fail("unknown component type \"" + typeName + "\"");
            return;
        }
        // Holds raw pointers to the registry's type and bindings, which must stay valid as long as
        // the template is used.
        Template::ComponentEntry described{type, {}};
        for (const auto& [key, value] : j.items()) {
            if (key == "type") continue;
            FieldReadContext::Scope at(ctx_, key);
            // The value is stored unread with its full place, because a reference can name a node
            // that comes later in the document.
            const FieldBinding* binding = type->FindField(key);
            if (!binding)
                ctx_.Fail("unknown field of " + typeName);
            else
                described.fields.push_back({binding, value, ctx_.where()});
        }
        node.components.push_back(std::move(described));
    }

    void ReadChildren(const Json& j, Template::Node& node, int depth) {
        if (!j.is_array()) {
            ctx_.Fail("expected an array");
            return;
        }
        // Sized before the loop, so the references handed to Read stay valid.
        node.children.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            FieldReadContext::Scope at(ctx_, "[" + std::to_string(i) + "]");
            Read(j[i], node.children[i], depth + 1);
        }
    }

    const ComponentRegistry& registry_;
    FieldReadContext& ctx_;
};

// The node at a path of names from the root, as Transform::Find walks it.
bool PathExists(const Template::Node& root, std::string_view path) {
    const Template::Node* current = &root;
    // For Tracks/Start the first round takes the child Tracks and leaves Start, the second takes
    // Start and leaves nothing. An empty path skips the loop and gives the root.
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Template::Node* next = nullptr;
        for (const Template::Node& child : current->children)
            if (child.name == name) {
                // The first child of that name wins; a later sibling with the same name is not
                // tried, even if the rest of the path exists only there.
                next = &child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current != nullptr;
}

void CheckFields(const Template::Node& node, FieldReadContext& ctx) {
    for (const Template::ComponentEntry& described : node.components)
        for (const Template::FieldValue& f : described.fields) {
            // The stored place already runs from the root, so the recursion adds no scopes of its
            // own.
            FieldReadContext::Scope at(ctx, f.where);
            f.binding->read(nullptr, f.value, ctx);
        }
    for (const Template::Node& child : node.children) CheckFields(child, ctx);
}

GameObject& Build(const Template::Node& node, Transform* parent, FieldReadContext& ctx) {
    GameObject& object = GameObject::Create(node.name, parent);
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    Transform& t = object.transform();
    t.SetLocalPosition(node.position);
    t.SetLocalEulerAngles(node.euler);
    t.SetLocalScale(node.scale);
    for (const Template::ComponentEntry& described : node.components) {
        Component& component = described.type->AddTo(object);
        for (const Template::FieldValue& f : described.fields) {
            FieldReadContext::Scope at(ctx, f.where);
            f.binding->read(&component, f.value, ctx);
        }
    }
    for (const Template::Node& child : node.children) Build(child, &t, ctx);
    // Applied last, when the object's components and whole subtree are in place.
    if (!node.active) object.SetActive(false);
    return object;
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string_view text, const std::string& file,
                                                const ComponentRegistry& registry,
                                                std::vector<std::string>* errors) {
    std::shared_ptr<Template> t(new Template());
    t->file_ = file;
    // The lambda looks at root_ when called, not now, so it sees the tree that NodeReader fills
    // later.
    FieldReadContext ctx(file, [&t](std::string_view path) { return PathExists(t->root_, path); });
    Json document;
    if (std::string error; !ParseJsonText(text, document, error)) ctx.Fail(error);
    if (ctx.errors().empty()) {
        NodeReader(registry, ctx).Read(document, t->root_, 0);
        // References need the complete tree, so values are checked only when the first pass found
        // no fault; an unknown key therefore hides faults in component values until it is
        // corrected.
        if (ctx.errors().empty()) CheckFields(t->root_, ctx);
    }
    if (errors) *errors = ctx.errors();
    if (!ctx.errors().empty()) return nullptr;
    return t;
}

GameObject& Template::Instantiate(Transform* parent) const {
    Engine& engine = Engine::Get();
    FieldReadContext ctx(file_, nullptr);
    ctx.SetApplying(true);
    engine.BeginBuild();
    GameObject& root = Build(root_, parent, ctx);
    // Waits for the whole tree, since a reference may name an object built after its holder, and
    // comes before EndBuild so the objects' first steps find it set.
    ctx.ResolveReferences(root);
    engine.EndBuild();
    // Faults at this stage are logged and the caller still gets the root.
    for (const std::string& e : ctx.errors()) Log::Error("Resources: " + e);
    return root;
}

}  // namespace engine
