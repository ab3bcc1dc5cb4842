/*
 * Draws a general's list card and carries it through selection, dragging and dropping. Init
 * chooses between two forms: a figure card only loads a 3D figure, while a face card fills its
 * labels, portrait, flag and stars, with the bag entry's look laid over them last. A drag on the
 * formation screen swaps the face for the figure, and Back swaps it again, so beginDrag and Back
 * have to stay mirror images. Choices and swaps leave the card as messages to eventReceiver, and
 * the chosen id is also kept in GameCache. The portrait is held by name through Utils, so iconName
 * must match what was requested until it is released.
 */
#include "game/GeneralListItemViewScript.h"

#include "battle/actors/ScreenFigure.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "protocol/battle/MotionSkill.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/targets/ItemsTargets.h"

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "game/GeneralWidgets.h"
#include "game/GeneralsListScript.h"
#include "net/RequestFactory.h"
#include "protocol/generals/StarStone.h"
#include "startup/ComponentPrefabManager.h"
#include "platform/core/Log.h"
#include "platform/render/Atlas.h"
#include "platform/render/Image.h"
#include "platform/lang/Text.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

using com::oru::ai::AIOrder;

namespace {

using com::varn::manager::setActive;

using com::varn::data::cache::GameCache;
using com::varn::manager::Utils;

// Cells 0-8 are the 3x3 grid of the formation; 9-11 the assist cells; anything above none.
constexpr std::uint8_t kGeneralListItemViewScriptGridCells = 9;
// What a portrait without art says when the name label beside it names the general.
constexpr const char* kPortraitCaption = "头像";

std::string levelText(std::int16_t level) {
    return platform::lang::formatComposite(com::oru::data::ConstDict::Instance().Get(GeneralListItemViewScript::kLevelTextId),
                                           {std::to_string(level)});
}

}  // namespace

// The base class is set up first. The box's handler holds a component reference, so a change
// reported after the card is gone does nothing.
void GeneralListItemViewScript::awake() {
    DraggableItem::awake();
    if (auto* box = checkBox())
        box->onStateChange = [h = platform::ComponentRef<GeneralListItemViewScript>(this)](bool checked) {
            if (auto* card = h.get()) card->onCheck(checked);
        };
}


void GeneralListItemViewScript::onEnable() {
    // A card shown again shows its portrait again.
    if (!isOrder && spriteIcon && !iconName.empty()) showSharedPortrait();
    // Registration follows visibility: a card given the flag while hidden is registered here, once
    // it is shown.
    if (isActivateGeneralRoot) robot::RobotScript::instance().regist(this, false);
}

// Gives back the portrait held under iconName and leaves the robot list. Unregistering does not
// depend on the flag, so a card is taken off the list whichever way it got there.
void GeneralListItemViewScript::onDestroy() {
    if (!iconName.empty()) Utils::DelGeneralSpriteIcon(&iconName);
    robot::RobotScript::instance().unregist(this);
}

// A hidden card only stores the flag, and onEnable registers it later. Clearing the flag
// unregisters at once, shown or not.
void GeneralListItemViewScript::setIsActivateGeneralRoot(bool value) {
    isActivateGeneralRoot = value;
    if (!value) robot::RobotScript::instance().unregist(this);
    else if (node().activeInHierarchy()) robot::RobotScript::instance().regist(this, false);
}

// talkObj is shared by all cards, so while one bubble exists a request on another card is dropped.
// The reference is stored as soon as the bubble is made, and a failed load leaves it empty so that
// the next event can try again.
void GeneralListItemViewScript::UpdateGeneral(robot::RobotOperationType type, std::int32_t generalId) {
    if (GeneralTalk::talkObj.get()) return;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kTalkTemplate);
    auto* bubble = tmpl ? Utils::getInst<GeneralTalk>(tmpl, &node()) : nullptr;
    if (!bubble) return;
    GeneralTalk::talkObj = bubble->node().ref();
    bubble->setTalkInfo(robot::RobotScript::instance().GeneralTalkByEvent(type, generalId).value_or(""));
}

platform::ui::UICheckbox* GeneralListItemViewScript::checkBox() const {
    return node().getComponent<platform::ui::UICheckbox>();
}

GeneralsListScript* GeneralListItemViewScript::generalList() const { return m_generalList.get(); }

void GeneralListItemViewScript::setGeneralList(GeneralsListScript* list) {
    m_generalList = platform::ComponentRef<GeneralsListScript>(list);
}

// Unlike the compact card, this one redraws at once without a flip, even for the same general.
void GeneralListItemViewScript::setResponse(GeneralPtr value) {
    response = std::move(value);
    Init();
}

std::int32_t GeneralListItemViewScript::getRobotGeneralId() const { return response ? response->General_id() : 0; }

void GeneralListItemViewScript::setName(const std::string& name) {
    if (!labelName) return;
    labelName->markup = false;
    labelName->setText(name);
}

// Swaps the held portrait: the old name is released first, then the new one is stored and
// requested. From "11" to "12" releases "11" and requests "12"; from "11" to "11" releases nothing
// and only shows the shared portrait again. An empty name releases the old portrait and stops
// there, leaving the sprite alone.
void GeneralListItemViewScript::setIconName(const std::string& name) {
    if (!iconName.empty() && iconName != name) Utils::DelGeneralSpriteIcon(&iconName);
    const bool fresh = iconName != name;
    iconName = name;
    if (!spriteIcon || name.empty()) return;
    if (fresh && Utils::ChangeGeneralSpriteIconOld(*spriteIcon, name)) return;
    if (!fresh) showSharedPortrait();
    // Reached when the first request did not succeed or the same portrait was shown again; it
    // gives the sprite a name only if it has none.
    if (spriteIcon->spriteName.empty()) spriteIcon->setSpriteName(name);
}

// The shared portrait of `iconName`; a general whose picture is missing keeps the card's
// placeholder, which names him, rather than an empty picture that draws nothing.
void GeneralListItemViewScript::showSharedPortrait() {
    // Callers test spriteIcon first, because it is dereferenced here without a check.
    Utils::ChangeGeneralSpriteIcon(*spriteIcon, iconName);
    const auto atlas = spriteIcon->atlasObject();
    // An atlas whose image is missing or empty is taken off, so the caption can appear. beginDrag
    // looks for exactly this state and tries the portrait once more.
    if (atlas && (!atlas->image() || atlas->image()->empty())) spriteIcon->setAtlas(nullptr);
}

// Needs both the flag and a record; in any other case the label is hidden and its old text stays
// behind it.
void GeneralListItemViewScript::drawLevel() {
    if (!labelLv) return;
    if (isActivateLv && response) {
        platform::Log::debug("DEBUG:::>>>Init LabelLv");
        labelLv->setText(levelText(response->Level()));
        setActive(labelLv.get(), true);
    } else {
        setActive(labelLv.get(), false);
    }
}

// The stars hang under offsetUI when the template has one and directly under the card otherwise.
// The result may be null, so callers test it.
platform::Node* GeneralListItemViewScript::generalStarChild() const {
    platform::Node* base = offsetUI ? offsetUI.get() : &node();
    return base->findChild("GeneralStar");
}

// A figure card returns before any label is touched, which is why the setters below also stop
// early on isOrder. On a face card the bag part comes last, since it overrides the icon, name,
// level and stars set above it.
void GeneralListItemViewScript::Init() {
    if (isOrder) {  // figure cards carry no face
        if (response) loadRole();
        return;
    }
    if (response) {
        const auto& g = *response;
        setName(g.Name().value_or(""));
        setActive(labelName.get(), isActivateName);
        if (labelName) labelName->setColor(com::varn::manager::Color_::GetTraitColor(g.General_type()));
        if (spriteBackground) {
            // The type indexes kFrames, so it is checked against the size first. A type outside
            // the table keeps the frame already shown and logs a warning.
            if (g.General_type() < kFrames.size())
                spriteBackground->setSpriteName(kFrames[g.General_type()]);
            else
                platform::Log::warning("general card: no frame for general type " + std::to_string(g.General_type()));
        }
        setIconName(std::to_string(g.Icon()));
        // Without art the portrait says whose it is, or, with the name label beside it, what it is.
        if (spriteIcon) spriteIcon->setCaption(labelName && isActivateName ? kPortraitCaption : g.Name().value_or(""));
        drawLevel();
        // The flag marks a general placed on the formation: cell 8 shows it, cell 9 does not.
        setActive(spriteFlag.get(), g.Cell() < kGeneralListItemViewScriptGridCells);
        if (labelSpecialty) {
            platform::Node* badge = labelSpecialty->node().parent();
            const std::string specialty = g.Specialty().value_or("");
            // An empty specialty hides the badge. Otherwise isActivateSpecialty decides, except
            // for a grid card with showSpecialty set, whose badge is left as it is: a general in
            // cell 3 with that flag takes neither branch, and setShowSpecialty governs the badge.
            if (badge) {
                if (specialty.empty())
                    badge->setActive(false);
                else if (g.Cell() >= kGeneralListItemViewScriptGridCells || !showSpecialty)
                    badge->setActive(isActivateSpecialty);
            }
            labelSpecialty->markup = false;
            labelSpecialty->setText(specialty);
        }
        // With 3 stars and 5 sprites, sprites 0 to 2 are lit and 3 and 4 are hidden. The level is
        // widened to a signed 64-bit value so that the comparison with the index is not
        // mixed-sign.
        const std::int64_t stars = g.Star_lvl();
        for (std::size_t i = 0; i < spriteGeneralStar.size(); ++i)
            setActive(spriteGeneralStar[i].get(), static_cast<std::int64_t>(i) < stars);
        if (stars > 0 && !spriteGeneralStar.empty() && spriteGeneralStar[0])
            if (platform::Node* row = spriteGeneralStar[0]->node().parent()) {
                const platform::Vec3 p = row->localPosition();
                const auto count = static_cast<float>(stars);
                // Keeps the lit stars centred by moving the row left half a star width for each
                // star after the first: one star sits at kOneStarX, three sit one full width to
                // its left. The position is worked out from the constant and not from the current
                // x, so repeated drawing does not make the row drift.
                row->setLocalPosition({kOneStarX - (count * kStarWidth - kStarWidth) / 2, p.y, p.z});
            }
    }
    // The stars are switched on for each face card and off again below for the bag entry, so a
    // card that stops being the bag gets them back.
    if (platform::Node* star = generalStarChild()) star->setActive(true);
    if (isBag) {
        setIconName(kBagIcon);
        if (spriteIcon) spriteIcon->setCaption("");
        setActive(spriteFlag.get(), false);
        setName(com::oru::data::ConstDict::Instance().Get(kBagNameTextId));
        setActive(labelName.get(), true);
        setActive(labelLv.get(), false);
        node().setName(kBagObjectName);
        if (platform::Node* star = generalStarChild()) star->setActive(false);
    }
}

// Switches the name, the level and the name background together, and without a record all three
// are hidden. The portrait's caption changes with it, because the portrait has to name the general
// when the label does not.
void GeneralListItemViewScript::setIsActivateName(bool value) {
    isActivateName = value;
    if (isOrder) return;
    const bool on = value && response;
    setActive(labelName.get(), on);
    setActive(labelLv.get(), on);
    setActive(spriteNameBackground.get(), on);
    if (!response) return;
    setName(response->Name().value_or(""));
    // Without art and without its name label, the portrait says whose it is.
    if (spriteIcon && !isBag) spriteIcon->setCaption(labelName && value ? kPortraitCaption : response->Name().value_or(""));
    if (labelLv) labelLv->setText(std::to_string(response->Level()));
    if (labelName) labelName->setColor(com::varn::manager::Color_::GetTraitColor(response->General_type()));
}

void GeneralListItemViewScript::setIsActivateLv(bool value) {
    isActivateLv = value;
    if (isOrder || !labelLv) return;
    if (value && response) {
        labelLv->setText(levelText(response->Level()));
        setActive(labelLv.get(), true);
    } else {
        setActive(labelLv.get(), false);
    }
}

// Only switching off acts at once. Switching on is stored and takes effect when Init or
// setShowSpecialty next decides about the badge.
void GeneralListItemViewScript::setIsActivateSpecialty(bool value) {
    isActivateSpecialty = value;
    if (isOrder || value || !labelSpecialty) return;
    if (platform::Node* badge = labelSpecialty->node().parent()) badge->setActive(false);
}

// A general in cell 4 has the badge hidden when value is true, while one in cell 10 follows
// isActivateSpecialty either way. A general without a specialty keeps the badge state that Init
// gave it.
void GeneralListItemViewScript::setShowSpecialty(bool value) {
    showSpecialty = value;
    if (isOrder || !labelSpecialty || !response) return;
    platform::Node* badge = labelSpecialty->node().parent();
    if (!badge) return;
    if (response->Cell() < kGeneralListItemViewScriptGridCells && value)
        badge->setActive(false);
    else if (!response->Specialty().value_or("").empty())
        badge->setActive(isActivateSpecialty);
}

// Visibility and picture are separate steps: showSpecialty turns the flag on even when the index
// is out of range or the general is not on the grid, and in those cases the old picture stays.
// makePixelPerfect comes after the new sprite name because the size depends on the sprite chosen.
void GeneralListItemViewScript::SetFlag(int index) {
    if (isOrder || !spriteFlag) return;
    if (showSpecialty) setActive(spriteFlag.get(), true);
    if (!response || response->Cell() >= kGeneralListItemViewScriptGridCells) return;
    if (index < 0 || index >= static_cast<int>(kFlags.size())) return;
    spriteFlag->setSpriteName(kFlags[static_cast<std::size_t>(index)]);
    spriteFlag->makePixelPerfect();
}

void GeneralListItemViewScript::SetFlagVisiable(bool visible) {
    if (!isOrder) setActive(spriteFlag.get(), visible);
}

// Reacts only to a box being checked. The cached id is written before the message goes out, so the
// receiver can already read it; the bag entry writes 0 and sends no argument. A card with neither
// a record nor the bag flag reports nothing.
void GeneralListItemViewScript::onCheck(bool checked) {
    if (!checked) return;
    platform::Node* receiver = eventReceiver.get();
    if (!receiver) return;
    if (isBag) {
        GameCache::upgradeGeneralId = 0;
        receiver->sendMessage(functionName);
        return;
    }
    if (!response) return;
    GameCache::upgradeGeneralId = response->General_id();
    receiver->sendMessage(functionName, platform::Arg(response));
}

// A portrait without an atlas gets another try before the drag starts. The figure replaces the
// face only for a list on the formation screen; elsewhere the face itself is dragged.
void GeneralListItemViewScript::beginDrag() {
    if (!isOrder && spriteIcon && !spriteIcon->atlasObject() && !iconName.empty()) showSharedPortrait();
    // On the formation screen a dragged card shows the general's figure instead of the face.
    GeneralsListScript* list = generalList();
    if (!isOrder && list && list->sceneId == screens::kMatrix) {
        if (offsetUI) offsetUI->setActive(false);
        loadRole();
    }
}

// The screen is looked up once and kept as a reference, then searched for again if that node is
// gone. A hidden screen counts as none, so drag messages reach it only while it is showing.
platform::Node* GeneralListItemViewScript::formationScreen() {
    if (!m_formation.get())
        if (auto* sm = com::varn::manager::SceneManager::Live())
            if (auto* screen = sm->getSceneViewer(screens::kMatrix)) m_formation = screen->node().ref();
    platform::Node* screen = m_formation.get();
    return screen && screen->activeInHierarchy() ? screen : nullptr;
}

void GeneralListItemViewScript::onDragMove() {
    if (platform::Node* screen = formationScreen()) screen->sendMessage("OnCardDragMove", platform::Arg(this));
}

// The card goes back under the grid before reposition runs, because the grid can only lay out
// cards that are its children. Without a list or grid, Back alone returns it.
void GeneralListItemViewScript::Drop() {
    // Whatever lies below decides what the drop means; the card itself always goes home.
    Back();
    if (GeneralsListScript* list = generalList())
        if (platform::ui::Grid* g = list->grid.get()) {
            node().setParent(&g->node(), false);
            g->reposition();
        }
}

// Undoes beginDrag: the formation screen drops its highlight, the figure is hidden and the face
// returns. The figure is kept, so the next drag can show it again without loading. A figure card
// stops before that part, as the figure is all it shows.
void GeneralListItemViewScript::Back() {
    DraggableItem::Back();
    if (platform::Node* screen = formationScreen()) screen->sendMessage("ResetHightLight");
    if (isOrder) return;
    if (AIOrder* figure = order()) figure->node().setActive(false);
    if (offsetUI) offsetUI->setActive(true);
}

AIOrder* GeneralListItemViewScript::order() const { return static_cast<AIOrder*>(m_order.get()); }

// Ends in one of three ways: a figure of the same general is shown again, a figure of another
// general is replaced, or a missing one is loaded under transGeneral. isPressScale is set even
// when there is no record.
void GeneralListItemViewScript::loadRole() {
    isPressScale = true;
    if (!response) return;
    // Clearing the handle after the figure is destroyed matters, because the test that follows
    // would otherwise take the old figure for a usable one.
    if (AIOrder* figure = order();
        figure && !com::oru::ai::screen_figure::standsFor(*figure, response->General_id())) {
        figure->node().setActive(false);
        figure->node().destroyNow();
        m_order = {};
    }
    if (AIOrder* figure = order()) {
        figure->node().setActive(true);
        return;
    }
    platform::Node* parent = transGeneral.get();
    if (!parent) return;
    const platform::ComponentRef<GeneralListItemViewScript> self(this);
    // The handler reaches the card through a component reference, since loading may finish after
    // the card has been destroyed.
    m_order = com::oru::ai::screen_figure::load(response->Image(), parent, response->Chartlet_index(),
                                                [self](AIOrder* loaded) {
                                                    if (auto* card = self.get()) card->OnLoadRole(loaded);
                                                });
}

// A figure that arrives after the record was cleared is still put into the idle state, but without
// buffs. With a record, a missing buff list is passed as no value and not as an empty list.
void GeneralListItemViewScript::OnLoadRole(AIOrder* loaded) {
    if (!loaded) return;
    if (!response) {
        loaded->Active(static_cast<com::oru::message::BehaviorState>(kIdleInCity));
        return;
    }
    com::oru::ai::screen_figure::idleInCity(*loaded, response->General_id());
    std::optional<std::vector<std::int32_t>> buffs;
    if (const auto& list = response->Equipment_buff()) buffs = *list;
    com::oru::ai::screen_figure::wear(*loaded, buffs, kFigureBufferRenderQueue, false);
}

// Tries the dropped node as a star stone, then as a wearable item, then as another card, and the
// first match decides. The first two go back to their place whether or not anything was sent.
void GeneralListItemViewScript::OnDrop(platform::Node* dropped) {
    if (!dropped) return;
    // A star stone dropped on the card goes on its general: the card is chosen and the equip
    // asked for; the stone returns to its place and the answer redraws it where it went.
    if (auto* stone = dropped->getComponent<com::varn::manager::targets::IStarStoneItem>()) {
        const auto& detail = stone->StarDetail();
        // Both the stone's detail and a general on this card are needed before the box is set and
        // the request sent.
        if (response && detail) {
            if (auto* box = checkBox()) box->Set(true, true);
            com::varn::io::RequestFactory::SendPlayerStarBagRequest(kEquipStar, detail->Star_id(), detail->Star_id(),
                                                                   response->General_id(), 0, 0, 0, false, false, 0);
        }
        stone->returnToPlace();
        return;
    }
    // A bag item dropped on the card goes on its general; the card is chosen when it went.
    if (auto* item = dropped->getComponent<com::varn::manager::targets::IWearableItem>()) {
        // wearOn is called only when the card has a general, and its result is saved before the
        // item returns to its cell. The card is selected only if the item was accepted.
        const bool worn = response && item->wearOn(*response);
        item->returnToCell();
        if (worn)
            if (auto* box = checkBox()) box->Set(true, true);
        return;
    }
    auto* card = dropped->getComponent<GeneralListItemViewScript>();
    if (!card) return;
    GeneralsListScript* list = generalList();
    // A card without a receiver takes the list's parent screen and keeps it, so later selections
    // on this card report there as well.
    if (!eventReceiver && list)
        if (auto* screen = list->ParentViewer()) eventReceiver = platform::NodeRef(&screen->node());
    if (platform::Node* receiver = eventReceiver.get()) {
        // Order matters to the receiver: the dragged card comes first and the card it landed on
        // second. Both are references, so the receiver has to test them before use.
        auto pair = std::make_shared<GeneralCardPair>(GeneralCardPair{platform::ComponentRef<GeneralListItemViewScript>(card),
                                                                      platform::ComponentRef<GeneralListItemViewScript>(this)});
        receiver->sendMessage("ReplaceGeneral", platform::Arg(pair));
    }
    // The grid is laid out again even when there was no receiver to take the swap, so the dragged
    // card does not stay out of line.
    if (list && list->grid) list->grid->reposition();
}

}  // namespace com::varn::generals
