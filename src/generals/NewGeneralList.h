#pragma once
// The new general list: a panel of selectable general rows, built on the main thread from the
// generals cache, with the rows of generals in the formation first in cell order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace com::varn::messages {
class GeneralResponse;
}

namespace com::varn::generals {

class NewGeneralListItem;

class NewGeneralList : public com::varn::manager::ComponentViewer, public com::varn::data::cache::IGeneralUpdater {
    TK_MESSAGES(NewGeneralList, com::varn::manager::ComponentViewer) {
        t.on("OnDrop", &NewGeneralList::OnDrop);
        t.on("OnSelectionGeneral", &NewGeneralList::OnSelectionGeneral);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using RowRef = platform::ComponentRef<NewGeneralListItem>;

    static constexpr int kRowTemplate = 5002;
    static constexpr float kTalkGrowSeconds = 0.3f;
    static constexpr double kTalkSeconds = 1.5;

    // Template fields.
    platform::ComponentRef<platform::ui::ScrollView> dragPanel;
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::NodeRef talkRoot;
    platform::ComponentRef<platform::ui::Label> labelTalk;

    std::string functionName = "OnActivateGeneral";
    std::string functionNameDeleteGeneral = "OnDeleteGeneral";

    const std::vector<RowRef>& listItems() const { return m_listItems; }

    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;

    void Wake(std::int32_t generalId);
    void Wake(const GeneralPtr& general);
    NewGeneralListItem* findGeneralListItem(std::int32_t generalId) const;
    void UpdateGeneral(const GeneralPtr& general);
    void Replace(const GeneralPtr& old, const GeneralPtr& general);
    int GetGeneralSize() const { return static_cast<int>(m_listItems.size()); }
    void OnSelectionGeneral(NewGeneralListItem* row);
    void OnDrop(platform::Node* dropped);
    void talk(std::int32_t generalId, const std::string& message);

protected:
    void start() override;
    void onDestroy() override;

private:
    NewGeneralListItem* makeRow(const GeneralPtr& general);
    NewGeneralListItem* firstRow(std::int32_t generalId, std::size_t* index = nullptr) const;
    platform::Node* parentNode();
    void tellScreen(const std::string& method, const platform::Arg& arg = {});
    void layout();

    std::vector<RowRef> m_listItems;
    bool m_registered = false;
};

}  // namespace com::varn::generals
