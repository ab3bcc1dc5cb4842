#pragma once
// Helpers on the toolkit's check box: a selector that turns a box's change
// message into a call with a fixed number, and the two-tab attribute panel.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"

namespace com::varn::manager {

// Sits beside a check box and receives its default change message; one
// handler can then serve several boxes told apart by keyEvent.
class UICheckBoxSelector : public platform::Component {
    TK_MESSAGES(UICheckBoxSelector, platform::Component) {
        t.on("OnActivate", &UICheckBoxSelector::OnActivate);
    }

    platform::NodeRef eventReceiver;
    std::string functionName;
    int keyEvent = 0;

    void OnActivate();
};

// A panel of two tabs, each a check box under the panel's object.
class AttributeUiSetScript : public platform::Component {
    TK_MESSAGES(AttributeUiSetScript, platform::Component) {
        t.on("OnActiveShiL", &AttributeUiSetScript::OnActiveShiL);
        t.on("OnActiveJunL", &AttributeUiSetScript::OnActiveJunL);
    }

    std::vector<platform::ComponentRef<platform::ui::UICheckbox>> tables;
    std::vector<std::string> tableName{"己方情报", "体力"};
    std::vector<platform::NodeRef> resourcesList;
    bool isRegiestSL = false;
    bool isRegiestJL = false;

    void OnActiveShiL();
    void OnActiveJunL();
    void SetShiLUI();
    void SetJunLUI();
    // The first label on obj or below it shows textStr.
    static platform::Node* setLabelStr(platform::Node* obj, const std::string& textStr);

protected:
    void start() override;

private:
    platform::ui::UICheckbox* box(std::size_t i) const { return i < tables.size() ? tables[i].get() : nullptr; }
    void clearResources();
};

}  // namespace com::varn::manager
