#pragma once
// The quest tracker panel: the quest the server pushes as the player's quest notice, its state,
// a claim button while it is finished, and a tap that opens the quest screen on its type. It
// follows the quest cache while it is enabled.

#include <array>
#include <memory>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "game/MainHooks.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class QuestNotifyResponse;
}

namespace com::varn::commerce {

class TaskInfoScript : public manager::ComponentViewer, public com::varn::data::cache::ITaskUpdater {
    TK_MESSAGES(TaskInfoScript, manager::ComponentViewer) {
        t.on("OnPressTask", &TaskInfoScript::OnPressTask);
        t.on("OnPressAcceptTask", &TaskInfoScript::OnPressAcceptTask);
    }

    static constexpr int kFinishedText = 10281;
    static constexpr int kOpenText = 10282;
    static constexpr std::uint8_t kFinished = 2;
    // The guide's state of a claimed quest.
    static constexpr std::uint8_t kClaimed = 3;
    // The function ids of the two notice hooks.
    static constexpr std::array<int, 2> kHookIds = {50102006, 50102007};

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTaskName;
    platform::ComponentRef<platform::ui::Label> labelTaskState;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::NodeRef acceptTaskButton;
    // Each carries the tutorial's notice widget.
    std::vector<platform::NodeRef> notifies;

    const std::shared_ptr<com::varn::messages::QuestNotifyResponse>& Response() const { return resp; }
    void setResponse(std::shared_ptr<com::varn::messages::QuestNotifyResponse> notice);
    void Init();
    void InitComponentData() override;
    void OnPressTask();
    void OnPressAcceptTask();
    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr&) override {}

protected:
    void onEnable() override;
    void onDisable() override;

private:
    com::varn::manager::mainui::IFunctionNotify* hook(std::size_t i) const;
    std::shared_ptr<com::varn::messages::QuestNotifyResponse> resp;
};

}  // namespace com::varn::commerce
