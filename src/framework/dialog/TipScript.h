#pragma once
// Floating tips: short texts (with an optional icon) shown in a screen's tip
// slots by slot index, animated, then removed, the next queued text following.
// A screen's queue lives in a TipQueue component on the screen's node; the
// slots of the screen's template register with it when they start.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::manager::dialog {

class TipScript : public platform::Component {
    TK_MESSAGES(TipScript, platform::Component) {}

    enum class TipAnimationType : std::uint8_t { NONE = 0, Shine = 1, Upward = 2, Hold = 3, Leftward = 4 };

    struct TipMessage {
        TipAnimationType animationType = TipAnimationType::Upward;
        std::string label;
        std::string spriteName;
        int index = 0;
        bool operator==(const TipMessage& other) const { return index == other.index && label == other.label; }
    };

    static constexpr float SPRITE_LABEL_DISTANCE = 3;
    static constexpr float kMaxIconHeight = 38;
    static constexpr float kBackgroundPadding = 16;

    platform::ComponentRef<platform::ui::Label> label;
    platform::ComponentRef<platform::ui::Sprite> sprite;
    platform::ComponentRef<platform::ui::Sprite> background;
    int Index = 0;
    TipMessage Message;
    int AnimType = 0;
    platform::NodeRef EventReceiver;
    std::string FunctionName;
    bool isFree = true;

    // Fills the tip with the message's text and icon and fits the background.
    void setMsg(const TipMessage& message);
};

class TipQueue;

// One slot of a screen template.
class TipItemPosition : public platform::Component {
    TK_MESSAGES(TipItemPosition, platform::Component) {
        t.on("shineShot", &TipItemPosition::shineShot);
        t.on("EndPosition", &TipItemPosition::EndPosition);
        t.on("callback", &TipItemPosition::callback);
    }

    static constexpr int kTipTemplateId = 2001;
    static constexpr int kViewerSearchDepth = 10;

    int index = 0;
    platform::ComponentRef<SceneViewer> viewer;
    platform::ComponentRef<TipScript> element;
    int animationType = 0;
    float delay = 0.1f;
    float distance_position = 65;
    float duration_position = 1.2f;
    float duration_shine = 0.25f;
    int shineMaxCount = 10;
    int shineCount = 0;
    bool mIsFree = true;

    bool IsFree() const { return mIsFree; }
    // Shows the message in this slot.
    void setMessage(const TipScript::TipMessage& message);
    void shineShot();
    void EndPosition();
    void callback();

protected:
    void start() override;
};

// The screen's side: its slots and its queue of messages.
class TipQueue : public platform::Component {
    TK_MESSAGES(TipQueue, platform::Component) {}

    // The queue of the screen, made on first use.
    static TipQueue& of(SceneViewer& screen);

    std::vector<platform::ComponentRef<TipItemPosition>> tipItemPositions;
    std::vector<TipScript::TipMessage> tipMessages;

    void registTipItem(TipItemPosition* tip);
    void appendTip(const std::string& message, int index);
    void appendTip(const TipScript::TipMessage& message);
    // Shows what the free slots can take, in queue order: a message waits only
    // for its own index, so a message for an index without a free slot never
    // holds back the others.
    void activeTip();
    bool activeTip(const TipScript::TipMessage& message);
    void EndTip() { activeTip(); }
};

// Hands the alpha that an animation of the template drives to the widgets.
class TipAlphaScript : public platform::Component {
    TK_MESSAGES(TipAlphaScript, platform::Component) {}

    float alphaValue = 1;
    std::vector<platform::ComponentRef<platform::ui::Widget>> widgets;  // all widgets below when empty

protected:
    void start() override;
    void update() override;

private:
    float m_last = 1;
};

// A tip view with a text and an icon; reads and writes its widgets only.
class TipViewScript : public platform::Component {
    TK_MESSAGES(TipViewScript, platform::Component) {}

    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    float duration = 2;
    float last = 0;

    std::string Content() const { return labelDesc ? labelDesc->text : std::string(); }
    void setContent(const std::string& text) {
        if (labelDesc) labelDesc->setText(text);
    }
    std::optional<std::string> Atlas() const {
        return spriteIcon ? std::optional<std::string>(spriteIcon->atlas) : std::nullopt;
    }
    void setAtlas(const std::string& name) {
        if (spriteIcon) spriteIcon->atlas = name;
    }
    std::optional<std::string> SpriteName() const {
        return spriteIcon ? std::optional<std::string>(spriteIcon->spriteName) : std::nullopt;
    }
    void setSpriteName(const std::string& name) {
        if (spriteIcon) spriteIcon->setSpriteName(name);
    }

protected:
    void start() override { last = clock().time(); }
};

}  // namespace com::varn::manager::dialog
