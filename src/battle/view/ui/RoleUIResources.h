#pragma once
// The templates and pools of the battle UI: role bars, hp and dander numbers, skill-name
// banners, defence popups and the two darkening effects. Each template is loaded once and
// kept; its pool is pushed again on every cache (a push refills the dead copies).

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class Node;
}
namespace platform::res {
class Template;
}

namespace com::oru::ai {

class RoleUIResources {
public:
    using TemplatePtr = std::shared_ptr<const platform::res::Template>;

    struct Entry {
        std::string_view name;
        std::string_view path;
        int poolId;  // 0: not pooled
        int size;
    };

    static constexpr int kRoleUI0 = 1001;
    static constexpr int kRoleUI1 = 1002;
    static constexpr int kBlood0 = 1011;
    static constexpr int kBlood1 = 1012;
    static constexpr int kBlood2 = 1013;
    static constexpr int kDander0 = 1021;
    static constexpr int kDander1 = 1022;
    static constexpr int kSkillPartName = 1031;

    static constexpr std::array<Entry, 11> kEntries{{
        {"RoleUI0", "Role/Prefabs/UI/RoleUI0", kRoleUI0, 6},
        {"RoleUI1", "Role/Prefabs/UI/RoleUI1", kRoleUI1, 6},
        {"Blood-0", "Role/Prefabs/UI/Blood-0", kBlood0, 24},
        {"Blood-1", "Role/Prefabs/UI/Blood-1", kBlood1, 12},
        {"Blood-2", "Role/Prefabs/UI/Blood-2", kBlood2, 12},
        {"Dander0", "Role/Prefabs/UI/Dander0", kDander0, 6},
        {"Dander1", "Role/Prefabs/UI/Dander1", kDander1, 6},
        {"SkillPartName", "Role/Prefabs/UI/SkillPartName", kSkillPartName, 10},
        {"DefenseTypeUI", "Role/Prefabs/UI/DefenseTypeUI", 0, 0},
        {"2220153", "skill/UI_FX/2220153", 0, 0},
        {"2220154", "skill/UI_FX/2220154", 0, 0},
    }};

    // Loads the templates not loaded yet and pushes every pool.
    static void CacheUIResource();
    // A loaded template by its name in the table, or null.
    static TemplatePtr Template(std::string_view name);
    // The template of a pool id, or null.
    static TemplatePtr PoolTemplate(int poolId);
    // Forgets the loaded templates.
    static void clear();

    // A copy from the pool under `parent`, or, when every pooled copy is in use (or there
    // is no pool), a new copy of the pool's template there; `poolId` becomes 0 then.
    // Null when neither exists.
    static platform::Node* Take(int& poolId, platform::Node* parent);
    // Keeps `popup` over `target` on screen, through the battle camera and the UI of the
    // popup's tree (an existing follower is reused).
    static void Follow(platform::Node& popup, platform::Node* target);
};

}  // namespace com::oru::ai
