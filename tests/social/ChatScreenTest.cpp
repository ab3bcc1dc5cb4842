// The chat screen over the built-in screen table, the HUD's chat ticker on the conquest map and
// the response dispatcher: pushed lines, the tabs, sending, the line menu and the face picker.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "commerce/CommerceFixture.h"
#include "battle/view/formation/FormationClasses.h"
#include "dispatch/DispatchClasses.h"
#include "dispatch/DispatchHooks.h"
#include "dispatch/ResponseParser.h"
#include "framework/SessionHooks.h"
#include "framework/widgets/FrameWorkViewScript.h"
#include "framework/widgets/NavipaneItem.h"
#include "game/FunctionManager.h"
#include "game/GameClasses.h"
#include "generals/GeneralsClasses.h"
#include "help/HelpClasses.h"
#include "login/main/ConquerMapViewScript.h"
#include "login/main/MainClasses.h"
#include "login/main/MainUI.h"
#include "net/SocketClient.h"
#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "protocol/account/Social.h"
#include "protocol/rules/account/ShownText.h"
#include "social/ChatManager.h"
#include "social/ChatView.h"
#include "social/SocialClasses.h"
#include "support/Golden.h"
#include "support/TimeBudget.h"

namespace tk::test {
namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::io::ResponseParser;
using com::varn::manager::chat::ChatList;
using com::varn::manager::chat::ChatManager;
using com::varn::manager::chat::DataFolderChatLogs;
using com::varn::manager::mainui::ConquerMapViewScript;
using com::varn::manager::mainui::MainUI;
using com::varn::social::ChatFaceView;
using com::varn::social::ChatItemView;
using com::varn::social::ChatMenuView;
using com::varn::social::ChatView;
using com::varn::social::ChatViewScript;
using msg::ChatResponse;

constexpr std::int32_t kChatScreenTestMe = 100;

constexpr const char* kHudTable = R"({"function": [
  {"type": 1, "eventId": 60227, "icon": 102, "notify": 0, "scene": 60227, "description": "shop"}
]})";

std::shared_ptr<ChatResponse> chatScreenTestLine(int type, const std::string& text, std::int32_t from = 55, std::int64_t time = 0) {
    auto l = std::make_shared<ChatResponse>();
    l->setChatType(static_cast<std::uint8_t>(type));
    l->setContent(text);
    l->setUser_id(from);
    l->setIcon(3);
    l->setLinkType(0);
    l->setChatTime(time);
    return l;
}

// The dispatcher's neighbours as the client wires the chat: 130 goes to the chat store.
class ChatHooks final : public com::varn::io::IDispatchHooks {
public:
    void OperationByResponseWrapper(const com::varn::io::ResponseWrapper&) override {}
    void guideInit() override {}
    void guideInitFunctionState(std::int32_t) override {}
    void guideLoginSetPreId(std::int32_t) override {}
    void addPendingHelpTip(const std::string&) override {}
    void GetDeviceInfo() override {}
    void setFunctionStateByOnline(std::uint8_t, std::int32_t) override {}
    void chatResponse(const std::shared_ptr<ChatResponse>& l) override { ChatManager::instance().setResponse(l); }
    void activityResponse(const std::shared_ptr<msg::SkipHintResponse>&) override {}
    std::optional<std::string> reviewGameUrl() override { return std::nullopt; }
};

class ChatScreenTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        com::varn::social::registerSocialClasses(app->classes());
        com::varn::manager::mainui::registerMainClasses(app->classes());
        // The HUD's advance-notice banner and the map's tip strip.
        com::varn::help::registerHelpClasses(app->classes());
        com::varn::game::registerGameClasses(app->classes());
        // The conquest map's attack arrow.
        com::oru::ai::registerFormationClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
        com::varn::io::registerDispatchClasses(app->classes());
        com::varn::data::function::FunctionManager::resetInstance();
        com::varn::data::function::FunctionManager::instance().setTextSource(
            [] { return std::optional<std::string>(kHudTable); });
        PlayerManager::resetInstance();
        PlayerManager::instance().Player_UserId = kChatScreenTestMe;
        PlayerManager::instance().setPlayerLevel(20);
        GameCache::server_id = 3;

        // Each case has a folder of its own: the cases run side by side.
        logs = std::filesystem::temp_directory_path() /
               ("chat-screen-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(logs);
        folder = std::make_unique<platform::res::DataFiles>(logs);
        logFiles = std::make_unique<DataFolderChatLogs>(*folder);
        ChatManager::files.install(logFiles.get());
        ChatManager::clock.install(&app->app().clock());
        com::varn::manager::mainui::MainHooks::chat.install(&ChatManager::instance());
        ChatManager::instance().reset();

        // The dispatcher on the manager object, draining the test's queue.
        com::varn::io::SocketClientOptions options;
        options.manualWorker = true;
        socket = std::make_unique<com::varn::io::SocketClient>(queue, options);
        ResponseParser::connection.install(socket.get());
        ResponseParser::requestQueue.install(&queue);
        ResponseParser::dispatchHooks.install(&hooks);
        sm->node().addComponent<ResponseParser>();
        sent();
    }
    void TearDown() override {
        ChatManager::instance().reset();
        ChatManager::files.reset();
        ChatManager::clock.reset();
        com::varn::manager::mainui::MainHooks::chat.reset();
        ResponseParser::dispatchHooks.reset();
        ResponseParser::requestQueue.reset();
        ResponseParser::connection.reset();
        CommerceTest::TearDown();
        socket.reset();
        PlayerManager::resetInstance();
        com::varn::data::function::FunctionManager::resetInstance();
        std::filesystem::remove_all(logs);
    }

    // A response as the server pushes it, through the dispatcher.
    void push(const std::shared_ptr<ChatResponse>& l) {
        queue.enqueueResponse(com::varn::io::ResponseWrapper(130, l));
        app->advance(0.2);
    }
    ChatView* chat() const { return sm->getSceneViewer<ChatView>(screens::kChat); }
    // The labels of the rows in the order the table shows them.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        ChatView* view = chat();
        if (!view || !view->table) return out;
        std::vector<platform::Node*> shown;
        for (platform::Node* n : view->table->node().children())
            if (!n->isDestroying()) shown.push_back(n);
        std::sort(shown.begin(), shown.end(),
                  [](platform::Node* a, platform::Node* b) { return a->localPosition().y > b->localPosition().y; });
        for (platform::Node* n : shown)
            if (auto* row = n->getComponent<ChatItemView>()) out.push_back(row->labelContent->text);
        return out;
    }
    std::vector<std::string> rowNames() const {
        std::vector<std::string> out;
        for (platform::Node* n : chat()->table->node().children())
            if (!n->isDestroying()) out.push_back(n->name());
        return out;
    }
    // The tap path of a node below the UI root.
    static std::string pathOf(const platform::Node& node) {
        std::string path = node.name();
        for (const platform::Node* n = node.parent(); n && n->name() != "UI Root"; n = n->parent()) path = n->name() + "/" + path;
        return path;
    }
    // Chooses the frame's tab at that position, as a touch does.
    void chooseTab(int position) {
        auto* frame = chat()->GetComponentView<com::varn::manager::FrameWorkViewScript>();
        ASSERT_NE(frame, nullptr);
        tap(pathOf(frame->navipanes.at(static_cast<std::size_t>(position))->node()));
    }

    std::filesystem::path logs;
    std::unique_ptr<platform::res::DataFiles> folder;
    std::unique_ptr<DataFolderChatLogs> logFiles;
    std::unique_ptr<com::varn::io::SocketClient> socket;
    ChatHooks hooks;
};

TEST_F(ChatScreenTest, APushedLineShowsOnTheHudTickerWhoseTapOpensTheChatScreen) {
    auto* map = sm->loadScene<ConquerMapViewScript>(screens::kConquerMap);
    ASSERT_NE(map, nullptr);
    app->stepFrames(2);
    MainUI* hud = map->main_();
    ASSERT_NE(hud, nullptr);

    push(chatScreenTestLine(2, "[ff0000]国战[-]开始了"));
    EXPECT_EQ(hud->labelChat->text, "[ff0000]国战[-]开始了");
    EXPECT_FALSE(hud->labelChat->markup);  // a player's codes colour nothing and are not drawn
    EXPECT_TRUE(hud->labelChat->node().activeInHierarchy());

    // The tap opens the chat screen on the tab of the line's channel, through the real manager.
    platform::Node* ticker = hud->labelChat->node().parent()->parent()->findChild("Back");
    ASSERT_NE(ticker, nullptr);
    tap(pathOf(*ticker));
    ChatView* view = chat();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->switchFunctionId, 700052);
    EXPECT_EQ(rows(), (std::vector<std::string>{"[ff0000]国战[-]开始了"}));
    auto* first = view->table->node().children().front()->getComponent<ChatItemView>();
    EXPECT_FALSE(first->labelContent->markup);

    // While open, new lines of its channel come in newest first; others stay out.
    push(chatScreenTestLine(2, "集合"));
    push(chatScreenTestLine(1, "世界频道"));
    EXPECT_EQ(rows(), (std::vector<std::string>{"集合", "[ff0000]国战[-]开始了"}));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"ChatItem9999", "ChatItem9998"}));
    // The server's own lines keep their colours on the ticker.
    push(chatScreenTestLine(1, "[00ff00]系统[-]", 0));
    app->advance(30);
    EXPECT_TRUE(hud->labelChat->markup || hud->labelChat->text.empty());
}

TEST_F(ChatScreenTest, TabsFollowTheStoreAndTheFriendsTabIsAPlaceOfItsOwn) {
    for (int i = 0; i < 3; ++i) push(chatScreenTestLine(1, "w" + std::to_string(i), 55, 1000 + i));
    push(chatScreenTestLine(5, "extra", 55, 1001));  // listed with channel 1, by time
    push(chatScreenTestLine(8, "sys", 0, 1002));
    push(chatScreenTestLine(6, "private", 55, 1003));
    sm->loadScene(screens::kChat);
    app->stepFrames(2);
    ASSERT_NE(chat(), nullptr);
    EXPECT_EQ(chat()->switchFunctionId, 700051);
    EXPECT_EQ(rows(), (std::vector<std::string>{"w2", "extra", "w1", "w0"}));

    chooseTab(1);  // type 8
    EXPECT_EQ(rows(), (std::vector<std::string>{"sys"}));

    chooseTab(3);  // friends: the channel part hides; the friends panel (40040) goes in its place
    EXPECT_EQ(chat()->switchFunctionId, 700056);
    EXPECT_FALSE(chat()->mParntOtherChat->activeSelf());
    push(chatScreenTestLine(1, "while away"));
    chooseTab(0);
    EXPECT_TRUE(chat()->mParntOtherChat->activeSelf());
    EXPECT_EQ(rows().front(), "while away");
    EXPECT_EQ(rows().size(), 5u);
}

TEST_F(ChatScreenTest, AnOpenTabKeepsEveryLineUntilItIsBuiltAgainAndKeepsItsOrderPastTheLastNumber) {
    sm->loadScene(screens::kChat);
    app->stepFrames(2);
    ChatView* view = chat();
    ASSERT_NE(view, nullptr);
    // Channel 1 and channel 5 share the tab: the tab lists what both channels keep.
    for (int i = 0; i < 70; ++i) push(chatScreenTestLine(i % 2 == 0 ? 1 : 5, "l" + std::to_string(i), 55, 1000 + i));
    auto shown = rows();
    ASSERT_EQ(shown.size(), 70u) << "no row leaves while the tab stays open";
    EXPECT_EQ(shown.front(), "l69");
    EXPECT_EQ(shown.back(), "l0");

    // Near the end of the numbers the rows are numbered anew and stay newest first.
    view->countIndex = 1;
    for (int i = 70; i < 74; ++i) push(chatScreenTestLine(1, "l" + std::to_string(i), 55, 1000 + i));
    shown = rows();
    ASSERT_EQ(shown.size(), 74u);
    EXPECT_EQ(shown.front(), "l73");
    EXPECT_EQ(shown[1], "l72");
    EXPECT_EQ(shown.back(), "l0");
    for (const std::string& name : rowNames()) {
        EXPECT_EQ(name.size(), std::string("ChatItem9999").size()) << name;
        EXPECT_EQ(name.find('-'), std::string::npos) << name;
    }

    // Built again, the tab lists what the store keeps: the last 31 of each of its two channels.
    chooseTab(1);
    chooseTab(0);
    shown = rows();
    ASSERT_EQ(shown.size(), 62u);
    EXPECT_EQ(shown.front(), "l73");
    EXPECT_EQ(shown.back(), "l9");
}

TEST_F(ChatScreenTest, ATypedLineGoesOutAsAChatRequestOnTheTabsChannel) {
    sm->loadScene(screens::kChat);
    app->stepFrames(2);
    ChatView* view = chat();
    ASSERT_NE(view, nullptr);

    tap("ChatView/Content/OtherChat/Input");
    ui->typeText("大家好");
    ui->typeComposition("ma");  // still composing: not part of the line
    EXPECT_EQ(view->input->label->text, "大家好ma");
    ui->typeText("吗");
    tap("ChatView/Content/OtherChat/BtnSend");
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 63);
    EXPECT_EQ(out[0].fields, (nlohmann::json{{"chatType", 1}, {"nickName", ""}, {"content", "大家好吗"}}));
    EXPECT_EQ(view->input->text, "");
    EXPECT_TRUE(rows().empty());  // shown when the server sends it back

    chooseTab(2);
    view->input->insert("国家");
    tap("ChatView/Content/OtherChat/BtnSend");
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].fields.value("chatType", -1), 2);

    // Empty: nothing. Below level 15: the tip, nothing sent, also when empty.
    tap("ChatView/Content/OtherChat/BtnSend");
    EXPECT_TRUE(sent().empty());
    PlayerManager::instance().setPlayerLevel(14);
    for (const char* typed : {"hi", ""}) {
        tips->messages.clear();
        view->input->setText(typed);
        tap("ChatView/Content/OtherChat/BtnSend");
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(tips->messages, std::vector<std::string>{"等级达到15级才可以发言"});
    }
}

TEST_F(ChatScreenTest, TheLineMenuOffersWhatTheLineAllows) {
    struct Case {
        const char* what;
        std::int32_t sender;
        int linkType;
        bool check;
        const char* checkCaption;
        bool link;
    } cases[] = {
        {"a system line", 0, 0, false, "查看", false},
        {"the player's own line", kChatScreenTestMe, 0, false, "查看", false},
        {"the player's own replay", kChatScreenTestMe, 3, true, "查看战斗", true},
        {"another player's line with a caption link", 77, 2, true, "查看", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto l = chatScreenTestLine(1, "hello", c.sender);
        l->setLinkType(static_cast<std::uint8_t>(c.linkType));
        l->setLinkId(4321);
        l->setLinkText("[ff0000]战报[-]");
        auto* menu = sm->loadScene<ChatMenuView>(screens::kChatMenu);
        ASSERT_NE(menu, nullptr);
        menu->setResponse(l);
        app->stepFrames(1);
        EXPECT_EQ(menu->labelCheckPlayer->node().parent()->activeSelf(), c.check);
        EXPECT_EQ(menu->labelCheckPlayer->text, c.checkCaption);
        EXPECT_EQ(menu->labelLink->node().parent()->activeSelf(), c.link);
        if (c.link) {
            EXPECT_EQ(menu->labelLink->text, "[ff0000]战报[-]");
            EXPECT_FALSE(menu->labelLink->markup);
        }
        menu->OnFunction(ChatMenuView::kLink);  // the link key does nothing but close
        app->stepFrames(2);
        EXPECT_EQ(sm->getSceneViewer(screens::kChatMenu), nullptr);
        EXPECT_TRUE(sent().empty());
    }
}

TEST_F(ChatScreenTest, TheMenuFollowsReplaysOrShowsTheSenderFromARowOfTheChatScreen) {
    auto replay = chatScreenTestLine(1, "看我的战斗", 77);
    replay->setLinkType(3);
    replay->setLinkId(4321);
    replay->setLinkText("战斗回放");
    push(replay);
    push(chatScreenTestLine(1, "关注我", 78));
    // The conquest map stays under the chat screen, as in the client.
    sm->loadScene(screens::kConquerMap);
    app->stepFrames(2);
    sent();  // the map's own opening question
    sm->loadScene(screens::kChat);
    app->stepFrames(2);

    // Follow: reqType 1 and the sender, no name, no text. The newer line has the lower number.
    tap("ChatView/Content/OtherChat/List/Table/ChatItem9998");
    ASSERT_NE(sm->getSceneViewer<ChatMenuView>(screens::kChatMenu), nullptr);
    tap("ChatMenu/Follow");
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 73);
    EXPECT_EQ(out[0].fields, (nlohmann::json{{"reqType", 1}, {"user_id", 78}}));
    EXPECT_EQ(sm->getSceneViewer(screens::kChatMenu), nullptr);

    // Check on another player's line: the profile screen asks for his details.
    tap("ChatView/Content/OtherChat/List/Table/ChatItem9998");
    tap("ChatMenu/Check");
    EXPECT_NE(sm->getSceneViewer(screens::kPlayerViewer), nullptr);
    out = sent();
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().id, 72);
    EXPECT_EQ(out.back().fields.value("user_id", 0), 78);

    // Check on a replay: the fight is asked for and the chat screen makes way.
    sm->RemoveScene(screens::kPlayerViewer);
    app->stepFrames(2);
    tap("ChatView/Content/OtherChat/List/Table/ChatItem9999");
    tap("ChatMenu/Check");
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 23);
    EXPECT_EQ(out[0].fields, (nlohmann::json{{"id", 4321}, {"rerun_type", 0}}));
    EXPECT_FALSE(chat()->node().activeSelf());
}

TEST_F(ChatScreenTest, AFacePutsItsCodeAtTheEndOfTheInputAndClosesThePicker) {
    sm->loadScene(screens::kChat);
    app->stepFrames(2);
    chat()->input->setText("好");
    tap("ChatView/Content/OtherChat/BtnFace");
    auto* faces = sm->getSceneViewer<ChatFaceView>(screens::kChatFace);
    ASSERT_NE(faces, nullptr);
    EXPECT_EQ(faces->table->node().childCount(), 35u);
    tap("ChatFace/Faces/Face12100");
    EXPECT_EQ(chat()->input->text, "好/00");
    EXPECT_EQ(sm->getSceneViewer(screens::kChatFace), nullptr);
    tap("ChatView/Content/OtherChat/BtnFace");
    tap("ChatFace/Faces/Face12134");
    EXPECT_EQ(chat()->input->text, "好/00/34");
}

TEST_F(ChatScreenTest, TheChatButtonStartsEmptyAndOpensTheChatScreen) {
    platform::Node* button = app->templates().instantiate("Prefabs/social/ChatButton", app->scene().find("UI Root"));
    ASSERT_NE(button, nullptr);
    auto* script = button->getComponent<ChatViewScript>();
    ASSERT_NE(script, nullptr);
    script->labelChat->setText("x");
    app->stepFrames(1);
    EXPECT_EQ(script->labelChat->text, "");
    script->OnChat();
    app->stepFrames(2);
    EXPECT_NE(chat(), nullptr);
}

// A line from each of 1,000 partners, then a flood of 200,000 world lines and 200,000 private
// lines of one partner, all in one go: taken in time in proportion to their number, and what no
// screen shows is not kept: the ticker keeps its newest waiting lines, only so many partners keep
// lines (the one silent longest goes to his log), a partner's window its newest lines (of the
// older, what his log would keep waits for it). Each bound is said once in the log; the ticker
// and the chat screen go on.
TEST_F(ChatScreenTest, AFloodOfLinesIsTakenInLinearTimeAndKeepsWhatTheScreensShow) {
    auto* map = sm->loadScene<ConquerMapViewScript>(screens::kConquerMap);
    ASSERT_NE(map, nullptr);
    app->stepFrames(2);
    MainUI* hud = map->main_();
    ASSERT_NE(hud, nullptr);
    auto& store = ChatManager::instance();

    constexpr int kLines = 200'000;
    constexpr int kPartners = 1'000;
    std::vector<std::shared_ptr<ChatResponse>> flood;
    for (int i = 0; i < kPartners; ++i) {
        auto line = chatScreenTestLine(6, "q", 10'000 + i, 1000 + i);
        line->setTo_user_id(kChatScreenTestMe);
        flood.push_back(std::move(line));
    }
    for (int i = 0; i < kLines; ++i) {
        auto line = chatScreenTestLine(6, "p" + std::to_string(i), 77, 1000 + i);
        line->setTo_user_id(kChatScreenTestMe);
        flood.push_back(chatScreenTestLine(1, "w" + std::to_string(i), 55, 1000 + i));
        flood.push_back(std::move(line));
    }
    platform::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    for (auto& line : flood) queue.enqueueResponse(com::varn::io::ResponseWrapper(130, std::move(line)));
    app->advance(0.2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, tk::test::budget(std::chrono::seconds(4)));

    EXPECT_EQ(hud->labelChat->text, "q");
    EXPECT_EQ(hud->chatLists.size(), MainUI::kMaxWaitingChat);
    EXPECT_EQ(hud->chatLists.back(), "p" + std::to_string(kLines - 1));
    EXPECT_EQ(store.getItems(1).size(), 31u);

    EXPECT_TRUE(store.IsHasUnreadChatsByFriendId(10'000));
    EXPECT_EQ(store.partnersHeld(), ChatManager::kMaxPartners);
    EXPECT_EQ(store.getItemByUserId(10'000), nullptr) << "silent longest";
    EXPECT_EQ(ChatManager::serialize(folder->readText(store.logPath(10'000)).value_or("")).size(), 1u);
    ASSERT_NE(store.getItemByUserId(10'000 + kPartners - 1), nullptr);
    const ChatList* window = store.getItemByUserId(77);
    ASSERT_NE(window, nullptr);
    EXPECT_LE(window->size(), ChatManager::kMaxUnreadWindow);
    EXPECT_EQ(window->back()->Content(), "p" + std::to_string(kLines - 1));
    EXPECT_EQ(store.waitingLines(77), ChatManager::kMaxLogEntries);
    store.AllFriendChatLogSave();
    const auto saved = ChatManager::serialize(folder->readText(store.logPath(77)).value_or(""));
    ASSERT_EQ(saved.size(), ChatManager::kMaxLogEntries);
    EXPECT_EQ(saved.back().chatCont, "p" + std::to_string(kLines - 1));

    const auto logged = log.lines();
    for (const char* bound : {"lines wait their turn at most", "lines once 200 wait unread", "held for 100 partners",
                              "a log keeps its partner's newest 200 lines"})
        EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                                [&](const std::string& l) { return l.find(bound) != std::string::npos; }),
                  1)
            << bound;

    // The ticker goes on to the oldest line still waiting, and its tap opens the chat screen on
    // that line's channel with its newest lines.
    app->advance(2.5);
    EXPECT_EQ(hud->labelChat->text, "w" + std::to_string(kLines - MainUI::kMaxWaitingChat / 2));
    tap(pathOf(*hud->labelChat->node().parent()->parent()->findChild("Back")));
    ASSERT_NE(chat(), nullptr);
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 31u);
    EXPECT_EQ(shown.front(), "w" + std::to_string(kLines - 1));
}

// A figure of /proc/self/status, in KiB (VmRSS: resident now; VmHWM: the peak since the last
// reset of the peak).
long chatScreenTestStatusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return 0;
}

// Lines of megabytes are cut to the bound of the shown text where the dispatcher takes them:
// thirty lines of 4 MB with the chat screen open, and three hundred lines of 1 MB arriving while it
// opens (as the network brings them, at most 16 MB at a time), each give the next frame in well
// under a second, and the client's peak memory stays under 200 MiB above where it rested. The
// rows show the first 4 KiB of each line, cut between two characters.
TEST_F(ChatScreenTest, LinesOfMegabytesAreCutWhereTheyArriveAndCostNeitherFramesNorMemory) {
    struct Case {
        const char* what;
        int lines;
        std::size_t bytes;
        bool openFirst;
    };
    const std::string hanzi = "国";  // three bytes in UTF-8
    for (const Case& c : {Case{"30 lines of 4 MB, the screen open", 30, std::size_t{4} << 20, true},
                          Case{"300 lines of 1 MB while the screen opens", 300, std::size_t{1} << 20, false}}) {
        SCOPED_TRACE(c.what);
        sm->RemoveScene(screens::kChat);
        app->stepFrames(2);
        ChatManager::instance().reset();
        if (c.openFirst) {
            sm->loadScene(screens::kChat);
            app->stepFrames(2);
        }
        std::string text;
        while (text.size() < c.bytes) text += hanzi;
        { std::ofstream("/proc/self/clear_refs") << "5"; }  // the peak starts again from here
        const long resting = chatScreenTestStatusKiB("VmRSS:");
        std::chrono::steady_clock::duration slowest{};
        const int perBatch = static_cast<int>((std::size_t{16} << 20) / c.bytes);
        if (!c.openFirst) sm->loadScene(screens::kChat);
        for (int sent = 0; sent < c.lines; sent += perBatch) {
            for (int i = sent; i < std::min(c.lines, sent + perBatch); ++i)
                queue.enqueueResponse(com::varn::io::ResponseWrapper(130, chatScreenTestLine(1, text, 55, 1000 + i)));
            const auto start = std::chrono::steady_clock::now();
            app->advance(0.1);
            slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
        }
        const long peak = chatScreenTestStatusKiB("VmHWM:");
        text.clear();
        text.shrink_to_fit();
        EXPECT_LT(slowest, tk::test::budget(std::chrono::seconds(1)));
        EXPECT_LT(peak - resting, 200L * 1024) << "peak " << peak / 1024 << " MiB, resting " << resting / 1024 << " MiB";

        ASSERT_NE(chat(), nullptr);
        const auto shown = rows();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.lines));
        std::string cut;
        while (cut.size() + hanzi.size() <= protocol::rules::account::kMaxShownTextBytes) cut += hanzi;
        EXPECT_EQ(shown.front().size(), cut.size());
        EXPECT_TRUE(shown.front() == cut) << "whole characters";
        const auto stored = ChatManager::instance().getItems(1);
        EXPECT_TRUE(std::all_of(stored.begin(), stored.end(), [&](const auto& l) { return l->Content() == cut; }))
            << "the store keeps the cut lines";
    }
}

TEST_F(ChatScreenTest, ReturningToTheLoginScreenSavesThePlayersLinesAndEmptiesTheStore) {
    com::varn::manager::SessionHooks::chatLogs.install(&ChatManager::instance());
    auto mine = chatScreenTestLine(6, "只给你看", 77);
    mine->setTo_user_id(kChatScreenTestMe);
    push(mine);
    push(chatScreenTestLine(1, "世界"));
    ASSERT_NE(ChatManager::instance().getItemByUserId(77), nullptr);

    sm->ReLogin();
    app->stepFrames(2);
    com::varn::manager::SessionHooks::chatLogs.reset();
    const auto saved = folder->readText("ChatLogs/100/ChatLog-77-3.txt");
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("只给你看"), std::string::npos);

    // The next account on this device sees none of it.
    PlayerManager::instance().Player_UserId = kChatScreenTestMe + 1;
    GameCache::server_id = 3;
    EXPECT_EQ(ChatManager::instance().getItemByUserId(77), nullptr);
    EXPECT_FALSE(ChatManager::instance().IsHasUnreadChatsByFriendId(77));
    EXPECT_TRUE(ChatManager::instance().getItems(1).empty());
}

class ChatGoldenTest : public ChatScreenTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        ChatScreenTest::SetUp();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(ChatGoldenTest, TheWorldChannelWithLinesAndAComposition) {
    push(chatScreenTestLine(1, "有人一起打副本吗?", 55, 1000));
    push(chatScreenTestLine(1, "[ff0000]红字[-]不会变色", 56, 2000));
    push(chatScreenTestLine(5, "系统:国战将在20:00开始", 0, 3000));
    sm->loadScene(screens::kChat);
    app->stepFrames(2);
    tap("ChatView/Content/OtherChat/Input");
    ui->typeText("我来");
    ui->typeComposition("le");
    app->advance(0.5);
    // A player's colour codes are taken out: the line reads as plain text.
    for (const char* shown : {"聊天", "世界", "好友", "有人一起打副本吗?", "红字不会变色", "我来le", "发送"})
        EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(renderer.last().find("[ff0000]红字[-]不会变色"), nullptr);
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_CHAT_GOLDEN_DIR) / "chat.png"), "");
}

}  // namespace
}  // namespace tk::test
