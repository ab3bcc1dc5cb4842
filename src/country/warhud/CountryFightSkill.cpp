/*
 * Turns the list of war skills into cards, counts down their cooldowns and carries a chosen skill
 * to the server. A tap goes from the card to the viewer, which checks morale and a short lock and
 * then creates an effect; that effect sends the request after a delay and destroys itself. The
 * detail panel takes a separate path that isn't held back by cooldown or morale. Cards share their
 * records with the viewer's stored list, and later updates are merged into them by skill id.
 */
#include "country/warhud/CountryFightSkill.h"

#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"

namespace com::varn::country::warhud {

namespace {

using com::varn::io::RequestFactory;
using com::varn::manager::Param;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

constexpr std::uint8_t kUseSkill = 5;
constexpr std::size_t kCardShader = 4;
constexpr std::size_t kDetailShader = 0;

}  // namespace

std::string consumeUnitName(int consumeType) {
    // Kind 2 has no case of its own and gets the empty text like other unlisted kinds, so the cost
    // line then ends in a bare number.
    switch (consumeType) {
    case 0: return "铜钱";
    case 1: return "元宝";
    case 3: return "国家资源";
    default: return "";
    }
}

void showSkillPicture(platform::ui::Texture* picture, std::int32_t icon, std::size_t shader) {
    if (!picture) return;
    const std::string path = "ui/" + std::to_string(icon);
    picture->shader = Param::ShaderNames[shader];
    // Icon 1203 gives "ui/1203". When that texture can't be loaded the path is cleared, so a
    // reused picture doesn't go on showing the previous skill.
    picture->texturePath = Utils::LoadTextureAsResource(path) ? path : "";
}

// ---- a card ----

void CountryFightSkillItem::setResponse(SkillPtr value) {
    if (!value) return;
    if (!response) {
        response = std::move(value);
    } else {
        auto& kept = *response;
        const auto& v = *value;
        // The set flags let an update be partial: one that carries just remainingTime leaves name,
        // icon and costs as they were. The id isn't copied, since the viewer matched it before
        // calling.
        if (v.__isset.buffName) kept.setBuffName(v.BuffName());
        if (v.__isset.icon) kept.setIcon(v.Icon());
        if (v.__isset.remainingTime) kept.setRemainingTime(v.RemainingTime());
        if (v.__isset.energy) kept.setEnergy(v.Energy());
        if (v.__isset.consume_type) kept.setConsume_type(v.Consume_type());
        if (v.__isset.consume_num) kept.setConsume_num(v.Consume_num());
        if (v.__isset.maxTime) kept.setMaxTime(v.MaxTime());
        if (v.__isset.detail) kept.setDetail(v.Detail());
        if (v.__isset.occupy_detail) kept.setOccupy_detail(v.Occupy_detail());
    }
    if (auto* cost = labelFeatureValue.get()) cost->setText(std::to_string(response->Energy()));
    showSkillPicture(textCard.get(), response->Icon(), kCardShader);
    currentTime = static_cast<float>(response->RemainingTime());
    maxTime = static_cast<float>(response->MaxTime());
    showFill();
    if (currentTime > 0) {
        // Without the cancel a second repeating timer would run beside the first and drain the
        // cooldown twice as fast. A new time of zero skips this block, and a timer still running
        // stops itself in tick.
        cancelInvoke("CdTick");
        invokeRepeating("CdTick", updateTime, updateTime, [this] { tick(); });
    }
}

void CountryFightSkillItem::showFill() {
    // A skill without a full cooldown shows an empty fill.
    if (auto* fill = spriteCd.get()) fill->setFillAmount(maxTime > 0 ? currentTime / maxTime : 0.0f);
}

void CountryFightSkillItem::tick() {
    if (currentTime > 0) {
        // The step equals the timer's interval. From 0.12 with steps of 0.05 the value runs 0.07,
        // 0.02, -0.03, and the following call stops the timer and puts it back to 0.
        currentTime -= updateTime;
        showFill();
        return;
    }
    cancelInvoke("CdTick");
    currentTime = 0;
}

void CountryFightSkillItem::OnSelection() {
    if (currentTime <= 0) {
        if (mParnt && response) mParnt->SelectionSkil(response);
        return;
    }
    SceneManager::Tip("CD时间未到");
}

void CountryFightSkillItem::OnCheckSkill() {
    if (mParnt && response) mParnt->OnCheckSkill(response);
}

// ---- the detail panel ----

void CountryFightSkillDetail::setResponse(const SkillPtr& value) {
    if (!value) return;
    if (auto* name = labelFeatureName.get()) name->setText(value->BuffName().value_or(""));
    if (auto* desc = labelDesc.get()) desc->setText(value->Detail().value_or(""));
    std::string cost = std::to_string(value->Energy()) + "士气";
    // Energy 30 with consume type 1 and number 5 reads "30士气 5元宝"; without a set consume type it
    // stays "30士气".
    if (value->__isset.consume_type)
        cost += " " + std::to_string(value->Consume_num()) + consumeUnitName(value->Consume_type());
    if (auto* desc2 = labelDesc2.get()) desc2->setText(cost);
    showSkillPicture(textCard.get(), value->Icon(), kDetailShader);
}

void CountryFightSkillDetail::setIsOpen(bool open) {
    auto* slide = tweenMove.get();
    if (open) {
        node().setActive(true);
        if (slide) {
            // An earlier close leaves "MoveEnd" here, which would hide the panel as soon as it had
            // slid open.
            slide->callWhenFinished.clear();
            slide->playForward();
        }
        return;
    }
    if (!slide) {
        MoveEnd();
        return;
    }
    slide->eventReceiver = &node();
    // Hiding waits for the slide to end. The tween calls MoveEnd by its message name, so the
    // string must match the table.
    slide->callWhenFinished = "MoveEnd";
    slide->playReverse();
}

void CountryFightSkillDetail::MoveEnd() { node().setActive(false); }

// ---- the use effect ----

void CountryFightSkillEffect::setResponse(SkillPtr value) {
    response = std::move(value);
    if (response) showSkillPicture(textCard.get(), response->Icon(), kCardShader);
}

void CountryFightSkillEffect::OnUse() {
    if (platform::Node* light = objLight.get()) light->setActive(true);
    invoke("SendSkill", kSendDelay, [this] { SendSkill(); });
}

void CountryFightSkillEffect::SendSkill() {
    // Without a record nothing is sent, but the effect is still removed.
    if (response) RequestFactory::SendClanFightRequest(kUseSkill, 0, response->Id(), 0);
    node().setActive(false);
    node().destroy();
}

// ---- the screen ----

void CountryFightSkillViewer::setPointResponse(std::shared_ptr<messages::ClanFightPlayerBuffListResponse> value) {
    if (value && value->BuffList() && value->BuffList()->size() > kMaxCards) {
        if (!capLogged)
            platform::Log::info("war skills: the screen holds " + std::to_string(kMaxCards) + " cards; a list of " +
                                std::to_string(value->BuffList()->size()) + " keeps its first");
        capLogged = true;
        const auto& all = *value->BuffList();
        auto kept = std::make_shared<messages::ClanFightPlayerBuffListResponse>();
        // A new list is built because the incoming one may be shared with other holders; the skill
        // records themselves aren't copied.
        kept->setBuffList(std::make_shared<std::vector<SkillPtr>>(all.begin(), all.begin() + static_cast<long>(kMaxCards)));
        value = std::move(kept);
    }
    response = std::move(value);
    for (auto& card : cards)
        if (auto* c = card.get()) c->node().destroyNow();
    cards.clear();
    platform::Node* parent = itemGrid ? &itemGrid->node() : &node();
    auto tmpl = Utils::LoadResource(prfabsSKill);
    if (response && response->BuffList() && tmpl)
        for (const auto& skill : *response->BuffList()) {
            // Skipped entries don't use up a position: names count the cards made so far, so they
            // run from Skill0 without gaps.
            if (!skill) continue;
            auto* card = Utils::getInst<CountryFightSkillItem>(tmpl, parent);
            if (!card) continue;
            // Named by position, so that each card can be found.
            card->node().setName("Skill" + std::to_string(cards.size()));
            card->setResponse(skill);
            card->setMParnt(this);
            if (auto* box = card->checkHelp.get()) box->radioButtonRoot = parent;
            cards.emplace_back(card);
        }
    if (auto* grid = itemGrid.get()) grid->reposition();
}

void CountryFightSkillViewer::setBuffResponse(SkillPtr value) {
    if (!value) return;
    for (auto& card : cards)
        if (auto* c = card.get(); c && c->Response() && c->Response()->Id() == value->Id()) {
            c->setResponse(value);
            return;
        }
}

void CountryFightSkillViewer::SetResourseData(std::int32_t contribute, std::int32_t morale) {
    if (auto* l = labelGongXian.get()) l->setText(std::to_string(contribute));
    if (auto* l = labelShiQi.get()) l->setText(std::to_string(morale));
    shiqi = morale;
}

void CountryFightSkillViewer::SelectionSkil(const SkillPtr& skill) {
    if (!skill) return;
    // Checked before the lock is taken, so a refused skill doesn't block the next choice.
    if (shiqi < skill->Energy()) {
        SceneManager::Tip("技能所需士气值不够!");
        return;
    }
    if (isLockUseSKill) return;
    isLockUseSKill = true;
    if (auto* effect = Utils::getInst<CountryFightSkillEffect>(Utils::LoadResource(prfabsEffect), &node()))
        effect->setResponse(skill);
    // The lock is released by time alone, 1.5 seconds after the choice, whether or not an effect
    // could be created.
    invoke("OnLockUseSKill", kUseLock, [this] { OnLockUseSKill(); });
}

void CountryFightSkillViewer::OnCheckSkill(const SkillPtr& skill) {
    auto* detail = SkillDetail.get();
    if (!detail) return;
    detail->node().setActive(true);
    detail->setResponse(skill);
    detail->setIsOpen(true);
}

}  // namespace com::varn::country::warhud
