/*
 * Choosing a general stores him, asks the server for his title data and fills the current-title
 * panel at once, while the next title and the progress bar wait for the answer. Answers arrive in
 * setResponse, which keeps the latest one per general: type 0 redraws the next title and the
 * progress, type 1 raises a guide step and redraws both titles. drawProgress leaves the specialty
 * value and its target in two members, and OnOperation compares them before it sends a conferral.
 * Changes to the chosen general in the cache come in through UpdateItem and redraw the
 * current-title panel.
 */
#include "generals/InvestitureView.h"

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/guide/GuideManager.h"
#include "generals/CultureView.h"
#include "generals/MiJiView.h"
#include "platform/lang/Text.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/Inheritance.h"
#include "net/RequestFactory.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/generals/RosterRules.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setPlayerText;

namespace cache = com::varn::data::cache;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

using com::oru::data::constText;

// Turns either kind of attribute value into label text: a string passes through unchanged, a
// number such as 7 becomes "7".
std::string asText(const cache::general::GeneralAttributeValue& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            // The choice has to be made at compile time, because std::to_string has no overload
            // for a string and a plain if would not compile.
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>)
                return x;
            else
                return std::to_string(x);
        },
        v);
}

// Rewinds before playing, so a tween that has already run to its end is shown again from its
// start.
void replayTween(platform::tween::Tweener* tween) {
    if (!tween) return;
    tween->resetToBeginning();
    tween->playForward();
}

}  // namespace

// ---- a title ----

void InvestitureGeneralItemScript::awake() { tweenAlpha = node().getComponent<platform::tween::TweenAlpha>(); }

void InvestitureGeneralItemScript::showGeneral(const messages::GeneralResponse& general) {
    setPlayerText(labelGeneralName.get(), general.Name().value_or(""));
    setPlayerText(labelGeneralLv.get(),
        platform::lang::formatComposite(constText(kLevelTextId), {std::to_string(general.Level())}));
}

// tempGeneralIcon remembers which icon this title holds, so that it can be released later. The old
// one is released only when the name changes; showing the same portrait again keeps it.
void InvestitureGeneralItemScript::showIcon(const std::string& name) {
    if (!tempGeneralIcon.empty() && tempGeneralIcon != name) Utils::DelGeneralSpriteIcon(&tempGeneralIcon);
    tempGeneralIcon = name;
    if (platform::ui::Sprite* icon = spriteNextIcon.get()) {
        // The bare name is written only when the icon change reports failure and the sprite has no
        // name yet; a sprite that already shows something keeps it.
        if (!Utils::ChangeGeneralSpriteIcon(*icon, name) && icon->spriteName.empty()) icon->setSpriteName(name);
    }
}

void InvestitureGeneralItemScript::replay() { replayTween(tweenAlpha.get()); }

void InvestitureGeneralItemScript::setCurrentGeneralInfomation(const GeneralPtr& general) {
    if (!general) return;
    showGeneral(*general);
    // The title is looked up as an attribute of the general. When there is none the label is
    // emptied, so the title of a previously shown general does not linger.
    const auto title = cache::general::GeneralManager::instance().GetGeneralAttributeByAttributeId(
        *general, cache::general::GeneralAttributeType::investitureName);
    setPlayerText(labelInvestiture.get(), title ? asText(*title) : std::string());
    showIcon(std::to_string(general->Icon()));
    replay();
}

// Name and level come from the general, title and icon from the server's answer, so both must be
// present or the panel stays as it was.
void InvestitureGeneralItemScript::SetGeneralInfo(const GeneralPtr& general, ResponsePtr response) {
    if (!general || !response) return;
    showGeneral(*general);
    setPlayerText(labelInvestiture.get(), response->Next_name().value_or(""));
    showIcon(std::to_string(response->Next_icon()));
    // Moved last, because the pointer is empty afterwards and the title and icon above are read
    // through it.
    iResponse = std::move(response);
    replay();
}

void InvestitureGeneralItemScript::onDestroy() {
    // Releases the icon still held when the title goes away; the test skips a title that never
    // showed one.
    if (!tempGeneralIcon.empty()) Utils::DelGeneralSpriteIcon(&tempGeneralIcon);
    tempGeneralIcon.clear();
}

// ---- the screen ----

float InvestitureViewSript::share(std::int32_t value, std::int32_t target) {
    // The first test also keeps a zero target out of the division. With a target of 120, a value
    // of 30 gives 0.25 and 150 is capped at 1.
    if (target < 1 || value <= 0) return 0;
    return value >= target ? 1.0f : static_cast<float>(static_cast<double>(value) / target);
}

void InvestitureViewSript::_OnStart() {
    // The saved function id acts as a one-time signal to point at the manuals button. It is
    // cleared before the highlight is attempted, so a later opening does not repeat it. The time
    // is masked to its low 24 bits, which keeps the highlight's id non-negative and within an int.
    if (cache::GameCache::Save_Function_Id != screens::kMiJiView) return;
    cache::GameCache::Save_Function_Id = 0;
    auto* sm = SceneManager::Instance();
    if (sm && buttonToMi)
        sm->createHighLight(static_cast<int>(Utils::getCurrentTime() & 0xFFFFFF), buttonToMi.get(), 2, 0,
                            kHighLightSeconds);
}

void InvestitureViewSript::OnActivateGeneral(GeneralPtr general) {
    if (!general) return;
    m_currentGeneral = std::move(general);
    com::varn::io::RequestFactory::sendInvestitureRequest(0, m_currentGeneral->General_id());
    if (auto* title = currentInvestiture.get()) title->setCurrentGeneralInfomation(m_currentGeneral);
}

void InvestitureViewSript::setResponse(ResponsePtr value) {
    if (!value) return;
    iResponse = value;
    // A new portrait for the general means the title of the kept answer took effect: the cached
    // general takes that answer's portrait.
    auto kept = lInvestiture.find(value->General_id());
    // This comparison must run before the new answer replaces the kept one below. If the kept
    // answer offered portrait 12 and the new one offers 13, the general is given 12. The first
    // answer for a general has nothing to compare with and changes no portrait.
    if (kept != lInvestiture.end() && kept->second->Next_icon() != value->Next_icon()) {
        auto& generals = cache::general::GeneralManager::instance();
        if (auto general = generals.GetGeneralById(value->General_id())) {
            general->setIcon(kept->second->Next_icon());
            generals.UpdateGeneral(general);
        }
    }
    lInvestiture[value->General_id()] = value;
    switch (value->Type()) {
    case 1:
        com::varn::manager::guide::GuideManager::instance().activeGuideFromOutside(
            static_cast<std::int32_t>(protocol::rules::generals::investitureGuideHook(value->General_id())), &node(),
            "OnShowResult");
        if (auto* title = currentInvestiture.get()) title->setCurrentGeneralInfomation(m_currentGeneral);
        if (auto* title = nextInvestiture.get()) title->SetGeneralInfo(m_currentGeneral, value);
        break;
    case 0:
        if (auto* title = nextInvestiture.get()) title->SetGeneralInfo(m_currentGeneral, value);
        replayTween(tweenInvestiture.get());
        drawProgress(*value);
        break;
    default: break;
    }
}

void InvestitureViewSript::drawProgress(const messages::InvestitureResponse& response) {
    // An answer can arrive after the player has moved on. If he picked general 7 and then 9, the
    // late answer for 7 must not set 7's target against 9's attribute.
    if (!m_currentGeneral || m_currentGeneral->General_id() != response.General_id()) return;
    if (auto value = protocol::rules::generals::specialtyAttribute(*m_currentGeneral)) {
        m_attributeData = *value;
        const std::uint8_t specialty = m_currentGeneral->Specialty_type();
        // Specialty 0 is labelled as power, 1 as skill, and every other value as magic.
        setPlayerText(labelAttributeYou.get(), constText(specialty == 0 ? kPowerTextId : specialty == 1 ? kSkillTextId : kMagicTextId));
    }
    m_targetValue = response.Target_value();
    if (auto* bar = sliderGeneralAttribute.get()) bar->setValue(share(m_attributeData, m_targetValue));
    setPlayerText(labelGeneralAttribute.get(), platform::lang::formatComposite(
                                         constText(kValueTextId), {std::to_string(m_attributeData), std::to_string(m_targetValue)}));
    // A target of 0 counts as not reached, although any value would pass the plain comparison.
    // With a target of 80, a value of 80 already switches the background.
    const bool reached = m_targetValue != 0 && m_attributeData >= m_targetValue;
    if (auto* background = spriteButtonBackground.get()) background->setSpriteName(reached ? kCanConfer : kCannotConfer);
}

// Key 1 sends the conferral and draws nothing itself; the titles change when the answer reaches
// setResponse. Keys 2 and 3 open another screen and hand it the chosen general, which is skipped
// if the screen could not be loaded.
void InvestitureViewSript::OnOperation(int key) {
    if (!m_currentGeneral) return;
    auto* sm = SceneManager::Instance();
    switch (key) {
    case 1:
        if (m_attributeData >= m_targetValue) com::varn::io::RequestFactory::sendInvestitureRequest(1, m_currentGeneral->General_id());
        break;
    case 2:
        if (auto* manuals = sm ? sm->loadScene<MJViewScript>(screens::kMiJiView) : nullptr)
            manuals->setResponse(m_currentGeneral);
        break;
    case 3:
        if (auto* culture = sm ? sm->loadScene<CultureViewScript>(screens::kCulture) : nullptr)
            culture->OnActivateGeneral(m_currentGeneral);
        break;
    default: break;
    }
}

void InvestitureViewSript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    // The null test stands before the item's type is read, and that type is what makes the
    // unchecked cast below valid. Keep this order.
    if (type != cache::UpdateType::Update || !m_currentGeneral || !item ||
        item->GetUpdateItemType() != cache::UpdateItemType::General)
        return;
    const auto& record = static_cast<const cache::general::GeneralItem&>(*item).Response;
    if (!record || record->General_id() != m_currentGeneral->General_id()) return;
    if (auto* title = currentInvestiture.get()) title->setCurrentGeneralInfomation(record);
}

}  // namespace com::varn::generals
