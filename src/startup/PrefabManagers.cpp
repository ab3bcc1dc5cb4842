/*
 * Fetches the templates behind the rows of the screen table and the component table. A cached
 * template is handed over at once; otherwise the request goes to the resource manager under an id
 * made from the table's base number and the row id. When the load ends, the row is looked up again
 * from that id and passed on with the template. Both tables are singletons created on first use,
 * which is why the callbacks can hold a plain this.
 */
#include "startup/ComponentPrefabManager.h"
#include "startup/ScenePrefabManager.h"

#include "platform/core/Node.h"
#include "startup/ResMgr.h"

namespace com::oru::data {

ScenePrefabManager& ScenePrefabManager::Instance() {
    static ScenePrefabManager instance;
    return instance;
}

// Works from the row in hand, so there is no lookup and no mapping of review-mode ids. The load is
// synchronous and gives null when there is no app or the path is empty.
PrefabTemplate ScenePrefabManager::LoadPrefab(const ScenePrefabItem& row) {
    if (auto hit = cached(row.Id())) return hit;
    return loadPath(row.Path());
}

ComponentPrefabManager& ComponentPrefabManager::Instance() {
    static ComponentPrefabManager instance;
    return instance;
}

namespace {

using manager::ResMgr;

// A template of the tables through the resource manager: a built-in row of its own id, one
// engine request, nothing cached or copied. No callback without a manager.
void loadTemplateAsync(std::int64_t resId, const std::string& path, platform::NodeRef owner,
                       std::function<void(const PrefabTemplate&)> done) {
    // IsActive is asked first, so Instance is called only when a manager is there.
    ResMgr* mgr = ResMgr::IsActive() ? ResMgr::Instance() : nullptr;
    if (!mgr) return;
    mgr->LoadAsync(ResMgr::CreateResItem(resId, path, manager::ResourcePositionType::Resources),
                   manager::ResCallback{std::move(owner),
                                        [done = std::move(done)](const manager::ResObject& result, const std::any&) {
                                            // The cast gives null when the load failed or the
                                            // asset is not a template, so callbacks must be ready
                                            // for a null template.
                                            done(std::dynamic_pointer_cast<const platform::res::Template>(result.asset));
                                        }},
                   manager::LoadOptions{.type = platform::res::AssetType::Template, .priority = ResMgr::PRIORITY_MAX,
                                        .inst = false});
}

}  // namespace

void ScenePrefabManager::LoadPrefabAsync(const Row& row, platform::NodeRef owner, OnLoadScenePrefab callback,
                                         OnLoadedScene callback2) {
    if (!row || !callback) return;
    // On a hit the callback runs before this method returns, so callers must have their state
    // ready before the call.
    if (auto hit = cached(row->Id())) {
        callback(hit, row, callback2);
        return;
    }
    const std::int64_t resId = manager::ResourceDef::RID_UIScenePrefab + row->Id();
    loadTemplateAsync(resId, row->Path().value_or(""), owner,
                      [this, resId, callback = std::move(callback), callback2 = std::move(callback2)](
                          const PrefabTemplate& loaded) {
                          // Subtracting the base number undoes the sum above: row 7 travels as
                          // base + 7 and comes back as 7. The fresh lookup gives the row as the
                          // table holds it now, or null if it is gone.
                          callback(loaded, GetItem(static_cast<std::int32_t>(resId - manager::ResourceDef::RID_UIScenePrefab)),
                                   callback2);
                      });
}

void ComponentPrefabManager::LoadPrefabAsync(platform::Node& parent, const Row& row, OnLoadComponentPrefab callback,
                                             OnLoadComponent callback2) {
    if (!row || !callback) return;
    if (auto hit = cached(row->Id())) {
        callback(parent, hit, row, callback2);
        return;
    }
    const std::int64_t resId = manager::ResourceDef::RID_UIComponentPrefab + row->Id();
    // The parent may be destroyed during the load, so the callback keeps a node reference rather
    // than the C++ reference, and resolves it before use.
    const platform::NodeRef owner(&parent);
    loadTemplateAsync(resId, row->Path().value_or(""), owner,
                      [this, owner, resId, callback = std::move(callback), callback2 = std::move(callback2)](
                          const PrefabTemplate& loaded) {
                          if (platform::Node* p = owner.get())
                              callback(*p, loaded,
                                       GetItem(static_cast<std::int32_t>(resId - manager::ResourceDef::RID_UIComponentPrefab)),
                                       callback2);
                      });
}

}  // namespace com::oru::data
