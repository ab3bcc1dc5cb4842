#pragma once
// Places copies of templates (layout files) and clones of live nodes.
//
// A template file is one JSON object for its root node:
//   {
//     "name": "Dialog",            // default: the last step of the template path
//     "layer": "Dialog",           // a layer name (see platform::Layers); default "Default"
//     "active": true,              // default true
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],   // local; Euler degrees
//     "components": [
//       {"class": "Button", "enabled": true, "fields": {"keyEvent": 3, "target": {"node": "Body/Ok"}}}
//     ],
//     "children": [ { "name": "Body", ... },
//                   { "name": "Prompt", "template": "Prefabs/boot/PrivancyView", "active": false } ]
//   }
// A child with "template" is a copy of that template's root under the child's name: its
// place, components and children, with references resolved from that copy; the child's own
// keys then add to it. Templates nest at most 8 deep.
//
// A node with "preset": "Button" stands on the template "Presets/Button": its content is
// built first, then the preset's parameters the node sets, then the node's own keys, which
// merge: a component whose class the node already has takes the listed fields, a child
// whose name it already has takes the child's keys, anything else is added. A preset's root
// declares its parameters, each naming one or more targets, "path:Class.field" or
// "path:key" (an empty path is the preset's root):
//   "params": {"label": "Label:UILabel.text", "size": [":BoxCollider.size", "Back:scale"]}
// A two-number value for a position or a scale keeps the preset's z. The preset's own
// references resolve inside it, the node's from the template that names the preset. An
// unknown preset, parameter, key or field fails like any other mistake.
//
// A child with "repeat" stands for several copies of itself (or of a group of siblings): a
// count, a name pattern with the index ("Day{i}"), a step or a list of positions, per-copy
// values and overrides (see Repeats.h). The copies are built like children written out by
// hand; one placement makes at most 20000 of them.
// Unknown keys, unknown classes, unknown fields, values of the wrong type and
// references that do not resolve fail the whole placement: nothing is placed and
// the error (template, node path, class and field) is logged and kept in lastError().
//
// Placing returns after awake and enable ran on the copy's active nodes, before
// start. A parent on a layer other than "Default" puts the copy's whole tree on
// its layer.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/ComponentClasses.h"
#include "platform/res/Resources.h"

namespace platform::res {

// Local values for the placed copy; unset ones keep the template's (or the source's).
struct Placement {
    std::optional<Vec3> position = std::nullopt;
    std::optional<Vec3> eulerAngles = std::nullopt;
    std::optional<Vec3> scale = std::nullopt;

    static Placement at(Vec3 localPosition) { return Placement{localPosition, std::nullopt, std::nullopt}; }
};

class Templates {
public:
    Templates(Scene& scene, const ComponentClasses& classes, Resources& resources)
        : m_scene(scene), m_classes(classes), m_resources(resources) {}

    // Null parent: a new root. Returns null on failure.
    Node* instantiate(const Template& tmpl, Node* parent, const Placement& placement = {});
    // Loads by path first; a missing template gives null (logged as an error).
    Node* instantiate(std::string_view path, Node* parent, const Placement& placement = {});
    // A copy of a live node and its subtree with every registered component and
    // its declared fields; references into the subtree point at the copies.
    // Fails (null) when a component's class is not registered.
    Node* clone(const Node& source, Node* parent, const Placement& placement = {});

    const std::string& lastError() const { return m_lastError; }

private:
    Node* fail(Node* staged, std::string message);
    void place(Node& root, Node* parent, const Placement& placement, bool active);

    Scene& m_scene;
    const ComponentClasses& m_classes;
    Resources& m_resources;
    std::string m_lastError;
};

}  // namespace platform::res
