#pragma once
// The strategy panel of the PvE screens (the normal and hero dungeon levels, the tollgate run and
// Hua Rong Dao find it among their children): the player's fight capacity, kept up to date while
// the panel is enabled, and the strategy notice, which lights for 10 s when the panel comes back
// to the front with a new strategy to show. StrategyItemScript is the empty widget class of its
// cards.

#include <cstdint>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

namespace com::varn::manager::guide {
class FunctionNotify;
}

namespace com::varn::game {

class StrategyListScript : public com::varn::manager::ComponentViewer,
                           public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(StrategyListScript, com::varn::manager::ComponentViewer) {}

public:
    static constexpr std::uint8_t kNoticeLit = 3;
    static constexpr std::uint8_t kNoticeShown = 2;
    static constexpr double kNoticeSeconds = 10;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelFightCapacity;
    platform::ComponentRef<com::varn::manager::guide::FunctionNotify> notifStragegyLight;
    bool isAddNewJ = false;

    // The host screen came back to the front.
    void OnReset();
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

protected:
    void onEnable() override;
    void onDisable() override;
};

class StrategyItemScript : public platform::Component {
    TK_MESSAGES(StrategyItemScript, platform::Component) {}
};

}  // namespace com::varn::game
