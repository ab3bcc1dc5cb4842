#pragma once
// The fixed list of component classes that templates may name, and the fields a
// template may set on each.
//
//   classes.add<Mover>("Mover")
//       .field("speed", &Mover::speed)        // int, float, double, bool, std::string, Vec3, Color
//       .field("path", &Mover::waypoints)     // std::vector of those
//       .field("target", &Mover::target)      // NodeRef: {"node": "A/B"}
//       .field("label", &Mover::label);       // ComponentRef<Label>: {"component": "A/B"}
//
// References name a node of the same template by path from its root ("" is the
// root); a component reference takes the first component of the field's class on
// that node. JSON null leaves a reference empty.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace platform::res {

// Resolves references while a template is bound or a node is cloned.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Binding: the node at a path of the template; null when there is none.
    virtual Node* nodeAt(std::string_view path) const = 0;
    // Cloning: the copy of a node / component of the source tree, or the same
    // object when it lies outside the source tree.
    virtual Node* mapNode(Node* n) const = 0;
    virtual Component* mapComponent(Component* c) const = 0;
};

namespace detail {

// Parses a JSON value into a field; returns an error text ("" when fine).
template <class T>
struct FieldCodec;

template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
struct FieldCodec<T> {
    static const char* typeName() { return std::is_integral_v<T> ? "integer" : "number"; }
    static std::string parse(const nlohmann::json& j, const FieldContext&, T& out) {
        if (std::is_integral_v<T> ? !j.is_number_integer() && !j.is_number_unsigned() : !j.is_number())
            return std::string("expected ") + typeName();
        out = j.get<T>();
        return {};
    }
    static void copy(const T& src, T& dst, const FieldContext&) { dst = src; }
};
template <>
struct FieldCodec<bool> {
    static std::string parse(const nlohmann::json& j, const FieldContext&, bool& out) {
        if (!j.is_boolean()) return "expected true or false";
        out = j.get<bool>();
        return {};
    }
    static void copy(const bool& src, bool& dst, const FieldContext&) { dst = src; }
};
template <>
struct FieldCodec<std::string> {
    static std::string parse(const nlohmann::json& j, const FieldContext&, std::string& out) {
        if (!j.is_string()) return "expected text";
        out = j.get<std::string>();
        return {};
    }
    static void copy(const std::string& src, std::string& dst, const FieldContext&) { dst = src; }
};
std::string parseFloats(const nlohmann::json& j, std::size_t minCount, std::size_t maxCount, float* out);
template <>
struct FieldCodec<Vec3> {
    static std::string parse(const nlohmann::json& j, const FieldContext&, Vec3& out) {
        float v[3] = {0, 0, 0};
        if (auto e = parseFloats(j, 2, 3, v); !e.empty()) return e;
        out = {v[0], v[1], v[2]};
        return {};
    }
    static void copy(const Vec3& src, Vec3& dst, const FieldContext&) { dst = src; }
};
// A colour: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
std::string parseColor(const nlohmann::json& j, Color& out);
template <>
struct FieldCodec<Color> {
    static std::string parse(const nlohmann::json& j, const FieldContext&, Color& out) { return parseColor(j, out); }
    static void copy(const Color& src, Color& dst, const FieldContext&) { dst = src; }
};
std::string referencePath(const nlohmann::json& j, const char* key, std::string& path);
template <>
struct FieldCodec<NodeRef> {
    static std::string parse(const nlohmann::json& j, const FieldContext& ctx, NodeRef& out) {
        if (j.is_null()) {
            out = {};
            return {};
        }
        std::string path;
        if (auto e = referencePath(j, "node", path); !e.empty()) return e;
        Node* n = ctx.nodeAt(path);
        if (!n) return "no node at \"" + path + "\"";
        out = n;
        return {};
    }
    static void copy(const NodeRef& src, NodeRef& dst, const FieldContext& ctx) { dst = ctx.mapNode(src.get()); }
};
template <class U>
struct FieldCodec<ComponentRef<U>> {
    static std::string parse(const nlohmann::json& j, const FieldContext& ctx, ComponentRef<U>& out) {
        if (j.is_null()) {
            out = {};
            return {};
        }
        std::string path;
        if (auto e = referencePath(j, "component", path); !e.empty()) return e;
        Node* n = ctx.nodeAt(path);
        if (!n) return "no node at \"" + path + "\"";
        U* c = n->getComponent<U>();
        if (!c) return "node \"" + path + "\" has no component of the field's class";
        out = c;
        return {};
    }
    static void copy(const ComponentRef<U>& src, ComponentRef<U>& dst, const FieldContext& ctx) {
        dst = dynamic_cast<U*>(ctx.mapComponent(src.get()));
    }
};
template <class E>
struct FieldCodec<std::vector<E>> {
    static std::string parse(const nlohmann::json& j, const FieldContext& ctx, std::vector<E>& out) {
        if (!j.is_array()) return "expected a list";
        std::vector<E> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            if (auto e = FieldCodec<E>::parse(j[i], ctx, values[i]); !e.empty())
                return "item " + std::to_string(i) + ": " + e;
        out = std::move(values);
        return {};
    }
    static void copy(const std::vector<E>& src, std::vector<E>& dst, const FieldContext& ctx) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) FieldCodec<E>::copy(src[i], dst[i], ctx);
    }
};

}  // namespace detail

class ClassDef {
public:
    struct Field {
        std::string name;
        std::function<std::string(Component&, const nlohmann::json&, const FieldContext&)> parse;
        std::function<void(const Component&, Component&, const FieldContext&)> copy;
    };

    const std::string& name() const { return m_name; }
    std::unique_ptr<Component> create() const { return m_create(); }
    const Field* field(std::string_view name) const;
    const std::vector<Field>& fields() const { return m_fields; }

protected:
    std::string m_name;
    std::function<std::unique_ptr<Component>()> m_create;
    std::vector<Field> m_fields;
};

template <class T>
class ClassBuilder : public ClassDef {
public:
    template <class C, class V>
    ClassBuilder& field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        m_fields.push_back({std::move(name),
                            [member](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
                                return detail::FieldCodec<V>::parse(j, ctx, static_cast<T&>(c).*member);
                            },
                            [member](const Component& src, Component& dst, const FieldContext& ctx) {
                                detail::FieldCodec<V>::copy(static_cast<const T&>(src).*member,
                                                            static_cast<T&>(dst).*member, ctx);
                            }});
        return *this;
    }

private:
    friend class ComponentClasses;
    explicit ClassBuilder(std::string name) {
        m_name = std::move(name);
        m_create = [] { return std::make_unique<T>(); };
    }
};

class ComponentClasses {
public:
    // Registers T under `name` (replacing an earlier class of that name).
    template <class T>
    ClassBuilder<T>& add(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        if (auto old = m_byName.find(name); old != m_byName.end())
            std::erase_if(m_byType, [&](const auto& e) { return e.second == old->second.get(); });
        auto def = std::unique_ptr<ClassBuilder<T>>(new ClassBuilder<T>(name));
        auto& ref = *def;
        m_byType[std::type_index(typeid(T))] = def.get();
        m_byName[std::move(name)] = std::move(def);
        return ref;
    }
    const ClassDef* find(std::string_view name) const;
    const ClassDef* findByType(std::type_index type) const;

private:
    std::map<std::string, std::unique_ptr<ClassDef>, std::less<>> m_byName;
    std::unordered_map<std::type_index, ClassDef*> m_byType;
};

}  // namespace platform::res
