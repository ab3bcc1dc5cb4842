// Camera structs carried by the battle templates: the orbit-camera move that
// timed events and skill effects start, the older zoom description that is
// only kept and rescaled, and the camera placements of the fight definition.
namespace cpp com.oru.message

// An orbit-camera move around a position target, with optional zoom and
// look-at. Times in seconds, angles in degrees.
struct CameraZYLAnimation {
  1: optional byte targetType
  2: optional bool enablePosition
  3: optional byte positionIndex
  4: optional double radius
  5: optional double horizontalAngle
  6: optional double verticalAngle
  7: optional double positionDuration
  8: optional bool enableZoom
  9: optional double zoomValue
  10: optional double zoomDuration
  11: optional bool enableFollow
  12: optional bool enableLookAt
  13: optional byte lookAtIndex
  14: optional double lookAtDuration
  15: optional bool enableBack
  16: optional double backDuration
  17: optional bool ignoreTimeScale
  18: optional bool lookAtImmediate
  19: optional bool opTag
  20: optional double delay
}

// A camera zoom; read, rescaled and written, never played.
struct CameraAnimation {
  1: optional byte animType
  2: optional byte targetType
  3: optional byte movePositionIndex
  4: optional byte lookAtPositionIndex
  5: optional double zoomInDuration
  6: optional double stayTime
  7: optional double zoomOutDuration
  8: optional double orthoSize
  9: optional byte zoomInMethod
  10: optional byte zoomOutMethod
  11: optional bool stayFollowTarget
}

// One camera placement of the fight definition's camera list.
struct CameraDefinition {
  1: optional double radius
  2: optional double vertical
  3: optional double horizontal
  4: optional double fov
}
