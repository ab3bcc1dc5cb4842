// Reward entries, the lead's role image, and the cool-down, city and economy requests.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/account/CityRules.h"
#include "protocol/rules/account/PlayerRules.h"

namespace {

using namespace protocol::rules::account;
using rules_test::overTheWire;
using rules_test::wireHex;

// Leaving out the name keeps the field unset, while passing "" sets it to an empty text. The
// display name test needs both cases.
msg::ResourceResponse entry(uint8_t type, int32_t icon, std::optional<std::string> name = std::nullopt) {
    msg::ResourceResponse r;
    r.setType(type);
    r.setIcon(icon);
    if (name) r.setResource(*name);
    return r;
}

TEST(Resource, NamesByTypeCode) {
    // The compact name cannot be derived from the default one: type 15 is 星星 in one table and 符文+
    // in the other, and type 16 has only a default name. A code with no name gives an empty text.
    const struct {
        uint8_t type;
        const char* defaultName;
        const char* compactName;
    } cases[] = {{0, "物品", ""},     {1, "铜钱", "铜钱+"},   {6, "知识点", "知识+"}, {10, "主角经验", "经验+"},
                 {15, "星星", "符文+"}, {16, "战魂", ""},     {19, "龙币", ""},       {20, "", ""},
                 {21, "", ""},         {255, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        EXPECT_EQ(resourceDefaultName(c.type), c.defaultName);
        EXPECT_EQ(resourceCompactName(c.type), c.compactName);
    }
}

TEST(Resource, DisplayNameFallsBackToTheTypeName) {
    // An unset name and an empty one both fall back to the name of type 2; a name that is present
    // wins over its type.
    EXPECT_EQ(resourceDisplayName(entry(2, 0)), "元宝");
    EXPECT_EQ(resourceDisplayName(entry(2, 0, "")), "元宝");
    EXPECT_EQ(resourceDisplayName(entry(0, 0, "青龙刀")), "青龙刀");
}

TEST(Resource, IconSources) {
    // The type is decisive for 18 and 20, which use a texture even when the icon is 0. For types
    // 0, 1 and 15 the icon must be positive to be used, so 0 and -3 lead to the default picture.
    const struct {
        uint8_t type;
        int32_t icon;
        ResourceIconSource source;
    } cases[] = {{1, 0, ResourceIconSource::DefaultForType},  {1, -3, ResourceIconSource::DefaultForType},
                 {0, 1001, ResourceIconSource::Sprite},        {15, 2, ResourceIconSource::StarGrade},
                 {15, 0, ResourceIconSource::DefaultForType},  {18, 0, ResourceIconSource::Texture},
                 {20, 77, ResourceIconSource::Texture}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << "/" << c.icon);
        EXPECT_EQ(resourceIconSource(entry(c.type, c.icon)), c.source);
    }
    // The path is built from the icon number, and only for types that use a texture; type 1 has
    // none even with the same icon.
    EXPECT_EQ(resourceTexturePath(entry(20, 77)), "Ui/77");
    EXPECT_EQ(resourceTexturePath(entry(1, 77)), std::nullopt);
}

// Grades count from 1 and table indexes from 0, so grade 5 of a table of 5 gives index 4. Grade 6,
// grade 0, an empty table and any type other than the star type 15 in these cases give no index.
TEST(Resource, StarGradeIndexIsBoundedByTheTable) {
    EXPECT_EQ(resourceStarIndex(entry(15, 1), 5), 0u);
    EXPECT_EQ(resourceStarIndex(entry(15, 5), 5), 4u);
    EXPECT_EQ(resourceStarIndex(entry(15, 6), 5), std::nullopt);
    EXPECT_EQ(resourceStarIndex(entry(15, 0), 5), std::nullopt);
    EXPECT_EQ(resourceStarIndex(entry(15, 1), 0), std::nullopt);
    EXPECT_EQ(resourceStarIndex(entry(1, 1), 5), std::nullopt);
}

// A single piece is shown without a number; the amount appears from 2 upwards.
TEST(Resource, GridAmountFromTwo) {
    msg::ResourceResponse r;
    r.setNum(1);
    EXPECT_FALSE(resourceGridShowsAmount(r));
    r.setNum(2);
    EXPECT_TRUE(resourceGridShowsAmount(r));
}

TEST(Player, LeadRoleImageBySex) {
    msg::PlayerResponse p;
    p.setSex(1);
    EXPECT_EQ(leadRoleImage(p), 10001);
    p.setSex(0);
    EXPECT_EQ(leadRoleImage(p), 10002);
    // Only 1 selects image 10001; an unexpected value such as 2 gets the same image as 0.
    p.setSex(2);
    EXPECT_EQ(leadRoleImage(p), 10002);
}

TEST(CoolDown, ClearTypeFollowsTheTimerState) {
    msg::CDTimeResponse timer;
    timer.setId(700);
    // States 0 and 1 both lead to clear type 0, and state 2 to type 1. The id of the timer goes
    // into the request unchanged.
    for (const auto& [state, type] : {std::pair<uint8_t, uint8_t>{0, 0}, {1, 0}, {2, 1}}) {
        timer.setState(state);
        auto r = makeClearCoolDownRequest(timer);
        EXPECT_EQ(r->Type(), type) << int(state);
        EXPECT_EQ(r->Id(), 700);
    }
    // The split in the hex falls inside a number: the value is 000003e7, which is 999. Before it
    // stands 03 0001 02, the refresh code in byte field 1.
    EXPECT_EQ(wireHex(*makeCDTimeRequest(kCoolDownRefresh, 999)), "030001020800020000" "03e7" "00");
}

TEST(City, UpgradeTypeFromTheButtonArgument) {
    // The button argument is not the type that is sent: 1 stays 1, but 0 becomes 4. The second
    // argument always lands in ConstructType in these calls.
    EXPECT_EQ(makeBuildingUpgradeRequest(1, 5)->Type(), 1);
    EXPECT_EQ(makeBuildingUpgradeRequest(0, 5)->Type(), 4);
    EXPECT_EQ(makeBuildingUpgradeRequest(2, 5)->ConstructType(), 5);
    // Both byte fields are written although they are 0, so the receiver sees them as set.
    EXPECT_EQ(wireHex(*makePlayerCityRequest(0, 0)), "0300010003000200" "00");
}

TEST(Stamina, AlwaysTypeZeroAndNumberZero) {
    auto r = makeStaminaBuyRequest();
    // Read as 03 0001 00, then 08 0002 00000000, then the stop 00: the two zero fields are sent
    // explicitly, and the last two characters are the stop byte.
    EXPECT_EQ(wireHex(*r), "03000100080002000000" "0000");
    EXPECT_EQ(r->requestTypeByte(), std::nullopt) << "no Type property: never a loading overlay";
}

TEST(Food, TheNumberGoesOutAsGiven) {
    // The granary turns a quick buy of nothing into one itself; the request does not.
    EXPECT_EQ(makeFoodRequest(3, 0)->Number(), 0);
    EXPECT_EQ(makeFoodRequest(3, 40)->Number(), 40);
    EXPECT_EQ(makeFoodRequest(1, 0)->Number(), 0);
    EXPECT_EQ(makeFoodRequest(0, 0)->Number(), 0);
    // A number of 0 is still marked as present after the trip, so the receiver can tell it from a
    // missing one.
    EXPECT_TRUE(overTheWire(*makeFoodRequest(0, 0))->__isset.number);
}

TEST(Economy, OperationRequestsCarryTheirType) {
    // The type is the only field: 03 0001 02 and the stop. The two requests below give their type
    // back through requestTypeByte.
    EXPECT_EQ(wireHex(*makeCollectRequest(2)), "03000102" "00");
    EXPECT_EQ(makeConscriptRequest(1)->requestTypeByte(), std::optional<uint8_t>(1));
    EXPECT_EQ(makeFightDrumRequest(1)->requestTypeByte(), std::optional<uint8_t>(1));
}

} // namespace
