#pragma once
// A fixture whose screens are drawn as the golden pictures are: its own UI system with the real
// fonts, recording what the software renderer draws, on a 640-high UI root.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Node.h"
#include "platform/render/Atlas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace tk::test {

template <class Base>
class DrawnWithRealFonts : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->ui.reset();
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        this->app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        system = std::make_unique<platform::ui::UISystem>(this->app->app(), recorder, fonts, library);
        this->app->scene().find("UI Root")->template getComponent<platform::ui::UIRoot>()->manualHeight = 640;
        this->app->useUi(*system);
    }
    void TearDown() override {
        system.reset();
        Base::TearDown();
    }
    bool drawn(const char* text) { return recorder.last().find(text) != nullptr; }

    platform::render::FontLibrary fonts;
    platform::render::RecordingRenderer recorder;
    platform::render::AtlasLibrary library;
    std::unique_ptr<platform::ui::UISystem> system;
};

}  // namespace tk::test
