#pragma once
// The one place where server responses reach the game's state. A per-frame component on the
// long-lived manager object: every 0.1 s of unscaled time it makes sure the network worker
// runs, then drains the response queue and hands each response to the handler of its id.
//
// While it lives, the queue it drains tells its response adapter of every response (the live
// country-war map's events). Before any handler: the loading lock is released when the lock table allows it (not for the
// heartbeat) and the general talk-line hook sees the response. A handler that throws costs
// only its own response; the drain goes on in the same tick.

#include "dispatch/DispatchHooks.h"
#include "dispatch/ResponseAdapter.h"
#include "platform/core/Component.h"
#include "platform/core/Seam.h"

#include <cstdint>
#include <memory>
#include <string>

namespace protocol {
class TBase;
}
namespace com::varn::messages {
class EquipmentWashResponse;
}

namespace com::varn::io {

class QueueCache;
class SocketClient;
class ResponseWrapper;

class ResponseParser : public platform::Component {
    TK_MESSAGES(ResponseParser, platform::Component) {}

    using Handler = void (*)(ResponseParser& parser, const std::shared_ptr<protocol::TBase>& response);

    static constexpr std::int16_t kHeartbeatId = 1;
    static constexpr std::int16_t kFirstId = 2;
    static constexpr std::int16_t kLastId = 252;
    static constexpr std::uint8_t kUnlockResponseType = 99;

    // Template fields.
    float timeInterval = 0.1f;
    float duration = 0;
    // Set by the login answer from GameCache::IsCreateNewRole, read at game entry.
    bool isCreateNewRole = false;

    // The common steps and the handler of one response; exceptions leave it.
    void parse(const ResponseWrapper& wrapper);
    // parse inside the failure guard: an exception is logged and the response dropped.
    void tryParse(const ResponseWrapper& wrapper);
    // The equipment-refining reply, branching on its ResType.
    void XiLianInfo(const std::shared_ptr<com::varn::messages::EquipmentWashResponse>& response);

    // One frame of unscaled time: drains the queue once timeInterval has passed.
    void tick(double unscaledDelta);

    // The subsystems beside the dispatcher; none installed: their calls do nothing.
    static inline platform::Seam<IDispatchHooks> dispatchHooks{"ResponseParser.hooks"};
    static IDispatchHooks* hooks() { return dispatchHooks; }
    // The connection and the queue the dispatcher drives; empty: the process-wide ones.
    static inline platform::Seam<SocketClient> connection{"ResponseParser.connection"};
    static inline platform::Seam<QueueCache> requestQueue{"ResponseParser.queue"};
    static SocketClient& client();
    static QueueCache& queue();
    // Opens the connection to the game server on the connection above.
    static void connectToServer(const std::string& host, int port);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    // The queue the adapter was installed on, and the adapter.
    QueueCache* m_adapterQueue = nullptr;
    std::unique_ptr<ResponseAdapter> m_adapter;
};

}  // namespace com::varn::io
