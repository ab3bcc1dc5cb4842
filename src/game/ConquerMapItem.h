#pragma once
// One city of a map screen (the conquest map and the expedition map are rows of them): its
// name, lock state, a flag while it has a resource to collect, the banner of a player who
// occupies it, its building once conquered and, in world mode, the flag of the country that
// holds it. Its button runs the touch actions of the city's mode, state and records.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "framework/guide/GuideManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class WorldCollectResponse;
}

namespace com::varn::manager {
class SceneViewer;
}

namespace com::varn::map {

enum class LockState : std::uint8_t { UnLock = 0, Current = 1, Lock = 2, Wait = 3 };

class ConquerMapItem : public platform::Component, public manager::guide::HandleGuideListener {
    TK_MESSAGES(ConquerMapItem, platform::Component) {
        t.on("OnSelection", &ConquerMapItem::OnSelection);
        t.on("EndAwardTip", &ConquerMapItem::EndAwardTip);
    }

public:
    static constexpr platform::Color Color_Name_Fighting{1, 0, 0, 1};
    static constexpr platform::Color kNoCountryColor{0.655f, 0.922f, 0.33f, 1};
    static constexpr int kNoCountry = 4;
    // Feature ids of the tutorial's notice on a city: the key added to the base of a conquest
    // city or to that of any other city.
    static constexpr int kConquerFeatureBase = 50110100;
    static constexpr int kWorldFeatureBase = 5012100;
    static constexpr float kAwardInterval = 0.6f;
    static constexpr std::int32_t kLockedTip = 50013;
    static const platform::Color& CountryFlagColor(int country);
    // The resource type of a state record: the first amount of at least 1 in the fixed order.
    static std::uint8_t ResourceTypeOf(const messages::WorldCollectResponse& record);

    // Template fields.
    bool isFighting = false;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Sprite> spriteNameBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteCollectionFlag;
    platform::ComponentRef<platform::ui::Texture> spriteBuilding;
    platform::ComponentRef<platform::ui::Texture> textureBackground;
    platform::ComponentRef<platform::ui::Texture> textureCaptureBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteBannerIcon;
    platform::ComponentRef<platform::ui::Label> labelBannerName;
    platform::ComponentRef<platform::ui::Sprite> m_mainTexture;
    platform::ComponentRef<platform::ui::Sprite> m_mainTextureBg;
    platform::ComponentRef<manager::UIButtonEventScript> button;
    platform::Vec3 vS_max{1.2f, 1.2f, 1};
    platform::Vec3 vS_min{1, 1, 1};

    std::int32_t MapId = 0;
    std::int32_t resourceValue = 0;

    bool IsConquer() const { return mIsConquer; }
    void setIsConquer(bool value);
    manager::SceneViewer* Scene() const;
    void setScene(manager::SceneViewer* scene);
    LockState lockState() const { return mLockState; }
    void SetLockState(LockState value);
    bool IsCanCollect() const { return mIsCanCollect; }
    void setIsCanCollect(bool value);
    std::uint8_t ResourceType() const { return mResourceType; }
    void setResourceType(std::uint8_t value) { mResourceType = value; }
    int curCountry() const { return mCurCountry; }
    const std::shared_ptr<messages::WorldCollectResponse>& StateResponse() const { return mStateResponse; }
    void setStateResponse(std::shared_ptr<messages::WorldCollectResponse> value);
    const std::shared_ptr<messages::WorldCollectResponse>& CollectResponse() const { return mCollectResponse; }
    void setCollectResponse(std::shared_ptr<messages::WorldCollectResponse> value);
    // The floating texts of the last collect record, queued and shown 0.6 s apart.
    void InitCollectShow();
    // Back to the city's own look: no banner, and the resource of the state record.
    void RestorationMap();
    void ShowCountryMap(int country);
    void HideCollectonFlag();
    // Another player occupies the city.
    bool IsPlundered() const;
    bool BeCaptured() const { return IsPlundered(); }
    void OnSelection();
    void handleGuide(int guideId) override;
    void EndAwardTip(platform::Component* tween);

    // The tutorial's thresholds of the opening table; 0 when the table is missing.
    static std::int32_t guideIdDisableAllCloud();
    static std::int32_t guideIdGetFirstCity();
    static bool pastStep(std::int32_t step);

protected:
    void onDestroy() override;

private:
    bool conquered() const { return mLockState == LockState::UnLock; }
    void showNextAward();
    void setBuildingShown(bool shown);

    bool mIsConquer = false;
    bool mIsCanCollect = false;
    bool listening = false;
    std::uint8_t mResourceType = 0;
    int mCurCountry = kNoCountry;
    LockState mLockState = LockState::Lock;
    platform::ComponentRef<manager::SceneViewer> mScene;
    std::shared_ptr<messages::WorldCollectResponse> mCollectResponse;
    std::shared_ptr<messages::WorldCollectResponse> mStateResponse;
    std::deque<std::string> awardContents;
};

}  // namespace com::varn::map
