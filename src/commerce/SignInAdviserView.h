#pragma once
// The advisers' older list (screens::kSignInAdviser), where the sign-in's adviser button leads:
// the player's sign-in count and a panel of sign-in advisers that slides out and back. The
// adviser list it asks for on its first show is answered to the adviser screen, so its rows stay
// as the template has them.

#include <cstdint>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace com::varn::commerce {

class Adviser3View : public manager::SceneViewer, public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(Adviser3View, manager::SceneViewer) {
        t.on("OnOpenQianDao", &Adviser3View::OnOpenQianDao);
        t.on("EndPosition", &Adviser3View::EndPosition);
    }

public:
    static constexpr std::uint8_t kAskList = 0;
    static constexpr double kItemStep = 0.1;
    static constexpr double kPulseAfter = 3.0;
    static constexpr float kPulseSeconds = 0.6f;
    static constexpr double kPulseLength = 1.8;
    static constexpr int kPulsePauseMin = 2, kPulsePauseMax = 5;
    static constexpr float kPulseScale = 1.4f;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelQianDaoNum;
    platform::NodeRef parentAdvisers;
    platform::NodeRef parentQianDaoAdvisers;
    std::vector<platform::NodeRef> qianDaoItems;
    platform::ComponentRef<platform::tween::TweenPosition> positionQianDao;
    platform::ComponentRef<platform::tween::TweenAlpha> alphaQianDaoNum;
    platform::NodeRef transTag;

    bool isQianDao = false;
    bool isMoving = false;

    void OnOpenQianDao();
    // The slide's end.
    void EndPosition();
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;
    bool pulsing() const { return m_pulsing; }

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void showItem(std::size_t index);
    void pulse();
    void stopPulse();
    bool m_registered = false;
    bool m_pulsing = false;
};

}  // namespace com::varn::commerce
