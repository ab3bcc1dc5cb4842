/*
 * Keeps two queues, one for dialogs and messages and one for notices, and hands their items to
 * host views when the screen is free. The Open functions, setConfirm and setWarning each build an
 * item; append or appendNotice then sorts it in by kind and tries at once to show the front one.
 * One lock guards both queues, the environment and the list of allowed remote commands, and views
 * are opened only after it is released. DialogEnvironment holds the calls to scenes, network and
 * system, so a different environment can stand in for them.
 */
#include "framework/dialog/DialogManager.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "framework/HighLightHost.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogViews.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/sdk/SystemShell.h"
#include "protocol/rules/account/DialogRules.h"
#include "startup/ClientApp.h"

namespace com::varn::manager::dialog {

namespace rules = ::protocol::rules::account;
using com::varn::messages::WarningResponse;

namespace {

// Asks HasInstance and IsQuit before Instance, so during shutdown the environment's scene calls do
// nothing or give null.
SceneManager* sceneManager() {
    if (!SceneManager::HasInstance() || SceneManager::IsQuit()) return nullptr;
    return SceneManager::Instance();
}

// Dialogs and notices show while nothing loads, or over the loading styles 1 and 2.
bool loadingLetsDialogsThrough(const DialogEnvironment& env) {
    // With loading under way and loadingType() 3 this is false; popNotice and the ordinary part of
    // pop then leave their queues alone and ask for a callback.
    return !env.isLoading() || env.loadingType() == 1 || env.loadingType() == 2;
}

// The first component of the node whose registered class name is `className`.
platform::Component* componentByClass(platform::App& app, platform::Node& node, const std::string& className) {
    for (platform::Component* c : node.components()) {
        if (!c) continue;
        // typeid looks at the object's actual class, so a component matches under its own
        // registered name and not under that of a base class. Unregistered classes are passed
        // over.
        const auto* def = app.classes().findByType(typeid(*c));
        if (def && def->name() == className) return c;
    }
    return nullptr;
}

// The caller must hold the lock. An equal item already waiting makes the new one vanish silently;
// equality covers kind, request type, confirm type and text, so a different receiver or response
// does not make an item distinct.
void insertSorted(std::vector<DialogItemPtr>& list, DialogItemPtr item) {
    for (const auto& queued : list)
        if (*queued == *item) return;
    list.push_back(std::move(item));
    // The new item is added last and the sort is stable, so it lands behind those of its own kind:
    // a Message (2) added to Dialog, Dialog (3, 3) comes first, a third Dialog last.
    if (list.size() > 1) std::stable_sort(list.begin(), list.end(), DialogManager::SortByDialogType);
}

}  // namespace

// ---- environment defaults ----

bool DialogEnvironment::isLoading() const { return ISceneManager::Instance().IsLoading; }

SceneViewer* DialogEnvironment::getSceneViewer(int id) const {
    SceneManager* sm = sceneManager();
    return sm ? sm->getSceneViewer(id) : nullptr;
}

SceneViewer* DialogEnvironment::loadScene(int id) {
    SceneManager* sm = sceneManager();
    return sm ? sm->loadScene(id) : nullptr;
}

void DialogEnvironment::removeScene(int id) {
    if (SceneManager* sm = sceneManager()) sm->RemoveScene(id);
}

void DialogEnvironment::sendConfirmation(std::uint8_t type, bool isChecked) {
    com::varn::io::RequestFactory::GetConfirmmationRequest(type, isChecked);
}

void DialogEnvironment::sendConfirmationWithTarget(std::uint8_t type, bool isChecked, std::int32_t targetId) {
    com::varn::io::RequestFactory::sendConfirmmationRequest(type, isChecked, targetId);
}

void DialogEnvironment::sendInquiresFight(std::int32_t userId, std::uint8_t rerunType) {
    com::varn::io::RequestFactory::sendInquiresFightRequest(userId, rerunType);
}

void DialogEnvironment::reLogin() {
    if (SceneManager* sm = sceneManager()) sm->ReLogin();
}

void DialogEnvironment::openRealNameVerification() {
    if (SceneManager* sm = sceneManager()) sm->OpenShiMingRenZheng();
}

void DialogEnvironment::quitApplication() {
    if (platform::App* app = com::oru::core::clientApp()) app->requestQuit();
}

void DialogEnvironment::createHighLight(int id, platform::Node* target) {
    constexpr int kFrameType = 0;
    constexpr int kWidgetBounds = 1;
    if (IHighLightHost* host = IHighLightHost::Instance()) host->createHighLight(id, target, kFrameType, kWidgetBounds, 0);
}

void DialogEnvironment::closeHightLight(int id) {
    if (IHighLightHost* host = IHighLightHost::Instance()) host->closeHightLight(id);
}

bool DialogEnvironment::openUrl(const std::string& url) {
    // Without a shell the result is false, the same as when the shell refuses the address, so
    // setWarning logs its own warning too.
    platform::sdk::SystemShell* shell = DialogHooks::shell;
    if (!shell) {
        platform::Log::warning("DialogManager: no system shell to open a web address");
        return false;
    }
    return shell->openUrl(url);
}

INoticeHost* DialogEnvironment::noticeHost() const {
    // A host set on the environment takes precedence over the scene manager's notice view. The
    // result is null when that view is missing or is no INoticeHost, and popNotice then keeps its
    // items waiting.
    if (m_noticeHost) return m_noticeHost;
    SceneManager* manager = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr;
    return manager ? dynamic_cast<INoticeHost*>(manager->noticeViewComponent()) : nullptr;
}

// ---- the manager ----

DialogManager& DialogManager::instance() {
    static DialogManager manager;
    return manager;
}

// Goes further than clear(): the environment and the allowed remote commands are dropped as well,
// so the next environment() call builds a default one.
void DialogManager::reset() {
    DialogManager& m = instance();
    std::lock_guard lock(m.m_lock);
    m.m_items.clear();
    m.m_notices.clear();
    m.m_environment.reset();
    m.m_remoteCommands.clear();
}

void DialogManager::setEnvironment(std::shared_ptr<DialogEnvironment> environment) {
    std::lock_guard lock(m_lock);
    m_environment = std::move(environment);
}

// Takes the lock itself, so callers fetch the environment before they lock. The reference is used
// after the lock is released and relies on setEnvironment or reset not replacing the object
// meanwhile.
DialogEnvironment& DialogManager::environment() {
    std::lock_guard lock(m_lock);
    if (!m_environment) m_environment = std::make_shared<DialogEnvironment>();
    return *m_environment;
}

// Replaces the whole list. With an empty list runRemoteCommand refuses every command.
void DialogManager::setRemoteCommands(std::vector<RemoteCommandTarget> targets) {
    std::lock_guard lock(m_lock);
    m_remoteCommands = std::move(targets);
}

void DialogManager::OpenDialog(const std::string& content, platform::Node* eventReceiver,
                               const std::string& applyFunctionName, const std::string& cancelFunctionName) {
    auto item = std::make_shared<DialogItem>();
    item->dialogType = DialogType::Dialog;
    item->content = content;
    item->eventReceiver = eventReceiver;
    item->applyFunctionName = applyFunctionName;
    item->cancelFunctionName = cancelFunctionName;
    append(std::move(item));
}

void DialogManager::OpenDialog(const std::string& content, platform::Node* eventReceiver,
                               const std::string& applyFunctionName, const std::string& cancelFunctionName,
                               const platform::Arg& eventValue) {
    // The false keeps the cancel button, which leads to template 7102.
    OpenDialog(content, eventReceiver, applyFunctionName, cancelFunctionName, eventValue, false);
}

void DialogManager::OpenDialog(const std::string& content, platform::Node* eventReceiver,
                               const std::string& applyFunctionName, const std::string& cancelFunctionName,
                               const platform::Arg& eventValue, bool isNoCancel) {
    auto item = std::make_shared<DialogItem>();
    item->dialogType = DialogType::Dialog;
    item->content = content;
    item->eventReceiver = eventReceiver;
    item->applyFunctionName = applyFunctionName;
    item->cancelFunctionName = cancelFunctionName;
    item->eventValue = eventValue;
    // True selects template 7103 instead of 7102.
    item->isNoCancel = isNoCancel;
    append(std::move(item));
}

void DialogManager::OpenDialog(const std::string& content) { OpenDialog(content, false, 0, 0); }

// isCheck selects template 7101. A system message is taken by pop ahead of the whole queue, even
// while loading would hold other dialogs back.
void DialogManager::OpenDialog(const std::string& content, bool isCheck, std::uint8_t requestType, std::uint8_t type,
                               std::optional<int> uid, bool isSystemMessage) {
    auto item = std::make_shared<DialogItem>();
    item->dialogType = DialogType::Dialog;
    item->content = content;
    item->isChecked = isCheck;
    item->requestType = requestType;
    item->confirmType = type;
    if (uid) item->uid = *uid;
    item->IsSystemMessage = isSystemMessage;
    append(std::move(item));
}

void DialogManager::OpenConfirmDialog(const std::string& content) {
    auto item = std::make_shared<DialogItem>();
    item->dialogType = DialogType::Dialog;
    item->content = content;
    item->isNoCancel = true;
    append(std::move(item));
}

void DialogManager::OpenMessage(const std::string& content, const std::string& iconSpriteName) {
    auto item = std::make_shared<DialogItem>();
    item->dialogType = DialogType::Message;
    item->content = content;
    item->isAutoClose = true;
    // An empty name gives template 7104, any other 7105.
    item->icon = iconSpriteName;
    append(std::move(item));
}

void DialogManager::LevelUp(DialogType dialogType, int level) {
    auto item = std::make_shared<DialogItem>();
    item->dialogType = dialogType;
    // Level 12 becomes the text "12". Other kinds keep an empty text, so a second one equals the
    // first while that is still waiting and is dropped.
    if (dialogType == DialogType::PlayerLevelUp) item->content = std::to_string(level);
    appendNotice(std::move(item));
}

void DialogManager::SSS(DialogType dialogType, std::shared_ptr<protocol::TBase> response) {
    auto item = std::make_shared<DialogItem>();
    item->dialogType = dialogType;
    item->response = std::move(response);
    {
        std::lock_guard lock(m_lock);
        if (m_items.size() > 1) std::stable_sort(m_items.begin(), m_items.end(), SortByDialogType);
    }
    append(std::move(item));
    // append has already popped if the item was queued; this call also tries the queue when the
    // item was refused.
    pop();
}

void DialogManager::setConfirm(const std::shared_ptr<com::varn::messages::ConfirmmationResponse>& confirm) {
    if (!confirm) return;
    auto item = std::make_shared<DialogItem>();
    item->dialogType = DialogType::Dialog;
    item->requestType = confirm->RequestType();
    item->confirmType = confirm->Type();
    item->content = confirm->Content().value_or("");
    item->isChecked = confirm->Ischecked();
    // uid stays 0 when the response does not carry the field.
    if (confirm->__isset.uiID) item->uid = confirm->UiID();
    append(std::move(item));
}

// A command or a web address is carried out at once and never becomes an item; everything else is
// queued as a notice, dialog or message.
void DialogManager::setWarning(const std::shared_ptr<WarningResponse>& warning) {
    if (!warning) return;
    using rules::WarningAction;
    const WarningAction action = rules::warningAction(*warning);
    if (action == WarningAction::Command) {
        runRemoteCommand(*warning);
        return;
    }
    if (action == WarningAction::OpenWeb) {
        const std::string url = warning->WarningContent().value_or("");
        if (!environment().openUrl(url)) platform::Log::warning("DialogManager: web address refused");
        return;
    }
    auto item = std::make_shared<DialogItem>();
    item->isAutoClose = rules::warningSelfClosing(*warning);
    switch (action) {
    case WarningAction::Notice: item->dialogType = DialogType::Notice; break;
    case WarningAction::Trumpet: item->dialogType = DialogType::Trumpet; break;
    case WarningAction::TrumpetCountry: item->dialogType = DialogType::TrumpetCountry; break;
    case WarningAction::Dialog: item->dialogType = DialogType::Dialog; break;
    // The help tips and reward popups are the dispatcher's; one that reaches the queue is a message.
    default: item->dialogType = DialogType::Message; break;
    }
    item->content = warning->WarningContent().value_or("");
    if (warning->Icon()) item->icon = *warning->Icon();
    // Names the same three kinds as the switch above. A new notice kind has to be added in both
    // places, or it ends up in the dialog queue.
    const bool notice = action == WarningAction::Notice || action == WarningAction::Trumpet ||
                        action == WarningAction::TrumpetCountry;
    if (notice)
        appendNotice(std::move(item));
    else
        append(std::move(item));
}

// Runs a server command only if its object and method are on the allowed list. The command's node,
// component and argument are then looked up in turn, and whatever cannot be found ends the attempt
// without a call.
void DialogManager::runRemoteCommand(const WarningResponse& warning) {
    // The try also spans the called method, so an exception thrown there is logged and does not
    // reach setWarning's caller.
    try {
        const auto command = rules::warningCommand(warning);
        if (!command) return;
        RemoteCommandTarget target;
        {
            std::lock_guard lock(m_lock);
            auto it = std::find_if(m_remoteCommands.begin(), m_remoteCommands.end(), [&](const RemoteCommandTarget& t) {
                return t.object == command->objectName && t.method == command->handlerName;
            });
            if (it == m_remoteCommands.end()) {
                platform::Log::warning("DialogManager: remote command not allowed: " + command->objectName + "#" +
                                       command->handlerName);
                return;
            }
            // Copied so that the lookup and the call run without the lock; the called method may
            // open a dialog, which takes it again.
            target = *it;
        }
        platform::App* app = com::oru::core::clientApp();
        if (!app) return;
        platform::Scene& scene = app->scene();
        platform::Node* object = scene.find(target.object);
        if (!object) return;
        // The component name comes from the allowed list and not from the server's message.
        platform::Component* receiver = componentByClass(*app, *object, target.component);
        if (!receiver) return;

        using Cmd = rules::WarningCommand;
        platform::Arg arg;
        // Tells an argument that could not be resolved from a command that has none: in the second
        // case arg stays empty and the call goes ahead.
        bool ok = true;
        std::visit(
            [&](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<A, Cmd::NoArgument>) {
                } else if constexpr (std::is_same_v<A, std::string>) {
                    arg = platform::Arg(a);
                } else if constexpr (std::is_same_v<A, int16_t> || std::is_same_v<A, int32_t>) {
                    // Both widths become int, so the receiver sees one integer type.
                    arg = platform::Arg(static_cast<int>(a));
                } else if constexpr (std::is_same_v<A, bool>) {
                    arg = platform::Arg(a);
                } else if constexpr (std::is_same_v<A, Cmd::FirstOfClass>) {
                    // A class looked up by a name from the server is never resolved.
                    platform::Log::warning("DialogManager: remote command argument by class refused");
                    ok = false;
                } else if constexpr (std::is_same_v<A, Cmd::NamedObject>) {
                    // A name that matches no node cancels the call instead of passing a null node.
                    platform::Node* n = scene.find(a.objectName);
                    if (n)
                        arg = platform::Arg(static_cast<const platform::Node*>(n));
                    else
                        ok = false;
                } else {
                    // The remaining form names an object and a component on it; both must exist.
                    platform::Node* n = scene.find(a.objectName);
                    platform::Component* c = n ? componentByClass(*app, *n, a.componentName) : nullptr;
                    if (c)
                        arg = platform::Arg(platform::ComponentHandle(c));
                    else
                        ok = false;
                }
            },
            command->argument);
        if (!ok) return;
        platform::callByName(*receiver, target.method, arg);
    } catch (const std::exception& e) {
        platform::Log::warning(std::string("DialogManager: remote command failed: ") + e.what());
    } catch (...) {
        platform::Log::warning("DialogManager: remote command failed");
    }
}

// Strictly less, as the sort requires: items of one kind compare as equivalent and so keep their
// order of arrival.
bool DialogManager::SortByDialogType(const DialogItemPtr& a, const DialogItemPtr& b) {
    return static_cast<int>(a->dialogType) < static_cast<int>(b->dialogType);
}

// Returns true also when insertSorted drops the item as a duplicate, so the caller still tries to
// show what is waiting.
bool DialogManager::enqueue(DialogItemPtr item, std::vector<DialogItemPtr>& queue, const char* what) {
    if (!item) return false;
    // Fixes the item's template before it is queued, so its icon and flags must be final by now.
    if (item->ComponentId() == 0) {
        platform::Log::warning(std::string("DialogManager: ") + what + " without a template is not queued: " +
                               item->ToString());
        return false;
    }
    std::lock_guard lock(m_lock);
    insertSorted(queue, std::move(item));
    return true;
}

void DialogManager::append(DialogItemPtr item) {
    if (enqueue(std::move(item), m_items, "an item")) pop();
}

void DialogManager::appendNotice(DialogItemPtr item) {
    if (enqueue(std::move(item), m_notices, "a notice")) popNotice();
}

// The item has already left the queue when it gets here; if the host cannot be opened, it is
// logged and not put back.
void DialogManager::showInHost(const DialogItemPtr& item) {
    auto* host = dynamic_cast<DialogManageView*>(environment().loadScene(screens::kDialogHost));
    if (!host) {
        platform::Log::error("DialogManager: the dialog host could not be opened for " + item->ToString());
        return;
    }
    host->OpenDialog(item);
}

// Works in two steps: a waiting system message replaces whatever the host shows, then the front
// item is shown if the host is free. After the first step has opened the host, the second finds it
// taken, so one call does not stack two dialogs.
void DialogManager::pop() {
    DialogEnvironment& env = environment();

    // A system message on show is not pushed aside by the next one: that one waits for
    // it to close, so that each can be answered.
    auto* open = dynamic_cast<DialogManageView*>(env.getSceneViewer(screens::kDialogHost));
    const bool systemOnShow = open && open->item() && open->item()->IsSystemMessage;
    DialogItemPtr system;
    if (!systemOnShow) {
        std::lock_guard lock(m_lock);
        // Finds the first system message in queue order, wherever it stands among the ordinary
        // items.
        auto it = std::find_if(m_items.begin(), m_items.end(), [](const DialogItemPtr& i) { return i->IsSystemMessage; });
        if (it != m_items.end()) {
            system = *it;
            m_items.erase(it);
        }
    }
    if (system) {
        // A dialog still waiting for its answer goes back to the queue, to show after the
        // system message; one already answered or closing is done.
        if (DialogItemPtr displaced = open ? open->displacedItem() : nullptr) {
            std::lock_guard lock(m_lock);
            // Goes in like a new item, so it lands behind waiting items of its kind and is dropped
            // if an equal one is queued. It has to be read from the host before removeScene below
            // closes that host.
            insertSorted(m_items, std::move(displaced));
        }
        // The loading screen is closed as well, so a system message does not wait for loading to
        // end.
        env.removeScene(screens::kLoading);
        env.removeScene(screens::kDialogHost);
        showInHost(system);
    }

    DialogItemPtr next;
    bool holdForLoading = false;
    {
        std::lock_guard lock(m_lock);
        const bool loadingPasses = loadingLetsDialogsThrough(env);
        // An open host keeps the item queued, which limits the screen to one dialog at a time.
        // With isSkipDialog set the queue also stays as it is, and no callback is requested for
        // that reason.
        if (!m_items.empty() && !env.isSkipDialog() && !env.getSceneViewer(screens::kDialogHost) && loadingPasses) {
            next = m_items.front();
            m_items.erase(m_items.begin());
        } else if (!loadingPasses) {
            holdForLoading = true;
        }
    }
    if (next) showInHost(next);
    // Requested whenever loading blocks dialogs, even with an empty queue.
    if (holdForLoading) env.setCallbackDialogManagerByLoaded();
}

// Only the front notice is considered. If a Trumpet is first and the host is already playing one,
// a TrumpetCountry behind it waits too, even if none of that kind is playing.
void DialogManager::popNotice() {
    DialogEnvironment& env = environment();
    INoticeHost* host = env.noticeHost();
    DialogItemPtr next;
    bool holdForLoading = false;
    {
        std::lock_guard lock(m_lock);
        const bool loadingPasses = loadingLetsDialogsThrough(env);
        if (!m_notices.empty() && loadingPasses && host) {
            // A reference into the queue, so it is copied to next before the erase makes it
            // invalid.
            const DialogItemPtr& first = m_notices.front();
            if (!(host->IsPlay() && host->IsFindDialogItemByType(first->dialogType))) {
                next = first;
                m_notices.erase(m_notices.begin());
            }
        }
        if (!next && !loadingPasses) holdForLoading = true;
    }
    // next is set only when the host was found, so the host needs no second check.
    if (next) host->OpenDialog(next);
    if (holdForLoading) env.setCallbackDialogManagerByLoaded();
}

// Empties the queues only; an item already handed to a host stays on show.
void DialogManager::clear() {
    std::lock_guard lock(m_lock);
    m_items.clear();
    m_notices.clear();
}

// The list is a copy, so it can be walked without the lock, but its pointers share the items with
// the queue.
std::vector<DialogItemPtr> DialogManager::items() const {
    std::lock_guard lock(m_lock);
    return m_items;
}

std::vector<DialogItemPtr> DialogManager::notices() const {
    std::lock_guard lock(m_lock);
    return m_notices;
}

}  // namespace com::varn::manager::dialog
