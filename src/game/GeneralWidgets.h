#pragma once
// The small companions of the general cards: the star row, the speech bubble, the drag that
// turns a 3D figure, the plain-text attribute block with its recruit or dismiss press.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/res/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::generals {

// A row of star sprites: lit "10210", empty "10209".
class GeneralStar : public platform::Component, public com::varn::manager::targets::IGeneralStar {
    TK_MESSAGES(GeneralStar, platform::Component) {}

    static constexpr const char* kLit = "10210";
    static constexpr const char* kEmpty = "10209";
    // The row's x for one star; each further star moves it left by half a star.
    static constexpr float kOneStarX = 52;
    static constexpr float kStarWidth = 26;

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> stars;
    std::string effect;  // template path of the star effect; optional

    int star = 0;

    // Stores n; the row shows only when n > 0, then opens.
    void setStar(int n) override;
    // true: the first `star` sprites lit and shown, the row centred; false: every star hidden.
    void setIsOpen(bool open);
    // Lights the first n stars without showing or hiding any.
    void setStar2(int n);
    // Shows `total` stars (at most all), the first `lit` of them lit.
    void Star3(int lit, int total);
    // One effect under star index (1-based); nothing outside 1..stars.
    void PlayAniamtion(int index);
};

// The speech bubble over a card (template 50000).
class GeneralTalk : public platform::Component {
    TK_MESSAGES(GeneralTalk, platform::Component) { t.on("DestroySelf", &GeneralTalk::DestroySelf); }

    static constexpr double kLifeSeconds = 1.5;

    platform::ComponentRef<platform::ui::Label> labelTalk;

    // Shows the text, without mark-up, and goes 1.5 s later.
    void setTalkInfo(const std::string& text);
    void DestroySelf();

    // The bubble shown over a card at the moment (one for all cards), or null.
    static platform::NodeRef talkObj;

protected:
    void onDestroy() override;
};

// Turns a 3D figure about its vertical axis while the pointer drags across it: one degree per
// pixel from where it was pressed.
class GeneralTouchDrag : public platform::Component {
    TK_MESSAGES(GeneralTouchDrag, platform::Component) { t.on("OnPress", &GeneralTouchDrag::OnPress); }

    platform::NodeRef generalTRANS;
    int state = 0;  // 0 idle, 1 pressed
    float mousepos_first_x = 0;
    float mousepos_first_y = 0;
    float mousepos_first_z = 0;
    float oldX = 0;

    void OnPress(bool pressed);

protected:
    void update() override;

private:
    platform::Vec3 pointer() const;
};

// The plain-text attribute block of a general offered or owned; the operation press reads its
// general id and whether the general may be recruited.
class GeneralsAttributeScript : public platform::Component {
    TK_MESSAGES(GeneralsAttributeScript, platform::Component) {}

    std::vector<platform::ComponentRef<platform::ui::Label>> generalsAttributeL1;
    std::vector<platform::ComponentRef<platform::ui::Label>> generalsAttributeL2;
    std::vector<platform::ComponentRef<platform::ui::Label>> generalsExplain;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteZhanFa;
    platform::ComponentRef<platform::ui::Label> opertionName;

    static constexpr const char* kOperationButton = "Button - Generals - Operation";

    bool HasOwnership() const { return hasOwnership; }
    void setHasOwnership(bool value) { hasOwnership = value; }
    std::int32_t Id() const { return generalId; }
    void setId(std::int32_t value) { generalId = value; }

    // Fills the block with the general `gp` and remembers him and whether he may be recruited;
    // `idx` is not read. The scene's "Button - Generals - Operation" names the operation.
    void UpdateAll(int idx, const std::shared_ptr<com::varn::messages::GeneralResponse>& gp, bool hasOwnership);

    bool hasOwnership = false;
    std::int32_t generalId = 0;
};

// A press that recruits or dismisses the general of the attribute block under `objl`
// (request 26). It acts on the release, and never for a block without a general.
class GeneralsOperationScript : public platform::Component {
    TK_MESSAGES(GeneralsOperationScript, platform::Component) {
        t.on("OnPress", &GeneralsOperationScript::OnPress);
    }

    platform::NodeRef objl;

    // Pressed down: request 26 with the general and the recruit flag of the panel under objl.
    void OnPress(bool pressed);
    // Sends request 26 with these values.
    void SendGeneralsOperation(std::int32_t id, bool hasOwnership);
};

}  // namespace com::varn::generals
