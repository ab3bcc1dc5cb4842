#pragma once
// The generals list: a panel that shows the player's own generals as a grid of cards in a
// scroll panel, kept up to date from the generals cache. A full rebuild sorts by formation cell
// and, outside the formation screen, makes the cards one per main-thread step from a worker;
// the screen hears of selections, rebuilds, changes and removals by method name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "platform/core/Handle.h"
#include "platform/thread/Liveness.h"
#include "platform/thread/WorkerHelper.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
}

namespace com::varn::generals {

class GeneralListItemViewScript;

class GeneralsListScript : public com::varn::manager::ComponentViewer,
                           public com::varn::data::cache::IGeneralUpdater {
    TK_MESSAGES(GeneralsListScript, com::varn::manager::ComponentViewer) {
        t.on("OnDrop", &GeneralsListScript::OnDrop);
        t.on("OnEndMove", &GeneralsListScript::OnEndMove);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using CardRef = platform::ComponentRef<GeneralListItemViewScript>;

    // Card templates by component id, and the bubble's.
    static constexpr int kLargeCardTemplate = 5000;
    static constexpr int kCardTemplate = 5001;
    static constexpr int kTalkTemplate = 50000;
    static constexpr float kTalkGrowSeconds = 0.3f;
    static constexpr double kTalkSeconds = 1.5;

    // The pause before each card of a background build; tests set none.
    static inline std::chrono::milliseconds buildPause = platform::thread::WorkerHelper::kStepInterval;

    // Template fields.
    platform::ComponentRef<platform::ui::ScrollView> dragPanel;
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::ComponentRef<platform::ui::Sprite> spriteHightLight;  // optional
    platform::NodeRef talkRoot;
    platform::ComponentRef<platform::ui::Label> labelTalk;

    int sceneId = 0;
    std::string functionName = "OnActivateGeneral";
    std::string functionNameDeleteGeneral = "OnDeleteGeneral";
    std::vector<std::int32_t> hidenGeneralIds;

    const std::vector<CardRef>& listItems() const { return m_listItems; }

    void InitComponentData() override;
    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;

    void Hide(std::int32_t generalId);
    void Hide(const GeneralPtr& general);
    void Wake(std::int32_t generalId);
    void Wake(const GeneralPtr& general);
    void HideByInstanceId(std::int32_t generalInstanceId);
    void WakeByInstanceId(std::int32_t generalInstanceId);
    void setDragDropable(bool enable);
    GeneralListItemViewScript* findGeneralListItem(std::int32_t generalId) const;
    GeneralPtr findGeneral(std::int32_t generalId) const;
    void UpdateGeneral(const GeneralPtr& general);
    void Replace(const GeneralPtr& old, const GeneralPtr& general);
    int GetGeneralSize() const { return static_cast<int>(m_listItems.size()); }
    void SetHightLight(bool visible);
    void OnDrop(platform::Node* dropped);
    void OnEndMove();
    void talk(std::int32_t generalId, const std::string& message);

    // True while a background build has cards still to make.
    bool building() const { return m_building; }

protected:
    void start() override;
    void onDestroy() override;

private:
    void layout();
    void makeCard(const GeneralPtr& general);
    void afterBuild();
    void check(GeneralListItemViewScript* card);
    platform::Node* screenNode() const;
    GeneralListItemViewScript* firstCard(std::int32_t generalId, std::size_t* index = nullptr) const;
    void tellScreen(const std::string& method, const platform::Arg& arg = {});
    void rememberFirstShown();

    std::vector<CardRef> m_listItems;
    bool m_registered = false;
    bool m_building = false;
    // One per build: ending it drops the steps of an older build still on its way.
    std::unique_ptr<platform::thread::Liveness> m_build;
    std::unique_ptr<platform::thread::WorkerHelper> m_worker;
};

}  // namespace com::varn::generals
