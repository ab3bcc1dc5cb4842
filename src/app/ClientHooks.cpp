/*
 * Connects the response dispatcher and the HTTP account login to the App for as long as a
 * ClientHooks object lives. The constructor hands out pointers into its State, and a frame hook
 * updates the HTTP pool in the Input phase; the destructor takes these back before State is freed.
 */
#include "app/ClientHooks.h"

#include "dispatch/DispatchHooks.h"
#include "dispatch/ResponseParser.h"
#include "framework/ClientStart.h"
#include "login/account/HttpLoginHandler.h"
#include "net/HttpClients.h"
#include "platform/core/App.h"
#include "startup/sdk/DeviceInfo.h"
#include "startup/sync/ReviewProbe.h"

namespace app {
namespace {

// The tutorial engine, the general talk lines, the help assistant and the battle routing are
// not part of the client yet; their calls end here.
class DispatchHooks final : public com::varn::io::IDispatchHooks {
public:
    void OperationByResponseWrapper(const com::varn::io::ResponseWrapper&) override {}
    void guideInit() override {}
    void guideInitFunctionState(std::int32_t) override {}
    void guideLoginSetPreId(std::int32_t) override {}
    void addPendingHelpTip(const std::string&) override {}
    void GetDeviceInfo() override { com::oru::sdk::DeviceInfo::GetDeviceInfo(); }
    void processFightResponse() override {}
    // Without probe data the result is nullopt, which callers can tell from an empty address.
    std::optional<std::string> reviewGameUrl() override {
        const auto& icm = com::oru::manager::ReviewProbe::IcmData();
        if (!icm) return std::nullopt;
        return icm->gameUrl;
    }
};

}  // namespace

struct ClientHooks::State {
    platform::App& app;
    DispatchHooks dispatch;
    std::unique_ptr<com::varn::io::KWHttpClient::Pool> httpPool;
    int httpHook = 0;
};

// State sits on the heap, so the address of its dispatch member stays valid while registered.
ClientHooks::ClientHooks(platform::App& app) : m_state(std::make_unique<State>(State{app, {}, nullptr, 0})) {
    com::varn::io::ResponseParser::setHooks(&m_state->dispatch);
    if (platform::http::HttpClient* http = framework::clientHttp()) {
        m_state->httpPool = std::make_unique<com::varn::io::KWHttpClient::Pool>(
            *http, [&app] { return app.clock().realtimeSinceStartup(); });
        // The hook captures a bare pointer; ownership stays with State. Without an HTTP client,
        // httpPool stays null, and the destructor skips this part.
        auto* pool = m_state->httpPool.get();
        m_state->httpHook = app.hooks().add(platform::FramePhase::Input, [pool] { pool->Update(); });
        com::varn::login::HttpLoginHandler::setTransport(
            std::make_shared<com::varn::login::KWHttpAccountTransport>(*pool));
    }
}

// The transport refers to the pool and the frame hook points at it, so both go before m_state
// destroys it.
ClientHooks::~ClientHooks() {
    com::varn::io::ResponseParser::setHooks(nullptr);
    if (m_state->httpPool) {
        com::varn::login::HttpLoginHandler::setTransport(nullptr);
        m_state->app.hooks().remove(m_state->httpHook);
    }
}

}  // namespace app
