// Knowledge: player-wide studies, each with a level raised one step at a time.
namespace cpp com.varn.messages

// Request 14: the whole list; no fields.
struct PlayerKnowledgeRequest {
}

// One knowledge entry; nested in both answers. An upgrade answer replaces
// the list row whose type equals its type.
struct KnowledgeResponse {
  1: optional i32 id
  2: optional string name
  3: optional i16 lvl
  4: optional string propertyIntro
  5: optional i32 consume
  6: optional i16 requiredLevel
  7: optional byte type
  8: optional i32 icon
}

// Response 14.
struct PlayerKnowledgeResponse {
  1: optional list<KnowledgeResponse> playerKnowledge
}

// Request 15: raise the entry with this id by one level.
struct PlayerKnowledgeUpgradeRequest {
  1: optional i32 id
}

// Response 15.
struct PlayerKnowledgeUpgradeResponse {
  1: optional KnowledgeResponse knowledge
  2: optional i32 exploit_value
}
