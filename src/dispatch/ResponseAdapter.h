#pragma once
// Lets the live country-war map take its own event responses (228) out of the response queue.
// The queue tells the adapter the id of every response it appends, on the network side and
// with the queue lock held: while the map is not showing, every queued 228 is dropped; while it
// shows, 228 is marked for the map, which takes them all on its next frame.

#include "net/RequestWrapper.h"
#include "platform/core/Seam.h"

#include <cstdint>

namespace com::varn::io {

class QueueCache;

// The war map's side. Called from the network side under the queue lock: both calls must be
// safe from any thread and must not wait on the main thread.
class IWarMapAdapter {
public:
    virtual ~IWarMapAdapter() = default;
    // Whether the war map screen is showing.
    virtual bool inView() = 0;
    // Marks a response id: on its next frame the map takes every queued response of that id.
    virtual void setGetResponseType(std::uint8_t responseId) = 0;
};

class ResponseAdapter final : public IAdapter {
public:
    static constexpr std::int16_t kWarEventId = 228;

    explicit ResponseAdapter(QueueCache& queue) : m_queue(queue) {}
    void adapterTBase(std::int16_t msgType) override;

    // The war map's adapter; empty: no map can take its events, so they are dropped.
    static inline platform::Seam<IWarMapAdapter> warMap{"ResponseAdapter.warMap"};

private:
    QueueCache& m_queue;
};

}  // namespace com::varn::io
