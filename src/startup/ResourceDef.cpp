/*
 * Builds 64-bit resource ids from a kind and its numbers, reads the kind back from an id, and
 * turns ids into paths. The leading two digits of an id are the type code, so the codes from
 * TypeCode and the cases of GetResourceType have to agree. The download and streaming roots are
 * process-wide strings filled by the setters; paths are composed from them at each call, so a path
 * string built earlier keeps the old root.
 */
#include "startup/ResourceDef.h"

#include <stdexcept>
#include <utility>

namespace com::oru::manager {
namespace {

// Created on first use, so a setter run from another file's static initialiser still finds a
// constructed string.
std::string& downloadRoot() {
    static std::string root;
    return root;
}

std::string& streamingRoot() {
    static std::string root;
    return root;
}

}  // namespace

std::int64_t ResourceDef::TypeCode(ResourceType type) {
    auto v = static_cast<std::int64_t>(type);
    // Pads one-digit kinds so that each kind's code has two digits: GeneralTexture 3 becomes 30,
    // while GeneralConfig 11 stays 11.
    if (v >= 1 && v <= 9) return v * 10;
    return v;
}

std::int64_t ResourceDef::GetResourceID(ResourceType type, std::span<const int> id) {
    switch (type) {
    case ResourceType::GeneralTexture: {
        if (id.size() < 2) throw std::out_of_range("GetResourceID(GeneralTexture) needs two numbers");
        // Each product wraps to 32 bits before it is widened, and the unsigned multiply keeps that
        // wrap well defined. For {12, 3, 4} the sum is 120000 + 3000 + 4 = 123004, so the id is
        // 3000000000000123004.
        std::int64_t local = static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(id[0]) * 10000u)) +
                             static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(id[1]) * 1000u));
        // The third number counts only when exactly three are given.
        if (id.size() == 3) local += id[2];
        return RID_GeneralTexture + local;
    }
    case ResourceType::ScenePrefab:
    case ResourceType::GeneralPrefab:
    case ResourceType::GeneralWeapon:
    case ResourceType::SkillPrefab:
    case ResourceType::UIParticlePrefab:
    case ResourceType::GeneralIcon:
    case ResourceType::GeneralHalfImage:
    case ResourceType::GeneralSound:
    case ResourceType::GeneralConfig:
    case ResourceType::ExtraIcon:
    case ResourceType::GuideImage:
    case ResourceType::GeneralSkillPreview:
    case ResourceType::UIImage:
    case ResourceType::UIAudio:
    case ResourceType::GeneralVoice:
        if (id.empty()) throw std::out_of_range("GetResourceID needs a number");
        // Only the first number is used: GeneralIcon with 42 gives 7000000000000000042. The
        // largest code, 90, still fits a signed 64-bit id.
        return TypeCode(type) * RID_BASE + id[0];
    default:
        return 0;
    }
}

ResourceType ResourceDef::GetResourceType(std::int64_t id) {
    // The division drops the kind's own number: 7000000000000000042 gives 70, so GeneralIcon. Ids
    // from 0 up to 10^18 give at most 9, which matches no case, so None.
    switch (id / RID_BASE) {
    case 10: return ResourceType::ScenePrefab;
    case 20: return ResourceType::GeneralPrefab;
    case 30: return ResourceType::GeneralTexture;
    case 40: return ResourceType::GeneralWeapon;
    case 50: return ResourceType::SkillPrefab;
    case 60: return ResourceType::UIParticlePrefab;
    case 70: return ResourceType::GeneralIcon;
    case 80: return ResourceType::GeneralHalfImage;
    case 90: return ResourceType::GeneralSound;
    case 11: return ResourceType::GeneralConfig;
    case 15: return ResourceType::ExtraIcon;
    case 16: return ResourceType::GuideImage;
    case 17: return ResourceType::GeneralSkillPreview;
    case 18: return ResourceType::UIImage;
    case 19: return ResourceType::UIAudio;
    case 31: return ResourceType::UIComponentPrefab;
    case 32: return ResourceType::UIScenePrefab;
    default: return ResourceType::None;
    }
}

std::optional<std::string> ResourceDef::GetResourcePath(ResourcePositionType position, std::int64_t resId) {
    switch (position) {
    case ResourcePositionType::Resources: return ResourcePath() + std::to_string(resId);
    case ResourcePositionType::StreamingAssets: return StreamingAssetPath() + std::to_string(resId);
    case ResourcePositionType::AssetBundle: return DownloadAssetBundlePath() + std::to_string(resId);
    }
    // Reached only by a position value cast from outside the enum.
    return std::nullopt;
}

std::optional<std::string> ResourceDef::GetResourcePath(ResourcePositionType position, ResourceType type,
                                                        std::span<const int> id) {
    return GetResourcePath(position, GetResourceID(type, id));
}

const std::string& ResourceDef::ResourcePath() {
    static const std::string path = "Res/";
    return path;
}

std::string ResourceDef::StreamingAssetPath() { return streamingRoot() + "/Res/"; }
// Hands out the stored string itself, so a reference kept by the caller changes with the next
// setDownloadRootPath.
const std::string& ResourceDef::DownloadRootPath() { return downloadRoot(); }
std::string ResourceDef::DownloadAssetBundlePath() { return downloadRoot() + "/assetbundles/"; }
std::string ResourceDef::DownloadConfigPath() { return downloadRoot() + "/Configure/thrift/"; }
void ResourceDef::setDownloadRootPath(std::string path) { downloadRoot() = std::move(path); }
void ResourceDef::setStreamingAssetsRoot(std::string path) { streamingRoot() = std::move(path); }

std::string ResourceDef::_RoleDirectoryPath() {
    return IsAndroidRuntime ? DownloadConfigPath() + "Role/" : std::string("Configure/thrift/Role/");
}

// IsAndroidRuntime is a compile-time constant, so the branch is fixed per build. Only the
// downloaded path carries the file suffix.
std::string ResourceDef::_BufferDataPath() {
    return IsAndroidRuntime ? DownloadConfigPath() + "BufferDict.bytes" : std::string("Configure/thrift/BufferDict");
}

}  // namespace com::oru::manager
