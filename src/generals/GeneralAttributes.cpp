/*
 * Shows one general in an attribute panel and keeps it current while the panel is enabled. A
 * record comes in through setGeneralAttribute or, as a cache update, through UpdateItem; both end
 * in Init, which rewrites the panel's widgets from that record. The attribute screen passes its
 * general to the panel and reads it back from there, so the recruit and inheritance buttons act on
 * what the panel holds. The list screen builds a row of cards and feeds the checked card's general
 * into the same path. The panel is reused from one general to the next, so absent values are
 * written as 0, empty or hidden.
 */
#include "generals/GeneralAttributes.h"

#include "framework/targets/GeneralsTargets.h"

#include "game/TacticsWidgets.h"

#include <string_view>

#include "data/cache/GeneralManager.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralWidgets.h"
#include "generals/GeneralAttributeNumber.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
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
using cache::general::GeneralAttributeType;
using cache::general::GeneralItem;
using cache::general::GeneralManager;
using com::varn::manager::Utils;

// Colour channels run from 0 to 1, so 235 of 255 is written as a quotient. The first pair is for
// culture progress, the second for the inheritance requirement.
const platform::Color kFullColor{1, 235.0f / 255, 4.0f / 255, 1};
const platform::Color kWhite{1, 1, 1, 1};
const platform::Color kInheritMet{0.5f, 1, 0.5f, 1};
const platform::Color kInheritAhead{1, 0.36f, 0.31f, 1};

using com::oru::data::constText;

// Replaces the whole label text, unlike setLabelValue, which keeps the wording around an "&". A
// null label is skipped because the template fields are optional.
void setNumber(platform::ui::Label* label, std::int64_t value) {
    if (label) label->setText(std::to_string(value));
}

// Fraction for a slider: 30 of 120 gives 0.25. A maximum below 1 gives 0, which also avoids
// dividing by zero. The result is not clamped, so 150 of 100 gives 1.5.
float ratio(std::int64_t current, std::int64_t maximum) {
    return maximum < 1 ? 0.0f : static_cast<float>(static_cast<double>(current) / static_cast<double>(maximum));
}

// Sets both the full and the not-full look on each call, because the same widgets may have shown a
// finished attribute for the general before.
void markFull(platform::ui::Label* progress, platform::Node* marker, std::int64_t current, std::int64_t maximum) {
    const bool full = ::protocol::rules::account::potentialLimitReached(current, maximum);
    if (marker) marker->setActive(full);
    if (progress) progress->setColor(full ? kFullColor : kWhite);
}

}  // namespace

void GeneralAttributesScript::setLabelValue(platform::ui::Label* label, const std::string& value) {
    if (!label) return;
    // This refers to the label's own text, so the result is built in a separate string and set
    // once after the loop. With the value 7, "a&b&" becomes "a7b7"; an "&" inside the value is not
    // expanded again.
    const std::string& tmpl = label->text;
    if (tmpl.empty() || tmpl.find('&') == std::string::npos) {
        label->setText(value);
        return;
    }
    std::string out;
    for (char c : tmpl) {
        if (c == '&')
            out += value;
        else
            out += c;
    }
    label->setText(out);
}

// An onEnable that comes before start does nothing, so start raises the flag first and then makes
// the registration itself.
void GeneralAttributesScript::start() {
    m_started = true;
    onEnable();
}

// The panel follows the cache while it is shown, also after its screen comes back from memory.
void GeneralAttributesScript::onEnable() {
    // Registers once at most: a second call while registered returns here, which keeps regist and
    // unregist in pairs.
    if (!m_started || m_registered) return;
    GeneralManager::instance().regist(this);
    m_registered = true;
}

void GeneralAttributesScript::onDisable() {
    if (!m_registered) return;
    GeneralManager::instance().unregist(this);
    m_registered = false;
}

// A null general is stored but leaves the widgets as they are. Init dereferences the record
// without a check, so this test is what protects it.
void GeneralAttributesScript::setGeneralAttribute(GeneralPtr general) {
    response = std::move(general);
    if (response) Init();
}

void GeneralAttributesScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    // The item type must be tested before the cast below, since static_cast does not check that
    // the item really is a GeneralItem.
    if (type != cache::UpdateType::Update || !item || item->GetUpdateItemType() != cache::UpdateItemType::General) return;
    const auto& record = static_cast<GeneralItem&>(*item).Response;
    // Generals are matched by id and not by pointer, as an update may bring a new record object.
    // While general 7 is shown, a record for general 9 is ignored and one for general 7 refills
    // the panel.
    if (response && record && response->General_id() != record->General_id()) return;
    setGeneralAttribute(record);
}

// Null until Init has placed a card under transGeneralHead.
GeneralListItemViewScript* GeneralAttributesScript::generalHead() const {
    platform::Node* head = m_generalHead.get();
    return head ? head->getComponentInChildren<GeneralListItemViewScript>(true) : nullptr;
}

GeneralStar* GeneralAttributesScript::starRow() const {
    platform::Node* row = m_starRow.get();
    return row ? row->getComponentInChildren<GeneralStar>(true) : nullptr;
}

// Types count from 1 and the table from 0: type 1 reads OT[0], type 10 reads OT[9], and type 11
// logs a warning and gives null. The pointer refers into OT, so it holds only while that vector is
// unchanged.
const std::string* GeneralAttributesScript::attackSprite(std::uint8_t type) const {
    if (type < 1 || type > OT.size()) {
        platform::Log::warning("general attributes: no sprite for attack type " + std::to_string(type));
        return nullptr;
    }
    return &OT[type - 1];
}

// Needs a non-null response. It runs again for each new record, so nodes it creates are kept and
// reused while texts, colours and visibility are set afresh.
void GeneralAttributesScript::Init() {
    const auto& g = *response;
    // Looked up once and kept; a text already in the field is used instead.
    if (S_Templete1.empty()) S_Templete1 = constText(kProgressTextId);

    if (platform::Node* at = transGeneralHead.get()) {
        // The card is made once per panel. isBigHead is read only here, so it has to be set before
        // the first general arrives. If no card could be made, the next Init tries again.
        if (!m_generalHead) {
            auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(isBigHead ? kLargeCardTemplate : kCardTemplate);
            if (platform::Node* made = tmpl ? Utils::getInst(tmpl, at) : nullptr) m_generalHead = made->ref();
        }
        if (GeneralListItemViewScript* card = generalHead()) {
            card->setResponse(response);
            // The card is only a portrait here, so its collider is switched off and it takes no
            // touches of its own.
            if (auto* collider = card->node().getComponent<platform::ui::BoxCollider>()) collider->setEnabled(false);
        }
    }

    if (labelName) {
        setPlayerText(labelName.get(), g.Name().value_or(""));
        labelName->setColor(com::varn::manager::Color_::GetTraitColor(g.General_type()));
    }
    setLabelValue(labelLv.get(), platform::lang::formatComposite(constText(kLevelTextId), {std::to_string(g.Level())}));
    setLabelValue(labelBZ.get(), g.Category().value_or(""));
    // Either block may be missing from a record. The numbers taken from it then read 0 instead of
    // keeping those of the general before.
    const auto* adv = g.AdvProp().get();
    const auto* base = g.BaseProp().get();
    setNumber(labelBL.get(), adv ? adv->MaxHp() : 0);
    setLabelValue(labelSkill.get(), g.TacticsName().value_or(""));
    setPlayerText(labelSkillDesc.get(), g.Tactics_intro().value_or(""));
    if (auto* tactics = tacticsViewer.get()) tactics->setResponse(response);
    setNumber(labelWL.get(), base ? base->Power() : 0);
    setNumber(labelJJ.get(), base ? base->Skill() : 0);
    setNumber(labelZM.get(), base ? base->Magic() : 0);
    const std::int64_t maxPower = base ? base->PowerPotential() : 0;
    const std::int64_t maxSkill = base ? base->SkillPotential() : 0;
    const std::int64_t maxMagic = base ? base->MagicPotential() : 0;
    setNumber(labelMaxAddWL.get(), maxPower);
    setNumber(labelMaxAddJJ.get(), maxSkill);
    setNumber(labelMaxAddZM.get(), maxMagic);

    // The maxima above come from the record, while the current culture values come from the
    // generals cache, where a missing attribute counts as 0.
    const std::int64_t power = generalAttributeNumber(g, GeneralAttributeType::powerPotential);
    const std::int64_t skill = generalAttributeNumber(g, GeneralAttributeType::skillPotential);
    const std::int64_t magic = generalAttributeNumber(g, GeneralAttributeType::magicPotential);
    // The current value is argument 0 of the format text and the maximum argument 1; swapping them
    // would reverse the display.
    auto progress = [&](platform::ui::Label* label, std::int64_t current, std::int64_t maximum) {
        if (label) label->setText(platform::lang::formatComposite(S_Templete1, {std::to_string(current), std::to_string(maximum)}));
    };
    progress(labelAddWL.get(), power, maxPower);
    progress(labelAddZM.get(), magic, maxMagic);
    progress(labelAddJJ.get(), skill, maxSkill);
    markFull(labelAddWL.get(), labelAddWLFull.get(), power, maxPower);
    markFull(labelAddJJ.get(), labelAddJJFull.get(), skill, maxSkill);
    // The order power, skill, magic has to match sliderAttribute. The loop stops at the shorter of
    // the two, so a template with fewer sliders still works.
    const std::array<float, 3> bars{ratio(power, maxPower), ratio(skill, maxSkill), ratio(magic, maxMagic)};
    for (std::size_t i = 0; i < sliderAttribute.size() && i < bars.size(); ++i)
        if (auto* s = sliderAttribute[i].get()) s->setValue(bars[i]);
    markFull(labelAddZM.get(), labelAddZMFull.get(), magic, maxMagic);

    setNumber(labelPTAttack.get(), adv ? adv->PhysicsAttack() : 0);
    setNumber(labelPTDefend.get(), adv ? adv->PhysicsDefense() : 0);
    setNumber(labelZFAttack.get(), adv ? adv->SkillAttack() : 0);
    setNumber(labelZFDefend.get(), adv ? adv->SkillDefense() : 0);
    setNumber(labelCLAttack.get(), adv ? adv->MagicAttack() : 0);
    setNumber(labelCLDefend.get(), adv ? adv->MagicDefense() : 0);
    setNumber(labelBJLevel.get(), adv ? adv->CriticalHitRate() : 0);
    setNumber(labelRXLevel.get(), adv ? adv->TenacityRate() : 0);
    setNumber(labelSBLevel.get(), adv ? adv->EviteRate() : 0);
    setNumber(labelMZLevel.get(), adv ? adv->HitRate() : 0);
    setNumber(labelGDLevel.get(), adv ? adv->TurnBackRate() : 0);
    setNumber(labelPJLevel.get(), adv ? adv->DestroyRate() : 0);
    setPlayerText(labelDesc.get(), g.General_intro().value_or(""));
    // These two go through setLabelValue, so a template text with an "&" keeps its wording around
    // the number.
    setLabelValue(labelZL.get(), std::to_string(g.General_fighting_capacity()));
    setLabelValue(labelXG.get(), std::to_string(adv ? adv->Initiative() : 0));

    if (spriteIcon) Utils::ChangeGeneralSpriteIcon(*spriteIcon, std::to_string(g.Icon()));

    // Type 0 means no attack type and hides the icon quietly; a type outside the table hides it
    // too, but with a warning. This icon reads Attack_type2, the enemy icon below reads
    // Attack_type.
    if (spriteSkillMe) {
        const std::string* sprite = g.Attack_type2() != 0 ? attackSprite(g.Attack_type2()) : nullptr;
        spriteSkillMe->node().setActive(sprite != nullptr);
        if (sprite) spriteSkillMe->setSpriteName(*sprite);
    }
    // The arrow is shown and hidden together with the enemy icon, so the pair is handled only when
    // the template has both.
    if (spriteSkillEnemy && spriteArrow) {
        const std::string* sprite = g.Attack_type() != 0 ? attackSprite(g.Attack_type()) : nullptr;
        spriteSkillEnemy->node().setActive(sprite != nullptr);
        spriteArrow->node().setActive(sprite != nullptr);
        if (sprite) spriteSkillEnemy->setSpriteName(*sprite);
    }

    if (labelSpecialty) {
        const std::string specialty = g.Specialty().value_or("");
        // The label's parent is switched, so whatever surrounds the text disappears with it when
        // there is no specialty.
        if (platform::Node* badge = labelSpecialty->node().parent()) badge->setActive(!specialty.empty());
        setPlayerText(labelSpecialty.get(), specialty);
    }

    // One star row per panel, shown for a general with stars and hidden for one without.
    if (platform::Node* at = generalStarOffset.get()) {
        // The row is not built until a general with at least one star appears; later generals
        // reuse it.
        if (g.Star_lvl() >= 1 && !m_starRow) {
            auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kStarTemplate);
            if (platform::Node* made = tmpl ? Utils::getInst(tmpl, at) : nullptr) m_starRow = made->ref();
        }
        if (platform::Node* row = m_starRow.get()) {
            row->setActive(g.Star_lvl() >= 1);
            if (GeneralStar* stars = starRow(); stars && g.Star_lvl() >= 1) stars->setStar(g.Star_lvl());
        }
    }
}

// Asks the panel instead of keeping a copy, so a record that the panel took from a cache update is
// returned here as well.
GeneralAttributeViewScript::GeneralPtr GeneralAttributeViewScript::Response() const {
    return attributes ? attributes->GeneralAttribute() : nullptr;
}

// Fills the panel first, then decides on the inheritance button. The button is shown only if the
// cache knows the general's instance id; for null or a general of someone else it is hidden and
// the level fields keep their earlier values.
void GeneralAttributeViewScript::setResponse(GeneralPtr general) {
    if (attributes) attributes->setGeneralAttribute(general);
    if (!buttonInheritance) return;
    const bool own = general && GeneralManager::instance().GetGeneralByInstanceId(general->General_instance_id()) != nullptr;
    buttonInheritance->node().setActive(own);
    if (!own) return;
    inheritanceLv = cache::PropertyAsInt32(cache::PlayerManager::instance().GetProperty(cache::Property::inherit_level));
    // The required level itself is enough: with 50 required, level 50 passes and level 49 does
    // not.
    isCanChuanCheng = general->Level() >= inheritanceLv;
    if (labelButton) {
        labelButton->setText(platform::lang::formatComposite(constText(kInheritLevelTextId), {std::to_string(inheritanceLv)}));
        // The requirement reads as met (green) or still ahead (red) for the general shown.
        labelButton->color = isCanChuanCheng ? kInheritMet : kInheritAhead;
    }
    buttonInheritance->setState(isCanChuanCheng);
}

// Closes right after sending, without waiting for an answer. With no general shown the request
// carries id 0.
void GeneralAttributeViewScript::OnRecruit() {
    const GeneralPtr general = Response();
    com::varn::io::RequestFactory::GetGeneralsOperation(general ? general->General_id() : 0, true);
    OnBack();
}

// Relies on isCanChuanCheng and inheritanceLv as the last setResponse left them. The general is
// held in a local pointer because it is still needed after OnBack has closed this screen.
void GeneralAttributeViewScript::ChuanCheng() {
    const GeneralPtr general = Response();
    if (!general) return;
    auto* sm = com::varn::manager::SceneManager::Instance();
    if (!isCanChuanCheng) {
        if (sm) sm->AddTips(platform::lang::formatComposite(constText(kInheritTipTextId), {std::to_string(inheritanceLv)}));
        return;
    }
    OnBack();
    if (!sm) return;
    sm->loadScene(screens::kInheritanceViewScript);
    // The viewer is fetched after loadScene and passed the general's id. If it does not implement
    // the interface, the screen opens without one.
    if (auto* view = dynamic_cast<com::varn::manager::targets::IInheritanceViewScript*>(
            sm->getSceneViewer(screens::kInheritanceViewScript)))
        view->setGeneralId(general->General_id());
}

// Replaces the whole row. The old cards are destroyed first, so a null list leaves the row empty;
// the panel itself is not cleared.
void GeneralListAttributeViewScript::setgenerals(
    std::shared_ptr<std::vector<std::shared_ptr<com::varn::messages::GeneralResponse>>> value) {
    for (auto& c : m_gLs)
        if (c) c->node().destroyNow();
    m_gLs.clear();
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(GeneralAttributesScript::kLargeCardTemplate);
    if (!value || !tmpl) return;
    // The first non-null general gets the checked card: for null, A, B that is A.
    bool first = true;
    for (const auto& g : *value) {
        if (!g) continue;
        if (auto* card = Inst(g, tmpl, first)) m_gLs.emplace_back(card);
        first = false;
    }
    // Runs once after the loop, when all the cards are in the grid.
    if (grid) grid->reposition();
}

GeneralListItemViewScript* GeneralListAttributeViewScript::Inst(const GeneralPtr& general,
                                                                const std::shared_ptr<const platform::res::Template>& gO,
                                                                bool isCheck) {
    if (!grid) return nullptr;
    platform::Node* obj = Utils::getInst(gO, &grid->node());
    if (!obj) return nullptr;
    auto* card = obj->getComponentInChildren<GeneralListItemViewScript>(true);
    // A template without the card component gets one added, so the caller receives a card whenever
    // the node could be made.
    if (!card) card = &obj->addComponent<GeneralListItemViewScript>();
    card->setEventReceiver(&node());
    // This must equal the name registered in TK_MESSAGES, since the card reaches the screen by
    // message name.
    card->setFunctionName("OnSelectionGeneral");
    card->setResponse(general);
    card->setShowSpecialty(false);
    card->setSkipDragSelf(true);
    if (auto* box = card->checkBox()) {
        box->eventReceiver = card->node().ref();
        // All cards share this screen's node as radio root, which makes them one group with a
        // single choice. Set comes last, when the receiver, the function name and the general are
        // already in place.
        box->radioButtonRoot = node().ref();
        box->Set(isCheck, true);
    }
    return card;
}

// Uses the inherited setResponse, so the inheritance button is updated along with the panel.
void GeneralListAttributeViewScript::OnSelectionGeneral(GeneralPtr general) { setResponse(std::move(general)); }

}  // namespace com::varn::generals
