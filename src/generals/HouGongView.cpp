/*
 * Runs the harem screen, from the requests it sends to the slots it redraws. Opening the screen
 * asks for the list, whose answer fills the slots in order and puts a tip on the first free one.
 * Later answers carry a girl id, and slotOf finds the slot by the response that slot holds, so a
 * slot must be filled before anything can be routed to it. A slot remembers between two answers
 * whether the next touch was critical, and that memory decides whether its bar drains. The screen
 * keeps the list itself too, as the source of the gold total.
 */
#include "generals/HouGongView.h"

#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/lang/Text.h"
#include "platform/res/Templates.h"
#include "protocol/generals/Harem.h"
#include "protocol/rules/generals/HaremRules.h"
#include "startup/ClientApp.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::oru::data::constFormat;

using com::varn::manager::setActive;

namespace rules = ::protocol::rules::generals;
using com::oru::data::ConstDict;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

// First argument of SendHaremRequest. kTouchOne goes out with a girl's id, the other two with 0
// because they concern no single girl.
constexpr std::uint8_t kList = 0;
constexpr std::uint8_t kTouchOne = 1;
constexpr std::uint8_t kTouchAll = 2;
// What a slot without a girl and without a tip says on its picture.
constexpr const char* kNoGirlYet = "尚未结识";

void setPictureCaption(const platform::ComponentRef<platform::ui::Texture>& picture, const char* text) {
    if (auto* p = picture.get()) p->setCaption(text);
}

}  // namespace

// ---- a girl ----

void HouGongGirl::awake() { Hide(); }

// The look of a slot without a girl: grey picture with a caption and the listed parts switched
// off. Init and addTip each switch back on what they need.
void HouGongGirl::Hide() {
    if (auto* picture = spriteGirl.get()) Utils::SetTextureGray(*picture, true);
    setPictureCaption(spriteGirl, kNoGirlYet);
    setActive(heartParent, false);
    setActive(spriteHeart, false);
    setActive(labelName, false);
    setActive(labelGold, false);
    setActive(slider, false);
    setActive(labelTickSum, false);
    setActive(labelTip, false);
}

// A null value is stored, but Init then returns at once and the slot keeps its last look.
void HouGongGirl::setResponse(std::shared_ptr<messages::HaremResponse> value) {
    response = std::move(value);
    Init();
}

void HouGongGirl::Init() {
    if (!response) return;
    // A tip shown on this slot before leaves the label where and as it put it.
    if (auto* name = labelName.get()) name->setText(response->Name().value_or(""));
    if (auto* gold = labelGold.get()) gold->setText(constFormat(kGoldTextId, {std::to_string(response->Gold())}));
    // An answer without a message leaves the earlier one in place.
    if (response->Message()) m_message = *response->Message();
    // A total of 0 fills nothing rather than dividing by it.
    if (auto* bar = slider.get()) bar->setValue(static_cast<float>(rules::haremProgressFill(*response)));
    if (auto* progress = labelProgress.get())
        progress->setText(constFormat(kProgressTextId, {std::to_string(response->Progress()), std::to_string(response->Total_progress())}));
    // The state from the previous answer is needed here, so isNextCrit is read before it is reset.
    // Example: one answer is critical, so the flag is set and the heart shows; the next has
    // progress 0, so the bar was completed and drains. Progress 0 without the flag just hides the
    // heart.
    if (rules::haremNextTouchCritical(*response)) {
        isNextCrit = true;
        setActive(spriteHeart, true);
    } else if (response->Progress() == 0 && isNextCrit) {
        isNextCrit = false;
        StartCrit();
    } else {
        isNextCrit = false;
        setActive(spriteHeart, false);
    }
    setActive(labelName, true);
    setActive(labelGold, true);
    setActive(slider, true);
    setActive(heartParent, true);
    if (auto* picture = spriteGirl.get()) Utils::SetTextureGray(*picture, false);
    setPictureCaption(spriteGirl, "");
    if (auto* ticks = labelTickSum.get()) {
        ticks->setText(std::to_string(response->Click_num()));
        ticks->node().setActive(true);
    }
    setActive(labelTip, true);
}

// The picture stays as grey as Hide left it; only its caption goes, as the tip takes its place.
// The label keeps its x and z and moves to the tip height.
void HouGongGirl::addTip(const std::string& text) {
    platform::ui::Label* name = labelName.get();
    if (!name) return;
    setPictureCaption(spriteGirl, "");
    name->setText(text);
    platform::Vec3 p = name->node().localPosition();
    name->node().setLocalPosition({p.x, kTipHeight, p.z});
    name->color = platform::Color{1, 1, 1, 1};
    name->node().setActive(true);
}

// Init has already set the bar to the new progress, so it is put back to full for the drain to
// show. Cancelling first keeps two drains from running side by side if one is still active.
void HouGongGirl::StartCrit() {
    if (auto* bar = slider.get()) bar->setValue(1);
    setActive(labelProgress, false);
    m_draining = true;
    cancelInvoke("minusSlideValue");
    invokeRepeating("minusSlideValue", kDrainDelay, kDrainPeriod, [this] { minusSlideValue(); });
}

// One tick of the drain. From 1 the bar goes to 0.9, 0.8 and so on, reaching the end after about
// ten ticks, roughly 0.1 seconds after the initial delay. Without a slider next is 0, so the first
// tick already cleans up.
void HouGongGirl::minusSlideValue() {
    platform::ui::Slider* bar = slider.get();
    const float next = bar ? bar->value() - kDrainStep : 0.f;
    if (next > 0) {
        bar->setValue(next);
        return;
    }
    if (bar) bar->setValue(0);
    cancelInvoke("minusSlideValue");
    m_draining = false;
    setActive(spriteHeart, false);
    setActive(labelProgress, true);
}

void HouGongGirl::doTouch() {
    if (!response) return;
    com::varn::io::RequestFactory::SendHaremRequest(kTouchOne, response->HaremID());
}

// The award label serves as a template: each result gets its own clone beside it, so several
// results can float at once.
void HouGongGirl::setOperate(std::shared_ptr<messages::HaremOperateResponse> value) {
    Operate = std::move(value);
    platform::ui::Label* award = labelAward.get();
    platform::App* app = com::oru::core::clientApp();
    if (!Operate || !award || !app || !award->node().parent()) return;
    platform::Node* copy = app->templates().clone(award->node(), award->node().parent());
    auto* text = copy ? copy->getComponent<platform::ui::Label>() : nullptr;
    if (!text) return;
    copy->setActive(true);
    text->setText(Operate->Message().value_or(""));
    // The colour is packed as 0xRRGGBB. For example 0xFF8000 gives red 1, green about 0.5 and blue
    // 0; alpha is fixed at 1.
    const std::uint32_t rgb = static_cast<std::uint32_t>(Operate->Color());
    text->color = platform::Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
                                  static_cast<float>(rgb & 0xFF) / 255.f, 1.f};
    copy->setLocalPosition({0, -100, -0.5f});
    copy->setLocalScale({32, 32, 1});
    auto& rise = platform::tween::beginTween<platform::tween::TweenPosition>(*copy, kAwardRiseSeconds, {0, 50, -0.5f});
    // The rise reports its end to this slot by name, and EndAwardTip destroys the clone. The
    // growth needs no callback, since it is the shorter of the two.
    rise.eventReceiver = platform::NodeRef(&node());
    rise.callWhenFinished = "EndAwardTip";
    platform::tween::beginTween<platform::tween::TweenScale>(*copy, kAwardGrowSeconds, {40, 40, 1});
}

void HouGongGirl::EndAwardTip(platform::tween::Tweener* tween) {
    if (tween) tween->node().destroy();
}

void HouGongGirl::DeactivateAward() { setActive(labelAward, false); }

// ---- the screen ----

void HouGongViewScript::_OnStart() {
    // Cleared first, so that a missing text entry means no tips rather than old ones.
    GIRL_TIPS.clear();
    if (auto tips = ConstDict::Instance().GetArray(kTipsTextId)) GIRL_TIPS = *tips;
    com::varn::io::RequestFactory::SendHaremRequest(kList, 0);
}

void HouGongViewScript::setResponse(std::shared_ptr<messages::HaremListResponse> value) {
    response = std::move(value);
    if (!response) return;
    std::size_t n = 0;
    if (response->HaremList())
        for (const auto& girl : *response->HaremList()) {
            // Girls beyond the number of slots are not drawn, though they remain in the stored
            // list.
            if (n >= girls.size()) break;
            if (HouGongGirl* slot = girls[n].get()) slot->setResponse(girl);
            ++n;
        }
    // With two girls in the list, slot 2 gets tip 2, counting from 0. The size checks guard both
    // arrays, and later free slots get no tip.
    const std::size_t count = response->HaremList() ? response->HaremList()->size() : 0;
    if (count <= 4 && count < girls.size() && count < GIRL_TIPS.size())
        if (HouGongGirl* slot = girls[count].get()) slot->addTip(GIRL_TIPS[count]);
    // Has to follow the filling of the slots, because slotOf matches on the response each slot
    // holds.
    if (response->MessageList())
        for (const auto& [id, lines] : *response->MessageList())
            if (HouGongGirl* slot = slotOf(id); slot && lines) slot->talkMessages = *lines;
    updateGolds();
}

void HouGongViewScript::setHarmRes(std::shared_ptr<messages::HaremResponse> value) {
    if (!response || !value) return;
    // The list entry is replaced as well as the slot's copy; otherwise updateGolds would add up
    // the girl's old gold. A girl who is not in the list is not added.
    if (response->HaremList())
        for (auto& girl : *response->HaremList())
            if (girl && girl->HaremID() == value->HaremID()) girl = value;
    if (HouGongGirl* slot = slotOf(value->HaremID())) slot->setResponse(value);
    updateGolds();
}

void HouGongViewScript::setOperateResponse(std::shared_ptr<messages::HaremOperateResponse> value) { operate(value); }

void HouGongViewScript::setOperateListResponse(std::shared_ptr<messages::HaremOperateListResponse> value) {
    if (!value || !value->MessageList()) return;
    for (const auto& result : *value->MessageList()) operate(result);
}

void HouGongViewScript::operate(const std::shared_ptr<messages::HaremOperateResponse>& result) {
    if (!result) return;
    if (HouGongGirl* slot = slotOf(result->HaremID())) slot->setOperate(result);
}

// Returns null for an id that no filled slot holds, which callers take as nothing to draw.
HouGongGirl* HouGongViewScript::slotOf(std::int32_t haremId) const {
    for (const auto& g : girls)
        if (g && g->Response() && g->Response()->HaremID() == haremId) return g.get();
    return nullptr;
}

void HouGongViewScript::updateGolds() {
    if (!response || !labelGolds) return;
    labelGolds->setText(platform::lang::formatComposite(ConstDict::Instance().Get(kGoldTextId),
                                                        {std::to_string(rules::haremTotalGold(*response))}));
}

void HouGongViewScript::OnHouGongs() { com::varn::io::RequestFactory::SendHaremRequest(kTouchAll, 0); }

void HouGongViewScript::OnBack() {
    SceneViewer::OnBack();
    if (auto* sm = SceneManager::Instance()) sm->BackScene();
}

}  // namespace com::varn::generals
