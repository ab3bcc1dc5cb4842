// The screen block over real roles: cameras, fog, render layers, the backdrop, the two
// darkening effects and which role bars stay up.

#include "battle/actors/BattleFieldPosition.h"
#include "battle/model/TempleteManager.h"
#include "battle/view/BattleUiFixture.h"
#include "battle/view/ui/BattleFieldBlock.h"
#include "data/tables/KWConfigures.h"
#include "protocol/battle/FightDefinition.h"
#include "platform/core/Scene.h"
#include "platform/world/Renderer3D.h"
#include "support/ConfigFetches.h"

using namespace view_test;
using platform::Node;

namespace {

// The black camera's node gets this layer in SetUp, and the tests look for it on what the block
// takes in. It differs from 0, 6 and 7, the layers used for roles outside the block, so a moved
// role can be told from one left alone.
constexpr int kBlockLayer = 3;

class BlockTest : public BattleUiTest {
protected:
    BattleFieldBlock block;
    Node* lookAt = nullptr;
    actors_test::Role3D host, target, hit, bystander, falling;
    // The order fixes identity and place: SetUp hands out ids from 1, so host is R1 at x = 1 and
    // falling is R5 at x = 5.
    std::vector<actors_test::Role3D*> all{&host, &target, &hit, &bystander, &falling};

    void SetUp() override {
        BattleUiTest::SetUp();
        // Two fight colours: a dark red and a blue.
        com::oru::manager::TempleteManager::Instance().reset();
        auto& configs = com::oru::manager::KWConfigures::Instance();
        configs.reset();
        // Both arguments of the fetch are ignored, so a request for whatever table gets this one
        // definition. The object is a local of SetUp, so Regist below has to run before it goes
        // out of scope.
        tk::test::ConfigFetches fetches([](std::string_view, std::string_view) -> std::optional<std::shared_ptr<protocol::TBase>> {
            auto def = std::make_shared<com::oru::message::FightDataDefinition>();
            // As floats, colour 0 is 102 / 255 = 0.4 red and colour 1 is full blue. Neither alpha
            // is 255, so an alpha of 1 on the backdrop cannot have come from this table.
            def->fromJson(nlohmann::json::parse(
                R"({"colors": [{"red": 102, "green": 0, "blue": 0, "alpha": 160}, {"red": 0, "green": 0, "blue": 255, "alpha": 90}]})"));
            return def;
        });
        configs.Regist<com::oru::message::FightDataDefinition>();
        Node& black = t.scene().createRoot("BlackCamera");
        black.setLayer(kBlockLayer);
        block.blackCamera = &black.addComponent<platform::world::Camera3D>();
        // Starts off, so that finding it on after a show is the block's own doing.
        black.getComponent<platform::world::Camera3D>()->setEnabled(false);
        block.mCamera = camera;
        Node& backdrop = t.scene().createRoot("BlockRender");
        block.blockRender = &backdrop.addComponent<platform::world::MeshRenderer>();
        // Starts transparent and in a colour that no test expects, so a backdrop the block did not
        // touch would be noticed.
        block.blockRender->material().setColor({0.2f, 0.3f, 0.4f, 0});

        Node& field = t.scene().createRoot("Wave0");
        auto& wave = field.addComponent<WavePosition>();
        lookAt = &field.createChild("cameraLookAt");
        wave.cameraLookAt = lookAt;
        BattleFieldPositionHandler::Instance().reset();
        BattleFieldPositionHandler::Instance().Waves.emplace_back(&wave);
        t.scene().fog().enabled = true;

        int id = 1;
        for (auto* r : all) {
            std::string name = "R";
            name += std::to_string(id);
            *r = fieldRole(name, {static_cast<float>(id), 0, 0}, 100, 100);
            // The old id is stored and then the counter moves on. Name and x position above were
            // built from the same value, so the three agree.
            r->data->InstanceId = id++;
            attachBar(*r);
        }
        falling.data->IsFalling = true;
        AIAttribute* attr = host.root->getComponent<AIHost>()->_Attribute();
        attr->Target = target.order;
        // The list holds the target a second time and ends in a null, so the block has to cope
        // with a duplicate and an empty entry while it collects the roles.
        attr->HarmList = {hit.order, target.order, nullptr};
    }
    // The three managers are singletons and outlive the fixture. The wave registered here belongs
    // to this test's scene, so the handler is emptied before the base class takes its turn.
    void TearDown() override {
        BattleFieldPositionHandler::Instance().reset();
        com::oru::manager::KWConfigures::Instance().reset();
        com::oru::manager::TempleteManager::Instance().reset();
        BattleUiTest::TearDown();
    }

    static bool barUp(const actors_test::Role3D& r) {
        // Reads the bar's own flag and not its parents'. The cast gives null for another kind of
        // listener, so this works only for roles that went through attachBar.
        return dynamic_cast<RoleCoreUI*>(r.data->UIListener())->barRoot->activeSelf();
    }
    int roleRootLayer() { return TGFC_RoleRoot::Root(t.scene())->layer(); }
    platform::Color backdrop() const { return block.blockRender->material().color(); }
};

}  // namespace

TEST_F(BlockTest, AShowDarkensTheFieldAroundTheHostItsTargetAndItsHits) {
    falling.root->setLayer(7);
    bystander.root->setLayer(6);
    // The second argument picks the action: 1 shows, 2 cancels. The third is the colour index,
    // here 1 for blue, and the fourth is the effect id, with 0 for none.
    block.processBlock(host.order, 1, 1, 0, 0.5f, 2);
    EXPECT_TRUE(block.blackCamera->enabled());
    EXPECT_FALSE(block.mCamera->enabled());
    EXPECT_FALSE(t.scene().fog().enabled);
    EXPECT_EQ(backdrop(), (platform::Color{0, 0, 1, 1}));  // the colour's own alpha is not used
    for (auto* r : {&host, &target, &hit}) EXPECT_EQ(r->root->layer(), kBlockLayer);
    // Each node carries its own layer, so the change has to reach the model below the root as
    // well.
    EXPECT_EQ(host.model->layer(), kBlockLayer);
    EXPECT_EQ(bystander.root->layer(), 6);
    EXPECT_EQ(falling.root->layer(), 0);  // a falling role outside the block goes to the main layer
    // Being inside the block does not keep a bar up: the host is on the block layer too, but only
    // the roles it aims at or harms keep theirs.
    EXPECT_FALSE(barUp(host));
    EXPECT_TRUE(barUp(target));
    EXPECT_TRUE(barUp(hit));
    EXPECT_FALSE(barUp(bystander));
    EXPECT_FALSE(barUp(falling));
}

TEST_F(BlockTest, ACancelPutsCamerasLayersBackdropAndBarsBack) {
    block.processBlock(host.order, 1, 0, BattleFieldBlock::kBlackParticle, 1, 0);
    // Taken while the block is up, because the cancel is expected to clear the alpha alone and
    // leave red, green and blue as shown.
    const platform::Color shown = backdrop();
    block.processBlock(host.order, 2, 0, 0, 0, 0);
    EXPECT_FALSE(block.blackCamera->enabled());
    EXPECT_TRUE(block.mCamera->enabled());
    EXPECT_TRUE(t.scene().fog().enabled);
    EXPECT_EQ(backdrop(), (platform::Color{shown.r, shown.g, shown.b, 0}));
    EXPECT_FALSE(block.blockParticelBlack->activeSelf());
    for (auto* r : all) {
        // Even the bystander and the falling role end on the role root's layer. The cancel does
        // not bring back a layer remembered for a single role.
        EXPECT_EQ(r->root->layer(), roleRootLayer());
        EXPECT_TRUE(barUp(*r));
    }
    // The end of a fight cancels without the bars; a cancel with none shown is harmless.
    block.processBlock(host.order, 1, 0, 0, 1, 0);
    block.cancelBlock(false);
    // The bar went down with the second show, and a cancel with false leaves it there.
    EXPECT_FALSE(barUp(host));
    block.cancelBlock(false);
    EXPECT_TRUE(block.mCamera->enabled());
    EXPECT_EQ(backdrop().a, 0);
    // Before the roles were loaded a cancel moves no layer.
    block.processBlock(host.order, 1, 0, 0, 1, 0);
    loader.hasRoleList = false;
    block.cancelBlock(false);
    EXPECT_EQ(host.root->layer(), kBlockLayer);
}

TEST_F(BlockTest, OnlyOneDarkeningEffectIsUpAndBothAreKept) {
    block.showBlock({0, 0, 0, 1}, 0, BattleFieldBlock::kBlackParticle);
    // The raw pointer is kept to compare identity later: the same address after other effects were
    // shown means the node was hidden and reused, not made again.
    Node* black = block.blockParticelBlack.get();
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->parent(), lookAt);
    EXPECT_EQ(black->layer(), kBlockLayer);
    EXPECT_TRUE(black->activeSelf());
    block.showBlock({1, 0, 0, 1}, 0, BattleFieldBlock::kRedParticle);
    Node* red = block.blockParticelRed.get();
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(black->activeSelf());
    EXPECT_TRUE(red->activeSelf());
    EXPECT_EQ(block.blockParticelBlack.get(), black);
    block.showBlock({0, 0.5f, 0, 1}, 0, BattleFieldBlock::kBlackParticle);
    EXPECT_EQ(block.blockParticelBlack.get(), black);  // made once
    EXPECT_TRUE(black->activeSelf());
    EXPECT_FALSE(red->activeSelf());
    // Id 0 takes down whichever effect is up, while the backdrop still gets its new colour.
    block.showBlock({0, 0, 1, 1}, 0, 0);
    EXPECT_FALSE(black->activeSelf());
    EXPECT_EQ(backdrop(), (platform::Color{0, 0, 1, 1}));
    block.showBlock({0, 1, 1, 1}, 0, 12345);  // another id changes no effect
    EXPECT_FALSE(black->activeSelf());
    EXPECT_FALSE(red->activeSelf());
}

TEST_F(BlockTest, AHostAloneTakesOnlyItselfAndHidesEveryBar) {
    AIAttribute* attr = host.root->getComponent<AIHost>()->_Attribute();
    attr->Target = nullptr;
    attr->HarmList.clear();
    // The table has two entries, so index 200 falls back to colour 0, whose red is 102 / 255 =
    // 0.4.
    block.processBlock(host.order, 1, 200, 0, 1, 0);  // a colour index past the table: its first colour
    EXPECT_EQ(backdrop(), (platform::Color{0.4f, 0, 0, 1}));
    EXPECT_EQ(host.root->layer(), kBlockLayer);
    for (auto* r : {&target, &hit, &bystander}) EXPECT_EQ(r->root->layer(), 0);
    // Bars stay up for a target or a harmed role. With neither, the host's goes down along with
    // the others.
    for (auto* r : all) EXPECT_FALSE(barUp(*r));
}

TEST_F(BlockTest, ACancelThatIsSwitchedOffOrAnUnknownTypeDoesNothing) {
    block.processBlock(host.order, 1, 0, 0, 1, 0);
    // Set after the show, so the block is up when the cancel is refused. The checks below find
    // camera, fog and layer just as the show left them.
    block.DisableCancelBlock = true;
    block.processBlock(host.order, 2, 0, 0, 0, 0);
    block.processBlock(host.order, 3, 0, 0, 0, 0);
    EXPECT_TRUE(block.blackCamera->enabled());
    EXPECT_FALSE(t.scene().fog().enabled);
    EXPECT_EQ(host.root->layer(), kBlockLayer);
}
