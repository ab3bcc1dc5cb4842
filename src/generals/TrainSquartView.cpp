/*
 * Shows the chosen general with his experience bar and figure, and sends the spurt and clear
 * requests; a smaller widget counts the same cool-down by itself. A choice in the list, or a newer
 * record from the cache, ends in Init, which redraws the texts and loads a figure only when the
 * general changed. The price comes with the training answer and the player's exploit with the
 * property listener, and OnSpurt needs both a general and that answer. Requests change nothing
 * here: cool-down displays follow the cache updates, which both classes filter through the same
 * helpers.
 */
#include "generals/TrainSquartView.h"

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/actors/TGFC_Utils.h"
#include "battle/model/ModelManager.h"
#include "data/cache/CDTimeManager.h"
#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Utils.h"
#include "framework/dialog/TipScript.h"
#include "framework/guide/RobotScript.h"
#include "game/GeneralSoliderView.h"
#include "game/GeneralsListScript.h"
#include "net/RequestFactory.h"
#include "platform/lang/Text.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/Training.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setActive;

using com::varn::manager::setPlayerText;

namespace cache = com::varn::data::cache;
using com::oru::ai::AIOrder;
using com::varn::io::RequestFactory;
using com::varn::manager::Utils;

using com::oru::data::constText;

// The kind is tested before the static_cast, which has no check of its own. The result is a bare
// pointer into the item's record, so use it only while the item is held.
const messages::CDTimeResponse* spurtCd(const cache::ItemPtr& item) {
    if (!item || item->GetUpdateItemType() != cache::UpdateItemType::CDTime) return nullptr;
    const auto& cd = static_cast<const cache::CDTimeItem&>(*item).Response;
    return cd && cd->Type() == TrainSquartView::kSpurtCdType ? cd.get() : nullptr;
}

// The first match wins. A null list, or one without a spurt cool-down, gives null, which callers
// take as nothing to show.
const messages::CDTimeResponse* firstSpurtCd(const cache::ItemListPtr& items) {
    if (!items) return nullptr;
    for (const auto& item : *items)
        if (const auto* cd = spurtCd(item)) return cd;
    return nullptr;
}

// Sends the clear by the id of the cached cool-down, and only while time is left on it: at 0, or
// with no such record, no request goes out.
void clearSpurtCd() {
    auto cd = cache::CDTimeManager::instance().GetCDTimeResponseByType(TrainSquartView::kSpurtCdType);
    if (cd && cd->CdTime() > 0) RequestFactory::sendCDTimeRequest(0, cd->Id());
}

}  // namespace

// ---- the screen ----

float TrainSquartView::expShare(std::int64_t exp, std::int64_t needed) {
    // This test comes first, so it guards the division and also decides the case of 0 out of 0,
    // which is a full bar. Otherwise 250 of 1000 gives 0.25, and 1200 of 1000 is held at 1.
    if (needed < 1) return 1;
    if (exp <= 0) return 0;
    return exp >= needed ? 1.0f : static_cast<float>(static_cast<double>(exp) / static_cast<double>(needed));
}

AIOrder* TrainSquartView::order() const { return static_cast<AIOrder*>(m_order.get()); }

// Init runs before any answer is there, so without a general the screen opens with name, rate and
// bar hidden.
void TrainSquartView::_OnStart() {
    Init();
    RequestFactory::GetPlayerTrainRequest(9, 0, 0);
}

// The cache listeners (general and cool-down) come with the screen base on every showing; the
// exploit listener follows them, so a screen shown again from memory keeps up.
void TrainSquartView::_OnEable() {
    // The flag pairs each Regist with one Unregist, so a second enable without a disable between
    // them does not register the listener twice.
    SceneViewer::_OnEable();
    if (m_watching) return;
    m_watching = true;
    cache::PlayerManager::instance().Regist(cache::Property::exploit, this, true);
}

void TrainSquartView::_OnDisable() {
    SceneViewer::_OnDisable();
    if (!m_watching) return;
    m_watching = false;
    cache::PlayerManager::instance().Unregist(cache::Property::exploit, this);
}

void TrainSquartView::_OnDestroy() { dropRole(); }

// A null answer keeps the earlier price. The stored answer is also what OnSpurt takes the cost
// from.
void TrainSquartView::setTrainResponse(ListPtr value) {
    if (!value) return;
    trainResponse = std::move(value);
    setPlayerText(labelCostExploit.get(),
        platform::lang::formatComposite(constText(kPriceTextId), {std::to_string(trainResponse->Consume_exploit())}));
}

// Null is allowed and puts the screen in its state without a general.
void TrainSquartView::setResponse(GeneralPtr general) {
    response = std::move(general);
    Init();
}

void TrainSquartView::OnActivateGeneral(GeneralPtr general) { setResponse(std::move(general)); }

// Clearing the handle makes order() return null, which is how Init knows that a figure has to be
// loaded.
void TrainSquartView::dropRole() {
    if (AIOrder* shown = order()) {
        shown->node().setActive(false);
        shown->node().destroyNow();
    }
    m_order = {};
    m_roleGeneral = 0;
}

void TrainSquartView::Init() {
    if (!response) {
        setActive(labelRate, false);
        setActive(labelGeneralName, false);
        setActive(slider, false);
        // The figure is hidden but not destroyed, so choosing the same general again shows it
        // without a new load.
        if (AIOrder* shown = order()) shown->node().setActive(false);
        return;
    }
    setActive(labelRate, true);
    setActive(labelGeneralName, true);
    setPlayerText(labelGeneralName.get(), response->Name().value_or(""));
    setActive(slider, true);
    if (AIOrder* shown = order()) shown->node().setActive(true);
    setPlayerText(labelRate.get(), platform::lang::formatComposite(constText(kRateTextId), {std::to_string(response->Exp()),
                                                                            std::to_string(response->UpgradeNeedExp())}));
    if (platform::ui::Slider* bar = slider.get()) bar->setValue(expShare(response->Exp(), response->UpgradeNeedExp()));
    // The figure is kept while the id matches. With general 7 on show, a new record for 7 renews
    // only the texts and the bar, while choosing 9 drops the figure and loads another.
    if (order() && m_roleGeneral != response->General_id()) dropRole();
    if (order() || !transSelectionGeneral) return;
    const std::int32_t generalId = response->General_id();
    // The callback holds a component reference instead of the bare this pointer, so it can find
    // out that the screen is gone and give up.
    const platform::ComponentRef<TrainSquartView> self(this);
    auto loaded = [self, generalId](AIOrder* role) {
        auto* screen = self.get();
        if (!role || !screen) return;
        auto* host = role->_Host();
        if (auto* data = host ? host->_Data() : nullptr) data->InstanceId = generalId;
        role->Active(static_cast<com::oru::message::BehaviorState>(GeneralSoliderViewScript::kIdleInCity));
        // Without equipment buffs the optional stays empty and is still handed to HandleBuffer, so
        // the call is made either way.
        std::optional<std::vector<std::int32_t>> buffs;
        if (screen->response && screen->response->Equipment_buff()) buffs = *screen->response->Equipment_buff();
        if (auto* buffers = host ? host->_BufferContainer() : nullptr)
            buffers->HandleBuffer(buffs, com::oru::ai::AIBufferType::Self, kBufferRenderQueue, 0, true, true);
    };
    m_order = com::oru::manager::ModelManager::Instance().Load(
        response->Image(), transSelectionGeneral.get(), false,
        GeneralSoliderViewScript::textureIndexOf(response->Chartlet_index()), loaded, false, false, false, 1);
    m_roleGeneral = order() ? generalId : 0;
}

void TrainSquartView::OnSpurt() {
    if (!response || !trainResponse) return;
    if (playerExploit <= trainResponse->Consume_exploit()) {
        com::varn::manager::dialog::TipQueue::of(*this).appendTip(constText(kExploitShortTextId), kExploitShortTipSlot);
        return;
    }
    // The effect plays as the request is sent and does not wait for the server, so it is no sign
    // that the spurt went through.
    if (platform::Node* effect = particleIns.get()) {
        effect->setActive(true);
        com::oru::ai::TGFC_Utils::ReplayParticle(*effect);
    }
    RequestFactory::GetPlayerTrainRequest(6, 0, response->General_id());
}

// Needs a chosen general, although the request itself carries only the id of the cool-down.
void TrainSquartView::ClearCd() {
    if (response) clearSpurtCd();
}

// Writes the time as delivered. This class has no countdown, so the label stays at that value
// until the next update.
void TrainSquartView::showCd(const messages::CDTimeResponse& cd) {
    if (platform::ui::Label* label = labelCdTime.get()) {
        label->node().setActive(true);
        setPlayerText(label, Utils::GetDurationTimeString(cd.CdTime()));
        label->setColor(com::varn::manager::Color_::GetCdColor(cd.Color()));
    }
}

void TrainSquartView::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!item) return;
    // Cool-downs are dealt with completely in this branch, so one of another type ends here and
    // never reaches the cast to a general below.
    if (item->GetUpdateItemType() == cache::UpdateItemType::CDTime) {
        const auto* cd = spurtCd(item);
        if (!cd) return;
        if (type == cache::UpdateType::Remove)
            setActive(labelCdTime, false);
        else
            showCd(*cd);
        return;
    }
    if (item->GetUpdateItemType() != cache::UpdateItemType::General || type == cache::UpdateType::Remove || !response)
        return;
    const auto& record = static_cast<const cache::general::GeneralItem&>(*item).Response;
    // Updates for other generals are ignored. For the shown one the newer record replaces the held
    // one before Init reads it.
    if (!record || record->General_id() != response->General_id()) return;
    response = record;
    Init();
}

// A list without a spurt cool-down leaves the label as it is; only a Remove update hides it.
void TrainSquartView::UpdateItemList(const cache::ItemListPtr& items) {
    if (const auto* cd = firstSpurtCd(items)) showCd(*cd);
}

void TrainSquartView::UpdatePlayerProperty(cache::Property p, const cache::PropertyValue& value) {
    if (p != cache::Property::exploit) return;
    // This copy is what OnSpurt compares with the price; it is 0 until the first value arrives.
    playerExploit = cache::PropertyAsInt32(&value);
    if (response) com::varn::robot::RobotScript::instance().AddGeneralEventToTrain(response->General_id());
}

// ---- the cool-down widget ----

void TrainSpurtCdScript::awake() { stop(); }

void TrainSpurtCdScript::onEnable() { cache::CDTimeManager::instance().regist(this); }

void TrainSpurtCdScript::onDisable() { cache::CDTimeManager::instance().unregist(this); }

// m_time is left as it stands, so running() tells whether the countdown is active, not time().
void TrainSpurtCdScript::stop() {
    isTime = false;
    setActive(labelCdTime, false);
    setActive(buttonClearCd, false);
}

void TrainSpurtCdScript::startCd(const messages::CDTimeResponse& cd) {
    setActive(buttonClearCd, true);
    setActive(labelCdTime, true);
    m_time = cd.CdTime();
    isTime = true;
    // Restarting the clock here puts the first step a full duration after the latest update, also
    // when a countdown was already running.
    last = clock().time();
    if (platform::ui::Label* label = labelCdTime.get())
        label->setColor(com::varn::manager::Color_::GetCdColor(cd.Color()));
}

void TrainSpurtCdScript::update() {
    if (!isTime) return;
    const double now = clock().time();
    if (now - last <= duration) return;
    last = now;
    // Zero is still shown and the widget stops one step later: a cool-down of 2 shows 1, then 0,
    // then hides.
    if (--m_time < 0) {
        stop();
        return;
    }
    setPlayerText(labelCdTime.get(), Utils::GetDurationTimeString(m_time));
}

// Any update other than Remove starts the count again from the delivered time, which corrects the
// local one.
void TrainSpurtCdScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    const auto* cd = spurtCd(item);
    if (!cd) return;
    if (type == cache::UpdateType::Remove)
        stop();
    else
        startCd(*cd);
}

// Without a match in the list, a running countdown goes on.
void TrainSpurtCdScript::UpdateItemList(const cache::ItemListPtr& items) {
    if (const auto* cd = firstSpurtCd(items)) startCd(*cd);
}

void TrainSpurtCdScript::OnSpurt() {
    if (response) RequestFactory::GetPlayerTrainRequest(6, response->Site(), response->General_id());
}

void TrainSpurtCdScript::ClearCd() {
    if (response) clearSpurtCd();
}

}  // namespace com::varn::generals
