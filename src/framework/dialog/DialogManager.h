#pragma once
// The dialog queue: every dialog, short message and notice of the client is
// queued here and shown one at a time, dialogs and messages in the dialog host
// screen (the dialog host), notices one per kind in the notice host. Queues wait while a
// loading overlay of a style other than 1 and 2 is up and while the guide asks
// to skip dialogs; the end of loading pumps them again.
//
// The manager reaches the screen stack, the notice host, the request senders
// and the system browser through a DialogEnvironment, so that the loading
// styles, the skip flag and the return to login can be supplied by whoever
// owns them (and by tests).

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/dialog/DialogItem.h"
#include "platform/core/Seam.h"
#include "protocol/account/Confirmation.h"
#include "protocol/rules/ScreenIds.h"

namespace platform {
class Node;
}
namespace platform::sdk {
class SystemShell;
}

namespace com::varn::manager {
class SceneViewer;
}

namespace com::varn::manager::dialog {

// The host of scrolling notices (the social subsystem's notice screen).
class INoticeHost {
public:
    virtual ~INoticeHost() = default;
    virtual bool IsPlay() const = 0;
    virtual bool IsFindDialogItemByType(DialogType type) const = 0;
    virtual void OpenDialog(const DialogItemPtr& item) = 0;
};

// The system shell through which dialogs open web addresses.
struct DialogHooks {
    static inline platform::Seam<platform::sdk::SystemShell> shell{"DialogHooks.shell"};
};

// What the queue reads and asks of the rest of the client. The defaults use
// the scene manager (and its notice host), the request senders and the system shell;
// the loading style, the skip flag and the loaded-callback flag are plain
// state that their owner keeps up to date.
class DialogEnvironment {
public:
    virtual ~DialogEnvironment() = default;

    // Screen stack.
    virtual bool isLoading() const;
    virtual int loadingType() const { return m_loadingType; }
    virtual bool isSkipDialog() const { return m_skipDialog; }
    virtual void setCallbackDialogManagerByLoaded() { m_callbackByLoaded = true; }
    virtual SceneViewer* getSceneViewer(int id) const;
    virtual SceneViewer* loadScene(int id);
    virtual void removeScene(int id);
    // The host set here, else the scene manager's notice view.
    virtual INoticeHost* noticeHost() const;

    // Confirm actions.
    virtual void sendConfirmation(std::uint8_t type, bool isChecked);
    virtual void sendConfirmationWithTarget(std::uint8_t type, bool isChecked, std::int32_t targetId);
    virtual void sendInquiresFight(std::int32_t userId, std::uint8_t rerunType);
    // The scene manager's return to login and its real-name verification page.
    virtual void reLogin();
    virtual void openRealNameVerification();
    virtual void quitApplication();
    // Through the shell, which opens only https addresses of listed hosts.
    virtual bool openUrl(const std::string& url);
    // Through the scene manager's highlight overlay: a frame fitted to the
    // target's widgets that stays until closed by id.
    virtual void createHighLight(int id, platform::Node* target);
    virtual void closeHightLight(int id);

    // State kept for the defaults above.
    void setLoadingType(int type) { m_loadingType = type; }
    void setSkipDialog(bool skip) { m_skipDialog = skip; }
    bool callbackDialogManagerByLoaded() const { return m_callbackByLoaded; }
    void setNoticeHost(INoticeHost* host) { m_noticeHost = host; }

private:
    int m_loadingType = 0;
    bool m_skipDialog = false;
    bool m_callbackByLoaded = false;
    INoticeHost* m_noticeHost = nullptr;
};

// One handler that a server warning may call: the scene object by name, the
// component class (as templates name it) and the method.
struct RemoteCommandTarget {
    std::string object;
    std::string component;
    std::string method;
};

class DialogManager {
public:
    static DialogManager& instance();
    // Empty queues, default environment, no remote commands.
    static void reset();

    void setEnvironment(std::shared_ptr<DialogEnvironment> environment);
    DialogEnvironment& environment();

    // The only handlers that warnings of function types 9990 to 9998 may call.
    void setRemoteCommands(std::vector<RemoteCommandTarget> targets);

    // Queueing.
    void OpenDialog(const std::string& content, platform::Node* eventReceiver, const std::string& applyFunctionName,
                    const std::string& cancelFunctionName);
    void OpenDialog(const std::string& content, platform::Node* eventReceiver, const std::string& applyFunctionName,
                    const std::string& cancelFunctionName, const platform::Arg& eventValue);
    void OpenDialog(const std::string& content, platform::Node* eventReceiver, const std::string& applyFunctionName,
                    const std::string& cancelFunctionName, const platform::Arg& eventValue, bool isNoCancel);
    void OpenDialog(const std::string& content);
    void OpenDialog(const std::string& content, bool isCheck, std::uint8_t requestType, std::uint8_t type,
                    std::optional<int> uid = std::nullopt, bool isSystemMessage = false);
    void OpenConfirmDialog(const std::string& content);
    void OpenMessage(const std::string& content, const std::string& iconSpriteName = {});
    void LevelUp(DialogType dialogType, int level);
    void SSS(DialogType dialogType, std::shared_ptr<protocol::TBase> response);
    void setConfirm(const std::shared_ptr<com::varn::messages::ConfirmmationResponse>& confirm);
    void setWarning(const std::shared_ptr<com::varn::messages::WarningResponse>& warning);

    // Pumping and housekeeping.
    void append(DialogItemPtr item);
    void pop();
    void popNotice();
    // Drops every queued item; may run on the network thread.
    void clear();
    static bool SortByDialogType(const DialogItemPtr& a, const DialogItemPtr& b);

    std::vector<DialogItemPtr> items() const;
    std::vector<DialogItemPtr> notices() const;

private:
    void appendNotice(DialogItemPtr item);
    void showInHost(const DialogItemPtr& item);
    void runRemoteCommand(const com::varn::messages::WarningResponse& warning);

    // Queues a dialog or notice in type order; false for an item without a template.
    bool enqueue(DialogItemPtr item, std::vector<DialogItemPtr>& queue, const char* what);

    mutable std::recursive_mutex m_lock;
    std::vector<DialogItemPtr> m_items;
    std::vector<DialogItemPtr> m_notices;
    std::shared_ptr<DialogEnvironment> m_environment;
    std::vector<RemoteCommandTarget> m_remoteCommands;
};

}  // namespace com::varn::manager::dialog
