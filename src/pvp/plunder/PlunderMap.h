#pragma once
// The plunder target map: the target's card, its points with the resource each yields or the
// banner of its holder, the attack countdown, the next-target search behind the clouds, and
// the banner planted on a point won and garrisoned.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "framework/targets/PvpTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class NewPlunderPlayerResponse;
class WorldCollectResponse;
}  // namespace com::varn::messages

namespace com::oru::ai {
class AIOrder;
}

namespace com::varn::pvp::plunder {

class PlunderMapView;

// One point of the target's map.
class PlunderMapItem : public platform::Component {
    TK_MESSAGES(PlunderMapItem, platform::Component) { t.on("OnSelection", &PlunderMapItem::OnSelection); }

    // The feature hook of a point: this plus its map id.
    static constexpr std::int32_t kFunctionIdBase = 60231100;

    // Template fields.
    platform::ComponentRef<PlunderMapView> ParentView;
    platform::NodeRef tranBanner;
    platform::ComponentRef<platform::ui::Label> labelName;  // its parent is the name plate
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteCollectionFlag;  // its parent carries the scale
    platform::ComponentRef<platform::ui::Sprite> spriteBuilding;
    platform::NodeRef textureBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteBannerIcon;  // its parent is the banner group
    platform::ComponentRef<platform::ui::Label> labelBannerName;

    platform::Vec3 vS_min{0.7f, 0.7f, 1};

    std::int32_t MapId() const { return m_mapId; }
    std::uint8_t resourceType() const { return m_resourceType; }
    std::int32_t resourceValue() const { return m_resourceValue; }
    void setResponse(std::shared_ptr<messages::WorldCollectResponse> value);
    void ClearMapResourse();
    void SetBannerInfo(const std::string& bannerIcon, const std::string& bannerName);
    void OnSelection();
    // The banner group: the parent of the banner icon.
    platform::Node* bannerGroup() const;

protected:
    void awake() override;

private:
    void Init();
    void translateResource();
    platform::Node* namePlate() const;

    std::int32_t m_mapId = 0;
    std::uint8_t m_resourceType = 0;
    std::int32_t m_resourceValue = 0;
    std::shared_ptr<messages::WorldCollectResponse> response;
};

// A group of points; the point of map id n stands at index n - 1.
class PlunderMapInfomation : public platform::Component {
    TK_MESSAGES(PlunderMapInfomation, platform::Component) {}

    // Template fields.
    platform::ComponentRef<PlunderMapView> ParentView;
    std::vector<platform::ComponentRef<PlunderMapItem>> mapItems;

    // The point of that map id, or null.
    PlunderMapItem* pointOf(std::int32_t mapId) const;

protected:
    void start() override;
};

// The target's card.
class PlunderPlayerInfomation : public platform::Component {
    TK_MESSAGES(PlunderPlayerInfomation, platform::Component) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelForce;
    platform::ComponentRef<platform::ui::Label> labelLevel;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteBanner;
    platform::ComponentRef<platform::ui::Label> labelBannerName;
    bool isOrder = false;
    platform::NodeRef roleRoot;

    void setResponse(std::shared_ptr<messages::NewPlunderPlayerResponse> value);
    // The character the banner shows: the one after the first bullet, else the whole name.
    static std::string bannerText(const std::string& name);

private:
    void showFigure();
    com::oru::ai::AIOrder* order() const;

    platform::ComponentHandle m_order;
    std::shared_ptr<messages::NewPlunderPlayerResponse> response;
};

// The animation that carries the player's banner onto the point won.
class PlunderBanAnimation : public platform::Component {
    TK_MESSAGES(PlunderBanAnimation, platform::Component) {
        t.on("EndBannerAnimation", &PlunderBanAnimation::EndBannerAnimation);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelBannerName;
    platform::ComponentRef<platform::ui::Sprite> spriteBanner;
    platform::NodeRef objBanner;
    platform::NodeRef objMan;
    platform::NodeRef objLight;
    float startManTime = 1.35f;
    float startLigntTime = 2.45f;
    float startBannerTime = 2.45f;
    float bannerMoveDelayTime = 0.5f;
    float bannerMoveDurationTime = 0.8f;

    void SetBannerInfo(const std::string& name, const std::string& bannerName, platform::Node* targetMap,
                       platform::Node* targetBanner, platform::Node* mParnt);
    void EndBannerAnimation();

private:
    platform::NodeRef MParnt;
};

// The target map (screens::kPlunderMapView).
class PlunderMapView : public com::varn::manager::SceneViewer,
                       public com::varn::manager::targets::IPlunderMapView,
                       public com::varn::data::cache::ICDUpdater,
                       public com::oru::core::ISecondUpdate {
    TK_MESSAGES(PlunderMapView, com::varn::manager::SceneViewer) {
        t.on("OnNext", &PlunderMapView::OnNext);
        t.on("EndBannerAnimation", &PlunderMapView::EndBannerAnimation);
        t.on("OnTip", &PlunderMapView::OnTip);
    }

    static constexpr std::int32_t kAttackSeconds = 120;
    static constexpr std::int32_t kRedFrom = 10;
    static constexpr std::uint8_t cdType = 13;
    static constexpr std::int64_t maxTime = 1300;

    // Template fields.
    std::vector<platform::ComponentRef<PlunderMapInfomation>> mapGroups;
    platform::ComponentRef<PlunderPlayerInfomation> enemy;
    platform::ComponentRef<platform::ui::Label> labelCdTime;
    // The countdown's heading: it heads the time left, not the planted banner's word.
    platform::NodeRef objCdCaption;
    platform::ComponentRef<platform::ui::Label> labelPlunderCd;
    platform::NodeRef buttonNextPlayer;
    std::vector<platform::ComponentRef<platform::tween::TweenPosition>> ttyun;
    platform::ComponentRef<platform::tween::Tweener> tweenOperation;
    platform::ComponentRef<platform::tween::Tweener> tweenTip;
    platform::NodeRef transTip;

    std::int32_t cdTime() override { return m_cdTime; }
    void setResponse(std::shared_ptr<messages::NewPlunderPlayerResponse> value) override;
    void OnSelectionMapItem(std::int32_t mapId);
    void OnNext();
    void OnUpdate() override;
    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    // The cool-downs the cache holds as the screen starts following it: the plunder's own shows
    // at once, not only from its next change.
    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;
    void EndBannerAnimation();
    void OnTip(platform::tween::Tweener* tween);
    void AddViewHitTips() override;
    // Back on top: plants the player's banner on the point won from this target.
    void OnForceground(bool topViewerIsfullScreen) override;

    bool searching() const { return isColse; }
    bool counting() const { return isUpDateTime; }
    platform::Node* plantedBanner() const { return objBanner.get(); }

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void Init();
    void OnNext2();
    void fillPoints();
    // White, and the pulse switched off at its start scale.
    void resetCountdownLook(bool red);
    PlunderMapInfomation* currentGroup() const;
    std::int64_t nowMs() const;

    std::int32_t lightKey = 0;
    std::int32_t m_cdTime = 0;
    bool mIsInited = false;
    bool isUpdate = false;
    bool isColse = false;
    bool isUpDateTime = true;
    std::int64_t currentTime = 0;
    std::size_t currentMapGroupIndex = 0;
    platform::NodeRef objBanner;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_ticker;
    std::shared_ptr<messages::NewPlunderPlayerResponse> response;
};

}  // namespace com::varn::pvp::plunder
