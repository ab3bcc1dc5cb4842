/*
 * Finds handlers in a component's message table and runs them, for one component, one node or a
 * whole subtree. broadcastMessage calls sendMessage for each node, which calls callByName for each
 * component. Both collect handles before the first handler runs, because a handler may destroy
 * nodes or components that are still to come. The counts returned are of components that ran a
 * handler.
 */
#include "platform/core/Message.h"

#include <exception>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace platform {

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Int: return "int";
        case ArgKind::Bool: return "bool";
        case ArgKind::Float: return "float";
        case ArgKind::Text: return "text";
        case ArgKind::Node: return "node";
        case ArgKind::Component: return "component";
        case ArgKind::Struct: return "struct";
        case ArgKind::Vector: return "vector";
    }
    return "?";
}

const std::vector<MessageTable::Entry>* MessageTable::find(std::string_view name) const {
    // The nearest table with the name ends the search, so a class that declares a name hides all
    // of its base's entries for it, whatever their argument kinds.
    for (const MessageTable* t = this; t; t = t->m_base) {
        auto it = t->m_entries.find(name);
        if (it != t->m_entries.end()) return &it->second;
    }
    return nullptr;
}

bool callByName(Component& component, std::string_view name, const Arg& arg) {
    const auto* entries = component.messageTable().find(name);
    if (!entries) return false;
    // A handler that throws still counts as run: the exception is logged here, the result is true,
    // and neither another overload nor the next component is held back by it.
    auto run = [&](const MessageTable::Entry& e) {
        try {
            return e.call(component, arg);
        } catch (const std::exception& ex) {
            Log::exception("Message: " + std::string(name) + " on " + component.node().path() + " failed: " + ex.what());
        } catch (...) {
            Log::exception("Message: " + std::string(name) + " on " + component.node().path() + " failed");
        }
        return true;
    };
    // An entry of the right kind can still refuse, for example when a component is not of the
    // class its parameter asks for. The loop then goes on to the next entry, and finally to a
    // handler without a parameter.
    if (arg.kind() != ArgKind::None)
        for (const auto& e : *entries)
            if (e.kind == arg.kind() && run(e)) return true;
    for (const auto& e : *entries)
        if (e.kind == ArgKind::None) return run(e);
    Log::debug("Message: " + std::string(name) + " on " + component.node().path() + " takes no " +
               argKindName(arg.kind()) + " argument; skipped");
    return false;
}

int sendMessage(Node& node, std::string_view name, const Arg& arg) {
    std::vector<ComponentHandle> list;
    for (Component* c : node.components()) list.push_back(c->ref());
    int ran = 0;
    for (auto& h : list)
        if (Component* c = h.get(); c && callByName(*c, name, arg)) ++ran;
    return ran;
}

int broadcastMessage(Node& node, std::string_view name, const Arg& arg) {
    // Parents before children, depth first.
    std::vector<NodeRef> order;
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        order.push_back(n->ref());
        // Pushed last to first, so the first child is popped first and its whole subtree precedes
        // the second child.
        for (std::size_t i = n->childCount(); i-- > 0;) stack.push_back(n->child(i));
    }
    int ran = 0;
    for (auto& r : order)
        if (Node* n = r.get()) ran += sendMessage(*n, name, arg);
    return ran;
}

}  // namespace platform
