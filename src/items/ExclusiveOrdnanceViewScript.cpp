/*
 * Shows one exclusive ordnance and plays its training. OnOperation sends the requests, and
 * setExclusiveResponse handles the replies by type: Trained lights fires and switches buttons,
 * Collected sends the fires to the experience bar, Preview shows an ordnance with only the
 * activation button. After a collect, named timers carry the work on: StartFireMove launches the
 * fires, the first to land starts OrdnanceExpUpdate, and its last tick calls SetOrdnance, which
 * adopts tempOrdnance. The slots in fireList and fireKinds, lastMultiple and lockKeyOperation tie
 * these steps together.
 */
#include "items/ExclusiveOrdnanceViewScript.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/RuleManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "protocol/items/OrdnanceBag.h"
#include "protocol/items/OrdnanceOperation.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/items/OrdnanceRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::items {

namespace {

constexpr std::uint8_t kExclusiveContainer = 2;

using com::oru::data::constText;

// Tolerates null because callers pass the template's button references unchecked.
void show(manager::UIButtonEventScript* b, bool on) {
    if (b) b->node().setActive(on);
}
void look(manager::UIButtonEventScript* b, bool active) {
    if (b) b->setState(active);
}
// Opening and closing the highlight must use the same id, so both take it from here.
int highlightId() { return screens::kExclusiveOrdnanceViewScript * 1000 + ExclusiveOrdnanceViewScript::kHighlightOffset; }

}  // namespace

// A kind of -1 marks an empty slot. The children of transFires give the slot positions and are
// collected now, because CreateFire later adds the fires under the same parent. Sorting by name
// fixes which child is which slot; names compare as text, so "10" comes before "2".
void ExclusiveOrdnanceViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    fireKinds.fill(-1);
    fires.clear();
    if (platform::Node* parent = transFires.get()) {
        std::vector<platform::Node*> children;
        for (std::size_t i = 0; i < parent->childCount(); ++i) children.push_back(parent->child(i));
        std::sort(children.begin(), children.end(),
                  [](const platform::Node* a, const platform::Node* b) { return a->name() < b->name(); });
        for (platform::Node* c : children) fires.push_back(c->ref());
    }
}

void ExclusiveOrdnanceViewScript::_OnStart() {
    SceneViewer::_OnStart();
    if (labelOrdnanceTip) labelOrdnanceTip->setText(data::rule::RuleManager::instance().generalOndnanceTip);
}

// Null without an ordnance or without its detail. The pointer belongs to oResponse, so fetch it
// again after oResponse changes.
const messages::OrdnanceDetailResponse* ExclusiveOrdnanceViewScript::detail() const {
    return oResponse ? oResponse->OrdnanceDetail().get() : nullptr;
}

// Share of the bar that is filled: 30 of 120 gives 0.25, and experience above the target stays at
// 1.
float ExclusiveOrdnanceViewScript::progress(std::int32_t exp, std::int32_t upgradeExp) {
    // An ordnance without a next level (no experience to reach) shows a full bar.
    if (upgradeExp <= 0) return 1.0f;
    return std::clamp(static_cast<float>(exp) / static_cast<float>(upgradeExp), 0.0f, 1.0f);
}

// Builds one text from all attributes; line breaks have to come from the format text, as none are
// added here. A key without a known name still shows its value, and an absent or empty map leaves
// the label as it was.
void ExclusiveOrdnanceViewScript::showAttributes(const messages::OrdnanceDetailResponse& d) {
    if (!labelOrdnanceAttribute || !d.AttributeMap() || d.AttributeMap()->empty()) return;
    const auto& names = data::cache::GameCache::PropertiesNameMapping();
    std::string lines;
    for (const auto& [key, value] : *d.AttributeMap()) {
        auto name = names.find(key);
        lines += platform::lang::formatComposite(constText(kAttributeTextId),
                                                 {name != names.end() ? name->second : "", std::to_string(value)});
    }
    labelOrdnanceAttribute->setText(lines);
}

// Only the first general in the list is used. The next-level figure is always updated, the current
// one only when asked; an empty list leaves both alone.
void ExclusiveOrdnanceViewScript::showGeneral(const messages::OrdnanceDetailResponse& d, bool current) {
    if (!d.Exclusive_general() || d.Exclusive_general()->empty()) return;
    auto general = data::cache::general::GeneralManager::instance().GetGeneralById(d.Exclusive_general()->front());
    if (soliderNext) soliderNext->setResponse(general);
    if (current && soliderCurrent) soliderCurrent->setResponse(general);
}

// Makes the given ordnance the shown one. Null clears oResponse but leaves the labels standing.
// The pointer is taken by value, so a caller may pass oResponse itself, as the Trained branch
// does. With setBar false the slider stays where the collect run left it.
void ExclusiveOrdnanceViewScript::SetOrdnanceBagResponse(OrdnancePtr ordnance, bool setBar, bool askServer) {
    oResponse = std::move(ordnance);
    if (!oResponse) return;
    const messages::OrdnanceDetailResponse* d = detail();
    const std::int32_t upgradeExp = d ? d->Upgrade_exp() : 0;
    if (labelOrdnanceLv)
        labelOrdnanceLv->setText(platform::lang::formatComposite(
            constText(kLevelTextId),
            {std::to_string(d ? d->Level() : 0),
             platform::lang::formatComposite(constText(kProgressTextId),
                                             {std::to_string(oResponse->Exp()), std::to_string(upgradeExp)})}));
    if (setBar && sliderExp) sliderExp->setValue(progress(oResponse->Exp(), upgradeExp));
    if (d) {
        if (labelOrdnanceLAttribute) labelOrdnanceLAttribute->setText(d->Description().value_or(""));
        if (labelTitle) labelTitle->setText(d->Name().value_or(""));
        if (spriteOrdnanceIcon) spriteOrdnanceIcon->setSpriteName(std::to_string(d->IconId()));
        showAttributes(*d);
        showGeneral(*d, true);
    }
    if (askServer)
        io::RequestFactory::SendPlayerOrdnanceRequest(11, 0, oResponse->InstanceId(), 0, 0, false, kExclusiveContainer,
                                                      oResponse->GeneralId());
}

// Holds the state after a collect until the bar has run. The Collected branch measures the run
// from oResponse to this one, so it must be set before that reply for the bar to move.
void ExclusiveOrdnanceViewScript::setTempOrdnanceResponse(OrdnancePtr value) {
    // Only the shown ordnance's new state: another item's must not run this bar.
    if (!value || (oResponse && value->InstanceId() != oResponse->InstanceId())) return;
    tempOrdnance = std::move(value);
}

void ExclusiveOrdnanceViewScript::setExclusiveResponse(TrainPtr value) {
    if (!value) return;
    const auto& r = *value;
    if (r.__isset.effects && soliderCurrent) soliderCurrent->setGeneralEffectType(r.Effects());
    if (r.__isset.next_effects && soliderNext) soliderNext->setGeneralEffectType(r.Next_effects());
    if (r.__isset.next_effects_name && labelOrdnanceLvInfo) labelOrdnanceLvInfo->setText(r.Next_effects_name().value_or(""));
    if (const auto& d = r.OrdnanceDetail()) showGeneral(*d, r.Type() != Preview);

    if (r.Type() == Trained) {
        // Kept because the Collected branch takes the length of the bar's run from this reply's
        // Multiple.
        response = value;
        const int multiple = r.Multiple();
        if (multiple >= 1) {
            show(buttonFanBei.get(), true);
            show(buttonLingQu.get(), true);
            look(buttonFanBei.get(), r.Double_num() != 0);
            auto* sm = manager::SceneManager::Instance();
            if (r.Double_num() != 0) {
                if (sm && buttonFanBei) sm->createHighLight(highlightId(), &buttonFanBei->node(), 1, 0, 0);
            } else {
                manager::SceneManager::closeHightLight(highlightId());
            }
            show(buttonPaiYang.get(), false);
        } else {
            show(buttonFanBei.get(), false);
            show(buttonLingQu.get(), false);
            show(buttonActivity.get(), false);
            show(buttonPaiYang.get(), true);
            look(buttonPaiYang.get(), r.Train_num() != 0);
            if (labelAddExp) labelAddExp->setText("");
        }
        // Starting from no fires, SetFire lays out the whole row. When the multiple has grown,
        // only the marks from lastMultiple on are added: with eight slots, going from 8 to 10
        // marks gives k = 8 and 9, so slots 0 and 1 are replaced by kind 1. Back at 0, all slots
        // are cleared.
        if (lastMultiple == 0 && multiple >= 1) {
            SetFire(multiple);
        } else if (lastMultiple != 0 && multiple >= 1) {
            const int marks = ::protocol::rules::items::trainingFireMarks(multiple);
            for (int k = lastMultiple; k < marks; ++k) CreateFire(k / kFires, k % kFires);
        } else if (lastMultiple != 0 && multiple == 0) {
            for (int slot = 0; slot < kFires; ++slot) DelFire(slot);
        }
        // Only the detail is replaced; experience, instance and owner stay those of the kept
        // record. Without a record an empty one is made to carry the detail.
        if (r.OrdnanceDetail()) {
            if (!oResponse) oResponse = std::make_shared<messages::OrdnanceBagResponse>();
            oResponse->setOrdnanceDetail(r.OrdnanceDetail());
            SetOrdnanceBagResponse(oResponse, true, false);
        }
        // Must come after the fire branches, which compare the old value with the new one.
        lastMultiple = multiple;
        if (labelAddExp)
            labelAddExp->setText(r.Exp() >= 1 ? platform::lang::formatComposite(constText(kGainTextId),
                                                                                {std::to_string(r.Exp()), std::to_string(multiple)})
                                              : "");
        if (labelGold) labelGold->setText(platform::lang::formatComposite(constText(kGoldTextId), {std::to_string(r.Gold())}));
        if (labelPeiYangNum)
            labelPeiYangNum->setText(platform::lang::formatComposite(constText(kTrainsTextId), {std::to_string(r.Train_num())}));
        if (r.Train_num() == 0) look(buttonPaiYang.get(), false);
        // The reply releases the keys early. The pending timer is cancelled too, or it could end
        // the lock of a later operation too soon.
        lockKeyOperation = false;
        cancelInvoke("UnLockKey");
        return;
    }

    if (r.Type() == Collected) {
        const int trained = response ? response->Multiple() : 0;
        // Makes the next training reply lay out its fires from the start through SetFire.
        lastMultiple = 0;
        maxFire = 0;
        // Each collect runs its own bar: without a new state the bar stands still.
        ordnanceLvDifference = 0;
        ordnanceTime = 0;
        fireCount = 0;
        if (tempOrdnance && oResponse) {
            // Length of the run in ticks, growing with the collected multiple and capped at 100.
            const float t = std::min(static_cast<float>(trained) * static_cast<float>(kFireEvery / kTick), 100.0f);
            const auto* now = detail();
            const auto* next = tempOrdnance->OrdnanceDetail().get();
            const float shownLevel = now ? now->Level() : 0;
            const float newLevel = next ? next->Level() : shownLevel;
            const float from = progress(oResponse->Exp(), now ? now->Upgrade_exp() : 0);
            const float to = progress(tempOrdnance->Exp(), next ? next->Upgrade_exp() : 0);
            if (t > 0) {
                // Bar movement per tick, counting a whole level as 1. From level 3 at 0.8 to level
                // 4 at 0.3 the way is 1 + 0.3 - 0.8 = 0.5, so over 10 ticks the bar moves 0.05
                // each time, passing 1 once.
                ordnanceLvDifference = ((newLevel - shownLevel) + to - from) / t;
                ordnanceTime = t;
            }
        }
        // Drops a repeat left from an earlier collect, then launches the first fire at once
        // instead of after a full interval.
        cancelInvoke("StartFireMove");
        StartFireMove();
        invokeRepeating("StartFireMove", kFireEvery, kFireEvery);
        return;
    }

    if (r.Type() == Preview) {
        if (const auto& d = r.OrdnanceDetail()) {
            if (soliderCurrent) soliderCurrent->setResponse(nullptr);
            // Remembered for key 3 of OnOperation, whose request names the general and no ordnance
            // instance.
            if (d->Exclusive_general() && !d->Exclusive_general()->empty()) generalId = d->Exclusive_general()->front();
            showGeneral(*d, true);
            if (labelTitle) labelTitle->setText(d->Name().value_or(""));
            showAttributes(*d);
            if (labelOrdnanceLAttribute) labelOrdnanceLAttribute->setText(d->Description().value_or(""));
        }
        show(buttonFanBei.get(), false);
        show(buttonLingQu.get(), false);
        show(buttonPaiYang.get(), false);
        show(buttonActivity.get(), true);
    }
}

// Ignores keys while locked. Only key 2, the collect, sets the lock, since its fires and bar run
// must finish before the next operation. Ids are 0 when no ordnance is shown.
void ExclusiveOrdnanceViewScript::OnOperation(int key) {
    if (lockKeyOperation) return;
    const auto* d = detail();
    const std::int32_t instance = d ? d->InstanceId() : 0;
    const std::int32_t owner = oResponse ? oResponse->GeneralId() : 0;
    switch (key) {
    case 1:
        io::RequestFactory::SendPlayerOrdnanceRequest(13, 0, instance, 0, 0, false, kExclusiveContainer, owner);
        break;
    case 2:
        lockKeyOperation = true;
        io::RequestFactory::SendPlayerOrdnanceRequest(12, 0, instance, 0, 0, false, kExclusiveContainer, owner);
        if (platform::tween::Tweener* flash = taOrdn.get()) {
            // The receiver and callback are set before playing, so that the end of the forward run
            // reaches EndOrdnance, which plays the flash back.
            flash->eventReceiver = node().ref();
            flash->callWhenFinished = "EndOrdnance";
            flash->playForward();
        }
        cancelInvoke("UnLockKey");
        // Unlocks even if no reply comes. A Trained reply cancels this timer, and SetOrdnance
        // replaces it with its own.
        invoke("UnLockKey", kKeyLock);
        break;
    case 3:
        io::RequestFactory::SendPlayerOrdnanceRequest(10, 0, 0, 0, 0, false, 0, generalId);
        break;
    default:
        break;
    }
}

void ExclusiveOrdnanceViewScript::EndOrdnance() {
    if (platform::tween::Tweener* flash = taOrdn.get(); flash && flash->direction()) {
        // Cleared first so that the end of the reverse run does not call back here.
        flash->callWhenFinished.clear();
        flash->playReverse();
    }
}

// Spreads the marks over eight slots, the strongest kinds first. Up to 8 marks are all kind 0;
// each mark above 8 turns a slot into kind 1, and each above 16 into kind 2. So 5 marks give 5
// weak fires, 10 give 2 middle and 6 weak, and 20 give 4 strong and 4 middle.
void ExclusiveOrdnanceViewScript::SetFire(int multiple) {
    const int m = ::protocol::rules::items::trainingFireMarks(multiple);
    const int strong = std::max(m - 16, 0);
    const int middle = m <= 16 ? std::max(m - 8, 0) : std::max(8 - strong, 0);
    const int weak = m <= 8 ? m : 8 - strong - middle;
    int slot = 0;
    for (int i = 0; i < strong; ++i) CreateFire(2, slot++);
    for (int i = 0; i < middle; ++i) CreateFire(1, slot++);
    for (int i = 0; i < weak; ++i) CreateFire(0, slot++);
}

// Empties the slot before making the new fire, so a stronger kind replaces the weaker one, and a
// missing template leaves the slot empty. A slot without a position node puts its fire at the
// parent's origin.
void ExclusiveOrdnanceViewScript::CreateFire(int type, int slot) {
    if (slot < 0 || slot >= kFires || type < 0 || type > 2) return;
    DelFire(slot);
    platform::Node* parent = transFires.get();
    if (!parent) return;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kFireTemplate + type);
    const auto at = static_cast<std::size_t>(slot);
    const platform::Vec3 position = at < fires.size() && fires[at] ? fires[at]->localPosition() : platform::Vec3{};
    platform::Node* fire = tmpl ? manager::Utils::getInst(tmpl, parent, position) : nullptr;
    if (!fire) {
        platform::Log::warning("exclusive ordnance: no fire template " + std::to_string(kFireTemplate + type));
        return;
    }
    fireList[at] = fire->ref();
    fireKinds[at] = type;
}

// Clears the reference and the kind together, which keeps both arrays in step; an empty slot is
// accepted.
void ExclusiveOrdnanceViewScript::DelFire(int slot) {
    if (slot < 0 || slot >= kFires) return;
    const auto at = static_cast<std::size_t>(slot);
    if (platform::Node* fire = fireList[at].get()) fire->destroy();
    fireList[at] = {};
    fireKinds[at] = -1;
}

std::array<int, ExclusiveOrdnanceViewScript::kFires> ExclusiveOrdnanceViewScript::fireTypes() const { return fireKinds; }

// Launches one fire per call, lowest filled slot first, and stops its own repeat once no slot
// holds a fire.
void ExclusiveOrdnanceViewScript::StartFireMove() {
    for (std::size_t i = 0; i < fireList.size(); ++i) {
        platform::Node* fire = fireList[i].get();
        if (!fire) continue;
        // Fires are children of transFires, so its position is taken off the target's: a target at
        // x 300 and a parent at x 100 give x 200.
        const platform::Vec3 to = transExp && transFires ? transExp->localPosition() - transFires->localPosition()
                                                         : platform::Vec3{};
        auto& tween = platform::tween::beginTween<platform::tween::TweenPosition>(*fire, kFireFlight, to);
        // The callback holds references rather than raw pointers, since the screen or the fire may
        // be gone when the flight ends.
        platform::ComponentRef<ExclusiveOrdnanceViewScript> self(this);
        platform::NodeRef flying = fire->ref();
        tween.onFinished = [self, flying](platform::tween::Tweener&) {
            if (auto* me = self.get()) me->RemoveBState(flying.get());
        };
        // The slot is emptied at launch, so the next call takes the next fire and DelFire cannot
        // destroy one in flight.
        fireList[i] = {};
        fireKinds[i] = -1;
        ++maxFire;
        return;
    }
    cancelInvoke("StartFireMove");
}

void ExclusiveOrdnanceViewScript::RemoveBState(platform::Node* fire) {
    if (fire) fire->destroy();
    // Several fires land during one collect, but only the first starts the bar. fireCount stays 1
    // until SetOrdnance or a new collect resets it.
    if (fireCount != 0) return;
    fireCount = 1;
    cancelInvoke("OrdnanceExpUpdate");
    OrdnanceExpUpdate();
    invokeRepeating("OrdnanceExpUpdate", kTick, kTick);
}

// One tick of the bar. On reaching 1 it starts again from 0. ordnanceTime counts the ticks left,
// so a run of 10 ends on the tenth call, and a run of 0 on the first.
void ExclusiveOrdnanceViewScript::OrdnanceExpUpdate() {
    if (sliderExp) {
        float v = sliderExp->value() + ordnanceLvDifference;
        if (v >= 1) v = 0;  // a level passed
        sliderExp->setValue(v);
    }
    ordnanceTime -= 1;
    if (ordnanceTime > 0) return;
    cancelInvoke("OrdnanceExpUpdate");
    SetOrdnance();
}

// Ends a collect: brings back the training button, takes over the new state without moving the bar
// or asking the server, and removes fires not yet launched. The keys open again only after a
// further delay, which replaces the timer set by OnOperation.
void ExclusiveOrdnanceViewScript::SetOrdnance() {
    if (labelAddExp) labelAddExp->setText("");
    show(buttonFanBei.get(), false);
    show(buttonLingQu.get(), false);
    show(buttonPaiYang.get(), true);
    if (tempOrdnance) {
        OrdnancePtr next = std::move(tempOrdnance);
        tempOrdnance.reset();
        SetOrdnanceBagResponse(std::move(next), false, false);
    }
    fireCount = 0;
    for (int slot = 0; slot < kFires; ++slot) DelFire(slot);
    cancelInvoke("UnLockKey");
    invoke("UnLockKey", kUnlockAfterCollect);
}

void ExclusiveOrdnanceViewScript::OnBack() {
    // The highlight is held by the scene manager under its id, so it is closed before the screen
    // is left.
    manager::SceneManager::closeHightLight(highlightId());
    SceneViewer::OnBack();
}

}  // namespace com::varn::items
