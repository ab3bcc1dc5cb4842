// Star stones: the star slots screen (what a general's stone gives, the drops between the bag
// and the slot and the requests they send, the bag patched by single entries), the stone popup,
// the synthesis screen (slots, chance, options and the request they make) and the charm popup.

#include "GeneralsFixture.h"

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/actors/ActorClasses.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "data/cache/PackageManager.h"
#include "data/tables/VipManager.h"
#include "generals/GeneralStarSynthesis.h"
#include "generals/GeneralStarViews.h"
#include "protocol/generals/StarStone.h"
#include "protocol/items/Bag.h"
#include "support/Golden.h"
#include "support/SentRequests.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/world/WorldClasses.h"
#include "startup/ResMgr.h"

namespace tk::test {
namespace {

using com::varn::data::cache::package::PackageManager;
using com::varn::generals::GeneralStarCell;
using com::varn::generals::GeneralStarCharmBuyViewer;
using com::varn::generals::GeneralStarDetailViewer;
using com::varn::generals::GeneralStarItem;
using com::varn::generals::GeneralStarSynthesisInfo;
using com::varn::generals::GeneralStarSynthesisViewer;
using com::varn::generals::GeneralStarUpgradeViewer;
using com::varn::messages::AdvPropertyResponse;
using com::varn::messages::BagResponse;
using com::varn::messages::ItemDetailResponse;
using com::varn::messages::PlayerBagResponse;
using com::varn::messages::PlayerStarBagResponse;
using com::varn::messages::StarBagResponse;
using com::varn::messages::StarDetailResponse;
using com::varn::scene::generalStar::GeneralStarManager;
using StarMap = protocol::OrderedMap<std::uint8_t, std::int32_t>;

// Six star levels; levels 4 to 6 carry an overlay. Offer 3 of the lucky charm is more than one
// shop request can carry.
constexpr const char* kStarTable = R"({"Charm": [
  {"charmType": 0, "charmInstanceID": "7301,7302,7303", "charmIcon": "30501", "charmName": "护星符", "charmInfo": "保星",
   "getWay1": "商城", "getWay2": "副本", "charmBuyNum": "1,10,50", "charmBuyDiscount": "100,90,80", "charmPrice": 20,
   "charmPriceType": 0},
  {"charmType": 1, "charmInstanceID": "7311,7312,7313", "charmIcon": "30502", "charmName": "幸运符", "charmInfo": "加成",
   "getWay1": "商城", "getWay2": "活动", "charmBuyNum": "1,10,200", "charmBuyDiscount": "100,100,100", "charmPrice": 30,
   "charmPriceType": 0}],
 "starIcon": "star1,star2,star3,star4,star5,star6", "starIcon2": "0,0,0,moon4,moon5,moon6",
 "starSynthesisInfo": "四颗合一", "starBuyLv": 4, "protectionCharmBuy": 0, "protectionCharmAutoBuy": 1,
 "luckyCharmBuy": 1, "luckyCharmAutoBuy": 1, "protectionCharmBuyTip": "护星符暂不出售"})";

// One level drives several fields. Level 3 gives picture 3, category "骑兵3" and a next category
// that needs level 4. From level 5 on the next category's image is 0, which the screen treats as
// the top. The bonus map is attached only when it has entries, so a plain stone has no map at all.
std::shared_ptr<StarDetailResponse> stone(int starId, int level, int generalId = 0, StarMap bonus = {}) {
    auto s = std::make_shared<StarDetailResponse>();
    s->setStar_id(starId);
    s->setStar_lvl(level);
    s->setIconID(level);
    s->setGeneral_id(generalId);
    s->setStarName("将星" + std::to_string(starId));
    s->setProbability(30);
    s->setCategoryName("骑兵" + std::to_string(level));
    s->setNext_categoryImage(level < 5 ? 1 : 0);
    s->setNext_categoryName("铁骑");
    s->setNext_categoryStarLvl(level + 1);
    if (!bonus.empty()) s->setAttributeMap(std::make_shared<StarMap>(std::move(bonus)));
    return s;
}

// A bag entry for a loose stone: its detail names no general and has no bonus. The star id doubles
// as the instance id. Tests pass nums 0 to tell the screen that a kind is used up.
std::shared_ptr<StarBagResponse> entry(int starId, int level, int nums) {
    auto e = std::make_shared<StarBagResponse>();
    e->setStar_id(starId);
    e->setInstance_id(starId);
    e->setNums(nums);
    e->setStarDetail(stone(starId, level));
    return e;
}

// With no entries this still holds a list, an empty one, which is how a test clears the bag.
std::shared_ptr<PlayerStarBagResponse> bag(std::vector<std::shared_ptr<StarBagResponse>> entries) {
    auto r = std::make_shared<PlayerStarBagResponse>();
    r->setPlayerStarBag(std::make_shared<std::vector<std::shared_ptr<StarBagResponse>>>(std::move(entries)));
    return r;
}

// The six values all differ, so a value shown in the wrong place can't pass unnoticed. The
// category "步兵" is the general's own and appears when he wears no stone; worn may be null for that
// case.
GeneralPtr fighter(int id, std::shared_ptr<StarDetailResponse> worn) {
    auto g = general(id, 255, "赵子龙");
    g->setCategory("步兵");
    auto adv = std::make_shared<AdvPropertyResponse>();
    adv->setPhysicsAttack(100);
    adv->setPhysicsDefense(90);
    adv->setMagicAttack(80);
    adv->setMagicDefense(70);
    adv->setSkillAttack(60);
    adv->setSkillDefense(50);
    g->setAdvProp(adv);
    g->setGeneralStar(std::move(worn));
    return g;
}

class StarStonesTest : public GeneralsTest {
protected:
    // The table is written before the manager is reset, so a test starts with this table in place
    // and no state left from the one before.
    void SetUp() override {
        GeneralsTest::SetUp();
        app->writeAsset("json/StarSynthesis.json", kStarTable);
        GeneralStarManager::instance().reset();
    }
    // The item bag and the star manager are singletons and outlive the fixture, so both are
    // cleared before the base class takes the rest down.
    void TearDown() override {
        PackageManager::resetInstance();
        GeneralStarManager::instance().reset();
        GeneralsTest::TearDown();
    }
    // Paths in this fixture are given below "Manager/". The result is null when no such node
    // exists, which tests also use to check that a node has been destroyed.
    platform::Node* at(const std::string& path) { return app->node("Manager/" + path); }
    std::string text(const char* path) {
        auto* n = at(path);
        auto* l = n ? n->getComponent<platform::ui::Label>() : nullptr;
        return l ? l->text : "<none>";
    }
    std::string spriteOf(const char* path) {
        auto* n = at(path);
        auto* s = n ? n->getComponent<platform::ui::Sprite>() : nullptr;
        return s ? s->spriteName : "<none>";
    }
    // True only if the node and its parents are active. A missing node also gives false, so a
    // false result doesn't tell hidden from absent.
    bool active(const char* path) {
        auto* n = at(path);
        return n && n->activeInHierarchy();
    }
    // The list of generals is settled before the screen is handed back, since the tests act on its
    // cards and on the general it selects.
    GeneralStarUpgradeViewer* openSlots() {
        auto* screen = sm->loadScene<GeneralStarUpgradeViewer>(screens::kGeneralStarUpgradeViewer);
        EXPECT_NE(screen, nullptr);
        settle(listOf(screen));
        return screen;
    }
    // Gives each bag item's node name, followed by "x" and the count if the count label is
    // visible: five stones of level 3 read "star999996x5". A single stone hides its label and
    // gives the bare name.
    static std::vector<std::string> items(const com::varn::generals::GeneralStarPackage* pack) {
        std::vector<std::string> out;
        for (auto& i : pack->starItems())
            if (i) out.push_back(i->node().name() + (i->labelNum && i->labelNum->node().activeInHierarchy() ? "x" + i->labelNum->text : ""));
        return out;
    }
    // The index follows the order in which the entries arrived, not their level. at() throws when
    // the bag holds fewer items, so a wrong index fails the test instead of reading past the end.
    GeneralStarItem* bagItem(GeneralStarUpgradeViewer* s, std::size_t i) { return s->starPack->starItems().at(i).get(); }
    // The node must exist, because the result of the lookup is used without a check.
    GeneralStarCell* cell(const char* path) { return at(path)->getComponent<GeneralStarCell>(); }
};

TEST_F(StarStonesTest, SlotsScreenAsksForTheBagAndShowsItHigherLevelsFirst) {
    roster({fighter(1, nullptr)});
    auto* screen = openSlots();
    ASSERT_NE(screen, nullptr);
    auto sent = drainRequests(queue);
    ASSERT_FALSE(sent.empty());
    // Request 89 carries all the star stone actions and its type tells them apart: 0 asks for the
    // bag, 1 puts a stone on, 2 takes it off, 3 fuses once and 4 fuses repeatedly. The default of
    // -1 makes a missing field fail.
    EXPECT_EQ(sent[0].id, 89);
    EXPECT_EQ(sent[0].fields.value("type", -1), 0);
    EXPECT_EQ(sent[0].fields.value("star_id", -1), 0);

    // The number in a node's name falls as the level rises: 999999 - 2 = 999997 and 999999 - 3 =
    // 999996. Sorted by name, the higher level comes first, while starItems() keeps the order of
    // the entries.
    screen->setStarList(bag({entry(11, 2, 1), entry(12, 3, 5)}));
    EXPECT_EQ(items(screen->starPack.get()), (std::vector<std::string>{"star999997", "star999996x5"}))
        << "a single stone shows no count";
    // The back of the synthesis button follows the bag: this sprite while it holds stones, 10296
    // once it is empty, as checked at the end.
    EXPECT_EQ(spriteOf("UI Root/GeneralStarUpgrade/BtnSynthesis/Back"), "10288");
    EXPECT_EQ(bagItem(screen, 1)->spriteIcon->spriteName, "star3");

    // Single entries patch the bag: a count change, a kind gone, a new kind.
    screen->setStarBag(entry(12, 3, 2));
    // A count of 0 removes a kind the bag holds. For 14, which it never held, the same count must
    // not add an item.
    screen->setStarBag(entry(11, 2, 0));
    screen->setStarBag(entry(13, 4, 3));
    screen->setStarBag(entry(14, 1, 0));
    EXPECT_EQ(items(screen->starPack.get()), (std::vector<std::string>{"star999996x2", "star999995x3"}));
    EXPECT_TRUE(bagItem(screen, 1)->spriteIcon2->node().activeInHierarchy()) << "level 4 carries its overlay";
    EXPECT_EQ(bagItem(screen, 1)->spriteIcon2->spriteName, "moon4");

    // A stone whose picture lies beyond the star tables is listed without one.
    screen->setStarBag(entry(19, 9, 1));
    ASSERT_EQ(screen->starPack->starItems().size(), 3u);
    // Level 9 asks for picture 9, but the table has six names. The item stays in the bag with no
    // sprite name and its overlay switched off.
    EXPECT_EQ(bagItem(screen, 2)->spriteIcon->spriteName, "");
    EXPECT_FALSE(bagItem(screen, 2)->spriteIcon2->node().activeSelf());

    screen->setStarList(bag({}));
    EXPECT_TRUE(screen->starPack->starItems().empty());
    EXPECT_EQ(spriteOf("UI Root/GeneralStarUpgrade/BtnSynthesis/Back"), "10296");
}

TEST_F(StarStonesTest, AGeneralShowsHisValuesWithoutTheStoneAndTheNextCategory) {
    // Bonus ids outside 7 to 12 change nothing.
    auto worn = stone(21, 3, 1, {{7, 30}, {10, 5}, {13, 99}});
    // Bonus ids count from 7 for the first value, so 7 is Value0 and 10 is Value3. The base shown
    // leaves the stone's share out: 100 - 30 = 70 and 70 - 5 = 65. Id 13 falls past the six
    // values.
    roster({fighter(1, worn), fighter(2, nullptr)});
    auto* screen = openSlots();
    ASSERT_NE(screen, nullptr);
    screen->OnActivateGeneral(GeneralManager::instance().GetGeneralById(1));
    const char* values[] = {"UI Root/GeneralStarUpgrade/Values/Value0", "UI Root/GeneralStarUpgrade/Values/Value1",
                            "UI Root/GeneralStarUpgrade/Values/Value2", "UI Root/GeneralStarUpgrade/Values/Value3",
                            "UI Root/GeneralStarUpgrade/Values/Value4", "UI Root/GeneralStarUpgrade/Values/Value5"};
    std::vector<std::string> shown;
    for (const char* v : values) shown.push_back(text(v));
    EXPECT_EQ(shown, (std::vector<std::string>{"70", "90", "80", "65", "60", "50"}));
    EXPECT_TRUE(active("UI Root/GeneralStarUpgrade/Values/Add0"));
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Values/Add0"), "+30");
    EXPECT_TRUE(active("UI Root/GeneralStarUpgrade/Values/Add3"));
    // Value1 has no bonus from this stone, so its green addition stays hidden while Add0 and Add3
    // show.
    EXPECT_FALSE(active("UI Root/GeneralStarUpgrade/Values/Add1"));
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Slot/Category"), "骑兵3");
    EXPECT_TRUE(active("UI Root/GeneralStarUpgrade/Next/Group"));
    EXPECT_FALSE(active("UI Root/GeneralStarUpgrade/Next/Tip"));
    // The level comes from the stone's next category, 3 + 1 = 4, and the picture and overlay of
    // that level are taken from the star table.
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Next/Group/Info"), "需要4星将星");
    EXPECT_EQ(spriteOf("UI Root/GeneralStarUpgrade/Next/Group/Icon"), "star4");
    EXPECT_EQ(spriteOf("UI Root/GeneralStarUpgrade/Next/Group/Icon2"), "moon4");
    ASSERT_NE(screen->currentGeneralStar(), nullptr);
    EXPECT_EQ(screen->currentGeneralStar()->spriteIcon->spriteName, "star3");

    // Another general without a stone: his own category, no bonus, no worn item.
    screen->OnActivateGeneral(GeneralManager::instance().GetGeneralById(2));
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Slot/Category"), "步兵");
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Next/Tip"), "未装备将星");
    EXPECT_FALSE(active("UI Root/GeneralStarUpgrade/Next/Group"));
    EXPECT_FALSE(active("UI Root/GeneralStarUpgrade/Values/Add0"));
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Values/Value0"), "100");
    // The worn item of the previous general must be gone, or it could still be dragged off a
    // general who has no stone.
    EXPECT_EQ(screen->currentGeneralStar(), nullptr);

    // A stone of the top category.
    // A stone just put on: the effect plays, then the top category shows.
    GeneralManager::instance().GetGeneralById(2)->setGeneralStar(stone(22, 5, 2));
    // General 2 is already on show, so the screen sees the same general with a stone he lacked
    // before. That starts the effect, and the redraw is due only when it ends.
    screen->OnActivateGeneral(GeneralManager::instance().GetGeneralById(2));
    EXPECT_TRUE(screen->effectPlaying());
    app->advance(1.3);
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Next/Tip"), "已是最高兵种");
    EXPECT_FALSE(active("UI Root/GeneralStarUpgrade/Next/Group"));
}

TEST_F(StarStonesTest, DropsSendEquipOrRemoveByWhatLandsWhere) {
    // Each row is one drag. The bag stone is id 11 at level 2 and the worn one is id 21 at
    // wornLevel, so the star id in the request shows which stone was meant. An empty sent list
    // means the drop must send nothing.
    struct Case {
        const char* what;
        bool wornDragged;     // the worn stone is dragged, else the bag stone (level 2)
        const char* target;   // "slot", "bag" or "stone" (the other item)
        int wornLevel;
        bool generalShown;
        std::vector<int> sent;  // type, star id, general id
        bool stoneStaysOn;
    };
    const Case cases[] = {
        {"bag stone on the slot", false, "slot", 3, true, {1, 11, 1}, true},
        {"bag stone on the slot with no general", false, "slot", 3, false, {}, true},
        {"worn stone on the bag area", true, "bag", 3, true, {2, 21, 1}, false},
        {"bag stone on the worn stone of another level", false, "stone", 3, true, {1, 11, 1}, true},
        {"bag stone on the worn stone of its level", false, "stone", 2, true, {}, true},
        {"worn stone on a bag stone", true, "stone", 3, true, {2, 21, 1}, false},
        {"bag stone on the bag area", false, "bag", 3, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty roster leaves the screen without a general, so there is nobody to equip and no
        // worn item.
        if (c.generalShown) roster({fighter(1, stone(21, c.wornLevel, 1))});
        else roster({});
        auto* screen = openSlots();
        ASSERT_NE(screen, nullptr);
        screen->setStarList(bag({entry(11, 2, 3)}));
        // The request for the bag sent on opening would otherwise be taken for the result of the
        // drop.
        drainRequests(queue);
        GeneralStarItem* worn = screen->currentGeneralStar();
        GeneralStarItem* loose = bagItem(screen, 0);
        // The worn item must exist whenever a general is shown, because the cases below use it
        // without another check.
        ASSERT_TRUE(!c.generalShown || worn);
        GeneralStarItem* dragged = c.wornDragged ? worn : loose;
        const std::string target = c.target;
        // OnDrop is called on whatever receives the stone and is given the node being dragged. For
        // "stone" the receiver is the other item: the bag item if the worn one is dragged, the
        // worn one otherwise.
        if (target == "stone") (c.wornDragged ? loose : worn)->OnDrop(&dragged->node());
        else cell(target == "slot" ? "UI Root/GeneralStarUpgrade/Slot/Stone" : "UI Root/GeneralStarUpgrade/Bag")->OnDrop(&dragged->node());
        app->stepFrames(2);

        std::vector<int> got;
        for (const auto& r : drainRequests(queue)) {
            EXPECT_EQ(r.id, 89);
            // The two defaults differ, so a request lacking both fields doesn't pass as a match.
            EXPECT_EQ(r.fields.value("instance_id", -1), r.fields.value("star_id", -2)) << "the kind travels twice";
            got = {r.fields.value("type", -1), r.fields.value("star_id", -1), r.fields.value("general_id", -1)};
        }
        EXPECT_EQ(got, c.sent);
        if (c.generalShown) {
            // Taking a stone off clears it from the cached general at once, without an answer.
            // Putting one on changes nothing until the server replies, so in those cases the old
            // stone, 21, is still there.
            EXPECT_EQ(static_cast<bool>(GeneralManager::instance().GetGeneralById(1)->GeneralStar()), c.stoneStaysOn);
            EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Next/Tip") == "未装备将星", !c.stoneStaysOn)
                << "the screen shows what the cache holds, whichever way the stone came off";
        }
        // The screen is closed and its removal given two frames, so that the next case opens a new
        // one and not this one with its old state.
        sm->RemoveScene(screens::kGeneralStarUpgradeViewer);
        app->stepFrames(2);
    }
}

TEST_F(StarStonesTest, AStoneDroppedOnAGeneralCardEquipsThatGeneralAndTheAnswerShowsIt) {
    roster({fighter(1, stone(21, 3, 1)), fighter(2, nullptr)});
    auto* screen = openSlots();
    ASSERT_NE(screen, nullptr);
    screen->setStarList(bag({entry(11, 2, 3)}));
    app->stepFrames(2);
    drainRequests(queue);
    GeneralStarItem* loose = bagItem(screen, 0);
    // The parent is noted before the drop, to check afterwards that the dragged item was put back
    // and not left on the card.
    platform::Node* home = loose->node().parent();
    GeneralListItemViewScript* card = listOf(screen)->findGeneralListItem(2);
    ASSERT_NE(card, nullptr);

    card->OnDrop(&loose->node());
    app->stepFrames(2);
    const auto got = drainRequests(queue);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 89);
    // All the fields are compared, not just the ones of interest, so an equip request must leave
    // the synthesis fields at zero or false. The general is 2, the owner of the card, although 1
    // headed the roster.
    EXPECT_EQ(got[0].fields, nlohmann::json::parse(R"({"type": 1, "instance_id": 11, "star_id": 11, "general_id": 2,
        "synthetize_num": 0, "protection": 0, "wish": 0, "isBuyProtection": false, "isBuyWish": false, "automatic_num": 0})"));
    EXPECT_EQ(checked(*listOf(screen)), std::vector<int>{2}) << "the card the stone landed on is chosen";
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Slot/Category"), "步兵") << "and its general shown";
    EXPECT_EQ(loose->node().parent(), home) << "the stone goes back to the bag";

    // The server puts the stone on: the slot shows it with its category, after the effect.
    auto worn = std::make_shared<StarBagResponse>();
    worn->setStar_id(11);
    worn->setInstance_id(11);
    worn->setGeneral_id(2);
    worn->setNums(1);
    worn->setStarDetail(stone(11, 2, 2));
    screen->setStarBag(worn);
    // The slot is redrawn only after the effect, which has ended by 1.3 s.
    app->advance(1.3);
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Slot/Category"), "骑兵2");
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Next/Group/Info"), "需要3星将星");
    ASSERT_NE(screen->currentGeneralStar(), nullptr);
    EXPECT_EQ(screen->currentGeneralStar()->spriteIcon->spriteName, "star2");

    // Nothing is asked for a stone dropped on a card without a general.
    card->setResponse(nullptr);
    card->OnDrop(&loose->node());
    EXPECT_TRUE(drainRequests(queue).empty());
}

// The slot shows the general's figure in the skin he wears, and the next category shows it in
// the skin that category gives.
class StarSlotPreviewsTest : public StarStonesTest {
protected:
    void SetUp() override {
        StarStonesTest::SetUp();
        using com::oru::manager::ResMgr;
        using com::oru::manager::ModelManager;
        com::oru::ai::registerActorClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        com::oru::manager::TempleteManager::Instance().reset();
        ModelManager::Instance().shadowObj.reset();
        // The rows sit in an optional so that they are installed here, after the base set-up, and
        // can be taken out again at a chosen moment in TearDown.
        rows.emplace(&builtInFigureItem);
        // The cache root belongs to this test's scene, and ResMgr keeps only its address. It must
        // not be used once that scene is gone.
        ResMgr::CacheRootActived = &app->scene().createRoot("CacheRootActived");
    }
    void TearDown() override {
        // The reverse of SetUp: the rows, the resource manager and the models are let go first,
        // while the base fixture still has its scene.
        rows.reset();
        com::oru::manager::ResMgr::reset();
        com::oru::manager::ModelManager::Instance().shadowObj.reset();
        com::oru::manager::TempleteManager::Instance().reset();
        StarStonesTest::TearDown();
    }
    // The image and skin of the figure a preview shows; 0, 0 without one.
    std::pair<int, int> figure(com::varn::generals::GeneralSoliderViewScript* view) {
        // Goes from the preview to its order, then to the order's host and the host's data.
        // ConfigId is compared with the general's image and TextureIndex with his skin index.
        auto* order = view ? view->order() : nullptr;
        auto* data = order ? order->_Host()->_Data() : nullptr;
        return data ? std::pair<int, int>{data->ConfigId, data->TextureIndex} : std::pair<int, int>{0, 0};
    }
    std::optional<tk::test::ResRows> rows;
};

TEST_F(StarSlotPreviewsTest, TheSlotsShowTheFigureNowAndInTheNextCategorysSkin) {
    // The images differ between the two generals, and the leader's skins differ between now (1)
    // and next (2). A preview that keeps the old general or swaps the skins therefore gives a
    // wrong pair.
    auto leader = fighter(1, stone(21, 3, 1));
    leader->setImage(10001);
    leader->setChartlet_index(1);
    leader->setNext_level_chartlet_index(2);
    auto plain = fighter(2, nullptr);
    plain->setImage(10002);
    plain->setChartlet_index(1);
    roster({leader, plain});
    auto* screen = openSlots();
    ASSERT_NE(screen, nullptr);
    screen->OnActivateGeneral(GeneralManager::instance().GetGeneralById(1));
    // The previews are read only after a few frames, which gives the figures time to be built.
    app->stepFrames(3);
    EXPECT_EQ(figure(screen->currentGeneralSolider.get()), (std::pair<int, int>{10001, 1}));
    EXPECT_EQ(figure(screen->nextGeneralSolider.get()), (std::pair<int, int>{10001, 2}));
    EXPECT_TRUE(active("UI Root/GeneralStarUpgrade/Next/Group/Soldier"));

    // A general without a stone: his own figure, no next category.
    screen->OnActivateGeneral(GeneralManager::instance().GetGeneralById(2));
    app->stepFrames(3);
    EXPECT_EQ(figure(screen->currentGeneralSolider.get()), (std::pair<int, int>{10002, 1}));
    EXPECT_FALSE(active("UI Root/GeneralStarUpgrade/Next/Group/Soldier"));
}

TEST_F(StarStonesTest, AStoneThatRoseOnTheSameGeneralPlaysTheEffectThenRedraws) {
    roster({fighter(1, stone(21, 2, 1))});
    auto* screen = openSlots();
    ASSERT_NE(screen, nullptr);
    screen->OnActivateGeneral(GeneralManager::instance().GetGeneralById(1));
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Slot/Category"), "骑兵2");

    auto rose = std::make_shared<StarBagResponse>();
    rose->setGeneral_id(1);
    rose->setStar_id(21);
    rose->setNums(1);
    rose->setStarDetail(stone(21, 3, 1));
    // The entry names the general on show and his stone 21, one level up from 2 to 3. That is a
    // rise and not a new stone for the bag.
    screen->setStarBag(rose);
    EXPECT_TRUE(screen->effectPlaying());
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Slot/Category"), "骑兵2") << "the redraw waits for the effect";
    // The two steps enclose the length of the effect: still playing after 1.0 s, over after 1.3 s
    // in all.
    app->advance(1.0);
    EXPECT_TRUE(screen->effectPlaying());
    app->advance(0.3);
    EXPECT_FALSE(screen->effectPlaying());
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Slot/Category"), "骑兵3");

    // An entry of another general is left alone.
    auto other = std::make_shared<StarBagResponse>(*rose);
    // General 9 isn't the one on show. The level 5 in the new detail would turn the category into
    // "骑兵5" if the entry were applied by star id alone.
    other->setGeneral_id(9);
    other->setStarDetail(stone(21, 5, 9));
    screen->setStarBag(other);
    EXPECT_EQ(text("UI Root/GeneralStarUpgrade/Slot/Category"), "骑兵3");
}

// Each redraw starts a chain of its own, one text at once and the next 0.5 s later; the
// no-stone redraw starts two, so two texts come at once.
TEST_F(StarStonesTest, WaitingAttributeTextsFloatUpOneEveryHalfSecondPerChain) {
    roster({fighter(1, nullptr)});
    auto* screen = openSlots();
    ASSERT_NE(screen, nullptr);
    screen->OnActivateGeneral(GeneralManager::instance().GetGeneralById(1));
    auto changes = std::make_shared<com::varn::data::cache::general::GeneralAttribItem>();
    // The id is that of the general on show, so the screen takes these texts as his.
    changes->GeneralId = 1;
    changes->propertyName = {"物攻+30", "法防+5", "技攻+2"};
    screen->UpdateItem(changes, com::varn::data::cache::UpdateType::Update);
    // The update only queues the texts. None floats up until a redraw starts a chain, so all three
    // are still waiting.
    EXPECT_EQ(screen->attributeLists().size(), 3u);
    // Two chains start and each takes a text at once: 3 - 2 = 1 left. After 0.5 s one chain takes
    // the last text and the other finds the queue empty.
    screen->OnActivateGeneral(GeneralManager::instance().GetGeneralById(1));
    EXPECT_EQ(screen->attributeLists().size(), 1u) << "the no-stone redraw asks for the tips twice";
    app->advance(0.55);
    EXPECT_TRUE(screen->attributeLists().empty()) << "both chains go on, 0.5 s later";
}

TEST_F(StarStonesTest, ACheckedStoneOpensItsPopup) {
    roster({fighter(1, nullptr)});
    auto* screen = openSlots();
    ASSERT_NE(screen, nullptr);
    auto e = entry(15, 4, 2);
    // The keys are bonus ids, as on the slots screen; two of them give the popup two lines.
    e->StarDetail()->setAttributeMap(std::make_shared<StarMap>(StarMap{{7, 30}, {9, 12}}));
    screen->setStarList(bag({e}));
    // Checking the item's box is what opens the popup, so no click has to be imitated.
    bagItem(screen, 0)->checkBox->setChecked(true);
    app->stepFrames(3);
    auto* popup = sm->getSceneViewer<GeneralStarDetailViewer>(screens::kGeneralStarDetailViewer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text("UI Root/GeneralStarDetail/Name"), "将星15");
    EXPECT_EQ(text("UI Root/GeneralStarDetail/Level"), "等级:4");
    EXPECT_EQ(spriteOf("UI Root/GeneralStarDetail/Icon"), "star4");
    EXPECT_EQ(spriteOf("UI Root/GeneralStarDetail/IconOverlay"), "moon4");
    const std::string lines = text("UI Root/GeneralStarDetail/Attribute");
    // Two bonuses make two lines with a newline between them and none at the end. Only the numbers
    // are checked, not the names before them. The last check needs at least three bytes, since
    // substr throws on a start beyond the end.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    EXPECT_NE(lines.find(":30\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.substr(lines.size() - 3), ":12");
}

// ---- synthesis ----

class StarSynthesisTest : public StarStonesTest {
protected:
    GeneralStarSynthesisViewer* openSynthesis() {
        auto* screen = sm->loadScene<GeneralStarSynthesisViewer>(screens::kGeneralStarSynthesisViewer);
        EXPECT_NE(screen, nullptr);
        app->stepFrames(3);
        return screen;
    }
    // Replaces the item bag with up to two entries: lucky charms as item 501 of goods type 4,
    // protection charms as item 601 of goods type 5. A count of 0 leaves the entry out, so the bag
    // looks as if that charm had never been there. Each charm states a chance of 15.
    static void charms(int lucky, int protection) {
        auto r = std::make_shared<PlayerBagResponse>();
        auto list = std::make_shared<std::vector<std::shared_ptr<BagResponse>>>();
        auto add = [&](int itemId, int goodsType, int nums, int index) {
            auto b = std::make_shared<BagResponse>();
            b->setInstanceID(9000 + index);
            b->setItemId(itemId);
            b->setNums(static_cast<std::int16_t>(nums));
            b->setIndex(static_cast<std::int16_t>(index));
            auto d = std::make_shared<ItemDetailResponse>();
            d->setItemId(itemId);
            d->setIconID(itemId);
            d->setSingleGoodsType(static_cast<std::int8_t>(goodsType));
            d->setWish_probability(15);
            b->setItemDetail(d);
            list->push_back(b);
        };
        if (lucky) add(501, 4, lucky, 0);
        if (protection) add(601, 5, protection, 1);
        r->setPlayerBag(list);
        PackageManager::instance().InitBagList(*r);
    }
    // Fills the bag with one kind, star 11, and selects it, which makes the panel fill its slots.
    // The panel returned belongs to the screen and is gone once the scene is removed.
    GeneralStarSynthesisInfo* select(GeneralStarSynthesisViewer* s, int nums, int level = 2) {
        s->setStarList(bag({entry(11, level, nums)}));
        s->OnSelectionStarItem(s->starPack->starItems().at(0).get());
        return s->synthesisInfo.get();
    }
    // Counts the slots whose stone picture is visible, whichever of the four they are.
    int slotsShown() {
        int n = 0;
        for (int i = 0; i < 4; ++i)
            if (active(("UI Root/GeneralStarSynthesis/Info/Slot" + std::to_string(i) + "/Icon").c_str())) ++n;
        return n;
    }
};

TEST_F(StarSynthesisTest, OpeningAsksForTheBagsAndTheFirstSelectionDropsTheHint) {
    auto* screen = openSynthesis();
    ASSERT_NE(screen, nullptr);
    // Order matters in this comparison: the item bag is asked for first with request 12, then the
    // star bag with request 89.
    std::vector<std::pair<int, int>> sent;
    for (const auto& r : drainRequests(queue)) sent.emplace_back(r.id, r.fields.value("type", -1));
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{12, 1}, {89, 0}})) << "the item bag is not loaded yet";

    screen->setStarList(bag({entry(11, 2, 3)}));
    EXPECT_TRUE(active("UI Root/GeneralStarSynthesis/Hint"));
    screen->OnSelectionStarItem(screen->starPack->starItems().at(0).get());
    // The node is removed with a frame's delay, so it is looked up only after one step. A null
    // result means it was destroyed, not just hidden.
    app->stepFrames(1);
    EXPECT_EQ(at("UI Root/GeneralStarSynthesis/Hint"), nullptr);
    EXPECT_EQ(text("UI Root/GeneralStarSynthesis/Info/Tip"), "四颗合一");
    EXPECT_EQ(text("UI Root/GeneralStarSynthesis/Info/Protection/Name"), "护星符");
}

TEST_F(StarSynthesisTest, SlotsFillFromTheCountAndTheChanceShowsOnlyWithFour) {
    charms(2, 0);
    auto* screen = openSynthesis();
    ASSERT_NE(screen, nullptr);
    struct Case {
        // Six stones fill all four slots, with two left over. Each stone gives 30, and 4 x 30 =
        // 120 is cut to 100%. Two stones leave 4 - 2 = 2 to be added, and the chance stays hidden.
        int nums;
        int filled;
        const char* noEnough;  // "" when hidden
        const char* chance;    // "" when hidden
    };
    for (const Case& c : {Case{6, 4, "", "100%"}, Case{2, 2, "还需放入2颗将星", ""}}) {
        SCOPED_TRACE(c.nums);
        select(screen, c.nums);
        EXPECT_EQ(slotsShown(), c.filled);
        EXPECT_EQ(active("UI Root/GeneralStarSynthesis/Info/NoEnough") ? text("UI Root/GeneralStarSynthesis/Info/NoEnough") : "",
                  c.noEnough);
        EXPECT_EQ(active("UI Root/GeneralStarSynthesis/Info/Chance/Value") ? text("UI Root/GeneralStarSynthesis/Info/Chance/Value")
                                                                           : "",
                  c.chance);
    }
    // Three stones in three slots: a fourth slot cannot be filled; moving one can.
    auto* info = select(screen, 3);
    EXPECT_EQ(slotsShown(), 3);
    // Key 20 belongs to the fourth slot and key 17 to the first. All three stones are already
    // placed, so key 20 finds none to put in.
    info->OnItemOperation(20);
    EXPECT_EQ(slotsShown(), 3);
    EXPECT_EQ(text("UI Root/GeneralStarSynthesis/Info/NoEnough"), "还需放入1颗将星");
    // Pressing the key of a filled slot takes its stone out. That stone is then free for the
    // fourth slot, so the number of filled slots is again three.
    info->OnItemOperation(17);
    info->OnItemOperation(20);
    EXPECT_EQ(slotsShown(), 3);
    EXPECT_TRUE(active("UI Root/GeneralStarSynthesis/Info/Slot3/Icon"));
    EXPECT_FALSE(active("UI Root/GeneralStarSynthesis/Info/Slot0/Icon"));
    // The next level's stone and its overlay.
    EXPECT_EQ(spriteOf("UI Root/GeneralStarSynthesis/Info/Result/Icon"), "star3");
    EXPECT_EQ(at("UI Root/GeneralStarSynthesis/Info/Result/Icon")->getComponent<platform::ui::Sprite>()->caption, "3星")
        << "without its picture the stone it yields names its level";
    // Level 3 has "0" as its overlay in the star table, which stands for none.
    EXPECT_FALSE(active("UI Root/GeneralStarSynthesis/Info/Result/Icon2"));
    // The lucky charm adds its chance to three stones (shown only with four).
    EXPECT_EQ(info->GetSyntnesisSpecial(), 90);
    // Key 2 switches the lucky charm on. Three stones give 3 x 30 = 90, and the charm's 15 would
    // make 105, which is capped at 100.
    info->OnItemOperation(2);
    EXPECT_EQ(info->GetSyntnesisSpecial(), 100);
}

TEST_F(StarSynthesisTest, TheRequestCarriesTheOptionsAndTheCharmsHeld) {
    // Keys 1 and 2 switch protection and the lucky charm, 3 and 4 the automatic purchase of each,
    // and 6 repeated synthesis. synthetize_num is the number of stones in the slots, so it stays 4
    // with six or ten held, while automatic_num counts the rounds: 10 / 4 gives 2.
    struct Case {
        const char* what;
        int lucky, protection;  // charms in the bag
        int nums;
        std::vector<int> keys;
        nlohmann::json expect;
    };
    const Case cases[] = {
        {"once, no charm", 0, 0, 6, {}, {{"type", 3}, {"synthetize_num", 4}, {"protection", 0}, {"wish", 0}, {"automatic_num", 1}}},
        {"automatic with ten stones", 0, 0, 10, {6},
         {{"type", 4}, {"synthetize_num", 4}, {"automatic_num", 2}, {"isBuyProtection", false}}},
        {"both charms from the bag", 3, 1, 4, {1, 2},
         {{"type", 3}, {"protection", 601}, {"wish", 501}, {"isBuyProtection", false}, {"isBuyWish", false}}},
        {"lucky charm bought by the server", 1, 0, 4, {2, 4}, {{"wish", 501}, {"isBuyWish", true}}},
        {"protection without a charm stays off", 0, 0, 4, {1}, {{"protection", 0}, {"isBuyProtection", false}}},
        {"two stones in the slots", 0, 0, 2, {}, {{"synthetize_num", 2}, {"star_id", 11}, {"instance_id", 0}, {"general_id", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The charms of the previous case are dropped first. The new ones must be in the bag
        // before the screen opens and the option keys are pressed.
        PackageManager::resetInstance();
        charms(c.lucky, c.protection);
        auto* screen = openSynthesis();
        ASSERT_NE(screen, nullptr);
        auto* info = select(screen, c.nums);
        for (int k : c.keys) info->OnItemOperation(k);
        // Clears the requests made on opening, so that the check after OnSynthesis sees only what
        // that call sends.
        drainRequests(queue);
        info->OnSynthesis();
        EXPECT_TRUE(drainRequests(queue).empty()) << "sent on a following frame";
        app->stepFrames(2);
        auto sent = drainRequests(queue);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].id, 89);
        // Only the fields named in the case are compared. A field the request lacks reads as null
        // and so differs from any value expected.
        for (const auto& [key, value] : c.expect.items()) EXPECT_EQ(sent[0].fields.value(key, nlohmann::json()), value) << key;
        sm->RemoveScene(screens::kGeneralStarSynthesisViewer);
        app->stepFrames(2);
    }
}

TEST_F(StarSynthesisTest, OptionsWithoutTheirCharmAndTheTopLevelRefuse) {
    auto* screen = openSynthesis();
    ASSERT_NE(screen, nullptr);
    auto* info = select(screen, 4);
    // Without a lucky charm in the bag the option is refused. Key 2 belongs to
    // synthesisOperation[1], so the flags are numbered one below their keys, and the check mark
    // must stay at the "off" sprite.
    info->OnItemOperation(2);
    EXPECT_FALSE(info->synthesisOperation[1]);
    EXPECT_EQ(spriteOf("UI Root/GeneralStarSynthesis/Info/Option1/Check"), "10115");
    ASSERT_TRUE(sm->hightLights());
    EXPECT_EQ(sm->hightLights()->size(), 1u) << "the lucky charm's sprite is pointed at";
    // The pointer at the charm is temporary: its list is there at once and has emptied after 1.2
    // s.
    app->advance(1.2);
    EXPECT_TRUE(sm->hightLights()->empty());

    // Turning protection off turns its auto-buy off and hides that row.
    PackageManager::resetInstance();
    charms(0, 2);
    // The charms came in while the screen was open. This call is made before key 1 is pressed,
    // which now has to find a protection charm and show the row for buying it automatically.
    screen->GetLuckyCharmNum();
    info->OnItemOperation(1);
    EXPECT_TRUE(active("UI Root/GeneralStarSynthesis/Info/Option2"));
    // Sprite 10116 is the check mark when on and 10115 when off. Automatic buying has to be on
    // first, or switching protection off would prove nothing about it.
    info->OnItemOperation(3);
    EXPECT_EQ(spriteOf("UI Root/GeneralStarSynthesis/Info/Option2/Check"), "10116");
    info->OnItemOperation(1);
    EXPECT_FALSE(info->synthesisOperation[2]);
    EXPECT_FALSE(active("UI Root/GeneralStarSynthesis/Info/Option2"));
    EXPECT_EQ(spriteOf("UI Root/GeneralStarSynthesis/Info/Option2/Check"), "10115");

    // A stone at the top level cannot be fused.
    info = select(screen, 4, 6);
    // Level 6 is the last of the six in the star table, so there is no stone to fuse it into. Four
    // stones are in place, so it is the level and not the count that stops the request.
    EXPECT_TRUE(info->isMaxLv);
    EXPECT_EQ(text("UI Root/GeneralStarSynthesis/Info/Chance/Value"), "已达最高星级");
    drainRequests(queue);
    info->OnSynthesis();
    app->stepFrames(2);
    EXPECT_TRUE(drainRequests(queue).empty());
}

TEST_F(StarSynthesisTest, AFusedStoneShowsTheSuccessAndTheRestRefillsThePanel) {
    auto* screen = openSynthesis();
    ASSERT_NE(screen, nullptr);
    // Eight stones of level 2 are selected. The entries below play the server's answers to a
    // synthesis; no request is made here.
    auto* info = select(screen, 8);
    screen->setStarBag(entry(12, 3, 1));  // the fused stone, one level up
    EXPECT_NE(at("UI Root/GeneralStarSynthesis/SuccessEffect"), nullptr);
    // The selected kind is still in the bag beside the new one, hence two items.
    EXPECT_EQ(screen->starPack->starItems().size(), 2u);
    // The panel holds the selected kind, so an entry for that kind must refresh both its count and
    // its slots: three left, three filled.
    screen->setStarBag(entry(11, 2, 3));  // what is left of the kind
    EXPECT_EQ(info->GeneralStar()->Nums(), 3);
    EXPECT_EQ(slotsShown(), 3);
    // Long enough for the success effect to be removed and for the refresh that follows it. The
    // fused stone, star 12 with count 1, must not take the place of the selected star 11.
    app->advance(1.1);
    EXPECT_EQ(at("UI Root/GeneralStarSynthesis/SuccessEffect"), nullptr);
    EXPECT_EQ(info->GeneralStar()->Nums(), 3) << "the delayed refresh takes only the selected kind";
    // The kind used up leaves the bag.
    screen->setStarBag(entry(11, 2, 0));
    // Only the fused stone remains. With the selected kind gone, the panel must empty its slots
    // too, or it would offer stones that no longer exist.
    EXPECT_EQ(screen->starPack->starItems().size(), 1u);
    EXPECT_EQ(slotsShown(), 0);
}

TEST_F(StarSynthesisTest, TheCharmPopupPricesEachOfferAndBuysOne) {
    auto* screen = openSynthesis();
    ASSERT_NE(screen, nullptr);
    auto* info = select(screen, 4);
    // Key 10 opens the shop for protection charms. The table has protectionCharmBuy at 0, so no
    // popup may appear.
    info->OnItemOperation(10);
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kGeneralStarCharmBuyViewer), nullptr) << "protection charms are not sold";

    // The popup's prices come from the protection charm row; shown through its setter.
    auto* popup = sm->loadScene<GeneralStarCharmBuyViewer>(screens::kGeneralStarCharmBuyViewer);
    ASSERT_NE(popup, nullptr);
    // Charm type 0 is the protection charm. Setting it directly goes round the refusal above,
    // because its row is the one with discounts.
    popup->setCharmType(0);
    app->stepFrames(2);
    std::vector<std::string> prices, nums;
    for (int i = 0; i < 3; ++i) {
        prices.push_back(text(("UI Root/GeneralStarCharmBuy/Offer" + std::to_string(i) + "/Price").c_str()));
        nums.push_back(text(("UI Root/GeneralStarCharmBuy/Offer" + std::to_string(i) + "/Num").c_str()));
    }
    // Each price is unit price x count x discount: 20 x 1 = 20, 20 x 10 x 90% = 180 and 20 x 50 x
    // 80% = 800.
    EXPECT_EQ(prices, (std::vector<std::string>{"20元宝", "180元宝", "800元宝"}));
    EXPECT_EQ(nums, (std::vector<std::string>{"1个", "10个", "50个"}));
    drainRequests(queue);
    // Offers are numbered from 1 here and from 0 in the node names. Offer 2 is thus Offer1 on
    // screen, with the second entries of the table's lists: id 7302 and count 10.
    popup->OnShop(2);
    auto sent = drainRequests(queue);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 59);
    EXPECT_EQ(sent[0].fields, (nlohmann::json{{"type", 2}, {"instanceID", 7302}, {"num", 10}}));
    // Buying also closes the popup, and the removal needs a few frames before the lookup returns
    // null.
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kGeneralStarCharmBuyViewer), nullptr);

    // The lucky charm opens from its key; an offer of 200 does not fit the request and is left out.
    info->OnItemOperation(11);
    app->stepFrames(2);
    popup = sm->getSceneViewer<GeneralStarCharmBuyViewer>(screens::kGeneralStarCharmBuyViewer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text("UI Root/GeneralStarCharmBuy/Name"), "幸运符");
    EXPECT_TRUE(active("UI Root/GeneralStarCharmBuy/Offer1"));
    EXPECT_FALSE(active("UI Root/GeneralStarCharmBuy/Offer2"));
    drainRequests(queue);
    // Offer 3 is the one left out for its size, and 4 is past the end of the list. Both must be
    // refused without a request.
    popup->OnShop(3);
    popup->OnShop(4);
    EXPECT_TRUE(drainRequests(queue).empty());
}

// The star slots with a general wearing a stone and a filled bag, and the synthesis screen
// with four stones in the slots, drawn by the software renderer.
TEST_F(StarSynthesisTest, StarScreensDrawnWithAStoneAndAFilledBag) {
    using namespace platform::render;
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    // The size and the clear colour are fixed, since the pictures are compared with stored ones
    // that depend on them.
    app->app().setScreenSize(960, 640);
    app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
    RecordingRenderer recorder;
    AtlasLibrary atlases;
    // Declared after the renderer, the fonts and the atlases it is given, so it is destroyed
    // before them.
    platform::ui::UISystem system(app->app(), recorder, fonts, atlases);
    platform::Node* uiRoot = app->scene().find("UI Root");
    ASSERT_NE(uiRoot, nullptr);
    // The same as the screen height set above, so that the layout isn't scaled.
    uiRoot->getComponent<platform::ui::UIRoot>()->manualHeight = 640;

    roster({fighter(1, stone(21, 3, 1, {{7, 30}, {9, 12}})), fighter(2, nullptr)});
    auto* slots = openSlots();
    ASSERT_NE(slots, nullptr);
    slots->setStarList(bag({entry(11, 1, 6), entry(12, 2, 1), entry(13, 4, 3)}));
    app->stepFrames(3);
    // The recorder keeps the last frame as a draw list, in which the test looks for texts that
    // must have been drawn. "70" is the attack of 100 without the stone's 30.
    const DrawList& drawn = recorder.last();
    for (const char* shown : {"将星", "骑兵3", "将星背包", "70"}) EXPECT_NE(drawn.find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / "star-slots.png"), "");

    // The charms are put in the bag before the synthesis screen opens, so that it has both kinds
    // to show from the start.
    charms(2, 1);
    slots->OnSynthesis();
    app->stepFrames(3);
    auto* screen = sm->getSceneViewer<GeneralStarSynthesisViewer>(screens::kGeneralStarSynthesisViewer);
    ASSERT_NE(screen, nullptr);
    // The synthesis screen is given its own star list. The first entry has six stones, enough for
    // the four slots, which gives the "100%" looked for below.
    screen->setStarList(bag({entry(11, 1, 6), entry(12, 2, 1), entry(13, 4, 3)}));
    screen->OnSelectionStarItem(screen->starPack->starItems().at(0).get());
    app->stepFrames(3);
    for (const char* shown : {"将星合成", "100%", "幸运符", "四颗合一"}) EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / "star-synthesis.png"), "");
}

}  // namespace
}  // namespace tk::test
