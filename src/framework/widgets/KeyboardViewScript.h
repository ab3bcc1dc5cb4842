#pragma once
// The number keyboard: the player types how many of something to buy or use;
// an information line shows what that gets and costs, and confirm hands the
// count to the caller by name.

#include <array>
#include <string>

#include "framework/SceneViewer.h"
#include "platform/ui/Label.h"

namespace com::varn::manager {

class KeyboardViewScript : public SceneViewer {
    TK_MESSAGES(KeyboardViewScript, SceneViewer) { t.on("OnInputNum", &KeyboardViewScript::OnInputNum); }

    static constexpr int kEraseKey = 11;
    static constexpr int kConfirmKey = 12;
    static constexpr const char* kTipZero = "数字必须大于0，退出请点击非键盘任意处";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelInput;
    platform::ComponentRef<platform::ui::Label> labelButtonName;
    platform::ComponentRef<platform::ui::Label> labelInfo;
    std::string callWhenFinished = "OnInputNum";
    std::string key_Transcation = "S1";
    std::string key_target_Num = "S2";
    std::string key_target = "S3";
    std::string key_Resour_Num = "S4";
    std::string key_Resour = "S5";
    std::string view_tip = "S1[29ff30]S2[-]S3\n需要[29ff30]S4[-]S5";

    // Set by the caller before InitView.
    platform::NodeRef objEventReceiver;
    float Consume = 0;
    std::string Target_Name;
    std::string Resourse_Name;
    int MaxBuyNum = 0;
    const std::string& Transaction_Name() const { return transaction_Name; }
    void setTransaction_Name(const std::string& name);

    void InitView();
    // 1 to 10 type the digits 0 to 9, 11 erases, 12 confirms.
    void OnInputNum(int keyEvent);

    int inputNum() const { return m_inputNum; }

private:
    std::string transaction_Name;
    std::array<std::string, 5> keys;
    std::array<std::string, 5> key_names;
    int m_inputNum = 0;
};

}  // namespace com::varn::manager
