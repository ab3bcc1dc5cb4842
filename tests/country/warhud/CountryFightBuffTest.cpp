// The war HUD's buff bar and the buff detail screen: the add-effect queue, entry into the bar,
// the countdown fills, withdrawals at every stage, updates, the whole list, the trumpet of an
// occupation and the detail rows.

#include "WarHudFixture.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "country/warhud/CountryFightBuff.h"
#include "net/FrameCodec.h"
#include "platform/core/Log.h"
#include "support/TimeBudget.h"

namespace tk::test {
namespace {

class CountryFightBuffTest : public WarHudTest {
protected:
    void SetUp() override {
        WarHudTest::SetUp();
        // A failed ASSERT in SetUp makes the framework skip the test body, so the tests below can
        // use hud without a null check of their own.
        ASSERT_NE(openMap(), nullptr);
        ASSERT_NE(hud, nullptr);
    }
    // The buff ids in the bar, in bar order, with the whole seconds each has left.
    std::vector<std::pair<int, int>> bar() {
        std::vector<std::pair<int, int>> out;
        // Empty row pointers are passed over, and the cast drops the fraction, so 18.6 s reads 18;
        // the -1 of an endless buff stays -1.
        for (const auto& row : hud->buffLists())
            if (auto* r = row.get()) out.emplace_back(r->BuffId(), static_cast<int>(r->CdTime()));
        return out;
    }
    // The add-effects on the screen, by the buff name they show.
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        platform::Node* parent = hud->transBuffEffect.get();
        // Children that are inactive or on their way out are not counted, so an effect that has
        // played reads as gone. A star after the name marks the second effect, which lets one
        // comparison check both the buff and the effect it plays.
        for (std::size_t i = 0; parent && i < parent->childCount(); ++i)
            if (auto* e = parent->child(i)->getComponent<war::CountryBuffAddEffect>(); e && !e->isDestroying() &&
                                                                                      parent->child(i)->activeSelf())
                out.push_back(e->labelBuffName->text + (parent->child(i)->name() == "CountryBuffAddEffect2" ? "*" : ""));
        return out;
    }
    // A buff granted through the dispatcher, as response 224.
    void grant(std::shared_ptr<wmsg::ClanFightPlayerBuffResponse> b) { receive(224, std::move(b)); }
};

// A figure of this process's memory in KiB from /proc/self/status ("VmRSS", "VmHWM").
long memoryKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) {
            std::istringstream in(line.substr(key.size() + 1));
            long kib = 0;
            in >> kib;
            return kib;
        }
    // The test that reads this requires a figure above 0, so a system without the file or the key
    // stops it there.
    return -1;
}

// The effects start at 0, 1.7 and 3.4 s, and the checks at 1.6, 1.75 and 3.45 s fall close to
// those starts. Buff 1 has 20 s: less 1 whole second of effect and less the tick a row takes on
// entry, it reads 18.
TEST_F(CountryFightBuffTest, BuffsGrantedTogetherPlayTheirEffects1point7SecondsApartAndThenEnterTheBar) {
    hud->setBuffResponse(buff(1, 20));
    hud->setBuffResponse(buff(2, -1));
    hud->setBuffResponse(buff(3, 0));
    EXPECT_EQ(effects(), (std::vector<std::string>{"增益1"}));
    app->advance(1.6);
    EXPECT_EQ(bar(), (std::vector<std::pair<int, int>>{{1, 18}})) << "20 s less the whole seconds the effect played";
    EXPECT_TRUE(effects().empty());
    app->advance(0.15);
    EXPECT_EQ(effects(), (std::vector<std::string>{"增益2"}));
    app->advance(1.7);
    EXPECT_EQ(effects(), (std::vector<std::string>{"增益3*"})) << "a buff without time plays the second effect";
    ASSERT_EQ(bar().size(), 2u);
    EXPECT_EQ(bar()[1].first, 2);
    EXPECT_FLOAT_EQ(hud->buffLists()[1]->spriteBuffCd->fillAmount, 0) << "a buff without end";
    EXPECT_EQ(hud->buffLists()[1]->spriteBuffIcon->spriteName, "502");
    app->advance(2);
    EXPECT_EQ(bar().size(), 2u) << "and stays out of the bar";
    EXPECT_TRUE(effects().empty());
    app->advance(100);
    EXPECT_EQ(bar(), (std::vector<std::pair<int, int>>{{2, -1}})) << "the timed one expired, the endless one stays";
}

// A row takes its first tick on entry, and its fill uses the value before that tick: 30 of 40 s
// reads 29 with a fill of 1 - 30/40 = 0.25, and three ticks later 26 with 1 - 27/40 = 0.325.
TEST_F(CountryFightBuffTest, ARowCountsDownWithItsFillAndLeavesWhenItsTimeRunsOut) {
    hud->setBuffListResponse(buffList({buff(4, 30, 0, 40), buff(5, 3, 0, 0)}));
    ASSERT_EQ(bar(), (std::vector<std::pair<int, int>>{{4, 29}, {5, 2}}));
    auto* row = hud->buffLists()[0].get();
    EXPECT_FLOAT_EQ(row->spriteBuffCd->fillAmount, 0.25f) << "a quarter of its time has passed";
    EXPECT_FLOAT_EQ(hud->buffLists()[1]->spriteBuffCd->fillAmount, 0) << "no full length: no division";
    app->advance(3.1);
    EXPECT_EQ(bar(), (std::vector<std::pair<int, int>>{{4, 26}}));
    EXPECT_FLOAT_EQ(row->spriteBuffCd->fillAmount, 1 - 27.0f / 40);
    // The third argument tells what happens to the buff: 0 adds it, 1 withdraws it and 2 updates
    // it. The update of buff 9 below finds no row and is dropped, with no effect played either.
    hud->setBuffResponse(buff(4, 35, 2, 40));
    EXPECT_EQ(bar(), (std::vector<std::pair<int, int>>{{4, 34}})) << "an update restarts the countdown";
    hud->setBuffResponse(buff(9, 30, 2));
    EXPECT_EQ(bar().size(), 1u) << "an update of a buff not shown adds nothing";
    EXPECT_TRUE(effects().empty());

    receive(225, buffList({buff(6, 50)}));
    EXPECT_EQ(bar(), (std::vector<std::pair<int, int>>{{6, 49}})) << "a whole list replaces the bar";
}

TEST_F(CountryFightBuffTest, AWithdrawnBuffNeverEntersTheBarWhereverItStood) {
    struct Case {
        const char* where;
        std::function<void()> before;  // brings buff 7 to where it stands when withdrawn
        double after;
    };
    // The last figure is the time that lets pending effects end. One effect is over within 2 s,
    // but buff 7 queued behind buff 8 would start its own at 1.7 s, so that case waits 4 s.
    const Case cases[] = {
        {"in the bar", [&] { hud->setBuffListResponse(buffList({buff(7, 30)})); }, 0},
        {"while its timed effect plays", [&] { grant(buff(7, 30)); }, 2},
        {"while its endless effect plays", [&] { grant(buff(7, -1)); }, 2},
        {"while it waits for its effect", [&] { grant(buff(8, 30)); grant(buff(7, 30)); }, 4},
    };
    for (const auto& c : cases) {
        // An empty list clears what the case before left in the bar, and the 5 s at the end of the
        // loop let its effects run out, so that the cases do not mix.
        hud->setBuffListResponse(buffList({}));
        c.before();
        grant(buff(7, 0, 1));
        app->advance(c.after + 0.1);
        for (const auto& [id, left] : bar()) EXPECT_NE(id, 7) << c.where;
        for (const auto& name : effects()) EXPECT_NE(name, "增益7") << c.where;
        app->advance(5);
    }
}

// A buff list as long as a response may carry, with the map open: the bar draws its first rows
// (said once in the log), the next frame comes at once and the client's memory stays bounded;
// the rows drawn count down, and a buff granted while the bar is full stays out of it.
TEST_F(CountryFightBuffTest, AHugeBuffListFillsTheBarWithItsFirstRowsAtOnce) {
    // Read before the list is built, so the bound below covers the list itself as well as what the
    // HUD makes of it.
    const long resting = memoryKiB("VmRSS");
    ASSERT_GT(resting, 0);
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts from here
    const auto kBuffs = static_cast<int>(com::varn::io::kResponseLimits.maxContainerCount);
    std::vector<std::shared_ptr<wmsg::ClanFightPlayerBuffResponse>> many;
    many.reserve(static_cast<std::size_t>(kBuffs));
    for (int i = 1; i <= kBuffs; ++i) many.push_back(buff(i, 60));
    auto hostile = buffList(std::move(many));

    platform::LogCapture log;
    // The list is complete before the clock starts, so the budget covers the delivery and one
    // frame, not the building.
    const auto start = std::chrono::steady_clock::now();
    ScreenTest::receive(225, std::move(hostile));
    app->stepFrames(1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, tk::test::budget(std::chrono::seconds(1)));
    EXPECT_LT(memoryKiB("VmHWM") - resting, 200 * 1024) << "KiB above the resting client";

    const auto rows = bar();
    ASSERT_EQ(rows.size(), war::CountryFightMain::kMaxBuffRows);
    EXPECT_EQ(rows.front(), (std::pair<int, int>{1, 59}));
    EXPECT_EQ(rows.back().first, static_cast<int>(war::CountryFightMain::kMaxBuffRows));
    const auto logged = log.lines();
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("the bar holds 30 rows") != std::string::npos; }),
              1);

    // Its id lies past those in the list, so it is a new buff and not a repeat, and 2 s is past
    // the end of its effect.
    grant(buff(kBuffs + 1, 60));
    app->advance(2);
    EXPECT_EQ(bar().size(), war::CountryFightMain::kMaxBuffRows) << "a full bar takes no further row";
    // The rows had 59 s on arrival, and the 62 s gone by outlast them. The grant that follows
    // shows that an emptied bar takes rows again.
    app->advance(60);
    EXPECT_TRUE(bar().empty()) << "the rows drawn ran their time";
    grant(buff(kBuffs + 2, 60));
    app->advance(2);
    EXPECT_EQ(bar(), (std::vector<std::pair<int, int>>{{kBuffs + 2, 58}}));
}

TEST_F(CountryFightBuffTest, AnOccupationRaisesACountryTrumpet) {
    auto b = buff(10, 60);
    b->setOccupy_detail("蜀国占领了汉中，全军攻击提升");
    grant(b);
    ASSERT_EQ(notices->items.size(), 1u);
    const auto& item = *notices->items[0];
    EXPECT_EQ(item.dialogType, com::varn::manager::dialog::DialogType::TrumpetCountry);
    EXPECT_EQ(item.requestType, 69);
    EXPECT_EQ(item.confirmType, 0);
    EXPECT_EQ(item.content, "蜀国占领了汉中，全军攻击提升");
    grant(buff(11, 60));
    app->advance(2);
    EXPECT_EQ(notices->items.size(), 1u);
}

TEST_F(CountryFightBuffTest, TheDetailScreenListsTheBarsBuffsWithTheTimeLeftAndFollowsChanges) {
    hud->setBuffListResponse(buffList({buff(1, 15), buff(2, -1)}));
    app->advance(3.05);
    tap("WarMap/FightMain/Buffs/BtnBuffs");
    auto* detail = sm->getSceneViewer<war::CountryFightBufferDetailViewer>(screens::kCountryFightScreen60901);
    ASSERT_NE(detail, nullptr) << "the buff button opens the details";
    const auto rows = [&] {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& r : detail->buffLists())
            if (r) out.emplace_back(r->labelBuffInfo->text, static_cast<int>(r->CdTime()));
        return out;
    };
    using Rows = std::vector<std::pair<std::string, int>>;
    // The bar's row reads 14 at once and 11 after three more ticks; the detail row starts from
    // there, and its own first tick makes 10.
    EXPECT_EQ(rows(), (Rows{{"增益1:攻击提升10%", 10}, {"增益2:攻击提升20%", -1}})) << "12 s left on opening";
    hud->setBuffResponse(buff(2, 0, 1));
    EXPECT_EQ(rows(), (Rows{{"增益1:攻击提升10%", 10}}));
    // The detail screen shows the new buff at once, 40 less its first tick, although no time has
    // passed for the effect that the bar waits for.
    hud->setBuffResponse(buff(3, 40));
    EXPECT_EQ(rows(), (Rows{{"增益1:攻击提升10%", 10}, {"增益3:攻击提升30%", 39}}));
    app->advance(12.05);
    EXPECT_EQ(rows(), (Rows{{"增益3:攻击提升30%", 27}})) << "its rows count on their own";
}

}  // namespace
}  // namespace tk::test
