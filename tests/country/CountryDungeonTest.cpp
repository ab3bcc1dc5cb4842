// The country dungeon: opened by the server's map, the progress of the forts and the centre,
// the poll while the map is shown, and the attack orders with their one-second throttle.

#include "CountryFixture.h"

#include "country/CountryDungeon.h"
#include "net/RequestFactory.h"
#include "platform/render/SpriteGeometry.h"
#include "protocol/pvp/CountryDungeon.h"

namespace tk::test {
namespace {

using com::varn::country::CountryDungeonView;
using com::varn::country::CountryPostion;

using Percent = protocol::OrderedMap<std::string, std::int32_t>;
using Forts = std::vector<std::shared_ptr<Percent>>;

// A fort is a map with the one key "percent"; the centre has the same form.
std::shared_ptr<Percent> percent(int p) {
    auto m = std::make_shared<Percent>();
    m->insert_or_assign("percent", p);
    return m;
}

// Groups are numbered from 1 in the message, so groups[0] gets key 1, while the forts in a group
// keep their list order.
std::shared_ptr<country_msg::NationMapResponse> map(std::vector<std::vector<int>> groups, int centre) {
    auto m = std::make_shared<country_msg::NationMapResponse>();
    auto nodes = std::make_shared<protocol::OrderedMap<std::int32_t, std::shared_ptr<Forts>>>();
    for (std::size_t k = 0; k < groups.size(); ++k) {
        auto list = std::make_shared<Forts>();
        for (int p : groups[k]) list->push_back(percent(p));
        nodes->insert_or_assign(static_cast<std::int32_t>(k + 1), list);
    }
    m->setNodeInfo(nodes);
    m->setCenterNode(percent(centre));
    return m;
}

class CountryDungeonTest : public CountryTest {
protected:
    void TearDown() override {
        // The chosen fort is static and would otherwise carry over into the next test.
        CountryPostion::Reset();
        CountryTest::TearDown();
    }
    // The requests since the last call: 45 as ("poll", type), 104 as (pos, line).
    std::vector<std::string> orders() {
        // A missing field is written as -1 instead of throwing, so a wrong request shows up in the
        // compared text. Requests with other ids are skipped.
        std::vector<std::string> out;
        for (const auto& [id, f] : sent()) {
            if (id == 45) out.push_back("poll " + std::to_string(f.value("type", -1)));
            if (id == 104)
                out.push_back("attack " + std::to_string(f.value("type", -1)) + " " + std::to_string(f.value("activityId", -1)) + " " +
                              std::to_string(f.value("pos", -1)) + " " + std::to_string(f.value("line", -1)));
        }
        return out;
    }
    CountryDungeonView* open() {
        receive(246, map({{10, 20, 30}, {40, 45, 60}, {70, 80, 90}}, 5));
        app->advance(1);
        return screen<CountryDungeonView>(screens::kCountryDungeon);
    }
};

TEST_F(CountryDungeonTest, TheMapShowsEveryFortAndTheCentreAndPollsWhileShown) {
    auto* s = open();
    ASSERT_NE(s, nullptr) << "the server's map opens the dungeon";
    // Bars run through the groups three by three: the second fort of the second group is 1 * 3 + 1
    // = 4. The nine forts fill 0 to 8 and the centre has 9.
    EXPECT_EQ(s->progressText[4]->text, "45%");
    EXPECT_FLOAT_EQ(s->progress[4]->fillAmount, 0.45f);
    // Only a filled sprite draws its amount: any other kind draws the whole bar at every progress.
    for (const auto& bar : s->progress)
        EXPECT_EQ(bar->type, static_cast<int>(platform::render::SpriteType::Filled)) << bar->node().parent()->name();
    EXPECT_EQ(s->progressText[8]->text, "90%");
    EXPECT_EQ(s->progressText[9]->text, "5%") << "the centre";
    // One group of eleven forts fills bars 0 to 8; the tenth and eleventh have no bar and are left
    // out, so bar 9 still shows the centre's 50.
    receive(246, map({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, 50));
    EXPECT_EQ(s->progressText[8]->text, "9%") << "no fort takes the centre's bar";
    EXPECT_EQ(s->progressText[9]->text, "50%");

    // Hiding and showing starts the wait again, and the log is emptied after it. The first poll
    // must then fall between 1.5 and 1.65 s.
    s->node().setActive(false);
    s->node().setActive(true);
    orders();
    app->advance(1.5);
    EXPECT_TRUE(orders().empty());
    app->advance(0.15);
    EXPECT_EQ(orders(), (std::vector<std::string>{"poll 7"}));
    // Five more seconds bring just one poll, so the steady interval is longer than the first wait.
    app->advance(5);
    EXPECT_EQ(orders(), (std::vector<std::string>{"poll 7"}));
    s->node().setActive(false);
    app->advance(10);
    EXPECT_TRUE(orders().empty()) << "hidden, it asks nothing";
    s->node().setActive(true);
    app->advance(1.5);
    EXPECT_TRUE(orders().empty());
    app->advance(0.15);
    EXPECT_EQ(orders(), (std::vector<std::string>{"poll 7"}));
}

TEST_F(CountryDungeonTest, AttacksGoOutAtMostOnceASecondAndKeepTheLastTappedFort) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    // Hidden, the view sends no polls that could mix with the attacks, while its handlers can
    // still be called.
    s->node().setActive(false);
    orders();
    // The number holds the position in its tens and the line in its units: 23 becomes 2 and 3, and
    // 7 becomes 0 and 7.
    s->OnClick(23);
    app->advance(0.3);
    s->OnClick(7);
    EXPECT_EQ(orders(), (std::vector<std::string>{"attack 0 7 2 3"}));
    EXPECT_EQ(CountryPostion::Index(), 0);
    EXPECT_EQ(CountryPostion::Line(), 7) << "the ignored tap still chooses its fort";
    // This is 1.1 s after the first attack, so the throttle is over. OnStartFight sends 0 and 0
    // and resets the choice of fort 7 made by the ignored tap.
    app->advance(0.8);
    s->OnStartFight();
    EXPECT_EQ(orders(), (std::vector<std::string>{"attack 0 7 0 0"}));
    EXPECT_EQ(CountryPostion::Index(), 0);
    EXPECT_EQ(CountryPostion::Line(), 0);

    CountryPostion::SetPostion(31);
    // No time has passed since the last attack, yet this one goes out: the one-second limit
    // belongs to the view and not to the request factory.
    com::varn::io::RequestFactory::SendBossFightRequest(4, 7);
    EXPECT_EQ(orders(), (std::vector<std::string>{"attack 4 7 3 1"})) << "the boss fight of this activity sends the chosen fort";
}

}  // namespace
}  // namespace tk::test
