/*
 * Feeds the player panel from PlayerManager: while enabled, the view is registered for the
 * properties its bound widgets need, and UpdatePlayerProperty writes each new value to its widget.
 * Year, population and area share one date line, which OnUpdate rotates on ticks of the scene's
 * second updater. The view also opens the detail popup and holds a reference to it. Closing the
 * popup ends in EndClose, which clears that reference and destroys the popup's node.
 */
#include "login/main/PlayerInfomationView.h"

#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "game/FunctionManager.h"
#include "platform/core/Log.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ScenePrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::manager::mainui {

using com::oru::data::ConstDict;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsInt64;
using com::varn::data::cache::PropertyAsText;
using com::varn::data::cache::PropertyValue;

namespace {

using com::varn::manager::setText;

// The experience line of the popup from the current properties.
std::string expLine() {
    // Both figures are read at the moment of the call, so the line does not follow later changes.
    // With exp 250 and expNextLevel 1000, {0} becomes 250 and {1} becomes 1000.
    auto& players = PlayerManager::instance();
    const std::string keys[] = {"{0}", "{1}"};
    const std::string values[] = {PropertyAsText(players.GetProperty(Property::exp)),
                                  PropertyAsText(players.GetProperty(Property::expNextLevel))};
    return Utils::replace(ConstDict::Instance().Get(PlayerDetailViewer::kExpText), keys, values);
}

}  // namespace

PlayerDetailViewer* PlayerInfomationViewScript::playerDetail() const { return m_playerDetail.get(); }

void PlayerInfomationViewScript::awake() {
    ComponentViewer::awake();
    for (const auto* label : {&labelPlayerName, &labelPlayerLevel, &labelCoin, &labelGold, &labelVipLevel, &labelDate,
                              &labelPretige, &labelcChallengeNum, &labelRank, &labelExploit})
        setText(*label, "");
}

// Derives the list from the widgets that are bound. onEnable and onDisable each build it anew, so
// a widget reference changed between them would leave a registration behind or remove one never
// made.
std::vector<Property> PlayerInfomationViewScript::properties() const {
    std::vector<Property> out;
    if (labelPlayerName) out.push_back(Property::userName);
    if (labelPlayerLevel) out.push_back(Property::playerLevel);
    if (labelCoin || ltuCoin) out.push_back(Property::money);
    if (labelGold || ltuGold) out.push_back(Property::gold);
    if (labelVipLevel) out.push_back(Property::vipLvl);
    if (exp_) {
        out.push_back(Property::exp);
        out.push_back(Property::expNextLevel);
    }
    if (spritePlayerIcon) out.push_back(Property::icon);
    if (hasDate()) {
        out.push_back(Property::game_year);
        out.push_back(Property::population);
        out.push_back(Property::area);
    }
    if (labelFight_CapaCity) out.push_back(Property::fight_capacity);
    if (labelPretige) out.push_back(Property::prestige);
    if (labelcChallengeNum) out.push_back(Property::challenge_num);
    if (labelRank) out.push_back(Property::ranking_id);
    if (labelExploit) out.push_back(Property::exploit);
    return out;
}

void PlayerInfomationViewScript::onEnable() {
    ComponentViewer::onEnable();
    auto& players = PlayerManager::instance();
    for (Property p : properties()) players.Regist(p, this, true);
    if (hasDate() && SceneManager::HasInstance())
        if (auto* ticker = SceneManager::Instance()->SecondUpdater()) ticker->Regist(this);
}

void PlayerInfomationViewScript::onDisable() {
    auto& players = PlayerManager::instance();
    for (Property p : properties()) players.Unregist(p, this);
    if (hasDate() && SceneManager::HasInstance())
        if (auto* ticker = SceneManager::Instance()->SecondUpdater()) ticker->Unregist(this);
    ComponentViewer::onDisable();
}

void PlayerInfomationViewScript::onDestroy() {
    // The popup hangs under the scene root, not under this view, so it would outlive the view
    // unless destroyed here.
    if (auto* popup = m_playerDetail.get()) popup->node().destroy();
    m_playerDetail = nullptr;
    ComponentViewer::onDestroy();
}

void PlayerInfomationViewScript::UpdatePlayerProperty(Property p, const PropertyValue& value) {
    const std::string text = PropertyAsText(&value);
    const std::int64_t number = PropertyAsInt64(&value);
    switch (p) {
        case Property::challenge_num:
            setText(labelcChallengeNum, Utils::replace(ConstDict::Instance().Get(kChallengeText), "{0}", text));
            break;
        case Property::ranking_id: setText(labelRank, text); break;
        case Property::fight_capacity: setText(labelFight_CapaCity, text); break;
        case Property::exploit: setText(labelExploit, text); break;
        case Property::userName: setText(labelPlayerName, text); break;
        case Property::vipLvl: setText(labelVipLevel, text); break;
        case Property::prestige: setText(labelPretige, text); break;
        case Property::playerLevel: setText(labelPlayerLevel, text); break;
        case Property::exp:
            expf_ = static_cast<float>(number);
            // The two experience values arrive as separate updates; the bar waits until the
            // next-level figure is known and not zero, since it is the divisor. Exp 250 of 1000
            // sets the bar to 0.25.
            if (nextExp != 0) refreshExp();
            break;
        case Property::expNextLevel:
            nextExp = static_cast<float>(number);
            if (nextExp != 0) refreshExp();
            break;
        case Property::money:
            setText(labelCoin, Utils::GetValString(number, 999999));
            if (ltuCoin) ltuCoin->setNumberText(static_cast<float>(number));
            break;
        case Property::gold:
            if (ltuGold) ltuGold->setNumberText(static_cast<float>(number));
            setText(labelGold, Utils::GetValString(number, 9999));
            break;
        case Property::icon:
            if (spritePlayerIcon) spritePlayerIcon->setSpriteName(text);
            break;
        case Property::game_year: keepTurn(cacheDate, text, 0); break;
        case Property::population: keepTurn(cachePop, text, 1); break;
        case Property::area: keepTurn(cacheArea, text, 2); break;
        default: break;
    }
}

void PlayerInfomationViewScript::refreshExp() {
    if (exp_ && nextExp != 0) exp_->setValue(expf_ / nextExp);
}

void PlayerInfomationViewScript::showDate(const std::string& text) {
    if (labelDate) labelDate->setText(text);
    else if (ltuDate) ltuDate->setText(text);
}

// A fresh value is shown at once, whichever one was on display, and the counter restarts so that
// it stays for a full turn. The rotation goes on from there: after population (index 1) comes area
// (2), then the year (0).
void PlayerInfomationViewScript::keepTurn(std::string& cache, const std::string& text, int index) {
    cache = text;
    showDate(cache);
    lastUpdateDateTime = 0;
    lastUpdateIndex = index;
}

void PlayerInfomationViewScript::OnUpdate() {
    // The counter is compared before it is raised, so a turn takes updateDateTime + 1 calls: with
    // 5, five calls return and the sixth changes the line.
    if (lastUpdateDateTime++ < updateDateTime) return;
    lastUpdateDateTime = 0;
    lastUpdateIndex = (lastUpdateIndex + 1) % 3;
    showDate(lastUpdateIndex == 0 ? cacheDate : lastUpdateIndex == 1 ? cachePop : cacheArea);
}

void PlayerInfomationViewScript::OnDetail() {
    if (auto* sm = SceneManager::Instance()) sm->loadScene(kOwnDetailScreen);
}

void PlayerInfomationViewScript::OnRecharge() {
    com::varn::data::function::FunctionManager::instance().OnFunction(kRechargeFunction);
}

void PlayerInfomationViewScript::OnPlayerDetail() {
    // One popup at a time: the reference stays set until EndClose, so a tap during the closing
    // tween opens nothing.
    if (m_playerDetail) return;
    SceneManager* sm = SceneManager::Instance();
    if (!sm || !sm->root) return;
    auto& table = com::oru::data::ScenePrefabManager::Instance();
    auto row = table.GetItem(screens::kPlayerDetail);
    if (!row) return;
    platform::Node* copy = Utils::getInst(table.LoadPrefab(*row), &sm->root->node());
    if (!copy) return;
    // The popup has no camera of its own: it shares the host screen's layer and so its camera.
    copy->setLayerRecursiveForced(node().layer());
    copy->setActive(true);
    auto* popup = copy->getComponent<PlayerDetailViewer>();
    // Without the component the copy could not be closed through this view, so it is removed again
    // and m_playerDetail stays empty.
    if (!popup) {
        platform::Log::error("PlayerInfomationViewScript: the popup template has no PlayerDetailViewer");
        copy->destroy();
        return;
    }
    popup->setMviewer(this);
    m_playerDetail = popup;
}

void PlayerInfomationViewScript::OnPlayerDetailDel() {
    // With a tween this only starts the closing; the reference is cleared later, when EndClose
    // calls DelPlayerDetailScript.
    if (auto* popup = m_playerDetail.get()) popup->Close();
}

void PlayerInfomationViewScript::DelPlayerDetailScript() { m_playerDetail = nullptr; }

void PlayerDetailViewer::start() {
    auto& players = PlayerManager::instance();
    const std::string office = PropertyAsText(players.GetProperty(Property::officer_name));
    if (!office.empty()) setText(labelGZ, office);
    setText(labelJW, PropertyAsText(players.GetProperty(Property::playerLevel)));
    setText(labelJY, expLine());
    if (tween) {
        // A finish callback left on the tween, such as EndClose, would run when the opening ends
        // and destroy the popup just shown.
        tween->callWhenFinished.clear();
        tween->playForward();
    }
}

void PlayerDetailViewer::OnPlayerDetailDel() {
    // The view may be gone before the popup; in that case the popup closes itself.
    if (auto* viewer = m_viewer.get()) viewer->OnPlayerDetailDel();
    else Close();
}

void PlayerDetailViewer::Close() {
    if (!tween) {
        EndClose();
        return;
    }
    // The tween calls EndClose by name on this node, so renaming the method means changing the
    // string too.
    tween->eventReceiver = node().ref();
    tween->callWhenFinished = "EndClose";
    tween->playReverse();
}

void PlayerDetailViewer::EndClose() {
    // The view lets go of its reference before the node is destroyed, which also allows the popup
    // to be opened again.
    if (auto* viewer = m_viewer.get()) viewer->DelPlayerDetailScript();
    node().destroy();
}

}  // namespace com::varn::manager::mainui
