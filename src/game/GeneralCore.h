#pragma once
// The compact general widgets: the base that draws a general's name, level, portrait, flag and
// specialty and flips the portrait when it changes to another general; the selectable row of
// the new general list; and the attribute block with its base values and experience bar.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/guide/RobotScript.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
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

class GeneralCore : public platform::Component {
    TK_MESSAGES(GeneralCore, platform::Component) {}

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr const char* kBagIcon = "11601";
    static constexpr const char* kBagName = "未穿戴";
    static constexpr const char* kBagObjectName = "GeneralListItem-zzz";

    // Template fields; all optional.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelLv;
    platform::ComponentRef<platform::ui::Sprite> spriteFlag;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelSpecialty;
    platform::ComponentRef<platform::tween::TweenRotation> tweenGeneralIcon;

    bool isInit = false;
    bool IsUpdateName = true;
    bool IsFlopCard = true;

    const GeneralPtr& Response() const { return response; }
    // Another general than the one drawn flips the portrait (with IsFlopCard); the same one
    // redraws at once.
    void setResponse(GeneralPtr value);
    bool IsBag() const { return isBag; }
    void setIsBag(bool value) { isBag = value; }

    // Turns the portrait away, draws the new general at the half-turn and turns it back.
    void UpdateGeneral();
    // Keeps a colour prefix ("[71c800]") of the label's current text before the new text.
    static void setLabelValue(platform::ui::Label* label, const std::string& text);

    virtual void Init();

protected:
    GeneralPtr response;
    bool isBag = false;

private:
    void OnRotation(platform::tween::Tweener& tween);
};

// A row of the new general list (template 5002).
class NewGeneralListItem : public GeneralCore, public com::varn::robot::IRobotUpdater {
    TK_MESSAGES(NewGeneralListItem, GeneralCore) {
        t.on("OnSelection", &NewGeneralListItem::OnSelection);
        t.on("OnDrop", &NewGeneralListItem::OnDrop);
    }

    static constexpr int kWrongSoldierText = 10170;
    static constexpr int kTalkTemplate = 50000;

    // Template fields.
    platform::ComponentRef<platform::ui::UICheckbox> boxSelectoion;

    platform::Node* MParnt() const { return mParnt.get(); }
    void setMParnt(platform::Node* parent) { mParnt = platform::NodeRef(parent); }
    const std::string& FunctionName() const { return functionName; }
    void setFunctionName(std::string name) { functionName = std::move(name); }
    bool IsCanSelection() const { return isCanSelection; }
    // Enables the box and puts it in the radio group of MParnt.
    void setIsCanSelection(bool value);

    // The box's change: a checked box tells MParnt.
    void OnSelection(bool checked);
    // A bag item dropped on the row goes to its general: equipment is worn (after the soldier
    // type check, text 10170 when it fails), anything else is used.
    void OnDrop(platform::Node* dropped);
    std::int32_t getRobotGeneralId() const override;
    // A speech bubble under the row with the talk line for the event and the general.
    void UpdateGeneral(com::varn::robot::RobotOperationType type, std::int32_t generalId) override;
    using GeneralCore::UpdateGeneral;

private:
    platform::NodeRef mParnt;
    std::string functionName = "OnSelectionGeneral";
    bool isCanSelection = false;
};

// A general's attribute block: category, troops, tactic, base values, specialty marker and
// experience bar.
class NewGeneralAttribute : public GeneralCore {
    TK_MESSAGES(NewGeneralAttribute, GeneralCore) {}

    // The specialty marker's row: y = kMarkerTop - kMarkerStep x specialty type.
    static constexpr float kMarkerTop = -235;
    static constexpr float kMarkerStep = 31;

    // Template fields; all optional.
    platform::ComponentRef<platform::ui::Label> labelBZ;
    platform::ComponentRef<platform::ui::Label> labelBL;
    platform::ComponentRef<platform::ui::Label> labelSkill;
    platform::ComponentRef<platform::ui::Label> labelWL;
    platform::ComponentRef<platform::ui::Label> labelJJ;
    platform::ComponentRef<platform::ui::Label> labelZM;
    platform::ComponentRef<platform::ui::Sprite> spriteAttributeYou;
    platform::ComponentRef<platform::ui::Slider> sliderExp;
    platform::NodeRef transGeneral;
    platform::NodeRef mBtnZhuanShu;

    static constexpr int kIdleInCity = 21;
    static constexpr int kFigureBufferRenderQueue = 3000;

    void Init() override;
    // The figure standing under transGeneral, or null.
    com::oru::ai::AIOrder* order() const;

private:
    // Keeps the figure of the drawn general under transGeneral, loading it when missing.
    void showFigure();
    void OnLoadRole(com::oru::ai::AIOrder* loaded);

    platform::ComponentHandle m_order;
};

}  // namespace com::varn::generals
