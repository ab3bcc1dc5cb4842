#pragma once
// The knowledge, unique-skill and harem screens under test: the generals' fixture with the
// dispatcher's rows, the reduced HUD whose buttons open the screens, and what the player sees.

#include "GeneralsFixture.h"

#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "login/main/MainUI_New.h"
#include "platform/core/Message.h"
#include "platform/ui/Label.h"

namespace tk::test {

class GrowthTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        SceneManager::dialogQueueSeam.install(&tips);
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        hud = &app->app().scene().createRoot("Hud").addComponent<com::varn::manager::mainui::MainUI_New>();
    }
    void TearDown() override {
        GameCache::IsIOSChkMode = false;
        SceneManager::dialogQueueSeam.reset();
        GeneralsTest::TearDown();
    }
    // A button of the reduced HUD, as the player taps it.
    void tapHud(const char* handler) {
        platform::sendMessage(hud->node(), handler);
        app->stepFrames(2);
    }
    // A response through the dispatcher's row for its id, as it arrives from the server.
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, std::move(response));
    }
    // Whether a label under the node shows the text.
    static bool shownText(const platform::Node& n, const std::string& text) {
        if (!n.activeInHierarchy()) return false;
        if (auto* l = n.getComponent<platform::ui::Label>(); l && l->text == text) return true;
        for (std::size_t i = 0; i < n.childCount(); ++i)
            if (shownText(*n.child(i), text)) return true;
        return false;
    }
    bool anywhere(const std::string& text) {
        for (platform::Node* root : app->app().scene().roots())
            if (shownText(*root, text)) return true;
        return false;
    }
    static bool shown(const platform::Component* c) { return c && c->node().activeInHierarchy(); }
    static std::string textOf(const platform::ui::Label* l) { return l ? l->text : "<none>"; }

    // The tips the screens show.
    MessageLog tips;
    com::varn::io::ResponseParser* parser = nullptr;
    com::varn::manager::mainui::MainUI_New* hud = nullptr;
};

}  // namespace tk::test
