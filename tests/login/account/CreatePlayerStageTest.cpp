// The character creation screen over the real stage: the battle figures of the shipped
// stage template, built from the built-in roles, as the player sees them through the stage
// camera.

#include "AccountFixture.h"
#include "app/CreatePlayerStageWorld.h"
#include "battle/actors/AIBuffer.h"
#include "battle/actors/ActorClasses.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "login/account/CreatePlayerViewScript.h"
#include "platform/world/WorldClasses.h"
#include "platform/world/WorldView.h"
#include "startup/ResMgr.h"
#include "support/ResRows.h"

namespace tk::test {
namespace {

using com::oru::ai::AIOrder;
using com::oru::manager::ResItem;
using com::oru::manager::ResMgr;
using login::CreatePlayerSceneController;
using login::CreatePlayerViewScript;

class CreatePlayerStageTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        com::oru::ai::registerActorClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        com::oru::manager::TempleteManager::Instance().reset();
        // The built-in roles and their models.
        resRows.emplace([](std::int64_t id) -> std::optional<ResItem> {
            using com::oru::manager::ModelManager;
            const auto place = com::oru::manager::ResourcePositionType::Resources;
            for (int role : {10001, 10002, 20001})
                if (id == 1100000000000000000LL + role)
                    return ResItem{id, place, "Configure/thrift/Role/" + std::to_string(role)};
            for (int model : {1201, 1202, 1301})
                if (id == ModelManager::modelResId(model))
                    return ResItem{id, place, "Role/Models/" + std::to_string(model)};
            return std::nullopt;
        });
        world = std::make_shared<app::CreatePlayerStageWorld>(app->scene());
        CreatePlayerSceneController::stage.install(world);
        view3d = std::make_unique<platform::world::WorldView>(app->scene());
        ui->addScenePass([this](platform::render::DrawList& list) { view3d->fill(list); });
        GameCache::server_id = 8;
    }
    void TearDown() override {
        CreatePlayerSceneController::stage.reset();
        world.reset();
        ResMgr::reset();
        com::oru::manager::TempleteManager::Instance().reset();
        AccountTest::TearDown();
    }

    CreatePlayerViewScript* open() {
        auto* screen = sm->loadScene<CreatePlayerViewScript>(50113);
        app->stepFrames(2);
        return screen;
    }
    AIOrder* figure(int i) { return world->stage().figure(i); }
    float gray(int i) {
        return figure(i)->_Host()->_Skin()->renders.at(0)->material().getFloat("_Gray").value_or(-1);
    }
    // The figures drawn this frame whose node lies under the battle role root, bodies only, from
    // the left of the screen.
    std::vector<platform::render::FigureCommand> bodies() {
        std::vector<platform::render::FigureCommand> out;
        for (const auto& f : renderer.last().figures)
            if (f.node.starts_with("_TGFC_RoleRoot/") && f.name == "Model") out.push_back(f);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.bounds.x < b.bounds.x; });
        return out;
    }
    // Each figure's name stands under its feet, the choice's own word; only the chosen one's
    // name lies on a plate.
    void expectCaptionsUnderTheFigures(int chosen) {
        app->advance(1.0, 0.05);
        const auto seen = bodies();
        ASSERT_EQ(seen.size(), 4u);
        const auto& frame = renderer.last();
        const std::string root = "Manager/UI Root/CreatePlayer/Choices/Choice";
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const std::string choice = root + std::to_string(i + 1);
            const platform::render::DrawCommand* word = frame.findByNode(choice + "/Label");
            const platform::render::DrawCommand* name = frame.findByNode(choice + "/Figure");
            ASSERT_TRUE(word && name);
            EXPECT_EQ(name->name, word->name);
            const auto& body = seen[static_cast<std::size_t>(i)].bounds;
            const float mid = name->dst.x + name->dst.w / 2;
            EXPECT_TRUE(mid > body.x && mid < body.right()) << name->name << " at " << mid;
            EXPECT_GE(name->dst.y, body.bottom() - 4) << name->name << " under the feet";
            EXPECT_LE(name->dst.y - body.bottom(), 40) << name->name << " near the feet";
            const platform::render::DrawCommand* lit = frame.findByNode(choice + "/Light");
            EXPECT_EQ(lit && lit->color.a > 0.5f, i == chosen) << "the plate";
            if (lit) {
                EXPECT_TRUE(lit->dst.x <= name->dst.x && name->dst.right() <= lit->dst.right() && lit->dst.y <= name->dst.y &&
                            name->dst.bottom() <= lit->dst.bottom())
                    << "the plate lies under the whole name";
            }
        }
    }
    // The motion last started (an idle motion that ran out keeps its clip looping).
    int motion(int i) { return figure(i)->lastestMotionId; }

    std::shared_ptr<app::CreatePlayerStageWorld> world;
    std::unique_ptr<platform::world::WorldView> view3d;
    std::optional<tk::test::ResRows> resRows;
};

TEST_F(CreatePlayerStageTest, TheStageShowsEveryCharacterAndTheChosenOneInColour) {
    ASSERT_NE(open(), nullptr);
    const auto seen = bodies();
    ASSERT_EQ(seen.size(), 4u);
    // The stage camera looks back along z: the figures stand from the left in the order of the
    // choices from the top.
    const float xs[] = {2.24f, 0.25f, -1.74f, -3.73f};
    // The choice buttons stand on the left: no figure stands behind them.
    const platform::render::DrawCommand* choice = renderer.last().findByNode("Manager/UI Root/CreatePlayer/Choices/Choice1/Back");
    ASSERT_NE(choice, nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(seen[static_cast<std::size_t>(i)].position.x, xs[i], 1e-3f);
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].layer, 0);
        EXPECT_GT(seen[static_cast<std::size_t>(i)].bounds.x, choice->dst.right());
        EXPECT_LE(seen[static_cast<std::size_t>(i)].bounds.right(), static_cast<float>(renderer.last().width));
    }
    // The first choice: in colour, its show motion and its own buffer (buffer 1 grows it).
    EXPECT_EQ(gray(0), 0.0f);
    EXPECT_EQ(motion(0), 5001);
    EXPECT_TRUE(figure(0)->_Host()->_BufferContainer()->ContainBuffer(1));
    EXPECT_GT(std::fabs(seen[0].scale.y), std::fabs(seen[1].scale.y));
    EXPECT_EQ(seen[0].clip, "9");
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gray(i), 1.0f);
        EXPECT_EQ(motion(i), 5000);
        EXPECT_TRUE(figure(i)->isPauseAnimation);
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].clip, "1");
    }
    // Character creation's team 0 is never mirrored; every figure stands on a shadow.
    EXPECT_GT(seen[2].scale.x, 0);
    EXPECT_NE(figure(2)->_Host()->_Skin()->shadow.get(), nullptr);
    expectCaptionsUnderTheFigures(0);
}

TEST_F(CreatePlayerStageTest, ChoosingAnotherCharacterMovesTheShowAndTheBuffers) {
    ASSERT_NE(open(), nullptr);
    tap("CreatePlayer/Choices/Choice3");
    EXPECT_EQ(gray(2), 0.0f);
    EXPECT_EQ(motion(2), 5001);
    EXPECT_TRUE(figure(2)->_Host()->_BufferContainer()->ContainBuffer(1));
    EXPECT_EQ(gray(0), 1.0f);
    EXPECT_EQ(motion(0), 5000);
    EXPECT_FALSE(figure(0)->_Host()->_BufferContainer()->ContainBuffer(1));
    expectCaptionsUnderTheFigures(2);
    // When the show ends, the chosen one idles again.
    app->advance(4.0, 0.05);
    EXPECT_EQ(motion(2), 5000);
    EXPECT_EQ(bodies()[2].clip, "1");
    EXPECT_FALSE(figure(2)->isPauseAnimation);
}

TEST_F(CreatePlayerStageTest, ASkillsBlockDarkensAllButItsFigureThenLifts) {
    ASSERT_NE(open(), nullptr);
    using hooks = com::oru::ai::AIEventDelegate;
    ASSERT_TRUE(hooks::onProcessBlock);
    hooks::onProcessBlock(figure(1), 1, 0, 0, 0.5f, 0);
    app->stepFrames(1);
    // Only the black camera draws: the acting figure before the dark plane.
    std::vector<std::string> drawn;
    for (const auto& f : renderer.last().figures) drawn.push_back(f.node);
    std::sort(drawn.begin(), drawn.end());
    const std::string acting = figure(1)->node().path();
    EXPECT_EQ(drawn, (std::vector<std::string>{"CreatePlayerRoot/BlockPlane", acting + "/Model",
                                               acting + "/ShadowParent/Shadow"}));
    EXPECT_EQ(figure(1)->node().layer(), 1);
    EXPECT_EQ(figure(0)->node().layer(), 0);
    for (const auto& f : renderer.last().figures) {
        if (f.name == "BlockPlane") {
            EXPECT_FLOAT_EQ(f.alpha, 1.0f);
        }
    }

    hooks::onProcessBlock(figure(1), 2, 0, 0, 0, 0);
    app->stepFrames(1);
    EXPECT_EQ(bodies().size(), 3u) << "the figure stays on the black camera's layer until the next block";
    platform::Node* plane = app->node("CreatePlayerRoot/BlockPlane");
    ASSERT_NE(plane, nullptr);
    EXPECT_FLOAT_EQ(plane->getComponent<platform::world::MeshRenderer>()->material().color().a, 0.0f);
}

TEST_F(CreatePlayerStageTest, ClosingTheScreenTakesTheHooksAway) {
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(com::oru::ai::AIEventDelegate::onLanuch);
    screen->node().destroy();
    app->stepFrames(2);
    EXPECT_FALSE(com::oru::ai::AIEventDelegate::onLanuch);
    EXPECT_FALSE(com::oru::ai::AIEventDelegate::onProcessBlock);
}

}  // namespace
}  // namespace tk::test
