/*
 * Shows a dungeon's generals as three checkpoints, moves their progress and starts the fights. A
 * list from the server is split over the points, each of which works out how far it has come and
 * animates its slider; the end of that movement puts the shared marker back on the point with the
 * current general. Wins and new models come in through the map screen, which holds them while
 * another screen covers it and hands them on in OnForceground(). A press goes from OnFight() to
 * attack(), which checks troops and stamina and then picks the plain fight or a mini game. A point
 * is locked while its slider moves.
 */
#include "pve/FightGeneralList.h"

#include <cmath>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/VipManager.h"
#include "framework/SceneManager.h"
#include "framework/guide/GuideManager.h"
#include "net/RequestFactory.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/rules/ScreenIds.h"
#include "pve/DungeonAutoFight.h"
#include "pve/FightEventMoraViewScript.h"
#include "pve/FightEventViewScript.h"

namespace com::varn::pve {

using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;

namespace {
constexpr const char* kNoTroops = "兵力不足，无法进入战斗";
constexpr const char* kNoTokens = "体力不足，无法进入战斗";
constexpr double kTokenHighlight = 3.0;
// The feature whose widget lights up when the stamina runs out: state 3 (highlighted) for
// 1.5 s, closed by a press.
constexpr std::int32_t kTokenFunction = 60022201;
constexpr std::uint8_t kHighlighted = 3;
constexpr float kTokenFunctionTime = 1.5f;
constexpr platform::Color kLockColour{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};

std::int64_t fightGeneralListPlayerInt(Property p) { return data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(p)); }

}  // namespace

DungeonMapViewScript* DungeonMapViewScript::Instance = nullptr;

// ---- a checkpoint ----

void FightGeneralItem::Init() {
    // Also drops a pending Unlock, which would otherwise open a point that LockPoint() has just
    // closed.
    cancelInvoke();
    m_isSliderMove = false;
    m_sliderValue = 0;
    if (sliderGneral) {
        sliderGneral->setValue(0);
        sliderGneral->node().setActive(false);
    }
    if (platform::Node* po = spritePo.get()) po->setActive(false);
    if (platform::Node* sweep = objSaoDang.get()) sweep->setActive(false);
    if (LabelDungeonState) LabelDungeonState->setText("");
    m_isLock = true;
}

std::string FightGeneralItem::stateText() const {
    // Generals beaten out of all at this point, such as 2/5.
    return std::to_string(m_fightNum) + "/" + std::to_string(m_modeList.size());
}

void FightGeneralItem::setModeList(std::vector<std::shared_ptr<msg::DungeonGeneralResponse>> list) {
    Init();
    m_modeList = std::move(list);
    // Has to come before the loop: setSliderValue() locks the point again for as long as the
    // slider moves.
    m_isLock = false;
    const std::size_t n = m_modeList.size();
    bool seen = false;
    bool current = false;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& model = m_modeList[i] ? m_modeList[i]->DungeonGeneralModelResponse() : nullptr;
        if (!model) continue;
        seen = true;
        // Reset for each general that has a model, so after the loop it tells whether the last of
        // them is the current one. The list must therefore carry no model behind the current
        // general, or the point would count as finished.
        current = false;
        if (model->IsCurrentDungeonGeneral()) {
            m_fightNum = static_cast<int>(i);
            // The generals before the current one are beaten: with the third of four current, i is
            // 2 and the slider goes to 0.5.
            setSliderValue(static_cast<float>(i) / static_cast<float>(n));
            // At the first general the target is 0, which Init() has already set, so
            // setSliderValue() returns early and the slider has to be shown here.
            if (i == 0 && sliderGneral) {
                sliderGneral->node().setActive(true);
                if (LabelDungeonState) LabelDungeonState->setText(stateText());
            }
            current = true;
        }
    }
    // Models but no current general at the end means all are beaten. A point without a single
    // model hasn't been reached and stays at 0.
    if (seen && !current) {
        m_fightNum = static_cast<int>(n);
        setSliderValue(1);
    }
    SetBackgroundColor(m_pointBackgroundName, false);
}

void FightGeneralItem::setSliderValue(float v) {
    // Starts from what the slider shows now, so a change in the middle of a movement goes on from
    // there. Without a slider the last target serves instead.
    const float old = sliderGneral ? sliderGneral->value() : m_sliderValue;
    // No change means no movement and no lock, and the marker stays where it is.
    if (v == old) return;
    m_isSliderMove = true;
    if (sliderGneral) sliderGneral->node().setActive(true);
    m_updateValue = v > old ? kStep : -kStep;
    // The small addition keeps a rounding error from costing a step: a quotient of 24.99999 still
    // counts as 25.
    m_maxCount = static_cast<int>(std::floor(std::fabs(v - old) / kStep + 1e-4f));
    m_updateCount = 0;
    m_sliderValue = v;
    m_isLock = true;
    // The marker is hidden during the movement; UpdateSliderValue() brings it back at the end.
    if (mFight) mFight->CloseFightTip();
    cancelInvoke("UpdateSliderValue");
    invokeRepeating("UpdateSliderValue", 0, kStepPeriod, [this] { UpdateSliderValue(); });
    cancelInvoke("Unlock");
    // Opens the point again even if the slider never gets to its end.
    invoke("Unlock", kLockTime, [this] { m_isLock = false; });
}

void FightGeneralItem::UpdateSliderValue() {
    if (sliderGneral) sliderGneral->setValue(std::clamp(sliderGneral->value() + m_updateValue, 0.0f, 1.0f));
    // The count is compared before it goes up, so the slider moves m_maxCount + 1 times. With the
    // clamp, the additional step makes sure that a full slider really reaches 1.0, which the test
    // for a finished point relies on.
    if (m_updateCount++ < m_maxCount) return;
    cancelInvoke("UpdateSliderValue");
    // Skipped if Unlock came first, so kLockTime has to outlast the longest movement, or the label
    // and the finished look wouldn't be set.
    if (m_isLock) {
        if (LabelDungeonState) LabelDungeonState->setText(stateText());
        if (sliderGneral && sliderGneral->value() >= 1.0f) {
            if (mFight) mFight->CloseFightTip();
            if (platform::Node* po = spritePo.get()) po->setActive(true);
            if (platform::Node* sweep = objSaoDang.get()) sweep->setActive(true);
            sliderGneral->node().setActive(false);
            if (LabelDungeonState) LabelDungeonState->setText("");
        }
    }
    m_isSliderMove = false;
    if (mFight) mFight->UpdateGeneralFightTip();
    m_isLock = false;
}

bool FightGeneralItem::IsCurrentGeneral() const {
    for (const auto& g : m_modeList)
        if (g && g->DungeonGeneralModelResponse() && g->DungeonGeneralModelResponse()->IsCurrentDungeonGeneral())
            return true;
    return false;
}

// Marks a general as beaten and moves the progress past it: beating the second of four gives 2/4
// and 0.5, beating the last gives 1 and so finishes the point. Returns false if the general
// belongs to another point, which lets the list go on searching.
bool FightGeneralItem::UpdateDungeon(std::int32_t generalId) {
    const std::size_t n = m_modeList.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& model = m_modeList[i] ? m_modeList[i]->DungeonGeneralModelResponse() : nullptr;
        if (!model || model->General_id() != generalId) continue;
        model->setIsCurrentDungeonGeneral(false);
        m_fightNum = static_cast<int>(i + 1);
        setSliderValue(static_cast<float>(i + 1) / static_cast<float>(n));
        return true;
    }
    return false;
}

// Stores a newer model for a general of this point. The progress changes just when that general is
// the current one; the result still says whether the point owns it.
bool FightGeneralItem::UpdateDungeon(const std::shared_ptr<msg::DungeonGeneralModelResponse>& model) {
    if (!model) return false;
    const std::size_t n = m_modeList.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!m_modeList[i] || m_modeList[i]->General_id() != model->General_id()) continue;
        m_modeList[i]->setDungeonGeneralModelResponse(model);
        if (model->IsCurrentDungeonGeneral()) {
            m_fightNum = static_cast<int>(i);
            if (i > 0) {
                // At index 0 there is no progress to animate, so the branch below merely shows the
                // slider and its label.
                setSliderValue(static_cast<float>(i) / static_cast<float>(n));
            } else if (sliderGneral) {
                sliderGneral->node().setActive(true);
                if (LabelDungeonState) LabelDungeonState->setText(stateText());
            }
        }
        return true;
    }
    return false;
}

void FightGeneralItem::LockPoint() {
    // Init() leaves m_isLock set and, unlike in setModeList(), nothing clears it afterwards, so
    // OnFight() ignores presses.
    Init();
    SetBackgroundColor(m_pointBackgroundName, true);
}

void FightGeneralItem::SetBackgroundColor(const std::string& imageId, bool isLock) {
    if (!textureBackground) return;
    if (m_oldPointBackgroundName != imageId) m_oldPointBackgroundName = imageId;
    textureBackground->texturePath = "pve/background/" + imageId;
    textureBackground->setColor(isLock ? kLockColour : platform::Color{1, 1, 1, 1});
}

void FightGeneralItem::setPointBackgroundName(const std::string& name) {
    // "0" stands for no image and keeps the earlier name. A new name shows at the next
    // setModeList() or LockPoint(), so it has to be set before them.
    if (name != "0") m_pointBackgroundName = name;
}

void FightGeneralItem::OnFight() {
    if (m_isLock || m_modeList.empty()) return;
    for (std::size_t i = 0; i < m_modeList.size(); ++i) {
        const auto& model = m_modeList[i] ? m_modeList[i]->DungeonGeneralModelResponse() : nullptr;
        if (model && model->IsCurrentDungeonGeneral()) {
            attack(i);
            return;
        }
    }
    // Without a current general the press repeats the last fight of the point. If that general has
    // no model, nothing is sent.
    const auto& last = m_modeList.back();
    if (last && last->DungeonGeneralModelResponse()) sendFight(last->General_id());
}

// The index must belong to a general with a model, as OnFight() makes sure; the entry is used
// below without a check.
void FightGeneralItem::attack(std::size_t index) {
    if (fightGeneralListPlayerInt(Property::forces) == 0) {
        manager::SceneManager::Tip(kNoTroops);
        return;
    }
    auto* sm = manager::SceneManager::Instance();
    if (fightGeneralListPlayerInt(Property::token) == 0) {
        manager::guide::GuideManager::instance().setFunctionState(kTokenFunction, kHighlighted, kTokenFunctionTime, true);
        manager::SceneManager::Tip(kNoTokens);
        const int mapId = screens::inMode(screens::kDungeonMap, GameCache::IsIOSChkMode);
        DungeonMapViewScript* map = DungeonMapViewScript::Instance;
        // The button is highlighted just when the scene manager's map screen for this mode is the
        // registered instance; otherwise the tip has to do.
        if (sm && map && sm->getSceneViewer(mapId) == map && map->buttonJunLing)
            sm->createHighLight(mapId, map->buttonJunLing.get(), 1, 0, static_cast<float>(kTokenHighlight));
        return;
    }
    // Without events, or with fewer events than generals, the general gets a plain fight.
    const int event = PointEvent && index < PointEvent->size() ? (*PointEvent)[index] : 0;
    const auto& general = m_modeList[index];
    switch (event) {
        case 0:
            sendFight(general->General_id());
            break;
        case 1:
            if (auto* dice = sm ? sm->loadScene<FightEventViewScript>(screens::kDiceReel) : nullptr)
                dice->setGeneral_Id(general->General_id());
            break;
        // Marked before the screen loads, so the next press no longer finds event 2 here. The mark
        // is in the point's own slice and lasts until setGeneralListResponse() hands out a new
        // one. The access is valid because a value other than 0 can only have come from this
        // entry.
        case 2:
            (*PointEvent)[index] = kEventUsed;
            if (auto* mora = sm ? sm->loadScene<FightEventMoraViewScript>(screens::kFingerGuessing) : nullptr)
                mora->setModeResponse(general->DungeonGeneralModelResponse());
            break;
        // Any other value, such as an event already used, starts nothing and leaves the marker in
        // place.
        default:
            return;
    }
    if (mFight) mFight->CloseFightTip();
}

void FightGeneralItem::sendFight(std::int32_t generalId) {
    io::RequestFactory::SendDungeonRequest(2, GameCache::CurrentDungeonId, generalId, GameCache::dungeonMapID, false, 0,
                                           true);
}

void FightGeneralItem::UpAutoFight() {
    if (!isBossPoint || m_modeList.empty()) return;
    auto* sm = manager::SceneManager::Instance();
    // The sweep gets the last general of the point.
    if (auto* sweep = sm ? sm->loadScene<DungeonAutoFightViewScript>(screens::kDungeonAutoFight) : nullptr)
        sweep->setResponse(m_modeList.back());
}

// ---- the list ----

std::vector<std::size_t> FightGeneralList::Split(std::size_t n) {
    // The remainder goes to the later points: 10 generals give 3, 3, 4, then 11 give 3, 4, 4, and
    // 2 give 0, 1, 1. The third size is what is left, so the sum is n in each case.
    const std::size_t first = n / 3;
    const std::size_t second = n / 3 + (n % 3) / 2;
    return {first, second, n - first - second};
}

void FightGeneralList::setGeneralListResponse(std::shared_ptr<msg::DungeonGeneralListResponse> list) {
    m_count = 0;
    m_generalList = std::move(list);
    // A reveal still running from the previous list would otherwise show points that are hidden
    // just below.
    cancelInvoke("ShowNext");
    for (auto& ref : GItems)
        if (FightGeneralItem* item = ref.get()) item->node().setActive(false);
    if (!m_generalList) return;
    std::vector<std::shared_ptr<msg::DungeonGeneralResponse>> all;
    if (const auto& generals = m_generalList->DungeonGeneralResponseList()) all = *generals;
    const auto sizes = Split(all.size());
    std::size_t at = 0;
    for (std::size_t k = 0; k < sizes.size() && k < GItems.size(); ++k) {
        FightGeneralItem* item = GItems[k].get();
        const std::size_t end = at + sizes[k];
        if (item) {
            // Set before setModeList(), whose slider movement reaches the marker through it.
            item->mFight = this;
            if (GeneralEventItem) {
                const auto& events = GeneralEventItem->PointEvent;
                std::vector<std::int32_t> slice;
                // Cut at the same bounds as the generals, so one index fits both lists in
                // attack(). A short event list gives a short slice.
                for (std::size_t i = at; i < end && i < events.size(); ++i) slice.push_back(events[i]);
                item->PointEvent = std::move(slice);
            } else {
                item->PointEvent.reset();
            }
            if (k == 2)
                if (platform::Node* marker = item->spriteTaskTarget.get()) marker->setActive(TaskTargetId > 0);
            item->setModeList({all.begin() + static_cast<std::ptrdiff_t>(at), all.begin() + static_cast<std::ptrdiff_t>(end)});
        }
        at = end;
    }
    // Normally the end of a slider movement places the marker, but a first point still at its
    // first general has no movement, so it is done here.
    if (!GItems.empty() && GItems[0] && GItems[0]->SliderValue() < 1) UpdateGeneralFightTip();
    invoke("ShowNext", kShowFirst, [this] { showNext(); });
}

// Shows one point per call and arms itself again until the list is through; an empty slot still
// uses up its turn.
void FightGeneralList::showNext() {
    if (static_cast<std::size_t>(m_count) >= GItems.size()) return;
    if (FightGeneralItem* item = GItems[static_cast<std::size_t>(m_count)].get()) item->node().setActive(true);
    ++m_count;
    invoke("ShowNext", kShowStep, [this] { showNext(); });
}

void FightGeneralList::setPointModeResponse(std::shared_ptr<msg::DungeonGeneralModelResponse> model) {
    FightGeneralItem* taker = nullptr;
    for (auto& ref : GItems)
        if (FightGeneralItem* item = ref.get(); item && item->UpdateDungeon(model)) {
            taker = item;
            break;
        }
    // If no point owns the general, the third one stands in, but just for the question whether a
    // slider is moving.
    if (!taker && GItems.size() >= 3) taker = GItems[2].get();
    // A moving slider updates the marker itself when it stops; doing it now would show the marker
    // too early.
    if (taker && !taker->IsSliderMove()) UpdateGeneralFightTip();
}

void FightGeneralList::SetDungeonGeneralIsSucc(std::int32_t generalId) {
    for (auto& ref : GItems)
        if (FightGeneralItem* item = ref.get(); item && item->UpdateDungeon(generalId)) return;
}

void FightGeneralList::LockPoint(const std::string& tipInfo, bool isOpen, std::shared_ptr<PointRow> pgi) {
    // With isOpen false the points keep their state and just the tip's tweens are played with the
    // flag.
    if (isOpen) {
        for (auto& ref : GItems)
            if (FightGeneralItem* item = ref.get()) item->LockPoint();
        if (labelLockTip) labelLockTip->setText(tipInfo);
        m_count = 0;
        cancelInvoke("ShowNext");
        invoke("ShowNext", kShowFirst, [this] { showNext(); });
        CloseFightTip();
    }
    if (labelLockTip)
        for (auto* tween : labelLockTip->node().getComponents<platform::tween::Tweener>()) tween->play(isOpen);
}

void FightGeneralList::UpdateGeneralFightTip() {
    m_updateTime = clock().time() * 1000.0;
    platform::Node* marker = buttonGo.get();
    if (!marker) return;
    for (auto& ref : GItems) {
        FightGeneralItem* item = ref.get();
        if (!item || !item->IsCurrentGeneral()) continue;
        // There is one marker for all points, so it is moved under the first point that has a
        // current general; the position is reset because it is relative to the new parent.
        marker->setParent(&item->node(), false);
        marker->setLocalPosition({0, 0, 0});
        marker->setActive(true);
        return;
    }
    marker->setActive(false);
}

void FightGeneralList::CloseFightTip() {
    if (platform::Node* marker = buttonGo.get()) marker->setActive(false);
}

// ---- the dungeon map screen ----

void DungeonMapViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    Instance = this;
}

void DungeonMapViewScript::_OnDestroy() {
    SceneViewer::_OnDestroy();
    // A newer map screen may have registered before this one is destroyed, and its entry must
    // survive.
    if (Instance == this) Instance = nullptr;
}

bool DungeonMapViewScript::onTop() const { return isTopView(); }

void DungeonMapViewScript::SetDungeonGeneralIsSucc(std::int32_t generalId) {
    // Kept for OnForceground(), so that the slider moves when the player can see it.
    if (!onTop()) {
        m_wonWaiting.push_back(generalId);
        return;
    }
    if (FightGeneralList* list = mFightGeneralList.get()) list->SetDungeonGeneralIsSucc(generalId);
}

void DungeonMapViewScript::setPointModeResponse(std::shared_ptr<msg::DungeonGeneralModelResponse> response) {
    if (!response) return;
    if (!onTop()) {
        m_modelsWaiting.push_back(std::move(response));
        return;
    }
    if (FightGeneralList* list = mFightGeneralList.get()) list->setPointModeResponse(std::move(response));
}

void DungeonMapViewScript::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    auto won = std::move(m_wonWaiting);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
    // entries are added.
    m_wonWaiting.clear();
    auto models = std::move(m_modelsWaiting);
    m_modelsWaiting.clear();
    FightGeneralList* list = mFightGeneralList.get();
    // Without a list, the held entries are dropped, since both queues are already empty.
    if (!list) return;
    // Wins go first, whatever the order of arrival: they clear the old current general before the
    // models name the next. Both loops call the list directly, so nothing can be queued again.
    for (std::int32_t id : won) list->SetDungeonGeneralIsSucc(id);
    for (auto& m : models) list->setPointModeResponse(std::move(m));
}

}  // namespace com::varn::pve
