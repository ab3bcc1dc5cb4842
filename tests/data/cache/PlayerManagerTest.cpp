// The player property store: the enter-game fill from a fixture, single attribute updates
// and their presence flags, side effects and per-property observers.

#include "CacheTestSupport.h"

#include "protocol/account/PlayerAttribute.h"
#include "protocol/account/Session.h"

namespace tk::test::cache {
namespace {

using c::Property;
using c::PropertyValue;

// Fills the player's property store from an enter-game record, changes single properties and
// checks the stored values, the derived getters and the calls that go out to observers and hooks.
// A property is stored together with its type, and that type later decides how an attribute update
// is read. Changes arrive in two ways: SetProperty stores a value directly, while UpdateAttribute
// takes a server id and touches only what is already stored. Observers register for one property
// each and are written down by a recorder that adds tag, property number and value to a log. The
// fill is set apart from later changes, which can trigger level-up, recharge and map animation
// effects.
class PropertyRecorder : public c::PlayerPropertyUpdater {
public:
    // The log is borrowed and must outlive the recorder. Several recorders may share one log, and
    // the tag then shows who was called and in which order.
    explicit PropertyRecorder(std::vector<std::string>* log, std::string name = "u") : out(log), tag(std::move(name)) {}
    void UpdatePlayerProperty(Property p, const PropertyValue& value) override {
        out->push_back(tag + " " + std::to_string(static_cast<int>(p)) + "=" + c::PropertyAsText(&value));
    }
    std::vector<std::string>* out;
    std::string tag;
};

class PlayerManagerTest : public CacheTest {
protected:
    c::PlayerManager& pm() { return c::PlayerManager::instance(); }
    void enterGame() { pm().UpdateAllAttribute(*fixture<com::varn::messages::EnterGameResponse>("enter_game.json")); }
    template <class T>
    const T* stored(Property p) {
        // Gives null both for a property that is absent and for one stored with another type, so a
        // check through this helper also fixes the type.
        const PropertyValue* v = pm().GetProperty(p);
        return v != nullptr ? std::get_if<T>(v) : nullptr;
    }
};

TEST_F(PlayerManagerTest, EnterGameFillStoresRecordFieldsWithTheirTypesAndTheAttributeList) {
    std::vector<std::string> log;
    PropertyRecorder level(&log), gold(&log);
    // Both observers are in place before the fill, to show that the fill notifies them too.
    pm().Regist(Property::playerLevel, &level);
    pm().Regist(Property::gold, &gold);
    enterGame();

    EXPECT_EQ(pm().Player_UserId, 10086);
    EXPECT_EQ(*stored<std::int64_t>(Property::money), 123456789012);
    EXPECT_EQ(*stored<std::string>(Property::userName), "赵云");
    EXPECT_EQ(*stored<std::uint8_t>(Property::bagSize), 40);
    EXPECT_EQ(*stored<bool>(Property::isGetSalary), true);
    EXPECT_EQ(*stored<std::int16_t>(Property::tfNum), 7);
    EXPECT_EQ(*stored<std::int32_t>(Property::food), 900);
    // The record names no value for this property, yet a 0 is stored, so later updates of it are
    // accepted.
    EXPECT_EQ(*stored<std::int32_t>(Property::fansNum), 0);
    // A text the record lacks is a stored null; a number it lacks is a stored 0.
    ASSERT_NE(pm().GetProperty(Property::signal), nullptr);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*pm().GetProperty(Property::signal)));
    EXPECT_EQ(*stored<std::int32_t>(Property::exp), 0);
    // Attribute entries: i32, text and i64 as sent; an unknown id and an entry without a value
    // store nothing.
    EXPECT_EQ(*stored<std::int32_t>(Property::pay_gold), 600);
    EXPECT_EQ(*stored<std::string>(Property::officer_name), "偏将军");
    // Too large for 32 bits, so the value has to come through the 64-bit field of its entry.
    EXPECT_EQ(*stored<std::int64_t>(Property::SilverIngot), 9000000000);
    EXPECT_EQ(pm().GetProperty(Property::winning_streak), nullptr);
    EXPECT_EQ(pm().GetProperty(Property::NONE), nullptr);

    EXPECT_EQ(pm().PlayerLevel(), 12);
    EXPECT_EQ(pm().VipLevel(), 3);
    EXPECT_EQ(pm().Sex(), 1);
    EXPECT_EQ(pm().OfficalLevel(), 6);
    EXPECT_EQ(pm().GuanZhiLevel(), 9);
    EXPECT_EQ(pm().Icon(), 5);
    EXPECT_EQ(pm().ConquerCurrentMapId(), 4);
    // The property holds whole percent and the getter a fraction: 30 becomes 0.30.
    EXPECT_FLOAT_EQ(pm().ConquerCurrentPresent(), 0.30f);
    // -1 means that no animation is waiting. The fill sets the map and its progress without
    // counting this as a change to animate.
    EXPECT_EQ(pm().ConquerAnimationMapId(), -1);
    EXPECT_EQ(pm().WorldCurrentMapId(), 3);
    EXPECT_EQ(pm().WorldAnimationMapId(), -1);
    EXPECT_FALSE(pm().IsInFill());

    // Each property is announced once. Gold (33) comes before level (42) although the level
    // observer registered first, so the order is that of the fill.
    EXPECT_EQ(log, (std::vector<std::string>{"u 33=500", "u 42=12"}));
    // The fill neither queues a level-up nor reports the recharge total it restores.
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"UpdateTellInAdvance"});
}

TEST_F(PlayerManagerTest, ABrandNewCharacterParksItsGold) {
    // Must be set before the fill, which reads it to decide where the gold goes: the property then
    // shows 0 and the 500 wait in the session cache.
    c::GameCache::IsFirstRole = true;
    enterGame();
    EXPECT_EQ(*stored<std::int32_t>(Property::gold), 0);
    EXPECT_EQ(c::GameCache::cachedGold, 500);
}

// Every store of the level outside the fill is a level-up, also of the level already held; the
// guide hears of a new level only.
TEST_F(PlayerManagerTest, EveryLevelStoreOutsideTheFillIsALevelUp) {
    enterGame();
    for (const auto& e : hooks.take())
        EXPECT_EQ(e.find("set"), std::string::npos) << e << ": the enter-game fill reaches the guide from the dispatcher";
    // Switched on only after the fill, so the role log lines below belong to the stores made here.
    hooks.logData = true;
    // The level is 12 already. The store still counts as a level-up and sends a role log, but
    // there is no setPlayerLevel call for the guide.
    pm().SetProperty(Property::playerLevel, PropertyValue(std::int32_t{12}));
    auto same = hooks.take();
    // An assertion, because the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(same.size(), 3u);
    EXPECT_EQ(same[0], "LevelUp 12");
    EXPECT_EQ(same[1], "UpdateTellInAdvance");
    // rfind with position 0 can match only at the start, which makes this a test for the beginning
    // of the line; what follows the level is left open.
    EXPECT_EQ(same[2].rfind("enterUI 1000 logType=3 uid=0 roleName=赵云 level=12", 0), 0u) << same[2];

    pm().SetProperty(Property::playerLevel, PropertyValue(std::int32_t{13}));
    auto events = hooks.take();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], "LevelUp 13");
    // The only call that the repeated level 12 did not give, placed between the level-up and the
    // advance notice.
    EXPECT_EQ(events[1], "setPlayerLevel 13");
    EXPECT_EQ(events[2], "UpdateTellInAdvance");
    EXPECT_EQ(events[3].rfind("enterUI 1000 logType=3 uid=0 roleName=赵云 level=13", 0), 0u) << events[3];

    // A new VIP level reaches the guide too, once.
    pm().SetProperty(Property::vipLvl, PropertyValue(std::int32_t{4}));
    pm().SetProperty(Property::vipLvl, PropertyValue(std::int32_t{4}));
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"setVipLevel 4"});
}

TEST_F(PlayerManagerTest, AnObserverExceptionKeepsTheValueAndStopsThePass) {
    enterGame();
    hooks.logData = true;
    struct Thrower : c::PlayerPropertyUpdater {
        void UpdatePlayerProperty(Property, const PropertyValue&) override { throw std::runtime_error("screen"); }
    } thrower;
    std::vector<std::string> log;
    PropertyRecorder after(&log);
    // Observers are called in the order they registered, so the throwing one has to come first to
    // show that the other is cut off.
    pm().Regist(Property::playerLevel, &thrower);
    pm().Regist(Property::playerLevel, &after);
    // Drops what the fill reported, so the last comparison holds only the events of the failed
    // store.
    hooks.take();
    EXPECT_THROW(pm().SetProperty(Property::playerLevel, PropertyValue(std::int32_t{14})), std::runtime_error);
    // The value is written before the observers are called and is kept when one of them throws;
    // both the getter and the property give 14.
    EXPECT_EQ(pm().PlayerLevel(), 14);
    EXPECT_EQ(c::PropertyAsInt32(pm().GetProperty(Property::playerLevel)), 14);
    EXPECT_TRUE(log.empty());
    // The notice was queued before the observers ran; the role log after them was not sent.
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"LevelUp 14", "setPlayerLevel 14", "UpdateTellInAdvance"}));
    // The store keeps the bare addresses of these two locals and outlives the test body, so they
    // have to be taken out before they go out of scope.
    pm().Unregist(Property::playerLevel, &thrower);
    pm().Unregist(Property::playerLevel, &after);
}

TEST_F(PlayerManagerTest, RechargeReportedOnlyWhenThePaidTotalChanges) {
    enterGame();
    hooks.take();
    // After the id come the number, the long number and the text, with nullopt for a field that
    // was not sent. 600 is the total that the fill stored, so sending it again is no recharge.
    pm().UpdateAttribute(68, 600, std::nullopt, std::nullopt);
    EXPECT_TRUE(hooks.take().empty());
    // 700 differs from the stored 600, and this change is what triggers the report.
    pm().UpdateAttribute(68, 700, std::nullopt, std::nullopt);
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"RechargeSucc", "SendEvent 74"}));
}

TEST_F(PlayerManagerTest, AttributeUpdatesConvertToTheStoredTypeAndRespectPresenceFlags) {
    struct Case {
        const char* name;
        const char* update;  // an UpdatePlayerAttributeResponse
        Property p;
        std::string expected;  // the stored value as text afterwards
    };
    // The stored type picks the field to read and the conversion. 300 is 256 + 44, so a byte keeps
    // 44; 65537 is 65536 + 1, so 16 bits keep 1. An absent property or a stored null has no type
    // to convert to, which is why neither takes an update.
    const std::vector<Case> cases = {
        {"byte takes the low 8 bits", R"({"attribute_id":4,"attribute_value":300})", Property::bagSize, "44"},
        {"i16 takes the low 16 bits", R"({"attribute_id":1,"attribute_value":65537})", Property::tfNum, "1"},
        {"bool is true only for 1", R"({"attribute_id":11,"attribute_value":2})", Property::isGetSalary, "False"},
        {"i32 as sent", R"({"attribute_id":22,"attribute_value":-5})", Property::food, "-5"},
        {"i64 takes the long value", R"({"attribute_id":32,"attribute_value_long":7})", Property::money, "7"},
        {"text takes the text", R"({"attribute_id":30,"attribute_str":"子龙"})", Property::userName, "子龙"},
        {"an absent value field changes nothing", R"({"attribute_id":22})", Property::food, "900"},
        {"a value of the wrong kind changes nothing", R"({"attribute_id":32,"attribute_value":1})",
         Property::money, "123456789012"},
        {"the expedition stage starts at 0 and takes its update", R"({"attribute_id":77,"attribute_value":5})",
         Property::world_map_id, "5"},
        {"a property never stored stays absent", R"({"attribute_id":51,"attribute_value":3})",
         Property::winning_streak, ""},
        {"a stored null text is not updated", R"({"attribute_id":31,"attribute_str":"x"})", Property::signal, ""},
        {"an unknown id is ignored", R"({"attribute_id":150,"attribute_value":3})", Property::NONE, ""},
        {"an update without an id is ignored", R"({"attribute_value":3})", Property::NONE, ""},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Every row starts from the fixture's values again, so no row sees the update of another.
        c::PlayerManager::resetInstance();
        enterGame();
        pm().UpdateAttribute(*fromJson<com::varn::messages::UpdatePlayerAttributeResponse>(tc.update));
        // The text is empty for an absent property as well as for a stored null, so the rows that
        // expect "" cover both.
        EXPECT_EQ(c::PropertyAsText(pm().GetProperty(tc.p)), tc.expected);
    }
}

TEST_F(PlayerManagerTest, AttributeListAppliesEveryEntryInOrder) {
    enterGame();
    pm().UpdateAttribute(*fromJson<com::varn::messages::UpdatePLayerAttributeListResponse>(
        R"({"attrList":[{"attribute_id":22,"attribute_value":1},{"attribute_id":22,"attribute_value":2},
                        {"attribute_id":70,"attribute_str":"都尉"}]})"));
    // Id 22 occurs twice in the list, with 1 and then 2; the later entry wins, which shows the
    // order.
    EXPECT_EQ(c::PropertyAsText(pm().GetProperty(Property::food)), "2");
    EXPECT_EQ(c::PropertyAsText(pm().GetProperty(Property::officer_name)), "都尉");
}

TEST_F(PlayerManagerTest, ObserversRegisterOnceAndGetTheValueNowOnlyWhenStored) {
    std::vector<std::string> log;
    PropertyRecorder a(&log, "a"), b(&log, "b"), n(&log, "n");
    // The last argument asks for the present value. Nothing is stored under this property yet, so
    // no call is made.
    pm().Regist(Property::food, &a, true);
    EXPECT_TRUE(log.empty());
    pm().SetProperty(Property::food, PropertyValue(std::int32_t{5}));
    pm().Regist(Property::food, &b);
    // Registering the same observer again is ignored; a second registration would show as a double
    // "a" line below.
    pm().Regist(Property::food, &a);
    // Clears the line that the first observer wrote when the 5 was stored.
    log.clear();
    pm().Regist(Property::food, &n, true);
    // Every observer of the property is called with the stored value, the new one last.
    EXPECT_EQ(log, (std::vector<std::string>{"a 22=5", "b 22=5", "n 22=5"}));

    pm().Unregist(Property::food, &a);
    pm().Unregist(Property::food, &b);
    pm().Unregist(Property::food, &n);
    // A repeated registration would have left one entry behind after the single Unregist for each
    // observer.
    EXPECT_FALSE(pm().HasListeners(Property::food));
    log.clear();
    pm().SetProperty(Property::food, PropertyValue(std::int32_t{5}));
    EXPECT_TRUE(log.empty());
}

TEST_F(PlayerManagerTest, ConquestAnimationRunsFromTheFirstChangeUntilReset) {
    enterGame();  // map 4 at 30 %
    // The first change after the fill fixes the start of the animation at the old 30 %. The store
    // of 45 that follows moves only the end, so the animation runs from 0.30 to 0.45 and the 0 in
    // between leaves no trace.
    pm().SetProperty(Property::map_persent, PropertyValue(std::int32_t{0}));
    pm().SetProperty(Property::map_persent, PropertyValue(std::int32_t{45}));
    EXPECT_EQ(pm().ConquerAnimationMapId(), 4);
    EXPECT_FLOAT_EQ(pm().ConquerAnimationPresentFrom(), 0.30f);
    EXPECT_FLOAT_EQ(pm().ConquerAnimationPresentTo(), 0.45f);
    pm().resetConquerAnimationState();
    // After the reset this counts as a first change again, so the start is the 45 % that was
    // stored last.
    pm().SetProperty(Property::map_persent, PropertyValue(std::int32_t{60}));
    EXPECT_FLOAT_EQ(pm().ConquerAnimationPresentFrom(), 0.45f);
    EXPECT_FLOAT_EQ(pm().ConquerAnimationPresentTo(), 0.60f);
}

TEST_F(PlayerManagerTest, WorldMapChangeGivesAPendingAnimationAndTheSameMapClearsIt) {
    enterGame();  // world map 3
    // Stored ahead of the map change, so that the pending animation carries this direction.
    pm().SetProperty(Property::world_direction, PropertyValue(std::int32_t{2}));
    pm().SetProperty(Property::world_map_id, PropertyValue(std::int32_t{4}));
    // The animation names the map being left, 3, not the new map 4, and runs it up to its full end
    // at 1.0.
    EXPECT_EQ(pm().WorldAnimationMapId(), 3);
    EXPECT_FLOAT_EQ(pm().WorldAnimationPresentTo(), 1.0f);
    EXPECT_EQ(pm().WorldAnimationDirection(), 2);
    // Storing the map that is already current is no move, and it also takes back the animation
    // that was still waiting.
    pm().SetProperty(Property::world_map_id, PropertyValue(std::int32_t{4}));
    EXPECT_EQ(pm().WorldAnimationMapId(), -1);
}

TEST_F(PlayerManagerTest, EnterGameRoleLogAndJobConfig) {
    enterGame();
    // Removes the events of the fill, so the next comparison sees only what SendLogData does.
    hooks.take();
    setTexts({{5001, "无"}, {400011, "2"}, {400012, "vip-job"}});
    pm().SendLogData(1);
    // With role logging off, only the job configuration goes out and no enterUI line.
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"setJobConfig vip-job"});
    hooks.logData = true;
    c::GameCache::server_id = 8;
    pm().SendLogData(2);
    auto events = hooks.take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0],
              "enterUI 1000 logType=2 uid=0 roleName=赵云 level=12 serverId=8 serverName= vip=3 "
              "money=123456789012 gold=500 partyName=无 roleCTime=");
}

TEST_F(PlayerManagerTest, ClearSessionForgetsThePreviousAccountButKeepsObservers) {
    std::vector<std::string> log;
    PropertyRecorder u(&log);
    // Registered before the fill and the clear, so that the end of the test can show that the
    // registration lasts through both.
    pm().Regist(Property::food, &u);
    enterGame();
    // Leaves an animation waiting for map 4; without it the check for -1 after the clear would
    // prove nothing.
    pm().SetProperty(Property::map_persent, PropertyValue(std::int32_t{50}));
    pm().ClearSession();
    EXPECT_EQ(pm().GetProperty(Property::officer_name), nullptr);
    EXPECT_EQ(pm().GetProperty(Property::userName), nullptr);
    // The level falls back to 1, not to 0, while the user id does go back to 0.
    EXPECT_EQ(pm().PlayerLevel(), 1);
    EXPECT_EQ(pm().Player_UserId, 0);
    EXPECT_EQ(pm().ConquerAnimationMapId(), -1);
    // The next account's update of a property it never received is ignored.
    pm().UpdateAttribute(70, std::nullopt, std::nullopt, std::string("旧"));
    // An update needs a stored value to replace. The clear removed it, so an answer that arrives
    // late cannot bring the old title back.
    EXPECT_EQ(pm().GetProperty(Property::officer_name), nullptr);
    log.clear();
    pm().SetProperty(Property::food, PropertyValue(std::int32_t{1}));
    // SetProperty, unlike an attribute update, stores a property that is absent, and the observer
    // from before the clear hears of it.
    EXPECT_EQ(log, std::vector<std::string>{"u 22=1"});
}

}  // namespace
}  // namespace tk::test::cache
