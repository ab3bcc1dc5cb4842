/*
 * Runs a wheel with a limited number of spins. Opening the screen asks the server for the state; a
 * tap goes through OnViewOpceration, by way of a confirming dialog if an earlier result exists, to
 * SendRequest, which starts the pointer and asks for a result. The answers come in through
 * setResponse, which keeps the state in response and hands the sector to m_spin.
 */
#include "commerce/WheelAwardScript.h"

#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"

namespace com::varn::commerce {

using manager::SceneManager;
using manager::Utils;

namespace {
using com::oru::data::constText;
}  // namespace

void TurntableAwardScript::_OnAwake() {
    SceneViewer::_OnAwake();
    for (auto& label : labelAwards)
        if (label) label->setText("");
    m_spin.bind(this, tranRewardPointer.get(),
                [this](int sector) -> platform::Node* {
                    // A sector out of range or without a label gives null.
                    if (sector < 0 || static_cast<std::size_t>(sector) >= labelAwards.size()) return nullptr;
                    auto* label = labelAwards[static_cast<std::size_t>(sector)].get();
                    return label ? &label->node() : nullptr;
                },
                {});
}

void TurntableAwardScript::_OnStart() {
    SceneViewer::_OnStart();
    com::varn::io::RequestFactory::SendTurntableRequest(0);
}

void TurntableAwardScript::setResponse(std::shared_ptr<msg::TurntableResponse> answer) {
    if (!answer) return;
    // The first answer is kept whole whatever its type; after that type 0 replaces the state and
    // type 1 is merged into it.
    if (answer->RespType() == 0 || !response) {
        // For result 3 the resting angle below is 45 - 135 = -90 less a random 5 to 40, which
        // keeps the pointer off the sector edges at -90 and -135.
        response = answer;
        if (const auto& texts = response->AwardList())
            for (std::size_t i = 0; i < texts->size() && i < labelAwards.size(); ++i)
                if (auto* label = labelAwards[i].get()) label->setText((*texts)[i]);
        // The pointer rests inside the sector of the last result.
        if (response->Resualt() > 0 && response->Resualt() <= WheelSpin::kSectors && !m_spin.IsStartLottery())
            if (platform::Node* pointer = tranRewardPointer.get())
                pointer->setLocalEulerAngles(
                    {0, 0, static_cast<float>(45 - 45 * response->Resualt() - Utils::GetRand(5, 40))});
    } else if (answer->RespType() == 1) {
        // Fields the answer does not carry keep their value from the earlier state.
        if (answer->__isset.times) response->setTimes(answer->Times());
        if (answer->__isset.maxTimes) response->setMaxTimes(answer->MaxTimes());
        if (answer->__isset.resualt) response->setResualt(answer->Resualt());
        response->setRespType(1);
        // Results count from 1 and sectors from 0, so result 1 is sector 0.
        m_spin.SetResult(answer->Resualt() - 1);
    }
    if (labelAwardNum)
        labelAwardNum->setText(Utils::replace(Utils::replace(constText(kUsedText), "{0}", std::to_string(response->Times())),
                                              "{1}", std::to_string(response->MaxTimes())));
}

void TurntableAwardScript::OnViewOpceration() {
    // Before the state has come nothing is known of the spins, and a turning pointer has a
    // spin on its way: either way a tap spends nothing.
    if (!response || m_spin.IsStartLottery()) return;
    if (response->Times() >= response->MaxTimes()) {
        if (SceneManager* sm = SceneManager::Instance()) sm->AddTips(constText(kNoSpinsText));
        return;
    }
    if (response->Resualt() != 0) {
        // The dialog calls back by name, so "SendRequest" must match the entry in TK_MESSAGES.
        manager::dialog::DialogManager::instance().OpenDialog(constText(kAgainText), &node(), "SendRequest", "");
        return;
    }
    SendRequest();
}

void TurntableAwardScript::SendRequest() {
    // Checked again because the dialog may be confirmed some time after the tap.
    if (m_spin.IsStartLottery()) return;
    m_spin.Start();
    com::varn::io::RequestFactory::SendTurntableRequest(1);
}

}  // namespace com::varn::commerce
