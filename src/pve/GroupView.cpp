/*
 * Draws the group dungeon screen and turns its button presses into requests. Replies arrive at
 * GroupViewScript, which stores the dungeon's list response and hands its parts to the
 * information, create, list and team panels. The panels keep a plain pointer back to the screen
 * and read the dungeon id and team maximum through it, so it has to be set before they are given
 * data. Presses change nothing locally: they call GetGVE_FightCreateRequest with a type number,
 * and the panels change when setListInfoResponse or Dissolution is called with the result.
 */
#include "pve/GroupView.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/pve/GroupDungeon.h"
#include "protocol/pvp/Arena.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::pve {

using data::cache::GameCache;

namespace {

using com::varn::manager::setActive;
using Teams = std::vector<std::shared_ptr<msg::Player_GVE_InfoResponse>>;

using com::oru::data::constText;
std::string groupViewFormat(int id, std::initializer_list<std::string> args) { return manager::compositeFormat(constText(id), args); }
std::string num(std::int64_t v) { return std::to_string(v); }

// A team without a member list counts as 0 members.
std::size_t memberCount(const msg::Player_GVE_InfoResponse& team) {
    return team.PlayerInfo() ? team.PlayerInfo()->size() : 0;
}

std::int32_t playerUserId() {
    return data::cache::PropertyAsInt32(data::cache::PlayerManager::instance().GetProperty(data::cache::Property::user_id));
}
}  // namespace

// ---- the information panel ----

void GroupInfomationViewScript::setResponse(std::shared_ptr<msg::Player_GVE_InfoListResponse> value) {
    if (!value) return;
    const auto& r = *value;
    if (labelName) labelName->setText(groupViewFormat(kNameText, {r.Name().value_or(""), num(r.Lvl())}));
    if (labelMin) labelMin->setText(num(r.Min_people()));
    if (labelMaxWinStreak) labelMaxWinStreak->setText(num(r.Max_winningStreak()));
    if (labelAward) labelAward->setText(groupViewFormat(kAwardText, {r.Exploit().value_or("")}));
    if (labelEnemieSize) labelEnemieSize->setText(num(r.Target_people()));
    if (!r.ItemName()) return;
    if (labelItemName) labelItemName->setText(*r.ItemName());
    // With three texts in the table, rates 0 to 2 pick one and 3 clears the label; a missing table
    // clears it too.
    if (labelItemRate) {
        // The server's rate picks one of the table's texts; one past them shows none.
        const auto rates = com::oru::data::ConstDict::Instance().GetArray(kRateTexts);
        const std::size_t index = r.Probability();
        labelItemRate->setText(rates && index < rates->size() ? (*rates)[index] : std::string());
    }
}

// ---- the create panel ----

void GroupCreateViewScript::Init() {
    if (pop) pop->setSelection("0");
    if (chxboxNull) chxboxNull->Set(true, false);
    if (chxboxCountry) chxboxCountry->Set(false, false);
    if (chxboxLegion) chxboxLegion->Set(false, false);
}

// The checked no-limit box wins over the popup and sends level 0. Otherwise the whole selection
// has to parse as a 16-bit number: "30" sends 30, while "30a", an empty selection or "40000",
// which overflows, sends nothing.
void GroupCreateViewScript::OnCreate() {
    if (!m_groupView) return;
    std::int16_t level = 0;
    if (!(chxboxNull && chxboxNull->isChecked())) {
        const std::string selection = pop ? pop->selection : std::string();
        const char* end = selection.data() + selection.size();
        auto [at, ec] = std::from_chars(selection.data(), end, level);
        if (ec != std::errc() || at != end || selection.empty()) return;  // not a level: nothing sent
    }
    // The arguments are type, team id, dungeon id, user id, level limit, country limit and legion
    // limit. Type 1 creates, so there is no team id yet and 0 is passed.
    io::RequestFactory::GetGVE_FightCreateRequest(1, 0, m_groupView->dungeonId(), 0, level,
                                                  chxboxCountry && chxboxCountry->isChecked(),
                                                  chxboxLegion && chxboxLegion->isChecked());
}

// ---- the team list ----

void GroupListItemViewScript::setResponse(std::shared_ptr<msg::Player_GVE_InfoResponse> team) {
    m_response = std::move(team);
    if (!m_response) return;
    if (labelName) {
        labelName->markup = false;  // a team carries its leader's name
        labelName->setText(m_response->Name().value_or(""));
    }
    if (labelLimit) labelLimit->setText(groupViewFormat(kLimitText, {num(m_response->Lvl_limit())}));
    if (labelNumber)
        labelNumber->setText(groupViewFormat(kCountText, {num(static_cast<std::int64_t>(memberCount(*m_response))),
                                                 num(m_groupView ? m_groupView->maxPeople() : 0)}));
}

// Type 2 joins. The team's own limits are sent back with its id, while the user id stays 0.
void GroupListItemViewScript::OnJoin() {
    if (!m_response || !m_groupView) return;
    io::RequestFactory::GetGVE_FightCreateRequest(2, m_response->Instance_id(), m_groupView->dungeonId(), 0,
                                                  m_response->Lvl_limit(), m_response->Clan_limit(),
                                                  m_response->Gang_limit());
}

// Rebuilds all rows from the given list; null leaves the list empty. The grid is laid out once
// after the last row, because CreateItem does not do it.
void GroupListViewScript::setListResponse(std::shared_ptr<Teams> teams) {
    Clear();
    if (!teams) return;
    for (const auto& team : *teams)
        if (team) CreateItem(team);
    if (grid) grid->reposition();
}

void GroupListViewScript::Clear() {
    for (auto& ref : m_items)
        if (GroupListItemViewScript* item = ref.get()) item->node().destroyNow();
    m_items.clear();
}

// Leaves the layout to the caller. The screen pointer goes in before the response, since the row's
// setResponse reads the maximum team size through it and would show 0 without it.
void GroupListViewScript::CreateItem(std::shared_ptr<msg::Player_GVE_InfoResponse> team) {
    if (!grid) return;
    auto* item = manager::Utils::getInst<GroupListItemViewScript>(manager::Utils::LoadResource(prefabListItem), &grid->node());
    if (!item) return;
    item->node().setName("Team" + num(team->Instance_id()));
    item->setGroupView(m_groupView);
    item->setResponse(std::move(team));
    m_items.emplace_back(item);
}

// Matches rows by team id, so an update to a known team redraws its row in place and only an
// unknown id adds one.
void GroupListViewScript::UpdateListInfo(std::shared_ptr<msg::Player_GVE_InfoResponse> team) {
    for (auto& ref : m_items)
        if (GroupListItemViewScript* item = ref.get();
            item && item->Response() && item->Response()->Instance_id() == team->Instance_id()) {
            item->setResponse(std::move(team));
            // The return is needed as well as quick: team has been moved from, and the loop
            // condition would read it again for the next row.
            return;
        }
    CreateItem(std::move(team));
    if (grid) grid->reposition();
}

void GroupListViewScript::Dissolution(std::int32_t instanceId) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        GroupListItemViewScript* item = it->get();
        if (!item || !item->Response() || item->Response()->Instance_id() != instanceId) continue;
        // The component pointer was taken out before this erase, which invalidates the iterator;
        // the break below leaves the loop before it could be advanced.
        m_items.erase(it);
        item->node().setActive(false);
        item->node().destroyNow();
        break;
    }
    if (grid) grid->reposition();
}

// ---- the player's team ----

void GroupTeamListItemViewScript::setResponse(std::shared_ptr<msg::PlayerInfoResponse> member) {
    m_response = std::move(member);
    if (!m_response) return;
    // The conditional yields a shared_ptr of its own, which this reference keeps alive to the end
    // of the method; without a team view it is null and the kick button is hidden.
    const auto& team = m_teamView ? m_teamView->Response() : nullptr;
    setActive(button, team && GroupViewScript::leads(*team));
    if (label) {
        label->markup = false;  // another player's name as typed
        label->setText(groupViewFormat(kMemberText, {m_response->Name().value_or(""), num(m_response->Lvl())}));
    }
    // The sprite follows the row's position, not the member's data: Index 4 gives 4 % 3 = 1, so
    // "1001". A negative Index is raised to 0 first, as the cast to size_t would make it huge.
    if (icon) icon->setSpriteName(kClanSprites[static_cast<std::size_t>(std::max(Index, 0)) % 3]);
}

// Type 6 is the one request here that fills the user id, naming the member to remove.
void GroupTeamListItemViewScript::OnKick() {
    const auto& team = m_teamView ? m_teamView->Response() : nullptr;
    if (!team || !m_response || !m_groupView) return;
    io::RequestFactory::GetGVE_FightCreateRequest(6, team->Instance_id(), m_groupView->dungeonId(),
                                                  m_response->User_id(), 0, false, false);
}

// The response is stored before the rows are built because each row reads it back through
// Response() to decide on its kick button. A null team clears the stored response but leaves the
// panel's labels, rows and buttons as they were.
void GroupTeamViewScript::setResponse(std::shared_ptr<msg::Player_GVE_InfoResponse> team) {
    m_response = std::move(team);
    if (!m_response) return;
    const int max = m_groupView ? m_groupView->maxPeople() : 0;
    if (labelNumber) labelNumber->setText(groupViewFormat(kCountText, {num(static_cast<std::int64_t>(memberCount(*m_response))), num(max)}));
    initTeamList();
    const bool leader = GroupViewScript::leads(*m_response);
    setActive(buttonAttack, leader);
    setActive(buttonInvite, leader);
    setActive(buttonDismiss, leader);
    setActive(buttonExit, !leader);
}

void GroupTeamViewScript::Clear() {
    for (auto& ref : m_items)
        if (GroupTeamListItemViewScript* item = ref.get()) {
            item->node().setActive(false);
            item->node().destroyNow();
        }
    m_items.clear();
}

void GroupTeamViewScript::initTeamList() {
    Clear();
    if (!grid || !m_response->PlayerInfo()) return;
    auto tmpl = manager::Utils::LoadResource(prefabTeamItem);
    int index = 0;
    for (const auto& member : *m_response->PlayerInfo()) {
        if (!member) continue;
        auto* item = manager::Utils::getInst<GroupTeamListItemViewScript>(tmpl, &grid->node());
        if (!item) continue;
        item->node().setName("Member" + num(index));
        // Index counts created rows, so skipped null members leave no gap in names or sprites.
        // Index and the views have to be set before setResponse, which uses both.
        item->Index = index++;
        item->setViews(m_groupView, this);
        item->setResponse(member);
        m_items.emplace_back(item);
    }
    grid->reposition();
}

// Shared by the team buttons: type 3 dismisses, 4 leaves, 5 invites and 7 attacks. Without a team
// or a screen nothing is sent.
void GroupTeamViewScript::send(std::uint8_t type, std::int32_t userId) {
    if (!m_response || !m_groupView) return;
    io::RequestFactory::GetGVE_FightCreateRequest(type, m_response->Instance_id(), m_groupView->dungeonId(), userId, 0,
                                                  false, false);
}

void GroupTeamViewScript::OnAttack() { send(7); }
void GroupTeamViewScript::OnDismiss() { send(3); }
void GroupTeamViewScript::OnExit() { send(4); }

void GroupTeamViewScript::OnInvite() {
    if (!m_response || !m_groupView) return;
    // Invites only while there is room: 3 members of 5 sends, 5 of 5 does not. The maximum is
    // clamped to 0 before the cast, since a negative one would become a huge unsigned limit and
    // let every invite through.
    if (memberCount(*m_response) < static_cast<std::size_t>(std::max(0, m_groupView->maxPeople()))) send(5);
}

// ---- the screen ----

bool GroupViewScript::leads(const msg::Player_GVE_InfoResponse& team) { return team.Instance_id() == playerUserId(); }

// Both accessors give 0 until a list response has been stored.
std::int32_t GroupViewScript::dungeonId() const { return m_response ? m_response->Id() : 0; }
int GroupViewScript::maxPeople() const { return m_response ? m_response->Max_people() : 0; }

void GroupViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    if (createView) createView->node().setActive(true);
    if (teamView) teamView->node().setActive(false);
}

// A list response already in the cache fills the screen at once; otherwise it stays unfilled until
// setResponse is called.
void GroupViewScript::_OnStart() {
    SceneViewer::_OnStart();
    if (GameCache::gveInfoResponse) setResponse(GameCache::gveInfoResponse);
}

void GroupViewScript::_OnDestroy() {
    // Type 8 goes out whenever the screen is destroyed, with no team id and with dungeon id 0 if
    // no response ever came.
    io::RequestFactory::GetGVE_FightCreateRequest(8, 0, dungeonId(), 0, 0, false, false);
    SceneViewer::_OnDestroy();
}

void GroupViewScript::setResponse(std::shared_ptr<msg::Player_GVE_InfoListResponse> value) {
    m_response = std::move(value);
    Init();
}

// Runs after m_response is set, since the rows built by setListResponse read the team maximum from
// it. It also resets the create panel's choices.
void GroupViewScript::Init() {
    if (!m_response) return;
    if (infomationView) infomationView->setResponse(m_response);
    if (createView) {
        createView->setGroupView(this);
        createView->Init();
    }
    if (teamView) teamView->setGroupView(this);
    if (listView) {
        listView->setGroupView(this);
        listView->setListResponse(m_response->Player_GVE_InfoList());
    }
}

void GroupViewScript::setListInfoResponse(std::shared_ptr<msg::Player_GVE_InfoResponse> team) {
    if (!team) return;
    m_listInfoResponse = team;
    if (!m_response) return;
    // The cached list is this screen's list: changed in place for the next opening.
    auto teams = m_response->Player_GVE_InfoList();
    if (!teams) {
        teams = std::make_shared<Teams>();
        m_response->setPlayer_GVE_InfoList(teams);
    }
    // Replacing the entry with the same id keeps repeated updates from listing a team twice.
    auto same = std::find_if(teams->begin(), teams->end(),
                             [&](const auto& t) { return t && t->Instance_id() == team->Instance_id(); });
    if (same != teams->end())
        *same = team;
    else
        teams->push_back(team);
    // The team panel opens or refreshes only when the player is among the team's members; the list
    // row is updated either way.
    const std::int32_t me = playerUserId();
    if (const auto& members = team->PlayerInfo();
        members && std::any_of(members->begin(), members->end(), [&](const auto& m) { return m && m->User_id() == me; }))
        ActiveTeamView(team);
    if (listView) listView->UpdateListInfo(team);
}

void GroupViewScript::ActiveTeamView(std::shared_ptr<msg::Player_GVE_InfoResponse> team) {
    if (createView) createView->node().setActive(false);
    if (!teamView) return;
    teamView->node().setActive(true);
    teamView->setGroupView(this);
    teamView->setResponse(std::move(team));
}

void GroupViewScript::Dissolution(std::int32_t instanceId, bool isKick) {
    // Hiding the panel does not clear its response, so the active check is needed to tell a team
    // on show from one left over. A different team's end leaves the panel alone.
    if (teamView && teamView->node().activeSelf() && teamView->Response() &&
        teamView->Response()->Instance_id() == instanceId) {
        teamView->node().setActive(false);
        if (createView) {
            createView->node().setActive(true);
            createView->Init();
        }
    }
    if (isKick) return;  // the team goes on without the player
    // The team leaves the stored list as well as the rows, or a later rebuild from that list would
    // bring it back.
    if (m_response)
        if (auto teams = m_response->Player_GVE_InfoList())
            teams->erase(std::remove_if(teams->begin(), teams->end(),
                                        [&](const auto& t) { return t && t->Instance_id() == instanceId; }),
                         teams->end());
    if (listView) listView->Dissolution(instanceId);
}

}  // namespace com::varn::pve
