/*
 * Loads the table's templates, keeps them in one process-wide map and hands copies to the battle
 * UI. CacheUIResource fills the map first and the pools second, because the pools are pushed from
 * the loaded templates. Take asks the pool first and falls back to the map, so that fallback works
 * only after a caching pass and ends with clear.
 */
#include "battle/view/ui/RoleUIResources.h"

#include <map>
#include <string>

#include "battle/view/ui/IFightDataLoader.h"
#include "framework/Utils.h"
#include "platform/core/Node.h"
#include "platform/ui/UIRoot.h"
#include "platform/world/Camera3D.h"
#include "platform/world/FollowTarget.h"
#include "startup/PoolManager.h"

namespace com::oru::ai {
namespace {

std::map<std::string, RoleUIResources::TemplatePtr, std::less<>>& loaded() {
    static std::map<std::string, RoleUIResources::TemplatePtr, std::less<>> m;
    return m;
}

// The search starts at the node itself and climbs, so the nearest UIRoot wins; a tree without one
// gives null.
platform::ui::UISystem* uiSystemOf(const platform::Node& n) {
    for (const platform::Node* p = &n; p; p = p->parent())
        if (auto* root = p->getComponent<platform::ui::UIRoot>()) return root->system();
    return nullptr;
}

}  // namespace

void RoleUIResources::CacheUIResource() {
    for (const Entry& e : kEntries) {
        auto it = loaded().find(e.name);
        // A template that failed to load leaves no usable entry, so the next caching pass tries it
        // again.
        if (it == loaded().end() || !it->second) {
            TemplatePtr t = com::varn::manager::Utils::LoadResource(e.path);
            if (!t) continue;
            loaded()[std::string(e.name)] = std::move(t);
        }
    }
    auto* pools = com::oru::manager::PoolManager::Instance();
    if (!pools) return;
    for (const Entry& e : kEntries)
        if (e.poolId != 0)
            if (TemplatePtr t = Template(e.name)) pools->Push(e.poolId, t, e.size);
}

RoleUIResources::TemplatePtr RoleUIResources::Template(std::string_view name) {
    auto it = loaded().find(name);
    return it == loaded().end() ? nullptr : it->second;
}

RoleUIResources::TemplatePtr RoleUIResources::PoolTemplate(int poolId) {
    // Several entries carry pool id 0, so without the test for 0 a request for it would return the
    // DefenseTypeUI template.
    for (const Entry& e : kEntries)
        if (e.poolId == poolId && poolId != 0) return Template(e.name);
    return nullptr;
}

void RoleUIResources::clear() { loaded().clear(); }

platform::Node* RoleUIResources::Take(int& poolId, platform::Node* parent) {
    if (platform::Node* o = com::oru::manager::PoolManager::Instantiate(poolId, parent)) return o;
    // Looked up before poolId is zeroed, since a lookup with 0 finds nothing.
    TemplatePtr t = PoolTemplate(poolId);
    poolId = 0;
    return t ? com::varn::manager::Utils::getInst(t, parent) : nullptr;
}

void RoleUIResources::Follow(platform::Node& popup, platform::Node* target) {
    auto* follow = popup.getComponent<platform::world::FollowTarget>();
    if (!follow) follow = &popup.addComponent<platform::world::FollowTarget>();
    follow->target = target;
    // Cleared first, so that a reused follower doesn't keep its earlier camera when there is no
    // loader or battle camera now.
    follow->gameCamera = nullptr;
    if (IFightDataLoader* loader = IFightDataLoader::Instance)
        if (platform::world::Camera3D* cam = loader->battleCamera()) follow->gameCamera = cam;
    follow->uiSystem = uiSystemOf(popup);
}

}  // namespace com::oru::ai
