#pragma once
// The role bar over a battle role and the popups it raises: hp and dander numbers, whose
// letters the number fonts draw as signs and digits, and defence popups. The bar is the
// role's UI listener: each report of the actors becomes widgets.

#include <cstdint>
#include <functional>
#include <string>

#include "battle/actors/AIInterfaces.h"
#include "battle/view/core/IFightUI.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "framework/widgets/UISliderBlock.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::oru::ai {

class AIOrder;

// Moves a slider's value from `from` to `to`.
class SliderValueTween : public platform::tween::Tweener {
    TK_MESSAGES(SliderValueTween, platform::tween::Tweener) {}
    platform::ComponentRef<platform::ui::Slider> slider;
    float from = 0, to = 0;

protected:
    void onUpdate(float f, bool) override;
};

class RoleCoreUI : public platform::Component, public com::oru::fight::IRoleCoreUI {
    TK_MESSAGES(RoleCoreUI, platform::Component) {
        t.on("EndShowSpriteDamageType", &RoleCoreUI::EndShowSpriteDamageType);
    }

    static constexpr float kSlideTime = 0.4f;

    // Template fields.
    platform::ComponentRef<com::varn::manager::iTweenGroup> tweenDamageType;
    platform::ComponentRef<platform::ui::Sprite> spriteDamageType;
    platform::ComponentRef<platform::ui::Slider> sliderDander;
    platform::NodeRef danderFull;
    platform::ComponentRef<com::varn::manager::UISliderBlock> sliderBlock;
    platform::ComponentRef<platform::ui::Slider> sliderHp;
    platform::NodeRef barRoot;

    platform::NodeRef Target;
    platform::ComponentRef<AIOrder> Host;
    std::function<void(int)> OnUpdateHarm;
    float HpProgress = 1;

    void UpdateHp(int hp, int maxHp, int change, std::uint8_t damageType, bool showSlideBar,
                  std::uint8_t defenseType, int defenseValue, bool isLastHarm) override;
    void UpdateDander(int dander, int maxDander, int change, bool showSlideBar) override;
    void SetDamageType(std::uint8_t damageType) override;
    void UpdateSkillDander(int changeDander) override;
    void UpdateDefense(std::uint8_t defenseType, int defenseValue, std::uint8_t damageType) override;

    void ShowHpMpBar() override;
    void HideHpMpBar() override;
    void HideHpMpAllways() override;
    // Shows the damage-type mark.
    void addDamageType(std::uint8_t damageType) override { showDamageType(damageType); }
    // Unhooks the bar from its role: the hp-change hook is cleared.
    void DestroySelf() override { OnUpdateHarm = nullptr; }
    platform::Node* BarObject() override { return &node(); }
    bool hiddenForGood() const { return m_hiddenForGood; }
    // Attaching to a role lifts a hide for good.
    void clearHiddenForGood() { m_hiddenForGood = false; }
    void CountHpBlockSize();
    void EndShowSpriteDamageType();
    // The upper and lower colour of a hit's numbers, from the fight colour table by the hit's
    // damage type.
    static void GetBloodColor(std::uint8_t damageType, platform::Color& top, platform::Color& down);

protected:
    void addBloodUI(int change, std::uint8_t damageType);
    void showDamageType(std::uint8_t damageType);
    // Where the popups go: the battle UI's root for role bars, else the bar's own parent.
    platform::Node* popupRoot() const;

private:
    // Tweens the slider from its value to `to` over kSlideTime.
    void slide(platform::ui::Slider& slider, float to);

    bool m_hiddenForGood = false;
};

class RoleUI : public RoleCoreUI {
    TK_MESSAGES(RoleUI, RoleCoreUI) {}

    platform::ComponentRef<platform::ui::Sprite> spriteGeneralType;

    void GeneralType(int type);

protected:
    void onDestroy() override { OnUpdateHarm = nullptr; }
};

// A floating number.
class BloodUI : public platform::Component {
    TK_MESSAGES(BloodUI, platform::Component) {}

    static constexpr float kLifeTime = 0.8f;

    platform::ComponentRef<platform::ui::Label> label;
    platform::ComponentRef<platform::ui::Sprite> spriteEffect;
    platform::ComponentRef<com::varn::manager::iTweenGroup> tweenGroup;
    int PoolId = 0;
    int Value = 0;

    void SetDamage(int value, std::uint8_t type, int poolId);
    void SetDander(int value, int poolId);

    // The text of a number: a sign then digits, each in the letters of the type's font.
    static std::string DamageText(int value, std::uint8_t type);
    static std::string DanderText(int value);

private:
    void play();
};

// A defence popup.
class DefenseTypeUI : public platform::Component {
    TK_MESSAGES(DefenseTypeUI, platform::Component) {}

    static constexpr float kLifeTime = 1.2f;

    platform::ComponentRef<platform::ui::Sprite> sprite;
    platform::ComponentRef<platform::ui::Label> label;

    void SetValue(std::uint8_t defenseType, int defenseValue, std::uint8_t damageType);
};

}  // namespace com::oru::ai
