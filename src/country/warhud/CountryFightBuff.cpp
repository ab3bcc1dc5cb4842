/*
 * Counts war buffs down and carries a newly granted one from its announcement to the main screen.
 * A row takes its time from the record, ticks by a repeating invoke and, when the time is up,
 * sends a message to its owner node, which on the detail screen removes the row by buff id. The
 * add-effect takes the time it spent playing off the record before handing it on.
 */
#include "country/warhud/CountryFightBuff.h"

#include <algorithm>

#include "country/warhud/CountryFightMain.h"
#include "framework/Param.h"
#include "framework/Utils.h"
#include "platform/core/App.h"
#include "platform/core/Message.h"
#include "protocol/country/ClanFightMap.h"
#include "startup/ClientApp.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::country::warhud {

namespace {

using com::oru::data::ComponentPrefabManager;
using com::varn::manager::Param;
using com::varn::manager::Utils;

// The remaining time that marks a buff without an end.
constexpr int kEndless = -1;

double gameTime() {
    platform::App* app = com::oru::core::clientApp();
    return app ? app->clock().time() : 0;
}

}  // namespace

void removeBuffRow(std::vector<platform::ComponentRef<CountryFightBufferItem>>& rows, std::int32_t buffId,
                   platform::ui::Grid* grid) {
    auto it = std::find_if(rows.begin(), rows.end(), [buffId](const auto& r) { return r && r->BuffId() == buffId; });
    if (it == rows.end()) return;
    if (auto* row = it->get()) {
        row->node().setActive(false);
        row->node().destroyNow();
    }
    rows.erase(it);
    if (grid) grid->reposition();
}

// ---- a buff row ----

std::int32_t CountryFightBufferItem::BuffId() const { return response ? response->Id() : 0; }

BuffPtr CountryFightBufferItem::Response() {
    // Cuts the fraction off and writes into the shared record, so other holders of it see the new
    // time as well.
    if (response) response->setRemainingTime(static_cast<std::int32_t>(cdTime));
    return response;
}

void CountryFightBufferItem::setResponse(BuffPtr value) {
    response = std::move(value);
    if (!response) return;
    if (auto* icon = spriteBuffIcon.get()) icon->setSpriteName(std::to_string(response->Icon()));
    // The full length must be set before the countdown starts, because setCdTime ticks at once and
    // works out the fill from it.
    maxCdTime = static_cast<float>(response->MaxTime());
    setCdTime(static_cast<float>(response->RemainingTime()));
    if (auto* info = labelBuffInfo.get())
        info->setText(response->BuffName().value_or("") + ":" + response->Detail().value_or(""));
}

void CountryFightBufferItem::setCdTime(float value) {
    cdTime = value;
    // Stops an earlier countdown, or a renewed buff would be ticked twice per interval.
    cancelInvoke("CdTick");
    if (value > 0) {
        // The first tick comes at once. With 3 of 3 left the fill shows 0, then 1/3, then 2/3, and
        // the fourth tick expires the row, three intervals after the start.
        tick();
        invokeRepeating("CdTick", cdUpdateTime, cdUpdateTime, [this] { tick(); });
    } else if (value < 0) {
        if (auto* fill = spriteBuffCd.get()) fill->setFillAmount(0);
    } else {
        expire();
    }
}

void CountryFightBufferItem::tick() {
    if (cdTime > 0) {
        // A buff without a known full length shows an empty fill.
        if (auto* fill = spriteBuffCd.get()) fill->setFillAmount(maxCdTime > 0 ? 1 - cdTime / maxCdTime : 0);
        cdTime -= 1;
        return;
    }
    expire();
}

void CountryFightBufferItem::expire() {
    flickerCount = -1;
    cancelInvoke("CdTick");
    if (platform::Node* blink = objBuffFlicker.get()) blink->setActive(false);
    // Sent last, because the detail screen destroys this row while handling it; no member may be
    // used afterwards.
    if (isCallBack)
        if (platform::Node* owner = mParnt.get()) platform::sendMessage(*owner, functionName, this);
}

// ---- the add-effect ----

void CountryBuffAddEffect::setResponse(BuffPtr value) {
    response = std::move(value);
    currentTime = gameTime();
    if (!response) return;
    if (auto* icon = spriteIcon.get()) icon->setSpriteName(std::to_string(response->Icon()));
    if (auto* name = labelBuffName.get()) name->setText(response->BuffName().value_or(""));
}

void CountryBuffAddEffect::OnEffect() {
    CountryFightMain* main = FightMain;
    if (response && main) {
        const std::int32_t r0 = response->RemainingTime();
        std::int32_t left = r0;
        if (r0 > 0) {
            // Whole seconds of play are taken off: 10 left and 2.4 played gives 8. A timed buff
            // that reaches 0 meanwhile is not passed on.
            left = r0 - static_cast<std::int32_t>(gameTime() - currentTime);
            response->setRemainingTime(left);
        }
        // A buff withdrawn while this played stays out of the bar, timed or not.
        if (!IsDel && (left > 0 || r0 == kEndless)) main->BuffResponse2(response);
    }
    if (main)
        main->DelBuffEffect(this);
    else
        node().destroy();
}

// ---- the detail screen ----

void CountryFightBufferDetailViewer::setBuffResponse(BuffPtr value) {
    if (!value) return;
    // A buff already listed is updated in place, so each id keeps a single row.
    for (auto& row : rows)
        if (auto* r = row.get(); r && r->BuffId() == value->Id()) {
            r->setResponse(value);
            return;
        }
    auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(Param::COUNTRY_FIGHT_BUFF_DETAIL);
    if (!tmpl) return;
    auto* row = Utils::getInst<CountryFightBufferItem>(tmpl, grid ? &grid->node() : &node());
    if (!row) return;
    row->setResponse(value);
    row->setIsFlicker(false);
    row->setIsCallBack(true);
    // The report goes to this screen's own node, where the message table leads it to OnDelCd.
    row->setMParnt(&node());
    rows.emplace_back(row);
    if (auto* g = grid.get()) g->reposition();
}

void CountryFightBufferDetailViewer::setDelBuffCd(std::int32_t buffId) { removeBuffRow(rows, buffId, grid.get()); }

void CountryFightBufferDetailViewer::OnDelCd(CountryFightBufferItem* row) {
    // The id is passed by value, so it outlives the row destroyed inside the call.
    if (row) removeBuffRow(rows, row->BuffId(), grid.get());
}

}  // namespace com::varn::country::warhud
