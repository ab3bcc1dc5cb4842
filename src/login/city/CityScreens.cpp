/*
 * Drives the home city's summary, levy, conscription and campsite screens. The summary is built
 * once at start from the player's properties. The levy and conscription screens send a request at
 * start and fill themselves through setResponse; the levy button also follows a cool-down row, and
 * the conscription screen listens to the force properties until it is disabled.
 */
#include "login/city/CityScreens.h"

#include "data/cache/CDTimeManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/lang/Text.h"
#include "platform/res/Templates.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Grid.h"
#include "protocol/account/CityEconomy.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::login::city {

namespace {

using com::varn::manager::setPlayerText;

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::manager::Utils;

constexpr int kLevyCountTextId = 10101;
constexpr int kNoLevyLeftTextId = 10102;
constexpr int kGoldCostTextId = 2102;
constexpr int kForcesTextId = 1005;

using com::oru::data::constFormat;
using com::oru::data::constText;


std::int32_t property(Property p) {
    return com::varn::data::cache::PropertyAsInt32(PlayerManager::instance().GetProperty(p));
}

// Greys a button's background; the press state is left to the caller.
void setColoured(com::varn::manager::UIButtonEventScript& button, bool coloured) {
    if (auto* back = button.spriteBackground.get()) Utils::ChangeSpriteGrayAtlas(*back, !coloured);
}

}  // namespace

// ---- the city summary ----

void CityInfoItemViewScript::setInfoItem(const CityInfoItem& item) {
    setPlayerText(label.get(), item.Content());
    if (auto* i = icon.get()) i->setSpriteName(item.IconName());
}

// Takes a snapshot of the player's properties. Food and forces are shortened by GetValString with
// kAbbreviateAbove, while the last two rows show their numbers in full.
std::vector<CityInfoItem> CityInfoViewScript::rows() {
    auto abbreviated = [](Property p) { return Utils::GetValString(property(p), kAbbreviateAbove); };
    return {
        {"粮草 : " + abbreviated(Property::food) + "/" + abbreviated(Property::maxFood), "10037"},
        {"兵力 : " + abbreviated(Property::forces) + "/" + abbreviated(Property::maxForces), "10038"},
        {"军功 : " + std::to_string(property(Property::exploit)), "10040"},
        {"魂玉 : " + std::to_string(property(Property::prestige)), "10039"},
    };
}

void CityInfoViewScript::_OnStart() {
    platform::Node* g = grid.get();
    platform::Node* row = prefabListItem.get();
    if (!g) return;
    // Clearing first keeps rows from an earlier start from standing beside the new ones.
    g->destroyChildren();
    platform::App* app = node().scene().app();
    if (row && app) {
        for (const CityInfoItem& item : rows()) {
            platform::Node* copy = app->templates().clone(*row, g);
            if (!copy) continue;
            copy->setActive(true);
            if (auto* view = copy->getComponentInChildren<CityInfoItemViewScript>(true)) view->setInfoItem(item);
        }
    }
    // Runs after the cloning so that the new rows are included in the arrangement.
    if (auto* layout = g->getComponent<platform::ui::Grid>()) layout->reposition();
}

// ---- the levy screen ----

void CollectionViewScript::_OnStart() {
    // The cool-down row calls back when its time changes, so the button can be judged again
    // without a new response.
    if (auto* row = cdItemViewer.get()) row->onUpdateCDTime = [this] { OnUpdateCDTime(); };
    com::varn::io::RequestFactory::SendCollection(0);
}

// A slot beyond the template's list is ignored, so a template may have fewer labels.
void CollectionViewScript::setInfo(std::uint8_t slot, const std::string& value) {
    if (slot < viewInfo.size()) setPlayerText(viewInfo[slot].get(), value);
}

// Colour, press state and collider change together, because setColoured alone alters only the
// look.
void CollectionViewScript::setCollectUsable(bool usable) {
    auto* button = btnCollect.get();
    if (!button) return;
    setColoured(*button, usable);
    button->setEnable(usable);
    if (auto* collider = button->node().getComponent<platform::ui::BoxCollider>()) collider->setEnabled(usable);
}

// Fills the screen according to the response type. Type 2 refreshes money, support and gold cost
// and leaves the count, the cool-down row and the button alone. Types 0 and 1 refresh the levy
// state too, and only type 0 of those brings the gold cost and the tips.
void CollectionViewScript::setResponse(std::shared_ptr<messages::CollectResponse> value) {
    if (!value) return;
    response = std::move(value);
    const auto& r = *response;
    auto* row = cdItemViewer.get();
    if (r.Type() == 2) {
        setInfo(COLLECT_MONEY, std::to_string(r.Money()));
        setInfo(COLLECT_PEOPLE, std::to_string(r.PopularSupport()));
        setInfo(COLLECT_GOLD, constFormat(kGoldCostTextId, {std::to_string(r.NeedGold())}));
        return;
    }
    if (r.Type() != 0 && r.Type() != 1) return;
    // With 3 of 5 levies left the count is shown and the row is visible; with 0 the text says so,
    // the row is hidden and the button is switched off.
    const bool left = r.ImposeNum() >= 1;
    if (!left) {
        setInfo(COLLECT_TIMES, constText(kNoLevyLeftTextId));
        if (row) row->node().setActive(false);
        setCollectUsable(false);
    } else {
        setInfo(COLLECT_TIMES, constFormat(kLevyCountTextId, {std::to_string(r.ImposeNum()), std::to_string(r.MaxImposeNum())}));
        if (row) row->node().setActive(true);
    }
    setInfo(COLLECT_MONEY, std::to_string(r.Money()));
    setInfo(COLLECT_PEOPLE, std::to_string(r.PopularSupport()));
    if (r.Type() == 0) {
        setInfo(COLLECT_GOLD, constFormat(kGoldCostTextId, {std::to_string(r.NeedGold())}));
        setInfo(COLLECT_TIPS, r.Desc().value_or(""));
    }
    if (row) row->setResponse(r.CdTimeResponse());
    // With levies left, the cool-down decides, and a response without one leaves the button off.
    // With none left, the button stays off as set above.
    if (left) setCollectUsable(r.CdTimeResponse() && r.CdTimeResponse()->IsCanUse());
}

void CollectionViewScript::OnUpdateCDTime() {
    // A cool-down that ends must not switch the button back on when no levies are left.
    if (!response || response->ImposeNum() <= 0) return;
    auto* row = cdItemViewer.get();
    setCollectUsable(row && row->Response() && row->Response()->IsCanUse());
}

void CollectionViewScript::OnPressColltion() { com::varn::io::RequestFactory::SendCollection(1); }

void CollectionViewScript::OnPressColltionCmp() { com::varn::io::RequestFactory::SendCollection(2); }

// ---- the conscription screen ----

void CollectSoliderViewScript::_OnStart() {
    com::varn::io::RequestFactory::GetConscriptRequest(0);
    auto& players = PlayerManager::instance();
    players.Regist(Property::forces, this, true);
    players.Regist(Property::maxForces, this, true);
    // Remembers the two registrations so that _OnDisable removes them once, and does nothing if
    // the screen is disabled without having started.
    m_listening = true;
}

void CollectSoliderViewScript::_OnDisable() {
    SceneViewer::_OnDisable();
    if (!m_listening) return;
    auto& players = PlayerManager::instance();
    players.Unregist(Property::forces, this);
    players.Unregist(Property::maxForces, this);
    m_listening = false;
}

// Each call brings one property, so the other number comes from the value kept from an earlier
// call. The label and the colour are redrawn from both.
void CollectSoliderViewScript::UpdatePlayerProperty(Property p, const com::varn::data::cache::PropertyValue& value) {
    if (p == Property::maxForces) maxForce = com::varn::data::cache::PropertyAsInt32(&value);
    if (p == Property::forces) force = com::varn::data::cache::PropertyAsInt32(&value);
    setPlayerText(labelForce.get(), constFormat(kForcesTextId, {Utils::GetValString(force, kAbbreviateAbove),
                                                      Utils::GetValString(maxForce, kAbbreviateAbove)}));
    // Forces of 499 out of 500 keep the button coloured and 500 turns it grey. Only the colour
    // changes; the press state is not touched.
    if (auto* button = btnCollect.get()) setColoured(*button, force < maxForce);
}

void CollectSoliderViewScript::setResponse(std::shared_ptr<messages::ConscriptResponse> value) {
    // A response without the food text leaves the description as it is.
    if (value && value->Need_food_str()) setPlayerText(labelDesc.get(), *value->Need_food_str());
}

void CollectSoliderViewScript::OnFunction() { com::varn::io::RequestFactory::GetConscriptRequest(2); }

// ---- the campsite detail ----

void CampsiteDetailViewer::InitList() {
    com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(com::varn::manager::Param::COUNTRY_FIGHT_CAMPSITE_DETAIL);
}

}  // namespace com::varn::login::city
