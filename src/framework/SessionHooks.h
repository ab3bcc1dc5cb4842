#pragma once
// What the return to login and leaving the game need from the subsystems
// built on top of the framework: the activity cache, the notice host, the
// login screen's registration and the friend chat logs. The app's composition
// root installs each; a step whose seam is empty is skipped.

#include "platform/core/Seam.h"

namespace com::varn::manager {

class SceneViewer;

// The activity cache: emptied when the player returns to the login screen.
class IActivityCache {
public:
    virtual ~IActivityCache() = default;
    virtual void clear() = 0;
};

// The notice host (the scene manager's noticeView).
class INoticeView {
public:
    virtual ~INoticeView() = default;
    // Destroys the country notice it shows, when there is one.
    virtual void Clrear() = 0;
};

// The login screen class's registration.
class ILoginScreenRegistry {
public:
    virtual ~ILoginScreenRegistry() = default;
    // The registered login screen; null when none is (the class's Exit is false).
    virtual SceneViewer* Instance() const = 0;
};

// The chat logs kept on the device.
class IChatLogs {
public:
    virtual ~IChatLogs() = default;
    // Writes the logs of every friend conversation.
    virtual void AllFriendChatLogSave() = 0;
    // The player leaves for the login screen: his lines go to his logs and leave memory.
    virtual void EndSession() = 0;
};

struct SessionHooks {
    static inline platform::Seam<IActivityCache> activities{"SessionHooks.activities"};
    static inline platform::Seam<ILoginScreenRegistry> loginScreen{"SessionHooks.loginScreen"};
    static inline platform::Seam<IChatLogs> chatLogs{"SessionHooks.chatLogs"};

    static void reset() {
        activities.reset();
        loginScreen.reset();
        chatLogs.reset();
    }
};

}  // namespace com::varn::manager
