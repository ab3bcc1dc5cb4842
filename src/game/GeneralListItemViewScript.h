#pragma once
// The general card: the draggable widget that shows one of the player's generals (portrait,
// frame by general type, name, level, formation flag, specialty badge, stars), or the bag
// entry at the end of some lists. Checking its box tells its receiver; a card dropped on it
// asks the receiver to swap the two; after a drag it always returns to its place.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/guide/RobotScript.h"
#include "framework/widgets/DragDropItems.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
}

namespace com::oru::ai {
class AIOrder;
}

namespace com::varn::generals {

class GeneralsListScript;
class GeneralListItemViewScript;

// The argument of "ReplaceGeneral": the dropped card, then the card it was dropped on.
using GeneralCardPair = std::array<platform::ComponentRef<GeneralListItemViewScript>, 2>;

class GeneralListItemViewScript : public com::varn::manager::DraggableItem, public com::varn::robot::IRobotUpdater {
    TK_MESSAGES(GeneralListItemViewScript, com::varn::manager::DraggableItem) {
        t.on("OnDrop", &GeneralListItemViewScript::OnDrop);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    // Frame sprites by general type 0..6, flag sprites by flag index 0..5.
    static constexpr std::array<const char*, 7> kFrames{"20800", "20801", "20802", "20803", "20804", "20805", "20805"};
    static constexpr std::array<const char*, 6> kFlags{"10162", "10162", "10163", "10164", "10165", "10166"};
    static constexpr const char* kBagIcon = "11601";
    static constexpr const char* kBagObjectName = "GeneralListItem-zzz";
    static constexpr int kBagNameTextId = 5008;
    static constexpr int kLevelTextId = 10005;
    static constexpr int kTalkTemplate = 50000;
    static constexpr std::uint8_t kEquipStar = 1;  // the star bag request's equip
    // The stars' x for one star; each further star moves them left by half a star.
    static constexpr float kOneStarX = 52;
    static constexpr float kStarWidth = 26;

    // Template fields, in declaration order.
    bool isOrder = false;  // a figure card: none of the face operations act on it
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelLv;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteFlag;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteGeneralStar;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteNameBackground;
    platform::ComponentRef<platform::ui::Label> labelSpecialty;
    platform::NodeRef offsetUI;
    platform::NodeRef transGeneral;

    const GeneralPtr& Response() const { return response; }
    // Stores the general and redraws.
    void setResponse(GeneralPtr value);
    platform::Node* EventReceiver() const { return eventReceiver.get(); }
    void setEventReceiver(platform::Node* receiver) { eventReceiver = platform::NodeRef(receiver); }
    const std::string& FunctionName() const { return functionName; }
    void setFunctionName(std::string name) { functionName = std::move(name); }

    bool IsActivateLv() const { return isActivateLv; }
    void setIsActivateLv(bool value);
    bool IsActivateName() const { return isActivateName; }
    void setIsActivateName(bool value);
    bool IsActivateSpecialty() const { return isActivateSpecialty; }
    void setIsActivateSpecialty(bool value);
    bool ShowSpecialty() const { return showSpecialty; }
    void setShowSpecialty(bool value);
    bool IsActivateGeneralRoot() const { return isActivateGeneralRoot; }
    // Off also takes the card out of the talk events.
    void setIsActivateGeneralRoot(bool value);
    bool IsBag() const { return isBag; }
    void setIsBag(bool value) { isBag = value; }
    bool IsInBuZhenScene() const { return isInBuZhenScene; }
    void setIsInBuZhenScene(bool value) { isInBuZhenScene = value; }
    GeneralsListScript* generalList() const;
    void setGeneralList(GeneralsListScript* list);
    std::string Name() const { return labelName ? labelName->text : std::string(); }
    void setName(const std::string& name);
    const std::string& IconName() const { return iconName; }
    void setIconName(const std::string& name);

    // Shows the flag (with showSpecialty); a general on cells 0-8 takes the flag of that
    // index. An index outside the table leaves the sprite as it is.
    void SetFlag(int index);
    void SetFlagVisiable(bool visible);
    static std::string getIconPath(const std::string& name) { return "Look/" + name; }
    void changeFlagSprite() {}

    // The general's id; 0 without a general.
    std::int32_t getRobotGeneralId() const override;
    // A talk event for the card's general: a bubble with the event's line over the card, unless
    // some card shows one already.
    void UpdateGeneral(com::varn::robot::RobotOperationType type, std::int32_t generalId) override;

    // Draws the card from its general (or as the bag entry).
    void Init();
    // The card's check box.
    platform::ui::UICheckbox* checkBox() const;

    void beginDrag() override;
    // While the formation screen is open, the cell or the list the card hovers lights up.
    void onDragMove() override;
    void Drop() override;
    void Back() override;
    // Something was dropped on this card.
    void OnDrop(platform::Node* dropped);

    // The general's battle figure under transGeneral: kept for the same general, else made.
    void loadRole();
    void OnLoadRole(com::oru::ai::AIOrder* loaded);
    // The figure shown, or null.
    com::oru::ai::AIOrder* order() const;

    static constexpr int kIdleInCity = 21;
    static constexpr int kFigureBufferRenderQueue = 30000;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void onCheck(bool checked);
    void drawLevel();
    void showSharedPortrait();
    platform::Node* generalStarChild() const;

    platform::ComponentRef<GeneralsListScript> m_generalList;
    bool isBag = false;
    bool isInBuZhenScene = false;
    GeneralPtr response;
    platform::NodeRef eventReceiver;
    std::string functionName;
    bool isActivateLv = false;
    bool isActivateGeneralRoot = true;
    bool isActivateName = true;
    bool isActivateSpecialty = true;
    std::string iconName;
    bool showSpecialty = false;
    platform::ComponentHandle m_order;
    platform::NodeRef m_formation;  // the open formation screen, found once

    // The formation screen's object while it is open, else null.
    platform::Node* formationScreen();
};

}  // namespace com::varn::generals
