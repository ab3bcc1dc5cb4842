#pragma once
// The short messages and help-assistant hints the server pushes, kept in arrival order until
// the player deals with them. Listeners take one kind each and register while they live; each
// registration and each list arrival hands every stored item of their kind to every listener,
// so a listener ignores an item it already holds. A short message is kept once per message id:
// the server sends its inbox again after a reconnect. Storing, the id check and each delivery
// take constant time per item, so a long inbox costs time in proportion to its length.
//
// The store holds one session's messages: the return to the login screen empties it, so the
// next account never sees the previous one's inbox.

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace protocol {
class TBase;
}

namespace com::varn::data::cache {

enum class MessageType : std::uint8_t { ShortMessage = 1, AITip = 2 };

struct MessageItem {
    MessageType type = MessageType::ShortMessage;
    std::shared_ptr<protocol::TBase> message;
};

class MessageListener {
public:
    virtual ~MessageListener() = default;
    virtual MessageType getMessageType() const = 0;
    virtual void OnMessage(const std::shared_ptr<MessageItem>& item) = 0;
};

class MessageManager {
public:
    using ItemPtr = std::shared_ptr<MessageItem>;

    static MessageManager& instance();
    static void resetInstance();

    // One message: kept, then every listener of its kind hears it in registration order.
    void acceptMessage(MessageType type, std::shared_ptr<protocol::TBase> message);
    // Several at once: each kept in list order, then everything stored is delivered.
    void acceptMessage(MessageType type, const std::vector<std::shared_ptr<protocol::TBase>>& messages);
    // Every stored item to every listener of its kind: listeners in registration order, items
    // in storage order.
    void callback();
    void removeMessage(const ItemPtr& item);

    // A listener registered twice is kept once; registering delivers everything stored.
    void regist(MessageListener* listener);
    void unregist(MessageListener* listener);

    // The return to login: the stored messages go; listeners stay.
    void ClearSession();

    const std::vector<ItemPtr>& messages() const { return m_messages; }

private:
    MessageManager() = default;
    // Stores one message unless a short message with its id is already kept; the new item or none.
    ItemPtr store(MessageType type, std::shared_ptr<protocol::TBase> message);

    std::vector<ItemPtr> m_messages;
    // The items of m_messages, and the message ids of the short messages among them.
    std::unordered_set<const MessageItem*> m_kept;
    std::unordered_set<std::int64_t> m_shortIds;
    std::vector<MessageListener*> m_listeners;
};

}  // namespace com::varn::data::cache
