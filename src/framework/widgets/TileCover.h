#pragma once
// Screen covers made of tiles that grow from nothing to full size and shrink
// back: TRects lays a grid, optionally played band by band along the
// diagonals; TLines lays vertical or horizontal strips. After a play the
// cover waits and plays the other way by itself.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace com::varn::manager {

class TItems : public platform::Component {
    TK_MESSAGES(TItems, platform::Component) {
        t.on("PlayForward", &TItems::PlayForward);
        t.on("PlayBackward", &TItems::PlayBackward);
        t.on("PlayBackwardWaitSecond", &TItems::PlayBackwardWaitSecond);
        t.on("PlayForwardWaitSecond", &TItems::PlayForwardWaitSecond);
    }

    struct Item {
        platform::ComponentRef<platform::ui::Sprite> sprite;
        platform::ComponentRef<platform::tween::TweenScale> scale;
        int Index = 0;
        int Value = 0;
    };

    // Template fields.
    platform::ui::Vec2 Screen{1280, 800};
    int xSize = 5;
    int ySize = 4;
    bool forward = true;
    float speed = 0.3f;
    float waitTime = 2;
    bool isStepBy = false;
    platform::NodeRef prefab;  // a tile (a sprite with a scale tween), kept inactive outside this object
    platform::NodeRef eventReceiver;
    std::string backwardFunctionName = "PlayBackwardWaitSecond";
    std::string forwardFunctionName = "PlayForwardWaitSecond";

    virtual void PlayForward() { Play(true); }
    virtual void PlayBackward() { Play(false); }
    virtual void Play(bool forward);
    virtual void Play(bool forward, int index, const std::string& functionName);
    virtual void Play(bool forward, int index, platform::Node* receiver, const std::string& functionName);
    virtual void PlayByValue(bool forward, int value, const std::string& functionName);
    virtual void PlayBackwardWaitSecond();
    virtual void PlayForwardWaitSecond();
    virtual void Init() = 0;

    int getNextValue(int v) const;
    int getPrevValue(int v) const;
    bool isFirstValue(int v) const { return !items.empty() && v == items.front().Value; }
    bool isLastValue(int v) const { return !items.empty() && v == items.back().Value; }
    void SortItem();
    static int SortByIndex(const Item& a, const Item& b) { return a.Index < b.Index ? -1 : (a.Index > b.Index ? 1 : 0); }
    static int SortByValue(const Item& a, const Item& b) { return a.Value < b.Value ? -1 : (a.Value > b.Value ? 1 : 0); }
    static void RemoveChildren(platform::Node& transform) { transform.destroyChildren(); }

    const std::vector<Item>& Items() const { return items; }

protected:
    void awake() override;
    // A new tile from the template; null without one.
    Item* addTile(platform::Vec3 position, platform::Vec3 from, platform::Vec3 to);
    void playTile(Item& item, bool forward, platform::Node* receiver, const std::string& functionName);
    platform::Node* receiverNode();

    std::vector<Item> items;
};

class TRects : public TItems {
    TK_MESSAGES(TRects, TItems) {}

    int value = 0;
    bool isGoon = true;

    void PlayForward() override;
    void PlayBackward() override;
    void Init() override;
};

class TLines : public TItems {
    TK_MESSAGES(TLines, TItems) {}

    bool Vertical = true;

    void Init() override;
};

}  // namespace com::varn::manager
