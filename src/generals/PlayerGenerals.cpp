/*
 * Fills the profile tabs from server answers and drives the comparison through its three pages.
 * Setting a response on a tab refreshes its widgets at once. In the comparison, the first answer
 * fills the player page, the second builds the rows of pairs, and a click on a row copies its pair
 * into GeneralDuiBi, whose generalSource and generalTarget feed the value page. From there a
 * picker popup can replace one side: it sends the chosen general back by message, and the value
 * page is filled again.
 */
#include "generals/PlayerGenerals.h"

#include <algorithm>
#include <functional>

#include "data/cache/GeneralManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "generals/GeneralAttributes.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralSoliderView.h"
#include "generals/GeneralStarViews.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "protocol/account/PlayerInspection.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/PlayerCompare.h"
#include "protocol/generals/StarStone.h"
#include "protocol/items/OrdnanceBag.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/generals/FormationRules.h"
#include "data/tables/ConstDict.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setPlayerText;

using com::oru::data::ComponentPrefabManager;
using com::varn::manager::Utils;

constexpr platform::Color kGreen{0, 1, 0, 1};
constexpr platform::Color kRed{1, 0, 0, 1};
constexpr platform::Color kPlayerGeneralsWhite{1, 1, 1, 1};
constexpr int kStarCount = 5;

// An index past the end gives null, so a template with fewer labels than the code fills simply
// shows fewer values.
platform::ui::Label* labelAt(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels, std::size_t i) {
    return i < labels.size() ? labels[i].get() : nullptr;
}

void setTextAt(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels, std::size_t i,
               const std::string& text) {
    if (platform::ui::Label* l = labelAt(labels, i)) {
        // Markup is switched off before the text is set, so names and other texts from the server
        // appear literally instead of being read as formatting codes.
        l->markup = false;
        l->setText(text);
    }
}

// Makes a button's click call `handler` on `receiver`, replacing any earlier handler.
void setClick(platform::Node* button, platform::Node* receiver, const std::string& handler) {
    if (!button) return;
    auto* click = button->getComponent<com::varn::manager::UIButtonEventScript>();
    // An existing script is reused, so filling the same widget again does not stack a second click
    // handler on the button.
    if (!click) click = &button->addComponent<com::varn::manager::UIButtonEventScript>();
    click->receiver = platform::NodeRef(receiver);
    click->functionName = handler;
    click->keyEvent = 0;
}

// The dictionary text is a composite format whose single argument is the level.
std::string levelText(std::int32_t level) {
    return platform::lang::formatComposite(com::oru::data::ConstDict::Instance().Get(GeneralGuaXiang::kLevelTextId),
                                           {std::to_string(level)});
}

}  // namespace

// With num 3, indexes 0 to 2 get "10210" and indexes 3 and 4 get "10209". Zero or less gives five
// of the latter, more than five gives five of the former. A shorter vector is accepted, and
// sprites past the fifth are left as they are.
void SetStar(const std::vector<platform::ComponentRef<platform::ui::Sprite>>& starts, int num) {
    for (int i = 0; i < kStarCount && i < static_cast<int>(starts.size()); ++i)
        if (platform::ui::Sprite* s = starts[static_cast<std::size_t>(i)].get()) s->setSpriteName(i < num ? "10210" : "10209");
}

// ---- the ordnance tab ----

void GeneralGuaXiang::setResponse(EntryPtr value) {
    response = std::move(value);
    // Clearing comes before the null check, so a null response still removes the previous
    // general's items and brings the locks back.
    Clear();
    if (!response) return;
    const auto* general = response->General().get();
    setPlayerText(labelGeneralName, general ? general->Name().value_or("") : "");
    setPlayerText(labelGeneralLv, general ? levelText(general->Level()) : "");
    if (const auto& bag = response->PlayerOrdnanceBag(); bag && !bag->empty()) InitGeneralGuaXiang(*bag);
}

// Returns the tab to its empty state: the locks are visible again and the item widgets are gone.
// InitGeneralGuaXiang only adds, so this has to run before each new fill.
void GeneralGuaXiang::Clear() {
    for (auto& lock : locks)
        if (lock) lock->node().setActive(true);
    for (auto& item : items)
        if (item) item->node().destroy();
    items.clear();
}

// Chooses a cell for each item. An exclusive item goes to cell 8 wherever it is listed; an
// ordinary one takes its own list index. An exclusive item at index 2 therefore lands in cell 8,
// an ordinary one at index 2 in cell 2, and an ordinary one at index 8 is skipped and counted.
void GeneralGuaXiang::InitGeneralGuaXiang(const std::vector<std::shared_ptr<messages::OrdnanceBagResponse>>& ordnances) {
    if (!m_itemTemplate) m_itemTemplate = ComponentPrefabManager::Instance().LoadPrefab(kItemTemplate);
    if (!m_itemTemplate) return;
    std::size_t skipped = 0;
    for (std::size_t i = 0; i < ordnances.size(); ++i) {
        const auto& item = ordnances[i];
        // A null entry still uses up its index, so the items after it keep their cells.
        if (!item) continue;
        const auto* detail = item->OrdnanceDetail().get();
        const bool exclusive = detail && detail->Exclusive_general();
        const std::size_t cell = exclusive ? kExclusiveCell : i;
        // An ordinary item listed at the exclusive cell's position or beyond has no cell.
        if ((!exclusive && cell >= kExclusiveCell) || cell >= locks.size() || !locks[cell]) {
            ++skipped;
            continue;
        }
        locks[cell]->node().setActive(false);
        // The item is created under the lock's parent, which is the link itemIn later uses to find
        // the item of a cell.
        platform::Node* obj = Utils::getInst(m_itemTemplate, locks[cell]->node().parent());
        auto* widget = obj ? obj->getComponentInChildren<WeiPaiItemInfoScript>(true) : nullptr;
        if (!widget) {
            if (obj) obj->destroy();
            continue;
        }
        widget->setResponse(item);
        if (auto* box = obj->getComponent<platform::ui::BoxCollider>()) box->setEnabled(false);
        items.emplace_back(widget);
    }
    if (skipped) platform::Log::warning("ordnance tab: " + std::to_string(skipped) + " items have no cell");
}

// The items vector is packed, so its index is not the cell: items in cells 0 and 8 sit at indexes
// 0 and 1. The search compares parent nodes instead, the lock's with the item's.
WeiPaiItemInfoScript* GeneralGuaXiang::itemIn(std::size_t cell) const {
    if (cell >= locks.size() || !locks[cell]) return nullptr;
    platform::Node* parent = locks[cell]->node().parent();
    for (const auto& item : items)
        if (item && item->node().parent() == parent) return item.get();
    return nullptr;
}

void GeneralGuaXiang::OnGeneralAttribute() {
    if (!response) return;
    auto* sm = com::varn::manager::SceneManager::Instance();
    // The cast gives null when the loaded scene is of another type, and then no general is handed
    // over.
    auto* screen = sm ? dynamic_cast<GeneralAttributeViewScript*>(sm->loadScene(screens::kGeneralAttribute)) : nullptr;
    if (screen) screen->setResponse(response->General());
}

// ---- the star stone tab ----

GeneralStarItem* GeneralJunPai::currentGeneralStar() const { return m_star.get(); }

void GeneralJunPai::setResponse(GeneralPtr value) {
    response = std::move(value);
    Init();
}

void GeneralJunPai::Init() {
    if (!response) return;
    // The star widget is created on the first fill and reused by later ones. If the template or
    // its parent node is absent, m_star stays null and the rest of the tab is still filled.
    if (!m_star && transGeneralStar) {
        auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kStarItemTemplate);
        platform::Node* obj = tmpl ? Utils::getInst(tmpl, transGeneralStar.get()) : nullptr;
        m_star = obj ? obj->getComponentInChildren<GeneralStarItem>(true) : nullptr;
    }
    const auto& star = response->GeneralStar();
    if (GeneralStarItem* item = m_star.get()) {
        item->setStarDetail(star);
        item->SetStarInfo(star);
        // A general without a star stone passes null to the widget and hides it, so the stone of
        // the general shown before does not stay visible.
        item->node().setActive(star != nullptr);
    }
    if (GeneralSoliderViewScript* preview = currentGeneralSolider.get()) {
        preview->node().setActive(star != nullptr);
        // Without a star there is no category image to take, so the preview is just hidden and not
        // filled.
        if (star) {
            preview->setCategory_id(static_cast<std::int16_t>(star->CategoryImage()));
            preview->setActivateFrame(true);
            preview->setResponse(response);
        }
    }
    setPlayerText(labelCurrentStarName, response->Category().value_or(""));
    UpdateGeneralAttribute();
}

void GeneralJunPai::UpdateGeneralAttribute() {
    // Zeroing first keeps values of the previous general from surviving where the new star has no
    // entry for a key.
    generalAttributeAdd.fill(0);
    const auto* star = response ? response->GeneralStar().get() : nullptr;
    // Keys 7 to 12 map to slots 0 to 5, so key 9 with value 30 puts 30 in slot 2. The range test
    // also keeps the index inside the six-element array, and other keys are ignored.
    if (star && star->AttributeMap())
        for (const auto& [key, value] : *star->AttributeMap())
            if (key >= kFirstAttributeKey && key <= kLastAttributeKey) generalAttributeAdd[key - kFirstAttributeKey] = value;
    for (std::size_t i = 0; i < generalAttributeAdd.size(); ++i) setTextAt(generalAttribute, i, std::to_string(generalAttributeAdd[i]));
}

// ---- a row of page 2 ----

GeneralDuiBi* GeneralDuiBiItem::generalDuiBi() const { return m_owner.get(); }
void GeneralDuiBiItem::setGeneralDuiBi(GeneralDuiBi* owner) { m_owner = owner; }

// Gives up the previous icon before taking the new one. When the name is unchanged the release is
// skipped, and an empty old name means there is nothing to release.
void GeneralDuiBiItem::setIconName1(const std::string& name) {
    if (name != iconName1 && !iconName1.empty()) Utils::DelGeneralSpriteIcon(&iconName1);
    iconName1 = name;
    if (SourceIcon) Utils::ChangeGeneralSpriteIcon(*SourceIcon, iconName1);
}

// The target side follows the same release rule as setIconName1, with a name of its own, so
// changing one portrait does not affect the other.
void GeneralDuiBiItem::setIconName2(const std::string& name) {
    if (name != iconName2 && !iconName2.empty()) Utils::DelGeneralSpriteIcon(&iconName2);
    iconName2 = name;
    if (TargetIcon) Utils::ChangeGeneralSpriteIcon(*TargetIcon, iconName2);
}

// Runs both from onEnable and from InitGeneralDuiBi2, possibly before the pair has been set, hence
// the early return. Running it again is fine, since it overwrites the labels and reuses the click
// script.
void GeneralDuiBiItem::Init() {
    if (!generalSource || !generalTarget) return;
    setPlayerText(SourceName, generalSource->Name().value_or(""));
    setPlayerText(SourceZL, std::to_string(generalSource->General_fighting_capacity()));
    setPlayerText(SourceLV, std::to_string(generalSource->Level()));
    setIconName1(std::to_string(generalSource->Icon()));
    SetStar(Starts1, generalSource->Star_lvl());
    setPlayerText(TargetName, generalTarget->Name().value_or(""));
    setPlayerText(TargetZL, std::to_string(generalTarget->General_fighting_capacity()));
    setPlayerText(TargetLV, std::to_string(generalTarget->Level()));
    setIconName2(std::to_string(generalTarget->Icon()));
    SetStar(Starts2, generalTarget->Star_lvl());
    // The click goes to this row and not to the comparison, because the row knows which pair it
    // shows.
    setClick(mBtnDetails.get(), &node(), "GotoView3");
}

// Hands the pair to the comparison before asking it for the value page; the owner's GotoView3
// reads its own generalSource and generalTarget, so the order matters.
void GeneralDuiBiItem::GotoView3() {
    GeneralDuiBi* owner = m_owner.get();
    if (!owner) return;
    owner->setGeneralSource(generalSource);
    owner->setGeneralTarget(generalTarget);
    owner->GotoView3();
}

// Releases the icons taken by setIconName1 and setIconName2. An empty name marks a side that never
// took one.
void GeneralDuiBiItem::onDestroy() {
    if (!iconName1.empty()) Utils::DelGeneralSpriteIcon(&iconName1);
    if (!iconName2.empty()) Utils::DelGeneralSpriteIcon(&iconName2);
}

// ---- the comparison ----

void GeneralDuiBi::setCompareResponse(std::shared_ptr<messages::PlayerCompareResponse> value) {
    mPlayerCompareResponse = std::move(value);
    InitGeneralDuiBi1();
}

void GeneralDuiBi::setCompareResponse2(std::shared_ptr<messages::PlayerCompare2Response> value) {
    mPlayerCompare2Response = std::move(value);
    InitGeneralDuiBi2();
}

void GeneralDuiBi::InitGeneralDuiBi1() {
    // The target is read below without a null check, so this test has to hold back an answer that
    // lacks one. The source is checked separately and may be missing.
    if (!::protocol::rules::generals::showsPlayerComparison(mPlayerCompareResponse.get())) return;
    const auto& source = mPlayerCompareResponse->SourcePlayer();
    const auto& target = mPlayerCompareResponse->TargetPlayer();
    if (source) {
        // Labels 0 to 2 belong to the viewing player and 3 to 5 to the other one, both in the
        // order name, fighting capacity, initiative.
        setTextAt(mView1Labels, 0, source->Name().value_or(""));
        setTextAt(mView1Labels, 1, std::to_string(source->Fighting_capacity()));
        setTextAt(mView1Labels, 2, std::to_string(source->Initiative()));
    }
    setTextAt(mView1Labels, 3, target->Name().value_or(""));
    setTextAt(mView1Labels, 4, std::to_string(target->Fighting_capacity()));
    setTextAt(mView1Labels, 5, std::to_string(target->Initiative()));
    // The portrait textures are kept by their widgets: a later fill replaces them.
    const std::array<const messages::PlayerCompareInfo1Response*, 2> players{source.get(), target.get()};
    // Index 0 is the viewing player's portrait and index 1 the other player's. An icon number of
    // 12 gives the path "Login/Player-12".
    for (std::size_t i = 0; i < players.size() && i < mLook.size(); ++i)
        if (platform::ui::Texture* look = mLook[i].get(); look && players[i]) {
            look->shader = kPortraitShader;
            look->texturePath = "Login/Player-" + std::to_string(players[i]->Icon());
        }
    setClick(mBtnGotoView2.get(), &node(), "GotoView2");
}

// Sends the request and leaves the page as it is; the page changes in InitGeneralDuiBi2, once
// setCompareResponse2 receives the answer. A non-zero 32-bit id is preferred and sent with -1 in
// the last argument, otherwise the 64-bit id takes that place.
void GeneralDuiBi::GotoView2() {
    if (TargetPlayerId != 0)
        com::varn::io::RequestFactory::SendQueryPlayerDetailRequest(kGeneralListsQuery, TargetPlayerId, 0, -1);
    else
        com::varn::io::RequestFactory::SendQueryPlayerDetailRequest(kGeneralListsQuery, 0, 0, TargetPlayerIdLong);
}

void GeneralDuiBi::InitGeneralDuiBi2() {
    if (!mPlayerCompare2Response) return;
    // Both full lists are kept besides the pairs because openPicker offers them later. A missing
    // list becomes an empty one, so a list from an earlier answer is not left behind.
    generalSourceList = mPlayerCompare2Response->SourceList() ? *mPlayerCompare2Response->SourceList() : GeneralList{};
    generalTargetList = mPlayerCompare2Response->TargetList() ? *mPlayerCompare2Response->TargetList() : GeneralList{};
    const auto pairs = ::protocol::rules::generals::comparisonRows(*mPlayerCompare2Response);
    // A second answer replaces the rows of the first.
    for (auto& row : m_rows)
        if (row) row->node().destroyNow();
    m_rows.clear();
    // A rowTemplate of 0 means that no row template is set; the page is then shown without rows.
    auto tmpl = rowTemplate ? ComponentPrefabManager::Instance().LoadPrefab(rowTemplate) : nullptr;
    if (tmpl && mGeneralGrid) {
        for (const auto& [own, other] : pairs) {
            platform::Node* obj = Utils::getInst(tmpl, &mGeneralGrid->node());
            auto* row = obj ? obj->getComponentInChildren<GeneralDuiBiItem>(true) : nullptr;
            if (!row) {
                if (obj) obj->destroy();
                continue;
            }
            // Owner and pair must be in place before Init, which returns early without both
            // generals. The row may already have been enabled while empty, so Init is called
            // explicitly here.
            row->setGeneralDuiBi(this);
            row->setGeneralSource(own);
            row->setGeneralTarget(other);
            row->Init();
            m_rows.emplace_back(row);
        }
    }
    showPage(1);
    // The grid is laid out last, when the new rows have been added and their page has been
    // switched on.
    if (mGeneralGrid) mGeneralGrid->reposition();
}

// Fills the page before showing it. The two buttons let the viewer exchange either general, and
// their clicks come back to this component.
void GeneralDuiBi::GotoView3() {
    setClick(mGeneralListItem1.get(), &node(), "OnSelectionGeneralSource");
    setClick(mGeneralListItem2.get(), &node(), "OnSelectionGeneralTarget");
    InitGeneralDuiBi3();
    showPage(2);
}

void GeneralDuiBi::InitGeneralDuiBi3() {
    if (!generalSource || !generalTarget) return;
    using G = const messages::GeneralResponse&;
    // Turns a getter of the base properties into a reader that takes a general and yields 0 when
    // he has no such record, so the table below needs no null checks.
    auto base = [](std::int32_t (messages::BasePropertyResponse::*field)() const) {
        return [field](G g) -> std::int64_t { return g.BaseProp() ? (g.BaseProp().get()->*field)() : 0; };
    };
    auto adv = [](std::int32_t (messages::AdvPropertyResponse::*field)() const) {
        return [field](G g) -> std::int64_t { return g.AdvProp() ? (g.AdvProp().get()->*field)() : 0; };
    };
    // Does the same for optional text fields, where a missing value becomes an empty string.
    auto text = [](const std::optional<std::string>& (messages::GeneralResponse::*field)() const) {
        return [field](G g) { return (g.*field)().value_or(""); };
    };
    using B = messages::BasePropertyResponse;
    using A = messages::AdvPropertyResponse;
    // The first member of each entry is the label index, the same in playerSource and
    // playerTarget. Entries here are compared and coloured, those in texts are only written, which
    // is why the level sits there despite being a number. Indexes 5 and 7 are in neither table, so
    // this method does not touch those labels.
    const std::vector<std::pair<std::size_t, std::function<std::int64_t(G)>>> numbers{
        {2, base(&B::Power)},           {3, base(&B::Skill)},           {4, base(&B::Magic)},
        {9, adv(&A::CriticalHitRate)},  {10, adv(&A::MaxHp)},           {11, adv(&A::MagicAttack)},
        {12, adv(&A::MagicDefense)},    {13, adv(&A::TurnBackRate)},    {14, adv(&A::HitRate)},
        {15, adv(&A::DestroyRate)},     {16, adv(&A::PhysicsAttack)},   {17, adv(&A::PhysicsDefense)},
        {18, adv(&A::TenacityRate)},    {19, adv(&A::EviteRate)},       {21, adv(&A::SkillAttack)},
        {22, adv(&A::SkillDefense)},    {23, [](G g) -> std::int64_t { return g.General_fighting_capacity(); }}};
    const std::vector<std::pair<std::size_t, std::function<std::string(G)>>> texts{
        {0, [](G g) { return std::to_string(g.Level()); }},
        {1, text(&messages::GeneralResponse::Name)},
        {6, text(&messages::GeneralResponse::Category)},
        {8, text(&messages::GeneralResponse::TacticsName)},
        {20, text(&messages::GeneralResponse::General_intro)}};
    G own = *generalSource;
    G other = *generalTarget;
    for (const auto& [i, read] : texts) {
        setTextAt(playerSource, i, read(own));
        setTextAt(playerTarget, i, read(other));
    }
    for (const auto& [i, read] : numbers) {
        const std::int64_t x = read(own), y = read(other);
        setTextAt(playerSource, i, std::to_string(x));
        setTextAt(playerTarget, i, std::to_string(y));
        // Colours are set on every fill, equal values included, so no colour from the previous
        // pair remains.
        SetLabelColor(labelAt(playerSource, i), x, labelAt(playerTarget, i), y);
    }
    SetStar(playerSourceStar, own.Star_lvl());
    SetStar(playerTargetStar, other.Star_lvl());
    // Each fill points the portraits at new atlases; the widgets drop the ones they showed.
    if (playerSourceIcon) Utils::ChangeGeneralSpriteIcon3(*playerSourceIcon, std::to_string(own.Icon()));
    if (playerTargetIcon) Utils::ChangeGeneralSpriteIcon3(*playerTargetIcon, std::to_string(other.Icon()));
}

// Marks the higher value green and the lower red, and both white when equal: 120 against 95 gives
// green and red. A null label is skipped while the other one still gets its colour.
void GeneralDuiBi::SetLabelColor(platform::ui::Label* lbl1, std::int64_t x, platform::ui::Label* lbl2, std::int64_t y) {
    const platform::Color first = x > y ? kGreen : x < y ? kRed : kPlayerGeneralsWhite;
    const platform::Color second = x > y ? kRed : x < y ? kGreen : kPlayerGeneralsWhite;
    if (lbl1) lbl1->setColor(first);
    if (lbl2) lbl2->setColor(second);
}

void GeneralDuiBi::OnSelectionGeneralSource() { openPicker(true); }
void GeneralDuiBi::OnSelectionGeneralTarget() { openPicker(false); }

// Opens the popup with the list of one side, leaving out the general now shown there. The side is
// remembered in m_isMeGeneral, since the popup's answer carries a general but not the side he is
// for.
void GeneralDuiBi::openPicker(bool own) {
    const GeneralPtr& shown = own ? generalSource : generalTarget;
    if (shown) {
        auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kPickerTemplate);
        platform::Node* obj = tmpl ? Utils::getInst(tmpl, &node()) : nullptr;
        if (auto* picker = obj ? obj->getComponentInChildren<MJGeneralViewScript>(true) : nullptr) {
            // The popup reports through this node. Its default message name, "OnActivateGeneral",
            // is one this component has registered.
            picker->setParentViewer(&node());
            picker->UpdateGenericList(own ? generalSourceList : generalTargetList, shown->General_id());
        }
    }
    m_isMeGeneral = own;
}

// Puts the chosen general on the side the last picker was opened for and refills the page. Null is
// ignored, so a complete pair stays complete.
void GeneralDuiBi::OnActivateGeneral(GeneralPtr general) {
    if (!general) return;
    (m_isMeGeneral ? generalSource : generalTarget) = std::move(general);
    InitGeneralDuiBi3();
}

// Returns the lowest index whose node is active, should more than one be.
int GeneralDuiBi::pageShown() const {
    for (std::size_t i = 0; i < mViews.size(); ++i)
        if (mViews[i] && mViews[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}

// An index beyond the last view hides them all.
void GeneralDuiBi::showPage(std::size_t page) {
    for (std::size_t i = 0; i < mViews.size(); ++i)
        if (mViews[i]) mViews[i]->setActive(i == page);
}

// ---- the general picker ----

void MJGeneralViewScript::setCurrentGeneralId(std::int32_t id) {
    GeneralList all;
    for (const auto& item : com::varn::data::cache::general::GeneralManager::instance().AllGeneralList())
        if (item && item->Response) all.push_back(item->Response);
    UpdateGenericList(all, id);
}

// Adds cards after those already in m_cards; openPicker creates a new popup for each choice, so
// its list starts empty. Null entries and the general with the given id get no card.
void MJGeneralViewScript::UpdateGenericList(const GeneralList& generals, std::int32_t id) {
    if (!grid) return;
    auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kCardTemplate);
    if (!tmpl) return;
    for (const auto& general : generals) {
        if (!general || general->General_id() == id) continue;
        platform::Node* obj = Utils::getInst(tmpl, &grid->node());
        auto* card = obj ? obj->getComponentInChildren<GeneralListItemViewScript>(true) : nullptr;
        if (!card) {
            if (obj) obj->destroy();
            continue;
        }
        // A touched card sends functionName to this popup, which passes the general on to its
        // parent viewer under the same name. A changed name therefore has to be known to both
        // receivers.
        card->setEventReceiver(&node());
        card->setFunctionName(functionName);
        card->setResponse(general);
        card->setSkipDragSelf(true);
        // Sharing the popup's node as radio root puts the cards' check boxes into one group.
        if (auto* box = card->checkBox()) box->radioButtonRoot = platform::NodeRef(&node());
        if (auto* collider = card->node().getComponent<platform::ui::BoxCollider>()) {
            // Only the depth of the touch box changes; its x and y centre stay as the template has
            // them.
            platform::Vec3 c = collider->center;
            c.z = kCardTouchZ;
            collider->center = c;
        }
        m_cards.emplace_back(card);
    }
    grid->reposition();
}

// The viewer is told before the popup closes. Without a viewer the choice is dropped and the popup
// just closes.
void MJGeneralViewScript::OnActivateGeneral(GeneralPtr general) {
    if (platform::Node* parent = parentViewer.get()) parent->sendMessage(functionName, platform::Arg(general));
    OnBack();
}

// Hiding comes first, so the popup is out of sight even if its destruction is carried out later.
void MJGeneralViewScript::OnBack() {
    node().setActive(false);
    node().destroy();
}

}  // namespace com::varn::generals
