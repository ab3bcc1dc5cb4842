/*
 * Reads a script into a list of steps and plays them against the running UI, starting at most one
 * a frame. parseScript checks the whole text before anything runs, so a malformed line is found up
 * front and no half-read script is left. update holds back while a driver action, a wait or a
 * waitFor is under way, and otherwise passes the next step to run. Pointers to the step under way
 * lead into m_steps, which must therefore not change after construction. The first failure fills
 * m_error and stops the runner for good.
 */
#include "app/ScriptRunner.h"

#include "platform/core/AppSettings.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/App.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/lang/Json.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISystem.h"

namespace app {

namespace {

using platform::lang::Json;

// A name added here also needs its own branch in readStep: without one it falls to the last
// branch, which reads whatever is not back as quit. The list in the no-step message is kept by
// hand too.
constexpr const char* kActions[] = {"wait", "waitFor", "tap", "type", "back", "screenshot", "quit", "drag"};

// Stream formatting keeps messages short: 30 gives "30" and 0.5 gives "0.5", where std::to_string
// would print "30.000000".
std::string seconds(double s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

std::string_view trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

bool isAction(const std::string& key) {
    for (const char* a : kActions)
        if (key == a) return true;
    return false;
}

// One step from one line's object; the reason when it does not fit a form.
std::string readStep(const Json& json, ScriptStep& step) {
    if (!json.is_object()) return "a step is a JSON object";
    std::string action;
    for (const auto& [key, value] : json.items()) {
        if (isAction(key)) {
            if (!action.empty()) return "one step a line: \"" + action + "\" and \"" + key + "\"";
            action = key;
        } else if (key != "text" && key != "timeout" && key != "to" && key != "clear") {
            return "unknown key \"" + key + "\"";
        }
    }
    if (action.empty()) return "no step (wait, waitFor, tap, drag, type, back, screenshot or quit)";
    // A modifier on the wrong action is refused rather than ignored, so a misplaced key shows up
    // when the script is read, not as a step that quietly does less.
    if (json.contains("text") && action != "type" && action != "waitFor")
        return "\"text\" belongs to a type or waitFor step";
    if (json.contains("timeout") && action != "waitFor") return "\"timeout\" belongs to a waitFor step";
    if (json.contains("to") && action != "drag") return "\"to\" belongs to a drag step";
    if (json.contains("clear") && (action != "type" || !json["clear"].is_boolean()))
        return "\"clear\" (true or false) belongs to a type step";
    const Json& v = json[action];
    auto nonEmptyText = [&](std::string& out) {
        if (!v.is_string() || v.get<std::string>().empty()) return false;
        out = v.get<std::string>();
        return true;
    };
    if (action == "wait") {
        step.kind = ScriptStep::Kind::Wait;
        // An infinite wait would never end, hence the finite check. 0 is allowed here but not as a
        // time-out.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
            return "wait needs a number of seconds, 0 or more";
        step.seconds = v.get<double>();
    } else if (action == "waitFor") {
        step.kind = ScriptStep::Kind::WaitFor;
        if (!nonEmptyText(step.path)) return "waitFor needs a node path";
        step.seconds = ScriptRunner::kDefaultWaitForSeconds;
        if (json.contains("timeout")) {
            const Json& t = json["timeout"];
            if (!t.is_number() || !std::isfinite(t.get<double>()) || t.get<double>() <= 0)
                return "timeout needs a number of seconds above 0";
            step.seconds = t.get<double>();
        }
        if (json.contains("text")) {
            if (!json["text"].is_string()) return "a waitFor's \"text\" is a string";
            step.text = json["text"].get<std::string>();
            // Kept apart from the text itself so that "text": "" still asks for a label that reads
            // empty.
            step.hasText = true;
        }
    } else if (action == "tap") {
        step.kind = ScriptStep::Kind::Tap;
        if (!nonEmptyText(step.path)) return "tap needs a node path";
    } else if (action == "type") {
        step.kind = ScriptStep::Kind::Type;
        if (!nonEmptyText(step.path)) return "type needs a node path";
        if (!json.contains("text") || !json["text"].is_string()) return "type needs a \"text\"";
        step.text = json["text"].get<std::string>();
        step.clear = json.value("clear", false);
    } else if (action == "drag") {
        step.kind = ScriptStep::Kind::Drag;
        if (!nonEmptyText(step.path)) return "drag needs a node path";
        if (!json.contains("to") || !json["to"].is_string() || json["to"].get<std::string>().empty())
            return "drag needs a \"to\" node path";
        step.to = json["to"].get<std::string>();
    } else if (action == "screenshot") {
        step.kind = ScriptStep::Kind::Screenshot;
        if (!nonEmptyText(step.file)) return "screenshot needs a file name";
    } else {
        step.kind = action == "back" ? ScriptStep::Kind::Back : ScriptStep::Kind::Quit;
        if (!v.is_boolean() || !v.get<bool>()) return action + " takes true";
    }
    return {};
}

}  // namespace

bool parseScript(std::string_view text, std::vector<ScriptStep>& steps, std::string* error) {
    steps.clear();
    int line = 0;
    std::size_t begin = 0;
    // The <= is harmless at the end of the text: a last line without a newline sets begin past the
    // size and ends the loop. For "a\nb" (size 3) begin runs 0, 2, 4. A text ending in a newline
    // gives one more empty line, which is skipped.
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view content = trim(text.substr(begin, end - begin));
        begin = end + 1;
        // Counted before blank and '#' lines are skipped, so the numbers in messages match the
        // file.
        ++line;
        if (content.empty() || content.front() == '#') continue;
        std::string why;
        auto json = platform::lang::parseJson(content, nullptr, &why);
        ScriptStep step;
        step.line = line;
        if (json) why = readStep(*json, step);
        if (!why.empty()) {
            if (error) *error = "line " + std::to_string(line) + ": " + why;
            steps.clear();
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}

bool loadScript(const std::filesystem::path& file, std::vector<ScriptStep>& steps, std::string* error) {
    // A script is a few hundred short lines.
    constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;
    const std::string name = platform::cutForMessage(file.string());
    const auto read = platform::readRegularFile(file, kMaxScriptBytes);
    if (read.error == platform::FileReadError::TooLarge) {
        if (error) *error = "cannot read " + name + " (larger than " + std::to_string(kMaxScriptBytes) + " bytes)";
        return false;
    }
    if (!read.bytes) {
        if (error) *error = "cannot read " + name + " (not a readable file)";
        return false;
    }
    std::string why;
    // steps is first touched here, so a file that cannot be read leaves the caller's list as it
    // was, while a malformed one empties it.
    if (!parseScript(std::string(read.bytes->begin(), read.bytes->end()), steps, &why)) {
        // The reason may quote the line: a long one is cut.
        if (error) *error = name + ": " + platform::cutForMessage(why, 200);
        return false;
    }
    return true;
}

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, platform::ui::UISystem& ui, platform::ui::Driver& driver)
    : m_steps(std::move(steps)), m_ui(ui), m_driver(driver) {}

void ScriptRunner::fail(const ScriptStep& step, const std::string& why) {
    // The reason may quote the step's path or file: a long one is cut.
    m_error = "line " + std::to_string(step.line) + ": " + platform::cutForMessage(why, 400);
    m_pending = nullptr;
}

void ScriptRunner::update() {
    if (failed()) return;
    if (m_pending) {
        // run only starts a tap, type, drag or back. How it ended is known once the driver is no
        // longer busy, so its failure is read here, on a later call, and blamed on the step that
        // started it.
        if (m_driver.busy()) return;
        const ScriptStep& step = *m_pending;
        m_pending = nullptr;
        if (!m_driver.failure().empty()) {
            fail(step, m_driver.failure());
            return;
        }
    }
    if (m_waiting) {
        if (m_ui.app().clock().time() < m_waitUntil - 1e-9) return;
        m_waiting = false;
    }
    if (m_waitingFor && !waitForDone()) return;
    if (m_next >= m_steps.size()) return;
    run(m_steps[m_next++]);
}

bool ScriptRunner::waitForDone() {
    const ScriptStep& step = *m_waitingFor;
    const platform::Node* node = m_driver.find(step.path);
    const auto* label = node ? node->getComponent<platform::ui::Label>() : nullptr;
    const bool reads = !step.hasText || (label && label->text == step.text);
    if (node && node->activeInHierarchy() && reads) {
        m_waitingFor = nullptr;
        return true;
    }
    // Tested after the node, so one that turns up on the very frame the time runs out still
    // counts. The limit goes by the unscaled clock, unlike a plain wait.
    if (m_ui.app().clock().unscaledTime() < m_waitForUntil - 1e-9) return false;
    m_waitingFor = nullptr;
    // What is up instead tells a script's author which screen the road is really on.
    std::string shown;
    // Only the first part of the path is looked up: for "Canvas/Login/Ok" the active direct
    // children of "Canvas" are listed. Without a '/' find gives npos and substr takes the whole
    // path.
    if (const platform::Node* root = m_driver.find(step.path.substr(0, step.path.find('/'))))
        for (const platform::Node* child : root->children())
            if (child->activeInHierarchy()) shown += (shown.empty() ? "" : ", ") + child->name();
    // The cases go from missing to inactive to wrong text. The last is reached only when the step
    // asked for a text, since an active node without that demand would have passed above.
    std::string what;
    if (!node)
        what = "no node at " + platform::cutForMessage(step.path) + " after " + seconds(step.seconds) + " s";
    else if (!node->activeInHierarchy())
        what = "the node at " + platform::cutForMessage(step.path) + " is still inactive after " + seconds(step.seconds) + " s";
    else
        what = "the node at " + platform::cutForMessage(step.path) +
               (label ? " reads \"" + platform::cutForMessage(label->text, 200) + "\" instead of \""
                      : std::string(" has no label to read \"")) +
               platform::cutForMessage(step.text, 200) + "\" after " + seconds(step.seconds) + " s";
    fail(step, what +
                   "; shown: " + (shown.empty() ? "nothing" : shown));
    // False although the wait is over: the step after it must not start once m_error is set.
    return false;
}

void ScriptRunner::run(const ScriptStep& step) {
    std::string error;
    switch (step.kind) {
        case ScriptStep::Kind::Wait:
            // Fixed as a moment on the game clock, not counted in frames: a wait of 1.5 s begun at
            // 12 s ends at 13.5 s.
            m_waitUntil = m_ui.app().clock().time() + step.seconds;
            m_waiting = true;
            return;
        case ScriptStep::Kind::WaitFor:
            m_waitForUntil = m_ui.app().clock().unscaledTime() + step.seconds;
            m_waitingFor = &step;
            return;
        case ScriptStep::Kind::Tap:
            if (!m_driver.tap(step.path, &error)) return fail(step, error);
            m_pending = &step;
            return;
        case ScriptStep::Kind::Type:
            if (!m_driver.type(step.path, step.text, &error, step.clear)) return fail(step, error);
            m_pending = &step;
            return;
        case ScriptStep::Kind::Drag:
            if (!m_driver.drag(step.path, step.to, &error)) return fail(step, error);
            m_pending = &step;
            return;
        case ScriptStep::Kind::Back:
            if (!m_driver.back(&error)) return fail(step, error);
            m_pending = &step;
            return;
        case ScriptStep::Kind::Screenshot: {
            std::error_code ec;
            const std::filesystem::path file(step.file);
            // The error code only keeps create_directories from throwing; whether the step fails
            // is decided by the save alone. A bare file name has no folder to make.
            if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
            if (!m_ui.saveScreenshot(file, &error)) return fail(step, "cannot write screenshot " + step.file + ": " + error);
            platform::Log::info("script: screenshot " + step.file);
            return;
        }
        case ScriptStep::Kind::Quit:
            // Only a request: steps after it still run if update is called again before the app
            // stops.
            m_ui.app().requestQuit();
            return;
    }
}

}  // namespace app
