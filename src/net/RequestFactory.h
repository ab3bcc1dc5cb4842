#pragma once
// One static sender for every request the client sends: each builds its request struct from
// plain arguments with the request's builder in protocol/rules and queues it under its id of
// the request-id table (protocol/rules/RequestIds.h). Screens never choose request ids.
// Senders run on the main thread and return at once. No sender logs field values.

#include "platform/core/Seam.h"
#include "net/QueueCache.h"
#include "net/RequestWrapper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace com::varn::messages {
class BossDungeonRequest;
class DataCollectionRequest;
}  // namespace com::varn::messages

namespace com::varn::io {

// What the senders take from outside the network client: the platform's identifiers and the
// player's country-war position. The application keeps these up to date.
struct SenderSettings {
    std::int32_t Publisher = 0;       // sent as decimal text in LoginRequest.publisher
    std::uint8_t ClientType = 0;      // sent as decimal text in LoginRequest.client_type
    std::string ClientVersion;        // LoginRequest and EnterGameRequest client_version
    std::int32_t CountryPositionIndex = 0;  // the country-war position used by the boss fight of activity 7
    std::int32_t CountryPositionLine = 0;
};

class RequestFactory {
public:
    // One value of the bloody-battle sender's argument list.
    using Value = std::variant<std::int32_t, std::uint8_t, std::int64_t, bool, std::string>;

    static SenderSettings& settings();
    // Where requests go; empty: the process-wide queue.
    static inline platform::Seam<QueueCache> requestQueue{"RequestFactory.queue"};

    static void _sendRequest(std::int16_t requestType, std::shared_ptr<protocol::TBase> data, bool checkLoading);

    static void GetServerRequest(std::uint8_t type, std::int32_t server_id, const std::string& name, std::uint8_t sex, std::uint8_t heroIcon);
    static void GetLoginRequest(const std::string& name, const std::string& password);
    static void GetMapAreaRequest(std::int32_t type, std::int32_t cityId, std::int32_t _area_type, std::int32_t _area_id, std::uint8_t index);
    static void GetPlayerFightRequest(std::int32_t userId);
    static void sendInquiresFightRequest(std::int32_t userId, std::uint8_t rerun_type);
    static void GetPlayerCityRequest(std::uint8_t type, std::uint8_t constructType);
    static void sendCDTimeRequest(std::uint8_t type, std::int32_t id);
    static void GetConfirmmationRequest(std::uint8_t requestType, bool isChecked);
    static void sendConfirmmationRequest(std::uint8_t requestType, bool isChecked, std::int32_t msgId);
    static void GetGeneralsOperation(std::int32_t generalsId, bool hasOwnership);
    static void GetPlayerEmbattleRequest(std::int32_t generalsId, std::uint8_t site, std::uint8_t type);
    static void GetPlayerKnowledgeRequest();
    static void GetPlayerKnowledgeUpgradeRequest(std::int32_t id);
    static void GetEquipmentIntensifyRequest(std::uint8_t type, std::int32_t id);
    static void SendCulTure(std::uint8_t cultureType, std::int32_t generalId, std::uint8_t washType);
    static void SendCollection(std::uint8_t type);
    static void GetGVE_FightCreateRequest(std::uint8_t type, std::int32_t instanceId, std::int32_t dungronId, std::int32_t playerId, std::int16_t limitLevel, bool limitClan, bool limitLegion);
    static void GetPlayerTrainRequest(std::uint8_t type, std::uint8_t site, std::int32_t generalId);
    static void GetConscriptRequest(std::uint8_t type);
    static void GetFoodRequest(std::uint8_t type, std::int32_t num);
    static void GetFarmlandOreRequest(std::uint8_t type, std::int32_t city_id, std::int32_t area_type, std::int32_t area_id, std::uint8_t index);
    static void GetQuestRequest(std::uint8_t type, std::uint8_t questType, std::int32_t questId);
    static void SendRankingRequest(std::uint8_t type, std::int32_t target_user_id, std::int32_t target_user_ranking);
    static void GetEquipmentSynthesizeRequest(std::uint8_t type, std::int32_t instanceId);
    static void SendPlayerOrdnanceRequest(std::uint8_t opertionType, std::uint8_t ordnanceBusinessman, std::int32_t instanceId1, std::uint8_t index, std::int32_t ordnanceId, bool automaticSynthesis, std::uint8_t containerType, std::int32_t generalId);
    static void SendPlayerOrdnanceBagRequest(std::uint8_t type, std::int32_t generalId);
    static void SendActivityRequest(std::uint8_t type);
    static void SendCountryDuplicateRequest(std::uint8_t type, std::uint8_t activityId, std::int32_t pos, std::int32_t line);
    static void SendShortMsgRequest(std::uint8_t msgType, std::int64_t msgId);
    static void SendWordMapRequest(std::uint8_t type, std::int32_t map_id, std::int32_t itemId);
    static void SendHaremRequest(std::uint8_t type, std::int32_t harmId);
    static void SendOprationRequest(std::uint8_t type, std::int32_t opId, std::int32_t key);
    static void SendAwardMenuRequest(std::uint8_t awardType);
    static void SendCureWaterReqeust(std::uint8_t type);
    static void SendBuyRequest(std::uint8_t type, std::int32_t number);
    static void SendUniqueSkillRequest(std::uint8_t type, std::uint8_t skill_group_id);
    static void SendExceptionCollectionRequest(const std::string& content);
    // Listing (type 1) leaves the text out.
    static void SendServiceProblemRequest(std::uint8_t type, std::uint8_t operationType,
                                          std::optional<std::string> problem_desc);
    static void SendStoreRequest(std::uint8_t type, std::int32_t instanceID, std::uint8_t num);
    static void SendQianDaoRequest(std::uint8_t type, std::uint8_t number);
    static void SendPersonsDungeonRequest(std::uint8_t type, std::int32_t instance_id, std::int32_t dungeon_id, std::int32_t user_id);
    static void SendPlayerStrategyRequest(std::uint8_t type, std::int32_t strategy_id, std::int32_t exchange_num);
    static void sendChatRequest(std::uint8_t type, const std::string& nick, const std::string& content);
    static void sendToShowOffRequest(std::uint8_t type, std::int32_t id);
    static void sendToShowOffRequest(std::uint8_t type, std::int32_t id, const std::string& msg);
    static void SendThroughDungeonRequest(std::uint8_t type, std::int32_t dungeonId, std::int32_t dungeonMapID, std::int32_t general_id);
    static void sendQuestionRequest(std::uint8_t questionType, std::int32_t question_id, std::int32_t answer_id);
    // A name or text that is not given stays off the wire.
    static void SendFriendsRequest(std::uint8_t type, std::int32_t userId, std::optional<std::string> userName = std::nullopt,
                                   std::optional<std::string> chatMes = std::nullopt);
    static void SendRollDiceRequest(std::uint8_t type);
    static void SendPickPeachHandler(std::uint8_t type);
    static void SendTurnplateRequest(std::uint8_t type);
    static void SendInheritRequest(std::uint8_t type, std::int32_t general_id, std::int32_t be_general_id, std::uint8_t inherit_type);
    static void SendTopRequest(std::uint8_t type);
    static void sendInvestitureRequest(std::uint8_t type, std::int32_t generalId);
    static void sendArmyAdviserRequest(std::uint8_t type, std::int32_t adviserId);
    static void SendNewPlunderRequest(std::uint8_t type, std::int32_t user_id, std::int32_t mapId,
                                      const std::optional<std::string>& slogan);
    static void SendPlayerStarBagRequest(std::uint8_t type, std::int32_t instance_id, std::int32_t star_id, std::int32_t general_id, std::int32_t synthetize_num, std::int32_t protection, std::int32_t wish, bool isBuyProtection, bool isBuyWish, std::int32_t automatic_num);
    static void SendActiveDegreeRequest(std::uint8_t type);
    static void SendTurntableRequest(std::uint8_t type);
    // A name or notice the caller leaves out stays off the wire.
    static void SendClanRequest(std::uint8_t reqType, std::int32_t clanId, std::optional<std::string> user_name,
                                std::optional<std::string> notice, std::int32_t donate_money, std::int32_t donate_gold,
                                std::uint8_t donate_type);
    static void SendClanRankingRequest(std::uint8_t type, std::int32_t clan_id, std::int32_t clan_ranking_id);
    static void SendTechnologyRequest(std::uint8_t reqType, std::int32_t knowLedgeType);
    static void SendClanFightRequest(std::uint8_t reqType, std::int16_t targetPointId, std::int32_t skillid, std::uint8_t ranking_type);
    static void SendSpecialEquipmentRequest(std::uint8_t type, std::int32_t generalid, std::int32_t debrisId);
    static void SendSyceeStoreRequest(std::uint8_t type, std::int32_t pos);
    static void SendDoorsRequest(std::uint8_t type);
    static void SendArmyAdviserRequest(std::uint8_t type);
    static void SendMiningRequest(std::uint8_t type, std::uint8_t win, std::int32_t id);
    static void SendPayRequest(std::uint8_t type, std::int32_t publisherId);
    static void SendSoulStoneSystemRequest(std::uint8_t type, std::int32_t kind, std::int32_t id, std::int32_t gereralId, std::int32_t stoneId, std::int32_t pos);

    static void sendExitGameRequest(const std::optional<std::vector<std::int32_t>>& awardIds, bool isRealExit);
    static void GetLoginRequest(std::uint8_t requestType, const std::string& userName, const std::string& password,
                                const std::string& newpassword, std::int32_t reqType, const std::string& email);
    static void sendServerRequest(std::uint8_t type, std::int32_t server_id, const std::string& name, std::uint8_t sex,
                                  std::uint8_t heroIcon, std::int32_t userId);
    static void GetEnterGameRequest(std::uint8_t clientType, std::int16_t generalVersion, std::uint8_t type);
    static void GetPackageOperation(std::uint8_t operationType, std::int32_t generalId, std::int32_t itemInstanceId,
                                    std::int16_t index, std::int16_t num);
    static void SendDungeonRequest(std::uint8_t dungeonType, std::int32_t dungeonId, std::int32_t generalId,
                                   std::int32_t dungeonMapID, bool ischecked, std::int32_t awardId, bool checkLoading);
    static void SendDungeonEventRequest(std::uint8_t dungeonType, std::int32_t dungeonId, std::int32_t generalId,
                                        std::int32_t dungeonMapID, bool ischecked, std::int32_t awardId, bool checkLoading,
                                        std::int32_t event_award);
    static void sendDungeonRequest(std::uint8_t dungeonType, std::int32_t dungeonId, std::int32_t generalId,
                                   std::int32_t dungeonMapID, bool ischecked, std::int32_t awardId);
    static void GetBossDungeonRequest(std::uint8_t type, std::int32_t dungeonId, std::int32_t dungeonMapID,
                                      std::int32_t general_id, bool isChecked);
    static void GetBossDungeonRequest(std::uint8_t type, std::int32_t dungeonId, std::int32_t dungeonMapID,
                                      std::int32_t general_id, bool isChecked, std::int32_t borrow_general_id, bool isSell);
    static void SendBossFightRequest(std::uint8_t type, std::uint8_t activeId);
    static void SendDataCollectionRequest(std::shared_ptr<com::varn::messages::DataCollectionRequest> req);
    static void sendWorldCollectRequest(std::uint8_t type, std::int32_t mapId);
    static void sendPlayerTreasuryRequest(std::uint8_t type, std::uint8_t resourceType, std::int32_t user_id);
    static void sendAlipayRequest(const std::string& tradeNo, std::int32_t price);
    static void sendYeePayRequest(std::uint8_t payType, std::uint8_t cardType, std::int32_t price, const std::string& cardNo,
                                  const std::string& cardPwd);
    static void SendPlayerRecruitGeneralRequest(std::uint8_t type, std::int32_t general_id, std::uint8_t useType);
    static void SendQueryPlayerDetailRequest(std::uint8_t type, std::int32_t user_id, std::int32_t generalId,
                                             std::int64_t user_id_long);
    static void SendExpeditionRequest(std::uint8_t type, std::int32_t mapId,
                                      const std::optional<std::vector<std::int32_t>>& friends);
    static void SendPlayerBelleRequest(std::uint8_t reqType, std::int32_t itemId, std::int32_t eventId);
    static void SendKingsFightRequest(std::uint8_t reqType, std::int32_t against_id, std::int32_t bet_user_id,
                                      std::int32_t bet_money);
    static void SendKingsFightRequest(std::uint8_t reqType, std::int32_t against_id, std::int32_t bet_user_id,
                                      std::int32_t bet_money, std::uint8_t kings_fight_type);
    static void SendKingsFightRequest(std::uint8_t reqType, std::int32_t against_id, std::int32_t bet_user_id,
                                      std::int32_t bet_money, std::uint8_t kings_fight_type, std::int32_t playerServerId);
    static void SendNewCrossServerKingsFightRequest(std::uint8_t type, std::int32_t user_id, std::int32_t user_id2,
                                                    std::int32_t fight_id, std::int32_t war_zone,
                                                    const std::optional<std::vector<std::int64_t>>& list);
    static void SendNewCrossServerKingsFightRequest16(std::uint8_t type, std::int32_t war_qone, std::int32_t fight_id);
    static void sendGVGFightRequest(std::uint8_t reqType, std::int32_t skillId, std::uint8_t soliderType, std::int32_t cellX,
                                    std::int32_t cellY);
    // False, with nothing queued, when an argument is missing or of another type than named.
    static bool sendBloodyBattleRequest(std::uint8_t requestType, const std::vector<Value>& args);
    static void SendEquipmentWashRequest(std::uint8_t reqType, std::int32_t instanceId,
                                         const std::optional<std::vector<std::uint8_t>>& lockTrough,
                                         std::uint8_t m_batchWashLockIndex, std::uint8_t buyWashStoneShopIndex);
    static void SendClanFightRequest(std::uint8_t reqType, std::int16_t targetPointId);
    // isData and ssData: "key1,value1,key2,value2". False, with nothing queued, when a value
    // of isData is not a 32-bit number.
    static bool SendPublicRequest(std::int32_t functionId, const std::optional<std::string>& isData,
                                  const std::optional<std::string>& ssData);
    static void SendDrumRequest(std::uint8_t type);
};

class RequestHelper {
public:
    // Builds the cooldown request into the caller's variable and sends nothing.
    static void GetCDTimeRequest(std::shared_ptr<RequestWrapper>& rw, std::uint8_t type, std::int32_t id);
    static void SendOprationRequest(std::uint8_t type, std::int32_t opId, std::int32_t key);
};

}  // namespace com::varn::io
