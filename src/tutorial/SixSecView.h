#pragma once
// The opening sequence's choice of a first general: the choice screen (50125) stands up to
// three candidates of the "SixSecond" list as figures; touching one opens its detail screen
// (60305), where the figure plays its fighting show. Confirming there recruits the general on
// the server (request 70 type 8) and completes the step; back returns to the choice.

#include <any>
#include <memory>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/guide/GuideItem.h"
#include "framework/targets/GuideTargets.h"
#include "tutorial/GuideAnimationViews.h"
#include "platform/core/Handle.h"
#include "platform/core/Handlers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::oru::ai {
class AIOrder;
}
namespace com::varn::data::cache::general {
struct SSGeneralItem;
}

namespace com::varn::tutorial {

using GuideStepPtr = std::shared_ptr<com::varn::manager::guide::GuideItem>;
using SixSecGeneralPtr = std::shared_ptr<com::varn::data::cache::general::SSGeneralItem>;

class SixSecView;

// One candidate's slot: name and figure; a touch opens the detail screen.
class SixSecGeneralItem : public platform::Component {
    TK_MESSAGES(SixSecGeneralItem, platform::Component) { t.on("OnActive", &SixSecGeneralItem::OnActive); }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Sprite> spriteSpecial;
    platform::NodeRef roleRoot;

    SixSecView* ParentView() const;
    void setParentView(SixSecView* view);
    const GuideStepPtr& GuideItem() const { return m_guideItem; }
    void setGuideItem(GuideStepPtr item) { m_guideItem = std::move(item); }
    const SixSecGeneralPtr& General() const { return mGeneral; }
    void setGeneral(SixSecGeneralPtr general);
    com::oru::ai::AIOrder* order() const;
    // Shows the figure idling, or hides it.
    void showFigure(bool shown);

    void OnActive();
    void OnLoadRole(com::oru::ai::AIOrder* loaded);

private:
    platform::ComponentRef<SixSecView> m_parent;
    GuideStepPtr m_guideItem;
    platform::ComponentHandle m_order;
    SixSecGeneralPtr mGeneral;
};

// The choice screen.
class SixSecView : public GuideStepScreen, public com::varn::manager::targets::ISixSecView {
    TK_MESSAGES(SixSecView, GuideStepScreen) {}

    static constexpr std::size_t kSlots = 3;

    // Template fields.
    std::vector<platform::ComponentRef<SixSecGeneralItem>> generals;

    const GuideStepPtr& GuideItem() const { return m_guideItem; }
    void setGuideItem(GuideStepPtr item) override { m_guideItem = std::move(item); }

    // The figures are drawn under every screen: covered by the detail screen they step aside.
    void OnForceground(bool topViewerIsfullScreen) override;
    void OnBackground(bool topViewerIsfullScreen, int topSceneId) override;

protected:
    void _OnStart() override;

private:
    void showFigures(bool shown);

    GuideStepPtr m_guideItem;
};

// A candidate's detail: its texts and its figure's fighting show, with the confirm and back
// buttons. While it is open the figures' launched skills play through it.
class SixSecGeneralInfomation : public com::varn::manager::SceneViewer,
                                public com::varn::manager::targets::ISixSecGeneralInfo {
    TK_MESSAGES(SixSecGeneralInfomation, com::varn::manager::SceneViewer) {
        t.on("OnChoice", &SixSecGeneralInfomation::OnChoice);
        t.on("OnReChoice", &SixSecGeneralInfomation::OnReChoice);
    }

    // The request's kind for the first general, and its use type left unset.
    static constexpr std::uint8_t kFirstGeneralRecruit = 8;
    static constexpr std::uint8_t kNoUseType = 255;

    // Template fields.
    platform::NodeRef roleRoot;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelTalk;
    platform::ComponentRef<platform::ui::Label> labelType;

    const GuideStepPtr& GuideItem() const { return m_guideItem; }
    void setGuideItem(GuideStepPtr item) override { m_guideItem = std::move(item); }
    const SixSecGeneralPtr& General() const { return mGeneral; }
    void setGeneral(SixSecGeneralPtr general) override;
    com::oru::ai::AIOrder* order() const;

    void OnChoice();
    void OnReChoice();
    void OnLoadRole(com::oru::ai::AIOrder* loaded);
    void EndAttack(com::oru::ai::AIOrder* host, const std::vector<std::any>& args);
    void lanuchSkill(com::oru::ai::AIOrder* host, const std::vector<std::any>& args);

protected:
    void _OnAwake() override;
    void _OnDestroy() override;

private:
    void fightShow(com::oru::ai::AIOrder& figure);

    GuideStepPtr m_guideItem;
    platform::ComponentHandle m_order;
    SixSecGeneralPtr mGeneral;
    platform::Registration m_launchHook;
    bool m_chosen = false;
};

}  // namespace com::varn::tutorial
