#pragma once
// The framework test app with the item screens' classes, the built-in screen, component and
// text tables, a UI system to tap through, and the queued requests read back as the server
// reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/DataSources.h"
#include "framework/FrameworkFixture.h"
#include "framework/dialog/DialogManager.h"
#include "framework/widgets/WidgetClasses.h"
#include "generals/GeneralsClasses.h"
#include "items/ItemsClasses.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/render/Atlas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/Codec.h"
#include "startup/ComponentPrefabManager.h"
#include "support/SentRequests.h"
#include "testserver/TestServer.h"
#include "game/GameClasses.h"

namespace tk::test {

using tk::test::SentRequest;

inline void PrintTo(const SentRequest& r, std::ostream* os) { *os << r.id << " " << r.fields.dump(); }

class ItemsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        resetState();
        framework::registerWidgetClasses(app->classes());
        com::varn::game::registerGameClasses(app->classes());
        com::varn::items::registerItemsClasses(app->classes());
        // The bag and forge screens hold a general list.
        com::varn::generals::registerGeneralsClasses(app->classes());
        app->app().setScreenSize(960, 640);
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, measurer, atlases);
        app->useUi(*ui);
        store = com::oru::manager::StaticVersionStore::builtin();
        com::oru::manager::DataSources::Instance().install(app->app(), &store);
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        SceneManager::dialogQueueSeam.install(messages);
        // Dialogs stay in the queue, where the tests read them.
        com::varn::manager::dialog::DialogManager::reset();
        auto dialogs = std::make_shared<com::varn::manager::dialog::DialogEnvironment>();
        dialogs->setSkipDialog(true);
        com::varn::manager::dialog::DialogManager::instance().setEnvironment(dialogs);
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        ASSERT_TRUE(com::oru::data::ScenePrefabManager::Instance().LoadBuiltIn());
        ASSERT_TRUE(com::oru::data::ComponentPrefabManager::Instance().LoadBuiltIn());
    }
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        com::varn::manager::dialog::DialogManager::reset();
        com::varn::io::RequestFactory::requestQueue.reset();
        ui.reset();
        app.reset();
        resetState();
        FrameworkTest::TearDown();
    }
    static void resetState() {
        com::varn::data::cache::PlayerManager::resetInstance();
        com::varn::data::cache::package::PackageManager::resetInstance();
        com::varn::data::cache::GameCache::Reset();
        com::oru::data::ConstDict::Instance().reset();
    }

    // The requests queued since the last call, decoded.
    std::vector<SentRequest> sent() { return tk::test::drainRequests(queue); }
    // The dialogs queued, by text.
    static std::vector<std::string> dialogs() {
        std::vector<std::string> out;
        for (const auto& item : com::varn::manager::dialog::DialogManager::instance().items()) out.push_back(item->content);
        return out;
    }
    // From here on the screens are drawn with the real fonts at the golden pictures' size.
    // Gives an empty text, or why that could not be.
    std::string drawWithFonts() {
        goldenFonts = std::make_unique<platform::render::FontLibrary>();
        std::string error;
        if (!goldenFonts->open(&error)) return error;
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        ui.reset();
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, *goldenFonts, atlases);
        app->useUi(*ui);
        platform::Node* uiRoot = app->scene().find("UI Root");
        if (!uiRoot) return "no UI Root";
        uiRoot->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
        return "";
    }
    // Taps a node and lets the button's own lock pass.
    void press(const std::string& path) {
        ASSERT_EQ(app->tap(path), "") << path;
        app->advance(1.0);
    }

    std::shared_ptr<MessageLog> messages = std::make_shared<MessageLog>();
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::render::FontLibrary> goldenFonts;  // outlives the UI drawn with it
    std::unique_ptr<platform::ui::UISystem> ui;
    com::varn::io::QueueCache queue;
    com::oru::manager::StaticVersionStore store;
    SceneManager* sm = nullptr;
};

}  // namespace tk::test
