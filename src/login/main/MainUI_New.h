#pragma once
// The reduced main HUD of the newer conquest view: the same player panel,
// status line and task tracker as the full HUD, without feature rows, chat
// ticker, activity hint, award button or country panel; a few fixed buttons
// open fixed screens instead.

#include "login/main/MainHud.h"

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

    static constexpr int kTaskSceneId = 160019;

    void UpdateLastFunction(const com::varn::data::function::FunctionItemPtr&) override {}
    void openDetail() override {}
    void closeDetail() override {}

    void OnOpenTufeiPanel() { open(60037, true); }
    void OnOpenZhanshuPanel() { open(60040, true); }
    void OnOpenTianfuPanel() { open(60010, true); }
    void OnOpenVip() { open(60080, true); }
    void OnOpenTiaoZhan() { open(60053, false); }
    void OnOpenHouGong() { open(60035, true); }

protected:
    void openTaskScreen(std::uint8_t questType) override;
    bool changesTaskIcon() const override { return false; }

private:
    // The screen, or its review-mode id when asked and the review flag is on.
    static void open(int id, bool reviewVariant);
};

}  // namespace com::varn::manager::mainui
