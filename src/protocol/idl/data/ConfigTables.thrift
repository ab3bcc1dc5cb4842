// Config tables: one root struct per file, never sent on the wire.
namespace cpp com.oru.data

// Component table.
struct ComponentPrefabItem {
  1: optional i32 id
  2: optional string path
  3: optional byte keep
}

struct ComponentPrefabItemList {
  1: optional string version
  2: optional list<ComponentPrefabItem> items
  3: optional list<i32> cacheIds
}

// Request-id table.
struct RequestItem {
  1: optional i16 id
  2: optional string clsName
}

struct RequestItemItemList {
  1: optional string version
  2: optional list<RequestItem> items
}

// One tab of a screen's frame.
struct NavipaneItem {
  1: optional i16 index
  2: optional string title
  3: optional i32 functionId
  4: optional i32 sceneId
  5: optional i32 eventId
}

// Monster image table.
struct MonsterImageItem {
  1: optional i32 imageId
  2: optional byte textureIndex
  3: optional list<i32> motionIds
  4: optional i32 dungeonId
}

struct MonsterDungeonItem {
  1: optional i32 dungeonId
  2: optional list<MonsterImageItem> monsters
}

struct MonsterMapItem {
  1: optional i32 mapId
  2: optional map<i32, MonsterDungeonItem> dungeons
}

struct MonsterMapItemDict {
  1: optional map<i32, MonsterMapItem> maps
}

// Arena and world-boss entries of the rule constants.
struct OutResourceItem {
  1: optional byte type
  2: optional string resource
  3: optional string name
  4: optional i32 num
  5: optional i32 icon
  6: optional byte trait
}

struct ArenaItem {
  1: optional i32 id
  2: optional i32 icon
  3: optional string name
  4: optional string desc
  5: optional list<OutResourceItem> outResourceItemList
}

// Screen table.
struct ScenePrefabItem {
  1: optional i32 id
  2: optional string path
  3: optional i16 level
  4: optional i32 audioId
  5: optional list<i32> componentIds
  6: optional byte backKeyState
  7: optional byte openAnimationType
  8: optional byte closeAnimationType
  9: optional bool standalone
  10: optional bool callGCImmediate
  11: optional bool fullScreen
  12: optional bool cacheInMemory
  13: optional string description
  14: optional bool closeBySelf
  15: optional bool updateGuide
  16: optional string title
  17: optional string help
  18: optional byte revertType
  19: optional byte revertMainCityAreaIndex
  20: optional list<NavipaneItem> navipanes
  21: optional byte navipaneIndex
  22: optional list<byte> showProperties
  23: optional bool isBase
}

struct ScenePrefabItemList {
  1: optional string version
  2: optional list<ScenePrefabItem> items
  3: optional list<i32> cacheIds
}

// Response-id table.
struct ResponseItem {
  1: optional i16 id
  2: optional string clsName
}

struct ResponseItemList {
  1: optional string version
  2: optional list<ResponseItem> items
}

// Text and constant table.
struct ConstStringDict {
  1: optional string version
  2: optional map<i32, string> dicts
  3: optional map<i32, list<string>> listDicts
  4: optional map<i32, map<i32, string>> strDDicts
  5: optional map<i32, list<i32>> i32LDicts
  6: optional map<i32, map<i32, i32>> i32DDicts
}

// General store tabs.
struct ShopMenuItem {
  1: optional byte shopMenuType
  2: optional string shopMenuName
  3: optional i32 icon
}

struct ShopMenuItemList {
  1: optional string version
  2: optional list<ShopMenuItem> items
  3: optional byte selection
}

// Telemetry actions that may be reported.
struct TalkingDataRule {
  1: optional list<i32> sendActionIds
  2: optional bool sendRechargeData
}

// Advance notices.
struct TellInAdvanceItem {
  1: optional i32 itemID
  2: optional string name
  3: optional i32 icon
  4: optional string requirement
  5: optional string shortDesc
  6: optional string nextDesc
  7: optional i32 requireId
  8: optional i32 level
  9: optional i32 dungeon
  10: optional i32 guide
  11: optional byte type
  12: optional i32 lastLevel
  13: optional i32 generalId
}

struct TellInAdvanceList {
  1: optional string version
  2: optional list<TellInAdvanceItem> items
}

// Speed-up goods of the rule constants.
struct TrainSpeedUpGoodsItem {
  1: optional i32 id
  2: optional byte speedUpType
  3: optional i32 goodsId
  4: optional i32 goodsIcon
  5: optional string goodsName
  6: optional i32 time
  7: optional i32 num
}

// The single rule and switch row.
struct RuleConfig {
  1: optional string version
  2: optional i32 sendLogStopLevel
  3: optional list<i32> functionOpenIds
  4: optional i32 logMinSum
  5: optional string pvpOnlineRule
  6: optional list<string> pvpOnlineFunMessages
  7: optional list<string> pvpOnlineChatMessages
  8: optional byte pvpOnlineEmbattleDuration
  9: optional byte pvpOnlineEmbattleWarningDuration
  10: optional list<string> pvpOnlineFlagNames
  11: optional bool isOpenPvpOnline
  12: optional bool fightRestrict
  13: optional bool isOpenPay
  14: optional bool autoDownloadResource
  15: optional i32 showFightBtnRedLevel
  16: optional list<string> lineupName
  17: optional list<i32> lineupImageID
  18: optional list<string> captiveStr
  19: optional list<string> descriptionpub
  20: optional map<byte, i32> embattleItemList
  21: optional list<ArenaItem> arenaItemList
  22: optional list<ArenaItem> worldBossItemList
  23: optional list<i32> notownGeneralIdList
  24: optional map<i32, i32> expItemList
  25: optional map<i32, i32> questNotifyEffList
  26: optional list<TrainSpeedUpGoodsItem> trainSpeedUpGoodsItems
  27: optional string roleWeaponPosition
  28: optional bool useWebPay
  29: optional string webPayUrl
  30: optional string useWebPayRule
  31: optional string webPaySecretKey
  32: optional bool useIappaySdk
  33: optional string useIappayRule
  34: optional string iappayAppId
  35: optional string iappayOrderUrl
  36: optional string iappayPubKey
  37: optional string iappayPrivateKey
}
