// The tavern: a stored hand redrawn without a query, start, turn-down and shuffle, the pick
// shown where the player touched, recruit and send-away with their guards, all on the wire.

#include "GeneralsFixture.h"

#include "data/cache/PlayerManager.h"
#include "data/tables/RuleManager.h"
#include "framework/widgets/GuideNotify.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "generals/GeneralRecruit.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/Recruitment.h"

namespace tk::test {
namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::rule::RuleManager;
using com::varn::generals::GeneralRecruitViewScript;
using com::varn::messages::PlayerRecruitGeneralResponse;

// Builds a hand of size cards with ids from 201 upward. Only index 3, general 204, gets
// generalType, so the parameter has no effect on hands of three cards or fewer. With chosen left
// at 0 the general id is not set at all. The refresh costs 2 or 20 gold, and the refresh label is
// checked against that 2.
std::shared_ptr<PlayerRecruitGeneralResponse> hand(int type, int state, int chosen = 0, int size = 5, int generalType = 1) {
    auto r = std::make_shared<PlayerRecruitGeneralResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    auto list = std::make_shared<std::vector<GeneralPtr>>();
    for (int i = 0; i < size; ++i) list->push_back(general(201 + i, 255, "", i == 3 ? generalType : 1));
    r->setGeneralList(list);
    r->setRecruit_state(static_cast<std::uint8_t>(state));
    if (chosen) r->setGeneralId(chosen);
    r->setRefresh_consume(2);
    r->setRefresh_gold(20);
    return r;
}

// An answer that names a general but carries no general list. A screen given one has to keep the
// cards it already holds, and a cache that stores one ends up without a hand.
std::shared_ptr<PlayerRecruitGeneralResponse> answer(int type, int chosen, int state) {
    auto r = std::make_shared<PlayerRecruitGeneralResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    r->setGeneralId(chosen);
    r->setRecruit_state(static_cast<std::uint8_t>(state));
    return r;
}

// A guide hook that remembers its id.
class RecordingHook : public platform::Component, public com::varn::manager::iGuideNotify {
    TK_MESSAGES(RecordingHook, platform::Component) {}

public:
    // Stays 0 until the guide calls, so a card that was never told can be distinguished from the
    // one that was.
    int id = 0;
    void CallbackNotify() override {}
    void setGuideId(int value) override { id = value; }
};

class TavernTest : public GeneralsTest {
protected:
    // The stored hand, the rules and the player's properties are static and outlive a test. They
    // are cleared here so that the next test does not open the tavern with this one's hand, gold
    // or roster limit.
    void TearDown() override {
        GameCache::RecruitGeneralList = nullptr;
        RuleManager::reset();
        PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }
    // Loads the tavern and lets 1.5 seconds pass before the test touches it. A failed load is only
    // recorded here and null is returned, so callers assert on the result before using it.
    GeneralRecruitViewScript* open() {
        auto* screen = sm->loadScene<GeneralRecruitViewScript>(screens::kGeneralRecruitViewScript);
        EXPECT_NE(screen, nullptr);
        app->advance(1.5);
        return screen;
    }
    // The ids in the order of the screen's list, so a comparison checks both which cards are left
    // and where they stand.
    static std::vector<int> shown(const GeneralRecruitViewScript& s) {
        std::vector<int> out;
        for (auto& c : s.generalList()) out.push_back(c->Response()->General_id());
        return out;
    }
};

TEST_F(TavernTest, StoredHandIsRedrawnWithoutAQuery) {
    struct Case {
        int state;
        std::vector<int> cards;
        bool picked;
    };
    // The general of generalId is the picked card in every state but 2, where his card is gone.
    for (const Case& c : {Case{1, {201, 202, 203, 204, 205}, true}, Case{2, {201, 202, 204, 205}, false},
                          Case{0, {201, 202, 203, 204, 205}, true}}) {
        // The chosen 203 is the third card. States 1 and 0 keep all five cards with 203 active;
        // state 2 leaves 201, 202, 204 and 205 and no active card.
        GameCache::RecruitGeneralList = hand(1, c.state, 203);
        auto* screen = open();
        ASSERT_NE(screen, nullptr);
        // sent() hands over the requests made since its last call, so an empty result here covers
        // the whole opening, and every later check starts from nothing.
        EXPECT_TRUE(sent().empty()) << c.state;
        ASSERT_EQ(shown(*screen), c.cards) << c.state;
        EXPECT_EQ(screen->activiteGeneral() != nullptr, c.picked) << c.state;
        if (c.picked && screen->activiteGeneral()) {
            EXPECT_TRUE(screen->activiteGeneral()->objFunctionButtons->activeSelf());
        }
        EXPECT_EQ(screen->buttonRecruit->enabled(), c.state == 0) << "start is over for this hand";
        EXPECT_FLOAT_EQ(screen->generalList()[1]->node().localPosition().x, screen->grid->cellWidth);
        EXPECT_EQ(screen->labelGeneralUpdateTip->text, "刷新需要2招募令");
        // The screen is removed and two frames run before the next state is stored, so each round
        // opens the tavern anew from its own hand.
        sm->RemoveScene(screens::kGeneralRecruitViewScript);
        app->stepFrames(2);
    }
    // Without a stored hand the same opening has to send exactly one query: type 0 with no general
    // named.
    GameCache::RecruitGeneralList = nullptr;
    ASSERT_NE(open(), nullptr);
    const auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 70);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 0, "general_id": 0, "use_type": 1})"));
}

TEST_F(TavernTest, ShuffledPickIsShownWhereThePlayerTouched) {
    GameCache::RecruitGeneralList = hand(1, 0);
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->generalList().size(), 5u);
    std::vector<RecordingHook*> hooks;
    // A hook sits on a card's node and travels with it, while the order of hooks stays that of the
    // hand before the shuffle. That is why the loop below finds the middle card by comparing nodes
    // and not by index.
    for (auto& c : screen->generalList()) hooks.push_back(&c->node().addComponent<RecordingHook>());
    screen->GeneralsOperation(2);
    screen->GeneralsOperation(2);  // once per hand
    app->advance(1.5);
    for (std::size_t i = 0; i < hooks.size(); ++i)
        if (&hooks[i]->node() == &screen->generalList()[2]->node()) {
            // The id goes to the card that lies at index 2 once the shuffle is over, wherever that
            // card began. Each other card must still read 0.
            EXPECT_EQ(hooks[i]->id, 60017214) << "the guide finds the middle card";
        } else {
            EXPECT_EQ(hooks[i]->id, 0);
        }
    EXPECT_FALSE(screen->shuffling());
    for (auto& c : screen->generalList()) EXPECT_FALSE(c->isOpen());
    // Reads the order back from the cache. If only the screen were shuffled, a tavern opened again
    // from the stored hand would show the cards in other places.
    std::vector<int> cached;
    for (const auto& g : *GameCache::RecruitGeneralList->GeneralList()) cached.push_back(g->General_id());
    EXPECT_EQ(cached, shown(*screen)) << "the stored hand follows the shuffle";
    // After the swaps a card's index, its place in the list and its position have to agree: the
    // card at index 3 stands at three cell widths.
    for (std::size_t i = 0; i < screen->generalList().size(); ++i) {
        EXPECT_EQ(screen->generalList()[i]->General_Index, static_cast<int>(i));
        EXPECT_FLOAT_EQ(screen->generalList()[i]->node().localPosition().x, screen->grid->cellWidth * static_cast<float>(i));
    }

    // The touch sends a type 2 request, but the general is settled by the answer. Slot 1 is
    // touched here and the answer names the general lying in slot 4, so the screen has to bring
    // that general to slot 1 before the cards open.
    screen->generalList()[1]->OnSelectionGeneral();
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second.value("type", -1), 2);
    const int chosen = screen->generalList()[4]->Response()->General_id();
    screen->setResponse(answer(2, chosen, 1));
    EXPECT_EQ(screen->generalList()[1]->Response()->General_id(), chosen) << "moved to the touched slot";
    app->advance(2);
    for (auto& c : screen->generalList()) EXPECT_TRUE(c->isOpen());
    // The lock is still held after all cards are open: the pick now waits for the player to
    // recruit or send away.
    EXPECT_TRUE(screen->viewLock);
}

// The stored offer is the dispatcher's latest answer of types 0 to 4: a pick answered without
// a hand leaves it without one, so the tavern opened again asks for the hand.
TEST_F(TavernTest, ReopenedAfterAPickAnsweredWithoutAHandTheTavernAsks) {
    auto& parser = app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
    // Answers go through the handler of row 147 and not straight to setResponse, because this test
    // needs both effects of an answer: the stored offer changes and the open tavern is told.
    auto receive = [&](std::shared_ptr<PlayerRecruitGeneralResponse> r) { com::varn::io::handlers::rows().at(147)(parser, r); };
    receive(hand(0, 0));
    EXPECT_EQ(sm->getSceneViewer(screens::kGeneralRecruitViewScript), nullptr) << "an answer never opens the tavern";
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(sent().empty()) << "the stored hand is drawn";
    screen->GeneralsOperation(2);
    app->advance(1.5);
    screen->generalList()[0]->OnSelectionGeneral();
    ASSERT_EQ(sent().size(), 1u);
    // The card at index 0 was touched and the answer names the general at index 3. The active card
    // must be the touched one, as in the shuffle test, though this answer came by way of the
    // handler.
    receive(answer(2, screen->generalList()[3]->Response()->General_id(), 1));
    EXPECT_EQ(screen->activiteGeneral(), screen->generalList()[0].get()) << "the tavern took the answer";
    EXPECT_EQ(GameCache::RecruitGeneralList->GeneralList(), nullptr) << "the stored offer is the answer";
    app->advance(2);
    sm->RemoveScene(screens::kGeneralRecruitViewScript);
    app->stepFrames(2);

    // The stored offer still exists but its list is null. The tavern must treat that like no offer
    // and send the opening query.
    ASSERT_NE(open(), nullptr);
    const auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 0, "general_id": 0, "use_type": 1})"));
}

// A short hand still turns down, shuffles and waits for a pick: one card swaps nothing, two
// gather on the last slot.
TEST_F(TavernTest, ShortHandsShuffleAndWaitForAPick) {
    for (int size : {1, 2, 3}) {
        GameCache::RecruitGeneralList = hand(1, 0, 0, size);
        auto* screen = open();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->generalList().size(), static_cast<std::size_t>(size));
        screen->GeneralsOperation(2);
        app->advance(1.5);
        EXPECT_FALSE(screen->shuffling()) << size;
        EXPECT_TRUE(screen->viewLock) << size;
        for (auto& c : screen->generalList()) EXPECT_FALSE(c->isOpen()) << size;
        // The last card is picked because it exists at each size; for a hand of one it is also the
        // first.
        screen->generalList().back()->OnSelectionGeneral();
        const auto got = sent();
        ASSERT_EQ(got.size(), 1u) << size;
        EXPECT_EQ(got[0].second.value("type", -1), 2) << size;
        sm->RemoveScene(screens::kGeneralRecruitViewScript);
        app->stepFrames(2);
    }
}

TEST_F(TavernTest, RecruitNeedsRoomAndStrongGeneralsAreNotSentAwayUnasked) {
    roster({general(1, 0), general(2, 255)});
    // State 1 with 204 chosen opens with that card already active, and 204 is the card that gets
    // type 4. So recruit and send-away can be tried at once, without a shuffle or a pick.
    GameCache::RecruitGeneralList = hand(1, 1, 204, 5, 4);
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->activiteGeneral(), nullptr);
    EXPECT_TRUE(screen->GeneralOperation(3)) << "a limit the server never told does not block";
    EXPECT_EQ(sent().size(), 1u);
    // The limit of 2 equals the two generals of the roster, so there is no room for a third.
    // Operation 3 must return false, send nothing and leave one message.
    PlayerManager::instance().SetProperty(Property::recruitGeneralSize, std::int32_t{2});
    MessageLog tips;
    // The log stands in for the dialog queue during this one call and is taken out again at once,
    // since it is a local object and the seam is static.
    SceneManager::dialogQueueSeam.install(&tips);
    EXPECT_FALSE(screen->GeneralOperation(3));
    SceneManager::dialogQueueSeam.reset();
    EXPECT_EQ(tips.messages.size(), 1u) << "the roster is full";
    EXPECT_FALSE(screen->GeneralOperation(4)) << "type 4 asks first";
    EXPECT_TRUE(sent().empty());

    // This is the send-away itself, without the question that operation 4 puts first for a type 4
    // general.
    screen->GeneralChongJun();
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 4, "general_id": 204, "use_type": 1})"));

    PlayerManager::instance().SetProperty(Property::recruitGeneralSize, std::int32_t{20});
    EXPECT_TRUE(screen->GeneralOperation(3));
    got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second.value("type", -1), 3);
    // The general joins the roster before the answer is shown, so the team label counts three: the
    // two from the start and 204. State 2 in the answer takes his card off the table.
    GeneralManager::instance().AddGeneral(general(204, 255));
    screen->setResponse(answer(3, 204, 2));
    EXPECT_EQ(shown(*screen), (std::vector<int>{201, 202, 203, 205}));
    EXPECT_EQ(screen->labelTeamNum->text, "3 / 20");
}

// Automatic mode: a full hand starts by itself, the pick is sent away and a new hand asked for,
// until the recruit money runs short (whichever payment is chosen) or the twentieth cycle ends.
TEST_F(TavernTest, AutomaticModeStopsOnRecruitMoneyOrAfterTwentyCycles) {
    auto& players = PlayerManager::instance();
    // Gold is plentiful for the whole test, so when the chain stops further down it cannot be for
    // lack of gold.
    players.SetProperty(Property::gold, std::int32_t{100000});
    players.SetProperty(Property::recruit_money, std::int32_t{100});
    GameCache::RecruitGeneralList = hand(1, 0);
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->mCheckYunBao->OnClick();  // refreshes paid in gold
    screen->OnAutoFight();
    EXPECT_EQ(screen->spriteAuto->spriteName, "10116");
    screen->GeneralsOperation(2);
    // One cycle: the shuffle's random pick, its answer, the send-away and the refresh it brings.
    auto cycle = [&](int n) {
        // Three seconds cover the turn-down, the shuffle and the automatic pick. The request
        // carries general id 0, since the answer decides who was picked, and use_type 2 from the
        // box ticked above.
        app->advance(3);
        auto got = sent();
        ASSERT_EQ(got.size(), 1u) << n;
        EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 2, "general_id": 0, "use_type": 2})")) << n;
        const int chosen = screen->generalList()[0]->Response()->General_id();
        screen->setResponse(answer(2, chosen, 1));
        app->advance(2);
        got = sent();
        ASSERT_EQ(got.size(), 1u) << n;
        EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 4, "general_id": )" + std::to_string(chosen) + R"(, "use_type": 2})"))
            << n;
        // The send-away's answer triggers the refresh by itself, so no time has to pass before the
        // type 1 request is read.
        screen->setResponse(answer(4, chosen, 2));
        got = sent();
        ASSERT_EQ(got.size(), 1u) << n;
        EXPECT_EQ(got[0].second.value("type", -1), 1) << n;
        // The new hand starts the next cycle while the mode is on. That is why a cycle begins by
        // waiting and never calls GeneralsOperation.
        screen->setResponse(hand(1, 0));
    };
    for (int n = 1; n <= 19; ++n) {
        cycle(n);
        // A failed ASSERT inside the lambda leaves only the lambda. Without this check the loop
        // would go on with requests that no longer match their cycle.
        if (HasFatalFailure()) return;
        EXPECT_EQ(screen->labelAutoRecruitGeneralTip->text, "自动剩余" + std::to_string(20 - n) + "次");
    }
    // The twentieth cycle is run apart from the loop because its label differs: after 19 cycles
    // one is left, and after this one the count stands at 20 again with the mode off.
    cycle(20);
    EXPECT_EQ(screen->spriteAuto->spriteName, "10115") << "the twentieth refresh ends the mode";
    EXPECT_EQ(screen->labelAutoRecruitGeneralTip->text, "自动剩余20次");
    app->advance(3);
    EXPECT_TRUE(sent().empty()) << "the new hand waits for the player";

    // Short of recruit money: the pick is answered, then the chain stops though gold would pay.
    players.SetProperty(Property::recruit_money, std::int32_t{1});
    screen->OnAutoFight();
    screen->GeneralsOperation(2);
    app->advance(3);
    ASSERT_EQ(sent().size(), 1u);
    screen->setResponse(answer(2, screen->generalList()[0]->Response()->General_id(), 1));
    app->advance(2);
    EXPECT_TRUE(sent().empty()) << "nothing is sent away";
    EXPECT_TRUE(screen->viewLock) << "the player decides";

    // A hand of four cards never starts by itself.
    screen->setResponse(hand(1, 0, 0, 4));
    app->advance(3);
    EXPECT_FALSE(screen->shuffling());
    EXPECT_TRUE(screen->buttonRecruit->enabled());
    EXPECT_TRUE(sent().empty());
}

TEST_F(TavernTest, RarePickFollowsTheRuleOrTypeAboveFour) {
    // Without rules only a type above 4 counts as rare: 5 does and 4 does not.
    auto g = general(1, 0, "", 5, 0);
    EXPECT_TRUE(GeneralRecruitViewScript::addShine(*g));
    g->setGeneral_type(4);
    EXPECT_FALSE(GeneralRecruitViewScript::addShine(*g));

    // Minimum type by level: up to 10 type 1, then type 2 up to 30, type 4 up to 40, then type 5.
    const RuleManager rules(*platform::lang::parseJson(R"({"recruitGeneralTipMap2": [
        {"playerLevel": 10, "generalType": 1, "generalStar": 0}, {"playerLevel": 20, "generalType": 2, "generalStar": 0},
        {"playerLevel": 30, "generalType": 4, "generalStar": 0}, {"playerLevel": 40, "generalType": 5, "generalStar": 1}]})"));
    struct Case {
        int level, type, star;
        bool rare;
    };
    // Level 11 is still held to type 1. Levels 25 and 30 are held to type 2, which type 3 passes,
    // and 31 to type 4, which it fails. Level 40 is already held to the last pair: type 5 is
    // enough there but star 0 is below star 1, and at 45 star 1 passes.
    for (const Case& c : {Case{5, 1, 0, true}, Case{10, 1, 0, true}, Case{11, 1, 0, true}, Case{25, 3, 0, true},
                          Case{30, 3, 0, true}, Case{31, 3, 0, false}, Case{40, 5, 0, false}, Case{45, 5, 1, true}}) {
        g->setGeneral_type(static_cast<std::uint8_t>(c.type));
        g->setStar_lvl(c.star);
        EXPECT_EQ(GeneralRecruitViewScript::addShine(*g, rules, c.level), c.rare) << "level " << c.level << " type " << c.type;
    }
}

// On the screen: a level at the upper key of an inner bracket takes the bracket's lower pair.
TEST_F(TavernTest, RarePickDisplayFollowsThePlayersLevelBracket) {
    app->writeAsset("json/Rule.json", R"({"recruitGeneralTipMap2": [
        {"playerLevel": 10, "generalType": 1, "generalStar": 0}, {"playerLevel": 20, "generalType": 2, "generalStar": 0},
        {"playerLevel": 30, "generalType": 4, "generalStar": 0}, {"playerLevel": 40, "generalType": 5, "generalStar": 0}]})");
    // Drops any rules already loaded, so that the screen works with the file just written.
    RuleManager::reset();
    // One type 3 general on both sides of key 30: level 30 asks for type 2 and he is rare, level
    // 31 asks for type 4 and he is not.
    for (auto [level, rare] : {std::pair{30, true}, std::pair{31, false}}) {
        PlayerManager::instance().SetProperty(Property::playerLevel, std::int32_t{level});
        GameCache::RecruitGeneralList = hand(1, 0, 0, 5, 3);  // card 204 holds a type-3 general
        auto* screen = open();
        ASSERT_NE(screen, nullptr);
        screen->GeneralsOperation(2);
        app->advance(1.5);
        screen->generalList()[0]->OnSelectionGeneral();
        ASSERT_EQ(sent().size(), 1u);
        // Names 204 wherever the shuffle left him, so the touched slot 0 always ends up showing
        // the type 3 general.
        screen->setResponse(answer(2, 204, 1));
        app->advance(1.2);
        EXPECT_EQ(screen->panelSelection->activeSelf(), rare) << "level " << level;
        sm->RemoveScene(screens::kGeneralRecruitViewScript);
        app->stepFrames(2);
    }
}

}  // namespace
}  // namespace tk::test
