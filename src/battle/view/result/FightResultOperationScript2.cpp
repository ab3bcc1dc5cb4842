/*
 * Builds the screen that follows a fight from one PlayerFightResponse, and handles leaving,
 * replaying and sharing. Init() chooses between the victory panel, the failure panel and an offer
 * of generals' help; a chosen result panel fills its own labels, lord model and slots. The victory
 * panel then plays its animation groups in a chain, where the end of one group sends the message
 * that starts the next, and its buttons appear at the end of the chain. Leaving passes through
 * _OnBack(), which may first show a quiz or a plunder offer, and then OnBack(), which removes the
 * battle, lifts the result lock and runs the callbacks that other code registered in a list shared
 * by all instances.
 */
#include "battle/view/result/FightResultOperationScript2.h"

#include <algorithm>

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/model/ModelManager.h"
#include "battle/view/core/FightDataLoader.h"
#include "battle/view/formation/FightQueueScript.h"
#include "battle/view/result/FightResultHooks.h"
#include "battle/view/result/FightResultPanels.h"
#include "battle/view/ui/CameraMaskControl.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/VipManager.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/ui/UIRoot.h"
#include "platform/world/Camera3D.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::oru::ai {
namespace {

using com::varn::manager::setText;

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::manager::Param;
using com::varn::manager::SceneManager;
using com::varn::messages::PlayerFightResponse;

constexpr int kLordImageMale = 10001;
constexpr int kLordImageFemale = 10002;
// Highest texture index passed for the lord's model; larger cached values are cut to it.
constexpr int kMaxLordTexture = 8;
// The award type whose icon and background come from the star tables instead of objIcon.
constexpr int kStarReward = 15;
// Awards of these two types are passed over by fillRewards() and take no slot.
constexpr int kSkippedRewardA = 18;
constexpr int kSkippedRewardB = 20;

void setActive(const platform::NodeRef& n, bool on) {
    if (n) n->setActive(on);
}

bool reviewMode() { return GameCache::IsIOSChkMode; }


// Entry `i` of the fixed resource tables.
std::string sourceIcon(std::size_t i) { return i < Param::SOURCE_ICON.size() ? Param::SOURCE_ICON[i] : ""; }
std::string sourceName(std::size_t i) { return i < Param::SOURCE_NAME.size() ? Param::SOURCE_NAME[i] : ""; }

// Entry `icon` - 1 of a star icon table, when there is one.
std::optional<std::string> starEntry(const std::optional<std::vector<std::string>>& table, int icon) {
    // Icons count from 1, so icon 3 reads table[2]. An icon below 1, one past the end and an
    // absent table all give none.
    if (!table || icon < 1 || static_cast<std::size_t>(icon - 1) >= table->size()) return std::nullopt;
    return (*table)[static_cast<std::size_t>(icon - 1)];
}

}  // namespace

// --- reward slot ---

void FightResultRewardItem::SetData(const std::string& iconName, const std::string& itemName, int itemNum,
                                    const std::string& backgroundName) {
    // The slot switches itself on because fillRewards() hides every slot beforehand.
    node().setActive(true);
    if (spriteIcon) spriteIcon->setSpriteName(iconName);
    std::string name = itemName;
    // A trailing plus is cut from the name, as the count label writes its own: "X+" with 5 shows
    // "X" and "+5".
    if (!name.empty() && name.back() == '+') name.pop_back();
    if (labelName) labelName->setText(name);
    // An empty background name leaves the slot's present background.
    if (!backgroundName.empty() && spriteBackground) spriteBackground->setSpriteName(backgroundName);
    if (labelNum) {
        // The count label shows from 2 upwards; a single item goes without a number.
        labelNum->node().setActive(itemNum >= 2);
        if (itemNum >= 2) labelNum->setText("+" + std::to_string(itemNum));
    }
}

// --- the lord ---

void LoadResultLord(platform::Node* root, std::function<void(AIOrder*)> onLoaded) {
    // Loads the player's own lord by sex, whoever fought. The texture index is brought into 1 to
    // 8: a cached 0 becomes 1 and 12 becomes 8. The callback can come after the calling panel has
    // gone, so callers guard it with a component reference.
    if (!root) return;
    const int image = PlayerManager::instance().Sex() == 1 ? kLordImageMale : kLordImageFemale;
    int texture = com::oru::fight::FightDataLoader::Instance().cacheTextureIndex;
    if (texture == 0) texture = 1;
    texture = std::min(texture, kMaxLordTexture);
    com::oru::manager::ModelManager::Instance().Load(image, root, false, static_cast<std::uint8_t>(texture),
                                                    std::move(onLoaded));
}

namespace {

// Sets the win or fail pose even when the model carries no host data; the general's id is then
// simply not set.
void poseLord(AIOrder* role, BehaviorState state, const PlayerFightResponse* fight) {
    if (!role) return;
    role->Active(state);
    if (auto* host = role->node().getComponent<AIHost>(); host && host->_Data() && fight)
        host->_Data()->InstanceId = fight->General_id();
}

// The words of a result panel. A fight whose attacker is the player (or names no attacker) reads
// from his side with the template's words; a fight of two others, or one in which another player
// attacked him, names its sides: "{winner} 胜" over "{attacker}损失" and "{target}损失".
void showSides(const platform::ComponentRef<platform::ui::Label>& title,
               const platform::ComponentRef<platform::ui::Label>& lost,
               const platform::ComponentRef<platform::ui::Label>& kill, ResultSideWords& own,
               const PlayerFightResponse& fight, bool attackerWon) {
    // The template's words are saved once, before the first overwrite. A panel filled a second
    // time would otherwise take the names of an earlier fight for its own words.
    if (!own.kept) {
        own = {true, title ? title->text : std::string(), lost ? lost->text : std::string(),
               kill ? kill->text : std::string()};
    }
    const std::string me = com::varn::data::cache::PropertyAsText(PlayerManager::instance().GetProperty(Property::userName));
    const std::string attacker = fight.AttackerName().value_or("");
    if (attacker.empty() || attacker == me) {
        setText(title, own.title);
        setText(lost, own.lost);
        setText(kill, own.kill);
        return;
    }
    const std::string target = fight.TargetName().value_or("");
    // The victory panel passes attackerWon as true and the failure panel as false, so a lost fight
    // of A against B is titled with B.
    setText(title, (attackerWon ? attacker : target) + " 胜");
    setText(lost, attacker + "损失");
    setText(kill, target + "损失");
}

}  // namespace

// --- victory panel ---

int FightResultVictoryComponent::StarCount(int resultType) {
    // Lower result types are better: 0 earns three stars, 1 and 2 earn two, 3 to 5 earn one, and
    // any other value none.
    switch (resultType) {
    case 0: return 3;
    case 1:
    case 2: return 2;
    case 3:
    case 4:
    case 5: return 1;
    default: return 0;
    }
}

void FightResultVictoryComponent::setResponse(std::shared_ptr<PlayerFightResponse> value) {
    response = std::move(value);
    Init();
}

bool FightResultVictoryComponent::addReward(std::size_t& filled, const std::string& icon, const std::string& name,
                                            int num, const std::string& background) {
    // `filled` is both the count of used slots and the index of the next one. It moves on even
    // past an empty slot reference, and false means that no slot is left.
    if (filled >= kMaxRewards || filled >= rewards.size()) return false;
    if (auto& slot = rewards[filled]) slot->SetData(icon, name, num, background);
    ++filled;
    return true;
}

void FightResultVictoryComponent::fillRewards() {
    // All slots are cleared first, so a second response leaves no rewards of the first behind.
    for (auto& r : rewards)
        if (r) r->node().setActive(false);
    const auto& f = *response;
    std::size_t filled = 0;
    // The fixed currencies first, in this order, with entries of the resource tables.
    const std::pair<int, std::size_t> currencies[] = {
        {f.Money(), 0},     {f.Exploit(), 2},   {f.Prestige(), 3},   {f.Adam_war(), 7},     {f.Food(), 6},
        {f.Technique(), 5}, {f.Fragment(), 8}, {f.Exp(), 9},        {f.General_soul(), 10},
    };
    // The second number is the entry in the resource tables, not the slot. Amounts below 1 are
    // left out without a gap: money 500, exploit 0 and prestige 20 fill slots 0 and 1.
    for (const auto& [value, entry] : currencies)
        if (value >= 1) addReward(filled, sourceIcon(entry), sourceName(entry), value);
    // The count is 1, so the slot shows the item without a number.
    if (f.ItemID() != 0) addReward(filled, std::to_string(f.ItemImage()), f.ItemName().value_or(""), 1);

    if (f.__isset.listAward && f.ListAward()) {
        auto& stars = com::varn::scene::generalStar::GeneralStarManager::instance();
        for (const auto& award : *f.ListAward()) {
            // Rewards beyond the slots are dropped silently; the currencies and the item above
            // have taken theirs first.
            if (!award || filled >= kMaxRewards) continue;
            const int type = award->Type();
            if (type == kSkippedRewardA || type == kSkippedRewardB) continue;
            const std::string resource = award->Resource().value_or("");
            // A name sent with the award wins over the one in the type table.
            const std::string name = resource.empty() ? FightResultOperationScript2::NameOf(type) : resource;
            if (type == kStarReward) {
                std::string icon = FightResultOperationScript2::IconOf(kStarReward);
                std::string background;
                // Without an icon number the star type's general icon is used. With one, the star
                // table decides, and a missing entry gives an empty sprite name.
                if (award->Icon() >= 1) {
                    icon = starEntry(stars.StarIcons(), award->Icon()).value_or("");
                    const auto bg = starEntry(stars.StarIcons2(), award->Icon()).value_or("");
                    // "0" in the background table stands for no background, so the slot keeps its
                    // own.
                    if (bg != "0") background = bg;
                }
                addReward(filled, icon, name, award->Num(), background);
            } else {
                // Other awards use the icon number itself as the sprite name, so 10084 becomes
                // "10084".
                const std::string icon =
                    award->Icon() >= 1 ? std::to_string(award->Icon()) : FightResultOperationScript2::IconOf(type);
                addReward(filled, icon, name, award->Num());
            }
        }
    }
    // Read at the end of the animation chain, where it picks the closing group.
    getAward = filled > 0;
}

// The stars and rewards must be set before playGroup(): the chain reads which stars are active and
// whether there was a reward, and groups without animation are passed without waiting.
void FightResultVictoryComponent::Init() {
    if (!response) return;
    setText(labelLostNum, std::to_string(response->AttackerLoss()));
    setText(labelKillNum, std::to_string(response->TargetLoss()));
    showSides(labelTitle, labelLostCaption, labelKillCaption, ownWords, *response, true);
    // The reference is tested before `this` is used, because the model may arrive after the panel
    // was destroyed.
    LoadResultLord(roleRoot.get(), [this, ref = platform::ComponentRef<FightResultVictoryComponent>(this)](AIOrder* role) {
        if (ref) OnLoadRole(role);
    });
    // Two stars switch on stars[0] and stars[1] and switch off the rest.
    const int count = StarCount(response->Result_type());
    for (std::size_t i = 0; i < stars.size(); ++i) setActive(stars[i], static_cast<int>(i) < count);
    fillRewards();
    playGroup(0, "EndAnim0");
}

void FightResultVictoryComponent::OnLoadRole(AIOrder* role) { poseLord(role, BehaviorState::Win, response.get()); }

bool FightResultVictoryComponent::starShown(std::size_t index) const {
    return index < stars.size() && stars[index] && stars[index]->activeSelf();
}

// Plays one animation group and names the message that this node gets when it ends. `next` must
// match a method that the component answers to, or the chain stops there.
void FightResultVictoryComponent::playGroup(std::size_t index, const char* next) {
    if (index >= itws.size() || !itws[index] || itws[index]->itStyles.empty()) {
        // A group that is missing or animates nothing would never report: go straight on.
        platform::sendMessage(node(), next);
        return;
    }
    auto* g = itws[index].get();
    // Receiver and message are set before the start, so a group that ends quickly still reports.
    g->Receiver = node().ref();
    g->functionName = next;
    g->OnStart(true);
}

// Group 4 closes a result with rewards, group 5 one without; both lead to EndAnim4().
void FightResultVictoryComponent::playClosing() { playGroup(getAward ? 4 : 5, "EndAnim4"); }

void FightResultVictoryComponent::EndAnim0() { playGroup(1, "EndAnimStar0"); }

// Group 1 plays for every victory, while groups 2 and 3 need the second and third star. Two stars
// therefore play 0, 1, 2 and then the closing group.
void FightResultVictoryComponent::EndAnimStar0() {
    if (starShown(1))
        playGroup(2, "EndAnimStar1");
    else
        playClosing();
}

void FightResultVictoryComponent::EndAnimStar1() {
    if (starShown(2))
        playGroup(3, "EndAnimStar2");
    else
        playClosing();
}

void FightResultVictoryComponent::EndAnimStar2() { playClosing(); }

void FightResultVictoryComponent::EndAnim4() {
    const std::string me = com::varn::data::cache::PropertyAsText(PlayerManager::instance().GetProperty(Property::userName));
    // Sharing is for the named attacker only. Unlike in showSides(), a fight without an attacker
    // name does not count as the player's own unless his own name is empty too.
    const bool own = response && response->AttackerName().value_or("") == me;
    const bool weedOutOpen = FightResultHooks::pvp && FightResultHooks::pvp->CrossServerWar6Exit();
    setActive(btnShare, own && !weedOutOpen);
    setActive(btnBack, true);
    setActive(btnReplay, true);
    setActive(roleRoot, true);
}

// --- failure panel ---

void FightResultFailureSuggestItem::setResponse(std::shared_ptr<com::varn::messages::PlayerFightScoreResponse> value) {
    response = std::move(value);
    Init();
}

void FightResultFailureSuggestItem::Init() {
    if (response && spriteIcon) spriteIcon->setSpriteName(response->Icon().value_or(""));
}

// Only true changes the view; false just stores the value and leaves the tip and highlight as they
// are.
void FightResultFailureSuggestItem::setIsSuggest(bool value) {
    mSuggest = value;
    if (!value) return;
    setActive(objTip, true);
    if (hightLight) {
        hightLight->node().setActive(true);
        hightLight->create(&node(), 1);
    }
}

// A negative result puts `a` first: higher scores lead, and equal scores go by the lower index.
int FightResultFailureComponent::sortByScore(const com::varn::messages::PlayerFightScoreResponse& a,
                                             const com::varn::messages::PlayerFightScoreResponse& b) {
    if (a.Score() != b.Score()) return a.Score() > b.Score() ? -1 : 1;
    if (a.Index() != b.Index()) return a.Index() < b.Index() ? -1 : 1;
    return 0;
}

void FightResultFailureComponent::setResponse(std::shared_ptr<PlayerFightResponse> value) {
    response = std::move(value);
    Init();
}

void FightResultFailureComponent::OnLoadRole(AIOrder* role) { poseLord(role, BehaviorState::Fail, response.get()); }

void FightResultFailureComponent::Init() {
    if (!response) return;
    setText(labelLostNum, std::to_string(response->AttackerLoss()));
    setText(labelKillNum, std::to_string(response->TargetLoss()));
    showSides(labelTitle, labelLostCaption, labelKillCaption, ownWords, *response, false);
    LoadResultLord(roleRoot.get(), [this, ref = platform::ComponentRef<FightResultFailureComponent>(this)](AIOrder* role) {
        if (ref) OnLoadRole(role);
    });

    if (response->__isset.defeat_score && response->Defeat_score() && !response->Defeat_score()->empty()) {
        auto& scores = *response->Defeat_score();
        // Empty entries must go before the sort, which dereferences both sides. The list belongs
        // to the response, so it is cleaned and ordered in place.
        std::erase(scores, nullptr);
        std::stable_sort(scores.begin(), scores.end(),
                         [](const auto& a, const auto& b) { return sortByScore(*a, *b) < 0; });
        if (!scores.empty()) {
            // The order runs from high to low, so the last entry has the lowest score. Every entry
            // equal to it is marked: with 80, 30 and 30, both thirties are suggested.
            const int lowest = scores.back()->Score();
            for (const auto& s : scores) {
                // The server's index picks a slot of the template: one beyond them is skipped.
                const std::size_t index = s->Index();
                if (index >= suggests.size() || !suggests[index]) {
                    platform::Log::warning("fight result: suggestion index " + std::to_string(index) +
                                           " has no slot");
                    continue;
                }
                suggests[index]->setResponse(s);
                if (s->Score() == lowest) suggests[index]->setIsSuggest(true);
            }
        }
    }

    // The advice panel is optional: without strategies, a root or a template, the rest of the
    // failure panel stands alone.
    const auto& strategies = response->ListFightStrategy();
    if (strategies && !strategies->empty() && raiderRoot) {
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(Param::FIGHT_RESULT_RAIDERS);
        if (tmpl)
            if (auto* raiders = com::varn::manager::Utils::getInst<FightRaiders>(tmpl, raiderRoot.get()))
                raiders->setListFightStrategy(strategies);
    }
}

// --- the screen ---

const std::array<const char*, FightResultOperationScript2::kResourceTypes> FightResultOperationScript2::objIcon{
    "",      "10084", "10083", "10080", "10087", "10081", "10075", "10077", "10088", "10085",
    "10086", "10092", "10082", "10078", "10091", "10095", "10096", "20854", "10098", "10097"};
// Runs in step with objIcon, as the same type number reads both: type 1 is icon "10084" here named
// 铜钱. An entry inserted in one table needs its partner in the other.
const std::array<const char*, FightResultOperationScript2::kResourceTypes> FightResultOperationScript2::objName{
    "物品",     "铜钱", "元宝", "军功", "魂玉", "体力",   "知识点", "粮草", "战术点", "丹方",
    "主角经验", "将魂", "威望", "兵力", "积分", "星星", "战魂",   "贡献值", "碎片", "龙币"};

// The sign is tested before the cast, since a negative type would turn into a huge index. Unknown
// types give an empty name.
std::string FightResultOperationScript2::IconOf(int type) {
    return type >= 0 && static_cast<std::size_t>(type) < kResourceTypes ? objIcon[static_cast<std::size_t>(type)] : "";
}

std::string FightResultOperationScript2::NameOf(int type) {
    return type >= 0 && static_cast<std::size_t>(type) < kResourceTypes ? objName[static_cast<std::size_t>(type)] : "";
}

// Created on first use and shared by all instances, so callers can register while no result screen
// exists.
std::vector<std::pair<const void*, FightBackToDo>>& FightResultOperationScript2::FightBackToDoEvent() {
    static std::vector<std::pair<const void*, FightBackToDo>> callbacks;
    return callbacks;
}

// Empty callbacks are dropped. One owner may register several, and they run in the order they were
// added.
void FightResultOperationScript2::Regist(FightBackToDo callback, const void* owner) {
    if (callback) FightBackToDoEvent().emplace_back(owner, std::move(callback));
}

// Removes all callbacks of the owner. The pointer is only compared, never followed. An owner that
// dies before the player leaves has to call this, or its callback still runs.
void FightResultOperationScript2::UnRegist(const void* owner) {
    std::erase_if(FightBackToDoEvent(), [owner](const auto& e) { return e.first == owner; });
}

void FightResultOperationScript2::_OnStart() {
    SceneViewer::_OnStart();
    // Cameras marked with CameraExcept keep the size they have.
    for (auto* cam : node().getComponentsInChildren<platform::ui::UICamera>(true))
        if (!cam->node().getComponent<CameraExcept>()) cam->orthographicSize = 1;
    for (auto* cam : node().getComponentsInChildren<platform::world::Camera3D>(true))
        if (!cam->node().getComponent<CameraExcept>()) cam->orthographicSize = 1;
}

void FightResultOperationScript2::setResponse(std::shared_ptr<PlayerFightResponse> value) {
    response = std::move(value);
    Init();
}

// Null when there is no template; _OnBack() then falls through to plain leaving.
platform::Node* FightResultOperationScript2::createPanel(int componentId) {
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(componentId);
    return tmpl ? com::varn::manager::Utils::getInst(tmpl, &node()) : nullptr;
}

// A lost fight shows the failure panel only when the response carries no list of generals to
// borrow. The set flag decides, so a list that is present but empty still leads to the help panel.
void FightResultOperationScript2::Init() {
    if (!response) return;
    if (response->IsSucc()) {
        InitVictory();
    } else if (!response->__isset.borrowGeneralList) {
        InitFailure();
    } else if (auto* panel = createPanel(Param::FIGHT_RESULT_HELP)) {
        if (auto* help = panel->getComponent<FightRequesGeneralHelpScript>())
            help->setBoorowGenerals(response->BorrowGeneralList());
    }
}

void FightResultOperationScript2::InitVictory() {
    // The other panel is hidden first, so a screen that gets a second response shows one result.
    if (failureComp) failureComp->node().setActive(false);
    if (!victoryComp) return;
    // Activated before it is filled, because filling it starts its animations.
    victoryComp->node().setActive(true);
    victoryComp->setResponse(response);
}

void FightResultOperationScript2::InitFailure() {
    if (victoryComp) victoryComp->node().setActive(false);
    if (!failureComp) return;
    failureComp->node().setActive(true);
    failureComp->setResponse(response);
}

// A won fight can hold the player here for one offer. The quiz comes before the plunder offer, and
// the latter is not tried when a quiz was sent, even if its panel could not be made. Each early
// return keeps the screen open, with the battle and the lock still in place.
void FightResultOperationScript2::_OnBack() {
    if (response && response->IsSucc() && response->QuestionResponse()) {
        if (auto* panel = createPanel(Param::FIGHT_RESULT_QUESTION))
            if (auto* quiz = panel->getComponent<QuestionView>()) {
                quiz->setResponse(response->QuestionResponse());
                return;
            }
    } else if (response && response->IsSucc() && response->PlunderGarrison()) {
        if (auto* panel = createPanel(Param::FIGHT_RESULT_PLUNDER)) {
            // The panel is found by the interface it implements, so this code does not depend on
            // its class.
            for (auto* c : panel->components())
                if (auto* plunder = dynamic_cast<IFightPlunder*>(c)) {
                    plunder->setResponse(response->PlunderGarrison());
                    // The offer takes the victory's place: the result has been read and left.
                    if (victoryComp) victoryComp->node().setActive(false);
                    return;
                }
        }
    }
    OnBack();
}

// The battle scene, the saved dungeon and the result lock are cleared before the callbacks run, so
// a callback finds the fight already left.
void FightResultOperationScript2::OnBack() {
    if (auto* sm = SceneManager::Instance()) sm->RemoveScene(screens::inMode(screens::kBattle, reviewMode()));
    if (FightResultHooks::pvp) FightResultHooks::pvp->ClearPlunderFight();
    GameCache::saveDugeon = nullptr;
    GameCache::IsLockFightResult = false;
    if (auto* sm = SceneManager::Instance()) {
        SceneManager::LockSceneItem lock;
        lock.setSceneId(0);
        lock.setStyle(kBackLockStyle);
        sm->AddLockScene(lock);
    }
    if (!FightBackToDoEvent().empty()) {
        // The list is moved out and emptied before the calls. Each callback thus runs once, and
        // one that registers again adds to the next round without disturbing this loop.
        auto callbacks = std::move(FightBackToDoEvent());
        FightBackToDoEvent().clear();
        for (auto& [owner, callback] : callbacks) callback();
    }
}

// The result screen goes first in both cases; then the 2D form replays by itself, and otherwise
// the fight loader is reset.
void FightResultOperationScript2::OnPlayBack() {
    auto* sm = SceneManager::Instance();
    if (sm) sm->RemoveScene(screens::inMode(screens::kFightResult, reviewMode()));
    // The battle screen in its 2D form has no battlefield to restart: it replays the record itself.
    if (auto* formation =
            sm ? dynamic_cast<FightQueueScript*>(sm->getSceneViewer(screens::inMode(screens::kBattle, reviewMode())))
               : nullptr) {
        formation->PlayBack();
        return;
    }
    com::oru::fight::FightDataLoader::Instance().OnReset(false);
}

void FightResultOperationScript2::OnShare() {
    if (!response) return;
    // A response without a share name sends an empty one.
    com::varn::io::RequestFactory::sendToShowOffRequest(kShareFightType, response->Id(),
                                                        response->Fight_share_name().value_or(""));
}

// Leaves a lost fight for a screen that can strengthen the player. Nothing happens while the
// result is locked.
void FightResultOperationScript2::OnFightFail(int index) {
    if (GameCache::IsLockFightResult) return;
    CameraMaskControl::ResetFocus();
    // Emptied before OnBack(), which would otherwise run the callbacks meant for an ordinary
    // return although the player is going elsewhere.
    FightBackToDoEvent().clear();
    OnBack();
    auto* sm = SceneManager::Instance();
    if (!sm) return;
    // The cross-server screens are removed before the target opens.
    for (int id : {screens::kCrossWeedOutResult, screens::kCrossWeedOut, screens::kCrossEntry, screens::kCrossFightTable})
        sm->RemoveScene(id);
    // An index without a case, such as 3, opens nothing: the fight is left and the screens above
    // stay closed.
    switch (index) {
    case 1: sm->loadScene(screens::kMatrix); break;
    case 2: sm->loadScene(screens::inMode(screens::kUniqueSkillGroup, reviewMode())); break;
    case 4: sm->loadScene(screens::kEquipGenerals); break;
    case 5: sm->loadScene(screens::kPackage); break;
    default: break;
    }
}

void FightResultOperationScript2::OnCloseView() {
    platform::Log::debug("DEBUG::::>>>>OnDestroy");
    node().destroy();
}

}  // namespace com::oru::ai
