// Building a role from its template id: the role object's components, placement, scale,
// mirroring, shadow and layer, and the role loader's textures, completion and own buffers.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <typeindex>

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRoleLoader.h"
#include "battle/actors/ActorClasses.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "data/tables/DataSources.h"
#include "framework/Logger.h"
#include "platform/core/Log.h"
#include "platform/render/Image.h"
#include "platform/world/WorldClasses.h"
#include "startup/ClientApp.h"
#include "startup/ResMgr.h"
#include "startup/ShaderHandler.h"
#include "support/ResRows.h"
#include "support/TestApp.h"

namespace {

using namespace com::oru::ai;
using com::oru::manager::ModelManager;
using com::oru::manager::ResItem;
using com::oru::manager::ResMgr;
using com::oru::manager::ResourcePositionType;
using platform::Node;
using platform::Vec3;

constexpr std::int64_t kRoleRid = 1100000000000000000LL;

bool near(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f; }
// Two rotations agree when they turn the axes alike.
bool sameTurn(platform::Quat q, Vec3 euler) {
    const auto e = platform::Quat::fromEuler(euler);
    return near(q.rotate({1, 0, 0}), e.rotate({1, 0, 0})) && near(q.rotate({0, 1, 0}), e.rotate({0, 1, 0}));
}

class RoleLoaderTest : public ::testing::Test {
protected:
    tk::test::TestApp t{[](platform::AppSettings& s) {
        s.assetRoots.push_back(com::oru::manager::DataSources::builtinDataRoot());
    }};
    ModelManager& manager = ModelManager::Instance();
    // Resource rows by id; the built-in data set's roles and models are listed in SetUp.
    std::map<std::int64_t, ResItem> rows;
    Node* parent = nullptr;

    void SetUp() override {
        registerActorClasses(t.app().classes());
        platform::world::registerWorldClasses(t.app().classes());
        com::oru::core::ClientApp::app.install(&t.app());
        com::oru::manager::DataSources::Instance().setResources(&t.resources());
        com::oru::manager::TempleteManager::Instance().reset();
        manager.shadowObj.reset();
        for (int id : {10001, 10002, 20001})
            row(kRoleRid + id, "Configure/thrift/Role/" + std::to_string(id));
        for (int id : {1201, 1202, 1301}) row(ModelManager::modelResId(id), "Role/Models/" + std::to_string(id));
        resRows.emplace([this](std::int64_t id) -> std::optional<ResItem> {
            auto it = rows.find(id);
            if (it == rows.end()) return std::nullopt;
            return it->second;
        });
        ResMgr::CacheRootActived = &t.scene().createRoot("CacheRootActived");
        parent = &t.scene().createRoot("Roles");
        parent->setLayer(9);
    }
    void TearDown() override {
        ResMgr::reset();
        manager.shadowObj.reset();
        com::oru::manager::TempleteManager::Instance().reset();
        com::oru::manager::DataSources::Instance().reset();
        com::oru::core::ClientApp::app.reset();
    }
    void row(std::int64_t id, std::string path, ResourcePositionType where = ResourcePositionType::Resources) {
        rows[id] = ResItem{id, where, std::move(path)};
    }
    // A one-pixel texture among the built-in resources, as the row of a texture piece.
    void texture(std::int64_t id, platform::render::Rgba colour) {
        const std::string rel = "Role/Textures/" + std::to_string(id);
        platform::render::Image image(1, 1, colour);
        std::filesystem::create_directories(t.assetFolder() / "Role/Textures");
        ASSERT_TRUE(platform::render::savePng((t.assetFolder() / (rel + ".png")).string(), image));
        t.resources().rescan();
        row(id, rel);
    }
    static platform::world::Renderer3D* body(AIOrder* order) {
        return order->_Host()->_Skin()->renders.at(0).get();
    }
    std::optional<tk::test::ResRows> resRows;
};

TEST_F(RoleLoaderTest, ABuiltRoleCarriesItsComponentsInOrderAndTheVitalValues) {
    AIOrder* order = manager.Load("", 7, 10001, parent, {1, 0, 2}, {0, 90, 0}, true, false, nullptr, nullptr, 1, 1, 3,
                                  false, false, true, 2, false);
    ASSERT_NE(order, nullptr);
    Node& role = order->node();
    EXPECT_EQ(role.parent(), parent);
    EXPECT_TRUE(near(role.localPosition(), {1, 0, 2}));
    std::vector<std::type_index> kinds;
    for (auto* c : role.getComponents<platform::Component>()) kinds.emplace_back(typeid(*c));
    EXPECT_EQ(kinds, (std::vector<std::type_index>{typeid(AIModel), typeid(AIData), typeid(AIGrid), typeid(AITeam),
                                                   typeid(AIHost), typeid(AIOrder), typeid(AIRoleLoader)}));
    auto* data = role.getComponent<AIData>();
    EXPECT_EQ(data->InstanceId, 7);
    ASSERT_TRUE(data->_Data());
    EXPECT_EQ(data->_Data()->RoleId(), 10001);
    EXPECT_EQ(data->BaseAttribute()->Health(), 100);
    EXPECT_EQ(data->BaseAttribute()->MaxDander(), 100);
    EXPECT_EQ(role.getComponent<AIGrid>()->gridIndex, 3);
    EXPECT_TRUE(role.getComponent<AIGrid>()->IsGeneral());
    EXPECT_EQ(role.getComponent<AITeam>()->teamId, 1);
    // The model's id goes with the role, so that its end releases it.
    EXPECT_EQ(order->ResIds().front(), ModelManager::modelResId(1201));
    // The role and everything under it take the parent's layer.
    EXPECT_EQ(role.layer(), 9);
    EXPECT_EQ(role.find("Model/Chest")->layer(), 9);
    EXPECT_EQ(order->_Host()->modelObject()->name(), "Model");
}

TEST_F(RoleLoaderTest, ScaleAndMirrorFollowTheTemplateAndTheTeam) {
    struct Case {
        int imageId;
        std::uint8_t team;
        float scale;  // the expected local scale on every axis
    } cases[] = {
        {10001, 1, 1},      // attackers are never mirrored
        {10001, 0, 1},      // nor is the character creation's team 0
        {10001, 2, -1},     // a defender without isMirror is
        {10002, 2, 1},      // isMirror false keeps it
        {20001, 1, 0.8f},   // the template's scale
        {20001, 2, -0.8f},  // both
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.imageId) + " team " + std::to_string(c.team));
        // Own buffers off: buffer 1 of role 10001 scales its role.
        AIOrder* order = manager.Load(c.imageId, 1, parent, parent, c.team, 0, 0, nullptr, false, 2, false);
        ASSERT_NE(order, nullptr);
        EXPECT_TRUE(near(order->node().localScale(), Vec3::one() * c.scale));
        if (c.team == 0) {
            EXPECT_EQ(order->node().getComponent<AITeam>()->teamId, 0);
        }
    }
}

TEST_F(RoleLoaderTest, MirroringTurnsTheRoleAndEachAnchorOnce) {
    AIOrder* order = manager.Load("", 0, 10001, parent, {}, {0, 90, 0}, true, false, nullptr, nullptr, 2);
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(sameTurn(order->node().localRotation(), {0, 90, 180}));
    // The chest fills six anchor slots and is turned once; the hud and the foot once each.
    for (const char* anchor : {"Model/Chest", "Model/Hud", "Model/Foot"}) {
        SCOPED_TRACE(anchor);
        Node* n = order->node().find(anchor);
        EXPECT_TRUE(sameTurn(n->localRotation(), {0, 180, 180}));
        EXPECT_TRUE(near(n->localScale(), Vec3::one() * -1.0f));
    }
}

TEST_F(RoleLoaderTest, TheShadowStandsAtTheShadowAnchorTurnedAsAsked) {
    AIOrder* flat = manager.Load("", 0, 10001, parent, {}, {}, true, true);
    AIOrder* turned = manager.Load("", 0, 10001, parent, {}, {}, true, true, nullptr, nullptr, 1, 1, 0, true);
    AIOrder* none = manager.Load(10001, parent);  // the screen form: no shadow by default
    ASSERT_TRUE(flat && turned && none);
    Node* shadow = flat->_Host()->_Skin()->shadow.get();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->parent()->name(), "ShadowParent");
    EXPECT_TRUE(sameTurn(shadow->localRotation(), {-90, -90, 0}));
    EXPECT_EQ(shadow->layer(), 9);
    auto* flatRenderer = shadow->getComponent<platform::world::MeshRenderer>();
    EXPECT_EQ(flatRenderer->materials.at(0)->renderQueue(), 3000);  // its own
    Node* turnedShadow = turned->_Host()->_Skin()->shadow.get();
    ASSERT_NE(turnedShadow, nullptr);
    EXPECT_TRUE(sameTurn(turnedShadow->localRotation(), {-70, -50, -180}));
    EXPECT_EQ(turnedShadow->getComponent<platform::world::MeshRenderer>()->materials.at(0)->renderQueue(),
              ModelManager::RenderQ_Shadow);
    EXPECT_EQ(none->_Host()->_Skin()->shadow.get(), nullptr);
    EXPECT_EQ(none->node().find("ShadowParent"), nullptr);
}

TEST_F(RoleLoaderTest, TexturesBindByMaterialNamePrefixThenTheRoleIsReady) {
    // Model 1201, look 2: slot "body" takes texture 1 (12012001); the weapon's is missing.
    texture(ModelManager::texturePieceResId(1201, 2, 1), {10, 200, 30, 255});
    std::vector<AIOrder*> ready;
    platform::LogCapture logs;
    com::varn::manager::FileLogger::_Debug = true;
    AIOrder* order = manager.Load(10001, parent, false, 2, [&](AIOrder* o) { ready.push_back(o); }, false, true);
    com::varn::manager::FileLogger::_Debug = false;
    // The built-in road times itself only with the resource scheme's file-log flag, which is off.
    EXPECT_TRUE(com::varn::manager::FileLogger::messages().empty());
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(ready, std::vector<AIOrder*>{order});
    auto* renderer = body(order);
    const auto& bodyTexture = renderer->materials.at(0)->mainTexture();
    ASSERT_TRUE(bodyTexture);
    EXPECT_EQ(bodyTexture->pixel(0, 0).g, 200);
    EXPECT_FALSE(renderer->materials.at(1)->mainTexture());
    EXPECT_TRUE(logs.contains("3000000000012012002 not found"));
    // Both pieces go with the role.
    EXPECT_EQ(order->ResIds(), (std::vector<std::int64_t>{ModelManager::modelResId(1201), 3000000000012012001LL,
                                                          3000000000012012002LL}));
    // The template's own buffers are on.
    EXPECT_TRUE(order->_Host()->_BufferContainer()->ContainBuffer(1));

    auto* loader = order->node().getComponent<AIRoleLoader>();
    loader->ChangeTexture(2);  // the current look: nothing
    EXPECT_EQ(ready.size(), 1u);
    texture(ModelManager::texturePieceResId(1201, 3, 2), {250, 0, 0, 255});
    loader->ChangeTexture(3);
    EXPECT_EQ(ready.size(), 2u);
    EXPECT_FALSE(renderer->materials.at(0)->mainTexture());
    ASSERT_TRUE(renderer->materials.at(1)->mainTexture());
    EXPECT_EQ(renderer->materials.at(1)->mainTexture()->pixel(0, 0).r, 250);
}

TEST_F(RoleLoaderTest, ADownloadedModelWithoutItsTextureBundleStaysUntextured) {
    // Model 1202 downloaded; its look-1 texture bundle is not there. Its body slot was made
    // with an engine shader: the body materials are bound to the running one all the same.
    ShaderHandler::library.install(std::make_shared<ShaderHandler::Library>(t.app()));
    com::oru::manager::ResourceDef::setDownloadRootPath(t.dataFolder().string());
    const auto file = t.dataFolder() / "assetbundles" / "2000000000000001202.bytes";
    std::filesystem::create_directories(file.parent_path());
    std::ifstream in(tk::test::TestApp::builtInAssets() / "templates/Role/Models/1202.json", std::ios::binary);
    std::ofstream(file, std::ios::binary) << in.rdbuf();
    row(ModelManager::modelResId(1202), file.string(), ResourcePositionType::AssetBundle);
    int ready = 0;
    platform::LogCapture logs;
    using com::varn::manager::FileLogger;
    FileLogger::_Debug = true;
    FileLogger::Clear();
    AIOrder* order = manager.Load(10002, parent, false, 1, [&](AIOrder*) { ++ready; });
    const std::vector<std::string> fileLog = FileLogger::messages();
    FileLogger::Clear();
    FileLogger::_Debug = false;
    com::oru::manager::ResourceDef::setDownloadRootPath("");
    // The debug file log, when switched on, times the bundle road's texture binding.
    ASSERT_EQ(fileLog.size(), 2u);
    EXPECT_EQ(fileLog[0].rfind("---->create role texture cost time ", 0), 0u) << fileLog[0];
    EXPECT_EQ(fileLog[1].rfind("create role obj 10002 cost time ", 0), 0u) << fileLog[1];
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(body(order)->materials.at(0)->mainTexture());
    EXPECT_EQ(body(order)->materials.at(0)->shader(), t.app().shaders().find("KW/UnlitCutoutEtcHalf"));
    EXPECT_EQ(body(order)->materials.at(1)->shader(), nullptr);  // the weapon slot names none
    ShaderHandler::library.reset();
    // No update brought the look's bundle: a plain line says so, and a normal run logs no error.
    EXPECT_TRUE(logs.contains("AIRoleLoader: texture bundle 3000000000012021000 not downloaded"));
    EXPECT_FALSE(logs.contains("error ResItem not found"));
    EXPECT_EQ(order->ResIds().back(), 3000000000012021000LL);
    // The screen form leaves the own buffers off.
    EXPECT_TRUE(order->_Host()->_BufferContainer()->buffers.empty());
}

TEST_F(RoleLoaderTest, AMissingTemplateOrModelMakesNoRole) {
    platform::LogCapture logs;
    const std::size_t before = parent->childCount();
    EXPECT_EQ(manager.Load(99999, parent), nullptr);  // no role template
    rows.erase(ModelManager::modelResId(1301));
    EXPECT_EQ(manager.Load(20001, parent), nullptr);  // no model template
    EXPECT_EQ(manager.Load(10001, nullptr), nullptr);  // no parent: refused, logged
    EXPECT_TRUE(logs.contains("has no parent"));
    EXPECT_EQ(parent->childCount(), before);
}

}  // namespace
