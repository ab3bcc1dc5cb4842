// The ordnance hunting screen opened through the scene manager: its requests read back as the
// server reads them, its answers read back as what the player sees.

#include "OrdnanceFixture.h"

#include "framework/Logger.h"
#include "framework/dialog/TipScript.h"
#include "support/ShownTips.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "framework/LoadingViews.h"
#include "game/FunctionManager.h"
#include "items/WeiPaiViewScript.h"

namespace tk::test {
namespace {

using com::varn::items::WeiPaiViewScript;

// Name and icon follow from the index, so merchant 2 is 商人2 with icon 1003. The tests rely on this
// when they spell out expected texts.
std::shared_ptr<omsg::OrdnanceBusinessmanResponse> merchant(int index, bool light, int money = 1000) {
    auto m = std::make_shared<omsg::OrdnanceBusinessmanResponse>();
    m->setIndex(static_cast<std::uint8_t>(index));
    m->setMoney(money);
    m->setIsLight(light);
    m->setName("商人" + std::to_string(index));
    m->setIcon(1001 + index);
    return m;
}

class WeiPaiHuntTest : public OrdnanceTest {
protected:
    const std::string kScreen = "Manager/UI Root/WeiPaiView/";

    // The opening request is left unread here so that the first test can check it. Tests that look
    // at later requests call sent() first to empty the record.
    void SetUp() override {
        OrdnanceTest::SetUp();
        ASSERT_NE(sm->loadScene<WeiPaiViewScript>(screens::kWeiPaiViewScript), nullptr);
        app->stepFrames(3);
    }
    // Looked up afresh on each call and dereferenced without a check; the assertion in SetUp is
    // what guarantees that the screen exists.
    WeiPaiViewScript& screen() { return *sm->getSceneViewer<WeiPaiViewScript>(screens::kWeiPaiViewScript); }
    // A hunting state with all five merchants and the found pieces.
    void state(std::vector<std::shared_ptr<omsg::OrdnanceBagResponse>> found) {
        auto r = bagReply(1, std::move(found));
        auto merchants = std::make_shared<protocol::OrderedMap<std::uint8_t, std::shared_ptr<omsg::OrdnanceBusinessmanResponse>>>();
        // Only merchant 0 starts lit. The lighting tests count from this state.
        for (int k = 0; k < 5; ++k) merchants->insert_or_assign(static_cast<std::uint8_t>(k), merchant(k, k == 0));
        r->setOrdnanceBusinessman(merchants);
        screen().setResponse(r);
        // The frames let the replaced rows go and the new ones appear before a test reads the
        // grid.
        app->stepFrames(2);
    }
    static std::shared_ptr<omsg::OrdnanceBagResponse> found(int instance) {
        return piece({.instance = instance, .container = 1});
    }
    // Returns the visible pieces in grid order, which is how the tests check both what is listed
    // and in what sequence.
    std::vector<std::string> foundNames() {
        std::vector<std::string> out;
        platform::Node* grid = node(kScreen + "Found/Grid");
        for (std::size_t i = 0; grid && i < grid->childCount(); ++i) {
            platform::Node* c = grid->child(i);
            // A destroyed row can still be a child of the grid for a while, so rows that are
            // hidden or being destroyed are left out of the count.
            if (!c->activeSelf() || c->isDestroying()) continue;
            auto* name = c->find("Name");
            // A row without a Name node still adds an empty entry, so the length of the result
            // stays the number of visible rows.
            out.push_back(name ? name->getComponent<platform::ui::Label>()->text : "");
        }
        return out;
    }
    std::vector<bool> litMerchants() {
        std::vector<bool> out;
        for (int k = 0; k < 5; ++k)
            out.push_back(node(kScreen + "Merchants/Merchant" + std::to_string(k))
                              ->getComponent<com::varn::items::WeiPaiShangRenInfoScript>()
                              ->lit());
        return out;
    }
    // True means that all three hunt buttons are free, while false only proves that at least one
    // of them is locked.
    bool huntButtonsEnabled() {
        for (int i : {2, 3, 4})
            if (!node(kScreen + "Operations/Hunt" + std::to_string(i))
                     ->getComponent<com::varn::manager::UIButtonEventScript>()
                     ->enabled())
                return false;
        return true;
    }
};

TEST_F(WeiPaiHuntTest, OpensAskingForTheHuntingStateAndDrawsItsMerchantsAndFinds) {
    EXPECT_EQ(sent(), (std::vector<SentRequest>{bagRequest(1, 0)}));
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::money, 1234567);
    // Set before the state arrives; the Summon button checked at the end of this state depends on
    // it.
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::isSummonZhang,
                                                                  std::uint8_t{1});
    state({found(1), found(2), found(3)});
    EXPECT_EQ(text(kScreen + "Merchants/Merchant2/Name"), "商人2");
    EXPECT_EQ(text(kScreen + "Merchants/Merchant2/Money"), "1000");
    // Merchant 2 was given icon 1001 + 2, so 1003 has to appear somewhere in the sprite name.
    EXPECT_EQ(spriteName(kScreen + "Merchants/Merchant2/Icon").find("1003") != std::string::npos, true);
    EXPECT_EQ(litMerchants(), (std::vector<bool>{true, false, false, false, false}));
    // Without pictures the merchant who can be sent out still reads apart by his name.
    const auto nameColour = [&](int k) {
        return node(kScreen + "Merchants/Merchant" + std::to_string(k) + "/Name")->getComponent<platform::ui::Label>()->color;
    };
    EXPECT_NE(nameColour(0), nameColour(1));
    // Merchants 1 and 4 are both unlit and must share a colour, which shows that the difference
    // above comes from the light and not from the position.
    EXPECT_EQ(nameColour(1), nameColour(4));
    EXPECT_EQ(foundNames(), (std::vector<std::string>{"军械1", "军械2", "军械3"}));
    // The found list hides the level.
    EXPECT_FALSE(node(kScreen + "Found/Grid")->child(0)->find("Level")->activeSelf());
    EXPECT_NE(text(kScreen + "Purse/Money"), "1234567");  // abbreviated past 999999
    EXPECT_TRUE(active(kScreen + "Summon"));

    // A second state replaces every found piece.
    state({found(7)});
    EXPECT_EQ(foundNames(), (std::vector<std::string>{"军械7"}));
}

TEST_F(WeiPaiHuntTest, ButtonsSendTheirOperations) {
    state({found(4)});
    // Empties the record of the opening request so that the next check sees only the two taps.
    sent();
    tap(kScreen + "Merchants/Merchant2");
    tap(kScreen + "Found/Grid/" + node(kScreen + "Found/Grid")->child(0)->name());
    // A tap on a merchant sends operation 0 with his index, and a tap on a found piece sends
    // operation 1 with its instance.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(0, 2), ordnanceRequest(1, 0, 4)}));

    struct Case {
        int index;
        bool automatic;
        std::vector<SentRequest> wire;
    };
    // For buttons 2 to 4 the operation sent is the index plus one, so 3 sends 4. The trailing true
    // in that case is the automatic flag, expected because the toggle is on. Indexes 0 and 6 send
    // nothing.
    for (const Case& c : std::vector<Case>{{2, false, {ordnanceRequest(3)}},
                                           {3, true, {ordnanceRequest(4, 0, 0, 0, 0, true)}},
                                           {4, false, {ordnanceRequest(5)}},
                                           {0, false, {}},
                                           {6, false, {}}}) {
        node(kScreen + "Auto/On")->setActive(c.automatic);
        // Called directly instead of tapped, so that indexes outside the hunt buttons can be tried
        // as well.
        screen().OnPressWeiPaiOperation(c.index);
        EXPECT_EQ(sent(), c.wire) << c.index;
        if (c.index >= 2 && c.index <= 4) {
            // The hunt button rests for two seconds.
            auto* b = node(kScreen + "Operations/Hunt" + std::to_string(c.index))
                          ->getComponent<com::varn::manager::UIButtonEventScript>();
            EXPECT_FALSE(b->enabled()) << c.index;
            // Just past the two seconds, so the check does not sit on the very moment the button
            // comes back.
            app->advance(2.1);
            EXPECT_TRUE(b->enabled()) << c.index;
        }
    }
    // The toggle flips the automatic synthesis of a pick-up.
    node(kScreen + "Auto/On")->setActive(false);
    // The toggle was switched off explicitly above because the loop leaves it as its last case set
    // it; one tap must then turn it on.
    tap(kScreen + "Auto");
    EXPECT_TRUE(node(kScreen + "Auto/On")->activeSelf());
}

TEST_F(WeiPaiHuntTest, SummonStopsAtSixteenFoundPieces) {
    std::vector<std::shared_ptr<omsg::OrdnanceBagResponse>> pieces;
    // Fifteen pieces is the last count at which a summon still goes out.
    for (int i = 1; i <= 15; ++i) pieces.push_back(found(i));
    state(pieces);
    sent();
    screen().OnPressZhaoHuan();
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(9, 3)}));
    // The sixteenth piece comes as a single arrival and not with a full state, so the limit has to
    // count pieces added later too.
    screen().AddOrdnanceBagResponse(found(16));
    app->stepFrames(1);
    screen().OnPressZhaoHuan();
    // At sixteen the press is answered on the client: no request leaves, and the tip from dict
    // 10576 appears instead.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(messages->messages.back(), dict(10576));
}

TEST_F(WeiPaiHuntTest, TheAutomaticHuntOpensUnlessLevelAndVipAreBothShort) {
    auto& rules = com::varn::data::rule::RuleManager::instance();
    auto& players = com::varn::data::cache::PlayerManager::instance();
    struct Case {
        const char* what;
        bool extras;
        int level, vip;
        bool opens;
    };
    // The limits are level 30 and vip 3, and reaching either one exactly is enough. Level 29 with
    // vip 2 misses both and is refused, while level 10 with vip 3 opens. Without the extras there
    // is no limit, so level 1 opens too.
    for (const Case& c : std::vector<Case>{{"level and vip short", true, 29, 2, false},
                                           {"vip enough", true, 10, 3, true},
                                           {"level enough", true, 30, 0, true},
                                           {"no rule extras", false, 1, 0, true}}) {
        // Emptied on every turn, otherwise the last case would still find the limits of the one
        // before it.
        rules.extraData = {};
        if (c.extras) {
            // Entry 5 holds the level, entry 6 the vip level and entry 7 the text shown on
            // refusal.
            rules.extraData.insert_or_assign(5, "30");
            rules.extraData.insert_or_assign(6, "3");
            rules.extraData.insert_or_assign(7, "等级不足");
        }
        players.setPlayerLevel(c.level);
        players.setVipLevel(c.vip);
        messages->messages.clear();
        screen().OnPressWeiPaiOperation(5);
        app->stepFrames(2);
        EXPECT_EQ(sm->getSceneViewer(screens::kWaiPaiItemScreen) != nullptr, c.opens) << c.what;
        EXPECT_EQ(messages->messages, c.opens ? std::vector<std::string>{} : std::vector<std::string>{"等级不足"}) << c.what;
        // The opened screen is removed and given frames to go, so the lookup in the next case
        // cannot find this one's.
        sm->RemoveScene(screens::kWaiPaiItemScreen);
        app->stepFrames(2);
    }
}

TEST_F(WeiPaiHuntTest, MerchantsLightFromTheAnswersAndTheirMessagesAreQueuedOnce) {
    state({});
    screen().UpdateOrdnanceBusinessmanResponse(merchant(3, true));
    // An update for a single merchant changes only him: merchant 0 keeps the light he had from the
    // state.
    EXPECT_EQ(litMerchants(), (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(text(kScreen + "Merchants/Merchant3/Name"), "商人3");

    auto p = found(5);
    // The keys decide who is lit, not the values: merchant 2 is expected to light although his
    // entry is false. Merchant 3 is absent from the map and goes dark.
    p->setOrdnanceBusinessman(std::make_shared<protocol::OrderedMap<std::uint8_t, bool>>(
        protocol::OrderedMap<std::uint8_t, bool>{{0, true}, {2, false}}));
    screen().AddOrdnanceBagResponse(p);
    EXPECT_EQ(litMerchants(), (std::vector<bool>{true, false, true, false, false}));
    p = found(6);
    p->setOrdnanceBusinessman(std::make_shared<protocol::OrderedMap<std::uint8_t, bool>>(
        protocol::OrderedMap<std::uint8_t, bool>{{3, false}}));
    screen().AddOrdnanceBagResponse(p);
    // Merchant 0 is expected to stay lit although this map leaves him out, while 2 goes dark and 3
    // lights again.
    EXPECT_EQ(litMerchants(), (std::vector<bool>{true, false, false, true, false}));

    // Each arrival queues only its own message; the message button shows the whole history,
    // message i in the screen's tip slot i.
    app->advance(3.0);  // the first merchant's tip has come and gone
    // Asserted because a tip still on screen would be mixed into the lists read below.
    ASSERT_TRUE(shownTips(screen()).empty());
    const std::string first = com::varn::manager::compositeFormat(dict(10574), {"商人3"});
    const std::string second = com::varn::manager::compositeFormat(dict(10574), {"商人1"});
    screen().UpdateOrdnanceBusinessmanResponse(merchant(1, true));
    // This piece carries no merchants, so it must not bring back the earlier message or add one of
    // its own.
    screen().AddOrdnanceBagResponse(found(8));
    EXPECT_EQ(shownTipTexts(screen()), std::vector<std::string>{second});
    app->advance(3.0);
    screen().OnMessageTips();
    const auto shown = shownTips(screen());
    // Two messages in all: lights that came with the opening state or with a found piece leave no
    // entry. Only the single updates for merchants 3 and 1 do, oldest first.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].index, 0);
    EXPECT_EQ(shown[0].text, first);
    EXPECT_EQ(shown[1].index, 1);
    EXPECT_EQ(shown[1].text, second);
}

TEST_F(WeiPaiHuntTest, APickedUpPieceFliesToTheArmouryAndASoldOneFloatsItsPrice) {
    state({found(1), found(2), found(3)});
    // Instance 9 matches none of the three pieces, and such a deletion has to leave the list as it
    // is.
    screen().DelPlayerOrdnanceResponse(deletion(9, 1, 0, true), true, false);  // not on the list
    EXPECT_EQ(foundNames().size(), 3u);

    screen().DelPlayerOrdnanceResponse(deletion(1, 1, 0, true), true, false);
    // The picked-up piece now hangs directly under the screen and no longer in the grid, under a
    // name built from its instance.
    platform::Node* flying = node(kScreen + "WeiPaiFound-1");
    ASSERT_NE(flying, nullptr);
    // Checked at 0.3 seconds, while the flight is still under way, and again after 0.7 seconds and
    // two frames, when the node must be gone.
    app->advance(0.3);
    EXPECT_NE(node(kScreen + "WeiPaiFound-1"), nullptr);
    app->advance(0.4);
    app->stepFrames(2);
    EXPECT_EQ(node(kScreen + "WeiPaiFound-1"), nullptr);

    // The last deletion argument that was true for the pick-up is false here, and the piece is
    // sold: it leaves the list and a price appears.
    screen().DelPlayerOrdnanceResponse(deletion(2, 1, 0, false), true, false);
    app->stepFrames(2);
    EXPECT_EQ(foundNames(), (std::vector<std::string>{"军械3"}));
    platform::Node* prices = node(kScreen + "Found/Prices");
    // Exactly one price shows that the earlier pick-up did not produce one.
    ASSERT_EQ(prices->childCount(), 1u);
    EXPECT_EQ(prices->child(0)->find("Text")->getComponent<platform::ui::Label>()->text,
              com::varn::manager::compositeFormat(dict(10575), {"200"}));
}

TEST_F(WeiPaiHuntTest, OneKeyResultsArriveOnePieceATenthOfASecondWithTheButtonsLocked) {
    state({});
    auto result = std::make_shared<omsg::PlayerYiJianOrdnanceBagResponse>();
    result->setPlayerOrdnanceBag(std::make_shared<std::vector<std::shared_ptr<omsg::OrdnanceBagResponse>>>(
        std::vector<std::shared_ptr<omsg::OrdnanceBagResponse>>{found(1), found(2), found(3)}));
    screen().setYiJianReResponse(result);
    // The lock takes hold as soon as the result is set, before the first piece has arrived.
    EXPECT_FALSE(huntButtonsEnabled());
    EXPECT_TRUE(foundNames().empty());
    // The extra five milliseconds keep this and the following checks just behind each tenth: the
    // pieces arrive at 0.1, 0.2 and 0.3 seconds and are looked for at 0.105, 0.205 and 0.305.
    app->advance(0.105);
    EXPECT_EQ(foundNames().size(), 1u);
    // A picked-up batch while the results drain joins the same drain.
    auto batch = std::make_shared<omsg::ListDeletePlayerOrdnanceResponse>();
    batch->setContainerType(1);
    batch->setListOrdnance(std::make_shared<std::vector<std::shared_ptr<omsg::DeletePlayerOrdnanceResponse>>>(
        std::vector<std::shared_ptr<omsg::DeletePlayerOrdnanceResponse>>{deletion(1, 1, 0, true)}));
    screen().setDelListResponse(batch);
    app->advance(0.1);
    // Two names mean that piece 1 is still listed: its removal waits until the remaining finds are
    // in, which puts it at 0.4 seconds.
    EXPECT_EQ(foundNames().size(), 2u);
    EXPECT_FALSE(huntButtonsEnabled());
    app->advance(0.1);
    app->advance(0.1);  // the picked-up piece leaves
    // The removal itself does not unlock the buttons; they come back one tick later, when nothing
    // is left to drain.
    EXPECT_FALSE(huntButtonsEnabled());
    app->advance(0.1);  // both queues empty: unlocked
    EXPECT_TRUE(huntButtonsEnabled());
    // Leaves time for the picked-up piece to finish its flight before the final list is read.
    app->advance(1.0);
    EXPECT_EQ(foundNames(), (std::vector<std::string>{"军械2", "军械3"}));

    // An answer without pieces locks nothing.
    screen().setYiJianReResponse(nullptr);
    screen().setYiJianReResponse(std::make_shared<omsg::PlayerYiJianOrdnanceBagResponse>());
    // Both a null answer and one without a list must be accepted, with the hunt buttons left as
    // they were.
    EXPECT_TRUE(huntButtonsEnabled());
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

// Unlike the fixture above, this one does not load the hunting screen, since the test has to reach
// it through the function table.
class WeiPaiHuntHudTest : public OrdnanceTest {
protected:
    void SetUp() override {
        OrdnanceTest::SetUp();
        // A screen id below the game screens opens behind the loading screen.
        com::varn::manager::registerLoadingClasses(app->classes());
    }
};

TEST_F(WeiPaiHuntHudTest, TheBuiltInFunctionRowOpensTheHuntingScreen) {
    // The reset comes before the reference is taken, so the manager starts without rows from other
    // tests and reads the table from the source set below.
    com::varn::data::function::FunctionManager::resetInstance();
    auto& functions = com::varn::data::function::FunctionManager::instance();
    // The table the client ships.
    functions.setTextSource([]() -> std::optional<std::string> {
        auto bytes = com::oru::manager::DataSources::Instance().builtinBytes("json/Functions");
        // Without the built-in table the source yields no text, and the lookup below fails instead
        // of reading through a null pointer.
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    });
    EXPECT_NE(functions.getFunction(screens::kWeiPaiViewScript), nullptr);
    // The row's event and the scene it leads to carry the same id, which is why one constant
    // serves as function, event and screen below.
    EXPECT_EQ(functions.getSceneIdByEvent(screens::kWeiPaiViewScript), screens::kWeiPaiViewScript);
    functions.OnFunction(screens::kWeiPaiViewScript);
    // The screen does not appear at once because it opens behind the loading screen. The loop
    // waits up to 60 steps of 0.1 seconds, six seconds in all, and stops as soon as the screen is
    // there.
    for (int i = 0; i < 60 && !sm->getSceneViewer(screens::kWeiPaiViewScript); ++i) app->advance(0.1);
    ASSERT_NE(sm->getSceneViewer<com::varn::items::WeiPaiViewScript>(screens::kWeiPaiViewScript), nullptr);
    app->stepFrames(3);
    // Opened this way, the screen must ask for the same hunting state as when it is loaded
    // directly, and only once.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{bagRequest(1, 0)}));
}

}  // namespace
}  // namespace tk::test
