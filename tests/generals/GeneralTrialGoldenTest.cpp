// The general trial with its two stages and the dismissal offer, drawn by the software
// renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "GeneralsFixture.h"
#include "support/Golden.h"

#include <filesystem>

#include "data/cache/PlayerManager.h"
#include "dispatch/Handlers.h"
#include "generals/GeneralFireViewer.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/account/PublicCall.h"

namespace tk::test {
namespace {

using namespace platform::render;

// Draws the trial screen and the dismissal offer at 960 by 640, then checks each result twice:
// first that chosen texts are in the last draw list, then that the picture matches a stored one.
// SetUp lays a UISystem over the fixture's app with the recorder, fonts and atlases below. The
// tests feed in data, through the roster or a response handler, and step frames before reading
// recorder.last().
class GeneralTrialGoldenTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        std::string error;
        // A fatal failure here ends SetUp and gtest skips the test body, but TearDown still runs,
        // so system may be null there.
        ASSERT_TRUE(fonts.open(&error)) << error;
        app->app().setScreenSize(960, 640);
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        system = std::make_unique<platform::ui::UISystem>(app->app(), recorder, fonts, atlases);
        platform::Node* uiRoot = app->scene().find("UI Root");
        ASSERT_NE(uiRoot, nullptr);
        // Equal to the 640 screen height set above; change the two together, or the layout no
        // longer fits the stored pictures.
        uiRoot->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    void TearDown() override {
        // The system was built on app->app(), so it goes before the base class's TearDown.
        system.reset();
        // The player's properties live in a singleton, so without this the feat of 650 would carry
        // over into the next test.
        com::varn::data::cache::PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }
    static std::filesystem::path golden(const char* name) { return std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / name; }

    // Members are destroyed in reverse order, so the three libraries handed to the system must
    // stay declared before it.
    FontLibrary fonts;
    RecordingRenderer recorder;
    AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> system;
};

TEST_F(GeneralTrialGoldenTest, TrialWithTheCurrentAndTheNextStage) {
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::feat, std::int32_t{650});
    auto trial = std::make_shared<com::varn::messages::GeneralPeirasmosResponse>();
    trial->setGeneral_id(2);
    trial->setPeirasmos_id(3);
    trial->setPeirasmos_name("三试");
    trial->setAdd_hp(260);
    trial->setTotal_skillAttack(45);
    trial->setNext_peirasmos_name("四试");
    trial->setNext_add_hp(380);
    trial->setNext_add_skillAttack(60);
    trial->setConsume_feat(500);
    trial->setIsUpgrade(true);
    auto first = general(2, 1, "韩青锋", 2, 1);
    first->setGeneralPeirasmos(trial);
    // The general with the trial record is passed second but has the lowest cell, 1 against 4 and
    // 255. The expected texts come from its record, so its card has to be the one selected.
    roster({general(1, 4, "苏定远", 3, 3), first, general(3, 255, "孟长风", 1, 2, "勇"), general(4, 255, "周子衡", 5, 5)});
    auto* screen = sm->loadScene(screens::kGeneralTrial);
    auto* list = listOf(screen);
    ASSERT_NE(list, nullptr);
    settle(list);
    app->stepFrames(3);

    const DrawList& drawn = recorder.last();
    // 兵力+380 is the next stage's hp and 技攻+45 the current stage's skill attack, so the two
    // together prove that both stages were drawn. 500 is the cost and 650 the player's feat.
    for (const char* shown : {"武将试炼", "三试", "兵力+380", "技攻+45", "500", "650", "试炼"})
        EXPECT_NE(drawn.find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), golden("trial.png")), "");
}

TEST_F(GeneralTrialGoldenTest, DismissalOffer) {
    auto offer = std::make_shared<com::varn::messages::PublicResponse>();
    offer->setFunctionId(9101);
    auto ints = std::make_shared<protocol::OrderedMap<std::string, std::int32_t>>();
    // The first element fixes the type as a pair of const char* and int; the braced ones after it
    // convert to that.
    for (auto [k, v] : {std::pair{"percent1", 30}, {"percent2", 80}, {"needGold2", 200}, {"imageId", 3005}})
        ints->insert_or_assign(k, v);
    auto texts = std::make_shared<protocol::OrderedMap<std::string, std::string>>();
    texts->insert_or_assign("name", "落日弓");
    texts->insert_or_assign("desc", "韩青锋的专属武器");
    offer->setIntMap(ints);
    offer->setStringMap(texts);
    auto& parser = app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
    // The test opens no screen itself: the handler in row 240 has to bring up the offer from the
    // message alone.
    com::varn::io::handlers::rows().at(240)(parser, offer);
    app->stepFrames(3);

    const DrawList& drawn = recorder.last();
    // The 200 in the last text comes from needGold2.
    for (const char* shown : {"落日弓", "普通熔炼免费", "完美熔炼(200)元宝"}) EXPECT_NE(drawn.find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), golden("dismissal.png")), "");
}

}  // namespace
}  // namespace tk::test
