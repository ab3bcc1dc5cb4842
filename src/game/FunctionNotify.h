#pragma once
// The tutorial's hook on one widget (a button, a tab, a check box, a list item): it carries the
// widget's function id, registers with the guide engine, shows, hides, greys, enables and
// highlights the widget, puts the arrow or finger of a pointer step on it and, when the widget
// is used, hands the pointer step back to the engine.

#include <cstdint>
#include <memory>

#include "framework/guide/GuideManager.h"
#include "framework/widgets/GuideNotify.h"
#include "game/MainHooks.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform::ui {
class UICheckbox;
}

namespace com::varn::manager {
class UIButtonEventScript;
class NavipaneItem;
}  // namespace com::varn::manager

namespace com::varn::manager::guide {

class FunctionNotify : public platform::Component,
                       public GuideNotify,
                       public iGuideNotify,
                       public mainui::IFunctionNotify {
    TK_MESSAGES(FunctionNotify, platform::Component) {
        t.on("CallbackNotify", &FunctionNotify::CallbackNotify);
        t.on("CloseHightLight", &FunctionNotify::CloseHightLight);
    }

public:
    // The way an arrow points.
    enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

    // The widget whose arrow goes under its parent.
    static constexpr std::int32_t kParentArrowFunction = 50102007;
    // Buttons that stay hidden on the world map when highlighted.
    static constexpr int kWorldMapHiddenEvent1 = 60074;
    static constexpr int kWorldMapHiddenEvent2 = 60029;
    // The text that switches the guide click pointer on.
    static constexpr std::int32_t kClickPointerText = 40002;

    // Template fields.
    std::int32_t functionId = 0;
    bool keepCenter = false;
    std::uint8_t hightLightType = 0;
    std::uint8_t hightLightBoundsType = 0;
    bool isClientControl = false;
    platform::NodeRef linkObj;
    platform::NodeRef receiver;

    // iGuideNotify: the widget was used.
    void CallbackNotify() override;
    void setGuideId(int id) override { setFunctionId(id); }

    // GuideNotify.
    void LockState(float time) override;
    void regist() override { registed = true; }
    void unregist() override { registed = false; }
    std::int32_t getFunctionId() const override { return functionId; }
    void SetState(std::uint8_t state) override;
    void SetState(std::uint8_t state, float time) override;
    void SetState(std::uint8_t state, float time, bool isClientControl) override;
    void setGuideItem(std::shared_ptr<GuideItem> item) override;

    // The function id; a new non-zero id registers the hook.
    int FunctionId() const override { return functionId; }
    void setFunctionId(int id) override;
    void CloseHightLight() override;
    void createHightLight() override;
    void setHightLightType(std::uint8_t type) override { hightLightType = type; }
    platform::Node& notifyNode() override { return node(); }
    void CloseNotifyGameObject();

    std::uint8_t State() const { return mState; }
    bool Registed() const { return registed; }
    std::shared_ptr<GuideItem> guideItem() const { return mGuideItem; }
    platform::Node* notifyGameObject() const { return mNotifyGameObject.get(); }

    // The arrow's direction from the widget's place on a screen of that size (pixels, y from the
    // bottom edge): away from the nearest screen edge, ties up or down.
    static Direction arrowDirection(float x, float y, int width, int height);

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // An arrow whose side depends on where the widget is drawn waits until its screen is.
    void update() override;

private:
    void Init();
    void createGuideView(Direction direction, const std::shared_ptr<GuideItem>& item);
    void createGuideFingerView(Direction direction, const std::shared_ptr<GuideItem>& item);
    void moveToCenter();
    bool autoDirection(Direction& direction) const;
    void registWithEngine();
    void revertAfter(float time);

    platform::ComponentRef<UIButtonEventScript> buttonEvent;
    platform::ComponentRef<platform::ui::UICheckbox> checkbox;
    platform::ComponentRef<NavipaneItem> navipane;
    std::uint8_t mState = 0;
    platform::NodeRef mNotifyGameObject;
    bool registed = false;
    std::shared_ptr<GuideItem> mGuideItem;
    bool m_arrowWaitsToBeDrawn = false;
};

}  // namespace com::varn::manager::guide
