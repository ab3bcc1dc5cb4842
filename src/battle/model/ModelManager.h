#pragma once
// The role builder: the three forms of Load and the building of a role object from its
// template (defined with the actors in battle/actors/AIRoleLoader.cpp, since a role is made of
// their components; only code that links battle_actors calls them), and the parts that stand
// on the data alone: the resource ids of a role's model, textures, effects and sounds, its
// vital values, and the preload, pinning and load-task lists of a role's resources.

#include "protocol/battle/RoleTemplate.h"
#include "protocol/battle/UnitCopy.h"
#include "platform/core/Math.h"
#include "startup/ResourceDef.h"

namespace platform {
class Node;
namespace res {
class Template;
}
}  // namespace platform

namespace com::oru::ai {
class AIOrder;
}

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::oru::manager {

// One load a caller runs itself.
struct ResTaskItem {
    std::int64_t id = 0;
    std::optional<ResItem> item;
    std::string key;
    bool cache = true;
    bool allAssets = false;
};

// Three scene layers by name. A role built here takes the layer of its parent object instead.
struct LayerTag {
    static constexpr std::string_view ROLE = "Role";
    static constexpr std::string_view ENVIRONMENT = "Environment";
    static constexpr std::string_view DARK = "Dark";
};

// Called once a role's textures are bound, with the role's command player.
using OnRoleLoaded = std::function<void(com::oru::ai::AIOrder* order)>;

class ModelManager {
public:
    using Response = std::shared_ptr<com::oru::message::FightFriendDataResponseL>;

    static constexpr int RenderQ_Shadow = 2000;
    static constexpr int RenderQ_Role = 2000;
    static inline bool _Debug = false;

    static ModelManager& Instance();

    bool UseBundle() const { return mUseBundle; }
    void setUseBundle(bool on) { mUseBundle = on; }

    // ---- building roles (each returns the role's command player, null when no role was made)

    // At the target's world position and rotation, under parent.
    com::oru::ai::AIOrder* Load(int configId, std::uint8_t textureIndex, platform::Node* parent,
                                platform::Node* target, std::uint8_t teamId = 0, int grid = 0, int instanceId = 0,
                                Response response = nullptr, bool isGeneral = false, std::uint8_t enterState = 2,
                                bool handleSelfBuffer = true, bool addShadow = true, bool needCache = false);
    // A general at the origin of a screen's holder.
    com::oru::ai::AIOrder* Load(int imageId, platform::Node* parent, bool addShadow = false,
                                std::uint8_t textureIndex = 1, OnRoleLoaded onLoaed = nullptr,
                                bool rotateShadow = false, bool handleSelfBuffer = false, bool needCache = false,
                                std::uint8_t teamId = 1);
    // Every setting; roleName is not used.
    com::oru::ai::AIOrder* Load(const std::string& roleName, int instanceId, int imageId, platform::Node* parent,
                                platform::Vec3 position, platform::Vec3 rotation, bool isLocal = true,
                                bool addShadow = true, OnRoleLoaded onLoaed = nullptr, Response response = nullptr,
                                std::uint8_t teamId = 1, std::uint8_t textureIndex = 1, int grid = 0,
                                bool rotateShadow = false, bool handleSelfBuffer = true, bool isGeneral = false,
                                std::uint8_t enterState = 2, bool needCache = false);
    com::oru::ai::AIOrder* _loadRole(int instanceId, int imageId, platform::Node* parent, platform::Vec3 position,
                                     platform::Vec3 rotation, bool isLocal, bool addShadow, OnRoleLoaded onLoaed,
                                     Response response, std::uint8_t teamId, std::uint8_t textureIndex, int grid,
                                     bool rotateShadow, bool handleSelfBuffer, bool isGeneral,
                                     std::uint8_t enterState, bool needCache);

    // The shadow template, loaded on first need and kept.
    std::shared_ptr<const platform::res::Template> shadowObj;

    // Resource ids of a role's pieces.
    static std::int64_t modelResId(int modelId);
    static std::int64_t textureSetResId(int modelId, int textureIndex);
    static std::int64_t texturePieceResId(int modelId, int textureIndex, int piece);
    static std::int64_t skillPrefabResId(int prefabId);
    static std::int64_t soundResId(int soundId);

    // A role's starting vital values: the unit copy's hp, maxHp and dander, else 100 each;
    // maxDander is always 100.
    static std::shared_ptr<com::oru::message::RoleBaseAttribute> makeBaseAttribute(
        const com::oru::message::FightFriendDataResponseL* response);

    // Preloads (queued at priority 5; fixedCache also pins each id) and their unpinning.
    void Cache(int imageId, std::uint8_t textureIndex, const std::vector<int32_t>* motionIds = nullptr,
               bool fixedCache = false);
    void CacheMotion(const com::oru::message::RoleMotion& motion, bool fixedCache = false);
    void CacheSkill(int prefabId, bool fixedCache = false);
    void CacheAudio(int audioId, bool fixedCache = false);
    void ClearFixedCache(int imageId, std::uint8_t textureIndex, const std::vector<int32_t>* motionIds = nullptr);
    void ClearFixedCacheMotion(const com::oru::message::RoleMotion& motion);
    void ClearFixedCacheSkill(int prefabId);
    void ClearFixedCacheAudio(int audioId);

    // Load tasks of the stored template of a role image (no textures), and of a list of
    // roles to load (textures and the chosen motions' effects and sounds).
    std::vector<ResTaskItem> GetCacheList(int roleConfigId);
    std::vector<ResTaskItem> GetCacheList(
        const std::vector<std::shared_ptr<com::oru::message::FightRoleDataL>>& roleDataList);
    static bool containResTaskItem(const std::vector<ResTaskItem>& tasks, std::int64_t id);

private:
    ModelManager() = default;
    // The texture ids of a look: the set for a model in a bundle, else its pieces.
    static std::vector<std::int64_t> textureIds(const com::oru::message::Role& role, int textureIndex, bool& isSet);
    void walkMotion(const com::oru::message::RoleMotion& motion, bool fixedCache, bool clear);
    static void addMotionTasks(std::vector<ResTaskItem>& tasks, const com::oru::message::RoleMotion& motion,
                               std::vector<ResTaskItem>& sounds);

    bool mUseBundle = true;
};

}  // namespace com::oru::manager
