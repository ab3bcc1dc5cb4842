/*
 * Turns cooldown items from the cache into visible rows. The panel and the single row register
 * with CDTimeManager while enabled; it reaches them through UpdateItemList for whole lists and
 * UpdateItem for one change. Both paths filter items through cdItem and end in setResponse, which
 * fills the labels, icon and button. A row shares its response object with the cache item, so a
 * write through the row is seen there too. The row's request methods only send; they leave the row
 * as it is.
 */
#include "framework/widgets/CDList.h"

#include <algorithm>

#include "framework/Color_.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "protocol/account/CityEconomy.h"
#include "startup/ClientApp.h"

namespace com::varn::manager {

using data::cache::CDTimeItem;
using data::cache::CDTimeManager;
using data::cache::ItemListPtr;
using data::cache::ItemPtr;
using data::cache::UpdateItemType;
using data::cache::UpdateType;
using messages::CDTimeResponse;

namespace {

// Returns null for a null item, an item of another kind or one without a Response, so callers may
// dereference Response on a non-null result.
const CDTimeItem* cdItem(const ItemPtr& item) {
    if (!item || item->GetUpdateItemType() != UpdateItemType::CDTime) return nullptr;
    const auto* cd = dynamic_cast<const CDTimeItem*>(item.get());
    return cd && cd->Response ? cd : nullptr;
}

}  // namespace

// ---- row ----------------------------------------------------------------------------------

void CDListItemViewScript::setResponse(std::shared_ptr<CDTimeResponse> value) {
    // A null value clears the stored response but leaves the labels, icon and duration as they
    // were.
    response = std::move(value);
    if (!response) return;
    duration = static_cast<float>(response->CdTime());
    // State 2 keeps the button even with no time left: state 2 with time 0 shows it, state 0 with
    // time 0 hides it, and state 0 with time 30 shows it.
    if (button) Utils::SetActive(&button->node(), response->State() == 2 || response->CdTime() >= 1);
    if (labelType) labelType->setText(response->Name().value_or(""));
    if (labelTime) {
        labelTime->setText(response->CdTime() >= 1 ? Utils::GetDurationTimeString(response->CdTime())
                                                   : response->Desc().value_or(""));
        labelTime->setColor(Color_::GetCdColor(response->Color()));
    }
    if (buttonIcon) buttonIcon->setSpriteName(response->State() == 2 ? kIconReady : kIconWaiting);
}

// Changes only the row's own countdown and label; the response keeps its CdTime. The description
// returns at zero or below: 0.5 still counts as running and is formatted as 0 seconds.
void CDListItemViewScript::SetDuration(float duration_) {
    duration = duration_;
    if (!labelTime) return;
    if (duration > 0) {
        labelTime->setText(Utils::GetDurationTimeString(static_cast<int>(duration)));
    } else {
        labelTime->setText(response ? response->Desc().value_or("") : std::string());
        labelTime->setColor(Color_::GetCdColor(0));
    }
}

// While the tween is enabled a further call returns at once, so it neither restarts the tween nor
// schedules a second close.
void CDListItemViewScript::SetTipsByColor(float durationTime) {
    if (!tweenColor || tweenColor->enabled()) return;
    tweenColor->playForward();
    invoke("CloseTipByColor", durationTime, [this] { CloseTipByColor(); });
}

void CDListItemViewScript::CloseTipByColor() {
    if (tweenColor) tweenColor->setEnabled(false);
}

// Writes into the shared response and redraws nothing; the labels and duration change with the
// next setResponse or SetDuration.
void CDListItemViewScript::resetCdTime() {
    if (!response) return;
    response->setCdTime(0);
    response->setIsCanUse(true);
}

void CDListItemViewScript::SendResetCDRequest() {
    if (response) io::RequestFactory::sendCDTimeRequest(2, response->Id());
}

// The first argument depends on the state: 1 when it is 2, otherwise 0. SendResetCDRequest uses 2
// for the same call.
void CDListItemViewScript::OnDisableCD() {
    if (response) io::RequestFactory::sendCDTimeRequest(response->State() == 2 ? 1 : 0, response->Id());
}

// ---- single row ---------------------------------------------------------------------------

bool CDListItemViewer::show(const ItemPtr& item) {
    const CDTimeItem* cd = cdItem(item);
    if (!cd || cd->Response->Type() != cdType) return false;
    setResponse(cd->Response);
    // Runs after setResponse, so the callback reads the new values from the row.
    if (onUpdateCDTime) onUpdateCDTime();
    return true;
}

void CDListItemViewer::UpdateItem(const ItemPtr& item, UpdateType) { show(item); }

// Stops at the first item of this row's type; with no match the row keeps what it showed.
void CDListItemViewer::UpdateItemList(const ItemListPtr& items) {
    if (!items) return;
    for (const ItemPtr& item : *items)
        if (show(item)) return;
}

// The manager is given a bare pointer to this object, so every regist needs its unregist in
// onDisable.
void CDListItemViewer::onEnable() { CDTimeManager::instance().regist(this); }
void CDListItemViewer::onDisable() { CDTimeManager::instance().unregist(this); }

// ---- panel --------------------------------------------------------------------------------

void CDListViewScript::onEnable() { CDTimeManager::instance().regist(this); }
void CDListViewScript::onDisable() { CDTimeManager::instance().unregist(this); }

// Leaves cdList without a value, which rowOf treats as no rows. Row pointers obtained earlier
// through CDList() must not be used afterwards.
void CDListViewScript::Clear() {
    if (cdList)
        for (CDListItemViewScript* row : *cdList) {
            Utils::SetActive(&row->node(), false);
            row->node().destroy();
        }
    cdList.reset();
}

bool CDListViewScript::isValidCd(const CDTimeResponse& response) const {
    return cdType.empty() || std::find(cdType.begin(), cdType.end(), response.Type()) != cdType.end();
}

// Shows the background whether or not there are rows, unlike showBackgroundWithRows.
void CDListViewScript::OnSetCdListBackreoundScale() {
    if (spriteCDListBackground) Utils::SetActive(&spriteCDListBackground->node(), true);
}

void CDListViewScript::showBackgroundWithRows() {
    if (!spriteCDListBackground) return;
    Utils::SetActive(&spriteCDListBackground->node(), cdList && !cdList->empty());
}

// isHide holds the state before the click. From the initial true, the first click turns the button
// by 180 degrees, shows checkObj and sets isHide to false; the second turns it again, hides
// checkObj and unchecks its box, so the next unfolding starts unchecked.
void CDListViewScript::OnRation() {
    if (btnObj) {
        platform::Vec3 e = btnObj->localEulerAngles();
        btnObj->setLocalEulerAngles({e.x, e.y + 180, e.z});
    }
    if (checkObj) {
        if (isHide) {
            Utils::SetActive(checkObj.get(), true);
        } else {
            Utils::SetActive(checkObj.get(), false);
            if (auto* box = checkObj->getComponentInChildren<platform::ui::UICheckbox>(true)) box->setChecked(false);
        }
    }
    isHide = !isHide;
}

// Clones the template under the grid and fills it, but doesn't add it to cdList; that is the
// caller's part. Returns null if the template, grid, app, clone or row component is missing.
CDListItemViewScript* CDListViewScript::makeRow(std::shared_ptr<CDTimeResponse> response) {
    if (!listItem || !grid) return nullptr;
    platform::App* app = node().scene().app() ? node().scene().app() : com::oru::core::clientApp();
    if (!app) return nullptr;
    platform::Node* copy = app->templates().clone(*listItem, grid.get());
    if (!copy) return nullptr;
    copy->setActive(true);
    auto* row = copy->getComponent<CDListItemViewScript>();
    if (!row) {
        // The clone already sits in the grid, so one without a row component has to be removed
        // again.
        copy->destroy();
        return nullptr;
    }
    // The clone must drag the scroll panel it now lives in, which is the grid's parent.
    if (auto* contents = copy->getComponent<platform::ui::DragContents>())
        contents->draggablePanel = grid->parent() ? grid->parent()->getComponent<platform::ui::ScrollView>() : nullptr;
    // Button messages go to the clone itself, so each row's handlers act on that row's response.
    if (auto* btn = copy->getComponent<UIButtonEventScript>()) btn->receiver = copy;
    row->setResponse(std::move(response));
    return row;
}

CDListItemViewScript* CDListViewScript::rowOf(std::int32_t id) const {
    if (!cdList) return nullptr;
    for (CDListItemViewScript* row : *cdList)
        if (row->Response() && row->Response()->Id() == id) return row;
    return nullptr;
}

void CDListViewScript::reposition() {
    if (!grid) return;
    if (auto* g = grid->getComponent<platform::ui::Grid>()) g->reposition();
}

// The row must be in cdList: the result of find goes to erase unchecked. UpdateItem keeps to this
// by passing only what rowOf found.
void CDListViewScript::removeRow(CDListItemViewScript* row) {
    Utils::SetActive(&row->node(), false);
    row->node().destroy();
    cdList->erase(std::find(cdList->begin(), cdList->end(), row));
    reposition();
}

void CDListViewScript::UpdateItemList(const ItemListPtr& items) {
    // A null or empty list returns before Clear, so the present rows stay.
    if (!items || items->empty()) return;
    Clear();
    // Emplaced after Clear, so rowOf below finds only rows made in this pass.
    cdList.emplace();
    for (const ItemPtr& item : *items) {
        const CDTimeItem* cd = cdItem(item);
        if (!cd || !cd->IsInCdList() || !isValidCd(*cd->Response)) continue;
        // One row per cooldown: a repeated id shows in its first row.
        if (CDListItemViewScript* existing = rowOf(cd->Response->Id())) {
            existing->setResponse(cd->Response);
            continue;
        }
        if (CDListItemViewScript* row = makeRow(cd->Response)) cdList->push_back(row);
    }
    reposition();
    showBackgroundWithRows();
    // Comes after reposition because the bounds depend on where the new rows were laid out.
    if (grid && grid->parent())
        if (auto* scroll = grid->parent()->getComponent<platform::ui::ScrollView>()) scroll->restrictWithinBounds(true);
}

void CDListViewScript::UpdateItem(const ItemPtr& item, UpdateType type) {
    const CDTimeItem* cd = cdItem(item);
    if (!cd) return;
    // Gives the Add branch a vector to append to when no full list has come yet.
    if (!cdList) cdList.emplace();
    CDListItemViewScript* row = rowOf(cd->Response->Id());
    switch (type) {
        case UpdateType::Add:
            if (!isValidCd(*cd->Response)) break;
            if (row) {
                // Adding an id that already has a row refreshes that row instead of making a
                // second one.
                row->setResponse(cd->Response);
            } else if (CDListItemViewScript* made = makeRow(cd->Response)) {
                reposition();
                cdList->push_back(made);
            }
            showBackgroundWithRows();
            break;
        case UpdateType::Remove:
            if (row) removeRow(row);
            showBackgroundWithRows();
            break;
        case UpdateType::Update:
            // An update for an id without a row is ignored. The number of rows can't change here,
            // so grid and background are left alone.
            if (row) row->setResponse(cd->Response);
            break;
    }
}

}  // namespace com::varn::manager
