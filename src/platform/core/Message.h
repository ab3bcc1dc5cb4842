#pragma once
// Calls by name. Each component class declares, in one table, the member
// functions that may be called by name; a call reaches every component of a
// node whose table has the name, disabled components and inactive nodes included.
//
//   class Door : public platform::Component {
//       TK_MESSAGES(Door, platform::Component) {
//           t.on("OnClick", &Door::onClick);
//           t.on("OnPress", &Door::onPress);      // void onPress(bool)
//       }
//       ...
//   };

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace platform {

// A struct or other shared object passed by a call; the receiver names the type it takes.
struct StructArg {
    std::shared_ptr<void> value;
    std::type_index type = typeid(void);

    template <class S>
    static StructArg of(std::shared_ptr<S> p) {
        return {std::static_pointer_cast<void>(std::move(p)), typeid(S)};
    }
    template <class S>
    std::shared_ptr<S> as() const {
        if (type != typeid(S)) return nullptr;
        return std::static_pointer_cast<S>(value);
    }
};

// Vector carries a point or delta (drag deltas of touch messages).
enum class ArgKind { None, Int, Bool, Float, Text, Node, Component, Struct, Vector };
const char* argKindName(ArgKind kind);

// The argument of a call by name: nothing, or one value of the kinds above.
class Arg {
public:
    Arg() = default;
    Arg(int v) : m_value(v) {}                   // NOLINT
    Arg(bool v) : m_value(v) {}                  // NOLINT
    Arg(float v) : m_value(v) {}                 // NOLINT
    Arg(double v) : m_value(static_cast<float>(v)) {}  // NOLINT
    Arg(std::string v) : m_value(std::move(v)) {}       // NOLINT
    Arg(const char* v) : m_value(std::string(v)) {}     // NOLINT
    Arg(std::string_view v) : m_value(std::string(v)) {}  // NOLINT
    Arg(const Node* v) : m_value(NodeRef(v)) {}   // NOLINT
    Arg(NodeRef v) : m_value(std::move(v)) {}     // NOLINT
    Arg(ComponentHandle v) : m_value(std::move(v)) {}  // NOLINT
    template <class C>
        requires std::is_base_of_v<Component, C>
    Arg(C* v) : m_value(ComponentHandle(v)) {}  // NOLINT
    Arg(StructArg v) : m_value(std::move(v)) {}   // NOLINT
    Arg(Vec3 v) : m_value(v) {}                   // NOLINT
    template <class S>
    Arg(std::shared_ptr<S> v) : m_value(StructArg::of(std::move(v))) {}  // NOLINT

    ArgKind kind() const { return static_cast<ArgKind>(m_value.index()); }
    template <class V>
    const V* getIf() const { return std::get_if<V>(&m_value); }

private:
    // Alternatives in ArgKind order.
    std::variant<std::monostate, int, bool, float, std::string, NodeRef, ComponentHandle, StructArg, Vec3> m_value;
};

class Component;

namespace detail {

template <class A>
struct ArgTraits;
template <>
struct ArgTraits<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static bool take(const Arg& a, int& out) { return a.getIf<int>() && (out = *a.getIf<int>(), true); }
};
template <>
struct ArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool take(const Arg& a, bool& out) { return a.getIf<bool>() && (out = *a.getIf<bool>(), true); }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static bool take(const Arg& a, float& out) { return a.getIf<float>() && (out = *a.getIf<float>(), true); }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::Text;
    static bool take(const Arg& a, std::string& out) {
        return a.getIf<std::string>() && (out = *a.getIf<std::string>(), true);
    }
};
template <>
struct ArgTraits<Vec3> {
    static constexpr ArgKind kind = ArgKind::Vector;
    static bool take(const Arg& a, Vec3& out) { return a.getIf<Vec3>() && (out = *a.getIf<Vec3>(), true); }
};
template <>
struct ArgTraits<Node*> {
    static constexpr ArgKind kind = ArgKind::Node;
    static bool take(const Arg& a, Node*& out) { return a.getIf<NodeRef>() && (out = a.getIf<NodeRef>()->get()); }
};
template <class U>
    requires std::is_base_of_v<Component, U>
struct ArgTraits<U*> {
    static constexpr ArgKind kind = ArgKind::Component;
    static bool take(const Arg& a, U*& out) {
        auto* h = a.getIf<ComponentHandle>();
        if (!h) return false;
        out = dynamic_cast<U*>(h->get());
        return out != nullptr;
    }
};
template <class S>
struct ArgTraits<std::shared_ptr<S>> {
    static constexpr ArgKind kind = ArgKind::Struct;
    static bool take(const Arg& a, std::shared_ptr<S>& out) {
        auto* s = a.getIf<StructArg>();
        if (!s) return false;
        out = s->as<S>();
        return out != nullptr;
    }
};

}  // namespace detail

class MessageTable {
public:
    struct Entry {
        ArgKind kind = ArgKind::None;
        // Runs the handler when it takes this argument; false when it does not.
        std::function<bool(Component&, const Arg&)> call;
    };

    explicit MessageTable(const MessageTable* base = nullptr) : m_base(base) {}

    template <class C>
    MessageTable& on(std::string name, void (C::*fn)()) {
        m_entries[std::move(name)].push_back({ArgKind::None, [fn](Component& c, const Arg&) {
                                                  (static_cast<C&>(c).*fn)();
                                                  return true;
                                              }});
        return *this;
    }
    template <class C, class P>
    MessageTable& on(std::string name, void (C::*fn)(P)) {
        using A = std::remove_cvref_t<P>;
        m_entries[std::move(name)].push_back({detail::ArgTraits<A>::kind, [fn](Component& c, const Arg& arg) {
                                                  A value{};
                                                  if (!detail::ArgTraits<A>::take(arg, value)) return false;
                                                  (static_cast<C&>(c).*fn)(value);
                                                  return true;
                                              }});
        return *this;
    }

    // The entries of a name: this class's own when it declares the name, else its base's.
    const std::vector<Entry>* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

private:
    const MessageTable* m_base;
    std::map<std::string, std::vector<Entry>, std::less<>> m_entries;
};

// Calls one component's handler of that name with the argument. A handler taking
// exactly the argument's kind wins; a handler without a parameter takes any argument.
// Returns false when the table has no entry or no entry takes the argument
// (the latter logged at debug level).
bool callByName(Component& component, std::string_view name, const Arg& arg = {});

// Every component of the node, in component order. None having it is no error.
// Returns how many handlers ran.
int sendMessage(Node& node, std::string_view name, const Arg& arg = {});
// The node and all its descendants, parents before children.
int broadcastMessage(Node& node, std::string_view name, const Arg& arg = {});

}  // namespace platform

// Declares a component class's table; the body that follows fills `t`.
#define TK_MESSAGES(Class, Base)                                                         \
public:                                                                                  \
    static const ::platform::MessageTable& staticMessageTable() {                        \
        static const ::platform::MessageTable table = [] {                               \
            ::platform::MessageTable t(&Base::staticMessageTable());                     \
            Class::declareMessages(t);                                                   \
            return t;                                                                    \
        }();                                                                             \
        return table;                                                                    \
    }                                                                                    \
    const ::platform::MessageTable& messageTable() const override { return staticMessageTable(); } \
    static void declareMessages([[maybe_unused]] ::platform::MessageTable& t)
