// Choosing a country: opened from the function table for a player without a country, the
// recommended country chosen first, its award typed out with colour tags whole, the join on
// the wire and the country screen once the server has answered.

#include "CountryFixture.h"

#include "country/CountryEntrance.h"
#include "country/CountryViewer.h"

namespace tk::test {
namespace {

using com::varn::country::CountryEntranceView;
using com::varn::country::CountryViewer;

// Builds one entry of the choice list. The tests pass 1 or 0 for recommend, which is narrowed to
// the byte the message takes.
std::shared_ptr<country_msg::ClanInviteResponse> invite(int id, const std::string& award, int recommend) {
    auto i = std::make_shared<country_msg::ClanInviteResponse>();
    i->setClan_id(id);
    i->setAward(award);
    i->setRecommend(static_cast<std::uint8_t>(recommend));
    return i;
}

// Takes the list by value and moves it into the message, so the order written in the test is the
// order in which the banners are filled.
std::shared_ptr<country_msg::ClanInviteListResponse> invites(std::vector<std::shared_ptr<country_msg::ClanInviteResponse>> list) {
    auto r = std::make_shared<country_msg::ClanInviteListResponse>();
    r->setListClan(std::make_shared<std::vector<std::shared_ptr<country_msg::ClanInviteResponse>>>(std::move(list)));
    return r;
}

class CountryEntranceTest : public CountryTest {
protected:
    // Function 90101 leads here only because the fixture's SetUp leaves the player with country 0;
    // with a country set, the same function opens the country screen. The result is null if
    // another screen or none stands at this id, so each test asserts on it before use.
    CountryEntranceView* open() {
        com::varn::data::function::FunctionManager::instance().OnFunction(90101);
        app->stepFrames(2);
        return screen<CountryEntranceView>(screens::kCountryEntrance);
    }
    // The award label after each typing step until it stops changing.
    std::vector<std::string> typing(CountryEntranceView& s) {
        // Takes all 40 samples, 4 seconds in steps of 0.1, and keeps a text only when it differs
        // from the one before. Two letters arriving within one step would come out as one entry,
        // so the expected lists also check that the letters appear one by one.
        std::vector<std::string> steps{s.labelCountryAward->text};
        for (int i = 0; i < 40; ++i) {
            app->advance(0.1);
            const std::string& now = s.labelCountryAward->text;
            if (steps.back() != now) steps.push_back(now);
        }
        return steps;
    }
    static bool white(const platform::ui::Sprite* s) { return s->color == platform::Color{1, 1, 1, 1}; }
};

TEST_F(CountryEntranceTest, TheLastRecommendedCountryIsChosenAndItsAwardTypesOutWithTagsWhole) {
    auto* s = open();
    ASSERT_NE(s, nullptr) << "a player without a country chooses one";
    // The clan id is 0 because the player has no country yet; 0 is also the request type that asks
    // for the list.
    EXPECT_EQ(clanRequests(), (std::vector<std::tuple<int, int, std::string, std::string>>{{0, 0, "-", "-"}}));
    // Two entries are recommended, ids 1 and 3, and the later one wins. Banners go by place in the
    // list and not by country id: id 3 stands second, so it is spriteBanners[1].
    receive(202, invites({invite(1, "a", 1), invite(3, "铜[ff0000]钱[-]x", 1), invite(2, "b", 0)}));
    EXPECT_EQ(s->spriteBanners[1]->spriteName, "4") << "the banner of Wu";
    EXPECT_TRUE(white(s->spriteBanners[1].get()));
    EXPECT_FALSE(white(s->spriteBanners[0].get()));
    // A closed tag such as [ff0000] arrives in a single step, so no sample ever holds half a tag,
    // while each visible character takes a step of its own.
    EXPECT_EQ(typing(*s), (std::vector<std::string>{"", "铜", "铜[ff0000]", "铜[ff0000]钱", "铜[ff0000]钱[-]", "铜[ff0000]钱[-]x"}));

    // OnSelection counts from 1, so 2 means spriteBanners[1], the banner already chosen.
    s->OnSelection(2);
    EXPECT_EQ(s->labelCountryAward->text, "铜[ff0000]钱[-]x") << "the chosen banner again changes nothing";
    s->OnSelection(1);
    EXPECT_EQ(s->labelCountryAward->text, "") << "another one starts from empty";
    EXPECT_EQ(typing(*s), (std::vector<std::string>{"", "a"}));
    EXPECT_FALSE(white(s->spriteBanners[1].get()));
}

TEST_F(CountryEntranceTest, NoRecommendationChoosesTheFirstAndAnOpenTagTypesAsText) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    // With every recommend at 0 the choice falls on the first entry of the list, which is id 2
    // here, not on the lowest id.
    receive(202, invites({invite(2, "x[y", 0), invite(1, "z", 0)}));
    EXPECT_TRUE(white(s->spriteBanners[0].get()));
    EXPECT_EQ(typing(*s), (std::vector<std::string>{"", "x", "x[", "x[y"})) << "a \"[\" nothing closes is a letter";
}

TEST_F(CountryEntranceTest, AcceptJoinsASecondLaterAndTheCountryScreenOpensOnTheAnswer) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    s->OnAccept();
    app->advance(1.2);
    clanRequests();
    EXPECT_TRUE(clanRequests().empty()) << "nothing chosen yet";

    receive(202, invites({invite(1, "a", 0), invite(2, "b", 1)}));
    s->OnAccept();
    EXPECT_TRUE(s->objCountryTip->activeSelf());
    // The checks at 0.9 and 1.1 seconds enclose the one-second delay: nothing is on the wire at
    // the first and the join is there at the second.
    app->advance(0.9);
    EXPECT_TRUE(clanRequests().empty());
    app->advance(0.2);
    // Request type 1 is the join, and it carries the country's id, 2. The same id is kept in
    // tempCountryId while the answer is awaited.
    EXPECT_EQ(clanRequests(), (std::vector<std::tuple<int, int, std::string, std::string>>{{1, 2, "-", "-"}}));
    EXPECT_EQ(GameCache::tempCountryId, 2);
    EXPECT_EQ(screen<CountryViewer>(screens::kCountry), nullptr) << "not before the server answers";

    // The player's country is set before the list comes in, so the list finds a member of country
    // 2. The frames after it let the entrance go and the country screen open.
    joinCountry(2);
    receive(203, countries({country(1, {}), country(2, {officer(0, 9, "刘备")}), country(3, {})}));
    app->stepFrames(3);
    EXPECT_EQ(screen<CountryEntranceView>(screens::kCountryEntrance), nullptr);
    auto* main = screen<CountryViewer>(screens::kCountry);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->countryDetail(), nullptr);
    // Pages count from 0, so country 2 is page 1.
    EXPECT_EQ(main->countryDetail()->page, 1) << "the joined country's page";
}

}  // namespace
}  // namespace tk::test
