#pragma once
// What the end-to-end cases share: reading the client's files, a free loopback port, the
// demo script with its servers pointing back at the test server's own port, and the login road
// with the demo's role.

#include <asio.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/lang/Json.h"

namespace tk::e2e {

inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A loopback port nobody listens on right now.
inline std::uint16_t freePort() {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    return acceptor.local_endpoint().port();
}

// Every "remote_port" in the script's answers becomes `port`.
inline void pointServersAt(platform::lang::Json& json, std::uint16_t port) {
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            if (key == "remote_port") value = port;
            else pointServersAt(value, port);
        }
    } else if (json.is_array()) {
        for (auto& value : json) pointServersAt(value, port);
    }
}

// The demo script (tools/testserver/demo/demo.json) as JSON; empty with `error` set when it
// does not read.
inline platform::lang::Json demoScriptJson(std::string* error) {
    auto json = platform::lang::parseJson(readText(TK_DEMO_SCRIPT), nullptr, error);
    return json ? std::move(*json) : platform::lang::Json();
}

// The demo's stages as tools/testserver/demo/stages lists them, in order: each stage's name and
// the screenshots its steps write. "[name]" starts a stage, the words of the lines after it are
// its screenshots, and lines starting with # are comments.
inline std::vector<std::pair<std::string, std::vector<std::string>>> readDemoStages(const std::filesystem::path& path) {
    std::vector<std::pair<std::string, std::vector<std::string>>> stages;
    std::istringstream in(readText(path));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            stages.emplace_back(line.substr(1, line.size() - 2), std::vector<std::string>());
            continue;
        }
        if (stages.empty()) continue;
        std::istringstream words(line);
        for (std::string word; words >> word;) stages.back().second.push_back(word);
    }
    return stages;
}

// The login form filled with the demo account and sent, up to the server list.
inline const std::vector<std::string>& toTheServerList() {
    static const std::vector<std::string> road = {
        R"({"waitFor": "UI Root/LoginView/LoginManager/FastPanel/BtnLogin", "timeout": 120})",
        R"({"tap": "UI Root/LoginView/LoginManager/FastPanel/BtnLogin"})",
        R"({"waitFor": "UI Root/LoginView/LoginManager/LoginPanel/UserName"})",
        R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/UserName", "text": "demo"})",
        R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/PassWord", "text": "demo1234"})",
        R"({"tap": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin"})",
        R"({"waitFor": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
        R"({"tap": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
        R"({"waitFor": "UI Root/ServerView/Scroll/Table/ServerItem"})",
    };
    return road;
}

// The login road to the new server, where the demo's player creates a role, to the tap on the
// creation's button.
inline std::vector<std::string> toANewRole() {
    std::vector<std::string> steps = toTheServerList();
    for (const char* step : {R"({"tap": "UI Root/ServerView/Tabs/New"})", R"({"wait": 0.5})",
                             R"({"tap": "UI Root/ServerView/Scroll/Table/ServerItem"})",
                             R"({"waitFor": "UI Root/CreatePlayer/Name"})", R"({"tap": "UI Root/CreatePlayer/BtnCreate"})"})
        steps.emplace_back(step);
    return steps;
}

// The login road with the demo's role, to the main screen with its HUD up, then `steps`.
inline std::vector<std::string> fromTheMainScreen(std::vector<std::string> steps) {
    std::vector<std::string> road = toTheServerList();
    for (const char* step : {R"({"wait": 0.5})", R"({"tap": "UI Root/ServerView/Scroll/Table/ServerItem"})",
                             R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})", R"({"wait": 2})"})
        road.emplace_back(step);
    steps.insert(steps.begin(), road.begin(), road.end());
    return steps;
}

}  // namespace tk::e2e
