// Another player's profile with his generals, and the comparison's pairs and values, drawn by
// the software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "GeneralsFixture.h"
#include "support/Golden.h"

#include <filesystem>

#include "dispatch/Handlers.h"
#include "generals/PlayerGenerals.h"
#include "generals/PlayerViewer.h"
#include "items/ItemsClasses.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/account/PlayerInspection.h"
#include "protocol/generals/PlayerCompare.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using namespace platform::render;
using com::varn::generals::GeneralList;
using com::varn::generals::PlayerViewer;

GeneralPtr fighter(int id, int cell, const std::string& name, int power, int stars) {
    auto g = general(id, cell, name, 2, stars);
    auto base = std::make_shared<msg::BasePropertyResponse>();
    base->setPower(power);
    base->setSkill(80);
    base->setMagic(150 - power / 2);
    g->setBaseProp(base);
    auto adv = std::make_shared<msg::AdvPropertyResponse>();
    adv->setMaxHp(3000 + power * 10);
    adv->setPhysicsAttack(power * 3);
    adv->setHitRate(90);
    g->setAdvProp(adv);
    g->setCategory("骑兵");
    g->setTacticsName("突袭");
    g->setGeneral_fighting_capacity(4000 + power * 20);
    return g;
}

class PlayerGeneralsGoldenTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        com::varn::items::registerItemsClasses(app->classes());
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        app->app().setScreenSize(960, 640);
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        system = std::make_unique<platform::ui::UISystem>(app->app(), recorder, fonts, atlases);
        platform::Node* uiRoot = app->scene().find("UI Root");
        ASSERT_NE(uiRoot, nullptr);
        uiRoot->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        viewer = sm->loadScene<PlayerViewer>(screens::kPlayerViewer);
        ASSERT_NE(viewer, nullptr);
        auto p = std::make_shared<msg::QueryPlayerDetailResponse>();
        p->setUser_id(77);
        p->setName("燕北行");
        p->setLevel(46);
        p->setGuanzhi("偏将军");
        p->setRanking(12);
        p->setFighting(68800);
        p->setFriend_size(31);
        p->setIcon(101);
        p->setClan_name("魏");
        p->setClan_ranking_name("第二");
        auto generals = std::make_shared<std::vector<std::shared_ptr<msg::QueryPlayerGeneralDetailResponse>>>();
        for (auto g : {fighter(1, 0, "苏定远", 120, 4), fighter(2, 4, "韩青锋", 96, 3), fighter(3, 255, "孟长风", 80, 2)}) {
            auto e = std::make_shared<msg::QueryPlayerGeneralDetailResponse>();
            e->setUser_id(77);
            e->setGeneralId(g->General_id());
            g->setEquipmentOnBody(std::make_shared<std::vector<std::shared_ptr<msg::BagResponse>>>());
            e->setGeneral(g);
            generals->push_back(e);
        }
        p->setGeneralList(generals);
        com::varn::io::handlers::rows().at(152)(*parser, p);
        app->stepFrames(3);
    }
    void TearDown() override {
        system.reset();
        GeneralsTest::TearDown();
    }
    static std::filesystem::path golden(const char* name) { return std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / name; }

    FontLibrary fonts;
    RecordingRenderer recorder;
    AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> system;
    com::varn::io::ResponseParser* parser = nullptr;
    PlayerViewer* viewer = nullptr;
};

TEST_F(PlayerGeneralsGoldenTest, ProfileWithTheFirstGeneralsEquipment) {
    const DrawList& drawn = recorder.last();
    for (const char* shown : {"燕北行", "偏将军", "魏(第二)", "等级:46", "68800", "苏定远"})
        EXPECT_NE(drawn.find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), golden("player-profile.png")), "");
}

TEST_F(PlayerGeneralsGoldenTest, ComparisonOfOnePairValueByValue) {
    viewer->OnSwitch(4);
    auto reply = std::make_shared<msg::QueryPlayerGeneralDetailResponse>();
    reply->setUser_id(77);
    auto lists = std::make_shared<msg::PlayerCompare2Response>();
    lists->setSourceList(std::make_shared<GeneralList>(GeneralList{fighter(11, 0, "赵子龙", 110, 5), fighter(12, 3, "马孟起", 90, 3)}));
    lists->setTargetList(std::make_shared<GeneralList>(GeneralList{fighter(1, 0, "苏定远", 120, 4), fighter(2, 4, "韩青锋", 96, 3)}));
    reply->setPlayerCompare2Response(lists);
    com::varn::io::handlers::rows().at(151)(*parser, reply);
    app->stepFrames(3);
    EXPECT_NE(recorder.last().find("马孟起"), nullptr) << "the pairs page";
    EXPECT_EQ(compareWithGolden(app->app(), golden("comparison-pairs.png")), "");

    viewer->duiBi()->rows()[0]->GotoView3();
    app->stepFrames(3);
    for (const char* shown : {"赵子龙", "苏定远", "110", "120", "突袭"}) EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), golden("comparison.png")), "");
}

}  // namespace
}  // namespace tk::test
