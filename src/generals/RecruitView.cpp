/*
 * Shows the generals on offer in groups of equal price and keeps the roster count, the soul
 * balance and the owned marks up to date. The screen asks for the list on start;
 * setExchangeResponse cuts the answer into runs with groupByPrice and makes one
 * RecruitListViewScript for each, which makes a RecruitItemViewScript per offer. Each group enters
 * its offers in the screen's map by general id, so that UpdageRecruitItem can mark one later. A
 * press on an offer goes out through Exchange, and the screen observes the player and general
 * caches only while it is enabled.
 */
#include "generals/RecruitView.h"

#include <algorithm>

#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/guide/GuideManager.h"
#include "framework/widgets/FrameWorkViewScript.h"
#include "framework/widgets/GuideNotify.h"
#include "generals/GeneralAttributeNumber.h"
#include "generals/GeneralAttributes.h"
#include "game/GeneralWidgets.h"
#include "net/RequestFactory.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/Recruitment.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/generals/RosterRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::generals {

namespace {

using com::oru::data::constFormat;

namespace cache = com::varn::data::cache;
using cache::PlayerManager;
using cache::Property;
using cache::general::GeneralManager;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
using cache::general::GeneralAttributeType;

constexpr const char* kBackIcon = "11602";

// Null when no scene manager exists; OnGeneralAttribute then does nothing.
SceneManager* recruitViewManager() { return SceneManager::HasInstance() ? SceneManager::Instance() : nullptr; }

std::int64_t price(const messages::GeneralResponse& g) { return generalAttributeNumber(g, GeneralAttributeType::exchangePrice); }

std::int64_t recruitViewProperty(Property p) { return cache::PropertyAsInt64(PlayerManager::instance().GetProperty(p)); }

}  // namespace

// ---- one offer ----

void RecruitItemViewScript::awake() {
    if (labelLevel) labelLevel->node().setActive(false);
    // owned() reads this badge's active state, so hiding it is also what makes a new offer count
    // as not owned.
    if (spriteHasRecruit) spriteHasRecruit->node().setActive(false);
}

void RecruitItemViewScript::onDestroy() {
    if (m_response) {
        // The key must be built as in setResponse, the icon number as decimal text, or the release
        // would name a different sprite.
        const std::string icon = std::to_string(m_response->Icon());
        Utils::DelGeneralSpriteIcon(&icon);
    }
    const std::string back = kBackIcon;
    Utils::DelGeneralSpriteIcon(&back);
}

void RecruitItemViewScript::setResponse(GeneralPtr general) {
    m_response = std::move(general);
    if (!m_response) return;
    const auto& g = *m_response;
    mId = g.General_id();
    if (labelName) {
        // Turned off before the text is set, so that characters in a name that look like markup
        // codes are shown as they are.
        labelName->markup = false;
        labelName->setText(g.Name().value_or(""));
        labelName->setColor(com::varn::manager::Color_::GetTraitColor(g.General_type()));
    }
    if (spriteIcon) Utils::ChangeGeneralSpriteIcon(*spriteIcon, std::to_string(g.Icon()));
    // The star row is made once, and only for a general with stars. A later general reuses it, and
    // setStar below also runs for 0.
    if (g.Star_lvl() > 0 && !m_star)
        if (platform::Node* at = transGeneralStar.get()) {
            auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kStarTemplate);
            if (platform::Node* made = tmpl ? Utils::getInst(tmpl, at) : nullptr) m_star = made->ref();
        }
    if (platform::Node* row = m_star.get())
        if (auto* star = row->getComponentInChildren<GeneralStar>(true)) star->setStar(static_cast<int>(g.Star_lvl()));
    if (spriteGeneralFightType) spriteGeneralFightType->setSpriteName(std::to_string(kSpecialtySpriteBase + g.Specialty_type()));
    using com::varn::manager::iGuideNotify;
    // The hook is an interface and not a component type, so each component is tried by cast. The
    // first one found gets kGuideBase plus the general id, and the search stops.
    for (platform::Component* c : node().getComponentsInChildren<platform::Component>())
        if (auto* hook = dynamic_cast<iGuideNotify*>(c)) {
            hook->setGuideId(kGuideBase + mId);
            break;
        }
}

void RecruitItemViewScript::setCanRecruit(bool can) {
    mIsCanRecruit = can;
    if (ubeRecruit && ubeRecruit->spriteBackground) Utils::ChangeSpriteGrayAtlas(*ubeRecruit->spriteBackground, !can);
}

void RecruitItemViewScript::setOwned(bool owned) {
    if (spriteHasRecruit) spriteHasRecruit->node().setActive(owned);
}

bool RecruitItemViewScript::owned() const { return spriteHasRecruit && spriteHasRecruit->node().activeSelf(); }

void RecruitItemViewScript::OnRecruit() { RecruitViewScript::Exchange(mId); }

void RecruitItemViewScript::OnGeneralAttribute() {
    auto* sm = recruitViewManager();
    if (!sm || !m_response) return;
    if (auto* screen = dynamic_cast<GeneralAttributeViewScript*>(sm->loadScene(screens::kGeneralAttributeRecruit)))
        screen->setResponse(m_response);
}

// ---- one price group ----

void RecruitListViewScript::setGenreals(std::vector<GeneralPtr> generals) {
    m_generals = std::move(generals);
    InstGeneralRecruitItem(m_generals);
}

// For a group that cannot be recruited from, lights up the screen's help button for a while. Every
// link on the way there may be missing, and then the tap does nothing.
void RecruitListViewScript::OnOpenTips() {
    if (isCanRecruit) return;
    RecruitViewScript* screen = viewer.get();
    auto* frame = screen ? screen->node().getComponentInChildren<com::varn::manager::FrameWorkViewScript>(true) : nullptr;
    com::varn::manager::UIButtonEventScript* help = frame ? frame->btnHelp.get() : nullptr;
    auto* hook = help ? dynamic_cast<com::varn::manager::guide::GuideNotify*>(help->Notify()) : nullptr;
    if (hook) hook->SetState(kHelpLit, kHelpLitSeconds);
}

void RecruitListViewScript::InstGeneralRecruitItem(const std::vector<GeneralPtr>& generals) {
    // The old offers go before the new ones are made, so the grid is laid out with the new ones
    // alone.
    for (auto& item : m_items)
        if (auto* it = item.get()) it->node().destroyNow();
    m_items.clear();
    if (generals.empty() || !generals.front()) return;
    // The first general speaks for the whole group in the tip, as groupByPrice puts only equal
    // prices together.
    const auto& first = *generals.front();
    if (labelTip) {
        // A second price of 1 or more replaces the normal one in the tip: 300 and 0 show 300, 300
        // and 50 show only 50. Coupon gold of 1 or more adds a second line.
        const std::int64_t second = generalAttributeNumber(first, GeneralAttributeType::exchangePrice2);
        std::string tip = second < 1 ? constFormat(kPriceTextId, {std::to_string(price(first))})
                                     : constFormat(kSecondPriceTextId, {std::to_string(second)});
        if (first.Coupon_gold() >= 1) tip += "\n" + constFormat(kCouponTextId, {std::to_string(first.Coupon_gold())});
        labelTip->setText(tip);
    }
    const std::int64_t playerLevel = recruitViewProperty(Property::playerLevel);
    std::vector<GeneralPtr> owned;
    // This is a copy, because the loop below strikes entries out of it and must not change the
    // manager's list.
    if (auto list = GeneralManager::instance().GeneralList()) owned = *list;
    RecruitViewScript* screen = viewer.get();
    platform::Node* parent = grid ? &grid->node() : &node();
    for (const auto& g : generals) {
        if (!g) continue;
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kItemTemplateBase + g->General_type());
        auto* item = tmpl ? Utils::getInst<RecruitItemViewScript>(tmpl, parent) : nullptr;
        if (!item) continue;
        item->setResponse(g);
        // A group without a viewer still shows its offers, but they cannot be found by id
        // afterwards.
        if (screen) screen->AddRecruitItemDic(g->General_id(), item);
        auto mine = std::find_if(owned.begin(), owned.end(), [&](const GeneralPtr& o) { return o && o->General_id() == g->General_id(); });
        if (mine != owned.end()) {
            item->setOwned(true);
            // Each owned general marks one offer at most: with two offers of id 7 and one such
            // general owned, the first is marked and the second is not.
            owned.erase(mine);
        }
        // An equal level is enough: an offer of level 30 is open to a player of level 30 and
        // greyed at 29.
        item->setCanRecruit(g->Level() <= playerLevel);
        m_items.emplace_back(item);
    }
    if (grid) grid->reposition();
}

// ---- the screen ----

std::vector<std::vector<RecruitViewScript::GeneralPtr>> RecruitViewScript::groupByPrice(const std::vector<GeneralPtr>& generals) {
    // Only neighbours are joined and nothing is sorted: prices 100, 100, 200, 100 give three
    // groups. Null entries are skipped without ending a run.
    std::vector<std::vector<GeneralPtr>> groups;
    std::int64_t opened = 0;
    for (const auto& g : generals) {
        if (!g) continue;
        const std::int64_t p = price(*g);
        // The empty test is needed because opened starts at 0, and a first general priced 0 would
        // otherwise find no group to go into.
        if (groups.empty() || p != opened) {
            groups.emplace_back();
            opened = p;
        }
        groups.back().push_back(g);
    }
    return groups;
}

void RecruitViewScript::_OnStart() {
    com::varn::io::RequestFactory::SendPlayerRecruitGeneralRequest(kListType, 0, protocol::rules::generals::kNoUseType);
}

// Observers follow every showing, so a screen shown again from memory keeps updating.
void RecruitViewScript::_OnEable() {
    SceneViewer::_OnEable();
    // Keeps a second enable from registering twice. _OnDisable undoes the same three
    // registrations, so a change here needs its counterpart there.
    if (m_registered) return;
    PlayerManager::instance().Regist(Property::general_soul, this, true);
    PlayerManager::instance().Regist(Property::recruitGeneralSize, this, true);
    GeneralManager::instance().regist(this);
    m_registered = true;
}

void RecruitViewScript::_OnDisable() {
    SceneViewer::_OnDisable();
    if (!m_registered) return;
    PlayerManager::instance().Unregist(Property::general_soul, this);
    PlayerManager::instance().Unregist(Property::recruitGeneralSize, this);
    GeneralManager::instance().unregist(this);
    m_registered = false;
}

void RecruitViewScript::Exchange(std::int32_t generalId) {
    com::varn::io::RequestFactory::SendPlayerRecruitGeneralRequest(kExchangeType, generalId, 255);
}

void RecruitViewScript::showRoster() {
    // Pairs the manager's current count with the stored maxGeneralSiz, so whoever changes the
    // capacity must store it before calling this.
    if (labelGroupInfo)
        labelGroupInfo->setText(constFormat(kRosterTextId, {std::to_string(GeneralManager::instance().GeneralSum()), std::to_string(maxGeneralSiz)}));
}

void RecruitViewScript::clearGroups() {
    for (auto& g : m_groups)
        if (platform::Node* n = g.get()) n->destroyNow();
    m_groups.clear();
    // Must be emptied with the nodes: AddRecruitItemDic does not overwrite, so an id left here
    // would keep its destroyed offer and shut out the new one.
    mRecruitItemDic.clear();
}

void RecruitViewScript::setExchangeResponse(std::shared_ptr<messages::PlayerRecruitGeneralResponse> value) {
    // The list query and the exchange use the same request, so this rule decides which answers may
    // replace the list.
    if (!value || !protocol::rules::generals::recruitAnswerFillsExchange(*value)) return;
    exchangeResponse = value;
    maxGeneralSiz = static_cast<int>(recruitViewProperty(Property::recruitGeneralSize));
    showRoster();
    // A new list replaces the groups shown; the stored answer is grouped as it came.
    clearGroups();
    const auto& list = value->GeneralList();
    auto tmpl = groupTemplate.empty() ? nullptr : Utils::LoadResource(groupTemplate);
    platform::Node* parent = grid ? &grid->node() : &node();
    for (auto& group : groupByPrice(list ? *list : std::vector<GeneralPtr>{})) {
        auto* widget = tmpl ? Utils::getInst<RecruitListViewScript>(tmpl, parent) : nullptr;
        // All groups come from one template, so when it yields no widget the rest are given up as
        // well.
        if (!widget) break;
        widget->node().setName("Group" + std::to_string(m_groups.size()));
        // Has to come before setGenreals, which creates the offers and enters them in the screen's
        // map through viewer.
        widget->viewer = platform::ComponentRef<RecruitViewScript>(this);
        widget->setGenreals(std::move(group));
        // Runs after setGenreals so that the checkboxes of the new offers are included. With the
        // screen as root, one choice holds across all price groups.
        for (auto* box : widget->node().getComponentsInChildren<platform::ui::UICheckbox>()) box->radioButtonRoot = node().ref();
        m_groups.push_back(widget->node().ref());
    }
    // Nothing is laid out in the loop above; fitGroups sets the touch areas and then arranges the
    // groups.
    invoke("FitGroups", 0, [this] { fitGroups(); });
}

void RecruitViewScript::fitGroups() {
    for (auto& g : m_groups) {
        platform::Node* n = g.get();
        auto* box = n ? n->getComponent<platform::ui::BoxCollider>() : nullptr;
        if (!box) continue;
        // The group's touch area spans the row behind its offers, so that their buttons stay
        // reachable (the nearer box takes the touch).
        box->fitToWidgets();
        // Only the vertical centre and the height come from the fit. Width, horizontal centre and
        // depth are fixed, so each area is as tall as its content but equally wide.
        box->center = {0, box->center.y, kAreaZ};
        box->size = {kAreaWidth, box->size.y, box->size.z};
    }
    if (grid) grid->reposition();
}

RecruitItemViewScript* RecruitViewScript::item(std::int32_t generalId) const {
    auto it = mRecruitItemDic.find(generalId);
    return it == mRecruitItemDic.end() ? nullptr : it->second.get();
}

void RecruitViewScript::AddRecruitItemDic(std::int32_t id, RecruitItemViewScript* item) {
    // The first entry for an id stays: of two offers of the same general, UpdageRecruitItem
    // reaches the first.
    mRecruitItemDic.try_emplace(id, platform::ComponentRef<RecruitItemViewScript>(item));
}

void RecruitViewScript::DelRecruitItemDic(std::int32_t id) { mRecruitItemDic.erase(id); }

void RecruitViewScript::UpdageRecruitItem(std::int32_t generalId) {
    if (auto* it = item(generalId)) it->setOwned(true);
}

void RecruitViewScript::UpdatePlayerProperty(Property p, const cache::PropertyValue& value) {
    if (p == Property::general_soul) {
        if (labelSoul) labelSoul->setText(std::to_string(cache::PropertyAsInt64(&value)));
        return;
    }
    if (p != Property::recruitGeneralSize) return;
    // Stored before showRoster, which prints it.
    maxGeneralSiz = static_cast<int>(cache::PropertyAsInt64(&value));
    showRoster();
}

// The changed row is not looked at; any change just makes showRoster read the count again from the
// manager.
void RecruitViewScript::UpdateItem(const cache::ItemPtr&, cache::UpdateType) { showRoster(); }

void RecruitViewScript::UpdateItemList(const cache::ItemListPtr&) { showRoster(); }

}  // namespace com::varn::generals
