/*
 * Builds a cover's tiles on the first play and drives their scale tweens, whose finish messages
 * keep the cycle going. `awake` has to run before `Init`, because tile sizes come from the
 * `Screen` it computes. One tile's tween reports its end by name, the default handlers wait
 * `waitTime`, and the timer then starts the next play. In stepped mode `value` holds the current
 * band between those calls and `isGoon` tells whether the run goes on.
 */
#include "framework/widgets/TileCover.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIRoot.h"
#include "startup/ClientApp.h"

namespace com::varn::manager {

namespace tw = platform::tween;

void TItems::awake() {
    platform::App* app = node().scene().app() ? node().scene().app() : com::oru::core::clientApp();
    float w = app ? static_cast<float>(app->screenWidth()) : 0;
    float h = app ? static_cast<float>(app->screenHeight()) : 0;
    // Converts pixels to the root's units: 1920x1080 pixels with an active height of 720 give a
    // factor of 2/3, so `Screen` becomes 1280x720. The test on `h` keeps a missing app, which
    // leaves it 0, out of the division.
    if (auto* root = node().findInParents<platform::ui::UIRoot>(64); root && h > 1) {
        const float factor = static_cast<float>(root->activeHeight()) / h;
        w *= factor;
        h *= factor;
    }
    Screen = {w, h};
}

platform::Node* TItems::receiverNode() {
    if (!eventReceiver) eventReceiver = &node();
    return eventReceiver.get();
}

// The result points into `items`, so the next call's push_back may invalidate it; a caller fills
// in the item before adding another.
TItems::Item* TItems::addTile(platform::Vec3 position, platform::Vec3 from, platform::Vec3 to) {
    if (!prefab) return nullptr;
    platform::App* app = node().scene().app() ? node().scene().app() : com::oru::core::clientApp();
    if (!app) return nullptr;
    platform::Node* tile = app->templates().clone(*prefab, &node());
    if (!tile) return nullptr;
    tile->setLayerRecursive(node().layer());
    tile->setActive(true);
    tile->setLocalPosition(position);
    tile->setLocalScale(from);
    Item item;
    item.sprite = tile->getComponentInChildren<platform::ui::Sprite>();
    auto* scale = tile->getComponent<tw::TweenScale>();
    if (!scale) scale = &tile->addComponent<tw::TweenScale>();
    // The tween stays disabled so that the tile rests at `from` until `playTile` runs it.
    scale->setEnabled(false);
    scale->duration = speed;
    scale->from = from;
    scale->to = to;
    item.scale = scale;
    items.push_back(item);
    return &items.back();
}

void TItems::playTile(Item& item, bool fwd, platform::Node* receiver, const std::string& functionName) {
    tw::TweenScale* t = item.scale.get();
    if (!t) return;
    // Both fields are overwritten on each play, so a tile that reported last time falls silent
    // when given null and an empty name.
    t->eventReceiver = receiver;
    t->callWhenFinished = functionName;
    t->play(fwd);
}

void TItems::Play(bool fwd) {
    if (items.empty()) Init();
    if (items.empty()) return;
    // Only the first tile reports, as a message from each would schedule the return play many
    // times over. A forward play ends with the backward name and the reverse, which is what makes
    // the cover swing back.
    for (std::size_t i = 0; i < items.size(); ++i)
        playTile(items[i], fwd, i == 0 ? receiverNode() : nullptr,
                 i == 0 ? (fwd ? backwardFunctionName : forwardFunctionName) : std::string());
}

void TItems::Play(bool fwd, int index, const std::string& functionName) {
    Play(fwd, index, functionName.empty() ? nullptr : receiverNode(), functionName);
}

void TItems::Play(bool fwd, int index, platform::Node* receiver, const std::string& functionName) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    playTile(items[static_cast<std::size_t>(index)], fwd, functionName.empty() ? nullptr : receiver, functionName);
}

// The first tile found in the band carries the finish message, addressed to this node and not to
// `eventReceiver`, so stepping stays within the cover. A value without tiles plays nothing and
// reports nothing.
void TItems::PlayByValue(bool fwd, int v, const std::string& functionName) {
    bool first = true;
    for (Item& item : items) {
        if (item.Value != v) continue;
        playTile(item, fwd, first && !functionName.empty() ? &node() : nullptr, first ? functionName : std::string());
        first = false;
    }
}

void TItems::PlayBackwardWaitSecond() {
    invoke("PlayBackward", waitTime, [this] { PlayBackward(); });
}

void TItems::PlayForwardWaitSecond() {
    invoke("PlayForward", waitTime, [this] { PlayForward(); });
}

// Needs `items` sorted by `Value`, since it takes the first larger one. Past the end it wraps:
// with bands 1 to 8, 3 gives 4 and 8 gives 1.
int TItems::getNextValue(int v) const {
    for (const Item& item : items)
        if (item.Value > v) return item.Value;
    return items.empty() ? 0 : items.front().Value;
}

int TItems::getPrevValue(int v) const {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->Value < v) return it->Value;
    return items.empty() ? 0 : items.back().Value;
}

void TItems::SortItem() {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return SortByValue(a, b) < 0; });
}

void TRects::Init() {
    RemoveChildren(node());
    items.clear();
    if (xSize <= 0 || ySize <= 0) return;
    const float w = Screen.x / static_cast<float>(xSize);
    const float h = Screen.y / static_cast<float>(ySize);
    for (int j = 0; j < ySize; ++j)
        for (int i = 0; i < xSize; ++i) {
            const platform::Vec3 pos{w / 2 + w * static_cast<float>(i) - Screen.x / 2,
                                     h / 2 + h * static_cast<float>(j) - Screen.y / 2, -1};
            if (Item* item = addTile(pos, {0, 0, 1}, {w, h, 1})) {
                // `Index` counts along the rows while `Value` is shared by a diagonal: on a 5 by 4
                // grid the tile i = 2, j = 1 gets 7 and 4, and the bands run from 1 to 8.
                item->Index = i + j * xSize;
                item->Value = i + j + 1;
            }
        }
    SortItem();
}

void TRects::PlayForward() {
    if (items.empty()) Init();
    if (items.empty()) return;
    if (!isStepBy) {
        TItems::PlayForward();
    } else if (isGoon) {
        value = getNextValue(value);
        PlayByValue(true, value, "PlayForwardWaitSecond");
        if (isLastValue(value)) isGoon = false;
    } else {
        isGoon = true;
        // Lifts `value` above the last band so that `getPrevValue` finds that band first: 8
        // becomes 18, which gives 8 again, whereas 8 itself would give 7 and leave the last band
        // standing.
        value += 10;
        PlayBackward();
        if (platform::Node* r = receiverNode()) r->sendMessage(backwardFunctionName);
    }
}

void TRects::PlayBackward() {
    if (items.empty()) Init();
    if (items.empty()) return;
    if (!isStepBy) {
        TItems::PlayBackward();
    } else if (isGoon) {
        value = getPrevValue(value);
        PlayByValue(false, value, "PlayBackwardWaitSecond");
        if (isFirstValue(value)) isGoon = false;
    } else if (platform::Node* r = receiverNode()) {
        r->sendMessage(forwardFunctionName);
    }
}

void TLines::Init() {
    RemoveChildren(node());
    items.clear();
    const int n = Vertical ? xSize : ySize;
    if (n <= 0) return;
    // Strips grow across their narrow side only. Five vertical ones on a width of 1280 are 256
    // wide, with centres at -512, -256, 0, 256 and 512.
    const float s = (Vertical ? Screen.x : Screen.y) / static_cast<float>(n);
    const float z = prefab ? prefab->localPosition().z : 0;
    for (int i = 0; i < n; ++i) {
        const float at = s / 2 + s * static_cast<float>(i);
        if (Vertical)
            addTile({at - Screen.x / 2, 0, z}, {0, Screen.y, 1}, {s, Screen.y, 1});
        else
            addTile({0, at - Screen.y / 2, z}, {Screen.x, 0, 1}, {Screen.x, s, 1});
    }
}

}  // namespace com::varn::manager
