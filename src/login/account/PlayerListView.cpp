/*
 * Fills a grid with one row per role and starts the game with the row the player checked.
 * setResponse rebuilds the rows from scratch and selects the first; a row reports its role back
 * through ParentView, and OnBeginGame sends that role's user id to the server stored in GameCache.
 */
#include "login/account/PlayerListView.h"

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "login/account/LoginManagerScript.h"
#include "login/account/LoginViewScript.h"
#include "login/account/ServerScript.h"
#include "platform/core/Node.h"
#include "platform/ui/Controls.h"

namespace com::varn::login {

using com::varn::data::cache::GameCache;
using manager::Utils;

void PlayerListItem::setResponse(std::shared_ptr<com::varn::messages::ServerRole> role) {
    response = std::move(role);
    Init();
}

void PlayerListItem::Init() {
    if (!response) return;
    if (textureLook) {
        textureLook->texturePath = kPortraitPath + std::to_string(response->Icon());
        textureLook->shader = manager::Param::ShaderNames[4];
    }
    if (labelName) labelName->setText(response->UserName().value_or(std::string{}));
    if (labelLevel)
        labelLevel->setText(Utils::replace(com::oru::data::ConstDict::Instance().Get(kLevelText), "{0}",
                                           std::to_string(response->Level())));
}

void PlayerListItem::OnActivate(bool isChecked) {
    // A checkbox also reports being unchecked; ignoring that keeps the row losing its check from
    // overwriting the new choice.
    if (isChecked && ParentView) ParentView->selectPlayer(response);
}

void PlayerListView::_OnAwake() {
    // The home position is taken once, before setResponse moves the grid, so repeated lists do not
    // shift it further each time.
    if (grid) m_gridHome = grid->node().localPosition();
}

void PlayerListView::setResponse(std::shared_ptr<com::varn::messages::ServerListResponse> list) {
    response = list;
    for (auto& item : items)
        if (PlayerListItem* row = item.get()) row->node().destroyNow();
    items.clear();
    // Dropped before the early return, so an empty or missing list leaves no role of the previous
    // one for OnBeginGame to send.
    currentPlayer.reset();
    if (!grid || !list || !list->RoleList()) return;

    auto rowTemplate = Utils::LoadResource(prefabPlayerListItem);
    for (const auto& role : *list->RoleList()) {
        auto* row = Utils::getInst<PlayerListItem>(rowTemplate, &grid->node());
        if (!row) continue;
        row->ParentView = this;
        // All rows share the grid's node as radio root, which makes their checkboxes one group
        // with a single choice.
        if (auto* box = row->node().getComponentInChildren<platform::ui::UICheckbox>(true))
            box->radioButtonRoot = &grid->node();
        row->setResponse(role);
        items.emplace_back(row);
    }
    grid->reposition();

    // Fewer than four rows are centred; more than four scroll, with arrows.
    const std::size_t count = items.size();
    // With a cell width of 200, x becomes -300 for five or more rows, -200 for three, -100 for two
    // and 0 for one. Exactly four keep the home position. The count is of rows created, not of
    // roles received.
    platform::Vec3 pos = m_gridHome;
    if (count > 4) pos.x = -1.5f * grid->cellWidth;
    else if (count == 3) pos.x = -1.0f * grid->cellWidth;
    else if (count == 2) pos.x = -0.5f * grid->cellWidth;
    else if (count == 1) pos.x = 0;
    grid->node().setLocalPosition(pos);
    Utils::SetActive(parentArrows.get(), count > 4);

    if (items.empty()) return;
    PlayerListItem* first = items.front().get();
    if (auto* box = first->node().getComponentInChildren<platform::ui::UICheckbox>(true)) box->Set(true, false);
    // Called directly so that currentPlayer is set even if the player touches no row.
    first->OnActivate(true);
}

void PlayerListView::OnBeginGame() {
    if (!currentPlayer) return;
    sendServerRequest(4, GameCache::server_id, std::nullopt, 0, 0, currentPlayer->UserId());
}

void PlayerListView::OnBackLogin() {
    manager::SceneManager* sm = manager::SceneManager::Instance();
    if (!sm) return;
    sm->RemoveScene(screens::kPlayerList);
    sm->loadScene(sceneId(screens::kLogin));
}

}  // namespace com::varn::login
