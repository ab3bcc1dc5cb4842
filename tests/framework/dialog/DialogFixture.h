/*
 * Gives each test a fresh dialog manager and turns the calls that dialogs make to the outside into
 * lines of text. SetUp wakes the scene manager and fills the prefab tables; a test then opens
 * dialogs through dm(), looks at them with view() or shown(), answers with press() and reads the
 * outcome in log. The manager, the scene manager and the shell hook are global, so they are
 * cleared at both ends of a test.
 */
#pragma once
// The framework test app with the dialog classes, the dialog host and the
// dialog templates of the game's assets, and a recording environment.

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkFixture.h"
#include "framework/dialog/DialogClasses.h"
#include "framework/dialog/DialogManager.h"
#include "framework/dialog/DialogViews.h"
#include "platform/sdk/DesktopSystemShell.h"

namespace tk::test {

using com::varn::manager::dialog::AbstractDialogView;
using com::varn::manager::dialog::DialogItem;
using com::varn::manager::dialog::DialogManager;
using com::varn::manager::dialog::DialogManageView;
using com::varn::manager::dialog::DialogType;

class RecordingEnvironment : public com::varn::manager::dialog::DialogEnvironment {
public:
    explicit RecordingEnvironment(std::vector<std::string>& log) : m_log(log) {}
    void sendConfirmation(std::uint8_t type, bool checked) override {
        // The type is a byte, but to_string turns it into an int, so type 4 is logged as the
        // digit: confirm 4 false.
        m_log.push_back("confirm " + std::to_string(type) + (checked ? " true" : " false"));
    }
    void sendConfirmationWithTarget(std::uint8_t type, bool checked, std::int32_t target) override {
        m_log.push_back("confirm " + std::to_string(type) + (checked ? " true " : " false ") + std::to_string(target));
    }
    void sendInquiresFight(std::int32_t user, std::uint8_t rerun) override {
        m_log.push_back("fight " + std::to_string(user) + " " + std::to_string(rerun));
    }
    void reLogin() override { m_log.push_back("relogin"); }
    void openRealNameVerification() override { m_log.push_back("realname"); }
    void quitApplication() override { m_log.push_back("quit"); }
    void createHighLight(int id, platform::Node*) override { m_log.push_back("highlight " + std::to_string(id)); }
    void closeHightLight(int id) override { m_log.push_back("close highlight " + std::to_string(id)); }

private:
    // Not owned: the vector must outlive the environment. DialogTest declares log before env, so
    // env's own reference goes first.
    std::vector<std::string>& m_log;
};

inline std::shared_ptr<com::oru::data::ComponentPrefabItem> componentRow(int id, const std::string& path) {
    auto row = std::make_shared<com::oru::data::ComponentPrefabItem>();
    row->setId(id);
    row->setPath(path);
    return row;
}

class DialogTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        com::varn::manager::dialog::registerDialogClasses(app->classes());
        // What an earlier test left in the globals is dropped before this test's environment goes
        // in.
        DialogManager::reset();
        com::varn::manager::ISceneManager::reset();
        env = std::make_shared<RecordingEnvironment>(log);
        com::varn::manager::dialog::DialogHooks::shell.install(&shell);
        DialogManager::instance().setEnvironment(env);
        sm = wake(0);
        // A fatal failure in SetUp keeps the test body from running, so tests may use sm without a
        // check.
        ASSERT_NE(sm, nullptr);
        // 50002 is the scene that hosts dialogs, which host() looks up; 50001 and 60001 are
        // screens the tests open by id.
        std::vector<std::shared_ptr<ScenePrefabItem>> rows{
            makeRow({50002, 10, false, false, true}, "Prefabs/dialog/DialogHost"), makeRow({50001, 9}),
            makeRow({60001, 1})};
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
        std::vector<std::shared_ptr<com::oru::data::ComponentPrefabItem>> templates;
        // The ids have to match what an item's ComponentId() yields, for example 7105 for a
        // message with an icon. An id without a row here has no template to show.
        for (auto [id, name] : std::vector<std::pair<int, std::string>>{
                 {2001, "Tip"}, {7101, "ConfirmDialogCheck"}, {7102, "ConfirmDialog"}, {7103, "ConfirmDialogSingle"},
                 {7104, "Message"}, {7105, "MessageIcon"}, {7107, "LevelUp"}, {7115, "RewardBox"},
                 {7118, "Trumpet"}, {7119, "TrumpetCountry"}})
            templates.push_back(componentRow(id, "Prefabs/dialog/" + name));
        com::oru::data::ComponentPrefabManager::Instance().setRows(std::move(templates));
    }
    void TearDown() override {
        // The hook points at a member of this fixture and must be cleared before the fixture goes.
        // The base class comes last because it set up the app first.
        com::varn::manager::dialog::DialogHooks::shell.reset();
        DialogManager::reset();
        com::varn::manager::ISceneManager::reset();
        FrameworkTest::TearDown();
    }

    DialogManager& dm() { return DialogManager::instance(); }
    // The loading state has two halves, a flag on the scene manager and a style in the
    // environment, and a test has to set them together.
    void setLoading(bool loading, int style = 0) {
        com::varn::manager::ISceneManager::Instance().IsLoading = loading;
        env->setLoadingType(style);
    }
    DialogManageView* host() { return sm->getSceneViewer<DialogManageView>(50002); }
    // Looked up anew on each call, because closing a dialog destroys its view. Do not keep the
    // pointer across press() or settle().
    AbstractDialogView* view() {
        DialogManageView* h = host();
        return h ? h->node().getComponentInChildren<AbstractDialogView>() : nullptr;
    }
    // The text of the dialog on show, or "" when none shows.
    std::string shown() {
        AbstractDialogView* v = view();
        // An item with empty content gives the same result as no dialog; use view() to tell them
        // apart.
        return v && v->DialogItem() ? v->DialogItem()->content : "";
    }
    // Presses a button of the dialog on show by name and lets the close run.
    void press(const char* method) {
        AbstractDialogView* v = view();
        // This leaves press() alone, not the calling test, which records the failure and carries
        // on.
        ASSERT_NE(v, nullptr) << "no dialog shows";
        platform::sendMessage(v->node(), method);
        settle();
    }
    void settle() {
        // Longer than the 0.3 s a dialog takes to close; the two frames after it let the next
        // waiting dialog come up.
        app->advance(0.4f);
        app->stepFrames(2);
    }

    std::vector<std::string> log;
    // The one host that web addresses may lead to in these tests.
    platform::sdk::DesktopSystemShell shell{platform::sdk::DesktopShellSettings{{"pay.example.com"}, false}};
    std::shared_ptr<RecordingEnvironment> env;
    SceneManager* sm = nullptr;
};

}  // namespace tk::test
