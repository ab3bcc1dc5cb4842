#pragma once
// The generals roster (screens::kGeneralAdvanced): the player's generals as cards; touching a
// card shows that general in the attribute popup.

#include <memory>
#include <vector>

#include "framework/SceneViewer.h"
#include "game/GeneralListItemViewScript.h"

namespace com::varn::messages {
class GeneralResponse;
}

namespace com::varn::generals {

class GeneralAdvancedViewScript : public com::varn::manager::SceneViewer {
    TK_MESSAGES(GeneralAdvancedViewScript, com::varn::manager::SceneViewer) {
        t.on("UpdateGeneralList", &GeneralAdvancedViewScript::UpdateGeneralList);
        t.on("OnActivateGeneral", &GeneralAdvancedViewScript::OnActivateGeneral);
    }

public:
    using CardRef = platform::ComponentRef<GeneralListItemViewScript>;

    // The list has built its cards: none stays checked, so a touch on any card, the first one
    // too, reports its general.
    void UpdateGeneralList(std::shared_ptr<std::vector<CardRef>> cards);
    // A card touched after the build: the attribute popup shows its general, and the card is
    // unchecked again for the next touch.
    void OnActivateGeneral(std::shared_ptr<com::varn::messages::GeneralResponse> general);

private:
    void uncheckCards();

    std::shared_ptr<std::vector<CardRef>> m_cards;
};

}  // namespace com::varn::generals
