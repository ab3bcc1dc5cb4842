#pragma once
// The tutorial engine: one object for the process. It holds the steps of the
// "Guide" table for the game session, decides when a step becomes active,
// applies feature states to the widget hooks, hands pointer steps to them,
// opens step screens through the scene manager, keeps the feature-state table
// and saves progress on the server (request 48 type 2).

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/guide/GuideItem.h"

namespace platform {
class Node;
}

namespace com::varn::manager::guide {

// What the engine needs of a widget hook.
class GuideNotify {
public:
    virtual ~GuideNotify() = default;
    // Disabled now, enabled again after `time` seconds.
    virtual void LockState(float time) = 0;
    // Told by the engine when it takes the hook into its list or drops it.
    virtual void regist() = 0;
    virtual void unregist() = 0;
    virtual std::int32_t getFunctionId() const = 0;
    // 0 hidden, 1 shown and disabled, 2 enabled, 3 enabled and highlighted.
    virtual void SetState(std::uint8_t state) = 0;
    // With a time above 0 the widget goes back to state 2 after that many seconds.
    virtual void SetState(std::uint8_t state, float time) = 0;
    // isClientControl: a press closes the highlight.
    virtual void SetState(std::uint8_t state, float time, bool isClientControl) = 0;
    // A pointer step on the widget.
    virtual void setGuideItem(std::shared_ptr<GuideItem> item) = 0;
};

// Told the id of every handled step.
class HandleGuideListener {
public:
    virtual ~HandleGuideListener() = default;
    virtual void handleGuide(int guideId) = 0;
};

class GuideManager {
public:
    using TextSource = std::function<std::optional<std::string>()>;
    using StepList = std::vector<std::shared_ptr<GuideItem>>;

    // The table's name in the version store.
    static constexpr const char* kTableName = "Guide";
    // A function with no entry in the feature-state table.
    static constexpr std::uint8_t kNoState = 99;
    // The progress report of request 48.
    static constexpr std::uint8_t kSaveType = 2;

    static GuideManager& instance();
    // Back to a fresh engine (tests): no steps, no hooks, no listeners, the version store as
    // the table's source.
    static void resetInstance();

    // Where the table text comes from; the version store's "Guide" by default.
    void setTextSource(TextSource source) { m_source = std::move(source); }

    bool IsDebug() const { return mIsDebug; }
    void setIsDebug(bool value) { mIsDebug = value; }
    char SPLIT1() const { return _split1; }
    void setSPLIT1(char value) { _split1 = value; }
    char SPLIT2() const { return _split2; }
    void setSPLIT2(char value) { _split2 = value; }

    // Forgets every step and state and loads the table.
    void init();
    // Parses table text into the waiting steps.
    void loadOperation(std::string_view text);
    // Rebuilds the feature-state table from the saved step id.
    void initFunctionState(std::int32_t gid);
    // Resumes the first step after the saved step id.
    void loginSetPreId(std::int32_t preId);

    // Activation triggers.
    void setTask(std::int32_t taskId, std::uint8_t state);
    void setGeneralId(std::int32_t generalId, std::uint8_t generalState);
    void setPreId(std::int32_t preId);
    void setPlayerLevel(std::int16_t level);
    void setVipLevel(std::uint8_t vip);
    void activeById(std::int32_t gid);

    // Widget hooks.
    void regist(GuideNotify* notify);
    void unregist(GuideNotify* notify);
    void checkNotify(GuideNotify* notify);
    GuideNotify* findNotify(std::int32_t functionId) const;

    // A step is done.
    void handleGuide(const std::shared_ptr<GuideItem>& item);
    void handleGuide(std::int32_t id);
    // Out mode: true when a following step was started.
    bool handleGuide(const std::shared_ptr<GuideItem>& item, platform::Node* eventReceiver,
                     const std::string& functionName, bool isOut);
    // Opens a waiting step's screen with a callback; false when there is no such step.
    bool activeGuideFromOutside(std::int32_t gid, platform::Node* eventReceiver, const std::string& functionName);
    // Runs the openings put off while the scene manager was loading.
    void processCachedFunctionGuide();

    // Feature states.
    void setFunctionStateByOnline(std::uint8_t state, std::int32_t functionId);
    void setFunctionState(std::int32_t functionId, std::uint8_t state, float duration);
    void setFunctionState(std::int32_t functionId, std::uint8_t state, float duration, bool isClientControl);
    std::uint8_t getFunctionState(GuideNotify* notify) const;
    std::uint8_t getFunctionState(std::int32_t functionId) const;

    void registHandle(HandleGuideListener* listener);
    void unregistHandle(HandleGuideListener* listener);

    // The first active step of that type whose function is not skipped, or none.
    std::shared_ptr<GuideItem> findNextOpration(std::uint8_t state, const std::vector<std::int32_t>& skip) const;
    void removeGuideItem(const std::shared_ptr<GuideItem>& item);

    // Whether a step's jump target ("id#n#m") names a screen of the screen table or a
    // function of the function table; the scene manager follows no other target.
    static bool isGuideTarget(const std::string& uid);
    // The scene manager's task-guide jump to a step's target when it is one of those; false
    // when there was nothing to follow ("" or "0") or the target was refused.
    static bool followUid(const std::string& uid);

    const StepList& items() const { return m_items; }
    const StepList& actives() const { return m_actives; }
    const std::vector<std::int32_t>& triggeredIds() const { return m_triggeredIds; }
    const std::map<std::int32_t, std::uint8_t>& functions() const { return m_functions; }
    bool isCached() const { return !m_cached.empty(); }

private:
    struct Cached {
        GuideNotify* notify = nullptr;
        std::shared_ptr<GuideItem> item;
    };

    GuideManager();

    void moveToActive();
    void checkGuide(const std::shared_ptr<GuideItem>& item);
    bool preOperationDone(const GuideItem& item) const;
    bool passedBefore(const GuideItem& item) const;
    void applyState(const std::shared_ptr<GuideItem>& item, GuideNotify* notify);
    void openGuideView(const std::shared_ptr<GuideItem>& item);
    void handleSteps(const std::shared_ptr<GuideItem>& item);
    void checkNext(std::int32_t id);
    void saveGuide(const GuideItem& item);
    void removeFrom(StepList& list, const std::shared_ptr<GuideItem>& item);
    void debug(const std::string& line) const;

    StepList m_items;
    StepList m_actives;
    StepList m_tempActiveList;
    std::vector<std::int32_t> m_triggeredIds;
    std::map<std::int32_t, std::uint8_t> m_functions;
    std::vector<GuideNotify*> m_notifies;
    std::vector<HandleGuideListener*> m_handleList;
    // The openings put off while the scene manager loads, in their order.
    std::deque<Cached> m_cached;
    // The saved step id this session resumed from: a level or VIP level does not run again a
    // step the player passed in an earlier session.
    std::optional<std::int32_t> m_resumedFrom;
    // Off until a developer switches it on; the scene manager switches it off when it wakes.
    bool mIsDebug = false;
    char _split1 = '\n';
    char _split2 = ',';
    TextSource m_source;
};

}  // namespace com::varn::manager::guide
