#pragma once
// The short messages and help-assistant hints the server pushes, kept in arrival order. The
// screens that show them register for as long as they live: one callback hears each single
// message, another each list that arrived at once.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Handlers.h"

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

    static MessageManager& instance();
    static void resetInstance();

    // One message: kept, then the message callback hears it.
    void acceptMessage(MessageType type, std::shared_ptr<protocol::TBase> message);
    // Several at once: each kept in list order, then the list callback hears them once.
    void acceptMessage(MessageType type, const std::vector<std::shared_ptr<protocol::TBase>>& messages);

    platform::Callbacks<void(const ItemPtr&)> onMessage;
    platform::Callbacks<void(const std::vector<ItemPtr>&)> onMessages;
    const std::vector<ItemPtr>& messages() const { return m_messages; }

private:
    MessageManager() = default;

    std::vector<ItemPtr> m_messages;
};

}  // namespace com::varn::data::cache
