/*
 * Fills the result screen from one fight response. setResponse stores it and runs Init, which sets
 * the title and the head counts and then calls InitTable for the reward line and the rows. A row
 * gets its player through getPlayer, which looks up an id of the winning-streak map on both sides
 * of the response. PlayBack and OnBack leave the screen: the first hands control to the fight
 * script given by setLegionFightScript, the second loads the activity list.
 */
#include "pvp/legion/LegionResult.h"

#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Logger.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "platform/core/Node.h"
#include "protocol/pvp/LegionFight.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::pvp::legion {

using com::oru::data::ConstDict;
using manager::Utils;
namespace msg = com::varn::messages;

namespace {
constexpr const char* kWonCaption = "胜利";
constexpr const char* kLostCaption = "失败";

// A null list counts as an empty side, so the total can still be summed when the response leaves
// one out.
template <class T>
std::size_t legionResultCountOf(const std::shared_ptr<std::vector<std::shared_ptr<T>>>& list) {
    return list ? list->size() : 0;
}
}  // namespace

// With prestige 50, exploit 0 and money 200 the line is text 10263, text 2104 with "*50", then
// text 2101 with "*200". Nothing is put between these parts, so any spacing has to come from the
// texts themselves.
std::string legionRewardLine(const msg::AwardResponse& award) {
    auto& texts = ConstDict::Instance();
    std::string line = texts.Get(LegionResultViewScript::kRewardText);
    auto add = [&](int text, std::int32_t value) {
        if (value > 0) line += texts.Get(text) + "*" + std::to_string(value);
    };
    add(LegionResultViewScript::kPrestigeText, award.Prestige());
    add(LegionResultViewScript::kExploitText, award.Exploit());
    add(LegionResultViewScript::kMoneyText, award.Money());
    // An item id of 0 or less means no item. The colour value goes in brackets before the name,
    // and a missing name leaves just the comma and the brackets.
    if (award.ItemID() > 0)
        line += ",[" + manager::Color_::GetTraitColorStringValue(award.Trait()) + "]" + award.ItemName().value_or("");
    return line;
}

void LegionResultTableItemViewScript::setPlayer(std::shared_ptr<msg::LegionFightPlayerResponse> value) {
    // A null player replaces the stored one, but Init then returns early and the labels keep their
    // last text.
    player = std::move(value);
    Init();
}

void LegionResultTableItemViewScript::Init() {
    if (!player) return;
    if (labelPlayerName) labelPlayerName->setText(player->Role_name().value_or(""));
    if (labelLevel) labelLevel->setText(std::to_string(player->Role_lvl()));
    if (labelWin) labelWin->setText(std::to_string(player->WinningStreak()));
}

void LegionResultViewScript::setLegionFightScript(LegionFightScript* fight) { m_fight = fight; }

void LegionResultViewScript::setResponse(std::shared_ptr<msg::LegionFightResponse> value) {
    response = std::move(value);
    Init();
}

void LegionResultViewScript::Init() {
    if (!response) return;
    if (spriteTitle) {
        // Slot 0 of the table is the name for a win, slot 1 the one for a loss.
        spriteTitle->setSpriteName(manager::ConstData::LF_SpriteTitleName[response->IsWin() ? 0 : 1]);
        // Without its art the title's placeholder says how the fight ended.
        spriteTitle->setCaption(response->IsWin() ? kWonCaption : kLostCaption);
    }
    const std::string& format = ConstDict::Instance().Get(kCountText);
    const std::size_t attackers = legionResultCountOf(response->Attacker());
    const std::size_t defenders = legionResultCountOf(response->Target());
    // The three counts share text 10050 as their format: 3 attackers and 2 defenders fill it with
    // 5, 3 and 2.
    auto show = [&format](const platform::ComponentRef<platform::ui::Label>& label, std::size_t n) {
        if (label) label->setText(manager::compositeFormat(format, {std::to_string(n)}));
    };
    show(labelTotal, attackers + defenders);
    show(labelAttack, attackers);
    show(labelDefence, defenders);
    InitTable();
}

// Needs a stored response, which Init checks before it calls this.
void LegionResultViewScript::InitTable() {
    if (const auto& award = response->Award(); award && labelCombatReward)
        labelCombatReward->setText(legionRewardLine(*award));
    // Shown again after a replay: the rows of the last showing go first.
    for (auto& row : m_rows)
        if (row) row->node().destroyNow();
    // Cleared before the early return below, so an answer without streaks leaves rows() empty.
    m_rows.clear();
    const auto& streaks = response->WinningStreakMap();
    if (!streaks || streaks->empty() || !grid) return;
    auto tmpl = Utils::LoadResource(prefabTableItem);
    for (const auto& [id, streak] : *streaks) {
        platform::Node* n = Utils::getInst(tmpl, &grid->node());
        auto* row = n ? n->getComponent<LegionResultTableItemViewScript>() : nullptr;
        if (!row) continue;
        // Ties the drag areas inside the row to this screen's scroll view, so that a drag begun on
        // a row moves the list.
        for (auto* contents : n->getComponentsInChildren<platform::ui::DragContents>(true))
            contents->draggablePanel = dragPanel;
        // For an id found on neither side getPlayer gives null; the row is still kept and shows
        // its template texts.
        row->setPlayer(getPlayer(id));
        m_rows.push_back(row);
    }
    grid->reposition();
}

// Attackers are searched first, so an id present on both sides yields the attacker's entry. Null
// lists and null entries are passed over.
std::shared_ptr<msg::LegionFightPlayerResponse> LegionResultViewScript::getPlayer(std::int32_t id) const {
    for (const auto* list : {&response->Attacker(), &response->Target()})
        if (*list)
            for (const auto& p : **list)
                if (p && p->Role_instance_id() == id) return p;
    return nullptr;
}

void LegionResultViewScript::PlayBack() {
    if (auto* sm = manager::SceneManager::Instance()) sm->RemoveScene(screens::kLegionResult);
    if (LegionFightScript* fight = m_fight.get()) fight->PlayBack();
}

void LegionResultViewScript::OnBack() {
    // The overlay of style 8 without a screen of its own closes the fight and this screen; the
    // activity list opens behind it.
    auto* sm = manager::SceneManager::Instance();
    if (!sm) return;
    manager::SceneManager::LockSceneItem item;
    item.setSceneId(0);
    item.setStyle(kLeaveStyle);
    sm->AddLockScene(item);
    sm->loadScene(screens::kActiveteList);
}

}  // namespace com::varn::pvp::legion
