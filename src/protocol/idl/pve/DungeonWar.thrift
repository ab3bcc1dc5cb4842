// The dungeons open to team play, for the team-dungeon list screen.
namespace cpp com.varn.messages

// One dungeon open to team play.
struct DungeonWarResponse {
  1: optional i32 dungeon_id
  2: optional string dungeon_name
}

// Response 122.
struct DungeonWarListResponse {
  1: optional list<DungeonWarResponse> listDungeonWar
}
