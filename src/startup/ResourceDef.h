#pragma once
// Resource ids: type code x 10^17 + the kind's own number, and the rows that
// say where an id's resource lives.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace com::oru::manager {

enum class ResourceType : std::int32_t {
    None = 0,
    ScenePrefab = 1,
    GeneralPrefab = 2,
    GeneralTexture = 3,
    GeneralWeapon = 4,
    SkillPrefab = 5,
    UIParticlePrefab = 6,
    GeneralIcon = 7,
    GeneralHalfImage = 8,
    GeneralSound = 9,
    GeneralConfig = 11,
    ExtraIcon = 15,
    GuideImage = 16,
    GeneralSkillPreview = 17,
    UIImage = 18,
    UIAudio = 19,
    GeneralVoice = 21,
    UIComponentPrefab = 31,
    UIScenePrefab = 32,
};

enum class ResourcePositionType : std::int32_t { Resources = 1, StreamingAssets = 2, AssetBundle = 3 };

struct ResItem {
    std::int64_t id = 0;
    ResourcePositionType positionType = ResourcePositionType::Resources;
    std::string path;
};

class ResourceDef {
public:
    static constexpr std::int64_t RID_BASE = 100000000000000000LL;
    static constexpr std::int64_t RID_ScenePrefab = 10 * RID_BASE;
    static constexpr std::int64_t RID_GeneralPrefab = 20 * RID_BASE;
    static constexpr std::int64_t RID_GeneralTexture = 30 * RID_BASE;
    static constexpr std::int64_t RID_GeneralWeapon = 40 * RID_BASE;
    static constexpr std::int64_t RID_SkillPrefab = 50 * RID_BASE;
    static constexpr std::int64_t RID_UIParticlePrefab = 60 * RID_BASE;
    static constexpr std::int64_t RID_GeneralIcon = 70 * RID_BASE;
    static constexpr std::int64_t RID_GeneralHalfImage = 80 * RID_BASE;
    static constexpr std::int64_t RID_GeneralSound = 90 * RID_BASE;
    static constexpr std::int64_t RID_GeneralConfig = 11 * RID_BASE;
    static constexpr std::int64_t RID_ExtraIcon = 15 * RID_BASE;
    static constexpr std::int64_t RID_GuideImage = 16 * RID_BASE;
    static constexpr std::int64_t RID_GeneralSkillPreview = 17 * RID_BASE;
    static constexpr std::int64_t RID_UIImage = 18 * RID_BASE;
    static constexpr std::int64_t RID_UIAudio = 19 * RID_BASE;
    static constexpr std::int64_t RID_GeneralVoice = 21 * RID_BASE;
    static constexpr std::int64_t RID_UIComponentPrefab = 31 * RID_BASE;
    static constexpr std::int64_t RID_UIScenePrefab = 32 * RID_BASE;

    static constexpr const char* ResourceConfigPath = "Configure/thrift/";
    static constexpr const char* FileSuffix = ".bytes";

    // The type code of a kind (0 for None).
    static std::int64_t TypeCode(ResourceType type);
    // 0 for a kind that is not built this way. GeneralTexture needs at least
    // two numbers; fewer throw std::out_of_range, as for any caller error.
    static std::int64_t GetResourceID(ResourceType type, std::span<const int> id);
    static ResourceType GetResourceType(std::int64_t id);
    // Root of the position followed by the decimal id; none for another position.
    static std::optional<std::string> GetResourcePath(ResourcePositionType position, std::int64_t resId);
    static std::optional<std::string> GetResourcePath(ResourcePositionType position, ResourceType type,
                                                      std::span<const int> id);

    // Roots. DownloadRootPath is the persistent data folder, set at start-up.
    static const std::string& ResourcePath();
    static std::string StreamingAssetPath();
    static const std::string& DownloadRootPath();
    static std::string DownloadAssetBundlePath();
    static std::string DownloadConfigPath();
    static void setDownloadRootPath(std::string path);
    static void setStreamingAssetsRoot(std::string path);

    static constexpr const char* _WavePrefabPath = "Role/Prefabs/UI/WavePosition";
    static constexpr const char* _RolePrefabParentPath = "Role/Prefabs/General/";
    static constexpr const char* _ShadowPrefabPath = "Role/Prefabs/Shadow";
    static constexpr bool IsAndroidRuntime = true;
    static std::string _RoleDirectoryPath();
    static std::string _BufferDataPath();
    static constexpr bool IsSimulateFight = false;
    static constexpr bool _IsMirror = true;
    static constexpr bool IsFileLog = false;
};

}  // namespace com::oru::manager
