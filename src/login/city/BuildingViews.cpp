/*
 * Fills the row of building buttons from the city data and runs the screen of a single building.
 * On that screen setResponse takes a building and slides the picture when the type changes;
 * OnEndMove then fills in labels, function buttons and the upgrade state, at once if no slide is
 * needed. An upgrade press checks the money and then the build queue, and either sends a request
 * or explains the refusal. Cached city data, player properties and cool-downs are read from shared
 * managers, so the same press can have a different result later.
 */
#include "login/city/BuildingViews.h"

#include <algorithm>
#include <cmath>

#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/BuildingFunctionManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/TipScript.h"
#include "framework/widgets/FrameWorkViewScript.h"
#include "game/FunctionNotify.h"
#include "net/RequestFactory.h"
#include "platform/lang/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/rules/RequestIds.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/account/CityRules.h"
#include "startup/ScenePrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::login::city {

namespace {

using com::varn::manager::setPlayerText;

using com::varn::data::cache::GameCache;
using com::varn::manager::SceneManager;
using com::varn::manager::UIButtonEventScript;
using com::varn::manager::guide::FunctionNotify;

constexpr int kUpgradeTitleTextId = 10061;
constexpr int kUpgradeCostTextId = 10062;
constexpr int kVipQueueTextId = 10063;
constexpr int kExtraQueueTextId = 10064;
constexpr int kNoExtraQueueTextId = 10065;
constexpr int kQueueBusyTipTextId = 10066;
constexpr int kNoOwnScreenTextId = 10067;
constexpr int kMoneyShortTextId = 50004;
constexpr int kMainBuildingCapTextId = 50006;
constexpr const char* kVipMark = "VIP";
// Largest gap on each axis at which the picture counts as already in place, so that no slide is
// started.
constexpr float kPlaceTolerance = 0.001f;

using com::oru::data::constFormat;
using com::oru::data::constText;


// Shows a button as usable or greyed: its collider and its background follow.
void setUsable(UIButtonEventScript& button, bool usable) {
    button.setEnable(usable);
    if (auto* collider = button.node().getComponent<platform::ui::BoxCollider>()) collider->setEnabled(usable);
    if (auto* back = button.spriteBackground.get()) com::varn::manager::Utils::ChangeSpriteGrayAtlas(*back, !usable);
}

// Adds the notice component when the node has none, so the upgrade buttons can be given an id
// whatever their template holds. The function buttons use a notice only if one is already there.
FunctionNotify& noticeOf(platform::Node& node) {
    if (auto* notice = node.getComponent<FunctionNotify>()) return *notice;
    return node.addComponent<FunctionNotify>();
}

}  // namespace

// ---- BuildingsViewScript ----

void BuildingsViewScript::start() {
    // City data that was cached before this row started is drawn at once; without it the buttons
    // wait for a setResponse call.
    if (GameCache::playerCities) setResponse(GameCache::playerCities);
}

// With 11 buttons, type 11 gives slot 10, while type 0 gives -1 and type 12 falls past the end.
// The last two return null, which the callers take as no button to update.
platform::Node* BuildingsViewScript::buttonOf(const messages::ConstructResponse& building) const {
    const int slot = int{building.ConstructType()} - 1;
    if (slot < 0 || static_cast<std::size_t>(slot) >= buildings.size()) return nullptr;
    return buildings[static_cast<std::size_t>(slot)].get();
}

void BuildingsViewScript::setResponse(std::shared_ptr<messages::PlayerCityResponse> value) {
    response = std::move(value);
    layout();
}

// Shows and labels the button of each listed building but hides none, so a button shown for an
// earlier response stays until hideNotify runs. Empty entries and types without a button are
// skipped.
void BuildingsViewScript::layout() {
    if (!response || !response->ConstructResponseList()) return;
    for (const auto& building : *response->ConstructResponseList()) {
        if (!building) continue;
        platform::Node* button = buttonOf(*building);
        if (!button) continue;
        button->setActive(true);
        for (platform::Node* n : button->subtreeBreadthFirst())
            if (n->name() == kLevelLabelName) setPlayerText(n->getComponent<platform::ui::Label>(), std::to_string(building->Level()));
        // The building's type becomes the key event, because OnInfomation reads its index as a
        // building type.
        if (auto* events = button->getComponent<UIButtonEventScript>()) events->keyEvent = building->ConstructType();
    }
}

// Updates one button and leaves the stored city response as it was, so a later layout draws the
// level from that response again. A null value is stored but changes no button.
void BuildingsViewScript::setSingleBuilding(std::shared_ptr<messages::ConstructResponse> value) {
    singleBuilding = std::move(value);
    if (!singleBuilding) return;
    platform::Node* button = buttonOf(*singleBuilding);
    if (!button) return;
    button->setActive(true);
    for (platform::Node* n : button->subtreeBreadthFirst()) {
        // A label on the button node itself is passed over. The search is breadth first and goes
        // by component, not by kLevelLabelName, so the label closest to the button gets the level.
        if (n == button) continue;
        if (auto* label = n->getComponent<platform::ui::Label>()) {
            setPlayerText(label, std::to_string(singleBuilding->Level()));
            break;
        }
    }
    if (auto* events = button->getComponent<UIButtonEventScript>()) events->keyEvent = singleBuilding->ConstructType();
}

// Hides the buttons but keeps the response, so the next layout shows its buildings again.
void BuildingsViewScript::hideNotify() {
    for (const auto& b : buildings)
        if (platform::Node* button = b.get()) button->setActive(false);
}

void BuildingsViewScript::OnInfomation(int index) {
    auto* sm = SceneManager::Instance();
    if (!sm) return;
    if (index == kOwnScreenBuilding) {
        // A build without that building's screen says so instead of doing nothing.
        if (!com::oru::data::ScenePrefabManager::Instance().GetItem(screens::kBuildingEleven))
            sm->AddTips(constText(kNoOwnScreenTextId));
        else
            sm->loadScene(screens::kBuildingEleven);
        return;
    }
    // The screen is loaded before the building is handed over, because the view is looked up by
    // its screen id below. Without cached city data the screen opens and is given no building
    // here.
    sm->loadScene(screens::kBuildInfo);
    if (!GameCache::playerCities) return;
    auto building = GameCache::GetConstructResponse(static_cast<std::uint8_t>(index));
    // The cast above keeps only the low byte, so index 257 would look up building 1. Comparing the
    // type with the full index rejects such a match.
    if (!building || building->ConstructType() != index) return;
    if (auto* view = dynamic_cast<com::varn::manager::targets::IBuildInfoView*>(sm->getSceneViewer(screens::kBuildInfo)))
        view->setResponse(building);
}

// ---- BuildInfoViewScript ----

void BuildInfoViewScript::_OnStart() {
    // Once setResponse has accepted a building, the frame's navigation index is left alone; it is
    // set to 0 only when no building came first.
    if (m_isInit) return;
    if (auto* frame = GetComponentView<com::varn::manager::FrameWorkViewScript>()) frame->SetNavipaneIndex(0);
}

void BuildInfoViewScript::OnSwitch(int eventId) {
    // Only the low byte of the event id names the building, so 0x0107 selects type 7. If no such
    // building is found, the shown one stays.
    if (auto building = GameCache::GetConstructResponse(static_cast<std::uint8_t>(eventId & 0xFF))) setResponse(building);
}

// Finds the panels through the widgets inside them: the parents of the first function button, the
// level label and the build-time label. A missing widget or parent adds nothing, and a shared
// parent may be listed twice, which merely repeats the same setActive call.
std::vector<platform::Node*> BuildInfoViewScript::panels() const {
    std::vector<platform::Node*> out;
    auto parentOf = [&](platform::Node* n) {
        if (n && n->parent()) out.push_back(n->parent());
    };
    if (!functions.empty() && functions[0]) parentOf(&functions[0]->node());
    if (auto* level = ltuLevel.get()) parentOf(&level->node());
    if (labels.size() > kBuildTime && labels[kBuildTime]) parentOf(&labels[kBuildTime]->node());
    return out;
}

void BuildInfoViewScript::setResponse(std::shared_ptr<messages::ConstructResponse> value) {
    if (!value) return;
    // A building the table lacks changes nothing: the screen and its buttons stay with the
    // building they show.
    auto item = com::varn::data::building::BuildingFunctionManager::instance().GetBuildingItem(value->ConstructType());
    if (!item) return;
    // This must be worked out before response is replaced below. The same building going from
    // level 4 to 5 counts as an upgrade; another building, or the same level again, does not.
    const bool sameBuilding = response && response->ConstructType() == value->ConstructType();
    m_isUpgrade = sameBuilding && response->Level() < value->Level();
    m_isInit = true;
    response = std::move(value);
    if (auto* picture = spritePicture.get()) picture->setCaption(item->Name());
    // The picture already belongs to this type, so only the contents are refreshed.
    if (item->Type() == m_lastBuildingType) {
        OnEndMove();
        return;
    }
    m_lastBuildingType = item->Type();
    platform::Vec3 target{};
    const auto place = std::find(buildingTypes.begin(), buildingTypes.end(), item->Type());
    // The position in buildingTypes picks the point: with the default list, type 9 is at index 2
    // and uses points[2]. A type missing from the list uses index 0, and an index past the end of
    // points keeps the default target.
    const std::size_t index = place == buildingTypes.end() ? 0 : static_cast<std::size_t>(place - buildingTypes.begin());
    if (index < points.size()) target = points[index];
    platform::Node* picture = texture.get();
    // With no picture, or with one already in place, no tween would run to call OnEndMove, so it
    // is called directly; otherwise the new building would not be filled in.
    if (!picture) {
        OnEndMove();
        return;
    }
    const platform::Vec3 at = picture->localPosition();
    if (std::abs(at.x - target.x) <= kPlaceTolerance && std::abs(at.y - target.y) <= kPlaceTolerance &&
        std::abs(at.z - target.z) <= kPlaceTolerance) {
        OnEndMove();
        return;
    }
    // The panels still show the previous building's contents, so they stay hidden during the slide
    // and OnEndMove brings them back.
    for (platform::Node* panel : panels()) panel->setActive(false);
    auto& slide = platform::tween::beginTween<platform::tween::TweenPosition>(*picture, kSlideSeconds, target);
    slide.eventReceiver = &node();
    // The tween reports back by name, so this text must match the entry in TK_MESSAGES.
    slide.callWhenFinished = "OnEndMove";
}

// Shows the panels and fills them from response. It can run well after setResponse, at the end of
// a slide, so it looks the table item up again for whichever building is current by then.
void BuildInfoViewScript::OnEndMove() {
    for (platform::Node* panel : panels()) panel->setActive(true);
    if (!response) return;
    auto item = com::varn::data::building::BuildingFunctionManager::instance().GetBuildingItem(response->ConstructType());
    if (!item) return;
    setPlayerText(labelUpgradeName.get(), constFormat(kUpgradeTitleTextId, {item->Name()}));
    if (labels.size() > kDescription) setPlayerText(labels[kDescription].get(), response->Desc().value_or(""));
    // Buildings have different functions, so every button is hidden and its notice id cleared
    // before the table's entries switch their own back on.
    for (const auto& f : functions) {
        UIButtonEventScript* button = f.get();
        if (!button) continue;
        if (auto* notice = button->node().getComponent<FunctionNotify>()) notice->setFunctionId(0);
        button->node().setActive(false);
    }
    for (const auto& f : item->Functions()) {
        // The table's index chooses the button slot; an entry beyond the template's list is
        // skipped.
        if (!f || f->Index() >= functions.size()) continue;
        UIButtonEventScript* button = functions[f->Index()].get();
        if (!button) continue;
        platform::Node& n = button->node();
        n.setActive(true);
        n.setLocalPosition({f->Position().x, f->Position().y, 0});
        if (auto* collider = n.getComponent<platform::ui::BoxCollider>()) collider->size = {f->Scale().x, f->Scale().y, 0};
        button->receiver = &node();
        // OnFunction uses this event to find the same table entry again, and functionName must
        // match its name in TK_MESSAGES.
        button->keyEvent = f->Event();
        button->functionName = "OnFunction";
        if (f->Index() < functionsName.size()) setPlayerText(functionsName[f->Index()].get(), f->Name());
        if (auto* notice = n.getComponent<FunctionNotify>()) notice->setFunctionId(f->Notify());
    }
    // The notice id is a base plus the building type: type 7 gives 70007 here and 71007 for the
    // one-key button.
    if (auto* up = btnUpgrade.get()) noticeOf(up->node()).setFunctionId(kUpgradeNoticeBase + item->Type());
    if (auto* oneKey = btnUpgradeOneKey.get()) noticeOf(oneKey->node()).setFunctionId(kOneKeyNoticeBase + item->Type());
    auto* level = ltuLevel.get();
    // The flag has to be set before setText further down. It stays untouched when the shown
    // building has just gained a level.
    if (level && !m_isUpgrade) level->isSkipOnce = true;
    if (labels.size() > kUpgradeCost)
        setPlayerText(labels[kUpgradeCost].get(), constFormat(kUpgradeCostTextId, {std::to_string(response->NeedMoney())}));
    if (labels.size() > kBuildTime)
        setPlayerText(labels[kBuildTime].get(), com::varn::manager::Utils::GetDurationTimeString(response->CdTime()));
    if (level) level->setText(std::to_string(response->Level()));
    upgradeCheck();
}

// Read afresh on each call, so OnUpgrade may see another amount than upgradeCheck did when the
// screen was filled.
std::int64_t BuildInfoViewScript::money() const {
    using com::varn::data::cache::PlayerManager;
    using com::varn::data::cache::Property;
    return com::varn::data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(Property::money));
}

// Shows the reason and blocks the upgrade: the normal button stays visible but grey, while the
// one-key button disappears. The end of upgradeCheck reverses all of this.
void BuildInfoViewScript::refuse(int textId) {
    if (auto* limit = labelLimit.get()) {
        setPlayerText(limit, constText(textId));
        limit->node().setActive(true);
    }
    if (auto* up = btnUpgrade.get()) setUsable(*up, false);
    if (auto* oneKey = btnUpgradeOneKey.get()) oneKey->node().setActive(false);
}

// Needs a response; OnEndMove calls it after its own null check. The order decides which reason is
// shown: with the main building at level 10, another building at level 10 gets the cap text even
// if money is short too. The main building itself skips that test.
void BuildInfoViewScript::upgradeCheck() {
    if (response->ConstructType() != kMainBuilding && GameCache::GetBuildingLevel(kMainBuilding) == response->Level()) {
        refuse(kMainBuildingCapTextId);
        return;
    }
    // Having exactly the cost is enough: 500 money pays for an upgrade costing 500.
    if (money() < response->NeedMoney()) {
        refuse(kMoneyShortTextId);
        return;
    }
    if (auto* limit = labelLimit.get()) {
        setPlayerText(limit, "");
        limit->node().setActive(false);
    }
    if (auto* up = btnUpgrade.get()) setUsable(*up, true);
    if (auto* oneKey = btnUpgradeOneKey.get()) oneKey->node().setActive(true);
}

void BuildInfoViewScript::OnUpgrade(int keyEvent) {
    if (!response) return;
    // Checked again at the press because the money may have changed since the button was enabled.
    if (money() < response->NeedMoney()) {
        if (auto* sm = SceneManager::Instance()) sm->AddTips(constText(kMoneyShortTextId));
        return;
    }
    if (com::varn::data::cache::CDTimeManager::instance().CanUseCDTimeByType(kBuildQueueType)) {
        com::varn::io::RequestFactory::_sendRequest(
            ::requests::kPlayerCity, protocol::rules::account::makeBuildingUpgradeRequest(keyEvent, response->ConstructType()),
            true);
        return;
    }
    busyQueue();
}

// Puts the bubble at a fixed x and at the height of the row, adding the parent's offset because
// the row's position is relative to it. A row at y -40 under a parent at y 120 gives 80. Only that
// one parent is counted.
void BuildInfoViewScript::showBubble(platform::Node& row, const std::string& message) {
    platform::Node* bubble = guideView.get();
    if (!bubble) return;
    platform::Vec3 place{kBubbleX, row.localPosition().y, 0};
    if (platform::Node* parent = row.parent()) {
        place.y += parent->localPosition().y;
        place.z = parent->localPosition().z;
    }
    bubble->setLocalPosition(place);
    for (platform::Node* n : bubble->subtreeBreadthFirst())
        if (auto* label = n->getComponent<platform::ui::Label>()) {
            setPlayerText(label, message);
            break;
        }
    bubble->setActive(true);
}

// Explains a press that found the build queue occupied. It warns on the cool-down rows and points
// the bubble at one of them; without a list, or with an empty one, the tip alone is shown. The tip
// is appended on both paths.
void BuildInfoViewScript::busyQueue() {
    auto* list = cdList.get();
    auto& tips = com::varn::manager::dialog::TipQueue::of(*this);
    if (!list || !list->CDList() || list->CDList()->empty()) {
        tips.appendTip(constText(kQueueBusyTipTextId), 0);
        return;
    }
    const auto& rows = *list->CDList();
    com::varn::manager::CDListItemViewScript* found = nullptr;
    for (auto* row : rows)
        if (row && row->Response() && row->Response()->Type() == kExtraQueueType) {
            found = row;
            break;
        }
    if (found) {
        const platform::ui::Label* type = found->labelType.get();
        // If the extra queue's row has the VIP mark in its type label, the warning goes to the
        // first row with the VIP text; otherwise it goes to the extra queue's row itself.
        const bool vip = type && !type->text.empty() && type->text.find(kVipMark) != std::string::npos;
        com::varn::manager::CDListItemViewScript* chosen = vip ? rows.front() : found;
        if (chosen) {
            chosen->SetTipsByColor(kWarningSeconds);
            showBubble(chosen->node(), constText(vip ? kVipQueueTextId : kExtraQueueTextId));
            // The bubble is hidden after the same kWarningSeconds that the row's warning was
            // given.
            ExecuteAction([this](platform::Node*) { setUnActiveGuideView(); }, kWarningSeconds, &node());
        }
    } else {
        // With no extra queue in the list, every row is warned and the bubble goes beside the
        // first. Rows may be null, hence the checks.
        for (auto* row : rows)
            if (row) row->SetTipsByColor(kWarningSeconds);
        if (rows.front()) showBubble(rows.front()->node(), constText(kNoExtraQueueTextId));
        ExecuteAction([this](platform::Node*) { setUnActiveGuideView(); }, kWarningSeconds, &node());
    }
    if (auto* sm = SceneManager::Instance())
        if (auto* back = list->spriteCDListBackground.get()) sm->createHighLight(0, &back->node(), 0, 1, kWarningSeconds);
    tips.appendTip(constText(kQueueBusyTipTextId), 0);
}

void BuildInfoViewScript::setUnActiveGuideView() {
    if (platform::Node* bubble = guideView.get()) bubble->setActive(false);
}

// Finds the function by its event in the current building's table. One with a scene opens it and
// leaves this screen.
void BuildInfoViewScript::OnFunction(int keyEvent) {
    if (!response) return;
    auto item = com::varn::data::building::BuildingFunctionManager::instance().GetBuildingItem(response->ConstructType());
    if (!item) return;
    auto function = item->GetFunctionItem(keyEvent);
    if (!function) return;
    auto* sm = SceneManager::Instance();
    if (function->SceneId() != 0) {
        if (sm) sm->loadScene(function->SceneId());
        OnBack();
    }
    // This also runs after OnBack, so an event listed here sends its request even if its function
    // has a scene. From here on only locals are used, no members of the screen. An event with
    // neither a case nor a scene ends in LockFunction.
    switch (keyEvent) {
        case kConscriptEvent: com::varn::io::RequestFactory::GetConscriptRequest(1); break;
        case kConscriptSecondEvent: com::varn::io::RequestFactory::GetConscriptRequest(2); break;
        case kTimedStudyEvent: com::varn::io::RequestFactory::SendCureWaterReqeust(0); break;
        default:
            if (function->SceneId() == 0 && sm) sm->LockFunction();
            break;
    }
}

}  // namespace com::varn::login::city
