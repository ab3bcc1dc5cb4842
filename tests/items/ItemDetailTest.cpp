// The item detail popup opened through the scene manager: the buttons by opener kind, the
// content lines and the hand-back of a code.

#include "BagFixtures.h"

#include "items/FragItemDetailViewScript.h"
#include "items/ItemDetailViewScript.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "protocol/items/SpecialEquipmentDetail.h"
#include "protocol/OrderedMap.h"

namespace tk::test {
namespace {

using com::varn::items::ItemDetailViewScript;

// Opens the item detail popup for one opener kind and one bag entry, then reads its buttons and
// content lines back as plain values that a test can compare in one step. The helpers work in that
// order: open() loads the screen and fills it, and buttons() and lines() look at the result. The
// popup stays loaded in the scene manager afterwards, so a test that opens it repeatedly has to
// close it between rounds. The fragment popup at the end uses the plain item fixture and fills its
// own response.
class ItemDetailTest : public ItemsTest {
protected:
    ItemDetailViewScript& open(int kind, const std::shared_ptr<BagResponse>& item) {
        // The name table is written before the screen loads, so the names are there whenever the
        // popup looks them up. Id 9 is left out on purpose of the table, which lets a test show an
        // attribute without a name.
        app->writeAsset("json/property-item-mapping.json",
                        R"({"property": [{"id": 1, "name": "武力"}, {"id": 16, "name": "经验"}, {"id": 17, "name": "星级"}]})");
        auto* popup = sm->loadScene<ItemDetailViewScript>(screens::kItemDetail);
        EXPECT_NE(popup, nullptr);
        app->step();
        // The kind goes in before the item, so the popup already knows its opener when the item
        // arrives. The cast to one byte makes 255 the largest kind a case can use.
        popup->ItemType = static_cast<std::uint8_t>(kind);
        popup->setResponse(item);
        app->step();
        return *popup;
    }
    struct Button {
        bool shown;
        int code;
        bool operator==(const Button&) const = default;
    };
    static std::vector<Button> buttons(ItemDetailViewScript& p) {
        std::vector<Button> out;
        // A hidden button is read as code 0 whatever keyEvent it still holds, so a leftover code
        // cannot fail a comparison. A shown button may also carry 0, as the third one does, which
        // is why the shown flag is compared too.
        for (auto& b : p.buttons) out.push_back({b->node().activeSelf(), b->node().activeSelf() ? b->keyEvent : 0});
        return out;
    }
    static std::vector<std::string> lines(ItemDetailViewScript& p) {
        std::vector<std::string> out;
        for (platform::Node* n : p.grid->placedChildren())
            if (auto* l = n->getComponent<platform::ui::Label>()) out.push_back(l->text);
        return out;
    }
};

TEST_F(ItemDetailTest, ButtonsFollowTheOpenerKind) {
    struct Case {
        int kind;
        int type;
        bool sellable;
        std::vector<Button> expected;
        std::string first;
    };
    // Kind 0 is the one listed with both item types: type 1 that cannot be sold gives code 2 and
    // hides the second button, while type 0 that can be sold gives codes 1 and 4. Kinds 100 and
    // 255 leave just the third button.
    const Case cases[] = {
        {0, 1, false, {{true, 2}, {false, 0}, {true, 0}}, "装备"},
        {0, 0, true, {{true, 1}, {true, 4}, {true, 0}}, "使用"},
        {1, 1, true, {{true, 5}, {true, 3}, {true, 0}}, "升级"},
        {3, 1, true, {{true, 6}, {false, 0}, {true, 0}}, "购买"},
        {7, 1, true, {{true, 7}, {false, 0}, {true, 0}}, "兑换"},
        {100, 1, true, {{false, 0}, {false, 0}, {true, 0}}, ""},
        {255, 1, true, {{false, 0}, {false, 0}, {true, 0}}, ""},
    };
    for (const Case& c : cases) {
        ItemDetailViewScript& p = open(c.kind, entry({.instance = 1, .index = 0, .type = c.type, .sellable = c.sellable}));
        EXPECT_EQ(buttons(p), c.expected) << "kind " << c.kind;
        if (!c.first.empty()) {
            EXPECT_EQ(p.labelButton0->text, c.first) << "kind " << c.kind;
        }
        // The popup is closed and given two frames to go, so the next case loads it afresh.
        p.OnBack();
        app->stepFrames(2);
    }
}

TEST_F(ItemDetailTest, ContentShowsNamedAttributesThePriceAndTheDescriptionWithoutMarks) {
    auto item = entry({.instance = 1, .index = 0, .requiredLevel = 12});
    auto& d = *item->ItemDetail();
    // Of the four attributes one becomes a line: id 1 with 30 gives "武力:30". Ids 16 and 17 are
    // left out although the table names them, and id 9 has no name there.
    d.setAttributeMap(std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>(
        protocol::OrderedMap<std::uint8_t, std::int32_t>{{16, 500}, {1, 30}, {17, 2}, {9, 4}}));
    d.setPrice(80);
    d.setIcon_frame(2);
    ItemDetailViewScript& p = open(0, item);
    EXPECT_EQ(lines(p), (std::vector<std::string>{"武力:30", "售价:80", "好东西"}));
    EXPECT_EQ(p.labelIntensifyLevel->text, "需要等级:12");
    EXPECT_EQ(p.spriteIcon->spriteName, "2001");
    EXPECT_TRUE(p.icon_frame->node().activeSelf());
    EXPECT_FALSE(p.labelAttribute->node().activeSelf());

    // Filled again: the lines are replaced, not added to.
    p.setResponse(item);
    EXPECT_EQ(lines(p).size(), 3u);
}

TEST_F(ItemDetailTest, ACodeWithoutAnOpenerLeavesThePopupOpen) {
    ItemDetailViewScript& p = open(100, entry({.instance = 1, .index = 0}));
    // open() sets no receiver for the code, so code 2 has nobody to go to and the popup must still
    // be there two frames later.
    p.OnItemOp(2);
    app->stepFrames(2);
    EXPECT_NE(sm->getSceneViewer(screens::kItemDetail), nullptr);
}

TEST_F(ItemsTest, FragmentPopupShowsTheStackAndSellsThenAsksForTheBagAgain) {
    using com::varn::items::FragItemDetailViewScript;
    auto detail = std::make_shared<com::varn::messages::DebrisDetailResponse>();
    detail->setDebris_id(77);
    detail->setDebris_name("青龙碎片");
    detail->setDescription("集齐可解封");
    detail->setType(1);
    detail->setRecover(15);
    auto stack = std::make_shared<com::varn::messages::DebrisBagResponse>();
    stack->setDebris_id(77);
    stack->setAmount(9);
    stack->setDebrisDetail(detail);
    // Each sale closes the popup, so both passes load it again and hand it the same stack.
    for (int button : {1, 2}) {
        auto* popup = sm->loadScene<FragItemDetailViewScript>(screens::kFragItemDetail);
        ASSERT_NE(popup, nullptr);
        app->step();
        popup->setResponse(stack);
        EXPECT_EQ(popup->m_LblName->text, "青龙碎片");
        EXPECT_EQ(popup->m_LblNum->text, "9");
        EXPECT_EQ(popup->m_LblPrice->text, "15");
        EXPECT_TRUE(popup->mTexFrag->activeSelf());
        press(std::string("UI Root/FragItemDetailView/Board/") + (button == 1 ? "SellOne" : "SellAll"));
        // sent() empties the queue, so each pass sees just its own requests, in order: the sale of
        // fragment 77, type 4 for one or 5 for all, then the type 3 request with both ids zero.
        EXPECT_EQ(sent(), (std::vector<SentRequest>{{98, {{"type", button == 1 ? 4 : 5}, {"general_id", 0}, {"debris_id", 77}}},
                                                    {98, {{"type", 3}, {"general_id", 0}, {"debris_id", 0}}}}));
        EXPECT_EQ(sm->getSceneViewer(screens::kFragItemDetail), nullptr);
    }
}

}  // namespace
}  // namespace tk::test
