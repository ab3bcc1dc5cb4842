#pragma once
// The animated twin of the 2D unit: its soldiers are animated soldier models driven by
// animator switches, and only an adviser shows sprite frames. Its thinning makes the models
// blink away. The soldier test bench fills pairs of these groups side by side.

#include <memory>
#include <string>
#include <vector>

#include "battle/view/formation/FightSoliderScript.h"
#include "battle/view/formation/SigleSoliderItem.h"
#include "platform/core/Routine.h"

namespace com::oru::ai {

// The blinking death of one soldier model: the target flips between shown and hidden every
// `tick` seconds and is hidden for good after `duration`.
class SoliderDeadAnimation : public platform::Component {
    TK_MESSAGES(SoliderDeadAnimation, platform::Component) {
        t.on("tickTarget", &SoliderDeadAnimation::tickTarget);
        t.on("timeout", &SoliderDeadAnimation::timeout);
    }

    platform::NodeRef target;
    float tick = 0.1f;
    float duration = 0.5f;

    void OnStart();
    void tickTarget();
    void timeout();
    bool running() const { return m_running; }

private:
    bool m_running = false;
};

class SoliderGroup : public FightSoliderScript {
    TK_MESSAGES(SoliderGroup, FightSoliderScript) {
        t.on("EndMoveToAttack", &SoliderGroup::EndMoveToAttack);
        t.on("EndEnterIn", &SoliderGroup::EndEnterIn);
    }

    static constexpr const char* kModelFolder = "Prefabs/component/fight/";
    static constexpr const char* kAdviserFolder = "Solider/JunShi/";
    static constexpr float kStrikeBack = 1.5f;
    static constexpr float kBlinkTick = 0.1f;
    static constexpr float kBlinkTime = 0.5f;
    static constexpr float kFallDelay = 0.6f;

    // Template fields: the general's object and the anchors where the soldier models stand.
    platform::NodeRef gameObjectGeneral;
    std::vector<platform::NodeRef> gameObjectSolider;

    std::vector<platform::ComponentRef<SigleSoliderItem>> soliders;
    std::vector<std::string> bundleNames;

    using FightSoliderScript::Information;
    void Information(std::shared_ptr<const com::varn::messages::FightFriendDataResponse> info) override;
    void SetFightAction(FightAction action) override;
    void hideSoliderUI(bool hide);
    bool hideSoliderUI() const { return m_hideSoliderUI; }

    // One soldier model from the template of its image name under `root`; none without one.
    static SigleSoliderItem* loadSoliderItem(platform::Node& root, const std::string& idName, bool isEnemy);
    void DelAllSoliders();
    void EndMoveToAttack();
    void EndEnterIn(platform::tween::Tweener* tween);
    // The models now shown (not blinking away).
    int shownSoliders() const;

protected:
    void setSprite(int frame, bool random) override;
    void moveToAttack(bool isFight) override;
    void restoreSoliders() override;
    void thinSoliders() override;
    float angerShare(int v) const override { return static_cast<float>(v) / 100; }
    platform::Node* placeOrdnance(int templateId) override;
    void onDestroy() override;

private:
    void loadSoliders();
    bool showFlag() const;
    void startBlink(SigleSoliderItem& model);
    static bool shown(const SigleSoliderItem& model);
    platform::Routine loadAdviserTexture(std::string name);

    bool m_hideSoliderUI = false;
    bool m_adviserLoading = false;
    std::vector<std::string> m_namesAdviser;
};

// A test bench of soldier groups: pairs of player and enemy groups with the six soldier
// categories in turn.
class PlayerSkillTestVierew : public platform::Component {
    TK_MESSAGES(PlayerSkillTestVierew, platform::Component) {}

    static constexpr int kFirstCategory = 1001;
    static constexpr int kCategories = 6;

    std::vector<platform::ComponentRef<SoliderGroup>> playerSoliders;
    std::vector<platform::ComponentRef<SoliderGroup>> enemySoliders;

protected:
    void start() override;
};

}  // namespace com::oru::ai
