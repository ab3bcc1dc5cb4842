#include "data/cache/MessageManager.h"

namespace com::varn::data::cache {

namespace {
std::unique_ptr<MessageManager>& slot() {
    static std::unique_ptr<MessageManager> instance;
    return instance;
}
}  // namespace

MessageManager& MessageManager::instance() {
    auto& s = slot();
    if (!s) s.reset(new MessageManager());
    return *s;
}

void MessageManager::resetInstance() { slot().reset(new MessageManager()); }

void MessageManager::acceptMessage(MessageType type, std::shared_ptr<protocol::TBase> message) {
    auto item = std::make_shared<MessageItem>(MessageItem{type, std::move(message)});
    m_messages.push_back(item);
    onMessage(item);
}

void MessageManager::acceptMessage(MessageType type, const std::vector<std::shared_ptr<protocol::TBase>>& messages) {
    std::vector<ItemPtr> added;
    added.reserve(messages.size());
    for (const auto& m : messages) {
        added.push_back(std::make_shared<MessageItem>(MessageItem{type, m}));
        m_messages.push_back(added.back());
    }
    onMessages(added);
}

}  // namespace com::varn::data::cache
