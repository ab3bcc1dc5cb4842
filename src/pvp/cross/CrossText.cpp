/*
 * Gives the cross-server screens small steps for showing nodes, opening a profile or the help
 * popup and reading the player's own id, which do nothing when a node or screen is missing.
 */
#include "pvp/cross/CrossText.h"

#include "framework/SceneViewer.h"
#include "framework/targets/SocialTargets.h"
#include "platform/core/Node.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/data/ConfigTables.h"

namespace com::varn::pvp::cross {

void show(const platform::NodeRef& ref, bool on) {
    if (platform::Node* n = ref.get()) Utils::SetActive(n, on);
}

void show(const std::vector<platform::NodeRef>& refs, bool on) {
    for (const auto& ref : refs) show(ref, on);
}

std::int64_t ownLongId() {
    return data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(Property::user_long_id));
}

void openCrossProfile(std::int64_t userId) {
    // The flag is static, so it can be set before the viewer exists.
    manager::targets::IPlayerViewer::isHideGuanZhu = true;
    SceneManager* sm = SceneManager::Instance();
    if (auto* profile = sm ? dynamic_cast<manager::targets::IPlayerViewer*>(sm->loadScene(screens::kPlayerViewer))
                           : nullptr)
        profile->setUserIDLong(userId);
}

void openHelp(const std::shared_ptr<com::oru::data::ScenePrefabItem>& row) {
    // A missing row is treated like a row without help, and no popup is loaded.
    const auto& help = row ? row->Help() : std::nullopt;
    SceneManager* sm = SceneManager::Instance();
    if (!help || !sm) return;
    if (manager::SceneViewer* popup = sm->loadScene(screens::kHelpText)) {
        popup->node().sendMessage("ClostAsk");
        popup->node().sendMessage("setHelpText", *help);
    }
}

void showAgain(int id) {
    SceneManager* sm = SceneManager::Instance();
    // Looks up a screen that is already loaded and never loads one.
    if (manager::SceneViewer* screen = sm ? sm->getSceneViewer(id) : nullptr) Utils::SetActive(&screen->node(), true);
}

}  // namespace com::varn::pvp::cross
