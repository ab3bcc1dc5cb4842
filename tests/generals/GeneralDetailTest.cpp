// The general detail widget: the worn items in their body cells, the weapon placeholder by
// soldier type, refills, a touched item shown without operations, and the attribute button;
// a bag item dropped on a general card.

#include "GeneralsFixture.h"

#include "data/cache/PackageManager.h"
#include "framework/Utils.h"
#include "generals/GeneralAttributes.h"
#include "generals/GeneralDetail.h"
#include "game/GeneralListItemViewScript.h"
#include "items/ItemDetailViewScript.h"
#include "items/ItemsClasses.h"
#include "protocol/items/Bag.h"
#include "game/GameClasses.h"

namespace tk::test {
namespace {

using com::varn::generals::GeneralDetail;
using com::varn::messages::BagResponse;

// Builds an item with just the fields the body cells read here: `index` chooses the cell, `icon`
// is shown as the sprite name, and `frame` decides whether the frame node is visible. The casts
// keep a negative index such as -1 as it is.
std::shared_ptr<BagResponse> worn(int index, int icon, int frame, int nums = 1) {
    auto detail = std::make_shared<com::varn::messages::ItemDetailResponse>();
    detail->setIconID(icon);
    detail->setIcon_frame(frame);
    auto item = std::make_shared<BagResponse>();
    item->setIndex(static_cast<std::int16_t>(index));
    item->setNums(static_cast<std::int16_t>(nums));
    item->setItemDetail(detail);
    return item;
}

// The general is outside the formation, and his equipment is set even when `items` is empty, so
// the widget gets an empty list and not a null one.
GeneralPtr wearing(int id, int soldierType, std::vector<std::shared_ptr<BagResponse>> items) {
    auto g = general(id, 255, "将" + std::to_string(id));
    g->setSoldiers_type(static_cast<std::uint8_t>(soldierType));
    g->setEquipmentOnBody(std::make_shared<std::vector<std::shared_ptr<BagResponse>>>(std::move(items)));
    return g;
}

// The item and game classes are registered before any template is loaded, and the widget is
// instantiated under a loaded screen's node. `screen` and `detail` are plain pointers that the
// fixture does not delete.
class GeneralDetailTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        com::varn::game::registerGameClasses(app->classes());
        com::varn::items::registerItemsClasses(app->classes());
        // Any screen of the built-in table hosts the widget; the table keeps its other rows.
        screen = sm->loadScene(screens::kGeneralAdvanced);
        ASSERT_NE(screen, nullptr);
        app->step();
        auto tmpl = app->resources().loadTemplate("Prefabs/generals/GeneralDetail");
        ASSERT_NE(tmpl, nullptr);
        detail = com::varn::manager::Utils::getInst<GeneralDetail>(tmpl, &screen->node());
        ASSERT_NE(detail, nullptr);
        app->step();
    }
    void TearDown() override {
        com::varn::data::cache::package::PackageManager::resetInstance();
        GeneralsTest::TearDown();
    }
    // An empty string means that the cell has no item or the item no icon. That differs from "0",
    // which an item with count 0 shows.
    std::string iconIn(std::size_t cell) const {
        auto* item = detail->itemIn(cell);
        return item && item->icon ? item->icon->spriteName : "";
    }
    com::varn::manager::SceneViewer* screen = nullptr;
    GeneralDetail* detail = nullptr;
};

TEST_F(GeneralDetailTest, WornItemsGoToTheirBodyCells) {
    // Items with index 9 and -1 go in beside ordinary ones, and the checks on cells 0 to 3 must
    // hold all the same. The last item has a count of 0.
    detail->setResponse(wearing(7, 5, {worn(0, 2002, 1), worn(2, 2102, 0), worn(9, 2203, 0), worn(-1, 2204, 0),
                                       worn(3, 2301, 0, 0)}));
    EXPECT_EQ(detail->generalAttribute->labelName->text, "将7");
    EXPECT_EQ(detail->bodyCells[0]->sprite->spriteName, "10007") << "soldier type 5";
    EXPECT_EQ(iconIn(0), "2002");
    EXPECT_TRUE(detail->itemIn(0)->icon_frame->node().activeSelf());
    EXPECT_EQ(iconIn(2), "2102");
    EXPECT_FALSE(detail->itemIn(2)->icon_frame->node().activeSelf());
    EXPECT_FALSE(detail->bodyCells[0]->checkBox->enabled()) << "the cell's own box gives way to the item's";
    EXPECT_EQ(detail->itemIn(1), nullptr);
    ASSERT_NE(detail->itemIn(3), nullptr) << "an item of none still gets its cell";
    EXPECT_EQ(iconIn(3), "0") << "and shows nothing";

    // A second general with one item: the first one's cells are emptied first.
    detail->setResponse(wearing(8, 2, {worn(1, 2402, 0)}));
    EXPECT_EQ(detail->bodyCells[0]->sprite->spriteName, "10002");
    EXPECT_EQ(detail->itemIn(0), nullptr);
    EXPECT_EQ(detail->itemIn(2), nullptr);
    EXPECT_EQ(iconIn(1), "2402");
    detail->setResponse(nullptr);
    EXPECT_EQ(iconIn(1), "2402") << "no general keeps what is shown";

    // The values 4, 5, 6 and 7 test both edges of the range: only 5 and 6 give 10007, and the
    // types on either side, like 0, give 10002.
    for (auto [type, sprite] : {std::pair{0, "10002"}, {4, "10002"}, {5, "10007"}, {6, "10007"}, {7, "10002"}})
        EXPECT_EQ(GeneralDetail::getSpriteNameBodyWeaponBySoldiderType(static_cast<std::uint8_t>(type)), sprite) << type;
}

TEST_F(GeneralDetailTest, ATouchedItemOpensTheItemDetailWithoutOperations) {
    detail->setResponse(wearing(7, 1, {worn(0, 2002, 0), worn(1, 2102, 0)}));
    app->step();
    auto* first = detail->itemIn(0);
    auto* second = detail->itemIn(1);
    ASSERT_TRUE(first && second);
    auto* box1 = first->node().getComponent<platform::ui::UICheckbox>();
    auto* box2 = second->node().getComponent<platform::ui::UICheckbox>();
    // Checking the item's box is what a touch does, and the detail screen must be there right
    // after it, with no frame stepped.
    box1->setChecked(true);
    auto* shown = dynamic_cast<com::varn::items::ItemDetailViewScript*>(sm->getSceneViewer(screens::kItemDetail));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ItemType, 100);
    EXPECT_EQ(shown->Response(), first->Response());
    // The second item goes into the same open screen, so the pointer taken above is used again and
    // only its record changes.
    box2->setChecked(true);
    EXPECT_FALSE(box1->isChecked()) << "one radio group per widget";
    EXPECT_EQ(shown->Response(), second->Response());
    EXPECT_TRUE(sent().empty());
}

TEST_F(GeneralDetailTest, TheAttributeButtonShowsTheShownOrTheOwnRecord) {
    auto other = wearing(7, 1, {});
    detail->setResponse(other);
    // IsSelf has not been set here, so the button passes on the record the widget was given.
    detail->OnGeneralAttribute();
    auto* attr = dynamic_cast<com::varn::generals::GeneralAttributeViewScript*>(sm->getSceneViewer(screens::kGeneralAttribute));
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->Response(), other);

    auto own = general(7, 0, "自家将");
    // The roster holds another record with the same id 7. With IsSelf set, the button looks the
    // general up by id and shows that one, although the widget still holds `other`.
    roster({own});
    detail->IsSelf = true;
    detail->OnGeneralAttribute();
    EXPECT_EQ(attr->Response(), own) << "the player's current record of the general";
}

// The bag item dropped on a card is worn by the card's general when his soldier type is among
// the item's; a worn item checks the card.
TEST_F(GeneralDetailTest, ABagItemDroppedOnACardIsWornWhenTheSoldierTypeFits) {
    auto cardTmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(5001);
    auto* card = com::varn::manager::Utils::getInst<GeneralListItemViewScript>(cardTmpl, &screen->node());
    ASSERT_NE(card, nullptr);
    auto g = general(7, 255, "弓将");
    // The card's general has soldier type 2, so of the two lists below "1,3" does not fit him and
    // "1,2" does.
    g->setSoldiers_type(2);
    card->setResponse(g);
    auto cellTmpl = app->resources().loadTemplate("Prefabs/items/BodyCell");
    auto* cell = com::varn::manager::Utils::getInst<com::varn::items::PackageItemCellViewScript>(cellTmpl, &screen->node());
    ASSERT_NE(cell, nullptr);
    auto& itemNode = cell->node().createChild("Item");
    auto& item = itemNode.addComponent<com::varn::items::PackageItemDataViewScript>();
    // The item is created by hand under the cell, so its link to the cell has to be set here as
    // well.
    item.setCellViewer(cell);
    app->step();

    struct Case {
        const char* vocations;
        bool worn;
    };
    for (const Case& c : {Case{"1,3", false}, Case{"1,2", true}}) {
        // The box is cleared before each drop, because its state afterwards is what tells whether
        // the item was worn.
        card->checkBox()->Set(false, false);
        auto bag = worn(3, 2501, 0);
        bag->setInstanceID(95001);
        bag->ItemDetail()->setRequiedVocation(std::string(c.vocations));
        item.setResponse(bag);
        card->OnDrop(&itemNode);
        // sent() hands over the requests and empties itself, so the result is kept for the several
        // checks that follow.
        const auto got = sent();
        EXPECT_EQ(card->checkBox()->isChecked(), c.worn) << c.vocations;
        if (!c.worn) {
            EXPECT_TRUE(got.empty()) << c.vocations;
            // A refused drop sends nothing, so there is no request to look into.
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].first, 12);
        // The fallback values -1 and 0 differ from the expected ones, so a field missing from the
        // request fails its check.
        EXPECT_EQ(got[0].second.value("type", -1), 4);
        EXPECT_EQ(got[0].second.value("general_id", 0), 7);
        EXPECT_EQ(got[0].second.value("instance_id", 0), 95001);
    }
}

}  // namespace
}  // namespace tk::test
