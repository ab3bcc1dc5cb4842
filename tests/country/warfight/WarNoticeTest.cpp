// The war's notice opened by the server's entry notice: its texts, the two banners made once,
// the schedule with winners, draws and the current battle, the enter button on the wire, and
// server numbers that name no country or no row.

#include "WarFightFixture.h"

#include "country/warfight/FightNotice.h"

namespace tk::test {
namespace {

using com::varn::country::warfight::CountryFightNoticeInfo;
using com::varn::country::warfight::CountryFightNoticeViewer;

// Builds an entry notice from country numbers and (index, state) pairs. The time is made from the
// index, so battle 2 reads 20:02 and a row can be traced back to its battle; indexes above 9 would
// not give a clock time. State 1 means the attacker won, 2 the defender, 3 a draw and 0 not fought
// yet.
std::shared_ptr<msg::ClanFightEnterInterfaceResponse> notice(int attack, int defend, std::vector<std::pair<int, int>> battles) {
    auto r = std::make_shared<msg::ClanFightEnterInterfaceResponse>();
    r->setAttackClan(attack);
    r->setDefendClan(defend);
    r->setClanFightDesc("魏国向蜀国宣战，攻下成都者胜。");
    r->setButtonDesc("进入战场");
    r->setStateName("益州");
    auto table = std::make_shared<std::vector<std::shared_ptr<msg::ClanFightTableResponse>>>();
    for (const auto& [index, state] : battles) {
        auto t = std::make_shared<msg::ClanFightTableResponse>();
        t->setFightIndex(static_cast<std::uint8_t>(index));
        t->setFightTime("20:0" + std::to_string(index));
        t->setState(static_cast<std::uint8_t>(state));
        table->push_back(t);
    }
    r->setClanFightTableResponseList(table);
    return r;
}

class WarNoticeTest : public WarFightTest {
protected:
    // Goes through the dispatcher's row for 220, so the answer itself opens the screen. The result
    // can be null if it did not open, which is why callers assert it before use.
    CountryFightNoticeViewer* openWith(std::shared_ptr<msg::ClanFightEnterInterfaceResponse> r) {
        receive(220, std::move(r));
        return shown<CountryFightNoticeViewer>(screens::kCountryFightNoticeViewer);
    }
    // Per row: shown, time, result word (empty when hidden), banner (empty when hidden), current mark.
    static std::vector<std::string> rows(const CountryFightNoticeViewer& v) {
        std::vector<std::string> out;
        for (const auto& ref : v.fightInfos) {
            const CountryFightNoticeInfo& row = *ref;
            // A row without a battle is switched off as a whole; its labels are not read, and "-"
            // stands for it.
            if (!row.node().activeSelf()) {
                out.push_back("-");
                continue;
            }
            const bool word = row.labelInfo2->node().activeSelf();
            const bool banner = row.spriteCountryBanner->node().activeSelf();
            // Battle 1 won by country 1 reads "20:01|胜方：|10|". Hidden parts give an empty field,
            // so leftover text in a hidden label cannot fail a comparison.
            out.push_back(row.labelInfo->text + "|" + (word ? row.labelInfo2->text : "") + "|" +
                          (banner ? row.spriteCountryBanner->spriteName : "") + "|" +
                          (row.objCurrentTip->activeSelf() ? "current" : ""));
        }
        return out;
    }
    static int banners(const platform::NodeRef& place) { return static_cast<int>(place->childCount()); }
};

TEST_F(WarNoticeTest, TheEntryNoticeShowsTheWarItsScheduleAndEntersOnTheButton) {
    auto* view = openWith(notice(1, 2, {{1, 1}, {2, 3}, {3, 0}}));
    ASSERT_NE(view, nullptr);
    // The server's notice opened the screen, so no war request may have gone out before the button
    // is tapped.
    EXPECT_EQ(warRequests().size(), 0u);
    EXPECT_EQ(view->fightmapName->text, "益州争夺战");
    EXPECT_EQ(view->labelFightNotice->text, "魏国向蜀国宣战，攻下成都者胜。");
    EXPECT_EQ(view->labelButton->text, "进入战场");
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"20:01|胜方：|10|", "20:02|战平||", "20:03|||current"}));
    ASSERT_TRUE(view->spriteFight->activeSelf());
    // The mark is moved to the height of the current battle's row. Battle 3 sits at position 2, as
    // the rows count from 0.
    EXPECT_EQ(view->spriteFight->localPosition().y, view->fightInfos[2]->node().localPosition().y);
    // Asserted rather than expected, because child(0) is read next and needs a banner to be there.
    ASSERT_EQ(banners(view->transBannerAttack), 1);
    ASSERT_EQ(banners(view->transBannerDefens), 1);
    EXPECT_EQ(view->transBannerAttack->child(0)->find("Name")->getComponent<platform::ui::Label>()->text, "魏");
    EXPECT_EQ(view->transBannerDefens->child(0)->find("Name")->getComponent<platform::ui::Label>()->text, "蜀");

    // A second notice updates the rows and texts; the banners stay the ones made first.
    auto again = notice(3, 1, {{1, 2}, {2, 0}, {3, 0}});
    again->setButtonDesc("立即参战");
    view->setResponse(again);
    EXPECT_EQ(banners(view->transBannerAttack), 1);
    // The attacker is now country 3, yet the banner still shows 魏 from the first notice.
    EXPECT_EQ(view->transBannerAttack->child(0)->find("Name")->getComponent<platform::ui::Label>()->text, "魏");
    EXPECT_EQ(view->labelButton->text, "立即参战");
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"20:01|胜方：|10|", "20:02|||", "20:03|||current"}))
        << "the defender (1) won battle 1; of two battles not fought yet the last is current";

    tap("CountryFightNotice/BtnEnter");
    // warRequests() reads a field missing from the request as -1, so four zeros prove that each
    // field was really sent.
    EXPECT_EQ(warRequests(), (std::vector<std::vector<int>>{{0, 0, 0, 0}}));
    EXPECT_FALSE(isOpen(screens::kCountryFightNoticeViewer));
}

TEST_F(WarNoticeTest, OpeningAsksForTheWarsNotice) {
    // Opened directly, without an answer from the server, so the screen has to ask for its own
    // content.
    ASSERT_NE(sm->loadScene(screens::kCountryFightNoticeViewer), nullptr);
    app->stepFrames(2);
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 45);
    EXPECT_EQ(got[0].fields.value("type", -1), 6);
    auto* view = shown<CountryFightNoticeViewer>(screens::kCountryFightNoticeViewer);
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"-", "-", "-"})) << "no row before the notice";
}

TEST_F(WarNoticeTest, ServerNumbersThatNameNoCountryOrRowShowNothingThere) {
    // Countries 0 and 7 do not exist. Battle 0 is the current one but would fall before the first
    // row, battle 9 lies beyond the three rows, and battle 2 was won by defender 7.
    auto* view = openWith(notice(0, 7, {{0, 0}, {9, 1}, {2, 2}}));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(banners(view->transBannerAttack), 0);
    EXPECT_EQ(banners(view->transBannerDefens), 0);
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"-", "20:02|胜方：||", "-"}))
        << "battles 0 and 9 have no row; a winner that is no country has no banner";
    EXPECT_FALSE(view->spriteFight->activeSelf()) << "a current battle without a row marks nothing";
}

}  // namespace
}  // namespace tk::test
