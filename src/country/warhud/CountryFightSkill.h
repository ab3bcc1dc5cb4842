#pragma once
// The war skills: cards with their morale cost and cooldown fill, the side's contribution and
// morale, a sliding detail panel, and the use effect that sends the use once it has played.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ClanFightPlayerBuffResponse;
class ClanFightPlayerBuffListResponse;
}  // namespace com::varn::messages

namespace com::varn::country::warhud {

class CountryFightSkillViewer;
using SkillPtr = std::shared_ptr<messages::ClanFightPlayerBuffResponse>;

// The unit name of a skill's further cost; empty for kinds without one.
std::string consumeUnitName(int consumeType);

// One skill card.
class CountryFightSkillItem : public platform::Component {
    TK_MESSAGES(CountryFightSkillItem, platform::Component) {
        t.on("OnSelection", &CountryFightSkillItem::OnSelection);
        t.on("OnCheckSkill", &CountryFightSkillItem::OnCheckSkill);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelFeatureName;
    platform::ComponentRef<platform::ui::Label> labelFeatureValue;
    platform::ComponentRef<platform::ui::Texture> textCard;
    platform::ComponentRef<platform::ui::UICheckbox> checkHelp;
    platform::ComponentRef<platform::ui::Sprite> spriteCd;
    float updateTime = 0.05f;

    const SkillPtr& Response() const { return response; }
    // The first record is kept; a later one copies its set fields into it. Restarts the cooldown.
    void setResponse(SkillPtr value);
    CountryFightSkillViewer* MParnt() const { return mParnt; }
    void setMParnt(CountryFightSkillViewer* value) { mParnt = value; }
    float CurrentTime() const { return currentTime; }
    void OnSelection();
    void OnCheckSkill();

private:
    void tick();
    void showFill();

    SkillPtr response;
    CountryFightSkillViewer* mParnt = nullptr;
    float currentTime = 0;
    float maxTime = 0;
};

// The detail panel of one skill.
class CountryFightSkillDetail : public platform::Component {
    TK_MESSAGES(CountryFightSkillDetail, platform::Component) {
        t.on("CloseView", &CountryFightSkillDetail::CloseView);
        t.on("MoveEnd", &CountryFightSkillDetail::MoveEnd);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelFeatureName;
    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<platform::ui::Label> labelDesc2;
    platform::ComponentRef<platform::ui::Texture> textCard;
    platform::ComponentRef<platform::tween::TweenPosition> tweenMove;

    void setResponse(const SkillPtr& value);
    void setIsOpen(bool open);
    void CloseView() { setIsOpen(false); }
    void MoveEnd();
};

// The use of a chosen skill; its template calls OnUse once it has played in.
class CountryFightSkillEffect : public platform::Component {
    TK_MESSAGES(CountryFightSkillEffect, platform::Component) {
        t.on("OnUse", &CountryFightSkillEffect::OnUse);
        t.on("SendSkill", &CountryFightSkillEffect::SendSkill);
    }

    static constexpr double kSendDelay = 1;

    // Template fields.
    platform::NodeRef objLight;
    platform::ComponentRef<platform::ui::Texture> textCard;

    const SkillPtr& Response() const { return response; }
    void setResponse(SkillPtr value);
    void OnUse();
    void SendSkill();

private:
    SkillPtr response;
};

// Screen screens::kCountryFightSkill.
class CountryFightSkillViewer : public com::varn::manager::SceneViewer,
                                public com::varn::manager::targets::ICountryFightSkillViewer {
    TK_MESSAGES(CountryFightSkillViewer, com::varn::manager::SceneViewer) {
        t.on("OnLockUseSKill", &CountryFightSkillViewer::OnLockUseSKill);
    }

    static constexpr double kUseLock = 1.5;
    // The cards the screen holds at most; a longer list keeps its first skills.
    static constexpr std::size_t kMaxCards = 30;

    // Template fields.
    std::string prfabsSKill;
    std::string prfabsEffect;
    platform::ComponentRef<platform::ui::Grid> itemGrid;
    platform::ComponentRef<platform::ui::Label> labelGongXian;
    platform::ComponentRef<platform::ui::Label> labelShiQi;
    platform::ComponentRef<CountryFightSkillDetail> SkillDetail;

    // A list replaces the cards: a second list never doubles them. Of a list longer than
    // kMaxCards only the skills that get a card are kept (said once in the log).
    void setPointResponse(std::shared_ptr<messages::ClanFightPlayerBuffListResponse> value) override;
    // The card of the same skill takes the update; none, nothing.
    void setBuffResponse(SkillPtr value) override;
    void SetResourseData(std::int32_t contribute, std::int32_t morale) override;
    void SelectionSkil(const SkillPtr& skill);
    void OnCheckSkill(const SkillPtr& skill);
    void OnLockUseSKill() { isLockUseSKill = false; }
    const std::vector<platform::ComponentRef<CountryFightSkillItem>>& skillItems() const { return cards; }

private:
    std::vector<platform::ComponentRef<CountryFightSkillItem>> cards;
    std::shared_ptr<messages::ClanFightPlayerBuffListResponse> response;
    std::int32_t shiqi = 0;
    bool isLockUseSKill = false;
    bool capLogged = false;
};

// Shows the card picture "ui/<icon>" with a fresh material on the given shader entry.
void showSkillPicture(platform::ui::Texture* picture, std::int32_t icon, std::size_t shader);

}  // namespace com::varn::country::warhud
