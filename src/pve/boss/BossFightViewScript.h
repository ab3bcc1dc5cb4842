/*
 * Declares a screen that is fed from three sides: server responses enter through the set...
 * overrides, named messages enter through the message table, and the panels and figures call the
 * public methods directly. What arrives is held in members that these paths share: joined players
 * in playerList, harm reports in listHarm, fighters in fightLine by line number, and enemies in
 * two lists of lines, front and reserve. Live fights, replays and the world boss all use this same
 * state. isSynopsis() and IsWorldBoss are independent switches, so a change to a shared step has
 * to hold for each mode.
 */
#pragma once
// The boss fight screen (screens::kBossFight) and the expedition's world boss
// (screens::kExpeditionFight, the same class in world boss mode). The server streams who
// joined and how much harm they did; the screen turns that into fighters marching up to the
// boss's lines on a 2D battlefield while the boss's HP bar falls. A synopsis (response 101)
// replays a past fight on the client. The server decides every outcome.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "pve/boss/BossFigures.h"
#include "pve/boss/BossPanels.h"

namespace com::varn::messages {
// A forward declaration is enough here because the class is named only inside a shared_ptr. Code
// that reads a synopsis entry's fields needs the full definition.
class BossFightSynopsisResponse;
}

namespace com::varn::pve::boss {

// The front lines a falling skill on line `skillLine` strikes.
std::vector<int> struckLines(int skillLine);

// One object plays three roles: it is the scene's viewer, the target that server responses are
// delivered to, and the listener for player property changes. The overrides below belong to one or
// other of these bases.
class BossFightViewScript : public manager::SceneViewer,
                            public manager::targets::IBossFightViewScript,
                            public data::cache::PlayerPropertyUpdater {
    // The quoted text is the key a message is found by, and the member pointer is what runs.
    // Renaming a method is therefore harmless as long as its text stays the same, while changing
    // the text cuts off its senders.
    TK_MESSAGES(BossFightViewScript, manager::SceneViewer) {
        t.on("OnCLostBossView", &BossFightViewScript::OnCLostBossView);
        t.on("OnBackWorld", &BossFightViewScript::OnBackWorld);
        t.on("OnApplyOk", &BossFightViewScript::OnApplyOk);
        t.on("OnCancelOk", &BossFightViewScript::OnCancelOk);
        t.on("CloseBossPlot", &BossFightViewScript::CloseBossPlot);
        t.on("OnWorldFight", &BossFightViewScript::OnWorldFight);
        t.on("OnWorldFight2", &BossFightViewScript::OnWorldFight2);
        t.on("OnWorldEndFight", &BossFightViewScript::OnWorldEndFight);
        // Unlike the other handlers in the table, this one takes an argument, the index of a line,
        // so the sender has to supply it.
        t.on("OnSkillEnd", &BossFightViewScript::OnSkillEnd);
    }

    static constexpr int kMusic = 5;
    static constexpr int kDefaultBossIcon = 10190;
    static constexpr int kStrongBossIcon = 10193;
    static constexpr int kHarmTip = 41002;
    static constexpr int kJoinTip = 41001;
    static constexpr int kFighterBase = 10200;
    static constexpr int kSkillBase = 10210;
    static constexpr int kJoinText = 10045;
    static constexpr int kSynopsisEndText = 10046;
    static constexpr int kLeaveWorldText = 10047;
    static constexpr int kTalkList = 100003;
    static constexpr int kRankRows = 10;
    static constexpr int kHpSnap = 300000;
    static constexpr int kReserveSoldierId = 999;
    static constexpr int kMinFrontLines = 8;
    static constexpr std::array<int, 16> kPoints = {-470, 58,  -368, 208, -490, 20, -241, -12,
                                                    -241, -122, -68, -43, 55,   -43, -203, 112};

    // Template fields.
    platform::ComponentRef<BossViewInfoScript> bossViewInfo_;
    platform::ComponentRef<BossFightInfoListScript> bossFightInfo_;
    platform::ComponentRef<BossWorldInfoScript> bossWorldInfo;
    platform::ComponentRef<BossWorldResultScript> bossWorldResult;
    platform::ComponentRef<platform::ui::Texture> textureBack;
    std::vector<platform::NodeRef> playerTrans;
    std::vector<platform::NodeRef> playerNpcTrans;
    platform::NodeRef skillParnt;
    platform::NodeRef objBossFightParnt;
    platform::NodeRef objBossFightEnd;
    platform::ComponentRef<platform::ui::Label> labelBossFightEndTips;
    platform::NodeRef ObjBossShakerMParnt;
    platform::NodeRef buttonBack;
    platform::ComponentRef<platform::ui::Label> YuanBao;
    platform::ComponentRef<platform::ui::Label> Yushi;
    platform::NodeRef tranPlayerInputFight;
    std::string bossTalk = "Prefabs/pve/boss/BossTalk";

    // In synopsis mode the boss's maximum HP, else 0.
    static inline std::int32_t MaxBossHp = 0;

    // A line of the synopsis's own ranking.
    struct AutoBossFightRankInfo {
        // The entries are plain values held in a vector, so a reference to one does not survive
        // the vector growing or being sorted into another order.
        std::int32_t UserId = 0;
        std::string Name;
        // Stored rather than computed on read, so it is only as fresh as its last write.
        float HarmPercent = 0;
        float Harm() const { return m_harm; }
        void setHarm(float value);

    private:
        // Private so that harm changes only through setHarm. A float holds whole numbers exactly
        // up to 16,777,216; above that, single points of harm can be lost.
        float m_harm = 0;
    };
    // truncate(date × 10000 / maxDate) / 100; 0 when maxDate is 0.
    static float GetDate(double date, double maxDate);

    // IBossFightViewScript.
    void setBossFightMenu(std::shared_ptr<msg::BossFightMenuResponse> value) override { BossFightMenu(value); }
    // Returning the panel as its interface type needs the panel's full class, which is why its
    // header is included instead of a forward declaration. The pointer is borrowed and the screen
    // keeps the reference.
    manager::targets::IBossFightViewScriptBossFightInfo* bossFightInfo() override { return bossFightInfo_.get(); }
    manager::targets::IBossFightViewScriptBossViewInfo* bossViewInfo() override { return bossViewInfo_.get(); }
    void setListPlayerBossFight(std::shared_ptr<msg::ListPlayerBossFightResponse> value) override;
    void setPlayerBossFightResult(std::shared_ptr<msg::BossFightResultResponse> value) override;
    void setPlayerBossfightharm(std::shared_ptr<msg::PlayerBossFightHarmResponse> value) override;
    void setbossPlayerResponse(std::shared_ptr<msg::PlayerBossFightResponse> value) override;
    void AddBossResultTips(const std::optional<std::string>& value) override;
    void setBossFightSynopsis(std::shared_ptr<msg::BossFightSynopsisListResponse> value) override;
    void setBossFightPeopleNumber(std::shared_ptr<msg::BossFightPeopleNumberResponse> value) override;
    // Only stores the flag. Nothing is rebuilt here, so it has to be set before the steps that
    // branch on it.
    void setIsWorldBoss(bool value) override { IsWorldBoss = value; }
    void setExpedition(std::shared_ptr<msg::ExpeditionResponse> value) override;
    void setExpeditionFight(std::shared_ptr<msg::ExpeditionFightResponse> value) override;
    void setExpeditionFightResult(std::shared_ptr<msg::ExpeditionFightResultResponse> value) override;

    // Public as well as reachable through setBossFightMenu, which forwards here, so both ways in
    // run the same code.
    void BossFightMenu(std::shared_ptr<msg::BossFightMenuResponse> menu);

    // Called by the panels and the figures.
    bool OnStartFight();
    void StartBossGame();
    // True only while the player has no fighter of their own on the field; it turns false as soon
    // as bossPlayer is set.
    bool CanClerCd() const { return !bossPlayer; }
    bool IsBossEnd() const { return isBossEnd; }
    // Tests the pointer, not the length: a replay whose list is empty still counts as a synopsis.
    // Going back to live mode means resetting synopsisList, not clearing it.
    bool isSynopsis() const { return synopsisList != nullptr; }
    bool isWorldBoss() const { return IsWorldBoss; }
    std::size_t PlayerListCount() const { return playerList.size(); }
    BossPlayerInfoScript* AddPlayer(std::shared_ptr<msg::PlayerBossFightResponse> resp, int harm, int bHarm);
    // harm, bHarm and lineIndex are all ints, so arguments in the wrong order still compile. The
    // returned pointer is borrowed; the lasting reference to a fighter is a ComponentRef.
    BossPlayerInfoScript* AddPlayer(std::shared_ptr<msg::PlayerBossFightResponse> resp, int harm, int bHarm,
                                    int lineIndex);
    void InputFight(BossPlayerInfoScript& player);
    void FightEnd(BossObjectUpdateScript& player);
    void OnDelPlayer(BossObjectUpdateScript& player);
    void OnSkillEnd(int lineIndex);
    void AddSkill();
    void CheckBossPlayer();
    void StartBossTalk();
    void GetBossNum();
    void GetBossByHp(std::int32_t maxBossHp);
    void InitBossHp(std::int32_t maxBossHp);
    // The list is passed in by reference because the front and the reserve enemies have the same
    // type, so one routine can remove from either and the caller's own list is changed.
    void DelBoss(std::vector<std::vector<platform::ComponentRef<BossEnemyInfoScript>>>& bossList, std::int32_t bossId,
                 int lineIndex, bool IsUpdateBossHp);

    // Controls.
    void OnBack() override;
    // Closing by message takes the same path as the back button, so leaving the screen has one set
    // of steps to maintain.
    void OnCLostBossView() { OnBack(); }
    void OnBackWorld();
    void OnApplyOk();
    void OnCancelOk() {}
    void CloseBossPlot() {}
    void OnWorldFight();
    void OnWorldFight2();
    void OnWorldEndFight();

    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;

    // State seen by the panels and tests.
    BossViewInfoScript* viewInfo() const { return bossViewInfo_.get(); }
    BossFightInfoListScript* fightInfo() const { return bossFightInfo_.get(); }
    BossPlayerInfoScript* ownFighter() const { return bossPlayer.get(); }
    int fightPlayerNumber() const { return fightPlayerNum; }
    std::size_t harmQueueCount() const { return listHarm.size(); }
    bool started() const { return isStartBossGame; }
    bool bossTimersOn() const { return isOpenBossFight; }
    bool hasOverlay() const { return static_cast<bool>(objPoCheng); }
    int ownSynopsisHarm() const { return meBossFightHarm; }
    // Indexed first by line, then by enemy within the line. This is the live list, not a copy, so
    // references to its elements can dangle once a line is added or removed.
    const std::vector<std::vector<platform::ComponentRef<BossEnemyInfoScript>>>& frontLines() const {
        return mmTransEnemy;
    }
    const std::vector<std::vector<platform::ComponentRef<BossEnemyInfoScript>>>& reserveLines() const {
        return mmTransWaitEnemy;
    }
    // Builds a fresh vector of borrowed pointers, so changing the result leaves the line
    // untouched. Use it at once, as it does not follow fighters who join or leave later.
    std::vector<BossPlayerInfoScript*> fightersOn(int line) const;
    const std::vector<platform::ComponentRef<BossPlayerInfoScript>>& reserveSoldiers() const { return npcPlayer; }
    int maxEnemyCount() const { return maxEnemy; }
    int maxBossCount() const { return maxEnemyBoss; }

    // A public field whose name differs from the isWorldBoss() accessor only in the case of its
    // first letter; both give the same value.
    bool IsWorldBoss = false;
    static constexpr int maxFightPlayerNum = 30;
    // A std::size_t, like the sizes of the lists, so comparing them does not mix signed and
    // unsigned values. The limit on fighters above is an int, matching fightPlayerNum.
    static constexpr std::size_t maxListPlayerNum = 40;
    static constexpr std::size_t maxPlayerListCount = 5;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    // The spelling has to match the base class. With override, correcting it here alone would stop
    // the build instead of silently leaving the hook uncalled.
    void _OnEable() override;
    void _OnDisable() override;

private:
    using Line = std::vector<platform::ComponentRef<BossEnemyInfoScript>>;

    void Expedition(std::shared_ptr<msg::ExpeditionResponse> response);
    void queuePlayer(std::shared_ptr<msg::PlayerBossFightResponse> player);
    void matchHarm(std::shared_ptr<msg::PlayerBossFightHarmResponse> harm);
    void AddHurt(platform::Node* parent, const std::string& text);
    void GetRankList();
    void AutoBossFight();
    void AutoAddPlayerInputFightTips();
    void UpdateAutoBossFightRank(BossObjectUpdateScript& fighter);
    void EndBossGame(const std::string& msg);
    void endWorldBoss();
    void InitBossShaker();
    void AddNpcPlayers();
    void AddNpcPlayer(int lineIndex);
    void lowerShownHp(std::int32_t harm);
    int GetHarm(std::int32_t userId);
    TemplatePtr fighterTemplate(int effect);
    TemplatePtr skillTemplate(int index);
    void placeMarch(BossObjectUpdateScript& figure, platform::Node* from, platform::Node* to);
    void fighterRound(BossPlayerInfoScript& fighter);
    void reserveRound(BossObjectUpdateScript& soldier);
    void enemyRound(BossEnemyInfoScript& enemy);
    void createOverlay();
    void watchProperties(bool on);

    std::array<TemplatePtr, 6> pfrabsPlayer{};
    std::array<TemplatePtr, 8> enemySkill{};
    TemplatePtr labelTips;
    TemplatePtr objPlayerInput;
    std::int32_t playerUserId = 0;
    std::int32_t playerUserIcon = 0;
    std::string playerUserName;
    // hasOverlay() judges by this reference alone, so it has to be empty whenever no overlay is
    // up.
    platform::NodeRef objPoCheng;
    bool isFirstGame = true;
    bool isBossEnd = false;
    platform::ComponentRef<BossShakerScript> bossShaker;
    std::vector<std::shared_ptr<msg::PlayerBossFightResponse>> playerList;
    int fightPlayerNum = 0;
    std::int32_t bossIcon = 0;
    std::shared_ptr<msg::ExpeditionFightResultResponse> expeditionFightResult;
    int maxEnemy = 0;
    int maxEnemyBoss = 0;
    std::vector<std::shared_ptr<msg::PlayerBossFightHarmResponse>> listHarm;
    int bossSkillValue = 5;
    std::vector<int> skillLine;
    std::vector<std::uint8_t> listLine;
    std::map<std::uint8_t, std::vector<platform::ComponentRef<BossPlayerInfoScript>>> fightLine;
    std::string strEndGameTips;
    platform::ComponentRef<BossPlayerInfoScript> bossPlayer;
    // The player's own harm in a replay, read through ownSynopsisHarm() and kept apart from the
    // ranking entries, which hold theirs as floats.
    int meBossFightHarm = 0;
    int playerInFightIndex = 0;
    // Has three states: null for a live fight, empty for a replay with no entries, and filled for
    // a replay with something to show. Check for null before looking at the size.
    std::shared_ptr<std::vector<std::shared_ptr<msg::BossFightSynopsisResponse>>> synopsisList;
    std::vector<AutoBossFightRankInfo> bossFightRankInfo;
    std::shared_ptr<std::vector<std::string>> sBossTalks;
    // Separate from isStartBossGame below: this one answers bossTimersOn() and the other answers
    // started(), so a change of phase has to consider both.
    bool isOpenBossFight = false;
    bool isStartBossGame = false;
    std::vector<platform::ComponentRef<BossPlayerInfoScript>> npcPlayer;
    // Front enemies by line; mmTransWaitEnemy holds the reserves in the same shape. An enemy
    // moving up from reserve has to leave one list and enter the other, or it would be counted in
    // both.
    std::vector<Line> mmTransEnemy;
    std::vector<Line> mmTransWaitEnemy;
    bool m_watching = false;
};

}  // namespace com::varn::pve::boss
