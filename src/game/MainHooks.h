#pragma once
// What the function table, the main HUD and the start scenes ask of the parts
// of the client around them: the scene manager's screen stack and highlight
// frames, the platform SDK's user centre, the chat store, the activity hint
// store, and the widgets of the tutorial and event screens that sit on the
// HUD's template (the notice on each feature button, the activity hint item,
// the award menu, the privacy prompt of the splash scene).
//
// The owners of those parts implement the interfaces and install them; the
// HUD finds the widget interfaces among the components of its template's
// objects, so a template without them simply shows nothing there.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/core/Seam.h"

namespace com::varn::messages {
class ChatResponse;
class SkipHintResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::mainui {

// The scene manager and the SDK as the feature actions and the HUD use them.
class IMainScene {
public:
    virtual ~IMainScene() = default;
    virtual void loadScene(int id) = 0;
    // Shows the screen behind a loading overlay of that style.
    virtual void AddLockScene(int id, std::uint8_t style) = 0;
    // The tip "功能未开放".
    virtual void LockFunction() = 0;
    // The platform SDK's user centre page, when the channel has one.
    virtual void UserCenter(int uiType) = 0;
    // A highlight frame of that kind and bounds kind around the target, kept under the id.
    virtual void createHighLight(int id, platform::Node* target, int type, int boundsType, float duration) = 0;
    virtual void closeHightLight(int id) = 0;
    // Gives the advance-notice banner of the main screen the next feature to unlock.
    virtual void UpdateTellInAdvance() = 0;
};

// The default: the client's scene manager, dialog queue, SDK bridge and cache hooks.
class ClientMainScene : public IMainScene {
public:
    void loadScene(int id) override;
    void AddLockScene(int id, std::uint8_t style) override;
    void LockFunction() override;
    void UserCenter(int uiType) override;
    void createHighLight(int id, platform::Node* target, int type, int boundsType, float duration) override;
    void closeHightLight(int id) override;
    void UpdateTellInAdvance() override;
};

// A listener of the chat store.
class IChatUpdater {
public:
    virtual ~IChatUpdater() = default;
    // The chat types taken, as a filter; 127 takes every type.
    virtual std::uint8_t getChatType() = 0;
    virtual void UpdateChat(const std::shared_ptr<com::varn::messages::ChatResponse>& chat) = 0;
};

class IChatStore {
public:
    virtual ~IChatStore() = default;
    // Adds once; with getValueNow replays the stored lines that match the listener's type.
    virtual void regist(IChatUpdater* listener, bool getValueNow) = 0;
    virtual void unregist(IChatUpdater* listener) = 0;
};

// One server activity hint of the hint store.
struct SkipHintItem {
    std::shared_ptr<com::varn::messages::SkipHintResponse> Response;
};

enum class ActiviteType : std::uint8_t { Add = 1, Del = 2 };

class IActiviteUpdater {
public:
    virtual ~IActiviteUpdater() = default;
    virtual int GetActiviteLevel() = 0;
    virtual void UpdateActiviteUpdate(const SkipHintItem& hint, ActiviteType type) = 0;
};

class IActiviteStore {
public:
    virtual ~IActiviteStore() = default;
    // Adds once; with getValueNow passes every stored hint as an Add.
    virtual void regist(IActiviteUpdater* listener, bool getValueNow) = 0;
    virtual void unregist(IActiviteUpdater* listener) = 0;
    virtual void RemoveSkipHintItem(int id) = 0;
};

// Where the HUD reaches them: the installed scene (the client's own, ClientMainScene, while
// none is) and the stores.
struct MainHooks {
    static inline platform::Seam<IMainScene> sceneSeam{"MainHooks.scene"};
    static IMainScene& scene();
    static inline platform::Seam<IChatStore> chat{"MainHooks.chat"};
    static inline platform::Seam<IActiviteStore> activites{"MainHooks.activites"};
};

// The notice widget on a feature button (the tutorial's function notice).
class IFunctionNotify {
public:
    virtual ~IFunctionNotify() = default;
    virtual int FunctionId() const = 0;
    // A new non-zero id registers the widget with the guide; going back to 0 leaves it registered.
    virtual void setFunctionId(int id) = 0;
    // 0 hidden, 1 shown but disabled, 2 enabled, 3 enabled and highlighted; with a time above
    // 0 enabled again after that many seconds; isClientControl: a press closes the highlight.
    virtual void SetState(std::uint8_t state, float time, bool isClientControl) = 0;
    virtual void CloseHightLight() = 0;
    virtual void createHightLight() = 0;
    virtual void setHightLightType(std::uint8_t type) = 0;
    virtual platform::Node& notifyNode() = 0;

};

// The item that shows one activity hint on the HUD.
class IActiviteItem {
public:
    virtual ~IActiviteItem() = default;
    virtual std::shared_ptr<com::varn::messages::SkipHintResponse> Response() const = 0;
    // Shows the hint (icon, title or countdown, highlight); none clears it.
    virtual void setResponse(std::shared_ptr<com::varn::messages::SkipHintResponse> hint) = 0;
};

// The HUD that shows the activity hint item: a timed hint that ran out leaves it.
class IActiviteHost {
public:
    virtual ~IActiviteHost() = default;
    virtual void OnDelActivite() = 0;
};

// The award menu made from the HUD's award template.
class IAwardsView {
public:
    virtual ~IAwardsView() = default;
    // The object that receives "AddAwardLight" and "CloseAwardLight".
    virtual void setParnt(platform::Node* parent) = 0;
};

// The notice widget on a node, or null (shared by both HUDs and the feature buttons).
IFunctionNotify* notifyOf(platform::Node* node);

}  // namespace com::varn::manager::mainui
