#pragma once
// The generals list: a panel that shows the player's own generals as a grid of cards in a
// scroll panel, kept up to date from the generals cache. A full rebuild sorts by formation cell
// and, outside the formation screen, makes the cards one per main-thread step from a worker;
// the screen hears of selections, rebuilds, changes and removals by method name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/GeneralListItemViewScript.h"
#include "game/GeneralListPanel.h"
#include "platform/thread/Liveness.h"
#include "platform/thread/WorkerHelper.h"
#include "platform/ui/Sprite.h"

namespace com::varn::generals {

class GeneralsListScript : public GeneralListPanel<GeneralListItemViewScript> {
    TK_MESSAGES(GeneralsListScript, GeneralListPanel<GeneralListItemViewScript>) {
        t.on("OnEndMove", &GeneralsListScript::OnEndMove);
    }

    using CardRef = RowRef;

    // Card templates by component id, and the bubble's.
    static constexpr int kLargeCardTemplate = 5000;
    static constexpr int kCardTemplate = 5001;
    static constexpr int kTalkTemplate = 50000;

    // The pause before each card of a background build; tests set none.
    static inline std::chrono::milliseconds buildPause = platform::thread::WorkerHelper::kStepInterval;

    // Template field, besides the list's own.
    platform::ComponentRef<platform::ui::Sprite> spriteHightLight;  // optional

    int sceneId = 0;
    std::vector<std::int32_t> hidenGeneralIds;

    void InitComponentData() override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;

    void Hide(std::int32_t generalId);
    void Hide(const GeneralPtr& general);
    // Also forgets the hidden id and turns the drop highlight off.
    void Wake(std::int32_t generalId) override;
    using GeneralListPanel::Wake;
    void HideByInstanceId(std::int32_t generalInstanceId);
    void WakeByInstanceId(std::int32_t generalInstanceId);
    void setDragDropable(bool enable);
    GeneralPtr findGeneral(std::int32_t generalId) const;
    void SetHightLight(bool visible);
    void OnEndMove();

    // True while a background build has cards still to make.
    bool building() const { return m_building; }

protected:
    void onDestroy() override;

private:
    GeneralListItemViewScript* makeRow(const GeneralPtr& general) override;
    void afterBuild();
    void check(GeneralListItemViewScript* card);

    bool m_building = false;
    // One per build: ending it drops the steps of an older build still on its way.
    std::unique_ptr<platform::thread::Liveness> m_build;
    std::unique_ptr<platform::thread::WorkerHelper> m_worker;
};

}  // namespace com::varn::generals
