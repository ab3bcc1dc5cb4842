#pragma once
// The short tips a PvE screen asks the scene manager for, in order, installed for one test.

#include <string>
#include <vector>

#include "framework/DialogQueueLink.h"
#include "framework/SceneManager.h"

namespace tk::test {

class PveTipLog final : public com::varn::manager::DialogQueueLink {
public:
    void setLoadingType(int) override {}
    void setSkipDialog(bool) override {}
    bool callbackByLoaded() const override { return false; }
    void pop() override {}
    void popNotice() override {}
    void clear() override {}
    void openMessage(const std::string& text) override { tips.push_back(text); }
    std::vector<std::string> tips;
};

}  // namespace tk::test
