// The country's affairs: opened by id, the country record drawn (and every later one), the
// appointment buttons by the player's office, the tabs' panels, the contribution rankings row
// by row, and the donation screen's tiers and requests.

#include "AffairsFixture.h"

#include "country/affairs/CountryAffairs.h"
#include "framework/widgets/NavipaneItem.h"
#include "framework/widgets/RollingLabels.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "protocol/country/Clan.h"
#include "protocol/pvp/Standings.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::country::CountryAffairsViewer;
using com::varn::country::CountryDonationViewer;

// The user id is worked into the name, so user 11 reads 官11.
std::shared_ptr<msg::ClanOfficerResponse> officer(int type, int userId) {
    auto o = std::make_shared<msg::ClanOfficerResponse>();
    o->setReqType(static_cast<std::uint8_t>(type));
    o->setUser_id(userId);
    o->setUser_name("官" + std::to_string(userId));
    return o;
}

// The offices are fixed: users 11 to 14 hold types 0 to 3. A test therefore picks the player's
// office simply by picking the user id.
std::shared_ptr<msg::ClanResponse> country(int clan, std::int64_t treasury, const std::string& notice) {
    auto c = std::make_shared<msg::ClanResponse>();
    c->setClan_id(clan);
    c->setClan_name("蜀");
    c->setTreasury_money(treasury);
    c->setNotice(notice);
    c->setOfficerList(std::make_shared<std::vector<std::shared_ptr<msg::ClanOfficerResponse>>>(
        std::vector{officer(0, 11), officer(1, 12), officer(2, 13), officer(3, 14)}));
    return c;
}

// The score travels in the name field top_name and falls by 1000 a rank: with 5 rows the first has
// 5000 and the last 1000. User ids start at 101.
std::shared_ptr<msg::TopTypeResponse> ranking(int type, int rows) {
    auto t = std::make_shared<msg::TopTypeResponse>();
    t->setType(static_cast<std::uint8_t>(type));
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::TopPlayerResponse>>>();
    for (int i = 1; i <= rows; ++i) {
        auto p = std::make_shared<msg::TopPlayerResponse>();
        p->setTop_id(i);
        p->setUser_id(100 + i);
        p->setUser_name("将" + std::to_string(i));
        p->setTop_name(std::to_string(1000 * (rows - i + 1)));
        list->push_back(p);
    }
    t->setTop(list);
    return t;
}

// A country request as the server reads it; no name, and a notice only where one is given.
nlohmann::json clanRequest(int reqType, int clan, const char* notice, int money, int gold, int donateType) {
    // All five numbers are written even when they are 0, and the notice key is left out when null.
    // Since whole objects are compared, an unexpected field in a request fails the test too.
    nlohmann::json r = {{"reqType", reqType},    {"clan_id", clan},     {"donate_money", money},
                        {"donate_gold", gold}, {"donate_type", donateType}};
    if (notice) r["notice"] = notice;
    return r;
}

class CountryAffairsTest : public AffairsTest {
protected:
    // The player's data is set before the screen loads, because opening already sends a request
    // with the country's id. The default user, 11, is the king.
    CountryAffairsViewer* open(int userId = 11) {
        player(userId, 2);
        auto* affairs = sm->loadScene<CountryAffairsViewer>(screens::kCountryAffairs);
        app->stepFrames(2);
        return affairs;
    }
    static std::string caption(const CountryAffairsViewer& a, std::size_t i) {
        return a.countryButtons[i]->labelButtonName->text;
    }
};

TEST_F(CountryAffairsTest, TheScreenDrawsEveryCountryRecordAndTheNoticeOnlyFromTheServer) {
    // Even, so the first caption checked below is the one for a queen.
    PlayerManager::instance().SetProperty(Property::icon, std::string("12"));
    PlayerManager::instance().SetProperty(Property::contribute, std::int32_t{350});
    auto* affairs = open();
    ASSERT_NE(affairs, nullptr);
    // The whole queue is compared: opening asks for the country record once and sends nothing
    // else.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{92, clanRequest(0, 2, nullptr, 0, 0, 0)}}));
    EXPECT_EQ(GameCache::tempCountryId, 2);
    EXPECT_EQ(affairs->Announcement(), nullptr) << "nothing is drawn before the record";
    EXPECT_FALSE(affairs->labelPlayerResourse->node().activeSelf()) << "the contribution shows on the other tabs";

    // The notice holds a colour tag on purpose; it must reach the label unchanged and with markup
    // off.
    receive(201, country(2, 88000, "[ff0000]众志成城"));
    ASSERT_NE(affairs->Announcement(), nullptr);
    EXPECT_EQ(affairs->Announcement()->labelAnnouncement->text, "[ff0000]众志成城");
    EXPECT_FALSE(affairs->Announcement()->labelAnnouncement->markup) << "the notice is drawn as written";
    EXPECT_TRUE(affairs->Announcement()->buttonEditor->activeSelf());
    EXPECT_EQ(affairs->spriteBanner->spriteName, "08");
    EXPECT_EQ(affairs->labelCountryResourse->target->text, "88000");
    EXPECT_EQ(caption(*affairs, 0), "册封王后") << "an even head icon";
    EXPECT_EQ(caption(*affairs, 1), "任命丞相");
    EXPECT_TRUE(affairs->navipaneItems[0]->isChecked());

    // The edited notice goes to the server; the label changes with the server's next record.
    affairs->Announcement()->OnSubmit("明日出征");
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{92, clanRequest(3, 0, "明日出征", 0, 0, 0)}}));
    EXPECT_EQ(affairs->Announcement()->labelAnnouncement->text, "[ff0000]众志成城");
    receive(201, country(2, 90500, "明日出征"));
    EXPECT_EQ(affairs->Announcement()->labelAnnouncement->text, "明日出征");
    // The treasury figure rolls from 88000 to the new amount, so it is read only after it has had
    // time to arrive.
    app->advance(2.0);
    EXPECT_EQ(affairs->labelCountryResourse->target->text, "90500");

    // Changing the tab releases the announcement panel and builds the store. The same two buttons
    // turn from appointments into donations, and the contribution takes the banner's place.
    tap("CountryAffairs/Tabs/Tab1");
    EXPECT_TRUE(affairs->labelPlayerResourse->node().activeSelf());
    EXPECT_EQ(affairs->labelPlayerResourse->target->text, "350");
    EXPECT_FALSE(affairs->spriteBanner->node().activeSelf());
    EXPECT_EQ(affairs->Announcement(), nullptr);
    EXPECT_NE(affairs->Store(), nullptr);
    EXPECT_EQ(caption(*affairs, 0), "捐献铜钱");
    EXPECT_EQ(caption(*affairs, 1), "捐献元宝");
}

TEST_F(CountryAffairsTest, OnlyTheTopOfficersMayOpenTheAppointments) {
    struct Case {
        int userId;
        bool allowed;
    };
    // Offices 0, 1 and 2 may appoint. User 14 holds office 3 and user 99 none at all, so both are
    // refused.
    for (const Case& c : {Case{11, true}, Case{12, true}, Case{13, true}, Case{14, false}, Case{99, false}}) {
        auto* affairs = open(c.userId);
        ASSERT_NE(affairs, nullptr);
        receive(201, country(2, 100, "公告"));
        EXPECT_EQ(affairs->IsBigBoss(), c.allowed) << c.userId;
        EXPECT_EQ(affairs->countryButtons[0]->enabled(), c.allowed) << c.userId;
        // The recorded messages are shared by all cases; without clearing, a refusal would show up
        // in the next one.
        tips->messages.clear();
        affairs->OnFunction(1);
        // OnFunction is called directly, past the disabled button, to show that the refusal
        // doesn't hang on the button's state alone.
        EXPECT_EQ(tips->messages, c.allowed ? std::vector<std::string>{} : std::vector<std::string>{"国王才能进行此操作!"})
            << c.userId;
        sm->RemoveScene(screens::kCountryAffairs);
        app->stepFrames(2);
        // Drops this case's requests before the next one opens the screen again.
        sent();
    }
}

TEST_F(CountryAffairsTest, TheRankingTabsShareOnePanelAndAddARowEveryStep) {
    auto* affairs = open();
    ASSERT_NE(affairs, nullptr);
    receive(201, country(2, 100, "公告"));
    // Clears the opening request so that the next comparison sees only what the tab sends.
    sent();
    tap("CountryAffairs/Tabs/Tab3");
    auto* panel = affairs->Contribution();
    ASSERT_NE(panel, nullptr);
    // The first ranking tab asks with type 11 and donate type 1; the second, further down, with 12
    // and 2.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{92, clanRequest(11, 0, nullptr, 0, 0, 1)}}));

    receive(183, ranking(13, 5));
    // The first row at once, then one every 0.15 s, each 73 lower.
    EXPECT_EQ(panel->Rows().size(), 1u);
    // Just past one step of 0.15 seconds, so exactly one more row has come in.
    app->advance(0.16);
    EXPECT_EQ(panel->Rows().size(), 2u);
    // The three rows left need 0.45 seconds, well within this second.
    app->advance(1.0);
    ASSERT_EQ(panel->Rows().size(), 5u);
    const auto& colors = com::varn::country::rankColors();
    for (std::size_t i = 0; i < 5; ++i) {
        // Row i lies at -73 times i, so the fifth row is at -292.
        EXPECT_FLOAT_EQ(panel->Rows()[i]->node().localPosition().y, -73.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(panel->Rows()[i]->node().localPosition().x, 0.0f) << i;
        if (i < 3) {
            EXPECT_EQ(panel->Rows()[i]->spriteBackground->color, colors[i]) << i;
        }
    }
    // The fourth row must not go on with the third row's colour.
    EXPECT_NE(panel->Rows()[3]->spriteBackground->color, colors[2]);
    // The backgrounds are drawn, so the top three rows show their colours.
    app->stepFrames(1);
    // Node names count from 1 while Rows() counts from 0.
    for (int row = 1; row <= 5; ++row)
        EXPECT_NE(renderer.last().findByNode("Manager/UI Root/CountryAffairs/CountryContribution/Rows/Grid/Row" + std::to_string(row) + "/Back"),
                  nullptr)
            << row;
    EXPECT_EQ(panel->Rows()[0]->labelRanks[2]->text, "将1");

    // A new ranking replaces one still coming in, from its first row.
    receive(183, ranking(13, 4));
    app->advance(0.16);
    receive(183, ranking(13, 3));
    EXPECT_EQ(panel->Rows().size(), 1u);
    app->advance(1.0);
    EXPECT_EQ(panel->Rows().size(), 3u);

    // The other ranking tab keeps the panel and asks again; the other kind only clears it.
    tap("CountryAffairs/Tabs/Tab4");
    // The same pointer, so the panel was not rebuilt between the two ranking tabs.
    EXPECT_EQ(affairs->Contribution(), panel);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{92, clanRequest(12, 0, nullptr, 0, 0, 2)}}));
    // Type 13 belongs to the first ranking tab. Arriving on the second, it empties the rows and
    // adds none of its own.
    receive(183, ranking(13, 2));
    EXPECT_TRUE(panel->Rows().empty());

    // A tab of another kind does release the panel, and coming back builds it anew; the old
    // pointer must not be used after this.
    tap("CountryAffairs/Tabs/Tab2");
    EXPECT_EQ(affairs->Contribution(), nullptr);
    EXPECT_NE(affairs->Technology(), nullptr);
    tap("CountryAffairs/Tabs/Tab3");
    ASSERT_NE(affairs->Contribution(), nullptr);
}

TEST_F(CountryAffairsTest, TheDonationScreenUsesTheTierOfThePlayersLevelAndSendsItsAmounts) {
    // The level picks the donation tier, so it is set before the donation screen opens.
    PlayerManager::instance().setPlayerLevel(40);
    PlayerManager::instance().SetProperty(Property::money, std::int32_t{123456});
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{88});
    auto* affairs = open();
    ASSERT_NE(affairs, nullptr);
    receive(201, country(2, 100, "公告"));
    // On the announcement tab these buttons make appointments, so a donation needs another tab
    // first.
    tap("CountryAffairs/Tabs/Tab3");
    sent();

    tap("CountryAffairs/BtnAction1");
    auto* donation = shown<CountryDonationViewer>(screens::kCountryDonationViewer);
    ASSERT_NE(donation, nullptr);
    // Gathered into lists so that a mismatch prints all three buttons together.
    std::vector<std::string> buttons, infos;
    for (std::size_t i = 0; i < 3; ++i) {
        buttons.push_back(donation->labelButtonMoneys[i]->text);
        infos.push_back(donation->labelPrices[i]->text);
    }
    EXPECT_EQ(buttons, (std::vector<std::string>{"捐献5万铜钱", "捐献20万铜钱", "捐献100万铜钱"}));
    EXPECT_EQ(infos, (std::vector<std::string>{"贡献+50", "贡献+200", "贡献+1000"}));
    EXPECT_EQ(donation->labelMoney->text, "123456");
    EXPECT_EQ(donation->spriteMoneyIcon->spriteName, "11052");
    tap("CountryDonation/BtnDonate2");
    // The second button sends the tier's second amount, 200000, as money with gold at 0. Donate
    // type 1 comes from the ranking tab it was opened on, and the clan id is the player's country.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{92, clanRequest(6, 2, nullptr, 200000, 0, 1)}}));
    EXPECT_NE(shown<CountryDonationViewer>(screens::kCountryDonationViewer), nullptr) << "the screen stays open";
    // The label follows the property at once, with no frame run in between.
    PlayerManager::instance().SetProperty(Property::money, std::int32_t{3456});
    EXPECT_EQ(donation->labelMoney->text, "3456");

    // Gold from the store tab: the gold tiers, donate type 0.
    tap("CountryDonation/BtnClose");
    tap("CountryAffairs/Tabs/Tab1");
    sent();
    tap("CountryAffairs/BtnAction2");
    donation = shown<CountryDonationViewer>(screens::kCountryDonationViewer);
    ASSERT_NE(donation, nullptr);
    EXPECT_EQ(donation->labelButtonMoneys[0]->text, "捐献10元宝");
    EXPECT_EQ(donation->labelMoney->text, "88");
    tap("CountryDonation/BtnDonate3");
    // The third gold amount is 200. The store tab gives donate type 0, where the ranking tab gave
    // 1.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{92, clanRequest(6, 2, nullptr, 0, 200, 0)}}));
}

TEST_F(CountryAffairsTest, AShortTierLabelsOnlyItsOwnAmountsAndItsMissingButtonsSendNothing) {
    // Written before the screen loads, so that the screen reads this table. The first tier has two
    // amounts but a single info text, and the second holds a word where a number belongs, which
    // must not spoil the first.
    app->writeAsset("json/Donation.json", R"({"S_Version": "2", "Money": [
        {"Money_Num": [1000, 2000], "Money_Info": ["一"], "Money_Level": 100},
        {"Money_Num": ["很多"], "Money_Level": 200}], "Gold": []})");
    auto* donation = sm->loadScene<CountryDonationViewer>(screens::kCountryDonationViewer);
    ASSERT_NE(donation, nullptr);
    // Set by hand because the screen is loaded directly here and not from the affairs screen.
    donation->Clan_Id = 2;
    // 0 selects the money tiers and 1 the gold tiers.
    donation->setDonationType(0);
    EXPECT_EQ(donation->labelButtonMoneys[1]->text, "捐献2000铜钱");
    // The third button has no amount in this tier, so it stays empty. Only one info text exists,
    // so the second price label is empty as well, although its button has an amount.
    EXPECT_EQ(donation->labelButtonMoneys[2]->text, "");
    EXPECT_EQ(donation->labelPrices[0]->text, "一");
    EXPECT_EQ(donation->labelPrices[1]->text, "");
    sent();
    // Buttons count from 1; the third has no amount to send, so the tap ends without a request.
    donation->OnChallenge(3);
    EXPECT_TRUE(sent().empty());
    donation->OnChallenge(1);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{92, clanRequest(6, 2, nullptr, 1000, 0, 0)}}));

    // No gold tier: unlabelled, and nothing to send.
    donation->setDonationType(1);
    // The table's gold list is empty, so the labels left from the money tier must be cleared and
    // the tap sends nothing.
    EXPECT_EQ(donation->labelButtonMoneys[0]->text, "");
    donation->OnChallenge(1);
    EXPECT_TRUE(sent().empty());
}

// Checks the table's parsing and the choice of tier without any screen.
TEST(DonationTableTest, TheTierIsTheFirstAboveThePlayersLevelElseTheLast) {
    auto table = com::varn::country::parseDonationTable(R"({"Money": [
        {"Money_Num": [1], "Money_Info": [], "Money_Level": 20},
        {"Money_Num": [2], "Money_Info": [], "Money_Level": 40},
        {"Money_Num": [3], "Money_Info": [], "Money_Level": 60}]})");
    ASSERT_TRUE(table);
    struct Case {
        int level;
        std::int64_t amount;
    };
    // The tier's level must be strictly above the player's: level 40 passes over the tier of 40
    // and takes the one of 60. Level 70 is above them all and falls back to the last.
    for (const Case& c : {Case{10, 1}, Case{30, 2}, Case{40, 3}, Case{70, 3}}) {
        const auto* tier = com::varn::country::donationTier(table->Money, c.level);
        ASSERT_NE(tier, nullptr) << c.level;
        EXPECT_EQ(tier->Money_Num.front(), c.amount) << c.level;
    }
    // The text has no Gold key; the table still parses, the list is empty, and an empty list has
    // no tier.
    EXPECT_EQ(com::varn::country::donationTier(table->Gold, 10), nullptr);
    // Valid JSON that isn't an object is refused in the same way as text that isn't JSON.
    EXPECT_FALSE(com::varn::country::parseDonationTable("[1, 2]"));
    EXPECT_FALSE(com::varn::country::parseDonationTable("not json"));
}

}  // namespace
}  // namespace tk::test
