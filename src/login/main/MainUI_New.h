#pragma once
// The reduced main HUD of the newer conquest view: the same player panel,
// status line and task tracker as the full HUD, without feature rows, chat
// ticker, activity hint, award button or country panel; a few fixed buttons
// open fixed screens instead.

#include "login/main/MainHud.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::manager::mainui {

class MainUI_New : public MainHud {
    TK_MESSAGES(MainUI_New, MainHud) {
        t.on("openDetail", &MainUI_New::openDetail);
        t.on("closeDetail", &MainUI_New::closeDetail);
        t.on("OnOpenTufeiPanel", &MainUI_New::OnOpenTufeiPanel);
        t.on("OnOpenZhanshuPanel", &MainUI_New::OnOpenZhanshuPanel);
        t.on("OnOpenTianfuPanel", &MainUI_New::OnOpenTianfuPanel);
        t.on("OnOpenVip", &MainUI_New::OnOpenVip);
        t.on("OnOpenTiaoZhan", &MainUI_New::OnOpenTiaoZhan);
        t.on("OnOpenHouGong", &MainUI_New::OnOpenHouGong);
    }

    void UpdateLastFunction(const com::varn::data::function::FunctionItemPtr&) override {}
    void openDetail() override {}
    void closeDetail() override {}

    void OnOpenTufeiPanel() { open(screens::kTrainSquart, true); }
    void OnOpenZhanshuPanel() { open(screens::kUniqueSkillGroup, true); }
    void OnOpenTianfuPanel() { open(screens::kKnowledge, true); }
    void OnOpenVip() { open(screens::kRecharge, true); }
    void OnOpenTiaoZhan() { open(screens::kChallenge, false); }
    void OnOpenHouGong() { open(screens::kHouGong, true); }

protected:
    void openTaskScreen(std::uint8_t questType) override;
    bool changesTaskIcon() const override { return false; }

private:
    // The screen, or its review-mode id when asked and the review flag is on.
    static void open(int id, bool reviewVariant);
};

}  // namespace com::varn::manager::mainui
