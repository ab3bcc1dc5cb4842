#pragma once
// The award menu (screens::kAwards, and the panel under the main screen's award button): one
// button per award the server holds for the player, the cooldown award with its countdown, and
// the next-day award choice, one pick (two from VIP level 6), saved with the server at every
// change.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "game/ExitView.h"
#include "game/MainHooks.h"
#include "platform/core/Component.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class MorrowAwardListResponse;
}

namespace com::varn::commerce {

// One pending award's button.
class AwardItemS : public platform::Component {
    TK_MESSAGES(AwardItemS, platform::Component) {}

    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelCDTime;
};

class AwardsViewScript : public manager::SceneViewer,
                         public manager::targets::IAwardsViewScript,
                         public manager::mainui::IAwardsView,
                         public com::varn::data::cache::ICDUpdater {
    TK_MESSAGES(AwardsViewScript, manager::SceneViewer) {
        t.on("OnAward", &AwardsViewScript::OnAward);
        t.on("OnActivate", &AwardsViewScript::OnActivate);
    }

    static constexpr std::uint8_t kCooldownAward = 1;
    static constexpr std::uint8_t kAwardCooldown = 12;
    static constexpr int kReadyText = 10011;
    static constexpr int kTooManyText = 10012;
    static constexpr int kTipTemplate = 41001;

    // Template fields.
    std::string prefabItem = "Prefabs/commerce/AwardItem";
    platform::ComponentRef<platform::ui::Grid> table;
    platform::NodeRef itemRoot;
    std::vector<platform::ComponentRef<generals::ExitAwardItem>> Awards;
    platform::ComponentRef<platform::tween::TweenPosition> awardPos;

    platform::ComponentRef<platform::ui::Label> labelAwardCd;
    platform::NodeRef mParnt;
    std::vector<std::int32_t> awardIds;
    std::int32_t checkedNum = 0;

    // Rebuilds the award buttons from the cache; isInst when the screen starts.
    void Init(std::int32_t isInst) override;
    void setParnt(platform::Node* parent) override { mParnt = parent ? parent->ref() : platform::NodeRef{}; }
    const std::shared_ptr<messages::MorrowAwardListResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::MorrowAwardListResponse> value);
    void OnAward(int keyEvent);
    // A next-day cell's check box changed.
    void OnActivate(bool isActivate);
    void SelectionAward(generals::ExitAwardItem* cell, bool isActivate);
    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;
    void OnBack() override;
    void registUpdateListener() override {}
    void unregistUpdateListener() override {}

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;
    void _setFocus(bool focus) override;

private:
    void followCooldown(bool on);
    void showCooldown(std::int32_t cdTime, int color);
    void showReady();
    std::shared_ptr<messages::MorrowAwardListResponse> response;
    bool m_followsCooldown = false;
};

}  // namespace com::varn::commerce
