#pragma once
// The friends panel and its screens over the framework's test app: the built-in screen,
// component and text tables, a headless UI that taps nodes by path, the dialog host, the
// real response handlers of the friend cache, the chat store, and the requests read back as
// the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cache/CacheHooks.h"
#include "data/cache/FriendManager.h"
#include "framework/ScreenFixture.h"
#include "framework/dialog/DialogClasses.h"
#include "framework/dialog/DialogManager.h"
#include "framework/dialog/DialogViews.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "protocol/account/Social.h"
#include "social/ChatManager.h"
#include "social/FriendScreens.h"
#include "social/FriendScript.h"
#include "social/SocialClasses.h"
#include "testserver/TestServer.h"

namespace tk::test {

namespace msg = com::varn::messages;
using com::varn::data::cache::FriendManager;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::manager::chat::ChatManager;
using com::varn::manager::dialog::DialogManager;
using com::varn::social::FriendBlackListView;
using com::varn::social::FriendItem;
using com::varn::social::FriendScript;
using FriendPtr = std::shared_ptr<msg::FriendResponse>;
using LinePtr = std::shared_ptr<msg::ChatResponse>;

constexpr int kOwnId = 500;

inline FriendPtr friendEntry(int id, const std::string& name, bool online, int type = 0, int level = 30, int sex = 1,
                             int state = 0) {
    auto f = std::make_shared<msg::FriendResponse>();
    f->setFriendType(static_cast<std::uint8_t>(type));
    f->setUser_id(id);
    f->setUserName(name);
    f->setIcon(10000 + id);
    f->setPlayerLevel(level);
    f->setSex(static_cast<std::uint8_t>(sex));
    f->setState(static_cast<std::uint8_t>(state));
    f->setIsOnLine(online);
    return f;
}

// A private line between the player and a partner; `fromPartner` picks the sender.
inline LinePtr privateLine(int partner, const std::string& text, std::int64_t time, bool fromPartner = true,
                           int type = 6) {
    auto l = std::make_shared<msg::ChatResponse>();
    l->setChatType(static_cast<std::uint8_t>(type));
    l->setContent(text);
    l->setUser_id(fromPartner ? partner : kOwnId);
    l->setTo_user_id(fromPartner ? kOwnId : partner);
    l->setChatTime(time);
    return l;
}

class FriendsTest : public ScreenTest {
protected:
    // A host screen for the panel while it is tried on its own: its row builds component 40040.
    static constexpr int kHostId = 69998;
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::social::registerSocialClasses(classes);
        com::varn::manager::dialog::registerDialogClasses(classes);
    }
    void resetFeature() override {
        FriendManager::resetInstance();
        ChatManager::instance().reset();
        DialogManager::reset();
        com::varn::data::cache::CacheHooks::ResetAll();
    }
    void SetUp() override {
        ScreenTest::SetUp();
        auto& players = PlayerManager::instance();
        players.Player_UserId = kOwnId;
        players.SetProperty(Property::user_id, std::int32_t{kOwnId});
        players.SetProperty(Property::userName, std::string("[ff0000]主公[-]"));
        players.SetProperty(Property::playerLevel, std::int32_t{42});
    }

    // The server's friend lists (response 154) through the real handler.
    void receiveLists(std::vector<FriendPtr> friends, std::vector<FriendPtr> blacklist = {}, int focus = -1,
                      int maxFocus = 50, int fans = 7) {
        auto r = std::make_shared<msg::MyFriendsResponse>();
        r->setResType(0);
        r->setFocusOnNum(focus < 0 ? static_cast<int>(friends.size()) : focus);
        r->setMaxFocusOnNum(maxFocus);
        r->setFansNum(fans);
        r->setFriendList(std::make_shared<std::vector<FriendPtr>>(std::move(friends)));
        r->setBrackFriendList(std::make_shared<std::vector<FriendPtr>>(std::move(blacklist)));
        com::varn::io::handlers::rows().at(154)(*parser, r);
        app->stepFrames(2);
    }
    // One change (response 153) through the real handler.
    void receive(FriendPtr entry) {
        com::varn::io::handlers::rows().at(153)(*parser, std::move(entry));
        app->stepFrames(2);
    }
    // A pushed chat line as the dispatcher gives it to the store.
    void push(const LinePtr& line) {
        ChatManager::instance().setResponse(line);
        app->stepFrames(1);
    }

    // The panel on its host screen.
    FriendScript* openPanel() {
        auto& table = com::oru::data::ScenePrefabManager::Instance();
        auto rows = table.rows();
        auto host = makeRow({kHostId, 2});
        host->setComponentIds(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{40040}));
        rows.push_back(host);
        table.setRows(std::move(rows));
        auto* screen = sm->loadScene(kHostId);
        EXPECT_NE(screen, nullptr);
        app->stepFrames(2);
        return screen ? screen->GetComponentView<FriendScript>() : nullptr;
    }
    std::string panelPath() const { return "FixtureScreen/FriendPanel/"; }

    platform::Node* node(const std::string& path) { return app->node("Manager/UI Root/" + path); }
    std::string text(const std::string& path) {
        platform::Node* n = node(path);
        auto* l = n ? n->getComponent<platform::ui::Label>() : nullptr;
        return l ? l->text : "<no label " + path + ">";
    }
    bool shown(const std::string& path) {
        platform::Node* n = node(path);
        return n && n->activeInHierarchy();
    }
    // The object names of a grid's rows in the order the grid placed them.
    static std::vector<std::string> placed(const platform::ui::Grid& grid) {
        std::vector<std::string> out;
        for (platform::Node* n : grid.placedChildren()) out.push_back(n->name());
        return out;
    }

    // The dialog on show, if any, and the player's answer to it.
    com::varn::manager::dialog::AbstractDialogView* dialogView() {
        auto* host = sm->getSceneViewer<com::varn::manager::dialog::DialogManageView>(50002);
        return host ? host->node().getComponentInChildren<com::varn::manager::dialog::AbstractDialogView>() : nullptr;
    }
    std::string dialogText() {
        auto* v = dialogView();
        return v && v->DialogItem() ? v->DialogItem()->content : "";
    }
    void answer(bool confirm) {
        auto* v = dialogView();
        ASSERT_NE(v, nullptr) << "no dialog shows";
        platform::sendMessage(v->node(), confirm ? "OnApply" : "OnCanel");
        app->advance(0.4);
        app->stepFrames(2);
    }
};

}  // namespace tk::test
