// The bag end to end: tkclient, headless, against the local test server on loopback. The
// client logs in, opens the bag from the main screen's bag button, arranges it and opens an
// item's details, with a screenshot of each; then it uses an item, drags a helmet onto a
// general's card, intensifies and refines it on the forge screens. The test reads the requests
// back from the server's log. Its own port and folder, so it runs beside the other cases.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "DemoRoad.h"
#include "protocol/Codec.h"
#include "protocol/data/ConfigTables.h"

namespace {

class BagRoad : public tk::e2e::DemoRoad {
protected:
    // The requests of one id the server saw, with their fields.
    std::vector<nlohmann::json> fieldsOf(int id) const {
        std::vector<nlohmann::json> out;
        for (const auto& r : m_server->requests())
            if (r.id == id) out.push_back(r.fields);
        return out;
    }
    // A downloaded screen table, as an update leaves it in the data folder, that names the
    // newer bag template for the bag's id and, with `bagPage`, the bag page with the new general
    // list for the id the built-in table gives the secret-manual store.
    void downloadScreenTableWithTheNewerBag(std::optional<std::int32_t> generalList = std::nullopt, bool bagPage = false) {
        std::ifstream in(std::string(TK_BUILTIN_DATA_DIR) + "/Configure/thrift/ScenePrefabItemList.bytes", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto table = protocol::decode<com::oru::data::ScenePrefabItemList>(bytes);
        ASSERT_TRUE(table) << table.error;
        for (const auto& row : *table.value->Items())
            if (row->Id() == 60007) {
                row->setPath(std::string("Prefabs/items/NewPackage"));
                if (generalList)
                    row->setComponentIds(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{*generalList}));
            } else if (bagPage && row->Id() == 60072) {
                row->setPath(std::string("Prefabs/items/NewPackageBag"));
                row->setComponentIds(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{5003}));
            }
        const auto encoded = protocol::encode(*table.value);
        ASSERT_TRUE(encoded) << encoded.error;
        std::filesystem::create_directories(m_dir / "data/Configure/thrift");
        std::ofstream out(m_dir / "data/Configure/thrift/ScenePrefabItemList.bytes", std::ios::binary);
        out.write(reinterpret_cast<const char*>(encoded.bytes.data()), static_cast<std::streamsize>(encoded.bytes.size()));
    }
    // The first general's body, as this case's server answers it, holds a bow on the weapon
    // slot; the server answers its take-off by moving it to the free bag cell 5.
    void giveTheFirstGeneralABowThatHeCanTakeOff() {
        using Json = platform::lang::Json;
        const Json bow = Json::parse(R"({"instanceID": 93001, "ownerUserID": 10001, "itemId": 2301, "type": 1,
            "nums": 1, "containerType": 0, "index": 0, "generalID": 102, "itemDetail": {"instanceID": 93001, "itemId": 2301,
            "goodsName": "木弓", "trait": 2, "type": 1, "iconID": 2301, "price": 260, "requiredLevel": 8, "singleGoodsType": 1,
            "isCanSellNpc": true, "description": "演示用的#木弓#。", "bodyPart": 0, "intensifyLvl": "+2",
            "attributeMap": [[1, 16], [16, 300]]}})");
        auto& rules = m_script["rules"];
        Json body;
        for (const auto& rule : rules)
            if (rule["on"] == 12 && rule.contains("fields") && rule["fields"] == Json{{"type", 0}, {"general_id", 102}})
                body = rule;
        ASSERT_FALSE(body.is_null());
        body["send"][0]["fields"]["equipmentOnBody"] = Json::array({bow});
        Json offBody = bow;
        offBody["nums"] = 0;
        Json inBag = bow;
        inBag["generalID"] = 0;
        inBag["index"] = 5;
        const Json takeOff = {{"on", 12},
                                        {"fields", {{"type", 2}, {"instance_id", 93001}}},
                                        {"send", Json::array({
                                                     {{"id", 22}, {"class", "com.varn.messages.BagResponse"}, {"fields", offBody}},
                                                     {{"id", 22}, {"class", "com.varn.messages.BagResponse"}, {"fields", inBag}},
                                                 })}};
        rules.insert(rules.begin(), {body, takeOff});
    }
    // The server's answer to the helmet dragged onto the first general's card also names it
    // as worn by him (container 1), ahead of the bag losing it and his new record.
    void answerTheHelmetAsWornByTheGeneral() {
        using Json = platform::lang::Json;
        for (auto& rule : m_script["rules"])
            if (rule["on"] == 12 && rule.contains("fields") &&
                rule["fields"] == Json{{"type", 4}, {"general_id", 102}, {"instance_id", 91004}}) {
                Json worn = rule["send"][0];
                worn["fields"]["containerType"] = 1;
                worn["fields"]["generalID"] = 102;
                worn["fields"]["nums"] = 1;
                worn["fields"]["index"] = 2;
                rule["send"].insert(rule["send"].begin(), worn);
                return;
            }
        FAIL() << "the demo answers the helmet's drag";
    }
    // The bag requests the server saw, as their operation types.
    std::vector<int> bagRequests() const {
        std::vector<int> types;
        for (const auto& r : m_server->requests())
            if (r.id == 12 && r.fields.is_object() && r.fields.contains("type")) types.push_back(r.fields["type"].get<int>());
        return types;
    }
};

TEST_F(BagRoad, OpensTheBagFromTheMainScreenArrangesItAndShowsAnItem) {
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        // The last unlocked cell holds an item once the grid is complete; cells 5 to 7 are
        // still empty in the bag as it came.
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-047/PackageItem"})",
        R"({"screenshot": "@/01-bag.png"})",
        R"({"tap": "UI Root/PackageView/Buttons/Arrange"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-005/PackageItem"})",
        R"({"screenshot": "@/02-bag-arranged.png"})",
        R"({"tap": "UI Root/PackageView/BagPanel/Grid/pack-000/PackageItem"})",
        R"({"waitFor": "UI Root/ItemDetailView/Board/Button0"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/03-item-detail.png"})",
        R"({"tap": "UI Root/ItemDetailView/Board/Button2"})",
        R"({"wait": 0.5})",
        R"({"quit": true})",
    });

    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    // The bag at game entry, the body of the general its list chose, then the arrangement;
    // nothing else on the bag's request.
    EXPECT_EQ(bagRequests(), (std::vector<int>{1, 0, 5}));
    for (const char* shot : {"01-bag.png", "02-bag-arranged.png", "03-item-detail.png"}) EXPECT_TRUE(written(shot)) << shot;
}

TEST_F(BagRoad, UsesWearsIntensifiesAndRefinesFromTheServersAnswers) {
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-047/PackageItem"})",
        R"({"tap": "UI Root/PackageView/Buttons/Arrange"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-005/PackageItem"})",
        // The single ration in cell 30 is used from its details.
        R"({"tap": "UI Root/PackageView/BagPanel/Grid/pack-030/PackageItem"})",
        R"({"waitFor": "UI Root/ItemDetailView/Board/Button0"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/ItemDetailView/Board/Button0"})",
        R"({"wait": 1})",
        // The iron helmet onto the first general's card: the server's answer puts it on his body.
        R"({"drag": "UI Root/PackageView/BagPanel/Grid/pack-016/PackageItem", "to": "UI Root/PackageView/Generals/EquipGeneralsList/Scroll/Grid/GeneralCard"})",
        R"({"waitFor": "UI Root/PackageView/Body/body-2/PackageItem"})",
        R"({"screenshot": "@/bag-worn.png"})",
        R"({"tap": "UI Root/PackageView/Close"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        // The forge: the helmet is listed for the general; the answer's gain rises as a tip.
        R"({"tap": "UI Root/ConquerMap/MainUI/Left/Left1"})",
        R"({"waitFor": "UI Root/IntensifyView/EquipList/Scroll/Grid/item2"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/IntensifyView/Buttons/Intensify"})",
        R"({"waitFor": "UI Root/IntensifyView/Tips/AttributeTip"})",
        R"({"screenshot": "@/intensified.png"})",
        R"({"tap": "UI Root/IntensifyView/Close"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Left/Left2"})",
        R"({"waitFor": "UI Root/RefiningView/EquipList/Scroll/Grid/item2"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/RefiningView/Panel/Buttons/Refine"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/refined.png"})",
        R"({"quit": true})",
    });

    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"bag-worn.png", "intensified.png", "refined.png"}) EXPECT_TRUE(written(shot)) << shot;
    // The bag at game entry, the first general's body, the arrangement, the ration used by that
    // general and the helmet worn by him.
    EXPECT_EQ(fieldsOf(12), (std::vector<nlohmann::json>{
                                {{"type", 1}, {"general_id", 0}, {"instance_id", 0}, {"index", 0}, {"num", 0}},
                                {{"type", 0}, {"general_id", 102}, {"instance_id", 0}, {"index", 0}},
                                {{"type", 5}, {"general_id", 0}, {"instance_id", 0}, {"index", 0}},
                                {{"type", 6}, {"general_id", 102}, {"instance_id", 91008}, {"index", 30}, {"num", 1}},
                                {{"type", 4}, {"general_id", 102}, {"instance_id", 91004}, {"index", 16}},
                            }));
    EXPECT_EQ(fieldsOf(13), (std::vector<nlohmann::json>{{{"type", 0}, {"instanceId", 91004}}}));
    // The refining panel's settings, then one refining with no trough locked.
    EXPECT_EQ(fieldsOf(95), (std::vector<nlohmann::json>{{{"reqType", 0}},
                                                         {{"reqType", 2}, {"instanceId", 91004}, {"lockTrough", nlohmann::json::array()}}}));
}

// A stack is used in a chosen quantity: the use button of eleven rations opens the quantity panel
// with the rations, and its choice of one goes out for the selected general; the answer leaves
// ten in the cell.
TEST_F(BagRoad, AStackIsUsedThroughTheQuantityPanel) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-047/PackageItem"})",
        R"({"tap": "UI Root/PackageView/Buttons/Arrange"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-005/PackageItem"})",
        R"({"tap": "UI Root/PackageView/BagPanel/Grid/pack-031/PackageItem"})",
        R"({"waitFor": "UI Root/ItemDetailView/Board/Button0"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/ItemDetailView/Board/Button0"})",
        R"({"waitFor": "UI Root/ShopNumBuyPanel/Row1/Buy"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/quantity.png"})",
        R"({"tap": "UI Root/ShopNumBuyPanel/Row1/Buy"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/used.png"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"quantity.png", "used.png"}) EXPECT_TRUE(written(shot)) << shot;
    const auto uses = fieldsOf(12);
    ASSERT_FALSE(uses.empty());
    EXPECT_EQ(uses.back(), (nlohmann::json{{"type", 6}, {"general_id", 102}, {"instance_id", 91021}, {"index", 31}, {"num", 1}}));
}

// The general's card on the bag screen speaks when the server's answer puts the helmet on him:
// the built-in talk table's line for a worn item shows in a bubble over the card. The seed
// makes the card's chance test pass whatever few draws come before it.
TEST_F(BagRoad, TheGeneralsCardSpeaksWhenTheServerPutsTheHelmetOnHim) {
    answerTheHelmetAsWornByTheGeneral();
    m_clientArgs = " --seed 71";
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-047/PackageItem"})",
        R"({"tap": "UI Root/PackageView/Buttons/Arrange"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-005/PackageItem"})",
        R"({"drag": "UI Root/PackageView/BagPanel/Grid/pack-016/PackageItem", "to": "UI Root/PackageView/Generals/EquipGeneralsList/Scroll/Grid/GeneralCard"})",
        R"({"waitFor": "UI Root/PackageView/Generals/EquipGeneralsList/Scroll/Grid/GeneralCard/GeneralTalk/Label", "timeout": 5})",
        R"({"screenshot": "@/talk.png"})",
        R"({"quit": true})",
    });

    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("talk.png"));
    EXPECT_NE(clientLog().find("RobotScript: event 6 for general 102"), std::string::npos) << clientLog();
}

TEST_F(BagRoad, TheBagButtonOpensTheNewerEquipmentScreenWhenTheScreenTableNamesIt) {
    downloadScreenTableWithTheNewerBag();
    giveTheFirstGeneralABowThatHeCanTakeOff();
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        R"({"waitFor": "UI Root/NewPackageView/Figure"})",
        // The list chooses its first general, whose body the screen asks for.
        R"({"wait": 1.5})",
        R"({"screenshot": "@/new-bag.png"})",
        // The general's head slot is empty and the bag holds a helmet: the drawer slides in on
        // the equipment filter.
        R"({"tap": "UI Root/NewPackageView/Figure/Slot2"})",
        R"({"waitFor": "UI Root/NewPackageView/Drawer/List/Grid/pack-16/PackageItem"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/new-bag-drawer.png"})",
        R"({"tap": "UI Root/NewPackageView/Drawer/Close"})",
        R"({"wait": 0.5})",
        // The bow he wears opens its details beside the drawer; taking it off comes back from
        // the server as the bow leaving his body for bag cell 5: the weapon slot empties and,
        // with a bow in the bag for it, shows its marker.
        R"({"tap": "UI Root/NewPackageView/Figure/Slot0/PackageItem"})",
        R"({"waitFor": "UI Root/NewItemDetailView/Board/Button3"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/new-bag-detail.png"})",
        R"({"tap": "UI Root/NewItemDetailView/Board/Button3"})",
        R"({"waitFor": "UI Root/NewPackageView/Figure/Mark0"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/new-bag-taken-off.png"})",
        R"({"quit": true})",
    });

    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"new-bag.png", "new-bag-drawer.png", "new-bag-detail.png", "new-bag-taken-off.png"})
        EXPECT_TRUE(written(shot)) << shot;
    // The bag at game entry, the body of the general the list chose, then the take-off.
    EXPECT_EQ(bagRequests(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(fieldsOf(12).back(), (nlohmann::json{{"type", 2}, {"general_id", 102}, {"instance_id", 93001}, {"index", 0}}));
}

// On the newer equipment screen a worn piece dragged onto the open drawer is taken off: the
// drawer's take-off area sends it to the bag, and the server's answer empties the slot.
TEST_F(BagRoad, AWornPieceDroppedOnTheDrawerIsTakenOff) {
    downloadScreenTableWithTheNewerBag();
    giveTheFirstGeneralABowThatHeCanTakeOff();
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        R"({"waitFor": "UI Root/NewPackageView/Figure/Slot0/PackageItem"})",
        R"({"wait": 1.5})",
        R"({"tap": "UI Root/NewPackageView/Buttons/Bag"})",
        R"({"waitFor": "UI Root/NewPackageView/Drawer/List/Grid/pack-16/PackageItem"})",
        R"({"wait": 0.5})",
        R"({"drag": "UI Root/NewPackageView/Figure/Slot0/PackageItem", "to": "UI Root/NewPackageView/Drawer/Icon"})",
        R"({"waitFor": "UI Root/NewPackageView/Drawer/List/Grid/pack-5/PackageItem"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/new-bag-dropped-off.png"})",
        R"({"quit": true})",
    });

    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("new-bag-dropped-off.png"));
    // The bag at game entry, the body of the general the list chose, then the take-off.
    EXPECT_EQ(bagRequests(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(fieldsOf(12).back(), (nlohmann::json{{"type", 2}, {"general_id", 102}, {"instance_id", 93001}, {"index", 0}}));
}

// A screen table that puts the bag page under 60072 makes the further-features list's row for
// that id open it: the page shows the bag beside the new general list, a filter keeps only the
// equipment, and after an arrangement the helmet's details wear it on the general the list chose.
TEST_F(BagRoad, TheBagPageOpensUnderItsIdWhenTheScreenTableNamesIt) {
    downloadScreenTableWithTheNewerBag(std::nullopt, true);
    // This bag has seven open cells, so cell 7, empty in the bag as it comes, is the first locked
    // one; the server opens it on request.
    std::function<void(platform::lang::Json&)> sevenCells = [&](platform::lang::Json& j) {
        if (j.is_object() && j.value("class", "") == "com.varn.messages.PlayerBagResponse") j["fields"]["size"] = 7;
        if (j.is_object() || j.is_array())
            for (auto& child : j) sevenCells(child);
    };
    sevenCells(m_script);
    m_script["rules"].insert(m_script["rules"].begin(),
                             platform::lang::Json::parse(R"({"on": 12, "fields": {"type": 7}, "send": [{"id": 39, "fields": {"index": 8}}]})"));
    const std::string page = "UI Root/NewPackageBagView/";
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item11"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item11"})",
        R"({"waitFor": ")" + page + R"(Generals/NewGeneralList/Scroll/Grid/general - 1"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/bag-page.png"})",
        // The first locked cell, empty, asks to be unlocked; the server's answer reaches the page
        // under its id and shows the cell open.
        R"({"tap": ")" + page + R"(List/Grid/pack-007"})",
        R"({"waitFor": ")" + page + R"(List/Grid/pack-007/Icon", "timeout": 10})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/bag-page-unlocked.png"})",
        R"({"tap": ")" + page + R"(Tabs/Equip"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/bag-page-equipment.png"})",
        R"({"tap": ")" + page + R"(Tabs/All"})",
        R"({"wait": 1})",
        // Arranged, the iron helmet stands in cell 16; its details wear it.
        R"({"tap": ")" + page + R"(Buttons/Arrange"})",
        R"({"wait": 1.5})",
        R"({"tap": ")" + page + R"(List/Grid/pack-016"})",
        R"({"waitFor": "UI Root/ItemDetailView/Board/Button0"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/bag-page-detail.png"})",
        R"({"tap": "UI Root/ItemDetailView/Board/Button0"})",
        R"({"wait": 2})",
        R"({"screenshot": "@/bag-page-worn.png"})",
        R"({"quit": true})",
    });

    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"bag-page.png", "bag-page-equipment.png", "bag-page-detail.png", "bag-page-worn.png", "bag-page-unlocked.png"})
        EXPECT_TRUE(written(shot)) << shot;
    // The bag came at game entry; the unlocking of cell 7, the arrangement and the helmet of
    // cell 16 on the general of the list's first row.
    EXPECT_EQ(bagRequests(), (std::vector<int>{1, 7, 5, 4}));
    const auto bag = fieldsOf(12);
    ASSERT_EQ(bag.size(), 4u);
    EXPECT_EQ(bag[1], (nlohmann::json{{"type", 7}, {"general_id", 0}, {"instance_id", 0}, {"index", 7}}));
    EXPECT_EQ(bag[3], (nlohmann::json{{"type", 4}, {"general_id", 102}, {"instance_id", 91004}, {"index", 16}}));
}

TEST_F(BagRoad, ASoulStoneDraggedOntoAFreeSlotIsWornFromTheServersAnswer) {
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Left/Left3"})",
        R"({"waitFor": "UI Root/SoulStonePackageView/Slots/Slot1/SoulStone"})",
        R"({"wait": 0.5})",
        R"({"drag": "UI Root/SoulStonePackageView/BagPanel/Grid/1/SoulStone", "to": "UI Root/SoulStonePackageView/Slots/Slot3"})",
        // Only the server's answer puts the stone into the third slot.
        R"({"waitFor": "UI Root/SoulStonePackageView/Slots/Slot3/SoulStone", "timeout": 10})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/soulstone-dragged.png"})",
        R"({"quit": true})",
    });

    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("soulstone-dragged.png"));
    const auto asked = fieldsOf(106);
    ASSERT_EQ(asked.size(), 2u);
    const int general = asked[0].value("general_id", -1);
    EXPECT_GT(general, 0);
    // The first general's stones, then the bag's 武防 stone (525) into slot 3.
    EXPECT_EQ(asked[1], (nlohmann::json{{"type", 5}, {"kind", 0}, {"id", 0}, {"general_id", general}, {"stone_id", 525}, {"pos", 3}}));
}

// With the new general list on the newer equipment screen, a piece of equipment dragged from the
// drawer onto the first general's row goes out as his wear request.
TEST_F(BagRoad, EquipmentDroppedOnARowOfTheNewGeneralListIsWornByThatGeneral) {
    downloadScreenTableWithTheNewerBag(5003);
    const std::string rows = "UI Root/NewPackageView/Generals/NewGeneralList/Scroll/Grid/";
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        R"({"waitFor": ")" + rows + R"(general - 1"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/new-list.png"})",
        R"({"tap": "UI Root/NewPackageView/Figure/Slot2"})",
        R"({"waitFor": "UI Root/NewPackageView/Drawer/List/Grid/pack-16/PackageItem"})",
        R"({"wait": 0.5})",
        R"({"drag": "UI Root/NewPackageView/Drawer/List/Grid/pack-16/PackageItem", "to": ")" + rows + R"(general - 1"})",
        R"({"wait": 2})",
        R"({"screenshot": "@/new-list-dropped.png"})",
        R"({"quit": true})",
    });

    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"new-list.png", "new-list-dropped.png"}) EXPECT_TRUE(written(shot)) << shot;
    // The drawer's seventeenth piece of equipment, bag cell 16, on the general of the first row.
    EXPECT_EQ(fieldsOf(12).back(), (nlohmann::json{{"type", 4}, {"general_id", 102}, {"instance_id", 91013}, {"index", 16}}));
}

}  // namespace
