#pragma once
// The short messages: the HUD's message button with its badge (how many wait), the list
// screen (one row a waiting message) and its rows. Opening a row shows the message in a
// dialog; once the player has answered it the message is acknowledged to the server and goes
// from the store and the list. Deleting a row acknowledges it at once.
//
// A message that leads to a screen opens it only when the screen table holds it.
//
// The list holds rows for the first kMaxRows waiting messages only (one log line says so when
// more wait); each row dealt with makes room for the next message of the store.

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "data/cache/MessageManager.h"
#include "framework/SceneViewer.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace com::varn::messages {
class ShortMsgResponse;
}
namespace platform::res {
class ComponentClasses;
}

namespace com::varn::social {

namespace cache = com::varn::data::cache;

class ShortMsgViewScript;

// The message button on the HUD.
class ShortMsgBtnScript : public platform::Component, public cache::MessageListener {
    TK_MESSAGES(ShortMsgBtnScript, platform::Component) { t.on("OnFunction", &ShortMsgBtnScript::OnFunction); }

    // The count label; its parent is the badge.
    platform::ComponentRef<platform::ui::Label> mMsgCnt;
    std::int32_t MessageCount = 0;
    std::vector<cache::MessageManager::ItemPtr> msgs;

    // The live button, or null.
    static ShortMsgBtnScript* instance() { return s_instance; }
    static bool Exit() { return s_instance != nullptr; }

    cache::MessageType getMessageType() const override { return cache::MessageType::ShortMessage; }
    void OnMessage(const cache::MessageManager::ItemPtr& item) override;
    // Opens the list screen.
    void OnFunction();
    // The list screen removed a row.
    void OnMessageCountDelete();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void clear();
    void showCount();
    std::unordered_set<const cache::MessageItem*> m_counted;
    static inline ShortMsgBtnScript* s_instance = nullptr;
};

// One row of the list screen.
class ShortMsgEventScript : public platform::Component {
    TK_MESSAGES(ShortMsgEventScript, platform::Component) {
        t.on("OpenMessage", &ShortMsgEventScript::OpenMessage);
        t.on("DeleteRequest", &ShortMsgEventScript::DeleteRequest);
        t.on("OnAnswer", &ShortMsgEventScript::OnAnswer);
        t.on("OnDismiss", &ShortMsgEventScript::OnDismiss);
    }

    static constexpr int kPreviewLength = 11;

    platform::ComponentRef<platform::ui::Label> ContentLbl;

    ShortMsgViewScript* ParentView() const;
    void setParentView(ShortMsgViewScript* view);
    const std::shared_ptr<com::varn::messages::ShortMsgResponse>& Response() const { return m_response; }
    const cache::MessageManager::ItemPtr& MessageItem() const { return m_item; }
    void setMessageItem(cache::MessageManager::ItemPtr item);
    // A dialog for the message is up and not yet answered.
    bool isAsked() const { return m_asked; }

    // Draws the first line of the message, cut short.
    void SetMessage();
    // Shows the message in a dialog of its kind.
    void OpenMessage();
    // Acknowledges the message and takes the row away.
    void DeleteRequest();
    // The dialog's confirm button: the message's action, then the acknowledgement.
    void OnAnswer();
    // The dialog's cancel button: the acknowledgement only.
    void OnDismiss();

private:
    void acknowledge();
    void openTarget(std::int32_t targetId);

    platform::ComponentRef<ShortMsgViewScript> m_parent;
    cache::MessageManager::ItemPtr m_item;
    std::shared_ptr<com::varn::messages::ShortMsgResponse> m_response;
    bool m_asked = false;
    bool m_done = false;
};

// The list screen (screens::kShortMsg).
class ShortMsgViewScript : public manager::SceneViewer, public cache::MessageListener {
    TK_MESSAGES(ShortMsgViewScript, manager::SceneViewer) { t.on("OnClickBack", &ShortMsgViewScript::OnClickBack); }

    static constexpr float kSpringStep = 73;
    static constexpr float kSpringStrength = 20;
    static constexpr std::size_t kRowsBeforeSpring = 5;
    // The rows the list holds at most; further messages wait in the store.
    static constexpr std::size_t kMaxRows = 50;

    // Template fields.
    platform::ComponentRef<platform::ui::ScrollView> mPanel;
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string prefab = "Prefabs/social/ShortMsgItem";
    platform::NodeRef mNoLabel;
    platform::NodeRef mbgMask;

    std::int32_t MessageCount = 0;
    const std::vector<platform::ComponentRef<ShortMsgEventScript>>& msgs() const { return m_msgs; }

    cache::MessageType getMessageType() const override { return cache::MessageType::ShortMessage; }
    void OnMessage(const cache::MessageManager::ItemPtr& item) override;
    void RemoveMessage(ShortMsgEventScript* row);
    void Reposition();
    void OnClickBack() { OnBack(); }

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void clear();
    // Rows for the store's waiting messages that have none, up to kMaxRows.
    void fillFromStore();
    std::vector<platform::ComponentRef<ShortMsgEventScript>> m_msgs;
    std::unordered_set<const cache::MessageItem*> m_listed;
    bool m_capLogged = false;
};

// Makes the button, the list screen and its row known to templates.
void registerShortMsgClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::social
