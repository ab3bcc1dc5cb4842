/*
 * Draws the culture screen and its attribute panel from the server's answers. Choosing a general
 * stores its record, hands it to the panel and sends operation 0; UpdateView then draws the
 * values, changes, prices and kinds of the answer and switches the buttons. Culturing and saving
 * only send requests, so new numbers arrive through UpdateView or, for the general's record,
 * through UpdateItem. The panel keeps one general card and replaces it when another general is
 * set.
 */
#include "generals/CultureView.h"

#include <algorithm>

#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "game/GeneralListItemViewScript.h"
#include "generals/PlayerGenerals.h"
#include "net/RequestFactory.h"
#include "platform/lang/Text.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/generals/Culture.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/generals/RosterRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::generals {

namespace {

namespace cache = com::varn::data::cache;
using com::varn::manager::Utils;

using com::oru::data::constText;

// Gives null both for an index past the end and for an empty reference, so a template may fill
// fewer slots than there are attributes or kinds and the callers skip the rest.
template <class C>
C* at(const std::vector<platform::ComponentRef<C>>& v, std::size_t i) {
    return i < v.size() ? v[i].get() : nullptr;
}

// Markup is set on every call, before the text, so each caller decides it anew; only the price
// lines, which begin with a colour code, turn it on.
void cultureViewSet(platform::ui::Label* label, const std::string& value, bool markup = false) {
    if (!label) return;
    label->markup = markup;
    label->setText(value);
}

void show(platform::Node* node, bool on) {
    if (node) node->setActive(on);
}

const platform::Color kRed{1, 0, 0, 1};
const platform::Color kGreen{0, 1, 0, 1};

}  // namespace

// ---- the attribute panel ----

float CultureGeneralAttributeUpdateScript::share(std::int32_t value, std::int32_t maximum) {
    // Zero or negative input gives an empty bar, and the test keeps a zero maximum out of the
    // division. Otherwise 30 of 120 gives 0.25, while 150 of 120 is held at 1.
    if (maximum < 1 || value <= 0) return 0;
    return value >= maximum ? 1.0f : static_cast<float>(static_cast<double>(value) / maximum);
}

GeneralListItemViewScript* CultureGeneralAttributeUpdateScript::selectionGeneral() const { return m_card.get(); }

// Draws the base numbers, clears the changes and then settles the card. A null general only
// empties the stored record; what was drawn stays.
void CultureGeneralAttributeUpdateScript::setResponse(GeneralPtr general) {
    response = std::move(general);
    if (!response) return;
    UpdateGeneralAttribute(response);
    cleanAttribute();
    // A card of another general is hidden, destroyed and its reference emptied, so that the block
    // below builds a new one. A card with the same id is kept and only refilled.
    if (auto* card = m_card.get(); card && card->getRobotGeneralId() != response->General_id()) {
        card->node().setActive(false);
        card->node().destroyNow();
        m_card = {};
    }
    if (!m_card && transGeneral) {
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kCardTemplate);
        if (platform::Node* made = tmpl ? Utils::getInst(tmpl, transGeneral.get()) : nullptr) {
            m_card = made->getComponentInChildren<GeneralListItemViewScript>(true);
            // With the collider off, the card in the panel only displays and takes no touches.
            if (auto* box = made->getComponentInChildren<platform::ui::BoxCollider>(true)) box->setEnabled(false);
        }
    }
    if (auto* card = m_card.get()) {
        card->setResponse(response);
        card->setIsActivateLv(true);
        card->setIsActivateName(false);
    }
}

// Leaves the bars, the changes and the stored response alone, so UpdateItem can call it while a
// rolled change is still shown.
void CultureGeneralAttributeUpdateScript::UpdateGeneralAttribute(const GeneralPtr& general) {
    if (!general) return;
    const auto& base = general->BaseProp();
    const std::array<std::int32_t, 3> values{base ? base->Power() : 0, base ? base->Skill() : 0,
                                             base ? base->Magic() : 0};
    for (std::size_t i = 0; i < values.size(); ++i) cultureViewSet(at(general_attribute, i), std::to_string(values[i]));
    // setResponse calls this before it replaces the card, so the id check keeps a new general's
    // record out of the old general's card.
    if (auto* card = m_card.get(); card && card->getRobotGeneralId() == general->General_id()) card->setResponse(general);
}

void CultureGeneralAttributeUpdateScript::cleanAttribute() {
    for (std::size_t i = 0; i < 3; ++i) {
        cultureViewSet(at(attribute_add, i), "");
        if (auto* arrow = at(attribute_sprite, i)) arrow->node().setActive(false);
    }
}

void CultureGeneralAttributeUpdateScript::UpdateAttribute(const messages::PlayerWashPointResponse& r) {
    // The first pair names its type on purpose: with three bare braced pairs the first would be
    // read as the whole inner array and the initializer would not compile.
    const std::array<std::pair<std::int32_t, std::int32_t>, 3> states{
        std::pair{r.Power(), r.MaxPower()}, {r.Skill(), r.MaxSkill()}, {r.Magic(), r.MaxMagic()}};
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto [value, maximum] = states[i];
        if (auto* bar = at(attribute_slider, i)) bar->setValue(share(value, maximum));
        cultureViewSet(at(attribute, i),
            platform::lang::formatComposite(constText(kValueTextId), {std::to_string(value), std::to_string(maximum)}));
    }
    // Stored before the pending test, so Attribute() gives the answer's changes even when nothing
    // is pending and the panel is cleared.
    const Changes changes{r.ChangePower(), r.ChangeSkill(), r.ChangeMagic()};
    attribute_data_add = changes;
    if (!protocol::rules::generals::hasPendingCultureChange(r)) {
        cleanAttribute();
        return;
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const std::int32_t change = changes[i];
        if (auto* arrow = at(attribute_sprite, i)) {
            // A change of 0 hides the arrow, but the label below still writes the gain text with
            // 0, in green.
            arrow->node().setActive(change != 0);
            if (change != 0) arrow->setSpriteName(change < 0 ? kDownSprite : kUpSprite);
        }
        if (auto* label = at(attribute_add, i)) {
            // A negative number brings its own minus sign, so -3 is written as it is, in red; 5
            // goes through the gain text, in green.
            cultureViewSet(label, change < 0 ? std::to_string(change)
                                  : platform::lang::formatComposite(constText(kGainTextId), {std::to_string(change)}));
            label->setColor(change < 0 ? kRed : kGreen);
        }
    }
}

// ---- the screen ----

void CultureViewScript::_OnStart() {
    // Kinds 2 to 4 stay hidden until an answer offers them; 0 and 1 are left as the template has
    // them.
    for (std::size_t kind = 2; kind < cultureType.size() && kind <= 4; ++kind)
        if (auto* box = cultureType[kind].get()) box->node().setActive(false);
    showButtons(true);
    m_cultureIndex = 0;
}

// The first node and the next two are never shown together: waiting hides the first and shows the
// others. Missing nodes are skipped.
void CultureViewScript::showButtons(bool waiting) {
    if (!function.empty()) show(function[0].get(), !waiting);
    for (std::size_t i = 1; i < function.size() && i <= 2; ++i) show(function[i].get(), waiting);
}

void CultureViewScript::OnActivateGeneral(GeneralPtr general) {
    if (!general) return;
    m_currentGeneral = std::move(general);
    if (auto* panel = clutrueAttribute.get()) panel->setResponse(m_currentGeneral);
    com::varn::io::RequestFactory::SendCulTure(0, m_currentGeneral->General_id(), 0);
    if (platform::Node* tip = objAttributeTip.get()) {
        platform::Vec3 p = tip->localPosition();
        // A higher specialty type puts the tip lower: type 1 gives 129 - 68 = 61, type 2 gives 129
        // - 136 = -7.
        p.y = kTipTop - kTipStep * static_cast<float>(m_currentGeneral->Specialty_type());
        tip->setLocalPosition(p);
    }
}

void CultureViewScript::UpdateView(std::shared_ptr<messages::PlayerWashPointResponse> response) {
    if (!response) return;
    if (auto* panel = clutrueAttribute.get()) panel->UpdateAttribute(*response);
    const std::string exploit = constText(kExploitCaptionTextId);
    const std::string gold = constText(kGoldCaptionTextId);
    const auto offered = protocol::rules::generals::offeredCultureKinds(*response);
    // Only the boxes of kinds 2 to 4 follow the offer, but all five captions are written. Kind 0
    // is priced in exploit, the others in gold, and a kind without a price shows 0.
    for (std::uint8_t kind = 0; kind <= 4; ++kind) {
        const std::int32_t price = protocol::rules::generals::culturePrice(*response, kind).value_or(0);
        if (kind >= 2)
            if (auto* box = at(cultureType, kind))
                box->node().setActive(std::find(offered.begin(), offered.end(), kind) != offered.end());
        cultureViewSet(at(labelCultureName, kind),
            platform::lang::formatComposite(kind == 0 ? CultureTips1 : CultureTips2,
                                            {kind == 0 ? exploit : gold, std::to_string(price)}),
            true);
    }
    showButtons(response->IsSave());
}

void CultureViewScript::OnSelectionCultureType(int key) {
    // Keys count from 1 and kinds from 0, so key 3 picks kind 2; a key outside 1 to 5 leaves the
    // choice as it was.
    if (key >= 1 && key <= 5) m_cultureIndex = static_cast<std::uint8_t>(key - 1);
}

void CultureViewScript::OnCulture(int key) {
    if (!m_currentGeneral) return;
    const std::int32_t id = m_currentGeneral->General_id();
    // Operation 1 asks for a roll of the chosen kind and 2 saves the result. Cancelling sends
    // nothing and only clears the shown changes.
    switch (key) {
    case kCulture: com::varn::io::RequestFactory::SendCulTure(1, id, m_cultureIndex); break;
    case kSave:
        // The saved values come back with the server's general update, which the cache
        // listener draws; the record is not changed ahead of it.
        com::varn::io::RequestFactory::SendCulTure(2, id, m_cultureIndex);
        showButtons(false);
        break;
    case kCancel:
        if (auto* panel = clutrueAttribute.get()) panel->cleanAttribute();
        showButtons(false);
        break;
    default: break;
    }
}

void CultureViewScript::OnGeneralAttribute() {
    if (!m_currentGeneral) return;
    auto* sm = com::varn::manager::SceneManager::Instance();
    // A scene that is not loaded or lacks the interface gives null, and the press then has no
    // further effect.
    auto* view = sm ? dynamic_cast<com::varn::manager::targets::IGeneralAttributeView*>(sm->loadScene(screens::kGeneralAttribute))
                    : nullptr;
    if (view) view->setResponse(m_currentGeneral);
}

// The picker is created under this screen's node and told which general is current.
void CultureViewScript::OnSelectionGeneral() {
    if (!m_currentGeneral) return;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kPickerTemplate);
    platform::Node* made = tmpl ? Utils::getInst(tmpl, &node()) : nullptr;
    if (auto* picker = made ? made->getComponentInChildren<MJGeneralViewScript>(true) : nullptr) {
        picker->setParentViewer(&node());
        picker->setCurrentGeneralId(m_currentGeneral->General_id());
    }
}

void CultureViewScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    // The null test must come before the item's type is read, and the type test before the
    // unchecked cast below, which relies on it.
    if (type != cache::UpdateType::Update || !m_currentGeneral || !item ||
        item->GetUpdateItemType() != cache::UpdateItemType::General)
        return;
    const auto& record = static_cast<const cache::general::GeneralItem&>(*item).Response;
    if (!record || record->General_id() != m_currentGeneral->General_id()) return;
    // The newer record replaces the held one, so an attribute screen opened later gets the current
    // values.
    m_currentGeneral = record;
    if (auto* panel = clutrueAttribute.get()) panel->UpdateGeneralAttribute(record);
}

}  // namespace com::varn::generals
