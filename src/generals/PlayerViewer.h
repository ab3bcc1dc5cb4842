#pragma once
// Another player's profile: the player block (name, office, level, rank, fighting capacity,
// followers, country, portrait, follow button), his generals as cards, and for the checked
// general one of four tabs: equipment, ordnance, star stone or the comparison with the own
// generals. The server sends each tab's data when it is first needed.

#include <cstdint>
#include <memory>

#include "data/cache/FriendManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/SocialTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::oru::ai {
class AIOrder;
}

namespace com::varn::messages {
class GeneralResponse;
class QueryPlayerDetailResponse;
class QueryPlayerGeneralDetailResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

class GeneralDetail;
class GeneralDuiBi;
class GeneralGuaXiang;
class GeneralJunPai;

using ProfilePtr = std::shared_ptr<messages::QueryPlayerDetailResponse>;

// The player block of the profile: his portrait is either the icon sprite or, with isOrder,
// his battle figure standing under roleRoot.
class PlayerDetailInfo : public platform::Component, public com::varn::data::cache::IFriendUpdater {
    TK_MESSAGES(PlayerDetailInfo, platform::Component) { t.on("Arrangement", &PlayerDetailInfo::Arrangement); }

    static constexpr int kLevelTextId = 10005;
    static constexpr int kFollowedTextId = 10074;
    static constexpr int kFigureRenderQueue = 3000;

    platform::ComponentRef<platform::ui::Label> labelPlayerName, labelPlayerOfficer, labelPlayerLevel, labelPlayerRank,
        labelPlayerZhanLi, labelPlayerFenSi;
    platform::ComponentRef<platform::ui::Sprite> spritePlayerIcon;
    platform::ComponentRef<platform::ui::Label> mConuntryLbl;
    platform::NodeRef buttonGuanzhu;
    platform::ComponentRef<platform::ui::Label> labelGuanZhu;
    bool isOrder = false;      // the figure instead of the icon
    platform::NodeRef roleRoot;  // where the figure stands

    const ProfilePtr& Response() const { return response; }
    void setResponse(ProfilePtr value);
    // The follow button: asks to follow the player unless he is followed already.
    void Arrangement();
    bool isGuanZhu() const { return m_isGuanZhu; }
    // The figure standing under roleRoot, or null.
    com::oru::ai::AIOrder* order() const;

    std::uint8_t getFriendType() override { return 0; }
    void UpdateFriend(const com::varn::data::cache::FriendPtr& response,
                      com::varn::data::cache::friend_::UpdateType type) override;
    void UpdateFriendList(const com::varn::data::cache::FriendListPtr&) override {}

protected:
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void showFollowed();
    void showFigure();
    void OnLoadRole(com::oru::ai::AIOrder* loaded);

    ProfilePtr response;
    bool m_isGuanZhu = false;
    bool m_registered = false;
    platform::ComponentHandle m_order;
};

// Screen screens::kPlayerViewer.
class PlayerViewer : public com::varn::manager::SceneViewer, public com::varn::manager::targets::IPlayerViewer {
    TK_MESSAGES(PlayerViewer, com::varn::manager::SceneViewer) {
        t.on("OnActivateGeneral", &PlayerViewer::OnActivateGeneral);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using EntryPtr = std::shared_ptr<messages::QueryPlayerGeneralDetailResponse>;

    static constexpr int kCardTemplate = 5001;
    static constexpr int kOrdnanceTemplate = 40022;
    static constexpr int kStarTemplate = 40024;
    static constexpr int kCompareTemplate = 40025;
    static constexpr int kEquipmentTab = 1, kOrdnanceTab = 2, kStarTab = 3, kCompareTab = 4;
    static constexpr float kHiddenListX = 4000;

    // Template fields.
    platform::ComponentRef<GeneralDetail> generalDetail;
    platform::ComponentRef<PlayerDetailInfo> PlayerInfo;
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::NodeRef mGeneralList;

    // Ask for the profile by user id or by the 64-bit id of a player of another server.
    void setUserID(std::int32_t id) override;
    void setUserIDLong(std::int64_t id) override;

    const ProfilePtr& Response() const { return response; }
    void setResponse(ProfilePtr value) override;
    void UpdatePlayerGeneral(EntryPtr value) override;
    void OnActivateGeneral(GeneralPtr general);
    void OnSwitch(int index) override;
    void OnBack() override;

    int playerDetailType() const { return m_type; }
    const EntryPtr& currentGeneral() const { return m_current; }
    GeneralGuaXiang* guaXiang() const { return generalGuaXiang.get(); }
    GeneralJunPai* junPai() const { return generalJunPai.get(); }
    GeneralDuiBi* duiBi() const { return generalDuiBi.get(); }

protected:
    void _OnDestroy() override;

private:
    template <class T>
    T* tabWidget(platform::ComponentRef<T>& widget, int templateId);
    void buildCards();
    void sendTab(std::uint8_t type);
    void hideTabs();

    platform::ComponentRef<GeneralGuaXiang> generalGuaXiang;
    platform::ComponentRef<GeneralJunPai> generalJunPai;
    platform::ComponentRef<GeneralDuiBi> generalDuiBi;
    ProfilePtr response;
    EntryPtr m_current;
    int m_type = kEquipmentTab;
};

}  // namespace com::varn::generals
