/*
 * Fills the panels inside the fight result screen from server responses and turns button messages
 * into requests. On the borrowed-general panel a key press goes through select, the fight key
 * starts a guide step, and OnShowResult then sends the cached dungeon request with the chosen
 * general and removes the result and battle scenes. That path depends on GameCache::saveDugeon,
 * which it empties once the request has gone out. The list of winning fights hands one entry to
 * each row, and a pressed row requests its fight and hides the result screen. The quiz builds its
 * answer rows from a template.
 */
#include "battle/view/result/FightResultPanels.h"

#include <algorithm>

#include "battle/view/result/FightResultHooks.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "protocol/pve/HeroDungeon.h"
#include "protocol/rules/RequestIds.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/pve/FightRequests.h"

namespace com::oru::ai {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::manager::SceneManager;

// Read afresh at each call and handed to screens::inMode, so scenes are looked up and removed
// under the id that fits the current mode.
bool reviewMode() { return GameCache::IsIOSChkMode; }

void setActive(platform::Node* n, bool on) {
    if (n) n->setActive(on);
}

// Overload for component references: it switches the whole node that carries the widget, and an
// unset reference is skipped.
template <class W>
void setActive(const platform::ComponentRef<W>& w, bool on) {
    if (w) w->node().setActive(on);
}

}  // namespace

// --- borrowed generals ---

void FightRequesGeneralHelpScript::setBoorowGenerals(ListPtr<com::varn::messages::BorrowGeneralResponse> value) {
    // Generals and portraits are paired by index, and the loop ends at the shorter of the two. A
    // null entry leaves its portrait untouched but keeps its position, so key 2 still means entry
    // 1. A null list is stored too, and OnOperation then ignores every key.
    boorowGenerals = std::move(value);
    if (!boorowGenerals) return;
    for (std::size_t i = 0; i < boorowGenerals->size() && i < spriteGeneralIcon.size(); ++i) {
        const auto& general = (*boorowGenerals)[i];
        auto& portrait = spriteGeneralIcon[i];
        if (!general || !portrait) continue;
        portrait->shader = com::varn::manager::Param::ShaderNames[4];
        portrait->texturePath = "Look/" + std::to_string(general->General_icon());
        portrait->node().setActive(true);
    }
}

// Expects a non-null list, which OnOperation checks. With two generals offered, key 3 arrives as
// position 2, which is not below the size 2, so the choice is cleared: the tip returns, and the
// fight button and the talk line go.
void FightRequesGeneralHelpScript::select(int position) {
    if (position == selectioGeneralIndex) return;
    if (position < static_cast<int>(boorowGenerals->size())) {
        // The tip needs hiding only on the first choice; moving from one general to another finds
        // it hidden already.
        if (selectioGeneralIndex == -1) setActive(labelViewTip, false);
        selectioGeneralIndex = position;
        const auto& general = (*boorowGenerals)[static_cast<std::size_t>(position)];
        if (labelGeneralTalk) labelGeneralTalk->setText(general ? general->General_speak().value_or("") : "");
        setActive(buttonFight.get(), true);
        setActive(labelGeneralTalk, true);
    } else {
        setActive(labelViewTip, true);
        setActive(buttonFight.get(), false);
        setActive(labelGeneralTalk, false);
        selectioGeneralIndex = -1;
    }
}

void FightRequesGeneralHelpScript::OnOperation(int keyEvent) {
    if (!boorowGenerals) return;
    if (keyEvent >= 1 && keyEvent <= 3) {
        select(keyEvent - 1);
        return;
    }
    if (keyEvent != kFightKey || selectioGeneralIndex < 0) return;
    const auto& general = (*boorowGenerals)[static_cast<std::size_t>(selectioGeneralIndex)];
    if (!general) return;
    auto* guide = FightResultHooks::guide.get();
    // Without the general's guide step the retry goes ahead at once: the guide view would
    // never close, and the player would be left on the result screen.
    if (!guide || !guide->activeGuideFromOutside(general->Opration_id(), &node(), "OnShowResult")) {
        platform::Log::warning("fight result: no guide step " + std::to_string(general->Opration_id()) +
                               " for the borrowed general; retrying at once");
        OnShowResult();
    }
}

void FightRequesGeneralHelpScript::OnShowResult() {
    // A second OnShowResult finds saveDugeon cleared and returns at the check below, so one saved
    // request is not sent twice.
    auto saved = GameCache::saveDugeon;
    if (!saved || !boorowGenerals || selectioGeneralIndex < 0 ||
        selectioGeneralIndex >= static_cast<int>(boorowGenerals->size()))
        return;
    const auto& general = (*boorowGenerals)[static_cast<std::size_t>(selectioGeneralIndex)];
    if (!general) return;
    saved->setBorrow_general_id(general->General_id());
    com::varn::io::RequestFactory::_sendRequest(::requests::kBossDungeon, saved, true);
    GameCache::saveDugeon = nullptr;
    auto* sm = SceneManager::Instance();
    // No member is read from here on, so the panel may go away together with its scene; keep uses
    // of the list and the chosen general above this line.
    if (sm) sm->RemoveScene(screens::inMode(screens::kFightResult, reviewMode()));
    if (auto* store = com::varn::data::cache::CacheHooks::store.get()) store->setString(kBorrowedKey, "1");
    if (sm) sm->RemoveScene(screens::inMode(screens::kBattle, reviewMode()));
}

// --- other players' winning fights ---

void FightRaiders::setListFightStrategy(const ListPtr<com::varn::messages::FightStrategyResponse>& list) {
    // Rows past the end of the list, and rows whose entry is null, stay as they were: with two
    // fights and three rows the third is not touched.
    if (!list) return;
    for (std::size_t i = 0; i < list->size() && i < playerInfos.size(); ++i) {
        if (!playerInfos[i] || !(*list)[i]) continue;
        playerInfos[i]->setResponse((*list)[i]);
        playerInfos[i]->node().setActive(true);
    }
}

void FightRaiders::OnCheckRaider() {
    // Flipped before the loop so that both tweens get the new state: the first press plays them
    // with true, the next with false.
    isOpenPlayerInfos = !isOpenPlayerInfos;
    for (auto* tw : {tweenArrow.get(), tweenMove.get()})
        if (tw) tw->play(isOpenPlayerInfos);
}

void FightRaidersPlayerInfos::setResponse(std::shared_ptr<com::varn::messages::FightStrategyResponse> value) {
    response = std::move(value);
    if (!response) return;
    setPlayerName(response->User_name().value_or("") + " Lv." + std::to_string(response->User_level()));
    setFightLv(response->Star_lvl());
}

void FightRaidersPlayerInfos::setPlayerName(const std::string& name) {
    if (labelName) labelName->setText(name);
}

// Sets kStars minus the level stars, counting from index 0: level 3 gives 2, level 5 or 9 gives 0.
// Zero and negative levels take the first branch and give 5, since subtracting a negative would go
// above kStars. The remaining stars keep their current sprite and alpha.
void FightRaidersPlayerInfos::setFightLv(int starLevel) {
    // Any star level from the server: at most kStars dark stars, none below zero.
    const int n = starLevel <= 0 ? kStars : std::max(0, kStars - std::min(starLevel, kStars));
    for (int i = 0; i < n && i < static_cast<int>(spriteFightStar.size()); ++i) {
        auto& star = spriteFightStar[static_cast<std::size_t>(i)];
        if (!star) continue;
        star->setSpriteName(kStarSprite);
        star->setAlpha(1);
    }
}

void FightRaidersPlayerInfos::OnCheckPlayer() {
    if (!response) return;
    // The result screen is only hidden after the request, not removed from the scene manager.
    com::varn::io::RequestFactory::sendInquiresFightRequest(response->Id(),
                                                            protocol::rules::pve::kRerunWinningFight);
    if (auto* sm = SceneManager::Instance())
        if (auto* screen = sm->getSceneViewer(screens::inMode(screens::kFightResult, reviewMode())))
            screen->node().setActive(false);
}

// --- the quiz ---

void QuestionView::setResponse(std::shared_ptr<com::varn::messages::QuestionResponse> value) {
    response = std::move(value);
    Init();
}

void QuestionView::Init() {
    if (!response) return;
    if (labelQuestionDesc) labelQuestionDesc->setText(response->Question().value_or(""));
    if (spriteGeneralIcon)
        com::varn::manager::Utils::ChangeGeneralSpriteIcon(*spriteGeneralIcon, std::to_string(response->Question_icon()));
    const auto& answers = response->AnswerList();
    // The question text and icon are already set here, so a question without answers still shows
    // them.
    if (!answers || answers->empty() || !table) return;
    auto rowTemplate = com::varn::manager::Utils::LoadResource(prefabAnswer);
    if (!rowTemplate) return;
    const std::size_t count = answers->size();
    for (std::size_t i = 0; i < std::min(count, kMaxAnswers); ++i) {
        platform::Node* row = com::varn::manager::Utils::getInst(rowTemplate, &table->node());
        if (!row) continue;
        // IAnswerItem does not derive from Component, so the row's script is found by a cross-cast
        // over its components, and the first match is used.
        for (auto* c : row->components())
            if (auto* item = dynamic_cast<IAnswerItem*>(c)) {
                // The answer goes in last, so a row that builds itself in setResponse, as this
                // view does, already has its viewer, question id and last flag.
                item->setParentViewer(ParentViewer);
                item->setQuestionId(response->Question_id());
                item->setIsLast(i == count - 1);
                item->setResponse((*answers)[i]);
                break;
            }
    }
    // Laid out once, after the loop has put the rows under the table.
    table->reposition();
}

}  // namespace com::oru::ai
