#pragma once
// The tutorial's small views: the advance-notice banner of the main HUD with its preview dialog
// (screens::kTellInAdvanceDialog), the event dialog of a server hint
// (screens::kDialogEventViewScript), and the function views: the slide-in list of further
// features (screens::kFunctionList), the panel of bottom and side feature buttons a screen
// carries, and the add animation of a feature button.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/targets/GuideTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/FunctionManager.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"

namespace com::oru::data {
class TellInAdvanceItem;
}
namespace com::oru::ai {
class AIOrder;
}

namespace com::varn::help {

using TellRow = std::shared_ptr<com::oru::data::TellInAdvanceItem>;

// The banner: the next feature's icon, name and what unlocks it; touched, the preview dialog.
class TellInAdvanceScript : public platform::Component, public manager::targets::ITellInAdvanceView {
    TK_MESSAGES(TellInAdvanceScript, platform::Component) {
        t.on("OnOpen", &TellInAdvanceScript::OnOpen);
        t.on("HideSlef", &TellInAdvanceScript::HideSlef);
        t.on("StartNtween", &TellInAdvanceScript::StartNtween);
    }

    // Where the body flies in from, and how large it starts.
    static constexpr platform::Vec3 kFlyFrom{600, 320, 0};
    static constexpr platform::Vec3 kFlyScale{1.3f, 1.3f, 1};
    static constexpr float kFlySeconds = 0.4f;
    static constexpr float kFlyDelay = 0.2f;

    TellRow response;
    platform::NodeRef offset;
    platform::ComponentRef<platform::ui::Label> nameLabel;
    platform::ComponentRef<platform::ui::Label> requirementLabel;
    platform::ComponentRef<platform::ui::Sprite> simpelIcon;
    platform::ComponentRef<platform::ui::Texture> textureIcon;

    // Stores the row (none hides the body) and redraws.
    void Response(TellRow row) override;
    void OnOpen();
    void HideSlef() override;
    void StartNtween();
};

// The preview of the next feature: picture, name, a short and a longer description.
class TellInAdvanceDialog : public manager::SceneViewer {
    TK_MESSAGES(TellInAdvanceDialog, manager::SceneViewer) {
        t.on("takeCurrentRow", &TellInAdvanceDialog::takeCurrentRow);
    }

    static constexpr double kRowDelay = 0.5;

    TellRow response;
    // Cleared by the first dialog closed in the life of the process.
    static inline bool isFirstLoad = true;
    platform::ComponentRef<TellInAdvanceScript> mParent;
    platform::ComponentRef<platform::ui::Label> nameLabel;
    platform::ComponentRef<platform::ui::Label> shortDescLabel;
    platform::ComponentRef<platform::ui::Label> nextDescLabel;
    platform::ComponentRef<platform::ui::Sprite> simpelIcon;
    platform::ComponentRef<platform::ui::Texture> textureIcon;

    void Response(TellRow row);
    void OnBack() override;
    // The scene manager's current row, for a dialog opened without one.
    void takeCurrentRow();

protected:
    void _OnStart() override;
};

// The event dialog of a server hint: title, text, a button that opens the hint's screen, and a
// general's portrait and picture, or with isOrder his figures.
class DialogEventViewScript : public manager::SceneViewer, public manager::targets::IDialogEventViewScript {
    TK_MESSAGES(DialogEventViewScript, manager::SceneViewer) {
        t.on("OnOperation", &DialogEventViewScript::OnOperation);
    }

    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelMessage;
    platform::ComponentRef<platform::ui::Label> labelGeneralName;
    platform::ComponentRef<platform::ui::Label> labelButton;
    platform::NodeRef objGeneral;
    platform::ComponentRef<platform::ui::Texture> textureGeneralIcon;
    platform::ComponentRef<platform::ui::Texture> textureGeneralLook;
    // Figures instead of pictures, under roleRoot; order is the one loaded last.
    bool isOrder = false;
    platform::NodeRef roleRoot;
    platform::ComponentRef<com::oru::ai::AIOrder> order;
    bool mInited = false;
    std::shared_ptr<com::varn::messages::SkipHintResponse> response;

    // Stores the hint, also as the last one of the session, and fills the dialog.
    void setResponse(std::shared_ptr<com::varn::messages::SkipHintResponse> value) override;
    // Opens the hint's screen; only ids of the screen table and the function table open.
    void OnOperation();
    // A figure came: it stands idle as in the city.
    void OnLoadRole(com::oru::ai::AIOrder* loaded);

protected:
    void _OnStart() override;

private:
    void loadFigure(int imageId);
};

// The slide-in list of further features (group 5 and the spare last functions), padded to six.
class FunctionListViewScript2 : public manager::SceneViewer {
    TK_MESSAGES(FunctionListViewScript2, manager::SceneViewer) {
        t.on("OnFunction", &FunctionListViewScript2::OnFunction);
        t.on("OnBackHandle", &FunctionListViewScript2::OnBackHandle);
        t.on("OnEndPosition", &FunctionListViewScript2::OnEndPosition);
    }

    static constexpr std::uint8_t kListGroup = 5;
    static constexpr std::size_t kMinEntries = 6;
    static constexpr std::size_t kTallFrom = 7;
    static constexpr float kTallHeight = 216;

    using Entry = com::varn::data::function::FunctionItemPtr;

    platform::NodeRef panel;
    platform::ComponentRef<platform::ui::Grid> table;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    // The layout of one item: a button, a sprite and the feature hook.
    std::string item;
    platform::ComponentRef<platform::tween::TweenPosition> tween;
    std::map<Entry, platform::NodeRef> items;
    int size = 0;

    void Init();
    void createFunction(const std::vector<Entry>& fis);
    void OnFunction(int keyEvent);
    void OnBack() override;
    void OnBackHandle();
    void OnEndPosition();

protected:
    void _OnStart() override;
};

// The panel of a screen's bottom feature row (group 2) and side column (group 3).
class FunctionViewScript : public manager::ComponentViewer {
    TK_MESSAGES(FunctionViewScript, manager::ComponentViewer) {
        t.on("OnFunction", &FunctionViewScript::OnFunction);
        t.on("OnChangeNotifyState", &FunctionViewScript::OnChangeNotifyState);
    }

    using Button = platform::ComponentRef<manager::UIButtonEventScript>;

    std::vector<Button> bottomFuncs;
    std::vector<Button> bottomViews;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> rightButtonSprites;

    void InitComponentData() override;
    void OnFunction(int keyEvent);
    // A hook changed state: its grid closes up, and its button plays the add animation.
    void OnChangeNotifyState(platform::Component* notify);
};

// A feature button's add animation.
class FunctionButtonViewScript : public platform::Component {
    TK_MESSAGES(FunctionButtonViewScript, platform::Component) {
        t.on("PlayAddButtonAnimation", &FunctionButtonViewScript::PlayAddButtonAnimation);
    }

    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::SpriteAnimation> anim;

    void PlayAddButtonAnimation();
};

// The older function list screen, kept for its layouts.
class FunctionListViewScript : public manager::SceneViewer {
    TK_MESSAGES(FunctionListViewScript, manager::SceneViewer) {
        t.on("OnPressButton", &FunctionListViewScript::OnPressButton);
    }
    void OnPressButton(int) {}
};

}  // namespace com::varn::help
