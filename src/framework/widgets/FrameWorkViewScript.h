#pragma once
// The window frame of a full screen: title, back, help and revert buttons, a
// row of tabs and a bar of player numbers, filled from the screen's row of the
// screen table. Its buttons and tabs become calls on the owning screen.

#include "framework/targets/ManagerTargets.h"
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/widgets/NavipaneItem.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::manager {

// A slot of the frame's property bar: shows and follows one player property.
class iPropertySlot {
public:
    virtual ~iPropertySlot() = default;
    virtual void setProp(int property) = 0;
    // The property it shows; 0 for none.
    virtual int Prop() const = 0;
};

class FrameWorkViewScript : public ComponentViewer, public targets::IScreenFrame {
    TK_MESSAGES(FrameWorkViewScript, ComponentViewer) {
        t.on("OnBack", &FrameWorkViewScript::OnBack);
        t.on("OnCloseSelf", &FrameWorkViewScript::OnCloseSelf);
        t.on("OnRevert", &FrameWorkViewScript::OnRevert);
        t.on("OnHelp", &FrameWorkViewScript::OnHelp);
        t.on("OnSwitch", &FrameWorkViewScript::OnSwitch);
        t.on("OnSwitchHandle", &FrameWorkViewScript::OnSwitchHandle);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<UIButtonEventScript> btnBack;
    platform::ComponentRef<UIButtonEventScript> btnHelp;
    platform::ComponentRef<UIButtonEventScript> btnRevert;
    std::vector<platform::ComponentRef<NavipaneItem>> navipanes;
    std::vector<platform::NodeRef> props;  // each carries an iPropertySlot
    std::string functionName = "OnSwitch";

    int selectionIndex = -1;

    void InitComponentData() override;
    void setTitle(const std::string& text);
    void SetBackCmd(const std::string& cmd) override;
    void SetNavipaneIndex(int index) override;

    void OnBack();
    void OnCloseSelf();
    void OnRevert();
    void OnHelp();
    void OnSwitch(int index);
    void OnSwitchHandle() { OnSwitch(selectionIndex); }
    // Flashes every shown property slot that shows `property` for 1.5 s.
    // The highlight ids of property flashes: a range of their own, taken in turn.
    static constexpr int kPropertyHighLightIds = 1'000'000'000;
    static constexpr int kPropertyHighLightIdCount = 1'000'000;
    void HightLightFPropertyItem(int property);

private:
    void showCrossServerTable();
};

}  // namespace com::varn::manager
