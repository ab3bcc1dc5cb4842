/*
 * Runs the fusing of star stones, from picking a stone to showing the server's answer. The
 * screen's viewer asks for the player's stones and goods, passes the picked bag entry and the
 * charms it finds to the panel, and the panel turns slot and option clicks into one request. The
 * reply comes back through setStarBag and, if it concerns the picked stone, refills the panel by
 * the same setGeneralStar call that a selection uses. Slots, options and charm ids therefore live
 * in the panel, while the viewer decides which entry is current. The charm popup works apart from
 * this: it sends its own purchase, and new charms reach the panel through the bag updates.
 */
#include "generals/GeneralStarSynthesis.h"

#include <algorithm>

#include "data/cache/PackageManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/VipManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/StarStone.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/generals/StarStoneRules.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setActive;

using com::oru::data::constFormat;

namespace cache = com::varn::data::cache;
using cache::package::PackageManager;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
using com::varn::scene::generalStar::CharmItem;
using com::varn::scene::generalStar::GeneralStarManager;

constexpr int kChanceTextId = 1003;
constexpr int kBuyLevelTextId = 10191;
constexpr int kTopLevelTextId = 10192;
constexpr int kNoStoneTextId = 10193;
constexpr int kMoreStonesTextId = 10194;
constexpr int kCannotFuseTextId = 10195;
// First argument of the star bag request: one fusion, or a run of fusions whose count is sent
// along.
constexpr std::uint8_t kOnce = 3;
constexpr std::uint8_t kAutomatic = 4;
// Goods in the bag and charms on sale number the same two kinds differently: lucky is 4 as goods
// and 1 as a charm, protection 5 and 0. The two sets must not be compared with each other.
constexpr std::uint8_t kLuckyGoods = 4;
constexpr std::uint8_t kProtectionGoods = 5;
constexpr std::uint8_t kProtectionCharm = 0;
constexpr std::uint8_t kLuckyCharm = 1;
constexpr std::int16_t kNoNum = -1;
constexpr float kEffectSeconds = 1.0f;

// May return null, so callers test the result before they show tips, highlights or popups.
SceneManager* generalStarSynthesisManager() { return SceneManager::HasInstance() ? SceneManager::Instance() : nullptr; }

// An absent entry or one without its detail counts as level 0 and icon 0, so callers need no null
// test of their own.
std::int32_t levelOf(const StarBagPtr& entry) { return entry && entry->StarDetail() ? entry->StarDetail()->Star_lvl() : 0; }
std::int32_t iconOf(const StarBagPtr& entry) { return entry && entry->StarDetail() ? entry->StarDetail()->IconID() : 0; }

// An effect of the screen's own: it stays for a second.
void placeEffect(int templateId, platform::Node* parent) {
    // Without a template or a parent nothing is created, so a missing effect does not hold up the
    // step that asked for it.
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(templateId);
    if (platform::Node* made = (tmpl && parent) ? Utils::getInst(tmpl, parent) : nullptr) made->destroyAfter(kEffectSeconds);
}

}  // namespace

// ---- the panel ----

int GeneralStarSynthesisInfo::slotCount() const {
    // The sprite list carries two pictures per slot, icons first and overlays after them. Eight
    // sprites give four slots, with icons at 0 to 3 and overlays at 4 to 7; six sprites give
    // three. Code that walks the slots uses this count, not kSlots, so a shorter list is not
    // overrun.
    return std::min(kSlots, static_cast<int>(spriteStarIcons.size() / 2));
}

void GeneralStarSynthesisInfo::onEnable() {
    // The panel may be enabled repeatedly; the flag that InitCharm sets keeps the names and icons
    // from being filled in again.
    if (!m_charmsShown) InitCharm();
}

void GeneralStarSynthesisInfo::InitCharm() {
    m_charmsShown = true;
    auto& stars = GeneralStarManager::instance();
    for (const auto& charm : stars.GetCharms()) {
        if (!charm) continue;
        platform::ui::Label* name = nullptr;
        platform::ui::Sprite* sprite = nullptr;
        if (charm->CharmType == kProtectionCharm) {
            name = labelNameProtection.get();
            sprite = spriteProtectionIcon.get();
        } else if (charm->CharmType == kLuckyCharm) {
            name = labelNameLucky.get();
            sprite = spriteLuckyIcon.get();
        } else {
            // Charm types other than these two have no place on the panel.
            continue;
        }
        if (name) name->setText(charm->CharmName);
        if (sprite) {
            sprite->setSpriteName(std::to_string(charm->CharmIcon));
            sprite->node().setActive(true);
        }
    }
    if (labelSynthesisTip) labelSynthesisTip->setText(stars.StarSynthesisInfo().value_or(""));
}

// Paints one slot and nothing else. Whether the slot counts as filled is kept in synthesisItem,
// which the callers set themselves.
void GeneralStarSynthesisInfo::showSlot(int s, bool on) {
    const auto n = static_cast<std::size_t>(slotCount());
    // A negative slot turns into a huge unsigned number here, so the one comparison below refuses
    // both ends of the range.
    const auto i = static_cast<std::size_t>(s);
    if (i >= n) return;
    platform::ui::Sprite* icon = spriteStarIcons[i].get();
    platform::ui::Sprite* overlay = spriteStarIcons[i + n].get();
    if (!on) {
        setActive(icon, false);
        setActive(overlay, false);
        return;
    }
    const std::int32_t id = iconOf(generalStar);
    if (icon) {
        if (auto name = starIcon(id)) icon->setSpriteName(*name);
        // Without its picture the stone put in names itself, as it does in the bag.
        icon->setCaption(generalStar && generalStar->StarDetail() ? generalStar->StarDetail()->StarName().value_or("") : "");
        icon->node().setActive(true);
    }
    showOverlay(overlay, starOverlay(id));
}

// Rebuilds the panel for an entry, both on selection and after a server reply. Slots, count,
// top-level flag and result pictures are cleared first, so a null or used-up entry leaves an empty
// panel. The option toggles keep their state, which lets the player fuse again with the same
// settings.
void GeneralStarSynthesisInfo::setGeneralStar(StarBagPtr entry) {
    generalStar = std::move(entry);
    auto& stars = GeneralStarManager::instance();
    const std::int32_t level = levelOf(generalStar);
    if (spriteSynthesisOperation.size() > 4) {
        // The fifth option's row depends on the stone's level: with StarBuyLv at 5, a level 4
        // stone hides it and a level 5 stone shows it.
        const bool offered = level >= stars.StarBuyLv();
        showOptionRow(4, offered);
        if (offered && labelStarBuy) labelStarBuy->setText(constFormat(kBuyLevelTextId, {std::to_string(stars.StarBuyLv())}));
    }
    for (auto& sprite : spriteStarIcons) setActive(sprite.get(), false);
    synthesisItem.fill(false);
    synthesisItemNum = 0;
    isMaxLv = false;
    setActive(spriteSpecialIcon.get(), false);
    setActive(spriteSpecialIcon2.get(), false);
    if (!generalStar || generalStar->Nums() <= 0) return;
    // Fills as many slots as the stack allows: 7 stones fill all four, 2 stones fill the first
    // two.
    const int m = std::min(generalStar->Nums(), slotCount());
    AddSynthesisItem(m);
    synthesisItemNum = m;
    ShowProbabilityText(m);
    const auto& icons = stars.StarIcons();
    const auto& overlays = stars.StarIcons2();
    // Without both picture tables the top level cannot be told, so the result pictures stay hidden
    // and isMaxLv stays false.
    if (!icons || !overlays) return;
    // The tables start at index 0 with the picture of level 1, so a stone's own level is the index
    // of the stone it yields. With 10 entries in both, level 9 reads index 9 and shows level 10,
    // while level 10 has no successor and counts as the top. If the tables differ in length, the
    // shorter one decides.
    isMaxLv = level >= static_cast<std::int64_t>(icons->size()) || level >= static_cast<std::int64_t>(overlays->size());
    if (isMaxLv) {
        setActive(labelNoEnoughText.get(), false);
        if (labelprobabilitySpecial && labelprobabilitySpecialText) {
            labelprobabilitySpecial->setText(constFormat(kTopLevelTextId));
            setActive(labelprobabilitySpecial.get(), true);
            setActive(labelprobabilitySpecialText.get(), true);
        }
        return;
    }
    // A negative level would become a huge index in the cast below.
    if (level < 0) return;
    const auto next = static_cast<std::size_t>(level);
    if (spriteSpecialIcon) {
        spriteSpecialIcon->setSpriteName((*icons)[next]);
        spriteSpecialIcon->setCaption(std::to_string(level + 1) + "星");  // the stone it yields, by its level
        spriteSpecialIcon->node().setActive(true);
    }
    showOverlay(spriteSpecialIcon2.get(), (*overlays)[next]);
}

// Marks and paints slots from the left. It leaves synthesisItemNum alone, so the caller has to set
// the count to match.
void GeneralStarSynthesisInfo::AddSynthesisItem(int m_count) {
    for (int s = 0; s < m_count && s < slotCount(); ++s) {
        synthesisItem[static_cast<std::size_t>(s)] = true;
        showSlot(s, true);
    }
}

// Works out the chance and, on the way, refreshes state: synthesisItemNum is counted anew from the
// slot flags, and the result pictures are hidden when the sum falls below 1.
int GeneralStarSynthesisInfo::GetSyntnesisSpecial() {
    synthesisItemNum = static_cast<int>(std::count(synthesisItem.begin(), synthesisItem.end(), true));
    const std::int32_t probability =
        generalStar && generalStar->StarDetail() ? generalStar->StarDetail()->Probability() : 0;
    // The lucky bonus counts if the lucky option is on with a charm in the bag, or if the option
    // to buy one is on.
    const bool wish = (synthesisOperation[1] && luckyCharm) || synthesisOperation[3];
    // Each filled slot adds the stone's own probability and the wish adds its bonus once: 4 stones
    // at 20 with a bonus of 10 make 90. The 64-bit product cannot overflow. This sum governs the
    // hiding below; the returned figure comes from starMergeChance.
    const std::int64_t raw = static_cast<std::int64_t>(synthesisItemNum) * probability + (wish ? lucky_probability : 0);
    if (raw < 1) {
        setActive(spriteSpecialIcon.get(), false);
        setActive(spriteSpecialIcon2.get(), false);
    }
    return protocol::rules::generals::starMergeChance(probability, synthesisItemNum, lucky_probability, wish);
}

// The number and its caption are shown together or not at all, so both labels must be present.
void GeneralStarSynthesisInfo::showChance(int chance) {
    if (!labelprobabilitySpecial || !labelprobabilitySpecialText) return;
    labelprobabilitySpecial->setText(constFormat(kChanceTextId, {std::to_string(chance)}));
    setActive(labelprobabilitySpecial.get(), true);
    setActive(labelprobabilitySpecialText.get(), true);
}

void GeneralStarSynthesisInfo::hideChance() {
    if (!labelprobabilitySpecial || !labelprobabilitySpecialText) return;
    setActive(labelprobabilitySpecial.get(), false);
    setActive(labelprobabilitySpecialText.get(), false);
}

// The chance appears when all four slots are filled. With fewer, the panel says how many stones
// are lacking instead: 3 filled slots give a text with 1. A count outside 0 to 4 changes no label.
void GeneralStarSynthesisInfo::ShowProbabilityText(int m_item_num) {
    // Called before the branches, even where the chance goes unused, because it also refreshes the
    // synthesisItemNum that the text below subtracts.
    const int chance = GetSyntnesisSpecial();
    if (m_item_num >= 0 && m_item_num < kSlots) {
        if (labelNoEnoughText) {
            labelNoEnoughText->setText(m_item_num == 0 ? constFormat(kNoStoneTextId)
                                                       : constFormat(kMoreStonesTextId, {std::to_string(kSlots - synthesisItemNum)}));
            setActive(labelNoEnoughText.get(), true);
        }
        hideChance();
        return;
    }
    if (m_item_num == kSlots) {
        setActive(labelNoEnoughText.get(), false);
        showChance(chance);
    }
}

void GeneralStarSynthesisInfo::setOptionSprite(int k) {
    const auto i = static_cast<std::size_t>(k);
    if (i < spriteSynthesisOperation.size())
        if (auto* sprite = spriteSynthesisOperation[i].get()) sprite->setSpriteName(synthesisOperation[i] ? kChecked : kUnchecked);
}

// Switches the checkbox's parent node, so that whatever else sits in the row appears and vanishes
// with it.
void GeneralStarSynthesisInfo::showOptionRow(int k, bool on) {
    const auto i = static_cast<std::size_t>(k);
    if (i >= spriteSynthesisOperation.size() || !spriteSynthesisOperation[i]) return;
    if (platform::Node* row = spriteSynthesisOperation[i]->node().parent()) row->setActive(on);
}

// Flips one of the six options; OnItemOperation has already limited k to 0 to 5. Options 0 and 1
// use a protection or lucky charm, and each governs the buy option two places further on, 2 or 3.
void GeneralStarSynthesisInfo::toggleOption(int k) {
    auto& stars = GeneralStarManager::instance();
    // A reference, so the changes below act directly on the stored option.
    auto& option = synthesisOperation[static_cast<std::size_t>(k)];
    option = !option;
    if (k == 0 || k == 1) {
        const bool held = k == 0 ? static_cast<bool>(probilityCharm) : static_cast<bool>(luckyCharm);
        // A charm that is not in the bag cannot be switched on. The flip is undone and the charm's
        // icon is highlighted to show what is lacking; the checkbox needs no repaint, as its state
        // has not changed.
        if (option && !held) {
            option = false;
            platform::ui::Sprite* sprite = k == 0 ? spriteProtectionIcon.get() : spriteLuckyIcon.get();
            if (auto* sm = generalStarSynthesisManager(); sm && sprite)
                sm->createHighLight(static_cast<int>(Utils::getCurrentTime() & 0xFFFFFF), &sprite->node(), 1, 0, 1.0f);
            return;
        }
        if (option) {
            // The buy option is offered when the configuration sets auto buy to 1 for this charm.
            // Showing the row does not tick it.
            const std::int32_t autoBuy = k == 0 ? stars.ProtectionCharmAutoBuy() : stars.LuckyCharmAutoBuy();
            showOptionRow(k + 2, autoBuy == 1);
        } else {
            // The buy option is cleared along with its charm, because Send passes options 2 and 3
            // on as they stand, and a tick left in a hidden row would still reach the server.
            synthesisOperation[static_cast<std::size_t>(k + 2)] = false;
            setOptionSprite(k + 2);
            showOptionRow(k + 2, false);
            if (k == 0)
                if (platform::Node* charm = objItemProbtection.get()) {
                    charm->setActive(false);
                    charm->destroyNow();
                    // The reference is dropped so that switching the option off again does not
                    // touch the destroyed node.
                    objItemProbtection = {};
                }
        }
        // The protection charm plays no part in the chance, so just the lucky one recalculates it,
        // and that only while all four slots are filled and a chance is on display.
        if (k == 1 && synthesisItemNum == kSlots) {
            showChance(GetSyntnesisSpecial());
            setActive(labelNoEnoughText.get(), false);
        }
    }
    setOptionSprite(k);
}

// Fills or empties one slot by click. Slots can be emptied in any order, so the filled ones need
// not be neighbours.
void GeneralStarSynthesisInfo::toggleSlot(int s) {
    if (s < 0 || s >= slotCount()) return;
    auto& filled = synthesisItem[static_cast<std::size_t>(s)];
    if (!filled) {
        // All slots draw on the same stack: with 3 stones and 3 filled slots, a click on the
        // fourth is refused because it would take 4.
        if (!generalStar || generalStar->Nums() < synthesisItemNum + 1) return;
        ++synthesisItemNum;
    } else {
        --synthesisItemNum;
    }
    filled = !filled;
    showSlot(s, filled);
    // At the top level there is no chance to work out, so the labels get the top-level text
    // instead.
    if (!isMaxLv) {
        ShowProbabilityText(synthesisItemNum);
        return;
    }
    if (labelprobabilitySpecial && labelprobabilitySpecialText) {
        labelprobabilitySpecial->setText(constFormat(kTopLevelTextId));
        labelprobabilitySpecialText->setText(constFormat(kTopLevelTextId));
    }
    setActive(labelNoEnoughText.get(), true);
}

void GeneralStarSynthesisInfo::openCharmShop(std::uint8_t charmType) {
    auto* sm = generalStarSynthesisManager();
    if (!sm) return;
    // The popup is filled after loading, as it does not know by itself which charm it is to sell.
    if (auto* popup = sm->loadScene<GeneralStarCharmBuyViewer>(screens::kGeneralStarCharmBuyViewer)) popup->setCharmType(charmType);
}

// Maps the key codes of the panel's buttons: 1 to 6 are options 0 to 5, 17 to 20 are slots 0 to 3,
// and 10 and 11 open the charm shop. Other codes do nothing.
void GeneralStarSynthesisInfo::OnItemOperation(int keyEvent) {
    auto& stars = GeneralStarManager::instance();
    if (keyEvent >= 1 && keyEvent <= kOptions) {
        toggleOption(keyEvent - 1);
    } else if (keyEvent >= 17 && keyEvent <= 20) {
        toggleSlot(keyEvent - 17);
    } else if (keyEvent == 10) {
        // A setting of 0 means the charm is not for sale. The protection charm then explains
        // itself with a tip, while the lucky one stays silent.
        if (stars.ProtectionCharmBuy() == 0) {
            if (auto* sm = generalStarSynthesisManager()) sm->AddTips(stars.ProtectionCharmBuyTip().value_or(""));
        } else {
            openCharmShop(kProtectionCharm);
        }
    } else if (keyEvent == 11) {
        if (stars.LuckyCharmBuy() != 0) openCharmShop(kLuckyCharm);
    }
}

// Starts a fusion: it refuses a top-level stone with a tip, hands Send to invoke with no delay and
// plays the effects. The slots keep their stones until the server's reply refills the panel.
void GeneralStarSynthesisInfo::OnSynthesis() {
    if (!generalStar) return;
    if (isMaxLv) {
        if (auto* sm = generalStarSynthesisManager()) sm->AddTips(constFormat(kCannotFuseTextId));
        return;
    }
    if (synthesisItemNum <= 0) return;
    invoke("Send", 0, [this] { Send(); });
    const auto n = static_cast<std::size_t>(slotCount());
    // The effect goes on the icon's parent, once for each filled slot.
    for (std::size_t s = 0; s < n; ++s)
        if (synthesisItem[s] && spriteStarIcons[s]) placeEffect(kSlotEffect, spriteStarIcons[s]->node().parent());
    if (spriteSpecialIcon) placeEffect(kResultEffect, spriteSpecialIcon->node().parent());
}

void GeneralStarSynthesisInfo::Send() {
    // Checked again because Send is run by way of invoke and can also be called directly, without
    // the tests in OnSynthesis.
    if (synthesisItemNum <= 0 || !generalStar) return;
    const bool automatic = synthesisOperation[5];
    // An automatic run works out from the whole stack and the stones per fusion how often to fuse;
    // otherwise the request carries a count of 1.
    if (automatic) synthesisNum = protocol::rules::generals::automaticMergeCount(generalStar->Nums(), synthesisItemNum);
    std::int32_t protection = 0;
    // The charm's id goes along if its option is on and a charm is either in the bag or may be
    // bought. Say the last charm with id 500 is used up: with the buy option on, 500 is still
    // sent, without it 0. The lucky charm below follows the same rule.
    if (synthesisOperation[0] && (probilityCharm || synthesisOperation[2])) protection = probabilityId;
    std::int32_t wish = 0;
    if (synthesisOperation[1] && (luckyCharm || synthesisOperation[3])) wish = luckyId;
    RequestFactory::SendPlayerStarBagRequest(automatic ? kAutomatic : kOnce, 0, generalStar->Star_id(), 0, synthesisItemNum,
                                             protection, wish, synthesisOperation[2], synthesisOperation[3],
                                             automatic ? synthesisNum : 1);
}

// Takes over the result of a bag scan. A null charm means none is left; its icon turns grey and
// its number shows the count passed in.
void GeneralStarSynthesisInfo::SetSynthesisCharm(BagPtr lucky, int luckyNum, BagPtr probility, int probilityNum) {
    luckyCharm = std::move(lucky);
    probilityCharm = std::move(probility);
    luckyCharmNum = luckyNum;
    probabilityCharmNum = probilityNum;
    auto paint = [](platform::ui::Sprite* sprite, const BagPtr& charm) {
        if (!sprite) return;
        if (charm && charm->ItemDetail()) sprite->setSpriteName(std::to_string(charm->ItemDetail()->IconID()));
        Utils::ChangeSpriteGrayAtlas(*sprite, !charm);
    };
    if (luckyCharm) {
        // The bonus and the ids are replaced when a charm is present and otherwise keep their last
        // values. Send relies on this to name a charm that the server is to buy once the bag has
        // run out.
        if (const auto& detail = luckyCharm->ItemDetail()) lucky_probability = detail->Wish_probability();
        luckyId = luckyCharm->ItemId();
    }
    paint(spriteLuckyIcon.get(), luckyCharm);
    if (labelNumLucky) labelNumLucky->setText(std::to_string(luckyCharmNum));
    if (probilityCharm) probabilityId = probilityCharm->ItemId();
    paint(spriteProtectionIcon.get(), probilityCharm);
    if (labelNumProtection) labelNumProtection->setText(std::to_string(probabilityCharmNum));
}

// ---- the charm popup ----

void GeneralStarCharmBuyViewer::setCharmType(std::uint8_t type) {
    m_charmType = type;
    // The quantity text is looked up once and reused when the popup switches to another charm.
    if (!S_Templete1) S_Templete1 = com::oru::data::ConstDict::Instance().Get(kQuantityTextId);
    m_charm = nullptr;
    // The first charm of the wanted type is taken and kept in m_charm, from which OnShop later
    // reads the offer.
    for (const auto& charm : GeneralStarManager::instance().GetCharms())
        if (charm && charm->CharmType == type) {
            m_charm = charm;
            break;
        }
    // With no such charm the labels stay as they are, and OnShop does nothing because m_charm is
    // null.
    if (!m_charm) return;
    const CharmItem& c = *m_charm;
    if (spriteCharmIcon) spriteCharmIcon->setSpriteName(std::to_string(c.CharmIcon));
    if (labelViewCharmTip) labelViewCharmTip->setText(c.CharmInfo);
    if (labelCharmName) labelCharmName->setText(c.CharmName);
    const std::string ways[] = {c.GetWay1, c.GetWay2};
    for (std::size_t i = 0; i < 2 && i < labelGetWar.size(); ++i)
        if (auto* label = labelGetWar[i].get()) label->setText(ways[i]);
    const std::string priceFormat = com::oru::data::ConstDict::Instance().Get(c.CharmPriceType == 0 ? kGoldPriceTextId : kOtherPriceTextId);
    for (std::size_t i = 0; i < c.CharmBuyNum.size() && i < labelBuyNum.size(); ++i) {
        platform::ui::Label* quantity = labelBuyNum[i].get();
        if (!quantity) continue;
        const std::int32_t num = c.CharmBuyNum[i];
        platform::Node* row = quantity->node().parent();
        // An offer whose quantity the shop request cannot carry, or without its offer id,
        // is not offered at all.
        if (num < 1 || num > kMaxQuantity || i >= c.CharmInstanceID.size()) {
            platform::Log::warning("GeneralStarCharmBuyViewer: offer " + std::to_string(i + 1) + " of charm type " +
                                std::to_string(type) + " left out (quantity " + std::to_string(num) + ")");
            // Hides the whole row, so that no button remains for an offer which OnShop would
            // refuse.
            if (row) row->setActive(false);
            continue;
        }
        quantity->setText(platform::lang::formatComposite(*S_Templete1, {std::to_string(num)}));
        if (row) row->setActive(true);
        // OptionPrice numbers its offers from 1, so row 0 asks for offer 1. Without a price the
        // label keeps its text.
        if (i < labelCharmPrice.size())
            if (auto* price = labelCharmPrice[i].get())
                if (auto total = c.OptionPrice(i + 1)) price->setText(platform::lang::formatComposite(priceFormat, {std::to_string(*total)}));
    }
}

// Buys the offer whose number, counted from 1, comes with the key: key 2 reads index 1 of both the
// quantities and the offer ids.
void GeneralStarCharmBuyViewer::OnShop(int keyEvent) {
    if (!m_charm || keyEvent < 1) return;
    const auto i = static_cast<std::size_t>(keyEvent - 1);
    if (i >= m_charm->CharmInstanceID.size() || i >= m_charm->CharmBuyNum.size()) return;
    const std::int32_t num = m_charm->CharmBuyNum[i];
    // The same limits as for the rows, so the narrowing cast below cannot alter the quantity.
    if (num < 1 || num > kMaxQuantity) return;
    RequestFactory::SendStoreRequest(2, m_charm->CharmInstanceID[i], static_cast<std::uint8_t>(num));
    // Closes the popup without waiting for an answer; bought charms show up through the panel's
    // next bag scan.
    OnBack();
}

// ---- the five toggles ----

void GeneralStarAutoSynthesisViewer::OnSynthesisOperation(int keyEvent) {
    // Keys count from 1, indexes from 0. The toggle changes even if its sprite is missing.
    if (keyEvent < 1 || keyEvent > static_cast<int>(AutoSynthesis.size())) return;
    const auto i = static_cast<std::size_t>(keyEvent - 1);
    AutoSynthesis[i] = !AutoSynthesis[i];
    if (i < spriteSynthesisSelection.size())
        if (auto* sprite = spriteSynthesisSelection[i].get())
            sprite->setSpriteName(AutoSynthesis[i] ? GeneralStarSynthesisInfo::kChecked : GeneralStarSynthesisInfo::kUnchecked);
}

// ---- the screen ----

void GeneralStarSynthesisViewer::_OnStart() {
    if (auto* pack = starPack.get()) pack->MParnt = node().ref();
    auto& bags = PackageManager::instance();
    // If the bag is already cached, the charms are counted at once. Otherwise it is requested, and
    // UpdateItem starts the count when the package arrives.
    if (bags.GetPackageItemByOwnerUserId(0)) GetLuckyCharmNum();
    else RequestFactory::GetPackageOperation(1, 0, 0, 0, kNoNum);
    RequestFactory::SendPlayerStarBagRequest(0, 0, 0, 0, 0, 0, 0, false, false, 0);
    bags.regist(this);
    m_registered = true;
}

void GeneralStarSynthesisViewer::_OnDestroy() {
    // The manager was given a plain pointer to this viewer, so it has to be withdrawn before the
    // viewer goes. The flag skips this if _OnStart did not get as far as registering.
    if (m_registered) PackageManager::instance().unregist(this);
    m_registered = false;
}

void GeneralStarSynthesisViewer::setStarList(std::shared_ptr<messages::PlayerStarBagResponse> value) {
    if (!value) return;
    const auto& list = value->PlayerStarBag();
    // A reply without a list empties the package view instead of leaving old stones in it.
    if (auto* pack = starPack.get()) pack->setPlayerStarBag(list ? *list : std::vector<StarBagPtr>{});
    // The tip appears when there is at least one stone to pick. After the first pick its reference
    // is empty, so later lists no longer bring it back.
    if (list && !list->empty())
        if (platform::Node* tip = objStarSynthesisTip.get()) tip->setActive(true);
}

void GeneralStarSynthesisViewer::setStarBag(std::shared_ptr<messages::StarBagResponse> value) {
    if (!value) return;
    m_temp = value;
    // A reply one level above the picked stone is taken as a successful fusion: with level 3
    // picked, an entry of level 4 plays the effect and puts off the refresh. Other replies refresh
    // at once.
    if (m_current && levelOf(value) == levelOf(m_current) + 1) {
        placeEffect(kSuccessEffect, &node());
        // The delayed call reads m_temp when it runs, so a reply that arrives in the meantime is
        // the one it looks at.
        ExecuteAction([this](platform::Node*) { UpdateBagResponse(); }, kFusedRefreshSeconds, &node());
    } else {
        UpdateBagResponse();
    }
    // The package view gets each entry straight away, even while the panel's refresh is waiting.
    if (auto* pack = starPack.get()) pack->setStarBag(value);
}

void GeneralStarSynthesisViewer::UpdateBagResponse() {
    // Replies can concern other stones than the picked one, such as the fused result, and these
    // must not replace the selection.
    if (!m_temp || !m_current || m_temp->Star_id() != m_current->Star_id()) return;
    m_current = m_temp;
    if (auto* info = synthesisInfo.get()) info->setGeneralStar(m_temp);
}

void GeneralStarSynthesisViewer::OnSelectionStarItem(GeneralStarItem* starItem) {
    if (!starItem) return;
    // The picked entry becomes the one that later replies are compared with by level and id.
    m_current = starItem->Response();
    if (auto* info = synthesisInfo.get()) info->setGeneralStar(m_current);
    if (platform::Node* tip = objStarSynthesisTip.get()) {
        tip->setActive(false);
        tip->destroyNow();
    }
    objStarSynthesisTip = {};
}

void GeneralStarSynthesisViewer::OnSynthesisOperation(int keyEvent) {
    if (keyEvent == 1) OnBack();
}

void GeneralStarSynthesisViewer::GetLuckyCharmNum() {
    auto bag = PackageManager::instance().GetPackageItemByOwnerUserId(0);
    // Without a cached bag the panel keeps the charms it had.
    if (!bag) return;
    BagPtr lucky, protection;
    int luckyNum = 0, protectionNum = 0;
    for (const auto& goods : bag->Bags()) {
        const BagPtr& entry = goods ? goods->Response : nullptr;
        const auto* detail = entry ? entry->ItemDetail().get() : nullptr;
        if (!detail) continue;
        if (detail->SingleGoodsType() == kLuckyGoods) {
            // The first stack stands for the charm, while the number covers all stacks: stacks of
            // 5 and 3 show 8, and the id sent is that of the first.
            if (!lucky) lucky = entry;
            luckyNum += entry->Nums();
        } else if (detail->SingleGoodsType() == kProtectionGoods) {
            if (!protection) protection = entry;
            protectionNum += entry->Nums();
        }
    }
    // Also called when nothing was found, since the nulls and zeros are what greys out used-up
    // charms.
    if (auto* info = synthesisInfo.get()) info->SetSynthesisCharm(lucky, luckyNum, protection, protectionNum);
}

void GeneralStarSynthesisViewer::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!item) return;
    const auto kind = item->GetUpdateItemType();
    // Each matching change schedules a scan of its own. The scan counts the whole bag afresh, so
    // several in a row do not add up.
    if ((kind == cache::UpdateItemType::Package && type == cache::UpdateType::Update) || kind == cache::UpdateItemType::Goods)
        ExecuteAction([this](platform::Node*) { GetLuckyCharmNum(); }, kBagScanSeconds, &node());
}

}  // namespace com::varn::generals
