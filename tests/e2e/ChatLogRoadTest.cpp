// A friend's private lines outlive the client: tkclient, headless, against the local test
// server on loopback, sends a line to the first friend and quits the ordinary way (the end of
// its script); started again, it sends another. The friend's log in the data folder holds both,
// in order. Its own port and folder.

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
    ASSERT_EQ(runClient(sendToTheFirstFriend("明天一起打国战")), 0) << clientLog();
    auto after = logs();
    ASSERT_EQ(after.size(), 1u) << "the quit writes the friend's log";
    EXPECT_NE(after[0].find("明天一起打国战"), std::string::npos) << after[0];

    m_server.reset();
    ASSERT_EQ(runClient(sendToTheFirstFriend("后天再战", true)), 0) << clientLog();
    after = logs();
    ASSERT_EQ(after.size(), 1u);
    const auto first = after[0].find("明天一起打国战");
    const auto second = after[0].find("后天再战");
    ASSERT_NE(first, std::string::npos) << "the second start keeps the first line: " << after[0];
    ASSERT_NE(second, std::string::npos) << after[0];
    EXPECT_LT(first, second);
}

}  // namespace
