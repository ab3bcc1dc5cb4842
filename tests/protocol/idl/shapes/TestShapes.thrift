// Test-only structs covering every member kind the generator handles.
namespace cpp tktest.shapes

include "../session/TestSession.thrift"

enum BehaviorState {
  IDLE = 0,
  MOVE = 1,
  ATTACK = 5
}

struct Reward {
  1: optional byte type
  2: optional i32 id
  3: optional i32 count
}

struct AllKinds {
  1: optional bool flag
  2: optional byte small
  3: optional i16 shortValue
  4: optional i32 number
  5: optional i64 big
  6: optional double ratio
  7: optional string text
  8: optional Reward reward
  9: optional list<i32> numbers
  10: optional set<string> names
  11: optional map<i32, string> labels
  12: optional list<Reward> rewards
  13: optional map<string, list<i32>> groups
  14: optional list<list<string>> rows
  15: optional set<byte> bytes
  16: optional i32 state
  17: optional list<TestSession.ServerRole> roles
  18: optional map<i32, Reward> rewardById
  19: optional list<bool> bits
}

// Declaration order differs from id order, with gaps.
struct Ordered {
  1: optional i32 first
  6: optional i32 sixth
  3: optional string third
  9: optional i64 ninth
}

// Field names that Thrift or C++ reserve, and a field named after its type.
struct Reserved {
  1: optional i32 from_ (name = "from")
  2: optional string delete_ (name = "delete")
  3: optional byte Type
  4: optional Reward Reward
}

struct Tree {
  1: optional i32 value
  2: optional list<Tree> children
  3: optional Tree parent
}
