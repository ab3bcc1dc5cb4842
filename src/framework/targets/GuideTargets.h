#pragma once
// The screens that show a tutorial step, as the scene manager reaches them:
// each screen class implements the interface of its kind and takes the step.

#include <memory>
#include <string>

#include "framework/guide/GuideItem.h"

namespace platform {
class Node;
}
namespace com::oru::data {
class TellInAdvanceItem;
}
namespace com::varn::data::cache::general {
struct SSGeneralItem;
}

namespace com::varn::manager::targets {

class IGuideStepView {
public:
    virtual ~IGuideStepView() = default;
    virtual void setGuideItem(std::shared_ptr<guide::GuideItem> item) = 0;
};

// The guide film (59004).
class IGuideMovieView : public IGuideStepView {};
// The first general's choice (50125).
class ISixSecView : public IGuideStepView {};
// One candidate of that choice in detail (60305): the step and the candidate.
class ISixSecGeneralInfo : public IGuideStepView {
public:
    virtual void setGeneral(std::shared_ptr<com::varn::data::cache::general::SSGeneralItem> general) = 0;
};
// The special guide screens: money 60302, box 60303, city 60304, icon 60306.
class IGuideMoneyView : public IGuideStepView {};
class IGuideBoxView : public IGuideStepView {};
class IGuideCityView : public IGuideStepView {};
class IGuideIconView : public IGuideStepView {};

// The guide scene (50003): the talk and pointer of an ordinary step.
class IGuideSceneView : public IGuideStepView {
public:
    // Told when the player leaves the step with back.
    virtual void setOnBackEventReceiver(platform::Node* receiver) = 0;
    virtual void setFunctionName(const std::string& name) = 0;
    virtual void setIsOut(bool isOut) = 0;
};

// The text balloon of a guide arrow (on the arrow templates "Prefabs/guide/Guide - Left",
// "- Right", "- Up", "- Down"): shows the pointer step's message next to the widget pointed at.
class IGuideViewScript {
public:
    virtual ~IGuideViewScript() = default;
    virtual void setGuideTarget(platform::Node* target) = 0;
    virtual void setGuideItem(std::shared_ptr<guide::GuideItem> item) = 0;
};

// The advance-notice banner on the main screen's HUD.
class ITellInAdvanceView {
public:
    virtual ~ITellInAdvanceView() = default;
    virtual void HideSlef() = 0;
    virtual void Response(std::shared_ptr<com::oru::data::TellInAdvanceItem> row) = 0;
};

}  // namespace com::varn::manager::targets
