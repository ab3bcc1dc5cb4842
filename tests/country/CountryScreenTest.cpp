// The country screen: the page shown first, the card with its seats and figures, a lone
// country record merged into the list, the worship button and its single request, the seat
// taps of a king and of others, the appointment input, paging and the function buttons.

#include "CountryFixture.h"

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "country/CountryViewer.h"
#include "framework/dialog/DialogManager.h"
#include "platform/core/Message.h"

namespace tk::test {
namespace {

using com::varn::country::CountryDetail;
using com::varn::country::CountryInfo;
using com::varn::country::CountryInput;
using com::varn::country::CountryMenu;
using com::varn::country::CountryPlayer;
using com::varn::country::CountryViewer;
using com::varn::manager::dialog::DialogManager;

class CountryScreenTest : public CountryTest {
protected:
    // The dialog manager is a singleton. It is reset before the environment is set, and again in
    // TearDown, so that dialogs from one test don't count in the next one's items().
    void SetUp() override {
        CountryTest::SetUp();
        DialogManager::reset();
        auto dialogs = std::make_shared<com::varn::manager::dialog::DialogEnvironment>();
        dialogs->setSkipDialog(true);
        DialogManager::instance().setEnvironment(dialogs);
    }
    void TearDown() override {
        DialogManager::reset();
        CountryTest::TearDown();
    }
    // The country is set before the function is called, because a player without one would be led
    // to the entrance. Returns null when the country screen did not open.
    CountryDetail* open(int own) {
        joinCountry(own);
        com::varn::data::function::FunctionManager::instance().OnFunction(90101);
        app->stepFrames(2);
        auto* s = screen<CountryViewer>(screens::kCountry);
        return s ? s->countryDetail() : nullptr;
    }
    // Wei with a king, a queen and two lower officers; Shu and Wu with a king each.
    static std::shared_ptr<country_msg::ClanListResponse> three(int weiKing = 9, bool worshipped = false) {
        // A weiKing of 0 leaves the throne vacant, and kMe puts the player on it. The skins 12 and
        // 0 lie beyond either end of the valid range, for the clamping test.
        return countries({country(1, {officer(0, weiKing, "曹操", 0, 12), officer(1, 21, "甄姬"), officer(2, 0, ""),
                                      officer(3, 31, "许褚", 0, 0), officer(3, 32, "典韦")}),
                          country(2, {officer(0, 41, "刘备")}), country(3, {officer(0, 51, "孙权")})},
                         worshipped);
    }
    // A reference to no object counts as not shown.
    static bool shown(const platform::NodeRef& n) { return n.get() && n.get()->activeSelf(); }
    // Longer than a page turn takes: the paging test finds the lock released after it.
    void settle() { app->advance(1.2); }
};

TEST_F(CountryScreenTest, OpeningAsksForTheListAndShowsTheRightPageFirst) {
    // Set to a country other than the player's, so that the overwrite by opening can be seen.
    GameCache::tempCountryId = 3;
    CountryDetail* d = open(2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(clanRequests(), (std::vector<std::tuple<int, int, std::string, std::string>>{{0, 2, "-", "-"}}));
    EXPECT_EQ(GameCache::tempCountryId, 2) << "opening overwrites the country last asked for";
    struct Case {
        int own, temp;
        bool worldMap;
        int page;
    };
    // One open screen runs through all cases, so their order matters. The player's own country
    // beats temp (2 over 3 gives page 1), temp counts when there is no own country, and the world
    // map flag lets temp win over it. The last case matches nothing and keeps page 2 from the case
    // before.
    for (const Case c : {Case{2, 3, false, 1}, Case{0, 3, false, 2}, Case{1, 3, true, 2}, Case{0, 0, false, 2}}) {
        // Labels a failure by country and flag; the third case reads 11.
        SCOPED_TRACE(c.own * 10 + c.worldMap);
        joinCountry(c.own);
        GameCache::tempCountryId = c.temp;
        GameCache::IsWorldMap = c.worldMap;
        receive(203, three());
        EXPECT_EQ(d->page, c.page) << "no match keeps the page";
        EXPECT_EQ(d->currentCountry()->Response()->Clan_id(), c.page + 1);
    }
    // The flag is static and would otherwise change the first page in later tests.
    GameCache::IsWorldMap = false;
}

TEST_F(CountryScreenTest, TheCardSeatsOfficersByTypeWithClampedSkinsAndALoneRecordMergesIntoTheList) {
    CountryDetail* d = open(1);
    ASSERT_NE(d, nullptr);
    receive(203, three());
    settle();
    CountryInfo& card = *d->currentCountry();
    EXPECT_EQ(card.countryNum->text, "拥有州郡：5");
    EXPECT_EQ(card.labelCountryData->text, "在位天数:10");
    EXPECT_EQ(card.spriteBanner->spriteName, "10");
    EXPECT_EQ(card.playerGuoWang->labelName1->text, "曹操");
    EXPECT_EQ(card.playerWangHou->labelName1->text, "甄姬");
    // The chancellor in three() has user id 0, so the seat exists but counts as vacant and shows
    // the picture for an empty seat.
    EXPECT_FALSE(card.playerChengXiang->held());
    EXPECT_EQ(card.playerChengXiang->spritePlayer->spriteName, "17");
    // Officers of type 3 fill the lower seats in list order; the second of them lands in
    // players[1].
    EXPECT_EQ(card.players[1]->labelName1->text, "典韦");
    EXPECT_FALSE(card.players[2]->node().activeSelf()) << "only as many lower seats as officers";
    EXPECT_FLOAT_EQ(card.players[1]->spritePlayer->node().localEulerAngles().y, 180.f);
    EXPECT_TRUE(shown(card.playerGuoWang->objEffect));
    struct Skin {
        CountryPlayer* seat;
        int texture;
    };
    // Skins are held within 1 to 8: the king's 12 becomes 8 and the first lower officer's 0
    // becomes 1.
    for (const Skin s : {Skin{card.playerGuoWang.get(), 8}, Skin{card.players[0].get(), 1}}) {
        auto* figure = s.seat->figure();
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->_Host(), nullptr);
        EXPECT_EQ(figure->_Host()->_Data()->TextureIndex, s.texture);
    }

    auto lone = country(1, {}, 9);
    // Null list and cleared flag together make a record that says nothing about officers;
    // country() on its own would send an empty list.
    lone->setOfficerList(nullptr);
    lone->__isset.officerList = false;
    lone->setRule_days(11);
    receive(201, lone);
    EXPECT_EQ(card.labelCountryData->text, "在位天数:11");
    EXPECT_EQ(card.countryNum->text, "拥有州郡：9") << "a lone record's county count is the newer one";
    settle();
    EXPECT_EQ(card.playerGuoWang->labelName1->text, "曹操") << "a record without officers keeps them";
    // Ids 7 and 0 match no country in the list, so these records are dropped and not appended, and
    // the size stays 3.
    receive(201, country(7, {}));
    receive(201, country(0, {}));
    EXPECT_EQ(d->clanList()->ClanList()->size(), 3u);
}

TEST_F(CountryScreenTest, WorshipShowsOnlyForASubjectOfAHeldThroneAndGoesAtOnceUntilAListSaysItIsDueAgain) {
    struct Case {
        int own, king;
        bool worshipped, button;
    };
    // The button needs all of these at once: the page of the player's own country, a king on the
    // throne, a king who isn't the player, and no worship done yet. Each case after the first
    // breaks one of them.
    for (const Case c : {Case{1, 9, false, true}, Case{2, 9, false, false}, Case{1, kMe, false, false},
                         Case{1, 0, false, false}, Case{1, 9, true, false}}) {
        SCOPED_TRACE(c.own * 1000 + c.king + c.worshipped);
        CountryDetail* d = open(c.own);
        ASSERT_NE(d, nullptr);
        GameCache::tempCountryId = 1;
        receive(203, three(c.king, c.worshipped));
        // A member of Shu starts on page 1; OnCountry(1) goes one page back, to Wei, where the
        // player is no subject.
        if (c.own == 2) d->OnCountry(1), settle();
        EXPECT_EQ(shown(d->functionButtons[2]), c.button);
        // The screen is removed and the frames run out, so the next case opens a new one with
        // fresh buttons.
        sm->RemoveScene(screens::kCountry);
        app->stepFrames(3);
    }
    CountryDetail* d = open(1);
    receive(203, three());
    // Drops the list request sent on opening, so that only the worship is counted below.
    clanRequests();
    // Two taps give one request. The list's worship flag is set on the client as the first goes
    // out, without waiting for an answer.
    d->OnOperation(3);
    d->OnOperation(3);
    EXPECT_EQ(clanRequests(), (std::vector<std::tuple<int, int, std::string, std::string>>{{2, 1, "-", "-"}}));
    EXPECT_FALSE(shown(d->functionButtons[2])) << "the button goes as the worship goes out";
    EXPECT_TRUE(d->clanList()->IsWorship());
    d->OnCountry(1);
    settle();
    d->OnCountry(-1);
    settle();
    EXPECT_FALSE(shown(d->functionButtons[2])) << "and stays away on the page shown again";
    receive(203, three(9, true));
    EXPECT_FALSE(shown(d->functionButtons[2]));
    // The flag set on the client holds until a full list says otherwise; only this one, with
    // worshipped false, brings the button back.
    receive(203, three(9, false));
    EXPECT_TRUE(shown(d->functionButtons[2]));
}

TEST_F(CountryScreenTest, OnlyTheKingAppointsOnTheQueenAndChancellorSeats) {
    CountryDetail* d = open(1);
    // The player now sits on Wei's throne.
    receive(203, three(kMe));
    settle();
    CountryInfo& card = *d->currentCountry();
    card.playerGuoWang->OnSelection();
    EXPECT_EQ(sm->getSceneViewer(screens::kPlayerViewer), nullptr) << "one's own seat does nothing";

    // The chancellor's seat is vacant, so the king's tap leads straight to the name input, which
    // hangs under the detail and not under the seat.
    card.playerChengXiang->OnSelection();
    auto* input = d->node().getComponentInChildren<CountryInput>(true);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->labelTitle->text, "请在下面输入您心目中丞相的姓名");
    EXPECT_EQ(input->inputTxt->maxChars, 6);
    input->inputTxt->setText("荀彧");
    clanRequests();
    input->OnAffect();
    app->advance(0.5);
    // Request type 5 names the appointee by user name and leaves the clan id at 0. The half second
    // before this check gives the input time to go away.
    EXPECT_EQ(clanRequests(), (std::vector<std::tuple<int, int, std::string, std::string>>{{5, 0, "荀彧", "-"}}));
    EXPECT_EQ(d->node().getComponentInChildren<CountryInput>(true), nullptr);

    // The queen's seat is held, so the king gets a menu under the seat itself instead of the name
    // input.
    card.playerWangHou->OnSelection();
    auto* menu = card.playerWangHou->node().getComponentInChildren<CountryMenu>(true);
    ASSERT_NE(menu, nullptr);
    menu->OnCountryOperation(2);
    EXPECT_EQ(clanRequests(), (std::vector<std::tuple<int, int, std::string, std::string>>{{4, 1, "-", "-"}}));
    app->stepFrames(2);
    EXPECT_EQ(card.playerWangHou->node().getComponentInChildren<CountryMenu>(true), nullptr);

    // A new list puts user 9 on the throne. The player becomes a subject, and the same two taps
    // must now give other results.
    receive(203, three(9));
    settle();
    card.playerChengXiang->OnSelection();
    EXPECT_EQ(d->node().getComponentInChildren<CountryInput>(true), nullptr) << "a subject's tap on an empty seat";
    card.playerWangHou->OnSelection();
    app->stepFrames(2);
    EXPECT_EQ(card.playerWangHou->node().getComponentInChildren<CountryMenu>(true), nullptr);
    EXPECT_NE(sm->getSceneViewer(screens::kPlayerViewer), nullptr) << "a subject looks at the holder";
}

TEST_F(CountryScreenTest, PagingWrapsIsLockedWhileTurningAndTheButtonsFollowThePage) {
    CountryDetail* d = open(1);
    receive(203, three());
    clanRequests();
    // Going back from page 0 wraps to 2. The page number changes at once, while the lock stays on
    // until the turn is over.
    d->OnCountry(1);
    EXPECT_EQ(d->page, 2);
    // A page change asked for during the turn is dropped, not kept for later: once settled, the
    // screen still shows country 3.
    d->OnCountry(2);
    d->OnOperation(2);
    EXPECT_EQ(d->page, 2) << "locked while the page turns";
    settle();
    EXPECT_FALSE(d->viewLock);
    EXPECT_EQ(d->currentCountry()->Response()->Clan_id(), 3);
    // The first button follows the page: on another country's page it offers changing country, on
    // the player's own it offers the war.
    EXPECT_EQ(d->labelFightName->text, "转国");
    // Going forward from page 2 wraps to 0; the next step forward ends on Shu, page 1.
    d->OnCountry(2);
    settle();
    EXPECT_EQ(d->page, 0);
    EXPECT_EQ(d->labelFightName->text, "国战");
    d->OnCountry(2);
    settle();

    // On Shu's page the first operation only asks, naming the country to move to. SendRequest
    // stands for the player's consent.
    d->OnOperation(1);
    ASSERT_EQ(DialogManager::instance().items().size(), 1u);
    EXPECT_EQ(DialogManager::instance().items()[0]->content, "你确定要转投蜀吗？转国会清空你的贡献！");
    d->SendRequest();
    d->OnOperation(5);
    // Exactly two requests, so the dialog alone sent none: type 7 for the move and type 8 for
    // operation 5, both with the id of the page's country.
    EXPECT_EQ(clanRequests(), (std::vector<std::tuple<int, int, std::string, std::string>>{{7, 2, "-", "-"}, {8, 2, "-", "-"}}));
    d->OnOperation(2);
    // The arena message has id 93, which clanRequests() would discard, so the queue is read
    // directly. Its clan id is the shown country, 2, not the player's own, 1.
    const auto arena = sent();
    ASSERT_EQ(arena.size(), 1u);
    EXPECT_EQ(arena[0].first, 93);
    EXPECT_EQ(arena[0].second.value("type", -1), 0);
    EXPECT_EQ(arena[0].second.value("clan_id", -1), 2);
}

}  // namespace
}  // namespace tk::test
