/*
 * Draws the server's treasury answer as one row per resource and one entry per plunder line, and
 * counts the seconds down between answers. Start hooks the screen to the second ticker and sends
 * the open request; setRespone then builds the rows and hands them the countdown. OnUpdate lowers
 * that shared countdown and passes it on to the rows, which redraw themselves. Destroying the
 * screen takes it off the ticker and sends the close request.
 */
#include "commerce/GuoKuViewer.h"

#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/pvp/Plunder.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::commerce {

using com::varn::io::RequestFactory;
using manager::SceneManager;
using manager::Utils;

// ---- one resource

void GuoKuItemView::setResponse(std::shared_ptr<messages::TreasuryResourceResponse> value) {
    response = std::move(value);
    if (!response) return;
    const messages::TreasuryResourceResponse& r = *response;
    if (auto* picture = textureResourceType.get()) {
        const std::string path = "Ui/" + std::to_string(r.Id1());
        picture->shader = manager::Param::ShaderNames[0];
        // A picture that does not load gets an empty path, so a reused widget does not keep the
        // path of an earlier resource.
        picture->texturePath = Utils::LoadTextureAsResource(path) ? path : "";
    }
    if (labelResourceSum) labelResourceSum->setText(std::to_string(r.Resource_num()));
    if (resourceTypeIcon) resourceTypeIcon->setSpriteName(std::to_string(r.Id2()));
    if (labelResourceName) labelResourceName->setText(r.Id3().value_or(""));
    // A fresh row still holds 0 seconds and so draws as ready here; GuoKuViewer::setRespone passes
    // the real seconds once its rows are built.
    setCdTime(cdTime);
}

void GuoKuItemView::setCdTime(std::int32_t seconds) {
    cdTime = seconds;
    // Either the server's flag or a run-out countdown draws the row as ready: with Is_receive 1
    // and 50 seconds left, the tip and shadow are already hidden.
    const bool ready = (response && response->Is_receive() == 1) || cdTime <= 0;
    Utils::SetActive(labelCDTip ? &labelCDTip->node() : nullptr, !ready);
    Utils::SetActive(shadow.get(), !ready);
    if (labelCDTime) labelCDTime->setText(ready ? kReadyText : Utils::GetDurationTimeString(cdTime));
}

void GuoKuItemView::OnAttack() {
    if (!response) return;
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kPlunder);
    RequestFactory::sendPlayerTreasuryRequest(kPlunder, response->Resource_type(), 0);
}

void GuoKuItemView::OnGather() {
    if (!response || response->Is_receive() != 1) return;
    RequestFactory::sendPlayerTreasuryRequest(kGather, response->Resource_type(), 0);
}

// ---- one log line

void GuoKuLogView::setText(const std::string& text) {
    if (labelText) labelText->setText(text);
}

// ---- the screen

void GuoKuViewer::_OnStart() {
    SceneViewer::_OnStart();
    if (SceneManager* sm = SceneManager::Instance(); sm && sm->SecondUpdater()) {
        m_ticker = sm->SecondUpdater();
        m_ticker->Regist(this);
    }
    RequestFactory::sendPlayerTreasuryRequest(kOpen, 0, 0);
}

void GuoKuViewer::_OnDestroy() {
    // Through the handle: the ticker may already be gone when the whole scene goes.
    if (auto* ticker = m_ticker.get()) ticker->Unregist(this);
    m_ticker = nullptr;
    RequestFactory::sendPlayerTreasuryRequest(kClose, 0, 0);
    SceneViewer::_OnDestroy();
}

void GuoKuViewer::setRespone(std::shared_ptr<messages::TreasuryResponse> value) {
    response = std::move(value);
    if (!response) return;
    // An answer without the resource list leaves rows and countdown as they are; one whose list is
    // set but null clears the rows.
    if (response->__isset.listResource && gridResource) {
        for (auto& ref : items)
            if (GuoKuItemView* row = ref.get()) row->node().destroyNow();
        items.clear();
        if (const auto& list = response->ListResource()) {
            auto tmpl = Utils::LoadResource(itemTemplate);
            for (const auto& resource : *list) {
                if (!resource) continue;
                auto* row = Utils::getInst<GuoKuItemView>(tmpl, &gridResource->node());
                if (!row) continue;
                row->setResponse(resource);
                items.emplace_back(row);
            }
        }
        gridResource->reposition();
        // One countdown serves the whole treasury, so it is handed to the rows after they all
        // exist.
        cdTime = response->Obtain_Time();
        for (auto& ref : items)
            if (GuoKuItemView* row = ref.get()) row->setCdTime(cdTime);
    }
    // Log lines are added to the entries already in the grid; an empty log changes nothing.
    const auto& log = response->Plunder_log();
    if (log && !log->empty() && gridLog) {
        auto tmpl = Utils::LoadResource(logTemplate);
        for (const std::string& line : *log)
            if (auto* entry = Utils::getInst<GuoKuLogView>(tmpl, &gridLog->node())) entry->setText(line);
        gridLog->reposition();
    }
}

void GuoKuViewer::OnUpdate() {
    // The countdown stops at 0: from 1 it drops to 0, the rows switch to ready, and the next call
    // returns here.
    if (cdTime <= 0) return;
    --cdTime;
    for (auto& ref : items)
        if (GuoKuItemView* row = ref.get()) row->setCdTime(cdTime);
}

}  // namespace com::varn::commerce
