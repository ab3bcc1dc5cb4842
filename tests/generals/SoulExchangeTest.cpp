// Recruitment by soul exchange: the list asked for on opening, offers grouped by runs of equal
// price, owned marks, the exchange on the wire whatever the level, and the roster count that
// follows the player's properties and the roster on every showing.

#include "GeneralsFixture.h"

#include "data/cache/PlayerManager.h"
#include "framework/widgets/FrameWorkViewScript.h"
#include "game/FunctionNotify.h"
#include "generals/RecruitView.h"
#include "protocol/generals/GeneralUpdate.h"
#include "protocol/generals/Recruitment.h"
#include "support/SentRequests.h"

namespace tk::test {
namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::generals::RecruitListViewScript;
using com::varn::generals::RecruitViewScript;
using com::varn::messages::PlayerRecruitGeneralResponse;
using com::varn::messages::UpdateGeneralAttributeResponse;

// Attribute 37 carries the plain price and attribute 39 the reduced one; 0 in 39 means no
// reduction. When 39 is set, the screen groups and labels by it instead: price 200 with price2 150
// appears under 150. Level 10 is below the player's level 20 set in SetUp, so a default offer can
// be recruited.
GeneralPtr offer(int id, int price, int level = 10, int price2 = 0) {
    auto g = general(id, 255);
    g->setLevel(static_cast<std::int16_t>(level));
    auto list = std::make_shared<std::vector<std::shared_ptr<UpdateGeneralAttributeResponse>>>();
    for (auto [attr, value] : {std::pair{37, price}, std::pair{39, price2}}) {
        auto a = std::make_shared<UpdateGeneralAttributeResponse>();
        a->setGeneral_id(id);
        a->setAttribute_id(attr);
        a->setAttribute_value(value);
        list->push_back(a);
    }
    g->setAttributeList(list);
    return g;
}

// Type 5 is the exchange list and matches the type the screen asks for on opening. A different
// type lets a test check that the screen ignores answers meant for something else.
std::shared_ptr<PlayerRecruitGeneralResponse> offers(std::vector<GeneralPtr> generals, int type = 5) {
    auto r = std::make_shared<PlayerRecruitGeneralResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    r->setGeneralList(std::make_shared<std::vector<GeneralPtr>>(std::move(generals)));
    return r;
}

class SoulExchangeTest : public GeneralsTest {
protected:
    // Level 20 lies between the levels 15 and 25 used below, so one offer is within reach and one
    // is not. The size 30 becomes the right-hand number of the roster label, as in "2/30".
    void SetUp() override {
        GeneralsTest::SetUp();
        PlayerManager::instance().SetProperty(Property::playerLevel, std::int32_t{20});
        PlayerManager::instance().SetProperty(Property::recruitGeneralSize, std::int32_t{30});
    }
    // The player's properties live in a singleton, so they are dropped here or they would carry
    // over into the next test.
    void TearDown() override {
        PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }
    // A gtest ASSERT can't be used in a function that returns a value, so a failed load is
    // recorded here and the caller has to stop on null itself.
    RecruitViewScript* open() {
        auto* screen = sm->loadScene<RecruitViewScript>(screens::kRecruitViewScript);
        EXPECT_NE(screen, nullptr);
        app->stepFrames(3);
        return screen;
    }
    std::string label(const std::string& path) {
        auto* n = app->node("Manager/UI Root/RecruitView/" + path);
        auto* l = n ? n->getComponent<platform::ui::Label>() : nullptr;
        return l ? l->text : "<none>";
    }
    // What one price group shows: its caption, its offers in order, and the ids among them marked
    // as owned. The defaulted comparison lets a whole screen be checked with one EXPECT_EQ.
    struct Group {
        std::string tip;
        std::vector<int> ids;
        std::vector<int> owned;
        bool operator==(const Group&) const = default;
    };
    // Reads the groups in the order the screen holds them. Empty references and nodes without the
    // list script are skipped, so the result can be shorter than oL().
    static std::vector<Group> groups(const RecruitViewScript& s) {
        std::vector<Group> out;
        for (auto& ref : s.oL()) {
            auto* g = ref ? ref->getComponent<RecruitListViewScript>() : nullptr;
            if (!g) continue;
            Group row{g->labelTip ? g->labelTip->text : "", {}, {}};
            for (auto& item : g->generalList()) {
                row.ids.push_back(item->mId);
                if (item->owned()) row.owned.push_back(item->mId);
            }
            out.push_back(row);
        }
        return out;
    }
};

TEST_F(SoulExchangeTest, OffersAreGroupedByRunsOfEqualPriceAndOwnedOnesMarked) {
    // General 202 is also on offer below; general 1 is not and only adds to the count.
    roster({general(202, 255), general(1, 4)});
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    auto sent = drainRequests(queue);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 70);
    EXPECT_EQ(sent[0].fields, (nlohmann::json{{"type", 5}, {"general_id", 0}})) << "no use type";

    // The prices run 100, 100, 150, 100, 100. Only neighbours are joined, so the two runs of 100
    // stay apart with 203 between them. 202 occurs three times but is owned once, and each group
    // that has it marks it once.
    auto answer = offers({offer(201, 100), offer(202, 100), offer(203, 200, 10, 150), offer(202, 100), offer(202, 100)});
    screen->setExchangeResponse(answer);
    app->stepFrames(2);
    const std::vector<Group> expected = {{"100将魂", {201, 202}, {202}},
                                         {"150将魂(折后)", {203}, {}},
                                         {"100将魂", {202, 202}, {202}}};
    EXPECT_EQ(groups(*screen), expected) << "an owned general marks one offer per group";
    EXPECT_EQ(answer->GeneralList()->size(), 5u) << "the stored answer keeps every offer";
    EXPECT_EQ(label("Roster"), "2/30");

    // A second list replaces the first; answers of other kinds leave it alone.
    screen->setExchangeResponse(offers({offer(204, 300)}));
    // Type 6 is not a list answer, so 204 must survive it. No frame is stepped before the check,
    // so the groups have to be current as soon as the setter returns.
    screen->setExchangeResponse(offers({offer(205, 300)}, 6));
    EXPECT_EQ(groups(*screen), (std::vector<Group>{{"300将魂", {204}, {}}}));
}

TEST_F(SoulExchangeTest, TheExchangeIsSentEvenAboveThePlayersLevelAndAnArrivalMarksItsOffer) {
    roster({general(1, 4)});
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    // Against player level 20, the offer of level 15 can be recruited and the one of level 25
    // can't.
    screen->setExchangeResponse(offers({offer(301, 100, 15), offer(302, 100, 25)}));
    app->stepFrames(2);
    auto* high = screen->item(302);
    ASSERT_NE(high, nullptr);
    EXPECT_FALSE(high->mIsCanRecruit);
    EXPECT_TRUE(screen->item(301)->mIsCanRecruit);
    // Discards the list request sent on opening, so that what follows is the exchange alone.
    drainRequests(queue);
    high->OnRecruit();
    auto sent = drainRequests(queue);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields, (nlohmann::json{{"type", 6}, {"general_id", 302}}));

    // The general arrives in the roster: its offer is marked and the count follows.
    EXPECT_FALSE(high->owned());
    // The roster is changed first, because the item looks its general up when it is told to
    // update. Id 999 matches no offer and must be tolerated.
    GeneralManager::instance().AddGeneral(general(302, 255));
    screen->UpdageRecruitItem(302);
    screen->UpdageRecruitItem(999);
    EXPECT_TRUE(high->owned());
    EXPECT_FALSE(screen->item(301)->owned());
    EXPECT_EQ(label("Roster"), "2/30");
}

TEST_F(SoulExchangeTest, TheRosterCountAndTheSoulKeepFollowingAfterTheScreenIsShownAgain) {
    roster({general(1, 4)});
    PlayerManager::instance().SetProperty(Property::general_soul, std::int32_t{120});
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(label("Soul"), "120") << "the soul every offer is paid with shows from the start";
    screen->setExchangeResponse(offers({offer(301, 100)}));
    // Hiding and showing the screen must leave it listening to both the properties and the roster.
    // The checks below step no frames, so the labels have to change within the call that changes
    // the data.
    screen->node().setActive(false);
    screen->node().setActive(true);
    app->stepFrames(2);
    PlayerManager::instance().SetProperty(Property::recruitGeneralSize, std::int32_t{40});
    EXPECT_EQ(label("Roster"), "1/40");
    GeneralManager::instance().AddGeneral(general(2, 255));
    EXPECT_EQ(label("Roster"), "2/40");
    PlayerManager::instance().SetProperty(Property::general_soul, std::int32_t{20});
    EXPECT_EQ(label("Soul"), "20");
}

// A group's help lights the help button of the screen's frame for 2 s while the group may not
// be recruited. The screen here carries the window frame (5900), and its help button a guide
// hook; the shipped rows give it neither.
TEST_F(SoulExchangeTest, AGroupsHelpLightsTheFramesHelpButtonForTwoSeconds) {
    // The row has to be changed before open(), since loading the scene is what uses its component
    // ids.
    auto rows = com::oru::data::ScenePrefabManager::Instance().rows();
    for (auto& row : rows)
        if (row->Id() == screens::kRecruitViewScript)
            row->setComponentIds(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{5900}));
    com::oru::data::ScenePrefabManager::Instance().setRows(rows);
    auto* s = open();
    ASSERT_NE(s, nullptr);
    s->setExchangeResponse(offers({offer(1, 100)}));
    app->stepFrames(2);
    // The argument true includes inactive children, so a frame that is hidden is still found.
    auto* frame = s->node().getComponentInChildren<com::varn::manager::FrameWorkViewScript>(true);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->btnHelp.get(), nullptr);
    auto* hook = &frame->btnHelp->node().addComponent<com::varn::manager::guide::FunctionNotify>();
    frame->btnHelp->setNotify(hook->ref());
    ASSERT_FALSE(s->oL().empty());
    auto* group = s->oL()[0]->getComponent<RecruitListViewScript>();
    ASSERT_NE(group, nullptr);
    group->OnOpenTips();
    EXPECT_EQ(hook->State(), 3) << "enabled and highlighted";
    // A little more than the 2 s, so the light has gone out and the state has fallen from 3 to 2.
    app->advance(2.2);
    EXPECT_EQ(hook->State(), 2);
}

}  // namespace
}  // namespace tk::test
