// Update and version tables: the application-version file, the endpoint sets, the version
// list of replaceable data files and the built-in resource-pack list. Read from built-in
// assets, from the data folder or from HTTP replies; never sent on the game connection.
namespace cpp com.oru.data

// The newest application version and what an older client must do.
struct ApplicationUpdateData {
  1: optional string lastestVersion
  2: optional string minVersion
  3: optional bool forceUpdate
  4: optional string message
  5: optional string url
  6: optional string additionUpdateUrl
  7: optional string forceMessage
}

// One endpoint set; every "#" in a URL stands for the publisher id.
struct URLItem {
  1: optional i32 id
  2: optional string checkTestVersionUrl
  3: optional string checkApplicationVersionUrl
  4: optional string resourceDefaultVersionUrl
  5: optional string resourceTestVersionUrl
  6: optional string loginIp
  7: optional i32 loginPort
  8: optional string resourceDefaultHost
  9: optional string resourceTestHost
  10: optional string privancyUrl
}

struct URLItemList {
  1: optional string version
  2: optional list<URLItem> items
  3: optional i32 defaultId
}

// One replaceable data file.
struct VersionItem {
  1: optional string versionName
  2: optional string versionType
  3: optional string downloadTip
  4: optional string currentVersion
  5: optional string lastestVersion
  6: optional string assetPath
  7: optional string localPath
  8: optional string urlPath
  9: optional string unzipPath
  10: optional bool additionUpdate
  11: optional bool needUpdate
  12: optional string dataPath
}

struct VersionItemList {
  1: optional string version
  2: optional list<VersionItem> items
  3: optional list<i32> backgroundImageIds
  4: optional i16 duration
}

// One built-in resource pack.
struct UnzipLocalResItem {
  1: optional i32 id
  2: optional string assetPath
  3: optional string unzipPath
}

// fileSize: the number of file records in all packs of the list, not a byte count.
struct UnzipLocalResItemList {
  1: optional string version
  2: optional list<UnzipLocalResItem> items
  3: optional i32 fileSize
}
