#pragma once
// The war buffs: a buff row with its countdown fill (the HUD's bar and the detail screen use
// it), the add-effect that announces a newly granted buff before it enters the bar, and the
// buff detail screen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ClanFightPlayerBuffResponse;
}

namespace com::varn::country::warhud {

class CountryFightMain;
using BuffPtr = std::shared_ptr<messages::ClanFightPlayerBuffResponse>;

// One buff with its countdown; when its time runs out it reports to its owner by method name.
class CountryFightBufferItem : public platform::Component {
    TK_MESSAGES(CountryFightBufferItem, platform::Component) {}

    static constexpr const char* kDelCd = "OnDelCd";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelBuffInfo;
    platform::ComponentRef<platform::ui::Sprite> spriteBuffIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteBuffCd;
    platform::NodeRef objBuffFlicker;
    float cdUpdateTime = 1;

    // The record, with the whole seconds left written into its remainingTime.
    BuffPtr Response();
    void setResponse(BuffPtr value);
    float CdTime() const { return cdTime; }
    // Above 0 counts down from it; below 0 never ends (empty fill); 0 expires at once.
    void setCdTime(float value);
    std::int32_t BuffId() const;

    bool IsFlicker() const { return isFlicker; }
    void setIsFlicker(bool value) { isFlicker = value; }
    bool IsCallBack() const { return isCallBack; }
    void setIsCallBack(bool value) { isCallBack = value; }
    platform::Node* MParnt() const { return mParnt.get(); }
    void setMParnt(platform::Node* value) { mParnt = value; }
    const std::string& FunctioName() const { return functionName; }
    void setFunctioName(std::string value) { functionName = std::move(value); }
    float MaxCdTime() const { return maxCdTime; }
    void setMaxCdTime(float value) { maxCdTime = value; }

private:
    void tick();
    void expire();

    BuffPtr response;
    platform::NodeRef mParnt;
    std::string functionName = kDelCd;
    bool isCallBack = false;
    bool isFlicker = false;
    int flickerCount = -1;
    float maxCdTime = 0;
    float cdTime = 0;
};

// The announcement of a granted buff; its template calls OnEffect once it has played.
class CountryBuffAddEffect : public platform::Component {
    TK_MESSAGES(CountryBuffAddEffect, platform::Component) { t.on("OnEffect", &CountryBuffAddEffect::OnEffect); }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelBuffName;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    CountryFightMain* FightMain = nullptr;
    bool IsDel = false;

    const BuffPtr& Response() const { return response; }
    // Starts the effect: notes the game time and shows the buff's icon and name.
    void setResponse(BuffPtr value);
    void OnEffect();

private:
    BuffPtr response;
    double currentTime = 0;
};

// Screen screens::kCountryFightScreen60901: the player's buffs with their texts.
class CountryFightBufferDetailViewer : public com::varn::manager::SceneViewer,
                                       public com::varn::manager::targets::ICountryFightBufferDetailViewer {
    TK_MESSAGES(CountryFightBufferDetailViewer, com::varn::manager::SceneViewer) {
        t.on("OnDelCd", &CountryFightBufferDetailViewer::OnDelCd);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> grid;

    const std::vector<platform::ComponentRef<CountryFightBufferItem>>& buffLists() const { return rows; }
    void setBuffResponse(BuffPtr value) override;
    void setDelBuffCd(std::int32_t buffId) override;
    void OnDelCd(CountryFightBufferItem* row);

private:
    std::vector<platform::ComponentRef<CountryFightBufferItem>> rows;
};

// Removes the first row of that buff id (hidden, destroyed at once) and lays the grid out.
void removeBuffRow(std::vector<platform::ComponentRef<CountryFightBufferItem>>& rows, std::int32_t buffId,
                   platform::ui::Grid* grid);

}  // namespace com::varn::country::warhud
