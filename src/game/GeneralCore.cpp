/*
 * Draws the compact general cards from a general record and handles what a player does with them.
 * A new record enters through setResponse, which either draws at once through the virtual Init or
 * turns the portrait away first and calls Init at the half-turn. The attribute block extends Init
 * with its numbers and a figure that loads through a callback. The selectable row reports to its
 * parent node by message, writes the chosen id to the shared GameCache and turns dropped bag items
 * into server requests. Callbacks hold component references instead of raw pointers, because a
 * card may be gone when they run.
 */
#include "game/GeneralCore.h"

#include "battle/actors/AIOrder.h"
#include "battle/actors/ScreenFigure.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/targets/ItemsTargets.h"
#include "game/GeneralWidgets.h"
#include "game/PackageCells.h"
#include "net/RequestFactory.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setActive;

// Cells 0 to 8 count as placed: a general in cell 8 shows the flag, one in cell 9 does not.
constexpr std::uint8_t kGeneralCoreGridCells = 9;
constexpr std::int32_t kEquipmentType = 1;
// Operation codes for the package request: a record of type 1 is sent with 4, a record of another
// type with 6.
constexpr std::uint8_t kWear = 4;
constexpr std::uint8_t kUse = 6;
constexpr std::int16_t kNoNum = -1;

// Markup is switched off before the text is set, so square brackets in a general's name are drawn
// as characters and not read as colour codes.
void setText(platform::ui::Label* label, const std::string& text) {
    if (!label) return;
    label->markup = false;
    label->setText(text);
}

}  // namespace

// The prefix runs up to and including the first ']' in the current text. With "[71c800]Lv.3" and
// the new text "Lv.12", the bracket is at index 7, the first 8 characters are kept and the label
// reads "[71c800]Lv.12". Without a bracket the whole text is replaced.
void GeneralCore::setLabelValue(platform::ui::Label* label, const std::string& text) {
    if (!label) return;
    const std::size_t close = label->text.find(']');
    label->setText(close == std::string::npos ? text : label->text.substr(0, close + 1) + text);
}

void GeneralCore::setResponse(GeneralPtr value) {
    // The ids have to be compared before the move below overwrites the old record. A null on
    // either side counts as another general.
    const bool other = !response || !value || response->General_id() != value->General_id();
    response = std::move(value);
    // The first record is drawn without a flip, because isInit is still false and there is no
    // earlier face to turn away.
    if (isInit && IsFlopCard && other)
        UpdateGeneral();
    else
        Init();
}

// Starts the first half of the flip; OnRotation does the drawing and the second half. Without a
// tween the card is redrawn at once, so a template may omit the animation.
void GeneralCore::UpdateGeneral() {
    platform::tween::TweenRotation* tween = tweenGeneralIcon.get();
    if (!tween) {
        Init();
        return;
    }
    // The handler is set before the tween starts, so that the end of the forward run finds it.
    tween->onFinished = [h = platform::ComponentRef<GeneralCore>(this)](platform::tween::Tweener& t) {
        if (GeneralCore* me = h.get()) me->OnRotation(t);
    };
    tween->delay = 0;
    tween->playForward();
}

// Init is virtual, so a derived card redraws all its parts at the half-turn. The handler is
// cleared before the reverse run; left in place, the end of that run would call this method again
// and the card would keep turning.
void GeneralCore::OnRotation(platform::tween::Tweener& tween) {
    Init();
    tween.onFinished = nullptr;
    tween.playReverse();
}

// Draws the record first and the bag look second, so the bag entry's icon, name and hidden flag
// win when both are present. A null record leaves the drawn texts as they are and does not set
// isInit.
void GeneralCore::Init() {
    if (response) {
        const auto& g = *response;
        if (labelName) {
            setText(labelName.get(), g.Name().value_or(""));
            labelName->setColor(com::varn::manager::Color_::GetTraitColor(g.General_type()));
        }
        // Unlike the name, the level goes through setLabelValue, which keeps a colour code the
        // template put in the label.
        setLabelValue(labelLv.get(), "Lv." + std::to_string(g.Level()));
        if (spriteIcon) com::varn::manager::Utils::ChangeGeneralSpriteIcon(*spriteIcon, std::to_string(g.Icon()));
        setText(labelSpecialty.get(), g.Specialty().value_or(""));
        setActive(spriteFlag.get(), g.Cell() < kGeneralCoreGridCells);
        isInit = true;
    }
    if (isBag) {
        if (spriteIcon) com::varn::manager::Utils::ChangeGeneralSpriteIcon(*spriteIcon, kBagIcon);
        setActive(spriteFlag.get(), false);
        setText(labelName.get(), kBagName);
        setActive(labelName.get(), true);
        setActive(labelLv.get(), false);
        node().setName(kBagObjectName);
    }
}

// The box takes the parent as it is at this moment, so setMParnt has to be called first. Passing
// false only records the flag and leaves the box as it was.
void NewGeneralListItem::setIsCanSelection(bool value) {
    isCanSelection = value;
    if (!value || !boxSelectoion) return;
    boxSelectoion->setEnabled(true);
    boxSelectoion->radioButtonRoot = mParnt;
}

// The bag entry sends the message without an argument and caches id 0; a general's row sends
// itself. In both cases the message goes out before the cached id is changed, so a handler should
// take the general from the argument.
void NewGeneralListItem::OnSelection(bool checked) {
    platform::Node* parent = mParnt.get();
    if (!checked || !parent) return;
    if (isBag) {
        parent->sendMessage(functionName);
        com::varn::data::cache::GameCache::upgradeGeneralId = 0;
        return;
    }
    parent->sendMessage(functionName, platform::Arg(this));
    com::varn::data::cache::GameCache::upgradeGeneralId = response ? response->General_id() : 0;
}

std::int32_t NewGeneralListItem::getRobotGeneralId() const { return response ? response->General_id() : 0; }

// Only equipment is checked against the soldier type, and a refusal shows a message and sends
// nothing. The drop needs both a bag record and a general on this row.
void NewGeneralListItem::OnDrop(platform::Node* dropped) {
    auto* item = dropped ? dropped->getComponent<com::varn::manager::targets::IBagRecordItem>() : nullptr;
    const auto record = item ? item->bagRecord() : nullptr;
    if (!record || !response) return;
    const bool equipment = record->Type() == kEquipmentType;
    if (equipment && !com::varn::items::vocationAllows(*record, response->Soldiers_type())) {
        com::varn::manager::dialog::DialogManager::instance().OpenMessage(
            com::oru::data::ConstDict::Instance().Get(kWrongSoldierText));
        return;
    }
    com::varn::io::RequestFactory::GetPackageOperation(equipment ? kWear : kUse, response->General_id(),
                                                       record->InstanceID(), record->Index(), kNoNum);
}

// An event without a line for this general still makes a bubble, with empty text. The local z of
// -1 sets the bubble off from the row it hangs under.
void NewGeneralListItem::UpdateGeneral(com::varn::robot::RobotOperationType type, std::int32_t generalId) {
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kTalkTemplate);
    auto* bubble = tmpl ? com::varn::manager::Utils::getInst<GeneralTalk>(tmpl, &node()) : nullptr;
    if (!bubble) return;
    bubble->node().setLocalPosition({0, 0, -1});
    bubble->setTalkInfo(com::varn::robot::RobotScript::instance().GeneralTalkByEvent(type, generalId).value_or(""));
}

// The base part runs first and copes with a null record by itself. The button is hidden before the
// null test, so it is off even when no general is set. Missing property groups are shown as 0.
void NewGeneralAttribute::Init() {
    GeneralCore::Init();
    if (platform::Node* b = mBtnZhuanShu.get()) b->setActive(false);
    if (!response) return;
    const auto& g = *response;
    setLabelValue(labelBZ.get(), g.Category().value_or(""));
    if (labelBL) labelBL->setText(std::to_string(g.AdvProp() ? g.AdvProp()->MaxHp() : 0));
    setLabelValue(labelSkill.get(), g.TacticsName().value_or(""));
    const auto* base = g.BaseProp() ? g.BaseProp().get() : nullptr;
    if (labelWL) labelWL->setText(std::to_string(base ? base->Power() : 0));
    if (labelJJ) labelJJ->setText(std::to_string(base ? base->Skill() : 0));
    if (labelZM) labelZM->setText(std::to_string(base ? base->Magic() : 0));
    if (spriteAttributeYou) {
        // Only y moves; x and z stay as the template has them. Specialty type 2 gives -235 - 31 x
        // 2 = -297.
        const platform::Vec3 p = spriteAttributeYou->node().localPosition();
        spriteAttributeYou->node().setLocalPosition({p.x, kMarkerTop - kMarkerStep * g.Specialty_type(), p.z});
    }
    showFigure();
    // A need of less than one point (the top level) shows an empty bar.
    if (sliderExp)
        sliderExp->setValue(g.UpgradeNeedExp() < 1 ? 0.0f
                                                   : static_cast<float>(static_cast<double>(g.Exp()) /
                                                                        static_cast<double>(g.UpgradeNeedExp())));
}

// The cast relies on m_order being assigned only from screen_figure::load or cleared.
com::oru::ai::AIOrder* NewGeneralAttribute::order() const {
    return static_cast<com::oru::ai::AIOrder*>(m_order.get());
}

// Keeps a figure that already stands for this general, so a redraw does not load it again. A
// figure of another general is destroyed and its handle cleared, which lets the test after it fall
// through to loading.
void NewGeneralAttribute::showFigure() {
    platform::Node* stand = transGeneral.get();
    if (!stand || !response) return;
    stand->setLocalEulerAngles({0, 0, 0});
    if (auto* figure = order(); figure && !com::oru::ai::screen_figure::standsFor(*figure, response->General_id())) {
        figure->node().setActive(false);
        figure->node().destroyNow();
        m_order = {};
    }
    if (order()) return;
    const platform::ComponentRef<NewGeneralAttribute> self(this);
    m_order = com::oru::ai::screen_figure::load(response->Image(), stand, response->Chartlet_index(),
                                                [self](com::oru::ai::AIOrder* loaded) {
                                                    if (auto* block = self.get()) block->OnLoadRole(loaded);
                                                });
}

// The record is tested again because it may have been cleared while the figure was loading. A
// missing buff list is passed on as no value, which stays distinct from an empty list.
void NewGeneralAttribute::OnLoadRole(com::oru::ai::AIOrder* loaded) {
    if (!loaded || !response) return;
    com::oru::ai::screen_figure::idleInCity(*loaded, response->General_id());
    std::optional<std::vector<std::int32_t>> buffs;
    if (const auto& list = response->Equipment_buff()) buffs = *list;
    com::oru::ai::screen_figure::wear(*loaded, buffs, kFigureBufferRenderQueue, false);
}

}  // namespace com::varn::generals
