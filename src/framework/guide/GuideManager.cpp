/*
 * Takes tutorial steps from table line to finished step. Loading fills m_items; triggers mark
 * requirements there and collect complete steps in m_tempActiveList, from which moveToActive takes
 * them to m_actives and checkGuide acts on them. State steps are applied and leave the list,
 * pointer steps wait for their widget hook, and other types open a screen or queue while the scene
 * manager loads. Handling a step records its id and releases the steps that name it, so calls loop
 * back into the triggers. Load the table before triggering, since triggers search loaded steps.
 */
#include "framework/guide/GuideManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "framework/ManagerServices.h"
#include "framework/SceneManager.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ScenePrefabManager.h"
#include "startup/VersionManager.h"

namespace com::varn::manager::guide {

namespace {

// Types 0 to 3 are feature states and double as the value given to SetState, 4 and 11 are pointer
// steps, and any other type opens a screen. The dispatch code below relies on isState and
// isPointer for this, so a new type falls into the screen group unless it is added here.
constexpr std::uint8_t kLastStateType = 3;
constexpr std::uint8_t kArrowStep = 4;
constexpr std::uint8_t kFingerStep = 11;

bool isPointer(std::uint8_t type) { return type == kArrowStep || type == kFingerStep; }
bool isState(std::uint8_t type) { return type <= kLastStateType; }

// A line that does not read: the column, its text and what was wrong.
struct LineError {
    std::string what;
    std::size_t column = 0;
    std::string field;
    std::string label;
};

// Empty parts are kept, so column numbers hold when a field is blank: "a,,b" gives three parts and
// an empty text gives one. The parts are views into text, which has to outlive them.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Reads one decimal column into [low, high]; throws LineError.
std::int64_t number(const std::vector<std::string_view>& fields, std::size_t column, const char* label,
                    std::int64_t low, std::int64_t high) {
    // The raw text is kept for the error report while parsing uses the trimmed view. Trimming also
    // accepts the carriage return left on a last numeric column by CR LF line ends.
    const std::string_view raw = fields[column];
    std::string_view s = trim(raw);
    auto fail = [&](const std::string& what) {
        throw LineError{what, column, std::string(raw), label};
    };
    if (s.empty()) fail("empty number");
    // from_chars takes a minus sign but no plus sign, so a leading plus is dropped. A lone plus
    // leaves nothing and fails as not a number.
    if (s.front() == '+') s.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) fail("number out of range");
    // Parsing has to reach the end of the text: "12x" yields 12 but stops at the x and is refused.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) fail("not a number");
    // Checked before i32, i16 and byte narrow the value, so 300 in a byte column is an error and
    // does not turn into 44.
    if (value < low || value > high) fail("number out of range");
    return value;
}

std::int32_t i32(const std::vector<std::string_view>& f, std::size_t c, const char* label) {
    return static_cast<std::int32_t>(
        number(f, c, label, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
std::int16_t i16(const std::vector<std::string_view>& f, std::size_t c, const char* label) {
    return static_cast<std::int16_t>(
        number(f, c, label, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}
std::uint8_t byte(const std::vector<std::string_view>& f, std::size_t c, const char* label) {
    return static_cast<std::uint8_t>(number(f, c, label, 0, 255));
}

// Columns 0 to 19 must be present. Columns 20 and 21 are optional and keep their defaults when
// absent; 2 and 16 are not read.
constexpr std::size_t kRequiredFields = 20;

// One table line into a step.
std::shared_ptr<GuideItem> readLine(std::string_view line, char split) {
    const auto f = splitAt(line, split);
    if (f.size() < kRequiredFields)
        throw LineError{"only " + std::to_string(f.size()) + " fields", f.size(), "", ""};
    auto item = std::make_shared<GuideItem>();
    item->Id = i32(f, 0, "id-i32");
    item->OperationId = i32(f, 1, "OperationId-i32");
    const std::uint8_t taskState = byte(f, 3, "taskState-byte");
    item->Type = byte(f, 4, "type-byte");
    const std::int16_t level = i16(f, 5, "level-i16");
    const std::uint8_t vip = byte(f, 6, "vip-byte");
    const std::int32_t taskId = i32(f, 7, "taskID-i32");
    const std::int32_t generalId = i32(f, 8, "generalId-i32");
    const std::int32_t preId = i32(f, 9, "preId-i32");
    item->PreOperationId = i32(f, 10, "preOpId-i32");
    // An empty column leaves Message without a value. The text is not trimmed, so a single space
    // is a message.
    if (!f[11].empty()) item->Message = std::string(f[11]);
    item->Icon = i32(f, 12, "icon-i32");
    item->Postion = byte(f, 13, "position-byte");
    item->FinishOperationid = i32(f, 14, "finishOpId-i32");
    item->Uid = std::string(f[15]);
    item->IsSave = byte(f, 17, "isSave-byte");
    const std::uint8_t generalState = byte(f, 18, "generalState-byte");
    item->Delay = i32(f, 19, "delay-i32");
    // Read as a 32-bit number and cut to its low byte: 257 is stored as 1, where byte() would
    // refuse the line.
    if (f.size() > 20) item->IsFullMask = static_cast<std::uint8_t>(i32(f, 20, "fullMask-i32") & 0xFF);
    if (f.size() > 21) item->ControlFunctionId = i32(f, 21, "controlFunctionId-i32");
    // In this order, so that the state tests see the line's own quest and general ids.
    Condition& c = item->condition;
    c.setLevel(level);
    c.setVip(vip);
    c.setTaskId(taskId);
    c.setTaskState(taskState);
    c.setGeneralId(generalId);
    c.setGeneralState(generalState);
    c.setPreId(preId);
    return item;
}

bool contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Read afresh on each call and possibly null, so callers test the result before using it.
SceneManager* sceneListener() { return ISceneManager::Instance().SceneManager; }

}  // namespace

GuideManager::GuideManager() = default;

GuideManager& GuideManager::instance() {
    static GuideManager engine;
    return engine;
}

// Assigns over the one object, so references already taken from instance() stay usable.
void GuideManager::resetInstance() { instance() = GuideManager(); }

void GuideManager::debug(const std::string& line) const {
    if (mIsDebug) platform::Log::debug(line);
}

// ---- loading ---------------------------------------------------------------------------

void GuideManager::init() {
    // Hooks, listeners, separators and the text source survive a reload. m_resumedFrom has to go
    // with the steps, or passedBefore would hold back new steps up to the old saved id. With no
    // text the engine is left without steps, and triggers find nothing.
    m_cached.clear();
    m_functions.clear();
    m_triggeredIds.clear();
    m_tempActiveList.clear();
    m_actives.clear();
    m_items.clear();
    m_resumedFrom.reset();
    std::optional<std::string> text;
    if (m_source)
        text = m_source();
    else
        text = com::oru::data::VersionManager::Instance().GetResVersionText(kTableName, false);
    if (text && !text->empty()) loadOperation(*text);
}

// Steps are appended in line order to those already waiting; init is what clears the list first.
void GuideManager::loadOperation(std::string_view text) {
    // The first line that does not read (an empty one too) ends the loading: the steps before
    // it stay, it and every line after it are dropped.
    for (std::string_view line : splitAt(text, _split1)) {
        // Three lines with an unreadable second one leave one step. A final newline yields an
        // empty last part, which ends the loop here after the real lines have been read.
        try {
            m_items.push_back(readLine(line, _split2));
        } catch (const LineError& e) {
            if (mIsDebug)
                platform::Log::warning("Guide error:" + e.what + " / " + std::string(line) + "/clumn=" +
                                       std::to_string(e.column) + "/" + e.field + "/" + e.label);
            return;
        }
    }
}

// Steps up to gid replay their states in list order, so the last one wins. A later type 2 step
// whose function has no entry yet sets it to 0, hidden until that step comes. With gid 5, a type 1
// step 3 for function 7 gives 1, and a type 2 step 9 for function 8 gives 0. Steps that have left
// m_items are not counted, so this belongs before the triggers. Hooks are not told here.
void GuideManager::initFunctionState(std::int32_t gid) {
    m_functions.clear();
    for (const auto& item : m_items) {
        if (item->Id > gid) {
            if (item->Type == 2 && !m_functions.contains(item->OperationId)) m_functions[item->OperationId] = 0;
        } else if (isState(item->Type)) {
            m_functions[item->OperationId] = item->Type;
        }
    }
}

// Releases at most one step. With saved id 5, step 4 is skipped as passed, step 6 with preId 5 is
// taken, and a step with preId 6 goes on waiting. Writing 0 raises the previous-step flag; if
// other requirements are open, the step stays in m_items for a later trigger.
void GuideManager::loginSetPreId(std::int32_t preId) {
    m_resumedFrom = preId;
    for (const auto& item : m_items) {
        const std::int32_t wanted = item->condition.preId();
        if (item->Id <= preId || wanted == 0 || wanted > preId) continue;
        item->condition.setPreId(0);
        debug("loginSetPreId::" + item->ToString());
        if (item->condition.IsActive()) {
            debug("active=" + item->ToString());
            m_tempActiveList.push_back(item);
            moveToActive();
        }
        return;
    }
}

// ---- activation ------------------------------------------------------------------------

void GuideManager::setTask(std::int32_t taskId, std::uint8_t state) {
    debug("setTask::::::taskId:" + std::to_string(taskId) + " / state:" + std::to_string(state));
    for (const auto& item : m_items) {
        Condition& c = item->condition;
        // Both id and state must match exactly; a later state of the same quest does not stand in
        // for an earlier one.
        if (c.taskId() != taskId || c.taskState() != state) continue;
        c.SetActive2(Condition::CI_TASK_ID);
        if (c.SetActive(Condition::CI_TASK_STATE)) m_tempActiveList.push_back(item);
    }
    // Leaves before the clean-up below, so a quest change that completes no step removes no active
    // step either.
    if (m_tempActiveList.empty()) return;
    // Active steps that wait for an earlier quest, and whose own id is below this quest's, are
    // left behind by this one.
    std::erase_if(m_actives, [taskId](const std::shared_ptr<GuideItem>& a) {
        // Quest 30 drops an active step with id 12 that waited for quest 20. It keeps a step with
        // id 45, and one with no quest.
        const std::int32_t quest = a->condition.taskId();
        return quest > 0 && quest < taskId && a->Id < taskId;
    });
    moveToActive();
}

void GuideManager::setGeneralId(std::int32_t generalId, std::uint8_t generalState) {
    // Runs even when no step matches, unlike the clean-up in setTask. General 8 drops active steps
    // that waited for generals 1 to 7; steps with general 0 stay.
    std::erase_if(m_actives, [generalId](const std::shared_ptr<GuideItem>& a) {
        const std::int32_t general = a->condition.generalId();
        return general > 0 && general < generalId;
    });
    for (const auto& item : m_items) {
        Condition& c = item->condition;
        if (c.generalId() != generalId || c.generalState() != generalState) continue;
        c.SetActive2(Condition::CI_GENERAL_ID);
        if (c.SetActive(Condition::CI_GENERAL_PASS)) m_tempActiveList.push_back(item);
    }
    moveToActive();
}

// Matches the exact id and skips steps whose flag is already up. handleSteps calls this with the
// finished id, so finishing step 12 releases those with preId 12.
void GuideManager::setPreId(std::int32_t preId) {
    for (const auto& item : m_items) {
        Condition& c = item->condition;
        if (c.GetActive(Condition::CI_PRE_ID) || c.preId() != preId) continue;
        if (c.SetActive(Condition::CI_PRE_ID)) m_tempActiveList.push_back(item);
    }
    moveToActive();
}

// The level is a minimum: reaching 12 also meets a requirement of 10, so skipped levels lose no
// step. A step with other open requirements keeps the raised flag and waits for them.
void GuideManager::setPlayerLevel(std::int16_t level) {
    for (const auto& item : m_items) {
        Condition& c = item->condition;
        if (c.GetActive(Condition::CI_LEVEL) || c.level() > level || passedBefore(*item)) continue;
        if (c.SetActive(Condition::CI_LEVEL)) m_tempActiveList.push_back(item);
    }
    moveToActive();
}

// Works like setPlayerLevel, with the VIP level as the minimum.
void GuideManager::setVipLevel(std::uint8_t vip) {
    for (const auto& item : m_items) {
        Condition& c = item->condition;
        if (c.GetActive(Condition::CI_VIP) || c.vip() > vip || passedBefore(*item)) continue;
        if (c.SetActive(Condition::CI_VIP)) m_tempActiveList.push_back(item);
    }
    moveToActive();
}

void GuideManager::activeById(std::int32_t gid) {
    for (const auto& item : m_items) {
        // Stops at the first larger id, so it counts on table lines in ascending id order.
        // Requirements are not looked at, but checkGuide still holds a step back until its
        // PreOperationId is done.
        if (item->Id > gid) break;
        m_tempActiveList.push_back(item);
    }
    moveToActive();
}

void GuideManager::moveToActive() {
    if (m_tempActiveList.empty()) return;
    // A step that acts may start another trigger: the scratch list is taken first.
    StepList collected;
    collected.swap(m_tempActiveList);
    // All collected steps change lists before any of them acts, so a trigger started by the first
    // one no longer finds the others in m_items.
    for (const auto& item : collected) {
        m_actives.push_back(item);
        removeFrom(m_items, item);
    }
    // An earlier step's action may have handled or dropped a later one, so only steps still active
    // are acted on.
    for (const auto& item : collected)
        if (std::find(m_actives.begin(), m_actives.end(), item) != m_actives.end()) checkGuide(item);
}

// After resuming from 5, steps up to 5 count as passed and step 6 does not. Without a resume
// nothing does.
bool GuideManager::passedBefore(const GuideItem& item) const { return m_resumedFrom && item.Id <= *m_resumedFrom; }

bool GuideManager::preOperationDone(const GuideItem& item) const {
    return item.PreOperationId == 0 || contains(m_triggeredIds, item.PreOperationId);
}

// A step whose earlier operation is not done stays in m_actives; checkNext or checkNotify picks it
// up later. A pointer step without a registered hook waits there too and is handed over when the
// hook registers.
void GuideManager::checkGuide(const std::shared_ptr<GuideItem>& item) {
    if (!preOperationDone(*item)) return;
    GuideNotify* notify = findNotify(item->OperationId);
    if (isState(item->Type)) {
        removeFrom(m_actives, item);
        applyState(item, notify);
    } else if (isPointer(item->Type)) {
        if (notify) notify->setGuideItem(item);
    } else {
        openGuideView(item);
    }
}

// The table is written before the hook is told, so a hook that asks for its state in SetState
// reads the new one. With no hook the entry remains, and checkNotify delivers it on registration.
void GuideManager::applyState(const std::shared_ptr<GuideItem>& item, GuideNotify* notify) {
    if (item->IsSave == 1) saveGuide(*item);
    m_functions[item->OperationId] = item->Type;
    if (notify) notify->SetState(item->Type);
}

void GuideManager::openGuideView(const std::shared_ptr<GuideItem>& item) {
    ISceneManager& holder = ISceneManager::Instance();
    // No screen is opened during loading. The step is queued and the flag raised, and
    // processCachedFunctionGuide opens it later.
    if (holder.IsLoading) {
        m_cached.push_back({nullptr, item});
        holder.IsCallBackFunctionManagerByLoaded = true;
        return;
    }
    if (SceneManager* sm = sceneListener()) sm->activeGuideView(item, nullptr);
}

void GuideManager::processCachedFunctionGuide() {
    ISceneManager& holder = ISceneManager::Instance();
    if (m_cached.empty()) return;
    // Lowered before the openings because one of them may queue another step and raise it again.
    // It is raised at the end if anything is still queued.
    holder.IsCallBackFunctionManagerByLoaded = false;
    // One after another; a screen that starts loading again holds the rest back.
    while (!m_cached.empty() && !holder.IsLoading) {
        Cached next = m_cached.front();
        // Taken off the queue before it is opened, so a nested call cannot open it a second time.
        m_cached.pop_front();
        if (next.notify)
            next.notify->setGuideItem(next.item);
        else if (SceneManager* sm = sceneListener())
            sm->activeGuideView(next.item, nullptr, "", false);
    }
    if (!m_cached.empty()) holder.IsCallBackFunctionManagerByLoaded = true;
}

// ---- widget hooks ----------------------------------------------------------------------

void GuideManager::regist(GuideNotify* notify) {
    if (!notify) return;
    if (std::find(m_notifies.begin(), m_notifies.end(), notify) == m_notifies.end()) {
        notify->regist();
        m_notifies.push_back(notify);
    }
    checkNotify(notify);
}

void GuideManager::unregist(GuideNotify* notify) {
    auto it = std::find(m_notifies.begin(), m_notifies.end(), notify);
    if (it == m_notifies.end()) return;
    notify->unregist();
    m_notifies.erase(it);
    for (Cached& c : m_cached)
        if (c.notify == notify) c.notify = nullptr;
}

// Brings a hook up to date: first the recorded state, then the first active step for its function
// that is ready. A pointer or screen step ends the search.
void GuideManager::checkNotify(GuideNotify* notify) {
    if (!notify) return;
    const std::int32_t functionId = notify->getFunctionId();
    if (auto it = m_functions.find(functionId); it != m_functions.end()) notify->SetState(it->second);
    if (m_actives.empty()) return;
    for (const auto& item : m_actives) {
        if (item->OperationId != functionId || !preOperationDone(*item)) continue;
        // Holds the step by value, since item refers into m_actives and would dangle once the step
        // is removed.
        const std::shared_ptr<GuideItem> step = item;
        if (isState(step->Type)) {
            removeFrom(m_actives, step);
            applyState(step, notify);
            // The applied step has left the list, so the nested call looks for the next one. An
            // active type 1 step followed by a type 4 step gives the hook its state and then the
            // pointer.
            checkNotify(notify);
        } else if (isPointer(step->Type)) {
            notify->setGuideItem(step);
        } else {
            openGuideView(step);
        }
        return;
    }
}

// If several hooks share a function id, the one registered first gets the engine's calls.
GuideNotify* GuideManager::findNotify(std::int32_t functionId) const {
    for (GuideNotify* n : m_notifies)
        if (n->getFunctionId() == functionId) return n;
    return nullptr;
}

// ---- handling --------------------------------------------------------------------------

void GuideManager::handleSteps(const std::shared_ptr<GuideItem>& item) {
    removeFrom(m_actives, item);
    if (!contains(m_triggeredIds, item->Id)) m_triggeredIds.push_back(item->Id);
    setPreId(item->Id);
    if (item->IsSave == 1) saveGuide(*item);
    // A listener may add or remove listeners while being told. The copy keeps the loop valid, and
    // the lookup skips those removed meanwhile; added ones hear of the next step.
    const std::vector<HandleGuideListener*> listeners = m_handleList;
    for (HandleGuideListener* l : listeners)
        if (std::find(m_handleList.begin(), m_handleList.end(), l) != m_handleList.end()) l->handleGuide(item->Id);
}

void GuideManager::handleGuide(const std::shared_ptr<GuideItem>& item) {
    if (!item) return;
    handleSteps(item);
    checkNext(item->Id);
}

void GuideManager::handleGuide(std::int32_t id) {
    for (const auto& item : m_actives)
        if (item->Id == id) {
            // The copy is needed because handleSteps erases the entry item refers to. Returning
            // straight away also avoids going on with a changed list.
            const std::shared_ptr<GuideItem> step = item;
            handleGuide(step);
            return;
        }
}

// Acts on active steps that were held back by id as their PreOperationId. It walks a copy, as
// hooks and screens may change m_actives, and removes the applied state steps at the end.
void GuideManager::checkNext(std::int32_t id) {
    const StepList walk = m_actives;
    StepList applied;
    for (const auto& item : walk) {
        if (item->PreOperationId != id) continue;
        GuideNotify* notify = findNotify(item->OperationId);
        if (isState(item->Type)) {
            applyState(item, notify);
            applied.push_back(item);
        } else if (isPointer(item->Type)) {
            if (notify) notify->setGuideItem(item);
        } else {
            openGuideView(item);
        }
    }
    for (const auto& item : applied) removeFrom(m_actives, item);
}

// Looks for following steps among the waiting ones, whatever their requirements, and passes the
// receiver, function name and isOut to their screens. The result says whether a waiting step names
// item in PreOperationId; a pointer step counts even when no hook is there to show it.
bool GuideManager::handleGuide(const std::shared_ptr<GuideItem>& item, platform::Node* eventReceiver,
                               const std::string& functionName, bool isOut) {
    if (!item) return false;
    handleSteps(item);
    bool matched = false;
    // A copy, since opening a screen may start a trigger that moves steps out of m_items.
    const StepList walk = m_items;
    StepList applied;
    for (const auto& step : walk) {
        if (step->PreOperationId != item->Id) continue;
        matched = true;
        GuideNotify* notify = findNotify(step->OperationId);
        if (isState(step->Type)) {
            applyState(step, notify);
            applied.push_back(step);
        } else if (notify && isPointer(step->Type)) {
            notify->setGuideItem(step);
        } else if (!isPointer(step->Type)) {
            if (SceneManager* sm = sceneListener()) sm->activeGuideView(step, eventReceiver, functionName, isOut);
        }
    }
    // A state step applied here is done: it leaves the waiting list, so a later trigger
    // neither applies nor saves it again.
    for (const auto& step : applied) removeFrom(m_items, step);
    return matched;
}

// Opens the step without checking its requirements and leaves it in m_items. A step that is
// already active is not found, and without a scene manager the result is false.
bool GuideManager::activeGuideFromOutside(std::int32_t gid, platform::Node* eventReceiver,
                                          const std::string& functionName) {
    if (m_items.empty()) return false;
    for (const auto& item : m_items) {
        if (item->Id != gid) continue;
        SceneManager* sm = sceneListener();
        if (!sm) return false;
        const std::shared_ptr<GuideItem> step = item;
        sm->activeGuideView(step, eventReceiver, functionName, true);
        return true;
    }
    return false;
}

// ---- feature states --------------------------------------------------------------------

void GuideManager::setFunctionStateByOnline(std::uint8_t state, std::int32_t functionId) {
    // Recorded as well as shown, so a hook that registers later still gets this state.
    m_functions[functionId] = state;
    if (GuideNotify* n = findNotify(functionId)) n->SetState(state);
}

// Reaches the hook alone. The table keeps its value, so getFunctionState does not report this
// change, and without a hook the call does nothing.
void GuideManager::setFunctionState(std::int32_t functionId, std::uint8_t state, float duration) {
    if (GuideNotify* n = findNotify(functionId)) n->SetState(state, duration);
}

void GuideManager::setFunctionState(std::int32_t functionId, std::uint8_t state, float duration,
                                    bool isClientControl) {
    if (GuideNotify* n = findNotify(functionId)) n->SetState(state, duration, isClientControl);
}

std::uint8_t GuideManager::getFunctionState(GuideNotify* notify) const {
    return notify ? getFunctionState(notify->getFunctionId()) : kNoState;
}

// kNoState keeps a function without an entry apart from one recorded as 0, which is hidden.
std::uint8_t GuideManager::getFunctionState(std::int32_t functionId) const {
    auto it = m_functions.find(functionId);
    return it == m_functions.end() ? kNoState : it->second;
}

void GuideManager::registHandle(HandleGuideListener* listener) {
    if (listener && std::find(m_handleList.begin(), m_handleList.end(), listener) == m_handleList.end())
        m_handleList.push_back(listener);
}

void GuideManager::unregistHandle(HandleGuideListener* listener) { std::erase(m_handleList, listener); }

std::shared_ptr<GuideItem> GuideManager::findNextOpration(std::uint8_t state,
                                                          const std::vector<std::int32_t>& skip) const {
    for (const auto& item : m_actives)
        if (item->Type == state && !contains(skip, item->OperationId)) return item;
    return nullptr;
}

void GuideManager::removeGuideItem(const std::shared_ptr<GuideItem>& item) { removeFrom(m_actives, item); }

// Compares pointers, not ids, so it removes that very step object; a step not in the list is no
// error.
void GuideManager::removeFrom(StepList& list, const std::shared_ptr<GuideItem>& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

// ---- progress and targets --------------------------------------------------------------

void GuideManager::saveGuide(const GuideItem& item) {
    com::varn::io::RequestHelper::SendOprationRequest(kSaveType, item.OperationId, item.Id);
}

bool GuideManager::isGuideTarget(const std::string& uid) {
    if (uid.empty() || uid == "0") return false;
    // Just the part before the first '#' is tested: "12#3#4" gives 12. Without a '#' the whole
    // text is taken, because find then returns npos.
    const std::string_view first = trim(std::string_view(uid).substr(0, uid.find('#')));
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), id);
    if (ec != std::errc() || end != first.data() + first.size() || first.empty()) return false;
    if (com::oru::data::ScenePrefabManager::Instance().GetItem(screens::baseId(id))) return true;
    // The function hook may be unset; the screen table then decides alone.
    IManagerFunctionHook* functions = ManagerHooks::functions;
    return functions && functions->IsFunction(id);
}

bool GuideManager::followUid(const std::string& uid) {
    if (uid.empty() || uid == "0") return false;
    // HasInstance is asked first, so Instance is not called when there is no scene manager.
    SceneManager* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr;
    if (!sm) return false;
    if (!isGuideTarget(uid)) {
        platform::Log::warning("GuideManager:::a step's target names no screen or function: " + uid);
        return false;
    }
    // The whole target goes on, including the parts after '#' that isGuideTarget did not look at.
    sm->GetTaskGuide(uid);
    return true;
}

}  // namespace com::varn::manager::guide
