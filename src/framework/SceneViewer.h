#pragma once
// The base of every screen: it sits on the root node of the screen's template
// and is driven by the scene manager (row, panels, layer, focus, covered or in
// front, close). ComponentViewer is the base of the panels a screen builds
// from its row; BlackView the smallest screen, closing itself after a while.

#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "framework/targets/ManagerTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/res/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "protocol/data/ConfigTables.h"
#include "protocol/items/Hint.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::manager {

using ScenePrefabItemPtr = std::shared_ptr<com::oru::data::ScenePrefabItem>;

class SceneViewer;

// The text of a toast that its template animates upwards and fades.
class MoveUpAlphaTip : public platform::Component {
    TK_MESSAGES(MoveUpAlphaTip, platform::Component) {}

    platform::ComponentRef<platform::ui::Label> label;
    void setMsg(const std::string& text) {
        if (label) label->setText(text);
    }
};

class ComponentViewer : public platform::Component {
    TK_MESSAGES(ComponentViewer, platform::Component) {}

    SceneViewer* ParentViewer() const { return m_parent.get(); }
    void setParentViewer(SceneViewer* viewer);

    const ScenePrefabItemPtr& Configure() const { return mConfig; }
    // Stores the row and runs InitComponentData().
    void setConfigure(ScenePrefabItemPtr row);

    virtual void InitComponentData() {}

protected:
    ScenePrefabItemPtr mConfig;

private:
    platform::ComponentRef<SceneViewer> m_parent;
};

class SceneViewer : public platform::Component {
    TK_MESSAGES(SceneViewer, platform::Component) {
        t.on("OnBack", &SceneViewer::OnBack);
        t.on("OnCloseSelf", &SceneViewer::OnCloseSelf);
        t.on("OnRevert", &SceneViewer::OnRevert);
        t.on("OnHelp", &SceneViewer::OnHelp);
        t.on("OnClose", &SceneViewer::OnClose);
        t.on("OnSwitch", &SceneViewer::OnSwitch);
        t.on("onHandleBack", &SceneViewer::onHandleBack);
        t.on("onHandleRevert", &SceneViewer::onHandleRevert);
    }

    static inline bool _Debug = false;
    static constexpr const char* BackCmdCloseSelf = "OnCloseSelf";
    static constexpr const char* BackCmdNormal = "OnBack";
    static constexpr int kCameraDepthBase = 32;
    static constexpr int kCameraDepthStep = 4;
    // Text id of the guide switch: the arrow follows its screen only when it reads "true".
    static constexpr int kGuideSwitchTextId = 40002;
    // The publisher whose screens keep their camera size.
    static constexpr int kFixedCameraPublisher = 1006;

    // Template fields: parent of panel i of the row (unset: the screen's root),
    // and an optional second camera shown and hidden with the screen.
    std::vector<platform::NodeRef> ComponentParents;
    platform::NodeRef GameCam;

    const ScenePrefabItemPtr& Configure() const { return mConfig; }
    // Stores the row and runs _InitData().
    void setConfigure(ScenePrefabItemPtr row);

    int SceneId() const { return mConfig ? mConfig->Id() : 0; }
    bool IsFullScreen() const { return mConfig && mConfig->FullScreen(); }
    bool isCloseSelf() const { return m_isCloseSelf; }
    bool isTopView() const { return m_isTopView; }
    bool isDestroying() const { return m_isDestroying; }
    platform::ui::UICamera* UICam();

    // The panels built by _InitData; none before the first build.
    const std::optional<std::vector<platform::ComponentRef<ComponentViewer>>>& components() const { return m_components; }
    // The first panel whose class is exactly T.
    template <class T>
    T* GetComponentView() const {
        if (!m_components) return nullptr;
        for (auto& c : *m_components)
            if (ComponentViewer* v = c.get(); v && typeid(*v) == typeid(T)) return static_cast<T*>(v);
        return nullptr;
    }

    // Server hints, shown one toast every 0.5 s.
    void setResponseHint(const std::shared_ptr<com::varn::messages::UIHintListResponse>& hints) { SetViewTips(hints); }
    void AddViewTips(platform::Node* parent);
    void AddViewTip2(int templateId, platform::Node* parent, const std::string& text);
    void AddViewTip2(const std::shared_ptr<const platform::res::Template>& tmpl, platform::Node* parent,
                     const std::string& text, const platform::Color& color);
    // Waits `seconds` of game time, then calls the action with the node (skipped when it is gone).
    void ExecuteAction(std::function<void(platform::Node*)> action, float seconds, platform::Node* obj);
    std::size_t queuedHints() const { return __listHit.size(); }

    // The guide arrow: the open arrow this screen owns, and the control kept
    // for it until this screen is on top again.
    targets::IGuideClickView* guideClickView() const;
    void clearGuideClickView() { m_guideClickView = nullptr; }
    platform::Node* cacheGuideClickTarget() const { return m_cacheGuideClickTarget.get(); }

    void OnCloseSelf();
    void onHandleBack();
    void onHandleRevert();

    virtual void OnBack();
    // Opens the help screen with the row's help text.
    virtual void OnHelp();
    virtual void OnRevert();
    virtual void OnProcessBackKey() {}
    virtual void OnForceground(bool topViewerIsfullScreen);
    virtual void OnBackground(bool topViewerIsfullScreen, int topSceneId);
    virtual void _OnAwake() {}
    virtual void _OnStart() {}
    virtual void _OnEable() { registUpdateListener(); }
    virtual void _OnDisable() { unregistUpdateListener(); }
    virtual void _OnDestroy() {}
    virtual void _InitData();
    // With the bag, quest, general and cooldown caches whose observer
    // interface the screen's class implements, in that order.
    virtual void registUpdateListener();
    virtual void unregistUpdateListener();
    // Selects the frame tab that the last quest target asked for.
    virtual void UpdateNavipaneIndexByTask();
    virtual void OnSwitch(int index) {}
    virtual void SetLayer(int layer, int level);
    virtual void _setFocus(bool focus);
    virtual void SetVisiable(bool visiable);
    virtual void PrepareDestroy();
    virtual void SetGuideClickNotify(platform::Node* target);
    virtual void RepostionGuideClickNotify();
    virtual void SetViewTips(const std::shared_ptr<com::varn::messages::UIHintListResponse>& hints);
    virtual void AddViewHitTips() { AddViewTips(&node()); }
    virtual void AddViewTip(int templateId, platform::Node* parent, const com::varn::messages::UIHintResponse& hint);
    virtual void EndViewTips() {}
    virtual void OnClose();
    virtual void resetCameraSize();

protected:
    void awake() override;
    void start() override { _OnStart(); }
    void onEnable() override { _OnEable(); }
    void onDisable() override { _OnDisable(); }
    void onDestroy() override { _OnDestroy(); }

    ScenePrefabItemPtr mConfig;

private:
    // Plays the root's closing tween backwards with that end handler, or calls it now.
    void closeWith(const char* handler);
    // The first panel that is a window frame.
    targets::IScreenFrame* frame() const;
    // Opens the click pointer over the target as this screen's pointer; forgets the remembered target.
    void setGuideClickView(platform::Node* target);
    // The target's position in screen pixels, through the UI root of this screen's camera.
    platform::ui::Vec2 screenPoint(const platform::Node& target);

    bool m_isCloseSelf = false;
    bool m_isTopView = false;
    bool m_isDestroying = false;
    platform::ComponentRef<platform::ui::UICamera> mUICam;
    bool m_camSearched = false;
    std::optional<std::vector<platform::ComponentRef<ComponentViewer>>> m_components;
    std::vector<std::shared_ptr<com::varn::messages::UIHintResponse>> __listHit;
    std::shared_ptr<const platform::res::Template> mPrfabsBoxTips;
    platform::NodeRef m_cacheGuideClickTarget;
    platform::ComponentRef<SceneViewer> m_guideClickView;
};

class BlackView : public SceneViewer {
    TK_MESSAGES(BlackView, SceneViewer) {}

    float duration = 0.5f;
    float Duration() const { return duration; }
    // Above 0: OnBack() that many seconds later.
    void setDuration(float value);
};

}  // namespace com::varn::manager
