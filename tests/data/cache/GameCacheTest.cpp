// The session blackboard: the remembered login and its secret, building lookups, the text maps
// and the session clear.

#include "CacheTestSupport.h"

#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/MemoryProtectedStore.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/Session.h"

namespace tk::test::cache {
namespace {

using c::GameCache;

// Drives GameCache, whose state is static, against two in-memory stores, one for plain settings
// and one for secrets. SetUp hands both to the cache's hooks, so a test can seed a store, call the
// cache and then look into the store to see where a value went. Other tests write the static
// fields directly and check what the lookups or the session clear make of them. Static fields
// outlive a single test, so a value left behind is visible to the next one unless it is reset.
class GameCacheTest : public CacheTest {
protected:
    void SetUp() override {
        CacheTest::SetUp();
        c::CacheHooks::store.install(&plain);
        c::CacheHooks::secrets.install(&secrets);
    }
    platform::store::MemoryKeyValueStore plain;
    platform::store::MemoryProtectedStore secrets;
};

TEST_F(GameCacheTest, ThePasswordIsRememberedOnlyInTheProtectedStore) {
    // Seeding an old plain password shows that RememberLogin deletes such a copy, not merely that
    // it writes none of its own.
    plain.setString("password", "old-plain");
    GameCache::RememberLogin("liubei", "s3cret");
    EXPECT_EQ(plain.getString("user"), "liubei");
    EXPECT_FALSE(plain.has("password"));
    EXPECT_EQ(secrets.get("password"), "s3cret");
    EXPECT_EQ(GameCache::RememberedUser(), "liubei");
    EXPECT_EQ(GameCache::RememberedPassword(), "s3cret");
    EXPECT_EQ(GameCache::userPassword, "s3cret");
}

TEST_F(GameCacheTest, ALegacyPlainPasswordIsMovedAndDeleted) {
    plain.setString("user", "guanyu");
    plain.setString("password", "legacy");
    // The read itself does the move: it returns the plain value, deletes it there and writes it to
    // the protected store.
    EXPECT_EQ(GameCache::RememberedPassword(), "legacy");
    EXPECT_FALSE(plain.has("password"));
    EXPECT_EQ(secrets.get("password"), "legacy");
    GameCache::ForgetPassword();
    // Null here also shows that no plain copy is left from which the password could come back.
    EXPECT_EQ(GameCache::RememberedPassword(), std::nullopt);
}

TEST_F(GameCacheTest, BuildingLookupsScanTheCityRecord) {
    // 9999 is the answer both without a city record and for a type the record does not list, so it
    // must not be taken for a real level.
    EXPECT_EQ(GameCache::GetBuildingLevel(1), 9999);
    EXPECT_EQ(GameCache::GetConstructResponse(1), nullptr);
    GameCache::playerCities = fromJson<com::varn::messages::PlayerCityResponse>(
        R"({"constructResponseList":[{"constructType":1,"level":5},{"constructType":2,"level":3},
                                     {"constructType":1,"level":8}]})");
    // Type 1 is listed with levels 5 and 8; the scan stops at the first match and gives 5.
    EXPECT_EQ(GameCache::GetBuildingLevel(1), 5);
    EXPECT_EQ(GameCache::GetBuildingLevel(2), 3);
    EXPECT_EQ(GameCache::GetBuildingLevel(7), 9999);
}

TEST_F(GameCacheTest, FirstGeneralIdReadsTheStoreWhileItsCacheIsZero) {
    plain.setInt("sixsecgeneralid", 0);
    EXPECT_EQ(GameCache::FirstGeneralId(), 0);
    plain.setInt("sixsecgeneralid", 42);
    // The 0 read before was not kept as a cached value, so this call goes to the store again and
    // finds 42. From then on the cached 42 hides the later 43.
    EXPECT_EQ(GameCache::FirstGeneralId(), 42);
    plain.setInt("sixsecgeneralid", 43);
    EXPECT_EQ(GameCache::FirstGeneralId(), 42);
}

TEST_F(GameCacheTest, PublisherIdsOfTheYsdk) {
    for (auto [publisher, expected] : std::vector<std::pair<int, bool>>{
             {1062, true}, {5, true}, {1005, true}, {2005, true}, {1006, false}, {0, false}}) {
        hooks.publisher = publisher;
        EXPECT_EQ(GameCache::IsYSDKPublisher(), expected) << publisher;
    }
}

// The client ships both tables; the test's own copies come first on the resource path.
TEST_F(GameCacheTest, TextMapsLoadOnFirstUseAndSkipBadIds) {
    // Ids may be texts or numbers: "1" and 16 are both taken, while "x" is no number and its entry
    // is dropped, which leaves two names.
    writeBuiltinText("json/property-item-mapping.json",
        R"({"property":[{"id":"1","name":"武力"},{"id":16,"name":"铜钱"},{"id":"x","name":"坏"}]})");
    writeBuiltinText("json/EquipUpgradeColorsMapping.json", R"({"colors":[{"colorType":"2","colorStr":"00ff00"}]})");
    const auto& names = GameCache::PropertiesNameMapping();
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(names.at(1), "武力");
    EXPECT_EQ(names.at(16), "铜钱");
    EXPECT_TRUE(GameCache::PropertiesGeneralNameMapping().empty());
    EXPECT_EQ(GameCache::UpgradeColorsMapping().at(2), "00ff00");
}

TEST_F(GameCacheTest, BannerNamesAreLookedUpByCountryWithinRange) {
    EXPECT_EQ(GameCache::BannerNameOf(1), "10");
    EXPECT_EQ(GameCache::BannerNameOf(3), "09");
    // 0 and 4 lie just outside the range on either side and give an empty text, not an error.
    EXPECT_EQ(GameCache::BannerNameOf(0), "");
    EXPECT_EQ(GameCache::BannerNameOf(4), "");
}

TEST_F(GameCacheTest, ClearSessionDropsTheAccountButKeepsStartUpSettings) {
    GameCache::IsIOSChkMode = true;
    GameCache::setDefaultNavipaneIndex();
    GameCache::RememberLogin("liubei", "s3cret");
    GameCache::server_id = 9;
    GameCache::sResponse = std::make_shared<com::varn::messages::ServerResponse>();
    GameCache::playerUserid = 10086;
    GameCache::playerCities = std::make_shared<com::varn::messages::PlayerCityResponse>();
    GameCache::IsFirstRole = true;
    // Any value other than 40 will do here, so that the check below proves a reset; the parked
    // gold goes back to 40, not to 0.
    GameCache::cachedGold = 500;
    GameCache::setIsInGame(true);

    GameCache::ClearSession();
    EXPECT_EQ(GameCache::userName, std::nullopt);
    EXPECT_EQ(GameCache::userPassword, std::nullopt);
    EXPECT_EQ(GameCache::server_id, 0);
    EXPECT_EQ(GameCache::sResponse, nullptr);
    EXPECT_EQ(GameCache::playerUserid, 0);
    EXPECT_EQ(GameCache::playerCities, nullptr);
    EXPECT_FALSE(GameCache::IsFirstRole);
    EXPECT_EQ(GameCache::cachedGold, 40);
    EXPECT_TRUE(GameCache::IsIOSChkMode);
    EXPECT_EQ(GameCache::SceneNavipaneIndexs.at(60002), 0);
    // The in-game flag is not part of the account data and survives the clear.
    EXPECT_TRUE(GameCache::IsInGame());
    // The remembered login for the next start stays where it is kept.
    EXPECT_EQ(GameCache::RememberedPassword(), "s3cret");
}

}  // namespace
}  // namespace tk::test::cache
