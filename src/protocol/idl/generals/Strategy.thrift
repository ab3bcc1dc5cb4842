// Strategies: player-wide battle doctrines in four series, raised with
// knowledge points, with attribute bonuses and restraint bonuses.
namespace cpp com.varn.messages

// Request 62. type: 0 ask for the list, 1 raise strategy_id one level,
// 2 choose strategy_id for fights, 3 buy knowledge points with exchange_num
// gold, 4 with exchange_num tokens. The sender sets all three fields.
struct PlayerStrategyRequest {
  1: optional byte type
  2: optional i32 strategy_id
  3: optional i32 exchange_num
}

// A strategy group that a strategy restrains; nested in restrainList only.
struct StrategyRestrainResponse {
  1: optional i32 strategy_group_id
  2: optional string strategy_group_name
  3: optional i32 icon
}

// Response 126; also the element of PlayerStrategyListResponse.listStrategy.
// The four maps map an attribute id to an amount. strategy_type is the
// series 0-3.
struct PlayerStrategyResponse {
  1: optional i32 strategy_id
  2: optional string strategy_name
  3: optional i16 strategy_level
  4: optional i32 consume
  5: optional map<byte, i32> attributeMap
  6: optional list<StrategyRestrainResponse> restrainList
  7: optional map<byte, i32> subjoinAttributeMap
  8: optional i32 icon
  9: optional bool isUpgrade
  10: optional byte strategy_type
  11: optional map<byte, i32> upgradeAttributeMap
  12: optional map<byte, i32> upgradeSubjoinAttributeMap
}

// Response 127. strategy_id is the strategy chosen for fights; the ratios are
// knowledge points bought per gold and per token.
struct PlayerStrategyListResponse {
  1: optional list<PlayerStrategyResponse> listStrategy
  2: optional i32 strategy_id
  3: optional i32 gold_ratio
  4: optional i32 token_ratio
}
