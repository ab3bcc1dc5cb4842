#pragma once
// One general in full: the attribute panel (name, level, troops, tactics, base values with
// their culture progress, combat values and rates, portrait, attack types, specialty, stars and
// a card), the attribute screen around it with its recruit and inheritance buttons, and the
// list screen that shows a row of generals and fills the panel with the checked one.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
}

namespace com::varn::generals {

class GeneralListItemViewScript;
class GeneralStar;
class TacticsViewer;

class GeneralAttributesScript : public platform::Component, public com::varn::data::cache::IGeneralUpdater {
    TK_MESSAGES(GeneralAttributesScript, platform::Component) {}

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using LabelRef = platform::ComponentRef<platform::ui::Label>;
    using SpriteRef = platform::ComponentRef<platform::ui::Sprite>;

    static constexpr int kProgressTextId = 1005;
    static constexpr int kLevelTextId = 10005;
    static constexpr int kStarTemplate = 8106;
    static constexpr int kLargeCardTemplate = 5000;
    static constexpr int kCardTemplate = 5001;

    // Template fields, in declaration order; every one optional.
    LabelRef labelName, labelLv, labelBZ, labelBL, labelSkill, labelSkillDesc;
    LabelRef labelWL, labelJJ, labelZM;
    LabelRef labelAddWL, labelAddJJ, labelAddZM;
    LabelRef labelMaxAddWL, labelMaxAddJJ, labelMaxAddZM;
    platform::NodeRef labelAddWLFull, labelAddJJFull, labelAddZMFull;
    std::vector<platform::ComponentRef<platform::ui::Slider>> sliderAttribute;  // power, skill, magic
    LabelRef labelPTAttack, labelPTDefend, labelZFAttack, labelZFDefend, labelCLAttack, labelCLDefend;
    LabelRef labelBJLevel, labelRXLevel, labelSBLevel, labelMZLevel, labelGDLevel, labelPJLevel;
    platform::NodeRef generalStarOffset;
    LabelRef labelDesc, labelZL, labelXG;
    platform::NodeRef transGeneralHead;
    LabelRef labelSpecialty;
    SpriteRef spriteSkillMe, spriteSkillEnemy, spriteArrow, spriteIcon, spriteIconBackground;
    platform::ComponentRef<TacticsViewer> tacticsViewer;

    // Sprites of attack types 1 to 10.
    std::vector<std::string> OT{"10024", "10027", "10026", "10025", "10028", "10024", "10029", "10022", "10022", "10023"};
    bool isBigHead = false;
    std::string S_Templete1;

    const GeneralPtr& GeneralAttribute() const { return response; }
    // Stores the general and fills the panel when there is one.
    void setGeneralAttribute(GeneralPtr general);

    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr&) override {}

    // The label's current text is its template: every "&" in it becomes the text; without one
    // the text replaces it.
    static void setLabelValue(platform::ui::Label* label, const std::string& text);

    GeneralListItemViewScript* generalHead() const;
    GeneralStar* starRow() const;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void Init();
    // The sprite of an attack type; none outside 1..OT.
    const std::string* attackSprite(std::uint8_t type) const;

    GeneralPtr response;
    platform::NodeRef m_generalHead;
    platform::NodeRef m_starRow;
    bool m_started = false;
    bool m_registered = false;
};

// The attribute screen: screens::kGeneralAttribute for a general selected somewhere and
// screens::kGeneralAttributeRecruit for one offered for recruitment.
class GeneralAttributeViewScript : public com::varn::manager::SceneViewer, public com::varn::manager::targets::IGeneralAttributeView {
    TK_MESSAGES(GeneralAttributeViewScript, com::varn::manager::SceneViewer) {
        t.on("OnRecruit", &GeneralAttributeViewScript::OnRecruit);
        t.on("ChuanCheng", &GeneralAttributeViewScript::ChuanCheng);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kInheritLevelTextId = 10161;
    static constexpr int kInheritTipTextId = 10162;

    // Template fields.
    platform::ComponentRef<GeneralAttributesScript> attributes;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> buttonInheritance;
    platform::ComponentRef<platform::ui::Label> labelButton;

    bool isCanChuanCheng = false;
    int inheritanceLv = 0;

    GeneralPtr Response() const;
    void setResponse(GeneralPtr general) override;
    // Recruits the shown general (request 26) and closes.
    void OnRecruit();
    // Opens the inheritance screen for the shown general, or tells the level it needs.
    void ChuanCheng();
};

// The list screen (screens::kGeneralListAttributeViewScript): the generals of the first-recharge
// offer as a row of large cards; the checked card's general fills the panel.
class GeneralListAttributeViewScript : public GeneralAttributeViewScript,
                                       public com::varn::manager::targets::IGeneralListAttributeViewScript {
    TK_MESSAGES(GeneralListAttributeViewScript, GeneralAttributeViewScript) {
        t.on("OnSelectionGeneral", &GeneralListAttributeViewScript::OnSelectionGeneral);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> grid;

    const std::vector<platform::ComponentRef<GeneralListItemViewScript>>& gLs() const { return m_gLs; }

    void setgenerals(std::shared_ptr<std::vector<std::shared_ptr<com::varn::messages::GeneralResponse>>> value) override;
    void OnSelectionGeneral(GeneralPtr general);
    GeneralListItemViewScript* Inst(const GeneralPtr& general, const std::shared_ptr<const platform::res::Template>& gO,
                                    bool isCheck);

private:
    std::vector<platform::ComponentRef<GeneralListItemViewScript>> m_gLs;
};

}  // namespace com::varn::generals
