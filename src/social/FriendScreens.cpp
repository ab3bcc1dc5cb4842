/*
 * Keeps the blacklist rows in step with the friend cache, and sends the requests that take a
 * player off the list or follow one by name. The cache drives the rows: follow() registers the
 * view, UpdateFriendList rebuilds every row and UpdateFriend changes a single one. Pressing a row
 * only remembers its entry and opens a dialog, whose answer runs DelFriend or CancelDel. Sending a
 * request does not touch the rows; a row goes when the cache reports the removal.
 */
#include "social/FriendScreens.h"

#include <algorithm>

#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/account/Social.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::social {

namespace {

namespace cache = com::varn::data::cache;
using com::oru::data::ComponentPrefabManager;
using com::varn::io::RequestFactory;
using com::varn::manager::Param;
using com::varn::manager::Utils;

}  // namespace

// ---- the blacklist ----

void FriendBlackListView::_OnStart() {
    SceneViewer::_OnStart();
    follow();
}

void FriendBlackListView::_OnEable() {
    SceneViewer::_OnEable();
    // Shown again after being hidden: the list may have changed meanwhile.
    if (hasStarted()) follow();
}

void FriendBlackListView::_OnDisable() {
    unfollow();
    SceneViewer::_OnDisable();
}

void FriendBlackListView::_OnDestroy() {
    unfollow();
    SceneViewer::_OnDestroy();
}

// Start and enable both lead here, and disable and destroy both lead to unfollow(), so
// m_registered keeps each pair down to one registration and one release.
void FriendBlackListView::follow() {
    if (m_registered) return;
    m_registered = true;
    cache::FriendManager::instance().regist(this, true);
}

void FriendBlackListView::unfollow() {
    if (!m_registered) return;
    m_registered = false;
    cache::FriendManager::instance().unregist(this);
}

void FriendBlackListView::relayout() {
    if (grid) grid->reposition();
}

// The limit itself still counts as fitting: with 16 rows objectMove stays hidden, and the 17th
// shows it.
void FriendBlackListView::showMarks() {
    Utils::SetActive(objectMove.get(), m_lists.size() > kRowsWithoutScroll);
    Utils::SetActive(hint.get(), !m_lists.empty());
    Utils::SetActive(emptyNote.get(), m_lists.empty());
}

FriendItem* FriendBlackListView::rowOf(std::int32_t userId) const {
    for (const auto& r : m_lists)
        if (FriendItem* row = r.get(); row && row->Response() && row->Response()->User_id() == userId) return row;
    return nullptr;
}

void FriendBlackListView::AddFriendBlask(const FriendPtr& entry, bool relayoutNow) {
    if (!entry || !grid) return;
    auto* row = Utils::getInst<FriendItem>(objFriend, &grid->node());
    if (!row) return;
    row->setResponse(entry);
    row->MParnt = node().ref();
    row->node().setName("Black" + std::to_string(entry->User_id()));
    if (platform::ui::UICheckbox* box = row->selectionCheckbox.get()) {
        box->radioButtonRoot = node().ref();
        box->Set(false, false);
    }
    m_lists.push_back(row);
    if (relayoutNow) relayout();
    showMarks();
}

void FriendBlackListView::UpdateFriendList(const FriendListPtr& list) {
    if (!objFriend) objFriend = ComponentPrefabManager::Instance().LoadPrefab(Param::CHAT_FRIEND_ITEM);
    for (auto& r : m_lists)
        if (FriendItem* row = r.get()) row->node().destroyNow();
    m_lists.clear();
    // A null list is treated like an empty one: the old rows are already gone, and showMarks()
    // below brings up the empty note. Entries are added without a layout so that the grid is
    // arranged once at the end.
    if (list)
        for (const auto& entry : *list) AddFriendBlask(entry, false);
    relayout();
    showMarks();
}

void FriendBlackListView::UpdateFriend(const FriendPtr& entry, UpdateType type) {
    if (!entry) return;
    if (!objFriend) objFriend = ComponentPrefabManager::Instance().LoadPrefab(Param::CHAT_FRIEND_ITEM);
    switch (type) {
    case UpdateType::Add: AddFriendBlask(entry, true); break;
    case UpdateType::Remove: {
        FriendItem* row = rowOf(entry->User_id());
        if (!row) return;
        // The reference is dropped while the row still exists, because the match compares live
        // pointers. It also lets showMarks() count the rows without this one.
        std::erase_if(m_lists, [&](const platform::ComponentRef<FriendItem>& r) { return r.get() == row; });
        row->node().destroyNow();
        relayout();
        showMarks();
        break;
    }
    case UpdateType::Update:
        if (FriendItem* row = rowOf(entry->User_id())) row->setResponse(entry);
        break;
    }
}

void FriendBlackListView::OnSelectionFriend(FriendItem* row) {
    if (!row) return;
    // The entry is kept instead of the row, so a rebuild of the list while the dialog is open
    // cannot leave DelFriend pointing at a destroyed row.
    m_currentResponse = row->Response();
    com::varn::manager::dialog::DialogManager::instance().OpenDialog(
        com::oru::data::ConstDict::Instance().Get(kConfirmTextId), &node(), "DelFriend", "CancelDel");
}

void FriendBlackListView::DelFriend() {
    if (!m_currentResponse) return;
    RequestFactory::SendFriendsRequest(kTakeOff, m_currentResponse->User_id(), m_currentResponse->UserName().value_or(""));
    m_currentResponse = nullptr;
}

void FriendBlackListView::CancelDel() { m_currentResponse = nullptr; }

// ---- follow by name ----

void FriendAddView::OnSubmit() {
    platform::ui::UIInput* box = input.get();
    if (!box || box->text.empty()) return;
    // Only a name is known here, so the user id goes out as 0. The text has to be read before
    // clear() empties the box.
    RequestFactory::SendFriendsRequest(kFollowByName, 0, box->text);
    box->clear();
    OnBack();
}

}  // namespace com::varn::social
