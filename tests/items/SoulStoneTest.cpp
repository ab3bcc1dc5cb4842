// The soul stone screens opened through the scene manager from the built-in screen table: the
// package screen drawn from bag replies (slots, bag cells, set-bonus lines), the detail popup's
// buttons by where a stone lies and the equip and take-off requests they send, and the exchange
// screen's menus, rows and requests.

#include "SoulStoneFixture.h"

#include "items/SoulStoneDetailView.h"

namespace tk::test {
namespace {

// Builds an expected request. The screens' requests are compared whole, as number 106 with these
// six fields, so a field a request does not use has to be passed as 0. The first argument tells
// the requests apart: 0 asks for a general's stones, 1 for a shop list, 2 buys, 3 asks for the
// merge rows, 4 merges, 5 equips and 6 takes off. Taking off slot 2 of general 7 is
// stoneRequest(6, 0, 0, 7, 0, 2).
SentRequest stoneRequest(int type, int kind, int id, int general, int stoneId, int pos) {
    return {106,
            {{"type", type}, {"kind", kind}, {"id", id}, {"general_id", general}, {"stone_id", stoneId}, {"pos", pos}}};
}

// The detail popup's line breaker: lines of 14 characters, counted as characters, not bytes.
TEST(SoulStoneDetailText, BreaksATextIntoLinesOfFourteenCharacters) {
    using com::varn::items::SoulStoneDetailView;
    // Each of these characters takes 3 bytes in UTF-8, so the text has 42 bytes. A breaker that
    // counted bytes would cut it in the middle of the fifth character.
    const std::string fourteen = "装备后武力攻击提升百分之十二";
    ASSERT_EQ(fourteen.size(), 14u * 3);
    EXPECT_EQ(SoulStoneDetailView::CalculateLine(""), "");
    // A text that fills its line exactly gets no break after it.
    EXPECT_EQ(SoulStoneDetailView::CalculateLine(fourteen), fourteen);
    // 30 characters give lines of 14, 14 and 2; the break stands between lines and not at the end.
    EXPECT_EQ(SoulStoneDetailView::CalculateLine(fourteen + fourteen + "ab"), fourteen + "\n" + fourteen + "\nab");
    EXPECT_EQ(SoulStoneDetailView::CalculateLine("abcdefghijklmnopq"), "abcdefghijklmn\nopq");
}

// The cells exist before any reply has come, and the request names general 7 because it was added
// first.
TEST_F(SoulStoneTest, OpensOnTheFirstGeneralWith64EmptyCellsAndAsksForItsStones) {
    addGeneral(7);
    addGeneral(9);
    open();
    EXPECT_EQ(sent(), (std::vector<SentRequest>{stoneRequest(0, 0, 0, 7, 0, 0)}));
    ASSERT_NE(node(kScreen + "BagPanel/Grid"), nullptr);
    EXPECT_EQ(node(kScreen + "BagPanel/Grid")->childCount(), 64u);
    EXPECT_EQ(text(kScreen + "General/Name"), "武将7");
}

// Checks that a reply is the whole state and not a change to it: whatever the second reply leaves
// out has to disappear from the slots and from the bag.
TEST_F(SoulStoneTest, ABagReplyDrawsTheSlotsAndTheBagAndTheNextReplyReplacesThem) {
    addGeneral(7);
    open();
    // sent() hands over the requests gathered so far and starts afresh, so a bare call drops the
    // opening request and a later comparison sees just what followed.
    sent();
    // stone() takes the id, the kind, the level and the value. The kind picks the name beside the
    // value: 1 gives 普攻 and 5 gives 策防. A worn pair starts with its slot, a bag pair with its
    // amount, so {4, stone(3, 2, 1)} is four of stone 3, and the stack with amount 0 shows no
    // number.
    reply(bag({{1, stone(1, 1, 3, 120)}, {3, stone(2, 5, 2, 40)}}, {{4, stone(3, 2, 1)}, {0, stone(4, 6, 1)}}));
    EXPECT_EQ(text(kScreen + "Slots/Slot1/ValueName"), "普攻");
    EXPECT_EQ(text(kScreen + "Slots/Slot1/Value"), "120");
    EXPECT_EQ(text(kScreen + "Slots/Slot3/ValueName"), "策防");
    EXPECT_EQ(text(kScreen + "Slots/Slot3/Value"), "40");
    EXPECT_EQ(spriteName(slotStone(1) + "/Icon"), "30001");
    // Without its picture each stone, worn or in the bag, names itself.
    EXPECT_EQ(caption(slotStone(1) + "/Icon"), "魂石1");
    EXPECT_EQ(caption(cellStone(0) + "/Icon"), "魂石3");
    EXPECT_FALSE(active(slotStone(1) + "/Number"));
    EXPECT_EQ(node(slotStone(2)), nullptr);
    EXPECT_EQ(text(cellStone(0) + "/Number"), "4");
    EXPECT_FALSE(active(cellStone(1) + "/Number"));
    // Amounts are looked up by stone id, not by cell; an id the bag does not hold counts as 0.
    EXPECT_EQ(screen().GetSoulStoneNumber(3), 4);
    EXPECT_EQ(screen().GetSoulStoneNumber(99), 0);

    // Only slot 2 is filled here and the bag is empty, so slot 1 must lose its stone and its value
    // name, and cell 0 its stack.
    reply(bag({{2, stone(5, 3, 1, 7)}}));
    EXPECT_EQ(node(slotStone(1)), nullptr);
    EXPECT_EQ(text(kScreen + "Slots/Slot1/ValueName"), "");
    EXPECT_EQ(text(kScreen + "Slots/Slot2/ValueName"), "战攻");
    EXPECT_EQ(node(cellStone(0)), nullptr);
}

// The reply is trusted for neither its slot numbers, its kinds nor its length; each would
// otherwise be used as an index into something of fixed size.
TEST_F(SoulStoneTest, ServerValuesOutsideTheScreenAreDroppedNotIndexed) {
    addGeneral(7);
    open();
    sent();
    // Slots 0 and 7 do not exist; kind 9 has no text or colour; 70 stacks fill only the 64 cells.
    std::initializer_list<Stack> none{};
    auto r = bag({{0, stone(1, 1, 1)}, {7, stone(2, 2, 1)}, {2, stone(3, 9, 1)}}, none);
    // The ids run from 100 to 169, which would need cells 0 to 69. Cells end at 63, so the last
    // six stacks have no place.
    for (int i = 0; i < 70; ++i) {
        auto e = std::make_shared<com::varn::messages::LivingStoneBagResponse>();
        e->setAmount(1);
        e->setStone_id(100 + i);
        e->setLivingStoneDetail(stone(100 + i, 1, 1));
        // The getter gives access to the reply's own list, so the stack lands in r itself.
        r->PlayerLivingStoneBag()->push_back(e);
    }
    reply(r);
    // Slot 0 must not slip into slot 1. The stone of kind 9 is still drawn in slot 2, just with an
    // empty value name.
    EXPECT_EQ(node(slotStone(1)), nullptr);
    EXPECT_NE(node(slotStone(2)), nullptr);
    EXPECT_EQ(text(kScreen + "Slots/Slot2/ValueName"), "");
    EXPECT_NE(node(cellStone(63)), nullptr);
}

TEST_F(SoulStoneTest, SetBonusLinesFollowTheWornStonesOfLevelFiveOrMore) {
    struct Case {
        const char* what;
        std::vector<int> levels;
        // The reply carries this whether or not the bonus is reached. "one counts" sends 3 and
        // both lines still show their requirements, so the stones decide and not the figures sent.
        int percent;
        const char* line1;
        const char* reached1;  // empty: hidden
        const char* line2;
        const char* reached2;
    };
    // Take levels 6, 9 and 5: sorted they are 9, 6, 5, so two stones reach level 6 and three reach
    // level 5. With 5, 8, 6 and 7 the order is 8, 7, 6, 5, which gives 7 and 6, and the stone of
    // level 5 changes nothing.
    const Case cases[] = {
        {"levels 7 and 5", {7, 5}, 0, "暴击、格挡、韧性、闪避、破击、命中各增加+11", "[ff00ff]装备2颗5级宝石达成",
         "[ff00ff]装备3颗5级以上宝石达成", ""},
        {"levels 6, 9 and 5", {6, 9, 5}, 3, "暴击、格挡、韧性、闪避、破击、命中各增加+11", "[ff00ff]装备2颗6级宝石达成",
         "武攻、法攻、技攻、武防、法防、技防各增加3%", "[ff00ff]装备3颗5级宝石达成"},
        {"one counts", {5, 4}, 3, "[ff00ff]装备2颗5级以上宝石达成", "", "[ff00ff]装备3颗5级以上宝石达成", ""},
        // A fourth stone keeps the bonuses of the best three.
        {"four stones", {5, 8, 6, 7}, 2, "暴击、格挡、韧性、闪避、破击、命中各增加+11", "[ff00ff]装备2颗7级宝石达成",
         "武攻、法攻、技攻、武防、法防、技防各增加2%", "[ff00ff]装备3颗6级宝石达成"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest calls SetUp and TearDown once around the whole test, so each case closes the
        // running fixture and starts a new one; the pairs still match at the end.
        TearDown();
        SetUp();
        addGeneral(7);
        open();
        auto r = bag({});
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            auto e = std::make_shared<com::varn::messages::LivingStoneOnBodyDetailResponse>();
            // Slots count from 1. The same number serves as id and kind, so the worn stones differ
            // in both.
            e->setPos(static_cast<int>(i) + 1);
            e->setLivingStoneDetail(stone(static_cast<int>(i) + 1, static_cast<int>(i) + 1, c.levels[i]));
            r->LivingStoneOnBody()->push_back(e);
        }
        r->setDirectAdd(11);
        r->setPercentAdd(c.percent);
        reply(r);
        EXPECT_EQ(text(kScreen + "Bonus/Line1"), c.line1);
        EXPECT_EQ(active(kScreen + "Bonus/Reached1"), std::string(c.reached1) != "");
        // The text is compared only where the label is expected to show; what a hidden label holds
        // does not matter.
        if (*c.reached1) {
            EXPECT_EQ(text(kScreen + "Bonus/Reached1"), c.reached1);
        }
        EXPECT_EQ(text(kScreen + "Bonus/Line2"), c.line2);
        EXPECT_EQ(active(kScreen + "Bonus/Reached2"), std::string(c.reached2) != "");
        if (*c.reached2) {
            EXPECT_EQ(text(kScreen + "Bonus/Reached2"), c.reached2);
        }
    }
}

TEST_F(SoulStoneTest, AWornStoneShowsTakeOffAndTakingItOffAsksWithItsSlot) {
    addGeneral(7);
    open();
    reply(bag({{2, stone(1, 4, 3, 55)}}));
    sent();
    tap(slotStone(2));
    ASSERT_NE(sm->getSceneViewer(screens::kSoulStoneDetailView), nullptr);
    EXPECT_EQ(text(kPopup + "Button1/Label"), "卸下");
    EXPECT_EQ(text(kPopup + "Button2/Label"), "获得");
    EXPECT_EQ(text(kPopup + "Name"), "魂石1");
    EXPECT_EQ(text(kPopup + "NeedLevel"), "装备等级:1");
    EXPECT_EQ(text(kPopup + "Attribute"), "武防:55");
    EXPECT_EQ(text(kPopup + "Describe"), "说明1");
    tap(kPopup + "Button1");
    // The request names the slot, 2, and leaves the stone id at 0: a worn stone is identified by
    // where it lies.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{stoneRequest(6, 0, 0, 7, 0, 2)}));
    EXPECT_EQ(sm->getSceneViewer(screens::kSoulStoneDetailView), nullptr);
    // The stone stays in its slot until the server's reply says otherwise.
    EXPECT_NE(node(slotStone(2)), nullptr);
    // The reply puts the same stone in the bag, and only now does the slot empty.
    reply(bag({}, {{1, stone(1, 4, 3, 55)}}));
    EXPECT_EQ(node(slotStone(2)), nullptr);
    EXPECT_NE(node(cellStone(0)), nullptr);
}

TEST_F(SoulStoneTest, ABagStoneEquipsIntoTheFirstFreeSlotOrWarnsWhenAllAreTaken) {
    addGeneral(7);
    open();
    reply(bag({{1, stone(1, 1, 1)}, {3, stone(2, 2, 1)}}, {{2, stone(8, 6, 2)}}));
    sent();
    tap(cellStone(0));
    EXPECT_EQ(text(kPopup + "Button1/Label"), "合成");
    EXPECT_EQ(text(kPopup + "Button2/Label"), "装备");
    tap(kPopup + "Button2");
    // Slots 1 and 3 are taken, so stone 8 is sent to slot 2. Unlike taking off, equipping names
    // both the stone and the slot.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{stoneRequest(5, 0, 0, 7, 8, 2)}));
    EXPECT_NE(node(cellStone(0)), nullptr);

    // All six slots are filled, with no worn stone of kind 6, the kind of the bag stone. A clash
    // of kinds therefore cannot be what stops it.
    reply(bag({{1, stone(1, 1, 1)}, {2, stone(2, 2, 1)}, {3, stone(3, 3, 1)}, {4, stone(4, 4, 1)},
               {5, stone(5, 5, 1)}, {6, stone(6, 7, 1)}},
              {{2, stone(8, 6, 2)}}));
    sent();
    tap(cellStone(0));
    tap(kPopup + "Button2");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"当前武将魂石位已满，请先选择需替换的魂石卸下"}));
}

// CheckKind answers false for a kind the general already wears and true for one it does not.
// GetSlot gives the lowest free slot.
TEST_F(SoulStoneTest, SlotRulesTellAWornKindAndAFreeSlot) {
    addGeneral(7);
    open();
    reply(bag({{1, stone(1, 2, 1)}, {2, stone(2, 3, 1)}}));
    com::varn::items::SoulStoneItemDetailData kind2, kind4;
    kind2.Kind = 2;
    kind4.Kind = 4;
    EXPECT_FALSE(screen().CheckKind(kind2));
    EXPECT_TRUE(screen().CheckKind(kind4));
    ASSERT_NE(screen().GetSlot(), nullptr);
    // Index counts from 1 like the slots on the wire: 1 and 2 are taken, so 3 comes next.
    EXPECT_EQ(screen().GetSlot()->Index, 3);
}

TEST_F(SoulStoneTest, TheShopOpensOnIngotsAndAsksOnlyForAListNotShown) {
    addGeneral(7);
    open();
    sent();
    tap(kScreen + "Buttons/Shop");
    ASSERT_NE(sm->getSceneViewer(screens::kSoulStoneExchangeView), nullptr);
    // The shop opens on kind 2 and asks for that list by itself.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{stoneRequest(1, 2, 0, 0, 0, 0)}));
    EXPECT_EQ(text(kExchange + "Menus/SoulStoneMenu/Label"), "将魂兑换");

    auto shop = std::make_shared<com::varn::messages::LivingStoneShopResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<com::varn::messages::LivingStoneGoodsResponse>>>();
    for (int kind : {3, 4}) {
        auto o = std::make_shared<com::varn::messages::LivingStoneGoodsResponse>();
        o->setId(40 + kind);
        o->setKind(kind);
        o->setName("货" + std::to_string(kind));
        o->setPrice(500);
        o->setItem_bag_num(2);
        o->setColor(kind);
        o->setDescription("武攻:50|一颗魂石");
        list->push_back(o);
    }
    shop->setLivingStoneShopList(list);
    auto* view = sm->getSceneViewer<com::varn::items::SoulStoneExchangeView>(screens::kSoulStoneExchangeView);
    // The list is handed to the view directly, in place of a server answer; the merge argument
    // stays null in exchange mode.
    view->OpenType(com::varn::manager::targets::ISoulStoneExchangeView::Exchange, shop, nullptr);
    app->advance(1.0);  // the rows slide in
    platform::Node* grid = node(kExchange + "List/Shop");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), 2u);
    EXPECT_EQ(grid->child(0)->find("Currency")->getComponent<platform::ui::Sprite>()->spriteName, "20428");
    EXPECT_EQ(grid->child(1)->find("Currency")->getComponent<platform::ui::Sprite>()->spriteName, "");
    EXPECT_EQ(grid->child(0)->find("Price")->getComponent<platform::ui::Label>()->text, "500");

    // Kind 2 is the menu already open, so choosing it again sends nothing, while kind 3 asks for
    // its list.
    view->OnFunction(2);
    EXPECT_TRUE(sent().empty());
    view->OnFunction(3);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{stoneRequest(1, 3, 0, 0, 0, 0)}));

    // Buying the first offer; then its detail: no buttons, the description split at '|'.
    const std::string first = kExchange + "List/Shop/" + grid->child(0)->name();
    tap(first + "/Buy");
    EXPECT_EQ(sent(), (std::vector<SentRequest>{stoneRequest(2, 3, 43, 0, 0, 0)}));
    tap(first);
    EXPECT_FALSE(active(kPopup + "Button1"));
    EXPECT_FALSE(active(kPopup + "Button2"));
    EXPECT_EQ(text(kPopup + "Attribute"), "武攻:50");
    EXPECT_EQ(text(kPopup + "Describe"), "一颗魂石");
}

// Follows a stone from the bag through the merge rows and back. The popup's merge button asks for
// the rows of the stone's kind, here 1.
TEST_F(SoulStoneTest, MergeModeListsTheKindsRowsAndClosingRedrawsThePackage) {
    addGeneral(7);
    open();
    reply(bag({}, {{1, stone(1, 1, 3)}}));
    sent();
    tap(cellStone(0));
    tap(kPopup + "Button1");
    EXPECT_EQ(sent(), (std::vector<SentRequest>{stoneRequest(3, 1, 0, 0, 0, 0)}));

    auto merges = std::make_shared<com::varn::messages::LivingStoneUpgradeListResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<Stone>>>();
    // The row offers stone 12 at level 4; it takes 3 stones of the level below, of which 2 are in
    // the bag, and 800 coins.
    auto s = stone(12, 1, 4, 120);
    s->setMaterialBagNum(2);
    s->setMaterialNum(3);
    s->setConsumeNum(800);
    list->push_back(s);
    merges->setLivingStoneUpgradeList(list);
    auto* view = sm->getSceneViewer<com::varn::items::SoulStoneExchangeView>(screens::kSoulStoneExchangeView);
    ASSERT_NE(view, nullptr);
    view->OpenType(com::varn::manager::targets::ISoulStoneExchangeView::Merge, nullptr, merges);
    app->advance(1.0);  // the rows slide in
    // Ends in a slash so that the names of the row's parts can be added; the tap on the row itself
    // cuts it off again.
    const std::string row = kExchange + "List/Merges/SoulStoneMergeRow/";
    EXPECT_EQ(text(row + "Attribute"), "武攻+120");
    // The material is one level below the offer: 4 - 1 = 3.
    EXPECT_EQ(text(row + "Previous"), "3级魂石拥有数量");
    EXPECT_EQ(text(row + "Have"), "[FF0000]2[-][FFEA00]/3");
    EXPECT_EQ(text(row + "Consume"), "(800铜钱)");
    tap(row + "Merge");
    // The row sends the request although 2 of the 3 stones are at hand; it does not hold the tap
    // back itself.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{stoneRequest(4, 1, 0, 0, 12, 0)}));

    // A merge row's detail shows no buttons.
    tap(row.substr(0, row.size() - 1));
    EXPECT_FALSE(active(kPopup + "Button1"));
    EXPECT_FALSE(active(kPopup + "Button2"));
    sm->getSceneViewer(screens::kSoulStoneDetailView)->OnBack();
    app->stepFrames(2);

    view->OnBack();
    app->stepFrames(2);
    // The package asks for general 7's stones again, so what it redraws comes from the server and
    // not from what it knew before the merge.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{stoneRequest(0, 0, 0, 7, 0, 0)}));
}

}  // namespace
}  // namespace tk::test
