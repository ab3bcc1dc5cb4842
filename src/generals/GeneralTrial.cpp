/*
 * Draws one general's trial stages, buttons and card, and plays the move to the next stage. Init
 * draws from response and may run again at any time, reusing the stage items it finds. When
 * UpdateItem gets a record with another stage id, it parks the record in tempGeneral, and timers
 * lead through advanceStep, moveStep and moveEnded, which makes it the new response and calls
 * Init. While tempGeneral is set an advance is under way: OnSpurt sends no request, and picking
 * another general cancels the timers.
 */
#include "generals/GeneralTrial.h"

#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "framework/EventHander.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "game/GeneralListItemViewScript.h"
#include "net/RequestFactory.h"
#include "platform/lang/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/account/GeneralRecordRules.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setPlayerText;

namespace cache = com::varn::data::cache;
using com::oru::core::EventFunType;
using com::oru::core::EventHander;
using com::varn::manager::Utils;

const platform::Color kYellow{1, 1, 0, 1};
const platform::Color kGeneralTrialWhite{1, 1, 1, 1};

using com::oru::data::constText;

void setActive(const platform::ComponentRef<com::varn::manager::UIButtonEventScript>& button, bool active) {
    if (auto* b = button.get()) b->node().setActive(active);
}

// A value below 1 gives an empty string, so a stage that adds nothing clears its label rather than
// showing a zero; 250 is put into the text as "250".
std::string amount(int textId, int value) {
    return value >= 1 ? platform::lang::formatComposite(constText(textId), {std::to_string(value)}) : std::string();
}

}  // namespace

// ---- a stage ----

int ShiLianItemScript::effectTemplate(int stageId) {
    // C++ keeps the sign of the dividend in %, so the count is added and the remainder taken
    // again: id 7 gives 2 and template 40053, id -1 gives -1, then 4 and 40055.
    return kEffectTemplateBase + ((stageId % kEffectCount) + kEffectCount) % kEffectCount;
}

// The cast holds because setMParne is the one place that fills m_parent, and it takes only this
// type.
ShiLianViewScript* ShiLianItemScript::MParne() const { return static_cast<ShiLianViewScript*>(m_parent.get()); }

void ShiLianItemScript::setMParne(ShiLianViewScript* value) { m_parent = value; }

void ShiLianItemScript::SetShiLianInfo(const std::string& name, int addHp, int shilianType, bool current,
                                       ShiLianViewScript* mp, int addHp1) {
    setPlayerText(labelName.get(), name);
    const platform::Color& colour = current ? kYellow : kGeneralTrialWhite;
    if (labelName) labelName->setColor(colour);
    if (labelAddHp) labelAddHp->setColor(colour);
    setPlayerText(labelAddHp.get(), amount(kAddHpTextId, addHp));
    setPlayerText(labelAddHp1.get(), amount(kAddSkillTextId, addHp1));
    // The effect is rebuilt only when the stage id changes. An item drawn as next holds 9999; the
    // advance passes, say, 3 and it gets effect 40054, then Init passes 3 again and leaves that
    // effect in place.
    if (shilianType == kNextStage || shilianType != shiLianType) {
        if (platform::Node* old = m_effect.get()) old->destroyNow();
        m_effect = {};
        if (shilianType != kNextStage) {
            auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(effectTemplate(shilianType));
            if (platform::Node* made = tmpl ? Utils::getInst(tmpl, &node()) : nullptr) m_effect = made->ref();
        }
    }
    // Stored after the comparison above, which needs the previous id; UpdateItem later reads it to
    // tell a new stage from a plain refresh.
    shiLianType = shilianType;
    setMParne(mp);
    isCurrent = current;
}

// ---- the screen ----

GeneralListItemViewScript* ShiLianViewScript::selectionGeneral() const { return m_selectionGeneral.get(); }

void ShiLianViewScript::_OnEable() {
    SceneViewer::_OnEable();
    // Handlers already registered stay through a disable, since _OnDisable does nothing, so
    // enabling again must not add a second pair.
    if (!m_events.empty()) return;
    for (const char* event : {EventFunType::PackageCloseOtherWnd, EventFunType::IntensifyCloseOtherWnd}) {
        platform::ComponentRef<ShiLianViewScript> self(this);
        const int id = EventHander::RegisterVoidFun(event, [self] {
            if (auto* screen = self.get()) screen->OnBack();
        });
        m_events.emplace_back(event, id);
    }
}

void ShiLianViewScript::_OnStart() {
    Init();
    cache::PlayerManager::instance().Regist(cache::Property::feat, this, true);
}

void ShiLianViewScript::_OnDestroy() {
    cache::PlayerManager::instance().Unregist(cache::Property::feat, this);
    unregistUpdateListener();
    for (const auto& [event, id] : m_events) EventHander::RemoveVoidFun(event, id);
    m_events.clear();
}

void ShiLianViewScript::setResponse(GeneralPtr general) {
    if (!general) return;
    // A fresh record of the same general leaves a running advance alone; only another id drops it.
    if (!response || response->General_id() != general->General_id()) dropPendingAdvance();
    response = std::move(general);
    Init();
}

void ShiLianViewScript::OnActivateGeneral(GeneralPtr general) { setResponse(std::move(general)); }

// Another general was picked: an advance under way belongs to the previous one and is
// dropped with its stages, so the screen can take trials again at once.
void ShiLianViewScript::dropPendingAdvance() {
    if (!tempGeneral) return;
    tempGeneral = nullptr;
    // Which step is waiting isn't known here, so all three are cancelled by the names they were
    // given in invoke; a leftover one would act on the next general's items.
    cancelInvoke("advance");
    cancelInvoke("move");
    cancelInvoke("dropCurrent");
    if (platform::Node* effect = m_advanceEffect.get()) effect->destroyNow();
    m_advanceEffect = {};
    dropItem(m_currentS);
    dropItem(m_nextS);
}

void ShiLianViewScript::dropItem(platform::ComponentRef<ShiLianItemScript>& item) {
    if (ShiLianItemScript* s = item.get()) s->node().destroyNow();
    item = {};
}

// Returns null when the parent, template, instance or script is missing, so callers test the ref
// before drawing. A place with no anchor keeps the position the instance came with.
ShiLianItemScript* ShiLianViewScript::makeItem(std::size_t place) {
    platform::Node* parent = ShiLianParnt.get();
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kStageTemplate);
    if (!parent || !tmpl) return nullptr;
    platform::Node* made = Utils::getInst(tmpl, parent);
    if (!made) return nullptr;
    if (place < transShiLian.size())
        if (platform::Node* anchor = transShiLian[place].get()) made->setLocalPosition(anchor->localPosition());
    auto* item = made->getComponentInChildren<ShiLianItemScript>(true);
    if (!item) made->destroyNow();
    return item;
}

void ShiLianViewScript::Init() {
    if (!response) return;
    if (const auto& p = response->GeneralPeirasmos()) {
        setActive(buttonShiLian, p->IsUpgrade());
        setActive(buttonUpgrade, !p->IsUpgrade());
        if (::protocol::rules::account::trialShowsReachedStage(*p)) {
            // An item that has just moved in from the next place is reused, so its effect isn't
            // built again.
            if (!m_currentS) m_currentS = makeItem(0);
            if (auto* s = m_currentS.get())
                s->SetShiLianInfo(p->Peirasmos_name().value_or(""), p->Add_hp(), p->Peirasmos_id(), true, this,
                                  p->Total_skillAttack());
        } else {
            dropItem(m_currentS);
        }
        if (::protocol::rules::account::trialShowsNextStage(*p)) {
            if (!m_nextS) m_nextS = makeItem(1);
            if (auto* s = m_nextS.get())
                s->SetShiLianInfo(p->Next_peirasmos_name().value_or(""), p->Next_add_hp(), ShiLianItemScript::kNextStage,
                                  false, this, p->Next_add_skillAttack());
        } else {
            dropItem(m_nextS);
            // Runs after the two buttons were set from IsUpgrade above and overrides that: with no
            // next stage, neither button shows.
            setActive(buttonShiLian, false);
            setActive(buttonUpgrade, false);
        }
        setPlayerText(labelShiLianInfo.get(), std::to_string(p->Consume_feat()));
        m_shown = p;
    }

    // A card for another general is replaced, not refilled; clearing the ref makes the block below
    // build the new one.
    if (auto* card = m_selectionGeneral.get(); card && card->getRobotGeneralId() != response->General_id()) {
        card->node().setActive(false);
        card->node().destroyNow();
        m_selectionGeneral = {};
    }
    if (!m_selectionGeneral) {
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kCardTemplate);
        platform::Node* made = tmpl && transGeneral ? Utils::getInst(tmpl, transGeneral.get()) : nullptr;
        if (made) {
            m_selectionGeneral = made->getComponentInChildren<GeneralListItemViewScript>(true);
            if (auto* box = made->getComponentInChildren<platform::ui::BoxCollider>(true)) box->setEnabled(false);
        }
    }
    if (auto* card = m_selectionGeneral.get()) {
        card->setResponse(response);
        card->setIsActivateLv(true);
        card->setIsActivateName(false);
        card->setIsActivateSpecialty(false);
    }
}

void ShiLianViewScript::OnSpurt(int keyEvent) {
    auto* sm = com::varn::manager::SceneManager::Instance();
    if (keyEvent > 2) {
        if (sm) sm->loadScene(screens::kTouZiViewScript);
        return;
    }
    // The dice game stays open to the player during an advance, since this test comes after the
    // key test.
    if (tempGeneral || !response) return;
    const auto& p = response->GeneralPeirasmos();
    const std::int32_t feat = cache::PropertyAsInt32(cache::PlayerManager::instance().GetProperty(cache::Property::feat));
    // Exactly enough passes: with a cost of 50, 50 feat sends the request, while 49 highlights the
    // button and opens the dialog. Without a trial record the request goes out with no cost check.
    if (p && feat < p->Consume_feat()) {
        if (sm) sm->createHighLight(kGetFeatHighLight, buttonGetFeat.get(), 1, 0, kHighLightSeconds);
        com::varn::manager::dialog::DialogManager::instance().OpenConfirmDialog(constText(kFeatShortTextId));
        return;
    }
    com::varn::io::RequestFactory::GetPlayerEmbattleRequest(response->General_id(), 0, 2);
}

void ShiLianViewScript::OnGetFeat() {
    if (auto* sm = com::varn::manager::SceneManager::Instance()) sm->loadScene(screens::kTouZiViewScript);
}

void ShiLianViewScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (type != cache::UpdateType::Add && type != cache::UpdateType::Update) return;
    // The static_cast below is valid only for an item of the General type, so this test has to
    // come first.
    if (!item || item->GetUpdateItemType() != cache::UpdateItemType::General || !response) return;
    const auto& record = static_cast<const cache::general::GeneralItem&>(*item).Response;
    if (!record || record->General_id() != response->General_id()) return;
    const auto& p = record->GeneralPeirasmos();
    if (platform::Node* upgrade = GeneralShiLian.get()) upgrade->setActive(!(p && p->IsUpgrade()));
    if (tempGeneral) {
        // A later record during the advance: the move's end draws it.
        tempGeneral = record;
        return;
    }
    auto* current = m_currentS.get();
    // With stage 4 on show, a record with 4 is redrawn at once and one with 5 starts the advance;
    // with no current item, a record that has a trial also starts it.
    if (!p || (current && current->ShiLianType() == p->Peirasmos_id())) {
        response = record;
        Init();
        return;
    }
    tempGeneral = record;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kAdvanceEffectTemplate);
    if (platform::Node* made = tmpl && ShiLianParnt ? Utils::getInst(tmpl, ShiLianParnt.get()) : nullptr) {
        m_advanceEffect = made->ref();
        // 0.8 + 1.0 + 0.4 = 2.2 seconds, the length of the whole advance, so the effect lasts
        // until the move ends.
        made->destroyAfter(kAdvanceDelay + kMoveDelay + kMoveSeconds);
    }
    invoke("advance", kAdvanceDelay, [this] { advanceStep(); });
}

void ShiLianViewScript::advanceStep() {
    if (!tempGeneral || !response || tempGeneral->General_id() != response->General_id()) return;
    const auto& p = tempGeneral->GeneralPeirasmos();
    if (!p) return;
    if (!m_nextS) m_nextS = makeItem(1);
    // Drawn as not current, so it stays white until Init colours it, but with its real stage id,
    // so it gets its effect before it moves.
    if (auto* s = m_nextS.get())
        s->SetShiLianInfo(p->Peirasmos_name().value_or(""), p->Add_hp(), p->Peirasmos_id(), false, this,
                          m_shown ? m_shown->Next_add_skillAttack() : 0);
    invoke("move", kMoveDelay, [this] { moveStep(); });
}

void ShiLianViewScript::moveStep() {
    ShiLianItemScript* moving = m_nextS.get();
    if (!moving || moving->node().getComponentExact<platform::tween::TweenPosition>()) return;
    platform::Vec3 to = moving->node().localPosition();
    if (!transShiLian.empty())
        if (platform::Node* anchor = transShiLian[0].get()) to = anchor->localPosition();
    auto& tween = platform::tween::beginTween<platform::tween::TweenPosition>(moving->node(), kMoveSeconds, to);
    tween.onFinished = [this](platform::tween::Tweener& t) { moveEnded(t); };
    // Counted from the start of the move: the old stage goes after 0.05 of the 0.4 seconds, before
    // the new one arrives.
    invoke("dropCurrent", kDestroyCurrentDelay, [this] { dropItem(m_currentS); });
}

void ShiLianViewScript::moveEnded(platform::tween::Tweener& tween) {
    tween.destroy();
    // The handover comes before the reset, or the moved item would be lost; Init then finds it as
    // the current stage with its effect.
    m_currentS = m_nextS;
    m_nextS = {};
    if (!tempGeneral) return;
    m_nextS = makeItem(1);
    if (auto* s = m_nextS.get()) s->node().setName("nextS");
    response = std::move(tempGeneral);
    tempGeneral = nullptr;
    Init();
}

void ShiLianViewScript::UpdateItemList(const cache::ItemListPtr& items) {
    if (!response || !items) return;
    for (const auto& item : *items) {
        if (!item || item->GetUpdateItemType() != cache::UpdateItemType::General) continue;
        const auto& record = static_cast<const cache::general::GeneralItem&>(*item).Response;
        if (record && record->General_id() == response->General_id()) {
            // Compares pointers, not ids: another record object ends a running advance and jumps
            // straight to the new state, while the very same object leaves it alone.
            if (record != response) dropPendingAdvance();
            response = record;
            Init();
            return;
        }
    }
}

void ShiLianViewScript::UpdatePlayerProperty(cache::Property p, const cache::PropertyValue& value) {
    if (p != cache::Property::feat) return;
    // labelGold shows the feat amount, despite its name. It is read as 64 bits here, while OnSpurt
    // compares 32.
    setPlayerText(labelGold.get(), std::to_string(cache::PropertyAsInt64(&value)));
}

}  // namespace com::varn::generals
