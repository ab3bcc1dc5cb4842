/*
 * Ties the list view to its rows: the view creates the rows and refers to them by component
 * reference, and each row refers back to the view. Data enters through setResponse, tab changes
 * arrive as the OnSelection message and taps on a row as OnSend. The view sets a row's parent and
 * server right after creating it, so a row is empty until then.
 */
#pragma once
// The server list (screens::kServerList, its review variant in review mode): every server
// of the account in three tabs (servers with a character, new servers, all), and its rows.

#include <memory>
#include <string>
#include <vector>

#include "framework/targets/LoginTargets.h"
#include "framework/SceneViewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/account/Session.h"

namespace com::varn::login {

// Declared ahead because a row refers to the view, which is defined further down.
class ServerViewScript;

// One server of the list.
class ServerItemInfoScript : public platform::Component {
    TK_MESSAGES(ServerItemInfoScript, platform::Component) {
        t.on("OnSend", &ServerItemInfoScript::OnSend);
    }

    platform::ComponentRef<platform::ui::Label> labelServerName;
    platform::ComponentRef<platform::ui::Label> labelServerState;
    platform::NodeRef spriteTuiJian;
    platform::ComponentRef<ServerViewScript> mParnt;
    // Null until setResponse; OnSend then ignores taps and the view's tab filter passes over the
    // row.
    std::shared_ptr<com::varn::messages::ServerResponse> response;

    const std::shared_ptr<com::varn::messages::ServerResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<com::varn::messages::ServerResponse> server);
    void Init();
    void OnSend();
};

class ServerViewScript : public manager::SceneViewer, public manager::targets::IServerView {
    TK_MESSAGES(ServerViewScript, manager::SceneViewer) {
        t.on("OnSelection", &ServerViewScript::OnSelection);
    }

    // Id of the list of tab titles in ConstDict; entry key - 1 is the title for key 1 to 3.
    static constexpr int kTabTitles = 10272;
    // The next three go to the slide-in of the visible rows: starting offset, seconds per slide
    // and the delay between rows.
    static constexpr float kSlideFrom = 1500;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSlideStagger = 0.1f;

    platform::ComponentRef<platform::ui::Table> table;
    platform::ComponentRef<platform::ui::ScrollView> panel;
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::NodeRef labelEmptyTip;
    std::string prefabServerListItem = "Prefabs/account/ServerItem";
    // In key order but counted from 0: tabs[0] belongs to key 1.
    std::vector<platform::ComponentRef<platform::ui::UICheckbox>> tabs;

    // Holds the rows that were really created, so it can be shorter than the server list.
    std::vector<platform::ComponentRef<ServerItemInfoScript>> items;
    // Turns true with the first setResponse, even when that brings a null list.
    bool receiveData = false;
    std::shared_ptr<com::varn::messages::ServerListResponse> response;

    void setResponse(std::shared_ptr<com::varn::messages::ServerListResponse> list) override;
    // 1 servers with a character, 2 new servers, 3 all.
    void OnSelection(int keyEvent);

protected:
    void _OnStart() override;
};

}  // namespace com::varn::login
