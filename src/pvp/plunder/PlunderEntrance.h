/*
 * Declares scene components whose fields come from templates and whose handlers are found by name
 * through their TK_MESSAGES tables. The entrance takes the plunder answer through setResponse and
 * has references to the banner panel, the log panel and the resource rows. The message
 * OnPlunderOneration is registered by the entrance and by both panels, so renaming it in one place
 * cuts that component off from the others' senders. The banner panel and the detail screen both
 * work on a pair of banners, the current and the next. The text ids, the timer type and the
 * resource lookups are free declarations, so that other plunder screens can use them.
 */
#pragma once
// The plunder hub: the entrance with the player's banner, the plunder log and the resources
// won, the banner's detail screen, and the resource row the point screen shares.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/PvpTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::messages {
// Forward declarations are enough because this header holds the answers only through shared
// pointers and references. A source that reads their fields has to include the protocol headers
// itself.
class BannerResponse;
class NewPlunderResponse;
}  // namespace com::varn::messages

namespace com::varn::pvp::plunder {

using BannerPtr = std::shared_ptr<messages::BannerResponse>;

// Text ids of the plunder screens.
inline constexpr int kScoreTextId = 1005;
inline constexpr int kAmountTextId = 1006;
inline constexpr int kTopBannerTextId = 10362;
// Also shown by the map view as a tip when the player asks for the next target while the cool-down
// is still running.
inline constexpr int kPlunderCoolingTextId = 10363;
// The plunder cool-down among the timers.
inline constexpr std::uint8_t kPlunderCdType = 13;
// Amounts above this are written short.
inline constexpr int kShortAbove = 9999;

// Players write slogans, flags and names: their texts go on labels without mark-up.
using com::varn::manager::setPlayerText;
// The resource icon and name of a resource type; empty for a type outside the table. The
// amounts of the plunder answers are resource types too (prestige is type 4).
std::string resourceIcon(int type);
std::string resourceName(int type);

// One resource row.
class PlunderResourseItem : public platform::Component {
    TK_MESSAGES(PlunderResourseItem, platform::Component) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelNum;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName;

    void SetResourseInfo(std::int32_t num, const std::string& icon);
    // All three arguments are strings, so a swapped name and icon would still compile. The order
    // is amount, name, icon; the overload above takes a number and has no name.
    void SetResourseInfo(const std::string& num, const std::string& name, const std::string& icon);
};

// The banner panel of the entrance.
class BannerInfoScript : public platform::Component {
    TK_MESSAGES(BannerInfoScript, platform::Component) {
        // This handler takes the key event as an int, while the log panel and the entrance
        // register handlers without an argument under the same message name.
        t.on("OnPlunderOneration", &BannerInfoScript::OnPlunderOneration);
        t.on("OnUpdateBanner", &BannerInfoScript::OnUpdateBanner);
        t.on("UnLockBannerUpgrade", &BannerInfoScript::UnLockBannerUpgrade);
    }

    static constexpr float kEffectSeconds = 1.5f;
    static constexpr float kTipSeconds = 0.5f;

    // Template fields.
    platform::ComponentRef<com::varn::manager::SceneViewer> MParnt;
    platform::ComponentRef<platform::ui::Label> labelBannerName;
    platform::ComponentRef<platform::ui::Label> labelBannerPlayer;
    platform::ComponentRef<platform::ui::Label> labelBannerIntegration;
    platform::ComponentRef<platform::ui::Sprite> spriteBannerName;
    platform::ComponentRef<platform::ui::Slider> sliderBanner;
    platform::NodeRef buttonUpgrade;
    platform::NodeRef spriteUpgradeLight;
    platform::ComponentRef<platform::tween::TweenPosition> tweenPositionBanner;
    platform::ComponentRef<platform::tween::TweenScale> tweenScaleBanner;
    platform::ComponentRef<platform::tween::TweenAlpha> tweenAlphaBanner;
    platform::NodeRef transBannerUpgrade;

    // The pointers come by value, so the panel can keep both banners alive after the caller has
    // let go of its answer.
    void SetBannerInfo(BannerPtr currentBanner, BannerPtr nextBanner);
    void OnPlunderOneration(int keyEvent);
    void Init();
    void AddUpgradeBannerFlash();
    void EndBannerUpgrade();
    void UnLockBannerUpgrade();
    void AddBannerAttributeTips();
    void OnUpdateBanner();

    // Hands out a reference to the member, which is null until a banner has been stored. The
    // reference follows later replacements, so copy the pointer to hold on to one particular
    // banner.
    const BannerPtr& currentBanner() const { return currentBannerResponse; }
    bool locked() const { return lockBannerUpgrade; }
    const std::vector<std::string>& attributeTips() const { return m_attributeTips; }

private:
    // Takes a delay in seconds and a member function without arguments, so Init or
    // EndBannerUpgrade can be a step, but OnPlunderOneration, which needs a key event, cannot.
    void schedule(float seconds, void (BannerInfoScript::*step)());

    BannerPtr currentBannerResponse;
    BannerPtr nextBannerResponse;
    std::vector<std::string> m_attributeTips;
    // Starts unlocked; locked() lets other code read this state but not change it.
    bool lockBannerUpgrade = false;
};

// The plunder log panel.
class PlunderInfoScript : public platform::Component {
    TK_MESSAGES(PlunderInfoScript, platform::Component) {
        t.on("OnPlunderOneration", &PlunderInfoScript::OnPlunderOneration);
    }

    // Template fields.
    platform::NodeRef spriteDetailBackground;  // optional
    platform::NodeRef spriteDetailBackground2;
    platform::ComponentRef<platform::ui::Label> labelPlunderDetail;
    platform::ComponentRef<platform::ui::Panel> panelPlunderDetail;
    platform::NodeRef objButtonDetail;
    platform::NodeRef buttonDetail;
    platform::ComponentRef<platform::tween::TweenRotation> spriteArrow;
    platform::NodeRef spriteInfoBackground;

    // The log is a shared pointer to a list, so no log (null) and a log without lines (empty) are
    // two different inputs.
    void setPlunderInfo(const std::shared_ptr<std::vector<std::string>>& log);
    void OnPlunderOneration();
    bool isOpenDetail() const { return m_isOpenDetail; }
    bool IsHasInfo() const { return m_isHasInfo; }

protected:
    void start() override;

private:
    // Both flags start false, so before the first log is set the panel reports itself closed and
    // without info.
    bool m_isOpenDetail = false;
    bool m_isHasInfo = false;
    platform::Vec3 m_labelStart;
    platform::Vec3 m_panelPosition;
    platform::Vec3 m_clipCenter;
    platform::Vec3 m_clipSize;
};

// The plunder entrance (screens::kPlunderEntrance).
class PlunderEntranceViewer : public com::varn::manager::SceneViewer,
                              public com::varn::manager::targets::IPlunderEntranceViewer,
                              public com::varn::data::cache::ICDUpdater {
    // The three bases serve three callers: SceneViewer runs the screen's life cycle, the target
    // interface brings the plunder answer through setResponse, and ICDUpdater brings timer changes
    // through UpdateItem.
    TK_MESSAGES(PlunderEntranceViewer, com::varn::manager::SceneViewer) {
        t.on("OnSubmit", &PlunderEntranceViewer::OnSubmit);
        t.on("OnPlunderOneration", &PlunderEntranceViewer::OnPlunderOneration);
    }

    static constexpr const char* plunderItemName = "plunderItem - {0}";
    static constexpr float kPollSeconds = 30.0f;
    static constexpr std::uint8_t cdType = kPlunderCdType;

    // Template fields.
    platform::ComponentRef<BannerInfoScript> banner;
    platform::ComponentRef<PlunderInfoScript> plunderInfo;
    platform::ComponentRef<platform::ui::Label> labelSlogan;
    platform::ComponentRef<platform::ui::Label> labelPlunderCd;
    platform::NodeRef gridResourse;
    std::vector<platform::ComponentRef<PlunderResourseItem>> resourseItems;

    void setResponse(std::shared_ptr<messages::NewPlunderResponse> value) override;
    void OnSubmit(std::string text);
    void OnPlunderOneration();
    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    // The interface demands a list handler, but this one does nothing: a timer that comes in a
    // list has no effect on the entrance. The map view differs and passes every list entry on to
    // its UpdateItem.
    void UpdateItemList(const com::varn::data::cache::ItemListPtr&) override {}

protected:
    void _OnStart() override;

private:
    void requestUpdateCDTime();
    // The result is a plain pointer without ownership; rows are scene components that the viewer
    // refers to through ComponentRef.
    PlunderResourseItem* rowAt(std::size_t index, bool mayAdd);

    std::shared_ptr<messages::NewPlunderResponse> response;
};

// The banner detail (screens::kPlunderBanner).
class PlunderBannerVierew : public com::varn::manager::SceneViewer {
    TK_MESSAGES(PlunderBannerVierew, com::varn::manager::SceneViewer) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelBannerName;
    platform::ComponentRef<platform::ui::Label> labelBannerNameNext;
    platform::ComponentRef<platform::ui::Label> labelAttribute;
    platform::ComponentRef<platform::ui::Label> labelAttributeNext;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelBanner;
    platform::ComponentRef<platform::ui::Sprite> spriteBannerCurrent;
    platform::ComponentRef<platform::ui::Sprite> spriteBannerNext;
    platform::NodeRef objNextBanner;
    platform::NodeRef objMaxBanner;

    // Both pointers come by reference, so the call alone does not extend the life of either
    // banner.
    void SetBannerDetail(const BannerPtr& currentResponse, const BannerPtr& nextResponse);
    // One line per bonus, "name+value", in the map's order; nothing for an empty map.
    static std::optional<std::string> GetBannerAttribute(const messages::BannerResponse& banner);
};

}  // namespace com::varn::pvp::plunder
