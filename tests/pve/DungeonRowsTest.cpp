// The dungeons' small rows and the hero dungeon's drop information: the enemy row before and
// after it has an enemy, its defeated mark, the reward row's icon and its highlight that lives
// as long as the row, the drop information opened from the hero dungeon screen, and the
// hero screen's buy-token highlight under one key.

#include "DungeonFixture.h"
#include "framework/guide/ManagerHighLightHost.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/pve/HeroDungeon.h"
#include "pve/DungeonInfoView.h"
#include "pve/DungeonRewardItem.h"
#include "pve/HeroLevelView.h"

namespace tk::test {
namespace {

using com::varn::pve::DungeonInfoView;
using com::varn::pve::DungeonNormalItemScript;
using com::varn::pve::DungeonRewardItem;
using com::varn::pve::HerolLevelView;

// The helpers build a row straight from its template or open the hero screen with a prepared map,
// and read the result back through child names. The tests therefore depend on names such as
// "Lock", "Look", "Po" and "Name" in the template. Virtual time moves only when a test steps
// frames or advances the app.
class DungeonRowsTest : public DungeonTest {
protected:
    // Returns null when the template can't be instantiated or carries no row script, so the caller
    // has to check before using the row.
    DungeonNormalItemScript* enemyRow() {
        platform::Node* root = app->node("Manager/UI Root");
        platform::Node* n = app->app().templates().instantiate("Prefabs/pve/DungeonNormalItemHero", root);
        return n ? n->getComponent<DungeonNormalItemScript>() : nullptr;
    }
    // A missing child reads as false just like an inactive one, so a false result alone doesn't
    // prove that the child exists.
    bool active(DungeonNormalItemScript* row, const char* child) {
        platform::Node* n = row->node().find(child);
        return n && n->activeSelf();
    }
    // The child and its Label must exist, since neither lookup is checked here.
    std::string text(DungeonNormalItemScript* row, const char* child) {
        return row->node().find(child)->getComponent<platform::ui::Label>()->text;
    }
    // The map carries no enemy list, only its ids and the drop text. The closing sent() discards
    // the requests made while the screen opened, so later checks see only what the test itself
    // causes.
    HerolLevelView* openHero(const std::string& drops) {
        auto* hero = open<HerolLevelView>(screens::kHeroLevel);
        if (!hero) return nullptr;
        auto map = std::make_shared<msg::BossDungeonGeneralListResponse>();
        map->setDungeonId(10000);
        map->setCurrentDungeonMapId(3);
        map->setDropContent(drops);
        hero->setBossDungeonListResponse(map);
        app->advance(2.0);
        sent();
        return hero;
    }
};

// Sends what a touched row tells its screen.
class FightProbe : public platform::Component {
    // Binds the message name "OnFight" to the method, so the name must match the one the row
    // sends.
    TK_MESSAGES(FightProbe, platform::Component) { t.on("OnFight", &FightProbe::OnFight); }

public:
    // A message without a model is recorded as -1, which keeps it apart from no message at all.
    void OnFight(std::shared_ptr<msg::DungeonGeneralModelResponse> m) { got.push_back(m ? m->General_id() : -1); }
    std::vector<int> got;
};

TEST_F(DungeonRowsTest, AnEnemyRowWaitsLockedUntilItsEnemyComesAndThenReportsTouches) {
    app->classes().add<FightProbe>("FightProbe");
    auto& probe = app->scene().createRoot("Probe").addComponent<FightProbe>();
    auto* row = enemyRow();
    ASSERT_NE(row, nullptr);
    // Makes the probe the receiver of the row's touches; without it nothing would reach got.
    row->MParnt = &probe.node();
    app->stepFrames(1);
    EXPECT_TRUE(active(row, "Lock"));
    EXPECT_FALSE(active(row, "Look"));
    EXPECT_EQ(text(row, "Name"), "");
    row->OnFight();
    EXPECT_TRUE(probe.got.empty()) << "a row without an enemy tells nothing";

    // The arguments are id, current, can be fought and picture: 61 gives the name 将61 and the
    // power 610, and 1201 ends up in the texture path.
    row->setModeResponse(enemyModel(61, true, true, 1201));
    EXPECT_EQ(row->GeneralId(), 61);
    EXPECT_EQ(text(row, "Name"), "将61");
    EXPECT_EQ(text(row, "Power"), "610");
    EXPECT_FALSE(active(row, "Lock"));
    EXPECT_TRUE(active(row, "Look"));
    EXPECT_EQ(row->textureDungeonIcon->texturePath, "Look/1201");
    EXPECT_FALSE(active(row, "Po")) << "the current enemy has no defeated mark";
    row->setHasFight(false);
    EXPECT_TRUE(active(row, "Po")) << "an enemy that cannot be fought has it, current or not";
    row->setHasFight(true);
    EXPECT_FALSE(active(row, "Po"));
    row->OnFight();
    EXPECT_EQ(probe.got, std::vector<int>{61});

    // A template without the mark draws the rest the same.
    auto* bare = enemyRow();
    // The mark is switched off by hand before the row loses its reference. Enemy 62 can't be
    // fought, which would normally show the mark, so finding it still off proves the row left it
    // alone.
    bare->node().find("Po")->setActive(false);
    bare->objPo = platform::NodeRef{};
    bare->setModeResponse(enemyModel(62, false, false));
    bare->setHasFight(false);
    EXPECT_EQ(text(bare, "Name"), "将62");
    EXPECT_FALSE(active(bare, "Po"));
}

TEST_F(DungeonRowsTest, ARewardRowShowsItsIconAndKeepsItsHighlightForItsLife) {
    // The app's highlight overlay, for this test only.
    struct Overlay {
        com::varn::manager::guide::ManagerHighLightHost host;
        // Installing in the constructor and resetting in the destructor takes the overlay out
        // again even when a failed ASSERT leaves the test early.
        Overlay() { com::varn::manager::IHighLightHost::host.install(&host); }
        ~Overlay() { com::varn::manager::IHighLightHost::host.reset(); }
    } overlay;
    // Builds a row by hand with its icon inactive, so an active icon later can only come from
    // SetItemInfo. The node owns the row; the returned pointer is valid until that node is
    // destroyed.
    auto make = [&](const char* name) {
        platform::Node& n = app->scene().createRoot(name);
        auto& item = n.addComponent<DungeonRewardItem>();
        platform::Node& text = n.createChild("Text");
        item.label = &text.addComponent<platform::ui::Label>();
        platform::Node& icon = n.createChild("Icon");
        icon.setActive(false);
        item.icon = &icon.addComponent<platform::ui::Sprite>();
        return &item;
    };
    DungeonRewardItem* plain = make("Plain");
    // An empty icon name and the key -1 stand for no icon and no highlight.
    plain->SetItemInfo("", "铜钱+300", -1);
    EXPECT_EQ(plain->label->text, "铜钱+300");
    EXPECT_FALSE(plain->icon->node().activeSelf()) << "the icon stays as the template has it";
    EXPECT_FALSE(sm->hightLights() && !sm->hightLights()->empty());

    DungeonRewardItem* lit = make("Lit");
    lit->SetItemInfo("10290", "元宝+20", 4711);
    EXPECT_TRUE(lit->icon->node().activeSelf());
    EXPECT_EQ(lit->icon->spriteName, "10290");
    EXPECT_EQ(lit->lightId(), 4711);
    ASSERT_TRUE(sm->hightLights() && sm->hightLights()->count(4711));
    app->advance(30.0);
    EXPECT_TRUE(sm->hightLights()->count(4711)) << "no time limit";
    // Neither row pointer may be used from here on; the frames that follow let the destruction
    // take effect before the highlight is looked up.
    lit->node().destroy();
    plain->node().destroy();
    app->stepFrames(2);
    EXPECT_FALSE(sm->hightLights()->count(4711));
}

TEST_F(DungeonRowsTest, TheInformationButtonShowsTheMapsDropsWhenItHasAny) {
    auto* hero = openHero("");
    ASSERT_NE(hero, nullptr);
    tap("HeroLevel/BtnInfo");
    EXPECT_EQ(sm->getSceneViewer(screens::kDungeonInfo), nullptr);
    hero->OnBack();
    app->stepFrames(3);

    std::string drops;
    // Forty times nine characters make 360, far taller than the three characters set later, so the
    // collider's height has to shrink visibly.
    for (int i = 0; i < 40; ++i) drops += "黄巾战袍、青铜剑、";
    ASSERT_NE(openHero(drops), nullptr);
    tap("HeroLevel/BtnInfo");
    auto* info = sm->getSceneViewer<DungeonInfoView>(screens::kDungeonInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(label("DungeonInfo/Text/Content")->text, drops);
    auto* box = app->node("Manager/UI Root/DungeonInfo/Text/Content")->getComponent<platform::ui::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // Copied now because box points at the live collider, whose size setContent changes.
    const float longHeight = box->size.y;
    info->setContent("赤兔马");
    EXPECT_LT(box->size.y, longHeight) << "the collider follows the text";
}

TEST_F(DungeonRowsTest, TheBuyTokenButtonIsLitUnderOneKeyForFiveSeconds) {
    auto* hero = openHero("");
    ASSERT_NE(hero, nullptr);
    hero->OpenButButtonLight();
    const int key = hero->ButtonBuyTokenLightKey();
    ASSERT_NE(key, 0);
    EXPECT_LT(key, 1 << 24);
    // Lighting the button again must reuse the key; a new one would leave two entries in the map
    // instead of one.
    hero->OpenButButtonLight();
    EXPECT_EQ(hero->ButtonBuyTokenLightKey(), key);
    ASSERT_TRUE(sm->hightLights());
    EXPECT_EQ(sm->hightLights()->size(), 1u);
    // Half a second beyond the five seconds, so the check doesn't sit on the boundary.
    app->advance(5.5);
    EXPECT_FALSE(sm->hightLights()->count(key));
}

}  // namespace
}  // namespace tk::test
