#pragma once
// tkclient --script: steps run against the live client, one JSON object a line (the forms are in
// the usage text). Steps run one a frame, in order, through the UI driver; a wait holds the
// steps after it for that much game time, a waitFor until a node is active (and, with a text,
// its label reads it) or its time-out has passed.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class App;
}
namespace platform::ui {
class Driver;
class UISystem;
}  // namespace platform::ui

namespace app {

struct ScriptStep {
    enum class Kind { Wait, WaitFor, Tap, Type, Back, Screenshot, Quit, Drag };
    Kind kind = Kind::Wait;
    int line = 0;          // 1-based line of the script
    double seconds = 0;    // wait; waitFor: the time-out
    std::string path;      // waitFor, tap, type
    std::string text;      // type; waitFor: what the node's label must read
    bool clear = false;    // type: the field's text goes first
    bool hasText = false;  // waitFor: the label's text counts too
    std::string to;        // drag: where the release lands
    std::string file;      // screenshot
};

// The steps of a script text; false with "line N: reason" for the first malformed line.
bool parseScript(std::string_view text, std::vector<ScriptStep>& steps, std::string* error);
// The same for a file; an unreadable file is an error too.
bool loadScript(const std::filesystem::path& file, std::vector<ScriptStep>& steps, std::string* error);

class ScriptRunner {
public:
    // Exit status of a run whose step failed.
    static constexpr int kStepFailed = 3;
    // The time-out of a waitFor that names none.
    static constexpr double kDefaultWaitForSeconds = 30;

    // The UI system and driver must outlive the runner.
    ScriptRunner(std::vector<ScriptStep> steps, platform::ui::UISystem& ui, platform::ui::Driver& driver);

    // Once a frame, before the frame runs: the next step, unless a wait, a waitFor or an action
    // under way holds it.
    void update();

    // Every step ran, or one failed.
    bool finished() const { return failed() || (m_next >= m_steps.size() && !m_pending && !m_waitingFor); }
    bool failed() const { return !m_error.empty(); }
    // "line N: reason" of the failed step.
    const std::string& error() const { return m_error; }

private:
    void run(const ScriptStep& step);
    void fail(const ScriptStep& step, const std::string& why);
    // False while the waitFor under way still holds the next steps.
    bool waitForDone();

    std::vector<ScriptStep> m_steps;
    platform::ui::UISystem& m_ui;
    platform::ui::Driver& m_driver;
    std::size_t m_next = 0;
    const ScriptStep* m_pending = nullptr;  // the tap or type under way
    double m_waitUntil = 0;
    bool m_waiting = false;
    const ScriptStep* m_waitingFor = nullptr;  // the waitFor under way
    double m_waitForUntil = 0;                 // its time-out, in unscaled game time
    std::string m_error;
};

}  // namespace app
