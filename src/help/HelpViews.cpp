/*
 * Runs the help popup, the customer-service screen and the scrolling tip strip. A sent report sets
 * m_sent, which blocks a second one until either a server list reaches setResponse or the noAnswer
 * timer fires. The tip strip works as a small loop: StartTips claims the strip, showMessage takes
 * one text from the shared queue, and OnMoveByY scrolls it and then calls StartTips again. In that
 * loop isStartTips means idle and moveCount is the scroll step, with -1 for no scroll running.
 */
#include "help/HelpViews.h"

#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/account/CustomerService.h"
#include "protocol/rules/RequestIds.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/account/ServiceRules.h"

namespace com::varn::help {

using com::oru::data::ConstDict;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::io::RequestFactory;
using manager::SceneManager;
using manager::Utils;

namespace {

// A label that is touched and dragged over its whole printed text.
void fitCollider(platform::ui::Label* label) {
    // The collider is fitted to the text as printed at this moment, so callers set the text first.
    if (label) platform::ui::addFittedCollider(label->node());
}

}  // namespace

// ---- help popup -------------------------------------------------------------------------

void HelpViewer::_OnStart() {
    SceneViewer::_OnStart();
    // The text-only popup never offers the question to customer service.
    if (screens::baseId(SceneId()) == screens::kHelpText) ClostAsk();
}

void HelpViewer::setParentView(manager::SceneViewer* screen) {
    m_parent = platform::ComponentRef<manager::SceneViewer>(screen);
}

void HelpViewer::setTitle(const std::string& title) {
    if (labelTitle) labelTitle->setText(title);
}

void HelpViewer::setHelpText(const std::string& text) {
    if (!labelHelp) return;
    labelHelp->setText(text);
    fitCollider(labelHelp.get());
}

void HelpViewer::ClostAsk() { Utils::SetActive(objAsk.get(), false); }

// The manager and the parent screen are fetched into locals before OnBack, so nothing after the
// close reads this popup's members.
void HelpViewer::OnAsk() {
    SceneManager* sm = SceneManager::Instance();
    manager::SceneViewer* parent = ParentView();
    OnBack();
    if (!sm) return;
    if (parent && !parent->isDestroying() && !parent->IsFullScreen()) sm->RemoveScene(parent->SceneId());
    sm->loadScene(screens::kCustomerServiceViewScript);
}

// ---- customer service -------------------------------------------------------------------

void CustomerServiceViewScript::_OnStart() {
    SceneViewer::_OnStart();
    // Asks for the list of reports without sending any text; the answer is shown by setResponse.
    RequestFactory::SendServiceProblemRequest(kListReports, probleIndex, std::nullopt);
}

void CustomerServiceViewScript::fetchTexts() {
    auto& texts = ConstDict::Instance();
    if (!templete) templete = texts.Get(kEntryText);
    if (!templete2) templete2 = texts.Get(kReplyLabelText);
    if (!S_Templete1) S_Templete1 = texts.Get(kNoReplyText);
}

void CustomerServiceViewScript::fitInfo() { fitCollider(labelInfo.get()); }

void CustomerServiceViewScript::OnIndex(int index) {
    if (index < 0 || index > 255) return;
    probleIndex = static_cast<std::uint8_t>(index);
    // Marks are counted from 1: index 2 shows kindMarks[1] and hides the rest, and index 0 hides
    // them all.
    for (std::size_t i = 0; i < kindMarks.size(); ++i)
        if (platform::Node* mark = kindMarks[i].get()) mark->setActive(static_cast<int>(i) + 1 == index);
}

void CustomerServiceViewScript::OnAccept() {
    if (!inputInfo) return;
    auto report = protocol::rules::account::makeQuestionSubmission(probleIndex, inputInfo->text);
    if (!report) return;
    // Checked after the report is built, so a press that yields no report stays silent even while
    // another one waits.
    if (m_sent) {
        SceneManager::Tip(kReportWaitingTip);
        return;
    }
    fetchTexts();
    m_sent = true;
    RequestFactory::_sendRequest(::requests::kServiceProblem, std::move(report), true);
    invoke("noAnswer", kAnswerSeconds, [this] { noAnswer(); });
}

// The report stays in the input, to be sent again.
void CustomerServiceViewScript::noAnswer() {
    if (!m_sent) return;
    m_sent = false;
    SceneManager::Tip(kNoAnswerTip);
}

void CustomerServiceViewScript::setResponse(std::shared_ptr<com::varn::messages::ServiceProblemListResponse> value) {
    if (!value) return;
    // The three optionals are dereferenced below, which is undefined while they are empty, so they
    // are filled first.
    fetchTexts();
    const protocol::rules::account::ServiceLogTexts texts{*templete, *templete2, *S_Templete1};
    if (labelInfo) labelInfo->setText(protocol::rules::account::serviceLog(*value, texts));
    fitInfo();
    // The list the server sent after a report holds it: the report is filed.
    if (m_sent) {
        // Only a waiting report clears the input; a list that arrives with none pending leaves the
        // player's typing alone.
        m_sent = false;
        cancelInvoke("noAnswer");
        if (inputInfo) inputInfo->clear();
    }
}

// ---- tip strip --------------------------------------------------------------------------

std::deque<std::string>& HelpMMScript::listTips() {
    static std::deque<std::string> tips;
    return tips;
}

void HelpMMScript::addPendingTip(const std::string& text) { listTips().push_back(text); }

platform::ui::Label* HelpMMScript::label(std::size_t i) const { return i < labelTips.size() ? labelTips[i].get() : nullptr; }

// An id of 0 is refused first, as it would otherwise match a ConquerSceneId of 0.
bool HelpMMScript::hostOnTop() {
    if (!SceneManager::HasInstance()) return false;
    // The top the manager worked out last: asking it again would bring that screen to the front.
    SceneManager* sm = SceneManager::Instance();
    const int id = sm->TopSceneId();
    return id != 0 && (id == sm->ConquerSceneId() || screens::baseId(id) == screens::kDungeon);
}

void HelpMMScript::start() {
    if (auto* rest = label(1)) saveLv2 = rest->node().localPosition();
    StartTips();
}

// Returns while a tip is claimed or scrolling, so a new arrival just waits in the queue. With
// nothing to show, or no host on top, an idle strip is hidden.
void HelpMMScript::StartTips() {
    if (!isStartTips) return;
    if (!listTips().empty() && hostOnTop()) {
        isStartTips = false;
        invoke("showMessage", 0.1);
    } else if (moveCount == -1) {
        CloseTips();
        isStartTips = true;
    }
}

void HelpMMScript::CloseTips() { Utils::SetActive(objTips.get(), false); }

void HelpMMScript::OnHelpMM() {
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kWonderfulActivity);
}

void HelpMMScript::AddHelpTips(const std::string& text) {
    listTips().push_back(text);
    StartTips();
}

// On the next frame: the manager marks its new top only after the host's own front call.
void HelpMMScript::OnReset() { invoke("StartTips", 0); }

void HelpMMScript::showMessage() {
    isStartTips = false;
    // The queue is shared, so another strip may have taken the last tip during the 0.1 s delay;
    // the strip then goes back to idle.
    if (listTips().empty()) {
        isStartTips = true;
        return;
    }
    Utils::SetActive(objTips.get(), true);
    if (auto* tip = label(0)) tip->setText(listTips().front());
    listTips().pop_front();
    moveCount = 0;
    invokeRepeating("OnMoveByY", 0.3, 0.1);
}

// Steps 0 to 3 raise the label by 4 x 9 = 36 units, steps 4 to 25 hold it for 22 x 0.1 = 2.2 s,
// and steps 26 to 29 raise it 36 more. The next call, at 30, ends the run.
void HelpMMScript::OnMoveByY() {
    platform::ui::Label* tip = label(0);
    if (moveCount > kLastStep) {
        moveCount = -1;
        // Must be set before StartTips below, which returns at once while the strip is not idle.
        isStartTips = true;
        if (tip) tip->node().setLocalPosition(saveLv2);
        cancelInvoke("OnMoveByY");
        StartTips();
        return;
    }
    if ((moveCount < 4 || moveCount > 25) && tip) {
        auto p = tip->node().localPosition();
        p.y += kStepUnits;
        tip->node().setLocalPosition(p);
    }
    ++moveCount;
}

}  // namespace com::varn::help
