#pragma once
// The request ids: the one table of the ids under which the client sends its request
// structs. The senders, the request queue and the struct rules all take their ids from
// here, so each id is written once. A request's constant is named after its struct.
//
// Most structs go out under one id of their own. Two ids carry two structs each (82 the
// lane battle's and the cross-server king war's, 104 the country dungeon's and the payment
// list's; the server tells them apart by their fields), and two structs go out under two
// ids: the king war as 80 (the server's own war) or 82 (the cross-server one), the army
// adviser as 86 (with an adviser) or 102 (the altar, type only).

#include <cstdint>

namespace requests {

// Connection and session.
inline constexpr std::int16_t kHeartBeat = 1;
inline constexpr std::int16_t kServer = 4;
inline constexpr std::int16_t kLogin = 5;
inline constexpr std::int16_t kEnterGame = 6;
inline constexpr std::int16_t kExitGame = 9;

// The game's requests, by id.
inline constexpr std::int16_t kPlayerBag = 12;
inline constexpr std::int16_t kEquipmentIntensify = 13;
inline constexpr std::int16_t kPlayerKnowledge = 14;
inline constexpr std::int16_t kPlayerKnowledgeUpgrade = 15;
inline constexpr std::int16_t kMapArea = 20;
inline constexpr std::int16_t kPlayerFight = 21;
inline constexpr std::int16_t kPlayerFightRerun = 23;
inline constexpr std::int16_t kPlayerCity = 24;
inline constexpr std::int16_t kRecruitGeneral = 26;
inline constexpr std::int16_t kConfirmmation = 27;
inline constexpr std::int16_t kCDTime = 28;
inline constexpr std::int16_t kPlayerEmbattle = 29;
inline constexpr std::int16_t kPlayerWashPoint = 30;
inline constexpr std::int16_t kDungeon = 32;
inline constexpr std::int16_t kGveFightCreate = 33;
inline constexpr std::int16_t kCollect = 34;
inline constexpr std::int16_t kPlayerTrain = 35;
inline constexpr std::int16_t kConscript = 36;
inline constexpr std::int16_t kFood = 37;
inline constexpr std::int16_t kQuest = 38;
inline constexpr std::int16_t kFarmlandOre = 39;
inline constexpr std::int16_t kRanking = 40;
inline constexpr std::int16_t kEquipmentSynthesize = 41;
inline constexpr std::int16_t kBossDungeon = 42;
inline constexpr std::int16_t kPlayerOrdnance = 43;
inline constexpr std::int16_t kPlayerOrdnanceBag = 44;
inline constexpr std::int16_t kActivity = 45;
inline constexpr std::int16_t kBossFight = 46;
inline constexpr std::int16_t kAlipay = 47;
inline constexpr std::int16_t kOpration = 48;
inline constexpr std::int16_t kShortMsg = 49;
inline constexpr std::int16_t kWordMap = 50;
inline constexpr std::int16_t kHarem = 51;
inline constexpr std::int16_t kAwardMenu = 52;
inline constexpr std::int16_t kCureWater = 53;
inline constexpr std::int16_t kBuy = 54;
inline constexpr std::int16_t kUniqueSkill = 55;
inline constexpr std::int16_t kServiceProblem = 56;
inline constexpr std::int16_t kDataCollection = 57;
inline constexpr std::int16_t kExceptionCollection = 58;
inline constexpr std::int16_t kStore = 59;
inline constexpr std::int16_t kQianDao = 60;
inline constexpr std::int16_t kPersonsDungeon = 61;
inline constexpr std::int16_t kPlayerStrategy = 62;
inline constexpr std::int16_t kChat = 63;
inline constexpr std::int16_t kToShowOff = 64;
inline constexpr std::int16_t kWorldCollect = 65;
inline constexpr std::int16_t kPlayerTreasury = 66;
inline constexpr std::int16_t kThroughDungeon = 67;
inline constexpr std::int16_t kYeePay = 68;
inline constexpr std::int16_t kPlayerRecruitGeneral = 70;
inline constexpr std::int16_t kQuestion = 71;
inline constexpr std::int16_t kQueryPlayerDetail = 72;
inline constexpr std::int16_t kFriends = 73;
inline constexpr std::int16_t kExpedition = 74;
inline constexpr std::int16_t kRollDice = 75;
inline constexpr std::int16_t kPickPeach = 76;
inline constexpr std::int16_t kPlayerBelle = 77;
inline constexpr std::int16_t kTurnplate = 78;
inline constexpr std::int16_t kKingsFight = 80;       // KingsFightRequest, the server's own king war
inline constexpr std::int16_t kInherit = 81;
inline constexpr std::int16_t kCrossKingsFight = 82;  // KingsFightRequest, the cross-server king war
inline constexpr std::int16_t kGvgFight = 82;         // GVGFightRequest, the lane battle
inline constexpr std::int16_t kTop = 83;
inline constexpr std::int16_t kInvestiture = 84;
inline constexpr std::int16_t kArmyAdviser = 86;      // ArmyAdviserRequest with an adviser id
inline constexpr std::int16_t kNewPlunder = 87;
inline constexpr std::int16_t kBloodyBattle = 88;
inline constexpr std::int16_t kPlayerStarBag = 89;
inline constexpr std::int16_t kActiveDegree = 90;
inline constexpr std::int16_t kTurntable = 91;
inline constexpr std::int16_t kClan = 92;
inline constexpr std::int16_t kClanRanking = 93;
inline constexpr std::int16_t kClanKnowledge = 94;
inline constexpr std::int16_t kEquipmentWash = 95;
inline constexpr std::int16_t kClanFight = 96;
inline constexpr std::int16_t kNewCrossServerKingsFight = 97;
inline constexpr std::int16_t kSpecialEquipment = 98;
inline constexpr std::int16_t kSyceeStore = 99;
inline constexpr std::int16_t kDoors = 100;
inline constexpr std::int16_t kPublic = 101;
inline constexpr std::int16_t kAltarAdviser = 102;    // ArmyAdviserRequest of the altar, type only
inline constexpr std::int16_t kMining = 103;
inline constexpr std::int16_t kNationFight = 104;     // NationFightRequest, the country dungeon
inline constexpr std::int16_t kPay = 104;             // PayRequest, the payment list
inline constexpr std::int16_t kFightDrum = 105;
inline constexpr std::int16_t kLivingStone = 106;

}  // namespace requests
