/*
 * Gives widget tests a ready scene, a UISystem that takes touches, and a shared log. Tests add
 * nodes under root, touch them with tap or dragTap, and read from log what arrived at the
 * receiver. Input helpers step the app after every event, so press, move and release are handled
 * in separate frames.
 */
#pragma once
// A headless UI 1280 × 800 with touches, the recording receiver and a
// stand-in for the tutorial's hook.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/GuideNotify.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "support/TestApp.h"
#include "framework/widgets/Recorder.h"

namespace tk::test {

class GuideHook : public platform::Component, public com::varn::manager::iGuideNotify {
    TK_MESSAGES(GuideHook, platform::Component) {}
    // Without a log the hook stays silent and only remembers the id it was given.
    explicit GuideHook(std::vector<std::string>* log = nullptr) : m_log(log) {}
    void CallbackNotify() override {
        if (m_log) m_log->push_back("guide");
    }
    void setGuideId(int id) override { guideId = id; }
    int guideId = 0;

private:
    std::vector<std::string>* m_log;
};

class WidgetsTest : public ::testing::Test {
protected:
    WidgetsTest() {
        t.app().setScreenSize(1280, 800);
        ui = std::make_unique<platform::ui::UISystem>(t.app(), renderer, measurer, atlases);
        root = &t.scene().createRoot("UI Root");
        root->addComponent<platform::ui::UIRoot>();
        receiver = &t.scene().createRoot("Receiver");
        receiver->addComponent<Recorder>(&log);
    }
    // Takes the UI system down before the members it was built on: the app, renderer, measurer and
    // atlases.
    ~WidgetsTest() override { ui.reset(); }

    // A touchable sprite of 100 × 40 at a UI position.
    platform::Node& touchable(const std::string& name, platform::Vec3 pos = {}) {
        platform::Node& n = root->createChild(name);
        n.setLocalPosition(pos);
        n.setLocalScale({100, 40, 1});
        n.addComponent<platform::ui::Sprite>().spriteName = name;
        n.addComponent<platform::ui::BoxCollider>();
        return n;
    }
    void tap(const platform::Node& n) {
        const auto p = ui->screenPointOf(n);
        ui->pressAt(1, p);
        t.step();
        ui->releaseAt(1, p);
        t.step();
    }
    // Goes 30 pixels to the right and back to the same point. Press and release positions equal
    // those of tap, so only the movement between them tells the two apart.
    void dragTap(const platform::Node& n) {
        const auto p = ui->screenPointOf(n);
        ui->pressAt(1, p);
        t.step();
        ui->moveTo(1, {p.x + 30, p.y});
        t.step();
        ui->moveTo(1, p);
        t.step();
        ui->releaseAt(1, p);
        t.step();
    }

    // Declared before t and so destroyed after it, because the Recorder in t's scene was given its
    // address.
    std::vector<std::string> log;
    TestApp t;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    platform::Node* root = nullptr;
    platform::Node* receiver = nullptr;
};

}  // namespace tk::test
