#pragma once
// The help popup of a screen (screens::kHelp, with the ask panel that leads to customer
// service; screens::kHelpText, the same popup without it), the customer-service screen
// (screens::kCustomerServiceViewScript) and the tip strip that scrolls the server's tip texts
// over the conquest map and the dungeon screen.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/ManagerTargets.h"
#include "framework/targets/SocialTargets.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace com::varn::help {

// The help popup: a title, the help text (touched and dragged over its whole text) and, on
// screens::kHelp, the ask button.
class HelpViewer : public manager::SceneViewer, public manager::targets::IHelpView {
    TK_MESSAGES(HelpViewer, manager::SceneViewer) {
        t.on("ClostAsk", &HelpViewer::ClostAsk);
        t.on("setHelpTitle", &HelpViewer::setTitle);
        t.on("setHelpText", &HelpViewer::setHelpText);
        t.on("OnAsk", &HelpViewer::OnAsk);
    }

    platform::ComponentRef<platform::ui::Label> labelHelp;
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::NodeRef objAsk;

    manager::SceneViewer* ParentView() const { return m_parent.get(); }
    void setParentView(manager::SceneViewer* screen) override;
    void setTitle(const std::string& title);
    void setHelpText(const std::string& text) override;
    void ClostAsk();
    // Closes the popup, and its screen unless that one fills the screen, then opens customer
    // service.
    void OnAsk();

protected:
    void _OnStart() override;

private:
    platform::ComponentRef<manager::SceneViewer> m_parent;
};

// Customer service: the player's reports with the staff's replies in one scrolling text, and a
// new report of a chosen problem type.
class CustomerServiceViewScript : public manager::SceneViewer, public manager::targets::ICustomerServiceViewScript {
    TK_MESSAGES(CustomerServiceViewScript, manager::SceneViewer) {
        t.on("OnIndex", &CustomerServiceViewScript::OnIndex);
        t.on("OnAccept", &CustomerServiceViewScript::OnAccept);
    }

    static constexpr int kEntryText = 10122;
    static constexpr int kReplyLabelText = 10123;
    static constexpr int kNoReplyText = 10121;
    static constexpr std::uint8_t kListReports = 1;
    // How long a sent report waits for the server's list before the player is told.
    static constexpr float kAnswerSeconds = 10;
    static constexpr const char* kReportWaitingTip = "反馈正在提交，请稍候";
    static constexpr const char* kNoAnswerTip = "客服暂时没有回应，请稍后再试";

    platform::ComponentRef<platform::ui::UIInput> inputInfo;
    platform::ComponentRef<platform::ui::Label> labelInfo;
    // The marks behind the problem-type buttons, by index - 1: the chosen type's is shown.
    std::vector<platform::NodeRef> kindMarks;
    std::uint8_t probleIndex = 0;
    std::optional<std::string> templete, templete2, S_Templete1;

    void OnIndex(int index);
    // Sends the typed report (nothing typed: nothing happens). It stays in the input until the
    // server's list confirms it; a press while the report waits tells the player why nothing
    // goes out, and a report the server leaves unanswered is given back to be sent again.
    void OnAccept();
    // Response 107: the whole list, in the server's order.
    void setResponse(std::shared_ptr<com::varn::messages::ServiceProblemListResponse> value) override;
    bool awaitingAnswer() const { return m_sent; }

protected:
    void _OnStart() override;

private:
    void fetchTexts();
    void fitInfo();
    void noAnswer();
    bool m_sent = false;
};

// The tip strip: the shared queue of tip texts, shown one by one while the conquest map or the
// dungeon screen is on top; each scrolls in by 36 units, stands 2.2 s and scrolls out.
class HelpMMScript : public manager::ComponentViewer {
    TK_MESSAGES(HelpMMScript, manager::ComponentViewer) {
        t.on("StartTips", &HelpMMScript::StartTips);
        t.on("CloseTips", &HelpMMScript::CloseTips);
        t.on("OnHelpMM", &HelpMMScript::OnHelpMM);
        t.on("AddHelpTips", &HelpMMScript::AddHelpTips);
        t.on("OnReset", &HelpMMScript::OnReset);
        t.on("showMessage", &HelpMMScript::showMessage);
        t.on("OnMoveByY", &HelpMMScript::OnMoveByY);
    }

    static constexpr int kLastStep = 29;
    static constexpr float kStepUnits = 9;

    platform::NodeRef objTips;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelTips;
    bool isStartTips = true;
    platform::Vec3 saveLv2{};
    int moveCount = -1;

    // The tips waiting, shared by every strip for the life of the process.
    static std::deque<std::string>& listTips();
    // Queues a tip that arrived while no strip's host was open.
    static void addPendingTip(const std::string& text);

    void StartTips();
    void CloseTips();
    void OnHelpMM();
    // A tip for the host on screen: queued, and started when the strip is idle.
    void AddHelpTips(const std::string& text);
    // The host came to the front: a waiting tip starts.
    void OnReset();
    void showMessage();
    void OnMoveByY();

protected:
    void start() override;

private:
    platform::ui::Label* label(std::size_t i) const;
    static bool hostOnTop();
};

}  // namespace com::varn::help
