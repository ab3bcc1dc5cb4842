#pragma once
// The function table ("Functions"): which feature buttons the main screen and
// a few list screens show, with which icon and notice, and which screen or
// fixed action each event id starts. Every feature button ends in
// FunctionManager::OnFunction(eventId).
//
// The manager also keeps the server's function-opening notices and derives
// the "last function" from them: the entry the main HUD shows in its reserved
// top slot. One listener (the HUD on screen) is told when it may have changed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::varn::messages {
class OprationNotifyResponse;
class OprationNotifyListResponse;
}  // namespace com::varn::messages

namespace com::varn::data::function {

struct Tag {
    static constexpr const char* FUNCTION_MAPPING_NAME = "Functions";
    static constexpr const char* FUNCTION = "function";
    static constexpr const char* TYPE = "type";
    static constexpr const char* EVENT = "eventId";
    static constexpr const char* ICON = "icon";
    static constexpr const char* NOTIFY = "notify";
    static constexpr const char* SCENE = "scene";
    static constexpr const char* DESCRIPTION = "description";
    static constexpr const char* REWARD = "reward";
    static constexpr const char* LIMIT_LEVEL = "level";
};

// One row of the table.
class FunctionItem {
public:
    std::uint8_t Type = 0;
    std::int32_t Event = 0;
    std::int16_t Icon = 0;
    std::int32_t SceneId = 0;
    std::int32_t Notify = 0;
    std::string Desc;
    std::optional<std::string> Reward;
    std::int32_t LimitLevel = 0;

    std::string ToString() const;
};

using FunctionItemPtr = std::shared_ptr<FunctionItem>;

class ILastFunctionUpdater {
public:
    virtual ~ILastFunctionUpdater() = default;
    // entry may be none.
    virtual void UpdateLastFunction(const FunctionItemPtr& entry) = 0;
};

class FunctionManager {
public:
    using OprationPtr = std::shared_ptr<com::varn::messages::OprationNotifyResponse>;
    using OprationList = std::shared_ptr<std::vector<OprationPtr>>;
    using TextSource = std::function<std::optional<std::string>()>;

    // Event ids with fixed actions.
    static constexpr std::int32_t kAwards = 90001;
    static constexpr std::int32_t kRecharge = 90002;
    static constexpr std::int32_t kNone = 90003;
    static constexpr std::int32_t kLocked = 90004;
    static constexpr std::int32_t kCollectAll = 90005;
    static constexpr std::int32_t kPlunder = 90006;
    static constexpr std::int32_t kAnnouncements = 90007;
    static constexpr std::int32_t kCountry = 90101;
    static constexpr std::int32_t kThroughDungeon = 90102;
    static constexpr std::int32_t kBloodyBattle = 90103;
    static constexpr std::int32_t kDoors = 60620;
    static constexpr std::int32_t kWorldCitySwitch = 90201;
    static constexpr std::int32_t kUserCenter1 = 99901;
    static constexpr std::int32_t kUserCenter2 = 99902;

    static FunctionManager& instance();
    // Back to the first state: nothing loaded, no notices, no listener, the version store
    // as the table's source (tests).
    static void resetInstance();

    // Where the table text comes from; the version store's "Functions" by default, its built-in
    // copy when the downloaded one is not a table. A source set alone has no fallback.
    void setTextSource(TextSource source, TextSource builtin = {}) {
        m_source = std::move(source);
        m_builtinSource = std::move(builtin);
    }

    std::vector<FunctionItemPtr> getFunctions(std::uint8_t type);
    FunctionItemPtr getFunction(std::int32_t eventId);
    std::int32_t getSceneIdByEvent(std::int32_t eventId);
    FunctionItemPtr getLastFunction();
    std::vector<FunctionItemPtr> getLastFunctions();

    void setLastFunctionUpdater(ILastFunctionUpdater* updater);
    ILastFunctionUpdater* LastFunctionUpdater() const { return m_updater; }
    // Response 124: one notice, replacing the earlier one of its id.
    void setResponse(const OprationPtr& notice);
    // Response 125: the whole list.
    void setResponses(const std::shared_ptr<com::varn::messages::OprationNotifyListResponse>& list);

    // Runs the event of a feature button.
    void OnFunction(std::int32_t eventId);

    // An id the server names for the player to go to: a screen of the screen table or a
    // feature of this table. Nothing else is ever opened.
    bool isKnownTarget(std::int32_t id);
    // A screen the server names: known when the screen table holds it, and only then opened
    // (false, doing nothing, for any other id).
    static bool isKnownScreen(std::int32_t id);
    static bool openKnownScreen(std::int32_t id);

    bool isLoad() const { return m_isLoad; }
    const OprationList& oprations() const { return m_oprations; }

private:
    FunctionManager();
    void ensureLoaded();
    void loadJson();
    // Fills the list from one table text; false with the reason when it is not a table.
    bool readTable(const std::string& text, std::string* why);
    void tellUpdater();

    std::vector<FunctionItemPtr> m_functions;
    bool m_isLoad = false;
    OprationList m_oprations;
    ILastFunctionUpdater* m_updater = nullptr;
    TextSource m_source;
    TextSource m_builtinSource;
};

}  // namespace com::varn::data::function
