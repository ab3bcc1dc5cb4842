// Another player's profile with his figure and his generals, the comparison's pairs and values, and the
// secret manuals of one general, drawn by the software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "GeneralsFixture.h"
#include "support/Golden.h"

#include <algorithm>
#include <filesystem>

#include "battle/actors/AIOrder.h"
#include "dispatch/Handlers.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "generals/MiJiView.h"
#include "generals/PlayerGenerals.h"
#include "generals/PlayerViewer.h"
#include "items/ItemsClasses.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/world/WorldView.h"
#include "protocol/account/PlayerInspection.h"
#include "protocol/generals/GeneralUpdate.h"
#include "protocol/generals/PlayerCompare.h"
#include "protocol/items/Bag.h"
#include "game/GameClasses.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using namespace platform::render;
using com::varn::generals::GeneralList;
using com::varn::generals::PlayerViewer;

// Most numbers follow from power, so one argument gives generals that differ in several values at
// once. Power 120 gives magic 90, 4200 max HP, attack 360 and a fighting capacity of 6400. Skill
// 80 and hit rate 90 are the same for all, which gives the comparison equal values too.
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

// Fixture whose SetUp ends with the profile of user 77 already received and drawn. A test can read
// recorder.last() at once, or switch tabs and step further frames before it compares a picture.
class PlayerGeneralsGoldenTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        com::varn::game::registerGameClasses(app->classes());
        com::varn::items::registerItemsClasses(app->classes());
        useFigures();
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        app->app().setScreenSize(960, 640);
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        system = std::make_unique<platform::ui::UISystem>(app->app(), recorder, fonts, atlases);
        world = std::make_unique<platform::world::WorldView>(app->scene());
        // The pass captures this and goes through the world pointer, so world has to exist
        // whenever system draws. TearDown therefore resets system before world.
        system->addScenePass([this](platform::render::DrawList& list) { world->fill(list); });
        platform::Node* uiRoot = app->scene().find("UI Root");
        ASSERT_NE(uiRoot, nullptr);
        // The layout height is set equal to the screen height of 640 chosen above. Changing either
        // one alters the scale of the interface, and with it the golden pictures.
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
        p->setIcon(10002);
        p->setChartlet_index(3);
        p->setClan_name("魏");
        p->setClan_ranking_name("第二");
        auto generals = std::make_shared<std::vector<std::shared_ptr<msg::QueryPlayerGeneralDetailResponse>>>();
        // The cells are 0, 4 and 255, and the powers 120, 96 and 80. The general on cell 0 comes
        // first, and his name is the one the profile test looks for.
        for (auto g : {fighter(1, 0, "苏定远", 120, 4), fighter(2, 4, "韩青锋", 96, 3), fighter(3, 255, "孟长风", 80, 2)}) {
            auto e = std::make_shared<msg::QueryPlayerGeneralDetailResponse>();
            e->setUser_id(77);
            e->setGeneralId(g->General_id());
            // An empty list is not the same as a null one: it tells the screen that the worn
            // equipment is known, so the equipment tab has nothing left to request.
            g->setEquipmentOnBody(std::make_shared<std::vector<std::shared_ptr<msg::BagResponse>>>());
            e->setGeneral(g);
            generals->push_back(e);
        }
        p->setGeneralList(generals);
        // The reply enters through the handler row for message 152, as a received message would,
        // instead of being set on the viewer. The frames after it let the screen build its content
        // and the recorder take the drawing.
        com::varn::io::handlers::rows().at(152)(*parser, p);
        app->stepFrames(3);
    }
    void TearDown() override {
        // The order matters: system holds the scene pass that calls into world, so it goes first,
        // and both go before the base class tears down the app they were built on.
        system.reset();
        world.reset();
        // These two are process-wide instances, and the secret manuals test fills them with a bag
        // and a dungeon property. Without the reset the next test would start with that data.
        com::varn::data::cache::package::PackageManager::resetInstance();
        com::varn::data::cache::PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }
    static std::filesystem::path golden(const char* name) { return std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / name; }

    // The fonts, the recorder and the atlases are handed to system on construction. Being declared
    // before it, they are destroyed after it, even if TearDown has not reset the pointer.
    FontLibrary fonts;
    RecordingRenderer recorder;
    AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> system;
    std::unique_ptr<platform::world::WorldView> world;
    com::varn::io::ResponseParser* parser = nullptr;
    PlayerViewer* viewer = nullptr;
};

TEST_F(PlayerGeneralsGoldenTest, ProfileWithTheFirstGeneralsEquipment) {
    const DrawList& drawn = recorder.last();
    // The texts are checked before the picture, so a failure names the missing string. Some are
    // composed by the screen: clan 魏 and rank 第二 appear as 魏(第二), and level 46 appears behind its
    // caption.
    for (const char* shown : {"燕北行", "偏将军", "魏(第二)", "等级:46", "68800", "苏定远"})
        EXPECT_NE(drawn.find(shown), nullptr) << shown;
    ASSERT_NE(viewer->PlayerInfo->order(), nullptr);
    const std::string figure = viewer->PlayerInfo->order()->node().path();
    // The figure may be drawn by nodes below the order's own node, so any figure command whose
    // path begins with that node's path counts.
    EXPECT_TRUE(std::any_of(drawn.figures.begin(), drawn.figures.end(), [&](const FigureCommand& f) {
        return f.node.starts_with(figure);
    })) << "the player's figure stands in the block";
    EXPECT_EQ(compareWithGolden(app->app(), golden("player-profile.png")), "");
}

TEST_F(PlayerGeneralsGoldenTest, ComparisonOfOnePairValueByValue) {
    viewer->OnSwitch(4);
    auto reply = std::make_shared<msg::QueryPlayerGeneralDetailResponse>();
    reply->setUser_id(77);
    auto lists = std::make_shared<msg::PlayerCompare2Response>();
    // Rows pair the generals in the order of their cells, not by equal cells. Cell 0 meets cell 0,
    // and 马孟起 on cell 3 meets 韩青锋 on cell 4.
    lists->setSourceList(std::make_shared<GeneralList>(GeneralList{fighter(11, 0, "赵子龙", 110, 5), fighter(12, 3, "马孟起", 90, 3)}));
    lists->setTargetList(std::make_shared<GeneralList>(GeneralList{fighter(1, 0, "苏定远", 120, 4), fighter(2, 4, "韩青锋", 96, 3)}));
    reply->setPlayerCompare2Response(lists);
    // The reply carries only the two lists. Their arrival is enough to bring up the pairs page,
    // without a call to GotoView2.
    com::varn::io::handlers::rows().at(151)(*parser, reply);
    app->stepFrames(3);
    EXPECT_NE(recorder.last().find("马孟起"), nullptr) << "the pairs page";
    EXPECT_EQ(compareWithGolden(app->app(), golden("comparison-pairs.png")), "");

    // Row 0 holds 赵子龙 against 苏定远, so the third page has to show their powers, 110 and 120.
    viewer->duiBi()->rows()[0]->GotoView3();
    app->stepFrames(3);
    for (const char* shown : {"赵子龙", "苏定远", "110", "120", "突袭"}) EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), golden("comparison.png")), "");
}

TEST_F(PlayerGeneralsGoldenTest, SecretManualsOfOneGeneral) {
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::through_dungeon,
                                                                  std::int32_t{12});
    auto bag = std::make_shared<std::vector<std::shared_ptr<msg::BagResponse>>>();
    auto owned = std::make_shared<msg::BagResponse>();
    owned->setItemId(3103);
    owned->setNums(2);
    bag->push_back(owned);
    msg::PlayerBagResponse bags;
    bags.setPlayerBag(bag);
    // The bag is filled before the screen is loaded, and holds two pieces of item 3103 and nothing
    // else.
    com::varn::data::cache::package::PackageManager::instance().InitBagList(bags);
    auto g = fighter(5, 0, "赵子龙", 110, 5);
    g->setSpecialty_type(0);
    g->BaseProp()->setPowerPotential(200);
    g->BaseProp()->setSkillPotential(150);
    g->BaseProp()->setMagicPotential(120);
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::UpdateGeneralAttributeResponse>>>();
    // The ids are not in the order of the potentials set above. The expected texts tie 34 to the
    // power potential, 130/200, and 36 to the skill potential, 60/150. The value 30 of id 35 is
    // not looked up as text.
    for (auto [id, v] : {std::pair{34, 130}, {36, 60}, {35, 30}}) {
        auto a = std::make_shared<msg::UpdateGeneralAttributeResponse>();
        a->setAttribute_id(static_cast<std::uint8_t>(id));
        a->setAttribute_value(v);
        list->push_back(a);
    }
    g->setAttributeList(list);
    auto* screen = sm->loadScene<com::varn::generals::MJViewScript>(screens::kMiJiView);
    ASSERT_NE(screen, nullptr);
    screen->setResponse(g);
    app->advance(1);
    for (const char* shown : {"130/200", "60/150", "2", "使用", "兑换"}) EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), golden("secret-manuals.png")), "");
}

TEST_F(PlayerGeneralsGoldenTest, TheSecretManualsGeneralPickerShowsItsCardsOnItsBoard) {
    const char* names[] = {"赵子龙", "马孟起", "黄汉升", "魏文长", "姜伯约", "庞士元", "法孝直"};
    std::vector<GeneralPtr> generals;
    // Each general gets his own id, cell and power. The last, at i = 6, has id 26, cell 6, power
    // 70 and 2 stars, since the star count runs from 1 to 5 and starts again.
    for (int i = 0; i < 7; ++i) generals.push_back(fighter(20 + i, i, names[i], 100 - i * 5, 1 + i % 5));
    roster(generals);
    auto* screen = sm->loadScene<com::varn::generals::MJViewScript>(screens::kMiJiView);
    ASSERT_NE(screen, nullptr);
    screen->setResponse(generals[0]);
    app->advance(1);
    screen->OnSelectionGeneral();
    app->advance(1);
    // The six others on the picker's board, above it: the first row whole, the second cut by
    // the list's window and reached by dragging.
    const DrawList& list = recorder.last();
    const DrawCommand* board = list.findByNode("Manager/UI Root/MiJiView/GeneralPicker/Board");
    ASSERT_NE(board, nullptr);
    // Four of the six names are required here. The last two, 庞士元 and 法孝直, are left to the picture.
    for (const char* name : {"马孟起", "黄汉升", "魏文长", "姜伯约"}) {
        const DrawCommand* card = list.find(name);
        ASSERT_NE(card, nullptr) << name;
        // Commands are painted in list order, so a higher index lies on top. The pointer
        // differences give those indexes as long as both commands belong to this one list, so no
        // frame may be stepped between the lookups and this line.
        EXPECT_GT(card - &list.commands.front(), board - &list.commands.front()) << name << " is drawn under the board";
        // A card cut by the list's window is judged by its visible part. Its full rectangle may
        // reach past the board without failing the check.
        const Rect seen = card->clipped ? card->dst.intersect(card->clip) : card->dst;
        EXPECT_TRUE(seen.x >= board->dst.x && seen.right() <= board->dst.right() && seen.y >= board->dst.y &&
                    seen.bottom() <= board->dst.bottom())
            << name << " lies off the board";
    }
    EXPECT_EQ(compareWithGolden(app->app(), golden("secret-manuals-picker.png")), "");
}

}  // namespace
}  // namespace tk::test
