/*
 * Draws the altar from each state the server sends and asks for upgrades. A state enters through
 * the screen's setResponse and goes to the image, whose Init draws it and passes it through
 * altarDelegate to the upgrade panel. The panel therefore changes together with the image, not
 * when the state arrives. The delegate is installed in _OnAwake, before _OnStart asks for the
 * first state.
 */
#include "generals/AdviserAltar.h"

#include "data/cache/PlayerManager.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/iTweenGroup.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/generals/ArmyUnits.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/generals/AdviserRules.h"

namespace com::varn::generals {

namespace rules = protocol::rules::generals;
using manager::SceneManager;
using manager::Utils;

namespace {

constexpr std::uint8_t kStateType = 0;
constexpr std::uint8_t kUpgradeType = 1;
constexpr std::int32_t kNoUpgrade = 0;
constexpr std::int32_t kFailed = 1;
constexpr std::int32_t kSucceeded = 2;
constexpr std::size_t kResourceName = 0;
constexpr std::size_t kResourceAmount = 1;
constexpr std::size_t kMaterial = 3;


platform::Color green() { return manager::Color_::GetColor(0, 255, 0); }
platform::Color red() { return manager::Color_::GetColor(255, 0, 0); }

platform::ui::Label* labelAt(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels, std::size_t i) {
    return i < labels.size() ? labels[i].get() : nullptr;
}

// Makes the effect of that id under the parent; nothing when the id names no effect or the
// template is missing.
platform::Node* makeEffect(std::int32_t effectId, platform::Node* parent) {
    const auto name = rules::altarEffectName(effectId);
    if (!name || !parent) return nullptr;
    auto tmpl = Utils::LoadResource(*name);
    return tmpl ? Utils::getInst(tmpl, parent) : nullptr;
}

}  // namespace

// ---- image panel -----------------------------------------------------------------------

void AltarImage::setResponse(std::shared_ptr<messages::ArmyUnitsResponse> value) {
    // A null state leaves the last one on show.
    if (!value) return;
    // The first state is drawn at once; a later one goes through the image's tween unless it is
    // one more result on the same level.
    const bool routinePath = response && (value->Efficiency_id() != response->Efficiency_id() ||
                                          response->Upgrade_status() == kNoUpgrade);
    isInit = !routinePath;
    // Replaced only now because the test above compares with the earlier state. If that was id 5
    // with status 1 and the new one is id 5 too, the new state is drawn at once; had the earlier
    // status been 0, the routine would run.
    response = std::move(value);
    if (!routinePath) {
        showResultEffects();
        Init();
        return;
    }
    startRoutine(routine());
}

void AltarImage::showResultEffects() {
    if (!response || response->Upgrade_status() == kNoUpgrade) return;
    // A failure gives 70039 + 1 = 70040; any other result gives 70039.
    makeEffect(kResultEffectBase + (response->Upgrade_status() == kFailed ? 1 : 0), tranUpgradeEffect.get());
    // A success adds a second effect beside the image.
    if (response->Upgrade_status() == kSucceeded && spriteImage)
        makeEffect(kSuccessEffect, spriteImage->node().parent());
}

// Lets the result effect play for half a second before the image changes; without a result it
// waits one frame. Init reads the stored response after the wait, so a newer state that came
// meanwhile is the one drawn.
platform::Routine AltarImage::routine() {
    if (response && response->Upgrade_status() != kNoUpgrade) {
        showResultEffects();
        co_await platform::wait::seconds(kResultWait);
    } else {
        co_await platform::wait::nextFrame();
    }
    auto* group = spriteImage ? spriteImage->node().getComponent<manager::ActiveTweenGroup>() : nullptr;
    // The tween group's end calls Init; an image without one shows the new state now.
    if (group)
        group->OnStart();
    else
        Init();
}

void AltarImage::Init() {
    if (!response) return;
    if (labelName) labelName->setText(response->Name().value_or(""));
    // The number takes the place of "&", so sAttribyte must keep that mark for the bonus to show.
    if (labelAttribute) labelAttribute->setText(Utils::replace(sAttribyte, "&", std::to_string(response->Att_range())));
    if (spriteImage) spriteImage->setSpriteName(std::to_string(response->Image_id()));
    // Called before the level test below, because luck and costs can change while the level stays
    // the same.
    if (altarDelegate) altarDelegate(response);
    // The level effect is rebuilt only when the id changes. The stored id starts at 0, so a first
    // state with id 0 makes no effect.
    if (response->Efficiency_id() == lastEfficiency_id) return;
    if (platform::Node* shown = objEffect.get()) {
        shown->setActive(false);
        shown->destroy();
    }
    // Cleared here so that no reference to the destroyed effect remains when the new level has
    // none.
    objEffect = {};
    lastEfficiency_id = response->Efficiency_id();
    if (platform::Node* made = makeEffect(lastEfficiency_id, spriteImage ? spriteImage->node().parent() : nullptr))
        objEffect = made->ref();
}

// ---- upgrade panel ---------------------------------------------------------------------

void AltarUpgrade::setResponse(std::shared_ptr<messages::ArmyUnitsResponse> value) {
    // Stored before Init, because CheckMoneyIsEnouch reads the member and does nothing without it.
    response = std::move(value);
    if (response) Init(*response);
}

// "Gold+" with the key ":" becomes "Gold:"; an empty text leaves only the key.
void AltarUpgrade::SetResourceText(platform::ui::Label& label, const std::string& text, const std::string& key) {
    // The names end in "+" (a UTF-8 single byte); the caption takes the key in its place.
    label.setText((text.empty() ? text : text.substr(0, text.size() - 1)) + key);
}

void AltarUpgrade::Init(const messages::ArmyUnitsResponse& altar) {
    if (auto* l = labelAt(labelResource, kResourceName)) {
        // The type counts from 1, so type 1 reads names[0]. A type outside the table empties the
        // label.
        const std::int32_t type = altar.Resourcetype_1();
        const auto& names = manager::Param::SOURCE_NAME;
        if (type >= 1 && static_cast<std::size_t>(type) <= names.size())
            SetResourceText(*l, names[static_cast<std::size_t>(type - 1)], ":");
        else
            l->setText("");
    }
    if (auto* l = labelAt(labelResource, kResourceAmount)) l->setText(std::to_string(altar.Num1()));
    if (auto* l = labelAt(labelResource, kMaterial)) {
        // Num comes first: Num 5 with Bag_material 3 reads "5/3".
        l->setText(std::to_string(altar.Num()) + "/" + std::to_string(altar.Bag_material()));
        l->setColor(rules::altarMaterialsSuffice(altar) ? green() : red());
    }
    if (labelLucky) labelLucky->setText(std::to_string(altar.Current_luck()) + "/" + std::to_string(altar.Max_luck()));
    if (sliderExp) sliderExp->setValue(static_cast<float>(rules::altarLuckFill(altar)));
    if (buttonUpgrade) {
        const auto button = rules::altarButton(altar.Status());
        // A status with no button entry leaves the button uncoloured and its caption empty.
        buttonUpgrade->setState(button && button->coloured);
        if (buttonUpgrade->labelButtonName) buttonUpgrade->labelButtonName->setText(button ? std::string(button->label) : "");
    }
    // The amount is coloured in a separate step, which can be repeated with a new money value
    // without redrawing the panel.
    CheckMoneyIsEnouch(data::cache::PropertyAsInt64(
        data::cache::PlayerManager::instance().GetProperty(data::cache::Property::money)));
}

void AltarUpgrade::CheckMoneyIsEnouch(std::int64_t money) {
    if (!response) return;
    // Exactly enough is green: at a cost of 500, money of 500 is green and 499 is red.
    if (auto* l = labelAt(labelResource, kResourceAmount)) l->setColor(money < response->Num1() ? red() : green());
}

// Changes nothing on screen; the result shows when the answer reaches the screen's setResponse.
void AltarUpgrade::OnUpgrade() { com::varn::io::RequestFactory::SendArmyAdviserRequest(kUpgradeType); }

// ---- screen ----------------------------------------------------------------------------

void AdviserAltarViewer::_OnAwake() {
    SceneViewer::_OnAwake();
    // The lambda holds a bare this, so the image must not call it once the screen is gone.
    if (altarImage) altarImage->altarDelegate = [this](std::shared_ptr<messages::ArmyUnitsResponse> altar) {
        UpdateAltarData(std::move(altar));
    };
}

void AdviserAltarViewer::_OnStart() {
    SceneViewer::_OnStart();
    com::varn::io::RequestFactory::SendArmyAdviserRequest(kStateType);
}

void AdviserAltarViewer::setResponse(std::shared_ptr<messages::ArmyUnitsResponse> value) {
    if (!value || !altarImage) return;
    altarImage->setResponse(std::move(value));
    // The value was moved into the image, so the state is read back from there.
    const auto& shown = altarImage->Response();
    const auto tip = shown ? rules::altarUpgradeTip(shown->Upgrade_status()) : std::nullopt;
    // A state that carries no result, such as the first answer, normally ends here without a
    // message.
    if (!tip) return;
    AddViewTip2(prefabBoxTips.empty() ? nullptr : Utils::LoadResource(prefabBoxTips), &node(), std::string(tip->text),
                tip->success ? green() : red());
}

void AdviserAltarViewer::UpdateAltarData(std::shared_ptr<messages::ArmyUnitsResponse> altar) {
    if (altarUpgrade) altarUpgrade->setResponse(std::move(altar));
}

void AdviserAltarViewer::OnResource() {
    SceneManager* sm = SceneManager::Live();
    if (!sm) return;
    // The manager is held in a local and nothing of this screen is touched after its removal.
    sm->RemoveScene(screens::kAdviserAltarViewer);
    sm->loadScene(screens::kAdviserAltarResourceViewer);
}

}  // namespace com::varn::generals
