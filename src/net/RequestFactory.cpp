#include "net/RequestFactory.h"

#include "protocol/rules/account/BagRules.h"
#include "protocol/rules/account/CityRules.h"
#include "protocol/rules/account/SocialRules.h"
#include "protocol/rules/account/StoreRules.h"

#include "protocol/account/CityEconomy.h"
#include "protocol/account/ClientReport.h"
#include "protocol/account/Confirmation.h"
#include "protocol/account/CustomerService.h"
#include "protocol/account/Payment.h"
#include "protocol/account/PlayerInspection.h"
#include "protocol/account/PublicCall.h"
#include "protocol/account/Session.h"
#include "protocol/account/Social.h"
#include "protocol/account/Store.h"
#include "protocol/country/Clan.h"
#include "protocol/country/ClanFight.h"
#include "protocol/country/ClanKnowledge.h"
#include "protocol/country/ClanRanking.h"
#include "protocol/generals/Adviser.h"
#include "protocol/generals/Belle.h"
#include "protocol/generals/Culture.h"
#include "protocol/generals/Embattle.h"
#include "protocol/generals/Harem.h"
#include "protocol/generals/Inheritance.h"
#include "protocol/generals/PlayerKnowledge.h"
#include "protocol/generals/Recruitment.h"
#include "protocol/generals/StarStone.h"
#include "protocol/generals/Strategy.h"
#include "protocol/generals/Training.h"
#include "protocol/generals/UniqueSkill.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/Activity.h"
#include "protocol/items/Bag.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "protocol/items/GuideOperation.h"
#include "protocol/items/Intensify.h"
#include "protocol/items/OrdnanceBag.h"
#include "protocol/items/OrdnanceOperation.h"
#include "protocol/items/QianDao.h"
#include "protocol/items/Quest.h"
#include "protocol/items/Refining.h"
#include "protocol/items/SoulStone.h"
#include "protocol/items/Synthesis.h"
#include "protocol/items/Turnplate.h"
#include "protocol/pve/AltarMine.h"
#include "protocol/pve/BloodyBattle.h"
#include "protocol/pve/BossFight.h"
#include "protocol/pve/Doors.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pve/Expedition.h"
#include "protocol/pve/Farmland.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/pve/GroupDungeon.h"
#include "protocol/pve/HeroDungeon.h"
#include "protocol/pve/PersonsDungeon.h"
#include "protocol/pve/PickPeach.h"
#include "protocol/pve/ThroughDungeon.h"
#include "protocol/pvp/Arena.h"
#include "protocol/pvp/CountryDungeon.h"
#include "protocol/pvp/CrossServerKings.h"
#include "protocol/pvp/KingsFight.h"
#include "protocol/pvp/LaneBattle.h"
#include "protocol/pvp/Plunder.h"
#include "protocol/pvp/Standings.h"
#include "protocol/pvp/WorldCollect.h"
#include "platform/core/Log.h"

#include <charconv>

namespace com::varn::io {

using namespace com::varn::messages;

namespace {

QueueCache& queue() {
    QueueCache* installed = RequestFactory::requestQueue;
    return installed ? *installed : QueueCache::instance();
}

std::vector<std::string> splitComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

}  // namespace

SenderSettings& RequestFactory::settings() {
    static SenderSettings values;
    return values;
}

std::shared_ptr<BossDungeonRequest>& RequestFactory::saveDugeon() {
    static std::shared_ptr<BossDungeonRequest> kept;
    return kept;
}

void RequestFactory::_sendRequest(std::int16_t requestType, std::shared_ptr<protocol::TBase> data, bool checkLoading) {
    queue().sendRequest(std::make_shared<RequestWrapper>(requestType, std::move(data)), checkLoading);
}

void RequestFactory::GetServerRequest(std::uint8_t type, std::int32_t server_id, const std::string& name, std::uint8_t sex, std::uint8_t heroIcon) {
    auto r = std::make_shared<ServerRequest>();
    r->setType(type);
    r->setServer_id(server_id);
    r->setNickName(name);
    r->setSax(sex);
    r->setHeadIcon(heroIcon);
    _sendRequest(4, r, true);
}

void RequestFactory::GetLoginRequest(const std::string& name, const std::string& password) {
    auto r = std::make_shared<LoginRequest>();
    r->setUserName(name);
    r->setPassword(password);
    _sendRequest(5, r, true);
}

void RequestFactory::GetMapAreaRequest(std::int32_t type, std::int32_t cityId, std::int32_t _area_type, std::int32_t _area_id, std::uint8_t index) {
    auto r = std::make_shared<MapAreaRequest>();
    r->setType(type);
    r->setCity_id(cityId);
    r->setArea_type(_area_type);
    r->setArea_id(_area_id);
    r->setIndex(index);
    _sendRequest(20, r, true);
}

void RequestFactory::GetPlayerFightRequest(std::int32_t userId) {
    auto r = std::make_shared<PlayerFightRequest>();
    r->setUser_id(userId);
    _sendRequest(21, r, true);
}

void RequestFactory::sendInquiresFightRequest(std::int32_t userId, std::uint8_t rerun_type) {
    auto r = std::make_shared<PlayerFightRerunRequest>();
    r->setId(userId);
    r->setRerun_type(rerun_type);
    _sendRequest(23, r, true);
}

void RequestFactory::GetPlayerCityRequest(std::uint8_t type, std::uint8_t constructType) {
    _sendRequest(24, protocol::rules::account::makePlayerCityRequest(type, constructType), true);
}

void RequestFactory::sendCDTimeRequest(std::uint8_t type, std::int32_t id) {
    _sendRequest(28, protocol::rules::account::makeCDTimeRequest(type, id), true);
}

void RequestFactory::GetConfirmmationRequest(std::uint8_t requestType, bool isChecked) {
    auto r = std::make_shared<ConfirmmationRequest>();
    r->setType(requestType);
    r->setIschecked(isChecked);
    _sendRequest(27, r, true);
}

void RequestFactory::sendConfirmmationRequest(std::uint8_t requestType, bool isChecked, std::int32_t msgId) {
    auto r = std::make_shared<ConfirmmationRequest>();
    r->setType(requestType);
    r->setIschecked(isChecked);
    r->setTargetID(msgId);
    _sendRequest(27, r, true);
}

void RequestFactory::GetGeneralsOperation(std::int32_t generalsId, bool hasOwnership) {
    auto r = std::make_shared<RecruitGeneralRequest>();
    r->setGeneral_id(generalsId);
    r->setIsRecruit(hasOwnership);
    _sendRequest(26, r, true);
}

void RequestFactory::GetPlayerEmbattleRequest(std::int32_t generalsId, std::uint8_t site, std::uint8_t type) {
    auto r = std::make_shared<PlayerEmbattleRequest>();
    r->setGeneral_id(generalsId);
    r->setSite(site);
    r->setType(type);
    _sendRequest(29, r, true);
}

void RequestFactory::GetPlayerKnowledgeRequest() {
    auto r = std::make_shared<PlayerKnowledgeRequest>();
    _sendRequest(14, r, true);
}

void RequestFactory::GetPlayerKnowledgeUpgradeRequest(std::int32_t id) {
    auto r = std::make_shared<PlayerKnowledgeUpgradeRequest>();
    r->setId(id);
    _sendRequest(15, r, true);
}

void RequestFactory::GetEquipmentIntensifyRequest(std::uint8_t type, std::int32_t id) {
    auto r = std::make_shared<EquipmentIntensifyRequest>();
    r->setType(type);
    r->setInstanceId(id);
    _sendRequest(13, r, true);
}

void RequestFactory::SendCulTure(std::uint8_t cultureType, std::int32_t generalId, std::uint8_t washType) {
    auto r = std::make_shared<PlayerWashPointRequest>();
    r->setType(cultureType);
    r->setGeneral_id(generalId);
    r->setWashType(washType);
    _sendRequest(30, r, true);
}

void RequestFactory::SendCollection(std::uint8_t type) {
    auto r = std::make_shared<CollectRequest>();
    r->setType(type);
    _sendRequest(34, r, true);
}

void RequestFactory::GetGVE_FightCreateRequest(std::uint8_t type, std::int32_t instanceId, std::int32_t dungronId, std::int32_t playerId, std::int16_t limitLevel, bool limitClan, bool limitLegion) {
    auto r = std::make_shared<GVE_FightCreateRequest>();
    r->setType(type);
    r->setInstance_id(instanceId);
    r->setId(dungronId);
    r->setLvl_limit(limitLevel);
    r->setClan_limit(limitClan);
    r->setGang_limit(limitLegion);
    r->setUser_id(playerId);
    _sendRequest(33, r, true);
}

void RequestFactory::GetPlayerTrainRequest(std::uint8_t type, std::uint8_t site, std::int32_t generalId) {
    auto r = std::make_shared<PlayerTrainRequest>();
    r->setType(type);
    r->setSite(site);
    r->setGeneral_id(generalId);
    _sendRequest(35, r, true);
}

void RequestFactory::GetConscriptRequest(std::uint8_t type) {
    auto r = std::make_shared<ConscriptRequest>();
    r->setType(type);
    _sendRequest(36, r, true);
}

void RequestFactory::GetFoodRequest(std::uint8_t type, std::int32_t num) {
    auto r = std::make_shared<FoodRequest>();
    r->setType(type);
    r->setNumber(num);
    _sendRequest(37, r, true);
}

void RequestFactory::GetFarmlandOreRequest(std::uint8_t type, std::int32_t city_id, std::int32_t area_type, std::int32_t area_id, std::uint8_t index) {
    auto r = std::make_shared<FarmlandOreRequest>();
    r->setType(type);
    r->setCity_id(city_id);
    r->setArea_type(area_type);
    r->setArea_id(area_id);
    r->setIndex(index);
    _sendRequest(39, r, true);
}

void RequestFactory::GetQuestRequest(std::uint8_t type, std::uint8_t questType, std::int32_t questId) {
    auto r = std::make_shared<QuestRequest>();
    r->setType(type);
    r->setQuestType(questType);
    r->setQuestID(questId);
    _sendRequest(38, r, true);
}

void RequestFactory::SendRankingRequest(std::uint8_t type, std::int32_t target_user_id, std::int32_t target_user_ranking) {
    auto r = std::make_shared<RankingRequest>();
    r->setType(type);
    r->setTarget_user_id(target_user_id);
    r->setTarget_user_ranking(target_user_ranking);
    _sendRequest(40, r, true);
}

void RequestFactory::GetEquipmentSynthesizeRequest(std::uint8_t type, std::int32_t instanceId) {
    auto r = std::make_shared<EquipmentSynthesizeRequest>();
    r->setType(type);
    r->setInstanceId(instanceId);
    _sendRequest(41, r, true);
}

void RequestFactory::SendPlayerOrdnanceRequest(std::uint8_t opertionType, std::uint8_t ordnanceBusinessman, std::int32_t instanceId1, std::uint8_t index, std::int32_t ordnanceId, bool automaticSynthesis, std::uint8_t containerType, std::int32_t generalId) {
    auto r = std::make_shared<PlayerOrdnanceRequest>();
    r->setType(opertionType);
    r->setOrdnanceBusinessman(ordnanceBusinessman);
    r->setInstanceId(instanceId1);
    r->setIndex(index);
    r->setOrdnanceId(ordnanceId);
    r->setAutomaticSynthesis(automaticSynthesis);
    r->setContainerType(containerType);
    r->setGeneralId(generalId);
    _sendRequest(43, r, true);
}

void RequestFactory::SendPlayerOrdnanceBagRequest(std::uint8_t type, std::int32_t generalId) {
    auto r = std::make_shared<PlayerOrdnanceBagRequest>();
    r->setType(type);
    r->setGeneralId(generalId);
    _sendRequest(44, r, true);
}

void RequestFactory::SendActivityRequest(std::uint8_t type) {
    auto r = std::make_shared<ActivityRequest>();
    r->setType(type);
    _sendRequest(45, r, true);
}

void RequestFactory::SendCountryDuplicateRequest(std::uint8_t type, std::uint8_t activityId, std::int32_t pos, std::int32_t line) {
    auto r = std::make_shared<NationFightRequest>();
    r->setType(type);
    r->setActivityId(activityId);
    r->setPos(pos);
    r->setLine(line);
    _sendRequest(104, r, true);
}

void RequestFactory::SendShortMsgRequest(std::uint8_t msgType, std::int64_t msgId) {
    auto r = std::make_shared<ShortMsgRequest>();
    r->setMsgType(msgType);
    r->setMsgID(msgId);
    _sendRequest(49, r, true);
}

void RequestFactory::SendWordMapRequest(std::uint8_t type, std::int32_t map_id, std::int32_t itemId) {
    auto r = std::make_shared<WordMapRequest>();
    r->setType(type);
    r->setMap_id(map_id);
    r->setItemID(itemId);
    _sendRequest(50, r, true);
}

void RequestFactory::SendHaremRequest(std::uint8_t type, std::int32_t harmId) {
    auto r = std::make_shared<HaremRequest>();
    r->setType(type);
    r->setHaremId(harmId);
    _sendRequest(51, r, true);
}

void RequestFactory::SendOprationRequest(std::uint8_t type, std::int32_t opId, std::int32_t key) {
    auto r = std::make_shared<OprationRequest>();
    r->setType(type);
    r->setOpration_id(opId);
    r->setId(key);
    _sendRequest(48, r, true);
}

void RequestFactory::SendAwardMenuRequest(std::uint8_t awardType) {
    auto r = std::make_shared<AwardMenuRequest>();
    r->setAward_type(awardType);
    _sendRequest(52, r, true);
}

void RequestFactory::SendCureWaterReqeust(std::uint8_t type) {
    auto r = std::make_shared<CureWaterReqeust>();
    r->setType(type);
    _sendRequest(53, r, true);
}

void RequestFactory::SendBuyRequest(std::uint8_t type, std::int32_t number) {
    auto r = std::make_shared<BuyRequest>();
    r->setBuyType(type);
    r->setNumber(number);
    _sendRequest(54, r, true);
}

void RequestFactory::SendUniqueSkillRequest(std::uint8_t type, std::uint8_t skill_group_id) {
    auto r = std::make_shared<UniqueSkillRequest>();
    r->setType(type);
    r->setSkill_group_id(skill_group_id);
    _sendRequest(55, r, true);
}

void RequestFactory::SendExceptionCollectionRequest(const std::string& content) {
    auto r = std::make_shared<ExceptionCollectionRequest>();
    r->setException_content(content);
    _sendRequest(58, r, true);
}

void RequestFactory::SendServiceProblemRequest(std::uint8_t type, std::uint8_t operationType, const std::string& problem_desc) {
    auto r = std::make_shared<ServiceProblemRequest>();
    r->setType(type);
    r->setProplemType(operationType);
    r->setProblem_desc(problem_desc);
    _sendRequest(56, r, true);
}

void RequestFactory::SendStoreRequest(std::uint8_t type, std::int32_t instanceID, std::uint8_t num) {
    _sendRequest(59, protocol::rules::account::makeStoreRequest(type, instanceID, num), true);
}

void RequestFactory::SendQianDaoRequest(std::uint8_t type, std::uint8_t number) {
    auto r = std::make_shared<QianDaoRequest>();
    r->setType(type);
    r->setNumber(number);
    _sendRequest(60, r, true);
}

void RequestFactory::SendPersonsDungeonRequest(std::uint8_t type, std::int32_t instance_id, std::int32_t dungeon_id, std::int32_t user_id) {
    auto r = std::make_shared<PersonsDungeonRequest>();
    r->setType(type);
    r->setInstance_id(instance_id);
    r->setDungeon_id(dungeon_id);
    r->setUser_id(user_id);
    _sendRequest(61, r, true);
}

void RequestFactory::SendPlayerStrategyRequest(std::uint8_t type, std::int32_t strategy_id, std::int32_t exchange_num) {
    auto r = std::make_shared<PlayerStrategyRequest>();
    r->setType(type);
    r->setStrategy_id(strategy_id);
    r->setExchange_num(exchange_num);
    _sendRequest(62, r, true);
}

void RequestFactory::sendChatRequest(std::uint8_t type, const std::string& nick, const std::string& content) {
    auto r = std::make_shared<ChatRequest>();
    r->setChatType(type);
    r->setNickName(nick);
    r->setContent(content);
    _sendRequest(63, r, true);
}

void RequestFactory::sendToShowOffRequest(std::uint8_t type, std::int32_t id) {
    auto r = std::make_shared<ToShowOffRequest>();
    r->setShowOff_type(type);
    r->setShowOff_id(id);
    _sendRequest(64, r, true);
}

void RequestFactory::sendToShowOffRequest(std::uint8_t type, std::int32_t id, const std::string& msg) {
    auto r = std::make_shared<ToShowOffRequest>();
    r->setShowOff_type(type);
    r->setShowOff_id(id);
    r->setShow_name(msg);
    _sendRequest(64, r, true);
}

void RequestFactory::SendThroughDungeonRequest(std::uint8_t type, std::int32_t dungeonId, std::int32_t dungeonMapID, std::int32_t general_id) {
    auto r = std::make_shared<ThroughDungeonRequest>();
    r->setType(type);
    r->setDungeonId(dungeonId);
    r->setDungeonMapID(dungeonMapID);
    r->setGeneral_id(general_id);
    _sendRequest(67, r, true);
}

void RequestFactory::sendQuestionRequest(std::uint8_t questionType, std::int32_t question_id, std::int32_t answer_id) {
    auto r = std::make_shared<QuestionRequest>();
    r->setQuestionType(questionType);
    r->setQuestion_id(question_id);
    r->setAnswer_id(answer_id);
    _sendRequest(71, r, true);
}

void RequestFactory::SendFriendsRequest(std::uint8_t type, std::int32_t userId, const std::string& userName, const std::string& chatMes) {
    _sendRequest(73, protocol::rules::account::makeFriendsRequest(type, userId, userName, chatMes), true);
}

void RequestFactory::SendRollDiceRequest(std::uint8_t type) {
    auto r = std::make_shared<RollDiceRequest>();
    r->setType(type);
    _sendRequest(75, r, true);
}

void RequestFactory::SendPickPeachHandler(std::uint8_t type) {
    auto r = std::make_shared<PickPeachRequest>();
    r->setType(type);
    _sendRequest(76, r, true);
}

void RequestFactory::SendTurnplateRequest(std::uint8_t type) {
    auto r = std::make_shared<TurnplateRequest>();
    r->setType(type);
    _sendRequest(78, r, true);
}

void RequestFactory::SendInheritRequest(std::uint8_t type, std::int32_t general_id, std::int32_t be_general_id, std::uint8_t inherit_type) {
    auto r = std::make_shared<InheritRequest>();
    r->setType(type);
    r->setGeneral_id(general_id);
    r->setBe_general_id(be_general_id);
    r->setInherit_type(inherit_type);
    _sendRequest(81, r, true);
}

void RequestFactory::SendTopRequest(std::uint8_t type) {
    auto r = std::make_shared<TopRequest>();
    r->setType(type);
    _sendRequest(83, r, true);
}

void RequestFactory::sendInvestitureRequest(std::uint8_t type, std::int32_t generalId) {
    auto r = std::make_shared<InvestitureRequest>();
    r->setType(type);
    r->setGeneral_id(generalId);
    _sendRequest(84, r, true);
}

void RequestFactory::sendArmyAdviserRequest(std::uint8_t type, std::int32_t adviserId) {
    auto r = std::make_shared<ArmyAdviserRequest>();
    r->setType(type);
    r->setArmy_adviser_id(adviserId);
    _sendRequest(86, r, true);
}

void RequestFactory::SendNewPlunderRequest(std::uint8_t type, std::int32_t user_id, std::int32_t mapId, const std::string& slogan) {
    auto r = std::make_shared<NewPlunderRequest>();
    r->setType(type);
    r->setUser_id(user_id);
    r->setMapId(mapId);
    r->setSlogan(slogan);
    _sendRequest(87, r, true);
}

void RequestFactory::SendPlayerStarBagRequest(std::uint8_t type, std::int32_t instance_id, std::int32_t star_id, std::int32_t general_id, std::int32_t synthetize_num, std::int32_t protection, std::int32_t wish, bool isBuyProtection, bool isBuyWish, std::int32_t automatic_num) {
    auto r = std::make_shared<PlayerStarBagRequest>();
    r->setType(type);
    r->setInstance_id(instance_id);
    r->setStar_id(star_id);
    r->setGeneral_id(general_id);
    r->setSynthetize_num(synthetize_num);
    r->setProtection(protection);
    r->setWish(wish);
    r->setIsBuyProtection(isBuyProtection);
    r->setIsBuyWish(isBuyWish);
    r->setAutomatic_num(automatic_num);
    _sendRequest(89, r, true);
}

void RequestFactory::SendActiveDegreeRequest(std::uint8_t type) {
    auto r = std::make_shared<ActiveDegreeRequest>();
    r->setReqType(type);
    _sendRequest(90, r, true);
}

void RequestFactory::SendTurntableRequest(std::uint8_t type) {
    auto r = std::make_shared<TurntableRequest>();
    r->setReqType(type);
    _sendRequest(91, r, true);
}

void RequestFactory::SendClanRequest(std::uint8_t reqType, std::int32_t clanId, const std::string& user_name, const std::string& notice, std::int32_t donate_money, std::int32_t donate_gold, std::uint8_t donate_type) {
    auto r = std::make_shared<ClanRequest>();
    r->setReqType(reqType);
    r->setClan_id(clanId);
    r->setUser_name(user_name);
    r->setNotice(notice);
    r->setDonate_money(donate_money);
    r->setDonate_gold(donate_gold);
    r->setDonate_type(donate_type);
    _sendRequest(92, r, true);
}

void RequestFactory::SendClanRankingRequest(std::uint8_t type, std::int32_t clan_id, std::int32_t clan_ranking_id) {
    auto r = std::make_shared<ClanRankingRequest>();
    r->setType(type);
    r->setClan_id(clan_id);
    r->setClan_ranking_id(clan_ranking_id);
    _sendRequest(93, r, true);
}

void RequestFactory::SendTechnologyRequest(std::uint8_t reqType, std::int32_t knowLedgeType) {
    auto r = std::make_shared<ClanKnowledgeRequest>();
    r->setReqType(reqType);
    r->setKnowLedgeType(knowLedgeType);
    _sendRequest(94, r, true);
}

void RequestFactory::SendClanFightRequest(std::uint8_t reqType, std::int16_t targetPointId, std::int32_t skillid, std::uint8_t ranking_type) {
    auto r = std::make_shared<ClanFightRequest>();
    r->setReqType(reqType);
    r->setTargetPointId(targetPointId);
    r->setSkillid(skillid);
    r->setRanking_type(ranking_type);
    _sendRequest(96, r, true);
}

void RequestFactory::SendSpecialEquipmentRequest(std::uint8_t type, std::int32_t generalid, std::int32_t debrisId) {
    auto r = std::make_shared<SpecialEquipmentRequest>();
    r->setType(type);
    r->setGeneral_id(generalid);
    r->setDebris_id(debrisId);
    _sendRequest(98, r, true);
}

void RequestFactory::SendSyceeStoreRequest(std::uint8_t type, std::int32_t pos) {
    auto r = std::make_shared<SyceeStoreRequest>();
    r->setType(type);
    r->setPos(pos);
    _sendRequest(99, r, true);
}

void RequestFactory::SendDoorsRequest(std::uint8_t type) {
    auto r = std::make_shared<DoorsRequest>();
    r->setType(type);
    _sendRequest(100, r, true);
}

void RequestFactory::SendArmyAdviserRequest(std::uint8_t type) {
    auto r = std::make_shared<ArmyAdviserRequest>();
    r->setType(type);
    _sendRequest(102, r, true);
}

void RequestFactory::SendMiningRequest(std::uint8_t type, std::uint8_t win, std::int32_t id) {
    auto r = std::make_shared<MiningRequest>();
    r->setType(type);
    r->setWin(win);
    r->setId(id);
    _sendRequest(103, r, true);
}

void RequestFactory::SendPayRequest(std::uint8_t type, std::int32_t publisherId) {
    auto r = std::make_shared<PayRequest>();
    r->setReqType(type);
    r->setPublisher_id(publisherId);
    _sendRequest(104, r, true);
}

void RequestFactory::SendSoulStoneSystemRequest(std::uint8_t type, std::int32_t kind, std::int32_t id, std::int32_t gereralId, std::int32_t stoneId, std::int32_t pos) {
    auto r = std::make_shared<LivingStoneRequest>();
    r->setType(type);
    r->setKind(kind);
    r->setId(id);
    r->setGeneral_id(gereralId);
    r->setStone_id(stoneId);
    r->setPos(pos);
    _sendRequest(106, r, true);
}

void RequestFactory::sendExitGameRequest(const std::optional<std::vector<std::int32_t>>& awardIds, bool isRealExit) {
    auto r = std::make_shared<ExitGameRequest>();
    if (awardIds) r->setAwardList(std::make_shared<std::vector<std::int32_t>>(*awardIds));
    r->setReq_type(isRealExit ? 0 : 1);
    _sendRequest(9, r, true);
}

void RequestFactory::GetLoginRequest(std::uint8_t requestType, const std::string& userName, const std::string& password,
                                     const std::string& newpassword, std::int32_t reqType, const std::string& email) {
    auto r = std::make_shared<LoginRequest>();
    r->setType(requestType);
    r->setUserName(userName);
    r->setPassword(password);
    r->setNewPassword(newpassword);
    r->setReqType(reqType);
    r->setEmail(email);
    const auto& sdk = settings();
    r->setPublisher(std::to_string(sdk.Publisher));
    r->setClient_type(std::to_string(sdk.ClientType));
    r->setClient_version(sdk.ClientVersion);
    _sendRequest(5, r, true);
}

void RequestFactory::sendServerRequest(std::uint8_t type, std::int32_t server_id, const std::string& name, std::uint8_t sex,
                                       std::uint8_t heroIcon, std::int32_t userId) {
    auto r = std::make_shared<ServerRequest>();
    r->setType(type);
    r->setServer_id(server_id);
    r->setNickName(name);
    r->setSax(sex);
    r->setHeadIcon(heroIcon);
    if (type == 4) r->setUser_id(userId);
    _sendRequest(4, r, true);
}

void RequestFactory::GetEnterGameRequest(std::uint8_t clientType, std::int16_t generalVersion, std::uint8_t type) {
    auto r = std::make_shared<EnterGameRequest>();
    r->setClientType(clientType);
    r->setGeneralVersion(generalVersion);
    r->setType(type);
    r->setClient_version(settings().ClientVersion);
    _sendRequest(6, r, true);
}

void RequestFactory::GetPackageOperation(std::uint8_t operationType, std::int32_t generalId, std::int32_t itemInstanceId,
                                         std::int16_t index, std::int16_t num) {
    _sendRequest(12, protocol::rules::account::makePlayerBagRequest(operationType, generalId, itemInstanceId, index, num),
                 true);
}

void RequestFactory::SendDungeonRequest(std::uint8_t dungeonType, std::int32_t dungeonId, std::int32_t generalId,
                                        std::int32_t dungeonMapID, bool ischecked, std::int32_t awardId, bool checkLoading) {
    SendDungeonEventRequest(dungeonType, dungeonId, generalId, dungeonMapID, ischecked, awardId, checkLoading, 0);
}

void RequestFactory::SendDungeonEventRequest(std::uint8_t dungeonType, std::int32_t dungeonId, std::int32_t generalId,
                                             std::int32_t dungeonMapID, bool ischecked, std::int32_t awardId,
                                             bool checkLoading, std::int32_t event_award) {
    auto r = std::make_shared<DungeonRequest>();
    r->setType(dungeonType);
    r->setDungeonId(dungeonId);
    r->setGeneral_id(generalId);
    r->setDungeonMapID(dungeonMapID);
    r->setIschecked(ischecked);
    r->setAward_id(awardId);
    r->setEvent_award(event_award);
    _sendRequest(32, r, checkLoading);
}

void RequestFactory::sendDungeonRequest(std::uint8_t dungeonType, std::int32_t dungeonId, std::int32_t generalId,
                                        std::int32_t dungeonMapID, bool ischecked, std::int32_t awardId) {
    auto r = std::make_shared<DungeonRequest>();
    r->setType(dungeonType);
    r->setDungeonId(dungeonId);
    r->setGeneral_id(generalId);
    r->setDungeonMapID(dungeonMapID);
    r->setIschecked(ischecked);
    r->setAward_id(awardId);
    _sendRequest(32, r, true);
}

void RequestFactory::GetBossDungeonRequest(std::uint8_t type, std::int32_t dungeonId, std::int32_t dungeonMapID,
                                           std::int32_t general_id, bool isChecked) {
    GetBossDungeonRequest(type, dungeonId, dungeonMapID, general_id, isChecked, 0, false);
}

void RequestFactory::GetBossDungeonRequest(std::uint8_t type, std::int32_t dungeonId, std::int32_t dungeonMapID,
                                           std::int32_t general_id, bool isChecked, std::int32_t borrow_general_id,
                                           bool isSell) {
    auto r = std::make_shared<BossDungeonRequest>();
    r->setType(type);
    r->setDungeonId(dungeonId);
    r->setDungeonMapID(dungeonMapID);
    r->setGeneral_id(general_id);
    r->setIschecked(isChecked);
    r->setBorrow_general_id(borrow_general_id);
    r->setIsSell(isSell);
    if (type == 2) saveDugeon() = r;
    _sendRequest(42, r, true);
}

void RequestFactory::SendBossFightRequest(std::uint8_t type, std::uint8_t activeId) {
    if (activeId == 7) {
        const auto& s = settings();
        SendCountryDuplicateRequest(type, 7, s.CountryPositionIndex, s.CountryPositionLine);
        return;
    }
    auto r = std::make_shared<BossFightRequest>();
    r->setType(type);
    r->setActivityId(activeId);
    _sendRequest(46, r, true);
}

void RequestFactory::SendDataCollectionRequest(std::shared_ptr<DataCollectionRequest> req) {
    if (!req) return;
    _sendRequest(57, std::move(req), true);
}

void RequestFactory::sendWorldCollectRequest(std::uint8_t type, std::int32_t mapId) {
    auto r = std::make_shared<WorldCollectRequest>();
    r->setCollectType(type);
    if (type == 0 || type == 2) r->setMapID(mapId);
    _sendRequest(65, r, true);
}

void RequestFactory::sendPlayerTreasuryRequest(std::uint8_t type, std::uint8_t resourceType, std::int32_t user_id) {
    auto r = std::make_shared<PlayerTreasuryRequest>();
    r->setType(type);
    r->setResource_type(resourceType);
    if (type == 3) r->setUser_id(user_id);
    _sendRequest(66, r, true);
}

void RequestFactory::sendAlipayRequest(const std::string& tradeNo, std::int32_t price) {
    auto r = std::make_shared<AlipayRequest>();
    r->setOut_trade_no(tradeNo);
    r->setTotal_fee(price);
    r->setSubject(std::string("1"));
    _sendRequest(47, r, true);
}

void RequestFactory::sendYeePayRequest(std::uint8_t payType, std::uint8_t cardType, std::int32_t price,
                                       const std::string& cardNo, const std::string& cardPwd) {
    auto r = std::make_shared<YeePayRequest>();
    r->setPayType(payType);
    if (payType == 0) {
        r->setCardType(cardType);
        r->setCardFee(price);
        r->setCardNo(cardNo);
        r->setCardPw(cardPwd);
    }
    _sendRequest(68, r, true);
}

void RequestFactory::SendPlayerRecruitGeneralRequest(std::uint8_t type, std::int32_t general_id, std::uint8_t useType) {
    auto r = std::make_shared<PlayerRecruitGeneralRequest>();
    r->setType(type);
    r->setGeneral_id(general_id);
    if (useType != 255) r->setUse_type(useType);
    _sendRequest(70, r, true);
}

void RequestFactory::SendQueryPlayerDetailRequest(std::uint8_t type, std::int32_t user_id, std::int32_t generalId,
                                                  std::int64_t user_id_long) {
    auto r = std::make_shared<QueryPlayerDetailRequest>();
    r->setType(type);
    r->setUser_id(user_id);
    r->setGeneralId(generalId);
    if (user_id_long != -1) r->setUser_id_long(user_id_long);
    _sendRequest(72, r, true);
}

void RequestFactory::SendExpeditionRequest(std::uint8_t type, std::int32_t mapId,
                                           const std::optional<std::vector<std::int32_t>>& friends) {
    auto r = std::make_shared<ExpeditionRequest>();
    r->setType(type);
    r->setMap_id(mapId);
    if (friends) r->setFriendList(std::make_shared<std::vector<std::int32_t>>(*friends));
    _sendRequest(74, r, true);
}

void RequestFactory::SendPlayerBelleRequest(std::uint8_t reqType, std::int32_t itemId, std::int32_t eventId) {
    auto r = std::make_shared<PlayerBelleRequest>();
    r->setReqType(reqType);
    if (reqType == 2 || reqType == 3) r->setItem_id(itemId);
    if (reqType == 4) r->setEventId(eventId);
    _sendRequest(77, r, true);
}

void RequestFactory::SendKingsFightRequest(std::uint8_t reqType, std::int32_t against_id, std::int32_t bet_user_id,
                                           std::int32_t bet_money) {
    SendKingsFightRequest(reqType, against_id, bet_user_id, bet_money, 0, 0);
}

void RequestFactory::SendKingsFightRequest(std::uint8_t reqType, std::int32_t against_id, std::int32_t bet_user_id,
                                           std::int32_t bet_money, std::uint8_t kings_fight_type) {
    SendKingsFightRequest(reqType, against_id, bet_user_id, bet_money, kings_fight_type, 0);
}

void RequestFactory::SendKingsFightRequest(std::uint8_t reqType, std::int32_t against_id, std::int32_t bet_user_id,
                                           std::int32_t bet_money, std::uint8_t kings_fight_type,
                                           std::int32_t playerServerId) {
    auto r = std::make_shared<KingsFightRequest>();
    r->setReqType(reqType);
    r->setAgainst_id(against_id);
    r->setBet_user_id(bet_user_id);
    r->setBet_money(bet_money);
    r->setBet_user_server_id(playerServerId);
    _sendRequest(kings_fight_type != 0 ? 82 : 80, r, true);
}

void RequestFactory::SendNewCrossServerKingsFightRequest(std::uint8_t type, std::int32_t user_id, std::int32_t user_id2,
                                                         std::int32_t fight_id, std::int32_t war_zone,
                                                         const std::optional<std::vector<std::int64_t>>& list) {
    auto r = std::make_shared<NewCrossServerKingsFightRequest>();
    r->setType(type);
    if (user_id >= 0) r->setUser_id(user_id);
    if (user_id2 >= 0) r->setUser_id2(user_id2);
    if (fight_id >= 0) r->setFight_id(fight_id);
    if (war_zone >= 0) r->setWar_zone(war_zone);
    if (list) r->setFightPlayerList(std::make_shared<std::vector<std::int64_t>>(*list));
    _sendRequest(97, r, true);
}

void RequestFactory::SendNewCrossServerKingsFightRequest16(std::uint8_t type, std::int32_t war_qone, std::int32_t fight_id) {
    auto r = std::make_shared<NewCrossServerKingsFightRequest>();
    r->setType(type);
    r->setWar_zone(war_qone);
    r->setFight_id(fight_id);
    _sendRequest(97, r, true);
}

void RequestFactory::sendGVGFightRequest(std::uint8_t reqType, std::int32_t skillId, std::uint8_t soliderType,
                                         std::int32_t cellX, std::int32_t cellY) {
    auto r = std::make_shared<GVGFightRequest>();
    r->setReqType(reqType);
    if (reqType == 1) r->setSoldierType(soliderType);
    if (reqType == 2) r->setSkill_id(skillId);
    r->setCell_x(cellX);
    r->setCell_y(cellY);
    _sendRequest(82, r, true);
}

bool RequestFactory::sendBloodyBattleRequest(std::uint8_t requestType, const std::vector<Value>& args) {
    auto r = std::make_shared<BloodyBattleRequest>();
    r->setReqType(requestType);
    auto intAt = [&](std::size_t i) -> const std::int32_t* {
        return i < args.size() ? std::get_if<std::int32_t>(&args[i]) : nullptr;
    };
    auto byteAt = [&](std::size_t i) -> const std::uint8_t* {
        return i < args.size() ? std::get_if<std::uint8_t>(&args[i]) : nullptr;
    };
    switch (requestType) {
        case 2:
        case 4:
        case 8: {
            auto dungeon = intAt(0);
            if (!dungeon) return false;
            r->setDungeonId(*dungeon);
            break;
        }
        case 5: {
            auto dungeon = intAt(0), map = intAt(1), general = intAt(2);
            if (!dungeon || !map || !general) return false;
            r->setDungeonId(*dungeon);
            r->setDungeonMapID(*map);
            r->setDungeon_general_id(*general);
            break;
        }
        case 6: {
            auto general = intAt(0);
            if (!general) return false;
            r->setGeneral_id(*general);
            break;
        }
        case 9: {
            auto general = intAt(0);
            auto site = byteAt(1);
            if (!general || !site) return false;
            r->setGeneral_id(*general);
            r->setSite(*site);
            break;
        }
        default:
            break;
    }
    _sendRequest(88, r, true);
    return true;
}

void RequestFactory::SendEquipmentWashRequest(std::uint8_t reqType, std::int32_t instanceId,
                                              const std::optional<std::vector<std::uint8_t>>& lockTrough,
                                              std::uint8_t m_batchWashLockIndex, std::uint8_t buyWashStoneShopIndex) {
    auto r = std::make_shared<EquipmentWashRequest>();
    r->setReqType(reqType);
    auto setLocks = [&] {
        if (!lockTrough) return;
        auto set = std::make_shared<protocol::OrderedSet<std::uint8_t>>();
        for (auto b : *lockTrough) set->insert(b);
        r->setLockTrough(set);
    };
    if (reqType != 0) {
        r->setInstanceId(instanceId);
        switch (reqType) {
            case 2:
                setLocks();
                break;
            case 4:
                setLocks();
                if (m_batchWashLockIndex != 255) r->setBatchWashLockIndex(m_batchWashLockIndex);
                break;
            case 5:
                if (m_batchWashLockIndex != 255) r->setBatchWashLockIndex(m_batchWashLockIndex);
                break;
            case 7:
                r->setBuyWashStoneShopIndex(buyWashStoneShopIndex);
                break;
            default:
                break;
        }
    }
    _sendRequest(95, r, true);
}

void RequestFactory::SendClanFightRequest(std::uint8_t reqType, std::int16_t targetPointId) {
    SendClanFightRequest(reqType, targetPointId, 0, 0);
}

bool RequestFactory::SendPublicRequest(std::int32_t functionId, const std::optional<std::string>& isData,
                                       const std::optional<std::string>& ssData) {
    auto r = std::make_shared<PublicRequest>();
    r->setFunctionId(functionId);
    if (isData) {
        auto params = std::make_shared<protocol::OrderedMap<std::string, std::int32_t>>();
        auto parts = splitComma(*isData);
        for (std::size_t i = 0; 2 * i + 1 < parts.size(); ++i) {
            const std::string& text = parts[2 * i + 1];
            std::int32_t value = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (ec != std::errc() || end != text.data() + text.size()) return false;
            params->insert_or_assign(parts[2 * i], value);
        }
        r->setIntParams(params);
    }
    if (ssData) {
        auto params = std::make_shared<protocol::OrderedMap<std::string, std::string>>();
        auto parts = splitComma(*ssData);
        for (std::size_t i = 0; 2 * i + 1 < parts.size(); ++i) params->insert_or_assign(parts[2 * i], parts[2 * i + 1]);
        r->setStringParams(params);
    }
    _sendRequest(101, r, true);
    return true;
}

void RequestFactory::SendDrumRequest(std::uint8_t type) {
    platform::Log::info("Send Drum Request Type->" + std::to_string(type));
    auto r = std::make_shared<FightDrumRequest>();
    r->setType(type);
    _sendRequest(105, r, true);
}

void RequestHelper::GetCDTimeRequest(std::shared_ptr<RequestWrapper>& rw, std::uint8_t type, std::int32_t id) {
    auto r = std::make_shared<CDTimeRequest>();
    r->setType(type);
    r->setId(id);
    rw = std::make_shared<RequestWrapper>(28, r);
}

void RequestHelper::SendOprationRequest(std::uint8_t type, std::int32_t opId, std::int32_t key) {
    auto r = std::make_shared<OprationRequest>();
    r->setType(type);
    r->setOpration_id(opId);
    r->setId(key);
    queue().sendRequest(std::make_shared<RequestWrapper>(48, r), true);
}

}  // namespace com::varn::io
