/*
 * Fills the challenge list when the screen starts and runs the chosen feature when a row is
 * pressed. _OnStart reads the player's level once, makes a row for each permitted entry and wires
 * its button to send OnFunction back to this view with the entry's event. Rows are not rebuilt
 * afterwards, so a later change of level does not show while the list is open.
 */
#include "pve/ChallengeList.h"

#include "data/cache/PlayerManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/FunctionManager.h"
#include "game/MainHooks.h"
#include "platform/core/Node.h"

namespace com::varn::pve {

using data::function::FunctionManager;

namespace {
constexpr const char* kIconShader = "Unlit/Transparent Colored";
}

void ChallengeListItem::setItem(std::shared_ptr<data::function::FunctionItem> entry) {
    m_item = std::move(entry);
    if (!m_item) return;
    if (spriteIcon) {
        spriteIcon->shader = kIconShader;
        spriteIcon->texturePath = "Ui/" + std::to_string(m_item->Icon);
    }
    if (labelName) labelName->setText(m_item->Desc);
    // A missing reward clears the label, so no template text stays behind.
    if (labelReward) labelReward->setText(m_item->Reward.value_or(""));
}

void ChallengleViewScript::_OnStart() {
    SceneViewer::_OnStart();
    const std::int64_t level = data::cache::PropertyAsInt64(
        data::cache::PlayerManager::instance().GetProperty(data::cache::Property::playerLevel));
    auto tmpl = manager::Utils::LoadResource(prefabItem);
    for (const auto& entry : FunctionManager::instance().getFunctions(kChallengeType)) {
        if (!entry || entry->LimitLevel > level || !grid) continue;
        auto* row = manager::Utils::getInst<ChallengeListItem>(tmpl, &grid->node());
        if (!row) continue;
        // Numbered by rows made, not by table position: if the second entry is skipped, the third
        // becomes Challenge1.
        row->node().setName("Challenge" + std::to_string(m_items.size()));
        if (auto* button = row->node().getComponent<manager::UIButtonEventScript>()) {
            button->receiver = node().ref();
            // Must match the name registered in TK_MESSAGES, since the press is delivered by this
            // string.
            button->functionName = "OnFunction";
            button->keyEvent = entry->Event;
        }
        if (auto* notice = row->node().getComponent<manager::mainui::IFunctionNotify>()) notice->setFunctionId(entry->Notify);
        row->setItem(entry);
        m_items.emplace_back(row);
    }
    if (!grid) return;
    grid->reposition();
    invoke("Reposition", kSecondLayout, [this] {
        if (grid) grid->reposition();
    });
}

void ChallengleViewScript::OnFunction(int func) {
    FunctionManager::instance().OnFunction(func);
    OnBack();
}

}  // namespace com::varn::pve
