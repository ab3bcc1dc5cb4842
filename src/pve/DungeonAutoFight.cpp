/*
 * Runs sweeps, that is, chains of automatic fights in which each server answer triggers the next
 * request. A press goes through OnAutoFight and CanAutoFight to SendAutoFihgt, which either sends
 * one fight or ends the sweep; setFResponse logs the answer, scrolls the log and calls
 * SendAutoFihgt again. The base view repeats one enemy and counts down fightNum, while the hero
 * view works through a list of enemies until it or the tokens run out. isStartFight marks a
 * running sweep: it blocks further presses and keeps the animated tip going until EndAutoFight
 * clears it.
 */
#include "pve/DungeonAutoFight.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/pve/Dungeon.h"
#include "pve/HeroLevelView.h"

namespace com::varn::pve {

using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;
using data::cache::package::PackageManager;

namespace {

constexpr std::uint8_t kSweepFight = 3;      // DungeonRequest: one sweep fight
constexpr std::uint8_t kHeroSweepFight = 5;  // BossDungeonRequest: one sweep fight
constexpr std::uint8_t kBagOperation = 1;    // the player's bag
constexpr float kSpringStrength = 10;
constexpr double kFirstStep = 0.1;
constexpr const char* kFightTip[] = {"刷怪.", "刷怪..", "刷怪...", "刷怪....", "刷怪.....", "刷怪......"};
constexpr const char* kColorsItem[] = {"[FFFFFF]&[-]", "[09830C]&[-]", "[0070C0]&[-]",
                                       "[FF0000]&[-]", "[D30E17]&[-]", "[FFFF00]&[-]"};
constexpr const char* kHeader = "第[FFFF00]&[-]次刷怪战绩:";
constexpr const char* kKey = "&";
constexpr const char* kLine = "\n";
constexpr const char* kNameEnd = "[-]";

int tokens() {
    return static_cast<int>(data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(Property::token)));
}

// Replaces only the first placeholder, and an & inside the value is not expanded again. A format
// without a placeholder comes back unchanged.
std::string fill(std::string format, const std::string& value) {
    const auto at = format.find(kKey);
    if (at != std::string::npos) format.replace(at, 1, value);
    return format;
}

// The items in the player's bag, 0 without a bag yet.
std::size_t bagCount() {
    auto bag = PackageManager::instance().GetPackageItemByOwnerUserId(0);
    return bag ? bag->Bags().size() : 0;
}

bool hasBag() { return PackageManager::instance().GetPackageItemByOwnerUserId(0) != nullptr; }

// A negative limit is raised to 0 first, as the cast would turn it into a huge number. With a
// limit of 0 even a missing bag counts as full, which is why OnAutoFight asks hasBag before this.
bool bagFull() { return bagCount() >= static_cast<std::size_t>(std::max(0, PackageManager::PlayerBagUnLoackMaxNum)); }

}  // namespace

// Writes a line for each field the answer carries, judged by its presence flag and not its value,
// so money that is present but 0 still gets a line.
std::string sweepLogEntry(int entry, const msg::DungeonFightResponse& r) {
    std::string text = fill(kHeader, std::to_string(entry)) + kLine;
    const auto& set = r.__isset;
    if (set.exploit) text += "获得军功:" + std::to_string(r.Exploit()) + kLine;
    if (set.itemName) {
        // A quality past the table is written in the first quality's colour.
        const std::size_t trait = set.trait ? r.Trait() : 0;
        const char* format = trait < std::size(kColorsItem) ? kColorsItem[trait] : kColorsItem[0];
        text += "获得物品:" + fill(format, r.ItemName().value_or("")) + kLine;
    }
    if (set.money) text += "获得铜钱:" + std::to_string(r.Money()) + kLine;
    if (set.exp) text += "获得经验:" + std::to_string(r.Exp()) + kLine;
    if (set.fight_describe) text += r.Fight_describe().value_or("");
    if (set.listAward && r.ListAward()) {
        for (const auto& award : *r.ListAward()) {
            if (!award) continue;
            text += "获得:" + award->Resource().value_or("");
            // An award with Num 3 ends in X3; with 0 or less only its name is shown.
            if (award->Num() > 0) text += "X" + std::to_string(award->Num());
            text += kLine;
        }
    }
    return text;
}

// ---- one enemy of a campaign map ----

void DungeonAutoFightViewScript::setResponse(std::shared_ptr<msg::DungeonGeneralResponse> value) {
    response = std::move(value);
    if (response && response->DungeonGeneralModelResponse() && labelTitle)
        labelTitle->setText("刷怪" + response->DungeonGeneralModelResponse()->GeneralName().value_or(""));
}

void DungeonAutoFightViewScript::OnAutoFight(int keyEvent) {
    if (isStartFight) return;
    const int token = tokens();
    switch (keyEvent) {
        case 1: fightNum = 1; break;
        case 2: fightNum = 5; break;
        case 3: fightNum = 10; break;
        case 4: fightNum = token; break;
        // Another key keeps the fightNum of before; the check below stops a value under 1.
        default: break;
    }
    if (token <= 0 || fightNum <= 0) {
        manager::SceneManager::Tip(kNoTokens);
        return;
    }
    // fightNum already holds the choice while the dialog is open; the token count travels along as
    // the argument that CanAutoFight gets on confirming. Without a bag record the check is
    // skipped.
    if (hasBag() && bagFull()) {
        manager::dialog::DialogManager::instance().OpenDialog(kBagFull, &node(), "CanAutoFight", "", platform::Arg(token));
        return;
    }
    CanAutoFight(token);
}

// With 10 fights chosen and 12 tokens the sweep starts at once. With 7 tokens fightNum drops to 7
// and the player is asked first.
void DungeonAutoFightViewScript::CanAutoFight(int token) {
    if (token >= fightNum) {
        startRunning(kFirstStep);
        SendAutoFihgt();
        return;
    }
    // Lowered before the dialog opens, because confirming calls SendAutoFihgt, which takes no
    // argument and relies on fightNum.
    fightNum = token;
    manager::dialog::DialogManager::instance().OpenDialog(
        "你拥有体力只能刷怪" + std::to_string(token) + "次，确认继续？", &node(), "SendAutoFihgt", "");
}

// One step of the chain, entered at the start and again after each answer. With fightNum at 5 it
// sends five requests, and the sixth call ends the sweep.
void DungeonAutoFightViewScript::SendAutoFihgt() {
    if (fightNum < 1) {
        EndAutoFight();
        return;
    }
    // A sweep confirmed in a dialog runs like any other: the buttons wait for its end, so a
    // second press cannot start a second chain of fights beside it.
    if (!isStartFight) startRunning(kFirstStep);
    // Counted when sent, not when answered, so fightNum is the number of fights still to be
    // requested.
    --fightNum;
    SendFightRequst();
}

void DungeonAutoFightViewScript::SendFightRequst() {
    io::RequestFactory::SendDungeonRequest(kSweepFight, GameCache::CurrentDungeonId,
                                           response ? response->General_id() : 0, GameCache::dungeonMapID, true, 0,
                                           true);
}

// The text is set before measuring, so the height includes the new entry. Both ways out lead to
// SendAutoFihgt once, either directly or through the callback given to the scroll; calling it in
// both places would double the chain.
void DungeonAutoFightViewScript::setFResponse(std::shared_ptr<msg::DungeonFightResponse> value) {
    if (!value) return;
    SetFightInfo(*value);
    float height = 0;
    if (labelFightInfo) {
        platform::ui::BoxCollider& box = platform::ui::addFittedCollider(labelFightInfo->node());
        // The collider is fitted in the label's own units; its scale turns the height into the
        // panel's.
        height = box.size.y * labelFightInfo->node().localScale().y;
    }
    if (height > static_cast<float>(lineH) && panelInfo) {
        // Scrolls by the part that does not fit: with lineH 530 and a text 700 high the panel goes
        // to 170.
        panelInfo->springTo({0, height - static_cast<float>(lineH), 0}, kSpringStrength, [this] { SendAutoFihgt(); });
        return;
    }
    SendAutoFihgt();
}

void DungeonAutoFightViewScript::SetFightInfo(const msg::DungeonFightResponse& r) {
    std::string text;
    if (labelFightInfo && !labelFightInfo->text.empty()) text = labelFightInfo->text + kLine;
    // The entry number rises before use and EndAutoFight does not reset it, so numbering goes on
    // over several sweeps in the same view, as does the text.
    text += sweepLogEntry(++allFightNum, r);
    if (labelFightInfo) labelFightInfo->setText(text);
}

// Marks the sweep as running before the tip starts, because UpdateFightTip returns at once while
// isStartFight is false. A firstStep of 0 shows the first tip immediately.
void DungeonAutoFightViewScript::startRunning(double firstStep) {
    isStartFight = true;
    setButtonsState(false);
    if (firstStep <= 0)
        UpdateFightTip();
    else
        invoke("UpdateFightTip", firstStep, [this] { UpdateFightTip(); });
}

// Schedules itself again after each step. The index moves before it is shown, so after a reset to
// 0 the first text is kFightTip[1], and 5 wraps round to 0.
void DungeonAutoFightViewScript::UpdateFightTip() {
    if (!isStartFight) return;
    fightTipCount = (fightTipCount + 1) % static_cast<int>(std::size(kFightTip));
    if (labelFightTip) labelFightTip->setText(kFightTip[fightTipCount]);
    invoke("UpdateFightTip", kStep, [this] { UpdateFightTip(); });
}

// Besides ending a finished sweep, this is the cancel action of the hero view's full-bag dialog,
// so it must work without an answer arriving. The pending tip is cancelled, or it could run on
// into a sweep started soon after.
void DungeonAutoFightViewScript::EndAutoFight() {
    fightTipCount = 0;
    if (labelFightTip) labelFightTip->setText(fightInitTip);
    isStartFight = false;
    cancelInvoke("UpdateFightTip");
    setButtonsState(true);
}

void DungeonAutoFightViewScript::setButtonsState(bool normal) {
    for (auto& b : buttons)
        if (manager::UIButtonEventScript* button = b.get()) button->setState(normal);
}

// ---- every enemy of a hero map ----

void DungeonAutoFight_HeroViewScript::_OnAwake() {
    // The base runs first, so the two values set below are the ones that stay.
    DungeonAutoFightViewScript::_OnAwake();
    fightInitTip = "刷怪对象";
    lineH = 530;
}

void DungeonAutoFight_HeroViewScript::_OnStart() {
    DungeonAutoFightViewScript::_OnStart();
    // The full-bag check needs the bag.
    if (bagCount() == 0) io::RequestFactory::GetPackageOperation(kBagOperation, 0, 0, 0, 0);
}

void DungeonAutoFight_HeroViewScript::setTitleName(const std::string& text) {
    if (labelTitle) labelTitle->setText(text);
}

// Keeps only the rows whose enemy can be fought, in screen order, which is also the order of the
// sweep. If none is left, the label keeps its text.
void DungeonAutoFight_HeroViewScript::setEnemyList(
    const std::vector<platform::ComponentRef<DungeonNormalItemScript>>& rows) {
    m_enemyList.clear();
    for (const auto& ref : rows) {
        const DungeonNormalItemScript* row = ref.get();
        if (row && row->ModeResponse() && row->ModeResponse()->IsCanFight()) m_enemyList.push_back(row->ModeResponse());
    }
    if (!m_enemyList.empty()) SetEnemyListInfo();
}

void DungeonAutoFight_HeroViewScript::SetEnemyListInfo() {
    std::string text;
    for (const auto& m : m_enemyList) text += m->GeneralName().value_or("") + kNameEnd + kLine;
    // An emptied list says why it is empty rather than going blank.
    if (labelMonster) labelMonster->setText(m_enemyList.empty() ? kAllBeaten : text);
}

void DungeonAutoFight_HeroViewScript::OnAutoFight() {
    if (isStartFight) return;
    const int token = tokens();
    // Only the empty list is handled here; a lack of tokens goes to CanAutoFight, which offers to
    // buy some instead of just showing a tip.
    if (m_enemyList.empty()) {
        manager::SceneManager::Tip(kNoEnemy);
        return;
    }
    CanAutoFight(token);
}

// One token is needed per enemy: 8 enemies and 8 tokens start at once, while 5 tokens ask first.
// fightNum is set but not counted down in this class; SendAutoFihgt looks at the tokens and the
// list instead.
void DungeonAutoFight_HeroViewScript::CanAutoFight(int token) {
    if (token < 1) {
        manager::dialog::DialogManager::instance().OpenDialog(kBuyTokens, &node(), "SendBuyToke", "");
        return;
    }
    const int enemies = static_cast<int>(m_enemyList.size());
    if (token >= enemies) {
        fightNum = enemies;
        startRunning(0);
        SendAutoFihgt();
        return;
    }
    fightNum = token;
    manager::dialog::DialogManager::instance().OpenDialog(kFewTokens, &node(), "SendAutoFihgt", "");
    if (auto* sm = manager::SceneManager::Instance()) {
        // The cast gives null for a viewer of another type, and the call is then skipped.
        if (auto* hero = dynamic_cast<HerolLevelView*>(
                sm->getSceneViewer(screens::inMode(screens::kHeroLevel, GameCache::IsIOSChkMode))))
            hero->OpenButButtonLight();
    }
}

void DungeonAutoFight_HeroViewScript::SendAutoFihgt() {
    // Tokens and list are read afresh before each fight, since both can change between one answer
    // and the next.
    if (tokens() < 1 || m_enemyList.empty()) {
        EndAutoFight();
        return;
    }
    if (!isStartFight) startRunning(0);
    // The bag is checked before each fight because a sweep can fill it on the way. With automatic
    // selling on, a full bag does not stop the sweep.
    if (bagCount() < static_cast<std::size_t>(std::max(0, PackageManager::PlayerBagUnLoackMaxNum)) || isAutoSellItem) {
        SendFightRequst();
        return;
    }
    // Cancelling ends the sweep: no fight is in flight whose answer could end it.
    manager::dialog::DialogManager::instance().OpenDialog(kBagFull, &node(), "SendAutoFihgt2", "EndAutoFight");
}

// Confirming the full-bag dialog turns automatic selling on for the following fights too, so the
// dialog does not return unless the player switches it off. The flag is set directly and does not
// depend on the box reporting its change.
void DungeonAutoFight_HeroViewScript::SendAutoFihgt2() {
    if (platform::ui::UICheckbox* box = boxAutoSell.get()) box->Set(true, false);
    isAutoSellItem = true;
    if (m_enemyList.empty()) {
        EndAutoFight();
        return;
    }
    SendFightRequst();
}

void DungeonAutoFight_HeroViewScript::SendFightRequst() {
    // front() needs a non-empty list, which both callers in this class check first. The id is kept
    // for SetFightInfo, in case the answer names no enemy of the list.
    m_sentGeneralId = m_enemyList.front()->General_id();
    io::RequestFactory::GetBossDungeonRequest(kHeroSweepFight, DungeonId, CurrentDungeonMapId, m_sentGeneralId, false,
                                              0, isAutoSellItem);
}

// Takes effect with the next request; one already sent carries the earlier choice.
void DungeonAutoFight_HeroViewScript::OnAutoSell(bool isChecked) { isAutoSellItem = isChecked; }

void DungeonAutoFight_HeroViewScript::SendBuyToke() { io::RequestFactory::SendBuyRequest(0, 0); }

void DungeonAutoFight_HeroViewScript::SetFightInfo(const msg::DungeonFightResponse& r) {
    DungeonAutoFightViewScript::SetFightInfo(r);
    // The answer names the general fought; an answer naming none of the list still uses up
    // the enemy that was sent, so a sweep never asks for one enemy without end.
    auto named = std::find_if(m_enemyList.begin(), m_enemyList.end(),
                              [&](const auto& m) { return m->General_id() == r.Id(); });
    if (named == m_enemyList.end())
        named = std::find_if(m_enemyList.begin(), m_enemyList.end(),
                             [&](const auto& m) { return m->General_id() == m_sentGeneralId; });
    // With 11, 12 and 13 listed and 11 sent, an answer naming 12 removes 12 and leaves 11 in
    // front; an answer naming 99 removes 11. This must happen before setFResponse asks for the
    // next fight, which takes the front of the list.
    if (named != m_enemyList.end()) m_enemyList.erase(named);
    m_sentGeneralId = 0;
    SetEnemyListInfo();
}

}  // namespace com::varn::pve
