#pragma once
// The desktop SDK stand-in wired to the bridge, with the game's state reset around each test.

#include "startup/sdk/KWGameSdkPlugin.h"

#include "platform/sdk/DesktopSdkBridge.h"
#include "platform/sdk/SystemShell.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdktest {

struct FakeShell final : platform::sdk::SystemShell {
    std::vector<std::string> urls;
    bool openUrl(std::string_view url) override {
        urls.emplace_back(url);
        return true;
    }
    void showToast(std::string_view) override {}
};

class SdkFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the channel string the SDK reports (read on the first SDKInfo getter).
    void setChannel(const std::string& sdkConfig);
    // The calls made to the SDK so far, as "method" or "method(argument)".
    std::vector<std::string> callTexts() const;
    // The text argument of the last call of a method.
    std::optional<std::string> lastText(const std::string& method) const;

    std::map<std::int32_t, std::string> rules;
    FakeShell shell;
    tk::test::TestApp app;
    platform::sdk::DesktopSdkBridge bridge{app.app().dispatcher()};
};

}  // namespace sdktest
