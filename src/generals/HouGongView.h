#pragma once
// The harem: a row of girl slots, each with her name, gold, progress bar and touch counter.
// Touching a girl (or all of them) goes to the server; its answers redraw the girls and float
// each touch's result above her, and a touch that completes a bar drains it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class HaremListResponse;
class HaremOperateListResponse;
class HaremOperateResponse;
class HaremResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

// One girl slot.
class HouGongGirl : public platform::Component {
    TK_MESSAGES(HouGongGirl, platform::Component) {
        t.on("doTouch", &HouGongGirl::doTouch);
        t.on("EndAwardTip", &HouGongGirl::EndAwardTip);
        t.on("DeactivateAward", &HouGongGirl::DeactivateAward);
        t.on("minusSlideValue", &HouGongGirl::minusSlideValue);
    }

    static constexpr int kGoldTextId = 2102;
    static constexpr int kProgressTextId = 1005;
    static constexpr float kTipHeight = 12;
    static constexpr float kDrainDelay = 0.2f;
    static constexpr float kDrainPeriod = 0.01f;
    static constexpr float kDrainStep = 0.1f;
    static constexpr float kAwardRiseSeconds = 1.8f;
    static constexpr float kAwardGrowSeconds = 0.8f;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName, labelGold, labelProgress, labelTickSum, labelTip, labelAward,
        labelTalk;
    platform::ComponentRef<platform::ui::Slider> slider;
    platform::ComponentRef<platform::ui::Texture> spriteGirl;
    platform::ComponentRef<platform::ui::Sprite> spriteHeart;
    platform::NodeRef heartParent;

    const std::shared_ptr<messages::HaremResponse>& Response() const { return response; }
    // Stores the girl and redraws her.
    void setResponse(std::shared_ptr<messages::HaremResponse> value);
    // Stores the touch's result and floats its text.
    void setOperate(std::shared_ptr<messages::HaremOperateResponse> value);
    void Init();
    void Hide();
    // An empty slot's tip in the name label.
    void addTip(const std::string& text);
    void StartCrit();
    void minusSlideValue();
    // Touches the girl: request 51 type 1 for her.
    void doTouch();
    void EndAwardTip(platform::tween::Tweener* tween);
    void DeactivateAward();

    bool isNextCrit = false;
    std::vector<std::string> talkMessages;
    int talkIndex = 0;
    int Index = 0;
    const std::string& message() const { return m_message; }
    bool draining() const { return m_draining; }

protected:
    void awake() override;

private:
    std::shared_ptr<messages::HaremResponse> response;
    std::shared_ptr<messages::HaremOperateResponse> Operate;
    std::string m_message;
    bool m_draining = false;
};

// Screen screens::kHouGong (its review variant in review mode).
class HouGongViewScript : public com::varn::manager::SceneViewer, public com::varn::manager::targets::IHouGongViewScript {
    TK_MESSAGES(HouGongViewScript, com::varn::manager::SceneViewer) {
        t.on("OnHouGongs", &HouGongViewScript::OnHouGongs);
    }

    static constexpr int kTipsTextId = 10211;
    static constexpr int kGoldTextId = 2102;

    // Template fields.
    std::vector<platform::ComponentRef<HouGongGirl>> girls;
    platform::ComponentRef<platform::ui::Label> labelGolds;

    void setResponse(std::shared_ptr<messages::HaremListResponse> value) override;
    void setHarmRes(std::shared_ptr<messages::HaremResponse> value) override;
    void setOperateResponse(std::shared_ptr<messages::HaremOperateResponse> value) override;
    void setOperateListResponse(std::shared_ptr<messages::HaremOperateListResponse> value) override;
    void OnHouGongs();
    void OnBack() override;
    const std::shared_ptr<messages::HaremListResponse>& Response() const { return response; }

protected:
    void _OnStart() override;

private:
    HouGongGirl* slotOf(std::int32_t haremId) const;
    void operate(const std::shared_ptr<messages::HaremOperateResponse>& result);
    void updateGolds();

    std::vector<std::string> GIRL_TIPS;
    std::shared_ptr<messages::HaremListResponse> response;
};

}  // namespace com::varn::generals
