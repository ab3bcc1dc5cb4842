// The plunder entrance: opened by the server's answer, its banner, resource rows, log and
// slogan; the start button against the plunder cool-down and the cool-down poll; the banner's
// upgrade with its tips and lock; the banner detail; the log's detail toggle.

#include "PlunderFixture.h"

#include "pvp/plunder/PlunderEntrance.h"

namespace tk::test {
namespace {

using com::varn::pvp::plunder::BannerInfoScript;
using com::varn::pvp::plunder::PlunderBannerVierew;
using com::varn::pvp::plunder::PlunderEntranceViewer;

// The id, the icon and the name all come from icon, so a label such as 旗3 tells which banner was
// drawn. Each bonus is a pair of attribute key and value; without bonuses the banner still carries
// an empty map, not a null one.
std::shared_ptr<plunder_msg::BannerResponse> banner(int icon, int score, std::vector<std::pair<int, int>> bonuses = {}) {
    auto b = std::make_shared<plunder_msg::BannerResponse>();
    b->setBanner_id(icon);
    b->setBanner_icon(icon);
    // The bracketed tag is there on purpose: the label must print it as it stands and not read it
    // as markup.
    b->setBanner_flag("[b]魏");
    b->setBanner_name("旗" + std::to_string(icon));
    b->setTrait(2);
    b->setUpgrade_score(score);
    auto map = std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>();
    for (auto [k, v] : bonuses) map->insert_or_assign(static_cast<std::uint8_t>(k), v);
    b->setAttributeMap(map);
    return b;
}

// The order of the fields is the order in which the resource rows are expected, so a bare list
// such as {0, 0, 0, 0, 9, 0, 0} means food alone.
struct Amounts {
    int soul = 0, money = 0, exploit = 0, forces = 0, food = 0, technique = 0, prestige = 0;
};

// A null next leaves the next banner unset, which stands for the top banner. An empty slogan is
// likewise left unset, whereas the log is always set, even when it has no lines.
std::shared_ptr<plunder_msg::NewPlunderResponse> entrance(const Amounts& a, std::shared_ptr<plunder_msg::BannerResponse> current,
                                                          std::shared_ptr<plunder_msg::BannerResponse> next,
                                                          std::vector<std::string> log = {}, const std::string& slogan = "") {
    auto r = std::make_shared<plunder_msg::NewPlunderResponse>();
    r->setGeneral_soul(a.soul);
    r->setMoney(a.money);
    r->setExploit(a.exploit);
    r->setForces(a.forces);
    r->setFood(a.food);
    r->setTechnique(a.technique);
    r->setPrestige(a.prestige);
    r->setBanner(std::move(current));
    if (next) r->setNext_banner(std::move(next));
    r->setPlunder_log(std::make_shared<std::vector<std::string>>(std::move(log)));
    if (!slogan.empty()) r->setSlogan(slogan);
    return r;
}

class PlunderEntranceTest : public PlunderTest {
protected:
    // Hands the answer to the dispatcher's row for 188 and returns the open entrance. A second
    // call updates the same screen, so tests go on using the pointer from the first.
    PlunderEntranceViewer* answer(std::shared_ptr<plunder_msg::NewPlunderResponse> r) {
        receive(188, std::move(r));
        app->stepFrames(2);
        return sm->getSceneViewer<PlunderEntranceViewer>(screens::kPlunderEntrance);
    }
    // What the shown resource rows say, as (name, amount, icon).
    static std::vector<std::vector<std::string>> rows(const PlunderEntranceViewer& s) {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : s.resourseItems)
            if (row && row->node().activeSelf())
                out.push_back({row->node().name(), row->labelNum->text, row->spriteIcon->spriteName});
        return out;
    }
};

TEST_F(PlunderEntranceTest, TheAnswerOpensTheEntranceWithBannerRowsLogAndSlogan) {
    // The score belongs to the player and not to the answer, so it is set first. Here 50 of 100
    // fills half the slider and is too little for the upgrade button.
    setProperty(Property::plunder_score, 50);
    // Seven different amounts show which value lands in which row. The first, 12000, is shortened
    // to +1万, a whole count of ten thousands with the rest dropped.
    auto* s = answer(entrance({12000, 2, 3, 4, 5, 6, 7}, banner(3, 100), banner(4, 300), {"甲掠夺了你"}, "<b>来战</b>"));
    ASSERT_NE(s, nullptr);
    BannerInfoScript& b = *s->banner;
    EXPECT_EQ(b.labelBannerName->text, "旗3");
    EXPECT_EQ(b.labelBannerPlayer->text, "[b]魏");
    // With markup off, the tag in the flag text above is shown as plain characters.
    EXPECT_FALSE(b.labelBannerPlayer->markup);
    EXPECT_EQ(b.spriteBannerName->spriteName, "3");
    EXPECT_EQ(b.labelBannerIntegration->text, "50/100");
    EXPECT_FLOAT_EQ(b.sliderBanner->value(), 0.5f);
    EXPECT_FALSE(b.buttonUpgrade->activeSelf());
    EXPECT_EQ(rows(*s), (std::vector<std::vector<std::string>>{{"plunderItem - 1", "+1万", "10092"},
                                                              {"plunderItem - 2", "+2", "10084"},
                                                              {"plunderItem - 3", "+3", "10080"},
                                                              {"plunderItem - 4", "+4", "10078"},
                                                              {"plunderItem - 5", "+5", "10077"},
                                                              {"plunderItem - 6", "+6", "10075"},
                                                              {"plunderItem - 7", "+7", "10087"}}))
        << "prestige shows the icon of resource type 4";
    EXPECT_EQ(s->plunderInfo->labelPlunderDetail->text, "甲掠夺了你");
    EXPECT_EQ(s->labelSlogan->text, "<b>来战</b>");
    EXPECT_FALSE(s->labelSlogan->markup);

    // A later answer with fewer amounts hides the rows it does not fill; no slogan keeps it.
    setProperty(Property::plunder_score, 120);
    // Food is the one amount here. It moves up into the first row with its own icon, 10077,
    // instead of staying in the fifth.
    answer(entrance({0, 0, 0, 0, 9, 0, 0}, banner(3, 100), banner(4, 300), {"甲", "乙", "丙"}));
    EXPECT_EQ(rows(*s), (std::vector<std::vector<std::string>>{{"plunderItem - 1", "+9", "10077"}}));
    // Log lines are joined with an empty line between them.
    EXPECT_EQ(s->plunderInfo->labelPlunderDetail->text, "甲\n\n乙\n\n丙");
    EXPECT_EQ(s->labelSlogan->text, "<b>来战</b>");
    // The same banner with a new score is drawn again.
    EXPECT_EQ(b.labelBannerIntegration->text, "120/100");
    // 120 of 100 would be 1.2, so the slider stops at full while the label still shows the real
    // numbers.
    EXPECT_FLOAT_EQ(b.sliderBanner->value(), 1.0f);
    EXPECT_TRUE(b.buttonUpgrade->activeSelf());

    // No amount at all fills nothing.
    answer(entrance({}, banner(3, 100), banner(4, 300)));
    EXPECT_TRUE(rows(*s).empty());
    EXPECT_EQ(s->plunderInfo->labelPlunderDetail->text, "甲\n\n乙\n\n丙") << "an empty log changes nothing";

    // Reading the sent requests also empties the record, so this call drops those from opening the
    // screen.
    sent();
    // An empty slogan sends nothing: the two submissions leave a single request, the one for the
    // second text.
    s->OnSubmit("");
    s->OnSubmit("天下无双");
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{87, {{"type", 1}, {"user_id", 0}, {"mapId", 0}, {"slogan", "天下无双"}}}}));
}

TEST_F(PlunderEntranceTest, TheStartButtonWaitsForThePlunderCooldownWhichIsPolled) {
    auto* s = answer(entrance({}, banner(3, 100), nullptr));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(sent().empty()) << "no plunder timer, no poll";
    s->OnPlunderOneration();
    // The request for finding a target, with no current target named. It is expected twice: before
    // the cool-down starts and after it ends.
    const SentRequest find{87, {{"type", 2}, {"user_id", 0}, {"mapId", 0}}};
    EXPECT_EQ(sent(), std::vector<SentRequest>{find});

    // Type 13 is the cool-down this button obeys, and 77 is the id the poll must send back. 300
    // seconds show as 00:05:00.
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(77, 13, 300, false));
    EXPECT_EQ(s->labelPlunderCd->text, "00:05:00");
    // While the cool-down runs, the press gives a tip and no request. The next check proves it,
    // since the record then holds the poll alone.
    s->OnPlunderOneration();
    ASSERT_FALSE(tips->messages.empty());
    EXPECT_EQ(tips->messages.back(), text(10363));
    // Half a second past the first poll at 30 s and far from a second one, so exactly one request
    // is expected.
    app->advance(30.5);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{28, {{"type", 2}, {"id", 77}}}})) << "polled every 30 s";
    // The server's answer ends the wait: with the usable flag set, the button asks for a target
    // again.
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(77, 13, 0, true));
    s->OnPlunderOneration();
    EXPECT_EQ(sent(), std::vector<SentRequest>{find});
}

TEST_F(PlunderEntranceTest, AnUpgradeLocksThePanelUntilItsAnimationEndsAndTellsTheBonuses) {
    // 500 points are well above the 100 asked for, so the panel lets the upgrade request through.
    setProperty(Property::plunder_score, 500);
    auto* s = answer(entrance({}, banner(3, 100, {{1, 10}, {2, 5}, {3, 7}}), banner(4, 300)));
    ASSERT_NE(s, nullptr);
    BannerInfoScript& b = *s->banner;
    sent();
    // The argument picks the action: 2 asks for the upgrade, while 1 opens the banner's detail.
    b.OnPlunderOneration(2);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{87, {{"type", 9}, {"user_id", 0}, {"mapId", 0}}}}));

    // The answer brings banner 4 in place of 3, which the panel takes as an upgrade and animates.
    answer(entrance({}, banner(4, 300, {{1, 25}, {3, 7}, {4, 1}}), banner(5, 0)));
    EXPECT_TRUE(b.locked());
    // Tips follow the old banner's attributes: 25 - 10 gives +15, a bonus missing from the new
    // banner counts as 0 and gives 0 - 5 = -5, and 7 - 7 gives 0 without a sign. Attribute 4
    // exists on the new banner alone and gets no tip.
    EXPECT_EQ(b.attributeTips(), (std::vector<std::string>{"武力+15", "智力-5", "统帅0"}));
    EXPECT_EQ(b.labelBannerName->text, "旗3") << "redrawn at the flash";
    b.OnPlunderOneration(2);
    EXPECT_TRUE(sent().empty()) << "ignored while the animation runs";
    // The effect's template is missing here; the animation still ends and unlocks the panel.
    app->advance(4.0);
    EXPECT_FALSE(b.locked());
    EXPECT_EQ(b.labelBannerName->text, "旗4");
    EXPECT_TRUE(b.attributeTips().empty()) << "every tip was shown";

    // A top banner counts as an upgrade even with the same icon; at the top nothing is asked.
    answer(entrance({}, banner(5, 0), nullptr));
    EXPECT_TRUE(b.locked());
    app->advance(4.0);
    // The top banner asks for a score of 0, so the slider is expected full without a ratio to work
    // out.
    EXPECT_FLOAT_EQ(b.sliderBanner->value(), 1.0f);
    EXPECT_FALSE(b.buttonUpgrade->activeSelf()) << "no next banner";
    b.OnPlunderOneration(2);
    // The press at the top sends nothing; the player gets the tip checked next instead.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tips->messages.back(), text(10362));
}

TEST_F(PlunderEntranceTest, TheDetailShowsBothBannersOrTheTop) {
    // The two banners differ in name and bonuses, so a label filled from the wrong one is noticed.
    // Bonuses are written one to a line.
    auto* s = answer(entrance({}, banner(3, 100, {{1, 10}, {2, 5}}), banner(4, 300, {{1, 20}})));
    ASSERT_NE(s, nullptr);
    s->banner->OnPlunderOneration(1);
    auto* d = sm->getSceneViewer<PlunderBannerVierew>(screens::kPlunderBanner);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->labelBannerName->text, "旗3");
    EXPECT_EQ(d->labelAttribute->text, "武力+10\n智力+5");
    EXPECT_EQ(d->labelBanner[1]->text, "[b]魏");
    EXPECT_EQ(d->labelBannerNameNext->text, "旗4");
    EXPECT_EQ(d->labelAttributeNext->text, "武力+20");
    EXPECT_TRUE(d->objNextBanner->activeSelf());
    EXPECT_FALSE(d->objMaxBanner->activeSelf());
    // A null next banner swaps the part for the next banner with the one for the top.
    d->SetBannerDetail(banner(9, 0), nullptr);
    EXPECT_FALSE(d->objNextBanner->activeSelf());
    EXPECT_TRUE(d->objMaxBanner->activeSelf());
    // The bonus map is set but empty here, and the result is no text at all rather than an empty
    // string.
    EXPECT_EQ(PlunderBannerVierew::GetBannerAttribute(*banner(9, 0)), std::nullopt);
}

TEST_F(PlunderEntranceTest, TheLogOpensAndClosesOnceItHasLines) {
    // The entrance opens with an empty log, the state in which the toggle must do nothing.
    auto* s = answer(entrance({}, banner(3, 100), nullptr));
    ASSERT_NE(s, nullptr);
    auto& log = *s->plunderInfo;
    log.OnPlunderOneration();
    EXPECT_FALSE(log.isOpenDetail()) << "inert without lines";
    answer(entrance({}, banner(3, 100), nullptr, {"甲掠夺了你"}));
    // Position and clip are taken while the log is closed, so the checks at the end prove that
    // closing undoes what opening moved, whatever the layout's numbers are.
    const auto start = log.labelPlunderDetail->node().localPosition();
    const auto clip = log.panelPlunderDetail->clipSize;
    log.OnPlunderOneration();
    EXPECT_TRUE(log.isOpenDetail());
    // The two buttons take turns: one shows while the detail is open, the other while it is
    // closed.
    EXPECT_TRUE(log.objButtonDetail->activeSelf());
    EXPECT_FALSE(log.buttonDetail->activeSelf());
    // The wider lines need a wider clip as well, or the text would be cut off at the old edge.
    // Closing sets the line width to 540 and the clip back to its earlier width.
    EXPECT_EQ(log.labelPlunderDetail->lineWidth, 1000);
    EXPECT_EQ(log.panelPlunderDetail->clipSize.x, 1080);
    log.OnPlunderOneration();
    EXPECT_FALSE(log.isOpenDetail());
    EXPECT_TRUE(log.buttonDetail->activeSelf());
    EXPECT_EQ(log.labelPlunderDetail->lineWidth, 540);
    EXPECT_EQ(log.labelPlunderDetail->node().localPosition().y, start.y);
    EXPECT_EQ(log.panelPlunderDetail->clipSize.x, clip.x);
}

}  // namespace
}  // namespace tk::test
