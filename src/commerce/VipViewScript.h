#pragma once
// The VIP screens, drawn from the VIP table and the player's properties. The VIP screen
// (screens::kVip) has one page per level with the level's rewards and a claim button, a
// progress block towards the next level and a recharge button; the first-recharge offer
// (screens::kFirstVip) shows the level-0 rewards and claims them or leads to recharge. Rewards
// are quests the server grants: the claim is a request, the answer comes back as properties.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "data/tables/VipManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace com::varn::manager {
class UIButtonEventScript;
}

namespace com::varn::commerce {

using VipRow = std::shared_ptr<com::varn::scene::VIP::Vip>;

class VipViewScript;

// One reward of a page.
class VipItemScript : public platform::Component {
    TK_MESSAGES(VipItemScript, platform::Component) {}

    platform::ComponentRef<platform::ui::Label> labelItemName;
    platform::ComponentRef<platform::ui::Label> labelItemNum;
    platform::ComponentRef<platform::ui::Sprite> spriteItemIcon;

    void setItem(const com::varn::scene::VIP::VipItem& item);
};

// One level's page.
class VipFunctionDetailInfoScript : public platform::Component {
    TK_MESSAGES(VipFunctionDetailInfoScript, platform::Component) {
        t.on("OnUnfold", &VipFunctionDetailInfoScript::OnUnfold);
        t.on("OnAcceptReward", &VipFunctionDetailInfoScript::OnAcceptReward);
    }

    static constexpr int kClaimedText = 10544;
    static constexpr int kHelpTitleText = 10543;
    static constexpr std::uint8_t kVipQuestType = 7;

    platform::ComponentRef<VipViewScript> Viewer;
    platform::ComponentRef<manager::UIButtonEventScript> buttonAccept;
    platform::NodeRef buttonUnfold;
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string prefabItem = "Prefabs/commerce/VipItem";
    platform::ComponentRef<platform::ui::Label> labelFunctionTitle;
    platform::NodeRef objFunction;

    std::uint8_t Vip_Page_Index = 0;
    std::int32_t player_vip_level = 0;
    bool IsCurrentVip = false;
    bool IsCanAeecpt = false;

    const VipRow& Vip() const { return m_vip; }
    void setVip(VipRow vip);
    void setVip_Quset_Id(std::int32_t questId);
    void OnUnfold();
    void OnAcceptReward();

private:
    VipRow m_vip;
};

// The progress towards the next level.
class VipRechargeInfoScript : public platform::Component {
    TK_MESSAGES(VipRechargeInfoScript, platform::Component) { t.on("OnRecharge", &VipRechargeInfoScript::OnRecharge); }

    static constexpr int kTopText = 10546;
    static constexpr int kNextText = 10545;
    static constexpr int kGoldText = 1005;

    platform::ComponentRef<platform::ui::Slider> slider;
    platform::ComponentRef<platform::ui::Label> labelVipLv;
    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<platform::ui::Label> labelVipNeedGold;

    void setVip(const VipRow& vip);
    void OnRecharge();
};

class VipViewScript : public manager::SceneViewer,
                      public manager::targets::IVipViewScript,
                      public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(VipViewScript, manager::SceneViewer) {
        t.on("OnRecharge", &VipViewScript::OnRecharge);
        t.on("OnOldVipReward", &VipViewScript::OnOldVipReward);
    }

    static constexpr float kSpringStrength = 15;
    // The panel's local y for each page index; the last pages share the end of the list.
    static constexpr std::array<float, 12> pageOffsets = {-14.72f,   123.8275f, 257.9058f, 394.9634f,
                                                          529.0415f, 663.1194f, 800.17773f, 932.7656f,
                                                          1071.313f, 1201.8f,   1201.8f,   1201.8f};

    std::vector<platform::ComponentRef<VipFunctionDetailInfoScript>> vipList;
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string prefabPage = "Prefabs/commerce/VipPage";
    platform::ComponentRef<platform::ui::Panel> panel;
    std::int32_t currentVipIndex = -1;
    platform::ComponentRef<VipRechargeInfoScript> vipRecharge;
    platform::NodeRef buttonOldRewardBox;

    manager::SceneViewer* viewer() override { return this; }
    void switchPage(int pageIndex, bool animated);
    void OnRecharge();
    // The first page with a reward to claim slides in; without one a tip says so.
    void OnOldVipReward();
    static constexpr const char* kNoRewardTip = "暂无可领取的奖励";
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

    // The page index the panel shows or springs to last.
    int shownPage() const { return m_shownPage; }

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void showProgressOf(int vipLevel);
    int m_shownPage = -1;
};

class FirstVipViewScript : public manager::SceneViewer,
                           public manager::targets::IFirstVipViewScript,
                           public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(FirstVipViewScript, manager::SceneViewer) {
        t.on("OnRecharge", &FirstVipViewScript::OnRecharge);
        t.on("OnVipDetail", &FirstVipViewScript::OnVipDetail);
    }

    static constexpr std::int32_t kFirstRechargeQuest = 40000;
    static constexpr int kClaimText = 10541;
    static constexpr int kRechargeText = 10542;
    static constexpr float kCloseAfterHints = 1.5f;

    std::vector<platform::ComponentRef<platform::ui::Label>> labelItemInfos;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelItemNums;
    platform::ComponentRef<platform::ui::Label> labelViewInfo;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteItems;
    platform::ComponentRef<platform::ui::Label> labelRecharge;
    std::int32_t quest_id = 0;

    manager::SceneViewer* viewer() override { return this; }
    void OnRecharge();
    void OnVipDetail();
    void OnBack() override;
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

protected:
    void _OnStart() override;
    void _OnDestroy() override;
    void EndViewTips() override;

private:
    void drawButton();
};

}  // namespace com::varn::commerce
