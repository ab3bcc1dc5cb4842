#pragma once
// What the files of handler rows share: the names their rows use, and the row that only hands
// its response to a screen.

#include "data/cache/GameCache.h"
#include "dispatch/Handlers.h"

#include <memory>

// The namespaces the aliases below name.
namespace com::varn::manager::targets {}
namespace com::varn::messages {}

namespace com::varn::io::handlers {

namespace msg = com::varn::messages;
namespace tg = com::varn::manager::targets;
using com::varn::data::cache::GameCache;
using Struct = std::shared_ptr<protocol::TBase>;

// How a row reaches its screen: only an open one (find), opening it (open), or the open one and
// only when none is, opening it (findOrOpen).
enum class Reach { Shown, Opened, ShownOrOpened };

// The row of a response M that only a screen shows: the screen of that id, reached through
// interface V, takes it as its response; without one nothing happens.
template <class M, class V, int Id, Reach How = Reach::Shown>
void toScreen(ResponseParser&, const Struct& response) {
    auto s = as<M>(response);
    V* view = nullptr;
    if constexpr (How == Reach::Shown) view = find<V>(Id);
    else if constexpr (How == Reach::Opened) view = open<V>(Id);
    else view = findOrOpen<V>(Id);
    if (view) view->setResponse(s);
}

}  // namespace com::varn::io::handlers
