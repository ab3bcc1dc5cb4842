#pragma once
// The activity panel that a screen carries: a row of feature buttons from the function table,
// the award button with the award menu under it while awards are pending, and a button for the
// feature the function manager last reported. The quest tracker beside it is a TaskInfoScript
// of the panel's own template.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/FunctionManager.h"

namespace com::varn::commerce {

class ActivityInfoScript : public manager::ComponentViewer, public com::varn::data::function::ILastFunctionUpdater {
    TK_MESSAGES(ActivityInfoScript, manager::ComponentViewer) {
        t.on("OnFunction", &ActivityInfoScript::OnFunction);
        t.on("AddAwardLight", &ActivityInfoScript::AddAwardLight);
        t.on("CloseAwardLight", &ActivityInfoScript::CloseAwardLight);
    }

    static constexpr int kAwardButton = 1;
    static constexpr int kLastFunctionButton = 6;
    // The function-table type whose first entry the award button takes.
    static constexpr std::uint8_t kAwardFunctionType = 10;
    static constexpr int kAwardLight = 10086;
    // A circle highlight, bounds of the object itself, no timed close.
    static constexpr int kAwardLightType = 2;

    // Template fields.
    std::vector<platform::ComponentRef<manager::UIButtonEventScript>> buttons;
    bool IsMainFunctionButton = true;
    std::uint8_t functionType = 1;
    std::string prefabAwards;  // the award menu's template

    platform::Node* awards() const { return m_awards.get(); }

    void OnFunction(int keyEvent);
    void resetAwardButton();
    void judgeAward(manager::UIButtonEventScript* button, int funcEvent);
    void AddAwardLight();
    void CloseAwardLight();
    void UpdateLastFunction(const com::varn::data::function::FunctionItemPtr& item) override;
    // Gives the hosted quest tracker its notice hooks.
    void InitComponentData() override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    // Whether the panel has the award and last-function buttons besides its row.
    virtual bool fillsOnlyRow() const { return false; }

private:
    void setButton(manager::UIButtonEventScript* button, const com::varn::data::function::FunctionItemPtr& entry);
    manager::UIButtonEventScript* button(std::size_t i) const;
    void makeAwards(manager::UIButtonEventScript* under);
    void askLastFunction();
    void closeUpRow();

    platform::NodeRef m_awards;
    bool m_started = false;
};

// The same panel with its function row only.
class SpecialActivityInfoScript : public ActivityInfoScript {
    TK_MESSAGES(SpecialActivityInfoScript, ActivityInfoScript) {}

protected:
    bool fillsOnlyRow() const override { return true; }
};

}  // namespace com::varn::commerce
