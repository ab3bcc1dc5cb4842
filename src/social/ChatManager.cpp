/*
 * Holds the chat lines of one player on one server, passes each new line to the listeners and
 * moves private lines into a JSON log for each partner. Private lines stand in a window per
 * partner; trimming moves its oldest lines to a waiting batch, which is written once it is large
 * enough or when everything is saved. loggedLines counts the lines at the front of a window that
 * are already in the log, so they are not written again. Calls such as setResponse and getItems
 * first check for a change of player or server, which saves and clears the earlier session.
 */
#include "social/ChatManager.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/lang/JsonDepth.h"

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "framework/Utils.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/res/DataFiles.h"
#include "protocol/account/Social.h"
#include "protocol/rules/account/SocialRules.h"

namespace com::varn::manager::chat {

namespace {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
namespace rules = protocol::rules::account;

bool isPrivate(std::uint8_t type) { return type == ChatManager::kPrivate || type == ChatManager::kPrivateAsking; }

// Whether the lines stored under `key` belong to the lines asked for `type`.
bool storedFor(std::uint8_t key, std::uint8_t type) {
    // The relation runs one way: asking for kChannel1 brings the lines under kChannelExtra too,
    // while asking for kChannelExtra brings only its own.
    return key == type || (key == ChatManager::kPrivateAsking && type == ChatManager::kPrivate) ||
           (key == ChatManager::kChannelExtra && type == ChatManager::kChannel1);
}

// A string is taken without its quotes, which dump would add; any other value becomes its JSON
// text, so a time stored as the number 5 reads "5".
std::string textOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

bool DataFolderChatLogs::exists(std::string_view path) const { return m_folder.exists(path); }

std::optional<std::string> DataFolderChatLogs::readText(std::string_view path) const { return m_folder.readText(path); }

bool DataFolderChatLogs::writeText(std::string_view path, std::string_view text) const {
    return m_folder.writeText(path, text);
}

ChatManager& ChatManager::instance() {
    static ChatManager store;
    return store;
}

ChatManager::Owner ChatManager::currentOwner() {
    return {PlayerManager::instance().Player_UserId, GameCache::server_id};
}

bool ChatManager::hasSessionData() const {
    return !otherItems.empty() || !items_Friend.empty() || !friendChats.empty() || !oldFriendChats.empty();
}

// EndSession runs while m_owner is still the earlier player, because logPath is built from it.
// Changing the owner first would put his lines into the log of the new one.
void ChatManager::followOwner() {
    const Owner now = currentOwner();
    if (now == m_owner) return;
    if (hasSessionData()) EndSession();
    m_owner = now;
}

// A clock that has been set takes the place of the system clock.
std::int64_t ChatManager::nowMillis() const {
    if (platform::Clock* c = clock) return c->wallClockMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ChatManager::setResponse(const ChatPtr& line) {
    if (!line) return;
    followOwner();
    const std::uint8_t type = line->ChatType();
    if (isPrivate(type)) {
        const std::int32_t partner = rules::privateLinePartner(*line, m_owner.userId);
        // The set guards the list: a partner enters items_Friend once, at his first unread line,
        // and keeps that place however many follow.
        if (m_unread.insert(partner).second) items_Friend.push_back(partner);
        // Done before friendChats[partner] creates the entry, so the number of partners does not
        // pass the limit. Partners already known do not cause an eviction.
        if (!friendChats.count(partner) && friendChats.size() >= kMaxPartners) evictSilentPartner();
        ChatList& window = friendChats[partner];
        window.push_back(line);
        // A running number rather than the line's time, so the ranking of partners depends on the
        // order of arrival alone.
        m_lastArrival[partner] = ++m_arrivals;
        if (window.size() > kMaxUnreadWindow) {
            noteBound(m_windowNoted, "chat: a partner's window keeps " + std::to_string(MAX_FRIEND_CHAT_NUM) +
                                         " lines once " + std::to_string(kMaxUnreadWindow) +
                                         " wait unread; of the older the newest " + std::to_string(kMaxLogEntries) +
                                         " wait for his log");
            // Passing false keeps the arrival of a line from writing to disk; the lines taken from
            // the window wait in memory.
            trimWindow(partner, false);
        }
    } else {
        ChatList& list = otherItems[type];
        if (static_cast<std::int32_t>(list.size()) > MAX_OTHER_CHAT_NUM) list.erase(list.begin());
        // getItems sorts by time, and a line left at 0 would come before all lines with a real
        // time.
        if (line->ChatTime() == 0) line->setChatTime(nowMillis());
        list.push_back(line);
    }
    // A listener may leave (or bring others) while it is told: the ones registered at the start
    // that are still registered are told, in order.
    const std::vector<IChatUpdater*> listeners = updaters;
    for (IChatUpdater* listener : listeners) {
        // The pointer is only compared here, not followed, so a listener that left during the
        // round may already be destroyed. Listeners therefore have to unregister before they end.
        if (std::find(updaters.begin(), updaters.end(), listener) == updaters.end()) continue;
        if (rules::chatViewReceives(listener->getChatType(), type)) listener->UpdateChat(line);
    }
}

// A second registration is ignored and brings no second replay. The replay covers the lines in
// otherItems only, not the private windows, and runs over a copy, so a listener may change the
// store while it is told.
void ChatManager::regist(IChatUpdater* listener, bool getValueNow) {
    if (!listener || std::find(updaters.begin(), updaters.end(), listener) != updaters.end()) return;
    updaters.push_back(listener);
    if (!getValueNow) return;
    for (const ChatPtr& line : getItems(listener->getChatType())) listener->UpdateChat(line);
}

void ChatManager::unregist(IChatUpdater* listener) { std::erase(updaters, listener); }

ChatList ChatManager::getItems(std::uint8_t type) {
    followOwner();
    ChatList lines;
    for (const auto& [key, list] : otherItems)
        if (!list.empty() && storedFor(key, type)) lines.insert(lines.end(), list.begin(), list.end());
    // Each list holds its lines in order of arrival, so merged lists have to be sorted: times 5
    // and 9 from one and 7 from another give 5, 7, 9. The stable sort keeps lines of equal time in
    // the order they had.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ChatPtr& a, const ChatPtr& b) { return a->ChatTime() < b->ChatTime(); });
    return lines;
}

// Returns the stored window itself or null, so the pointer must not be kept across calls that can
// evict the partner or end the session.
ChatList* ChatManager::getItemByUserId(std::int32_t partner) {
    followOwner();
    auto it = friendChats.find(partner);
    return it == friendChats.end() ? nullptr : &it->second;
}

ChatList* ChatManager::friendCacheChats(std::int32_t partner) {
    ChatList* list = getItemByUserId(partner);
    return list && !list->empty() ? list : nullptr;
}

bool ChatManager::IsHasUnreadChatsByFriendId(std::int32_t partner) {
    followOwner();
    return m_unread.count(partner) > 0;
}

// Marks the partner's lines as read and cuts his window to its normal length, this time with leave
// to write the log. The newest lines stay in memory.
void ChatManager::RemoveFriendChat(std::int32_t partner) {
    followOwner();
    if (m_unread.erase(partner)) std::erase(items_Friend, partner);
    trimWindow(partner, true);
}

// Suppose the limit is 20 and the window holds 30 lines, 4 of them logged: the excess is 10, 4 are
// skipped, 6 go to the waiting batch, 20 stay and the logged count drops to 0. With 15 logged, all
// 10 are skipped and the count becomes 5, which again describes the front of the window.
void ChatManager::trimWindow(std::int32_t partner, bool write) {
    auto it = friendChats.find(partner);
    if (it == friendChats.end() || it->second.size() <= static_cast<std::size_t>(MAX_FRIEND_CHAT_NUM)) return;
    ChatList& window = it->second;
    ChatList& old = oldFriendChats[partner];
    const std::size_t excess = window.size() - static_cast<std::size_t>(MAX_FRIEND_CHAT_NUM);
    // A line the quit save already wrote leaves memory without being written again.
    auto logged = loggedLines.find(partner);
    const std::size_t skipped = logged == loggedLines.end() ? 0 : std::min(logged->second, excess);
    old.insert(old.end(), window.begin() + static_cast<long>(skipped), window.begin() + static_cast<long>(excess));
    window.erase(window.begin(), window.begin() + static_cast<long>(excess));
    if (logged != loggedLines.end() && (logged->second -= skipped) == 0) loggedLines.erase(logged);
    // A small batch waits, which spares a rewrite of the log for every few lines. An entry left
    // empty is removed, since oldFriendChats[partner] above creates one even when nothing is
    // moved.
    if (static_cast<std::int32_t>(old.size()) < MAX_FRIEND_CHAT_NUM) {
        if (old.empty()) oldFriendChats.erase(partner);
        return;
    }
    if (write && writeLog(partner, old)) {
        oldFriendChats.erase(partner);
        return;
    }
    // A batch not written (or that could not be) waits for the next one, no more of it than a
    // log keeps.
    if (old.size() > kMaxLogEntries) old.erase(old.begin(), old.end() - static_cast<long>(kMaxLogEntries));
}

void ChatManager::evictSilentPartner() {
    const auto silent = std::min_element(m_lastArrival.begin(), m_lastArrival.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (silent == m_lastArrival.end()) return;
    // The key is copied because the last erase below removes the entry the iterator points to.
    const std::int32_t partner = silent->first;
    noteBound(m_partnersNoted, "chat: private lines are held for " + std::to_string(kMaxPartners) +
                                   " partners; the one silent longest goes to his log");
    // Has to come before the erasures, as it reads the window, the waiting batch and the logged
    // count. The unread mark of the partner is not touched.
    saveUnlogged(partner);
    friendChats.erase(partner);
    oldFriendChats.erase(partner);
    loggedLines.erase(partner);
    m_lastArrival.erase(partner);
}

// Each flag lets its message through once; neither clearSession nor reset sets it back.
void ChatManager::noteBound(bool& noted, const std::string& line) {
    if (noted) return;
    noted = true;
    platform::Log::info(line);
}

// User 7 on server 3 with partner 42 gives ChatLogs/7/ChatLog-42-3.txt. The ids come from m_owner
// and not from the player of the moment, so a late save still reaches the right file.
std::string ChatManager::logPath(std::int32_t partner) const {
    return "ChatLogs/" + std::to_string(m_owner.userId) + "/ChatLog-" + std::to_string(partner) + "-" +
           std::to_string(m_owner.serverId) + ".txt";
}

bool ChatManager::InputLi(std::int32_t partner, const ChatList& lines) {
    followOwner();
    return writeLog(partner, lines);
}

// Reads the whole log, appends the lines and writes it back. True is returned only after the new
// text has been written, and callers rely on that to drop lines from memory; without a folder they
// keep them.
bool ChatManager::writeLog(std::int32_t partner, const ChatList& lines) {
    const IChatLogFiles* folder = files;
    if (!folder) return false;
    const std::string path = logPath(partner);
    std::vector<ChatLog> logs;
    if (folder->exists(path)) {
        const auto text = folder->readText(path);
        if (!text) {
            // Written over, the unread log would be lost.
            platform::Log::error("chat log: cannot read " + path);
            return false;
        }
        logs = serialize(*text);
    }
    for (const ChatPtr& line : lines)
        if (line) logs.push_back({line->Content().value_or(""), com::varn::manager::Utils::GetDataByLong(line->ChatTime())});
    if (logs.size() > kMaxLogEntries) {
        noteBound(m_logNoted, "chat: a log keeps its partner's newest " + std::to_string(kMaxLogEntries) + " lines");
        // Entries run from oldest to newest, so the cut is made at the front.
        logs.erase(logs.begin(), logs.end() - static_cast<long>(kMaxLogEntries));
    }
    const auto text = deserialize(logs);
    if (!text) return false;
    // The new text replaces the old file in one step: a failed write leaves the old log.
    if (!folder->writeText(path, *text)) {
        platform::Log::error("chat log: cannot write " + path);
        return false;
    }
    return true;
}

// The waiting batch is older than the window and goes first. Of a window of 8 lines with 5 logged,
// the last 3 are written and the count becomes 8; the lines stay in memory, and another save with
// nothing new writes nothing. After a failed write nothing has changed, so the next save tries the
// same lines again.
void ChatManager::saveUnlogged(std::int32_t partner) {
    ChatList lines;
    if (auto old = oldFriendChats.find(partner); old != oldFriendChats.end()) lines = old->second;
    const ChatList* window = nullptr;
    if (auto it = friendChats.find(partner); it != friendChats.end()) window = &it->second;
    const std::size_t logged = loggedLines.count(partner) ? loggedLines[partner] : 0;
    if (window && logged < window->size()) lines.insert(lines.end(), window->begin() + static_cast<long>(logged), window->end());
    if (lines.empty() || !writeLog(partner, lines)) return;
    oldFriendChats.erase(partner);
    if (window) loggedLines[partner] = window->size();
}

void ChatManager::AllFriendChatLogSave() {
    followOwner();
    saveAll();
}

void ChatManager::saveAll() {
    // The partners are collected first because saveUnlogged erases from oldFriendChats, which
    // would disturb a loop over it. The second loop adds those who have a waiting batch but no
    // window.
    std::vector<std::int32_t> partners;
    for (const auto& [partner, list] : friendChats) partners.push_back(partner);
    for (const auto& [partner, list] : oldFriendChats)
        if (!friendChats.count(partner)) partners.push_back(partner);
    std::sort(partners.begin(), partners.end());
    for (std::int32_t partner : partners) saveUnlogged(partner);
}

void ChatManager::EndSession() {
    // Calls saveAll and not AllFriendChatLogSave: that one starts with followOwner, which would
    // come back here for as long as m_owner is the earlier player.
    saveAll();
    clearSession();
    m_owner = currentOwner();
}

// The listeners stay registered for the next session. The arrival counter is not set back either,
// as only the order of its numbers matters.
void ChatManager::clearSession() {
    otherItems.clear();
    items_Friend.clear();
    m_unread.clear();
    friendChats.clear();
    oldFriendChats.clear();
    loggedLines.clear();
    m_lastArrival.clear();
}

std::size_t ChatManager::waitingLines(std::int32_t partner) const {
    auto it = oldFriendChats.find(partner);
    return it == oldFriendChats.end() ? 0 : it->second.size();
}

// Unlike EndSession this writes nothing to the logs and also drops the listeners.
void ChatManager::reset() {
    clearSession();
    updaters.clear();
    m_owner = currentOwner();
}

// Turns log text into entries; deserialize goes the other way. Text that is no JSON or no array
// gives an empty list, while a faulty entry is left out and the ones around it are kept.
std::vector<ChatManager::ChatLog> ChatManager::serialize(std::string_view text) {
    std::vector<ChatLog> logs;
    const auto doc = platform::lang::parseBoundedJson(text);
    if (doc.is_discarded()) {
        platform::Log::error("chat log: the text is no JSON");
        return logs;
    }
    if (!doc.is_array()) return logs;
    for (const auto& item : doc) {
        const auto cont = item.is_object() ? item.find(TAG_CONTTEXT) : item.end();
        const auto time = item.is_object() ? item.find(TAG_TIME) : item.end();
        if (!item.is_object() || cont == item.end() || time == item.end()) {
            platform::Log::error("chat log: an entry without " + TAG_CONTTEXT + " and " + TAG_TIME + " is skipped");
            continue;
        }
        logs.push_back({textOf(*cont), textOf(*time)});
    }
    return logs;
}

// The ordered JSON type keeps the text before the time in each entry. Any exception becomes an
// empty result, on which writeLog leaves the file as it is.
std::optional<std::string> ChatManager::deserialize(const std::vector<ChatLog>& logs) {
    try {
        nlohmann::ordered_json doc = nlohmann::ordered_json::array();
        for (const ChatLog& log : logs) {
            nlohmann::ordered_json entry;
            entry[TAG_CONTTEXT] = log.chatCont;
            entry[TAG_TIME] = log.chatTime;
            doc.push_back(std::move(entry));
        }
        // A line that is not valid UTF-8 keeps its readable part.
        return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception& e) {
        platform::Log::error(std::string("chat log: cannot write the entries: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace com::varn::manager::chat
