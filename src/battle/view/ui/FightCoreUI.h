#pragma once
// The base of the battle screens: the UI camera and the anchors of role bars and skill-name
// banners, the banners themselves (one per named skill part, sliding in from the acting
// side and fading), the flag banners of both sides and the back-from-fight callback type.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/core/IFightUI.h"
#include "framework/SceneViewer.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"

namespace com::varn::messages {
class PlayerFightResponse;
}

namespace com::oru::ai {

class SkillPartNameItem;

// A callback run when the player goes back from a fight's result.
using FightBackToDo = std::function<void()>;

class FightCoreUI : public com::varn::manager::SceneViewer, public com::oru::fight::IFightCoreUI {
    TK_MESSAGES(FightCoreUI, com::varn::manager::SceneViewer) {}

    static inline std::vector<int> CacheComponentIds{79001};

    // Template fields.
    platform::ComponentRef<platform::ui::UICamera> uiCamera;
    platform::NodeRef leftAnchor;
    platform::NodeRef rightAnchor;
    platform::NodeRef hiddenAnchor;
    platform::NodeRef roleUIRoot;

    virtual void Init();
    bool initialised() const { return m_initialised; }

    // A banner for a named skill part, on the left for team 1.
    void ShowSkillPartName(const std::string& name, std::uint8_t showType, bool isLeft) override;
    com::oru::fight::IRoleCoreUI* AttachRoleBar(AIOrder& role, int poolId,
                                                platform::world::Camera3D* battleCamera) override;
    void RemoveSkillPartItem(SkillPartNameItem* item);
    // The banners on screen, oldest first.
    std::vector<SkillPartNameItem*> banners() const;

    void _OnAwake() override;
    void _OnDestroy() override;

private:
    bool m_initialised = false;
    std::vector<platform::ComponentRef<SkillPartNameItem>> m_items;
};

class SkillPartNameItem : public platform::Component {
    TK_MESSAGES(SkillPartNameItem, platform::Component) {
        t.on(tweenAlphaDisapperName, &SkillPartNameItem::tweenAlphaDisapper);
        t.on(EndTweenDisapperName, &SkillPartNameItem::EndTweenDisapper);
    }

    static constexpr const char* tweenAlphaDisapperName = "tweenAlphaDisapper";
    static constexpr const char* EndTweenDisapperName = "EndTweenDisapper";
    static constexpr float kSlideDistance = 40;
    static constexpr float kSlideTime = 0.1f;
    static constexpr float kPushedScale = 0.7f;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> label;
    float autoDisapperDelay = 1.0f;
    float disapperMoveDistance = 50;

    bool IsLeft = true;
    int PoolId = 0;
    platform::ComponentRef<FightCoreUI> ParentUI;

    void SetPartName(const std::string& name, std::uint8_t showType);
    void tweenShow();
    void tweenAlphaDisapper();
    // Pushed aside by a newer banner of its side: shrinks once, moves each time.
    void MoveToDisapper();
    void EndTweenDisapper();
};

// The flag banners of both sides: the first character of each side's name and up to two
// flag pictures.
class FightBannerScript : public platform::Component {
    TK_MESSAGES(FightBannerScript, platform::Component) {}

    platform::ComponentRef<platform::ui::Label> labelBannerPlayer;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spritePlayer;
    platform::ComponentRef<platform::ui::Label> labelBannerEnemy;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteEnemy;

    void Response(const std::shared_ptr<com::varn::messages::PlayerFightResponse>& resp);
};

}  // namespace com::oru::ai
