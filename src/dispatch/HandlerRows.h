#pragma once
// What the files of handler rows share: the names their rows use, and the row that only hands
// its response to an open screen.

#include "data/cache/GameCache.h"
#include "dispatch/Handlers.h"

#include <memory>

namespace com::varn::manager::targets {}
namespace com::varn::messages {}

namespace com::varn::io::handlers {

namespace msg = com::varn::messages;
namespace tg = com::varn::manager::targets;
using com::varn::data::cache::GameCache;
using Struct = std::shared_ptr<protocol::TBase>;

// The row of a response M that only a screen shows: the open screen of that id, reached
// through interface V, takes it as its response; with none open nothing happens.
template <class M, class V, int Id>
void toOpenScreen(ResponseParser&, const Struct& response) {
    auto s = as<M>(response);
    if (auto* view = find<V>(Id)) view->setResponse(s);
}

}  // namespace com::varn::io::handlers
