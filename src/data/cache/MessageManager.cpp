/*
 * Stores incoming messages and hands them to the listeners of the matching kind. Both
 * acceptMessage forms go through store; the single form then delivers just the new item, while the
 * list form and regist run callback over the whole store. m_kept and m_shortIds mirror m_messages
 * for quick checks, so store, removeMessage and ClearSession change them together.
 */
#include "data/cache/MessageManager.h"

#include <algorithm>

#include "protocol/account/Social.h"

namespace com::varn::data::cache {

namespace {
std::unique_ptr<MessageManager>& messageManagerSlot() {
    static std::unique_ptr<MessageManager> instance;
    return instance;
}

// The cast also gives null for a missing message or one of another class, and callers then treat
// the item as having no id.
const messages::ShortMsgResponse* asShortMessage(const MessageItem& item) {
    return item.type == MessageType::ShortMessage ? dynamic_cast<const messages::ShortMsgResponse*>(item.message.get())
                                                  : nullptr;
}
}  // namespace

MessageManager& MessageManager::instance() {
    auto& s = messageManagerSlot();
    if (!s) s.reset(new MessageManager());
    return *s;
}

void MessageManager::resetInstance() { messageManagerSlot().reset(new MessageManager()); }

MessageManager::ItemPtr MessageManager::store(MessageType type, std::shared_ptr<protocol::TBase> message) {
    auto item = std::make_shared<MessageItem>(MessageItem{type, std::move(message)});
    if (const auto* incoming = asShortMessage(*item); incoming && incoming->__isset.msgID) {
        // insert reports false for an id already present, and the null result stops acceptMessage
        // before any delivery. A message whose msgID is unset skips this check and is stored each
        // time.
        if (!m_shortIds.insert(incoming->MsgID()).second) return nullptr;
    }
    m_kept.insert(item.get());
    m_messages.push_back(item);
    return item;
}

void MessageManager::acceptMessage(MessageType type, std::shared_ptr<protocol::TBase> message) {
    const ItemPtr item = store(type, std::move(message));
    if (!item) return;
    const std::vector<MessageListener*> listeners = m_listeners;
    for (MessageListener* l : listeners) {
        // A listener that an earlier one's handling unregistered hears nothing more.
        if (std::find(m_listeners.begin(), m_listeners.end(), l) == m_listeners.end()) continue;
        if (l->getMessageType() == item->type) l->OnMessage(item);
    }
}

void MessageManager::acceptMessage(MessageType type, const std::vector<std::shared_ptr<protocol::TBase>>& messages) {
    // The result of store is ignored: even if the whole list was repeats, callback still delivers
    // the stored items again.
    for (const auto& m : messages) store(type, m);
    callback();
}

void MessageManager::callback() {
    if (m_listeners.empty() || m_messages.empty()) return;
    const std::vector<MessageListener*> listeners = m_listeners;
    for (MessageListener* l : listeners) {
        // The copy is taken afresh for each listener, so a message stored during one listener's
        // delivery reaches the later ones in this pass.
        const std::vector<ItemPtr> items = m_messages;
        for (const ItemPtr& item : items) {
            if (std::find(m_listeners.begin(), m_listeners.end(), l) == m_listeners.end()) break;
            // An item removed by an earlier delivery is not handed out again.
            if (!m_kept.count(item.get())) continue;
            if (l->getMessageType() == item->type) l->OnMessage(item);
        }
    }
}

void MessageManager::removeMessage(const ItemPtr& item) {
    // Erasing from m_kept doubles as the test for a stored item, so a second removal of the same
    // item ends here.
    if (!item || !m_kept.erase(item.get())) return;
    // Releasing the id lets the same message be stored again if it arrives later.
    if (const auto* s = asShortMessage(*item); s && s->__isset.msgID) m_shortIds.erase(s->MsgID());
    m_messages.erase(std::find(m_messages.begin(), m_messages.end(), item));
}

void MessageManager::regist(MessageListener* listener) {
    if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) return;
    m_listeners.push_back(listener);
    callback();
}

void MessageManager::unregist(MessageListener* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end()) m_listeners.erase(it);
}

void MessageManager::ClearSession() {
    m_messages.clear();
    m_kept.clear();
    m_shortIds.clear();
}

}  // namespace com::varn::data::cache
