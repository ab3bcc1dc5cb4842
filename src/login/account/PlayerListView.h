/*
 * Declares the role list screen and its rows, which refer to each other: the view owns the list of
 * row references, and each row points back to the view to report a choice. Roles are shared
 * pointers, so the chosen one stays valid after its row is destroyed.
 */
#pragma once
// The role list (screens::kPlayerList): the characters of the account on the chosen
// server, one row each, of which the player picks the one to play.

#include <memory>
#include <string>
#include <vector>

#include "framework/targets/LoginTargets.h"
#include "framework/SceneViewer.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/account/Session.h"

namespace com::varn::login {

// Needed ahead of the row class, whose ParentView refers to the view.
class PlayerListView;

class PlayerListItem : public platform::Component {
    TK_MESSAGES(PlayerListItem, platform::Component) {
        t.on("OnActivate", &PlayerListItem::OnActivate);
    }

    static constexpr int kLevelText = 10005;
    static constexpr const char* kPortraitPath = "Login/Player-";

    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelLevel;
    platform::ComponentRef<platform::ui::Texture> textureLook;
    platform::ComponentRef<PlayerListView> ParentView;
    std::shared_ptr<com::varn::messages::ServerRole> response;

    void setResponse(std::shared_ptr<com::varn::messages::ServerRole> role);
    // Redraws the row from response; with no response it leaves the row as it is.
    void Init();
    void OnActivate(bool isChecked);
};

class PlayerListView : public manager::SceneViewer, public manager::targets::IPlayerListView {
    TK_MESSAGES(PlayerListView, manager::SceneViewer) {
        t.on("OnBeginGame", &PlayerListView::OnBeginGame);
        t.on("OnBackLogin", &PlayerListView::OnBackLogin);
    }

    std::string prefabPlayerListItem = "Prefabs/account/PlayerItem";
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::NodeRef parentArrows;

    std::vector<platform::ComponentRef<PlayerListItem>> items;
    // Null until a row is activated, and again after each new list until its first row is
    // selected; OnBeginGame does nothing while it is null.
    std::shared_ptr<com::varn::messages::ServerRole> currentPlayer;
    std::shared_ptr<com::varn::messages::ServerListResponse> response;

    void setResponse(std::shared_ptr<com::varn::messages::ServerListResponse> list) override;
    void selectPlayer(std::shared_ptr<com::varn::messages::ServerRole> role) { currentPlayer = std::move(role); }
    void OnBeginGame();
    void OnBackLogin();

protected:
    void _OnAwake() override;

private:
    // The grid's local position as the template sets it, from which setResponse starts each
    // layout.
    platform::Vec3 m_gridHome;
};

}  // namespace com::varn::login
