/*
 * Drives a panel of sign-in advisers that slides in and out, and a tag that pulses while it is
 * open. A press starts the slide in OnOpenQianDao; the tween reports its end by message to
 * EndPosition, the one place where isQianDao flips. Opening then starts a chain of delayed calls,
 * from showItem through the items to pulse, which keeps rescheduling itself until closing cancels
 * it by name. The sign-in count arrives separately, through the player property observer.
 */
#include "commerce/SignInAdviserView.h"

#include <string>

#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/tween/Easing.h"

namespace com::varn::commerce {

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsInt32;
using manager::Utils;
namespace tween = platform::tween;

namespace {

// stopPulse cancels the delayed calls by these names, so each invoke must use the same one.
constexpr const char* kItemInvoke = "ShowQianDaoItem";
constexpr const char* kPulseInvoke = "PulseTag";
constexpr const char* kPulseEndInvoke = "PulseTagEnd";

}  // namespace

void Adviser3View::_OnStart() {
    SceneViewer::_OnStart();
    com::varn::io::RequestFactory::sendArmyAdviserRequest(kAskList, 0);
    PlayerManager::instance().Regist(Property::qiao_dao_num, this, true);
    m_registered = true;
}

void Adviser3View::_OnDestroy() {
    if (m_registered) PlayerManager::instance().Unregist(Property::qiao_dao_num, this);
    m_registered = false;
    SceneViewer::_OnDestroy();
}

void Adviser3View::UpdatePlayerProperty(Property p, const com::varn::data::cache::PropertyValue& value) {
    if (p != Property::qiao_dao_num || !labelQianDaoNum) return;
    labelQianDaoNum->setText("总签到：[ffffff]" + std::to_string(PropertyAsInt32(&value)) + "次");
}

void Adviser3View::OnOpenQianDao() {
    if (isMoving) return;
    tween::TweenPosition* slide = positionQianDao.get();
    // Checked before isMoving is set: without a slide no EndPosition would come to clear the flag,
    // and every later press would be ignored.
    if (!slide) return;
    isMoving = true;
    slide->eventReceiver = node().ref();
    // Must match the name registered in TK_MESSAGES.
    slide->callWhenFinished = "EndPosition";
    if (!isQianDao) {
        Utils::SetActive(parentQianDaoAdvisers.get(), true);
        if (auto* label = labelQianDaoNum.get()) {
            Utils::SetActive(&label->node(), true);
            // Stays transparent during the slide; EndPosition plays the fade.
            label->setAlpha(0);
        }
        for (auto& item : qianDaoItems) Utils::SetActive(item.get(), false);
        slide->method = static_cast<int>(tween::Method::BounceIn);
        slide->playForward();
    } else {
        Utils::SetActive(parentAdvisers.get(), true);
        slide->method = static_cast<int>(tween::Method::BounceOut);
        slide->playReverse();
        if (auto* label = labelQianDaoNum.get()) Utils::SetActive(&label->node(), false);
    }
}

void Adviser3View::EndPosition() {
    isMoving = false;
    isQianDao = !isQianDao;
    if (isQianDao) {
        Utils::SetActive(parentAdvisers.get(), false);
        if (platform::Node* tag = transTag.get()) tag->setLocalEulerAngles({0, 0, 0});
        if (auto* fade = alphaQianDaoNum.get()) {
            fade->resetToBeginning();
            fade->playForward();
        }
        showItem(0);
        return;
    }
    Utils::SetActive(parentQianDaoAdvisers.get(), false);
    stopPulse();
    if (platform::Node* tag = transTag.get()) {
        if (auto* scale = tag->getComponentExact<tween::TweenScale>()) scale->setEnabled(false);
        tag->setLocalScale({1, 1, 1});
        tag->setLocalEulerAngles({0, 0, 180});
    }
}

// Shows one item and schedules the next 0.1 s later. Five items are all out after 0.4 s, and the
// first pulse follows 3 s after the last. With no items, only the pulse is scheduled.
void Adviser3View::showItem(std::size_t index) {
    if (index < qianDaoItems.size()) Utils::SetActive(qianDaoItems[index].get(), true);
    if (index + 1 < qianDaoItems.size())
        invoke(kItemInvoke, kItemStep, [this, index] { showItem(index + 1); });
    else
        invoke(kPulseInvoke, kPulseAfter, [this] { pulse(); });
}

void Adviser3View::pulse() {
    platform::Node* tag = transTag.get();
    if (!tag || !isQianDao) return;
    m_pulsing = true;
    tag->setLocalScale({1, 1, 1});
    auto& beat = tween::beginTween<tween::TweenScale>(*tag, kPulseSeconds, {kPulseScale, kPulseScale, 1});
    beat.style = static_cast<int>(tween::Style::PingPong);
    // 1.8 s is three tween durations of 0.6 s. The scale is put back by hand, since a disabled
    // tween can leave it anywhere between 1 and 1.4.
    invoke(kPulseEndInvoke, kPulseLength, [this] {
        platform::Node* t = transTag.get();
        if (!t) return;
        if (auto* scale = t->getComponentExact<tween::TweenScale>()) scale->setEnabled(false);
        t->setLocalScale({1, 1, 1});
        invoke(kPulseInvoke, Utils::GetRand(kPulsePauseMin, kPulsePauseMax), [this] { pulse(); });
    });
}

void Adviser3View::stopPulse() {
    // Cleared only here, so the flag stays true through the pauses between beats.
    m_pulsing = false;
    cancelInvoke(kItemInvoke);
    cancelInvoke(kPulseInvoke);
    cancelInvoke(kPulseEndInvoke);
}

}  // namespace com::varn::commerce
