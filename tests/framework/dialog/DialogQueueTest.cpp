/*
 * Drives the dialog manager by direct calls and by server messages, and checks what shows, what
 * waits and what is sent back. Items go into one of two queues, read with items() and notices();
 * pop() and popNotice() bring the next one up when nothing holds it. Loading, the skip flag and a
 * dialog already on show hold items back, while a system message goes ahead of them. Answers given
 * with press() end up as lines in log.
 */
#include <thread>

#include "framework/dialog/DialogFixture.h"
#include "protocol/rules/account/DialogRules.h"

namespace tk::test {
namespace {

using com::varn::messages::ConfirmmationResponse;
using com::varn::messages::WarningResponse;

// A receiver of dialog callbacks and remote commands.
class Probe : public platform::Component {
    TK_MESSAGES(Probe, platform::Component) {
        t.on("OnYes", &Probe::onYes);
        t.on("OnNo", &Probe::onNo);
        t.on("OnCommand", &Probe::onCommand);
        t.on("OnPlain", &Probe::onPlain);
        // Registered like the others, so it could be reached by name. When the remote command test
        // sees no call, the refusal comes from the command list and not from a missing method.
        t.on("Other", &Probe::onOther);
    }
    // Not owned, and used by the handlers without a check, so it must be set before a message
    // arrives; probe() does this.
    std::vector<std::string>* calls = nullptr;
    void onYes(int v) { calls->push_back("yes " + std::to_string(v)); }
    void onNo() { calls->push_back("no"); }
    void onCommand(int v) { calls->push_back("command " + std::to_string(v)); }
    void onPlain() { calls->push_back("plain"); }
    void onOther(int v) { calls->push_back("other " + std::to_string(v)); }
};

class DialogQueue : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        app->classes().add<Probe>("Probe");
    }
    Probe& probe(const char* name) {
        auto& p = app->scene().createRoot(name).addComponent<Probe>();
        p.calls = &log;
        return p;
    }
};

TEST_F(DialogQueue, DuplicatesAreDroppedWhileWaitingAndShownAgainLater) {
    // Loading keeps items in the queue, where they can be counted.
    setLoading(true);
    dm().OpenDialog("出征?");
    dm().OpenDialog("出征?");
    dm().OpenDialog("出征?", false, 1, 7);  // another confirm type is another item
    // Three calls, two items: the second equals the first, the third differs by its confirm type
    // 7.
    EXPECT_EQ(dm().items().size(), 2u);
    EXPECT_EQ(host(), nullptr) << "held while loading";
    EXPECT_TRUE(env->callbackDialogManagerByLoaded());

    setLoading(false);
    // The test ends loading by setting the flags, then calls pop() itself to start the queue.
    dm().pop();
    EXPECT_EQ(shown(), "出征?");
    press("OnCanel");
    EXPECT_EQ(shown(), "出征?") << "the second item follows when the first closes";
    press("OnCanel");
    EXPECT_EQ(host(), nullptr);

    // A duplicate is judged against what is still there, not against what was shown before.
    dm().OpenDialog("出征?");
    EXPECT_EQ(shown(), "出征?") << "shown again once the first has gone";
}

TEST_F(DialogQueue, AfterLoadingTheMessageShowsBeforeTheDialog) {
    setLoading(true, 0);
    dm().OpenDialog("确认购买?");
    // Opened second but shown first: the message overtakes the dialog that has been waiting.
    dm().OpenMessage("购买成功");
    EXPECT_EQ(host(), nullptr);

    setLoading(false);
    dm().pop();
    EXPECT_EQ(shown(), "购买成功");
    EXPECT_EQ(dm().items().size(), 1u) << "one at a time";
    app->advance(1.0f);  // the message closes itself after 1 s
    settle();
    EXPECT_EQ(shown(), "确认购买?");
}

TEST_F(DialogQueue, LoadingStylesOneAndTwoLetDialogsThrough) {
    const struct {
        int style;
        bool shows;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {8, false}};
    for (const auto& c : cases) {
        setLoading(true, c.style);
        dm().OpenMessage("style " + std::to_string(c.style));
        EXPECT_EQ(host() != nullptr, c.shows) << c.style;
        // Rows share one manager, so the held message and any open host are removed before the
        // next style is tried.
        dm().clear();
        if (host()) sm->RemoveScene(50002);
        app->stepFrames(1);
    }
}

TEST_F(DialogQueue, SkipFlagHoldsDialogsUntilCleared) {
    env->setSkipDialog(true);
    dm().OpenDialog("剧情之后");
    // Held, not dropped: the item must still be there for the pop() below.
    EXPECT_EQ(host(), nullptr);
    env->setSkipDialog(false);
    dm().pop();
    EXPECT_EQ(shown(), "剧情之后");
}

TEST_F(DialogQueue, SystemMessagePreemptsAndTheDisplacedDialogComesBack) {
    dm().OpenDialog("普通对话");
    ASSERT_EQ(shown(), "普通对话");
    // Opens the loading screen, so that there is something for the system message to close.
    ASSERT_NE(sm->loadScene(50001), nullptr);
    setLoading(true, 0);

    // The last argument marks a system message. It shows although loading style 0 holds ordinary
    // dialogs, and the dialog it pushes aside returns to the queue.
    dm().OpenDialog("服务器维护", false, 0, 0, std::nullopt, true);
    EXPECT_EQ(shown(), "服务器维护");
    EXPECT_EQ(sm->getSceneViewer(50001), nullptr) << "the loading screen closes";
    ASSERT_EQ(dm().items().size(), 1u);
    EXPECT_EQ(dm().items()[0]->content, "普通对话");

    setLoading(false);
    app->stepFrames(1);  // the displaced host goes; the system message stays
    EXPECT_EQ(shown(), "服务器维护");
    press("OnApply");
    EXPECT_EQ(shown(), "普通对话");
}

// What a system message does to the dialog on show, by the state of that dialog.
TEST_F(DialogQueue, SystemMessageOverEachKindOfDialogOnShow) {
    // Decides the fate of the displaced dialog: Waiting still needs an answer and is queued again,
    // the three states that are closing are finished and dropped, and SystemMessage is not
    // displaced at all.
    enum class OnShow { Waiting, Answered, Cancelled, MessageClosing, SystemMessage };
    // The confirm type tells the senders apart in the answers: 4 is the ordinary dialog, 8 the
    // system message already on show, 9 the one that arrives. Cancelling sends nothing, so that
    // row lists 9 alone.
    const struct Case {
        const char* name;
        OnShow before;
        std::vector<std::string> queuedAfter;  // what waits once the system message arrived
        std::vector<std::string> shownInTurn;  // what shows, answering each with its confirm
        std::vector<std::string> answers;      // what was sent, first dialog included
    } cases[] = {
        {"a dialog waiting for its answer comes back after", OnShow::Waiting, {"普通对话"},
         {"服务器维护", "普通对话"}, {"confirm 9 false", "confirm 4 false"}},
        {"a dialog answered and closing is not shown again", OnShow::Answered, {}, {"服务器维护"},
         {"confirm 4 false", "confirm 9 false"}},
        {"a dialog cancelled and closing is not shown again", OnShow::Cancelled, {}, {"服务器维护"},
         {"confirm 9 false"}},
        {"a message fading out is not shown again", OnShow::MessageClosing, {}, {"服务器维护"},
         {"confirm 9 false"}},
        {"a system message on show keeps its place; the next waits", OnShow::SystemMessage, {"服务器维护"},
         {"停服公告", "服务器维护"}, {"confirm 8 false", "confirm 9 false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        switch (c.before) {
        case OnShow::SystemMessage: dm().OpenDialog("停服公告", false, 1, 8, std::nullopt, true); break;
        case OnShow::MessageClosing: dm().OpenMessage("获得铜钱"); break;
        default: dm().OpenDialog("普通对话", false, 1, 4); break;
        }
        ASSERT_NE(view(), nullptr);
        // Sent directly and not through press(), which would wait until the close is over. The
        // dialog has to be answered but still on show.
        if (c.before == OnShow::Answered) platform::sendMessage(view()->node(), "OnApply");
        if (c.before == OnShow::Cancelled) platform::sendMessage(view()->node(), "OnCanel");
        if (c.before == OnShow::MessageClosing) app->advance(1.1f);  // past its 1 s, inside the 0.3 s close
        ASSERT_NE(view(), nullptr) << "still on show";

        dm().OpenDialog("服务器维护", false, 1, 9, std::nullopt, true);
        std::vector<std::string> queued;
        for (const auto& item : dm().items()) queued.push_back(item->content);
        EXPECT_EQ(queued, c.queuedAfter);
        // The hosts settle and stay: nothing changes places from frame to frame.
        const std::string first = shown();
        for (int frame = 0; frame < 10; ++frame) {
            app->stepFrames(1);
            ASSERT_EQ(shown(), first) << "frame " << frame;
        }

        std::vector<std::string> inTurn;
        // The longest row shows two dialogs; the limit of four ends the loop if one keeps coming
        // back.
        for (int i = 0; i < 4 && view(); ++i) {
            inTurn.push_back(shown());
            press("OnApply");
        }
        EXPECT_EQ(inTurn, c.shownInTurn);
        EXPECT_EQ(log, c.answers);
        EXPECT_EQ(host(), nullptr);
        EXPECT_TRUE(dm().items().empty());
    }
}

TEST_F(DialogQueue, WarningTypesMapToTheirQueues) {
    // With loading on, the items stay queued and their type can be read.
    setLoading(true);
    const struct {
        int type;
        bool notice;
        DialogType dialogType;
    } cases[] = {{2, true, DialogType::Notice},       {7, true, DialogType::Trumpet},
                 {69, true, DialogType::TrumpetCountry}, {253, false, DialogType::Dialog},
                 {254, false, DialogType::Dialog},    {0, false, DialogType::Message},
                 {6, false, DialogType::Message}};
    for (const auto& c : cases) {
        dm().clear();
        auto w = std::make_shared<WarningResponse>();
        w->setType(static_cast<uint8_t>(c.type));
        w->setWarningContent("内容");
        dm().setWarning(w);
        const auto list = c.notice ? dm().notices() : dm().items();
        ASSERT_EQ(list.size(), 1u) << c.type;
        EXPECT_EQ(list[0]->dialogType, c.dialogType) << c.type;
        // Looks at the other queue: a warning must land in one of them, not in both.
        EXPECT_TRUE((c.notice ? dm().items() : dm().notices()).empty()) << c.type;
    }

    dm().clear();
    auto w = std::make_shared<WarningResponse>();
    w->setType(0);
    w->setWarningContent("图标");
    // An icon changes the template to 7105, and self_closing set to false reaches the item as
    // isAutoClose.
    w->setIcon("10084");
    w->setSelf_closing(false);
    dm().setWarning(w);
    ASSERT_EQ(dm().items().size(), 1u);
    EXPECT_FALSE(dm().items()[0]->isAutoClose);
    EXPECT_EQ(dm().items()[0]->ComponentId(), 7105);
}

// Stands in for the notice display. It keeps what it is given as being on show until the test
// clears the list, so a test decides when a notice ends.
class FakeNoticeHost : public com::varn::manager::dialog::INoticeHost {
public:
    bool IsPlay() const override { return !shown.empty(); }
    bool IsFindDialogItemByType(DialogType type) const override {
        for (const auto& s : shown)
            if (s->dialogType == type) return true;
        return false;
    }
    void OpenDialog(const com::varn::manager::dialog::DialogItemPtr& item) override { shown.push_back(item); }
    std::vector<com::varn::manager::dialog::DialogItemPtr> shown;
};

TEST_F(DialogQueue, NoticeOfAKindOnShowHoldsTheNextOfThatKindOnly) {
    FakeNoticeHost notices;
    env->setNoticeHost(&notices);
    auto warn = [&](uint8_t type, const char* text) {
        auto w = std::make_shared<WarningResponse>();
        w->setType(type);
        w->setWarningContent(text);
        dm().setWarning(w);
    };
    // The first notice goes straight to the host. The second finds one of its type on show and
    // stays queued.
    warn(2, "公告一");
    warn(2, "公告二");
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(dm().notices().size(), 1u) << "the second notice waits";
    // The trumpet overtakes the waiting notice, because the hold applies per type and no trumpet
    // is on show.
    warn(7, "喇叭");
    ASSERT_EQ(notices.shown.size(), 2u) << "a trumpet shows next to the notice on show";
    EXPECT_EQ(notices.shown[1]->dialogType, DialogType::Trumpet);
    EXPECT_EQ(dm().notices().size(), 1u);
    notices.shown.clear();  // the host's notices end
    dm().popNotice();
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0]->content, "公告二");
    // The host is a local and the environment outlives this body, so the pointer is taken back
    // before the return.
    env->setNoticeHost(nullptr);
}

TEST_F(DialogQueue, RemoteCommandsCallOnlyListedHandlers) {
    probe("Target");
    // Each entry names an object, a component class and a method. The content from the server
    // carries the object and the method, and a call runs if the list has that pair.
    dm().setRemoteCommands({{"Target", "Probe", "OnCommand"}, {"Target", "Probe", "OnPlain"}});
    // The content is split at #. Types 9993 and 9992 need three parts, the last a number:
    // Target#OnCommand#12 calls OnCommand with 12. Type 9990 takes two parts and passes no value.
    const struct {
        int functionType;
        const char* content;
        const char* expected;  // "" = nothing runs
    } cases[] = {
        {9993, "Target#OnCommand#12", "command 12"},
        {9992, "Target#OnCommand#7", "command 7"},
        {9990, "Target#OnPlain", "plain"},
        {9993, "Target#OnCommand", ""},           // a part is missing
        {9993, "Target#OnCommand#x", ""},         // not a number
        {9993, "Target#Other#1", ""},             // the method is not listed
        {9993, "Nobody#OnCommand#1", ""},         // the object is not listed
        {9995, "Target#OnPlain#Probe", ""},       // class names from the server are never resolved
    };
    for (const auto& c : cases) {
        log.clear();
        auto w = std::make_shared<WarningResponse>();
        w->setType(0);
        w->setFunction_type(static_cast<int16_t>(c.functionType));
        w->setWarningContent(c.content);
        dm().setWarning(w);
        // An empty expected text means that log must stay empty.
        if (*c.expected)
            EXPECT_EQ(log, std::vector<std::string>{c.expected}) << c.content;
        else
            EXPECT_TRUE(log.empty()) << c.content;
        EXPECT_TRUE(dm().items().empty()) << "a command is not a text: " << c.content;
    }
}

TEST_F(DialogQueue, WebAddressesOpenOnlyWhenHttpsAndListed) {
    // The first address meets both conditions, the second fails on its scheme and the third on its
    // host.
    for (const char* url : {"https://pay.example.com/order?id=1", "http://pay.example.com/a", "https://evil.example.org/"}) {
        auto w = std::make_shared<WarningResponse>();
        w->setFunction_type(10001);
        w->setWarningContent(url);
        dm().setWarning(w);
    }
    EXPECT_EQ(shell.openedUrls(), std::vector<std::string>{"https://pay.example.com/order?id=1"});
}

TEST_F(DialogQueue, ConfirmActionsByRequestType) {
    // Each row gets the same type 7 and id 123, so the expected lines show what a request type
    // makes of them: 1 and 2 send the type alone, 5 adds the id as target, 4 uses it as the user
    // to ask about. For 99 the dialog closes and nothing is sent.
    const struct {
        int requestType;
        const char* content;
        std::vector<std::string> expected;
    } cases[] = {
        {1, "答复", {"confirm 7 false"}},
        {2, "答复", {"confirm 7 false"}},
        {4, "回放", {"fight 123 0"}},
        {5, "目标", {"confirm 7 false 123"}},
        {11, "重登", {"relogin"}},
        {253, "断线", {"relogin"}},
        {250, "实名", {"realname"}},
        {252, "退出", {"quit"}},
        {99, "无事", {}},
    };
    for (const auto& c : cases) {
        log.clear();
        auto r = std::make_shared<ConfirmmationResponse>();
        r->setRequestType(static_cast<uint8_t>(c.requestType));
        r->setType(7);
        r->setContent(c.content);
        r->setUiID(123);
        dm().setConfirm(r);
        ASSERT_EQ(shown(), c.content) << c.requestType;
        press("OnApply");
        EXPECT_EQ(log, c.expected) << c.requestType;
        EXPECT_EQ(host(), nullptr) << c.requestType;
    }
}

TEST_F(DialogQueue, ASecondPressWhileClosingSendsNothingMore) {
    auto r = std::make_shared<ConfirmmationResponse>();
    r->setRequestType(1);
    r->setType(4);
    r->setContent("答复一次");
    dm().setConfirm(r);
    ASSERT_NE(view(), nullptr);
    // The three messages arrive with no frame between them, so the view still exists and receives
    // the later ones while it is closing. The first answer counts.
    platform::sendMessage(view()->node(), "OnApply");
    platform::sendMessage(view()->node(), "OnApply");
    platform::sendMessage(view()->node(), "OnCanel");
    settle();
    EXPECT_EQ(log, std::vector<std::string>{"confirm 4 false"});
    EXPECT_EQ(host(), nullptr);
}

TEST_F(DialogQueue, ConfirmOpensScreensAndListedWebAddresses) {
    auto r = std::make_shared<ConfirmmationResponse>();
    r->setRequestType(3);
    r->setContent("前往");
    // For request type 3 this id is the screen to open; the fixture has a row for it.
    r->setUiID(60001);
    dm().setConfirm(r);
    press("OnApply");
    EXPECT_NE(sm->getSceneViewer(60001), nullptr);

    // The address is picked out of the running text, from https to the end of the content here. A
    // plain http address and a text without an address open nothing.
    for (const char* content : {"充值请访问 https://pay.example.com/pay?u=1", "访问 http://pay.example.com/x", "没有地址"}) {
        auto web = std::make_shared<ConfirmmationResponse>();
        web->setRequestType(254);
        web->setContent(content);
        dm().setConfirm(web);
        press("OnApply");
    }
    EXPECT_EQ(shell.openedUrls(), std::vector<std::string>{"https://pay.example.com/pay?u=1"});
}

TEST_F(DialogQueue, CallbacksGetTheValueOrTheCheckBox) {
    probe("Receiver");
    platform::Node* receiver = app->scene().find("Receiver");
    // Through the buttons of the template, which call their method by name on the dialog.
    dm().OpenDialog("带值", receiver, "OnYes", "OnNo", platform::Arg(5));
    ASSERT_NE(view(), nullptr);
    platform::sendMessage(*view()->node().findChild("Apply"), "OnClick");
    settle();
    // The value 5 belongs to the confirm callback; the cancel callback is called without one,
    // hence the bare no in log.
    dm().OpenDialog("取消", receiver, "OnYes", "OnNo", platform::Arg(5));
    ASSERT_NE(view(), nullptr);
    platform::sendMessage(*view()->node().findChild("Cancel"), "OnClick");
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"yes 5", "no"}));

    log.clear();
    auto r = std::make_shared<ConfirmmationResponse>();
    r->setRequestType(1);
    r->setType(3);
    r->setContent("勾选");
    // Asks for a dialog with a check box and does not tick it.
    r->setIschecked(true);
    dm().setConfirm(r);
    auto* dialog = dynamic_cast<com::varn::manager::dialog::DialogViewScript*>(view());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->checkbox) << "template 7101 has the check box";
    EXPECT_FALSE(dialog->checkbox->isChecked()) << "the box starts unchecked";
    // The answer carries the state of the box at the moment of the press, so it changes from the
    // usual false to true.
    dialog->checkbox->setChecked(true);
    press("OnApply");
    EXPECT_EQ(log, std::vector<std::string>{"confirm 3 true"});
}

TEST_F(DialogQueue, TheLostConnectionNoticeLeadsToLoginFromEitherButton) {
    // Cancelling must not leave the player in a session without a connection, so both buttons have
    // the same effect.
    for (const char* button : {"OnApply", "OnCanel"}) {
        log.clear();
        dm().setConfirm(protocol::rules::account::makeLostConnectionNotice("当前网络不给力,请重新登录"));
        ASSERT_EQ(shown(), "当前网络不给力,请重新登录");
        press(button);
        EXPECT_EQ(log, std::vector<std::string>{"relogin"}) << button;
    }
}

TEST_F(DialogQueue, ClearFromTheNetworkThreadEmptiesBothQueues) {
    setLoading(true);
    // One dialog and one message go to the first queue, and the level-up goes to the notices with
    // the level as its text.
    dm().OpenDialog("一");
    dm().OpenMessage("二");
    dm().LevelUp(DialogType::PlayerLevelUp, 12);
    ASSERT_EQ(dm().notices().size(), 1u);
    EXPECT_EQ(dm().notices()[0]->content, "12");
    std::thread worker([] { DialogManager::instance().clear(); });
    // Joined before the queues are read, so the checks do not run beside the clearing and see its
    // full result.
    worker.join();
    EXPECT_TRUE(dm().items().empty());
    EXPECT_TRUE(dm().notices().empty());
}

TEST_F(DialogQueue, MessageIconIsHighlightedUntilClosed) {
    dm().OpenMessage("获得铜钱", "10084");
    ASSERT_EQ(shown(), "获得铜钱");
    auto* message = dynamic_cast<com::varn::manager::dialog::MessageViewScript*>(view());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->spriteIcon->spriteName, "10084");
    press("OnBack");
    // The highlight is opened when the message shows and closed under the same id when it goes, so
    // none is left behind.
    EXPECT_EQ(log, (std::vector<std::string>{"highlight 99", "close highlight 99"}));
    EXPECT_EQ(host(), nullptr);
}

}  // namespace
}  // namespace tk::test
