// A friend's private lines outlive the client: tkclient, headless, against the local test
// server on loopback, sends a line to the first friend and quits the ordinary way (its script's
// quit); started again, it sends it again. The friend's log in the data folder holds the first
// run's lines and then the second's. Its own port and folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

namespace fs = std::filesystem;

class ChatLogRoad : public tk::e2e::DemoRoad {
protected:
    // The chat ticker comes with the world channel's lines that the next main quest's claim
    // brings; its chat screen's friends tab, a line to the first friend, and his answer.
    static std::vector<std::string> sendToTheFirstFriend(const std::string& line, bool again = false) {
        std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
            R"({"tap": "UI Root/ConquerMap/MainUI/Task"})",
            R"({"waitFor": "UI Root/TaskView/Rows/Grid/Task100/BtnUp"})",
            R"({"wait": 1})",
            R"({"tap": "UI Root/TaskView/Rows/Grid/Task100/BtnUp"})",
            R"({"waitFor": "UI Root/TaskView/Rows/Grid/Task102/BtnUp"})",
            R"({"wait": 2})",  // the claim's message closes itself
            R"({"tap": "UI Root/TaskView/BtnBack"})",
            R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
            R"({"wait": 1})",
            R"({"tap": "UI Root/ConquerMap/MainUI/Task"})",
            R"({"waitFor": "UI Root/ConquerMap/MainUI/ChatPanel/Slider/Back"})",
            R"({"tap": "UI Root/ConquerMap/MainUI/ChatPanel/Slider/Back"})",
            R"({"waitFor": "UI Root/ChatView/FrameWork/Tabs/Tab3"})",
            R"({"tap": "UI Root/ChatView/FrameWork/Tabs/Tab3"})",
            R"({"waitFor": "UI Root/ChatView/Content/FriendChat/List/Grid/A00000"})",
            R"({"wait": 1})",
            R"({"type": "UI Root/ChatView/Content/FriendChat/Info/Input", "text": ")" + line + R"("})",
            R"({"tap": "UI Root/ChatView/Content/FriendChat/Info/BtnSend"})",
            R"({"waitFor": "UI Root/ChatView/Content/FriendChat/Info/Lines/Grid/chat998/Answers/BtnYes"})",
            R"({"wait": 1})",
            R"({"quit": true})",
        });
        // The next start remembers the account: its form comes up filled, without the quick start.
        if (again) {
            steps.erase(steps.begin(), steps.begin() + 6);
            steps.insert(steps.begin(), {R"({"waitFor": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin", "timeout": 120})",
                                         R"({"tap": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin"})"});
        }
        return steps;
    }
    // The texts of every chat log under the data folder, one per file.
    std::vector<std::string> logs() const {
        std::vector<std::string> out;
        std::error_code ec;
        const fs::path root = m_dir / "data" / "ChatLogs";
        if (!fs::exists(root, ec)) return out;
        for (const auto& entry : fs::recursive_directory_iterator(root, ec))
            if (entry.is_regular_file()) out.push_back(tk::e2e::readText(entry.path()));
        return out;
    }
};

TEST_F(ChatLogRoad, APrivateLineSentBeforeAQuitIsInTheLogAfterTheNextStart) {
    // The demo's friend pushes the line back with his answer; the store keeps what is pushed.
    const std::string line = "明天一起打国战";
    auto count = [&](const std::string& text) {
        int n = 0;
        for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    };
    ASSERT_EQ(runClient(sendToTheFirstFriend(line)), 0) << clientLog();
    auto after = logs();
    ASSERT_EQ(after.size(), 1u) << "the quit writes the friend's log";
    EXPECT_EQ(count(after[0]), 1) << after[0];
    EXPECT_NE(after[0].find("好！要不要加入我的军团？"), std::string::npos) << "his answer too: " << after[0];

    m_server.reset();
    ASSERT_EQ(runClient(sendToTheFirstFriend(line, true)), 0) << clientLog();
    after = logs();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(count(after[0]), 2) << "the next start keeps the first line and adds its own: " << after[0];
}

}  // namespace
