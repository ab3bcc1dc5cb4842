/*
 * Shows unique skills as pages of points, one page a skill group, and redraws them from server
 * answers. An answer enters at the screen as a whole list, one group or one point, and is handed
 * down through setResponse from page to point. Touches go the other way: a point sends a request
 * or asks the screen to turn the page, and its look changes only when an answer comes back. When
 * the last point of a page is lit and its burst is over, the page checks itself and the screen
 * moves to a page not yet complete. Page position, group number and PageIndex are separate numbers
 * that agree only when the groups run from 0 without gaps.
 */
#include "generals/UniqueSkillViews.h"

#include <algorithm>
#include <cmath>

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIEffects.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "protocol/generals/UniqueSkill.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/generals/DevelopmentRules.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setActive;

using com::varn::manager::setText;

namespace rules = ::protocol::rules::generals;
using com::oru::data::ComponentPrefabManager;
using com::oru::data::ConstDict;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

// The first argument of the skill request: fetch one group or all of them, or activate in a group.
constexpr std::uint8_t kFetch = 0;
constexpr std::uint8_t kActivate = 1;
// Values of a point's light. Locked shows the arrow, ready the arrow and the check mark, lit the
// icon and the shadow.
constexpr int kLocked = 1;
constexpr int kLit = 2;
constexpr int kReady = 3;

// The byte is read as signed, so 255 becomes -1. The same reading of group numbers lets makePage
// refuse everything above 127 with its test for negative numbers.
int lightOf(const messages::UniqueSkillResponse& r) { return static_cast<std::int8_t>(r.LightType()); }
int groupOf(const messages::UniqueSkillResponse& r) { return static_cast<std::int8_t>(r.Skill_group_id()); }
std::string costText(const messages::UniqueSkillResponse& r) {
    return platform::lang::formatComposite(ConstDict::Instance().Get(UniqueSkillPointBase::kCostTextId),
                                           {std::to_string(r.Consume_adam_war())});
}
// A touch of a point by its light: a locked point shows its tip, a ready one asks for its
// activation. False when the touch does neither.
bool touchPoint(const messages::UniqueSkillResponse& point, UniqueSkillPageBase* page) {
    switch (rules::skillPointTouch(point)) {
    case rules::SkillPointTouch::LockedTip:
        if (auto* sm = SceneManager::Instance()) sm->AddTips(ConstDict::Instance().Get(UniqueSkillPointBase::kLockedTextId));
        if (page && page->Viewer()) page->Viewer()->OnViewTips();
        return true;
    case rules::SkillPointTouch::Activate:
        // The request names the group and not the point. Nothing is redrawn here; the point keeps
        // its look until an answer reaches setResponse.
        com::varn::io::RequestFactory::SendUniqueSkillRequest(kActivate, point.Skill_group_id());
        return true;
    case rules::SkillPointTouch::Nothing: break;
    }
    return false;
}
// Any movement between press and release turns the page: forward when the panel moved left.
std::optional<bool> turned(float pressedX, float releasedX) {
    // The comparison is exact, with no dead zone. Pressed at 0 and released at -30 gives true,
    // forward; released at 30 gives false; an unmoved panel gives no value, which callers must
    // tell apart from false.
    if (releasedX == pressedX) return std::nullopt;
    return releasedX < pressedX;
}

}  // namespace

// ---- points ----

UniqueSkillPageBase* UniqueSkillPointBase::Page() const { return dynamic_cast<UniqueSkillPageBase*>(m_page.get()); }
void UniqueSkillPointBase::setPage(UniqueSkillPageBase* page) { m_page = page; }

// The press stores the panel's place and the release compares with it. A touch that OnSelection
// has marked must not turn the page as well, so the release skips the turn and then clears the
// mark for the next touch.
void UniqueSkillPointBase::OnPress(bool isPress) {
    UniqueSkillPageBase* page = Page();
    UniqueSkillGroupBase* viewer = page ? page->Viewer() : nullptr;
    if (!viewer) return;
    if (isPress) {
        cachedPanelX = viewer->panelX();
        return;
    }
    if (!isSelection)
        if (auto forward = turned(cachedPanelX, viewer->panelX())) viewer->endDrag(page->PageIndex, *forward);
    isSelection = false;
}

// The text is built on first need and kept. An empty result is not kept, so a later call tries
// again. The result is a reference, which is why the empty case returns a static string and not a
// temporary.
const std::string& UniqueSkillPointBase::Description() {
    static const std::string kEmpty;
    if (m_description) return *m_description;
    if (!response) return kEmpty;
    const auto& names = com::varn::data::cache::GameCache::PropertiesNameMapping();
    std::string text = rules::skillPointDescription(*response, [&](std::uint8_t id) {
        auto it = names.find(id);
        return it == names.end() ? std::string() : it->second;
    });
    if (text.empty()) return kEmpty;
    m_description = std::move(text);
    return *m_description;
}

void UniqueSkillPoint::Hide() {
    for (auto* n : {&checkParent, &arrowParent, &info1Parent, &info2Parent, &iconParent, &shadowParent}) setActive(*n, false);
}

// isInst is cleared only after Init has read it. While it is still set, a point that is already
// lit is drawn without its burst; after that, an answer with the point lit plays it.
void UniqueSkillPoint::setResponse(UniqueSkillPtr value) {
    response = std::move(value);
    Init();
    isInst = false;
}

void UniqueSkillPoint::Init() {
    if (!response) return;
    if (lightOf(*response) == kLit && !isInst) {
        createParticle();
        invoke("destroyParticle", kBurstSeconds, [this] { destroyParticle(); });
    }
    setInfomation();
}

// Reads the response without a check; Init has made sure that there is one.
void UniqueSkillPoint::setInfomation() {
    const int light = lightOf(*response);
    const std::string& description = Description();
    setText(labelInfo2, description);
    setText(labelInfo1, description);
    if (auto* l = labelInfo1.get()) l->node().setLocalScale({30, 30, 1});
    if (labelNeed) {
        if (light == kLit) {
            labelNeed->setText("");
            setActive(labelNeed, false);
        } else {
            labelNeed->setText(costText(*response));
            setActive(labelNeed, true);
        }
    }
    // The sprite name is the icon number in decimal, so icon 12 uses the sprite "12". The strategy
    // name is only tested for presence here.
    if (response->StrategyName()) {
        const std::string icon = std::to_string(response->StrategyIcon());
        if (auto* s = spriteInfo.get()) s->setSpriteName(icon);
        if (auto* s = spriteSketchIcon.get()) s->setSpriteName(icon);
    } else {
        setActive(spriteInfo, false);
        setActive(spriteSketchIcon, false);
    }
    setActive(iconParent, light == kLit);
    // A lit point hides its sketch line, so the words under its box say what it gave.
    if (labelGain) {
        labelGain->setText(light == kLit ? description : "");
        setActive(labelGain, light == kLit);
    }
    setActive(arrowParent, light == kLocked || light == kReady);
    setActive(checkParent, light == kReady);
    setActive(shadowParent, light == kLit);
    // Set on each redraw, because the page's checkActive counts points by this flag and not by
    // their answers.
    m_actived = light == kLit;
    activeSketch();
}

// The old burst goes first, so a second answer during a burst replaces it and does not stack
// another on top. A template that fails to load leaves the root empty, which destroyParticle
// accepts.
void UniqueSkillPoint::createParticle() {
    if (platform::Node* old = particleRoot.get()) old->destroyNow();
    auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(isLast ? kLastBurstTemplate : kBurstTemplate);
    particleRoot = tmpl ? Utils::getInst(tmpl, &node(), platform::Vec3{1, 1, 1}, platform::Vec3{0, 0, 0}, platform::Vec3{0, 0, 0})
                        : nullptr;
}

// The page is checked here and not when the answer comes, so the screen does not move away while
// the burst is playing. m_actived is tested again because another answer may have changed the
// point in the meantime.
void UniqueSkillPoint::destroyParticle() {
    if (platform::Node* burst = particleRoot.get()) burst->destroyNow();
    particleRoot = nullptr;
    if (isLast && m_actived)
        if (auto* page = dynamic_cast<UniqueSkillPage*>(Page())) page->checkActive();
}

// Also the way back from the bubble: it hides the bubble and restores the sketch line. A point
// without an answer counts as light 0 and shows no sketch unless it is the last one.
void UniqueSkillPoint::activeSketch() {
    const int light = response ? lightOf(*response) : 0;
    setActive(info1Parent, isLast || light == kLocked || light == kReady);
    setActive(info2Parent, false);
}

// The bubble replaces the sketch line for kBubbleSeconds, then activeSketch puts back whatever the
// light at that moment calls for.
void UniqueSkillPoint::activeBubble() {
    setActive(info1Parent, false);
    if (platform::Node* bubble = info2Parent.get()) {
        platform::Vec3 p = bubble->localPosition();
        bubble->setLocalPosition({p.x, p.y, -1});
        bubble->setActive(true);
    }
    invoke("activeSketch", kBubbleSeconds, [this] { activeSketch(); });
}

// The mark is set before the answer is checked, so even an empty point's touch does not turn the
// page. The last point gets no bubble because activeSketch keeps its sketch line shown.
void UniqueSkillPoint::OnSelection() {
    isSelection = true;
    if (!response) return;
    if (!touchPoint(*response, Page()) && lightOf(*response) == kLit && !isLast) activeBubble();
}

// Everything starts hidden, so an unfilled point shows no template text; SetInformation turns on
// what the light calls for.
void UniqueSkillPointNew::awake() {
    setActive(SpriteInfo, false);
    setActive(SpriteIcon, false);
    setActive(LabelInfo, false);
    setActive(LabelRequest, false);
}

void UniqueSkillPointNew::setResponse(UniqueSkillPtr value) {
    response = std::move(value);
    if (response) SetInformation();
    IsInit = false;
}

void UniqueSkillPointNew::SetInformation() {
    const int light = lightOf(*response);
    setText(LabelInfo, Description());
    setActive(LabelInfo, true);
    if (light == kLit) {
        setText(LabelRequest, "");
        setActive(LabelRequest, false);
    } else {
        setText(LabelRequest, costText(*response));
        setActive(LabelRequest, true);
        setActive(SpriteInfo, true);
    }
    if (response->StrategyName())
        if (auto* s = SpriteInfo.get()) s->setSpriteName(std::to_string(response->StrategyIcon()));
    // The lock shows on a locked point only, also when a later answer unlocks it.
    setActive(SpriteIcon, light == kLocked);
}

// The result of touchPoint is not needed: the description is already on show in LabelInfo, so
// there is no bubble to open.
void UniqueSkillPointNew::OnSelection() {
    isSelection = true;
    if (!response) return;
    const int light = lightOf(*response);
    platform::Log::debug("DEBUG::::>>>>OnSelection>>>UniqueSkill>>>>>LightType>>>>" + std::to_string(light));
    touchPoint(*response, Page());
}

// ---- pages ----

UniqueSkillGroupBase* UniqueSkillPageBase::Viewer() const { return dynamic_cast<UniqueSkillGroupBase*>(m_viewer.get()); }
void UniqueSkillPageBase::setViewer(UniqueSkillGroupBase* viewer) { m_viewer = viewer; }

// Stores the answer before Init, which reads it from the member. Each page type supplies its own
// Init.
void UniqueSkillPageBase::setResponse(UniqueSkillGroupPtr value) {
    response = std::move(value);
    Init();
}

// -1 stands for a page without an answer. It equals no real page's group, as makePage admits only
// 0 to 9.
int UniqueSkillPageBase::groupId() const { return response ? static_cast<std::int8_t>(response->Skill_group_id()) : -1; }
// Tests that a list is there, not that it has entries; an empty list still counts as loaded.
bool UniqueSkillPageBase::hasPoints() const { return response && response->SkillList(); }

// The points are fixed in the template and paired with the skills by position. With 7 skills and 5
// points the last 2 skills are not drawn; with fewer skills the remaining points are left as they
// are.
void UniqueSkillPage::Init() {
    if (!response) return;
    if (response->Skill_group_name() && labelTitle) labelTitle->setText(*response->Skill_group_name());
    if (!response->SkillList()) return;
    const auto& skills = *response->SkillList();
    for (std::size_t k = 0; k < skills.size() && k < points.size(); ++k) {
        UniqueSkillPoint* point = points[k].get();
        if (!point) continue;
        point->node().setActive(true);
        point->setPage(this);
        point->setResponse(skills[k]);
    }
}

UniqueSkillPointBase* UniqueSkillPage::pointFor(std::int32_t skillId) const {
    for (const auto& p : points)
        if (p && p->Response() && p->Response()->Skill_id() == skillId) return p.get();
    return nullptr;
}

// A missing point counts as not lit. A page with no points at all counts as complete, since all_of
// is true for an empty range.
void UniqueSkillPage::checkActive() {
    const bool all = std::all_of(points.begin(), points.end(), [](const auto& p) { return p && p->actived(); });
    setActived(all);
    if (all)
        if (auto* viewer = Viewer()) viewer->checkActive();
}

void UniqueSkillPage::OnPress(bool isPress) {
    UniqueSkillGroupBase* viewer = Viewer();
    if (!viewer) return;
    if (isPress) {
        cachedPanelX = viewer->panelX();
        return;
    }
    const auto forward = turned(cachedPanelX, viewer->panelX());
    if (!forward) return;
    // Forward from page 9 gives 10 and back from page 0 gives -1; both fall outside the range and
    // nothing moves.
    const int target = PageIndex + (*forward ? 1 : -1);
    if (target >= 0 && target < UniqueSkillGroupBase::kMaxPages) viewer->switchPage(target, true, true);
}

// A new answer rebuilds the points and does not refresh them. An answer without a list returns
// first and leaves the old ones standing.
void UniqueSkillPageNew::Init() {
    if (!response || !response->SkillList()) return;
    for (auto& p : points)
        if (p) p->node().destroyNow();
    const auto& skills = *response->SkillList();
    // Sized to the skills and not to the points made, so entry k belongs to skill k. Entries that
    // could not be made stay empty, and readers have to check for that.
    points.assign(skills.size(), nullptr);
    auto* viewer = dynamic_cast<UniqueSkillGroupViewNew*>(Viewer());
    // The prefab comes from the screen, so the page must have its viewer before it gets its
    // answer, or no point is made.
    auto tmpl = viewer ? Utils::LoadResource(viewer->pointPrefab) : nullptr;
    for (std::size_t k = 0; k < skills.size(); ++k) {
        // A list longer than the page's positions has no place for the rest.
        platform::Node* at = k < pos.size() ? pos[k].get() : nullptr;
        platform::Node* obj = tmpl && at ? Utils::getInst(tmpl, at, platform::Vec3{0, 0, 0}) : nullptr;
        auto* point = obj ? obj->getComponent<UniqueSkillPointNew>() : nullptr;
        if (!point) continue;
        point->setPage(this);
        point->setResponse(skills[k]);
        points[k] = point;
    }
}

UniqueSkillPointBase* UniqueSkillPageNew::pointFor(std::int32_t skillId) const {
    for (const auto& p : points)
        if (p && p->Response() && p->Response()->Skill_id() == skillId) return p.get();
    return nullptr;
}

// Leaves out the empty entries, so an index into the result need not be the index of the skill.
std::vector<UniqueSkillPointNew*> UniqueSkillPageNew::madePoints() const {
    std::vector<UniqueSkillPointNew*> out;
    for (const auto& p : points)
        if (p) out.push_back(p.get());
    return out;
}

// ---- the screen ----

void UniqueSkillGroupBase::_OnStart() {
    com::varn::io::RequestFactory::SendUniqueSkillRequest(kFetch, rules::kAllSkillGroups);
    if (auto* sm = SceneManager::Instance())
        if (auto* exclusive = sm->getSceneViewer(screens::kExclusiveLevel)) exclusive->OnBack();
}

// Without a panel this is 0 at press and at release alike, which reads as no movement, so no page
// is turned.
float UniqueSkillGroupBase::panelX() const { return panel ? panel->node().localPosition().x : 0.f; }

// Gives null when the group is out of range, its template is missing or the template lacks the
// page component. The new page is not yet in m_pages; the caller adds it.
UniqueSkillPageBase* UniqueSkillGroupBase::makePage(const UniqueSkillGroupPtr& group, int pageIndex) {
    const int id = static_cast<std::int8_t>(group->Skill_group_id());
    // Pages are the groups 0 to 9: a group outside them has no template, no dot and no place.
    if (id < 0 || id >= kMaxPages) {
        platform::Log::warning("unique skills: group " + std::to_string(id) + " is outside the pages");
        return nullptr;
    }
    auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(pageTemplateBase() + id);
    platform::Node* parent = grid ? &grid->node() : &node();
    platform::Node* obj = tmpl ? Utils::getInst(tmpl, parent, platform::Vec3{1, 1, 1}, platform::Vec3{0, 0, 0}, platform::Vec3{0, 0, 0})
                               : nullptr;
    UniqueSkillPageBase* page = obj ? pageOn(*obj) : nullptr;
    if (!page) {
        if (obj) obj->destroyNow();
        return nullptr;
    }
    // sortPages orders by this name as text. That equals number order only because the numbers
    // have one digit: "page - 10" would come before "page - 2".
    obj->setName("page - " + std::to_string(id));
    page->setViewer(this);
    page->PageIndex = pageIndex;
    // Comes last because it fills the points at once, and UniqueSkillPageNew needs the viewer for
    // that.
    page->setResponse(group);
    return page;
}

UniqueSkillPageBase* UniqueSkillGroupBase::pageOfGroup(int groupId) const {
    for (const auto& p : m_pages)
        if (p && p->groupId() == groupId) return p.get();
    return nullptr;
}

// Empty references are removed first, since the comparison reads the node of both sides.
void UniqueSkillGroupBase::sortPages() {
    std::erase_if(m_pages, [](const auto& p) { return !p; });
    std::stable_sort(m_pages.begin(), m_pages.end(),
                     [](const auto& a, const auto& b) { return a->node().name() < b->node().name(); });
}

void UniqueSkillGroupBase::showDot(int i, bool show) {
    if (i < 0 || static_cast<std::size_t>(i) >= spritePageIndexes.size()) return;
    setActive(spritePageIndexes[static_cast<std::size_t>(i)], show);
}

void UniqueSkillGroupBase::applyList(std::shared_ptr<messages::UniqueSkillListResponse> value) {
    response = std::move(value);
    if (!response) return;
    setText(labelViewTips, response->UniqueSkillIntro().value_or(""));
    const auto* groups = response->UniqueSkillGroupList() ? response->UniqueSkillGroupList().get() : nullptr;
    // Worked out before any page is made, because the loop below marks pages against it. It only
    // ever rises here, and groups without points do not raise it.
    if (groups)
        for (const auto& g : *groups)
            if (g && g->SkillList()) m_lastIndex = std::max(m_lastIndex, int{static_cast<std::int8_t>(g->Skill_group_id())});
    for (auto& p : m_pages)
        if (p) p->node().destroyNow();
    m_pages.clear();
    // -1 matches no page, so nothing counts as current until updatePageIndex runs at the end.
    m_currentPageIndex = -1;
    int count = 0;
    int repeated = 0;
    if (groups)
        for (const auto& g : *groups) {
            // Counts skipped entries too, so i stays the place in the list. With groups 0, 1 and 2
            // where 1 has no points, the pages get PageIndex 0 and 2, m_lastIndex is 2 and only
            // page 0 is marked complete.
            const int i = count++;
            if (!g || !g->SkillList()) continue;
            // One page a group: a group that comes again keeps the page of its first entry.
            if (pageOfGroup(static_cast<std::int8_t>(g->Skill_group_id()))) {
                ++repeated;
                continue;
            }
            UniqueSkillPageBase* page = makePage(g, i);
            if (!page) continue;
            // Pages before the furthest group are taken as complete, and checkActive passes over
            // them. This compares a list place with a group number, so it relies on the groups
            // coming in order from 0.
            if (i < m_lastIndex) page->setActived(true);
            m_pages.emplace_back(page);
        }
    if (repeated > 0)
        platform::Log::warning("unique skills: " + std::to_string(repeated) + " groups came again; each keeps its first page");
    // Matters for an empty list: the loop does not run then, and the first dot stays on.
    showDot(0, true);
    for (int i = 0; i < count; ++i) showDot(i, i <= m_lastIndex);
    if (grid) grid->reposition();
    sortPages();
    updatePageIndex(m_lastIndex, false);
}

void UniqueSkillGroupBase::applyGroup(UniqueSkillGroupPtr value) {
    if (!value) return;
    const int id = static_cast<std::int8_t>(value->Skill_group_id());
    if (UniqueSkillPageBase* page = pageOfGroup(id)) {
        page->node().setActive(true);
        page->setResponse(value);
        activePageIndex(id);
    } else {
        // A single group has no place in a list, so its number serves as PageIndex as well.
        UniqueSkillPageBase* made = makePage(value, id);
        if (!made) return;
        m_pages.emplace_back(made);
        if (grid) grid->reposition();
        showDot(id, true);
        updatePageIndex(id, false);
        // The check runs after a delay, by which time sortPages below has put the new page in its
        // place. checkActive uses that place to position the panel.
        scheduleCheck();
    }
    m_lastIndex = std::max(m_lastIndex, id);
    sortPages();
}

// An update for a page or a point that is not on the screen is dropped. The value is moved only at
// the end, after its group and skill numbers have been read.
void UniqueSkillGroupBase::applyPoint(UniqueSkillPtr value) {
    if (!value) return;
    UniqueSkillPageBase* page = pageOfGroup(groupOf(*value));
    UniqueSkillPointBase* point = page ? page->pointFor(value->Skill_id()) : nullptr;
    if (point) point->setResponse(std::move(value));
}

// The group number decides, but the dot is chosen by the page's place. With pages for groups 0, 1
// and 3, a call with 1 turns on dots 0 and 1.
void UniqueSkillGroupBase::activePageIndex(int skillGroupId) {
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] && m_pages[i]->groupId() <= skillGroupId) showDot(static_cast<int>(i), true);
}

void UniqueSkillGroupBase::endDrag(int pageIndex, bool forward) {
    const int target = pageIndex + (forward ? 1 : -1);
    if (target < 0 || target >= kMaxPages) return;
    switchPage(target, true, true);
}

// pageIndex has two meanings: with endDrag it is a group number and is looked up, without it the
// number is the page's place in m_pages and is used directly.
void UniqueSkillGroupBase::switchPage(int pageIndex, bool endDrag, bool isSend) {
    if (platform::ui::ScrollView* view = panel.get()) {
        platform::Vec3 at = view->node().localPosition();
        if (endDrag) {
            // To the page of that group; while it is not loaded, to the first page.
            std::size_t p = 0;
            for (std::size_t i = 0; i < m_pages.size(); ++i)
                if (m_pages[i] && m_pages[i]->groupId() == pageIndex) {
                    p = i;
                    break;
                }
            // The panel moves left as the page number grows: place 2 lies two page widths left of
            // the first.
            const float x = kFirstPageX - kPageWidth * static_cast<float>(p);
            view->springTo({x, at.y, at.z}, kSpringStrength);
        } else {
            const float x = kFirstPageX - kPageWidth * static_cast<float>(pageIndex);
            view->node().setLocalPosition({x, at.y, at.z});
            if (auto* clip = view->node().getComponent<platform::ui::Panel>()) {
                auto r = clip->clipRange();
                // The clip window moves against the panel, so the visible area stays put. A panel
                // at -960 gets a clip centre of 960.
                r.x = -x;
                clip->setClipRange(r);
            }
        }
    }
    // Placed after the move, so a drag that ends on the current page still springs it into
    // position.
    if (pageIndex == m_currentPageIndex) return;
    const bool loaded = std::any_of(m_pages.begin(), m_pages.end(),
                                    [&](const auto& p) { return p && p->PageIndex == pageIndex && p->hasPoints(); });
    if (!isSend) return;
    // A loaded page becomes current at once. Otherwise its group is asked for and
    // m_currentPageIndex stays as it was; applyGroup moves the dots when the group arrives.
    if (loaded)
        updatePageIndex(pageIndex, true);
    else
        com::varn::io::RequestFactory::SendUniqueSkillRequest(kFetch, static_cast<std::uint8_t>(pageIndex & 0xFF));
}

// Goes from the last page down and stops at the first one not complete; with three pages it looks
// at 2, 1, 0. If all are complete nothing moves.
void UniqueSkillGroupBase::checkActive() {
    for (std::size_t p = m_pages.size(); p-- > 0;) {
        if (!m_pages[p] || m_pages[p]->IsActived()) continue;
        const int groupId = m_pages[p]->groupId();
        // The jump takes the place p and the dots take the group number. Sending is off because
        // the page is already there.
        switchPage(static_cast<int>(p), false, false);
        updatePageIndex(groupId, true);
        return;
    }
}

// Redraws every dot, so the former one shrinks back without being remembered. An index beyond the
// dots leaves none highlighted.
void UniqueSkillGroupBase::updatePageIndex(int pageIndex, bool tween) {
    m_currentPageIndex = pageIndex;
    for (std::size_t i = 0; i < spritePageIndexes.size(); ++i) {
        platform::ui::Sprite* dot = spritePageIndexes[i].get();
        if (!dot) continue;
        const bool current = static_cast<int>(i) == pageIndex;
        setPageIndex(*dot, current ? platform::Color{1.f, 198.f / 255.f, 0.f, 1.f} : platform::Color{1, 1, 1, 1},
                     current ? platform::Vec3{40, 40, 1} : platform::Vec3{24, 24, 1}, tween);
    }
}

// Without a tween the colour and scale apply at once, as after a new list. With one, both run for
// the same time, so the finish call on the scale tween alone serves for the pair.
void UniqueSkillGroupBase::setPageIndex(platform::ui::Sprite& sprite, platform::Color color, platform::Vec3 scale, bool tween) {
    platform::Node& dot = sprite.node();
    if (!tween) {
        sprite.setColor(color);
        dot.setLocalScale(scale);
        return;
    }
    platform::tween::beginTween<platform::tween::TweenColor>(dot, kDotSeconds, color);
    auto& grow = platform::tween::beginTween<platform::tween::TweenScale>(dot, kDotSeconds, scale);
    // Added once per dot and kept for later tweens; a second one would answer the finish call
    // twice.
    if (!dot.getComponent<com::varn::manager::DestroyTween>()) dot.addComponent<com::varn::manager::DestroyTween>();
    grow.callWhenFinished = "EndTweenThenDestroy";
}

// Null when the template carries another page type; makePage then destroys the object.
UniqueSkillPageBase* UniqueSkillGroupViewScript::pageOn(platform::Node& obj) const { return obj.getComponent<UniqueSkillPage>(); }
void UniqueSkillGroupViewScript::scheduleCheck() {
    invoke("checkActive", kCheckSeconds, [this] { checkActive(); });
}

UniqueSkillPageBase* UniqueSkillGroupViewNew::pageOn(platform::Node& obj) const { return obj.getComponent<UniqueSkillPageNew>(); }
void UniqueSkillGroupViewNew::scheduleCheck() { ExecuteAction([this] { checkActive(); }, kCheckSeconds); }
// The actions all run under the one name "ExecuteAction", whatever they do.
void UniqueSkillGroupViewNew::ExecuteAction(std::function<void()> action, float time) {
    invoke("ExecuteAction", time, std::move(action));
}

}  // namespace com::varn::generals
