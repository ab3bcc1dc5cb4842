/*
 * Keeps the rows of open teams in step with what the server sends. A full list replaces the rows;
 * single updates look a row up by dungeon instance id and then change, add or remove it. Each row
 * keeps its own team response, which is both what it displays and the key that find matches on.
 * Removing a team also dissolves the team panel if it shows that same team. When the screen is
 * destroyed, a last request names the team the panel holds.
 */
#include "pve/TeamDungeonList.h"

#include "data/tables/ConstDict.h"
#include "framework/Logger.h"
#include "framework/Param.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/pve/PersonsDungeon.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::pve {

namespace {
using com::oru::data::constText;
std::string format(int id, std::initializer_list<std::string> args) { return manager::compositeFormat(constText(id), args); }
}  // namespace

// ---- a team row ----

void PropleListItemScript::setResponse(std::shared_ptr<msg::PersonsDungeonResponse> team) {
    // A null team clears the stored response but leaves the labels as they were. Such a row is
    // passed over by find and cannot send a join request.
    m_response = std::move(team);
    if (!m_response) return;
    if (labelDungeonName) labelDungeonName->setText(m_response->Dungeon_name().value_or(""));
    if (labelDuiZhang) {
        labelDuiZhang->markup = false;  // the captain's name as typed
        labelDuiZhang->setText(format(kCaptainText, {m_response->User_name().value_or("")}));
    }
    std::string reward;
    if (m_response->Prestige() > 0) reward = format(kPrestigeText, {std::to_string(m_response->Prestige())});
    if (m_response->Money() > 0) {
        // The comma appears only between two parts: money alone has no leading comma, and with
        // neither part the no-reward text is used.
        if (!reward.empty()) reward += ",";
        reward += format(kMoneyText, {std::to_string(m_response->Money())});
    }
    if (labelReward) labelReward->setText(reward.empty() ? constText(kNoRewardText) : reward);
    // The size has to be set before SetDungeonPlayerNum, which prints it and compares against it.
    // In the other order a new row would be judged against the default of 7.
    MaxPlayerNum = m_response->Total_number();
    SetDungeonPlayerNum(m_response->Number());
    if (platform::Node* me = spriteMe.get()) me->setActive(m_response->Is_contain_oneself());
}

void PropleListItemScript::SetDungeonPlayerNum(int playerNum) {
    if (labelPlayerNum) labelPlayerNum->setText(format(kCountText, {std::to_string(playerNum), std::to_string(MaxPlayerNum)}));
    const bool mine = m_response && m_response->Is_contain_oneself();
    // With a size of 5, a count of 4 activates the button and sets the join or joined caption,
    // while a count of 5 takes the full caption, even on the player's own team.
    if (playerNum < MaxPlayerNum) {
        if (platform::Node* button = objButton.get()) {
            button->setActive(true);
            // The player's own team offers no join: its button stays, greyed, and says so.
            if (auto* script = button->getComponent<manager::UIButtonEventScript>()) script->setEnable(!mine);
        }
        if (labelJiaRu) labelJiaRu->setText(mine ? kJoinedText : constText(kJoinText));
    } else if (labelJiaRu) {
        labelJiaRu->setText(constText(kFullText));
    }
}

void PropleListItemScript::OnPressTaskOperation() {
    // SetDungeonPlayerNum greys the button only below the team's size, so for the player's own
    // full team this test may be all that stops a join request.
    if (!m_response || m_response->Is_contain_oneself()) return;
    io::RequestFactory::SendPersonsDungeonRequest(2, m_response->Dungeon_instance_id(), m_response->Dungeon_id(), 0);
}

// ---- the list ----

void PeopleVierScript::setResponse(std::shared_ptr<msg::PersonsDungeonListResponse> value) {
    if (!value) return;
    m_isActivity = value->Is_activity();
    if (PropleTeamListScript* panel = teamListPanel.get()) panel->setIs_Activity(m_isActivity);
    // A new list replaces the rows, so a team is never shown twice.
    clearRows();
    // While the activity is closed, teams in the list are ignored and only the tip shows. A
    // running activity without teams gives an empty grid and no tip.
    if (m_isActivity) {
        if (const auto& teams = value->ListPersonsDungeon())
            for (const auto& team : *teams)
                if (team) addRow(team);
        if (gridDungeonList) gridDungeonList->reposition();
        showTip(false);
    } else {
        showTip(true);
    }
}

void PeopleVierScript::setDungeonUpdateNumberResponse(std::shared_ptr<msg::PersonsDungeonUpdateNumberResponse> value) {
    if (!value) return;
    // A count for a team that has no row is dropped.
    if (PropleListItemScript* row = find(value->Dungeon_instance_id())) row->SetDungeonPlayerNum(value->Number());
}

void PeopleVierScript::UpdatePersonsDungeonResponse(std::shared_ptr<msg::PersonsDungeonResponse> value) {
    if (!value) return;
    // A known team is refilled in its existing row and keeps its place, so the grid needs a new
    // layout only when a row is added.
    if (PropleListItemScript* row = find(value->Dungeon_instance_id())) {
        row->setResponse(value);
        return;
    }
    addRow(value);
    if (gridDungeonList) gridDungeonList->reposition();
    showTip(false);
}

void PeopleVierScript::DelPersonsDungeonResponse(std::int32_t dungeonInstanceId) {
    for (auto it = m_list.begin(); it != m_list.end(); ++it) {
        PropleListItemScript* row = it->get();
        if (!row || !row->Response() || row->Response()->Dungeon_instance_id() != dungeonInstanceId) continue;
        // The row pointer was taken from the entry beforehand, as erase invalidates the iterator.
        // For the same reason the loop must end here and not step on.
        m_list.erase(it);
        row->node().destroyNow();
        break;
    }
    if (gridDungeonList) gridDungeonList->reposition();
    // Runs whether or not a row was found, so the panel drops a dissolved team that was missing
    // from the list.
    if (PropleTeamListScript* panel = teamListPanel.get();
        panel && panel->playerListResponse() && panel->playerListResponse()->Dungeon_instance_id() == dungeonInstanceId)
        panel->DissolutionTeam();
    // Once the last row is gone, the tip depends on the activity: shown if it is closed, hidden if
    // it still runs.
    if (m_list.empty()) showTip(!m_isActivity);
}

void PeopleVierScript::_OnDestroy() {
    // The team the panel shows, or instance and dungeon 0 without one.
    std::int32_t instance = 0, dungeon = 0;
    if (PropleTeamListScript* panel = teamListPanel.get(); panel && panel->playerListResponse()) {
        instance = panel->playerListResponse()->Dungeon_instance_id();
        dungeon = panel->playerListResponse()->Dungeon_id();
    }
    // Sent on each destruction, even when the panel holds no team, and ahead of the base class's
    // own teardown.
    io::RequestFactory::SendPersonsDungeonRequest(8, instance, dungeon, 0);
    SceneViewer::_OnDestroy();
}

PropleListItemScript* PeopleVierScript::find(std::int32_t dungeonInstanceId) const {
    for (const auto& ref : m_list)
        if (PropleListItemScript* row = ref.get();
            row && row->Response() && row->Response()->Dungeon_instance_id() == dungeonInstanceId)
            return row;
    return nullptr;
}

// The team must not be null, since its id is read for the node's name; both callers check this
// first. Without a grid or an instance the result is null and m_list stays unchanged.
PropleListItemScript* PeopleVierScript::addRow(std::shared_ptr<msg::PersonsDungeonResponse> team) {
    if (!gridDungeonList) return nullptr;
    // Loaded for the first row and kept for later ones; while it is still null, the next row tries
    // again.
    if (!mPrefabsItem) mPrefabsItem = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(manager::Param::PEOPLE_TRAM_ITEM);
    auto* row = manager::Utils::getInst<PropleListItemScript>(mPrefabsItem, &gridDungeonList->node());
    if (!row) return nullptr;
    // The id must be read before team is moved away on the next line.
    row->node().setName("Team" + std::to_string(team->Dungeon_instance_id()));
    row->setResponse(std::move(team));
    m_list.emplace_back(row);
    return row;
}

void PeopleVierScript::clearRows() {
    for (auto& ref : m_list)
        if (PropleListItemScript* row = ref.get()) row->node().destroyNow();
    m_list.clear();
}

void PeopleVierScript::showTip(bool shown) {
    if (platform::Node* tip = labelViewTips.get()) tip->setActive(shown);
}

}  // namespace com::varn::pve
