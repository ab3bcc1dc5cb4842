#pragma once
// The expedition map (screens::kWorldMap): the stages of the expedition as a row of cities on a
// draggable map. Cities below the player's expedition stage are done, the current one opens the
// expedition menu, later ones are locked. The HUD runs in its expedition form on this screen.

#include <cstdint>
#include <vector>

#include "framework/SceneViewer.h"
#include "game/ConquerMapItem.h"
#include "platform/ui/ScrollView.h"

namespace com::varn::map {

class WorldMapViewer : public manager::SceneViewer {
    TK_MESSAGES(WorldMapViewer, manager::SceneViewer) {
        t.on("OnSelectionMap", &WorldMapViewer::OnSelectionMap);
        t.on("OnGoConquer", &WorldMapViewer::OnGoConquer);
    }

public:
    static constexpr std::int32_t kDoneTip = 10294;
    static constexpr std::int32_t kLockedTip = 10293;
    static constexpr int kMusic = 4;

    // Template fields.
    platform::ComponentRef<platform::ui::ScrollView> draggablePanel;
    std::vector<platform::ComponentRef<ConquerMapItem>> conquerMaps;
    platform::NodeRef fightingRoot;

    bool isStarted() const { return started; }
    bool isFocus() const { return focused; }

    void OnSelectionMap(int index);
    void OnGoConquer();
    void checkOccupyAnim();
    void unlockMap(std::int32_t mapId, bool isAnim);
    void afterAnim();

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _setFocus(bool focus) override;

private:
    void centreOn(std::int32_t mapId, bool spring);

    bool started = false;
    bool focused = false;
};

}  // namespace com::varn::map
