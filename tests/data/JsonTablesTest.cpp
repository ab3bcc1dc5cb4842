// The JSON tables (loading lock, buildings, rules, help texts) and the monster image table.

#include "DataFixture.h"

#include "data/tables/BuildingFunctionManager.h"
#include "data/tables/HelpTables.h"
#include "data/tables/LockSceneManager.h"
#include "data/tables/MonsterImageManager.h"
#include "data/tables/RuleManager.h"
#include "platform/core/Log.h"

#include <fstream>
#include <iterator>

namespace {

using platform::lang::Json;

// Checks how the JSON tables and the monster image table load, which malformed rows they tolerate,
// and when they try again after a failure. A test writes a text through table, which makes it a
// built-in resource, and the manager reads it on the first lookup. The managers are singletons, so
// SetUp and TearDown empty them, and a test that needs a second load resets its manager itself.
// They differ in their answer to a missing text: the lock and help tables look again at the next
// call, while buildings and rules keep what the first attempt gave.
class JsonTablesTest : public tk::test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        for (const char* name : {"Lock", "Building", "Rule", "MixRule", "Strategy"}) {
            // Not the shipped tables' paths: each test sees only the texts it writes.
            versions.add({name, std::string("json/") + name + ".json", std::string("testjson/") + name});
        }
        resetAll();
    }
    // The managers are emptied while the fixture's sources are still registered, and only then
    // does the base class remove those.
    void TearDown() override {
        resetAll();
        DataFixture::TearDown();
    }
    // The monster image manager is not among these; its test resets it by itself.
    static void resetAll() {
        com::varn::data::cache::lockscene::LockSceneManager::instance().reset();
        com::varn::data::building::BuildingFunctionManager::instance().reset();
        com::varn::data::rule::RuleManager::reset();
        com::varn::data::MixedRule::MixedRuleManager::instance().reset();
        com::varn::data::strategy::StrategyManager::instance().reset();
    }
    void table(const std::string& name, const std::string& text) {
        writeBuiltinText("testjson/" + name + ".json", text);
    }
};

// ---- loading lock

using com::varn::data::cache::lockscene::LockSceneManager;

// Numbers may be written as texts, and a comma list pairs each response with the type at the same
// position: "35,36" with "99,99" means 35/99 and 36/99. The fourth row has two responses but one
// type, and the fifth has a request type of 300, which no byte can hold, so both are dropped and
// three rows remain. Two rows share request 51 with type 0 to show that the earlier one is found.
const char* kLocks = R"({"locks": [
  {"request": 51, "reqType": 0, "style": 1, "text": "first", "response": "35,36", "respType": "99,99", "min": "0.5", "scene": 0},
  {"request": 51, "reqType": 0, "style": 2, "text": "second", "response": 40, "respType": 99, "min": 1, "scene": 60001},
  {"request": "52", "reqType": "3", "style": 1, "text": "", "response": 36, "respType": 1, "min": 0, "scene": "0"},
  {"request": 53, "reqType": 0, "style": 1, "text": "", "response": "35,36", "respType": "99", "min": 0, "scene": 0},
  {"request": 54, "reqType": 300, "style": 1, "text": "", "response": 35, "respType": 99, "min": 0, "scene": 0}
]})";

TEST_F(JsonTablesTest, LockRowsAndRelease) {
    table("Lock", kLocks);
    auto& locks = LockSceneManager::instance();
    // Starts before the first call on the manager, because that call loads the table and writes
    // the messages checked below.
    platform::LogCapture log;
    EXPECT_TRUE(locks.isUnlock(35, 99));  // no request found a row yet
    // The row that the dispatcher's type 99 can never release is named when the table loads.
    EXPECT_TRUE(log.contains("row 2 (request 52): response 36 has type 1, and only type 99 releases"));
    // Rows are counted from 0 in the message. Both responses of row 0 have type 99, so it is not
    // reported.
    EXPECT_FALSE(log.contains("row 0 (request 51)"));

    // Finding a row also makes it the current one, and isUnlock answers for the current row.
    auto first = locks.GetLockSceneItem(51, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Text(), "first");
    EXPECT_FLOAT_EQ(first->MinTime(), 0.5f);
    EXPECT_EQ(locks.items()->size(), 3u);  // the rows with mismatched lists or a bad byte are skipped

    struct Release {
        std::int16_t response;
        std::uint8_t type;
        bool unlocks;
    };
    // The current row releases on 35/99 and 36/99. Response 40 belongs to the second row of
    // request 51, which was not chosen, and 35 with type 1 has the right response but the wrong
    // type.
    for (const Release& r : {Release{35, 99, true}, Release{36, 99, true}, Release{40, 99, false}, Release{35, 1, false}}) {
        EXPECT_EQ(locks.isUnlock(r.response, r.type), r.unlocks) << r.response << "/" << int(r.type);
    }
    // A later request without a row keeps the earlier row current.
    EXPECT_FALSE(locks.GetLockSceneItem(99, 0));
    EXPECT_TRUE(locks.isUnlock(36, 99));

    // A row released only with response type 1 is never released by the dispatcher's 99.
    auto third = locks.GetLockSceneItem(52, 3);
    ASSERT_TRUE(third);
    // The same pair released the row of request 51 just above, so this also shows that the row of
    // request 52 has taken its place.
    EXPECT_FALSE(locks.isUnlock(36, 99));
    EXPECT_TRUE(locks.isUnlock(36, 1));
}

TEST_F(JsonTablesTest, LockWithoutTextLocksNothingAndTriesAgain) {
    auto& locks = LockSceneManager::instance();
    EXPECT_FALSE(locks.GetLockSceneItem(51, 0));
    // With no current row nothing is locked, so every response asked about here counts as a
    // release.
    EXPECT_TRUE(locks.isUnlock(35, 99));
    table("Lock", kLocks);
    // No reset lies between the failed lookup and this one: the failure was not remembered, and
    // the new text is read.
    EXPECT_TRUE(locks.GetLockSceneItem(51, 0));
}

TEST_F(JsonTablesTest, CorruptDownloadedLockFallsBackToBuiltin) {
    table("Lock", kLocks);
    const std::string cases[] = {
        "{\"locks\": [",
        // Nested past the reading bound: refused before any value is built.
        "{\"locks\": " + std::string(200000, '[') + std::string(200000, ']') + "}",
    };
    for (const auto& text : cases) {
        // The second text has more than 400,000 characters, so the trace shows just its beginning.
        SCOPED_TRACE(text.substr(0, 20));
        // The round before left a table loaded, and without the reset the new download would not
        // be read.
        LockSceneManager::instance().reset();
        writeDownloadedText("json/Lock.json", text);
        // A fresh capture per round keeps the message of the first text from satisfying the check
        // for the second.
        platform::LogCapture log;
        EXPECT_TRUE(LockSceneManager::instance().GetLockSceneItem(51, 0));
        EXPECT_TRUE(log.contains("unreadable"));
    }
}

TEST_F(JsonTablesTest, FolderAtTheDownloadedLockFallsBackToBuiltin) {
    table("Lock", kLocks);
    // Creates a folder whose name is that of the expected file, so the path exists but cannot be
    // read as a text.
    std::filesystem::create_directories(dataDir() / "json/Lock.json");
    platform::LogCapture log;
    EXPECT_TRUE(LockSceneManager::instance().GetLockSceneItem(51, 0));
    EXPECT_TRUE(log.contains("json/Lock.json is not a regular file; not read"));
    EXPECT_FALSE(log.contains("bytes")) << "the cap is no size of a folder";
}

// ---- buildings

using com::varn::data::building::BuildingFunctionManager;

TEST_F(JsonTablesTest, Buildings) {
    // A menu may be an array, a single object or an empty array, which gives buildings 1, 2 and 3
    // two, one and no functions. The type and the positions may be texts too: "2" is found as 2
    // and "-10.5" is read as -10.5.
    table("Building", R"({"building": [
      {"type": 1, "name": "主城", "texture": "t1", "menu": [
        {"name": "征兵", "index": 0, "scene": 60067, "eventId": 4001, "notify": 7, "positionX": "-10.5", "positionY": 20, "scaleX": 100, "scaleY": 40},
        {"name": "again", "index": 1, "scene": 0, "eventId": 4001, "notify": 0, "positionX": 0, "positionY": 0, "scaleX": 1, "scaleY": 1}]},
      {"type": "2", "name": "市场", "texture": "t2", "menu":
        {"name": "买卖", "index": 2, "scene": 60016, "eventId": 4003, "notify": 0, "positionX": 1, "positionY": 2, "scaleX": 3, "scaleY": 4}},
      {"type": 3, "name": "空", "texture": "", "menu": []}
    ]})");
    auto& buildings = BuildingFunctionManager::instance();
    auto city = buildings.GetBuildingItem(1);
    ASSERT_TRUE(city);
    ASSERT_EQ(city->Functions().size(), 2u);
    auto recruit = city->GetFunctionItem(4001);
    ASSERT_TRUE(recruit);
    EXPECT_EQ(recruit->Name(), "征兵");  // the earlier of two with the same event
    EXPECT_EQ(recruit->SceneId(), 60067);
    EXPECT_FLOAT_EQ(recruit->Position().x, -10.5f);
    EXPECT_FLOAT_EQ(recruit->Scale().y, 40.0f);
    // The source has no third scale value, so z stays 0.
    EXPECT_FLOAT_EQ(recruit->Scale().z, 0.0f);
    // Functions are looked up by eventId. The 1 asked for here is the index of the second menu
    // entry and matches no event.
    EXPECT_FALSE(city->GetFunctionItem(1));

    ASSERT_TRUE(buildings.GetBuildingItem(2));
    EXPECT_EQ(buildings.GetBuildingItem(2)->Functions().size(), 1u);
    ASSERT_TRUE(buildings.GetBuildingItem(3));
    EXPECT_TRUE(buildings.GetBuildingItem(3)->Functions().empty());
    EXPECT_FALSE(buildings.GetBuildingItem(9));
}

// Unlike the lock table, a failed first load counts as done: isLoad is true, and a text written
// afterwards is ignored until the manager is reset.
TEST_F(JsonTablesTest, BuildingsWithoutTextAreNotRetried) {
    auto& buildings = BuildingFunctionManager::instance();
    EXPECT_FALSE(buildings.GetBuildingItem(1));
    table("Building", R"({"building": [{"type": 1, "name": "a", "texture": "", "menu": []}]})");
    EXPECT_FALSE(buildings.GetBuildingItem(1));
    EXPECT_TRUE(buildings.isLoad());
}

// ---- rules

using com::varn::data::rule::RuleManager;

TEST_F(JsonTablesTest, RuleOpenPay) {
    struct Case {
        const char* value;
        bool open;
    };
    // The number 1, or the text "1", opens payment, while 0 and 2 close it. A text that is no
    // number leaves the default, which is open, just as a missing key does.
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"2", false}, Case{"\"1\"", true},
                          Case{"\"x\"", true}, Case{nullptr, true}}) {
        // The null case must be sorted out before the concatenation, which may not be given a null
        // pointer.
        const std::string doc = c.value ? std::string("{\"openPay\": ") + c.value + "}" : "{}";
        EXPECT_EQ(RuleManager(*platform::lang::parseJson(doc)).openPay, c.open) << doc;
    }
}

TEST_F(JsonTablesTest, RuleSections) {
    // Most sections hold one bad or repeated value, to show that the damage stays within that
    // section and that what was read before it is kept.
    const Json doc = *platform::lang::parseJson(R"({
      "recruit": [{"generalSum": 12, "buildingLevel": 5, "tip": "酒馆#级可招%人"},
                  {"generalSum": 13, "buildingLevel": 6, "tip": "只有%"},
                  {"generalSum": "x", "buildingLevel": 6, "tip": "bad"},
                  {"generalSum": 15, "buildingLevel": 6, "tip": "after bad"}],
      "generalUpgrade": "75",
      "miji": [{"miji_type": 1, "miji_id": "1,2", "miji_instanceID": "3,4", "miji_icon": "a, b", "miji_consume": "",
                "miji_name": "n1,n2", "miji_resourse": "gold"},
               {"miji_type": 2, "miji_id": "1", "miji_instanceID": "3", "miji_icon": "a", "miji_consume": "9",
                "miji_name": "n", "miji_resourse": "gold"}],
      "minPlunderMapId": "bad", "bigPlunderValue": 5, "hugePlunderValue": 6,
      "recruitGeneralTipMap2": [{"playerLevel": 10, "generalType": 1, "generalStar": 2},
                                {"playerLevel": 10, "generalType": 3, "generalStar": 4}],
      "bannerFire": "10,x,30",
      "autoBuyItem": [{"itemBodyIndex": " 100 ", "itemId": 7, "itemName": "剑", "priceType": 1, "priceValue": 50}],
      "extra": [{"extraId": 1, "extraVal": "one"}, {"extraId": 1, "extraVal": "again"}, {"extraId": 2, "extraVal": "two"}]
    })");
    RuleManager rules(doc);
    // The mark # is replaced by the building level and % by the number of generals, here 5 and 12.
    EXPECT_EQ(rules.getRecruitNextGeneralTip(12), "酒馆5级可招12人");
    // Without a # in the tip nothing is replaced, so even the % stays as written.
    EXPECT_EQ(rules.getRecruitNextGeneralTip(13), "只有%");
    // The row before this one has "x" as its number, which ends the section. The row for 15 is
    // therefore not read, and the general tip is given.
    EXPECT_EQ(rules.getRecruitNextGeneralTip(15), "升级酒馆可招募更多将领!");
    EXPECT_EQ(rules.generalUpgradeLevel, 75);
    // The key is absent from the document, so the default of 70 stands.
    EXPECT_EQ(rules.huaRongDaoLv, 70);

    ASSERT_EQ(rules.GetMiJiList().size(), 2u);
    // The empty miji_consume ends the reading of this entry. What came before it is kept, the
    // names after it stay empty although the source has them, and the entry remains in the list.
    const auto& partial = *rules.GetMiJiList()[0];
    EXPECT_EQ(partial.ids, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(partial.miji_instanceID, (std::vector<std::int32_t>{3, 4}));
    // List parts are not trimmed, so the second icon keeps its leading space.
    EXPECT_EQ(partial.iconName, (std::vector<std::string>{"a", " b"}));
    EXPECT_TRUE(partial.miji_consume.empty());
    EXPECT_TRUE(partial.miji_name.empty());
    const auto& full = *rules.GetMiJiList()[1];
    EXPECT_EQ(full.miji_resourse, "gold");
    // These two have no key in the source and stay unset, which does not make the entry partial.
    EXPECT_FALSE(full.miji_use_lv);
    EXPECT_FALSE(full.miji_use_lv_name);

    // One section for the three plunder values: the bad first one skips the others.
    EXPECT_EQ(rules.minPlunderMapId, 0);
    EXPECT_EQ(rules.bigPlunderValue, 0);
    EXPECT_EQ(rules.hugePlunderValue, 0);

    // Two rows share player level 10 and the earlier one is kept, as its general type 1 and star
    // 2.
    EXPECT_EQ(rules.RecruiteGeneralTypeMap().size(), 1u);
    EXPECT_EQ(*rules.RecruiteGeneralTypeMap().find(10), (std::vector<std::int32_t>{1, 2}));
    // Reading stops at the "x" and the remaining places stay 0, so the valid 30 after it is not
    // used.
    EXPECT_EQ(rules.bannerFireGrade, (std::vector<std::int32_t>{10, 0, 0}));
    // The key is written as " 100 " and found as 100, so here the spaces around a number do not
    // matter.
    ASSERT_TRUE(rules.autoBuyItemMap.find(100));
    EXPECT_EQ(rules.autoBuyItemMap.find(100)->priceValue, 50);
    EXPECT_EQ(rules.GetExtraVal(1), "one");
    // The repeated id 1 ends the section with its first text kept, so the row for id 2 is not
    // reached.
    EXPECT_FALSE(rules.GetExtraVal(2));
}

TEST_F(JsonTablesTest, RuleFromTheVersionStoreOrDefaults) {
    // No rule text exists yet, and the instance is built from defaults, with 60 as the level.
    EXPECT_EQ(RuleManager::instance().generalUpgradeLevel, 60);
    // Drops the instance made from defaults, which would otherwise answer for the new text as
    // well.
    RuleManager::reset();
    table("Rule", R"({"generalUpgrade": 75})");
    EXPECT_EQ(RuleManager::instance().generalUpgradeLevel, 75);
    table("Rule", R"({"generalUpgrade": 80})");
    EXPECT_EQ(RuleManager::instance().generalUpgradeLevel, 75);  // loaded once
}

// ---- help texts

using com::varn::data::MixedRule::MixedRuleManager;
using com::varn::data::strategy::StrategyManager;

TEST_F(JsonTablesTest, HelpTables) {
    auto& mixed = MixedRuleManager::instance();
    EXPECT_FALSE(mixed.Items());
    EXPECT_FALSE(mixed.GetContentById(6));

    table("MixRule", R"({"version": "1", "items": [{"id": 6, "title": "t", "content": "银锭"}, {"id": 6, "title": "t", "content": "later"}]})");
    // The missing table was not remembered as a failure, so the text is read now. Of two rows with
    // id 6 the earlier one answers.
    EXPECT_EQ(mixed.GetContentById(6), "银锭");
    EXPECT_FALSE(mixed.GetContentById(7));

    struct Bad {
        const char* doc;
    };
    auto& strategy = StrategyManager::instance();
    // The form is strict, and one misfit refuses the whole document: an id given as text, a
    // missing content, an unexpected member, a version that is a number, and an array at the top
    // level.
    for (const char* doc : {R"({"items": [{"id": "1", "title": "t", "content": "c"}]})",
                            R"({"items": [{"id": 1, "title": "t"}]})",
                            R"({"items": [{"id": 1, "title": "t", "content": "c", "more": 1}]})",
                            R"({"version": 1, "items": []})", R"([1])"}) {
        SCOPED_TRACE(doc);
        // Each round starts from an empty manager, so its result depends on the document of that
        // round.
        strategy.reset();
        table("Strategy", doc);
        platform::LogCapture log;
        EXPECT_FALSE(strategy.Items());
        EXPECT_TRUE(log.contains("StrategyManager:::Items"));
    }
    table("Strategy", R"({"version": "1", "items": [{"id": 1, "title": "t", "content": "c"}]})");
    ASSERT_TRUE(strategy.Items());  // a failed read is tried again
    EXPECT_EQ(strategy.Items()->at(0)->title, "t");
}

// The development aid writes the one-row sample of each help document under the data folder,
// over a file already there.
TEST_F(JsonTablesTest, HelpSampleDocuments) {
    const std::filesystem::path mixedPath = dataDir() / "Resources/json/mixedRule.txt";
    std::filesystem::create_directories(mixedPath.parent_path());
    // If the sample were written without truncating, the tail of this longer text would remain
    // after it and the parse below would fail.
    std::ofstream(mixedPath) << "an older text that is longer than the sample document written over it";
    ASSERT_TRUE(MixedRuleManager::writeSample());
    ASSERT_TRUE(StrategyManager::writeSample());
    for (const auto& path : {mixedPath, dataDir() / "Resources/json/strategy.txt"}) {
        SCOPED_TRACE(path.string());
        std::ifstream in(path);
        // The extra parentheses around the first argument keep the line from being read as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto document = platform::lang::parseJson(text);
        ASSERT_TRUE(document) << text;
        EXPECT_EQ(document->at("version"), "0.0.0");
        std::string error;
        // The sample must pass the same strict parser that the bad documents above are held
        // against.
        const auto rows = com::varn::data::help::parseHelpDocument(*document, &error);
        ASSERT_TRUE(rows) << error;
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_EQ(rows->at(0).id, 10000);
        EXPECT_EQ(rows->at(0).title, "title");
        EXPECT_EQ(rows->at(0).content, "content");
    }

    com::oru::manager::DataSources::Instance().setDataFiles(nullptr);
    EXPECT_FALSE(MixedRuleManager::writeSample()) << "no data folder";
}

// ---- monster images

using com::oru::manager::MonsterImageManager;

TEST_F(JsonTablesTest, MonsterFiguresOfAMapAreDistinct) {
    // SetUp registers the JSON names alone, so the test adds the entry for this binary table.
    versions.add({"MonsterMapItemDict", "Configure/thrift/MonsterMapItemDict.bytes", "Configure/thrift/MonsterMapItemDict"});
    const Json figure = {{"imageId", 1}, {"textureIndex", 0}};
    // Map 7 has two dungeons with four monsters written as image and texture: 1/0 and 1/1, then
    // 1/0 again and 2/0. The repeated 1/0 is listed once, which leaves three in the order of first
    // appearance.
    writeBuiltin("Configure/thrift/MonsterMapItemDict.bytes",
                 encodeJson("com.oru.data.MonsterMapItemDict",
                            {{"maps",
                              {{7,
                                {{"mapId", 7},
                                 {"dungeons",
                                  {{1, {{"monsters", {figure, {{"imageId", 1}, {"textureIndex", 1}}}}}},
                                   {2, {{"monsters", {figure, {{"imageId", 2}, {"textureIndex", 0}}}}}}}}}}}}}));
    auto& monsters = MonsterImageManager::Instance();
    // The fixture does not empty this manager, so the test does so here and again at its end, to
    // leave no table behind for others.
    monsters.reset();
    EXPECT_TRUE(monsters.GetMapMonsterItemList(7).empty());  // nothing loaded yet
    // This lookup does not load on demand; without the call the list would stay empty, as the
    // check above shows.
    ASSERT_TRUE(monsters.LoadData());
    auto list = monsters.GetMapMonsterItemList(7);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->TextureIndex(), 1);
    EXPECT_EQ(list[2]->ImageId(), 2);
    EXPECT_TRUE(monsters.GetMapMonsterItemList(8).empty());
    EXPECT_TRUE(monsters.GetMonsterItem(7, 2));
    EXPECT_FALSE(monsters.GetMonsterItem(7, 3));
    EXPECT_FALSE(monsters.GetMonsterItem(8, 1));
    monsters.reset();
}

}  // namespace
