#pragma once
// The conquest map (screens::kConquerMap): the base screen the player lands on after entering
// the game, host of the main HUD. Its cities run left to right on a draggable map: those before
// the current one are conquered, the current one is being conquered (an overlay moves onto it
// with the progress) and the later ones are locked. State lists (response 133) give each city its
// resource and occupier, collect records (132, 133) float up what a collection gave, and in world
// mode (231) every city shows the flag of the country holding it, the contested city blinks and an
// arrow marks the attack. A cloud cover hides the map of a new player until the tutorial clears it,
// and a cloud transition plays on each switch between the modes.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/guide/GuideManager.h"
#include "framework/targets/LoginTargets.h"
#include "game/ConquerMapItem.h"
#include "platform/core/Seam.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace com::oru::ai {
class fightTips;
}
namespace platform::tween {
class TweenPosition;
}

namespace com::varn::manager::mainui {

class MainUI;
using map::ConquerMapItem;
using map::LockState;

// The cloud cover of a new player's map (component template 40190): it blocks dragging and hides
// the city names until the tutorial step that clears all clouds.
class ConquerClound : public platform::Component, public guide::HandleGuideListener {
    TK_MESSAGES(ConquerClound, platform::Component) { t.on("destroyThis", &ConquerClound::destroyThis); }

public:
    static constexpr int kTemplateId = 40190;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteCloundFirst;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteCloundOthers;
    float cloudMoveDelay = 0.8f;
    float cloudMoveDuration = 2;
    float cloudPingPongPosition = 10;

    void handleGuide(int guideId) override;
    void destroyThis();

protected:
    void start() override;
    void onDestroy() override;

private:
    bool listening = false;
};

class ConquerMapViewScript : public SceneViewer, public targets::IConquerMapView {
    TK_MESSAGES(ConquerMapViewScript, SceneViewer) {
        t.on("OnGoWorld", &ConquerMapViewScript::OnGoWorld);
        t.on("OnSelectionMap", &ConquerMapViewScript::OnSelectionMap);
        t.on("afterAnim", &ConquerMapViewScript::afterAnim);
        t.on("HideCloud", &ConquerMapViewScript::HideCloud);
    }

public:
    static constexpr platform::Color COLOR_LOCK{0.73333f, 1, 0.4078f, 1};
    static constexpr platform::Color COLOR_UNLOCK{1, 0.447f, 0.447f, 1};
    static constexpr int kCloudTransitionTemplate = 1012;
    static constexpr int kExpeditionLevel = 30;
    static constexpr std::int32_t kLevelTip = 50014;
    static constexpr std::uint8_t kCollectAllCd = 255;
    static constexpr std::int32_t kCollectAllCdSeconds = 150;
    static constexpr float kOccupyMoveSeconds = 0.1f;
    static constexpr int kMusic = 4;
    // The contested city's index (map id - 1); 0 until the first world map response.
    static int fightingIndex;

    // Template fields.
    platform::ComponentRef<platform::ui::ScrollView> draggablePanel;
    std::vector<platform::ComponentRef<ConquerMapItem>> conquerMaps;
    platform::NodeRef scaleRoot;
    platform::ComponentRef<platform::ui::Texture> textureUnlock;
    platform::NodeRef fightingRoot;
    platform::NodeRef objFightingRoot;
    platform::ComponentRef<com::oru::ai::fightTips> m_fightTips;
    platform::Vec3 positionCustom{0, 0, 0.2f};
    platform::Vec3 positionCurrent{0, 0, 0.3f};
    float minScale = 0.54f;
    float maxScale = 1.0f;

    MainUI* main_() const { return m_main.get(); }
    bool isStarted() const { return started; }
    int unlockSum() const { return m_unlockSum; }
    float CurrentScale() const { return currentScale; }
    void setCurrentScale(float value);
    platform::Node* yun() const { return m_yun.get(); }
    ConquerMapItem* city(std::int32_t mapId) const;
    void RestorationMap(int index) override;

    // A help-assistant text (response 27 of type 6): handed to the tip strip among the map's panels.
    void AddHelpMM(const std::string& text) override;
    void setCollectResponse(std::shared_ptr<com::varn::messages::WorldCollectResponse> response) override;
    void setResponses(std::shared_ptr<com::varn::messages::WorldCollectListResponse> response) override;
    void setStateResponse(std::shared_ptr<com::varn::messages::WorldCollectResponse> response);
    void setWorldMapResponse(std::shared_ptr<com::varn::messages::OpenWorldMapResponse> response) override;

    void OnGoWorld();
    void OnSelectionMap(int index);
    void checkOccupyAnim();
    void unlockMap(std::int32_t mapId, float persentFrom, float persentTo, float direction, bool isAnim);
    void afterAnim();
    void FightingMap(std::int32_t mapId);
    void CheckCanAllCollection();
    void InitCountryMapColor();
    void InitYun();
    void HideCloud();
    void showMapName();
    void hideMapName();
    // Where the overlay stands for progress p beside a city's background.
    platform::Vec3 getUnlockTexturePosition(platform::Node& background, float p, float direction) const;

    void OnForceground(bool topViewerIsfullScreen) override;

protected:
    void _OnAwake() override;
    void _OnStart() override;

private:
    MainUI* findMain();
    void setNames(bool shown);
    void blink(platform::Node& background);
    static void stopBlink(platform::Node& background);
    void placeOverlay(const ConquerMapItem& city, platform::Node& background, platform::Vec3 at, const char* what);
    void centreOn(std::int32_t mapId, bool spring);

    platform::ComponentRef<MainUI> m_main;
    float currentScale = 0.86f;
    bool started = false;
    int m_unlockSum = 0;
    platform::NodeRef m_yun;
    std::vector<platform::ComponentRef<platform::tween::TweenPosition>> TwYun;
    std::map<std::int32_t, std::vector<std::uint8_t>> mapData;
};

}  // namespace com::varn::manager::mainui
