// Formation cells: the 3x3 grid (cells 0-8), the three assist cells (9-11);
// cell 255 means not in the formation.
namespace cpp com.varn.messages

// Request 29. type: 0 ask for the cells, 1 put on grid cell site (255 takes
// the general off), 2 start the general's trial, 3 put on assist cell site,
// 4 ask to open locked cell site, 5 raise the chance of assist cell site.
// The sender sets all three fields.
struct PlayerEmbattleRequest {
  1: optional i32 general_id
  2: optional byte site
  3: optional byte type
}

// One reported cell; approve is true when the cell is open.
struct EmbattleResponse {
  1: optional byte site
  2: optional bool approve
  3: optional i32 cru_prob
  4: optional i32 next_gold
  5: optional i32 next_prob
}

// Response 36. next_site is the next cell to open, next_require the text of
// its requirement.
struct EmbattleListResponse {
  1: optional list<EmbattleResponse> embattle
  2: optional string next_require
  3: optional byte next_site
  4: optional string res_next_require
  5: optional byte res_next_site
}
