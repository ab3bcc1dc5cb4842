/*
 * Runs a fight on the battle screen from response to result. Response stores the fight and calls
 * Init, which fills the labels, swaps in a fresh battlefield and backdrop, times the see-result
 * button and last hands the translated fight to the shared FightDataLoader. OnBeginFight shows the
 * strategies and reaches StartFight at once or after a delay; OnResult leads through EndFight and
 * ShowResult to the result screen. A strategy fight that arrives over an ordinary one parks it in
 * tempResponse, and EndFight puts it back, so the result shown is the parked fight's.
 */
#include "battle/view/screen/FightView.h"

#include <cstdint>
#include <optional>
#include <sstream>

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/actors/BattleScene.h"
#include "battle/actors/TavStudioTimeScale.h"
#include "battle/view/core/BattleFieldCoreController.h"
#include "battle/view/core/BattleScenery.h"
#include "battle/view/core/FightDataLoader.h"
#include "battle/view/result/FightResultOperationScript2.h"
#include "battle/view/ui/SkillEffectCreator.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/sound/BackgroundMusic.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/store/KeyValueStore.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "framework/widgets/RefSetters.h"

namespace com::oru::ai {
namespace {

using com::varn::manager::setText;

using com::oru::fight::FightDataLoader;
using com::varn::manager::Utils;

// Timed calls are filed under these names, and cancelInvoke finds a pending call by the same name,
// so the scheduling and the cancelling must share one constant.
constexpr const char* kResultButtonCall = "SetActiveFightResultButton";
constexpr const char* kStartFightCall = "StartFight";

std::string text(const std::optional<std::string>& s) { return s ? *s : std::string(); }

using Attributes = protocol::OrderedMap<std::uint8_t, std::int32_t>;

// A null map and an empty one count alike as nothing to list.
bool filled(const std::shared_ptr<Attributes>& map) { return map && map->size() > 0; }

}  // namespace

// Ids 100 and 101 both give 1, 104 gives 4, and 107 and 250 both give 7, so an id out of range
// still yields a number from 1 to 7.
int FightView::SceneNumber(int scene) {
    if (scene <= 100) return 1;
    if (scene <= 107) return scene - 100;
    return 7;
}

void FightView::_OnStart() {
    FightCoreUI::_OnStart();
    if (FightSkillCreator* creator = skillCreator.get()) creator->FightQueue(this);
    if (platform::ui::UICheckbox* box = chbHideSoliderUI.get()) {
        // The callback holds a ComponentRef and asks it again on each change, so a checkbox that
        // outlives the view finds null instead of a dead pointer.
        platform::ComponentRef<FightView> self(this);
        box->onStateChange = [self](bool checked) {
            if (FightView* v = self.get()) v->OnHideSoliderUI(checked);
        };
    }
    if (auto* music = com::varn::manager::BackgroundMusic::Live()) music->PlaySound(0, true);
}

void FightView::_OnDisable() { FightCoreUI::_OnDisable(); }

void FightView::_OnDestroy() {
    FightCoreUI::_OnDestroy();
    FightDataLoader& loader = FightDataLoader::Instance();
    // The loader is a singleton that outlives this screen, so it has to drop its pointer to the
    // view before the view is gone.
    loader.UI(nullptr);
    if (auto* controller = loader.Controller) controller->node().destroy();
    loader.ClearAll(true);
    ::TavStudioTimeScale::Frozen(false);
    ::TavStudioTimeScale::Scale(1);
    ::TavStudioTimeScale::Factor(1);
}

// Takes a new fight. With ordinary fight 10 on screen, strategy fight 11 parks 10 in tempResponse
// and plays as a replay. If strategy fight 12 follows, 11 is not parked, because its own flag is
// not 0, and 10 stays the one to return to. A first fight, a repeated id or a null goes straight
// to Init.
void FightView::Response(ResponsePtr fight) {
    if (response && fight && fight->Id() != response->Id() && fight->IsFightStrategy() == 1) {
        if (response->IsFightStrategy() == 0) tempResponse = response;
        response = std::move(fight);
        PlayBack();
        return;
    }
    response = std::move(fight);
    Init();
}

void FightView::PlayBack() {
    // The flag is set on the shared response object, so other holders of the fight see it too. It
    // makes Init use the short replay delay for the result button.
    if (response) response->setIsPass(true);
    Init();
}

void FightView::Init() {
    FightCoreUI::Init();
    // A null response still gets the base class set-up, but touches neither the labels nor the
    // battlefield.
    if (!response) return;
    const auto& r = *response;
    setText(attLable, text(r.AttackerName()));
    setText(targetLabel, text(r.TargetName()));
    setText(labelFightCapacity_Me, std::to_string(r.Attacker_fighting_capacity()));
    setText(labelFightCapacity_Enemy, std::to_string(r.Target_fighting_capacity()));
    setText(fightIdLabel, std::to_string(r.Id()));

    // A replay or a strategy fight plays on a battlefield of its own: the earlier one goes
    // first, with its roles, so that they neither stay on the field nor answer for the new ones.
    FightDataLoader& loader = FightDataLoader::Instance();
    if (auto* earlier = loader.Controller) {
        loader.ClearAll(false);
        earlier->node().destroyNow();
    }
    // The template is static, so it is loaded once and reused by later fights and later views; a
    // failed load leaves it null and is tried again next time.
    if (!battlefieldObj) battlefieldObj = Utils::LoadResource(kBattlefieldTemplate);
    platform::Node* field = battlefieldObj ? Utils::getInst(battlefieldObj, nullptr) : nullptr;
    auto* controller = field ? field->getComponent<com::oru::fight::BattleFieldController>() : nullptr;
    if (!controller) platform::Log::error(std::string("FightView: no battle field in \"") + kBattlefieldTemplate + "\"");

    if (controller) {
        // A new battlefield may bring a backdrop of its own. It is switched off before destroy so
        // that it cannot show beside the one put in its place.
        if (platform::Node* old = controller->scene2DObj.get()) {
            old->setActive(false);
            old->destroy();
        }
        // Scene id 104 becomes number 4 and the name "fight/Scene - 4".
        const std::string name =
            platform::lang::formatComposite(kSceneTemplate, {std::to_string(SceneNumber(r.Scene()))});
        platform::Node* parent = controller->sceneRoot ? controller->sceneRoot.get() : &controller->node();
        if (auto backdrop = Utils::LoadResource(name)) {
            controller->scene2DObj = Utils::getInst(backdrop, parent);
            auto* scenery = com::oru::ai::ScenesCacheElements::Instance;
            if (scenery && controller->mCamera) com::oru::fight::attachCameraParticles(*scenery, controller->mCamera->node());
        } else
            platform::Log::warning("FightView: no backdrop \"" + name + "\"");
    }

    platform::ComponentRef<FightView> self(this);
    auto showButton = [self] {
        if (FightView* v = self.get()) v->SetActiveFightResultButton();
    };
    // A timer left from an earlier fight would otherwise bring up the button too soon in this one.
    cancelInvoke(kResultButtonCall);
    if (r.IsPass()) {
        invoke(kResultButtonCall, kReplayResultDelay, showButton);
    } else {
        // The button is hidden for the length of a first showing: a Fight_time of 45 brings it
        // back after 45 seconds, and 0 falls back to the half second of a replay.
        if (btnSeeResult) Utils::SetActive(&btnSeeResult->node(), false);
        invoke(kResultButtonCall, r.Fight_time() < 1 ? kReplayResultDelay : static_cast<float>(r.Fight_time()),
               showButton);
    }

    // Handed over last, when the new battlefield and backdrop have been put in place and the
    // earlier fight's roles are cleared.
    loader.Response(FightDataLoader::translateResponse(r));
}

void FightView::SetActiveFightResultButton() {
    if (btnSeeResult) Utils::SetActive(&btnSeeResult->node(), true);
    if (auto* tg = itgSeeResult.get()) tg->OnStart(true);
}

// Gives null for a missing panel as well as an unset one, so callers test just the pointer.
FightStrategyAttributeScript* FightView::panel(std::size_t i) const {
    return i < fightStrategyAttribute.size() ? fightStrategyAttribute[i].get() : nullptr;
}

// Opens the fight once: isBegin turns away repeated calls. With no attribute set listed and no
// strategy on either side, the fight starts directly. Otherwise the panels are started, and the
// wait of kPanelsDelay applies only when one of them reports a value above 0.
void FightView::OnBeginFight() {
    if (isBegin || !response) return;
    isBegin = true;
    const auto& r = *response;
    FightStrategyAttributeScript* mine = panel(0);
    FightStrategyAttributeScript* theirs = panel(1);
    // Set before the panels' delay as well as in StartFight, so an OnResult that arrives during
    // the wait still ends the fight.
    isEndPlayLoad = true;
    isEndFight = false;
    value += fillStrategies(r, spriteCards, mine, theirs);
    if (value == 0 && r.Attacker_strategy() == 0 && r.Target_strategy() == 0) {
        StartFight();
        return;
    }
    startStrategyFrames(r, mine, theirs);
    if ((mine && mine->value() > 0) || (theirs && theirs->value() > 0)) {
        platform::ComponentRef<FightView> self(this);
        ExecuteAction([self] {
            if (FightView* v = self.get()) v->StartFight();
        }, kPanelsDelay);
    } else {
        StartFight();
    }
}

void FightView::StartFight() {
    isEndPlayLoad = true;
    isEndFight = false;
}

void FightView::OnResult() {
    if (isEndPlayLoad) EndFight();
}

void FightView::EndFight() {
    isEndFight = true;
    // The parked fight comes back before anything below reads response, so both the losing side
    // and the result screen follow it and not the strategy replay.
    if (tempResponse) {
        response = std::move(tempResponse);
        tempResponse.reset();
    }
    FightDataLoader& loader = FightDataLoader::Instance();
    loader.IsPause = true;
    releaseSkill();
    if (response) {
        // IsSucc is told from the attacker's side: true hides the defenders still active on the
        // field, false the attackers.
        const std::uint8_t losing = response->IsSucc() ? AITeam::TEAM_ID_DEFENDER : AITeam::TEAM_ID_ATTACKER;
        for (AIOrder* role : loader.Roles())
            if (role->node().activeInHierarchy() && role->_Host()->_Team()->teamId == losing) loader.HideRole(*role);
    }
    ShowResult();
}

int FightView::fillStrategies(const com::varn::messages::PlayerFightResponse& r,
                              const std::vector<platform::ComponentRef<platform::ui::Sprite>>& cards,
                              FightStrategyAttributeScript* mine, FightStrategyAttributeScript* theirs) {
    // Without art a side's strategy card says which strategy it is.
    auto card = [&cards](std::size_t i, int strategy, const std::optional<std::string>& name) {
        // Strategy 0 means the side has none, and its card keeps whatever it showed.
        if (strategy == 0 || i >= cards.size()) return;
        if (platform::ui::Sprite* s = cards[i].get()) {
            s->setSpriteName(std::to_string(strategy));
            s->setCaption(name.value_or(""));
        }
    };
    card(0, r.Attacker_strategy(), r.Attacker_strategy_name());
    card(1, r.Target_strategy(), r.Target_strategy_name());

    // Counts sets found in the response, from 0 to 3, even when the panel to show them is null.
    // OnBeginFight relies on this to tell a fight without strategies.
    int listed = 0;
    if (filled(r.AttackerStrategyAttributeMap())) {
        if (mine) mine->SetStrategyAttribute(*r.AttackerStrategyAttributeMap(), true);
        ++listed;
    }
    if (filled(r.TargetStrategyAttributeMap())) {
        if (theirs) theirs->SetStrategyAttribute(*r.TargetStrategyAttributeMap(), true);
        ++listed;
    }
    const int restrain = r.Strategy_restrain();
    if (restrain != 0 && filled(r.RestrainStrategyAttributeMap())) {
        Attributes att, def;
        for (const auto& [key, amount] : *r.RestrainStrategyAttributeMap()) {
            // With restrain 1, amounts {1: +50, 2: -30} put +50 on the attacker's panel and -30 on
            // the target's; with restrain 2 the same map puts -30 on the attacker's and +50 on the
            // target's. An amount of 0 goes to the target in both cases.
            if ((amount > 0 && restrain == 1) || (amount < 0 && restrain == 2))
                att.insert_or_assign(key, amount);
            else
                def.insert_or_assign(key, amount);
        }
        if (mine) mine->SetStrategyAttribute(att, false);
        if (theirs) theirs->SetStrategyAttribute(def, false);
        ++listed;
    }
    return listed;
}

void FightView::startStrategyFrames(const com::varn::messages::PlayerFightResponse& r, FightStrategyAttributeScript* mine,
                                    FightStrategyAttributeScript* theirs) {
    const auto [attTitle, defTitle] = restraintTitles(r.Strategy_restrain(), r.Attacker_strategy(), r.Target_strategy());
    if (mine) mine->StartFrame(r.Attacker_strategy_icon(), attTitle, text(r.Attacker_strategy_name()));
    if (theirs) theirs->StartFrame(r.Target_strategy_icon(), defTitle, text(r.Target_strategy_name()));
}

std::pair<std::string, std::string> FightView::restraintTitles(int restrain, int attackerStrategy,
                                                             int targetStrategy) {
    // The leading tag sets the colour: green for the side that counters, red for the countered
    // one, white for neither. When just one side has a strategy and restrain is 0, both titles are
    // empty.
    if (restrain == 1) return {"[00ff00][克敌]", "[ff0000][被克]"};
    if (restrain == 2) return {"[ff0000][被克]", "[00ff00][克敌]"};
    if (attackerStrategy != 0 && targetStrategy != 0) return {"[ffffff][未克制]", "[ffffff][未克制]"};
    return {};
}

// The fight must not be null; ShowResult checks this first. The tutorial hears of every outcome,
// borrowed generals or not.
bool FightView::heldForTutorial(const ResponsePtr& fight, platform::Node& screen) {
    IFightGuide* tutorial = guide.get();
    if (tutorial) tutorial->setGeneralId(fight->General_id(), fight->IsSucc() ? 1 : 2);
    auto* store = com::varn::data::cache::CacheHooks::store.get();
    // Counts as borrowed only while the store lacks the key; having no store at all is treated
    // like a missing key.
    const bool borrowed = fight->__isset.borrowGeneralList && !(store && store->has(kBorrowGeneralKey));
    // Without the tutorial step the result opens directly, so that the fight does not end on
    // the battle screen.
    return borrowed && tutorial && tutorial->activeGuideFromOutside(kBorrowGeneralGuide, &screen, "OnShowResult");
}

void FightView::openResult(const ResponsePtr& fight) {
    auto* manager = com::varn::manager::SceneManager::Instance();
    if (!manager) return;
    const int id = screens::inMode(screens::kFightResult, com::varn::data::cache::GameCache::IsIOSChkMode);
    if (auto* result = dynamic_cast<FightResultOperationScript2*>(manager->loadScene(id))) {
        // The fight is set before Init, so the result screen already holds it when it initialises.
        result->setResponse(fight);
        result->Init();
    }
}

void FightView::ShowResult() {
    if (!response) return;
    if (!heldForTutorial(response, node())) OnShowResult();
}

void FightView::OnShowResult() { openResult(response); }

void FightView::OnSpeed() {
    // Successive presses give 0.5, 0.25 and 0.125; the next half, 0.0625, is below 0.1 and wraps
    // to 1.
    speedRate *= 0.5f;
    if (speedRate < 0.1f) speedRate = 1.0f;
    // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
    std::ostringstream s;
    s << speedRate;
    setText(labelSpeedRate, "加速" + s.str());
}

void FightView::OnSkipSkill() {
    const bool wasOn = skipSkill;
    skipSkill = !skipSkill;
    // The label names what the next press will do, not the present state: once skipping is on, it
    // offers to show skills again.
    setText(labelSkipSkill, wasOn ? "隐藏技能" : "显示技能");
}

void FightView::OnHideSoliderUI(bool isChecked) {
    hideSoliderUI(isChecked);
    setText(labelHideSoliderUI, isChecked ? "显示" : "隐藏");
}

void FightView::hideSoliderUI(bool hide) {
    // An unchanged value returns early, so the store is written only on a real change.
    if (hide == mHideSoliderUI) return;
    mHideSoliderUI = hide;
    if (auto* store = com::varn::data::cache::CacheHooks::store.get()) store->setInt(kHideSoliderUIKey, hide ? 1 : 0);
}

void FightView::CloseStrategyCar() {
    for (const auto& t : tweenPosJunChe)
        if (t) Utils::SetActive(&t->node(), false);
}

// Each reference is cleared after its node is destroyed, so a second call finds nothing to do.
void FightView::releaseSkill() {
    for (platform::NodeRef* ref : {&parentSkillDeclaration, &objXiQi, &objSkill}) {
        if (platform::Node* n = ref->get()) {
            n->setActive(false);
            n->destroy();
        }
        *ref = nullptr;
    }
}

// Whatever the action does, it is filed under the "StartFight" name, so cancelling that name would
// drop it too.
void FightView::ExecuteAction(std::function<void()> action, float time) {
    invoke(kStartFightCall, time, std::move(action));
}

}  // namespace com::oru::ai
