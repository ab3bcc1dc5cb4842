// Reports about the client: the device it runs on and client exceptions.
namespace cpp com.varn.messages

// Request 57: the device report, sent at most once per run.
// graphicsPixelFillrate is never set.
struct DataCollectionRequest {
  1: optional string operatingSystem
  2: optional i32 processorCount
  3: optional string processorType
  4: optional i32 supportedRenderTargetCount
  5: optional i32 systemMemorySize
  6: optional i32 graphicsMemorySize
  7: optional i32 screenWidth
  8: optional i32 screenHeight
  9: optional string deviceModel
  10: optional string deviceName
  11: optional string deviceType
  12: optional string deviceUniqueIdentifier
  13: optional i32 graphicsDeviceID
  14: optional string graphicsDeviceName
  15: optional string graphicsDeviceVendor
  16: optional i32 graphicsDeviceVendorID
  17: optional string graphicsDeviceVersion
  18: optional i32 graphicsPixelFillrate
  19: optional i32 graphicsShaderLevel
  20: optional string application
}

// Request 58: the text of a client exception.
struct ExceptionCollectionRequest {
  1: optional string exception_content
}
