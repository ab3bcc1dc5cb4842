#pragma once
// What a golden picture is drawn with beside a test's client: the built-in fonts, a recording
// renderer and the UI system on a 960×640 screen whose UI root lays out for 640 rows. Close it
// before the client goes.

#include <memory>
#include <string>

#include "platform/core/Node.h"
#include "platform/render/Atlas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "support/TestApp.h"

namespace tk::test {

struct GoldenScreen {
    platform::render::FontLibrary fonts;
    platform::render::RecordingRenderer recorder;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> system;

    // Empty once the screen is up, else why it is not.
    std::string open(TestApp& app) {
        std::string error;
        if (!fonts.open(&error)) return error;
        app.app().setScreenSize(960, 640);
        app.app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        system = std::make_unique<platform::ui::UISystem>(app.app(), recorder, fonts, atlases);
        platform::Node* uiRoot = app.scene().find("UI Root");
        if (!uiRoot) return "no UI Root";
        uiRoot->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
        return {};
    }
    void close() { system.reset(); }
};

}  // namespace tk::test
