#pragma once
// The short messages and help-assistant hints the server pushes, kept in arrival order. One
// callback hears each single message, another each list that arrived at once.

#include <cstdint>
#include <functional>
#include <memory>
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

class MessageManager {
public:
    using ItemPtr = std::shared_ptr<MessageItem>;
    using Callback = std::function<void(const ItemPtr&)>;
    using ListCallback = std::function<void(const std::vector<ItemPtr>&)>;

    static MessageManager& instance();
    static void resetInstance();

    // One message: kept, then the message callback hears it.
    void acceptMessage(MessageType type, std::shared_ptr<protocol::TBase> message);
    // Several at once: each kept in list order, then the list callback hears them once.
    void acceptMessage(MessageType type, const std::vector<std::shared_ptr<protocol::TBase>>& messages);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    void setListCallback(ListCallback callback) { m_listCallback = std::move(callback); }
    const std::vector<ItemPtr>& messages() const { return m_messages; }

private:
    MessageManager() = default;

    std::vector<ItemPtr> m_messages;
    Callback m_callback;
    ListCallback m_listCallback;
};

}  // namespace com::varn::data::cache
