/*
 * Turns one repeat entry into the finished JSON of its copies; it works on JSON alone and creates
 * no nodes. expandRepeat checks the entry first and builds second, so an error return leaves the
 * caller's list as it was. Each copy then goes through three steps in a fixed order: it gets its
 * place, its override is merged in, and its placeholders are filled from a Scope made for that
 * copy. Substitution and merging are both recursive, so they reach children at any depth.
 */
#include "platform/res/Repeats.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace platform::res {
namespace {

using json = nlohmann::json;
using Vec = std::array<double, 3>;

// What one copy fills in: the index as text, each value as written.
using Scope = std::map<std::string, json, std::less<>>;

// Keeping braces out of names lets substituteText take the first '}' after a '{' as the end of a
// placeholder. The cast is needed because isdigit is undefined for negative char values.
bool isName(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// The names a repeat declares: its index and its values.
std::set<std::string> declared(const json& entry) {
    // Runs on nested repeats that expandRepeat has not checked yet, so wrong types are passed over
    // here. The default "i" must match the one in expandRepeat.
    std::set<std::string> out;
    const json& repeat = entry["repeat"];
    if (!repeat.is_object()) return out;
    out.insert(repeat.contains("index") && repeat["index"].is_string() ? repeat["index"].get<std::string>() : "i");
    if (repeat.contains("values") && repeat["values"].is_object())
        for (auto& [name, list] : repeat["values"].items()) out.insert(name);
    return out;
}

json substitute(const json& v, const Scope& scope);

json substituteText(const std::string& s, const Scope& scope) {
    // A text that is one placeholder and nothing else returns the stored JSON: "{n}" with n = 5
    // becomes the number 5, not "5". The search for a second '{' keeps a text such as "{a}{b}" out
    // of this branch.
    if (s.size() > 2 && s.front() == '{' && s.back() == '}' && s.find('{', 1) == std::string::npos) {
        auto it = scope.find(std::string_view(s).substr(1, s.size() - 2));
        if (it != scope.end()) return it->second;
    }
    std::string out;
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t open = s.find('{', at);
        const std::size_t close = open == std::string::npos ? open : s.find('}', open + 1);
        if (close == std::string::npos) {
            out.append(s, at, std::string::npos);
            break;
        }
        out.append(s, at, open - at);
        auto it = scope.find(std::string_view(s).substr(open + 1, close - open - 1));
        // An unknown name stays as written, and only its '{' is consumed, so a placeholder further
        // in is still found: with i = 3, "{a{i}" first looks up "a{i", then gives "{a3".
        if (it == scope.end()) {
            out += '{';
            at = open + 1;
            continue;
        }
        // Values that are not text are written as JSON. Inserted text is not scanned again, since
        // the search resumes after the '}'.
        out += it->second.is_string() ? it->second.get<std::string>() : it->second.dump();
        at = close + 1;
    }
    return out;
}

// The children of a node: a repeat among them keeps the names it declares for itself.
json substituteChildren(const json& list, const Scope& scope) {
    json out = json::array();
    for (const json& entry : list) {
        if (!isRepeat(entry)) {
            out.push_back(substitute(entry, scope));
            continue;
        }
        // An inner "{i}" has to survive until the inner repeat is expanded, so the names it
        // declares are hidden for its whole entry. Outer values under other names still reach the
        // inner settings: "count": "{n}" can become a number here.
        Scope outer = scope;
        for (const std::string& name : declared(entry)) outer.erase(name);
        out.push_back(substitute(entry, outer));
    }
    return out;
}

json substitute(const json& v, const Scope& scope) {
    if (scope.empty()) return v;
    if (v.is_string()) return substituteText(v.get<std::string>(), scope);
    if (v.is_array()) {
        json out = json::array();
        for (const json& x : v) out.push_back(substitute(x, scope));
        return out;
    }
    if (v.is_object()) {
        json out = json::object();
        // Keys are copied as they are; placeholders are filled only in values.
        for (auto& [key, x] : v.items())
            out[key] = (key == "children" || key == "nodes") && x.is_array() ? substituteChildren(x, scope)
                                                                                : substitute(x, scope);
        return out;
    }
    return v;
}

void mergeNode(json& node, const json& patch);

// Entries of a patch merge into the first entry of their name (their class, for components),
// or are added.
void mergeList(json& list, const json& patch, const char* key) {
    // The search covers entries added by this same loop, so two patch entries with one new name
    // end up as one entry. A patch entry without a text under the key is appended.
    for (const json& p : patch) {
        auto it = std::find_if(list.begin(), list.end(), [&](const json& b) {
            return p.is_object() && b.is_object() && p.contains(key) && p[key].is_string() && b.contains(key) &&
                   b[key] == p[key];
        });
        if (it == list.end()) {
            list.push_back(p);
        } else if (std::string_view(key) == "name") {
            mergeNode(*it, p);
        } else {
            for (auto& [k, v] : p.items()) {
                // Fields are merged one level deep: a field that is itself an object is replaced
                // whole, as is any other component key.
                if (k == "fields" && v.is_object() && it->contains("fields") && (*it)["fields"].is_object())
                    (*it)["fields"].update(v);
                else
                    (*it)[k] = v;
            }
        }
    }
}

void mergeNode(json& node, const json& patch) {
    for (auto& [key, v] : patch.items()) {
        json* b = node.contains(key) ? &node[key] : nullptr;
        if ((key == "children" || key == "nodes") && b && b->is_array() && v.is_array()) {
            mergeList(*b, v, "name");
        } else if (key == "components" && b && b->is_array() && v.is_array()) {
            mergeList(*b, v, "class");
        } else if (key == "repeat" && b && b->is_object() && v.is_object()) {
            for (auto& [k, x] : v.items()) {
                // A patch for copy "3" replaces an earlier "3" whole and leaves the overrides of
                // the other copies alone.
                if (k == "overrides" && x.is_object() && b->contains(k) && (*b)[k].is_object())
                    (*b)[k].update(x);
                else
                    (*b)[k] = x;
            }
        } else {
            node[key] = v;
        }
    }
}

std::optional<Vec> vec(const json& j, std::size_t minCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > 3) return std::nullopt;
    Vec out{0, 0, 0};
    for (std::size_t a = 0; a < j.size(); ++a) {
        if (!j[a].is_number()) return std::nullopt;
        out[a] = j[a].get<double>();
    }
    return out;
}

std::optional<long long> whole(const json& repeat, const char* key, long long fallback) {
    if (!repeat.contains(key)) return fallback;
    const json& v = repeat[key];
    if (!v.is_number_integer()) return std::nullopt;
    return v.get<long long>();
}

}  // namespace

bool isRepeat(const json& entry) { return entry.is_object() && entry.contains("repeat"); }

std::string repeatName(const json& entry) {
    const json* node = &entry;
    if (entry.is_object() && entry.contains("nodes") && entry["nodes"].is_array() && !entry["nodes"].empty())
        node = &entry["nodes"][0];
    return node->is_object() && node->contains("name") && (*node)["name"].is_string()
               ? (*node)["name"].get<std::string>()
               : "";
}

std::string expandRepeat(const json& entry, std::vector<json>& copies) {
    if (!isRepeat(entry)) return "not a repeat";
    const json& repeat = entry["repeat"];
    if (!repeat.is_object()) return "expected an object";
    static const char* const kKeys[] = {"count", "from",      "index",     "step",
                                        "wrap",  "wrapStep", "positions", "values", "overrides"};
    for (const auto& item : repeat.items()) {
        const std::string& key = item.key();
        if (std::none_of(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; }))
            return "unknown key \"" + key + "\"";
    }

    // The nodes that are copied: the entry itself, or its group.
    const bool group = entry.contains("nodes");
    json bodies = json::array();
    if (group) {
        if (entry.size() != 2 || !entry["nodes"].is_array() || entry["nodes"].empty())
            return "a repeated group has only \"repeat\" and a list of \"nodes\"";
        bodies = entry["nodes"];
    } else {
        json body = entry;
        body.erase("repeat");
        bodies.push_back(std::move(body));
    }
    const std::string index = repeat.contains("index") && repeat["index"].is_string() ? repeat["index"].get<std::string>() : "i";
    if (repeat.contains("index") && (!repeat["index"].is_string() || !isName(index)))
        return "index: expected a name of letters, digits and '_'";
    // The index in the name keeps the copies' names apart, which matters because overrides and
    // presets find nodes by name.
    for (const json& b : bodies)
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string() ||
            b["name"].get<std::string>().find("{" + index + "}") == std::string::npos)
            return "every repeated node needs a name with \"{" + index + "}\" in it";

    // How many copies, and where.
    const json* positions = repeat.contains("positions") ? &repeat["positions"] : nullptr;
    if (positions && !positions->is_array()) return "positions: expected a list";
    if (positions && repeat.contains("step")) return "a repeat takes a step or a list of positions, not both";
    if (!positions && !repeat.contains("count")) return "count: missing (or a list of positions)";
    // With positions the count defaults to their number, so an empty list gives 0 and fails the
    // range check.
    const auto count = whole(repeat, "count", positions ? static_cast<long long>(positions->size()) : 0);
    if (!count || *count < 1 || *count > kMaxRepeatCount)
        return "count: expected a whole number from 1 to " + std::to_string(kMaxRepeatCount);
    if (positions && static_cast<long long>(positions->size()) != *count)
        return "positions: " + std::to_string(positions->size()) + " for " + std::to_string(*count) + " copies";
    const auto from = whole(repeat, "from", 0);
    // The bounds keep *from + k far from overflow and the index at most 11 characters long
    // ("-1000000000"), which the length limit on override keys relies on.
    if (!from || *from < -1000000000 || *from > 1000000000) return "from: expected a whole number";
    const bool wraps = repeat.contains("wrap") || repeat.contains("wrapStep");
    if (wraps && !(repeat.contains("wrap") && repeat.contains("wrapStep") && repeat.contains("step")))
        return "wrap and wrapStep go together, with a step";
    // Without "wrap" a row is as long as the whole count, so k / *wrap is 0 for every copy and the
    // copies run along the step in one line.
    const auto wrap = whole(repeat, "wrap", *count);
    if (!wrap || *wrap < 1) return "wrap: expected a whole number from 1";
    std::optional<Vec> step, wrapStep = Vec{0, 0, 0};
    if (repeat.contains("step") && !(step = vec(repeat["step"], 2))) return "step: expected 2 or 3 numbers";
    if (repeat.contains("wrapStep") && !(wrapStep = vec(repeat["wrapStep"], 2))) return "wrapStep: expected 2 or 3 numbers";
    std::vector<Vec> offsets;
    if (positions)
        for (std::size_t k = 0; k < positions->size(); ++k) {
            auto p = vec((*positions)[k], 2);
            if (!p) return "positions: item " + std::to_string(k) + ": expected 2 or 3 numbers";
            offsets.push_back(*p);
        }
    std::vector<Vec> bases;
    // Bases are read before placeholders are filled, so with a step or positions a given position
    // must be three plain numbers. Otherwise it is left alone here and may itself be a
    // placeholder.
    if (step || positions)
        for (const json& b : bodies) {
            auto base = b.contains("position") ? vec(b["position"], 3) : Vec{0, 0, 0};
            if (!base) return "position: expected 3 numbers";
            bases.push_back(*base);
        }

    // Values and overrides.
    const json noValues = json::object();
    const json& values = repeat.contains("values") ? repeat["values"] : noValues;
    if (!values.is_object()) return "values: expected an object of lists";
    for (auto& [name, list] : values.items()) {
        // A value named like the index would overwrite the index when the scope is filled.
        if (!isName(name) || name == index) return "values: \"" + name + "\" is no name for a value";
        if (!list.is_array() || static_cast<long long>(list.size()) != *count)
            return "values: \"" + name + "\": expected a list of " + std::to_string(*count) + " values";
    }
    const json noOverrides = json::object();
    const json& overrides = repeat.contains("overrides") ? repeat["overrides"] : noOverrides;
    if (!overrides.is_object()) return "overrides: expected an object";
    for (auto& [key, patch] : overrides.items()) {
        long long k = 0;
        const bool number = !key.empty() && key.size() < 12 &&
                            std::all_of(key.begin() + (key[0] == '-' && key.size() > 1), key.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        if (number) k = std::stoll(key);
        // Comparing the number's text with the key admits only the spelling that the lookup by
        // `at` uses: "3" passes, "03" and "-0" do not. With from 1 and count 28, the keys run from
        // "1" to "28".
        if (!number || std::to_string(k) != key || k < *from || k >= *from + *count)
            return "overrides: \"" + key + "\" names no copy";
        if (group ? !patch.is_array() : !patch.is_object())
            return "overrides: \"" + key + "\": expected " + (group ? "a list of nodes" : "an object");
    }

    for (long long k = 0; k < *count; ++k) {
        const std::string at = std::to_string(*from + k);
        std::optional<Vec> offset;
        if (step) {
            // With wrap 7, step [90, 0] and wrapStep [0, -90], k = 9 is column 2 of row 1, so the
            // offset is (180, -90, 0). A node at [-300, 150, 0] lands at [-120, 60, 0].
            const double col = static_cast<double>(k % *wrap), row = static_cast<double>(k / *wrap);
            offset = Vec{};
            for (int a = 0; a < 3; ++a) (*offset)[a] = (*step)[a] * col + (*wrapStep)[a] * row;
        } else if (positions) {
            offset = offsets[static_cast<std::size_t>(k)];
        }
        json copy = bodies;
        if (offset)
            for (std::size_t b = 0; b < copy.size(); ++b)
                copy[b]["position"] = {bases[b][0] + (*offset)[0], bases[b][1] + (*offset)[1], bases[b][2] + (*offset)[2]};
        // Merging after the place is set lets an override's "position" replace the computed one.
        // The order also matters for groups: a merge may add nodes, and bases has no entry for
        // those.
        if (overrides.contains(at)) {
            if (group)
                mergeList(copy, overrides[at], "name");
            else
                mergeNode(copy[0], overrides[at]);
        }
        // Values are picked by k, not by the index: with from 1, copy "1" takes the first value.
        // The index goes in as text, so a lone "{i}" stays text.
        Scope scope{{index, at}};
        for (auto& [name, list] : values.items()) scope[name] = list[static_cast<std::size_t>(k)];
        for (const json& node : copy) copies.push_back(substitute(node, scope));
    }
    return {};
}

}  // namespace platform::res
