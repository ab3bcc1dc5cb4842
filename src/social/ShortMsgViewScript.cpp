/*
 * Feeds waiting short messages to the HUD button's badge and to the list screen, which both
 * register with the MessageManager and receive items through OnMessage(). Each keeps a set of item
 * pointers so that a repeated item counts once. A row that is answered, dismissed or deleted goes
 * through acknowledge(), which tells the server and then has the list remove the row, the stored
 * message and one from the badge. The freed place is filled from the store.
 */
#include "social/ShortMsgViewScript.h"

#include <algorithm>
#include <string>

#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "game/FunctionManager.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/res/ComponentClasses.h"
#include "platform/ui/Events.h"
#include "protocol/account/Social.h"
#include "protocol/rules/RequestIds.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/account/SocialRules.h"

namespace com::varn::social {

using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
using com::varn::manager::dialog::DialogItem;
using com::varn::manager::dialog::DialogManager;
using com::varn::manager::dialog::DialogType;
namespace rules = protocol::rules::account;

// ---- the HUD button ----

void ShortMsgBtnScript::awake() { s_instance = this; }

void ShortMsgBtnScript::start() {
    // The click handler holds a component reference instead of a bare pointer, so a click after
    // the button is gone does nothing.
    const platform::ComponentRef<ShortMsgBtnScript> self(this);
    platform::ui::EventListener::get(node()).onClick = [self] {
        if (ShortMsgBtnScript* me = self.get()) me->OnFunction();
    };
    // Cleared before registering, so that items delivered from registration onwards are not wiped.
    clear();
    cache::MessageManager::instance().regist(this);
}

void ShortMsgBtnScript::onDestroy() {
    cache::MessageManager::instance().unregist(this);
    // A newer button may have taken the slot in its awake(); only the current holder empties it.
    if (s_instance == this) s_instance = nullptr;
}

void ShortMsgBtnScript::clear() {
    msgs.clear();
    m_counted.clear();
    MessageCount = 0;
    showCount();
}

void ShortMsgBtnScript::showCount() {
    platform::ui::Label* label = mMsgCnt.get();
    if (!label) return;
    label->setText(MessageCount > 0 ? std::to_string(MessageCount) : std::string{});
    // The label's parent is switched, so the whole badge disappears at zero and not just the
    // number.
    Utils::SetActive(label->node().parent(), MessageCount > 0);
}

void ShortMsgBtnScript::OnMessage(const cache::MessageManager::ItemPtr& item) {
    // The insert fails for an item already counted, which leaves the number unchanged. msgs keeps
    // the item pointers for as long as the set holds their addresses.
    if (!item || !m_counted.insert(item.get()).second) return;
    ++MessageCount;
    msgs.push_back(item);
    showCount();
}

void ShortMsgBtnScript::OnFunction() {
    if (!SceneManager::HasInstance() || SceneManager::IsQuit()) return;
    SceneManager::Instance()->loadScene(screens::inMode(screens::kShortMsg, com::varn::data::cache::GameCache::IsIOSChkMode));
}

// Lowers the number only; msgs and m_counted keep their entries, so the same item delivered again
// is not counted anew. The number stops at 0.
void ShortMsgBtnScript::OnMessageCountDelete() {
    --MessageCount;
    if (MessageCount < 1) MessageCount = 0;
    showCount();
}

// ---- one row ----

ShortMsgViewScript* ShortMsgEventScript::ParentView() const { return m_parent.get(); }

void ShortMsgEventScript::setParentView(ShortMsgViewScript* view) { m_parent = view; }

void ShortMsgEventScript::setMessageItem(cache::MessageManager::ItemPtr item) {
    m_item = std::move(item);
    // The response is null for a message of another type, and drawing, opening and answering then
    // do nothing.
    m_response = m_item ? std::dynamic_pointer_cast<com::varn::messages::ShortMsgResponse>(m_item->message) : nullptr;
}

void ShortMsgEventScript::SetMessage() {
    if (!m_response || !ContentLbl) return;
    ContentLbl->setText(Utils::GetShortString(m_response->MsgContent().value_or(""), kPreviewLength));
}

void ShortMsgEventScript::OpenMessage() {
    // m_asked stays set once the dialog is queued, so repeated taps do not stack up dialogs for
    // one message.
    if (!m_response || m_asked || m_done) return;
    auto item = std::make_shared<DialogItem>();
    item->dialogType = DialogType::Dialog;
    item->content = m_response->MsgContent().value_or("");
    item->eventReceiver = &node();
    // Both names must match entries in this class's message table, since the dialog reports back
    // to this node by name.
    item->applyFunctionName = "OnAnswer";
    item->cancelFunctionName = "OnDismiss";
    const rules::ShortMsgAction action = rules::shortMsgAction(*m_response);
    // A plain notice offers no choice, so its dialog has no cancel button.
    item->isNoCancel = action == rules::ShortMsgAction::Notice;
    m_asked = true;
    DialogManager::instance().append(std::move(item));
}

void ShortMsgEventScript::OnAnswer() {
    if (!m_response || m_done) return;
    // The action runs before acknowledge(), which destroys the row when the list is still there.
    switch (rules::shortMsgAction(*m_response)) {
    case rules::ShortMsgAction::Notice: break;
    case rules::ShortMsgAction::FightReplay: RequestFactory::sendInquiresFightRequest(m_response->TargetID(), 0); break;
    case rules::ShortMsgAction::OpenScreen: openTarget(m_response->TargetID()); break;
    case rules::ShortMsgAction::Confirm:
        RequestFactory::_sendRequest(::requests::kConfirmmation, rules::shortMsgConfirmation(*m_response), true);
        break;
    }
    acknowledge();
}

void ShortMsgEventScript::OnDismiss() {
    if (!m_response || m_done) return;
    acknowledge();
}

// Unlike the dialog answers, this does not need a response: a row without one can still be
// removed, and acknowledge() then skips the server request.
void ShortMsgEventScript::DeleteRequest() {
    if (m_done) return;
    acknowledge();
}

void ShortMsgEventScript::acknowledge() {
    // Set first, so that an answer, dismissal or deletion arriving later returns early and the
    // message is acknowledged once.
    m_done = true;
    if (m_response) RequestFactory::SendShortMsgRequest(m_response->MsgType(), m_response->MsgID());
    if (ShortMsgViewScript* view = ParentView(); view && !view->node().isDestroying()) {
        // RemoveMessage() updates the store and the badge itself; going on from here would lower
        // the badge twice.
        view->RemoveMessage(this);
        return;
    }
    // The list went while the dialog was up (a screen the message opened took its place): the
    // message still leaves the store and the badge.
    cache::MessageManager::instance().removeMessage(m_item);
    if (ShortMsgBtnScript::Exit()) ShortMsgBtnScript::instance()->OnMessageCountDelete();
}

void ShortMsgEventScript::openTarget(std::int32_t targetId) {
    // The screen the message names, when the screen table holds it; no other id is opened.
    if (!com::varn::data::function::FunctionManager::openKnownScreen(targetId))
        platform::Log::warning("short message: no screen " + std::to_string(targetId) + " to open");
}

// ---- the list screen ----

void ShortMsgViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    if (platform::Node* mask = mbgMask.get()) {
        const platform::ComponentRef<ShortMsgViewScript> self(this);
        platform::ui::EventListener::get(*mask).onClick = [self] {
            if (ShortMsgViewScript* me = self.get()) me->OnClickBack();
        };
    }
}

void ShortMsgViewScript::_OnStart() {
    SceneViewer::_OnStart();
    // The list starts empty before it registers, so rows made from delivered messages are not
    // removed again.
    clear();
    cache::MessageManager::instance().regist(this);
}

void ShortMsgViewScript::_OnDestroy() {
    cache::MessageManager::instance().unregist(this);
    SceneViewer::_OnDestroy();
}

// Leaves m_capLogged alone, so the log line about the row limit appears at most once for each
// screen object.
void ShortMsgViewScript::clear() {
    for (auto& row : m_msgs)
        if (ShortMsgEventScript* r = row.get()) {
            r->node().setActive(false);
            r->node().destroy();
        }
    m_msgs.clear();
    m_listed.clear();
    MessageCount = 0;
    Utils::SetActive(mNoLabel.get(), true);
}

void ShortMsgViewScript::OnMessage(const cache::MessageManager::ItemPtr& item) {
    if (!item || m_listed.count(item.get()) || !grid) return;
    // An item turned away here is not put in m_listed, which is what lets fillFromStore() pick it
    // up once a row is free.
    if (m_msgs.size() >= kMaxRows) {
        if (!m_capLogged)
            platform::Log::info("short messages: the list shows " + std::to_string(kMaxRows) +
                                " rows; the other messages wait for a free row");
        m_capLogged = true;
        return;
    }
    auto* row = Utils::getInst<ShortMsgEventScript>(Utils::LoadResource(prefab), &grid->node());
    if (!row) {
        platform::Log::warning("short messages: row template " + prefab + " holds no row");
        return;
    }
    // Counted only once the row exists, so a broken template does not raise the count or hide the
    // empty-list label.
    ++MessageCount;
    Utils::SetActive(mNoLabel.get(), false);
    row->setParentView(this);
    // The item must be set before SetMessage(), which draws from the response taken out of it.
    row->setMessageItem(item);
    row->SetMessage();
    m_msgs.emplace_back(row);
    m_listed.insert(item.get());
    Reposition();
}

void ShortMsgViewScript::fillFromStore() {
    // OnMessage() skips items that already have a row, so the walk can start from the front each
    // time. With 53 waiting and 50 shown, removing one leaves 49; the first unlisted item becomes
    // the 50th row and the walk ends.
    for (const auto& item : cache::MessageManager::instance().messages()) {
        if (m_msgs.size() >= kMaxRows) return;
        if (item && item->type == getMessageType()) OnMessage(item);
    }
}

void ShortMsgViewScript::RemoveMessage(ShortMsgEventScript* row) {
    if (!row) return;
    auto it = std::find_if(m_msgs.begin(), m_msgs.end(),
                           [&](const platform::ComponentRef<ShortMsgEventScript>& r) { return r.get() == row; });
    // A row that is not listed, such as one removed before, changes neither the counts nor the
    // store.
    if (it == m_msgs.end()) return;
    // Copied because the item is still needed after its row has been destroyed.
    const cache::MessageManager::ItemPtr item = row->MessageItem();
    m_msgs.erase(it);
    m_listed.erase(item.get());
    row->node().setActive(false);
    row->node().destroy();
    // Must come before fillFromStore(): the item is no longer in m_listed, so if it were still
    // stored it would get a new row.
    cache::MessageManager::instance().removeMessage(item);
    // The size is read after the erase, so at least 6 rows must remain. A panel at y 200 is then
    // sent towards 127.
    if (m_msgs.size() > kRowsBeforeSpring)
        if (platform::ui::ScrollView* panel = mPanel.get()) {
            platform::Vec3 to = panel->node().localPosition();
            to.y -= kSpringStep;
            platform::ui::SpringPosition::begin(panel->node(), to, kSpringStrength);
        }
    Reposition();
    --MessageCount;
    // The label may be shown only briefly, as a message added by fillFromStore() below hides it
    // again.
    if (MessageCount <= 0) Utils::SetActive(mNoLabel.get(), true);
    if (ShortMsgBtnScript::Exit()) ShortMsgBtnScript::instance()->OnMessageCountDelete();
    fillFromStore();
}

void ShortMsgViewScript::Reposition() {
    // The grid is laid out first so that the panel is reset against the new arrangement of rows.
    if (platform::ui::Grid* g = grid.get()) g->reposition();
    if (platform::ui::ScrollView* panel = mPanel.get()) panel->resetPosition();
}

// Templates refer to these classes and fields by the strings given here, so renaming a member in
// code leaves them working as long as its string stays the same.
void registerShortMsgClasses(platform::res::ComponentClasses& classes) {
    classes.add<ShortMsgBtnScript>("ShortMsgBtnScript").field("mMsgCnt", &ShortMsgBtnScript::mMsgCnt);
    classes.add<ShortMsgEventScript>("ShortMsgEventScript").field("ContentLbl", &ShortMsgEventScript::ContentLbl);
    classes.add<ShortMsgViewScript>("ShortMsgViewScript")
        .field("mPanel", &ShortMsgViewScript::mPanel)
        .field("grid", &ShortMsgViewScript::grid)
        .field("prefab", &ShortMsgViewScript::prefab)
        .field("mNoLabel", &ShortMsgViewScript::mNoLabel)
        .field("mbgMask", &ShortMsgViewScript::mbgMask);
}

}  // namespace com::varn::social
