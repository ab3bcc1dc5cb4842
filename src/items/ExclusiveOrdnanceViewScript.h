#pragma once
// The exclusive ordnance training screen (screens::kExclusiveOrdnanceViewScript): one ordnance
// bound to a general. Training rolls a multiplier on the server, shown as up to eight fires of
// three strengths; doubling raises it while doublings remain; collecting flies the fires one
// by one into the experience bar, which runs to the ordnance's new level and experience.
// A general's ordnance that is not activated yet shows only its activate button.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "game/GeneralSoliderView.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class OrdnanceDetailResponse;
}

namespace com::varn::manager {
class UIButtonEventScript;
}

namespace com::varn::items {

class ExclusiveOrdnanceViewScript : public manager::SceneViewer,
                                    public manager::targets::IExclusiveOrdnanceViewScript {
    TK_MESSAGES(ExclusiveOrdnanceViewScript, manager::SceneViewer) {
        t.on("OnOperation", &ExclusiveOrdnanceViewScript::OnOperation);
        t.on("StartFireMove", &ExclusiveOrdnanceViewScript::StartFireMove);
        t.on("OrdnanceExpUpdate", &ExclusiveOrdnanceViewScript::OrdnanceExpUpdate);
        t.on("UnLockKey", &ExclusiveOrdnanceViewScript::UnLockKey);
        t.on("EndOrdnance", &ExclusiveOrdnanceViewScript::EndOrdnance);
    }

    using OrdnancePtr = std::shared_ptr<messages::OrdnanceBagResponse>;
    using TrainPtr = std::shared_ptr<messages::ExclusiveOrdnanceTrainResponse>;

    static constexpr int kFires = 8;
    static constexpr int kFireTemplate = 40004;  // + strength 0..2
    static constexpr double kFireEvery = 0.3;
    static constexpr double kTick = 0.01;
    static constexpr float kFireFlight = 1.0f;
    static constexpr double kKeyLock = 4.0;
    static constexpr double kUnlockAfterCollect = 1.0;
    static constexpr int kHighlightOffset = 10010;
    static constexpr int kLevelTextId = 10554;
    static constexpr int kProgressTextId = 1005;
    static constexpr int kAttributeTextId = 10555;
    static constexpr int kGoldTextId = 10551;
    static constexpr int kTrainsTextId = 10552;
    static constexpr int kGainTextId = 10553;
    enum Reply : std::uint8_t { Trained = 0, Collected = 1, Preview = 14 };

    // Template fields.
    // The general with the ordnance's effect now and at the next level.
    platform::ComponentRef<generals::GeneralSoliderViewScript> soliderCurrent;
    platform::ComponentRef<generals::GeneralSoliderViewScript> soliderNext;
    platform::ComponentRef<platform::ui::Label> labelOrdnanceAttribute;
    platform::ComponentRef<platform::ui::Label> labelOrdnanceLAttribute;  // the description
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelOrdnanceTip;
    platform::ComponentRef<platform::ui::Label> labelOrdnanceLvInfo;  // the next effect's name
    platform::ComponentRef<platform::ui::Label> labelAddExp;
    platform::ComponentRef<platform::ui::Label> labelGold;
    platform::ComponentRef<platform::ui::Label> labelOrdnanceLv;
    platform::ComponentRef<platform::ui::Label> labelPeiYangNum;  // trainings left
    platform::ComponentRef<manager::UIButtonEventScript> buttonFanBei;    // double
    platform::ComponentRef<manager::UIButtonEventScript> buttonLingQu;    // collect
    platform::ComponentRef<manager::UIButtonEventScript> buttonPaiYang;   // train
    platform::ComponentRef<manager::UIButtonEventScript> buttonActivity;  // activate
    platform::ComponentRef<platform::ui::Sprite> spriteOrdnanceIcon;
    platform::NodeRef transFires;  // parent of the eight fire positions
    platform::NodeRef transExp;    // where the fires fly to
    platform::ComponentRef<platform::ui::Slider> sliderExp;
    platform::ComponentRef<platform::tween::Tweener> taOrdn;  // the ordnance flash

    // Shows an ordnance; with setBar the bar takes its experience, with askServer the
    // training state is asked for.
    void SetOrdnanceBagResponse(OrdnancePtr ordnance, bool setBar, bool askServer);
    void setTempOrdnanceResponse(OrdnancePtr value) override;
    void setExclusiveResponse(TrainPtr value) override;
    void OnOperation(int key);

    void SetFire(int multiple);
    void CreateFire(int type, int slot);
    void DelFire(int slot);
    void StartFireMove();
    void OrdnanceExpUpdate();
    void SetOrdnance();
    void UnLockKey() { lockKeyOperation = false; }
    void EndOrdnance();
    void OnBack() override;

    // The strength (0..2) of each slot's fire, -1 for an empty slot.
    std::array<int, kFires> fireTypes() const;
    bool locked() const { return lockKeyOperation; }
    float barStep() const { return ordnanceLvDifference; }
    float ticksLeft() const { return ordnanceTime; }
    const OrdnancePtr& TempOrdnanceResponse() const { return tempOrdnance; }
    const OrdnancePtr& shown() const { return oResponse; }

protected:
    void _OnAwake() override;
    void _OnStart() override;

private:
    // Both figures, or only the next one, show the detail's first exclusive general.
    void showGeneral(const messages::OrdnanceDetailResponse& d, bool current);
    void RemoveBState(platform::Node* fire);
    const messages::OrdnanceDetailResponse* detail() const;
    void showAttributes(const messages::OrdnanceDetailResponse& d);
    static float progress(std::int32_t exp, std::int32_t upgradeExp);

    std::array<platform::NodeRef, kFires> fireList{};
    std::array<int, kFires> fireKinds{};
    std::vector<platform::NodeRef> fires;  // the fire positions, by name
    int fireCount = 0;
    int maxFire = 0;
    bool lockKeyOperation = false;
    std::int32_t generalId = 0;
    float ordnanceLvDifference = 0;
    float ordnanceTime = 0;
    OrdnancePtr oResponse;
    OrdnancePtr tempOrdnance;
    int lastMultiple = 0;
    TrainPtr response;
};

}  // namespace com::varn::items
