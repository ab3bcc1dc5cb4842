#pragma once
// Repeated nodes in templates: one entry of a "children" list that stands for several copies.
//
//   {"name": "Day{i}",
//    "repeat": {"count": 28, "from": 1, "step": [90, 0], "wrap": 7, "wrapStep": [0, -90],
//               "values": {"gift": ["木材", "铁矿", ...]},        // one per copy
//               "overrides": {"3": {"active": true}}},            // by index
//    "position": [-300, 150, 0],
//    "children": [{"name": "Day", "preset": "Label", "text": "{i}"}]}
//
// The entry's other keys are the node that is copied. In every copy, "{i}" in any text (names,
// references, labels) is the copy's index, "from" (default 0) to "from" + count - 1, and "{gift}"
// its entry of the values list; a text that is only "{gift}" takes the value as written, so a
// value may be a number or a list. "index" names the index other than "i". The name must hold
// the index.
//
// Places: "step" (2 or 3 numbers) moves copy k by k times the step from the node's position;
// with "wrap": n, every n copies start over, moved by "wrapStep" each time (a grid). Or
// "positions": one entry per copy (2 or 3 numbers), added to the node's position (0 when it has
// none); "count" may then be left out. Two numbers keep z.
//
// "overrides" merges keys into single copies, named by index, as a node merges into its preset:
// a component of a class the copy has takes the listed fields, a child of a name it has takes
// the child's keys (a repeated child is named by its pattern, and its "repeat" takes the listed
// keys, its overrides copy by copy), anything else is set or added. Overrides are merged before
// the placeholders are filled in.
//
// A group repeats several siblings together, in their order:
//   {"repeat": {"count": 24, "step": [0, -26]},
//    "nodes": [{"name": "Caption{i}", ...}, {"name": "Value{i}", ...}]}
// its places move every node alike; an override is a list of nodes merged by name.
//
// Repeats nest: a repeat inside a copy is expanded when that copy is built; it sees the outer
// index and values, except the names it declares itself.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::res {

// The most copies one repeat makes.
inline constexpr int kMaxRepeatCount = 1000;

// Whether a "children" entry is a repeat.
bool isRepeat(const nlohmann::json& entry);

// The nodes a repeat stands for, each with its place, override and placeholders filled in;
// nested repeats stay as they are. Returns "" or what is wrong with the repeat.
std::string expandRepeat(const nlohmann::json& entry, std::vector<nlohmann::json>& copies);

// The name a repeat is known by in errors: its pattern, or that of its group's first node.
std::string repeatName(const nlohmann::json& entry);

}  // namespace platform::res
