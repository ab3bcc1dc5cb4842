/*
 * Keeps server responses, ids and flags in static members, so there is no instance and assigning a
 * value notifies nobody. Around that state sit the two-step choice of the first general, lookups
 * in the cached city data, text maps read from JSON on first use, and the remembered login, whose
 * name goes to the plain store and whose password goes to the protected one. Hooks are tested for
 * null before use, so without them values live in memory only. ClearSession drops the account's
 * state; Reset calls it and then restores the rest.
 */
#include "data/cache/GameCache.h"

#include "data/cache/CacheHooks.h"
#include "data/tables/DataSources.h"
#include "platform/core/Log.h"
#include "platform/lang/Json.h"
#include "platform/lang/Text.h"
#include "platform/res/Resources.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/LegacyPassword.h"
#include "platform/store/ProtectedStore.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/Social.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::data::cache {

// Each starting value below is repeated in ClearSession or Reset. A changed default or a new
// member needs the same edit there, or a reset will leave a state that differs from a fresh start.
bool GameCache::IsNewDungeon = true;
bool GameCache::IsIOSChkMode = false;
bool GameCache::IsAddCountryTip = false;
std::string GameCache::message = "当前网络不给力,请重新登录";
std::int32_t GameCache::tempCountryId = 0;
// The order matters: BannerNameOf uses the country id minus one as the index.
std::vector<std::string> GameCache::bannerName = {"10", "08", "09"};
std::int32_t GameCache::currentAdviserImageId = 0;
std::int32_t GameCache::Save_Function_Id = 0;
bool GameCache::IsSaveNoTipTurntable = false;
GameCache::Ptr<messages::SkipHintResponse> GameCache::skipHintResponse;
bool GameCache::IsWorldMap = false;
bool GameCache::IsShowYun = true;
bool GameCache::IsYuanZhen = false;
std::optional<std::string> GameCache::taskName;
std::optional<std::string> GameCache::taskState;
GameCache::Ptr<messages::QuestNotifyResponse> GameCache::taskResponse;
std::optional<std::string> GameCache::PushMsgToken;
bool GameCache::IsFirstRole = false;
std::int32_t GameCache::cachedGold = 40;
std::int32_t GameCache::lastestGuideId = 0;
std::int32_t GameCache::plunder_map_id = -1;
std::int32_t GameCache::plunder_user_id = -1;
std::int32_t GameCache::materialId = -1;
bool GameCache::hasOldAccount = false;
bool GameCache::IsCreateNewRole = false;
GameCache::Ptr<messages::PlayerRecruitGeneralResponse> GameCache::RecruitGeneralList;
GameCache::Ptr<messages::MorrowAwardListResponse> GameCache::MorrowAward;
GameCache::Ptr<messages::MyFriendsResponse> GameCache::FriendResponse;
bool GameCache::isFirstBloodyBattle = false;
GameCache::Ptr<messages::BloodyBattleCheckpointResponse> GameCache::currentBloodBattlePoint;
GameCache::Ptr<messages::BloodyBattleResponse> GameCache::BloodyBattle;
std::int32_t GameCache::bloodBattleFightLogId = 0;
GameCache::Ptr<messages::StoreResponse> GameCache::cacheStoreResponse;
std::int32_t GameCache::cacheShopMenuType = 0;
GameCache::Ptr<messages::PayResponse> GameCache::payResponse;
std::int32_t GameCache::cultureCheckboxIndex = 0;
std::map<std::int32_t, std::uint8_t> GameCache::SceneNavipaneIndexs;
std::optional<std::string> GameCache::userName;
std::optional<std::string> GameCache::userPassword;
std::int32_t GameCache::server_id = 0;
GameCache::Ptr<messages::ServerResponse> GameCache::sResponse;
GameCache::Ptr<messages::BossDungeonRequest> GameCache::saveDugeon;
GameCache::Ptr<messages::BossFightMenuResponse> GameCache::bossFightMenuResponse;
GameCache::Ptr<messages::BossFightSynopsisListResponse> GameCache::bossFightSynopsisListResponse;
GameCache::Ptr<messages::BossFightPeopleNumberResponse> GameCache::bossFightPeopleNumberResponse;
bool GameCache::IsLockFightResult = false;
std::int16_t GameCache::generalVersion = 2;
std::int32_t GameCache::playerUserid = 0;
std::int32_t GameCache::accountId = 0;
GameCache::Ptr<messages::PlayerCityResponse> GameCache::playerCities;
GameCache::Ptr<messages::LegionFightResponse> GameCache::legionFightResponse;
GameCache::Ptr<messages::PlayerFightResponse> GameCache::fightResp;
std::optional<std::vector<std::int32_t>> GameCache::cachedSceneInfoFromTask;
GameCache::Ptr<messages::DungeonMapResponse> GameCache::dungeonMapResponse;
std::int32_t GameCache::dungeonMapID = 0;
std::int32_t GameCache::CurrentDungeonId = 0;
std::int32_t GameCache::upgradeItemId = 0;
std::int32_t GameCache::upgradeGeneralId = 0;
bool GameCache::saveSimpleMode = false;
std::int32_t GameCache::dungeonTargerId = 0;
bool GameCache::isfirst = true;
std::vector<GameCache::Ptr<messages::AwardMenuResponse>> GameCache::awards;
GameCache::Ptr<messages::PlayerStrategyListResponse> GameCache::playerStrategy;
GameCache::Ptr<messages::Player_GVE_InfoListResponse> GameCache::gveInfoResponse;
std::vector<GameCache::Ptr<messages::ShortMsgResponse>> GameCache::shortMsgs;
std::int32_t GameCache::CacheTellInAdvanceId = 0;
GameCache::Ptr<messages::ClanFightMapResponse> GameCache::fightMapResponse;
GameCache::Ptr<messages::ClanFightPlayerBuffListResponse> GameCache::fightBuffList;
GameCache::Ptr<messages::ClanfightPointInsideResponse> GameCache::clanPointFight;
GameCache::Ptr<messages::NationMapResponse> GameCache::nationMap;
bool GameCache::isInGame = false;
std::int32_t GameCache::mFirstGeneralId = 0;
// Non-zero only between ChooseFirstGeneral and the matching answer.
std::int32_t GameCache::mPendingFirstGeneralId = 0;
std::map<std::uint8_t, std::string> GameCache::propertiesGeneralNameMapping;
std::map<std::uint8_t, std::string> GameCache::propertiesNameMapping;
std::map<std::uint8_t, std::string> GameCache::upgradeColorsMapping;

// Besides 1062, the last three digits decide: 2005 gives 5 and matches, while 2015 gives 15 and
// does not.
bool GameCache::IsYSDKPublisher(std::int32_t publisher) { return publisher == 1062 || publisher % 1000 == 5; }

bool GameCache::IsYSDKPublisher() { return CacheHooks::sdk != nullptr && IsYSDKPublisher(CacheHooks::sdk->Publisher()); }

// Zero means no general is known, so the store is asked again on each call until it yields another
// value. ClearSession zeroes the field but not the stored entry, which means the next call can
// bring the stored id back.
std::int32_t GameCache::FirstGeneralId() {
    if (mFirstGeneralId == 0 && CacheHooks::store != nullptr)
        mFirstGeneralId = CacheHooks::store->getInt(PLAYER_PREFS_GENERAL_ID, 0);
    return mFirstGeneralId;
}

// The choice shows in FirstGeneralId at once, but it is written to the store only when
// FirstGeneralAnswered confirms it.
void GameCache::ChooseFirstGeneral(std::int32_t generalId) {
    mPendingFirstGeneralId = generalId;
    mFirstGeneralId = generalId;
}

void GameCache::FirstGeneralAnswered(std::int32_t generalId, bool recruited) {
    // An answer for another general, or one that arrives with no choice pending, must not touch
    // the current choice. A second answer for the same choice is dropped too, because the first
    // one clears the pending id.
    if (mPendingFirstGeneralId == 0 || generalId != mPendingFirstGeneralId) return;
    mPendingFirstGeneralId = 0;
    if (recruited) {
        if (CacheHooks::store != nullptr) CacheHooks::store->setInt(PLAYER_PREFS_GENERAL_ID, generalId);
        return;
    }
    // On refusal the tentative id is withdrawn. If 12 was chosen and refused, the next
    // FirstGeneralId call reads the store again and returns the id confirmed earlier, or 0 when
    // there is none.
    mFirstGeneralId = 0;
}

void GameCache::setDefaultNavipaneIndex() { SceneNavipaneIndexs[screens::kBuildInfo] = 0; }

// Country ids count from 1: with the default list, 1 gives "10", 2 gives "08" and 3 gives "09". An
// id of 0 or 4 gives an empty string, and the range test comes before the cast so a negative id
// never becomes a huge index.
std::string GameCache::BannerNameOf(std::int32_t countryId) {
    if (countryId < 1 || countryId > static_cast<std::int32_t>(bannerName.size())) return {};
    return bannerName[static_cast<std::size_t>(countryId - 1)];
}

// Returns the first non-null entry of that type, or nullptr when there is no match or the city
// data has not been cached.
GameCache::Ptr<messages::ConstructResponse> GameCache::GetConstructResponse(std::uint8_t constructType) {
    if (!playerCities || !playerCities->ConstructResponseList()) return nullptr;
    for (const auto& c : *playerCities->ConstructResponseList())
        if (c && c->ConstructType() == constructType) return c;
    return nullptr;
}

std::int32_t GameCache::GetBuildingLevel(std::uint8_t constructType) {
    auto c = GetConstructResponse(constructType);
    // A missing building reads as 9999, not 0, so a test such as level >= 30 passes for it.
    // Callers that must tell absence from a high level should use GetConstructResponse.
    return c ? c->Level() : 9999;
}

void GameCache::AddMessages(const messages::ShortMsgListResponse& responses) {
    if (!responses.ShortMsgResponseList()) return;
    // Messages are appended in the order received, without a check for duplicates, and stay until
    // ClearSession empties the list.
    for (const auto& m : *responses.ShortMsgResponseList()) shortMsgs.push_back(m);
}

void GameCache::AddMessage(Ptr<messages::ShortMsgResponse> response) { shortMsgs.push_back(std::move(response)); }

namespace {

// An array of objects under arrayKey, each mapping its idKey (a byte, as text or number) to
// its textKey.
void loadTextMap(const char* path, const char* arrayKey, const char* idKey, const char* textKey,
                 std::map<std::uint8_t, std::string>& into) {
    // A filled map counts as loaded, which makes repeated calls cheap. After a failure the map is
    // still empty, so the next call tries again; this lets a call made before the resources are
    // set succeed later.
    if (!into.empty()) return;
    platform::res::Resources* resources = com::oru::manager::DataSources::Instance().resources();
    if (resources == nullptr) return;
    auto asset = resources->loadText(path);
    if (!asset) return;
    auto doc = platform::lang::parseJson(asset->text());
    // The checks run from the outside in, since looking up arrayKey makes sense only on an object
    // that contains it.
    if (!doc || !doc->is_object() || !doc->contains(arrayKey) || !(*doc)[arrayKey].is_array()) {
        platform::Log::error(std::string("GameCache:::loadTextMap::: bad resource ") + path);
        return;
    }
    for (const auto& e : (*doc)[arrayKey]) {
        // A malformed entry is skipped on its own and the rest of the array is still loaded.
        if (!e.is_object() || !e.contains(idKey)) continue;
        auto id = platform::lang::jsonToInt(e[idKey]);
        // The range is checked before narrowing to a byte: 256 would otherwise wrap to 0 and
        // overwrite the text of id 0. When an id occurs twice, the later entry wins.
        if (!id || *id < 0 || *id > 255) continue;
        into[static_cast<std::uint8_t>(*id)] = platform::lang::jsonText(e, textKey, "");
    }
}

}  // namespace

void GameCache::loadPropertyNameXML() {
    loadTextMap("json/property-item-mapping", "property", "id", "name", propertiesNameMapping);
}

void GameCache::loadUpgradeColorsXML() {
    loadTextMap("json/EquipUpgradeColorsMapping", "colors", "colorType", "colorStr", upgradeColorsMapping);
}

// The reference is to the static map itself, so it stays valid after Reset but then shows an empty
// map until the next load.
const std::map<std::uint8_t, std::string>& GameCache::PropertiesNameMapping() {
    loadPropertyNameXML();
    return propertiesNameMapping;
}

const std::map<std::uint8_t, std::string>& GameCache::UpgradeColorsMapping() {
    loadUpgradeColorsXML();
    return upgradeColorsMapping;
}

const std::map<std::uint8_t, std::string>& GameCache::PropertiesGeneralNameMapping() {
    loadPropertyNameXML();
    return propertiesGeneralNameMapping;
}

// The login is kept in memory for this session and persisted for the next one. The in-memory copy
// is set first and does not depend on either store.
void GameCache::RememberLogin(const std::string& user, const std::string& password) {
    userName = user;
    userPassword = password;
    if (CacheHooks::store != nullptr) {
        CacheHooks::store->setString(USER_NAME_KEY, user);
        // Never leave a plain copy behind, whatever an older client wrote.
        CacheHooks::store->remove(PASS_WORD_KEY);
        // Saving before the protected store is tried means the removal of the plain copy is saved
        // even if put fails.
        CacheHooks::store->save();
    }
    // A missing protected store and a failed put are handled alike: the error is logged and the
    // password remains only in userPassword until ClearSession.
    if (CacheHooks::secrets == nullptr || !CacheHooks::secrets->put(PASS_WORD_KEY, password))
        platform::Log::error("GameCache:::RememberLogin::: the password could not be remembered");
}

std::string GameCache::RememberedUser() {
    return CacheHooks::store != nullptr ? CacheHooks::store->getString(USER_NAME_KEY) : std::string{};
}

std::optional<std::string> GameCache::RememberedPassword() {
    if (CacheHooks::secrets == nullptr) return std::nullopt;
    // Migration comes before the read below, so a password still held under the old plain key can
    // be found on this same call. The plain store is saved only when the migration returns true.
    if (CacheHooks::store != nullptr &&
        platform::store::migrateLegacySecret(*CacheHooks::store, *CacheHooks::secrets, PASS_WORD_KEY))
        CacheHooks::store->save();
    return CacheHooks::secrets->get(PASS_WORD_KEY);
}

// Removes the persisted password only; the remembered user name and the in-memory userPassword are
// left alone.
void GameCache::ForgetPassword() {
    if (CacheHooks::secrets != nullptr) CacheHooks::secrets->remove(PASS_WORD_KEY);
}

// Works on memory only. The stores are not touched, so RememberedUser and RememberedPassword still
// answer after a return to the login screen. Members that outlive an account, such as PushMsgToken
// and the loaded text maps, are left for Reset.
void GameCache::ClearSession() {
    tempCountryId = 0;
    currentAdviserImageId = 0;
    Save_Function_Id = 0;
    skipHintResponse.reset();
    IsWorldMap = false;
    // This flag starts as true, so it cannot be cleared to false along with its neighbours.
    IsShowYun = true;
    IsYuanZhen = false;
    taskName.reset();
    taskState.reset();
    taskResponse.reset();
    IsFirstRole = false;
    // The starting value is 40, not zero, as in the definition above.
    cachedGold = 40;
    lastestGuideId = 0;
    mFirstGeneralId = 0;
    mPendingFirstGeneralId = 0;
    plunder_map_id = -1;
    plunder_user_id = -1;
    materialId = -1;
    RecruitGeneralList.reset();
    MorrowAward.reset();
    FriendResponse.reset();
    isFirstBloodyBattle = false;
    currentBloodBattlePoint.reset();
    BloodyBattle.reset();
    bloodBattleFightLogId = 0;
    cacheStoreResponse.reset();
    cacheShopMenuType = 0;
    payResponse.reset();
    userName.reset();
    userPassword.reset();
    server_id = 0;
    sResponse.reset();
    saveDugeon.reset();
    bossFightMenuResponse.reset();
    bossFightSynopsisListResponse.reset();
    bossFightPeopleNumberResponse.reset();
    IsLockFightResult = false;
    playerUserid = 0;
    accountId = 0;
    playerCities.reset();
    legionFightResponse.reset();
    fightResp.reset();
    cachedSceneInfoFromTask.reset();
    dungeonMapResponse.reset();
    dungeonMapID = 0;
    CurrentDungeonId = 0;
    upgradeItemId = 0;
    upgradeGeneralId = 0;
    dungeonTargerId = 0;
    isfirst = true;
    awards.clear();
    playerStrategy.reset();
    gveInfoResponse.reset();
    shortMsgs.clear();
    CacheTellInAdvanceId = 0;
    fightMapResponse.reset();
    fightBuffList.reset();
    clanPointFight.reset();
    nationMap.reset();
    IsAddCountryTip = false;
}

// Brings the statics back to their starting values by adding to ClearSession the members it leaves
// alone. Persisted entries survive this as well.
void GameCache::Reset() {
    ClearSession();
    IsNewDungeon = true;
    IsIOSChkMode = false;
    message = "当前网络不给力,请重新登录";
    bannerName = {"10", "08", "09"};
    IsSaveNoTipTurntable = false;
    PushMsgToken.reset();
    hasOldAccount = false;
    IsCreateNewRole = false;
    cultureCheckboxIndex = 0;
    SceneNavipaneIndexs.clear();
    generalVersion = 2;
    saveSimpleMode = false;
    isInGame = false;
    // Emptying the maps also re-arms their loading, because loadTextMap returns early for a map
    // that has content.
    propertiesGeneralNameMapping.clear();
    propertiesNameMapping.clear();
    upgradeColorsMapping.clear();
}

}  // namespace com::varn::data::cache
