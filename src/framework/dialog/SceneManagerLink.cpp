/*
 * Lets the scene manager drive the dialog queue through the DialogQueueLink interface. The adapter
 * forwards loading style and skip flag to the DialogManager's environment, and pops, clearing and
 * messages to the manager itself. LinkDialogQueueToSceneManager has to run before the scene
 * manager can reach the queue this way.
 */
#include "framework/dialog/SceneManagerLink.h"

#include <memory>

#include "framework/DialogQueueLink.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogManager.h"

namespace com::varn::manager::dialog {
namespace {

class DialogQueueLinkImpl final : public DialogQueueLink {
public:
    // The adapter keeps no state: the manager is looked up at each call, not when the link is
    // installed.
    void setLoadingType(int style) override { DialogManager::instance().environment().setLoadingType(style); }
    void setSkipDialog(bool skip) override { DialogManager::instance().environment().setSkipDialog(skip); }
    bool callbackByLoaded() const override {
        return DialogManager::instance().environment().callbackDialogManagerByLoaded();
    }
    void pop() override { DialogManager::instance().pop(); }
    void popNotice() override { DialogManager::instance().popNotice(); }
    void clear() override { DialogManager::instance().clear(); }
    void openMessage(const std::string& text) override { DialogManager::instance().OpenMessage(text); }
};

}  // namespace

void LinkDialogQueueToSceneManager() {
    SceneManager::dialogQueueSeam.install(std::make_shared<DialogQueueLinkImpl>());
}

}  // namespace com::varn::manager::dialog
