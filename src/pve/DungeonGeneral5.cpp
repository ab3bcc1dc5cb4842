/*
 * Builds the enemy rows of one map point from a list answer and keeps them in step with later
 * answers. A list answer rebuilds all rows, while a single-enemy answer replaces the response of
 * the row with the same general id. A click on a row passes through checks on forces, tokens and
 * the enemy before it opens an event screen or sends a fight request. Award answers are stored
 * first; the box animation starts from Init or on return to the foreground, and its last timer
 * hands the awards to the reward screen, after which this screen closes.
 */
#include "pve/DungeonGeneral5.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/VipManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/widgets/FrameWorkViewScript.h"
#include "framework/widgets/iTweenGroup.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "protocol/pve/Dungeon.h"
#include "pve/DungeonAutoFight.h"
#include "pve/FightEventMoraViewScript.h"
#include "pve/FightEventOpenBoxViewScript.h"
#include "pve/RewardViewer.h"
#include "protocol/rules/pve/DungeonRules.h"

namespace com::varn::pve {

using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;

namespace {

constexpr std::uint8_t kAskGenerals = 1;
constexpr std::uint8_t kFight = 2;
constexpr int kBoxEvent = 1;
constexpr int kMoraEvent = 2;

std::int64_t playerInt(Property p) { return data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(p)); }

void setShown(const platform::NodeRef& ref, bool shown) {
    if (platform::Node* n = ref.get()) n->setActive(shown);
}

int screenId(int id) { return screens::inMode(id, GameCache::IsIOSChkMode); }

}  // namespace

// ---- one enemy row ----

void DungeonGeneralItem5::setResponse(std::shared_ptr<msg::DungeonGeneralResponse> value) {
    response = std::move(value);
    Init();
}

void DungeonGeneralItem5::Init() {
    const auto m = response ? response->DungeonGeneralModelResponse() : nullptr;
    // Without a model the name, portrait and tags keep what they showed; the sweep button is still
    // refreshed, which hides it.
    if (!m) {
        setSweepButton();
        return;
    }
    if (labelName) labelName->setText(m->GeneralName().value_or(""));
    // Fightable but no longer current means captured, so the two tags set below exclude each
    // other.
    const bool captured = !m->IsCurrentDungeonGeneral() && m->IsCanFight();
    platform::Node* portrait = spriteGeneralIcon ? spriteGeneralIcon->node().parent() : nullptr;
    // A captured enemy loses its portrait unless its row is the last one. The build calls
    // setResponse before setIsLast, so this branch can hide a portrait that setIsLast then brings
    // back.
    if (captured && !mIsLast) {
        if (portrait) portrait->setActive(false);
    } else if (m->ImageID() != 0 && spriteGeneralIcon) {
        manager::Utils::ChangeGeneralSpriteIcon(*spriteGeneralIcon, std::to_string(m->ImageID()));
        if (portrait) portrait->setActive(true);
    } else if (portrait) {
        portrait->setActive(false);
    }
    setShown(fightingTag, m->IsCurrentDungeonGeneral());
    setShown(captureTag, captured);
    if (spriteSolder) spriteSolder->atlas = (m->IsCanFight() || m->IsCurrentDungeonGeneral()) ? atlas : grayAtlas;
    setSweepButton();
}

void DungeonGeneralItem5::setSweepButton() {
    const auto m = response ? response->DungeonGeneralModelResponse() : nullptr;
    setShown(btnSaoDang, mIsLast && response && !response->IsLocked() && m && !m->IsCurrentDungeonGeneral());
}

// Call this after setResponse: it needs the model to repeat the portrait step that Init skips for
// a captured enemy not yet marked as last. An image id of 0 leaves the portrait as it is.
void DungeonGeneralItem5::setIsLast(bool value) {
    mIsLast = value;
    const auto m = response ? response->DungeonGeneralModelResponse() : nullptr;
    if (m && m->ImageID() != 0 && spriteGeneralIcon) {
        manager::Utils::ChangeGeneralSpriteIcon(*spriteGeneralIcon, std::to_string(m->ImageID()));
        if (platform::Node* portrait = spriteGeneralIcon->node().parent()) portrait->setActive(true);
    }
    setSweepButton();
}

// Changes the tags but not the model, so a later Init works them out again from the model's flags.
// Passing true leaves the capture tag alone.
void DungeonGeneralItem5::SetFightTagState(bool visiable) {
    setShown(fightingTag, visiable);
    if (!visiable) setShown(captureTag, true);
}

void DungeonGeneralItem5::OnFunction() {
    auto* sm = manager::SceneManager::Instance();
    if (!sm || !response) return;
    const auto m = response->DungeonGeneralModelResponse();
    // The order of the checks decides which tip appears: with both forces and tokens at 0, the
    // player sees the one about forces.
    if (playerInt(Property::forces) == 0) {
        manager::SceneManager::Tip(kNoForces);
        return;
    }
    if (playerInt(Property::token) == 0) {
        if (auto* screen = sm->getSceneViewer(screenId(screens::kDungeonGeneral5)))
            if (auto* frame = screen->GetComponentView<manager::FrameWorkViewScript>())
                frame->HightLightFPropertyItem(static_cast<int>(Property::token));
        manager::SceneManager::Tip(kNoTokens);
        return;
    }
    if (!m || !m->IsCanFight()) {
        manager::SceneManager::Tip(kCannotFight);
        return;
    }
    // An event replaces the fight just for the current enemy, and not in the last row. A value
    // other than the two known ones, such as 3, falls through to the normal fight request. Once a
    // known event is chosen, no fight is sent, even if its screen fails to load.
    if (m->IsCurrentDungeonGeneral() && pointEvent != 0 && !mIsLast) {
        if (pointEvent == kMoraEvent) {
            if (auto* mora = sm->loadScene<FightEventMoraViewScript>(screenId(screens::kFingerGuessing)))
                mora->setModeResponse(m);
            return;
        }
        if (pointEvent == kBoxEvent) {
            if (auto* box = sm->loadScene<FightEventOpenBoxViewScript>(screenId(screens::kBoxGame)))
                box->setModeResponse(m);
            return;
        }
    }
    io::RequestFactory::SendDungeonRequest(kFight, GameCache::CurrentDungeonId, response->General_id(),
                                           GameCache::dungeonMapID, false, 0, true);
}

void DungeonGeneralItem5::OnSaoDang() {
    auto* sm = manager::SceneManager::Instance();
    if (!sm) return;
    if (auto* sweep = sm->loadScene<DungeonAutoFightViewScript>(screenId(screens::kDungeonAutoFight)))
        sweep->setResponse(response);
}

// ---- the award box ----

void DungeonAwardBox5::TipClick(DungeonGeneral5* parent) {
    // The animation is a chain of two timers: the tween group plays for kGrowAfter seconds, then
    // the box grows and moves, and kOpenAfter seconds later the parent opens the award. The parent
    // is kept in mParent because the last step runs long after this call has returned.
    mParent = parent;
    if (manager::iTweenGroup* group = itw.get()) group->OnStart(true);
    ExecuteAction(
        [this] {
            if (manager::iTweenGroup* group = itw.get()) group->ResetToBegin();
            auto& grow = platform::tween::beginTween<platform::tween::TweenScale>(node(), 0.5f, {2, 2, 1});
            grow.method = static_cast<int>(platform::tween::Method::BounceOut);
            auto& move = platform::tween::beginTween<platform::tween::TweenPosition>(node(), 0.4f, {0, 0, 0});
            move.method = static_cast<int>(platform::tween::Method::BounceIn);
            ExecuteAction(
                [this] {
                    if (DungeonGeneral5* p = mParent.get()) p->OpenAwardBox();
                },
                static_cast<float>(kOpenAfter));
        },
        static_cast<float>(kGrowAfter));
}

void DungeonAwardBox5::ExecuteAction(std::function<void()> action, float delay) {
    // The delay is part of the timer's name, so 0.5 gives ExecuteAction0.500000 and the two steps
    // get separate names as long as their delays differ. Unscaled time keeps the chain independent
    // of the game's time scale.
    invoke("ExecuteAction" + std::to_string(delay), delay, std::move(action), platform::TimeKind::Unscaled);
}

// ---- the screen ----

std::map<int, std::shared_ptr<const platform::res::TextureAsset>>& DungeonGeneral5::backgroundTextures() {
    // One map serves all instances of the screen, so a background loaded for one visit is found
    // again on the next.
    static std::map<int, std::shared_ptr<const platform::res::TextureAsset>> cache;
    return cache;
}

std::shared_ptr<const platform::res::TextureAsset> DungeonGeneral5::GetBackgroundTexture(int bgTextureId) {
    auto& cache = backgroundTextures();
    if (auto it = cache.find(bgTextureId); it != cache.end()) return it->second;
    auto texture = manager::Utils::LoadTextureAsResource("Ui/" + std::to_string(bgTextureId));
    cache.emplace(bgTextureId, texture);
    return texture;
}

// Gives one slot per enemy, up to kSlots, with the last enemy in slot 8: one enemy gives {8}, two
// give {0, 8}, three use the spread {0, 3, 8}, and five give {0, 1, 2, 3, 8}.
std::vector<int> DungeonGeneral5::slotsFor(std::size_t n) {
    if (n == 0) return {};
    if (n == static_cast<std::size_t>(kSlots)) return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    if (n == 3) return {0, 3, 8};
    // More enemies than slots: the first eight slots fill, and the last enemy keeps slot 8.
    std::vector<int> slots;
    for (std::size_t i = 0; i + 1 < n && i + 1 < static_cast<std::size_t>(kSlots); ++i) slots.push_back(static_cast<int>(i));
    slots.push_back(kSlots - 1);
    return slots;
}

int DungeonGeneral5::layoutOf(std::int32_t dungeonMapID) {
    // The remainder keeps the sign of the id in C++, so -1 gives -1 and is shifted to 2, while 7
    // gives 1. The result can index the three layouts directly.
    const int k = static_cast<int>(dungeonMapID % 3);
    return k < 0 ? k + 3 : k;
}

void DungeonGeneral5::_OnEable() {
    SceneViewer::_OnEable();
    if (manager::BackgroundMusic* music = manager::BackgroundMusic::Live()) music->PlaySound(kSound, true);
}

void DungeonGeneral5::UpdateNavipaneIndexByTask() {
    SceneViewer::UpdateNavipaneIndexByTask();
    const auto& record = GameCache::cachedSceneInfoFromTask;
    if (!record || record->size() < 4) return;
    // Both ids go into the cache before the request because the fight requests of the rows read
    // them from there later.
    GameCache::CurrentDungeonId = (*record)[1];
    GameCache::dungeonMapID = (*record)[2];
    io::RequestFactory::SendDungeonRequest(kAskGenerals, GameCache::CurrentDungeonId, 0, GameCache::dungeonMapID, false,
                                           0, true);
}

void DungeonGeneral5::setResponse(std::shared_ptr<msg::DungeonGeneralListResponse> value) {
    // A null answer keeps the list on screen. Init reads response without a check and relies on
    // this guard.
    if (!value) return;
    response = std::move(value);
    Init();
}

void DungeonGeneral5::Init() {
    if (labelDungeonName) labelDungeonName->setText(response->DungeonName().value_or(""));
    // Old rows leave the list before new ones are made, since lastRow and the update methods
    // search it.
    for (auto& ref : generals)
        if (DungeonGeneralItem5* row = ref.get()) {
            row->node().setActive(false);
            row->node().destroy();
        }
    generals.clear();

    const int k = layoutOf(response->DungeonMapID());
    if (textureBackground) {
        const int id = backgroundTextureIds[static_cast<std::size_t>(k)];
        // The call fills the shared cache; the control itself receives the texture by path below.
        GetBackgroundTexture(id);
        textureBackground->shader = "Unlit/Transparent Colored";
        textureBackground->texturePath = "Ui/" + std::to_string(id);
    }
    for (std::size_t i = 0; i < positionRoots.size(); ++i)
        if (platform::Node* root = positionRoots[i].get(); root && static_cast<int>(i) != k) root->setActive(false);
    // If this layout has no root, layout stays null, every enemy is skipped in the loop below and
    // lastRow returns null.
    platform::Node* layout = static_cast<std::size_t>(k) < positionRoots.size() ? positionRoots[k].get() : nullptr;
    if (awardBox && static_cast<std::size_t>(k) < boxPos.size())
        if (platform::Node* at = boxPos[k].get()) awardBox->node().setLocalPosition(at->localPosition());
    if (layout) layout->setActive(true);

    std::vector<std::shared_ptr<msg::DungeonGeneralResponse>> enemies;
    if (const auto& list = response->DungeonGeneralResponseList())
        for (const auto& g : *list)
            if (g) enemies.push_back(g);
    const std::vector<int> slots = slotsFor(enemies.size());
    // Past eight enemies the ones between the eighth and the last have no slot.
    if (enemies.size() > slots.size()) {
        // The last enemy is saved before the resize cuts it off. With 12 enemies and 9 slots,
        // indexes 0 to 7 and 11 remain. From here on both lists have equal length, which the
        // slots[i] lookup below depends on.
        auto last = enemies.back();
        enemies.resize(slots.size() - 1);
        enemies.push_back(std::move(last));
    }
    const auto events = scene::dungeonMap::EventManager::instance().GetPointItemById(response->DungeonMapID());
    auto tmpl = manager::Utils::LoadResource(prefabGeneralItem);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        platform::Node* slot =
            layout && static_cast<std::size_t>(slots[i]) < layout->children().size() ? layout->children()[slots[i]] : nullptr;
        if (!slot) continue;
        auto* row = manager::Utils::getInst<DungeonGeneralItem5>(tmpl, slot);
        if (!row) continue;
        // Events go by list position, not by slot number: of three enemies, the one in slot 3
        // reads entry 1. A row without an entry keeps its initial value.
        if (events && i < events->PointEvent.size()) row->pointEvent = events->PointEvent[i];
        row->setResponse(enemies[i]);
        generals.emplace_back(row);
    }
    // This waits until the loop is done, when the back of the list is the final row. If the last
    // enemy found no slot, the last row actually made takes the role.
    if (DungeonGeneralItem5* last = lastRow()) last->setIsLast(true);

    if (!awardBox) return;
    const auto& boxes = response->AwardBoxList();
    // A list of award boxes shows the box without starting the animation here. A completion award
    // shows it for the last dungeon and animates it if the award can be received.
    if (boxes && boxes->AwardBoxRensponseList() && !boxes->AwardBoxRensponseList()->empty()) {
        awardBox->node().setActive(true);
    } else if (awardResponse && isLastDungeon) {
        awardBox->node().setActive(true);
        if (awardResponse->IsCanReceiveAward()) showAwardBoxAnim();
    } else {
        awardBox->node().setActive(false);
    }
}

DungeonGeneralItem5* DungeonGeneral5::lastRow() const { return generals.empty() ? nullptr : generals.back().get(); }

void DungeonGeneral5::UpdateDungeonGeneral(std::shared_ptr<msg::DungeonGeneralResponse> dgr) {
    if (!dgr) return;
    const auto model = dgr->DungeonGeneralModelResponse();
    // The old current mark is cleared before the new response goes in; in the other order this
    // search could find the new current enemy and clear that one. If enemy 12 was current and the
    // answer names 15, row 12 is redrawn first and then row 15 takes the answer.
    if (model && model->IsCurrentDungeonGeneral()) {
        for (auto& ref : generals) {
            DungeonGeneralItem5* row = ref.get();
            const auto m = row && row->Response() ? row->Response()->DungeonGeneralModelResponse() : nullptr;
            if (!m || !m->IsCurrentDungeonGeneral()) continue;
            m->setIsCurrentDungeonGeneral(false);
            row->Init();
            break;
        }
    }
    for (auto& ref : generals) {
        DungeonGeneralItem5* row = ref.get();
        if (!row || !row->Response() || row->Response()->General_id() != dgr->General_id()) continue;
        row->setResponse(dgr);
        break;
    }
}

void DungeonGeneral5::UpdateDungeonModelResponse(std::shared_ptr<msg::DungeonModelResponse> resp) {
    if (!resp || !response) return;
    // A capture at this map point just updates the last row's tags. Otherwise a completion award
    // for this dungeon is stored, to be read by Init and OpenAwardBox.
    if (resp->DungeonMapID() == response->DungeonMapID() && resp->IsCapture()) {
        if (DungeonGeneralItem5* last = lastRow()) last->SetFightTagState(false);
    } else if (resp->DungeonType() == protocol::rules::pve::kCompletionAwardDungeonType && resp->DungeonId() == response->DungeonID()) {
        awardResponse = std::move(resp);
    }
}

void DungeonGeneral5::setRewardResponse(std::shared_ptr<msg::AwardBoxListRensponse> value) {
    if (!value) return;
    // The list is kept whichever map it names; the map id decides only whether the last row is
    // marked as captured. The animation waits for OnForceground.
    awardBoxResponse = std::move(value);
    if (response && awardBoxResponse->DungeonMapID() == response->DungeonMapID())
        if (DungeonGeneralItem5* last = lastRow()) last->SetFightTagState(false);
}

void DungeonGeneral5::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    if (awardBoxResponse) showAwardBoxAnim();
}

void DungeonGeneral5::showAwardBoxAnim() {
    if (DungeonAwardBox5* box = awardBox.get()) box->TipClick(this);
}

void DungeonGeneral5::OpenAwardBox() {
    // A receivable completion award takes precedence over the box list and is wrapped as a list of
    // one. With neither present, no reward screen opens and this screen stays.
    if (awardResponse && awardResponse->IsCanReceiveAward()) {
        ShowAwardScene(std::make_shared<AwardList>(AwardList{protocol::rules::pve::completionAwardBox(*awardResponse)}));
        return;
    }
    if (awardBoxResponse && awardBoxResponse->AwardBoxRensponseList())
        ShowAwardScene(std::make_shared<AwardList>(*awardBoxResponse->AwardBoxRensponseList()));
}

void DungeonGeneral5::ShowAwardScene(std::shared_ptr<AwardList> awards) {
    auto* sm = manager::SceneManager::Instance();
    if (!sm) return;
    auto* reward = sm->loadScene<RewardViewer>(screens::kReward);
    // Closing comes last, after the reward screen has its receiver and awards. If that screen
    // cannot be loaded, this one stays open.
    if (!reward) return;
    reward->EventReceiver = &node();
    reward->setAwardLis(std::move(awards));
    OnCloseSelf();
}

}  // namespace com::varn::pve
