// The award menu over the real scene manager: the award buttons from the cache, the cooldown
// award's countdown, and the next-day picks saved with the server at every change.

#include <memory>
#include <string>
#include <vector>

#include "commerce/AwardsViewScript.h"
#include "commerce/CommerceFixture.h"
#include "data/cache/CDTimeManager.h"
#include "data/cache/PlayerManager.h"
#include "game/ExitView.h"
#include "generals/GeneralsClasses.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/MorrowAward.h"
#include "protocol/rules/ScreenIds.h"
#include "game/GameClasses.h"

namespace tk::test {
namespace {

using com::varn::commerce::AwardsViewScript;
using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyValue;

// The icon is 900 plus the type, so type 2 is expected as sprite "902". The type is narrowed to
// one byte.
std::shared_ptr<msg::AwardMenuResponse> award(int type, const std::string& name) {
    auto a = std::make_shared<msg::AwardMenuResponse>();
    a->setAward_type(static_cast<std::uint8_t>(type));
    a->setAward_name(name);
    a->setIcon(900 + type);
    return a;
}

// Builds one award per entry of ids, in that order, which is also the order of the view's cells.
// An award is checked when its id is in saved; a saved id that is not in ids has no effect. For
// example nextDay({1, 2, 3}, {2}) checks just the second cell.
std::shared_ptr<msg::MorrowAwardListResponse> nextDay(std::vector<int> ids, std::vector<int> saved) {
    auto l = std::make_shared<msg::MorrowAwardListResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::MorrowAwardResponse>>>();
    for (int id : ids) {
        auto a = std::make_shared<msg::MorrowAwardResponse>();
        a->setAward_id(id);
        auto r = std::make_shared<msg::ResourceResponse>();
        r->setType(1);
        r->setNum(1000 * id);
        a->setResource(r);
        a->setIsChecked(std::find(saved.begin(), saved.end(), id) != saved.end());
        list->push_back(a);
    }
    l->setResourceList(list);
    return l;
}

// Adds the game and generals classes and fresh player and cooldown caches to the commerce fixture.
// Its helpers read both sides of a pick: what was sent to the server and what the next-day cache
// now holds.
class AwardMenuTest : public CommerceTest {
protected:
    // The base SetUp has to come first, since the class registrations need app.
    void SetUp() override {
        CommerceTest::SetUp();
        com::varn::game::registerGameClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
        PlayerManager::resetInstance();
        CDTimeManager::resetInstance();
    }
    // Undoes SetUp in reverse order, so the caches are reset before the base fixture is taken
    // down.
    void TearDown() override {
        CDTimeManager::resetInstance();
        PlayerManager::resetInstance();
        CommerceTest::TearDown();
    }
    AwardsViewScript* openAwards(int vip) {
        // The level is stored before the view opens, so the view has it from the start. It decides
        // how many next-day awards can be picked: one at level 5, two at level 6.
        PlayerManager::instance().SetProperty(Property::vipLvl, PropertyValue(static_cast<std::uint8_t>(vip)));
        return open<AwardsViewScript>(screens::kAwards);
    }
    // The award_id lists of the exit requests (id 9) since the last call; each carries req_type 1.
    std::vector<std::vector<int>> picksSent() {
        std::vector<std::vector<int>> out;
        for (const auto& r : sent()) {
            EXPECT_EQ(r.id, 9);
            EXPECT_EQ(r.fields.value("req_type", -1), 1);
            std::vector<int> ids;
            if (r.fields.contains("awardList"))
                for (const auto& v : r.fields["awardList"]) ids.push_back(v.get<int>());
            out.push_back(ids);
        }
        return out;
    }
    // Reads the cached response and not the checkboxes, so it shows whether a pick was written
    // back. GameCache::MorrowAward must have been set beforehand.
    static std::vector<bool> saved() {
        std::vector<bool> out;
        for (const auto& a : *GameCache::MorrowAward->ResourceList()) out.push_back(a->IsChecked());
        return out;
    }
    // The cell index is zero-based while the award ids in these tests begin at 1, so cell 0 is
    // award 1.
    static void check(AwardsViewScript& s, int cell, bool on) { s.Awards[cell]->checkbox->Set(on, true); }
};

TEST_F(AwardMenuTest, TheMenuShowsTheCachedAwardsAndTheCooldownAwardCountsDown) {
    GameCache::awards = {award(1, "俸禄"), award(2, "在线奖励")};
    auto cd = std::make_shared<msg::CDTimeResponse>();
    cd->setId(1);
    cd->setType(12);
    cd->setCdTime(100);
    CDTimeManager::instance().UpdateCDTimeResponse(cd);
    auto* s = openAwards(1);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->labelAwardCd.get(), nullptr);
    // 100 seconds is 00:01:40. Only the first six characters are compared because the seconds may
    // already have moved on by the time the label is read.
    EXPECT_EQ(s->labelAwardCd->text.substr(0, 6), "00:01:") << s->labelAwardCd->text;
    // The second child is the second cached award, of type 2.
    auto* row = s->table->node().children()[1];
    EXPECT_EQ(row->getComponent<com::varn::commerce::AwardItemS>()->labelName->text, "在线奖励");
    EXPECT_EQ(row->getComponent<com::varn::commerce::AwardItemS>()->spriteIcon->spriteName, "902");

    tap("AwardsView/Menu/Table/Award2");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 52);
    EXPECT_EQ(requests[0].fields.value("award_type", -1), 2);

    // The cooldown runs out: the ready text, in green.
    CDTimeManager::instance().UpdateCDTime(12, 0);
    app->step();
    EXPECT_EQ(s->labelAwardCd->text, "领取");
    EXPECT_EQ(s->labelAwardCd->color.g, 1.0f);
    EXPECT_EQ(s->labelAwardCd->color.r, 0.0f);

    // Taken down without its back button, as the main screen's panel is: the cooldown cache no
    // longer holds it.
    const com::varn::data::cache::IUpdater* listener = s;
    EXPECT_TRUE(CDTimeManager::instance().IsRegistered(listener));
    sm->RemoveScene(screens::kAwards);
    app->stepFrames(2);
    EXPECT_FALSE(CDTimeManager::instance().IsRegistered(listener));
}

TEST_F(AwardMenuTest, WithoutAwardsTheMenuIsGoneAndTheNextDayBlockSitsInItsPlace) {
    // No menu awards are set here, just two next-day awards with none picked.
    GameCache::MorrowAward = nextDay({1, 2}, {});
    auto* s = openAwards(1);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->itemRoot->activeSelf());
    // The block must already be at the tween's end height, since no time is advanced between
    // opening and this check.
    EXPECT_EQ(s->awardPos->node().localPosition().y, s->awardPos->to.y);
    EXPECT_TRUE(s->awardPos->node().activeSelf());
    // Two awards fill cells 0 and 1, which makes cell 2 the first one without an award.
    EXPECT_TRUE(s->Awards[1]->node().activeSelf());
    EXPECT_FALSE(s->Awards[2]->node().activeSelf()) << "a cell without an award stays hidden";
}

TEST_F(AwardMenuTest, BelowVipSixOnePickMovesAndTheSavedPickIsKept) {
    GameCache::MorrowAward = nextDay({1, 2, 3}, {2});
    auto* s = openAwards(5);
    ASSERT_NE(s, nullptr);
    // awardIds holds award ids, not cell indexes: the saved pick is id 2 and sits in cell 1.
    EXPECT_EQ(s->awardIds, std::vector<std::int32_t>{2});
    EXPECT_TRUE(s->Awards[1]->checkbox->isChecked());
    // With a limit of one, the new pick takes the place of the saved one. Award 2 is dropped and a
    // single request with {1} goes out, rather than one for the removal and another for the
    // addition.
    check(*s, 0, true);
    EXPECT_EQ(picksSent(), std::vector<std::vector<int>>{{1}});
    EXPECT_EQ(saved(), (std::vector<bool>{true, false, false}));
    check(*s, 0, false);
    // Taking back the last pick is also saved, as a request with an empty list, so the server does
    // not keep the old choice.
    EXPECT_EQ(picksSent(), std::vector<std::vector<int>>{{}});
    EXPECT_EQ(saved(), (std::vector<bool>{false, false, false}));
}

TEST_F(AwardMenuTest, FromVipSixTwoPicksAndAThirdIsRefused) {
    GameCache::MorrowAward = nextDay({1, 2, 3}, {1});
    auto* s = openAwards(6);
    ASSERT_NE(s, nullptr);
    check(*s, 1, true);
    // The request carries the whole selection, the saved award 1 included, and not just the newly
    // picked award 2.
    EXPECT_EQ(picksSent(), (std::vector<std::vector<int>>{{1, 2}}));
    // The limit of two is reached, so this pick must leave no trace: no request, the checkbox set
    // back, and the cache still holding awards 1 and 2.
    check(*s, 2, true);
    EXPECT_TRUE(picksSent().empty());
    EXPECT_FALSE(s->Awards[2]->checkbox->isChecked());
    EXPECT_EQ(saved(), (std::vector<bool>{true, true, false}));
    bool tipShown = false;
    // The notice is looked for by its text among all labels below the view, so the check does not
    // depend on which node displays it.
    for (auto* label : s->node().getComponentsInChildren<platform::ui::Label>(true))
        tipShown = tipShown || label->text == "已达到可选奖励数量";
    EXPECT_TRUE(tipShown);
}

}  // namespace
}  // namespace tk::test
