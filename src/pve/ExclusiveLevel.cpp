/*
 * Shows the map, door choice and sweep of the exclusive levels, driven by the server's answers to
 * numbered doors requests. A map answer makes the map screen replace its route, whose open point
 * leads to the door screen. Tapping a door sends request 1; the answer marks that door and, after
 * a delay, request 2 follows for the fight. Request 0 asks for the map again, after a fight's
 * result or at the end of a sweep. A sweep is a chain of timed steps on the route, and the screens
 * find each other through their static Instance pointers.
 */
#include "pve/ExclusiveLevel.h"

#include <algorithm>
#include <array>

#include "battle/view/result/FightResultOperationScript2.h"
#include "framework/EventHander.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/res/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/pve/Doors.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::pve {

using data::cache::PlayerManager;
using data::cache::Property;

namespace {
constexpr const char* kAllCleared = "关卡挑战完毕，重置可重新挑战";
constexpr const char* kLevelNeeded = "等级达到";
constexpr const char* kLevelNeededEnd = "，可继续挑战。";
constexpr const char* kStampSprite = "21032";
constexpr int kStampDepth = 2;
constexpr platform::Vec3 kStampScale{68, 93, 1};
constexpr platform::Vec3 kStampPosition{25, 40, 0};
constexpr int kPointsPerChapter = 10;
constexpr float kRiseFrom = 20;
constexpr float kRiseTo = 80;
// The door fight's refresh is one callback of the result screen, whoever registered it last.
constexpr int kRefreshOwner = 0;

struct RewardRow {
    const char* name;
    const char* sprite;
};
// The index is the reward type, so the order of the rows must not change. An empty sprite means
// the type has no default picture.
constexpr std::array<RewardRow, 21> kRewardRows{{
    {"物品", ""},     {"铜钱", "10084"}, {"金币", "10083"},   {"军功", "10080"}, {"魂玉", "10211"},
    {"体力", "10081"}, {"知识点", ""},    {"粮草", "10077"},   {"战术点", "10082"}, {"丹方", ""},
    {"主角经验", "10115"}, {"将魂", "10116"}, {"威望", "10080"}, {"兵力", "10078"}, {"积分", ""},
    {"星星", ""},     {"战魂", ""},      {"贡献值", "20854"}, {"碎片", ""},       {"龙币", "10076"},
    {"", ""},
}};

std::int64_t exclusiveLevelPlayerInt(Property p) { return data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(p)); }

// For example, "铜钱" and "50" give "铜钱  +50".
std::string rewardLabel(const std::string& name, const std::string& num) { return name + "  +" + num; }

// A world position seen through one screen's UI camera, as pixels on the screen.
std::optional<platform::ui::Vec2> toScreen(manager::SceneViewer& screen, platform::Vec3 world) {
    // The pixels come from the UI system of the root above the screen's camera. Without a camera,
    // root or system there is no result, and the caller has to do without the position.
    platform::ui::UICamera* cam = screen.UICam();
    auto* root = cam ? cam->node().findInParents<platform::ui::UIRoot>(1 << 20) : nullptr;
    if (!root || !root->system()) return std::nullopt;
    return root->system()->worldToScreen(world);
}
std::optional<platform::Vec3> toWorld(manager::SceneViewer& screen, platform::ui::Vec2 pixels) {
    platform::ui::UICamera* cam = screen.UICam();
    auto* root = cam ? cam->node().findInParents<platform::ui::UIRoot>(1 << 20) : nullptr;
    if (!root || !root->system()) return std::nullopt;
    return root->system()->screenToWorld(pixels);
}
}  // namespace

// Null until a screen awakes and again after it is destroyed, so users test it before each use.
ExclusiveLevel* ExclusiveLevel::Instance = nullptr;
ExclusiveLevelSelect* ExclusiveLevelSelect::Instance = nullptr;

// ---- a reward of a sweep ----

std::string ExclusiveLevelRewardItem::DefaultName(int type) {
    // Types 0 to 20 have a row. A type of -1 or 21 gives an empty string instead of reading
    // outside the table.
    return type >= 0 && static_cast<std::size_t>(type) < kRewardRows.size() ? kRewardRows[static_cast<std::size_t>(type)].name
                                                                            : "";
}

std::string ExclusiveLevelRewardItem::DefaultSprite(int type) {
    return type >= 0 && static_cast<std::size_t>(type) < kRewardRows.size()
               ? kRewardRows[static_cast<std::size_t>(type)].sprite
               : "";
}

void ExclusiveLevelRewardItem::setResponse(std::shared_ptr<msg::ResourceResponse> reward) {
    if (!reward) return;
    const int type = reward->Type();
    const std::string num = std::to_string(reward->Num());
    // These two types show a texture named by the icon number, with the sprite hidden. Their name
    // comes from the answer alone, so a missing one leaves just the amount after the two spaces.
    if (type == 18 || type == 20) {
        if (TexIcon) TexIcon->texturePath = "Ui/" + std::to_string(reward->Icon());
        if (sprIcon) sprIcon->node().setActive(false);
        if (lblreward) lblreward->setText(rewardLabel(reward->Resource().value_or(""), num));
        if (type == 20 && TexFrag) TexFrag->texturePath.clear();
        return;
    }
    // An icon number from the server goes before the table. For example, type 1 with icon 0 and no
    // resource name shows sprite 10084 and the name "铜钱", while icon 500 would show sprite 500.
    const std::string sprite = reward->Icon() >= 1 ? std::to_string(reward->Icon()) : DefaultSprite(type);
    const std::string& resource = reward->Resource().value_or("");
    SetReward(sprIcon.get(), sprite, lblreward.get(), resource.empty() ? DefaultName(type) : resource, num);
    // The texture sits inside a frame, so the frame is hidden, which takes the texture with it.
    if (TexIcon)
        if (platform::Node* frame = TexIcon->node().parent()) frame->setActive(false);
}

void ExclusiveLevelRewardItem::SetReward(platform::ui::Sprite* sprite, const std::string& icon,
                                         platform::ui::Label* label, const std::string& name, const std::string& num) {
    if (sprite) {
        sprite->setSpriteName(icon);
        sprite->setCaption(name);  // without its picture the icon names its reward
    }
    if (label) label->setText(rewardLabel(name, num));
}

// ---- the route ----

int ExclusiveLevelRouteItem::PointOf(std::int32_t level) {
    // The subtraction is done in 64 bits so that the smallest level cannot overflow. A remainder
    // keeps the sign of its dividend, hence the correction below: level 1 gives 0, level 10 gives
    // 9, level 11 gives 0 again, and level 0 gives -1, which becomes 9.
    const std::int64_t p = (static_cast<std::int64_t>(level) - 1) % kPointsPerChapter;
    return static_cast<int>(p < 0 ? p + kPointsPerChapter : p);
}

void ExclusiveLevelRouteItem::setResponse(std::shared_ptr<msg::DoorsMapResponse> value) {
    m_response = std::move(value);
    if (!m_response) return;
    // A next level of 0 means that no level is left to fight; any other value is turned into the
    // open point of this chapter.
    if (m_response->NextLevel() != 0)
        Init(PointOf(m_response->NextLevel()));
    else
        InitFinal();
}

void ExclusiveLevelRouteItem::setClickable(platform::Node& point, bool on) {
    if (auto* area = point.getComponent<platform::ui::BoxCollider>()) area->setEnabled(on);
}

void ExclusiveLevelRouteItem::attachHandler(platform::Node& point, const char* handler) {
    // A point keeps the first button it gets, so a repeated set-up adds no second script and does
    // not change the handler either.
    if (point.getComponent<manager::UIButtonEventScript>()) return;
    auto& button = point.addComponent<manager::UIButtonEventScript>();
    // The message goes to the route's own node, so the handler name must be one that this class
    // registers in its message table.
    button.receiver = &node();
    button.functionName = handler;
}

// A cleared stamp from the point's first child; every set-up of the route adds one more.
void ExclusiveLevelRouteItem::addStamp(platform::Node& point) {
    const auto& children = point.children();
    if (children.empty()) return;
    platform::App* app = point.scene().app();
    platform::Node* stamp = app ? app->templates().clone(*children.front(), &point) : nullptr;
    if (!stamp) return;
    stamp->setName(kStampName);
    stamp->setLocalScale(kStampScale);
    stamp->setLocalPosition(kStampPosition);
    // Activated explicitly, so that the stamp shows even if the child it was copied from is
    // hidden.
    stamp->setActive(true);
    if (auto* sprite = stamp->getComponent<platform::ui::Sprite>()) {
        sprite->setDepth(kStampDepth);
        sprite->setSpriteName(kStampSprite);
    }
}

// Sets up points, marker and lines around one point; a sweep calls it again for each level it
// shows. With point 3, points 0 to 2 are stamped, point 3 is open, and the later ones take no
// touches.
void ExclusiveLevelRouteItem::Init(int currentPoint) {
    m_currentPoint = currentPoint;
    platform::Node* marker = mObjXX.get();
    // A finished map takes no touches and gets no new stamps or marker here, but its lines are
    // still updated below.
    if (m_response && m_response->IsFinish()) {
        for (auto& ref : mPoints)
            if (platform::Node* point = ref.get()) setClickable(*point, false);
        if (marker) marker->setActive(false);
    } else {
        if (m_isMopup && marker) marker->setActive(false);
        for (std::size_t i = 0; i < mPoints.size(); ++i) {
            platform::Node* point = mPoints[i].get();
            if (!point) continue;
            // During a sweep the current point falls to the other branch: it stays closed and
            // unstamped, so no fight can be started from it while the rewards are shown.
            if (static_cast<int>(i) == m_currentPoint && !m_isMopup) {
                setClickable(*point, true);
                if (marker) {
                    marker->setParent(point, false);
                    marker->setLocalPosition({0, 0, 0});
                    marker->setActive(true);
                }
                attachHandler(*point, "OnLevelGate");
            } else {
                setClickable(*point, false);
                if (static_cast<int>(i) < m_currentPoint) addStamp(*point);
            }
        }
    }
    for (std::size_t j = 0; j < mRouteLines.size(); ++j)
        ChangeRouteLine(mRouteLines[j].get(), static_cast<int>(j) >= m_currentPoint);
}

// All points get a stamp and stay touchable, but a touch just tells the player that a reset is
// needed. The current point and the lines are left as they were.
void ExclusiveLevelRouteItem::InitFinal() {
    for (auto& ref : mPoints) {
        platform::Node* point = ref.get();
        if (!point) continue;
        setClickable(*point, true);
        attachHandler(*point, "OnAllCleared");
        addStamp(*point);
    }
    if (platform::Node* marker = mObjXX.get()) marker->setActive(false);
}

void ExclusiveLevelRouteItem::ChangeRouteLine(platform::Node* line, bool show) {
    if (line) line->setActive(show);
}

// The level is checked before the door screen is loaded, so a player below the needed level gets
// only the dialog. A player exactly at that level passes.
void ExclusiveLevelRouteItem::OnLevelGate() {
    if (!m_response) return;
    const std::int32_t need = m_response->Need_level();
    if (exclusiveLevelPlayerInt(Property::playerLevel) < need) {
        manager::dialog::DialogManager::instance().OpenConfirmDialog(kLevelNeeded + std::to_string(need) +
                                                                     kLevelNeededEnd);
        return;
    }
    auto* sm = manager::SceneManager::Instance();
    auto* doors = sm ? sm->loadScene<ExclusiveLevelSelect>(screens::kExclusiveLevelSelect) : nullptr;
    const std::size_t index = static_cast<std::size_t>(m_currentPoint);
    // The point tells the door screen where to fly in from. It may be null, in which case that
    // screen starts from where its panel stands.
    platform::Node* point = index < mPoints.size() ? mPoints[index].get() : nullptr;
    if (doors) doors->Init(m_response->DoorsCurrentLevel() + 1, point);
}

void ExclusiveLevelRouteItem::OnAllCleared() { manager::dialog::DialogManager::instance().OpenConfirmDialog(kAllCleared); }

void ExclusiveLevelRouteItem::setDsResponse(std::shared_ptr<msg::DoorsSweepResponse> value) {
    m_sweep = std::move(value);
    InitMopup();
}

void ExclusiveLevelRouteItem::InitMopup() {
    // An answer without an award list starts nothing, and the route stays as it is.
    if (!m_sweep || !m_sweep->SweepAwardList()) return;
    m_isMopup = true;
    StartMopup();
}

void ExclusiveLevelRouteItem::StartMopup() {
    // Steps still pending from an earlier sweep must go before the list is rebuilt, since they
    // would index the new list with their own timing.
    cancelInvoke();
    m_sweepLevels.clear();
    for (const auto& [level, rewards] : *m_sweep->SweepAwardList()) {
        std::vector<std::shared_ptr<msg::ResourceResponse>> list;
        // Null rewards are dropped here, so the later steps can rely on each entry, and a level
        // with nothing but nulls counts as empty.
        if (rewards)
            for (const auto& r : *rewards)
                if (r) list.push_back(r);
        m_sweepLevels.emplace_back(level, std::move(list));
    }
    // Ascending order lets the stamps advance along the route. Entries with the same level would
    // keep the order in which they came.
    std::stable_sort(m_sweepLevels.begin(), m_sweepLevels.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Reset and sweep buttons stay hidden until the last level has been shown, when mopupLevel
    // brings them back.
    if (ExclusiveLevel* map = ExclusiveLevel::Instance) map->SetBtnAble(false);
    m_sweepLevel = 0;
    mopupLevel();
}

void ExclusiveLevelRouteItem::mopupLevel() {
    // The end of the sweep, reached at once for an empty list. The answer to request 0 then
    // replaces this route with one for the new state.
    if (m_sweepLevel >= m_sweepLevels.size()) {
        if (ExclusiveLevel* map = ExclusiveLevel::Instance) map->SetBtnAble(true);
        io::RequestFactory::SendDoorsRequest(0);
        m_isMopup = false;
        return;
    }
    // The swept level plays the part of the current one: level 14 gives point 3, so on an
    // unfinished map points 0 to 2 are stamped.
    Init(PointOf(m_sweepLevels[m_sweepLevel].first));
    m_sweepReward = 0;
    if (m_sweepLevels[m_sweepLevel].second.empty()) {
        ++m_sweepLevel;
        invoke("Mopup", mopupTime, [this] { mopupLevel(); });
        return;
    }
    // With two rewards and a mopupTime of 1, the rewards appear 0.5 and 1.0 seconds after the
    // level's set-up, and the next level follows at 2.0.
    invoke("Mopup", kRewardStep, [this] { mopupReward(); });
}

// Shows one reward and schedules the next step. It needs a valid level with at least one reward,
// which mopupLevel ensures before it schedules this.
void ExclusiveLevelRouteItem::mopupReward() {
    const auto& [level, rewards] = m_sweepLevels[m_sweepLevel];
    const std::size_t index = static_cast<std::size_t>(PointOf(level));
    platform::Node* point = index < mPoints.size() ? mPoints[index].get() : nullptr;
    auto tmpl = mRewardItemPre.empty() ? nullptr : manager::Utils::LoadResource(mRewardItemPre);
    // A missing point or template skips just the picture. The counters below still advance, so the
    // sweep reaches its end and the buttons return.
    if (auto* item = point && tmpl ? manager::Utils::getInst<ExclusiveLevelRewardItem>(tmpl, point) : nullptr) {
        item->setResponse(rewards[m_sweepReward]);
        // Read before the shift, so both offsets count from the item's first place: at y 10 it
        // starts at 30 and rises to 90. The rise takes 0.5 seconds and the item lives 0.6, so it
        // gets to the top before it goes.
        const platform::Vec3 at = item->node().localPosition();
        item->node().setLocalPosition({at.x, at.y + kRiseFrom, at.z});
        platform::tween::beginTween<platform::tween::TweenPosition>(item->node(), kRewardRise,
                                                                    platform::Vec3{at.x, at.y + kRiseTo, at.z});
        item->node().destroyAfter(kRewardLife);
    }
    if (++m_sweepReward < rewards.size()) {
        invoke("Mopup", kRewardStep, [this] { mopupReward(); });
        return;
    }
    ++m_sweepLevel;
    invoke("Mopup", mopupTime, [this] { mopupLevel(); });
}

// ---- the map screen ----

void ExclusiveLevel::_OnAwake() {
    SceneViewer::_OnAwake();
    Instance = this;
}

void ExclusiveLevel::_OnEable() {
    SceneViewer::_OnEable();
    // The close events are subscribed once and stay so while the screen is disabled; the token
    // observer below comes and goes with each enable and disable.
    if (m_eventIds.empty()) {
        for (const char* event :
             {com::oru::core::EventFunType::ExclusiveLevelCloseOtherWnd, com::oru::core::EventFunType::PackageCloseOtherWnd}) {
            // The callback holds a reference that it checks on each call, not a bare pointer to
            // the screen.
            platform::ComponentRef<ExclusiveLevel> self(this);
            m_eventIds.emplace_back(event, com::oru::core::EventHander::RegisterVoidFun(event, [self] {
                                        if (ExclusiveLevel* screen = self.get()) screen->closeByEvent();
                                    }));
        }
    }
    if (!m_observing) {
        m_observing = true;
        PlayerManager::instance().Regist(Property::token, this, true);
    }
}

void ExclusiveLevel::_OnDisable() {
    if (m_observing) PlayerManager::instance().Unregist(Property::token, this);
    m_observing = false;
    SceneViewer::_OnDisable();
}

void ExclusiveLevel::_OnDestroy() {
    // Repeated from _OnDisable for a screen that is destroyed while still observing; the flag
    // prevents a second removal.
    if (m_observing) PlayerManager::instance().Unregist(Property::token, this);
    m_observing = false;
    for (const auto& [event, id] : m_eventIds) com::oru::core::EventHander::RemoveVoidFun(event, id);
    m_eventIds.clear();
    SceneViewer::_OnDestroy();
    // Another screen may have awoken in the meantime and taken the pointer, which must then stay.
    if (Instance == this) Instance = nullptr;
}

void ExclusiveLevel::closeByEvent() { OnBack(); }

void ExclusiveLevel::setResponse(std::shared_ptr<msg::DoorsMapResponse> value) {
    // A null answer leaves the present route and chapter alone.
    if (!value) return;
    m_response = std::move(value);
    // The old route goes before the new one is built, so the two never stand under the anchor
    // together, and stamps from the old one do not carry over.
    if (ExclusiveLevelRouteItem* old = m_currentRoute.get()) old->node().destroyNow();
    m_currentRoute = nullptr;
    const std::int32_t route = m_response->Route();
    // Route numbers start at 1, so route 1 takes the first template. A number outside the list
    // leaves the screen without a route, but the chapter below is still updated.
    if (route >= 1 && static_cast<std::size_t>(route) <= mlevelroutes.size()) {
        platform::Node* parent = mAnchor.get() ? mAnchor.get() : &node();
        auto tmpl = manager::Utils::LoadResource(mlevelroutes[static_cast<std::size_t>(route - 1)]);
        if (auto* item = tmpl ? manager::Utils::getInst<ExclusiveLevelRouteItem>(tmpl, parent) : nullptr) {
            item->node().setLocalPosition({0, 0, 0});
            item->node().setLocalScale({1, 1, 1});
            m_currentRoute = item;
            item->setResponse(m_response);
        }
    }
    ChangeChapter(m_response->Chapter());
}

void ExclusiveLevel::setDsResponse(std::shared_ptr<msg::DoorsSweepResponse> value) {
    // The sweep plays on the route on screen; without one the answer is dropped.
    if (ExclusiveLevelRouteItem* route = m_currentRoute.get()) route->setDsResponse(std::move(value));
}

// Only the low byte is sent: 2 stays 2, and 256 would become 0.
void ExclusiveLevel::SendRequest(int id) { io::RequestFactory::SendDoorsRequest(static_cast<std::uint8_t>(id & 0xff)); }

void ExclusiveLevel::SetBtnAble(bool visible) {
    if (platform::Node* reset = mBtnReset.get()) reset->setActive(visible);
    if (platform::Node* sweep = mBtnSaoDang.get()) sweep->setActive(visible);
}

void ExclusiveLevel::ChangeChapter(int chapter) {
    if (mLblCurrentLevel) mLblCurrentLevel->setText(std::to_string(chapter));
}

void ExclusiveLevel::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    if (p == Property::token && mLblCurrentToken)
        mLblCurrentToken->setText(std::to_string(data::cache::PropertyAsInt64(&value)));
}

// ---- a door ----

void ExclusiveLevelSelectItem::setClickable(bool on) {
    if (auto* area = node().getComponent<platform::ui::BoxCollider>()) area->setEnabled(on);
}

void ExclusiveLevelSelectItem::SendToFightRequest() {
    ExclusiveLevelSelect* doors = ExclusiveLevelSelect::Instance;
    if (!doors) return;
    // Set before the request, because the answer names no door here: setResponse uses this number
    // to find the one to mark.
    doors->CurrentSelectId = mSelectId;
    io::RequestFactory::SendDoorsRequest(1);
    doors->SetAllItemDisable();
    // Must come after SetAllItemDisable, which cancels this very timer on the listed doors. If no
    // other door is chosen first, this door takes touches again after ten seconds.
    invoke("ResetBtnAble", kReenable, [this] { ResetBtnAble(); });
}

void ExclusiveLevelSelectItem::SetResult(int imageType) {
    if (!mSprResult) return;
    // Type 1 has its own picture; any other value gets the second one.
    mSprResult->setSpriteName(imageType == 1 ? "21065" : "21066");
    mSprResult->node().setActive(true);
}

void ExclusiveLevelSelectItem::ResetBtnAble() { setClickable(true); }

// ---- the door screen ----

void ExclusiveLevelSelect::_OnAwake() {
    SceneViewer::_OnAwake();
    Instance = this;
}

void ExclusiveLevelSelect::_OnDestroy() {
    SceneViewer::_OnDestroy();
    if (Instance == this) Instance = nullptr;
}

// Shows the level and flies the panel in. The panel must be placed before the position tween is
// set up, because the tween starts from wherever the panel stands.
void ExclusiveLevelSelect::Init(std::int32_t level, platform::Node* point) {
    if (mCurrenLevel) mCurrenLevel->setText(std::to_string(level));
    platform::Node* panel = uiRoot.get();
    if (!panel) return;
    if (auto* scale = panel->getComponent<platform::tween::TweenScale>()) scale->playForward();
    // From the tapped point on the map screen to the same spot on this screen's camera.
    auto* sm = manager::SceneManager::Instance();
    manager::SceneViewer* map = sm ? sm->getSceneViewer(screens::kExclusiveLevel) : nullptr;
    if (point && map) {
        // The two screens have their own cameras, so a world position of one means nothing to the
        // other. Screen pixels are the common ground; if either step fails, the panel keeps its
        // place.
        const auto pixels = toScreen(*map, point->position());
        const auto world = pixels ? toWorld(*this, *pixels) : std::nullopt;
        if (world) {
            panel->setPosition(*world);
            platform::Vec3 local = panel->localPosition();
            // Just x and y come from the point; the depth goes back to the panel's own plane.
            local.z = 0;
            panel->setLocalPosition(local);
        }
    }
    if (auto* fly = panel->getComponent<platform::tween::TweenPosition>()) {
        fly->from = panel->localPosition();
        fly->to = {0, 0, 0};
        fly->resetToBeginning();
        fly->playForward();
    }
}

void ExclusiveLevelSelect::setResponse(std::shared_ptr<msg::DoorsMonsterResponse> value) {
    if (!value) return;
    m_response = std::move(value);
    // Door numbers start at 1, so 0, the value before any choice, marks nothing. The fight is
    // still requested below.
    if (CurrentSelectId >= 1 && static_cast<std::size_t>(CurrentSelectId) <= selectItems.size())
        if (ExclusiveLevelSelectItem* door = selectItems[static_cast<std::size_t>(CurrentSelectId - 1)].get())
            door->SetResult(m_response->Image_type());
    // The delay leaves the door's picture on screen for half a second before the fight is asked
    // for.
    invoke("SendToFight", kFightDelay, [this] { SendToFight(); });
    // Removing the earlier entry first keeps one refresh per result, however many doors were
    // fought. The callback is static, so it does not depend on this screen still being there.
    com::oru::ai::FightResultOperationScript2::UnRegist(&kRefreshOwner);
    com::oru::ai::FightResultOperationScript2::Regist(&ExclusiveLevelSelect::SendToRefresh, &kRefreshOwner);
}

void ExclusiveLevelSelect::SetAllItemDisable() {
    for (auto& ref : selectItems)
        if (ExclusiveLevelSelectItem* door = ref.get()) {
            // A timer left from an earlier tap would otherwise open its door again while the new
            // request is under way.
            door->cancelInvoke("ResetBtnAble");
            door->setClickable(false);
        }
}

void ExclusiveLevelSelect::SendToFight() { io::RequestFactory::SendDoorsRequest(2); }

void ExclusiveLevelSelect::SendToRefresh() { io::RequestFactory::SendDoorsRequest(0); }

}  // namespace com::varn::pve
