#pragma once
// The battle screen: the names, fighting capacities and id of a fight the server computed, its
// 3D playback on a battlefield with its backdrop, the strategy cards and attribute panels at the
// start, the see-result button after a delay, and the result screen (or first a tutorial step
// when the fight used borrowed generals) at the end.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/view/formation/FormationWidgets.h"
#include "battle/view/screen/IFightScreens.h"
#include "battle/view/ui/FightCoreUI.h"
#include "framework/targets/BattleTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/core/Seam.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"

namespace platform::res {
class Template;
}

namespace com::oru::ai {

class FightSkillCreator;

class FightView : public FightCoreUI,
                  public com::varn::manager::targets::IFightView {
    TK_MESSAGES(FightView, FightCoreUI) {
        t.on("OnResult", &FightView::OnResult);
        t.on("OnSpeed", &FightView::OnSpeed);
        t.on("OnSkipSkill", &FightView::OnSkipSkill);
        t.on("CloseStrategyCar", &FightView::CloseStrategyCar);
        t.on("OnShowResult", &FightView::OnShowResult);
    }

    using ResponsePtr = std::shared_ptr<com::varn::messages::PlayerFightResponse>;

    static constexpr const char* kBattlefieldTemplate = "fight/BattleField";
    static constexpr const char* kSceneTemplate = "fight/Scene - {0}";
    static constexpr int kBorrowGeneralGuide = 30030;
    static constexpr const char* kBorrowGeneralKey = "borrowGeneral";
    static constexpr const char* kHideSoliderUIKey = "hideSoliderUISetting";
    static constexpr float kReplayResultDelay = 0.5f;
    static constexpr float kPanelsDelay = 1.0f;

    // The tutorial engine.
    static inline platform::Seam<IFightGuide> guide{"FightView.guide"};

    // How either battle screen ends a fight: the tutorial hears the outcome, and a fight with
    // borrowed generals waits for its tutorial step, which calls the screen's "OnShowResult"
    // (true); otherwise the screen opens the result at once (false).
    static bool heldForTutorial(const ResponsePtr& fight, platform::Node& screen);
    // The titles over the two strategy panels: who counters whom (1: the attacker, 2: the
    // target), or neither when both sides have a strategy.
    static std::pair<std::string, std::string> restraintTitles(int restrain, int attackerStrategy, int targetStrategy);
    // How either battle screen opens a fight with strategies: each side's card shows its
    // strategy, each side's panel lists its strategy's attributes, and the restraint attributes
    // go to the panel of the side they favour (a gain to the counterer, a loss to the other).
    // Returns how many attribute sets were listed.
    static int fillStrategies(const com::varn::messages::PlayerFightResponse& fight,
                              const std::vector<platform::ComponentRef<platform::ui::Sprite>>& cards,
                              FightStrategyAttributeScript* mine, FightStrategyAttributeScript* theirs);
    // Then the two panels show, titled by restraintTitles.
    static void startStrategyFrames(const com::varn::messages::PlayerFightResponse& fight, FightStrategyAttributeScript* mine,
                                    FightStrategyAttributeScript* theirs);
    // The result screen on a fight.
    static void openResult(const ResponsePtr& fight);

    // Template fields.
    platform::ComponentRef<platform::ui::Label> attLable;
    platform::ComponentRef<platform::ui::Label> targetLabel;
    platform::ComponentRef<platform::ui::Label> labelFightCapacity_Me;
    platform::ComponentRef<platform::ui::Label> labelFightCapacity_Enemy;
    platform::ComponentRef<platform::ui::Label> fightIdLabel;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> btnSeeResult;
    platform::ComponentRef<com::varn::manager::iTweenGroup> itgSeeResult;
    platform::ComponentRef<FightSkillCreator> skillCreator;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteCards;
    // The two strategy attribute panels, attacker first.
    std::vector<platform::ComponentRef<FightStrategyAttributeScript>> fightStrategyAttribute;
    std::vector<platform::ComponentRef<platform::tween::TweenPosition>> tweenPosJunChe;
    platform::ComponentRef<platform::ui::Label> labelSkipSkill;
    platform::ComponentRef<platform::ui::Label> labelSpeedRate;
    platform::ComponentRef<platform::ui::Label> labelHideSoliderUI;
    platform::ComponentRef<platform::ui::UICheckbox> chbHideSoliderUI;

    // Skill banner and effect objects, released when the fight ends.
    platform::NodeRef parentSkillDeclaration;
    platform::NodeRef objXiQi;
    platform::NodeRef objSkill;

    const ResponsePtr& Response() const { return response; }
    void Response(ResponsePtr fight);
    const ResponsePtr& TempResponse() const { return tempResponse; }

    // The battle loading overlay hands the fight over here.
    void setResponse(ResponsePtr fight) override { Response(std::move(fight)); }
    void Init() override;
    void PlayBack();
    void OnBeginFight() override;
    void StartFight();
    void SetActiveFightResultButton();
    void OnResult();
    void EndFight();
    void ShowResult() override;
    void OnShowResult();
    void OnSpeed();
    void OnSkipSkill();
    void OnHideSoliderUI(bool isChecked);
    bool hideSoliderUI() const { return mHideSoliderUI; }
    void hideSoliderUI(bool hide);
    void CloseStrategyCar();
    void releaseSkill();
    // Runs `action` once after `time` seconds of game time.
    void ExecuteAction(std::function<void()> action, float time);

    bool isBegin = false;
    bool isEndPlayLoad = false;
    bool isEndFight = false;
    int value = 0;
    float speedRate = 1.0f;
    bool skipSkill = false;

    // The backdrop number of a scene id: 1 up to 101, then the id less 100, at most 7.
    static int SceneNumber(int scene);

protected:
    void _OnStart() override;
    void _OnDisable() override;
    void _OnDestroy() override;

private:
    FightStrategyAttributeScript* panel(std::size_t i) const;

    ResponsePtr response;
    ResponsePtr tempResponse;
    bool mHideSoliderUI = false;
    static inline std::shared_ptr<const platform::res::Template> battlefieldObj;
};

}  // namespace com::oru::ai
