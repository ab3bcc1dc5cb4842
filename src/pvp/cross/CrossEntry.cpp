/*
 * Turns each overview response into the entry screen. setResponse starts the countdown or
 * announces the opening, then stage sets the button and its message, and honourRows reuses, trims
 * or adds the player rows. Buttons are wired by handler name, and the handlers send requests
 * without touching what is drawn, so a visible change waits for the next response.
 */
#include "pvp/cross/CrossEntry.h"

#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/pvp/CrossServerKings.h"
#include "pvp/cross/Countdown.h"
#include "pvp/cross/CrossText.h"

namespace com::varn::pvp::cross {

namespace {

// Pads to two digits before the unit: 7 gives 07, while 12 stays 12.
std::string twoDigits(std::int32_t v, const char* unit) {
    return (v >= 10 ? std::to_string(v) : "0" + std::to_string(v)) + unit;
}

}  // namespace

// ---- an honour row --------------------------------------------------------------------------

void CSKuaFuPlayerInfoItem::setResponse(std::shared_ptr<messages::NewCrossServerKingsHonorPlayerResponse> value) {
    response = std::move(value);
    draw();
}

void CSKuaFuPlayerInfoItem::draw() {
    if (!response) return;
    const auto& p = *response;
    setPlayerText(mPlayerName, p.UserName().value_or(""));
    setPlayerText(mPlayerLv, std::to_string(p.PlayerLvl()));
    setPlayerText(mPlayerArea, std::to_string(p.War_zone()));
    // A game flag wins over the score; with neither, the label keeps its earlier text.
    if (p.__isset.score && !p.GameFlag())
        setPlayerText(mPlayerGrade, std::to_string(p.Score()));
    else if (p.GameFlag())
        setPlayerText(mPlayerGrade, *p.GameFlag());
    manager::UIButtonEventScript* cheer = mBtnCheer.get();
    platform::Node* child = mBtnChild.get();
    if (p.IsCanSupport()) {
        if (cheer) {
            cheer->receiver = node().ref();
            cheer->functionName = "OnClickCheer";
            // isColAble is read at draw time, so it has to be settled before setResponse; changing
            // it alone redraws nothing.
            cheer->setEnable(isColAble);
        }
        if (child) {
            Utils::SetActive(child, true);
            if (!isColAble)
                if (auto* sprite = child->getComponentInChildren<platform::ui::Sprite>(true)) sprite->setSpriteName(kSpentSprite);
        }
    } else {
        if (cheer) cheer->setEnable(false);
        if (child) Utils::SetActive(child, false);
    }
    setPlayerText(mSupportNum, std::to_string(p.Support_num()));
}

void CSKuaFuPlayerInfoItem::OnClickCheer() {
    if (response) RequestFactory::SendNewCrossServerKingsFightRequest(kCheer, response->User_id(), -1, -1, -1, std::nullopt);
}

// ---- the entry ------------------------------------------------------------------------------

std::string CrossServerWar1ViewScript::GetTaoTaiDurationTimeString(std::int32_t s) {
    // 93784 seconds give 1 day, then 26 - 24 = 2 hours, 1563 - 1560 = 3 minutes and 4 seconds:
    // 1天02小时03分钟04秒. Zero hours are left out, but minutes and seconds are written even at zero.
    std::string out;
    std::int32_t hours = s / 3600;
    if (s >= 86400) {
        out = std::to_string(s / 86400) + "天";
        hours = s / 3600 - 24 * (s / 86400);
    }
    if (hours > 0) out += twoDigits(hours, "小时");
    out += twoDigits(s / 60 - 60 * (s / 3600), "分钟");
    out += twoDigits(s - 60 * (s / 60), "秒");
    return out;
}

void CrossServerWar1ViewScript::setResponse(std::shared_ptr<messages::NewCrossServerKingsFightResponse> value) {
    response = std::move(value);
    if (!response) return;
    const auto& r = *response;
    if (r.TaoTaiTime() != 0) {
        // Stored in the member first, because startCountdown ticks at once and later ticks keep
        // lowering this same value.
        fightTimeValue = static_cast<std::int32_t>(r.TaoTaiTime());
        startCountdown(*this, fightTimeValue, [this] { UpdateCountryFightTime(); });
    } else {
        setPlayerText(mLblTaoTaiTime, "跨服战已开启，报名的主角们可以点击参战。");
    }
    if (r.Active_state() >= 3) setPlayerText(mLblJiFen, "等级         玩家      战区         晋级      助威");
    setPlayerText(mLblRule, r.ActiveDesc().value_or(""));
    stage(r);
    honourRows(r);
}

// The text callback is a plain function pointer, so the lambda may capture nothing; the static
// formatter makes that possible.
void CrossServerWar1ViewScript::UpdateCountryFightTime() {
    tickCountdown(*this, fightTimeValue, mLblTaoTaiTime,
                  [](std::int32_t s) { return "距离跨服战开战还有：" + GetTaoTaiDurationTimeString(s); });
}

void CrossServerWar1ViewScript::setButton(bool enabled, const char* handler) {
    manager::UIButtonEventScript* button = mBtnApply.get();
    if (!button) return;
    if (auto* box = button->node().getComponent<platform::ui::BoxCollider>()) box->setEnabled(enabled);
    if (!enabled) {
        // The pulse is destroyed for good: enabling the button later does not bring it back.
        if (auto* pulse = button->node().getComponentInChildren<platform::tween::TweenScale>(true)) pulse->destroyNow();
        return;
    }
    if (handler) {
        button->receiver = node().ref();
        button->functionName = handler;
    }
}

void CrossServerWar1ViewScript::showPicture(int id) {
    platform::ui::Texture* picture = mTex.get();
    if (!picture) return;
    // The picture keeps its one material; only what it shows changes.
    const std::string path = "ui/" + std::to_string(id);
    picture->shader = manager::Param::ShaderNames[4];
    // A picture that fails to load clears the path instead of leaving the previous one.
    picture->texturePath = Utils::LoadTextureAsResource(path) ? path : "";
}

// The handler names must match those bound in TK_MESSAGES. Cases that skip showPicture leave the
// earlier picture in place.
void CrossServerWar1ViewScript::stage(const messages::NewCrossServerKingsFightResponse& r) {
    switch (r.Active_state()) {
    case 0:
        setButton(false, nullptr);
        setPlayerText(mLblKuaFuMsg, "比赛还未开起来,请耐心等候");
        break;
    case 1:
        if (r.IsApply()) {
            setButton(false, nullptr);
            setPlayerText(mLblKuaFuMsg, "你已报名成功，请耐心等待比赛开始");
            showPicture(10279);
        } else {
            setButton(true, "GotoApply");
            setPlayerText(mLblKuaFuMsg, "报名已经开启，点击右下角报名参加");
        }
        break;
    case 2:
        setButton(true, "GotoKuFuZhan2");
        showPicture(10278);
        break;
    // Takes 3 and above, and also any other value not listed.
    default:
        setButton(true, "GotoKuFuZhan5");
        showPicture(10278);
        break;
    }
}

void CrossServerWar1ViewScript::honourRows(const messages::NewCrossServerKingsFightResponse& r) {
    const auto& list = r.HonorPlayerList();
    const bool cheersLeft = r.SurplusSupportNum() >= 1;
    // Rows destroyed elsewhere read as null and must go first, as the code below dereferences each
    // reference.
    std::erase_if(itemList, [](const auto& ref) { return ref.get() == nullptr; });
    if (list && !itemList.empty()) {
        // With 5 rows and 3 entries the last two rows are destroyed; with 3 rows and 5 entries,
        // the entries at index 3 and 4 get new rows below.
        while (itemList.size() > list->size()) {
            itemList.back()->node().destroyNow();
            itemList.pop_back();
        }
        for (std::size_t i = 0; i < itemList.size(); ++i) {
            if (!cheersLeft) itemList[i]->isColAble = false;
            itemList[i]->setResponse((*list)[i]);
        }
        for (std::size_t i = itemList.size(); i < list->size(); ++i) makeRow((*list)[i], cheersLeft);
        if (mGrid) mGrid->reposition();
    } else if (list && !list->empty()) {
        // stage has just written this message; the first honour rows hide it.
        if (mLblKuaFuMsg) Utils::SetActive(&mLblKuaFuMsg->node(), false);
        for (const auto& entry : *list) makeRow(entry, cheersLeft);
        if (mGrid) mGrid->reposition();
    }
}

// Returns null without a grid or a new instance, and then adds nothing to itemList.
CSKuaFuPlayerInfoItem* CrossServerWar1ViewScript::makeRow(
    const std::shared_ptr<messages::NewCrossServerKingsHonorPlayerResponse>& entry, bool cheersLeft) {
    if (!mGrid) return nullptr;
    auto* row = Utils::getInst<CSKuaFuPlayerInfoItem>(Utils::LoadResource(mKuaFuPlayerInfoItem), &mGrid->node());
    if (!row) return nullptr;
    if (!cheersLeft) row->isColAble = false;
    row->setResponse(entry);
    itemList.emplace_back(row);
    return row;
}

void CrossServerWar1ViewScript::GotoApply() {
    // Signing up leaves the screen open for the next response, while the two handlers below close
    // it after sending.
    RequestFactory::SendNewCrossServerKingsFightRequest(kSignUp, -1, -1, -1, -1, std::nullopt);
}

void CrossServerWar1ViewScript::GotoKuFuZhan2() {
    // The handler's number is not the request's: this sends kWeedOut, 8, and GotoKuFuZhan5 sends
    // kKnockout, 2.
    RequestFactory::SendNewCrossServerKingsFightRequest(kWeedOut, -1, -1, -1, -1, std::nullopt);
    OnBack();
}

void CrossServerWar1ViewScript::GotoKuFuZhan5() {
    RequestFactory::SendNewCrossServerKingsFightRequest(kKnockout, -1, -1, -1, -1, std::nullopt);
    OnBack();
}

void CrossServerWar1ViewScript::BackToMain() { OnBack(); }

}  // namespace com::varn::pvp::cross
