#pragma once
// The tollgate run (screens::kThroughDungeon): a track of gates, each guarded by one general,
// and the player's runner at its left end. The server fights every gate; the screen lays out
// the list it sends and plays the scene of each result: the approach, the attack, the gate's
// general knocked away, the scroll on to the next gate. An auto run replays a series of
// results with floating reward tips.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/core/Handlers.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"

namespace com::oru::ai {
class AIOrder;
}

namespace com::varn::pve {

namespace msg = com::varn::messages;
class TollgateViewScript;

// One figure of the run, the runner or a gate's general: a 3D role model or a sprite clip.
class TollgateFightScript : public platform::Component {
    TK_MESSAGES(TollgateFightScript, platform::Component) {}

public:
    enum State : std::uint8_t { kIdle = 0, kRun = 1, kAttack = 2, kHit = 3 };
    struct Property {
        std::string spriteName;
        int framer = 0;
        float delay = 0;
        bool loop = false;
    };
    static constexpr float kMoveSeconds = 0.5f;

    // Template fields.
    platform::NodeRef MparntView;
    platform::ComponentRef<platform::ui::SpriteAnimation> spriteAnimation;
    platform::ComponentRef<platform::tween::TweenAlpha> playerAlpha;
    bool isOrder = false;
    bool isHero = false;
    platform::NodeRef transGeneral;

    std::uint8_t State() const { return m_state; }
    void setState(std::uint8_t state);
    std::uint8_t PlayerType() const { return m_playerType; }
    void setPlayerType(std::uint8_t type);
    void setResponse(std::shared_ptr<msg::ThroughDungeonGeneralResponse> general);
    const std::vector<Property>& players() const { return m_players; }
    int imageId() const { return m_imageId; }
    com::oru::ai::AIOrder* order() const;
    bool isMoving() const { return m_moving; }
    void Move(platform::Vec3 to);

    // The runner's own role: image by the player's sex and a texture index clamped to 1..8.
    static int ownImageId();
    static std::uint8_t ownTextureIndex();

protected:
    void start() override;

private:
    void SetGuanYuState(std::uint8_t state);
    void loadModel(int imageId, std::uint8_t textureIndex);
    void EndToFight();

    std::uint8_t m_state = kIdle;
    std::uint8_t m_playerType = 0;
    std::vector<Property> m_players;
    std::shared_ptr<msg::ThroughDungeonGeneralResponse> m_response;
    platform::ComponentRef<com::oru::ai::AIOrder> m_order;
    int m_imageId = 0;      // the model chosen
    int m_loadedImage = 0;  // the model loaded
    bool m_moving = false;
};

// One gate: its general's name and figure, the current gate's marker, the passed state and
// the floating tips of an auto run.
class TollgateItemScript : public platform::Component {
    TK_MESSAGES(TollgateItemScript, platform::Component) {
        t.on("EndAction", &TollgateItemScript::EndAction);
        t.on("OnTollFight", &TollgateItemScript::OnTollFight);
        t.on("OnFinishShowPass", &TollgateItemScript::OnFinishShowPass);
    }

public:
    static constexpr float kPassSeconds = 0.6f;
    static constexpr float kFirstTip = 0.1f;
    static constexpr float kTipEvery = 0.5f;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::NodeRef activeTween;
    platform::NodeRef spriteStrategyIcon;
    platform::ComponentRef<TollgateFightScript> fight;
    std::string objPrfabsFight;
    std::string prefabsTips;

    void setView(TollgateViewScript* view) { m_view = view; }
    void setResponse(std::shared_ptr<msg::ThroughDungeonGeneralResponse> general);
    const std::shared_ptr<msg::ThroughDungeonGeneralResponse>& Response() const { return m_response; }
    int DungeonMapID = 0;
    void setIsCurrentTollgate(bool current);
    bool isCurrent() const { return static_cast<bool>(m_marker.get()); }
    void setIsPassTollgate(bool passed);
    bool isPass() const { return m_isPass; }
    void setTips(std::vector<std::string> tips);

    void OnTollFight();
    void EndAction(TollgateFightScript* player);
    void OnFinishShowPass();

private:
    void Init();
    void AddTips();

    TollgateViewScript* m_view = nullptr;
    std::shared_ptr<msg::ThroughDungeonGeneralResponse> m_response;
    platform::NodeRef m_marker;
    std::vector<std::string> m_tips;
    bool m_isPass = false;
};

class TollgateViewScript : public manager::SceneViewer, public manager::targets::ITollgateViewScript {
    TK_MESSAGES(TollgateViewScript, manager::SceneViewer) {
        t.on("OnBarrierOperating", &TollgateViewScript::OnBarrierOperating);
        t.on("EndAction", &TollgateViewScript::EndAction);
    }

public:
    static constexpr int kDungeonId = 20000;
    static constexpr float kAddEvery = 0.3f;
    static constexpr float kScrollSeconds = 0.5f;
    static constexpr int kRecycleAt = 1177;
    static constexpr int kProgressText = 10491;

    // Template fields.
    platform::ComponentRef<TollgateFightScript> fight;
    platform::ComponentRef<platform::ui::Label> tollGateName;
    platform::ComponentRef<platform::ui::Label> tollGateInfo;
    platform::ComponentRef<platform::ui::Label> tollGateProgressRate;
    std::string prefabTollgateItem;
    platform::NodeRef buttonAutoTollgate;
    int PlayerValue = 90;
    int TollGateValue = 195;
    int PlayerMoveDistance = 207;
    platform::NodeRef grid;
    std::vector<platform::ComponentRef<platform::ui::Texture>> tollgateBackgrounds;
    platform::NodeRef objectTollgateBackground;

    static TollgateViewScript* Instance();
    static bool Exit() { return Instance() != nullptr; }

    void setResponse(std::shared_ptr<msg::ThroughDungeonGeneralListResponse> value) override;
    void setTollgateResponse(std::shared_ptr<msg::ThroughDungeonGeneralResponse> value) override;
    void setTollgateFightList(std::shared_ptr<msg::ThroughFightListResponse> value) override;
    bool IsCanFight() const;
    void OnBarrierOperating(int operatingType);
    void EndAction(TollgateFightScript* player);
    void OnForceground(bool topViewerIsfullScreen) override;
    void OnCeshi();

    // What the run shows, for its tests.
    const std::vector<platform::ComponentRef<TollgateItemScript>>& tollList() const { return m_tollList; }
    int tollGateLevel() const { return m_tollGateLevel; }
    int backgroundMove() const { return m_backgroundMove; }
    bool autoRunPlays() const { return static_cast<bool>(m_fightList); }
    TollgateItemScript* currentTollgate() const { return m_current.get(); }

protected:
    void _OnAwake() override;
    void _OnDestroy() override;

private:
    TollgateItemScript* AddTollgateByResponse(std::shared_ptr<msg::ThroughDungeonGeneralResponse> general,
                                              bool isCurrent);
    void AddTollgate();
    void OnStartTollFight();
    void PlayerToFight();
    void AutoTollgate();
    void scroll(int distance, void (TollgateViewScript::*then)());
    void EndToMoveByGridPlayerAction();
    void EndToMoveByBackground();
    void layoutBackgrounds();
    void lanuchSkill(com::oru::ai::AIOrder* host, const std::vector<std::any>& args);

    std::shared_ptr<msg::ThroughDungeonGeneralListResponse> m_response;
    std::shared_ptr<msg::ThroughDungeonGeneralResponse> m_tollgateResponse;
    std::shared_ptr<msg::ThroughFightListResponse> m_fightList;
    std::vector<platform::ComponentRef<TollgateItemScript>> m_tollList;
    platform::ComponentRef<TollgateItemScript> m_current;
    platform::Vec3 m_gridInit{}, m_startInit{}, m_backgroundStart{}, m_lastTollgate{};
    bool m_initToll = true;
    bool m_updateTollgate = false;
    int m_nextTollgateIndex = -1;
    int m_autoTollgateIndex = 0;
    int m_tollGateLevel = -1;
    int m_maxTollGateNum = 3;
    int m_backgroundMove = 0;
    // The screen's entry of the actors' launch callback: its gates' skills, while it lives.
    platform::Registration m_launchHook;
};

}  // namespace com::varn::pve
