/*
 * Builds a count digit by digit, capped at MaxBuyNum, and on confirm sends it to the caller's node
 * under callWhenFinished. InitView has to run before the first key, since it fills the keys and
 * names that OnInputNum puts into view_tip.
 */
#include "framework/widgets/KeyboardViewScript.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "framework/SceneManager.h"
#include "framework/Utils.h"

namespace com::varn::manager {
namespace {

// Shortest decimal text; whole numbers without a fraction.
std::string decimalText(double v) {
    // The bound keeps the cast within 64 bits, and infinities and NaN must not reach it.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return std::to_string(static_cast<std::int64_t>(v));
    char buf[64];
    // Going back to float drops the digits that widening added: 0.1f prints as 0.1, not
    // 0.10000000149.
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::general);
    return std::string(buf, res.ptr);
}

}  // namespace

void KeyboardViewScript::setTransaction_Name(const std::string& name) {
    transaction_Name = name;
    if (labelButtonName) labelButtonName->setText(name);
}

void KeyboardViewScript::InitView() {
    keys = {key_Transcation, key_target_Num, key_target, key_Resour_Num, key_Resour};
    // Each name stands at the index of its key; OnInputNum rewrites entries 1 and 3, the count and
    // the cost.
    key_names = {transaction_Name, "0", Target_Name, "0", Resourse_Name};
}

void KeyboardViewScript::OnInputNum(int keyEvent) {
    const int before = m_inputNum;
    // In 64 bits, so a large cap cannot overflow the count before it applies.
    std::int64_t count = before;
    const bool digit = keyEvent >= 1 && keyEvent <= 10;
    if (digit) {
        // From 12, key 4 makes 123, which a cap of 99 then turns into 99.
        count = count * 10 + (keyEvent - 1);
    } else if (keyEvent == kEraseKey) {
        count /= 10;
    } else if (keyEvent == kConfirmKey) {
        if (!objEventReceiver) return;
        if (m_inputNum < 1) {
            if (SceneManager::HasInstance()) SceneManager::Instance()->AddTips(kTipZero);
            return;
        }
        objEventReceiver->sendMessage(callWhenFinished, m_inputNum);
        OnBack();
        return;
    }
    if (count > MaxBuyNum) count = MaxBuyNum;
    m_inputNum = static_cast<int>(count);
    if (m_inputNum == before) return;
    if (labelInput) {
        labelInput->setText(std::to_string(m_inputNum));
        labelInput->setColor({1, 1, 1, 1});
    }
    if (digit && m_inputNum == 0) return;
    key_names[1] = labelInput ? labelInput->text : std::to_string(m_inputNum);
    key_names[3] = decimalText(static_cast<double>(Consume * static_cast<float>(m_inputNum)));
    if (labelInfo) labelInfo->setText(Utils::replace(view_tip, keys, key_names));
}

}  // namespace com::varn::manager
