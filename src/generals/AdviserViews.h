#pragma once
// The advisers: the list screen with one icon per adviser, the selected adviser's name,
// description and skills and one action button by its state (learn or send to fight); the
// learning screen with the adviser's conditions, each unmet one with a way to where it is
// fulfilled; a skill's details. The server decides every state; every change comes back as a
// new list, which is drawn again from scratch.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ArmyAdviserConditionResponse;
class ArmyAdviserListResponse;
class ArmyAdviserResponse;
class ArmyAdviserSkillResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

class Adviser4View;
class Adviser4LearnView;

// One adviser's icon: grey until obtained, marked while it fights, its state written under it;
// its check box (a radio group over the list) selects it.
class Adviser4Item : public platform::Component {
    TK_MESSAGES(Adviser4Item, platform::Component) { t.on("OnActivate", &Adviser4Item::OnActivate); }

public:
    // Guide steps point at one adviser's icon through this base plus the adviser's id.
    static constexpr std::int32_t kNotifyBase = 60221500;
    static constexpr double kNotifyDelay = 0.4;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteUseTag;
    platform::ComponentRef<platform::ui::Label> labelState;  // optional

    Adviser4View* Parent() const { return m_parent.get(); }
    void setParent(Adviser4View* parent);
    std::int32_t iconId = 0;
    const std::shared_ptr<messages::ArmyAdviserResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ArmyAdviserResponse> value);
    void OnActivate(bool state);

private:
    platform::ComponentRef<Adviser4View> m_parent;
    std::shared_ptr<messages::ArmyAdviserResponse> response;
};

// One skill, as a row of the list screen or a cell elsewhere; pressing it opens its details.
class AdviserSkillItem : public platform::Component {
    TK_MESSAGES(AdviserSkillItem, platform::Component) { t.on("OnInfomation", &AdviserSkillItem::OnInfomation); }

public:
    // Template fields; both labels may be left out.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName, labelDesc;

    const std::shared_ptr<messages::ArmyAdviserSkillResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ArmyAdviserSkillResponse> value);
    void OnInfomation();

private:
    std::shared_ptr<messages::ArmyAdviserSkillResponse> response;
};

// Screen screens::kAdviser4View.
class Adviser4View : public manager::SceneViewer, public manager::targets::IAdviser4View {
    TK_MESSAGES(Adviser4View, manager::SceneViewer) { t.on("OnFunction", &Adviser4View::OnFunction); }

public:
    static constexpr int kActionKey = 8;
    static constexpr std::int32_t kLearnTextId = 5002;
    static constexpr std::int32_t kFightTextId = 5004;

    // Template fields: the icons' grid, the selected adviser's name and description, the
    // skill rows' grid, the action button, and the templates of an icon and a skill row.
    platform::ComponentRef<platform::ui::Grid> gridSkillList;
    platform::ComponentRef<platform::ui::Label> labelSkillName;
    platform::ComponentRef<platform::ui::Label> labelSkillATDesc;
    platform::ComponentRef<platform::ui::Grid> gridDT;
    platform::ComponentRef<manager::UIButtonEventScript> btnUse;
    std::string itemTemplate;
    std::string skillTemplate;

    void setResponse(std::shared_ptr<messages::ArmyAdviserListResponse> value) override;
    const std::shared_ptr<messages::ArmyAdviserListResponse>& Response() const { return response; }
    Adviser4Item* Current() const { return mCurr.get(); }
    void setCurrent(Adviser4Item* item);
    void OnFunction(int keyEvent);

    const std::vector<platform::ComponentRef<Adviser4Item>>& Items() const { return items; }
    const std::vector<platform::ComponentRef<AdviserSkillItem>>& Skills() const { return skills; }

protected:
    void _OnAwake() override;

private:
    void clearItems();
    void clearSkills();

    std::vector<platform::ComponentRef<Adviser4Item>> items;
    std::shared_ptr<messages::ArmyAdviserListResponse> response;
    std::vector<platform::ComponentRef<AdviserSkillItem>> skills;
    platform::ComponentRef<Adviser4Item> mCurr;
};

// One learning condition: met, or unmet with the find button when it names a place to go.
class AdviserConditionItem : public platform::Component {
    TK_MESSAGES(AdviserConditionItem, platform::Component) { t.on("OnFind", &AdviserConditionItem::OnFind); }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Label> label;
    platform::NodeRef goOk;
    platform::NodeRef goButton;

    Adviser4LearnView* ParentView() const { return m_parent.get(); }
    void setParentView(Adviser4LearnView* view);
    const std::shared_ptr<messages::ArmyAdviserConditionResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ArmyAdviserConditionResponse> value);
    void OnFind();

private:
    platform::ComponentRef<Adviser4LearnView> m_parent;
    std::shared_ptr<messages::ArmyAdviserConditionResponse> response;
};

// Screen screens::kAdviser4LearnView: the adviser's conditions and the learn button.
class Adviser4LearnView : public manager::SceneViewer {
    TK_MESSAGES(Adviser4LearnView, manager::SceneViewer) { t.on("OnFunction", &Adviser4LearnView::OnFunction); }

public:
    static constexpr int kLearnKey = 1;
    static constexpr int kCloseKey = 2;
    static constexpr std::int32_t kLearnTextId = 5002;
    static constexpr std::int32_t kNotMetTextId = 5003;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Table> tableCondition;
    platform::ComponentRef<manager::UIButtonEventScript> btnLearn;
    std::string conditionTemplate;

    const std::shared_ptr<messages::ArmyAdviserResponse>& Response() const { return response; }
    // Stores the adviser and builds the screen.
    void setResponse(std::shared_ptr<messages::ArmyAdviserResponse> value);
    void OnFunction(int keyEvent);
    const std::vector<platform::ComponentRef<AdviserConditionItem>>& Conditions() const { return conditions; }

private:
    std::shared_ptr<messages::ArmyAdviserResponse> response;
    std::vector<platform::ComponentRef<AdviserConditionItem>> conditions;
};

// Screen screens::kAdviserSkillInfomationView.
class AdviserSkillInfomationView : public manager::SceneViewer {
    TK_MESSAGES(AdviserSkillInfomationView, manager::SceneViewer) {}

public:
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName, labelDesc;

    const std::shared_ptr<messages::ArmyAdviserSkillResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ArmyAdviserSkillResponse> value);

private:
    std::shared_ptr<messages::ArmyAdviserSkillResponse> response;
};

}  // namespace com::varn::generals
