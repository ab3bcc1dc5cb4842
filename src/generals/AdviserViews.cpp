/*
 * Runs the adviser list, the learning screen and the skill details from the server's responses.
 * The list screen asks for the advisers when it wakes; its setResponse then rebuilds the icons and
 * selects one, and setCurrent fills the name, description, skills and button from that icon's
 * response. The button either sends a fight request or opens the learning screen, which gets the
 * same response object and lists its conditions. Rows are made from templates, and the old ones
 * are removed before new ones are built. Null responses, missing template parts and failed
 * template loads are tolerated throughout.
 */
#include "generals/AdviserViews.h"

#include <limits>

#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UICenter.h"
#include "game/FunctionManager.h"
#include "game/FunctionNotify.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "protocol/generals/Adviser.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/generals/AdviserRules.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace rules = protocol::rules::generals;
using manager::SceneManager;
using manager::Utils;

namespace {

using com::varn::manager::setText;

// The first argument of sendArmyAdviserRequest: the list request passes 0 as the id, the other two
// pass the adviser's id.
constexpr std::uint8_t kListType = 0;
constexpr std::uint8_t kLearnType = 1;
constexpr std::uint8_t kFightType = 2;
// These are values of an adviser's State(). A condition has a State() of its own, where 1 means
// met, so these names must not be used for it.
constexpr std::uint8_t kNotObtained = 0;
constexpr std::uint8_t kObtained = 1;
constexpr std::uint8_t kFighting = 2;
constexpr int kShortenFrom = 9999;

// What an adviser's icon says of his state, by state; a state beyond them says nothing.
std::string stateText(std::uint8_t state) {
    switch (state) {
        case kNotObtained: return "未获得";
        case kObtained: return "已获得";
        case kFighting: return "出战中";
        default: return "";
    }
}


// Greys a sprite through its atlas's twin; a sprite drawn without an atlas keeps its colours.
void showGrey(platform::ui::Sprite& sprite, bool grey) { Utils::ChangeSpriteGrayAtlas(sprite, grey); }

// Hides the node before destroying it, so it is already inactive when the caller goes on to build
// and lay out new rows. Null is accepted because the row lists hold references that may be empty.
void removeNode(platform::Node* n) {
    if (!n) return;
    n->setActive(false);
    n->destroy();
}

// A copy of the template under the parent, with the component T it carries.
template <class T>
T* makeRow(const std::string& templatePath, platform::Node* parent) {
    // Returns null for an empty path, a null parent or a failed load. Callers leave their loop on
    // null, since the next row would use the same path and parent.
    if (templatePath.empty() || !parent) return nullptr;
    auto tmpl = Utils::LoadResource(templatePath);
    return tmpl ? Utils::getInst<T>(tmpl, parent) : nullptr;
}

// The server's find target in its checked form: integers only, the first a screen of the
// screen table or a feature of the function table; none otherwise.
std::optional<std::vector<std::int32_t>> knownTarget(const std::string& findMap) {
    auto parts = rules::findTargetParts(findMap);
    // Only the first number is looked up; the others are passed on as parsed. The test of parts
    // comes first because front() needs a parsed list.
    if (!parts || !com::varn::data::function::FunctionManager::instance().isKnownTarget(parts->front())) return std::nullopt;
    return parts;
}

// Springs the icon grid's scroll panel so that the icon stands in the middle of the clip, kept
// inside the grid's bounds. The bounded place is found by an instant centring, which keeps the
// panel to the grid's real extent wherever its first row starts; the panel then springs there.
void centreOn(platform::Node& icon) {
    auto* sv = icon.findInParents<platform::ui::ScrollView>(std::numeric_limits<int>::max());
    const platform::ui::Panel* panel = sv ? sv->panel() : nullptr;
    if (!panel) return;
    // A grid that fits its clip stays where its first row starts.
    const platform::ui::Bounds content = sv->bounds(), clip = panel->clipBounds();
    // An axis needs no scrolling if its scale is 0 or its content fits the clip, and the panel
    // stays put only if both axes pass. With scale (1, 0), content 500 wide in a 600 clip returns
    // here; 900 wide goes on.
    if ((sv->scale.x == 0 || content.width() <= clip.width()) && (sv->scale.y == 0 || content.height() <= clip.height())) return;
    const platform::Vec3 from = sv->node().localPosition();
    manager::UICenter::Recenter(&icon, false, true);
    const platform::Vec3 to = sv->node().localPosition();
    // Undoes the instant centring so that the move is seen as a spring. If from.x is 0 and to.x is
    // -240, this shifts by 240 back to 0, and springTo then travels to -240.
    sv->moveRelative(from - to);
    sv->springTo(to, manager::UICenter::springStrength);
}

}  // namespace

// ---- icon ------------------------------------------------------------------------------

void Adviser4Item::setParent(Adviser4View* parent) { m_parent = platform::ComponentRef<Adviser4View>(parent); }

// Null is stored but leaves the icon's look as it was. Otherwise every part is set both ways, grey
// or not and tag on or off, so a repeated call leaves nothing from the former state.
void Adviser4Item::setResponse(std::shared_ptr<messages::ArmyAdviserResponse> value) {
    response = std::move(value);
    if (!response) return;
    iconId = response->IconID();
    if (spriteIcon) {
        spriteIcon->setSpriteName(std::to_string(iconId));
        // An adviser without his picture is named on his icon.
        spriteIcon->setCaption(response->Name().value_or(""));
        showGrey(*spriteIcon, response->State() == kNotObtained);
    }
    if (spriteUseTag) spriteUseTag->node().setActive(response->State() == kFighting);
    if (labelState) labelState->setText(stateText(response->State()));
    // The id is worked out now and captured by value, so the delayed call uses the adviser of this
    // response even if another has been set since. An existing FunctionNotify is reused, so a
    // second response does not add another.
    const std::int32_t functionId = response->Id() + kNotifyBase;
    invoke("AddNotify", kNotifyDelay, [this, functionId] {
        auto* hook = node().getComponent<manager::guide::FunctionNotify>();
        if (!hook) hook = &node().addComponent<manager::guide::FunctionNotify>();
        hook->setFunctionId(functionId);
    });
}

void Adviser4Item::OnActivate(bool) {
    if (Adviser4View* parent = Parent()) parent->setCurrent(this);
}

// ---- skill row -------------------------------------------------------------------------

void AdviserSkillItem::setResponse(std::shared_ptr<messages::ArmyAdviserSkillResponse> value) {
    response = std::move(value);
    if (!response) return;
    if (spriteIcon) {
        spriteIcon->setSpriteName(std::to_string(response->Icon()));
        spriteIcon->node().setActive(true);
    }
    if (labelName) {
        labelName->setText(response->Name().value_or(""));
        labelName->node().setActive(true);
    }
    if (labelDesc) {
        labelDesc->setText(response->Description().value_or(""));
        labelDesc->node().setActive(true);
    }
    // The collider is enabled only once the row has a skill, since OnInfomation has nothing to
    // open without one.
    if (auto* box = node().getComponent<platform::ui::BoxCollider>()) box->setEnabled(true);
}

void AdviserSkillItem::OnInfomation() {
    SceneManager* sm = SceneManager::Live();
    if (!sm || !response) return;
    if (auto* info = sm->loadScene<AdviserSkillInfomationView>(screens::kAdviserSkillInfomationView))
        info->setResponse(response);
}

// ---- list screen -----------------------------------------------------------------------

void Adviser4View::_OnAwake() {
    SceneViewer::_OnAwake();
    com::varn::io::RequestFactory::sendArmyAdviserRequest(kListType, 0);
}

// The current selection points at one of these icons, so it is reset together with them.
void Adviser4View::clearItems() {
    for (auto& item : items) removeNode(item ? &item->node() : nullptr);
    items.clear();
    mCurr = {};
}

void Adviser4View::clearSkills() {
    for (auto& skill : skills) removeNode(skill ? &skill->node() : nullptr);
    skills.clear();
}

void Adviser4View::setResponse(std::shared_ptr<messages::ArmyAdviserListResponse> value) {
    response = std::move(value);
    // Clearing comes before the null test, so a null response leaves an empty grid.
    clearItems();
    if (!response) return;
    // Null entries are dropped first so that an index into advisers is also an index into items. A
    // list of A, null, B gives advisers A, B, and index 1 means B in both.
    std::vector<std::shared_ptr<messages::ArmyAdviserResponse>> advisers;
    if (const auto& list = response->ArmyAdviserList())
        for (const auto& adviser : *list)
            if (adviser) advisers.push_back(adviser);
    platform::Node* parent = gridSkillList ? &gridSkillList->node() : nullptr;
    for (const auto& adviser : advisers) {
        auto* item = makeRow<Adviser4Item>(itemTemplate, parent);
        // Stopping, rather than skipping, keeps items a leading part of advisers with matching
        // indices. The selection below is still checked against items.size(), because items may be
        // the shorter list.
        if (!item) break;
        item->node().setName("Adviser" + std::to_string(items.size()));
        // All icons share the grid's node as their radio root, which makes them one group with a
        // single choice. The parent can't be null here, as makeRow would have returned null.
        if (auto* box = item->node().getComponent<platform::ui::UICheckbox>()) box->radioButtonRoot = parent->ref();
        item->setParent(this);
        item->setResponse(adviser);
        items.emplace_back(item);
    }
    // The layout must be done before centreOn, which works from the icon's position.
    if (gridSkillList) gridSkillList->reposition();
    const auto first = rules::initialAdviserSelection(advisers);
    if (!first || *first >= items.size() || !items[*first]) return;
    Adviser4Item* chosen = items[*first].get();
    if (auto* box = chosen->node().getComponent<platform::ui::UICheckbox>()) box->setChecked(true);
    // Called directly so that the details are filled even if the icon carries no checkbox.
    setCurrent(chosen);
    centreOn(chosen->node());
}

// Selects an icon and rebuilds everything that depends on it. The old skill rows go first, so an
// icon without a response leaves no skills of the former one.
void Adviser4View::setCurrent(Adviser4Item* item) {
    mCurr = platform::ComponentRef<Adviser4Item>(item);
    clearSkills();
    // The conditional yields a shared pointer of its own, which the const reference keeps alive to
    // the end of the function.
    const auto& adviser = item ? item->Response() : nullptr;
    if (!adviser) return;
    setText(labelSkillName, adviser->Name().value_or(""));
    setText(labelSkillATDesc, adviser->Description().value_or(""));
    // The first skill belongs to the adviser's own card; the rows list the others.
    if (const auto& list = adviser->SkillList()) {
        platform::Node* parent = gridDT ? &gridDT->node() : nullptr;
        // A list of four skills gives three rows, Skill0 to Skill2; an empty list or a single
        // skill gives none.
        for (std::size_t i = 1; i < list->size(); ++i) {
            if (!(*list)[i]) continue;
            auto* row = makeRow<AdviserSkillItem>(skillTemplate, parent);
            if (!row) break;
            row->node().setName("Skill" + std::to_string(skills.size()));
            row->setResponse((*list)[i]);
            skills.emplace_back(row);
        }
    }
    if (gridDT) gridDT->reposition();
    if (!btnUse) return;
    auto& texts = com::oru::data::ConstDict::Instance();
    // An adviser already fighting has no action, so the button is hidden. The other two known
    // states show it again, as an earlier selection may have hidden it; an unknown state leaves it
    // unchanged.
    switch (adviser->State()) {
        case kFighting:
            btnUse->node().setActive(false);
            break;
        case kObtained:
            btnUse->node().setActive(true);
            if (btnUse->labelButtonName) btnUse->labelButtonName->setText(texts.Get(kFightTextId));
            break;
        case kNotObtained:
            btnUse->node().setActive(true);
            if (btnUse->labelButtonName) btnUse->labelButtonName->setText(texts.Get(kLearnTextId));
            break;
        default:
            break;
    }
}

void Adviser4View::OnFunction(int keyEvent) {
    if (keyEvent != kActionKey) return;
    Adviser4Item* current = Current();
    const auto& adviser = current ? current->Response() : nullptr;
    if (!adviser) return;
    // Every state but kObtained leads to the learning screen; for kFighting, setCurrent has hidden
    // the button. The fight request changes nothing on the screen by itself.
    if (adviser->State() == kObtained) {
        com::varn::io::RequestFactory::sendArmyAdviserRequest(kFightType, adviser->Id());
        return;
    }
    SceneManager* sm = SceneManager::Live();
    if (auto* learn = sm ? sm->loadScene<Adviser4LearnView>(screens::kAdviser4LearnView) : nullptr)
        learn->setResponse(adviser);
}

// ---- condition row ---------------------------------------------------------------------

void AdviserConditionItem::setParentView(Adviser4LearnView* view) {
    m_parent = platform::ComponentRef<Adviser4LearnView>(view);
}

void AdviserConditionItem::setResponse(std::shared_ptr<messages::ArmyAdviserConditionResponse> value) {
    response = std::move(value);
    if (!response) return;
    std::string text = response->Name().value_or("");
    // A Number of 0 or less leaves the name standing alone.
    if (response->Number() > 0) text += Utils::GetValString(response->Number(), kShortenFrom);
    setText(label, text);
    // A met condition shows the mark and hides the button. An unmet one swaps them only if it
    // offers a known target; otherwise both nodes stay as they were.
    if (response->State() == 1) {
        if (platform::Node* ok = goOk.get()) ok->setActive(true);
        if (platform::Node* find = goButton.get()) find->setActive(false);
    } else if (response->State() == 0 && rules::conditionOffersFind(*response)) {
        // A target the client does not know never gets the button.
        const bool known = knownTarget(*response->FindMap()).has_value();
        if (known) {
            if (platform::Node* ok = goOk.get()) ok->setActive(false);
            if (platform::Node* find = goButton.get()) find->setActive(true);
        }
    }
}

void AdviserConditionItem::OnFind() {
    // The target is taken from the response and checked again here, so following it doesn't depend
    // on how the button was shown.
    const auto findMap = response ? rules::conditionFindTarget(*response) : std::nullopt;
    if (!findMap) return;
    const auto parts = knownTarget(*findMap);
    if (!parts) {
        platform::Log::warning("adviser condition: target not followed: " + *findMap);
        return;
    }
    SceneManager* sm = SceneManager::Live();
    if (!sm) return;
    // The target goes on in its checked form: integers only, joined again by "#".
    std::string target;
    // The separator is added only when something is already in the string: 5 and 12 give "5", then
    // "5#12".
    for (std::int32_t part : *parts) target += (target.empty() ? "" : "#") + std::to_string(part);
    sm->GetTaskGuide(target);
    sm->RemoveScene(screens::kAdviser4View);
    // This row belongs to the learning screen, so that screen is removed last and no member is
    // read afterwards.
    sm->RemoveScene(screens::kAdviser4LearnView);
}

// ---- learning screen -------------------------------------------------------------------

void Adviser4LearnView::setResponse(std::shared_ptr<messages::ArmyAdviserResponse> value) {
    response = std::move(value);
    // The old conditions go before the null test, so a null response leaves no rows behind.
    for (auto& row : conditions) removeNode(row ? &row->node() : nullptr);
    conditions.clear();
    if (!response) return;
    setText(labelName, response->Name().value_or(""));
    if (const auto& list = response->ConditionList()) {
        platform::Node* parent = tableCondition ? &tableCondition->node() : nullptr;
        for (const auto& condition : *list) {
            if (!condition) continue;
            auto* row = makeRow<AdviserConditionItem>(conditionTemplate, parent);
            if (!row) break;
            row->node().setName("Condition" + std::to_string(conditions.size()));
            row->setParentView(this);
            row->setResponse(condition);
            conditions.emplace_back(row);
        }
        if (tableCondition) tableCondition->reposition();
    }
    if (!btnLearn) return;
    const bool met = rules::adviserCanLearn(*response);
    // The button's key and caption are chosen by the same test, so one button either learns or
    // closes, and OnFunction tells the two apart by the key alone.
    btnLearn->keyEvent = met ? kLearnKey : kCloseKey;
    if (btnLearn->labelButtonName)
        btnLearn->labelButtonName->setText(com::oru::data::ConstDict::Instance().Get(met ? kLearnTextId : kNotMetTextId));
}

void Adviser4LearnView::OnFunction(int keyEvent) {
    if (keyEvent == kLearnKey) {
        if (response) com::varn::io::RequestFactory::sendArmyAdviserRequest(kLearnType, response->Id());
        // The screen closes as soon as the request is sent, without waiting for the answer.
        OnBack();
    } else if (keyEvent == kCloseKey) {
        OnBack();
    }
}

// ---- skill details ---------------------------------------------------------------------

void AdviserSkillInfomationView::setResponse(std::shared_ptr<messages::ArmyAdviserSkillResponse> value) {
    // Null is stored but leaves the texts and picture already shown.
    response = std::move(value);
    if (!response) return;
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(response->Icon()));
    setText(labelName, response->Name().value_or(""));
    setText(labelDesc, response->Description().value_or(""));
}

}  // namespace com::varn::generals
