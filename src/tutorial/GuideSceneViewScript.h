#pragma once
// The guide screen (screens::kGuideScene): the tutorial's message steps, one component a step.
// Dialog steps (types 5 and 6) show a portrait and a text in two halves that slide in; story
// steps (types 8 and 12) type their text out over a picture. One open screen shows the steps
// of a chain one after another: every advance hands the step back to the guide engine, which
// may add the next message step to the same screen at once. The screen closes when no
// message is left, telling the caller that asked for it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/guide/GuideItem.h"
#include "framework/targets/GuideTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class OprationResponse;
}

namespace com::varn::tutorial {

using GuideItemPtr = std::shared_ptr<manager::guide::GuideItem>;

class GuideSceneViewScript;

// One message of the guide screen.
class GuideComponentView : public manager::ComponentViewer {
    TK_MESSAGES(GuideComponentView, manager::ComponentViewer) { t.on("OnNext", &GuideComponentView::OnNext); }

    const GuideItemPtr& Response() const { return response; }
    // Stores the step and shows it; a step with a delay advances by itself after it.
    void setResponse(GuideItemPtr item);

    // The player advanced: the screen is told.
    virtual void OnNext();

protected:
    virtual void InitGuide() {}
    GuideSceneViewScript* screen() const;

    GuideItemPtr response;
    // The step was handed on; a later touch or delay does nothing.
    bool m_advanced = false;
};

// A dialog step: portrait and message; the two halves slide in unless the previous step of
// the screen was a dialog too.
class GuideDialogView : public GuideComponentView {
    TK_MESSAGES(GuideDialogView, GuideComponentView) {
        t.on("OnShowInfomation", &GuideDialogView::OnShowInfomation);
    }

    // The general portraits end here; 20000 is the picture of the guide itself.
    static constexpr std::int32_t kLastGeneralIcon = 19999;
    static constexpr std::int32_t kGuidePicture = 20000;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> label;
    platform::ComponentRef<platform::ui::Sprite> sprite;
    platform::ComponentRef<platform::ui::Texture> texture;
    platform::NodeRef bottomTransform;
    platform::NodeRef topTransform;
    platform::NodeRef infomationTransform;
    platform::ComponentRef<manager::UIButtonEventScript> buttonNext;
    platform::Vec3 BottomPositionForm{0, -300, 0};
    platform::Vec3 BottomPositionTo{0, 100, 0};
    platform::Vec3 TopPositionFrom{0, 356, 0};
    platform::Vec3 TopPositionTo{0, -50, 0};
    float PositionDuration = 0.4f;

    void setMessage(const std::string& text);
    // A general portrait (1 to 19999), the guide's picture (20000), or nothing.
    void setIconId(std::int32_t icon);
    bool IsSameLast() const { return isSameLast; }
    void setIsSameLast(bool value) { isSameLast = value; }
    // The end of the slide-in: the information part shows and the advance button works.
    void OnShowInfomation();

protected:
    void InitGuide() override;

private:
    bool isSameLast = false;
};

// A story page: a picture and a text typed out character by character.
class GuideStoryView : public GuideComponentView {
    TK_MESSAGES(GuideStoryView, GuideComponentView) { t.on("appendChar", &GuideStoryView::appendChar); }

    // Template fields.
    platform::NodeRef anchorText;
    platform::NodeRef anchorImage;
    platform::ComponentRef<platform::ui::Label> label;
    platform::ComponentRef<platform::ui::Label> labelTemp;
    platform::NodeRef offset;
    float duration = 0.3f;
    bool isStepBy = true;
    platform::ComponentRef<platform::ui::Texture> texture;

    void setIsStepBy(bool value) { isStepBy = value; }
    void setIsCenter(bool value) { mIsCenter = value; }
    // Lays the text out by the step's placement code.
    void setPivot(std::uint8_t postion);
    // Stores the text and starts showing it, typed or at once.
    void setMessage(const std::string& text);
    bool isShowAllWord() const { return showAllWord; }
    // One typing step.
    void appendChar();
    // While typing: the whole text at once. Then the step advances, or, when it names a
    // later step that ends it, it is handed to the engine and the picture stays.
    void OnNext() override;

protected:
    void awake() override;
    void InitGuide() override;

private:
    void showPicture(std::int32_t icon);
    void showAll();

    bool mIsCenter = false;
    bool showAllWord = false;
    std::string message;
    std::vector<std::u32string> chars;
    std::size_t charIndex = 0;
    std::string sb;
    float labelX = 0;
};

class GuideSceneViewScript : public manager::SceneViewer, public manager::targets::IGuideSceneView {
    TK_MESSAGES(GuideSceneViewScript, manager::SceneViewer) {}

    // Component templates of the messages.
    static constexpr int kDialogLeftSmall = 6007;
    static constexpr int kDialogSmall = 6008;
    static constexpr int kDialogLeftLarge = 6009;
    static constexpr int kDialogLarge = 6010;
    static constexpr int kStoryPage = 6013;
    static constexpr int kStoryPage2 = 6018;
    // The parent of the dialogs among the screen's panel parents.
    static constexpr std::size_t kDialogParent = 3;
    // The placeholders of a message: the player's name and the first general's name.
    static constexpr const char* kPlayerName = "%&^";
    static constexpr const char* kGeneralName = "^&%";

    // Template fields.
    platform::ComponentRef<manager::UIButtonEventScript> btn;
    platform::NodeRef extraGameObject;

    void setGuideItem(GuideItemPtr item) override;
    platform::Node* OnBackEventReceiver() const { return m_receiver.get(); }
    void setOnBackEventReceiver(platform::Node* receiver) override { m_receiver = receiver; }
    void setFunctionName(const std::string& name) override { functionName = name; }
    void setIsOut(bool isOut) override { mIsOut = isOut; }
    // The screen takes no answer of its own.
    void setResponse(const std::shared_ptr<com::varn::messages::OprationResponse>&) {}

    // A component reports that the player advanced.
    void OnNext(GuideComponentView* view);

    // The messages on show, oldest first.
    const std::vector<platform::ComponentRef<GuideComponentView>>& messages() const { return gcvs; }
    std::uint8_t lastGuideType() const { return mLastGuideType; }

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    GuideComponentView* addComponent(int templateId, platform::Node* parent);
    // The step is done: the task jump, the end of the page it closes, and the engine.
    void advance(const GuideItemPtr& item, GuideComponentView* view);

    std::vector<platform::ComponentRef<GuideComponentView>> gcvs;
    platform::NodeRef m_receiver;
    std::string functionName = "OnGuideBack";
    std::uint8_t mLastGuideType = 0;
    bool mIsOut = false;
};

}  // namespace com::varn::tutorial
