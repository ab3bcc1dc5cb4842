// The general cache: the list from a fixture, recruitment and dismissal, whole records and
// attribute changes with their texts, list-held attributes and the initiative total.

#include "CacheTestSupport.h"

#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/GeneralUpdate.h"
#include "protocol/generals/Recruitment.h"

namespace tk::test::cache {
namespace {

using namespace com::varn::messages;
using c::general::GeneralAttributeType;
using c::general::GeneralManager;

// Feeds server responses to the general cache and checks three outlets: the cached records, the
// notices an observer receives and the initiative total, which the cache writes into the player
// properties. SetUp loads three generals (101, 102 and 103) and only then registers the observer,
// so each test starts from a known list with an empty notice log. Responses either replace a whole
// record or change single attributes of it, and the tests cover both paths, including values that
// do not fit. The cache is a singleton, so a test that needs a fresh one resets it and fetches it
// again through gm().
class GeneralManagerTest : public CacheTest {
protected:
    void SetUp() override {
        CacheTest::SetUp();
        // The {0} of a template takes the size of the change without its sign: a power that goes
        // from 100 to 130 gives "武力+30".
        setTexts({{3301, "武力+{0}"}, {3402, "智力-{0}"}, {3315, "等级+{0}"}});
        gm().InitGeneralList(*fixture<GeneralListResponse>("general_list.json"));
        gm().regist(&u);
        // Registering sends the observer the current list; taking it here keeps it out of the
        // notices that the tests compare.
        u.take();
    }
    GeneralManager& gm() { return GeneralManager::instance(); }
    std::int32_t initiative() {
        // The total is read from the player's property store, since that is where the general
        // cache puts it.
        return c::PropertyAsInt32(c::PlayerManager::instance().GetProperty(c::Property::initiative));
    }
    RecordingUpdater u;
};

TEST_F(GeneralManagerTest, ListAndInitiativeOfTheGrid) {
    // Generals 101 and 102 bring 120 and 80. General 103 is not placed yet and does not count
    // until it gets a cell, when its 500 lift the total to 700.
    EXPECT_EQ(initiative(), 200);
    EXPECT_EQ(gm().GeneralSum(), 3);
    // The instance id 9102 and the general id 102 are separate keys of the same record.
    EXPECT_EQ(gm().GetGeneralByInstanceId(9102)->General_id(), 102);
    EXPECT_EQ(gm().GeneralsByFront().size(), 2u);
    gm().updateGeneralCell(103, 2);
    EXPECT_EQ(initiative(), 700);
    // Moving a general to a cell changes the total but gives the observers of this cache no
    // notice.
    EXPECT_TRUE(u.take().empty());
}

TEST_F(GeneralManagerTest, RecruitAndDismiss) {
    auto add = fromJson<RecruitGeneralResponse>(
        R"({"isRecruit":true,"isSuccess":true,"general":{"general_id":104,"cell":1,"advProp":{"initiative":10}}})");
    gm().OnRecruitGeneral(*add);
    // The repeated response adds no second record and gives no second notice, yet the recruitment
    // hook is called both times.
    gm().OnRecruitGeneral(*add);
    EXPECT_EQ(u.take(), std::vector<std::string>{"Add general:104"});
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"Recruited 104", "Recruited 104"}));
    EXPECT_EQ(gm().AllGeneralList().back()->Response->General_id(), 104);
    EXPECT_EQ(initiative(), 210);

    // A dismissal the server refused must leave the general in place; only the second response,
    // with isSuccess true, removes 101.
    gm().OnRecruitGeneral(*fromJson<RecruitGeneralResponse>(R"({"isRecruit":false,"isSuccess":false,"general_id":101})"));
    gm().OnRecruitGeneral(*fromJson<RecruitGeneralResponse>(R"({"isRecruit":false,"isSuccess":true,"general_id":101})"));
    EXPECT_EQ(u.take(), std::vector<std::string>{"Remove general:101"});
    // 210 less the 120 of general 101 leaves 90.
    EXPECT_EQ(initiative(), 90);
}

TEST_F(GeneralManagerTest, AWholeRecordReplacesInPlaceOrAppends) {
    // The new record of 102 carries no initiative. As it replaces the old one entirely and is not
    // merged into it, the 80 of the old record are lost and the total falls from 200 to 120.
    gm().UpdateGeneral(fromJson<GeneralResponse>(R"({"general_id":102,"name":"翼德","cell":4})"));
    gm().UpdateGeneral(fromJson<GeneralResponse>(R"({"general_id":105})"));
    EXPECT_EQ(u.take(), (std::vector<std::string>{"Update general:102", "Add general:105"}));
    // Index 1 is the place 102 had before, so a replacement keeps the order of the list.
    EXPECT_EQ(gm().AllGeneralList()[1]->Response->Name(), "翼德");
    EXPECT_EQ(initiative(), 120);
}

TEST_F(GeneralManagerTest, AttributeMapGivesChangeTextsBeforeTheGeneral) {
    gm().UpdateGeneral(*fromJson<UpdateGeneralPropertyResponse>(
        R"({"general_id":101,"attributeMap":[[1,130],[2,90],[3,50]]})"));
    // The change texts are worked out against the old values and reach the observer before the
    // notice for the general itself. The third entry gives no text.
    EXPECT_EQ(u.take(), (std::vector<std::string>{"Update texts:101|武力+30|智力-10", "Update general:101"}));
    auto g = gm().GetGeneralById(101);
    EXPECT_EQ(g->BaseProp()->Power(), 130);
    EXPECT_EQ(g->BaseProp()->Magic(), 90);

    gm().UpdateGeneral(*fromJson<UpdateGeneralPropertyResponse>(R"({"general_id":101,"exp":77})"));
    EXPECT_EQ(u.take(), std::vector<std::string>{"Update general:101"});
    // g was fetched before this response, so seeing 77 through it shows that the record is edited
    // in place and pointers held elsewhere stay current.
    EXPECT_EQ(g->Exp(), 77);
}

// The map carries numbers only: a key of a text keeps the text, a 64-bit field takes the number.
TEST_F(GeneralManagerTest, AttributeMapLeavesTextsAndWidensLongs) {
    // Keys 15 and 38 are the name and the title, so their numbers 1 and 3 are dropped; 18, 19 and
    // 16 land in the experience, the needed experience and the level.
    gm().UpdateGeneral(*fromJson<UpdateGeneralPropertyResponse>(
        R"({"general_id":101,"attributeMap":[[15,1],[18,900000],[38,3],[19,1200000],[16,21]]})"));
    auto g = gm().GetGeneralById(101);
    EXPECT_EQ(g->Name().value_or("null"), "关羽");
    EXPECT_EQ(g->Exp(), 900000);
    EXPECT_EQ(g->UpgradeNeedExp(), 1200000);
    EXPECT_EQ(g->Level(), 21);
    auto title = gm().GetGeneralAttributeByAttributeId(*g, GeneralAttributeType::investitureName);
    // The assertion ends the test here, because the next line may only read the optional if it
    // holds a text.
    ASSERT_TRUE(title && std::holds_alternative<std::string>(*title));
    EXPECT_EQ(std::get<std::string>(*title), "汉寿亭侯");
}

TEST_F(GeneralManagerTest, SingleAttributeChanges) {
    struct Case {
        const char* name;
        const char* change;  // UpdateGeneralAttributeResponse for general 101
        // Turns the attribute into text, so that one table can hold numbers and texts alike.
        std::function<std::string(const GeneralResponse&)> read;
        std::string expected;
    };
    // Builds a reader for attributes that are kept as list entries, not as plain fields. The type
    // is captured by value because the inner function outlives this call, and "none" sets a
    // missing entry apart from an entry with an empty text.
    auto listHeld = [this](GeneralAttributeType t) {
        return [this, t](const GeneralResponse& g) {
            auto v = gm().GetGeneralAttributeByAttributeId(g, t);
            if (!v) return std::string("none");
            if (auto* i = std::get_if<std::int32_t>(&*v)) return std::to_string(*i);
            if (auto* s = std::get_if<std::string>(&*v)) return *s;
            return std::to_string(std::get<std::int64_t>(*v));
        };
    };
    // The cell is held as an unsigned byte, so -1 is stored as 255. In the row for id 34 the
    // change writes 9 into the first of several entries while the read takes the last, hence the
    // unchanged 7.
    const std::vector<Case> cases = {
        {"level", R"({"attribute_id":16,"attribute_value":21})",
         [](const GeneralResponse& g) { return std::to_string(g.Level()); }, "21"},
        {"name takes the text", R"({"attribute_id":15,"attribute_str":"美髯公"})",
         [](const GeneralResponse& g) { return g.Name().value_or("null"); }, "美髯公"},
        {"cell -1 is not placed", R"({"attribute_id":20,"attribute_value":-1})",
         [](const GeneralResponse& g) { return std::to_string(g.Cell()); }, "255"},
        {"a change edits the first list entry, a read takes the last", R"({"attribute_id":34,"attribute_value":9})",
         listHeld(GeneralAttributeType::powerPotential), "7"},
        {"a list-held text changes its entry", R"({"attribute_id":38,"attribute_str":"前将军"})",
         listHeld(GeneralAttributeType::investitureName), "前将军"},
        {"a list-held value without an entry adds none", R"({"attribute_id":37,"attribute_value":9})",
         listHeld(GeneralAttributeType::exchangePrice), "none"},
        {"an unknown id changes nothing", R"({"attribute_id":40,"attribute_value":9})",
         [](const GeneralResponse& g) { return std::to_string(g.Level()); }, "20"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Changes edit the cached records, so each row needs a new instance and a newly loaded
        // list. The fixture's observer was registered with the dropped instance, which is why the
        // row registers its own.
        GeneralManager::resetInstance();
        gm().InitGeneralList(*fixture<GeneralListResponse>("general_list.json"));
        RecordingUpdater obs;
        gm().regist(&obs);
        obs.take();
        auto change = fromJson<UpdateGeneralAttributeResponse>(tc.change);
        // Set for every row here, so the table can leave the general out.
        change->setGeneral_id(101);
        gm().UpdateGeneral(*change);
        // The notice comes in every row, also for an unknown id or a missing entry; it does not
        // prove that a value changed.
        EXPECT_EQ(obs.take(), std::vector<std::string>{"Update general:101"});
        EXPECT_EQ(tc.read(*gm().GetGeneralById(101)), tc.expected);
    }
}

// 40000 is beyond a signed 16-bit number and 300 beyond an unsigned byte. Such values throw before
// anything is written, so the level stays 20, unlike the player properties, which cut a number
// down to its low bits.
TEST_F(GeneralManagerTest, AValueThatDoesNotFitItsFieldEndsTheResponse) {
    auto change = fromJson<UpdateGeneralAttributeResponse>(R"({"general_id":101,"attribute_id":16,"attribute_value":40000})");
    EXPECT_THROW(gm().UpdateGeneral(*change), std::out_of_range);
    EXPECT_EQ(gm().GetGeneralById(101)->Level(), 20);
    change = fromJson<UpdateGeneralAttributeResponse>(R"({"general_id":101,"attribute_id":20,"attribute_value":300})");
    EXPECT_THROW(gm().UpdateGeneral(*change), std::out_of_range);
}

TEST_F(GeneralManagerTest, ListReadsOnAnEmptyCache) {
    GeneralManager::resetInstance();
    // With no list loaded this read gives null while AllGeneralList gives an empty list, so
    // callers of the two have different cases to handle.
    EXPECT_EQ(gm().GeneralList(), nullptr);
    EXPECT_TRUE(gm().AllGeneralList().empty());
    EXPECT_EQ(gm().GetFirstGeneral(), nullptr);
}

TEST_F(GeneralManagerTest, OpeningChoiceTableLoadsOnceItExists) {
    // A failed load is not remembered: the next call tries again and finds the table once its text
    // exists.
    EXPECT_EQ(gm().SixSecGeneralList(), nullptr);
    setVersionText("SixSecond", R"({"guideIdLast":9,"generals":[{"generalId":"11","generalName":"刘备"}]})");
    ASSERT_NE(gm().SixSecGeneralList(), nullptr);
    EXPECT_EQ(gm().SixSecGeneralList()->guideIdLast, 9);
    // The table holds the id as the text "11", and the lookup by the number 11 still finds it.
    EXPECT_EQ(gm().GetGeneralByIdFromSixSecond(11)->generalName, "刘备");
    EXPECT_EQ(gm().GetGeneralByIdFromSixSecond(12), nullptr);
}

TEST_F(GeneralManagerTest, TrialStageOfACachedGeneral) {
    gm().UpdateGeneralPeirasmos(fromJson<GeneralPeirasmosResponse>(R"({"general_id":102,"peirasmos_id":3})"));
    // General 999 is not in the cache, so its trial stage is dropped without a notice and without
    // a new record.
    gm().UpdateGeneralPeirasmos(fromJson<GeneralPeirasmosResponse>(R"({"general_id":999,"peirasmos_id":3})"));
    EXPECT_EQ(u.take(), std::vector<std::string>{"Update general:102"});
    EXPECT_EQ(gm().GetGeneralById(102)->GeneralPeirasmos()->Peirasmos_id(), 3);
}

}  // namespace
}  // namespace tk::test::cache
