#pragma once
// The legion fight replay (screens::kLegionFight): a battle the server has decided, sent whole
// as one record. Both sides stand as squads in their reserve areas; the actions (a player
// enters a lane, two players duel hit by hit, a player leaves a lane) are scheduled onto the
// lanes so that independent duels run side by side while each lane plays one action at a time
// and each player's actions start in their order. A lane walks its figures, plays the duel and
// pushes its front line; a figure steps its own frames on a fixed clock and reports back to its
// lane when an animation ends. When every action has been played the result screen opens.
//
// A fight never stalls: an action that cannot be played (an unknown type, a lane that does not
// exist, figures that are missing) frees its lane at once, and every lane's wait for its
// figures' reports is bounded.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class LegionFightAction;
class LegionFightPlayerResponse;
class LegionFightResponse;
class LegionHarm;
}  // namespace com::varn::messages

namespace com::varn::pvp::legion {

class LegionFightScript;
class LegionPoolScript;

// What a figure is doing.
enum class LegionPlayerAction : int { Standby = 0, Pitch = 1, Attack = 2, Harm = 3, Dead = 4, Win = 5, Descent = 6, JustMove = 7 };

// Action types of the record.
inline constexpr std::uint8_t kActionEnter = 1;
inline constexpr std::uint8_t kActionDuel = 2;
inline constexpr std::uint8_t kActionLeave = 3;
// A player id that names nobody.
inline constexpr std::int32_t kNoPlayer = -1;

// One player's figure: a squad of soldier sprites whose first nine stand for the hit points.
class LegionPlayerScript : public platform::Component {
    TK_MESSAGES(LegionPlayerScript, platform::Component) {
        t.on("callBack", &LegionPlayerScript::callBack);
        t.on("callBack2", &LegionPlayerScript::callBack2);
    }

public:
    static constexpr int kSquad = 9;
    static constexpr int kFrameCount = 12;
    static constexpr int kAttackLastFrame = 8;
    static constexpr int kHarmFirstFrame = 8;
    static constexpr int kHarmLastFrame = 11;
    static constexpr float kReportDelay = 0.8f;
    static constexpr float kFade = 0.4f;
    // How long a hit's number stays shown before its label goes back to the pool.
    static constexpr float kHpNumberTime = 0.6f;
    static constexpr int kPickTries = 100;
    static constexpr int kFirstWinText = 10261;
    static constexpr int kWinsText = 10262;
    static constexpr int kHealText = 1006;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName, labelKill;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> soliders;
    std::vector<platform::ComponentRef<platform::ui::Label>> hps;
    float duration = 0.05f;
    int MOVE_FRAMES = 10;
    int JUST_MOVE_FRAMES = 6;

    int hpMax = 0, hp = 0;
    int frame = 0;
    int killSum = 0;
    int ListIndex = 0;
    LegionFightScript* legionFight = nullptr;

    const std::shared_ptr<messages::LegionFightPlayerResponse>& Player() const { return player; }
    void setPlayer(std::shared_ptr<messages::LegionFightPlayerResponse> value);
    // The player's id, or kNoPlayer without a record.
    std::int32_t playerId() const;
    void Init();

    const std::shared_ptr<platform::render::Atlas>& Atlas() const { return atlas; }
    // The figure's atlas (null: the sprites keep the name and draw without art).
    void setAtlas(const std::string& name, std::shared_ptr<platform::render::Atlas> value);
    const std::array<std::string, kFrameCount>& spriteNames() const { return m_spriteNames; }

    LegionPoolScript* Pool() const { return pool.get(); }
    void setPool(LegionPoolScript* lane);
    int poolIndex() const { return m_poolIndex; }
    LegionPlayerAction playerAction() const { return m_action; }
    bool IsAttacker() const { return isAttacker; }
    void setIsAttacker(bool v) { isAttacker = v; }
    bool IsInPool() const { return isInPool; }
    void setIsInPool(bool v) { isInPool = v; }
    bool IsDestroy() const { return isDestroy; }
    void setIsDestroy(bool v) { isDestroy = v; }
    platform::Vec3 moveTo() const { return m_moveTo; }
    int moveFrameIndex() const { return m_moveFrameIndex; }

    void SetAction(LegionPlayerAction action);
    void Pitch(platform::Vec3 from, platform::Vec3 to);
    void Descent(platform::Vec3 from, platform::Vec3 to);
    void JustMove(platform::Vec3 from, platform::Vec3 to);
    void Move(platform::Vec3 from, platform::Vec3 to);
    void justMove(platform::Vec3 from, platform::Vec3 to);
    // Placed at `to` at once, then reports back.
    void Change(platform::Vec3 to);
    void Attack() { SetAction(LegionPlayerAction::Attack); }
    float Harm(const messages::LegionHarm& harm);
    void Win() { SetAction(LegionPlayerAction::Win); }
    // Applies a hit and returns the push ratio: the share of the maximum hit points lost,
    // at most 1 (a heal gives a negative ratio).
    float ProcessHarm(const messages::LegionHarm& harm);
    // Reports to the lane; asks the screen to move the defending reserve up behind this figure.
    void callBack();
    void callBack2();
    void setSprite();
    void setSprite(int frame_);
    // The standing soldiers among the first nine.
    int standing() const;

protected:
    void update() override;

private:
    void step();
    void hideLater(platform::ui::Label& label);
    // A soldier among the first nine in the wanted state, picked at random; null after
    // kPickTries misses.
    platform::ui::Sprite* pick(bool active);
    void fadeSoldiers(bool in);

    std::shared_ptr<messages::LegionFightPlayerResponse> player;
    std::shared_ptr<platform::render::Atlas> atlas;
    std::string m_atlasName;
    std::array<std::string, kFrameCount> m_spriteNames;
    platform::ComponentRef<LegionPoolScript> pool;
    int m_poolIndex = -1;
    LegionPlayerAction m_action = LegionPlayerAction::Standby;
    bool isAttacker = false;
    bool isInPool = false;
    bool isDestroy = false;
    double last = 0;
    platform::Vec3 m_moveTo;
    int m_moveFrameIndex = 0;
    float dx = 0, dy = 0;
};

// One lane: at most one action at a time.
class LegionPoolScript : public platform::Component {
    TK_MESSAGES(LegionPoolScript, platform::Component) {}

public:
    // The longest a lane waits for a report of its figures before it gives the action up.
    static constexpr float kStallTimeout = 10.0f;
    static constexpr const char* kStallWatch = "StallWatch";
    // Enter walks set off after a random delay up to this many milliseconds.
    static constexpr int kEnterDelayMs = 1000;

    LegionFightScript* LegionFight() const { return legionFight; }
    void setLegionFight(LegionFightScript* screen) { legionFight = screen; }
    int Index() const { return index; }
    void setIndex(int i) { index = i; }
    bool IsFree() const { return isFree; }
    // True clears the figures and the action and runs a scheduling pass of the screen.
    void setIsFree(bool value);
    const std::shared_ptr<messages::LegionFightAction>& action() const { return m_action; }
    void setAction(std::shared_ptr<messages::LegionFightAction> value);
    // Plays the kept action.
    void setAction();
    // The next step of a duel; true while the duel goes on.
    bool processAttackAction();
    void doMoveOffset(bool isAttacker, float rate);
    void Callback(LegionPlayerScript* player);
    // Back to the start of a battle: no front-line push, nothing held, free without a pass.
    void reset();

    LegionPlayerScript* attacker() const { return m_attacker.get(); }
    LegionPlayerScript* defender() const { return m_defender.get(); }
    platform::Vec3 AttackPosition, DefendPosition;
    float moveDistance = 0;
    std::size_t harmIndex = 0;
    bool isSetWinAnimation = false;

private:
    void enter(LegionPlayerScript* figure, bool isAttacker);
    void leave(LegionPlayerScript* figure, bool isAttacker);
    // Gives up the action: its players idle again and the lane free.
    void abandon(const std::string& why);
    void watch();
    platform::Vec3 fightPosition(bool isAttacker) const;
    platform::Vec3 readyPosition(bool isAttacker) const;

    LegionFightScript* legionFight = nullptr;
    int index = 0;
    bool isFree = true;
    platform::ComponentRef<LegionPlayerScript> m_attacker, m_defender;
    std::shared_ptr<messages::LegionFightAction> m_action;
};

class LegionFightScript : public manager::SceneViewer {
    TK_MESSAGES(LegionFightScript, manager::SceneViewer) {
        t.on("EndFight", &LegionFightScript::EndFight);
        t.on("BtnTransmit", &LegionFightScript::BtnTransmit);
    }

public:
    static constexpr int kMusic = 13;
    static constexpr int kDefenderImage = 10000;
    static constexpr int kReserveColumns = 5;

    // Template fields.
    std::string prefabAttacker, prefabDefender;
    platform::NodeRef attackerParent, defenderParent;
    platform::NodeRef fightLineAttackerParent, fightLineDefenderParent;
    platform::NodeRef fightReadyAttackParent, fightReadyDefenderParent;
    platform::NodeRef fightReserveAttackerParent, fightReserveDefenderParent;
    platform::NodeRef poolParent;
    platform::Vec3 moveOffset{0.1f, 0.1f, 0};
    platform::Vec3 moveOffset2{-0.1f, -0.1f, 0};
    float maxMoveDistance = 0.6f;
    float waitForResultTime = 0.8f;
    int alphaSoliderStartFrame = 15;

    struct SinglePlayerActionList {
        std::vector<int> actionIndexes;
        std::vector<bool> playedFlag;
    };

    const std::shared_ptr<messages::LegionFightResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::LegionFightResponse> value);
    void Init();
    void processAction();
    void EndFight();
    void PlayBack();
    void Clear();
    void BtnTransmit() {}
    void OnBack() override { SceneViewer::OnBack(); }

    LegionPlayerScript* getSolider(std::int32_t id, bool isAttacker) const;
    platform::Node* GetReadyTransform(int index, bool isAttacker) const;
    platform::Node* GetFightTransform(int index, bool isAttacker) const;
    void setPlayerState(std::int32_t id, bool idle);
    bool getPlayerState(std::int32_t id) const;
    void checkDefenderPitch(int listIndex);

    bool isEndFight() const { return m_isEndFight; }
    const std::vector<platform::ComponentRef<LegionPoolScript>>& pools() const { return m_pools; }
    const std::vector<platform::ComponentRef<LegionPlayerScript>>& attackers() const { return m_attackers; }
    const std::vector<platform::ComponentRef<LegionPlayerScript>>& defenders() const { return m_defenders; }
    const std::map<int, std::shared_ptr<platform::render::Atlas>>& atlases() const { return m_atlases; }
    const std::vector<std::string>& atlasNames() const { return m_atlasNames; }
    std::vector<platform::Vec3> reserverDefenderPositions;

    // The resource of a figure atlas: "Legion/Back/NN" for attackers, "Legion/Front/NN" for
    // defenders (image ids from kDefenderImage on).
    static std::string atlasPath(int imageId);

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void collectMarkers();
    void loadAtlases();
    void makeFigures(bool isAttacker);
    void runPass();
    bool ready(std::int32_t id, int action) const;
    // Starts an action on its lane; without a lane it only counts as started.
    void startAction(int action, LegionPoolScript* lane);
    LegionPoolScript* laneOf(const messages::LegionFightAction& action) const;

    std::shared_ptr<messages::LegionFightResponse> response;
    std::vector<platform::NodeRef> mLineAttackerTrans, mLineDefenderTrans, mReadyAttackerTrans, mReadyDefenderTrans,
        mReserveAttackerTrans, mReserverDefenderTrans;
    std::vector<platform::ComponentRef<LegionPlayerScript>> m_attackers, m_defenders;
    std::vector<platform::ComponentRef<LegionPoolScript>> m_pools;
    std::map<int, std::shared_ptr<platform::render::Atlas>> m_atlases;
    std::vector<std::string> m_atlasNames;
    std::map<std::int32_t, SinglePlayerActionList> playerActionListDict;
    std::map<std::int32_t, bool> playerStates;
    std::vector<bool> tempList;
    int actionSum = 0;
    bool m_isEndFight = true;
    bool m_listsBuilt = false;
    bool m_inPass = false;
    bool m_passAgain = false;
};

}  // namespace com::varn::pvp::legion
