#pragma once
// The process-wide store of chat lines. The dispatcher hands it every pushed line (response
// 130): it keeps the recent lines of each public channel, the private lines per conversation
// partner with an unread mark per partner, tells its listeners of each new line, and moves
// private lines that leave its window into one log file per partner and server under the data
// folder ("ChatLogs/<own user id>/ChatLog-<partner>-<server>.txt").
//
// What it holds belongs to one account on one server: the player's own id and server are
// noted with the first line of a session; when either changes, or the player returns to the
// login screen (EndSession), the private lines still in memory go to that account's logs and
// the store starts empty, so no account sees another's lines.
//
// What no screen shows is not kept without bound (each bound said once in the log): a partner's
// window that grows past kMaxUnreadWindow lines unread is trimmed as reading him trims it, its
// older lines waiting for his log (the newest kMaxLogEntries of them); at most kMaxPartners
// partners keep lines in memory (the one silent longest goes to his log); and a log file keeps
// its partner's newest kMaxLogEntries lines.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/SessionHooks.h"
#include "game/MainHooks.h"
#include "platform/core/Seam.h"

namespace platform {
class Clock;
}
namespace platform::res {
class DataFiles;
}
namespace com::varn::messages {
class ChatResponse;
}

namespace com::varn::manager::chat {

using IChatUpdater = mainui::IChatUpdater;

// Where the chat logs are kept: text files by path relative to the data folder.
class IChatLogFiles {
public:
    virtual ~IChatLogFiles() = default;
    virtual bool exists(std::string_view path) const = 0;
    virtual std::optional<std::string> readText(std::string_view path) const = 0;
    // Replaces the file in one step (creating its folder): the old text or the new, never none.
    virtual bool writeText(std::string_view path, std::string_view text) const = 0;
};

// The logs under the App's data folder.
class DataFolderChatLogs final : public IChatLogFiles {
public:
    explicit DataFolderChatLogs(const platform::res::DataFiles& folder) : m_folder(folder) {}
    bool exists(std::string_view path) const override;
    std::optional<std::string> readText(std::string_view path) const override;
    bool writeText(std::string_view path, std::string_view text) const override;

private:
    const platform::res::DataFiles& m_folder;
};
using ChatPtr = std::shared_ptr<com::varn::messages::ChatResponse>;
using ChatList = std::vector<ChatPtr>;

class ChatManager final : public mainui::IChatStore, public IChatLogs {
public:
    static constexpr std::int32_t MAX_OTHER_CHAT_NUM = 30;
    static constexpr std::int32_t MAX_FRIEND_CHAT_NUM = 20;
    static constexpr std::size_t kMaxUnreadWindow = 200;
    static constexpr std::size_t kMaxPartners = 100;
    static constexpr std::size_t kMaxLogEntries = 200;
    static constexpr std::uint8_t kPrivate = 6;
    static constexpr std::uint8_t kPrivateAsking = 7;
    static constexpr std::uint8_t kChannelExtra = 5;
    static constexpr std::uint8_t kChannel1 = 1;
    static constexpr std::uint8_t kAllLines = 127;
    static inline const std::string TAG_CONTTEXT = "chatCont";
    static inline const std::string TAG_TIME = "chatTime";

    // One entry of a chat log file.
    struct ChatLog {
        std::string chatCont;
        std::string chatTime;
        bool operator==(const ChatLog&) const = default;
    };

    // The data folder the logs go under and the clock that stamps lines without a time (the
    // composition root installs the App's; without a folder nothing is written).
    static inline platform::Seam<IChatLogFiles> files{"ChatManager.files"};
    static inline platform::Seam<platform::Clock> clock{"ChatManager.clock"};

    static ChatManager& instance();

    // Stores one pushed line and delivers it to the listeners that take its type.
    void setResponse(const ChatPtr& line);

    void regist(IChatUpdater* listener, bool getValueNow) override;
    void unregist(IChatUpdater* listener) override;

    // The channel lines of a type (type 1 also those of 5), oldest first.
    ChatList getItems(std::uint8_t type);
    // The partner's private lines as stored (not a copy); null when there are none.
    ChatList* getItemByUserId(std::int32_t partner);
    // As getItemByUserId, and null for an empty list.
    ChatList* friendCacheChats(std::int32_t partner);
    bool IsHasUnreadChatsByFriendId(std::int32_t partner);
    // Marks the partner read and trims his window to the newest lines.
    void RemoveFriendChat(std::int32_t partner);
    // Appends the lines to the partner's log; false when nothing could be written.
    bool InputLi(std::int32_t partner, const ChatList& lines);
    // Writes every partner's lines not yet in his log (on quit).
    void AllFriendChatLogSave() override;
    // The return to the login screen: the private lines go to the logs, the store empties.
    void EndSession() override;

    static std::vector<ChatLog> serialize(std::string_view text);
    static std::optional<std::string> deserialize(const std::vector<ChatLog>& logs);

    // The log file of a partner of the current account, relative to the data folder.
    std::string logPath(std::int32_t partner) const;
    // Partners with unread lines, in the order their first unread line arrived.
    const std::vector<std::int32_t>& unreadPartners() const { return items_Friend; }
    // Private lines waiting for the next batch to the partner's log.
    std::size_t waitingLines(std::int32_t partner) const;
    // Partners whose lines are held in memory.
    std::size_t partnersHeld() const { return friendChats.size(); }

    // Forgets everything, listeners included, and starts a session of the current account.
    void reset();

private:
    struct Owner {
        std::int32_t userId = 0;
        std::int32_t serverId = 0;
        bool operator==(const Owner&) const = default;
    };
    static Owner currentOwner();
    // Starts a new session when the account or the server changed.
    void followOwner();
    bool hasSessionData() const;
    void clearSession();
    // The partner's lines not yet in his log: the waiting ones, then the unlogged window.
    void saveUnlogged(std::int32_t partner);
    void saveAll();
    // Moves the oldest lines of the partner's window past the newest MAX_FRIEND_CHAT_NUM to the
    // lines waiting for his log; with write, a batch of MAX_FRIEND_CHAT_NUM or more is written.
    void trimWindow(std::int32_t partner, bool write);
    // Makes room for a new partner: the one whose last line is oldest goes to his log.
    void evictSilentPartner();
    // Logs the first time a bound of our own drops or moves something.
    static void noteBound(bool& noted, const std::string& line);
    bool writeLog(std::int32_t partner, const ChatList& lines);
    std::int64_t nowMillis() const;

    std::map<std::uint8_t, ChatList> otherItems;
    std::vector<std::int32_t> items_Friend;
    std::unordered_set<std::int32_t> m_unread;
    std::vector<IChatUpdater*> updaters;
    std::map<std::int32_t, ChatList> friendChats;
    std::map<std::int32_t, ChatList> oldFriendChats;
    // Per partner: how many of the first lines of his window are already in his log.
    std::map<std::int32_t, std::size_t> loggedLines;
    // Per partner held: the arrival number of his last line.
    std::map<std::int32_t, std::uint64_t> m_lastArrival;
    std::uint64_t m_arrivals = 0;
    bool m_windowNoted = false, m_partnersNoted = false, m_logNoted = false;
    Owner m_owner;
};

}  // namespace com::varn::manager::chat
