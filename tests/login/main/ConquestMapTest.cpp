// The conquest map's cities through the dispatcher's rows: the state list (133) unlocks cities up
// to the current one, gives each its resource flag or occupier's banner and starts the collect-all
// cool-down; a collect record (132) floats the amounts up 0.6 s apart; the world map (231) flags
// each city with its country, makes the contested one blink and draws the attack arrow, even when
// a country is missing from the response. Touches follow the city's mode and state.

#include "MainFixture.h"

#include <cmath>

#include "battle/view/formation/FormationWidgets.h"
#include "data/cache/CDTimeManager.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "framework/FrameworkFixture.h"
#include "platform/tween/Tweens.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/items/Hint.h"
#include "support/ShownTips.h"
#include "protocol/country/OpenWorldMap.h"
#include "protocol/pvp/WorldCollect.h"

namespace tk::test {
namespace {

using com::varn::map::ConquerMapItem;
using com::varn::map::LockState;
using com::varn::messages::OpenWorldMapResponse;
using com::varn::messages::WorldCollectListResponse;
using com::varn::messages::WorldCollectResponse;

// A negative user id leaves the field unset, 0 sets it without a banner, and a positive one also
// brings the banner name and icon that the occupied city shows. The tests need all three, since 0
// must count as no occupier.
std::shared_ptr<WorldCollectResponse> record(int mapId, int money, int food, int prestige, int userId = -1) {
    auto r = std::make_shared<WorldCollectResponse>();
    r->setMapID(mapId);
    r->setMoney(money);
    r->setFood(food);
    r->setPrestige(prestige);
    if (userId >= 0) r->setUser_id(userId);
    if (userId > 0) {
        r->setBanner_name("曹孟德");
        r->setBanner_icon(7);
    }
    return r;
}

// Wraps the records as the response holds them, in a shared vector of shared pointers. An empty
// vector is still a valid list; the overlay test sends one to trigger the handler without any
// records.
std::shared_ptr<WorldCollectListResponse> list(std::uint8_t type, std::vector<std::shared_ptr<WorldCollectResponse>> records) {
    auto r = std::make_shared<WorldCollectListResponse>();
    r->setCollectType(type);
    r->setWorldCollectList(std::make_shared<std::vector<std::shared_ptr<WorldCollectResponse>>>(std::move(records)));
    return r;
}

class ConquestMapTest : public MainTest {
protected:
    // The base set-up runs first because the parser is attached to the app's scene. Map id 3 makes
    // the third city the current one in each test that doesn't change it, and 7001 is the player's
    // own id in the requests.
    void SetUp() override {
        MainTest::SetUp();
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        SceneManager::dialogQueueSeam.install(&tips);
        set(Property::user_id, std::int32_t{7001});
        set(Property::map_id, std::int32_t{3});
    }
    // The log is a member of this fixture, so the seam lets go of it before the base tears down
    // and before the member is destroyed.
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        MainTest::TearDown();
    }
    // Two frames pass before the map is handed out, so the tests can read its opening requests
    // straight away.
    ConquerMapViewScript* open() {
        auto* map = sm->loadScene<ConquerMapViewScript>(50110);
        app->stepFrames(2);
        return map;
    }
    // Runs the response through the same row the dispatcher uses for that message id, then steps
    // one frame so that what the handler changed can be checked at once.
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, std::move(response));
        app->step();
    }
    // A missing component counts as hidden, and so does one that is active itself under an
    // inactive parent.
    static bool shown(const platform::Component* c) { return c && c->node().activeInHierarchy(); }
    // The texts floating above a city.
    static std::vector<std::string> floating(const ConquerMapItem& city) {
        // Texts come back in child order. The tests rely on this to see which amount floated up
        // first.
        std::vector<std::string> out;
        for (platform::Node* n : city.node().findChildren("Label - Award"))
            if (auto* l = n->getComponent<platform::ui::Label>()) out.push_back(l->text);
        return out;
    }

    com::varn::io::ResponseParser* parser = nullptr;
    MessageLog tips;
};

TEST_F(ConquestMapTest, TheStateListUnlocksTheCitiesAndShowsResourcesAndOccupiers) {
    // The collect timer is registered before the list arrives, and no cool-down time is set on it
    // here, so the 150 checked at the end comes from handling the list.
    auto cd = std::make_shared<com::varn::messages::CDTimeResponse>();
    cd->setId(com::varn::data::cache::CDTimeManager::kCollectTimerId);
    cd->setType(com::varn::data::cache::CDTimeManager::kCollectTimerType);
    com::varn::data::cache::CDTimeManager::instance().UpdateCDTimeResponse(cd);
    auto* map = open();
    ASSERT_NE(map, nullptr);
    const auto opening = sent();
    ASSERT_FALSE(opening.empty());
    // Only the last opening request is compared. In conquest mode it asks for the state list, with
    // the same collect type 3 that the reply below carries.
    EXPECT_EQ(opening.back().id, 65);
    EXPECT_EQ(opening.back().fields, nlohmann::json::parse(R"({"collectType": 3})"));

    // The records are out of order on purpose, so each must find its city by map id: map id 2
    // belongs to conquerMaps[1]. Map id 99 has no city and must be passed over without disturbing
    // the other records.
    receive(133, list(3, {record(2, 0, 5, 9), record(1, 0, 0, 0, 0), record(4, 30, 0, 0, 9001), record(99, 5, 0, 0)}));
    ASSERT_EQ(map->conquerMaps.size(), 8u);
    std::vector<LockState> states;
    for (auto& c : map->conquerMaps) states.push_back(c->lockState());
    // The states follow from map id 3 alone: cities 1 and 2 lie below it and are unlocked, 3 is
    // current, 4 to 8 are locked. City 4 stays locked although it has a record with money and an
    // occupier. The unlock sum of 2 leaves the current city out.
    EXPECT_EQ(states, (std::vector<LockState>{LockState::UnLock, LockState::UnLock, LockState::Current, LockState::Lock,
                                              LockState::Lock, LockState::Lock, LockState::Lock, LockState::Lock}));
    EXPECT_EQ(map->unlockSum(), 2);
    ConquerMapItem& food = *map->conquerMaps[1];
    // This city offers food 5 and prestige 9 together, yet shows a single resource type. Type 7
    // wins, although the prestige amount is larger, so the order of the kinds decides and not
    // their size.
    EXPECT_EQ(food.ResourceType(), 7) << "food comes before prestige";
    EXPECT_TRUE(food.IsCanCollect());
    EXPECT_TRUE(shown(food.spriteCollectionFlag.get()));
    EXPECT_EQ(food.spriteCollectionFlag->spriteName, "10077");
    ConquerMapItem& idle = *map->conquerMaps[0];
    EXPECT_FALSE(idle.IsPlundered()) << "a user id of 0 is nobody";
    EXPECT_FALSE(shown(idle.spriteCollectionFlag.get()));
    ConquerMapItem& held = *map->conquerMaps[3];
    EXPECT_TRUE(held.IsPlundered());
    EXPECT_TRUE(shown(held.labelBannerName.get()));
    EXPECT_EQ(held.labelBannerName->text, "曹孟德");
    EXPECT_EQ(held.spriteBannerIcon->spriteName, "7");
    const auto cooldown = com::varn::data::cache::CDTimeManager::instance().GetCDTimeResponseByType(255);
    ASSERT_NE(cooldown, nullptr);
    EXPECT_EQ(cooldown->CdTime(), 150);
    ASSERT_TRUE(map->fightingRoot);
    EXPECT_TRUE(map->fightingRoot->activeSelf());
    // The marker is attached to a city by its parent node, so sharing a parent with the third
    // city's background proves where it stands.
    EXPECT_EQ(map->fightingRoot->parent(), map->conquerMaps[2]->textureBackground->node().parent())
        << "the marker stands on the current city";
}

// Prestige is resource type 4, shown with the soul jade's flag, as on the plunder screens.
TEST_F(ConquestMapTest, ACityOfferingPrestigeShowsThePrestigeFlag) {
    auto* map = open();
    ASSERT_NE(map, nullptr);
    // With money and food at 0, the prestige of 9 is the only amount left to pick the flag.
    receive(133, list(3, {record(2, 0, 0, 9)}));
    ASSERT_GE(map->conquerMaps.size(), 2u);
    ConquerMapItem& city = *map->conquerMaps[1];
    EXPECT_EQ(city.ResourceType(), 4);
    ASSERT_TRUE(shown(city.spriteCollectionFlag.get()));
    EXPECT_EQ(city.spriteCollectionFlag->spriteName, "10087");
}

TEST_F(ConquestMapTest, ACollectRecordFloatsItsAmountsUpOneAfterAnother) {
    auto* map = open();
    receive(133, list(3, {record(2, 0, 5, 9)}));
    // Money 120, food 40 and exploit 8 should give three texts, in the order food, money, exploit.
    // That is not the order in which the record's fields are set.
    auto collected = record(2, 120, 40, 0);
    collected->setExploit(8);
    receive(132, collected);
    ConquerMapItem& city = *map->conquerMaps[1];
    // The city stops being collectable as soon as the record arrives; it doesn't wait for the
    // texts to finish floating.
    EXPECT_FALSE(city.IsCanCollect());
    EXPECT_FALSE(shown(city.spriteCollectionFlag.get()));
    EXPECT_EQ(city.ResourceType(), 0);
    EXPECT_EQ(floating(city), (std::vector<std::string>{"粮草+40"}));
    // Just past the 0.6 s gap, so the second text has started while the first, which lasts 1.2 s
    // in all, is still there.
    app->advance(0.61);
    EXPECT_EQ(floating(city), (std::vector<std::string>{"粮草+40", "铜钱+120"}));
    // Each text, 32 high, floats clear above the city's name and its plate.
    const platform::Node& name = city.labelName->node();
    // A node's scale serves as its size here, so its top edge is its y plus half its y scale. The
    // floating text is centred on its position, so 16 below that is its lower edge.
    const float nameTop = name.localPosition().y + name.localScale().y / 2;
    const float plateTop = city.spriteNameBackground->node().localPosition().y +
                           city.spriteNameBackground->node().localScale().y / 2;
    for (platform::Node* n : city.node().findChildren("Label - Award"))
        EXPECT_GE(n->localPosition().y - 16, std::max(nameTop, plateTop)) << n->getComponent<platform::ui::Label>()->text;
    app->advance(0.61);
    // The third text starts at 1.2 s, which is also when the first one is due to go. At 1.22 s the
    // list may therefore be changing at its front, so the test looks for the new text instead of
    // comparing the whole list.
    const auto third = floating(city);
    EXPECT_NE(std::find(third.begin(), third.end(), "军功+8"), third.end());
    // The third text ends at about 2.4 s, and this brings the clock to about 2.7 s, past the end
    // of all three.
    app->advance(1.5);
    EXPECT_TRUE(floating(city).empty()) << "each text goes 0.2 s after its 1 s rise";

    // A fresh city is used so that no text from the first collection can be mistaken for one of
    // this record, whose only amount is prestige 50.
    receive(133, list(1, {record(3, 0, 0, 0)}));
    auto prestigeOnly = record(3, 0, 0, 50);
    receive(132, prestigeOnly);
    EXPECT_TRUE(floating(*map->conquerMaps[2]).empty()) << "prestige floats no text";
}

TEST_F(ConquestMapTest, TouchesFollowTheCityStateInConquestMode) {
    auto* map = open();
    receive(133, list(3, {record(2, 0, 5, 0), record(1, 0, 0, 0, 9001)}));
    // Reading the sent requests also empties them, so this drops those made while opening and
    // leaves only what the touches cause.
    sent();
    // City 3 is current, 5 locked, 2 collectable, 1 occupied by another player.
    map->conquerMaps[4]->OnSelection();
    EXPECT_EQ(tips.messages, (std::vector<std::string>{"该城池尚未解锁"}));
    map->conquerMaps[1]->OnSelection();
    map->conquerMaps[0]->OnSelection();
    // The locked city was touched first and only gave a tip, which is why two requests are
    // expected from three touches. The collectable city asks to collect its own map, and the
    // occupied one sends the player's id 7001, not the occupier's 9001.
    const auto touches = sent();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].id, 65);
    EXPECT_EQ(touches[0].fields, nlohmann::json::parse(R"({"collectType": 0, "mapID": 2})"));
    EXPECT_EQ(touches[1].id, 87);
    EXPECT_EQ(touches[1].fields["type"], 6);
    EXPECT_EQ(touches[1].fields["user_id"], 7001);
    EXPECT_EQ(touches[1].fields["mapId"], 1);

    // The state is forced by hand because no occupy animation is running in this test.
    map->conquerMaps[2]->SetLockState(LockState::Wait);
    map->conquerMaps[2]->OnSelection();
    EXPECT_TRUE(sent().empty()) << "a city in its occupy animation ignores touches";
}

TEST_F(ConquestMapTest, AMapOpenedInWorldModeAsksForTheWorldMapOnly) {
    // The mode must be set before the map opens, since the map picks its opening request by it.
    // Exactly one request is allowed, so asking for the conquest state list as well would fail.
    GameCache::IsWorldMap = true;
    open();
    const auto opening = sent();
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].id, 6);
    EXPECT_EQ(opening[0].fields["type"], 1);
}

TEST_F(ConquestMapTest, ACitysTutorialNoticeTakesTheFeatureIdOfItsMap) {
    auto* map = open();
    ConquerMapItem& city = *map->conquerMaps[1];
    auto& notice = city.node().addComponent<FakeNotify>();
    // The notice sits on the city's own node, and switching the mode must rewrite its id each
    // time. Both ids end in 2, the number of this city's map, but the world mode id has one digit
    // fewer.
    for (const auto& [conquest, id] : {std::pair{true, 50110102}, std::pair{false, 5012102}}) {
        city.setIsConquer(conquest);
        EXPECT_EQ(notice.id, id) << conquest;
    }
}

TEST_F(ConquestMapTest, TheWorldMapFlagsEachCityAndMarksTheAttack) {
    auto* map = open();
    // City 2 gets a collect flag first, so that the world map has one to take away.
    receive(133, list(3, {record(2, 0, 5, 0)}));
    auto world = std::make_shared<OpenWorldMapResponse>();
    auto held = std::make_shared<protocol::OrderedMap<std::int32_t, std::shared_ptr<std::vector<std::uint8_t>>>>();
    // The map goes from a country to the cities it holds: country 1 has cities 1 and 2, country 3
    // has 5 and 6.
    held->insert_or_assign(1, std::make_shared<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2}));
    held->insert_or_assign(3, std::make_shared<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{5, 6}));
    world->setClanMapsMap(held);  // country 2 left out: it holds nothing
    // Despite the setter's name, 6 is the number of the contested city here, as the checks on
    // conquerMaps[5] show. The attack starts from city 2.
    world->setFightClanId(6);
    world->setStartId(2);
    receive(231, world);

    // The handler switches the game into world mode itself; the test never sets the flag.
    EXPECT_TRUE(GameCache::IsWorldMap);
    std::vector<int> countries;
    for (auto& c : map->conquerMaps) countries.push_back(c->curCountry());
    // Cities 3, 4, 7 and 8 appear under no country and read as 4, so 4 marks a city that none of
    // the three countries holds.
    EXPECT_EQ(countries, (std::vector<int>{1, 1, 4, 4, 3, 3, 4, 4}));
    EXPECT_EQ(map->conquerMaps[0]->m_mainTexture->spriteName, "21034");
    EXPECT_FALSE(shown(map->conquerMaps[1]->spriteCollectionFlag.get())) << "no collect flags in world mode";
    ConquerMapItem& contested = *map->conquerMaps[5];
    EXPECT_TRUE(contested.isFighting);
    EXPECT_EQ(contested.lockState(), LockState::Current);
    // Blinking is a colour tween on the city's background, so finding the tween there is enough
    // without sampling colours over time.
    EXPECT_NE(contested.textureBackground->node().getComponentExact<platform::tween::TweenColor>(), nullptr);
    EXPECT_TRUE(map->m_fightTips->node().activeSelf());
    // From the start area 2 to the contested area 6: midway between their markers.
    const platform::Vec3 arrow = map->m_fightTips->node().localPosition();
    EXPECT_FLOAT_EQ(arrow.x, 210);
    EXPECT_FLOAT_EQ(arrow.y, 75);
    EXPECT_FALSE(map->objFightingRoot->activeSelf());
    // The arrow says what it is, in words that stand upright however it points.
    platform::Node* words = map->m_fightTips->caption.get();
    ASSERT_NE(words, nullptr);
    EXPECT_TRUE(words->activeInHierarchy());
    EXPECT_EQ(words->getComponent<platform::ui::Label>()->text, "进军路线");
    // The words hang under the arrow and turn with it, so their own angle has to cancel the
    // arrow's. The remainder makes sums of 0, 360 or -360 degrees all count as upright.
    const float turn = map->m_fightTips->node().localEulerAngles().z + words->localEulerAngles().z;
    EXPECT_NEAR(std::remainder(turn, 360.0f), 0, 1e-3);
    // A flagged city still names itself beside its flag.
    for (auto& c : map->conquerMaps) {
        // Cities with value 4 have no country and so no flag to be named beside.
        if (c->curCountry() < 1 || c->curCountry() > 3) continue;
        platform::Node* name = c->m_mainTexture->node().parent()->findChild("City");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->activeInHierarchy());
        EXPECT_EQ(name->getComponent<platform::ui::Label>()->text, c->labelName->text);
    }

    receive(133, list(3, {record(2, 0, 5, 0)}));
    EXPECT_EQ(map->conquerMaps[0]->curCountry(), 1) << "a state list changes nothing in world mode";
    sent();
    // City 6 is contested and city 5 is merely held by country 3. The first touch asks about the
    // fight, the second about the country that owns the city.
    map->conquerMaps[5]->OnSelection();
    map->conquerMaps[4]->OnSelection();
    const auto touches = sent();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].id, 45);
    EXPECT_EQ(touches[0].fields["type"], 6);
    EXPECT_EQ(touches[1].id, 92);
    EXPECT_EQ(touches[1].fields["reqType"], 0);
    EXPECT_EQ(touches[1].fields["clan_id"], 3);
}

TEST_F(ConquestMapTest, TheOverlayMovesOntoTheCurrentCityWithItsProgress) {
    auto* map = open();
    platform::Node& area = map->conquerMaps[2]->textureBackground->node();
    // With a city width s of 100 and an overlay width c of 200, the offset is 150 at progress 0,
    // where the overlay only touches the city's edge, and 50 at progress 1, where it covers the
    // city. The travel is always s. Direction 90 moves the same offset from x to y.
    const float s = area.localScale().x;
    const float c = map->textureUnlock->node().localScale().x;
    struct Case {
        float progress, direction;
        platform::Vec3 at;
    };
    for (const Case& k : {Case{0, 0, {(s + c) / 2, 0, 0.25f}}, Case{1, 0, {(c - s) / 2, 0, 0.25f}},
                          Case{0, 90, {0, (s + c) / 2, 0.25f}}}) {
        const platform::Vec3 got = map->getUnlockTexturePosition(area, k.progress, k.direction);
        EXPECT_NEAR(got.x, k.at.x, 0.01f) << k.progress << " " << k.direction;
        EXPECT_NEAR(got.y, k.at.y, 0.01f) << k.progress << " " << k.direction;
        EXPECT_FLOAT_EQ(got.z, 0.25f);
    }

    // The server moves city 3 from 40 to 100 percent while city 4 becomes current.
    set(Property::map_persent, std::int32_t{40});
    // The order matters: 40 is in place when the animation state is reset, and 100 arrives while
    // city 3 is still current. Only then does the map id move to 4 with its own progress of 0.
    PlayerManager::instance().resetConquerAnimationState();
    set(Property::map_persent, std::int32_t{100});
    set(Property::map_id, std::int32_t{4});
    set(Property::map_persent, std::int32_t{0});
    // The list is empty because the animation depends on the player's properties, not on records.
    // City 3 waits while the overlay moves; when it ends, city 3 unlocks, city 4 becomes current
    // and the pending map id goes back to -1.
    receive(133, list(3, {}));
    EXPECT_EQ(map->conquerMaps[2]->lockState(), LockState::Wait);
    app->advance(0.2);
    EXPECT_EQ(map->conquerMaps[2]->lockState(), LockState::UnLock);
    EXPECT_EQ(map->conquerMaps[3]->lockState(), LockState::Current);
    EXPECT_EQ(PlayerManager::instance().ConquerAnimationMapId(), -1);
}

TEST_F(ConquestMapTest, TheExpeditionEntryWantsLevelThirty) {
    auto* map = open();
    set(Property::playerLevel, std::int32_t{29});
    // Level 29 is the last one refused. Besides the tip, the expedition flag must stay off, so a
    // refused attempt leaves no mode behind.
    map->OnGoWorld();
    EXPECT_EQ(tips.messages, (std::vector<std::string>{"主公达到30级才能远征"}));
    EXPECT_FALSE(GameCache::IsYuanZhen);
    set(Property::playerLevel, std::int32_t{30});
    // Empties the log so that the next reading holds only what the second attempt opens.
    takeLog();
    map->OnGoWorld();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"lock 50121 0"}));
    EXPECT_TRUE(GameCache::IsYuanZhen);
}

// The server's hint for the main screen floats in its tip slot, rises and leaves; one for a
// screen that is not open goes nowhere.
TEST_F(ConquestMapTest, AServerHintFloatsOnTheMainScreenAndLeaves) {
    auto* map = open();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(tipSlots(*map, 0), 1);
    // Each hint uses index 0, the slot counted above, so the hints for this screen compete for the
    // same place.
    auto hint = [](int screen, const char* text) {
        auto h = std::make_shared<com::varn::messages::UIHintResponse>();
        h->setUiID(screen);
        h->setIndex(0);
        h->setWarningContent(std::string(text));
        return h;
    };
    // The hint for the closed screen comes first to show that it neither appears nor holds up
    // those behind it. The two for this screen share one slot, so the second waits until the first
    // has left, within 1.4 s.
    receive(75, hint(60002, "别处"));
    receive(75, hint(50110, "铜钱+50"));
    receive(75, hint(50110, "粮草+20"));
    EXPECT_EQ(shownTipTexts(*map), std::vector<std::string>{"铜钱+50"});
    app->advance(1.4);
    EXPECT_EQ(shownTipTexts(*map), std::vector<std::string>{"粮草+20"}) << "the next follows";
    app->advance(1.4);
    EXPECT_TRUE(shownTipTexts(*map).empty());
}

}  // namespace
}  // namespace tk::test
