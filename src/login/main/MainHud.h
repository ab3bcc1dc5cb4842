#pragma once
// What the two main HUDs share: the player panel with its numbers, the
// rotating status line, the player detail panel and the task tracker. Every
// value arrives through the caches' observers and the per-second ticker; the
// HUD never asks the server for its numbers. MainUI and MainUI_New build on it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/cache/IManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "framework/targets/LoginTargets.h"
#include "framework/targets/ManagerTargets.h"
#include "framework/widgets/iTweenGroup.h"
#include "game/FunctionManager.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class QuestNotifyResponse;
}

namespace com::varn::manager::mainui {

using com::varn::data::cache::ItemListPtr;
using com::varn::data::cache::ItemPtr;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyValue;
using com::varn::data::cache::UpdateType;

class MainHud : public ComponentViewer,
                public com::varn::data::cache::PlayerPropertyUpdater,
                public com::varn::data::cache::IUpdater,
                public com::oru::core::ISecondUpdate,
                public com::varn::data::function::ILastFunctionUpdater,
                public com::varn::manager::targets::IMainGoldCounter {
    TK_MESSAGES(MainHud, ComponentViewer) {
        t.on("OnTask", &MainHud::OnTask);
        t.on("EndCloseDetail", &MainHud::EndCloseDetail);
    }

    // Text ids.
    static constexpr int kExpFormatText = 1005;
    static constexpr int kCountryNamesText = 10283;
    static constexpr int kTaskDoneText = 10284;
    static constexpr int kTaskOpenText = 10285;
    static constexpr std::uint8_t kQuestReady = 2;
    // The properties the HUD follows, in the order it registers for them.
    static const std::array<Property, 18> kProperties;

    // Player panel.
    platform::ComponentRef<platform::ui::Label> labelPlayerName;
    platform::ComponentRef<platform::ui::Label> labelPlayerLevel;
    platform::ComponentRef<platform::ui::Label> labelVipLevel;
    platform::ComponentRef<platform::ui::Label> labelPlayerFightPower;
    platform::ComponentRef<platform::ui::Label> labelPlayerState;
    // Optional: one dot for each value the status line takes turns with, the shown one filled,
    // so that the line reads as taking turns.
    platform::ComponentRef<platform::ui::Label> labelStatePage;
    platform::ComponentRef<platform::ui::Label> labelMoney;
    platform::ComponentRef<platform::ui::Label> labelGold;
    platform::ComponentRef<platform::ui::Sprite> spritePlayerIcon;
    platform::Node* GoldCounter() const override { return labelGold ? &labelGold->node() : nullptr; }
    platform::ComponentRef<platform::ui::Slider> sliderExp;
    platform::ComponentRef<platform::ui::Slider> sliderExp2;
    // Player detail panel.
    platform::NodeRef parentPlayerDetail;
    platform::ComponentRef<platform::tween::TweenScale> tweenScale;
    platform::ComponentRef<platform::ui::Label> labelGZ;
    platform::ComponentRef<platform::ui::Label> labelJW;
    platform::ComponentRef<platform::ui::Label> labelLV;
    platform::ComponentRef<platform::ui::Label> labelJY;
    platform::ComponentRef<platform::ui::Label> labelGJ;
    platform::ComponentRef<platform::ui::Label> labelYuShi;
    platform::ComponentRef<platform::ui::Label> labelTongQian;
    platform::ComponentRef<platform::ui::Label> labelJunLing;
    platform::ComponentRef<platform::ui::Label> labelJunGong;
    platform::ComponentRef<platform::ui::Label> labelZW;
    // Task tracker; taskNotify is the object carrying the tracker's notice.
    platform::ComponentRef<platform::ui::Label> labelTaskName;
    platform::ComponentRef<platform::ui::Label> labelTaskState;
    platform::ComponentRef<platform::ui::Sprite> spriteTaskIcon;
    platform::NodeRef taskNotify;
    platform::ComponentRef<iTweenGroup> itgTask;

    // State.
    std::array<std::string, 3> playerStates;
    int updateDateTime = 20;
    int lastUpdateDateTime = 0;
    int lastUpdateIndex = 0;
    double exp = 0;
    double expMax = 0;
    std::optional<std::string> S_Templete1;
    std::shared_ptr<com::varn::messages::QuestNotifyResponse> taskResponse;

    // The wonderful-activity notice (set by MainUI's rows), read by the quest updates.
    platform::Node* notifyWonderfulActivity() const { return m_notifyWonderfulActivity.get(); }
    void setNotifyWonderfulActivity(platform::Node* n) { m_notifyWonderfulActivity = n ? n->ref() : platform::NodeRef{}; }

    void InitComponentData() override;

    void UpdatePlayerProperty(Property p, const PropertyValue& value) override;
    void OnUpdate() override;
    void UpdateItem(const ItemPtr& item, UpdateType type) override;
    void UpdateItemList(const ItemListPtr& items) override;

    void setPlayerState(int index);
    // The status line's dots: which of its turns the line shows.
    void showStatePage(int index);
    virtual void updateTask(const std::shared_ptr<com::varn::messages::QuestNotifyResponse>& notice);
    virtual void OnTask();
    virtual void openDetail();
    virtual void closeDetail();
    void EndCloseDetail();

protected:
    void onEnable() override;
    void onDisable() override;

    // The stores beyond the shared ones (MainUI only): activity hints, then chat.
    virtual void registHints() {}
    virtual void unregistHints() {}
    virtual void registChat() {}
    virtual void unregistChat() {}
    // A cool-down item reached UpdateItem.
    virtual void onCoolDown(const ItemPtr&) {}
    // The tracker was pressed on a task that is not ready.
    virtual void openTaskScreen(std::uint8_t questType) = 0;
    // Whether updateTask changes the tracker's icon.
    virtual bool changesTaskIcon() const { return true; }
    // The id of the host screen's table row, 0 without a host.
    int hostId() const;

private:
    void refreshExp();
    void ensureTemplate();

    platform::NodeRef m_notifyWonderfulActivity;
    // The tracker's state line at rest: its pulse grows it by a thirteenth and stops there.
    std::optional<platform::Vec3> m_taskStateRest;
};

}  // namespace com::varn::manager::mainui
