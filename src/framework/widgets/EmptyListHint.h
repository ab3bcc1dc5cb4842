#pragma once
// Says that a list has no rows: the label shows once the list has stayed without an active row
// for `delay` seconds (so a list that is still being answered does not flash the line) and goes
// as soon as a row is there.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

namespace com::varn::manager {

class EmptyListHint : public platform::Component {
    TK_MESSAGES(EmptyListHint, platform::Component) {}

public:
    // Template fields.
    platform::NodeRef list;  // the node whose children are the rows
    platform::ComponentRef<platform::ui::Label> label;
    std::string text = "暂无内容";
    float delay = 0.5f;

protected:
    void start() override;
    void update() override;

private:
    void show(bool on);
    double m_emptyFor = 0;
};

}  // namespace com::varn::manager
