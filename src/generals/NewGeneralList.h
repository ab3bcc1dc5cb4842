#pragma once
// The new general list: a panel of selectable general rows, built on the main thread from the
// generals cache, with the rows of generals in the formation first in cell order.

#include "game/GeneralCore.h"
#include "game/GeneralListPanel.h"

namespace com::varn::generals {

class NewGeneralList : public GeneralListPanel<NewGeneralListItem> {
    TK_MESSAGES(NewGeneralList, GeneralListPanel<NewGeneralListItem>) {
        t.on("OnSelectionGeneral", &NewGeneralList::OnSelectionGeneral);
    }

    static constexpr int kRowTemplate = 5002;

    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;
    void OnSelectionGeneral(NewGeneralListItem* row);

private:
    NewGeneralListItem* makeRow(const GeneralPtr& general) override;
};

}  // namespace com::varn::generals
