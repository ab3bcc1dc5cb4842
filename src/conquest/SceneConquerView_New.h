/*
 * Declares the map screen and the city item it controls. The screen pushes numbers and lock states
 * into the items, and an item keeps them until it is clicked.
 */
#pragma once
// The simplified conquest map of review mode (the review variant of screens::kConquerMap): the
// cities show only the campaign's progress, following the player's map id while the screen
// lives; the current city opens its points.

#include <cstdint>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/ConquerMapItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace com::varn::map {

class ConquerMapItem_New : public platform::Component {
    TK_MESSAGES(ConquerMapItem_New, platform::Component) { t.on("OnSelection", &ConquerMapItem_New::OnSelection); }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Texture> cityBackgroud;
    platform::ComponentRef<manager::UIButtonEventScript> button;

    // Copied from the button's key by setIsConquer, counted from 1; 0 when there is no button.
    std::int32_t MapId = 0;
    // Receives "OnSelectionMap" when the item is clicked outside conquest mode.
    platform::ComponentRef<manager::SceneViewer> Scene;

    bool IsConquer() const { return mIsConquer; }
    void setIsConquer(bool value);
    LockState lockState() const { return mLockState; }
    // Stores the state for the next click only; UnlockMap changes the tint and position
    // separately.
    void SetLockState(LockState value) { mLockState = value; }
    void OnSelection();

private:
    bool mIsConquer = false;
    // Starts locked, so a conquest city clicked before the first map id arrives answers with the
    // locked tip.
    LockState mLockState = LockState::Lock;
};

class SceneConquerView_New : public manager::SceneViewer, public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(SceneConquerView_New, manager::SceneViewer) {}

public:
    static constexpr platform::Color DisableColor{0.2f, 0.2f, 0.2f, 1};
    static constexpr platform::Color EnableColor{1, 1, 1, 1};
    static constexpr int kMusic = 4;

    // Template fields.
    platform::ComponentRef<platform::ui::ScrollView> draggablePanel;
    // The order carries meaning: entry i is the city of map id i + 1.
    std::vector<platform::ComponentRef<ConquerMapItem_New>> conquerMaps;
    // Local position given to the backgrounds of cities before and after the current one.
    platform::Vec3 positionCustom{0, 0, 0.2f};

    bool isStarted() const { return started; }
    // Cities below the map id in the last UnlockMap pass; empty entries are not counted.
    int unlockSum() const { return m_unlockSum; }
    void UnlockMap(std::int32_t mapId);
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;
    void OnForceground(bool topViewerIsfullScreen) override;

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    bool started = false;
    // True from the registration for the map id until _OnDestroy removes it.
    bool listening = false;
    int m_unlockSum = 0;
};

}  // namespace com::varn::map
