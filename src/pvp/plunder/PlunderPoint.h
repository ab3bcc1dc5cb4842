#pragma once
// The plunder point screen: the player's card against the holder's, the holder's line-up, the
// point's resources and slogan; in another player's point the attack countdown, in the
// player's own the occupation countdown and the inspire with its fire; and the garrison
// panel a won plunder fight shows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/result/FightResultHooks.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "framework/targets/PvpTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
class PlayerNewPlunderMapResponse;
class PlunderGarrisonResponse;
}  // namespace com::varn::messages

namespace com::oru::ai {
class AIOrder;
}

namespace com::varn::pvp::plunder {

class PlunderResourseItem;

// A player card of the point screen.
class PlunderPlayerItem : public platform::Component {
    TK_MESSAGES(PlunderPlayerItem, platform::Component) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelPlayerName;
    platform::ComponentRef<platform::ui::Sprite> spriteBanner;  // optional
    platform::ComponentRef<platform::ui::Label> labelBanner;    // optional
    platform::ComponentRef<platform::ui::Label> labelFight;
    platform::ComponentRef<platform::ui::Label> labelButtonName;
    bool isOrder = false;
    platform::NodeRef roleRoot;

    void SetViewInfo(const std::string& name, std::int32_t fight, const std::string& icon, const std::string& bannerName,
                     const std::string& bannerIcon, std::int32_t userId, const std::string& buttonName);
    void setResponse(std::shared_ptr<messages::PlayerNewPlunderMapResponse> value);
    void LoadRole(int imageId, int textureIndex);
    void setFightCapacity(const std::string& value);
    std::int32_t MapId() const { return m_mapId; }
    void setMapId(std::int32_t value) { m_mapId = value; }
    std::int32_t userId() const { return user_id; }

private:
    com::oru::ai::AIOrder* order() const;
    void OnLoadRole(com::oru::ai::AIOrder* loaded);

    std::int32_t user_id = 0;
    std::int32_t m_mapId = 0;
    platform::ComponentHandle m_order;
    std::shared_ptr<messages::PlayerNewPlunderMapResponse> response;
};

// The plunder point screen (screens::kPlunderPlayerViewer).
class PlunderPlayerViewer : public com::varn::manager::SceneViewer,
                            public com::varn::manager::targets::IPlunderPlayerViewer,
                            public com::varn::data::cache::PlayerPropertyUpdater,
                            public com::oru::core::ISecondUpdate {
    TK_MESSAGES(PlunderPlayerViewer, com::varn::manager::SceneViewer) {
        t.on("OnStartFight", &PlunderPlayerViewer::OnStartFight);
        t.on("SendRequest", &PlunderPlayerViewer::SendRequest);
    }

    static constexpr std::int32_t kRedFrom = 10;
    static constexpr std::size_t kCells = 9;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<PlunderPlayerItem> playerMe;
    platform::ComponentRef<PlunderPlayerItem> playerMonster;
    platform::NodeRef prfabsSolider;  // one line-up figure, kept inactive
    std::vector<platform::NodeRef> tempDefenderTrans;
    std::vector<platform::ComponentRef<PlunderResourseItem>> items;
    platform::NodeRef gridResourse;
    platform::ComponentRef<platform::ui::Label> labelCdTime;
    platform::ComponentRef<platform::ui::Label> labelXiaoHao;
    platform::ComponentRef<platform::ui::Label> labelAddFight;
    platform::NodeRef tranBannerFire;
    platform::ComponentRef<platform::ui::Label> labelSlogan;

    bool IsSelf() override { return m_isSelf; }
    void setIsSelf(bool value) override { m_isSelf = value; }
    void setCdTime(std::int32_t value) override;
    void setResponse(std::shared_ptr<messages::PlayerNewPlunderMapResponse> value) override;
    std::int32_t cdTime() const { return m_cdTime; }
    int currentFireGrade() const { return m_currentFireGrade; }
    platform::Node* fire() const { return objFire.get(); }

    void OnStartFight(int keyEvent);
    void SetLueDuoTime();
    void SendRequest();
    void OnUpdate() override;
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;
    void OnBack() override;

    // The grade of an inspire value: the last threshold it reaches, -1 below the first.
    static int fireGrade(const std::vector<std::int32_t>& thresholds, std::int64_t value);

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _OnDisable() override;
    void _OnDestroy() override;

private:
    void tick(bool on);
    void observe(bool on);
    void clearLineUp();
    void showResources();
    std::string regionName() const;

    bool m_isSelf = false;
    std::int32_t m_cdTime = -1;
    int m_currentFireGrade = -1;
    bool m_observing = false;
    bool m_ticking = false;
    bool m_restored = false;
    std::string S_Templete1;
    platform::NodeRef objFire;
    std::vector<platform::NodeRef> m_lineUp;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_ticker;
    std::shared_ptr<messages::PlayerNewPlunderMapResponse> response;
};

// The garrison panel of a won plunder fight (component 40143).
class FightPlunder : public platform::Component, public com::oru::ai::IFightPlunder {
    TK_MESSAGES(FightPlunder, platform::Component) { t.on("Garrison", &FightPlunder::Garrison); }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelJianghun1;
    platform::ComponentRef<platform::ui::Label> labelJianghun2;
    platform::ComponentRef<platform::ui::Label> labelGold;
    std::vector<platform::NodeRef> transGenerals;
    std::vector<platform::NodeRef> transGeneralAs;

    void setResponse(std::shared_ptr<messages::PlunderGarrisonResponse> value) override;
    void Garrison(int keyEvent);
    static bool SortByCell(const GeneralPtr& a, const GeneralPtr& b);
    // The cards made in the two rows, slot by slot.
    const std::vector<platform::NodeRef>& generals() const { return m_generals; }
    const std::vector<platform::NodeRef>& generalAs() const { return m_generalAs; }

private:
    std::vector<platform::NodeRef> m_generals;
    std::vector<platform::NodeRef> m_generalAs;
    std::shared_ptr<messages::PlunderGarrisonResponse> response;
};

// The plunder screen's fight flag, which the fight result clears when the player leaves it.
class PlunderFightState final : public com::oru::ai::IPlunderFightState {
public:
    bool isFight = false;
    void ClearPlunderFight() override { isFight = false; }
};

}  // namespace com::varn::pvp::plunder
