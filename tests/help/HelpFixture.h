#pragma once
// The help, customer-service, banner, event-dialog and function-list screens on the real scene
// manager with the built-in screen, component and text tables: the conquest map with its HUD,
// a headless UI that taps nodes by path, the dispatcher's handler rows for pushed responses,
// and the requests read back as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../login/main/MainFixture.h"
#include "data/cache/CacheHooks.h"
#include "data/tables/TellInAdvanceManger.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "help/GuideViews.h"
#include "help/HelpViews.h"
#include "platform/render/Atlas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace tk::test {

using com::varn::help::HelpMMScript;

// The player caches' calls to the screens: a level or dungeon change refreshes the banner.
class BannerRefresh : public com::varn::data::cache::ICacheSceneListener {
public:
    void LevelUp(std::int32_t) override {}
    void UpdateTellInAdvance() override {
        if (SceneManager::HasInstance()) SceneManager::Instance()->UpdateTellInAdvance();
    }
    void OnGeneralRecruited(std::int32_t) override {}
};

class HelpTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        platform::tween::registerTweenClasses(app->classes());
        // Features open their screens on the real scene manager.
        com::varn::manager::mainui::MainHooks::sceneSeam.reset();
        com::varn::data::cache::CacheHooks::scene.install(&refresh);
        HelpMMScript::listTips().clear();
        com::varn::help::TellInAdvanceDialog::isFirstLoad = true;
        com::oru::manager::TellInAdvanceManger::Instance().reset();
        com::varn::manager::targets::IAnnouncementViewer2::mResponse.reset();
        app->app().setScreenSize(960, 640);
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, glyphs(), atlases);
        app->useUi(*ui);
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
    }
    void TearDown() override {
        com::varn::data::cache::CacheHooks::scene.reset();
        HelpMMScript::listTips().clear();
        com::oru::manager::TellInAdvanceManger::Instance().reset();
        com::varn::manager::targets::IAnnouncementViewer2::mResponse.reset();
        ui.reset();
        MainTest::TearDown();
    }
    virtual const platform::render::GlyphMeasurer& glyphs() { return measurer; }

    // A response as the dispatcher hands it on.
    void push(int id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, response);
        app->stepFrames(2);
    }
    template <class T>
    T* open(int id) {
        auto* screen = sm->loadScene<T>(id);
        EXPECT_NE(screen, nullptr) << id;
        app->stepFrames(2);
        return screen;
    }
    template <class T>
    T* shown(int id) const {
        return sm->getSceneViewer<T>(id);
    }
    // A tap as a finger gives it; then past the button's own lock.
    void tap(const std::string& path) {
        ASSERT_EQ(app->tap("UI Root/" + path), "") << path;
        app->advance(1.0);
    }
    int topId() {
        auto* top = sm->getTopViewer();
        return top ? top->SceneId() : 0;
    }

    BannerRefresh refresh;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    com::varn::io::ResponseParser* parser = nullptr;
};

// The same with the real fonts, for the pictures.
class HelpGoldenTest : public HelpTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        HelpTest::SetUp();
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

}  // namespace tk::test
