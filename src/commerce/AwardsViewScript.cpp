/*
 * Builds a row for each award in GameCache, whose button sends the award's type, and lets the
 * player pick from a second list, sending the picks after a change. _OnStart() runs Init() first,
 * because Init() finds the label of the cooldown award, and that label decides whether the view
 * follows CDTimeManager. Cooldown updates then rewrite the label and tell the parent to add or
 * close its highlight. The picks live in awardIds and are copied to GameCache::MorrowAward, from
 * which the next start reads them back.
 */
#include "commerce/AwardsViewScript.h"

#include <algorithm>

#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/ExitView.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/Controls.h"
#include "protocol/rules/items/EventRules.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/MorrowAward.h"

namespace com::varn::commerce {

namespace cache = com::varn::data::cache;
using cache::CDTimeManager;
using cache::GameCache;
using com::varn::io::RequestFactory;
using com::varn::manager::Color_;
using com::varn::manager::Utils;
using generals::ExitAwardItem;

namespace {

using com::oru::data::constText;

std::shared_ptr<messages::CDTimeResponse> awardCooldownOf(const cache::ItemPtr& item, std::uint8_t type) {
    // The kind is tested before the unchecked cast. Cooldowns of other types give null, so the
    // update methods pass over them.
    if (!item || item->GetUpdateItemType() != cache::UpdateItemType::CDTime) return nullptr;
    auto cd = static_cast<cache::CDTimeItem*>(item.get())->Response;
    return cd && cd->Type() == type ? cd : nullptr;
}

bool hasAwardOfType(std::uint8_t type) {
    return std::any_of(GameCache::awards.begin(), GameCache::awards.end(),
                       [&](const auto& a) { return a && a->Award_type() == type; });
}

}  // namespace

void AwardsViewScript::_OnAwake() {
    for (auto& cell : Awards)
        if (cell) cell->node().setActive(false);
}

void AwardsViewScript::_OnStart() {
    SceneViewer::_OnStart();
    Init(1);
    // Init() may have registered already; followCooldown() ignores a repeated request.
    if (labelAwardCd) followCooldown(true);
    setResponse(GameCache::MorrowAward);
}

void AwardsViewScript::_OnDestroy() {
    // The panel form is destroyed with the main screen's button, never through OnBack: the
    // cooldown cache must not keep calling it.
    followCooldown(false);
    SceneViewer::_OnDestroy();
}

void AwardsViewScript::OnBack() {
    if (labelAwardCd) followCooldown(false);
    SceneViewer::OnBack();
}

void AwardsViewScript::_setFocus(bool focus) {
    if (labelAwardCd) return;
    SceneViewer::_setFocus(focus);
}

// The flag pairs each registration with one removal, whatever the order of calls: _OnDestroy()
// after OnBack() does not unregister a second time.
void AwardsViewScript::followCooldown(bool on) {
    if (on == m_followsCooldown) return;
    m_followsCooldown = on;
    if (on)
        CDTimeManager::instance().regist(this);
    else
        CDTimeManager::instance().unregist(this);
}

// Rebuilds the award rows from the cache. The argument matters when there are no awards: nonzero
// puts the slide straight at its end position, zero plays the movement there.
void AwardsViewScript::Init(std::int32_t isInst) {
    platform::Node* root = itemRoot.get();
    if (!root) return;
    // Rows from an earlier call go first, so the method can be run again without doubling them.
    if (platform::ui::Grid* grid = table.get())
        for (platform::Node* child : grid->node().children()) {
            child->setActive(false);
            child->destroyNow();
        }
    if (GameCache::awards.empty()) {
        root->setActive(false);
        if (platform::tween::TweenPosition* slide = awardPos.get()) {
            if (isInst)
                slide->node().setLocalPosition(slide->to);
            else
                slide->playForward();
        }
        return;
    }
    for (const auto& award : GameCache::awards) {
        if (!award || !table) continue;
        platform::Node* made = Utils::getInst(Utils::LoadResource(prefabItem), &table->node());
        auto* row = made ? made->getComponent<AwardItemS>() : nullptr;
        if (!row) continue;
        made->setName("Award" + std::to_string(award->Award_type()));
        if (row->spriteIcon) row->spriteIcon->setSpriteName(std::to_string(award->Icon()));
        if (row->labelName) row->labelName->setText(award->Award_name().value_or(""));
        if (award->Award_type() == kCooldownAward) {
            // The row's own label becomes the one that later cooldown updates write to.
            labelAwardCd = row->labelCDTime;
            auto cd = CDTimeManager::instance().GetCDTimeResponseByType(kAwardCooldown);
            // A running cooldown shows its remaining time; a missing one, or one at 0, shows the
            // ready text.
            if (cd && cd->CdTime() > 0) {
                showCooldown(cd->CdTime(), cd->Color());
                // A cooldown that appears in a later Init() starts being followed here, as
                // _OnStart() will not run again.
                followCooldown(true);
            } else if (labelAwardCd) {
                // The text is set directly because showReady() would also message the parent to
                // add the highlight.
                labelAwardCd->setText(constText(kReadyText));
                labelAwardCd->setColor(Color_::GetColor(0, 255, 0));
            }
        }
        if (auto* button = made->getComponent<manager::UIButtonEventScript>()) {
            button->receiver = node().ref();
            button->functionName = "OnAward";
            button->keyEvent = award->Award_type();
        }
        if (auto* hook = made->getComponentInChildren<manager::mainui::IFunctionNotify>(true))
            hook->setFunctionId(award->Opration_id());
    }
    if (table) table->reposition();
}

// The key is the award type that Init() stored on the button, narrowed to one byte for the
// request, so types must fit 0 to 255.
void AwardsViewScript::OnAward(int keyEvent) { RequestFactory::SendAwardMenuRequest(static_cast<std::uint8_t>(keyEvent)); }

void AwardsViewScript::setResponse(std::shared_ptr<messages::MorrowAwardListResponse> value) {
    response = std::move(value);
    platform::tween::TweenPosition* slide = awardPos.get();
    if (!slide) return;
    if (!response) {
        slide->node().setActive(false);
        return;
    }
    slide->node().setActive(true);
    // The picks are rebuilt from the list's checked flags, so those of an earlier response do not
    // carry over.
    awardIds.clear();
    const auto& list = response->ResourceList();
    if (!list) return;
    const auto vip = cache::PropertyAsInt64(cache::PlayerManager::instance().GetProperty(cache::Property::vipLvl));
    // The player's VIP level sets how many picks are allowed. If it allows 2 and three awards
    // arrive checked, the first two in list order become picks and the third is shown unpicked.
    checkedNum = protocol::rules::items::awardMenuPicksAllowed(static_cast<std::int32_t>(vip));
    // The picks saved earlier are the picks: the next change keeps them.
    for (const auto& award : *list)
        if (award && award->IsChecked() && static_cast<std::int32_t>(awardIds.size()) < checkedNum)
            awardIds.push_back(award->Award_id());
    // The shorter of the two lengths decides: with 8 cells and 5 awards, cells 0 to 4 are filled
    // and the others stay hidden as _OnAwake() left them.
    for (std::size_t i = 0; i < Awards.size() && i < list->size(); ++i) {
        ExitAwardItem* cell = Awards[i].get();
        if (!cell) continue;
        cell->node().setActive(true);
        cell->mViewer = node().ref();
        cell->setResponse((*list)[i]);
        const bool picked = (*list)[i] && std::find(awardIds.begin(), awardIds.end(), (*list)[i]->Award_id()) != awardIds.end();
        if (cell->checkbox) {
            cell->checkbox->Set(picked, false);
            // With a single pick allowed, the boxes form one radio group under this view, so
            // checking one clears the other.
            if (checkedNum == 1) cell->checkbox->radioButtonRoot = node().ref();
        }
        cell->SetSelectionState(picked);
    }
}

void AwardsViewScript::OnActivate(bool isActivate) {
    // The message carries the new state but not the sender, so the changed box is taken from
    // UICheckbox::current and matched against the cells.
    const platform::ui::UICheckbox* box = platform::ui::UICheckbox::current;
    for (auto& ref : Awards)
        if (ExitAwardItem* cell = ref.get(); cell && box && cell->checkbox.get() == box) {
            SelectionAward(cell, isActivate);
            return;
        }
}

// Applies one box's change to the picks. With a limit of 2 and picks 4 and 7, checking 9 is
// refused: the box is cleared, a tip appears and nothing is sent. With a limit of 1 and pick 4,
// checking 9 replaces it. A limit of 0 refuses every new pick.
void AwardsViewScript::SelectionAward(ExitAwardItem* cell, bool isActivate) {
    if (!cell) return;
    const auto& award = cell->Response();
    // The boxes report their state when they start: a report that changes no pick is not sent.
    if (award && isActivate == (std::find(awardIds.begin(), awardIds.end(), award->Award_id()) != awardIds.end())) return;
    if (isActivate) {
        if (!award) return;
        if (static_cast<std::int32_t>(awardIds.size()) < checkedNum) {
            awardIds.push_back(award->Award_id());
            cell->SetSelectionState(true);
        } else if (checkedNum == 1) {
            // The list holds an element here, since its size has reached the limit of 1. If the
            // box that lost the check reports afterwards, its id is no longer among the picks and
            // the early return above drops that report.
            awardIds.front() = award->Award_id();
            for (auto& ref : Awards)
                if (ExitAwardItem* c = ref.get(); c && c->Response())
                    c->SetSelectionState(c->Response()->Award_id() == award->Award_id());
        } else {
            if (cell->checkbox) cell->checkbox->Set(false, false);
            AddViewTip2(kTipTemplate, &node(), constText(kTooManyText));
            return;
        }
    } else {
        if (award) std::erase(awardIds, award->Award_id());
        cell->SetSelectionState(false);
    }
    // The request carries the whole set of picks, not just the change.
    RequestFactory::sendExitGameRequest(awardIds, false);
    // The cached list gets the same flags, so opening the view again shows these picks without a
    // new response.
    if (GameCache::MorrowAward && GameCache::MorrowAward->ResourceList())
        for (const auto& a : *GameCache::MorrowAward->ResourceList())
            if (a) a->setIsChecked(std::find(awardIds.begin(), awardIds.end(), a->Award_id()) != awardIds.end());
}

void AwardsViewScript::showCooldown(std::int32_t cdTime, int color) {
    platform::ui::Label* label = labelAwardCd.get();
    if (!label) return;
    label->node().setActive(true);
    label->setText(Utils::GetDurationTimeString(cdTime));
    label->setColor(Color_::GetCdColor(color));
    // ActivityInfoScript handles this message; the highlight is taken away while the cooldown
    // still runs.
    if (platform::Node* parent = mParnt.get()) parent->sendMessage("CloseAwardLight");
}

void AwardsViewScript::showReady() {
    platform::ui::Label* label = labelAwardCd.get();
    if (!label) return;
    // The cooldown can end after its award has left the cache; the label is then hidden instead of
    // announcing an award that is not there.
    if (!hasAwardOfType(kCooldownAward)) {
        label->node().setActive(false);
        return;
    }
    label->node().setActive(true);
    label->setText(constText(kReadyText));
    label->setColor(Color_::GetColor(0, 255, 0));
    if (platform::Node* parent = mParnt.get()) parent->sendMessage("AddAwardLight");
}

// A removed cooldown, or an update to 0, counts as ready, and an update to 90 shows that time.
// Additions change nothing here.
void AwardsViewScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!labelAwardCd) return;
    auto cd = awardCooldownOf(item, kAwardCooldown);
    if (!cd) return;
    if (type == cache::UpdateType::Remove || (type == cache::UpdateType::Update && cd->CdTime() == 0))
        showReady();
    else if (type == cache::UpdateType::Update && cd->CdTime() > 0)
        showCooldown(cd->CdTime(), cd->Color());
}

// Treats a whole list as single updates, so an entry at 0 shows the ready text, and a list without
// this cooldown leaves the label as it is.
void AwardsViewScript::UpdateItemList(const cache::ItemListPtr& items) {
    if (!items) return;
    for (const auto& item : *items)
        if (awardCooldownOf(item, kAwardCooldown)) UpdateItem(item, cache::UpdateType::Update);
}

}  // namespace com::varn::commerce
