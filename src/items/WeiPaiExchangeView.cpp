/*
 * Handles the exchange from list to purchase request. The screen asks for the list when it starts,
 * and the reply comes in through setResponse, which rebuilds one row per entry. A touched row
 * compares the player's balance with its own entry and either shows a tip or opens a confirmation
 * dialog. The dialog holds the row's node and a message name, and the exchange request is sent
 * from that message, not from the touch.
 */
#include "items/WeiPaiExchangeView.h"

#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "protocol/items/OrdnanceOperation.h"
#include "protocol/rules/items/OrdnanceRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::items {

namespace {

using data::cache::Property;

using com::oru::data::constText;

// Money is read in 64 bits, as a balance may exceed what 32 bits hold; fragments are read as
// 32-bit below.
std::int64_t weiPaiExchangeViewProperty(Property p) { return data::cache::PropertyAsInt64(data::cache::PlayerManager::instance().GetProperty(p)); }

}  // namespace

// ---- a row ----

void WeiPaiDuiHuanScript::setResponse(std::shared_ptr<messages::ExchangeOrdnanceResponse> value) {
    response = std::move(value);
    Init();
}

void WeiPaiDuiHuanScript::Init() {
    if (!response) return;
    if (labelName) {
        labelName->setText(response->Name().value_or(""));
        labelName->setColor(manager::Color_::GetTraitColor(response->Trait()));
    }
    // The arguments fill the text by position: {0} description, {1} exchange level, {2} price, {3}
    // currency name. Type 0 is priced in fragments and any other type is labelled money.
    if (labelInfo)
        labelInfo->setText(platform::lang::formatComposite(
            constText(kInfoTextId), {response->Description().value_or(""), std::to_string(response->Exchange_lvl()),
                                manager::Utils::GetValString(response->Exchange_num(), kThreshold),
                                constText(response->Exchange_type() == 0 ? kFragmentsTextId : kMoneyTextId)}));
}

void WeiPaiDuiHuanScript::OnDuiHuan() {
    if (!response) return;
    // Holds a text id, not an amount: it names the missing currency in the tip at the end.
    int currency = 0;
    bool enough = false;
    switch (response->Exchange_type()) {
        case 0:
            currency = kFragmentsTextId;
            enough = ::protocol::rules::items::exchangeAffordable(
                *response, data::cache::PropertyAsInt32(data::cache::PlayerManager::instance().GetProperty(Property::ordnance_fragments)));
            break;
        case 1:
            // Whole numbers: a balance one short of a large price is short.
            currency = kMoneyTextId;
            enough = ::protocol::rules::items::exchangeAffordable(*response, weiPaiExchangeViewProperty(Property::money));
            break;
        // An unknown exchange type has no balance to compare with, so the touch does nothing.
        default: return;
    }
    if (enough) {
        // The dialog calls back by name: "SendRequest" must match the message registered in the
        // header. The empty last argument leaves cancelling without a message.
        manager::dialog::DialogManager::instance().OpenDialog(
            platform::lang::formatComposite(constText(kConfirmTextId), {response->Name().value_or("")}), &node(), "SendRequest", "");
        return;
    }
    if (auto* sm = manager::SceneManager::Instance())
        sm->AddTips(platform::lang::formatComposite(constText(kShortTextId), {constText(currency)}));
}

void WeiPaiDuiHuanScript::SendRequest() {
    // The entry is read again at confirmation, so the request carries the id the row holds at that
    // moment.
    if (response) io::RequestFactory::SendPlayerOrdnanceRequest(8, 0, 0, 0, response->OrdnanceId(), false, 0, 0);
}

// ---- the screen ----

void WeiPaiViewScript1::_OnStart() {
    SceneViewer::_OnStart();
    // Operation 7 asks for the list; operation 8, sent by a row, makes the exchange and needs the
    // piece's id.
    io::RequestFactory::SendPlayerOrdnanceRequest(7, 0, 0, 0, 0, false, 0, 0);
}

void WeiPaiViewScript1::setResponse(std::shared_ptr<messages::ListExchangeOrdnanceResponse> value) {
    response = std::move(value);
    Init();
}

void WeiPaiViewScript1::Init() {
    if (!grid || !response) return;
    // A second list replaces the rows of the first.
    platform::Node& parent = grid->node();
    while (parent.childCount() > 0) parent.child(0)->destroyNow();
    if (const auto& list = response->ListOrdnance()) {
        // The row template is loaded once and each entry's row is made from it.
        auto row = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(manager::Param::WEIPAI_ITEM_DUIHUAN);
        for (const auto& entry : *list)
            if (auto* r = manager::Utils::getInst<WeiPaiDuiHuanScript>(row, &parent)) {
                r->setResponse(entry);
                if (entry) r->node().setName("WeiPaiExchangeRow-" + std::to_string(entry->OrdnanceId()));
            }
    }
    // Runs even for a reply without a list, after the old rows have been removed.
    grid->reposition();
}

}  // namespace com::varn::items
