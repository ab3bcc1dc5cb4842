/*
 * Collects the friends a player picks for an expedition and sends them, or a recruiting request,
 * to the server. Friends arrive both from the friend cache and with the menu response, and
 * InitFriendList merges the two by user id into one set of rows. Selection messages and select-all
 * change m_selections under the upper limit, and OnStartFight checks the lower one; both limits
 * come with the menu. The number of rows, not of chosen friends, decides whether recruiting or
 * select-all is offered.
 */
#include "pve/WorldMenuViewer.h"

#include <algorithm>
#include <string>

#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/account/Social.h"
#include "protocol/pve/Expedition.h"
#include "protocol/rules/ScreenIds.h"
#include "pve/boss/BossPanels.h"
#include "game/FriendItem.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::pve {

using com::oru::data::ConstDict;
using data::cache::FriendManager;
using data::cache::PlayerManager;
using data::cache::Property;
using social::FriendItem;

namespace {
// The friend row template.
constexpr int kFriendItem = 8108;

std::string format(int id, std::initializer_list<std::string> args) {
    return manager::compositeFormat(ConstDict::Instance().Get(id), args);
}

void tip(int id) {
    if (auto* sm = manager::SceneManager::Instance()) sm->AddTips(ConstDict::Instance().Get(id));
}
}  // namespace

void WorldMenuViewer::setLabel(std::size_t i, const std::string& text) {
    // A missing or unset label is skipped, so a template with only five labels just lacks the
    // later texts.
    if (i < labels.size() && labels[i]) labels[i]->setText(text);
}

void WorldMenuViewer::_OnStart() {
    SceneViewer::_OnStart();
    if (!labels.empty() && labels[0]) labels[0]->markup = false;  // the player's name as it stands
    setLabel(0, data::cache::PropertyAsText(PlayerManager::instance().GetProperty(Property::userName)));
    showChosen();
    FriendManager::instance().regist(this, true);
    m_registered = true;
}

void WorldMenuViewer::_OnDestroy() {
    // Unregisters only after a start that registered, and before the base teardown, so the manager
    // is not left with a pointer to a destroyed screen.
    if (m_registered) FriendManager::instance().unregist(this);
    m_registered = false;
    SceneViewer::_OnDestroy();
}

void WorldMenuViewer::UpdateFriendList(const data::cache::FriendListPtr& lists) {
    std::vector<std::shared_ptr<msg::FriendResponse>> sorted;
    if (lists)
        for (const auto& f : *lists)
            if (f) sorted.push_back(f);
    // Highest level first, with equal levels in the order received. Only the copied pointers are
    // sorted, so the caller's list keeps its order. Friends already listed stay where they are.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->PlayerLevel() > b->PlayerLevel(); });
    InitFriendList(sorted);
    // Before the menu arrives min is 0, and even an empty list would count as enough friends. Init
    // makes this choice once the menu is there.
    if (!response) return;
    showRecruitOrSelectAll();
}

// Adds and refreshes rows but removes none: a friend absent from this list keeps the row made
// earlier.
void WorldMenuViewer::InitFriendList(const std::vector<std::shared_ptr<msg::FriendResponse>>& list) {
    if (!grid) return;
    com::oru::data::PrefabTemplate tmpl;
    for (const auto& f : list) {
        if (!f) continue;
        // Both the friend cache and the menu name friends: one row each, so no friend is
        // offered (and sent) twice.
        auto known = std::find_if(m_friends.begin(), m_friends.end(), [&](const auto& row) {
            return row && row->Response() && row->Response()->User_id() == f->User_id();
        });
        if (known != m_friends.end()) {
            (*known)->setResponse(f);
            continue;
        }
        if (!tmpl) tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kFriendItem);
        auto* row = manager::Utils::getInst<FriendItem>(tmpl, &grid->node());
        if (!row) continue;
        row->node().setName("Friend" + std::to_string(f->User_id()));
        row->MParnt = platform::NodeRef(&node());
        row->setResponse(f);
        m_friends.emplace_back(row);
    }
    grid->reposition();
}

void WorldMenuViewer::showRecruitOrSelectAll() {
    // With a min of 3, two rows show recruiting and its cost, and a third row switches to
    // select-all.
    const bool enough = static_cast<int>(m_friends.size()) >= min;
    if (platform::Node* n = parentRecurit.get()) n->setActive(!enough);
    if (platform::Node* n = parentSelectAll.get()) n->setActive(enough);
    if (!enough) setLabel(7, format(kRecruitCostText, {std::to_string(response ? response->Invite_gold() : 0)}));
}

void WorldMenuViewer::setResponse(std::shared_ptr<msg::ExpeditionMenuResponse> value) {
    if (!value) return;
    response = std::move(value);
    Init();
}

void WorldMenuViewer::Init() {
    // Needs a response to be set: setResponse, the only caller, returns early on null and stores
    // the value first.
    const msg::ExpeditionMenuResponse& r = *response;
    if (r.Intro()) setLabel(1, *r.Intro());
    // Fields that are absent leave their labels and limits as they were. The flag of min_people
    // stands for both limits here.
    if (r.__isset.min_people) {
        min = r.Min_people();
        max = r.Max_people();
        setLabel(4, format(kPeopleText, {std::to_string(r.Min_people()), std::to_string(r.Max_people())}));
    }
    if (r.__isset.fight_count)
        setLabel(5, format(kFightsText, {std::to_string(r.Fight_count()), std::to_string(r.Max_fight_count())}));
    if (r.Name()) setLabel(6, *r.Name());
    if (r.Resource()) setLabel(3, boss::worldAwardText(*r.Resource(), true));
    if (r.FriendList()) InitFriendList(*r.FriendList());
    // Comes last because it compares the rows just added with the min just read.
    showRecruitOrSelectAll();
}

bool WorldMenuViewer::isChosen(const FriendItem* item) const {
    // Compares rows, not user ids, which is enough because each friend has a single row.
    return std::any_of(m_selections.begin(), m_selections.end(), [&](const auto& r) { return r.get() == item; });
}

void WorldMenuViewer::showChosen() { setLabel(2, format(kChosenText, {std::to_string(m_selections.size())})); }

void WorldMenuViewer::choose(FriendItem& item) {
    // Tested before the limit, so selecting a chosen row again in a full selection neither
    // unchecks it nor shows the tip.
    if (isChosen(&item)) return;
    // With a max of 5 the sixth friend is refused. Until the menu sets it max is 0, so any choice
    // is refused.
    if (static_cast<int>(m_selections.size()) >= max) {
        // Clears the row's mark, so that it does not show a choice m_selections does not hold.
        item.selection(false);
        tip(kTooManyTip);
        return;
    }
    item.selection(true);
    m_selections.emplace_back(&item);
    showChosen();
}

void WorldMenuViewer::SelectionFriend(FriendItem* item) {
    if (item) choose(*item);
}

void WorldMenuViewer::UnSelectionFriend(FriendItem* item) {
    if (!item || !isChosen(item)) return;
    item->selection(false);
    m_selections.erase(std::remove_if(m_selections.begin(), m_selections.end(),
                                      [&](const auto& r) { return r.get() == item; }),
                       m_selections.end());
    showChosen();
}

void WorldMenuViewer::OnSelectionFriend(FriendItem* item) {
    if (!item || !item->Response()) return;
    // The profile screen, once open, is filled by the friend's details.
    auto* sm = manager::SceneManager::Instance();
    // The details are requested only if the profile screen could be loaded.
    if (sm && sm->loadScene(screens::kPlayerViewer))
        io::RequestFactory::SendQueryPlayerDetailRequest(0, item->Response()->User_id(), 0, 0);
}

void WorldMenuViewer::OnSelectAll(bool isChecked) {
    if (isChecked) {
        // Tries the first max rows, but earlier choices count too. With a max of 3 and only the
        // fifth row chosen, the first two are added and the third is refused with the tip.
        for (std::size_t i = 0; i < m_friends.size() && static_cast<int>(i) < max; ++i)
            if (FriendItem* row = m_friends[i].get()) choose(*row);
        return;
    }
    // The marks must go before the list is cleared, because the list is what tells which rows
    // carry one.
    for (auto& r : m_selections)
        if (FriendItem* row = r.get()) row->selection(false);
    m_selections.clear();
    showChosen();
}

void WorldMenuViewer::OnRecurit() {
    if (response) io::RequestFactory::SendExpeditionRequest(1, response->Id(), std::nullopt);
}

void WorldMenuViewer::OnStartFight() {
    // Disabled before anything else, so a second press within the lock time cannot start the fight
    // twice. The delayed call names SetBtnAbled by its registered message name and is set up
    // before the checks, so the button also comes back after the too-few tip.
    if (mBtnGoToFight) mBtnGoToFight->setEnabled(false);
    invoke("SetBtnAbled", kStartLockSeconds);
    // Without a menu there is no expedition to start.
    if (!response || static_cast<int>(m_selections.size()) < min) {
        tip(kTooFewTip);
        return;
    }
    std::vector<std::int32_t> ids;
    // An entry whose row is gone or holds no response adds no id.
    for (const auto& r : m_selections)
        if (FriendItem* row = r.get(); row && row->Response()) ids.push_back(row->Response()->User_id());
    io::RequestFactory::SendExpeditionRequest(2, response->Id(), ids);
    // The menu closes right after sending, without waiting for a reply.
    OnBack();
}

void WorldMenuViewer::SetBtnAbled() {
    if (mBtnGoToFight) mBtnGoToFight->setEnabled(true);
}

}  // namespace com::varn::pve
