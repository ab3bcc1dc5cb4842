/*
 * Fills the server list from a response and moves the player on when a row is tapped.
 * ServerViewScript::setResponse rebuilds the rows, picks the starting tab and calls OnSelection,
 * which only shows or hides the rows already built. A tapped row puts its server into GameCache,
 * then either sends a server request or opens character creation, and closes the list.
 */
#include "login/account/ServerViewScript.h"

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "login/account/LoginManagerScript.h"
#include "login/account/ServerScript.h"
#include "platform/core/Node.h"
#include "platform/ui/Panel.h"
#include "protocol/rules/account/SessionRules.h"

namespace com::varn::login {

using com::varn::data::cache::GameCache;
using manager::Utils;

void ServerItemInfoScript::setResponse(std::shared_ptr<com::varn::messages::ServerResponse> server) {
    response = std::move(server);
    Init();
}

void ServerItemInfoScript::Init() {
    // Without a response the labels and the badge node keep what the template gave them.
    if (!response) return;
    if (labelServerName) labelServerName->setText(response->Server_name().value_or(std::string{}));
    if (labelServerState) {
        labelServerState->setText(serverStateName(response->State()));
        labelServerState->setColor(manager::Color_::GetServerState(response->State()));
    }
    Utils::SetActive(spriteTuiJian.get(), response->IsNewServer());
}

void ServerItemInfoScript::OnSend() {
    // State 0 makes the tap do nothing: the list stays open and GameCache keeps its previous
    // server.
    if (!response || response->State() == 0) return;
    // Both cache fields are written before the branch, so the request and the character creation
    // screen alike start with the chosen server in place.
    GameCache::sResponse = response;
    GameCache::server_id = response->Server_id();
    manager::SceneManager* sm = manager::SceneManager::Instance();
    if (response->IsHasRole()) {
        sendServerRequest(1, response->Server_id(), std::nullopt, 0, 0);
    } else if (sm) {
        sm->loadScene(screens::kCreatePlayer);
    }
    // Runs for both branches; the list does not stay open to wait for an answer to the request.
    if (sm) sm->RemoveScene(screens::kServerList);
}

void ServerViewScript::_OnStart() { sendServerRequest(0, GameCache::server_id, std::nullopt, 0, 0); }

void ServerViewScript::setResponse(std::shared_ptr<com::varn::messages::ServerListResponse> list) {
    response = list;
    receiveData = true;
    platform::Node* parent = table ? &table->node() : &node();
    // The old rows go before new ones are added under the same parent, so the table never lays out
    // both sets. A row that is already gone yields null here and is skipped.
    for (auto& item : items)
        if (ServerItemInfoScript* row = item.get()) row->node().destroyNow();
    items.clear();
    // A null list ends here with no rows; the title, the tab and the empty tip stay as they were.
    if (!list) return;

    auto rowTemplate = Utils::LoadResource(prefabServerListItem);
    const auto servers = protocol::rules::account::joinedServerList(*list);
    for (const auto& server : servers) {
        auto* row = Utils::getInst<ServerItemInfoScript>(rowTemplate, parent);
        if (!row) continue;
        row->mParnt = this;
        row->setResponse(server);
        items.emplace_back(row);
    }
    // The tab index counts from 0 and OnSelection's key from 1. If some server has a character,
    // tab 0 is checked and key 1 runs; if none has, tab 1 is checked and key 2 shows the new
    // servers.
    const int tab = protocol::rules::account::anyServerHasRole(servers) ? 0 : 1;
    // The tab is checked without its message (a box that has not started sends none), and
    // the selection runs once, here.
    if (static_cast<std::size_t>(tab) < tabs.size())
        if (platform::ui::UICheckbox* box = tabs[static_cast<std::size_t>(tab)].get()) box->Set(true, false);
    OnSelection(tab + 1);
}

void ServerViewScript::OnSelection(int keyEvent) {
    if (keyEvent < 1 || keyEvent > 3) return;
    if (labelTitle) {
        auto titles = com::oru::data::ConstDict::Instance().GetArray(kTabTitles);
        // Key 3 reads entry 2, so the list needs three entries for it; a shorter one leaves the
        // old title.
        if (titles && static_cast<std::size_t>(keyEvent) <= titles->size())
            labelTitle->setText((*titles)[static_cast<std::size_t>(keyEvent - 1)]);
    }
    std::vector<platform::Node*> shown;
    for (auto& item : items) {
        ServerItemInfoScript* row = item.get();
        if (!row || !row->response) continue;
        // The tabs overlap: a new server on which the account has a character appears under all
        // three keys.
        const bool show = keyEvent == 3 || (keyEvent == 2 && row->response->IsNewServer()) ||
                          (keyEvent == 1 && row->response->IsHasRole());
        Utils::SetActive(&row->node(), show);
        if (show) shown.push_back(&row->node());
    }
    Utils::SetActive(labelEmptyTip.get(), shown.empty());
    // The table is laid out only after each row's visibility is set. The scroll offset and the
    // panel position then go back to their start, so a list scrolled under the previous tab does
    // not open half way down. The slide-in comes last.
    if (table) table->reposition();
    if (panel) {
        if (platform::ui::Panel* clip = panel->panel()) clip->resetClipOffset();
        panel->node().setLocalPosition({0, 0, 0});
    }
    Utils::TweenInScreen(shown, true, kSlideFrom, kSlideSeconds, kSlideStagger);
}

}  // namespace com::varn::login
