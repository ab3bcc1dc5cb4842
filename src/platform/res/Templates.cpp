/*
 * Builds node trees from template JSON and copies existing trees, both in two passes. Builder
 * first creates all nodes and components and only collects the component fields; instantiate then
 * parses those fields, when every node they may refer to exists. clone likewise copies the whole
 * tree before it copies fields. The new root stays inactive during this work, and place gives it
 * its parent, layer, position and active state at the end. Any failure destroys the staged tree,
 * stores and logs the message, and returns null.
 */
#include "platform/res/Templates.h"

#include <cxxabi.h>
#include <algorithm>
#include <functional>

#include <cstdlib>
#include <list>
#include <map>
#include <typeinfo>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/res/Repeats.h"

namespace platform::res {
namespace {

using json = nlohmann::json;

// Resolves the paths written in a template from one root node. Nothing is being copied here, so
// nodes and components map to themselves.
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

// Redirects references while cloning: one that points inside the source goes to its counterpart in
// the copy, one that points outside stays as it is. The maps must be complete before the first
// field is copied.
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
    // The demangled text is allocated with malloc and must be freed by the caller; when demangling
    // fails, the mangled name is used and free gets null.
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && text ? text : mangled;
    std::free(text);
    return out;
}

// One component's field values, waiting for the second pass. The pointers own nothing: the JSON
// belongs to the Builder or to the template being instantiated, so both must outlive the binding
// loop.
struct PendingFields {
    Component* component;
    const ClassDef* def;
    const json* fields;
    std::string nodePath;
    Node* bindRoot;  // references resolve from the root of the template that named the fields
};

// Serves a single placement: error, pending and the copy count are never reset. build is the
// centre; templates, presets, parameters and children all come back to it with a different
// description, so they share one set of key checks.
class Builder {
public:
    // Loads a template named by a node's "template" key; null when there is none.
    using Loader = std::function<std::shared_ptr<const Template>(std::string_view path)>;
    // How deep templates may name templates (a cycle ends here).
    static constexpr int kMaxNesting = 8;
    // How many copies the repeats of one placement may make in all (nested repeats multiply).
    static constexpr std::size_t kMaxCopies = 20000;
    // Where "preset": "Button" is found: "Presets/Button".
    static constexpr std::string_view kPresetFolder = "Presets/";

    Builder(const ComponentClasses& classes, std::string templatePath, Loader loader)
        : m_classes(classes), m_template(std::move(templatePath)), m_loader(std::move(loader)) {}

    std::string error;
    std::vector<PendingFields> pending;
    // The root's "active" is only remembered here, because applying it at once would wake the tree
    // before its fields are bound.
    bool rootActive = true;

    // `merge`: the node was built from a preset, so named components and children already
    // there take the description's values instead of being added again.
    bool build(Node& node, const json& desc, const std::string& nodePath, bool isRoot, Node* bindRoot = nullptr,
               bool merge = false) {
        if (!desc.is_object()) return fail(nodePath, "", "a node must be a JSON object");
        // Only the outermost call leaves bindRoot out. Children inherit it, and buildContent
        // replaces it with the node that receives the inner template.
        if (!bindRoot) bindRoot = &node;
        // A child may be a copy of another template: its content is built first, into this
        // node, and the child's own keys then add to it (or set its place).
        if (!isRoot && desc.contains("template")) {
            if (desc.contains("preset")) return fail(nodePath, "preset", "a node names a template or a preset, not both");
            const json& ref = desc["template"];
            if (!ref.is_string()) return fail(nodePath, "template", "expected a template path");
            // The depth counts templates and presets together. A template that names itself is
            // stopped here with an error instead of recursing without end.
            if (m_nesting >= kMaxNesting) return fail(nodePath, "template", "templates nest too deep");
            std::shared_ptr<const Template> inner = m_loader ? m_loader(ref.get<std::string>()) : nullptr;
            if (!inner) return fail(nodePath, "template", "template \"" + ref.get<std::string>() + "\" not found");
            ++m_nesting;
            const bool ok = buildContent(node, inner->root(), nodePath);
            --m_nesting;
            if (!ok) return false;
        }
        // A node may stand on a preset: the preset's content first, then its parameters, then
        // the node's own keys merge into it.
        const json* params = nullptr;
        std::string presetName;
        // Templates and presets are handled ahead of the key loop because a JSON object is walked
        // in sorted key order, where "children" and "components" would come before "preset".
        if (desc.contains("preset")) {
            const json& ref = desc["preset"];
            if (!ref.is_string() || ref.get<std::string>().empty())
                return fail(nodePath, "preset", "expected a preset name");
            presetName = ref.get<std::string>();
            if (m_nesting >= kMaxNesting) return fail(nodePath, "preset", "templates nest too deep");
            std::shared_ptr<const Template> inner =
                m_loader ? m_loader(std::string(kPresetFolder) + presetName) : nullptr;
            if (!inner) return fail(nodePath, "preset", "unknown preset \"" + presetName + "\"");
            ++m_nesting;
            const bool ok = buildContent(node, inner->root(), nodePath);
            --m_nesting;
            if (!ok) return false;
            // From here on the node's own components and children are matched with those the
            // preset made; after "template" they are added beside them.
            merge = true;
            params = presetParams(inner->root());
            // Parameters go in before the node's own keys, so a key that sets the same thing
            // directly has the last word.
            if (params)
                for (auto& [key, value] : desc.items())
                    if (!isNodeKey(key) && params->contains(key) &&
                        !applyParam(node, presetName, key, (*params)[key], value, nodePath, isRoot, bindRoot))
                        return false;
        }
        for (auto& [key, value] : desc.items()) {
            if (key == "template" || key == "preset") {
                if (isRoot && key == "template") return fail(nodePath, key, "a template's root cannot name a template");
            } else if (key == "params") {
                // A preset's own parameters; they only mean something to a node that names it.
                if (!isRoot) return fail(nodePath, key, "only a preset's root declares parameters");
                // This checks only the form of the declarations. Whether a target exists is found
                // out in applyParam, when a node uses the parameter.
                if (auto e = checkParams(value); !e.empty()) return fail(nodePath, key, e);
            } else if (key == "repeat") {
                // Entries of "children" are expanded before they get here, and expandRepeat
                // removes the key from a single copied node.
                return fail(nodePath, key, "only an entry of a \"children\" list repeats");
            } else if (key == "name") {
                // Only checked here; the node got its name when it was created.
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
                    if (!addComponent(node, c, nodePath, bindRoot, merge)) return false;
            } else if (key == "children") {
                if (!value.is_array()) return fail(nodePath, "children", "expected a list");
                for (auto& entry : value) {
                    if (!isRepeat(entry)) {
                        if (!buildChild(node, entry, nodePath, bindRoot, merge)) return false;
                        continue;
                    }
                    // The copies live with the builder: pending fields point into them.
                    json& copies = m_contents.emplace_back(json::array());
                    if (!expand(entry, copies, nodePath)) return false;
                    for (const json& child : copies)
                        if (!buildChild(node, child, nodePath, bindRoot, merge)) return false;
                }
            } else if (params && params->contains(key)) {
                // Applied above, before the node's own keys.
            } else if (!presetName.empty()) {
                return fail(nodePath, key, "unknown key (preset \"" + presetName + "\" takes " + paramList(params) + ")");
            } else {
                return fail(nodePath, key, "unknown key");
            }
        }
        return true;
    }

    // Returns false so that callers can report and leave in one statement. m_template is the
    // template being instantiated, also when the fault lies in a preset it uses.
    bool fail(const std::string& nodePath, const std::string& field, const std::string& why) {
        error = "template \"" + m_template + "\": node \"" + nodePath + "\"" +
                (field.empty() ? "" : ": field \"" + field + "\"") + ": " + why;
        return false;
    }

private:
    bool buildChild(Node& node, const json& child, const std::string& nodePath, Node* bindRoot, bool merge) {
        if (!child.is_object() || !child.contains("name") || !child["name"].is_string())
            return fail(nodePath, "children", "every child needs a \"name\"");
        std::string name = child["name"].get<std::string>();
        const std::string childPath = nodePath + "/" + name;
        // Merging looks for a direct child of that name first. A child that is not found is new,
        // and is built without merging unless it names a preset itself.
        if (Node* existing = merge ? childNamed(node, name) : nullptr) {
            // The existing child already has its content, so another template or preset would be
            // built on top of it.
            if (child.contains("template") || child.contains("preset"))
                return fail(childPath, child.contains("preset") ? "preset" : "template",
                            "the node comes from the preset; name a new child instead");
            // bindRoot stays that of the description being merged, so references written by the
            // user of a preset resolve from the user's template, not from the preset.
            return build(*existing, child, childPath, false, bindRoot, true);
        }
        Node& n = node.createChild(name);
        // A new child starts on the default layer whatever layer its parent has; its own "layer"
        // key may change that.
        n.setLayer(Layers::kDefault);
        return build(n, child, childPath, false, bindRoot);
    }

    // A repeat's copies, counted against the placement's limit.
    bool expand(const json& entry, json& copies, const std::string& nodePath) {
        const std::string path = nodePath + "/" + repeatName(entry);
        std::vector<json> out;
        if (auto e = expandRepeat(entry, out); !e.empty()) return fail(path, "repeat", e);
        // The total runs over the whole placement, including repeats inside presets. An outer
        // repeat of 100 whose copies each repeat 200 children makes 100 + 100 * 200 = 20100 copies
        // and is refused.
        m_copies += out.size();
        if (m_copies > kMaxCopies)
            return fail(path, "repeat", "more than " + std::to_string(kMaxCopies) + " repeated copies in one placement");
        for (json& c : out) copies.push_back(std::move(c));
        return true;
    }

    // Must list every key that build handles itself, because a parameter with such a name would be
    // ambiguous on the node that uses the preset.
    static bool isNodeKey(const std::string& key) {
        static const char* const kKeys[] = {"name",     "layer",  "active",     "position", "rotation", "scale",
                                            "template", "preset", "components", "children", "params",   "repeat"};
        for (const char* k : kKeys)
            if (key == k) return true;
        return false;
    }

    static std::string paramList(const json* params) {
        if (!params || params->empty()) return "no parameters";
        std::string out;
        for (auto& [key, value] : params->items()) out += (out.empty() ? "" : ", ") + key;
        return out;
    }

    // A preset's parameters: {"name": target or [targets]}, a target being "path:Class.field"
    // (a field of a component) or "path:key" (a node key); an empty path is the preset's root.
    static std::string checkParams(const json& params) {
        if (!params.is_object()) return "expected an object";
        for (auto& [key, value] : params.items()) {
            if (isNodeKey(key)) return "parameter \"" + key + "\" has the name of a node key";
            const bool ok = value.is_string() || (value.is_array() && !value.empty() &&
                                                  std::all_of(value.begin(), value.end(),
                                                              [](const json& t) { return t.is_string(); }));
            if (!ok) return "parameter \"" + key + "\": expected a target or a list of targets";
            for (const json& t : value.is_string() ? json::array({value}) : value)
                if (t.get<std::string>().find(':') == std::string::npos)
                    return "parameter \"" + key + "\": target \"" + t.get<std::string>() + "\" has no ':'";
        }
        return {};
    }

    // Sets one parameter's value at each of its targets, as if the node's description had
    // named that child, component and field.
    bool applyParam(Node& node, const std::string& preset, const std::string& name, const json& targets,
                    const json& value, const std::string& nodePath, bool isRoot, Node* bindRoot) {
        // Each target is turned into a small description that build merges into the node. For
        // "Box/Label:Text.size" and the value 20, the loop nests a child "Box" with a child
        // "Label", which gets a component of class "Text" with the field size set to 20. The split
        // is at the first ':' and then at the first '.'; with an empty path the skeleton describes
        // the node itself.
        for (const json& t : targets.is_string() ? json::array({targets}) : targets) {
            const std::string target = t.get<std::string>();
            const std::size_t colon = target.find(':');
            const std::string path = target.substr(0, colon), what = target.substr(colon + 1);
            auto bad = [&](const std::string& why) {
                return fail(nodePath, name, "preset \"" + preset + "\": target \"" + target + "\" " + why);
            };
            Node* at = path.empty() ? &node : node.find(path);
            // Must be checked before building, since a merge would quietly add a child that it
            // does not find. The component check below has the same reason.
            if (!at) return bad("names no node of the preset");
            json& skeleton = m_contents.emplace_back(json::object());
            json* leaf = &skeleton;
            for (std::size_t start = 0; !path.empty() && start <= path.size();) {
                std::size_t end = path.find('/', start);
                if (end == std::string::npos) end = path.size();
                (*leaf)["children"] = json::array({json{{"name", path.substr(start, end - start)}}});
                leaf = &(*leaf)["children"][0];
                start = end + 1;
            }
            if (const std::size_t dot = what.find('.'); dot != std::string::npos) {
                const std::string cls = what.substr(0, dot);
                const ClassDef* def = m_classes.find(cls);
                if (!def || !componentOf(*at, def)) return bad("names no component of the preset");
                (*leaf)["components"] = json::array({json{{"class", cls}, {"fields", {{what.substr(dot + 1), value}}}}});
            } else {
                // build expects three numbers for a place, so the value [40, 12] on a node at
                // depth 5 becomes [40, 12, 5].
                json v = value;
                // Two numbers for a place or a size keep the preset's depth.
                if ((what == "position" || what == "scale") && v.is_array() && v.size() == 2)
                    v.push_back(what == "position" ? at->localPosition().z : at->localScale().z);
                (*leaf)[what] = std::move(v);
            }
            // Passing isRoot on sends an "active" aimed at the root to rootActive. The caller's
            // bindRoot makes a reference given as a parameter resolve from the template that
            // supplied the value.
            if (!build(node, skeleton, nodePath, isRoot, bindRoot, true)) return false;
        }
        return true;
    }

    // A preset's parameters with those of the presets it stands on; its own win.
    const json* presetParams(const json& root) {
        std::vector<const json*> chain;
        // Keeps the loaded presets alive while chain holds plain pointers into them.
        std::vector<std::shared_ptr<const Template>> bases;
        // Follows each preset to the one it stands on; the length limit ends a cycle.
        for (const json* r = &root; r && chain.size() <= static_cast<std::size_t>(kMaxNesting);) {
            chain.push_back(r);
            if (!r->contains("preset") || !(*r)["preset"].is_string() || !m_loader) break;
            auto base = m_loader(std::string(kPresetFolder) + (*r)["preset"].get<std::string>());
            if (!base) break;
            r = &base->root();
            bases.push_back(std::move(base));
        }
        json& all = m_contents.emplace_back(json::object());
        // Walks from the furthest base to the preset itself, so a nearer declaration replaces one
        // of the same name. The result is a copy in m_contents, which outlives the presets loaded
        // here.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if ((*it)->contains("params") && (**it)["params"].is_object())
                for (auto& [key, value] : (**it)["params"].items()) all[key] = value;
        return &all;
    }

    static Node* childNamed(Node& node, const std::string& name) {
        for (Node* k : node.children())
            if (k->name() == name) return k;
        return nullptr;
    }

    // Compares registered classes by the component's actual type and returns the first match, so a
    // second component of the same class cannot be reached by a merge.
    Component* componentOf(Node& node, const ClassDef* def) const {
        for (Component* c : node.components())
            if (m_classes.findByType(typeid(*c)) == def) return c;
        return nullptr;
    }

    // The named template's root as this node: its place, components and children; its name
    // and its own active flag stay the child's.
    bool buildContent(Node& node, const json& desc, const std::string& nodePath) {
        if (!desc.is_object()) return fail(nodePath, "template", "a node must be a JSON object");
        // Pending fields point into the copy until they are bound: it lives with the builder.
        json& content = m_contents.emplace_back(desc);
        // The name would only be checked, but a kept "active" would overwrite rootActive, because
        // the content is built as a root.
        content.erase("name");
        content.erase("active");
        return build(node, content, nodePath, true, &node);
    }

    bool addComponent(Node& node, const json& desc, const std::string& nodePath, Node* bindRoot, bool merge) {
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
        // On a preset's node the preset's component of that class takes the values.
        Component* existing = merge ? componentOf(node, def) : nullptr;
        Component& c = existing ? *existing : node.addComponent(def->create());
        // A preset's component keeps its enabled state unless the description mentions it. A new
        // component is touched only when it is to be disabled.
        if (existing ? desc.contains("enabled") : !enabled) c.setEnabled(enabled);
        // Fields wait because they may refer to nodes that are built later. A component can be
        // listed several times: first with the preset's fields, then the parameters', then the
        // node's own, and they are parsed in that order.
        if (fields) pending.push_back({&c, def, fields, nodePath, bindRoot});
        return true;
    }

    const ComponentClasses& m_classes;
    std::string m_template;
    Loader m_loader;
    // Raised around each buildContent call and lowered again, so it measures depth, not the number
    // of templates used.
    int m_nesting = 0;
    std::size_t m_copies = 0;
    // Has to be a container with stable addresses: pending fields, parameters and repeat copies
    // all point into earlier elements while new ones are added.
    std::list<json> m_contents;
};

}  // namespace

// The staged tree must not be used after this call; staged is null when nothing was created yet.
Node* Templates::fail(Node* staged, std::string message) {
    m_lastError = std::move(message);
    Log::error("Templates: " + m_lastError);
    if (staged) staged->destroyNow();
    return nullptr;
}

void Templates::place(Node& root, Node* parent, const Placement& placement, bool active) {
    // A clone is built as a root and gets its parent here, while instantiate has already created
    // its root under the parent. This comes before the local values below, which are meant
    // relative to that parent.
    if (parent && root.parent() != parent) root.setParent(parent, false);
    // A parent on a layer other than the default puts the whole tree on its layer, over any layers
    // the template or the source had set.
    if (parent && parent->layer() != Layers::kDefault) root.setLayerRecursiveForced(parent->layer());
    if (placement.position) root.setLocalPosition(*placement.position);
    if (placement.eulerAngles) root.setLocalEulerAngles(*placement.eulerAngles);
    if (placement.scale) root.setLocalScale(*placement.scale);
    // Activation comes last, when fields, layer and place are final.
    if (active) root.setActive(true);
}

Node* Templates::instantiate(const Template& tmpl, Node* parent, const Placement& placement) {
    m_lastError.clear();
    const json& desc = tmpl.root();
    // Without a "name" of its own the root is called after the last step of the path:
    // "Prefabs/Manager" gives "Manager". With no '/' in the path, rfind gives npos and adding 1
    // wraps to 0, so the whole path is used.
    std::string name = tmpl.path().substr(tmpl.path().rfind('/') + 1);
    if (desc.is_object() && desc.contains("name") && desc["name"].is_string()) name = desc["name"].get<std::string>();
    Node& root = parent ? parent->createChild(name) : m_scene.createRoot(name);
    // Staged inactive: nothing wakes until every field is bound.
    root.setActive(false);
    root.setLayer(Layers::kDefault);
    Builder b(m_classes, tmpl.path(), [this](std::string_view path) { return m_resources.loadTemplate(path); });
    if (!b.build(root, desc, name, true)) return fail(&root, b.error);
    // The second pass: all nodes exist now. Each entry gets its own context, because fields from a
    // preset and fields from the outer template resolve their paths from different roots.
    for (auto& p : b.pending) {
        BindContext ctx(*p.bindRoot);
        for (auto& [key, value] : p.fields->items()) {
            const ClassDef::Field* f = p.def->field(key);
            if (!f) {
                b.fail(p.nodePath, p.def->name() + "." + key, "no such field");
                return fail(&root, b.error);
            }
            // parse reports through its text, and empty means success. One bad field fails the
            // whole placement, so callers never receive a partly bound tree.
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
    // Holding tmpl until the other overload returns keeps the JSON alive that pending fields point
    // into.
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
    // A lambda has no name for itself inside its body, so it takes itself as the first argument in
    // order to recurse. The root's active flag is left out here and handed to place at the end.
    auto copyTree = [&](auto& self, const Node& from, Node& to, bool isRoot) -> bool {
        ctx.nodes[&from] = &to;
        to.setLayer(from.layer());
        to.setLocalPosition(from.localPosition());
        to.setLocalRotation(from.localRotation());
        to.setLocalScale(from.localScale());
        if (!isRoot) to.setActive(from.activeSelf());
        for (Component* c : from.components()) {
            const ClassDef* def = m_classes.findByType(typeid(*c));
            // An unregistered class gives no way to create the copy, so the clone fails as a whole
            // instead of losing a component.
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
    // Runs after the whole tree is copied, so a reference to a node or component further on in the
    // tree finds its counterpart in ctx.
    for (auto& c : copies)
        for (auto& f : c.def->fields()) f.copy(*c.from, *c.to, ctx);
    place(root, parent, placement, source.activeSelf());
    return &root;
}

}  // namespace platform::res
