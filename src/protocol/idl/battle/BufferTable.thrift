// The buffer table: every visual state the battle can lay on a role, by buffer id.
namespace cpp com.oru.message

// One particle of a buffer.
struct BufferParticlePrefab {
  1: optional i32 prefabId
  2: optional byte positionIndex
  3: optional bool isWorld
  4: optional i32 prefabVersion
  5: optional i32 audioId
}

// One buffer.
struct BufferData {
  1: optional i32 bufferId
  2: optional list<BufferParticlePrefab> prefabs
  3: optional i32 motionId
  4: optional byte imageType
  5: optional double scale
  6: optional bool stopBreath
  7: optional byte bufferType
  8: optional i32 hurtMotionId
  9: optional list<BufferParticlePrefab> stopPrefabs
  10: optional i16 alpha
  11: optional byte visiable
  12: optional list<byte> visiablePositionIndex
  13: optional i32 transiteMotionId
}

// The table file's root struct.
struct BufferDict {
  1: optional map<i32, BufferData> buffers
}
