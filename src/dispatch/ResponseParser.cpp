/*
 * Turns queued server responses into calls on screens and caches. update feeds frame time to tick,
 * which after a full interval checks the connection and sends each dequeued response through
 * tryParse to parse, and parse picks the handler from one table indexed by id. Lists and texts of
 * a response are bounded in place before the hooks and the handler read it. awake ties an adapter
 * to the queue and onDestroy unties it. XiLianInfo spreads the refining reply over two screens and
 * then the bag cache.
 */
#include "dispatch/ResponseParser.h"

#include "data/cache/GameCache.h"
#include "data/cache/PackageManager.h"
#include "data/tables/LockSceneManager.h"
#include "dispatch/Handlers.h"
#include "dispatch/ShownLists.h"
#include "dispatch/ShownTexts.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/Utils.h"
#include "login/main/MainUI.h"
#include "net/QueueCache.h"
#include "net/SocketClient.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "protocol/items/Refining.h"
#include "protocol/rules/items/EquipmentRules.h"

#include <exception>
#include <typeinfo>

namespace com::varn::io {

namespace handlers {

// The table is filled on the first call and shared afterwards; C++ runs the initialisation of a
// local static once even if several threads arrive together.
const HandlerTable& rows() {
    static const HandlerTable rows = [] {
        HandlerTable t;
        addRowsFrom2To59(t);
        addRowsFrom61To120(t);
        addRowsFrom122To186(t);
        addRowsFrom187To252(t);
        return t;
    }();
    return rows;
}

// Slot 0 belongs to kFirstId, so id 228 lands in slot 226. An id outside 2 to 252 is ignored here,
// and at gives null for it, which parse takes as nothing to call.
void HandlerTable::set(std::int16_t id, ResponseParser::Handler handler) {
    if (id < ResponseParser::kFirstId || id > ResponseParser::kLastId) return;
    m_rows[static_cast<std::size_t>(id - ResponseParser::kFirstId)] = handler;
}

ResponseParser::Handler HandlerTable::at(std::int16_t id) const {
    if (id < ResponseParser::kFirstId || id > ResponseParser::kLastId) return nullptr;
    return m_rows[static_cast<std::size_t>(id - ResponseParser::kFirstId)];
}

// Null while no scene manager exists; open and parse test for that and skip their call.
com::varn::manager::SceneManager* manager() {
    using com::varn::manager::SceneManager;
    return SceneManager::HasInstance() ? SceneManager::Instance() : nullptr;
}

int reviewed(int id) {
    return screens::inMode(id, com::varn::data::cache::GameCache::IsIOSChkMode);
}

void open(int id) {
    if (auto* m = manager()) m->loadScene(id);
}

void resetAwardButton() {
    if (auto* hud = com::varn::manager::mainui::MainUI::award()) hud->resetAwardButton();
}

}  // namespace handlers

SocketClient& ResponseParser::client() {
    SocketClient* installed = connection;
    return installed ? *installed : SocketClient::instance();
}

QueueCache& ResponseParser::queue() {
    QueueCache* installed = requestQueue;
    return installed ? *installed : QueueCache::instance();
}

void ResponseParser::connectToServer(const std::string& host, int port) {
    platform::Log::info("ConnectToServer " + host + ":" + std::to_string(port));
    try {
        client().Connect(host, port);
    } catch (const std::exception& e) {
        platform::Log::error(std::string("connect error:") + e.what());
    }
}

void ResponseParser::awake() {
    // The queue is remembered because requestQueue may point elsewhere by the time onDestroy runs,
    // and the adapter must come off the queue it was put on.
    m_adapterQueue = &queue();
    m_adapter = std::make_unique<ResponseAdapter>(*m_adapterQueue);
    m_adapterQueue->setAdapter(m_adapter.get());
}

void ResponseParser::onDestroy() {
    if (m_adapterQueue && m_adapterQueue->Adapter() == m_adapter.get()) {
        m_adapterQueue->setAdapter(nullptr);
        // The adapter runs under the queue lock: taking it once waits out a call in flight on
        // the network side, so the adapter can go with the component.
        m_adapterQueue->ResponseCount();
    }
    m_adapterQueue = nullptr;
}

void ResponseParser::update() { tick(clock().unscaledDeltaTime()); }

void ResponseParser::tick(double unscaledDelta) {
    duration += static_cast<float>(unscaledDelta);
    if (duration < timeInterval) return;
    // The remainder is not carried over: with frames of 0.04 s the sum reaches 0.12 on the third
    // frame, the drain runs, and counting starts again from 0, not from 0.02.
    duration = 0;
    client().CheckState();
    auto& responses = queue();
    while (auto wrapper = responses.dequeue()) tryParse(*wrapper);
}

void ResponseParser::parse(const ResponseWrapper& wrapper) {
    const std::int16_t id = wrapper.responseType;
    // The unlock comes before the handler lookup, so an id with no handler, or one whose handler
    // throws, can still release the loading lock.
    if (id != kHeartbeatId &&
        com::varn::data::cache::lockscene::LockSceneManager::instance().isUnlock(id, kUnlockResponseType)) {
        if (auto* m = handlers::manager()) m->UnLockNetData();
    }
    // Lists go first, so the text pass walks just the entries that are kept. A missing response
    // skips both passes but still reaches the hooks and the handler, which must expect null.
    if (wrapper.response) {
        boundShownLists(*wrapper.response);
        boundShownTexts(*wrapper.response);
    }
    if (IDispatchHooks* h = hooks()) h->OperationByResponseWrapper(wrapper);
    Handler handler = handlers::rows().at(id);
    if (!handler) return;
    handler(*this, wrapper.response);
}

void ResponseParser::tryParse(const ResponseWrapper& wrapper) {
    try {
        parse(wrapper);
    } catch (const std::exception& e) {
        platform::Log::error(std::string("tryParse error") + e.what());
        platform::Log::exception(std::string(typeid(e).name()) + ": " + e.what() + " (response " +
                                 std::to_string(wrapper.responseType) + ")");
    } catch (...) {
        // A thrown value that is no std::exception has no message to log, but it must stop here
        // too, or it would break out of the drain loop in tick.
        platform::Log::error("tryParse error: unknown exception");
        platform::Log::exception("unknown exception (response " + std::to_string(wrapper.responseType) + ")");
    }
}

void ResponseParser::XiLianInfo(const std::shared_ptr<com::varn::messages::EquipmentWashResponse>& response) {
    using namespace com::varn::manager::targets;
    using handlers::find;
    if (!response) {
        platform::Log::error("error!");
        return;
    }
    // Either screen may be missing, so either pointer may be null; itemInfo comes from wash and is
    // null with it.
    auto* wash = find<IUpgradeXiLianView>(screens::kUpgradeXiLian);
    auto* batch = find<IUpgradeXiLianAllView>(screens::kUpgradeXiLianAll);
    IProductionItemInfo* itemInfo = wash ? wash->itemInfo() : nullptr;
    switch (response->ResType()) {
    case 0:
        if (itemInfo) itemInfo->setEquipmentWashBaseDataResponse(response->EquipmentWashBaseDataResponse());
        if (batch) batch->setEquipmentWashBaseDataResponse(response->EquipmentWashBaseDataResponse());
        break;
    case 1:
        if (itemInfo) itemInfo->UnlockXiLian(response->EquipmentWashOpenResponse());
        break;
    case 2:
        if (const auto& part = response->EquipmentNormalWashResponse(); part && wash) wash->OnXiLianItem(part->BagResponse());
        break;
    case 3:
        if (const auto& part = response->EquipmentWashUpgradeResponse(); part && wash) {
            wash->OnXiLianItem(part->BagResponse());
            if (auto* info = wash->itemInfo()) info->PlayJinJieAnimation();
        }
        break;
    case 4:
        if (batch) batch->setEquipmentBatchWashResponse(response->EquipmentBatchWashResponse());
        break;
    case 5:
        if (const auto& part = response->EquipmentCompleteBatchWashResponse()) {
            if (wash) wash->OnXiLianItem(part->BagResponse());
            if (part->BagResponse() && batch) batch->setItemDetailResponse(part->BagResponse()->ItemDetail());
        }
        break;
    case 6:
        if (itemInfo) itemInfo->setWashStoneShopResponse(response->WashStoneShopResponse());
        break;
    case 7:
        if (itemInfo) itemInfo->setWashStoneBuyResponse(response->WashStoneBuyResponse());
        break;
    case 8:
        // The batch screen is given its rows as an EquipmentBatchWashResponse, so the row list of
        // this other message type is moved into a fresh one that carries nothing else.
        if (const auto& part = response->InEquipmentBatchWashResponse(); batch && part) {
            auto rebuilt = std::make_shared<com::varn::messages::EquipmentBatchWashResponse>();
            rebuilt->setWashDataList(part->WashDataList());
            batch->setEquipmentBatchWashResponse(rebuilt);
        }
        break;
    // An unlisted ResType touches no screen but still goes on to the bag record step.
    default:
        break;
    }
    // The piece's new record, after the screens, into the bag cache (opening, refining, advance
    // and a kept batch row); a reply without it changes nothing there.
    if (auto record = ::protocol::rules::items::washReplyBagRecord(*response))
        com::varn::data::cache::package::PackageManager::instance().UpdateBagResponse(record);
}

}  // namespace com::varn::io
