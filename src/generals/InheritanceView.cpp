/*
 * Runs the screen on which one general passes attributes to another. Side A is set from outside
 * and side B is picked from the list; each choice asks the server for a preview, whose answer
 * fills the columns of old and new values. Choosing a kind of inheritance switches between the
 * results already in that preview without asking again. Confirming sends the perform request, and
 * its answer serves only as a signal: the closing display uses the values of the last preview.
 * After that a flag blocks further choices on this screen.
 */
#include "generals/InheritanceView.h"

#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/lang/Text.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/Inheritance.h"
#include "protocol/rules/generals/RosterRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::generals {

namespace {

namespace cache = com::varn::data::cache;
using cache::general::GeneralManager;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

// These are both the request type sent and the type by which setResponse tells the answers apart.
constexpr std::uint8_t kPreview = 0;
constexpr std::uint8_t kPerformRequest = 1;

using com::oru::data::constText;

// Null when there is no scene manager, in which case callers drop their tip.
SceneManager* inheritanceViewManager() { return SceneManager::HasInstance() ? SceneManager::Instance() : nullptr; }

// Null if either the stopwatch or its label is absent, so callers test one pointer instead of two.
platform::ui::Label* labelOf(const InheritanceGeneralAttribute::LabelRef& ref) {
    auto* watch = ref.get();
    return watch ? watch->label.get() : nullptr;
}

}  // namespace

// ---- one side ----

void InheritanceGeneralAttribute::awake() {
    // Points the stopwatches of the new column at this node. FunctionName is a plain string, so it
    // has to change together with EndAttribute.
    for (auto& ref : labelGeneralAttributs_new)
        if (auto* watch = ref.get()) {
            watch->MParntEvent = node().ref();
            watch->FunctionName = "EndAttribute";
        }
}

GeneralListItemViewScript* InheritanceGeneralAttribute::selectionGeneral() const { return m_card.get(); }

void InheritanceGeneralAttribute::removeCard() {
    if (GeneralListItemViewScript* card = m_card.get()) {
        card->node().setActive(false);
        card->node().destroy();
    }
    m_card = {};
}

// An id of 0 empties the side. A different id also drops the stored response, which belongs to the
// previous general; the same id keeps it but still rebuilds the card. Both columns end up blank
// either way, so setResponse has to come afterwards.
void InheritanceGeneralAttribute::setGeneralId(std::int32_t id) {
    const bool changed = id != m_generalId;
    m_generalId = id;
    if (id == 0 || changed) {
        removeCard();
        m_general.reset();
        m_response.reset();
    }
    if (id != 0) {
        m_general = GeneralManager::instance().GetGeneralById(id);
        removeCard();
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kCardTemplate);
        platform::Node* at = transGeneral.get();
        platform::Node* made = tmpl && at ? Utils::getInst(tmpl, at) : nullptr;
        if (auto* card = made ? made->getComponentInChildren<GeneralListItemViewScript>(true) : nullptr) {
            // The card is here for display, so its collider is switched off.
            if (auto* box = card->node().getComponent<platform::ui::BoxCollider>()) box->setEnabled(false);
            card->setResponse(m_general);
            card->setIsActivateLv(false);
            card->setIsActivateSpecialty(false);
            // Kept only once the card is set up. An instance without the expected script is
            // destroyed instead, so no stray node stays under the side.
            m_card = platform::ComponentRef<GeneralListItemViewScript>(card);
        } else if (made) {
            made->destroy();
        }
    }
    clear(labelGeneralAttributs_old);
    clear(labelGeneralAttributs_new);
}

// Redraws the existing card and leaves the columns alone, unlike setGeneralId. News about another
// general is ignored.
void InheritanceGeneralAttribute::updateGeneral(const std::shared_ptr<messages::GeneralResponse>& general) {
    if (!general || general->General_id() != m_generalId) return;
    m_general = general;
    if (GeneralListItemViewScript* card = m_card.get()) card->setResponse(general);
}

void InheritanceGeneralAttribute::clear(const std::vector<LabelRef>& column) {
    for (const auto& ref : column)
        if (auto* l = labelOf(ref)) l->setText("");
}

// Writes the values at once. Missing values blank the column, and a column shorter than the table
// takes just the first rows.
void InheritanceGeneralAttribute::show(const std::vector<LabelRef>& column, const Values& values) {
    if (!values) {
        clear(column);
        return;
    }
    const std::string shown[kRows] = {std::to_string(values->Level()), std::to_string(values->Power()),
                                      std::to_string(values->Skill()), std::to_string(values->Magic()),
                                      values->Peirasmos().value_or("")};
    for (std::size_t i = 0; i < column.size() && i < kRows; ++i)
        if (auto* l = labelOf(column[i])) l->setText(shown[i]);
}

// Same rows as show, but the numbers go through the stopwatches. The last row is text, so it is
// written directly. Missing values leave the column as it is.
void InheritanceGeneralAttribute::step(const std::vector<LabelRef>& column, const Values& values) {
    if (!values) return;
    const int numbers[kRows - 1] = {values->Level(), values->Power(), values->Skill(), values->Magic()};
    for (std::size_t i = 0; i < column.size() && i < kRows; ++i) {
        auto* watch = column[i].get();
        if (!watch) continue;
        if (i < kRows - 1)
            watch->setNumberTextByData(numbers[i]);
        else if (auto* l = watch->label.get())
            l->setText(values->Peirasmos().value_or(""));
    }
}

// Null without a response, which makes show blank the column.
InheritanceGeneralAttribute::Values InheritanceGeneralAttribute::newValues(int kind) const {
    if (!m_response) return nullptr;
    return kind == InheritanceViewScript::kPerfect ? m_response->PerfectLatteInherit() : m_response->LatteInherit();
}

void InheritanceGeneralAttribute::setResponse(std::shared_ptr<messages::GeneralInheritResponse> response) {
    m_response = std::move(response);
    show(labelGeneralAttributs_old, m_response ? m_response->BeforeInherit() : nullptr);
    show(labelGeneralAttributs_new, newValues(m_inheritanceType));
}

// Without a response the kind is still stored, and the next setResponse uses it.
void InheritanceGeneralAttribute::setInheritanceType(int kind) {
    m_inheritanceType = kind;
    if (m_response) show(labelGeneralAttributs_new, newValues(kind));
}

// For the taker the two columns swap roles. With a level of 10 before and 30 after, the new column
// is given 10 and the old column 30, so the old column ends with the gained values. The other side
// does not count: it shows its remaining values at once and blanks its new column.
void InheritanceGeneralAttribute::StartInheritance(int kind) {
    if (!m_response) return;
    if (IsTaker) {
        step(labelGeneralAttributs_new, m_response->BeforeInherit());
        // This row has no count whose end could blank it through EndAttribute, so it is blanked
        // here.
        if (labelGeneralAttributs_new.size() >= kRows)
            if (auto* l = labelOf(labelGeneralAttributs_new[kRows - 1])) l->setText("");
        step(labelGeneralAttributs_old,
             kind == InheritanceViewScript::kServerRatio ? m_response->LatteInherit() : m_response->PerfectLatteInherit());
    } else {
        show(labelGeneralAttributs_old, m_response->LatteInherit());
        clear(labelGeneralAttributs_new);
    }
}

void InheritanceGeneralAttribute::EndAttribute(com::varn::manager::LabelStopwatch* label) {
    if (auto* l = label ? label->label.get() : nullptr) l->setText("");
}

// ---- the screen ----

GeneralsListScript* InheritanceViewScript::genrealList() {
    // Looked up on first use and kept; a failed lookup is tried again on the next call.
    if (!m_list) m_list = platform::ComponentRef<GeneralsListScript>(GetComponentView<GeneralsListScript>());
    return m_list.get();
}

// Switches the label's parent, so whatever else sits under that node appears and disappears with
// the text.
void InheritanceViewScript::showTip(bool on) {
    if (platform::Node* parent = labelTip ? labelTip->node().parent() : nullptr) parent->setActive(on);
}

void InheritanceViewScript::showRatio(int percent, float bar) {
    if (labelSider) labelSider->setText(platform::lang::formatComposite(constText(kRatioTextId), {std::to_string(percent)}));
    if (slider_inheritance) slider_inheritance->setValue(bar);
}

void InheritanceViewScript::setConfirm(bool enabled) {
    if (auto* b = buttonInheritance.get()) {
        b->setEnable(enabled);
        b->setState(enabled);
    }
}

// Asks for a preview of side A alone; the 0 in the second place means that no partner is chosen
// yet.
void InheritanceViewScript::setGeneralId(std::int32_t id) {
    genrealList();
    if (auto* a = iGeneralA.get()) a->setGeneralId(id);
    RequestFactory::SendInheritRequest(kPreview, id, 0, 0);
}

void InheritanceViewScript::setResponse(std::shared_ptr<messages::InheritResponse> value) {
    if (!value) return;
    if (value->Type() == kPreview)
        onPreview(value);
    else if (value->Type() == kPerformRequest)
        onResult();
}

void InheritanceViewScript::onPreview(const std::shared_ptr<messages::InheritResponse>& preview) {
    m_response = preview;
    if (const auto& a = preview->InheritGeneral())
        if (auto* side = iGeneralA.get()) side->setResponse(a);
    if (const auto& b = preview->BeInheritGeneral())
        if (auto* side = iGeneralB.get()) {
            // The order matters: setGeneralId blanks the columns and may drop the response, so the
            // values have to be set after it.
            side->setGeneralId(b->General_id());
            side->setResponse(b);
        }
    // A ratio of 0 leaves the text and bar as they were. A ratio of 60 shows 60 and fills the bar
    // to 0.6, while the other kinds show 100 and a full bar.
    if (preview->Ratio() != 0) {
        if (m_inheritanceType == kServerRatio)
            showRatio(preview->Ratio(), static_cast<float>(preview->Ratio()) / 100.0f);
        else
            showRatio(100, 1);
    }
    setConfirm(true);
}

void InheritanceViewScript::onResult() {
    // From here on OnActivateGeneral and OnIntensify return at once, so the finished display
    // cannot be changed by another choice.
    m_isHasInheritance = true;
    setConfirm(false);
    // The kind matters only to a side marked as taker.
    if (auto* a = iGeneralA.get()) a->StartInheritance(0);
    if (auto* b = iGeneralB.get()) b->StartInheritance(m_inheritanceType);
    if (auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kEffectTemplate)) Utils::getInst(tmpl, &node());
    for (auto& ref : buttonChecks)
        if (auto* box = ref.get()) box->setEnabled(false);
}

void InheritanceViewScript::OnActivateGeneral(GeneralPtr general) {
    if (m_isHasInheritance || !general) return;
    InheritanceGeneralAttribute* a = iGeneralA.get();
    InheritanceGeneralAttribute* b = iGeneralB.get();
    if (!a || !b) return;
    // A general cannot be paired with itself; choosing side A's general only hides it in the list.
    if (general->General_id() == a->GeneralId()) {
        if (GeneralsListScript* list = genrealList()) list->Hide(general);
        return;
    }
    for (auto& ref : buttonChecks)
        if (auto* box = ref.get()) box->Set(false, false);
    const auto& source = a->general();
    // The receiver may not be of higher level than the source: with a source at level 40, level 40
    // is accepted and 41 refused. If side A has no general yet, the choice is refused too.
    if (source && general->Level() <= source->Level()) {
        b->setGeneralId(general->General_id());
        showTip(false);
        RequestFactory::SendInheritRequest(kPreview, a->GeneralId(), general->General_id(), 0);
    } else {
        if (auto* sm = inheritanceViewManager()) sm->AddTips(constText(kTooHighTextId));
        showTip(true);
        // An id of 0 removes the card and values of an earlier choice.
        b->setGeneralId(0);
    }
}

// Passes a changed general on to the side that shows it; a general on neither side is ignored. An
// update of side B also hides the tip.
void InheritanceViewScript::UpdateGeneral(std::shared_ptr<cache::general::GeneralItem> item) {
    if (!item || !item->Response) return;
    const GeneralPtr& general = item->Response;
    if (auto* a = iGeneralA.get(); a && general->General_id() == a->GeneralId()) {
        a->updateGeneral(general);
    } else if (auto* b = iGeneralB.get(); b && general->General_id() == b->GeneralId()) {
        b->updateGeneral(general);
        showTip(false);
    }
}

// One handler for both the confirm button and the kind boxes, told apart by keyEvent.
void InheritanceViewScript::OnIntensify(int keyEvent) {
    if (m_isHasInheritance) return;
    if (keyEvent == kPerform) {
        // Empty as long as no valid kind has been chosen; the player then gets a tip and nothing
        // is sent.
        const auto inheritType = protocol::rules::generals::inheritTypeForKind(m_inheritanceType);
        if (!inheritType) {
            if (auto* sm = inheritanceViewManager()) sm->AddTips(constText(kNoKindTextId));
            return;
        }
        // A preview is needed; the request names the sides as they stand.
        if (!m_response || !iGeneralA || !iGeneralB) return;
        RequestFactory::SendInheritRequest(kPerformRequest, iGeneralA->GeneralId(), iGeneralB->GeneralId(), *inheritType);
        return;
    }
    // Unknown events and a repeated choice of the current kind change nothing.
    if ((keyEvent != kServerRatio && keyEvent != kPerfect) || keyEvent == m_inheritanceType) return;
    m_inheritanceType = keyEvent;
    if (keyEvent == kServerRatio) {
        if (m_response) showRatio(m_response->Ratio(), static_cast<float>(m_response->Ratio()) / 100.0f);
    } else {
        showRatio(100, 1);
    }
    // Only side B is told, and it redraws its new column from the preview it already holds.
    if (m_response)
        if (auto* b = iGeneralB.get()) b->setInheritanceType(keyEvent);
}

}  // namespace com::varn::generals
