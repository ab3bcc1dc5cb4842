// The country screen and the king election, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "CountryFixture.h"
#include "support/Golden.h"
#include "support/GoldenScreen.h"

#include <filesystem>

#include "country/CountryViewer.h"

namespace tk::test {
namespace {

class CountryGoldenTest : public CountryTest {
protected:
    // The pictures attach to the app, so the base set-up must have made it first. open() returns
    // an error text, and a failed assertion here keeps the test body from running.
    void SetUp() override {
        CountryTest::SetUp();
        ASSERT_EQ(pictures.open(*app), "");
    }
    // Closed in reverse order, while the app they were opened on still exists.
    void TearDown() override {
        pictures.close();
        CountryTest::TearDown();
    }
    static std::filesystem::path golden(const char* name) { return std::filesystem::path(TK_COUNTRY_GOLDEN_DIR) / name; }
    // Searches the last recorded draw list. EXPECT is used rather than ASSERT so that one run
    // names every missing text.
    void expectDrawn(std::initializer_list<const char*> texts) {
        const platform::render::DrawList& drawn = pictures.recorder.last();
        for (const char* shown : texts) EXPECT_NE(drawn.find(shown), nullptr) << shown;
    }

    GoldenScreen pictures;
};

TEST_F(CountryGoldenTest, CountryScreenWithItsOfficers) {
    joinCountry(1);
    com::varn::data::function::FunctionManager::instance().OnFunction(90101);
    app->stepFrames(2);
    // The chancellor, type 2, is left vacant with user id 0, so the picture also covers an empty
    // seat. The 7 passed for Wei overrides the default of 5 and appears in the county count.
    auto list = countries({country(1, {officer(0, 9, "曹操", 0, 2), officer(1, 21, "甄姬"), officer(2, 0, ""),
                                       officer(3, 31, "许褚"), officer(3, 32, "典韦")}, 7),
                           country(2, {officer(0, 41, "刘备")}), country(3, {officer(0, 51, "孙权")})});
    list->setVoteMsg("国王选举将于3日后结束");
    receive(203, list);
    // The texts and the picture are checked only after 1.5 seconds, so they show the screen once
    // it has come to rest.
    app->advance(1.5);
    expectDrawn({"国家", "曹操", "甄姬", "典韦", "拥有州郡：7", "在位天数:10", "膜拜", "国战"});
    EXPECT_EQ(compareWithGolden(app->app(), golden("country.png")), "");
}

TEST_F(CountryGoldenTest, ElectionWithTwoCandidates) {
    joinCountry(2);
    auto votes = std::make_shared<country_msg::ClanVoteListResponse>();
    // The first candidate's 12 votes give the 62 of weekly contribution expected below. The second
    // candidate is the player.
    votes->setOfficerList(std::make_shared<std::vector<std::shared_ptr<country_msg::ClanOfficerResponse>>>(
        std::vector<std::shared_ptr<country_msg::ClanOfficerResponse>>{officer(0, 11, "诸葛亮", 12), officer(0, kMe, "林云飞", 3)}));
    receive(206, votes);
    app->advance(1.5);
    expectDrawn({"蜀王选举", "诸葛亮", "林云飞", "12", "选我可获得100贡献", "本周贡献62", "投票", "虚位以待"});
    EXPECT_EQ(compareWithGolden(app->app(), golden("election.png")), "");
}

}  // namespace
}  // namespace tk::test
