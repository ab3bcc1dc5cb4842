#pragma once
// The privacy and agreement prompt as the login screen starts it. The prompt component
// that sits on the login screen's "privancy" node implements this; the screen finds it
// there by this interface and knows nothing else of it.

#include <functional>

namespace com::varn::login {

class IAgreementPrompt {
public:
    virtual ~IAgreementPrompt() = default;
    // Shows the notice when forced or never accepted; one of the two continuations runs
    // once the player has answered (or the notice could not be fetched).
    virtual void OnStart(bool force, std::function<void()> onSucc, std::function<void()> onFail) = 0;
};

}  // namespace com::varn::login
