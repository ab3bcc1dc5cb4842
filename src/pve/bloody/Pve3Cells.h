#pragma once
// The pieces of the bloody battle's fight screen: a side of the battlefield (a 3 x 3 group of
// cells with its soldier sprite and name), a cell that holds one unit figure, the figure with
// its HP bar, the floating HP number and a row of the fight log.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/targets/PveTargets.h"
#include "framework/widgets/DragDropItems.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/tween/Tweens.h"

namespace com::varn::messages {
class BloodyBattleEmbattleResponse;
class BloodyBattleEmbattleListResponse;
}  // namespace com::varn::messages

namespace com::varn::pve::bloody {

class Pve3FightGeneralCellGroup;
class Pve3FightGeneralItem;

using UnitPtr = std::shared_ptr<messages::BloodyBattleEmbattleResponse>;
using UnitList = std::vector<UnitPtr>;

// The component templates the cells make.
inline constexpr int kFigureTemplate = 40310;
inline constexpr int kDeadMarkTemplate = 40302;
inline constexpr int kResetButtonTemplate = 40303;
inline constexpr int kHpNumberTemplate = 40304;

// The floating number of one HP change; it reports back once it has faded, then goes.
class Pve3Hp : public platform::Component, public manager::targets::IPve3Hp {
    TK_MESSAGES(Pve3Hp, platform::Component) {
        t.on("EndPosition", &Pve3Hp::EndPosition);
        t.on("EndAlpha", &Pve3Hp::EndAlpha);
        t.on("beginAlpha", &Pve3Hp::beginAlpha);
    }

    // Template fields.
    platform::ComponentRef<platform::tween::TweenAlpha> tweenAlpha;
    platform::ComponentRef<platform::tween::TweenScale> tweenScale;
    platform::ComponentRef<platform::tween::TweenPosition> tweenPosition;
    platform::ComponentRef<platform::ui::Label> labelHp;
    float waitTime = 0.2f;

    // Shows `hp` (red below 0, green otherwise); an enemy's number flies to the other side.
    void startHpAnim(int hp, bool isEnemy, platform::Node* eventReceiver, std::string callWhenFinished) override;
    void EndPosition();
    void beginAlpha();
    void EndAlpha();

private:
    platform::NodeRef m_receiver;
    std::string m_callWhenFinished;
};

// One row of the fight log: touching it asks for the replay of that fight.
class Pve3FightLogItem : public platform::Component {
    TK_MESSAGES(Pve3FightLogItem, platform::Component) { t.on("OnActive", &Pve3FightLogItem::OnActive); }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelLog;

    platform::NodeRef ParentView;
    std::int32_t fightId = 0;

    void init(const std::string& log, std::int32_t id);
    void OnActive();
};

// A cell of a group: holds at most one figure, its dead mark and its reset button.
class Pve3FightGeneralCellItem : public manager::DroppableItem {
    TK_MESSAGES(Pve3FightGeneralCellItem, manager::DroppableItem) {
        t.on("OnFunction", &Pve3FightGeneralCellItem::OnFunction);
    }

    Pve3FightGeneralCellGroup* Group = nullptr;
    int index = 0;

    Pve3FightGeneralItem* General() const;
    void createGeneralItem(const UnitPtr& unit);
    void clear();
    void destroyGeneralItem();
    void createDeadAnim();
    void resetAlive();
    void showResetButton();
    void hideResetButton();
    bool hasDeadMark() const { return static_cast<bool>(parentDead); }
    bool hasResetButton() const { return static_cast<bool>(parentReset); }
    // The reset button: asks to bring the cell's dead general back.
    void OnFunction(int value);
    void doDrop(manager::DraggableItem* dragItem) override;

private:
    platform::ComponentRef<Pve3FightGeneralItem> mGeneral;
    platform::NodeRef parentDead;
    platform::NodeRef parentReset;
};

// The figure of one unit: icon, frame, name and HP bar. In the player's group it can be dragged
// to another cell or back to the roster.
class Pve3FightGeneralItem : public manager::DraggableItem {
    TK_MESSAGES(Pve3FightGeneralItem, manager::DraggableItem) {
        t.on("OnDrop", &Pve3FightGeneralItem::OnDrop);
        t.on("EndHpAnim", &Pve3FightGeneralItem::EndHpAnim);
    }

    static constexpr std::int32_t kDefaultIcon = 11600;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::ComponentRef<platform::ui::Slider> sliderHp;

    std::int32_t hp = 0;
    std::int32_t hpMax = 0;
    std::int32_t generalId = 0;
    std::string iconName;

    Pve3FightGeneralCellItem* Cell() const { return m_cell.get(); }
    void setCell(Pve3FightGeneralCellItem* cell) { m_cell = cell; }
    const UnitPtr& Response() const { return m_response; }
    void setResponse(UnitPtr unit);
    bool IsDead() const { return hp < 1; }
    void setIconName(const std::string& name);
    // Adds v to the unit's HP and floats a number of it; the bar follows when it has faded.
    void setDamageHp(int v);
    // Adds v to the unit's HP and updates the bar at once.
    void setDamageHpImmediate(int v);
    void Init();
    void createHpAnim(int v);
    void updateHarm();
    void EndHpAnim();
    void Drop() override;
    void OnDrop(platform::Node* go);

private:
    bool inEnemyGroup() const;
    platform::ComponentRef<Pve3FightGeneralCellItem> m_cell;
    UnitPtr m_response;
};

// One side of the battlefield: nine cells, the soldier sprite, the name and (the boss) a talk
// bubble. It rebuilds its figures from a unit list, clashes and flies apart.
class Pve3FightGeneralCellGroup : public platform::Component {
    TK_MESSAGES(Pve3FightGeneralCellGroup, platform::Component) {
        t.on("EndStartFight", &Pve3FightGeneralCellGroup::EndStartFight);
        t.on("endDestroyAnim", &Pve3FightGeneralCellGroup::endDestroyAnim);
    }

    static constexpr const char* SpriteAnimPrefixes[4] = {"Attacker_Standby", "Defender_Standby", "Attacker_Attack",
                                                          "Defender_Attack"};
    static constexpr int kFramesPerSecond = 8;

    // Template fields.
    std::vector<platform::ComponentRef<Pve3FightGeneralCellItem>> cells;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteSolider;
    platform::NodeRef offset;
    std::vector<platform::ComponentRef<manager::iTweenGroup>> fightColliderAnimationControls;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelTalk;
    platform::NodeRef parentTalk;
    bool IsEnemy = false;

    void setMonster(std::shared_ptr<messages::BloodyBattleEmbattleListResponse> monster);
    const std::shared_ptr<messages::BloodyBattleEmbattleListResponse>& Monster() const { return mMonster; }
    const UnitList& Matrix() const { return mMatrix; }
    void setMatrix(UnitList units);
    bool IsDestroyed() const { return mIsDestroyed; }

    void Init();
    void checkResetButton(bool active);
    void startFight(platform::Node* eventReceiver, std::string callWhenFinished, int animationIndex);
    void EndStartFight();
    void startDestroyAnim(platform::Node* eventReceiver, std::string callWhenFinished);
    void endDestroyAnim();
    Pve3FightGeneralCellItem* getCellItem(int site) const;
    // Every figure of the group, in cell order.
    std::vector<Pve3FightGeneralItem*> figures() const;
    // Lets the cells and their figures be dragged, or not.
    void setLocked(bool locked);

protected:
    void awake() override;

private:
    void cacheCells();
    void setAnimation(int prefix, bool loop);
    std::vector<platform::ui::Widget*> fadingWidgets() const;

    std::vector<platform::Vec3> m_positions;
    std::shared_ptr<messages::BloodyBattleEmbattleListResponse> mMonster;
    UnitList mMatrix;
    platform::NodeRef m_receiver;
    std::string m_callWhenFinished;
    bool mIsDestroyed = false;
};

}  // namespace com::varn::pve::bloody
