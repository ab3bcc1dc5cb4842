/*
 * Calls the callbacks of one command with the arguments stored beside them, skipping those left
 * unset, so whoever fires a bundle need not check which ones it serves.
 */
#include "battle/actors/AIInterfaces.h"

namespace com::oru::ai {

namespace {
void call(const AIOrderEvent::Callback& fn, AIOrder* host, const Args& params) {
    if (fn) fn(host, params);
}
}  // namespace

void AIOrderEvent::callActive(AIOrder* host) const { call(onActive, host, activeEventParams); }
void AIOrderEvent::callLanuch(AIOrder* host) const { call(onLanuch, host, lanuchEventParams); }
void AIOrderEvent::callStop(AIOrder* host) const { call(onStop, host, stopEventParams); }
void AIOrderEvent::callStopMotion(AIOrder* host) const { call(onStopMotion, host, stopMotionEventParams); }

}  // namespace com::oru::ai
