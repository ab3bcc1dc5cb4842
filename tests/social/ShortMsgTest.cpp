// The short messages: the store, the HUD's message button, the list screen opened from it and
// the dialogs of its rows, with the acknowledgements read back as the server reads them.

#include <chrono>
#include <filesystem>

#include "ShortMsgFixture.h"
#include "data/cache/CacheSession.h"
#include "framework/Utils.h"
#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "social/ShortMsgViewScript.h"
#include "support/Golden.h"
#include "support/TimeBudget.h"

namespace tk::test {
namespace {

using com::varn::social::ShortMsgBtnScript;
using com::varn::social::ShortMsgViewScript;

// The HUD's message button as the main screen's templates carry it.
constexpr const char* kHud = R"({"name": "Hud", "children": [
  {"name": "ShortMsg", "scale": [56, 56, 1],
   "components": [{"class": "UISprite", "fields": {"placeholder": "button"}}, {"class": "BoxCollider"},
                  {"class": "ShortMsgBtnScript", "fields": {"mMsgCnt": {"component": "ShortMsg/Badge/Count"}}}],
   "children": [{"name": "Badge", "components": [{"class": "UISprite"}],
                 "children": [{"name": "Count", "components": [{"class": "UILabel"}]}]}]}]})";

// Adds a HUD and readers for the places where a message leaves its mark: the badge, the list rows
// and the sent requests. SetUp only writes the HUD's template, so a test can let messages arrive
// before any button listens.
class ShortMsgTest : public SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        app->writeAsset("templates/test/Hud.json", kHud);
    }
    void showHud() {
        auto tmpl = com::varn::manager::Utils::LoadResource("test/Hud");
        ASSERT_NE(tmpl, nullptr);
        hud = com::varn::manager::Utils::getInst(tmpl, app->node("Manager/UI Root"));
        ASSERT_NE(hud, nullptr);
        // The frames let the button start and take in the messages that were already waiting.
        app->stepFrames(2);
    }
    // Tells a hidden badge apart from one that shows a number; a HUD that does not exist also
    // reads as hidden.
    std::string badge() { return shown("Hud/ShortMsg/Badge") ? text("Hud/ShortMsg/Badge/Count") : "<hidden>"; }
    // Null while the list screen is not open.
    ShortMsgViewScript* list() { return sm->getSceneViewer<ShortMsgViewScript>(screens::kShortMsg); }
    // The texts as the rows display them, from top to bottom, so after tags are removed and long
    // lines cut.
    std::vector<std::string> rowTexts() {
        std::vector<std::string> out;
        for (platform::Node* row : shownRows("ShortMsgView/Messages/Grid"))
            out.push_back(row->find("Content")->getComponent<platform::ui::Label>()->text);
        return out;
    }
    // Reading sent() empties the record, so requests with other ids are lost here too. Two calls
    // in a row never report the same request twice, which lets the delete test count one
    // acknowledgement per tap.
    std::vector<SentRequest> requestsOf(int id) {
        std::vector<SentRequest> out;
        for (auto& r : sent())
            if (r.id == id) out.push_back(r);
        return out;
    }
    platform::Node* hud = nullptr;
};

TEST_F(ShortMsgTest, TheStoreKeepsOneEntryPerMessageAndDeliversWhatWaitsOnRegistration) {
    auto& store = MessageManager::instance();
    push(90, inbox({shortMsg(1, 0, "a"), shortMsg(2, 0, "b"), shortMsg(3, 0, "c")}));
    push(90, inbox({shortMsg(1, 0, "a"), shortMsg(2, 0, "b"), shortMsg(3, 0, "c")}));
    push(89, shortMsg(2, 0, "b"));
    push(149, std::make_shared<msg::FunctionHintResponse>());
    // Three messages and one function hint make four; the repeated inbox and the single copy of
    // message 2 add nothing.
    ASSERT_EQ(store.messages().size(), 4u) << "the inbox sent again adds nothing";

    // Nobody listened while they came: the button hears them all when it starts, the tips not.
    showHud();
    EXPECT_EQ(badge(), "3");
    push(89, shortMsg(4, 0, "d"));
    EXPECT_EQ(badge(), "4");

    // The return to login forgets the account's inbox; the next account starts empty.
    com::varn::data::cache::ClearSessionCaches();
    EXPECT_TRUE(store.messages().empty());
    hud->destroy();
    app->stepFrames(2);
    // A new button takes in whatever waits when it starts, so a hidden badge here shows that the
    // cleared store had nothing left to deliver.
    showHud();
    EXPECT_EQ(badge(), "<hidden>");
}

TEST_F(ShortMsgTest, TheBadgeOpensTheListWhichShowsEachMessageOnceWithoutColourTags) {
    showHud();
    EXPECT_EQ(badge(), "<hidden>");
    push(90, inbox({shortMsg(1, 0, "[ff0000]系统[-]通知"), shortMsg(2, 0, "恭喜主公获得了十个强化石以及一些铜钱\n第二行"),
                    shortMsg(3, 0, "short")}));
    EXPECT_EQ(badge(), "3");

    tap("Hud/ShortMsg");
    ASSERT_NE(list(), nullptr) << "the badge opens the list screen";
    // The first row loses its colour tags, the second is cut after 11 characters and given dots,
    // which also drops its second line, and the short one stays whole.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"系统通知", "恭喜主公获得了十个强化...", "short"}));
    EXPECT_FALSE(shown("ShortMsgView/NoMessage"));

    // The same inbox again (a reconnect) while the list is open doubles nothing.
    push(90, inbox({shortMsg(1, 0, "[ff0000]系统[-]通知"), shortMsg(2, 0, "x"), shortMsg(3, 0, "short")}));
    // Message 2 came back with another text and still made no new row, so messages are matched by
    // id and not by content.
    EXPECT_EQ(rowTexts().size(), 3u);
    EXPECT_EQ(badge(), "3");
}

TEST_F(ShortMsgTest, DeletingAcknowledgesAtOnceAndTheLastRowHidesTheBadge) {
    showHud();
    push(90, inbox({shortMsg(11, 3, "一"), shortMsg(12, 0, "二")}));
    tap("Hud/ShortMsg");
    // Discards what opening the list may have sent, so the counts below cover the deletions alone.
    sent();
    auto rows = shownRows("ShortMsgView/Messages/Grid");
    ASSERT_EQ(rows.size(), 2u);
    tap("ShortMsgView/Messages/Grid/" + rows[0]->name() + "/BtnDelete");
    auto acks = requestsOf(49);
    ASSERT_EQ(acks.size(), 1u);
    // The acknowledgement carries the type along with the id, which is why the first message has a
    // type other than zero.
    EXPECT_EQ(acks[0].fields, (nlohmann::json{{"msgType", 3}, {"msgID", 11}}));
    EXPECT_EQ(badge(), "1");

    // The rows are fetched again because the first one has been removed and its pointer must not
    // be used.
    rows = shownRows("ShortMsgView/Messages/Grid");
    ASSERT_EQ(rows.size(), 1u);
    tap("ShortMsgView/Messages/Grid/" + rows[0]->name() + "/BtnDelete");
    EXPECT_EQ(requestsOf(49).size(), 1u);
    EXPECT_TRUE(rowTexts().empty());
    EXPECT_TRUE(shown("ShortMsgView/NoMessage"));
    EXPECT_EQ(badge(), "<hidden>");
    EXPECT_TRUE(MessageManager::instance().messages().empty());
}

// Each kind of message: its dialog, what its confirm button sends, and the acknowledgement,
// which goes out only once the player has answered the dialog.
TEST_F(ShortMsgTest, EachKindOpensItsDialogAndIsAcknowledgedOnlyOnceAnswered) {
    struct Case {
        const char* name;
        int type;
        int target;
        bool confirm;
        bool hasCancel;
        std::vector<std::pair<int, nlohmann::json>> requests;  // before the acknowledgement
        int opened;                                            // the screen confirming opens
    };
    // Types 0 and 3 offer only a confirm button; 1, 2, 4 and 7 also have a cancel. A confirmed
    // replay sends 23 and a confirmed type 7 sends 27, while the refused cases send the
    // acknowledgement alone. Type 2 sends nothing else either, and opens its target only if that
    // is a known screen: 4242 and 90007 open nothing.
    const std::vector<Case> cases = {
        {"notice", 0, 0, true, false, {}, 0},
        {"notice 3", 3, 0, true, false, {}, 0},
        {"fight replay", 1, 7788, true, true, {{23, {{"id", 7788}, {"rerun_type", 0}}}}, 0},
        {"replay refused", 1, 7788, false, true, {}, 0},
        {"open a known screen", 2, screens::kAnnouncement, true, true, {}, screens::kAnnouncement},
        {"open an unknown id", 2, 4242, true, true, {}, 0},
        {"a function is no screen", 2, 90007, true, true, {}, 0},
        {"confirmation", 7, 31, true, true, {{27, {{"type", 7}, {"ischecked", false}, {"targetID", 31}}}}, 0},
        {"confirmation refused", 4, 31, false, true, {}, 0},
    };
    std::int64_t id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh id per case, starting at 101, keeps the store from taking a new message for a
        // repeat of an earlier one.
        ++id;
        push(89, shortMsg(id, c.type, "[00ff00]内容[-]" + std::to_string(id), c.target));
        sm->loadScene(screens::kShortMsg);
        app->stepFrames(2);
        auto rows = shownRows("ShortMsgView/Messages/Grid");
        ASSERT_EQ(rows.size(), 1u);
        // Empties the record after the list has opened, so that the check before the answer sees
        // only what the tap on the row caused.
        sent();
        tap("ShortMsgView/Messages/Grid/" + rows[0]->name() + "/Open");
        EXPECT_EQ(dialogText(), "[00ff00]内容[-]" + std::to_string(id)) << "the server's text as it comes";
        EXPECT_EQ(dialogView()->DialogItem()->isNoCancel, !c.hasCancel);
        EXPECT_TRUE(sent().empty()) << "nothing goes out before the answer";
        EXPECT_EQ(shownRows("ShortMsgView/Messages/Grid").size(), 1u);

        answer(c.confirm);
        auto out = sent();
        // One more than the listed requests, for the acknowledgement, which must come last: a
        // confirmed replay gives 23 and then 49.
        ASSERT_EQ(out.size(), c.requests.size() + 1);
        for (std::size_t i = 0; i < c.requests.size(); ++i) {
            EXPECT_EQ(out[i].id, c.requests[i].first);
            // Only the listed fields are compared; the request may carry others.
            for (const auto& [key, value] : c.requests[i].second.items()) EXPECT_EQ(out[i].fields[key], value) << key;
        }
        EXPECT_EQ(out.back().id, 49);
        EXPECT_EQ(out.back().fields, (nlohmann::json{{"msgType", c.type}, {"msgID", id}}));
        EXPECT_TRUE(shownRows("ShortMsgView/Messages/Grid").empty());
        EXPECT_TRUE(MessageManager::instance().messages().empty());
        // Checks both directions: the screen must be open in the one case that names it and absent
        // in the others.
        EXPECT_EQ(sm->getSceneViewer(screens::kAnnouncement) != nullptr, c.opened == screens::kAnnouncement);
        // Closed again, or the next case would find it open and fail the check above.
        sm->RemoveScene(screens::kAnnouncement);
        app->stepFrames(2);
    }
}

TEST_F(ShortMsgTest, ThePanelSpringsOnlyWhileMoreThanFiveRowsRemain) {
    std::vector<std::shared_ptr<msg::ShortMsgResponse>> seven;
    for (int i = 1; i <= 7; ++i) seven.push_back(shortMsg(i, 0, "m" + std::to_string(i)));
    push(90, inbox(seven));
    sm->loadScene(screens::kShortMsg);
    app->stepFrames(2);
    platform::Node* panel = app->node("Manager/UI Root/ShortMsgView/Messages");
    ASSERT_NE(panel, nullptr);
    const auto spring = [&] { return panel->getComponent<platform::ui::SpringPosition>(); };
    auto* view = list();
    ASSERT_NE(view, nullptr);
    // Goes straight to the view, without a tap or a dialog. Removing one of seven rows leaves six,
    // which is above the limit, so the spring appears; the second removal leaves five and must not
    // add one.
    view->RemoveMessage(view->msgs().front().get());
    EXPECT_NE(spring(), nullptr) << "six remain";
    // The first spring has to be gone before the second removal, or the check would find the old
    // one. The frames after this let the destruction finish.
    spring()->destroy();
    app->stepFrames(2);
    view->RemoveMessage(view->msgs().front().get());
    EXPECT_EQ(spring(), nullptr) << "five remain";
}

// A hostile inbox of 100,000 messages with the list open: it is taken in time in proportion to
// its length, the list holds rows for the first 50 only (said once in the log) and the badge
// counts them all; a row dealt with is acknowledged and the next waiting message takes its place.
TEST_F(ShortMsgTest, AHugeInboxIsTakenInLinearTimeAndTheListHoldsItsFirstRows) {
    constexpr int kMessages = 100'000;
    std::vector<std::shared_ptr<msg::ShortMsgResponse>> many;
    for (int i = 1; i <= kMessages; ++i) many.push_back(shortMsg(i, 0, "m" + std::to_string(i)));
    const auto hostile = inbox(many);
    showHud();
    tap("Hud/ShortMsg");
    ASSERT_NE(list(), nullptr);

    platform::LogCapture log;
    // The time covers both deliveries and the frames each one steps. The second is all duplicates:
    // comparing each message with every stored one could take up to 100,000 x 100,000 = 10 billion
    // comparisons, which the limit is there to catch.
    const auto start = std::chrono::steady_clock::now();
    push(90, hostile);
    push(90, hostile);  // sent again after a reconnect
    EXPECT_LT(std::chrono::steady_clock::now() - start, tk::test::budget(std::chrono::seconds(4)));
    EXPECT_EQ(MessageManager::instance().messages().size(), std::size_t{kMessages});
    EXPECT_EQ(badge(), std::to_string(kMessages));
    auto rows = shownRows("ShortMsgView/Messages/Grid");
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rowTexts().front(), "m1");
    EXPECT_EQ(rowTexts().back(), "m50");
    const auto logged = log.lines();
    // Exactly one line for two deliveries, so the notice about the limit is not repeated when the
    // inbox comes again.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(), [](const std::string& l) { return l.find("the list shows 50 rows") != std::string::npos; }), 1);

    sent();
    tap("ShortMsgView/Messages/Grid/" + rows[0]->name() + "/BtnDelete");
    const auto acks = requestsOf(49);
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_EQ(acks[0].fields, (nlohmann::json{{"msgType", 0}, {"msgID", 1}}));
    EXPECT_EQ(badge(), std::to_string(kMessages - 1));
    // Row 1 has gone and message 51 has moved in, so the number of rows stays at 50 while the
    // badge drops by one.
    EXPECT_EQ(shownRows("ShortMsgView/Messages/Grid").size(), 50u);
    EXPECT_EQ(rowTexts().back(), "m51");
}

// Draws the list with real fonts and compares the picture with a stored one.
class ShortMsgGoldenTest : public ShortMsgTest {
protected:
    void SetUp() override {
        std::string error;
        // Opened before the base setup runs, so glyphs() refers to a loaded library whenever the
        // base asks for it.
        ASSERT_TRUE(fonts.open(&error)) << error;
        ShortMsgTest::SetUp();
        // A fixed background colour and UI height keep the picture comparable with the stored one.
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    // Makes the labels measure their text with the same fonts that draw it, so cuts and line
    // breaks fit the picture.
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(ShortMsgGoldenTest, TheListOfWaitingMessages) {
    push(90, inbox({shortMsg(1, 0, "[ff0000]系统[-]：服务器将于今晚维护"), shortMsg(2, 1, "您被[00ff00]曹操[-]攻击了，点击观看战报", 99),
                    shortMsg(3, 2, "新的活动已经开启", screens::kAnnouncement)}));
    sm->loadScene(screens::kShortMsg);
    app->advance(1.0);
    // An empty result means the pictures agree; otherwise the returned text appears in the
    // failure.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_SOCIAL_GOLDEN_DIR) / "short_messages.png"), "");
}

}  // namespace
}  // namespace tk::test
