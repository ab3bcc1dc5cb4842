// The king election: opened from the country screen's election button through the server's
// answer, candidates updated in place by user id with one animation per vote gained, the hints
// at the empty places, the own declaration editor, and the vote and declaration on the wire.

#include "CountryFixture.h"

#include "country/CountryElection.h"
#include "country/CountryViewer.h"
#include "platform/core/Message.h"

namespace tk::test {
namespace {

using com::varn::country::CountryElectionPlayer;
using com::varn::country::CountryElectionViewer;
using com::varn::country::CountryViewer;

// The voted flag belongs to the whole list, not to a candidate, so it affects every entry's
// button.
std::shared_ptr<country_msg::ClanVoteListResponse> election(std::vector<std::shared_ptr<country_msg::ClanOfficerResponse>> list,
                                                           bool voted = false) {
    auto r = std::make_shared<country_msg::ClanVoteListResponse>();
    r->setOfficerList(std::make_shared<std::vector<std::shared_ptr<country_msg::ClanOfficerResponse>>>(std::move(list)));
    r->setIsVote(voted);
    return r;
}

class CountryElectionTest : public CountryTest {
protected:
    CountryElectionViewer* open() {
        joinCountry(2);
        auto* main = sm->loadScene<CountryViewer>(screens::kCountry);
        app->stepFrames(2);
        receive(203, countries({country(1, {}), country(2, {}), country(3, {})}));
        // Operation 5 stands for the election button. The press alone only asks the server; the
        // screen opens with message 206 below.
        platform::sendMessage(main->countryDetail()->node(), "OnOperation", 5);
        // This empties the log as well, so the request a test finds after open() was sent by the
        // election screen itself.
        auto requests = clanRequests();
        EXPECT_EQ(requests.back(), std::make_tuple(8, 2, std::string("-"), std::string("-")));
        receive(206, election({officer(0, 11, "[ff0000]甲", 4)}));
        app->stepFrames(2);
        return screen<CountryElectionViewer>(screens::kCountryElectionViewer);
    }
    // The vote animations under a candidate that are still playing.
    static int animations(const CountryElectionPlayer& p) {
        // An animation that has ended may still be among the children while it is being destroyed,
        // so those are not counted.
        int n = 0;
        for (std::size_t i = 0; i < p.node().childCount(); ++i)
            if (p.node().child(i)->name() == "CountryVoteTip" && !p.node().child(i)->isDestroying()) ++n;
        return n;
    }
};

TEST_F(CountryElectionTest, CandidatesUpdateInPlaceAndEveryGainedVotePlaysOneAnimation) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(clanRequests(), (std::vector<std::tuple<int, int, std::string, std::string>>{{8, 2, "-", "-"}}))
        << "the screen asks for its own country's election when it starts";
    EXPECT_EQ(s->labelTitle->text, "蜀王选举");
    ASSERT_EQ(s->players().size(), 1u);
    // The reference stays good while the list grows, since players() holds pointers; its address
    // is compared later to prove that the view was kept.
    CountryElectionPlayer& first = *s->players()[0];
    EXPECT_EQ(first.labelPlayerName->text, "[ff0000]甲");
    EXPECT_FALSE(first.labelPlayerName->markup) << "a player's name is not read as mark-up";
    EXPECT_FALSE(first.labelDeclaration->markup);
    EXPECT_EQ(first.labelAward->text, "选我可获得100贡献");
    EXPECT_EQ(first.labelWeekResources->text, "本周贡献54");
    EXPECT_TRUE(s->labelTip[0]->node().activeSelf());
    EXPECT_TRUE(s->labelTip[1]->node().activeSelf());

    // Candidate 12 is listed first but 11 keeps place 0. Newcomers are added behind him in the
    // order of the list, so the own entry gets place 2 and stands at 2 * vX.
    receive(206, election({officer(0, 12, "乙", 1), officer(0, 11, "甲", 7), officer(0, kMe, "我", 0)}));
    ASSERT_EQ(s->players().size(), 3u);
    EXPECT_EQ(s->players()[0].get(), &first) << "the same candidate keeps his place";
    EXPECT_FALSE(s->labelTip[0]->node().activeSelf());
    EXPECT_FALSE(s->labelTip[1]->node().activeSelf());
    EXPECT_FLOAT_EQ(s->players()[2]->node().localPosition().x, 2 * s->vX);
    EXPECT_TRUE(s->players()[2]->inputEditor->editable) << "the own entry edits its declaration";
    EXPECT_FALSE(first.inputEditor->editable);
    EXPECT_TRUE(s->players()[2]->labelTip->node().activeSelf());

    EXPECT_EQ(animations(first), 0);
    std::vector<int> toPlay;
    // The votes rose from 4 to 7, so three animations are due, at 0.2, 0.4 and 0.6 s. The extra
    // 0.1 s puts the checks between them, at 0.3, 0.5, 0.7 and 0.9 s, where 2, 1, 0 and 0 are left
    // to play.
    app->advance(0.1);
    for (int i = 0; i < 4; ++i) {
        app->advance(0.2);
        toPlay.push_back(first.tipNum);
    }
    EXPECT_EQ(toPlay, (std::vector<int>{2, 1, 0, 0})) << "three votes gained, three animations 0.2 s apart";
    EXPECT_GT(animations(first), 0);

    app->advance(1);
    EXPECT_EQ(first.labelPlayerVote->node().getComponent<platform::ui::Label>()->text, "7") << "the votes count up";

    // The count falls from 7 to 5. The second that follows lets the earlier animations end, so any
    // still counted would be a new one.
    receive(206, election({officer(0, 11, "甲", 5)}));
    ASSERT_EQ(s->players().size(), 1u);
    app->advance(1);
    EXPECT_EQ(animations(first), 0) << "votes that went down play nothing";
}

TEST_F(CountryElectionTest, ACandidateTheListNoLongerHoldsLeavesAndTheOthersCloseUp) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    receive(206, election({officer(0, 11, "甲", 4), officer(0, 12, "乙", 2), officer(0, 13, "丙", 1)}));
    ASSERT_EQ(s->players().size(), 3u);
    CountryElectionPlayer* second = s->players()[1].get();
    CountryElectionPlayer* third = s->players()[2].get();

    // The first candidate is missing from this list. The other two keep their views and move up
    // one place each, from vX to 0 and from 2 * vX to vX.
    receive(206, election({officer(0, 12, "乙", 3), officer(0, 13, "丙", 1)}));
    app->stepFrames(1);
    ASSERT_EQ(s->players().size(), 2u) << "only the listed candidates are shown";
    EXPECT_EQ(s->players()[0].get(), second) << "a listed candidate keeps his view";
    EXPECT_EQ(s->players()[1].get(), third);
    EXPECT_FLOAT_EQ(second->node().localPosition().x, 0);
    EXPECT_FLOAT_EQ(third->node().localPosition().x, s->vX);

    // Nobody from the old list remains, so the row starts again at 0, and with one candidate the
    // hint at the empty place returns.
    receive(206, election({officer(0, 14, "丁", 0)}));
    app->stepFrames(1);
    ASSERT_EQ(s->players().size(), 1u);
    EXPECT_EQ(s->players()[0]->labelPlayerName->text, "丁");
    EXPECT_FLOAT_EQ(s->players()[0]->node().localPosition().x, 0);
    EXPECT_TRUE(s->labelTip[0]->node().activeSelf());
}

TEST_F(CountryElectionTest, OneVoteGoesOutForTheCandidateAndAfterVotingTheButtonsSendNothing) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    // Drops the request the screen sent when it started, so the comparison below holds just the
    // vote and the declaration.
    clanRequests();
    receive(206, election({officer(0, 11, "甲", 4), officer(0, kMe, "我", 0)}));
    s->players()[0]->OnVote();
    s->players()[1]->OnSubmit("为国尽忠");
    // Type 9 votes and carries the candidate's user id; type 10 sends the declaration with the
    // player's own id and the text in the last field.
    EXPECT_EQ(clanRequests(), (std::vector<std::tuple<int, int, std::string, std::string>>{{9, 11, "-", "-"}, {10, kMe, "-", "为国尽忠"}}));
    // Sending the vote doesn't change the button. Its caption follows the voted flag of the
    // server's next list.
    EXPECT_EQ(s->players()[0]->buttonVote->labelButtonName->text, "投票");

    receive(206, election({officer(0, 11, "甲", 5), officer(0, kMe, "我", 0)}, true));
    for (const auto& p : s->players()) {
        EXPECT_EQ(p->buttonVote->labelButtonName->text, "已投票");
        // OnVote is called directly, so the handler itself has to refuse after a vote, whatever
        // state the button is in.
        p->OnVote();
    }
    EXPECT_TRUE(clanRequests().empty());
}

}  // namespace
}  // namespace tk::test
