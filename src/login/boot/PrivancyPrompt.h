#pragma once
// The privacy and agreement prompt as the screens that start it see it: the splash at
// start-up and the login screen's agreement button. `PrivancyView` implements it; the
// screens find it on their prompt node by this interface.

#include <functional>

namespace login::boot {

class IPrivancyPrompt {
public:
    virtual ~IPrivancyPrompt() = default;
    // Shows the notice when forced or never accepted; onSucc once accepted (at once when it
    // need not show), onFail when declined, not fetched, or the permissions are refused.
    virtual void OnStart(bool force, std::function<void()> onSucc, std::function<void()> onFail) = 0;
};

}  // namespace login::boot
