/*
 * Listens for the fight capacity only between enable and disable, and turns a set isAddNewJ into
 * one timed lighting of the notice.
 */
#include "game/StrategyListScript.h"

#include <string>

#include "game/FunctionNotify.h"

namespace com::varn::game {

namespace cache = com::varn::data::cache;

void StrategyListScript::onEnable() {
    ComponentViewer::onEnable();
    cache::PlayerManager::instance().Regist(cache::Property::fight_capacity, this, true);
}

void StrategyListScript::onDisable() {
    cache::PlayerManager::instance().Unregist(cache::Property::fight_capacity, this);
    ComponentViewer::onDisable();
}

void StrategyListScript::UpdatePlayerProperty(cache::Property p, const cache::PropertyValue& value) {
    if (p == cache::Property::fight_capacity && labelFightCapacity)
        labelFightCapacity->setText(std::to_string(cache::PropertyAsInt64(&value)));
}

void StrategyListScript::OnReset() {
    // The flag is used up even without a notice widget, so each setting lights it at most once.
    if (!isAddNewJ) return;
    isAddNewJ = false;
    if (!notifStragegyLight) return;
    notifStragegyLight->SetState(kNoticeLit);
    invoke("StrategyNotice", kNoticeSeconds, [this] {
        // Tested again because the widget may be gone after the 10 s.
        if (notifStragegyLight) notifStragegyLight->SetState(kNoticeShown);
    });
}

}  // namespace com::varn::game
