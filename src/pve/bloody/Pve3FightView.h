/*
 * Declares the screen's template fields, message handlers and the state carried from one handler
 * to the next. Answers enter through the set...Response overrides, and the animations, tweens and
 * timers report back by message name through the table at the top of the class. Fight progress
 * sits in shared members: the current fight answer, its list of bounds, the trailing actions, the
 * action index and the current enemy index. A handler therefore depends on what earlier ones left
 * there, and the order of the messages matters.
 */
#pragma once
// The bloody battle's fight screen (screens::kBloodyFight). The player's line-up of up to nine
// generals faces three enemy groups, the third the boss. The server decides every fight; the
// screen replays each record in rounds of clashes with floating HP numbers, flies a beaten
// group apart and, after a win, asks for the next fight by itself. The boss fight plays in the
// battle presentation; the screen only takes over its outcome. The last three fights can be
// watched again from the log.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "framework/widgets/iTweenGroup.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralsListScript.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "pve/bloody/BloodyRounds.h"
#include "pve/bloody/Pve3Cells.h"

namespace com::varn::messages {
// Forward declarations are enough because the class holds and passes these messages by shared_ptr,
// which accepts an incomplete type. Code that reads their members must include the protocol
// headers itself.
class BloodyBattleResponse;
class PlayerFightResponse;
}  // namespace com::varn::messages

namespace com::varn::pve::bloody {

// Besides being a scene viewer, the class implements the target interface through which answers
// are delivered and two cache listener interfaces. The listener callbacks arrive on this object,
// so it must not be destroyed while it is still registered with a cache.
class Pve3FightView : public manager::SceneViewer,
                      public manager::targets::IPve3FightView,
                      public data::cache::PlayerPropertyUpdater,
                      public data::cache::ICDUpdater {
    // Each string is the name a sender uses, and the method pointer is what runs. Renaming a
    // method leaves the string valid, but changing a string cuts off every sender that still uses
    // the old name, and the compiler can't notice it.
    TK_MESSAGES(Pve3FightView, manager::SceneViewer) {
        t.on("OnFunction", &Pve3FightView::OnFunction);
        t.on("SetGeneralToList", &Pve3FightView::SetGeneralToList);
        t.on("UpdateGeneralList", &Pve3FightView::UpdateGeneralList);
        t.on("hideFightLogPanel", &Pve3FightView::hideFightLogPanel);
        t.on("EndFirstInSceneAnimation", &Pve3FightView::EndFirstInSceneAnimation);
        t.on("EndReadyFightAnimation", &Pve3FightView::EndReadyFightAnimation);
        t.on("EndEndFightAnimation", &Pve3FightView::EndEndFightAnimation);
        t.on("EndBossTipAnimation", &Pve3FightView::EndBossTipAnimation);
        t.on("EndHidePointName", &Pve3FightView::EndHidePointName);
        t.on("EndShowFightLogPanel", &Pve3FightView::EndShowFightLogPanel);
        t.on("EndHideFightLogPanel", &Pve3FightView::EndHideFightLogPanel);
        t.on("readyAgainFight", &Pve3FightView::readyAgainFight);
        t.on("EndShowGeneralListPanel", &Pve3FightView::EndShowGeneralListPanel);
        t.on("EndHideGeneralListPanel", &Pve3FightView::EndHideGeneralListPanel);
        t.on("EndStartFightMovePosition", &Pve3FightView::EndStartFightMovePosition);
        t.on("checkDeadEnemy", &Pve3FightView::checkDeadEnemy);
        t.on("endDestroyDeadEnemy", &Pve3FightView::endDestroyDeadEnemy);
        t.on("createSkill", &Pve3FightView::createSkill);
        t.on("EndFightCollide", &Pve3FightView::EndFightCollide);
        t.on("processFight", &Pve3FightView::processFight);
        t.on("destroyEnemy", &Pve3FightView::destroyEnemy);
        t.on("endDestroyAnim", &Pve3FightView::endDestroyAnim);
        t.on("EndPositionEnemyAnimation", &Pve3FightView::EndPositionEnemyAnimation);
        t.on("endDestroyLastEnemy", &Pve3FightView::endDestroyLastEnemy);
        t.on("EndResetEnemy", &Pve3FightView::EndResetEnemy);
    }

    static constexpr std::uint8_t kCdType = 14;
    static constexpr int kLogText = 1001;
    static constexpr int kEmptyLogText = 10411;
    static constexpr std::int32_t kSkillId = 2220701;
    // The same number as kResetHighlight below, yet a separate constant: one names a function, the
    // other a feature highlight. Changing one must not silently change the other.
    static constexpr int kLeaveFunction = 90103;
    // The feature highlight on the reset button.
    static constexpr int kResetHighlight = 90103;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelDungeonName, labelFood, labelGold, labelCDTime;
    platform::ComponentRef<Pve3FightGeneralCellGroup> attackerCells;
    // One entry per enemy group, in the order enemyGroup() indexes them. The length comes from the
    // template and not from the code, so an index needs a bounds check before use.
    std::vector<platform::ComponentRef<Pve3FightGeneralCellGroup>> enemyCells;
    platform::ComponentRef<generals::GeneralsListScript> generalList;
    platform::NodeRef transformMatrix;
    platform::ComponentRef<platform::ui::Grid> gridEnemy;
    platform::NodeRef skillRoot;
    std::vector<platform::ComponentRef<manager::UIButtonEventScript>> buttons;
    platform::NodeRef offsetAllTransform, generalListButtonTransform;
    platform::NodeRef parentLog, parentHideLog;
    std::vector<platform::ComponentRef<Pve3FightLogItem>> logs;
    platform::ComponentRef<manager::iTweenGroup> firstInSceneAnimationControl, showFightButtonAnimationControl,
        hideFightButtonAnimationControl, readyFightAnimationControl, endFightAnimationControl, bossTipAimationControl,
        hidePointNameAnimationControl, changePointNameAnimationControl, showFightLogPanelAnimationControl,
        hideFightLogPanelAnimationControl;
    std::vector<platform::ComponentRef<platform::ui::DragContents>> dragSceneContents;

    // Starts as a copy of kCdType. It is a member of each instance, so assigning it affects this
    // screen alone and leaves the constant as it is.
    std::uint8_t cdType = kCdType;
    // Starts with one entry, kSkillId, and can be changed per instance, so code that picks from it
    // should go by its size and not assume one element.
    std::vector<std::int32_t> SKILL_IDS{kSkillId};

    // The screen's interfaces.
    void setResponse(std::shared_ptr<messages::BloodyBattleResponse> value) override;
    void setEmbattleResponse(std::shared_ptr<messages::BloodyBattleEmbattleResponse> value) override;
    void setFightResponse(std::shared_ptr<messages::PlayerFightResponse> value) override;

    void OnFunction(int value);
    // The card arrives as a plain pointer, so this screen doesn't own it and must not delete it.
    void SetGeneralToList(generals::GeneralListItemViewScript* card);
    // The list is shared with the sender through the shared_ptr: a change made to the vector here
    // would be seen there too.
    void UpdateGeneralList(std::shared_ptr<std::vector<platform::ComponentRef<generals::GeneralListItemViewScript>>> cards);
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;
    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr& items) override;
    void hideFightLogPanel();
    void OnBack() override;
    // The spelling follows the base class. With override in place, a corrected name here alone
    // would no longer compile.
    void OnForceground(bool topViewerIsfullScreen) override;

    // Animation, tween and timer ends.
    void EndFirstInSceneAnimation();
    void EndReadyFightAnimation();
    void EndEndFightAnimation();
    void EndBossTipAnimation();
    void EndHidePointName();
    void EndShowFightLogPanel();
    void EndHideFightLogPanel();
    void readyAgainFight();
    void EndShowGeneralListPanel();
    void EndHideGeneralListPanel();
    void EndStartFightMovePosition();
    void checkDeadEnemy();
    void endDestroyDeadEnemy();
    void createSkill();
    void EndFightCollide();
    void processFight();
    void destroyEnemy();
    void endDestroyAnim();
    void EndPositionEnemyAnimation();
    void endDestroyLastEnemy();
    void EndResetEnemy();

    // State seen by tests.
    int currentEnemyIndex();
    // Handed out by reference without a copy, so a caller must not keep an element or iterator
    // across a change of the fight's bounds.
    const std::vector<FightBound>& fightBounds() const { return m_fightBounds; }
    bool isActive() const { return m_active; }
    // Returns null for an index past the end, as with enemyGroup(3) on three groups, and for an
    // entry whose reference is empty. An index of -1 turns into the largest size_t and so gives
    // null as well, which matters because mCurrentEnemyIndex starts at -1.
    Pve3FightGeneralCellGroup* enemyGroup(std::size_t i) const {
        return i < enemyCells.size() ? enemyCells[i].get() : nullptr;
    }

protected:
    void _OnAwake() override;
    void _OnEable() override;
    void _OnDisable() override;

private:
    void firstIn();
    void checkButtonState(bool active);
    void checkFightButton(bool active);
    void setButton(std::size_t index, bool enabled);
    void lockLineUp(bool locked);
    void lockScene(bool locked);
    // Takes a plain function pointer, so a lambda passed here can't capture anything; the test has
    // to decide from the figure alone.
    bool anyPlaced(bool (*test)(const Pve3FightGeneralItem&)) const;
    void startFight();
    void sendFight();
    void cutRecord();
    void beginRounds();
    void endFight();
    void advance();
    void applyHarm(const ActionList& actions, bool animated);
    // The result is a borrowed pointer to a figure, and a caller must allow for null when no
    // figure carries the id.
    Pve3FightGeneralItem* findFigure(std::int32_t objectId) const;
    // Points at a shared_ptr, so there are two empty cases to tell apart: a null result, and a
    // valid pointer to a shared_ptr that holds nothing. Check both before reading the line-up.
    const std::shared_ptr<messages::BloodyBattleEmbattleListResponse>* currentMonster() const;
    void resetCheckpoint();
    void replaceEnemies();
    void openLog();
    void toggleGeneralList();
    void turnArrow(platform::Vec3 from, platform::Vec3 to, float duration);
    void replayAfterRoster();
    // The last argument is a raw character pointer. Pass a string literal or other text that lives
    // long enough, because the slide finishes after this call has returned.
    void slideGrid(platform::Vec3 from, platform::Vec3 to, float duration, const char* then);
    void showLogRows();
    void watchProperties(bool on);

    std::shared_ptr<messages::BloodyBattleResponse> response;
    // Shared ownership keeps the record alive while later messages step through it, even if the
    // sender drops its own reference.
    std::shared_ptr<messages::PlayerFightResponse> mFightResponse;
    std::vector<FightBound> m_fightBounds;
    ActionList m_trailing;
    int fightActionIndex = 0;
    // -1 means no enemy group is current yet. It is not a valid index, so it must be checked
    // before it is used on enemyCells.
    int mCurrentEnemyIndex = -1;
    bool isLastBossFight = false;
    bool m_active = false;
    bool m_watching = false;
    // Keyed by number. The shared pointers keep a stored template alive as long as its entry stays
    // in the map, and the template is const, so it serves for making instances and not for
    // editing.
    std::map<std::int32_t, std::shared_ptr<const platform::res::Template>> m_effects;
};

}  // namespace com::varn::pve::bloody
