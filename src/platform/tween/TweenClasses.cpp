/*
 * Registers the six tween component kinds with the class table by name and field, through one
 * template, so that templates can create them and fill in their settings.
 */
#include "platform/tween/TweenClasses.h"

#include "platform/tween/Tweens.h"

namespace platform::tween {

namespace {
template <class T>
void add(res::ComponentClasses& classes, const char* name) {
    // Member pointers are taken through T because from and to are declared in each tween class
    // with its own type: Vec3, float or Color.
    classes.add<T>(name)
        .field("method", &T::method)
        .field("style", &T::style)
        .field("delay", &T::delay)
        .field("duration", &T::duration)
        .field("ignoreTimeScale", &T::ignoreTimeScale)
        .field("steeperCurves", &T::steeperCurves)
        .field("setOnFinish", &T::setOnFinish)
        .field("eventReceiver", &T::eventReceiver)
        .field("callWhenFinished", &T::callWhenFinished)
        .field("from", &T::from)
        .field("to", &T::to);
}
}  // namespace

void registerTweenClasses(res::ComponentClasses& classes) {
    add<TweenPosition>(classes, "TweenPosition");
    add<TweenScale>(classes, "TweenScale");
    add<TweenRotation>(classes, "TweenRotation");
    add<TweenAlpha>(classes, "TweenAlpha");
    add<TweenColor>(classes, "TweenColor");
    add<TweenVolume>(classes, "TweenVolume");
}

}  // namespace platform::tween
