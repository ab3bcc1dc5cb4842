#pragma once
// The session blackboard: values that the response dispatcher and several screens hand to
// each other, the remembered login, the cached home-city record and three small text maps.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::varn::messages {
class ClanFightMapResponse;
class ClanFightPlayerBuffListResponse;
class ClanfightPointInsideResponse;
class SkipHintResponse;
class QuestNotifyResponse;
class PlayerRecruitGeneralResponse;
class MorrowAwardListResponse;
class MyFriendsResponse;
class BloodyBattleCheckpointResponse;
class BloodyBattleResponse;
class StoreResponse;
class PayResponse;
class ServerResponse;
class BossDungeonRequest;
class BossFightMenuResponse;
class BossFightSynopsisListResponse;
class BossFightPeopleNumberResponse;
class PlayerCityResponse;
class ConstructResponse;
class LegionFightResponse;
class PlayerFightResponse;
class DungeonMapResponse;
class AwardMenuResponse;
class PlayerStrategyListResponse;
class Player_GVE_InfoListResponse;
class ShortMsgResponse;
class ShortMsgListResponse;
class NationMapResponse;
}  // namespace com::varn::messages

namespace com::varn::data::cache {

class GameCache {
public:
    template <class T>
    using Ptr = std::shared_ptr<T>;

    GameCache() = delete;

    static bool IsNewDungeon;
    static constexpr bool NotUseFakeUI = true;
    static bool IsIOSChkMode;
    static bool IsAddCountryTip;
    static std::string message;
    static std::int32_t tempCountryId;
    static inline const std::string USER_NAME_KEY = "user";
    static inline const std::string PASS_WORD_KEY = "password";
    static inline const std::string KEY_GENERAL_BORROW = "borrowGeneral";
    static std::vector<std::string> bannerName;
    static std::int32_t currentAdviserImageId;
    static std::int32_t Save_Function_Id;
    static bool IsSaveNoTipTurntable;
    static Ptr<messages::SkipHintResponse> skipHintResponse;
    static bool IsWorldMap;
    static bool IsShowYun;
    static bool IsYuanZhen;
    static std::optional<std::string> taskName;
    static std::optional<std::string> taskState;
    static Ptr<messages::QuestNotifyResponse> taskResponse;
    static std::optional<std::string> PushMsgToken;
    static bool IsFirstRole;
    static std::int32_t cachedGold;
    static std::int32_t lastestGuideId;
    static inline const std::string PLAYER_PREFS_GENERAL_ID = "sixsecgeneralid";
    static std::int32_t plunder_map_id;
    static std::int32_t plunder_user_id;
    static std::int32_t materialId;
    static bool hasOldAccount;
    static bool IsCreateNewRole;
    static Ptr<messages::PlayerRecruitGeneralResponse> RecruitGeneralList;
    static Ptr<messages::MorrowAwardListResponse> MorrowAward;
    static Ptr<messages::MyFriendsResponse> FriendResponse;
    static bool isFirstBloodyBattle;
    static Ptr<messages::BloodyBattleCheckpointResponse> currentBloodBattlePoint;
    static Ptr<messages::BloodyBattleResponse> BloodyBattle;
    static std::int32_t bloodBattleFightLogId;
    static Ptr<messages::StoreResponse> cacheStoreResponse;
    static std::int32_t cacheShopMenuType;
    static Ptr<messages::PayResponse> payResponse;
    static std::int32_t cultureCheckboxIndex;
    static std::map<std::int32_t, std::uint8_t> SceneNavipaneIndexs;
    static std::optional<std::string> userName;
    // The current login's password, in memory for this run only.
    static std::optional<std::string> userPassword;
    static std::int32_t server_id;
    static Ptr<messages::ServerResponse> sResponse;
    static Ptr<messages::BossDungeonRequest> saveDugeon;
    static Ptr<messages::BossFightMenuResponse> bossFightMenuResponse;
    static Ptr<messages::BossFightSynopsisListResponse> bossFightSynopsisListResponse;
    static Ptr<messages::BossFightPeopleNumberResponse> bossFightPeopleNumberResponse;
    static bool IsLockFightResult;
    static std::int16_t generalVersion;
    static std::int32_t playerUserid;
    static std::int32_t accountId;
    static Ptr<messages::PlayerCityResponse> playerCities;
    static Ptr<messages::LegionFightResponse> legionFightResponse;
    static Ptr<messages::PlayerFightResponse> fightResp;
    static std::optional<std::vector<std::int32_t>> cachedSceneInfoFromTask;
    static Ptr<messages::DungeonMapResponse> dungeonMapResponse;
    static std::int32_t dungeonMapID;
    static std::int32_t CurrentDungeonId;
    static std::int32_t upgradeItemId;
    static std::int32_t upgradeGeneralId;
    static bool saveSimpleMode;
    static std::int32_t dungeonTargerId;
    static bool isfirst;
    static std::vector<Ptr<messages::AwardMenuResponse>> awards;
    static Ptr<messages::PlayerStrategyListResponse> playerStrategy;
    static Ptr<messages::Player_GVE_InfoListResponse> gveInfoResponse;
    static std::vector<Ptr<messages::ShortMsgResponse>> shortMsgs;
    static std::int32_t CacheTellInAdvanceId;

    static const Ptr<messages::ClanFightMapResponse>& FightMapResponse() { return fightMapResponse; }
    static void setFightMapResponse(Ptr<messages::ClanFightMapResponse> v) { fightMapResponse = std::move(v); }
    static const Ptr<messages::ClanFightPlayerBuffListResponse>& FightBuffList() { return fightBuffList; }
    static void setFightBuffList(Ptr<messages::ClanFightPlayerBuffListResponse> v) { fightBuffList = std::move(v); }
    static const Ptr<messages::ClanfightPointInsideResponse>& ClanPointFightResponse() { return clanPointFight; }
    static void setClanPointFightResponse(Ptr<messages::ClanfightPointInsideResponse> v) { clanPointFight = std::move(v); }
    static const Ptr<messages::NationMapResponse>& NationMap() { return nationMap; }
    static void setNationMap(Ptr<messages::NationMapResponse> v) { nationMap = std::move(v); }
    static bool IsInGame() { return isInGame; }
    static void setIsInGame(bool v) { isInGame = v; }

    // The channel's publisher is a YSDK publisher (1062, or ending in 005).
    static bool IsYSDKPublisher(std::int32_t publisher);
    static bool IsYSDKPublisher();
    static std::int32_t FirstGeneralId();
    // The first general the player chose: shown from now on, stored on the device only when
    // the server's answer confirms the recruit (FirstGeneralAnswered).
    static void ChooseFirstGeneral(std::int32_t generalId);
    // The server's answer to a recruit of that general: the chosen first general is stored when
    // it joined and forgotten when the server refused it; other generals change nothing.
    static void FirstGeneralAnswered(std::int32_t generalId, bool recruited);
    static std::int32_t PendingFirstGeneralId() { return mPendingFirstGeneralId; }
    static void setDefaultNavipaneIndex();

    // Banner sprite of a country id (1 to 3); empty for any other id.
    static std::string BannerNameOf(std::int32_t countryId);

    static Ptr<messages::ConstructResponse> GetConstructResponse(std::uint8_t constructType);
    static std::int32_t GetBuildingLevel(std::uint8_t constructType);

    static void AddMessages(const messages::ShortMsgListResponse& responses);
    static void AddMessage(Ptr<messages::ShortMsgResponse> response);

    static const std::map<std::uint8_t, std::string>& PropertiesNameMapping();
    static const std::map<std::uint8_t, std::string>& UpgradeColorsMapping();
    static const std::map<std::uint8_t, std::string>& PropertiesGeneralNameMapping();
    static void loadPropertyNameXML();
    static void loadUpgradeColorsXML();

    // The remembered login. The name goes to the plain store; the password only to the
    // protected store, and never to a log.
    static void RememberLogin(const std::string& user, const std::string& password);
    static std::string RememberedUser();
    // Moves a password that an older client left in the plain store into the protected store
    // (deleting the plain entry), then reads it from there.
    static std::optional<std::string> RememberedPassword();
    static void ForgetPassword();

    // The return to the login screen: the previous account's identity, cached responses and
    // screen hand-overs go; the review-mode settings, the text maps and the start-up tab
    // defaults stay.
    static void ClearSession();
    // Everything back to the values of the first use (tests).
    static void Reset();

private:
    static Ptr<messages::ClanFightMapResponse> fightMapResponse;
    static Ptr<messages::ClanFightPlayerBuffListResponse> fightBuffList;
    static Ptr<messages::ClanfightPointInsideResponse> clanPointFight;
    static Ptr<messages::NationMapResponse> nationMap;
    static bool isInGame;
    static std::int32_t mFirstGeneralId;
    static std::int32_t mPendingFirstGeneralId;
    static std::map<std::uint8_t, std::string> propertiesGeneralNameMapping;
    static std::map<std::uint8_t, std::string> propertiesNameMapping;
    static std::map<std::uint8_t, std::string> upgradeColorsMapping;
};

}  // namespace com::varn::data::cache
