#pragma once
// A headless UI: test app with a virtual clock, the recording renderer, exact
// font-free text measuring, and a UI root 1280 × 800 at one pixel per unit
// (UI origin at the screen centre).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Message.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "support/TestApp.h"

namespace tk::test {

// Writes every touch message it gets to a shared log, as "<node>:<event>".
class Probe : public platform::Component {
    TK_MESSAGES(Probe, platform::Component) {
        t.on("OnPress", &Probe::onPress);
        t.on("OnClick", &Probe::onClick);
        t.on("OnLongPress", &Probe::onLongPress);
        t.on("OnDrag", &Probe::onDrag);
        t.on("OnDrop", &Probe::onDrop);
    }
    explicit Probe(std::vector<std::string>* log = nullptr) : m_log(log) {}
    void onPress(bool down) { put(down ? "press" : "release"); }
    void onClick() { put("click"); }
    void onLongPress() { put("long"); }
    void onDrag(std::shared_ptr<platform::ui::Vec2>) { put("drag"); }
    void onDrop(platform::Node* n) { put("drop " + (n ? n->name() : std::string("?"))); }

private:
    void put(const std::string& what) {
        if (m_log) m_log->push_back(node().name() + ":" + what);
    }
    std::vector<std::string>* m_log;
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        t.app().setScreenSize(1280, 800);
        ui = std::make_unique<platform::ui::UISystem>(t.app(), renderer, measurer, atlases);
        root = &t.scene().createRoot("UI Root");
        root->addComponent<platform::ui::UIRoot>();
    }
    ~UiTest() override { ui.reset(); }

    // A sprite widget of a size at a UI position, optionally with a collider.
    platform::Node& sprite(platform::Node& parent, const std::string& name, platform::Vec3 pos,
                           platform::ui::Vec2 size, bool collider = false, int depth = 0) {
        platform::Node& n = parent.createChild(name);
        n.setLocalPosition(pos);
        n.setLocalScale({size.x, size.y, 1});
        auto& s = n.addComponent<platform::ui::Sprite>();
        s.spriteName = name;
        s.depth = depth;
        if (collider) n.addComponent<platform::ui::BoxCollider>();
        return n;
    }
    // The screen point of a UI position.
    platform::ui::Vec2 at(float x, float y) const { return ui->worldToScreen({x, y, 0}); }

    void tap(const platform::Node& n) {
        const auto p = ui->screenPointOf(n);
        ui->pressAt(1, p);
        t.step();
        ui->releaseAt(1, p);
        t.step();
    }

    TestApp t;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    platform::Node* root = nullptr;
    std::vector<std::string> log;
};

}  // namespace tk::test
