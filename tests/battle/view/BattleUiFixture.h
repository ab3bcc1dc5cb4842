#pragma once
// Real roles of the battle actors over a battlefield camera, and the battle UI over them: a
// UI root with a battle screen base whose anchors and root for role bars are laid out as
// the battle screen lays them out, the UI templates of the client's assets and their pools,
// and a loader that knows the screen, the roles and the camera.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorFixture.h"
#include "battle/view/ui/FightCoreUI.h"
#include "battle/view/ui/IFightDataLoader.h"
#include "battle/view/ui/RoleCoreUI.h"
#include "battle/view/ui/RoleUIResources.h"
#include "battle/view/ui/ViewUIClasses.h"
#include "framework/ClientStart.h"
#include "framework/widgets/WidgetClasses.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/world/Camera3D.h"
#include "platform/world/WorldClasses.h"
#include "startup/ClientApp.h"
#include "startup/PoolManager.h"

namespace view_test {

using namespace com::oru::ai;

struct Loader : IFightDataLoader {
    com::oru::fight::IFightCoreUI* ui = nullptr;
    std::vector<AIOrder*> roles;
    platform::world::Camera3D* camera = nullptr;
    int cached = 0;
    bool hasRoleList = true;

    com::oru::fight::IFightCoreUI* UI() const override { return ui; }
    void UI(com::oru::fight::IFightCoreUI* u) override { ui = u; }
    void CacheUIResource() override {
        ++cached;
        RoleUIResources::CacheUIResource();
    }
    std::vector<AIOrder*> Roles() const override { return roles; }
    bool HasRoleList() const override { return hasRoleList; }
    void SetRoleUIVisiable(bool visible) override {
        for (AIOrder* r : roles)
            if (auto* bar = dynamic_cast<RoleCoreUI*>(r->_Host()->_Data()->UIListener()))
                visible ? bar->ShowHpMpBar() : bar->HideHpMpBar();
    }
    platform::world::Camera3D* battleCamera() const override { return camera; }
};

class BattleUiTest : public actors_test::ActorTest {
protected:
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    platform::Node* uiRoot = nullptr;
    Loader loader;
    IFightDataLoader* real = IFightDataLoader::Instance;
    FightCoreUI* screen = nullptr;
    platform::world::Camera3D* camera = nullptr;

    void SetUp() override {
        ActorTest::SetUp();
        com::oru::core::ClientApp::app.install(&t.app());
        framework::registerFrameworkClasses(t.classes());
        framework::registerWidgetClasses(t.classes());
        platform::world::registerWorldClasses(t.classes());
        registerBattleViewUIClasses(t.classes());
        t.app().setScreenSize(1280, 800);
        ui = std::make_unique<platform::ui::UISystem>(t.app(), renderer, measurer, atlases);
        uiRoot = &t.scene().createRoot("UI Root");
        uiRoot->addComponent<platform::ui::UIRoot>();

        platform::Node& cam = t.scene().createRoot("BattleCamera");
        cam.setPosition({0, 3, -12});
        camera = &cam.addComponent<platform::world::Camera3D>();
        loader.camera = camera;
        IFightDataLoader::Instance = &loader;

        platform::Node& view = uiRoot->createChild("FightView");
        screen = &view.addComponent<FightCoreUI>();
        screen->leftAnchor = &view.createChild("LeftAnchor");
        screen->leftAnchor->setLocalPosition({-330, 250, 0});
        screen->rightAnchor = &view.createChild("RightAnchor");
        screen->rightAnchor->setLocalPosition({330, 250, 0});
        screen->roleUIRoot = &view.createChild("RoleUIRoot");
        t.step();  // the UI finds its root
    }
    void TearDown() override {
        IFightDataLoader::Instance = real;
        RoleUIResources::clear();
        ui.reset();
        com::oru::core::ClientApp::app.reset();
        ActorTest::TearDown();
    }

    com::oru::manager::PoolManager& pools() { return *com::oru::manager::PoolManager::Instance(); }

    // A role on the field with an overhead anchor and its vitals.
    actors_test::Role3D fieldRole(const std::string& name, platform::Vec3 at, int hp, int maxHp, int dander = 0,
                                  uint8_t team = 1) {
        auto r = makeRole(name, actors_test::roleTemplate({}), team, 0);
        r.root->setPosition(at);
        platform::Node& top = r.model->createChild("Top");
        top.setLocalPosition({0, 2.2f, 0});
        r.root->getComponent<AIHost>()->_Anchor()->anchors[0] = &top;
        auto unit = std::make_shared<com::oru::message::FightFriendDataResponseL>();
        unit->setMaxHp(maxHp);
        r.data->_Response = unit;
        r.data->BaseAttribute(actors_test::vitals(hp, maxHp, dander));
        loader.roles.push_back(r.order);
        return r;
    }

    // Puts a bar from its team's pool over the role, as the loader attaches one.
    RoleCoreUI* attachBar(const actors_test::Role3D& r, uint8_t team = 1) {
        const int pool = team == 1 ? RoleUIResources::kRoleUI0 : RoleUIResources::kRoleUI1;
        auto* bar = dynamic_cast<RoleCoreUI*>(screen->AttachRoleBar(*r.order, pool, camera));
        if (bar) r.data->UIListener(bar);
        return bar;
    }

    // The popups of a kind now shown under the root for role bars.
    template <class T>
    std::vector<T*> shown() {
        std::vector<T*> out;
        for (platform::Node* c : screen->roleUIRoot->children())
            if (auto* p = c->getComponent<T>(); p && c->activeInHierarchy() && !c->isDestroying()) out.push_back(p);
        return out;
    }
};

}  // namespace view_test
