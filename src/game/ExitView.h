#pragma once
// The exit dialog: next-day rewards to pick (as many as the VIP level allows) that travel with
// the exit request, an adviser with a line on the sign-ins still missing, and the reduced
// prompt without rewards.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/targets/ManagerTargets.h"
#include "framework/SceneViewer.h"
#include "platform/core/Handle.h"
#include "platform/lang/Json.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class MorrowAwardResponse;
class MorrowAwardListResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

class ExitViewScript;

// The reward cell of the exit dialog.
class ExitAwardItem : public platform::Component {
    TK_MESSAGES(ExitAwardItem, platform::Component) { t.on("OnActivate", &ExitAwardItem::OnActivate); }

    static constexpr int kNumTextId = 1006;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelNum;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::UICheckbox> checkbox;
    platform::NodeRef mViewer;  // the award screen, when used there
    platform::ComponentRef<platform::tween::TweenAlpha> tweenSelection;
    platform::ComponentRef<platform::tween::TweenScale> tweenSelectionS;
    platform::ComponentRef<ExitViewScript> MParnt;

    const std::shared_ptr<messages::MorrowAwardResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::MorrowAwardResponse> value);
    void SetSelectionState(bool selected);
    void OnActivate(bool isActivate);

private:
    std::shared_ptr<messages::MorrowAwardResponse> response;
};

// Screens screens::kExit and screens::kExitAwards.
class ExitViewScript : public com::varn::manager::SceneViewer, public com::varn::manager::targets::IExitView {
    TK_MESSAGES(ExitViewScript, com::varn::manager::SceneViewer) { t.on("OnExit", &ExitViewScript::OnExit); }

    static constexpr int kTooManyTextId = 10012;
    static constexpr int kTipTemplate = 41001;
    static constexpr const char* kButtonShort = "20752";
    static constexpr const char* kButtonDone = "20751";
    static constexpr const char* kAdviserPath = "guide/";

    // Template fields.
    platform::ComponentRef<platform::ui::Texture> textureAdviser;
    platform::ComponentRef<platform::ui::Label> labelAdviserName;
    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<platform::ui::Label> labelViewInfo;
    platform::NodeRef objQianDao;
    platform::NodeRef objForce;
    platform::ComponentRef<platform::ui::Sprite> spriteExitButtonBackground;
    std::vector<platform::ComponentRef<ExitAwardItem>> Awards;

    bool isChangeUser = false;
    int checkedNum = 0;
    const std::vector<std::int32_t>& awardIds() const { return m_awardIds; }

    void setIsChangeUser(bool value) override { isChangeUser = value; }
    void setExitConfig(const platform::lang::Json& exitConfig, int qianDaoCount) override;
    void setResponse(std::shared_ptr<messages::MorrowAwardListResponse> awards) override;
    void SelectionAward(ExitAwardItem* cell, bool isActivate);
    void OnExit();
    void OnBack() override;

protected:
    void _OnAwake() override;
    void _OnStart() override;

private:
    std::optional<platform::lang::Json> tempExitConfig;
    std::shared_ptr<messages::MorrowAwardListResponse> response;
    std::vector<std::int32_t> m_awardIds;
};

// The reduced exit prompt (screens::kExitNotice).
class ExitView3 : public com::varn::manager::SceneViewer, public com::varn::manager::targets::IExitView {
    TK_MESSAGES(ExitView3, com::varn::manager::SceneViewer) { t.on("OnExit", &ExitView3::OnExit); }

    platform::ComponentRef<platform::ui::Texture> textureAdviser;
    platform::ComponentRef<platform::ui::Label> labelAdviserName;
    platform::ComponentRef<platform::ui::Label> labelDesc;

    void setIsChangeUser(bool) override {}
    void setExitConfig(const platform::lang::Json& exitConfig, int qianDaoCount) override;
    void setResponse(std::shared_ptr<messages::MorrowAwardListResponse>) override {}
    void OnExit();
    void OnBack() override;

protected:
    void _OnStart() override;
};

// The adviser line: the first adviser whose sign-in count is above the player's (else the
// first), and the template for the days still missing (else the last); "&" is the name and
// "%" the days. False when the config has no usable adviser.
struct AdviserLine {
    std::string name;
    std::string line;
    std::int64_t image = 0;
};
std::optional<AdviserLine> adviserLine(const platform::lang::Json& config, int qianDaoCount);

}  // namespace com::varn::generals
