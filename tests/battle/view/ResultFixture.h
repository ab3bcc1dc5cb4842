/*
 * Connects a test to the result screen by putting recording fakes behind the process-wide hooks
 * and a small resource table behind the lord's role and model ids. A test builds a response with
 * won() or lost(), passes it to open() and, where the end state matters, calls finishChain()
 * before reading texts, visibility and reward slots by node path. Hooks, loaders and caches are
 * static and outlive a test, so SetUp brings them to a known state and TearDown releases them
 * before the app is torn down. Fakes that steer the screen have to be set before the step that
 * asks them.
 */
#pragma once
// The fight result screen opened through the real scene manager from the built-in screen and
// component tables, with the lord built from the real actors; requests read back as the
// server reads them.

#include "actors/ActorFixture.h"
#include "login/main/MainFixture.h"

#include "battle/actors/AIRoleLoader.h"
#include "battle/actors/ActorClasses.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "battle/view/core/FightDataLoader.h"
#include "battle/view/ui/CameraMaskControl.h"
#include "battle/view/result/FightResultHooks.h"
#include "battle/view/result/FightResultOperationScript2.h"
#include "battle/view/result/FightResultPanels.h"
#include "battle/view/result/ResultClasses.h"
#include "data/cache/CacheHooks.h"
#include "framework/LoadingViews.h"
#include "startup/ResMgr.h"
#include "startup/ResourceDef.h"
#include "support/Golden.h"

#include <filesystem>

#include "platform/render/Atlas.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/UISystem.h"
#include "platform/world/Animation.h"
#include "platform/world/WorldClasses.h"
#include "protocol/pve/HeroDungeon.h"
#include "support/ResRows.h"
#include "game/GameClasses.h"

namespace tk::test {

using namespace com::oru::ai;
using com::oru::fight::FightDataLoader;
using com::oru::manager::ModelManager;
using com::oru::manager::ResItem;
using com::oru::manager::ResMgr;
using com::oru::manager::ResourceDef;
using com::oru::manager::ResourcePositionType;
using com::varn::messages::PlayerFightResponse;
using com::varn::messages::PlayerFightScoreResponse;
using com::varn::messages::ResourceResponse;
using platform::ui::Label;
using platform::ui::Sprite;

// The shape of the lists inside the messages: both the list and its elements are shared pointers,
// so a null list and an empty one are different inputs.
template <class T>
using List = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

template <class T>
List<T> listOf(std::vector<std::shared_ptr<T>> items) {
    // The result is a list even for no items. A test that needs a null list has to pass an empty
    // List instead.
    return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(items));
}

struct Pvp : IPvpFightState {
    // Set by a test before the screen asks; the counter below shows how often the plunder fight
    // was cleared.
    bool weedOutOpen = false;
    int cleared = 0;
    bool CrossServerWar6Exit() const override { return weedOutOpen; }
    void ClearPlunderFight() override { ++cleared; }
};

struct Guide : IGuideFromOutside {
    bool known = true;
    std::vector<int> steps;
    platform::NodeRef receiver;
    std::string method;
    bool activeGuideFromOutside(int step, platform::Node* r, const std::string& m) override {
        // With known set to false the step is refused and nothing is recorded. Accepted steps add
        // up in steps, while receiver and method hold just the latest one.
        if (!known) return false;
        steps.push_back(step);
        receiver = r;
        method = m;
        return true;
    }
};

// What the victory panel's tween groups report, as "<handler> <group>".
class ChainRecorder : public platform::Component {
    TK_MESSAGES(ChainRecorder, platform::Component) {
        // Messages are bound by their text, so these names must match the ones the tween groups
        // send, letter for letter.
        t.on("EndAnim0", &ChainRecorder::anim0);
        t.on("EndAnimStar0", &ChainRecorder::star0);
        t.on("EndAnimStar1", &ChainRecorder::star1);
        t.on("EndAnimStar2", &ChainRecorder::star2);
        t.on("EndAnim4", &ChainRecorder::anim4);
    }

public:
    // Group numbers in order of arrival. The five handlers share this list and the handler's name
    // is not stored, so a test checks the sequence of numbers.
    std::vector<int> groups;
    void anim0(int g) { groups.push_back(g); }
    void star0(int g) { groups.push_back(g); }
    void star1(int g) { groups.push_back(g); }
    void star2(int g) { groups.push_back(g); }
    void anim4(int g) { groups.push_back(g); }
};

class ResultScreenTest : public MainTest {
protected:
    void SetUp() override {
        // The base class comes first because the lines below work on its app.
        MainTest::SetUp();
        app->app().setScreenSize(960, 640);
        // The UI system is built on the fixture's renderer, measurer and atlases, which therefore
        // have to outlive it.
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, measurer, atlases);
        app->useUi(*ui);
        registerResultClasses(app->classes());
        // The result screen's buttons carry the tutorial's hooks.
        com::varn::game::registerGameClasses(app->classes());
        registerActorClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        TavStudioTimeScale::clock.install(&app->clock());
        FightResultHooks::pvp.install(&pvp);
        FightResultHooks::guide.install(&guide);
        // The lords are the built-in data set's roles 10001 and 10002 with their models.
        com::oru::manager::TempleteManager::Instance().reset();
        // Maps resource ids to paths for two roles and two models: the config id plus 10001 gives
        // "Configure/thrift/Role/10001", and the id of model 1201 gives "Role/Models/1201". Other
        // ids yield nullopt, so a test that needs another lord has to add its role and its model
        // here.
        resRows.emplace([](std::int64_t id) -> std::optional<ResItem> {
            for (int role : {10001, 10002})
                if (id == ResourceDef::RID_GeneralConfig + role)
                    return ResItem{id, ResourcePositionType::Resources, "Configure/thrift/Role/" + std::to_string(role)};
            for (int model : {1201, 1202})
                if (id == ModelManager::modelResId(model))
                    return ResItem{id, ResourcePositionType::Resources, "Role/Models/" + std::to_string(model)};
            return std::nullopt;
        });
        // A static pointer to a node of this test's scene. ResMgr is reset in TearDown while that
        // scene still exists.
        ResMgr::CacheRootActived = &app->scene().createRoot("CacheRootActived");
        FightDataLoader::Instance().ClearAll(false);
        // Set by hand next to ClearAll, here and in TearDown, so that each test starts counting
        // textures from 1.
        FightDataLoader::Instance().cacheTextureIndex = 1;
        com::varn::data::cache::CacheHooks::store.install(&store);
        com::varn::manager::registerLoadingClasses(app->classes());
        // The battle screen that asks for the result, as a plain screen below it.
        auto rows = com::oru::data::ScenePrefabManager::Instance().rows();
        // The existing battle row is removed before the plain one is added, so the table holds a
        // single row for that screen. Null entries are tested for and left in place.
        std::erase_if(rows, [](const auto& r) { return r && r->Id() == screens::kBattle; });
        rows.push_back(makeRow({screens::kBattle, 2, true}));
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
        set(Property::userName, std::string("赵子龙"));
        FightResultOperationScript2::UnRegist(nullptr);
    }
    // Runs before the fixture's members are destroyed, so the hooks let go of pvp, guide and store
    // while these still exist. The UI system goes before the base class's TearDown because it was
    // built on the app.
    void TearDown() override {
        FightResultHooks::pvp.reset();
        FightResultHooks::guide.reset();
        FightDataLoader::Instance().ClearAll(false);
        FightDataLoader::Instance().cacheTextureIndex = 1;
        ResMgr::reset();
        ModelManager::Instance().shadowObj.reset();
        com::oru::manager::TempleteManager::Instance().reset();
        com::varn::data::cache::CacheHooks::store.reset();
        FightResultOperationScript2::UnRegist(nullptr);
        FightResultOperationScript2::UnRegist(this);
        TavStudioTimeScale::clock.reset();
        ui.reset();
        MainTest::TearDown();
    }

    // The result type is narrowed to one byte, so it has to lie between 0 and 255; 256 would
    // arrive as 0.
    static std::shared_ptr<PlayerFightResponse> won(int resultType) {
        auto f = std::make_shared<PlayerFightResponse>();
        f->setIsSucc(true);
        f->setResult_type(static_cast<uint8_t>(resultType));
        f->setAttackerLoss(120);
        f->setTargetLoss(3400);
        f->setAttackerName("赵子龙");
        f->setId(7781);
        f->setGeneral_id(1205);
        f->setFight_share_name("长坂坡");
        return f;
    }
    // A lost fight differs from won(0) in the success flag alone, so losses, names and ids stay
    // comparable between the two.
    static std::shared_ptr<PlayerFightResponse> lost() {
        auto f = won(0);
        f->setIsSucc(false);
        return f;
    }

    // The battle screen asks for the result screen and hands it the fight.
    FightResultOperationScript2* open(std::shared_ptr<PlayerFightResponse> fight) {
        // The battle screen is loaded first so that the result screen opens above it, as in play.
        // The response is set before the frame is stepped, so the screen's first frame already has
        // it.
        sm->loadScene(screens::kBattle);
        auto* screen = sm->loadScene<FightResultOperationScript2>(screens::kFightResult);
        EXPECT_NE(screen, nullptr);
        // A gtest ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded by EXPECT and null is returned; the caller must not go on with it.
        if (!screen) return nullptr;
        screen->setResponse(std::move(fight));
        app->stepFrames(1);
        return screen;
    }
    platform::Node* at(FightResultOperationScript2* s, const std::string& path) { return s->node().find(path); }
    // The lord standing under a panel's role root, null when none was built.
    AIOrder* lord(FightResultOperationScript2* s, const std::string& rootPath) {
        auto* root = at(s, rootPath);
        if (!root) return nullptr;
        // Other nodes may stand under the root, so the first child carrying an AIOrder is taken.
        for (auto* child : root->children())
            if (auto* order = child->getComponent<AIOrder>()) return order;
        return nullptr;
    }
    std::string text(FightResultOperationScript2* s, const std::string& path) {
        auto* n = at(s, path);
        auto* l = n ? n->getComponent<Label>() : nullptr;
        return l ? l->text : "<none>";
    }
    bool shown(FightResultOperationScript2* s, const std::string& path) {
        auto* n = at(s, path);
        // A node that is active itself but lies under a hidden parent counts as not shown, and so
        // does a missing one.
        return n && n->activeInHierarchy();
    }
    struct Slot {
        std::string icon, name, num;
        bool numShown;
        std::string background;
    };
    // Hidden slots are skipped, so a position in the result is not a slot number: with Reward0 and
    // Reward2 shown, the second element is Reward2. A shown slot must have its Icon and Background
    // sprites, as these are read without a null check. The number's text is taken even when it is
    // hidden, which numShown tells.
    std::vector<Slot> slots(FightResultOperationScript2* s) {
        std::vector<Slot> out;
        for (int i = 0; i < 5; ++i) {
            const std::string p = "Victory/Rewards/Reward" + std::to_string(i);
            if (!shown(s, p)) continue;
            out.push_back({at(s, p + "/Icon")->getComponent<Sprite>()->spriteName, text(s, p + "/Name"),
                           text(s, p + "/Num"), shown(s, p + "/Num"),
                           at(s, p + "/Background")->getComponent<Sprite>()->spriteName});
        }
        return out;
    }
    // Runs the animation chain to its end.
    void finishChain() { app->advance(3); }

    // Members are destroyed in reverse order, so the renderer, measurer and atlases stand before
    // ui, which uses them.
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    Pvp pvp;
    Guide guide;
    platform::store::MemoryKeyValueStore store;
    // Optional because it is filled in SetUp, where its lookup is supplied, and not when the
    // fixture is constructed.
    std::optional<tk::test::ResRows> resRows;
};

}  // namespace tk::test
