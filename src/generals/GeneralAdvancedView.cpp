/*
 * Opens the attribute screen for a general touched in a card list and keeps the cards unchecked.
 * The list must be handed over through UpdateGeneralList first; until then activations are
 * ignored.
 */
#include "generals/GeneralAdvancedView.h"

#include "framework/SceneManager.h"
#include "framework/targets/GeneralsTargets.h"
#include "platform/ui/Controls.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::generals {

void GeneralAdvancedViewScript::UpdateGeneralList(std::shared_ptr<std::vector<CardRef>> cards) {
    m_cards = std::move(cards);
    uncheckCards();
}

void GeneralAdvancedViewScript::OnActivateGeneral(std::shared_ptr<com::varn::messages::GeneralResponse> general) {
    // The list checks a card of its own while it builds; only touches after the build count.
    if (!m_cards || !general) return;
    // Done before the scene loads, so the touched card is not left checked even if no view comes
    // up.
    uncheckCards();
    auto* sm = com::varn::manager::SceneManager::Instance();
    if (auto* view = sm ? dynamic_cast<com::varn::manager::targets::IGeneralAttributeView*>(sm->loadScene(screens::kGeneralAttribute))
                        : nullptr)
        view->setResponse(std::move(general));
}

void GeneralAdvancedViewScript::uncheckCards() {
    if (!m_cards) return;
    // The list is shared, so its entries may be empty by now; those and cards without a check box
    // are skipped.
    for (const CardRef& card : *m_cards)
        if (auto* c = card.get())
            if (auto* box = c->checkBox(); box && box->isChecked()) box->Set(false, false);
}

}  // namespace com::varn::generals
