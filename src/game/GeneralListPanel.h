#pragma once
// What the generals list and the new general list have in common: a panel of one widget per
// owned general under a grid in a scroll panel, kept up to date from the generals cache. It
// registers with the cache while it lives, patches one row when a general is added, changed
// or removed, finds and updates rows by general id, hands a card dropped on it to its screen
// and shows its own speech bubble over a row. How a row is made and how a full rebuild runs
// is each list's own.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "game/GeneralListItemViewScript.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/generals/GeneralRecord.h"

namespace com::varn::generals {

template <class Row>
class GeneralListPanel : public com::varn::manager::ComponentViewer, public com::varn::data::cache::IGeneralUpdater {
    TK_MESSAGES(GeneralListPanel, com::varn::manager::ComponentViewer) { t.on("OnDrop", &GeneralListPanel::OnDrop); }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using RowRef = platform::ComponentRef<Row>;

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
    int GetGeneralSize() const { return static_cast<int>(m_listItems.size()); }

    // Add makes a row, Update hands the first row of that general the new record and tells the
    // screen, Remove drops that row, tells the screen and remembers the first general left.
    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override {
        namespace cache = com::varn::data::cache;
        if (!asGeneral(item)) return;
        auto general = std::static_pointer_cast<cache::general::GeneralItem>(item);
        if (!general->Response) return;
        const std::int32_t id = general->Response->General_id();
        switch (type) {
            case cache::UpdateType::Update:
                if (Row* row = firstRow(id)) row->setResponse(general->Response);
                layout();
                tellScreen("UpdateGeneral", platform::Arg(general));
                break;
            case cache::UpdateType::Remove: {
                std::size_t index = 0;
                if (Row* row = firstRow(id, &index)) {
                    row->node().setActive(false);
                    row->node().destroy();
                    m_listItems.erase(m_listItems.begin() + static_cast<std::ptrdiff_t>(index));
                    layout();
                    tellScreen(functionNameDeleteGeneral, platform::Arg(general->Response));
                }
                rememberFirstShown();
                break;
            }
            case cache::UpdateType::Add:
                makeRow(general->Response);
                layout();
                break;
        }
    }

    // Shows the first row of that general again.
    virtual void Wake(std::int32_t generalId) {
        if (Row* row = firstRow(generalId)) {
            row->node().setActive(true);
            layout();
        }
    }
    void Wake(const GeneralPtr& general) {
        if (general) Wake(general->General_id());
    }

    Row* findGeneralListItem(std::int32_t generalId) const { return firstRow(generalId); }

    void UpdateGeneral(const GeneralPtr& general) {
        if (general) giveRecord(general->General_id(), general);
    }
    void Replace(const GeneralPtr& old, const GeneralPtr& general) {
        if (old) giveRecord(old->General_id(), general);
    }

    // A general card dropped on the list area goes to the screen; the widgets under the list
    // then re-attach themselves to their panel.
    void OnDrop(platform::Node* dropped) {
        if (dropped)
            if (auto* card = dropped->getComponent<GeneralListItemViewScript>()) tellScreen("SetGeneralToList", platform::Arg(card));
        node().broadcastMessage("CheckParent");
    }

    // The list's own bubble over the first row of that general.
    void talk(std::int32_t generalId, const std::string& message) {
        Row* row = firstRow(generalId);
        platform::Node* bubble = talkRoot.get();
        if (!row || !bubble) return;
        bubble->setParent(&row->node(), false);
        bubble->setActive(true);
        if (labelTalk) {
            labelTalk->markup = false;
            labelTalk->setText(message);
        }
        bubble->setLocalScale({0.01f, 0.01f, 1});
        platform::tween::beginTween<platform::tween::TweenScale>(*bubble, kTalkGrowSeconds, platform::Vec3{1, 1, 1});
        this->invoke("talkEnd", kTalkSeconds, [h = talkRoot] {
            if (platform::Node* b = h.get()) b->setActive(false);
        });
    }

protected:
    void start() override {
        if (m_registered) return;
        m_registered = true;
        com::varn::data::cache::general::GeneralManager::instance().regist(this);
    }
    void onDestroy() override {
        if (m_registered) com::varn::data::cache::general::GeneralManager::instance().unregist(this);
        m_registered = false;
    }

    // The cache item as a general, or null for an item of another kind.
    static com::varn::data::cache::general::GeneralItem* asGeneral(const com::varn::data::cache::ItemPtr& item) {
        namespace cache = com::varn::data::cache;
        if (!item || item->GetUpdateItemType() != cache::UpdateItemType::General) return nullptr;
        return static_cast<cache::general::GeneralItem*>(item.get());
    }

    // Makes the row of one general under the grid and appends it; null when none could be made.
    virtual Row* makeRow(const GeneralPtr& general) = 0;

    Row* firstRow(std::int32_t generalId, std::size_t* index = nullptr) const {
        for (std::size_t i = 0; i < m_listItems.size(); ++i) {
            Row* row = m_listItems[i].get();
            if (row && row->Response() && row->Response()->General_id() == generalId) {
                if (index) *index = i;
                return row;
            }
        }
        return nullptr;
    }

    platform::Node* screenNode() const {
        auto* screen = ParentViewer();
        return screen ? &screen->node() : nullptr;
    }
    // The screen's object, or the list's own without a screen.
    platform::Node* screenOrSelf() {
        platform::Node* screen = screenNode();
        return screen ? screen : &node();
    }
    void tellScreen(const std::string& method, const platform::Arg& arg = {}) {
        if (platform::Node* screen = screenNode()) screen->sendMessage(method, arg);
    }
    void layout() {
        if (grid) grid->reposition();
    }

    std::vector<RowRef> m_listItems;

private:
    void giveRecord(std::int32_t generalId, const GeneralPtr& general) {
        if (Row* row = firstRow(generalId)) {
            row->setResponse(general);
            layout();
        }
    }
    void rememberFirstShown() {
        for (auto& row : m_listItems)
            if (row && row->Response()) {
                com::varn::data::cache::GameCache::upgradeGeneralId = row->Response()->General_id();
                return;
            }
    }

    bool m_registered = false;
};

}  // namespace com::varn::generals
