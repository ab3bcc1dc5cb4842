#pragma once
// The Hua Rong Dao challenge (screens::kHuaRongDaoViewScript): the current difficulty, its
// experience and the next one's, the remaining count as soldiers and generals in five slots,
// the invitations, and the fight and invite buttons. The server decides; an answer to a
// fight is drawn when the screen is on top again, with the notice of a raised difficulty.

#include <memory>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::pve {

namespace msg = com::varn::messages;

class HuaRongDaoViewScript : public manager::SceneViewer, public manager::targets::IHuaRongDaoViewScript {
    TK_MESSAGES(HuaRongDaoViewScript, manager::SceneViewer) {
        t.on("OnTollFight", &HuaRongDaoViewScript::OnTollFight);
        t.on("OnBarrierOperating", &HuaRongDaoViewScript::OnBarrierOperating);
        t.on("OnConfirm", &HuaRongDaoViewScript::OnConfirm);
        t.on("OnCancel", &HuaRongDaoViewScript::OnCancel);
    }

public:
    static constexpr int kSlots = 5;
    static constexpr int kAbbreviateAbove = 999999;
    static constexpr int kExpText = 10221;
    static constexpr int kNextExpText = 10222;
    static constexpr int kLevelText = 10223;
    static constexpr int kCountText = 10224;
    static constexpr int kCountInvitedText = 10225;
    static constexpr int kInviteText = 10227;
    static constexpr int kPriceText = 2102;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelExp;
    platform::ComponentRef<platform::ui::Label> labelNextExp;
    platform::ComponentRef<platform::ui::Label> labelNanDu;
    platform::ComponentRef<platform::ui::Label> labelGeneralNum;
    platform::ComponentRef<platform::ui::Label> labelYuanBao;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteBing;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteGeneral;
    platform::ComponentRef<manager::UIButtonEventScript> buttonYaoQing;

    // The notice of a raised difficulty; "&" is the new level.
    std::string tipUpLv = "恭喜通关，割须弃袍难度提升为&级";

    void setResponse(std::shared_ptr<msg::PickPeachResponse> value) override;
    const std::shared_ptr<msg::PickPeachResponse>& Response() const { return m_response; }
    void Init();

    void OnTollFight();
    void OnBarrierOperating();
    void OnConfirm();
    void OnCancel() {}
    void OnForceground(bool topViewerIsfullScreen) override;

    bool isUpdate() const { return m_isUpdate; }

protected:
    void _OnStart() override;

private:
    std::shared_ptr<msg::PickPeachResponse> m_response;
    bool m_isUpdate = false;
    int m_tipState = 0;  // 2: a raised difficulty waits for its notice
};

}  // namespace com::varn::pve
