/*
 * Keeps one stronghold of the war map in step with its record and runs the menu that opens on it.
 * Updates are merged into a held record and redrawn, while HP, head counts and the banner arrive
 * by separate calls and drive the fires, the labels and the fall of the point. A press clones the
 * host's menu template, fills in its context and then gives it the record, from which it chooses
 * its buttons. The chosen key goes back to the host, the server or the detail screen before the
 * menu is closed.
 */
#include "country/war/CountryFightStronghold.h"

#include <cmath>

#include "country/war/WarMapHost.h"
#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/CountryTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Scene.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::country::war {

namespace msg = com::varn::messages;
using com::varn::data::cache::GameCache;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

namespace {

void show(platform::Node* n, bool on) {
    if (n) n->setActive(on);
}
template <class T>
void show(const platform::ComponentRef<T>& c, bool on) {
    if (T* comp = c.get()) comp->node().setActive(on);
}

// Copies only the fields flagged in the update, so a partial record cannot blank the rest. The id
// is not among them: the update must already belong to this stronghold. Sets and lists such as
// fightPlayerSet are replaced whole, not joined.
void mergeInto(msg::ClanFightPointResponse& held, const msg::ClanFightPointResponse& v) {
    const auto& s = v.__isset;
    if (s.pointName) held.setPointName(v.PointName());
    if (s.description) held.setDescription(v.Description());
    if (s.fightPlayerSet) held.setFightPlayerSet(v.FightPlayerSet());
    if (s.maxExp) held.setMaxExp(v.MaxExp());
    if (s.curExp) held.setCurExp(v.CurExp());
    if (s.group) held.setGroup(v.Group());
    if (s.iconId) held.setIconId(v.IconId());
    if (s.lvl) held.setLvl(v.Lvl());
    if (s.canUpgrade) held.setCanUpgrade(v.CanUpgrade());
    if (s.functionTypte) held.setFunctionTypte(v.FunctionTypte());
    if (s.fireEffect) held.setFireEffect(v.FireEffect());
    if (s.buffList) held.setBuffList(v.BuffList());
    if (s.pointScoreRate) held.setPointScoreRate(v.PointScoreRate());
}

}  // namespace

void CountryFightStronghold::awake() {
    // Without a node assigned in the template, the stronghold's own node serves as the head
    // anchor.
    if (!tranHead) tranHead = node().ref();
}

// Reads 0 until the first record arrives, as functionType() does, so callers need no null check.
std::int16_t CountryFightStronghold::pointId() const { return pointResponse ? pointResponse->Id() : 0; }
std::uint8_t CountryFightStronghold::functionType() const { return pointResponse ? pointResponse->FunctionTypte() : 0; }
bool CountryFightStronghold::isMainCity() const {
    const auto t = functionType();
    return t == kAttackCity || t == kDefendCity;
}

void CountryFightStronghold::setPointResponse(const std::shared_ptr<msg::ClanFightPointResponse>& value) {
    if (!value) return;
    if (!pointResponse)
        pointResponse = value;
    else
        mergeInto(*pointResponse, *value);
    drawRecord();
}

void CountryFightStronghold::drawRecord() {
    const auto& r = *pointResponse;
    if (r.__isset.canUpgrade) show(spriteUp, r.CanUpgrade() && IsSelfPoint);
    if (auto* label = labelPointName.get()) {
        const bool named = r.PointName() && !r.PointName()->empty();
        // The label's parent is switched rather than the label, so whatever frames the name
        // disappears with it when the name is missing or empty.
        show(label->node().parent(), named);
        if (named) label->setText(*r.PointName());
    }
    setIsFight(r.FireEffect());
    if (auto* build = spriteBuild.get()) {
        if (r.IconId() != 0) {
            build->node().setActive(true);
            build->setSpriteName(std::to_string(r.IconId()));
        } else {
            build->node().setActive(false);
        }
        build->setType(platform::render::SpriteType::Simple);
        // Sized after the name is set, because the measurements come from the sprite now selected.
        build->makePixelPerfect();
    }
    // Only hides. Showing a banner again is left to setClanId().
    if (r.Group() == 0) show(spriteBanner, false);
}

// Needs the record to be in place, since functionType() reads 0 before that and the kNoBanner test
// would not see the real type. A country without a banner name hides the sprite as well.
void CountryFightStronghold::setClanId(std::int32_t countryId) {
    auto* banner = spriteBanner.get();
    if (!banner) return;
    const std::string name = GameCache::BannerNameOf(countryId);
    if (functionType() == kNoBanner || name.empty()) {
        banner->node().setActive(false);
        return;
    }
    banner->node().setActive(true);
    banner->setSpriteName(name);
}

// Without a slider the point counts as at full HP.
float CountryFightStronghold::pointHp() const { return sliderPointHp ? sliderPointHp->value() : 1.0f; }

// Expects a fraction from 0 to 1 and clamps the rest. NaN is turned into 0 first, as it would slip
// through both comparisons of the clamp. Values under 0.001 count as 0, so a rounding remnant
// cannot keep a point standing.
void CountryFightStronghold::setPointHp(float value) {
    float v = std::isnan(value) ? 0.0f : value;
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (v < 0.001f) v = 0;
    if (auto* bar = sliderPointHp.get()) bar->setValue(v);
    // The small fire starts only from the state without fire. Going 1.0, 0.45, 0.2, 0.4, 0.6 gives
    // none, small, large, still large, none: recovery to 0.4 does not shrink a large fire, and
    // only a value above 0.5 puts it out.
    if (v >= 0.33f && v <= 0.5f && fireState == 0) {
        fireState = 1;
        makeFire(kSmallFire);
    }
    if (v > 0 && v < 0.33f) {
        // Already burning large: without this return each further hit would rebuild the fire.
        if (fireState == 2) return;
        fireState = 2;
        // The small fire has to go first, because makeFire() overwrites objFir and the old node
        // could no longer be removed.
        putOutFire();
        makeFire(kLargeFire);
    } else if (v == 0) {
        // Zero can be reported repeatedly; the flag keeps the host from being told of the same
        // fall again.
        if (m_fallen) return;
        m_fallen = true;
        if (MParnt) MParnt->MovePoint(*this);
    } else if (fireState != 0 && v > 0.5f) {
        fireState = 0;
        putOutFire();
    }
}

// Leaves objFir untouched when the template cannot be loaded or instantiated.
void CountryFightStronghold::makeFire(int templateId) {
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(templateId);
    if (platform::Node* made = tmpl ? Utils::getInst(tmpl, &node()) : nullptr) objFir = made->ref();
}

void CountryFightStronghold::putOutFire() {
    if (platform::Node* f = objFir.get()) {
        f->setActive(false);
        f->destroy();
    }
    objFir = {};
}

void CountryFightStronghold::SetPointPlayerNum(const msg::ClanFightPointPeopleResponse& response,
                                               const std::string& attackColor, const std::string& defenceColor) {
    auto* a = labelPointPlayerNumA.get();
    auto* d = labelPointPlayerNumD.get();
    // Both labels share a parent, which is switched as a whole. It is taken from whichever label
    // exists.
    platform::Node* display = a ? a->node().parent() : (d ? d->node().parent() : nullptr);
    const int attackers = response.AttakNum(), defenders = response.DefendNum();
    if (attackers == 0 && defenders == 0) {
        show(display, false);
        return;
    }
    show(display, true);
    const std::string attackText = attackColor + std::to_string(attackers);
    const std::string defendText = defenceColor + std::to_string(defenders);
    // Three layouts: with 12 against 5 both counts stand at their own places with the versus sign
    // between; with 12 against 0 the attackers' count moves to vT, the other label is emptied and
    // the sign is hidden. Positions are set on each call because the previous layout may have
    // moved a label.
    if (attackers != 0 && defenders != 0) {
        show(tranVs.get(), true);
        if (a) {
            a->setText(attackText);
            a->node().setLocalPosition(vA);
        }
        if (d) {
            d->setText(defendText);
            d->node().setLocalPosition(vD);
        }
    } else if (attackers != 0) {
        if (a) {
            a->setText(attackText);
            a->node().setLocalPosition(vT);
        }
        if (d) d->setText("");
        show(tranVs.get(), false);
    } else {
        if (d) {
            d->setText(defendText);
            d->node().setLocalPosition(vT);
        }
        if (a) a->setText("");
        show(tranVs.get(), false);
    }
}

void CountryFightStronghold::setIsFight(bool value) {
    isFight = value;
    if (!value) return;
    // A new battle report restarts the countdown, so the effect ends kBattleEffectTime after the
    // latest one. A false value clears the flag but leaves a running countdown to remove the
    // effect.
    cancelInvoke("DelPointFightEffect");
    invoke("DelPointFightEffect", kBattleEffectTime);
}

void CountryFightStronghold::DelPointFightEffect() {
    if (platform::Node* effect = PointFightEffect.get()) {
        effect->setActive(false);
        effect->destroy();
    }
    PointFightEffect = {};
    // Also cleared here, so that a press on the player's own stronghold opens the menu again once
    // the effect has run out.
    isFight = false;
}

void CountryFightStronghold::OnPress(bool down) {
    if (!down || !MParnt) return;
    const auto& record = MParnt->warRecord();
    // Re_type 1 is watching mode: a press gives a tip and opens nothing.
    if (record && record->Re_type() == 1) {
        if (auto* sm = SceneManager::Instance()) sm->AddTips(kWatchingTip);
        return;
    }
    // While the player's own stronghold is in battle its menu stays shut; other embattled
    // strongholds can still be opened.
    if (isFight && pointResponse && MParnt->CurrentPlayerStrongholdId() == pointResponse->Id()) return;
    if (MParnt->StrongholdMenu()) MParnt->DelMenu();
    platform::Node* tmpl = MParnt->menuTemplate();
    platform::App* app = node().scene().app();
    platform::Node* copy = tmpl && app ? app->templates().clone(*tmpl, &node(), platform::res::Placement::at(tmpl->localPosition())) : nullptr;
    auto* menu = copy ? copy->getComponent<CountryStrongholdMenu>() : nullptr;
    if (!menu) return;
    copy->setActive(true);
    MParnt->setStrongholdMenu(menu);
    // Everything from here to IsCurrentPoint must be set before setPointResponse(), which works
    // out the buttons from these fields at once and is not run again when they change.
    menu->MParnt = MParnt;
    // On the right half of the map, x of 0 included, the buttons go to the left, and the other way
    // round.
    menu->setMenuDir(node().localPosition().x >= 0);
    menu->CountryStrongholdIndex = strongholdIndex;
    menu->IsSelfPoint = IsSelfPoint;
    if (MParnt->hasPlayerSelfResponse()) menu->BodyMaterialNum = MParnt->BodyMaterialNum();
    menu->IsCurrentPoint = strongholdIndex == MParnt->CurrentPlayerStrongholdIndex();
    menu->setPointResponse(pointResponse);
    MParnt->showBoxButton();
    MParnt->CreatePathLine(strongholdIndex);
}

platform::Node* CountryStrongholdMenu::button(std::size_t i) const {
    return i < functionButtons.size() ? functionButtons[i].get() : nullptr;
}

void CountryStrongholdMenu::setMenuDir(bool value) {
    auto place = [value](platform::Node& n) {
        platform::Vec3 p = n.localPosition();
        // Starting from the absolute value makes repeated calls harmless: a button at 80 or -80
        // ends at -80 for true and at 80 for false.
        const float ax = std::fabs(p.x);
        p.x = value ? -ax : ax;
        n.setLocalPosition(p);
    };
    for (const auto& b : functionButtons)
        if (platform::Node* n = b.get()) place(*n);
    if (auto* back = spriteBack.get()) {
        place(back->node());
        back->node().setLocalEulerAngles(value ? platform::Vec3{0, 0, 0} : platform::Vec3{0, 180, 0});
    }
}

void CountryStrongholdMenu::setPointResponse(std::shared_ptr<msg::ClanFightPointResponse> value) {
    pointResponse = std::move(value);
    if (!pointResponse) return;
    const auto type = pointResponse->FunctionTypte();
    const int side = MParnt ? MParnt->SelfPlayerCamp() : 0;
    // Building needs all four: the server allows it, the point is the player's, at least one
    // material is held, and the player is standing there. The result is kept because the detail
    // screen receives it too.
    m_isCanBuild = pointResponse->CanUpgrade() && IsSelfPoint && BodyMaterialNum >= 1 && IsCurrentPoint;
    const bool detail = type != kNoBanner;
    // The attacking outpost and city offer this to camp 1, the defending ones to camp 2. Without a
    // host the side is 0 and the button stays hidden.
    const bool function = ((type == kAttackOutpost || type == kAttackCity) && side == 1) ||
                          ((type == kDefendOutpost || type == kDefendCity) && side == 2);
    show(button(0), m_isCanBuild);
    show(button(1), detail);
    show(button(2), function);
    show(buttonGo.get(), !IsCurrentPoint);
    show(spriteBack, m_isCanBuild || detail || function);
}

void CountryStrongholdMenu::OnInspire(int keyEvent) {
    // Ignores keys while m_lockView is false, and before host and record are known.
    if (!m_lockView || !MParnt || !pointResponse) return;
    // A local copy, so the closing calls do not depend on a member of the menu they take down.
    // Closing comes last in each case because the work before it still reads the menu's fields.
    WarMapHost* map = MParnt;
    switch (keyEvent) {
    case 1:
        map->StartPointUpgrade(pointResponse->Id(), CountryStrongholdIndex);
        map->DelMenu();
        break;
    case 2:
        if (auto* sm = SceneManager::Instance()) {
            if (auto* detail = dynamic_cast<com::varn::manager::targets::ICountryPointDetailViewer*>(
                    sm->loadScene(screens::kCountryFightScreen60906))) {
                // The build flag goes in before the record, the same order the menu itself relies
                // on.
                detail->setIsCanBuild(m_isCanBuild);
                detail->setPointResponse(pointResponse);
            }
        }
        map->DelMenu();
        break;
    case 3: {
        const auto type = pointResponse->FunctionTypte();
        // The range test depends on the four outpost and city constants being numbered in one run
        // from kAttackOutpost to kDefendCity. Other types send no request, but the menu closes all
        // the same.
        if (type >= kAttackOutpost && type <= kDefendCity)
            com::varn::io::RequestFactory::SendClanFightRequest(4, pointResponse->Id());
        map->DelMenu();
        break;
    }
    case 4:
        map->OnInspire(4, *this);
        map->DelMenu2();
        break;
    default:
        map->DelMenu();
        break;
    }
}

void CountryStrongholdMenu::OnBack() {
    if (MParnt) MParnt->DelMenu();
}

}  // namespace com::varn::country::war
