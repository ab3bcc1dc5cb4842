#pragma once
// The cross-server kings war's entry (screens::kCrossEntry): the stage of the event with its
// main button (sign up, enter the weed-out or ask for the knockout table), the rules, the
// countdown to the fighting and the honour players with a cheer button each. Every overview
// from the server rebuilds it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PvpTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class NewCrossServerKingsFightResponse;
class NewCrossServerKingsHonorPlayerResponse;
}  // namespace com::varn::messages

namespace com::varn::pvp::cross {

// One honour player with the cheer button.
class CSKuaFuPlayerInfoItem : public platform::Component {
    TK_MESSAGES(CSKuaFuPlayerInfoItem, platform::Component) {
        t.on("OnClickCheer", &CSKuaFuPlayerInfoItem::OnClickCheer);
    }

    static constexpr std::uint8_t kCheer = 4;
    static constexpr const char* kSpentSprite = "10100";

    // Template fields.
    platform::ComponentRef<manager::UIButtonEventScript> mBtnCheer;
    platform::ComponentRef<platform::ui::Label> mPlayerName;
    platform::ComponentRef<platform::ui::Label> mPlayerLv;
    platform::ComponentRef<platform::ui::Label> mPlayerArea;
    platform::ComponentRef<platform::ui::Label> mPlayerGrade;
    platform::ComponentRef<platform::ui::Label> mSupportNum;
    platform::NodeRef mBtnChild;

    // False once the player has no cheers left; stays so for the row's life.
    bool isColAble = true;

    const std::shared_ptr<messages::NewCrossServerKingsHonorPlayerResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::NewCrossServerKingsHonorPlayerResponse> value);
    void OnClickCheer();

private:
    void draw();
    std::shared_ptr<messages::NewCrossServerKingsHonorPlayerResponse> response;
};

class CrossServerWar1ViewScript : public manager::SceneViewer, public manager::targets::ICrossServerWar1ViewScript {
    TK_MESSAGES(CrossServerWar1ViewScript, manager::SceneViewer) {
        t.on("GotoApply", &CrossServerWar1ViewScript::GotoApply);
        t.on("GotoKuFuZhan2", &CrossServerWar1ViewScript::GotoKuFuZhan2);
        t.on("GotoKuFuZhan5", &CrossServerWar1ViewScript::GotoKuFuZhan5);
        t.on("BackToMain", &CrossServerWar1ViewScript::BackToMain);
    }

    static constexpr std::uint8_t kSignUp = 1;
    static constexpr std::uint8_t kKnockout = 2;
    static constexpr std::uint8_t kWeedOut = 8;

    // Template fields.
    std::string mKuaFuPlayerInfoItem = "Prefabs/pvp/cross/CSKuaFuPlayerInfoItem";
    platform::ComponentRef<manager::UIButtonEventScript> mBtnApply;
    platform::ComponentRef<platform::ui::Label> mLblKuaFuMsg;
    platform::ComponentRef<platform::ui::Label> mLblRule;
    platform::ComponentRef<platform::ui::Label> mLblTaoTaiTime;
    platform::ComponentRef<platform::ui::Grid> mGrid;
    platform::ComponentRef<platform::ui::Label> mLblJiFen;
    platform::ComponentRef<platform::ui::Texture> mTex;

    std::int32_t fightTimeValue = 0;

    const std::shared_ptr<messages::NewCrossServerKingsFightResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::NewCrossServerKingsFightResponse> value) override;
    const std::vector<platform::ComponentRef<CSKuaFuPlayerInfoItem>>& Rows() const { return itemList; }

    void GotoApply();
    void GotoKuFuZhan2();
    void GotoKuFuZhan5();
    void BackToMain();
    void UpdateCountryFightTime();
    // Days, hours, minutes and seconds of a countdown.
    static std::string GetTaoTaiDurationTimeString(std::int32_t s);

private:
    void stage(const messages::NewCrossServerKingsFightResponse& r);
    void honourRows(const messages::NewCrossServerKingsFightResponse& r);
    CSKuaFuPlayerInfoItem* makeRow(const std::shared_ptr<messages::NewCrossServerKingsHonorPlayerResponse>& entry,
                                   bool cheersLeft);
    void setButton(bool enabled, const char* handler);
    void showPicture(int id);

    std::vector<platform::ComponentRef<CSKuaFuPlayerInfoItem>> itemList;
    std::shared_ptr<messages::NewCrossServerKingsFightResponse> response;
};

}  // namespace com::varn::pvp::cross
