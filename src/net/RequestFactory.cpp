/*
 * Turns the game's calls into request structs and queues them for the server. A sender has a rule
 * builder make the struct, pairs it with its request id, and passes both through send and
 * _sendRequest to the installed QueueCache, which may start a loading overlay before queuing.
 * Nothing here waits for an answer, even in the senders named Get; answers arrive later through
 * the response queue. Beyond choosing the id, the work left here is argument order, defaults and a
 * few checks that stop a request. Some values come from the shared SenderSettings, to be filled
 * before they are needed.
 */
#include "net/RequestFactory.h"

#include "data/cache/GameCache.h"

#include "protocol/rules/RequestIds.h"
#include "protocol/rules/account/BagRules.h"
#include "protocol/rules/account/CityRules.h"
#include "protocol/rules/account/DialogRules.h"
#include "protocol/rules/account/InspectionRules.h"
#include "protocol/rules/account/PaymentRules.h"
#include "protocol/rules/account/PublicCallRules.h"
#include "protocol/rules/account/ServiceRules.h"
#include "protocol/rules/account/SessionRules.h"
#include "protocol/rules/account/SocialRules.h"
#include "protocol/rules/account/StoreRules.h"
#include "protocol/rules/country/ClanFightRules.h"
#include "protocol/rules/country/ClanKnowledgeRules.h"
#include "protocol/rules/country/ClanRules.h"
#include "protocol/rules/generals/AdviserRules.h"
#include "protocol/rules/generals/DevelopmentRules.h"
#include "protocol/rules/generals/FormationRules.h"
#include "protocol/rules/generals/HaremRules.h"
#include "protocol/rules/generals/RosterRules.h"
#include "protocol/rules/generals/StarStoneRules.h"
#include "protocol/rules/items/EquipmentRules.h"
#include "protocol/rules/items/EventRules.h"
#include "protocol/rules/items/NoticeRules.h"
#include "protocol/rules/items/OrdnanceRules.h"
#include "protocol/rules/items/QuestRules.h"
#include "protocol/rules/items/SoulStoneRules.h"
#include "protocol/rules/pve/BloodyBattleRules.h"
#include "protocol/rules/pve/BossFightRules.h"
#include "protocol/rules/pve/DungeonRules.h"
#include "protocol/rules/pve/FightRequests.h"
#include "protocol/rules/pve/ModeRequests.h"
#include "protocol/rules/pvp/CountryDungeonRules.h"
#include "protocol/rules/pvp/CrossServerRules.h"
#include "protocol/rules/pvp/KingsFightRules.h"
#include "protocol/rules/pvp/LaneBattleRules.h"
#include "protocol/rules/pvp/PlunderRules.h"
#include "protocol/rules/pvp/StandingsRules.h"
#include "protocol/account/ClientReport.h"
#include "platform/core/Log.h"

#include <string_view>

namespace com::varn::io {

using namespace com::varn::messages;

namespace account = ::protocol::rules::account;
namespace country = ::protocol::rules::country;
namespace generals = ::protocol::rules::generals;
namespace items = ::protocol::rules::items;
namespace pve = ::protocol::rules::pve;
namespace pvp = ::protocol::rules::pvp;

namespace {

// Read on each call, so installing another queue takes effect with the next request; null means
// the process-wide instance. Going through this one place keeps the dungeon senders, which call
// _sendRequest directly, on the same queue as the others.
QueueCache& queue() {
    QueueCache* installed = RequestFactory::requestQueue;
    return installed ? *installed : QueueCache::instance();
}

// Every sender but the dungeon event's queues with the loading-lock check on.
void send(std::int16_t requestId, std::shared_ptr<protocol::TBase> request) {
    // With the check on, QueueCache looks up the request id together with the struct's byte type,
    // and a found row goes to the lock host. The request is queued whether or not a row is found.
    RequestFactory::_sendRequest(requestId, std::move(request), true);
}

// The view points into the caller's string and copies nothing, so it must be used up before that
// string changes or dies. None stays none, while a present but empty text gives a present, empty
// view.
std::optional<std::string_view> viewOf(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

}  // namespace

// One instance for the whole program, created on the first call. It is handed out by non-const
// reference: whoever fills it writes straight into the values that the login, enter-game and
// boss-fight senders read when they are called.
SenderSettings& RequestFactory::settings() {
    static SenderSettings values;
    return values;
}

// The senders' one way into the queue. The struct is handed over, not copied, so it stays shared
// with anyone who kept a pointer. The worker writes it out later, possibly after this call has
// returned, so such a holder must leave it unchanged. checkLoading false skips the overlay lookup
// and nothing else.
void RequestFactory::_sendRequest(std::int16_t requestType, std::shared_ptr<protocol::TBase> data, bool checkLoading) {
    queue().sendRequest(std::make_shared<RequestWrapper>(requestType, std::move(data)), checkLoading);
}

// Session.

void RequestFactory::GetServerRequest(std::uint8_t type, std::int32_t server_id, const std::string& name, std::uint8_t sex,
                                      std::uint8_t heroIcon) {
    send(requests::kServer, account::makeServerRequest(type, server_id, name, sex, heroIcon));
}

void RequestFactory::sendServerRequest(std::uint8_t type, std::int32_t server_id, const std::string& name, std::uint8_t sex,
                                       std::uint8_t heroIcon, std::int32_t userId) {
    send(requests::kServer, account::makeServerRequest(type, server_id, name, sex, heroIcon, userId));
}

// The two forms share a name and a request id and differ by their arguments: this one passes no
// client details, and the longer one adds them from the settings.
void RequestFactory::GetLoginRequest(const std::string& name, const std::string& password) {
    send(requests::kLogin, account::makeLoginRequest(name, password));
}

void RequestFactory::GetLoginRequest(std::uint8_t requestType, const std::string& userName, const std::string& password,
                                     const std::string& newpassword, std::int32_t reqType, const std::string& email) {
    const auto& sdk = settings();
    // Publisher and ClientType are numbers in the settings but go to the builder as text, so a
    // Publisher of 12 becomes "12". The settings are read now, so a later change shows only in the
    // next login.
    const account::LoginClientInfo client{std::to_string(sdk.Publisher), std::to_string(sdk.ClientType), sdk.ClientVersion};
    send(requests::kLogin, account::makeLoginRequest(requestType, userName, password, newpassword, reqType, email, client));
}

void RequestFactory::GetEnterGameRequest(std::uint8_t clientType, std::int16_t generalVersion, std::uint8_t type) {
    send(requests::kEnterGame, account::makeEnterGameRequest(clientType, generalVersion, type, settings().ClientVersion));
}

// awardIds keeps three cases apart for the builder: none, an empty list and a filled one. This
// sender does not turn one into another, so a caller with nothing to report has to choose between
// none and empty.
void RequestFactory::sendExitGameRequest(const std::optional<std::vector<std::int32_t>>& awardIds, bool isRealExit) {
    send(requests::kExitGame, account::makeExitGameRequest(awardIds, isRealExit));
}

// Account, city and player.

void RequestFactory::GetPackageOperation(std::uint8_t operationType, std::int32_t generalId, std::int32_t itemInstanceId,
                                         std::int16_t index, std::int16_t num) {
    // index and num are 16 bits wide: a caller's 70000 would be cut to 4464 (70000 - 65536) on the
    // way in, with no error here, so the range has to be known before the call.
    send(requests::kPlayerBag, account::makePlayerBagRequest(operationType, generalId, itemInstanceId, index, num));
}

void RequestFactory::GetPlayerCityRequest(std::uint8_t type, std::uint8_t constructType) {
    send(requests::kPlayerCity, account::makePlayerCityRequest(type, constructType));
}

void RequestFactory::sendCDTimeRequest(std::uint8_t type, std::int32_t id) {
    send(requests::kCDTime, account::makeCDTimeRequest(type, id));
}

void RequestFactory::GetConfirmmationRequest(std::uint8_t requestType, bool isChecked) {
    send(requests::kConfirmmation, account::makeConfirmmationRequest(requestType, isChecked));
}

void RequestFactory::sendConfirmmationRequest(std::uint8_t requestType, bool isChecked, std::int32_t msgId) {
    send(requests::kConfirmmation, account::makeConfirmmationRequest(requestType, isChecked, msgId));
}

void RequestFactory::SendCollection(std::uint8_t type) { send(requests::kCollect, account::makeCollectRequest(type)); }

void RequestFactory::GetConscriptRequest(std::uint8_t type) {
    send(requests::kConscript, account::makeConscriptRequest(type));
}

void RequestFactory::GetFoodRequest(std::uint8_t type, std::int32_t num) {
    send(requests::kFood, account::makeFoodRequest(type, num));
}

void RequestFactory::SendBuyRequest(std::uint8_t type, std::int32_t number) {
    send(requests::kBuy, account::makeBuyRequest(type, number));
}

void RequestFactory::SendDrumRequest(std::uint8_t type) {
    // std::to_string promotes the byte to int, so type 5 is logged as the digit 5 and not as a
    // control character.
    platform::Log::info("Send Drum Request Type->" + std::to_string(type));
    send(requests::kFightDrum, account::makeFightDrumRequest(type));
}

void RequestFactory::SendStoreRequest(std::uint8_t type, std::int32_t instanceID, std::uint8_t num) {
    send(requests::kStore, account::makeStoreRequest(type, instanceID, num));
}

void RequestFactory::SendSyceeStoreRequest(std::uint8_t type, std::int32_t pos) {
    send(requests::kSyceeStore, account::makeSyceeStoreRequest(type, pos));
}

void RequestFactory::SendQueryPlayerDetailRequest(std::uint8_t type, std::int32_t user_id, std::int32_t generalId,
                                                  std::int64_t user_id_long) {
    send(requests::kQueryPlayerDetail, account::makeQueryPlayerDetailRequest(type, user_id, generalId, user_id_long));
}

// Passes no message at all. The overload with msg passes a present one even when it is empty, so
// the two are not interchangeable for an empty text.
void RequestFactory::sendToShowOffRequest(std::uint8_t type, std::int32_t id) {
    send(requests::kToShowOff, account::makeToShowOffRequest(type, id, std::nullopt));
}

void RequestFactory::sendToShowOffRequest(std::uint8_t type, std::int32_t id, const std::string& msg) {
    send(requests::kToShowOff, account::makeToShowOffRequest(type, id, msg));
}

void RequestFactory::SendShortMsgRequest(std::uint8_t msgType, std::int64_t msgId) {
    send(requests::kShortMsg, account::makeShortMsgRequest(msgType, msgId));
}

void RequestFactory::sendChatRequest(std::uint8_t type, const std::string& nick, const std::string& content) {
    send(requests::kChat, account::makeChatRequest(type, nick, content));
}

// The optional texts are taken by value and moved on, so a caller that is done with its strings
// can move them in without a copy. None stays none up to the builder.
void RequestFactory::SendFriendsRequest(std::uint8_t type, std::int32_t userId, std::optional<std::string> userName,
                                        std::optional<std::string> chatMes) {
    send(requests::kFriends, account::makeFriendsRequest(type, userId, std::move(userName), std::move(chatMes)));
}

void RequestFactory::SendServiceProblemRequest(std::uint8_t type, std::uint8_t operationType,
                                               std::optional<std::string> problem_desc) {
    send(requests::kServiceProblem, account::makeServiceProblemRequest(type, operationType, std::move(problem_desc)));
}

void RequestFactory::SendExceptionCollectionRequest(const std::string& content) {
    send(requests::kExceptionCollection, account::makeExceptionCollectionRequest(content));
}

void RequestFactory::SendDataCollectionRequest(std::shared_ptr<DataCollectionRequest> req) {
    // The caller supplies the finished struct, so it can be null. QueueCache refuses only a null
    // wrapper; without this test a wrapper around nothing would be queued and reach the frame
    // encoder.
    if (!req) return;
    send(requests::kDataCollection, std::move(req));
}

void RequestFactory::SendPayRequest(std::uint8_t type, std::int32_t publisherId) {
    send(requests::kPay, account::makePayRequest(type, publisherId));
}

// Only queues a message for the game server, with the trade number and price as given; no payment
// library is called from here.
void RequestFactory::sendAlipayRequest(const std::string& tradeNo, std::int32_t price) {
    send(requests::kAlipay, account::makeAlipayRequest(tradeNo, price));
}

void RequestFactory::sendYeePayRequest(std::uint8_t payType, std::uint8_t cardType, std::int32_t price,
                                       const std::string& cardNo, const std::string& cardPwd) {
    send(requests::kYeePay, account::makeYeePayRequest(payType, cardType, price, cardNo, cardPwd));
}

bool RequestFactory::SendPublicRequest(std::int32_t functionId, const std::optional<std::string>& isData,
                                       const std::optional<std::string>& ssData) {
    // The texts go in as views of the caller's strings, which stay alive for the whole builder
    // call. A null result means there is no request to send, and false reports that. True says
    // only that the request was queued, not that it was sent or answered.
    auto r = account::makePublicRequest(functionId, viewOf(isData), viewOf(ssData), account::UnpairedName::Drop);
    if (!r) return false;
    send(requests::kPublic, std::move(r));
    return true;
}

// Generals.

void RequestFactory::GetGeneralsOperation(std::int32_t generalsId, bool hasOwnership) {
    // Sends a recruit-general request, narrower than the method's name;
    // SendPlayerRecruitGeneralRequest below uses a different id and struct.
    send(requests::kRecruitGeneral, generals::makeRecruitGeneralRequest(generalsId, hasOwnership));
}

void RequestFactory::SendPlayerRecruitGeneralRequest(std::uint8_t type, std::int32_t general_id, std::uint8_t useType) {
    send(requests::kPlayerRecruitGeneral, generals::makePlayerRecruitGeneralRequest(type, general_id, useType));
}

void RequestFactory::GetPlayerEmbattleRequest(std::int32_t generalsId, std::uint8_t site, std::uint8_t type) {
    send(requests::kPlayerEmbattle, generals::makePlayerEmbattleRequest(generalsId, site, type));
}

void RequestFactory::GetPlayerKnowledgeRequest() {
    send(requests::kPlayerKnowledge, generals::makePlayerKnowledgeRequest());
}

void RequestFactory::GetPlayerKnowledgeUpgradeRequest(std::int32_t id) {
    send(requests::kPlayerKnowledgeUpgrade, generals::makePlayerKnowledgeUpgradeRequest(id));
}

// Sends the wash-point request. cultureType goes first and washType last, with the general id
// between them; both are bytes, so swapping them would compile and send a different operation.
void RequestFactory::SendCulTure(std::uint8_t cultureType, std::int32_t generalId, std::uint8_t washType) {
    send(requests::kPlayerWashPoint, generals::makePlayerWashPointRequest(cultureType, generalId, washType));
}

void RequestFactory::SendCureWaterReqeust(std::uint8_t type) {
    send(requests::kCureWater, generals::makeCureWaterReqeust(type));
}

void RequestFactory::GetPlayerTrainRequest(std::uint8_t type, std::uint8_t site, std::int32_t generalId) {
    send(requests::kPlayerTrain, generals::makePlayerTrainRequest(type, site, generalId));
}

void RequestFactory::SendInheritRequest(std::uint8_t type, std::int32_t general_id, std::int32_t be_general_id,
                                        std::uint8_t inherit_type) {
    send(requests::kInherit, generals::makeInheritRequest(type, general_id, be_general_id, inherit_type));
}

void RequestFactory::sendInvestitureRequest(std::uint8_t type, std::int32_t generalId) {
    send(requests::kInvestiture, generals::makeInvestitureRequest(type, generalId));
}

void RequestFactory::SendPlayerStrategyRequest(std::uint8_t type, std::int32_t strategy_id, std::int32_t exchange_num) {
    send(requests::kPlayerStrategy, generals::makePlayerStrategyRequest(type, strategy_id, exchange_num));
}

void RequestFactory::SendUniqueSkillRequest(std::uint8_t type, std::uint8_t skill_group_id) {
    send(requests::kUniqueSkill, generals::makeUniqueSkillRequest(type, skill_group_id));
}

void RequestFactory::SendHaremRequest(std::uint8_t type, std::int32_t harmId) {
    send(requests::kHarem, generals::makeHaremRequest(type, harmId));
}

void RequestFactory::SendPlayerBelleRequest(std::uint8_t reqType, std::int32_t itemId, std::int32_t eventId) {
    send(requests::kPlayerBelle, generals::makePlayerBelleRequest(reqType, itemId, eventId));
}

// Differs from SendArmyAdviserRequest below only by the case of the first letter, yet sends
// another request: this one is kArmyAdviser with an adviser id, the other kAltarAdviser with a
// type alone.
void RequestFactory::sendArmyAdviserRequest(std::uint8_t type, std::int32_t adviserId) {
    send(requests::kArmyAdviser, generals::makeArmyAdviserRequest(type, adviserId));
}

void RequestFactory::SendArmyAdviserRequest(std::uint8_t type) {
    send(requests::kAltarAdviser, generals::makeAltarAdviserRequest(type));
}

// Six 32-bit ints follow the type, from instance_id to wish, then two flags and a last int.
// Swapped ints compile, and bools convert to int silently, so check a call against this list. The
// builder takes the values in the same order.
void RequestFactory::SendPlayerStarBagRequest(std::uint8_t type, std::int32_t instance_id, std::int32_t star_id,
                                              std::int32_t general_id, std::int32_t synthetize_num, std::int32_t protection,
                                              std::int32_t wish, bool isBuyProtection, bool isBuyWish,
                                              std::int32_t automatic_num) {
    send(requests::kPlayerStarBag,
         generals::makePlayerStarBagRequest(type, instance_id, star_id, general_id, synthetize_num, protection, wish,
                                            isBuyProtection, isBuyWish, automatic_num));
}

// Items, quests and events.

void RequestFactory::GetEquipmentIntensifyRequest(std::uint8_t type, std::int32_t id) {
    send(requests::kEquipmentIntensify, items::makeEquipmentIntensifyRequest(type, id));
}

void RequestFactory::GetEquipmentSynthesizeRequest(std::uint8_t type, std::int32_t instanceId) {
    send(requests::kEquipmentSynthesize, items::makeEquipmentSynthesizeRequest(type, instanceId));
}

void RequestFactory::SendEquipmentWashRequest(std::uint8_t reqType, std::int32_t instanceId,
                                              const std::optional<std::vector<std::uint8_t>>& lockTrough,
                                              std::uint8_t m_batchWashLockIndex, std::uint8_t buyWashStoneShopIndex) {
    std::shared_ptr<protocol::OrderedSet<std::uint8_t>> locks;
    // None leaves the pointer null, while an empty list gives an empty set, so the builder can
    // tell the two apart. The values are copied into a set of the request's own, because the
    // queued request is written when the caller's vector may be gone.
    if (lockTrough) {
        locks = std::make_shared<protocol::OrderedSet<std::uint8_t>>();
        for (auto trough : *lockTrough) locks->insert(trough);
    }
    send(requests::kEquipmentWash, items::makeEquipmentWashRequest(reqType, instanceId, std::move(locks),
                                                                   m_batchWashLockIndex, buyWashStoneShopIndex));
}

void RequestFactory::SendSpecialEquipmentRequest(std::uint8_t type, std::int32_t generalid, std::int32_t debrisId) {
    send(requests::kSpecialEquipment, items::makeSpecialEquipmentRequest(type, generalid, debrisId));
}

void RequestFactory::SendPlayerOrdnanceRequest(std::uint8_t opertionType, std::uint8_t ordnanceBusinessman,
                                               std::int32_t instanceId1, std::uint8_t index, std::int32_t ordnanceId,
                                               bool automaticSynthesis, std::uint8_t containerType, std::int32_t generalId) {
    send(requests::kPlayerOrdnance,
         items::makePlayerOrdnanceRequest(opertionType, ordnanceBusinessman, instanceId1, index, ordnanceId,
                                          automaticSynthesis, containerType, generalId));
}

void RequestFactory::SendPlayerOrdnanceBagRequest(std::uint8_t type, std::int32_t generalId) {
    send(requests::kPlayerOrdnanceBag, items::makePlayerOrdnanceBagRequest(type, generalId));
}

void RequestFactory::SendSoulStoneSystemRequest(std::uint8_t type, std::int32_t kind, std::int32_t id, std::int32_t gereralId,
                                                std::int32_t stoneId, std::int32_t pos) {
    send(requests::kLivingStone, items::makeLivingStoneRequest(type, kind, id, gereralId, stoneId, pos));
}

void RequestFactory::GetQuestRequest(std::uint8_t type, std::uint8_t questType, std::int32_t questId) {
    send(requests::kQuest, items::makeQuestRequest(type, questType, questId));
}

void RequestFactory::SendOprationRequest(std::uint8_t type, std::int32_t opId, std::int32_t key) {
    send(requests::kOpration, items::makeOprationRequest(type, opId, key));
}

void RequestFactory::SendActivityRequest(std::uint8_t type) { send(requests::kActivity, items::makeActivityRequest(type)); }

void RequestFactory::SendActiveDegreeRequest(std::uint8_t type) {
    send(requests::kActiveDegree, items::makeActiveDegreeRequest(type));
}

void RequestFactory::SendAwardMenuRequest(std::uint8_t awardType) {
    send(requests::kAwardMenu, items::makeAwardMenuRequest(awardType));
}

void RequestFactory::SendQianDaoRequest(std::uint8_t type, std::uint8_t number) {
    send(requests::kQianDao, items::makeQianDaoRequest(type, number));
}

void RequestFactory::SendTurnplateRequest(std::uint8_t type) {
    send(requests::kTurnplate, items::makeTurnplateRequest(type));
}

void RequestFactory::SendTurntableRequest(std::uint8_t type) {
    send(requests::kTurntable, items::makeTurntableRequest(type));
}

void RequestFactory::SendRollDiceRequest(std::uint8_t type) { send(requests::kRollDice, items::makeRollDiceRequest(type)); }

// PvE.

void RequestFactory::SendDungeonRequest(std::uint8_t dungeonType, std::int32_t dungeonId, std::int32_t generalId,
                                        std::int32_t dungeonMapID, bool ischecked, std::int32_t awardId, bool checkLoading) {
    // Passes an event award of 0, which is a present value, not an absent one. sendDungeonRequest,
    // spelled with a small s, passes none instead and has no checkLoading argument.
    SendDungeonEventRequest(dungeonType, dungeonId, generalId, dungeonMapID, ischecked, awardId, checkLoading, 0);
}

void RequestFactory::SendDungeonEventRequest(std::uint8_t dungeonType, std::int32_t dungeonId, std::int32_t generalId,
                                             std::int32_t dungeonMapID, bool ischecked, std::int32_t awardId,
                                             bool checkLoading, std::int32_t event_award) {
    // The map id and the general id change places here: callers give dungeonId, generalId,
    // dungeonMapID, and the builder takes dungeonId, dungeonMapID, generalId. A call with 1, 20,
    // 300, 4 reaches it as 1, 20, 4, 300. All three ids are ints, so a wrong order would compile.
    // _sendRequest is called directly because send fixes the check to on.
    _sendRequest(requests::kDungeon,
                 pve::makeDungeonRequest(dungeonType, dungeonId, dungeonMapID, generalId, ischecked, awardId, event_award),
                 checkLoading);
}

void RequestFactory::sendDungeonRequest(std::uint8_t dungeonType, std::int32_t dungeonId, std::int32_t generalId,
                                        std::int32_t dungeonMapID, bool ischecked, std::int32_t awardId) {
    // Makes the same swap of map and general id as SendDungeonEventRequest. Here the event award
    // is absent and the overlay lookup is always asked for.
    send(requests::kDungeon,
         pve::makeDungeonRequest(dungeonType, dungeonId, dungeonMapID, generalId, ischecked, awardId, std::nullopt));
}

void RequestFactory::GetBossDungeonRequest(std::uint8_t type, std::int32_t dungeonId, std::int32_t dungeonMapID,
                                           std::int32_t general_id, bool isChecked) {
    // Stands for a call without a borrowed general: id 0 and isSell false. A type 2 request made
    // through this form is saved for the retry as well.
    GetBossDungeonRequest(type, dungeonId, dungeonMapID, general_id, isChecked, 0, false);
}

void RequestFactory::GetBossDungeonRequest(std::uint8_t type, std::int32_t dungeonId, std::int32_t dungeonMapID,
                                           std::int32_t general_id, bool isChecked, std::int32_t borrow_general_id,
                                           bool isSell) {
    // The struct is held in r since both the cache and the queue may need it. For type 2 they
    // share one object, so changing the saved one before the worker has written it would change
    // the queued request too.
    auto r = pve::makeBossDungeonRequest(type, dungeonId, dungeonMapID, general_id, isChecked, borrow_general_id, isSell);
    // Kept for the fight result's borrowed-general retry, which sends it again.
    if (type == 2) data::cache::GameCache::saveDugeon = r;
    // r is given up only here; moving it any earlier would leave saveDugeon with a null pointer.
    // Other types leave the last saved type 2 request in place.
    send(requests::kBossDungeon, std::move(r));
}

void RequestFactory::SendBossFightRequest(std::uint8_t type, std::uint8_t activeId) {
    const auto& s = settings();
    // The builder returns either a nation fight or a boss fight, as a variant. The two go out
    // under different request ids, so the id has to follow the alternative held. The position
    // index and line come from the settings, not from the caller.
    auto request = pve::makeBossFightRequest(type, activeId, s.CountryPositionIndex, s.CountryPositionLine);
    if (auto* nation = std::get_if<std::shared_ptr<NationFightRequest>>(&request))
        send(requests::kNationFight, std::move(*nation));
    else
        send(requests::kBossFight, std::get<std::shared_ptr<BossFightRequest>>(std::move(request)));
}

void RequestFactory::SendCountryDuplicateRequest(std::uint8_t type, std::uint8_t activityId, std::int32_t pos, std::int32_t line) {
    // Sends the same nation-fight request that SendBossFightRequest can produce, but with the
    // caller's pos and line in place of the stored country position.
    send(requests::kNationFight, pvp::makeNationFightRequest(type, activityId, pos, line));
}

void RequestFactory::SendExpeditionRequest(std::uint8_t type, std::int32_t mapId,
                                           const std::optional<std::vector<std::int32_t>>& friends) {
    send(requests::kExpedition, pve::makeExpeditionRequest(type, mapId, friends));
}

void RequestFactory::GetPlayerFightRequest(std::int32_t userId) {
    send(requests::kPlayerFight, pve::makePlayerFightRequest(userId));
}

void RequestFactory::sendInquiresFightRequest(std::int32_t userId, std::uint8_t rerun_type) {
    send(requests::kPlayerFightRerun, pve::makePlayerFightRerunRequest(userId, rerun_type));
}

void RequestFactory::sendQuestionRequest(std::uint8_t questionType, std::int32_t question_id, std::int32_t answer_id) {
    send(requests::kQuestion, pve::makeQuestionRequest(questionType, question_id, answer_id));
}

void RequestFactory::SendThroughDungeonRequest(std::uint8_t type, std::int32_t dungeonId, std::int32_t dungeonMapID,
                                               std::int32_t general_id) {
    send(requests::kThroughDungeon, pve::makeThroughDungeonRequest(type, dungeonId, dungeonMapID, general_id));
}

void RequestFactory::SendDoorsRequest(std::uint8_t type) { send(requests::kDoors, pve::makeDoorsRequest(type)); }

void RequestFactory::SendPickPeachHandler(std::uint8_t type) { send(requests::kPickPeach, pve::makePickPeachRequest(type)); }

void RequestFactory::SendPersonsDungeonRequest(std::uint8_t type, std::int32_t instance_id, std::int32_t dungeon_id,
                                               std::int32_t user_id) {
    send(requests::kPersonsDungeon, pve::makePersonsDungeonRequest(type, instance_id, dungeon_id, user_id));
}

void RequestFactory::GetGVE_FightCreateRequest(std::uint8_t type, std::int32_t instanceId, std::int32_t dungronId,
                                               std::int32_t playerId, std::int16_t limitLevel, bool limitClan,
                                               bool limitLegion) {
    // playerId moves from fourth place to last: 1, 10, 20, 30, 5, true, false reaches the builder
    // as 1, 10, 20, 5, true, false, 30. Passed straight through, the player id would land in the
    // level limit's place.
    send(requests::kGveFightCreate,
         pve::makeGveFightCreateRequest(type, instanceId, dungronId, limitLevel, limitClan, limitLegion, playerId));
}

void RequestFactory::SendMiningRequest(std::uint8_t type, std::uint8_t win, std::int32_t id) {
    send(requests::kMining, pve::makeMiningRequest(type, win, id));
}

void RequestFactory::GetFarmlandOreRequest(std::uint8_t type, std::int32_t city_id, std::int32_t area_type,
                                           std::int32_t area_id, std::uint8_t index) {
    send(requests::kFarmlandOre, pve::makeFarmlandOreRequest(type, city_id, area_type, area_id, index));
}

bool RequestFactory::sendBloodyBattleRequest(std::uint8_t requestType, const std::vector<Value>& args) {
    // Gives a pointer into args, or null when the slot is missing or holds another alternative.
    // get_if does not convert, so a byte where an int is expected counts as missing.
    auto intAt = [&](std::size_t i) -> const std::int32_t* {
        return i < args.size() ? std::get_if<std::int32_t>(&args[i]) : nullptr;
    };
    auto byteAt = [&](std::size_t i) -> const std::uint8_t* {
        return i < args.size() ? std::get_if<std::uint8_t>(&args[i]) : nullptr;
    };
    pve::BloodyBattleArgs values;
    // The cases that need arguments return false when one is missing, before anything is queued.
    // Surplus arguments are ignored.
    switch (requestType) {
        case 2:
        case 4:
        case 8: {
            auto dungeon = intAt(0);
            if (!dungeon) return false;
            values.dungeonId = *dungeon;
            break;
        }
        case 5: {
            // All three are looked up first and checked together, so a short list never sends a
            // half-filled request. With 20, 4, 300 the values are dungeon 20, map 4, general 300;
            // the general goes to dungeonGeneralId, while types 6 and 9 fill generalId.
            auto dungeon = intAt(0), map = intAt(1), general = intAt(2);
            if (!dungeon || !map || !general) return false;
            values.dungeonId = *dungeon;
            values.dungeonMapID = *map;
            values.dungeonGeneralId = *general;
            break;
        }
        case 6: {
            auto general = intAt(0);
            if (!general) return false;
            values.generalId = *general;
            break;
        }
        case 9: {
            auto general = intAt(0);
            // The site has to be a byte: general 300 with byte 2 is sent, general 300 with int 2
            // is refused.
            auto site = byteAt(1);
            if (!general || !site) return false;
            values.generalId = *general;
            values.site = *site;
            break;
        }
        // The remaining types need no arguments here and are sent with the values as
        // BloodyBattleArgs starts them, even if args were given.
        default:
            break;
    }
    send(requests::kBloodyBattle, pve::makeBloodyBattleRequest(requestType, values));
    return true;
}

// PvP and the conquest map.

void RequestFactory::GetMapAreaRequest(std::int32_t type, std::int32_t cityId, std::int32_t _area_type, std::int32_t _area_id,
                                       std::uint8_t index) {
    send(requests::kMapArea, pvp::makeMapAreaRequest(type, cityId, _area_type, _area_id, index));
}

void RequestFactory::SendWordMapRequest(std::uint8_t type, std::int32_t map_id, std::int32_t itemId) {
    send(requests::kWordMap, pvp::makeWordMapRequest(type, map_id, itemId));
}

void RequestFactory::sendWorldCollectRequest(std::uint8_t type, std::int32_t mapId) {
    send(requests::kWorldCollect, pvp::makeWorldCollectRequest(type, mapId));
}

void RequestFactory::sendPlayerTreasuryRequest(std::uint8_t type, std::uint8_t resourceType, std::int32_t user_id) {
    send(requests::kPlayerTreasury, pvp::makePlayerTreasuryRequest(type, resourceType, user_id));
}

void RequestFactory::SendNewPlunderRequest(std::uint8_t type, std::int32_t user_id, std::int32_t mapId,
                                           const std::optional<std::string>& slogan) {
    // A slogan that is none stays off the wire.
    send(requests::kNewPlunder, pvp::makeNewPlunderRequest(type, user_id, mapId, slogan));
}

void RequestFactory::SendRankingRequest(std::uint8_t type, std::int32_t target_user_id, std::int32_t target_user_ranking) {
    send(requests::kRanking, pvp::makeRankingRequest(type, target_user_id, target_user_ranking));
}

void RequestFactory::SendTopRequest(std::uint8_t type) { send(requests::kTop, pvp::makeTopRequest(type)); }

void RequestFactory::SendKingsFightRequest(std::uint8_t reqType, std::int32_t against_id, std::int32_t bet_user_id,
                                           std::int32_t bet_money) {
    // Stands for a call with kings_fight_type and playerServerId both 0. All three forms meet in
    // the six-argument one, so a change there covers them.
    SendKingsFightRequest(reqType, against_id, bet_user_id, bet_money, 0, 0);
}

void RequestFactory::SendKingsFightRequest(std::uint8_t reqType, std::int32_t against_id, std::int32_t bet_user_id,
                                           std::int32_t bet_money, std::uint8_t kings_fight_type) {
    SendKingsFightRequest(reqType, against_id, bet_user_id, bet_money, kings_fight_type, 0);
}

void RequestFactory::SendKingsFightRequest(std::uint8_t reqType, std::int32_t against_id, std::int32_t bet_user_id,
                                           std::int32_t bet_money, std::uint8_t kings_fight_type,
                                           std::int32_t playerServerId) {
    // The builder chooses the request id along with the struct, so this sender must use the
    // returned id and not a constant; a mismatch would put one struct under another's number.
    auto kings = pvp::makeKingsFightRequest(reqType, against_id, bet_user_id, bet_money, kings_fight_type, playerServerId);
    send(kings.requestId, std::move(kings.request));
}

void RequestFactory::SendNewCrossServerKingsFightRequest(std::uint8_t type, std::int32_t user_id, std::int32_t user_id2,
                                                         std::int32_t fight_id, std::int32_t war_zone,
                                                         const std::optional<std::vector<std::int64_t>>& list) {
    // The builder gets a pointer to the caller's vector, or null when there is none; an empty list
    // still gives a real pointer. No copy is made here.
    send(requests::kNewCrossServerKingsFight,
         pvp::makeCrossServerKingsRequest(type, user_id, user_id2, fight_id, war_zone, list ? &*list : nullptr));
}

// Uses the same request id as the general form but its own builder, and takes the war zone before
// the fight id, the reverse of the general form. Both are ints, so a mix-up would compile. The
// type is passed on as given.
void RequestFactory::SendNewCrossServerKingsFightRequest16(std::uint8_t type, std::int32_t war_qone, std::int32_t fight_id) {
    send(requests::kNewCrossServerKingsFight, pvp::makeCrossServerMatchRequest(type, war_qone, fight_id));
}

void RequestFactory::sendGVGFightRequest(std::uint8_t reqType, std::int32_t skillId, std::uint8_t soliderType,
                                         std::int32_t cellX, std::int32_t cellY) {
    send(requests::kGvgFight, pvp::makeGvgFightRequest(reqType, skillId, soliderType, cellX, cellY));
}

// Countries.

void RequestFactory::SendClanRequest(std::uint8_t reqType, std::int32_t clanId, std::optional<std::string> user_name,
                                     std::optional<std::string> notice, std::int32_t donate_money,
                                     std::int32_t donate_gold, std::uint8_t donate_type) {
    // The two texts are moved into the builder. donate_money comes before donate_gold, and both
    // are ints that a caller could swap unnoticed.
    send(requests::kClan, country::makeClanRequest(reqType, clanId, std::move(user_name), std::move(notice), donate_money,
                                                   donate_gold, donate_type));
}

void RequestFactory::SendClanRankingRequest(std::uint8_t type, std::int32_t clan_id, std::int32_t clan_ranking_id) {
    send(requests::kClanRanking, country::makeClanRankingRequest(type, clan_id, clan_ranking_id));
}

void RequestFactory::SendTechnologyRequest(std::uint8_t reqType, std::int32_t knowLedgeType) {
    send(requests::kClanKnowledge, country::makeClanKnowledgeRequest(reqType, knowLedgeType));
}

// Leaves out the skill and the ranking type, which the longer overload passes to the builder under
// the same request id.
void RequestFactory::SendClanFightRequest(std::uint8_t reqType, std::int16_t targetPointId) {
    send(requests::kClanFight, country::makeClanFightRequest(reqType, targetPointId));
}

void RequestFactory::SendClanFightRequest(std::uint8_t reqType, std::int16_t targetPointId, std::int32_t skillid,
                                          std::uint8_t ranking_type) {
    send(requests::kClanFight, country::makeClanFightRequest(reqType, targetPointId, skillid, ranking_type));
}

// Only builds: rw is replaced with a new wrapper and nothing is queued, so the overlay lookup and
// the queue's hook do not run until the caller passes it to a queue.
// RequestFactory::sendCDTimeRequest builds the same request and queues it at once.
void RequestHelper::GetCDTimeRequest(std::shared_ptr<RequestWrapper>& rw, std::uint8_t type, std::int32_t id) {
    rw = std::make_shared<RequestWrapper>(requests::kCDTime, account::makeCDTimeRequest(type, id));
}

void RequestHelper::SendOprationRequest(std::uint8_t type, std::int32_t opId, std::int32_t key) {
    RequestFactory::SendOprationRequest(type, opId, key);
}

}  // namespace com::varn::io
