/*
 * Runs the screen on which one general's special equipment is unsealed and then strengthened,
 * beside the general's figure. A reply enters through setResponse, which picks one of three
 * layouts from the levels it carries: SetInfoUnCompound, SetInfoUpdate or SetInfoMost. The layouts
 * share SetDesc for the value lines, and those with a next level use fillSlot for the materials.
 * m_currentId ties the parts together: it decides whether the figure is rebuilt, whether a loaded
 * figure is accepted and whether a cache update concerns this screen. A card press redraws from a
 * kept reply or requests a new one.
 */
#include "items/ExclusiveEquipment.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "battle/actors/AIOrder.h"
#include "battle/actors/ScreenFigure.h"
#include "battle/actors/AIRole.h"
#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "framework/MyTool.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/Tip.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/GeneralListItemViewScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/render/Material.h"
#include "platform/ui/Controls.h"
#include "protocol/battle/RoleTemplate.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "protocol/items/SpecialEquipmentDetail.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::items {

namespace cache = data::cache;
using messages::SpecialEquipmentDetailResponse;
using DebrisMap = ::protocol::OrderedMap<std::int32_t, std::shared_ptr<messages::DebrisDetailResponse>>;

namespace {

using com::varn::manager::setActive;

// Button captions of the three layouts: unseal, strengthen, and already at the top level.
constexpr const char* kUnsealCaption = "解封";
constexpr const char* kUpgradeCaption = "强化";
constexpr const char* kTopCaption = "已顶级";
// Cost prefixes, with the amount appended: unsealing is priced in ingots, strengthening in copper
// coins.
constexpr const char* kIngots = "消耗元宝 : ";
constexpr const char* kCoins = "消耗铜钱 : ";
// {0} is the attribute's name and {1} its value. SetDesc cuts a line at its first '[', so a format
// must not use that character before the colour code.
constexpr const char* kWhiteLine = "{0} : [ffffff]{1}[-]";
constexpr const char* kGreenLine = "{0} : [7CFC00]{1}[-]";

// The combat values in the order their lines are drawn.
struct Attribute {
    const char* name;
    // A pointer to the getter, which lets SetDesc read all values of a level in one loop.
    std::int32_t (SpecialEquipmentDetailResponse::*value)() const;
};
// SetDesc skips values of 0 or less and fills at most kLines labels, so when a piece has more
// values than labels, the entries furthest down this table go undrawn.
constexpr Attribute kAttributes[] = {
    {"武力防御", &SpecialEquipmentDetailResponse::PhysicsDefense},
    {"技能防御", &SpecialEquipmentDetailResponse::SkillDefense},
    {"法术防御", &SpecialEquipmentDetailResponse::MagicDefense},
    {"武力攻击", &SpecialEquipmentDetailResponse::PhysicsAttack},
    {"技能攻击", &SpecialEquipmentDetailResponse::SkillAttack},
    {"法术攻击", &SpecialEquipmentDetailResponse::MagicAttack},
    {"生命", &SpecialEquipmentDetailResponse::AddHp},
    {"闪避", &SpecialEquipmentDetailResponse::EviteRate},
    {"暴击", &SpecialEquipmentDetailResponse::CriticalHitRate},
    {"格挡", &SpecialEquipmentDetailResponse::TurnBackRate},
    {"命中", &SpecialEquipmentDetailResponse::HitRate},
    {"韧性", &SpecialEquipmentDetailResponse::TenacityRate},
    {"破击", &SpecialEquipmentDetailResponse::DestroyRate},
    {"武力", &SpecialEquipmentDetailResponse::Power},
    {"战法", &SpecialEquipmentDetailResponse::Skill},
    {"法术", &SpecialEquipmentDetailResponse::Magic},
    {"士气", &SpecialEquipmentDetailResponse::AddDander},
};

platform::Color lineColor() { return manager::MyTool::GetColor(255, 208, 137, 255); }
platform::Color greyColor() { return manager::MyTool::GetColor(158, 158, 158, 255); }
platform::Color redColor() { return manager::MyTool::GetColor(255, 0, 0, 255); }
platform::Color greenColor() { return manager::MyTool::GetColor(0, 255, 0, 255); }

// Every run of digits becomes a single "0".
std::string zeroDigits(const std::string& line) {
    // "生命 : [ffffff]120[-]" becomes "生命 : [ffffff]0[-]". Digits inside a colour code collapse too,
    // so only lines in the white format, whose code has no digits, may come through here: [7CFC00]
    // would turn into [0CFC0].
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        // The attribute names are multi-byte text, and isdigit is undefined for a negative char,
        // hence the cast.
        if (std::isdigit(static_cast<unsigned char>(line[i]))) {
            out += '0';
            while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        } else {
            out += line[i++];
        }
    }
    return out;
}

// The name format of a quality; qualities past the four formats take the last one.
std::string qualityName(std::int32_t efficiencyId, const std::string& name) {
    // The clamp also covers qualities below 1: 0 takes the first format, 3 the third and 9 the
    // fourth.
    const std::size_t at = static_cast<std::size_t>(std::clamp(efficiencyId, 1, 4) - 1);
    return platform::lang::formatComposite(ExclusiveEquipment::colorStr[at], {name});
}

// The first entry of a material map, in the order received.
std::shared_ptr<messages::DebrisDetailResponse> firstOf(const std::shared_ptr<DebrisMap>& map) {
    // A missing map and an empty one both give null, which fillSlot counts as owning none of the
    // material.
    if (!map || map->empty()) return nullptr;
    return map->begin()->second;
}

}  // namespace

void ExclusiveEquipment::setResponse(PanelPtr value) {
    response = std::move(value);
    // At most one reply is kept at a time: the map is emptied here and refilled below if the list
    // holds the reply's general. A null reply empties it too and leaves the drawn panel alone.
    genralDic.clear();
    if (!response) return;
    const std::int32_t id = response->General_id();
    // After a card press, OnActivateGeneral has already set m_currentId and put up the figure, so
    // the reply it asked for skips this block.
    if (id != m_currentId) {
        m_currentId = id;
        currGeneral = cache::general::GeneralManager::instance().GetGeneralById(id);
        createRole();
    }
    // The bag has to be stored before a layout runs, because fillSlot counts the owned materials
    // from it.
    playerDebrisBagList = response->PlayerDebrisBag();
    // The list comes first so that the card checked for this general finds its reply kept.
    if (response->GeneralList() && !generalList) setGeneralList(response->GeneralList());
    if (generalList)
        for (const auto& g : *generalList)
            if (g && g->General_id() == id) {
                genralDic.emplace(id, response);
                break;
            }
    // The old tips go before the layout fills its slots, so that a slot the new level doesn't use
    // keeps no material from the last one.
    ClearEvent();

    const auto& current = response->CurrentSpecialEquipmentDetailResponse();
    const auto& next = response->NextSpecialEquipmentDetailResponse();
    // No current level means the piece is still sealed, both levels mean it can be strengthened,
    // and no next level means it is at the top.
    if (!current && next) {
        nextSpecialEquipmentDetailResponse = next;
        SetInfoUnCompound();
    } else if (current && next) {
        currentSpecialEquipmentDetailResponse = current;
        nextSpecialEquipmentDetailResponse = next;
        SetInfoUpdate();
    } else if (current) {
        currentSpecialEquipmentDetailResponse = current;
        SetInfoMost();
    }
}

void ExclusiveEquipment::setGeneralList(std::shared_ptr<std::vector<GeneralPtr>> value) {
    // The first list wins and later ones are ignored, so the cards are built only once.
    if (generalList || !value) return;
    generalList = std::move(value);
    if (!grid) return;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kCardTemplate);
    for (const auto& g : *generalList) {
        if (!g) continue;
        platform::Node* obj = tmpl ? manager::Utils::getInst(tmpl, &grid->node()) : nullptr;
        auto* card = obj ? obj->getComponentInChildren<generals::GeneralListItemViewScript>(true) : nullptr;
        if (!card) {
            platform::Log::warning("exclusive equipment: card template " + std::to_string(kCardTemplate) +
                                   " holds no general card");
            // An instance without a card component is removed again, or it would stay in the grid
            // as an empty cell.
            if (obj) obj->destroy();
            continue;
        }
        obj->setName("GeneralCard-" + std::to_string(g->General_id()));
        card->setSkipDragSelf(true);
        card->setEventReceiver(&node());
        card->setFunctionName("OnActivateGeneral");
        card->setResponse(g);
        // All cards name the grid as their radio root, which makes them one group; the card of the
        // general in the current reply starts checked.
        if (auto* box = card->checkBox()) {
            box->radioButtonRoot = platform::NodeRef(&grid->node());
            box->Set(response && g->General_id() == response->General_id(), false);
        }
        m_cards.push_back(obj->ref());
    }
    grid->reposition();
}

void ExclusiveEquipment::OnActivateGeneral(GeneralPtr general) {
    if (!general) return;
    const std::int32_t id = general->General_id();
    if (auto at = genralDic.find(id); at != genralDic.end()) {
        // setResponse clears genralDic, so the reply is copied out of its entry before the call.
        PanelPtr again = at->second;
        setResponse(std::move(again));
    } else {
        // Until the answer arrives the panel still shows the previous reply, while the figure
        // below changes at once.
        io::RequestFactory::SendSpecialEquipmentRequest(0, id, 0);
    }
    // This runs on both paths. After a kept reply, the general found by id is replaced by the
    // card's own, and createRole leaves a figure that already stands for this id in place.
    currGeneral = general;
    m_currentId = id;
    createRole();
}

void ExclusiveEquipment::SendToCompoundOrUpdate() {
    if (!response) return;
    // An equipment id of 0 means that nothing has been unsealed yet, so kind 1 is sent; with any
    // other id it is kind 2. Kind 0, sent by a card press, asks for a general's panel.
    io::RequestFactory::SendSpecialEquipmentRequest(response->SpecialEquipmentId() == 0 ? 1 : 2,
                                                    response->General_id(), 0);
}

void ExclusiveEquipment::OnMaterialTip(int slot) {
    // Slots count from 1 here but from 0 in m_tips, OnTip and fillSlot: number 2 opens the tip of
    // m_tips[1].
    if (slot < 1 || slot > kSlots) return;
    const DebrisPtr& debris = m_tips[static_cast<std::size_t>(slot - 1)];
    if (!debris) return;
    auto* sm = manager::SceneManager::Instance();
    if (auto* tip = sm ? sm->loadScene<manager::dialog::Tip>(screens::kTip) : nullptr)
        tip->setMDebrisDetailResponse(debris);
}

void ExclusiveEquipment::OnTip(int slot, DebrisPtr debris) {
    if (slot >= 0 && slot < kSlots) m_tips[static_cast<std::size_t>(slot)] = std::move(debris);
}

void ExclusiveEquipment::ClearEvent() { m_tips.fill(nullptr); }

void ExclusiveEquipment::showSlot(int slot, bool shown) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= mSprmaterials.size() || !mSprmaterials[slot]) return;
    // The picture's parent is switched rather than the picture, so whatever else hangs under that
    // parent goes with it.
    setActive(mSprmaterials[slot]->node().parent(), shown);
}

void ExclusiveEquipment::ControlMaterilPos(const std::vector<int>& shown) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int slot = shown[i];
        if (slot < 0 || static_cast<std::size_t>(slot) >= mSprmaterials.size() || !mSprmaterials[slot]) continue;
        platform::Node* at = mSprmaterials[slot]->node().parent();
        if (!at) continue;
        at->setActive(true);
        auto p = at->localPosition();
        // i is the place in the list and not the slot number, which closes the gaps: for {0, 2},
        // slot 0 lands at kSlotStep and slot 2 right after it at twice kSlotStep.
        p.x = kSlotStep * static_cast<float>(i) + kSlotStep;
        at->setLocalPosition(p);
    }
}

// Draws one slot and reports whether the bag covers the need; the layouts enable the button from
// that result. The slot counts from 0 and must not be negative. Owning 3 of 5 shows a red 3 and
// gives false, owning 5 shows a green 5 and gives true. Without debris the owned amount is 0, so a
// need of 1 or more fails.
bool ExclusiveEquipment::fillSlot(int slot, const DebrisPtr& debris, std::int32_t need) {
    const std::size_t s = static_cast<std::size_t>(slot);
    if (s < mSprmaterials.size() && mSprmaterials[s] && debris) {
        // Without its picture the material's box names it.
        mSprmaterials[s]->setCaption(debris->Debris_name().value_or(""));
        if (auto material = manager::Utils::GetMaterial("UI/" + std::to_string(debris->Icon_id())))
            if (auto picture = material->mainTexture()) mSprmaterials[s]->setTexture(picture);
    }
    const std::int32_t owned = debris ? GetGetDebrisNum(debris->Debris_id()) : 0;
    const bool enough = owned >= need;
    if (s < mLblmaterials.size() && mLblmaterials[s]) {
        mLblmaterials[s]->setText(std::to_string(owned));
        mLblmaterials[s]->setColor(enough ? greenColor() : redColor());
    }
    if (s < mLblmaterialNeeds.size() && mLblmaterialNeeds[s]) mLblmaterialNeeds[s]->setText(std::to_string(need));
    if (debris) OnTip(slot, debris);
    return enough;
}

void ExclusiveEquipment::setButton(bool enabled) {
    if (!mBtnCastOrUpdate) return;
    mBtnCastOrUpdate->setState(enabled);
    mBtnCastOrUpdate->setEnable(enabled);
}

void ExclusiveEquipment::setCaption(const std::string& text) {
    if (mLblBtn) mLblBtn->setText(text);
}

void ExclusiveEquipment::SetInfoUnCompound() {
    const LevelPtr& next = nextSpecialEquipmentDetailResponse;
    if (!next) return;
    setActive(mObjAttriNext.get(), true);
    m_state = Unseal;
    setCaption(kUnsealCaption);

    // These lines serve both columns. A sealed piece has no values of its own, so the current
    // column repeats the next level's lines with each number turned into 0. The white mode is
    // required for that, see zeroDigits.
    const std::vector<std::string> lines = SetDesc(next, mLblNextAttributes, kWhite);
    for (std::size_t i = 0; i < mLblCurrentAttributes.size() && i < static_cast<std::size_t>(kLines); ++i) {
        platform::ui::Label* label = mLblCurrentAttributes[i].get();
        if (!label) continue;
        const bool shown = i < lines.size();
        label->node().setActive(shown);
        if (shown) {
            label->setText(zeroDigits(lines[i]));
            label->setColor(lineColor());
        }
    }
    // There is no current level to take a quality from, so both names use the first format.
    const std::string name = next->Name().value_or("");
    for (platform::ui::Label* label : {mLblCurrentWeaponName.get(), mLblNextWeaponName.get()})
        if (label) label->setText(qualityName(1, name));
    if (mLblMoney) mLblMoney->setText(kIngots + std::to_string(next->ConsumeNum()));

    const DebrisPtr made = firstOf(next->MadeId());
    const bool enough = fillSlot(0, made, next->MadeNum());
    setButton(enough);
    if (!mSprfrags.empty()) setActive(mSprfrags[0].get(), false);
    // This call also switches slot 0 on, which matters after SetInfoMost has hidden all slots.
    // Unsealing takes a single material, so the others are hidden.
    ControlMaterilPos({0});
    for (int k = 1; k < kSlots; ++k) showSlot(k, false);

    if (currGeneral && orderGeneral) wearEffects(figureEffects(true));
}

void ExclusiveEquipment::SetInfoUpdate() {
    const LevelPtr& current = currentSpecialEquipmentDetailResponse;
    const LevelPtr& next = nextSpecialEquipmentDetailResponse;
    if (!current || !next) return;
    setActive(mObjAttriNext.get(), true);
    m_state = Upgrade;
    setCaption(kUpgradeCaption);
    SetDesc(current, mLblCurrentAttributes, kWhite);
    SetDesc(next, mLblNextAttributes, kGreen);
    if (mLblCurrentWeaponName && current->EfficiencyId() > 0)
        mLblCurrentWeaponName->setText(qualityName(current->EfficiencyId(), current->Name().value_or("")));
    if (mLblNextWeaponName && next->EfficiencyId() > 0)
        mLblNextWeaponName->setText(qualityName(next->EfficiencyId(), next->Name().value_or("")));
    // The cost and the materials are read from the current level: it carries the price of the step
    // to the next one.
    if (mLblMoney) mLblMoney->setText(kCoins + std::to_string(current->MaterialConsumeNum()));

    // Gathering the separate getters into arrays lets one loop treat the slots by index; maps[k]
    // and needs[k] must describe the same material.
    const std::shared_ptr<DebrisMap>* maps[kSlots] = {&current->MaterialId_1(), &current->MaterialId_2(),
                                                     &current->MaterialId_3(), &current->MaterialId_4()};
    const std::int32_t needs[kSlots] = {current->Num1(), current->Num2(), current->Num3(), current->Num4()};
    std::vector<int> shown;
    bool allEnough = true;
    for (int k = 0; k < kSlots; ++k) {
        // A need below 1 marks an unused slot. It neither blocks the button nor takes a place in
        // the row: needs of 5, 0, 2 and 0 leave shown as {0, 2}.
        if (needs[k] < 1) {
            showSlot(k, false);
            continue;
        }
        showSlot(k, true);
        const DebrisPtr debris = firstOf(*maps[k]);
        // The loop goes on after a shortage, because the remaining slots still have to be drawn.
        if (!fillSlot(k, debris, needs[k])) allEnough = false;
        if (static_cast<std::size_t>(k) < mSprfrags.size()) setActive(mSprfrags[k].get(), debris && debris->Type() != 0);
        shown.push_back(k);
    }
    setButton(allEnough);
    ControlMaterilPos(shown);
}

void ExclusiveEquipment::SetInfoMost() {
    const LevelPtr& current = currentSpecialEquipmentDetailResponse;
    if (!current) return;
    setActive(mObjAttriNext.get(), false);
    // A quality below 1 is shown in the fourth format here, whereas qualityName alone would clamp
    // it to the first.
    if (mLblCurrentWeaponName) mLblCurrentWeaponName->setText(qualityName(current->EfficiencyId() < 1 ? 4 : current->EfficiencyId(), current->Name().value_or("")));
    SetDesc(current, mLblCurrentAttributes, kWhite);
    if (mLblMoney) mLblMoney->setText("");
    setCaption(kTopCaption);
    setButton(false);
    for (int k = 0; k < kSlots; ++k) showSlot(k, false);
}

// Turns a level's positive values into lines in table order, writes them to the labels and hides
// the labels left over. The returned list holds all lines, even those beyond the last label, and
// in their full form: a line drawn as a grey 0 is still returned with its 1. A null level returns
// an empty list and leaves the labels untouched.
std::vector<std::string> ExclusiveEquipment::SetDesc(const LevelPtr& level,
                                                     const std::vector<platform::ComponentRef<platform::ui::Label>>& labels,
                                                     int mode) {
    std::vector<std::string> lines;
    std::vector<bool> ones;
    if (!level) return lines;
    const char* format = mode < kGreen ? kWhiteLine : kGreenLine;
    for (const Attribute& a : kAttributes) {
        const std::int32_t value = ((*level).*(a.value))();
        if (value <= 0) continue;
        lines.push_back(platform::lang::formatComposite(format, {a.name, std::to_string(value)}));
        // Filled in step with lines, so that ones[i] describes lines[i].
        ones.push_back(value == 1);
    }
    const std::size_t count = std::min(labels.size(), static_cast<std::size_t>(kLines));
    for (std::size_t i = 0; i < count; ++i) {
        platform::ui::Label* label = labels[i].get();
        if (!label) continue;
        if (i >= lines.size()) {
            label->node().setActive(false);
            continue;
        }
        label->node().setActive(true);
        if (ones[i]) {
            // A value of 1 is a placeholder: its value part reads "0" and the line is grey.
            const std::string& line = lines[i];
            // "生命 : [ffffff]1[-]" is cut to "生命 : " and drawn as "生命 : 0". With the colour code
            // gone, the grey applies to the whole line.
            const std::size_t open = line.find('[');
            label->setText((open == std::string::npos ? line : line.substr(0, open)) + "0");
            label->setColor(greyColor());
        } else {
            label->setText(lines[i]);
            label->setColor(lineColor());
        }
    }
    return lines;
}

std::shared_ptr<messages::DebrisBagResponse> ExclusiveEquipment::GetDebrisById(std::int32_t debrisId) const {
    if (!playerDebrisBagList) return nullptr;
    for (const auto& d : *playerDebrisBagList)
        if (d && d->Debris_id() == debrisId) return d;
    return nullptr;
}

std::int32_t ExclusiveEquipment::GetGetDebrisNum(std::int32_t debrisId) const {
    // The first bag entry with this id gives the amount, so the count relies on the bag holding
    // one entry per material; no entry counts as 0.
    const auto d = GetDebrisById(debrisId);
    return d ? d->Amount() : 0;
}

std::int32_t ExclusiveEquipment::getUnEquipBuffer(std::int32_t roleTemplateId) {
    // The text is parsed once per screen. The optional is set before parsing, so even a text
    // without pairs isn't read again.
    if (!unequipBufferDict) {
        unequipBufferDict.emplace();
        // Pairs of role template id and effect id, comma-separated; an unreadable pair is skipped.
        const std::string& text = com::oru::data::ConstDict::Instance().Get(kUnequipBufferTextId);
        std::vector<std::int32_t> numbers;
        bool bad = false;
        std::size_t start = 0;
        // The test includes start == size, so an empty text or a trailing comma gives one last
        // empty piece, which is dropped below. Without a trailing comma, start ends at size + 1
        // and the loop stops.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find(',', start), text.size());
            std::string piece = text.substr(start, end - start);
            // For a piece of blanks only, find_first_not_of gives npos and the whole piece is
            // erased. The next line then finds npos again, and npos + 1 wraps to 0, which is valid
            // on an empty string.
            piece.erase(0, piece.find_first_not_of(' '));
            piece.erase(piece.find_last_not_of(' ') + 1);
            std::int32_t n = 0;
            const auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
            // from_chars stops at the first character it can't use, so p must have reached the
            // end: "12a" is not accepted as 12.
            if (ec == std::errc() && p == piece.data() + piece.size() && !piece.empty()) {
                numbers.push_back(n);
            } else if (!piece.empty()) {
                bad = true;
                // The 0 holds the piece's place so that later pairs stay aligned: "5,x,7,9" gives
                // 5 with 0 and 7 with 9.
                numbers.push_back(0);
            }
            start = end + 1;
        }
        // For a role listed twice the later pair wins, and a last number without a partner is left
        // out.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) unequipBufferDict->insert_or_assign(numbers[i], numbers[i + 1]);
        if (bad) platform::Log::warning("exclusive equipment: text " + std::to_string(kUnequipBufferTextId) + " holds a piece that is not a number");
    }
    if (auto at = unequipBufferDict->find(roleTemplateId); at != unequipBufferDict->end()) return at->second;
    // 0 stands for no effect; figureEffects tests for it before adding.
    platform::Log::warning("not found uneqip buffer " + std::to_string(roleTemplateId));
    return 0;
}

com::oru::ai::AIOrder* ExclusiveEquipment::figure() const { return orderGeneral.get(); }

// Starts from a copy of the general's own effects, so adding one doesn't change the general's
// record. For a sealed piece it adds the effect listed for the figure's role. The role id comes
// from the figure's data, so without a figure, or before its data is there, nothing is added.
std::vector<std::int32_t> ExclusiveEquipment::figureEffects(bool sealed) const {
    std::vector<std::int32_t> buffers;
    if (currGeneral && currGeneral->Equipment_buff()) buffers = *currGeneral->Equipment_buff();
    if (!sealed) return buffers;
    com::oru::ai::AIOrder* order = orderGeneral.get();
    auto* host = order ? order->_Host() : nullptr;
    auto* data = host ? host->_Data() : nullptr;
    if (data && data->_Data()) {
        // The table is filled on first use; the lookup itself is not const.
        const std::int32_t extra = const_cast<ExclusiveEquipment*>(this)->getUnEquipBuffer(data->_Data()->RoleId());
        if (extra != 0) buffers.push_back(extra);
    }
    return buffers;
}

void ExclusiveEquipment::wearEffects(const std::vector<std::int32_t>& buffers) {
    if (com::oru::ai::AIOrder* order = orderGeneral.get())
        com::oru::ai::screen_figure::wear(*order, buffers, kFigureRenderQueue, true);
}

// Puts up the figure for m_currentId; that id and currGeneral must both be set first. Repeated
// calls are harmless: a figure that stands for the id stays, and only one of another general is
// removed.
void ExclusiveEquipment::createRole() {
    if (com::oru::ai::AIOrder* order = orderGeneral.get();
        order && !com::oru::ai::screen_figure::standsFor(*order, m_currentId)) {
        // Hidden first, so the old figure is out of sight even if its destruction takes effect
        // later.
        order->node().setActive(false);
        order->node().destroy();
        orderGeneral = {};
    }
    if (!currGeneral) return;
    // Until his figure stands there, and without art, the stage says whose it is.
    if (platform::ui::Sprite* stage = spriteStage.get()) stage->setCaption(currGeneral->Name().value_or(""));
    if (orderGeneral) return;
    platform::Node* root = roleRoot.get();
    if (!root) return;
    root->setLocalEulerAngles({0, 0, 0});
    // The callback holds a handle to the screen and the id asked for. If the screen is gone, or
    // another general has been chosen since, the loaded figure is not taken over.
    platform::ComponentRef<ExclusiveEquipment> self(this);
    const std::int32_t id = currGeneral->General_id();
    com::oru::ai::AIOrder* made = com::oru::ai::screen_figure::load(
        currGeneral->Image(), root, currGeneral->Chartlet_index(), [self, id](com::oru::ai::AIOrder* order) {
            if (ExclusiveEquipment* me = self.get(); me && me->m_currentId == id) me->OnLoadRole(order);
        });
    // If load has already run the callback, OnLoadRole has set the handle. Otherwise the figure is
    // kept from now on, so a change of general can remove it while it loads.
    if (made && !orderGeneral) orderGeneral = platform::ComponentRef<com::oru::ai::AIOrder>(made);
}

void ExclusiveEquipment::OnLoadRole(com::oru::ai::AIOrder* order) {
    if (!order) return;
    orderGeneral = platform::ComponentRef<com::oru::ai::AIOrder>(order);
    com::oru::ai::screen_figure::idleInCity(*order, m_currentId);
    wearEffects(figureEffects(false));
}

void ExclusiveEquipment::ResetGeneralState() {
    if (com::oru::ai::AIOrder* order = orderGeneral.get()) order->Active(com::oru::message::BehaviorState::Idle_InCity);
}

void ExclusiveEquipment::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (type != cache::UpdateType::Update || !item || item->GetUpdateItemType() != cache::UpdateItemType::General) return;
    const auto* general = dynamic_cast<const cache::general::GeneralItem*>(item.get());
    // Updates for other generals are ignored, as are those that come while there is no figure to
    // dress.
    if (!general || !general->Response || general->Response->General_id() != m_currentId || !orderGeneral) return;
    const auto& buffers = general->Response->Equipment_buff();
    // A missing list is passed on as an empty one, so that wearEffects still runs when the general
    // has no effects left.
    wearEffects(buffers ? *buffers : std::vector<std::int32_t>{});
}

}  // namespace com::varn::items
