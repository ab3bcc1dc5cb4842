/*
 * Acts on a single id: a showing map gets it marked, while a hidden or absent map has it pulled
 * out through GetResponse and discarded, with the count logged just for the absent one.
 */
#include "dispatch/ResponseAdapter.h"

#include "net/QueueCache.h"
#include "platform/core/Log.h"

#include <string>

namespace com::varn::io {

void ResponseAdapter::adapterTBase(std::int16_t msgType) {
    if (msgType != kWarEventId) return;
    IWarMapAdapter* map = warMap;
    if (map && map->inView()) {
        map->setGetResponseType(static_cast<std::uint8_t>(kWarEventId));
        return;
    }
    const auto dropped = m_queue.GetResponse(static_cast<std::uint8_t>(kWarEventId));
    if (!map)
        platform::Log::warning("ResponseAdapter: no war map adapter; dropped " +
                               std::to_string(dropped ? dropped->size() : 0) + " war event(s)");
}

}  // namespace com::varn::io
