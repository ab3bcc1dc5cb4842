#include "platform/res/Templates.h"

#include <cxxabi.h>
#include <functional>

#include <cstdlib>
#include <list>
#include <map>
#include <typeinfo>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"

namespace platform::res {
namespace {

using json = nlohmann::json;

class BindContext final : public FieldContext {
public:
    explicit BindContext(Node& root) : m_root(root) {}
    Node* nodeAt(std::string_view path) const override {
        if (path == "." || path.empty()) return &m_root;
        return m_root.find(path);
    }
    Node* mapNode(Node* n) const override { return n; }
    Component* mapComponent(Component* c) const override { return c; }

private:
    Node& m_root;
};

class CloneContext final : public FieldContext {
public:
    std::map<const Node*, Node*> nodes;
    std::map<const Component*, Component*> components;

    Node* nodeAt(std::string_view) const override { return nullptr; }
    Node* mapNode(Node* n) const override {
        auto it = nodes.find(n);
        return it == nodes.end() ? n : it->second;
    }
    Component* mapComponent(Component* c) const override {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    }
};

std::string className(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && text ? text : mangled;
    std::free(text);
    return out;
}

struct PendingFields {
    Component* component;
    const ClassDef* def;
    const json* fields;
    std::string nodePath;
    Node* bindRoot;  // references resolve from the root of the template that named the fields
};

class Builder {
public:
    // Loads a template named by a node's "template" key; null when there is none.
    using Loader = std::function<std::shared_ptr<const Template>(std::string_view path)>;
    // How deep templates may name templates (a cycle ends here).
    static constexpr int kMaxNesting = 8;

    Builder(const ComponentClasses& classes, std::string templatePath, Loader loader)
        : m_classes(classes), m_template(std::move(templatePath)), m_loader(std::move(loader)) {}

    std::string error;
    std::vector<PendingFields> pending;
    bool rootActive = true;

    bool build(Node& node, const json& desc, const std::string& nodePath, bool isRoot, Node* bindRoot = nullptr) {
        if (!desc.is_object()) return fail(nodePath, "", "a node must be a JSON object");
        if (!bindRoot) bindRoot = &node;
        // A child may be a copy of another template: its content is built first, into this
        // node, and the child's own keys then add to it (or set its place).
        if (!isRoot && desc.contains("template")) {
            const json& ref = desc["template"];
            if (!ref.is_string()) return fail(nodePath, "template", "expected a template path");
            if (m_nesting >= kMaxNesting) return fail(nodePath, "template", "templates nest too deep");
            std::shared_ptr<const Template> inner = m_loader ? m_loader(ref.get<std::string>()) : nullptr;
            if (!inner) return fail(nodePath, "template", "template \"" + ref.get<std::string>() + "\" not found");
            ++m_nesting;
            const bool ok = buildContent(node, inner->root(), nodePath);
            --m_nesting;
            if (!ok) return false;
        }
        for (auto& [key, value] : desc.items()) {
            if (key == "template") {
                if (isRoot) return fail(nodePath, key, "a template's root cannot name a template");
            } else if (key == "name") {
                if (!value.is_string()) return fail(nodePath, "name", "expected text");
            } else if (key == "layer") {
                if (!value.is_string()) return fail(nodePath, "layer", "expected a layer name");
                int layer = Layers::nameToLayer(value.get<std::string>());
                if (layer < 0) return fail(nodePath, "layer", "unknown layer \"" + value.get<std::string>() + "\"");
                node.setLayer(layer);
            } else if (key == "active") {
                if (!value.is_boolean()) return fail(nodePath, "active", "expected true or false");
                if (isRoot)
                    rootActive = value.get<bool>();
                else
                    node.setActive(value.get<bool>());
            } else if (key == "position" || key == "rotation" || key == "scale") {
                float v[3] = {0, 0, 0};
                if (auto e = detail::parseFloats(value, 3, 3, v); !e.empty()) return fail(nodePath, key, e);
                Vec3 vec{v[0], v[1], v[2]};
                if (key == "position") node.setLocalPosition(vec);
                if (key == "rotation") node.setLocalEulerAngles(vec);
                if (key == "scale") node.setLocalScale(vec);
            } else if (key == "components") {
                if (!value.is_array()) return fail(nodePath, "components", "expected a list");
                for (auto& c : value)
                    if (!addComponent(node, c, nodePath, bindRoot)) return false;
            } else if (key == "children") {
                if (!value.is_array()) return fail(nodePath, "children", "expected a list");
                for (auto& child : value) {
                    if (!child.is_object() || !child.contains("name") || !child["name"].is_string())
                        return fail(nodePath, "children", "every child needs a \"name\"");
                    std::string name = child["name"].get<std::string>();
                    Node& n = node.createChild(name);
                    n.setLayer(Layers::kDefault);
                    if (!build(n, child, nodePath + "/" + name, false, bindRoot)) return false;
                }
            } else {
                return fail(nodePath, key, "unknown key");
            }
        }
        return true;
    }

    bool fail(const std::string& nodePath, const std::string& field, const std::string& why) {
        error = "template \"" + m_template + "\": node \"" + nodePath + "\"" +
                (field.empty() ? "" : ": field \"" + field + "\"") + ": " + why;
        return false;
    }

private:
    // The named template's root as this node: its place, components and children; its name
    // and its own active flag stay the child's.
    bool buildContent(Node& node, const json& desc, const std::string& nodePath) {
        if (!desc.is_object()) return fail(nodePath, "template", "a node must be a JSON object");
        // Pending fields point into the copy until they are bound: it lives with the builder.
        json& content = m_contents.emplace_back(desc);
        content.erase("name");
        content.erase("active");
        return build(node, content, nodePath, true, &node);
    }

    bool addComponent(Node& node, const json& desc, const std::string& nodePath, Node* bindRoot) {
        if (!desc.is_object() || !desc.contains("class") || !desc["class"].is_string())
            return fail(nodePath, "components", "every component needs a \"class\"");
        std::string cls = desc["class"].get<std::string>();
        const ClassDef* def = m_classes.find(cls);
        if (!def) return fail(nodePath, "class", "unknown component class \"" + cls + "\"");
        const json* fields = nullptr;
        bool enabled = true;
        for (auto& [key, value] : desc.items()) {
            if (key == "class") continue;
            if (key == "enabled") {
                if (!value.is_boolean()) return fail(nodePath, cls + ".enabled", "expected true or false");
                enabled = value.get<bool>();
            } else if (key == "fields") {
                if (!value.is_object()) return fail(nodePath, cls + ".fields", "expected an object");
                fields = &value;
            } else {
                return fail(nodePath, cls + "." + key, "unknown key");
            }
        }
        Component& c = node.addComponent(def->create());
        if (!enabled) c.setEnabled(false);
        if (fields) pending.push_back({&c, def, fields, nodePath, bindRoot});
        return true;
    }

    const ComponentClasses& m_classes;
    std::string m_template;
    Loader m_loader;
    int m_nesting = 0;
    std::list<json> m_contents;
};

}  // namespace

Node* Templates::fail(Node* staged, std::string message) {
    m_lastError = std::move(message);
    Log::error("Templates: " + m_lastError);
    if (staged) staged->destroyNow();
    return nullptr;
}

void Templates::place(Node& root, Node* parent, const Placement& placement, bool active) {
    if (parent && root.parent() != parent) root.setParent(parent, false);
    if (parent && parent->layer() != Layers::kDefault) root.setLayerRecursiveForced(parent->layer());
    if (placement.position) root.setLocalPosition(*placement.position);
    if (placement.eulerAngles) root.setLocalEulerAngles(*placement.eulerAngles);
    if (placement.scale) root.setLocalScale(*placement.scale);
    if (active) root.setActive(true);
}

Node* Templates::instantiate(const Template& tmpl, Node* parent, const Placement& placement) {
    m_lastError.clear();
    const json& desc = tmpl.root();
    std::string name = tmpl.path().substr(tmpl.path().rfind('/') + 1);
    if (desc.is_object() && desc.contains("name") && desc["name"].is_string()) name = desc["name"].get<std::string>();
    Node& root = parent ? parent->createChild(name) : m_scene.createRoot(name);
    // Staged inactive: nothing wakes until every field is bound.
    root.setActive(false);
    root.setLayer(Layers::kDefault);
    Builder b(m_classes, tmpl.path(), [this](std::string_view path) { return m_resources.loadTemplate(path); });
    if (!b.build(root, desc, name, true)) return fail(&root, b.error);
    for (auto& p : b.pending) {
        BindContext ctx(*p.bindRoot);
        for (auto& [key, value] : p.fields->items()) {
            const ClassDef::Field* f = p.def->field(key);
            if (!f) {
                b.fail(p.nodePath, p.def->name() + "." + key, "no such field");
                return fail(&root, b.error);
            }
            if (auto e = f->parse(*p.component, value, ctx); !e.empty()) {
                b.fail(p.nodePath, p.def->name() + "." + key, e);
                return fail(&root, b.error);
            }
        }
    }
    place(root, parent, placement, b.rootActive);
    return &root;
}

Node* Templates::instantiate(std::string_view path, Node* parent, const Placement& placement) {
    auto tmpl = m_resources.loadTemplate(path);
    if (!tmpl) return fail(nullptr, "template \"" + std::string(path) + "\" not found");
    return instantiate(*tmpl, parent, placement);
}

Node* Templates::clone(const Node& source, Node* parent, const Placement& placement) {
    m_lastError.clear();
    // Built as a root first, so a parent inside the source is no problem.
    Node& root = m_scene.createRoot(source.name());
    root.setActive(false);
    CloneContext ctx;
    struct Copy {
        const Component* from;
        Component* to;
        const ClassDef* def;
    };
    std::vector<Copy> copies;
    std::string error;
    auto copyTree = [&](auto& self, const Node& from, Node& to, bool isRoot) -> bool {
        ctx.nodes[&from] = &to;
        to.setLayer(from.layer());
        to.setLocalPosition(from.localPosition());
        to.setLocalRotation(from.localRotation());
        to.setLocalScale(from.localScale());
        if (!isRoot) to.setActive(from.activeSelf());
        for (Component* c : from.components()) {
            const ClassDef* def = m_classes.findByType(typeid(*c));
            if (!def) {
                error = "clone of \"" + from.path() + "\": component class " + className(*c) +
                        " is not registered";
                return false;
            }
            Component& copy = to.addComponent(def->create());
            copy.setEnabled(c->enabled());
            ctx.components[c] = &copy;
            copies.push_back({c, &copy, def});
        }
        std::vector<Node*> kids = from.children();
        for (Node* k : kids)
            if (!self(self, *k, to.createChild(k->name()), false)) return false;
        return true;
    };
    if (!copyTree(copyTree, source, root, true)) return fail(&root, error);
    for (auto& c : copies)
        for (auto& f : c.def->fields()) f.copy(*c.from, *c.to, ctx);
    place(root, parent, placement, source.activeSelf());
    return &root;
}

}  // namespace platform::res
