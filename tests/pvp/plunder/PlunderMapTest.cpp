// The plunder target map: opened by the server's answer with the target's card and points,
// the point's resource and holder, the attack countdown, choosing a point, the next-target
// search behind the clouds, and the banner planted on a point won.

#include "PlunderFixture.h"

#include "framework/SecondUpdater.h"
#include "pvp/plunder/PlunderMap.h"

namespace tk::test {
namespace {

using com::varn::pvp::plunder::PlunderMapItem;
using com::varn::pvp::plunder::PlunderMapView;
using com::varn::pvp::plunder::PlunderPlayerInfomation;

// Resources and holder default to 0, so {5} is a point with nothing to take and nobody on it.
struct Point {
    int mapId, money = 0, food = 0, prestige = 0, holder = 0;
};

// A held point also gets a banner, always icon 7 and name 蜀, which the tests then look for on the
// map.
std::shared_ptr<plunder_msg::WorldCollectResponse> point(const Point& p) {
    auto r = std::make_shared<plunder_msg::WorldCollectResponse>();
    r->setMapID(p.mapId);
    r->setMoney(p.money);
    r->setFood(p.food);
    r->setPrestige(p.prestige);
    r->setUser_id(p.holder);
    if (p.holder) {
        r->setBanner_icon(7);
        r->setBanner_name("蜀");
    }
    r->setOutput_type(1);
    return r;
}

// Fighting strength, level, image and banner icon are fixed, so the targets of the tests differ in
// user id, name and points.
std::shared_ptr<plunder_msg::NewPlunderPlayerResponse> target(int userId, const std::string& name, std::vector<Point> points) {
    auto r = std::make_shared<plunder_msg::NewPlunderPlayerResponse>();
    r->setUser_id(userId);
    r->setName(name);
    r->setFighting(8800);
    r->setLevel(30);
    r->setImage(101);
    r->setBanner_icon(5);
    auto list = std::make_shared<std::vector<std::shared_ptr<plunder_msg::WorldCollectResponse>>>();
    for (const auto& p : points) list->push_back(point(p));
    r->setDungeonPlunder(list);
    return r;
}

class PlunderMapTest : public PlunderTest {
protected:
    // Hands the answer to the dispatcher's row for 190 and returns the open map after two frames.
    PlunderMapView* answer(std::shared_ptr<plunder_msg::NewPlunderPlayerResponse> r) {
        receive(190, std::move(r));
        app->stepFrames(2);
        return sm->getSceneViewer<PlunderMapView>(screens::kPlunderMapView);
    }
    // Map ids start at 1 and the items at 0. The id must be one the first group has, since nothing
    // is checked here.
    static PlunderMapItem& at(PlunderMapView& s, int mapId) { return *s.mapGroups[0]->mapItems[static_cast<std::size_t>(mapId - 1)]; }
    // What a point shows: "flag <icon>", "banner <name>" or "plain", and whether its name plate shows.
    static std::string look(PlunderMapView& s, int mapId) {
        PlunderMapItem& p = at(s, mapId);
        // The plate is the parent of the name label, so it can be hidden or shown apart from the
        // banner and the flag.
        const bool plate = p.labelName->node().parent()->activeSelf();
        if (p.bannerGroup()->activeSelf()) return "banner " + p.labelBannerName->text + (plate ? " +plate" : "");
        if (p.spriteCollectionFlag->node().activeSelf()) return "flag " + p.spriteCollectionFlag->spriteName + (plate ? " +plate" : "");
        return std::string("plain") + (plate ? " +plate" : "");
    }
};

TEST_F(PlunderMapTest, TheAnswerShowsTheTargetAndItsPointsAndTheCountdownRuns) {
    // Each point is a case: money, food with prestige, prestige alone, money but held, nothing at
    // all, and id 99, which matches no point and must be skipped.
    auto* s = answer(target(42, "S1\xE2\x80\xA2关羽?", {{1, 50}, {2, 0, 5, 9}, {3, 0, 0, 9}, {4, 10, 0, 0, 77}, {5}, {99, 5}}));
    ASSERT_NE(s, nullptr);
    PlunderPlayerInfomation& card = *s->enemy;
    EXPECT_TRUE(card.node().activeSelf());
    // The question mark in the name is expected to be shown as a full stop.
    EXPECT_EQ(card.labelName->text, "S1\xE2\x80\xA2关羽.");
    EXPECT_EQ(card.labelForce->text, "8800");
    EXPECT_EQ(card.labelLevel->text, "等级:30");
    EXPECT_EQ(card.labelBannerName->text, "关");
    EXPECT_EQ(look(*s, 1), "flag 10084 +plate");
    EXPECT_EQ(look(*s, 2), "flag 10077 +plate") << "food comes before prestige";
    EXPECT_EQ(look(*s, 3), "flag 10087 +plate") << "a point with only prestige shows resource type 4";
    // The holder wins over the resource: this point has 10 money, yet it shows the banner and no
    // name plate.
    EXPECT_EQ(look(*s, 4), "banner 蜀");
    EXPECT_EQ(look(*s, 5), "plain");
    EXPECT_EQ(at(*s, 2).resourceType(), 7);
    EXPECT_EQ(at(*s, 3).resourceType(), 4);

    // A name with the dot gives the first character after it, 张. One without a dot is used whole.
    for (const auto& [name, shown] : {std::pair<std::string, std::string>{"S2\xE2\x80\xA2张飞", "张"}, {"无名", "无名"}})
        EXPECT_EQ(PlunderPlayerInfomation::bannerText(name), shown);

    sent();
    at(*s, 5).OnSelection();
    at(*s, 4).OnSelection();
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{87, {{"type", 6}, {"user_id", 42}, {"mapId", 4}}}}))
        << "a point without resources is not chosen; a held one is";

    // 120 s from the answer, less what the second tick has counted since.
    const int left = s->cdTime();
    EXPECT_GE(left, 119);
    // Each call counts one second. From 120 this makes 110 calls and leaves exactly ten seconds,
    // the first value shown in red.
    for (int i = 0; i < left - 10; ++i) s->OnUpdate();
    EXPECT_EQ(s->labelCdTime->text, "00:00:10");
    EXPECT_EQ(s->labelCdTime->color.g, 0.0f) << "red from ten seconds";
    // Eleven calls for ten seconds: the extra one shows that the count stops at 0 instead of going
    // below it.
    for (int i = 0; i < 11; ++i) s->OnUpdate();
    EXPECT_EQ(s->cdTime(), 0);
    EXPECT_EQ(s->labelCdTime->text, text(10365));
}

TEST_F(PlunderMapTest, AnEntryBeyondThePointCountStillFillsItsPoint) {
    // Seven entries for six points; the two for no point shown come first.
    auto* s = answer(target(42, "甲", {{99, 5}, {98, 5}, {1, 50}, {2, 50}, {3, 50}, {4, 50}, {6, 0, 5}}));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(look(*s, 4), "flag 10084 +plate");
    EXPECT_EQ(look(*s, 6), "flag 10077 +plate") << "the seventh entry names the sixth point";
}

TEST_F(PlunderMapTest, TheNextTargetWaitsBehindTheCloudsAndTheCooldown) {
    auto* s = answer(target(42, "甲", {{1, 50}}));
    ASSERT_NE(s, nullptr);
    sent();
    // The search state begins with the press, which is why the second press before the request
    // goes out adds nothing.
    s->OnNext();
    EXPECT_TRUE(s->searching());
    s->OnNext();
    app->advance(1.05);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{87, {{"type", 2}, {"user_id", 42}, {"mapId", 0}}}})) << "one search";
    // An answer 1.2 s after the press waits for the clouds; it is drawn 2.3 s after the press.
    app->advance(0.15);
    // The new target has nothing at point 1 and a holder at point 2, so both the clearing of old
    // points and the filling of new ones can be seen.
    receive(190, target(43, "乙", {{2, 0, 0, 0, 9}}));
    EXPECT_EQ(s->enemy->labelName->text, "甲");
    // Brings the clock to 2.4 s after the press, just past the moment of drawing.
    app->advance(1.2);
    EXPECT_EQ(s->enemy->labelName->text, "乙");
    EXPECT_FALSE(s->searching());
    EXPECT_EQ(look(*s, 1), "plain +plate") << "the earlier target's point is cleared";
    EXPECT_EQ(look(*s, 2), "banner 蜀");

    // The same cool-down type that blocks the entrance's start button also stops the search here,
    // with the same tip.
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(5, 13, 60, false));
    s->OnNext();
    EXPECT_FALSE(s->searching());
    EXPECT_EQ(tips->messages.back(), text(10363));
    EXPECT_EQ(s->labelPlunderCd->text, "00:01:00");
}

TEST_F(PlunderMapTest, APointWonAndGarrisonedGetsThePlayersBanner) {
    // The planted banner is drawn from the player's own name and icon, so both are set before the
    // point is won.
    PlayerManager::instance().SetProperty(Property::banner_name, std::string("魏"));
    PlayerManager::instance().SetProperty(Property::banner_icon, std::int32_t{3});
    auto* s = answer(target(42, "甲", {{1, 50}, {2, 30}}));
    ASSERT_NE(s, nullptr);
    // The cache names the target and the point of the fight just won. The user id equals that of
    // the target on screen, and point 2 belongs to its group.
    GameCache::plunder_user_id = 42;
    GameCache::plunder_map_id = 2;
    s->OnForceground(true);
    // The user id is cleared at once, while the map id is checked after the animation, when it has
    // been cleared too.
    EXPECT_EQ(GameCache::plunder_user_id, -1);
    ASSERT_NE(s->plantedBanner(), nullptr);
    app->advance(4.0);
    EXPECT_EQ(look(*s, 2), "banner 魏");
    EXPECT_EQ(at(*s, 2).spriteBannerIcon->spriteName, "3");
    EXPECT_EQ(GameCache::plunder_map_id, -1);
    // The point is won, so the countdown stops and its label shows text 10364 in place of a time.
    EXPECT_FALSE(s->counting());
    EXPECT_EQ(s->labelCdTime->text, text(10364));
    ASSERT_TRUE(s->objCdCaption);
    EXPECT_FALSE(s->objCdCaption->activeSelf()) << "the countdown's heading goes with the countdown";

    // A map id outside the group plants nothing and leaves the screen as it is.
    GameCache::plunder_user_id = 42;
    GameCache::plunder_map_id = 40;
    s->OnForceground(true);
    app->advance(4.0);
    // The user id is cleared even though no point matches, so the same win is not taken up again
    // the next time the screen comes to the front.
    EXPECT_EQ(GameCache::plunder_user_id, -1);
    EXPECT_EQ(look(*s, 1), "flag 10084 +plate");
}

}  // namespace
}  // namespace tk::test
