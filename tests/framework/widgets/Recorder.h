#pragma once
// A receiver that writes the calls by name it gets to a shared log, as
// "<name>" for a call without argument and "<name> <value>" otherwise.

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tk::test {

#define TK_RECORD_NAME(Name)                                              \
    void Name##0() { put(#Name); }                                        \
    void Name##I(int v) { put(std::string(#Name " ") + std::to_string(v)); } \
    void Name##B(bool v) { put(std::string(#Name " ") + (v ? "true" : "false"));}
#define TK_RECORD_ON(Name)                \
    t.on(#Name, &Recorder::Name##0);      \
    t.on(#Name, &Recorder::Name##I);      \
    t.on(#Name, &Recorder::Name##B)

class Recorder : public platform::Component {
    TK_MESSAGES(Recorder, platform::Component) {
        TK_RECORD_ON(OnHit);
        TK_RECORD_ON(OnDone);
        TK_RECORD_ON(OnSwitch);
        TK_RECORD_ON(OnActivate);
        TK_RECORD_ON(OnHelp);
        TK_RECORD_ON(OnInputNum);
        TK_RECORD_ON(OnIndex);
        TK_RECORD_ON(OnUpdateOffset);
    }
    explicit Recorder(std::vector<std::string>* log = nullptr) : m_log(log) {}

    TK_RECORD_NAME(OnHit)
    TK_RECORD_NAME(OnDone)
    TK_RECORD_NAME(OnSwitch)
    TK_RECORD_NAME(OnActivate)
    TK_RECORD_NAME(OnHelp)
    TK_RECORD_NAME(OnInputNum)
    TK_RECORD_NAME(OnIndex)
    TK_RECORD_NAME(OnUpdateOffset)

private:
    void put(const std::string& what) {
        if (m_log) m_log->push_back(what);
    }
    std::vector<std::string>* m_log;
};

#undef TK_RECORD_NAME
#undef TK_RECORD_ON

}  // namespace tk::test
