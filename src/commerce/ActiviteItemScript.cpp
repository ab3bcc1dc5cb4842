/*
 * Shows one hint on the main screen's button and reacts to presses and to the per-second tick.
 * setResponse chooses the layout and decides whether the item ticks; OnUpdate counts the shared
 * hint down and tells the host when it runs out. The item is registered with the ticker exactly
 * while m_ticker is set, and joinTick and leaveTick are the only places that change it.
 */
#include "commerce/ActiviteItemScript.h"

#include <algorithm>
#include <string>

#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/CommerceTargets.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "protocol/items/Hint.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::commerce {

using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
using com::varn::manager::mainui::MainHooks;

namespace {
// Gives null for an unset widget instead of dereferencing it.
platform::Node* holder(const platform::Component* widget) { return widget ? &widget->node() : nullptr; }
}  // namespace

// A null hint closes the highlight and stops the tick. Type 1 shows the portrait layout, and any
// other type shows the sprite and title and never ticks.
void ActiviteItemScript::setResponse(std::shared_ptr<com::varn::messages::SkipHintResponse> hint) {
    response = std::move(hint);
    if (!response) {
        MainHooks::scene().closeHightLight(kHighLightId);
        leaveTick();
        return;
    }
    if (response->Type() == 1) {
        Utils::SetActive(objGeneral.get(), true);
        Utils::SetActive(holder(textureIcon.get()), true);
        if (auto* texture = textureIcon.get()) {
            texture->shader = kPortraitShader;
            auto material = Utils::GetMaterial("Look/" + std::to_string(response->Outside_icon()));
            texture->setTexture(material ? material->mainTexture() : nullptr);
        }
        // A zero or negative time means no countdown. Leaving the tick in that case matters when
        // the previous hint was a timed one.
        if (response->Time() > 0) {
            joinTick();
            if (labelName) labelName->setText(Utils::GetDurationTimeString(response->Time()));
            Utils::SetActive(holder(labelName.get()), true);
        } else {
            leaveTick();
        }
        Utils::SetActive(holder(spriteIcon.get()), false);
    } else {
        Utils::SetActive(objGeneral.get(), false);
        Utils::SetActive(holder(spriteIcon.get()), true);
        if (spriteIcon) spriteIcon->setSpriteName(std::to_string(response->Outside_icon()));
        if (labelName) labelName->setText(response->Title().value_or(std::string{}));
        Utils::SetActive(holder(labelName.get()), true);
        Utils::SetActive(holder(textureIcon.get()), false);
        leaveTick();
    }
    MainHooks::scene().createHighLight(kHighLightId, buttonActivite.get(), 0, 0, 0);
}

// Type 1 opens the event dialog with the hint, type 0 the screen it names; a press on any other
// type does nothing.
void ActiviteItemScript::OnFunction() {
    if (!response) return;
    if (response->Type() == 1) {
        SceneManager* sm = SceneManager::Instance();
        if (!sm) return;
        if (auto* dialog = sm->loadScene<com::varn::manager::targets::IDialogEventViewScript>(
                screens::kDialogEventViewScript))
            dialog->setResponse(response);
    } else if (response->Type() == 0) {
        // A server-chosen id: the scene manager opens nothing for an id without a screen row.
        MainHooks::scene().loadScene(response->Ui_id());
    }
}

void ActiviteItemScript::OnUpdate() {
    if (!response) {
        leaveTick();
        return;
    }
    // Written to the shared hint, so other holders see it too. From 2, one tick shows 1 and the
    // next shows 0 and ends the countdown.
    response->setTime(response->Time() - 1);
    if (labelName) labelName->setText(Utils::GetDurationTimeString(std::max(0, response->Time())));
    if (response->Time() < 1) {
        // The tick is left before the host is told, because the host may set a new timed hint
        // during the call, and leaving afterwards would cancel that hint's countdown.
        leaveTick();
        if (auto* hud = dynamic_cast<com::varn::manager::mainui::IActiviteHost*>(Mui.get())) hud->OnDelActivite();
    }
}

void ActiviteItemScript::onEnable() {
    // Rejoins after onDisable dropped the tick; an expired or untimed hint stays off it.
    if (response && response->Time() > 0 && response->Type() == 1) joinTick();
}

void ActiviteItemScript::onDisable() { leaveTick(); }

void ActiviteItemScript::onDestroy() { leaveTick(); }

void ActiviteItemScript::joinTick() {
    // A set m_ticker means already registered, so repeated calls don't register twice. If no
    // updater exists yet it stays null and a later call can still succeed.
    if (m_ticker) return;
    if (SceneManager* sm = SceneManager::Instance(); sm && sm->SecondUpdater()) {
        m_ticker = sm->SecondUpdater();
        m_ticker->Regist(this);
    }
}

void ActiviteItemScript::leaveTick() {
    // Unregisters from the ticker that was joined, not from whichever one the scene manager holds
    // now.
    if (auto* ticker = m_ticker.get()) ticker->Unregist(this);
    m_ticker = nullptr;
}

}  // namespace com::varn::commerce
