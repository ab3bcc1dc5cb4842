/*
 * Runs two pop-up screens of the war map: the wait for revival after a defeat, and the detail of a
 * stronghold. The first counts down from the player's own record and closes itself at zero or
 * after a paid revival; both ways lead through OnBack, which returns the record to the map screen
 * with its countdown cleared. The second is filled from one stronghold record, which its buttons
 * then read for the build request and the buff texts.
 */
#include "country/warhud/CountryFightResurrection.h"

#include <algorithm>

#include "data/cache/PlayerManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "protocol/country/ClanFightMap.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::country::warhud {

namespace {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
namespace tg = com::varn::manager::targets;

constexpr std::uint8_t kBuild = 3;
constexpr std::uint8_t kRevive = 11;

// A share of a whole; nothing of an empty whole.
float share(float part, float whole) { return whole > 0 ? part / whole : 0.0f; }

}  // namespace

// ---- the resurrection ----

void CountryFightResurrection::_OnStart() {
    // Whether the price shows is the template's; its text is kept current either way.
    if (auto* price = labelResurrectionPrice.get()) price->node().setActive(false);
}

void CountryFightResurrection::setSelfResponse(std::shared_ptr<messages::ClanFightPlayerSelfResponse> value) {
    selfResponse = std::move(value);
    if (!selfResponse) return;
    auto& s = *selfResponse;
    // Lifts any whole number below kShortestCountdown to that minimum. The change is made in the
    // record itself, so others who share it see it too.
    if (s.ReviveCountdown() <= kShortestCountdown - 1) s.setReviveCountdown(kShortestCountdown);
    // maxTime keeps the full length, so that the bar can show the share that is left.
    resurrectionTime = maxTime = static_cast<float>(s.ReviveCountdown());
    if (auto* l = labelKillTip.get()) {
        // The killer's name is shown as written, so mark-up in it has no effect.
        l->markup = false;
        l->setText(s.Killer_name().value_or(""));
    }
    if (auto* l = labelBuff.get()) l->setText(s.Dead_inspire().value_or(""));
    if (auto* bar = sliderHp.get()) bar->setValue(share(static_cast<float>(s.Killer_hp()), static_cast<float>(s.Killer_max_hp())));
    if (auto* l = labelKillHp.get()) l->setText(std::to_string(s.Killer_hp()) + "/" + std::to_string(s.Killer_max_hp()));
    // Icon 0 leaves the template's picture in place.
    if (s.Killer_icon() != 0)
        if (auto* icon = spriteIcon.get()) icon->setSpriteName(std::to_string(s.Killer_icon()));
    // A new record starts the wait afresh; without the cancel, an earlier timer could go on beside
    // the new one.
    cancelInvoke("WaitTick");
    invokeRepeating("WaitTick", kWaitBeforeBar, kBarStep, [this] { waitTick(); });
}

void CountryFightResurrection::waitTick() {
    // One step per tick: of 10 seconds, 4 seconds' worth of ticks leave 6 and the bar at 0.6. The
    // pause of kWaitBeforeBar before the first tick is not counted off.
    resurrectionTime -= static_cast<float>(kBarStep);
    if (resurrectionTime > 0) {
        if (auto* bar = sliderResurrection.get()) bar->setValue(share(resurrectionTime, maxTime));
        return;
    }
    cancelInvoke("WaitTick");
    OnBack();
}

void CountryFightResurrection::setResurrectionPrice(std::int32_t value) {
    resurrectionPrice = value;
    // dValue2 stays as the pattern and only the label gets the result, so the next price can be
    // filled in the same way.
    if (auto* l = labelResurrectionPrice.get()) l->setText(com::varn::manager::Utils::replace(dValue2, sKey, std::to_string(value)));
}

void CountryFightResurrection::OnResurrection() {
    const auto gold = com::varn::data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(Property::gold));
    // Gold equal to the price is enough. This test only spares a request that cannot be paid for.
    if (gold < resurrectionPrice) {
        SceneManager::Tip("元宝不足！");
        return;
    }
    RequestFactory::SendClanFightRequest(kRevive, 0, 0, 0);
    // Closes without waiting for the server's answer.
    OnBack();
}

void CountryFightResurrection::CheckFight() { SceneManager::Tip("功能暂未开放"); }

void CountryFightResurrection::OnBack() {
    // Cancelled first, so that a tick still due cannot close the screen a second time.
    cancelInvoke("WaitTick");
    auto* sm = SceneManager::Instance();
    if (sm && selfResponse)
        if (auto* map = sm->getSceneViewer<tg::ICountryFightMapViewer>(screens::kWarMap)) {
            // The countdown is cleared before the map gets the record, so the map sees a wait that
            // is over.
            selfResponse->setReviveCountdown(0);
            map->setTempSelfResponse(selfResponse);
        }
    if (sm) sm->RemoveScene(screens::kCountryFightWarViewer);
    SceneViewer::OnBack();
}

// ---- the stronghold detail ----

void CountryPointDetailViewer::setIsCanBuild(bool value) {
    if (platform::Node* button = buttonBuild.get()) button->setActive(value);
}

void CountryPointDetailViewer::setPointResponse(std::shared_ptr<messages::ClanFightPointResponse> value) {
    // A null record is stored as well: the old texts stay on screen, but the buttons then do
    // nothing.
    pointResponse = std::move(value);
    if (!pointResponse) return;
    const auto& p = *pointResponse;
    if (auto* l = labelName.get()) l->setText(p.PointName().value_or(""));
    if (auto* l = labelLv.get()) l->setText(std::to_string(p.Lvl()));
    if (auto* l = labelOther.get()) l->setText(p.PointScoreRate().value_or(""));
    if (auto* l = labelExp.get()) l->setText(std::to_string(p.CurExp()) + "/" + std::to_string(p.MaxExp()));
    if (auto* picture = spriteBack.get()) {
        picture->node().setActive(p.IconId() != 0);
        if (p.IconId() != 0) {
            picture->setSpriteName(std::to_string(p.IconId()));
            picture->makePixelPerfect();
        }
    }
    // All skill buttons are hidden first, so that none is left over from a stronghold with more
    // buffs. The button is the icon's parent node.
    for (const auto& icon : spriteSkillIcons)
        if (auto* s = icon.get(); s && s->node().parent()) s->node().parent()->setActive(false);
    const auto& buffs = p.BuffList();
    if (buffs && !buffs->empty()) {
        // Three buffs with two icons show two; a null buff leaves its button hidden.
        const std::size_t shown = std::min(buffs->size(), spriteSkillIcons.size());
        for (std::size_t i = 0; i < shown; ++i) {
            auto* s = spriteSkillIcons[i].get();
            if (!s || !(*buffs)[i]) continue;
            if (platform::Node* button = s->node().parent()) button->setActive(true);
            s->setSpriteName(std::to_string((*buffs)[i]->Icon()));
        }
        // The first buff's text and its ticked box belong together. The stronghold's own
        // description appears only when it has no buffs.
        showBuffText(0);
        if (shown > 0)
            if (auto* s = spriteSkillIcons[0].get(); s && s->node().parent())
                if (auto* box = s->node().parent()->getComponent<platform::ui::UICheckbox>()) box->setChecked(true);
    } else if (auto* l = labelSkillAttribute.get()) {
        l->setText(p.Description().value_or(""));
    }
    if (auto* bar = sliderExp.get())
        bar->setValue(p.MaxExp() >= 1 ? static_cast<float>(p.CurExp()) / static_cast<float>(p.MaxExp()) : 0.0f);
}

void CountryPointDetailViewer::showBuffText(std::size_t index) {
    // A stronghold with fewer buffs than the button asks for leaves the text as it is.
    if (!pointResponse || !pointResponse->BuffList() || index >= pointResponse->BuffList()->size()) return;
    const auto& buff = (*pointResponse->BuffList())[index];
    if (!buff) return;
    // A buff without a detail text clears the label, so the previous buff's text does not remain.
    if (auto* l = labelSkillAttribute.get()) l->setText(buff->Detail().value_or(""));
}

void CountryPointDetailViewer::OnFunction(int keyEvent) {
    switch (keyEvent) {
    case 1:
        if (pointResponse) RequestFactory::SendClanFightRequest(kBuild, pointResponse->Id(), 0, 0);
        break;
    // Keys 2 and 3 choose the first and second buff, that is, index 0 and 1.
    case 2:
        showBuffText(0);
        break;
    case 3:
        showBuffText(1);
        break;
    default:
        break;
    }
}

}  // namespace com::varn::country::warhud
