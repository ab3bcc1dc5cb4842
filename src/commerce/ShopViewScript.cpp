/*
 * Draws an offer list as rows and turns taps on them into store requests. Starting the screen
 * requests a list, and setResponse keeps the answer and passes it to UpdateAll if it belongs to
 * the list on show. Row taps return through mParnt, either straight to ItemOperationFram or
 * through the detail popup and OperationItem. The screen's type ties this together: it decides
 * which answer is drawn, the request codes and the buy label. The secret-manual variant overrides
 * Send and ItemOperationFram, so both tap paths end in its own purchase step.
 */
#include "commerce/ShopViewScript.h"

#include <algorithm>

#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/FrameWorkViewScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/account/StoreRules.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::commerce {

using com::varn::io::RequestFactory;
using manager::SceneManager;
using manager::Utils;
namespace cache = com::varn::data::cache;

namespace {

constexpr std::uint8_t kMoney = 0, kGold = 1, kFragments = 2;
constexpr int kShopBuyText = 10326, kPackBuyText = 10327, kCheatsBuyText = 5009;
// The flying icon and the bag button meet in front of the store.
constexpr float kFlyDepth = -1;

using com::oru::data::constText;

std::int64_t purse(cache::Property p) { return cache::PropertyAsInt64(cache::PlayerManager::instance().GetProperty(p)); }

// Copies only the pointers and drops null entries; a null list, or one without offers, gives an
// empty result.
std::vector<std::shared_ptr<msg::StoreResponse>> offersOf(const std::shared_ptr<msg::StoreListResponse>& list) {
    std::vector<std::shared_ptr<msg::StoreResponse>> out;
    if (list && list->ListStore())
        for (const auto& offer : *list->ListStore())
            if (offer) out.push_back(offer);
    return out;
}

}  // namespace

std::string bagShopPriceIcon(std::uint8_t consumeType) {
    switch (consumeType) {
        case kMoney: return manager::Param::SOURCE_ICON[0];
        case kGold: return manager::Param::SOURCE_ICON[1];
        // The icon index is not the consume type: type 2 takes entry 8.
        case kFragments: return manager::Param::SOURCE_ICON[8];
        default: return {};
    }
}

namespace {

// What a price's currency is called, written on its sprite while it has no art.
std::string bagShopPriceName(std::uint8_t consumeType) {
    switch (consumeType) {
        case kMoney: return "铜钱";
        case kGold: return "元宝";
        case kFragments: return "丹方";
        default: return {};
    }
}

}  // namespace

// ---- rows

void ShopItemScript::setResponse(std::shared_ptr<msg::StoreResponse> offer) {
    m_response = std::move(offer);
    if (!m_response) return;
    const msg::StoreResponse& o = *m_response;
    const auto& detail = o.ItemDetail();
    if (labelName) {
        labelName->markup = false;
        labelName->setText(detail ? detail->GoodsName().value_or("") : "");
        if (detail) labelName->setColor(manager::Color_::GetTraitColor(detail->Trait()));
    }
    if (labelNum) labelNum->setText(std::to_string(o.Nums()));
    // Widened before multiplying, so a price of 3,000,000 for 1,000 pieces shows 3,000,000,000
    // instead of overflowing 32 bits.
    if (labelPrice) labelPrice->setText(std::to_string(static_cast<std::int64_t>(o.Consume()) * o.Nums()));
    if (spriteIcon) spriteIcon->setSpriteName(detail ? std::to_string(detail->IconID()) : "");
    if (spritePrice) {
        const std::string icon = bagShopPriceIcon(o.Consume_type());
        if (!icon.empty()) spritePrice->setSpriteName(icon);
        spritePrice->setCaption(bagShopPriceName(o.Consume_type()));
    }
}

// The type is stored even when the row has no buy label, and a type outside the three lists leaves
// the label's text as it was.
void ShopItemScript::setType(std::uint8_t type) {
    m_type = type;
    if (!labelBuyName) return;
    switch (type) {
        case ShopViewScript::kShopList: labelBuyName->setText(constText(kShopBuyText)); break;
        case ShopViewScript::kPackList: labelBuyName->setText(constText(kPackBuyText)); break;
        case ShopViewScript::kCheatsList: labelBuyName->setText(constText(kCheatsBuyText)); break;
        default: break;
    }
}

void ShopItemScript::OnBuy() {
    if (mParnt) mParnt->ItemOperationFram(this);
}

void ShopItemScript::OnInfomation() {
    if (mParnt) mParnt->CheckItemDetail(this);
}

// ---- the flying icon

void ShopItemBuyScript::EndBuyItem(platform::tween::Tweener*) { node().destroy(); }

// ---- the store

void ShopViewScript::_OnStart() {
    SceneViewer::_OnStart();
    // The panel's resting place and clip area are saved before any list is drawn, because
    // UpdateAll puts them back on every redraw to undo scrolling.
    if (draggable) {
        m_panelPosition = draggable->node().localPosition();
        m_clipCenter = draggable->clipCenter;
        m_clipSize = draggable->clipSize;
    }
    if (auto* f = node().getComponentInChildren<manager::FrameWorkViewScript>()) f->setTitle(constText(kTitleText));
    Send();
}

void ShopViewScript::Send() { RequestFactory::SendStoreRequest(type, 0, 0); }

void ShopViewScript::setResponse(std::shared_ptr<msg::StoreListResponse> list) {
    if (!list) return;
    // An answer that arrives after the player has switched lists is kept but not drawn, so it
    // cannot replace the rows now on show.
    if (list->List_type() == type) UpdateAll(list);
    // Every type other than 0 goes to packList, list 4 included, so readers of that slot must
    // check List_type first.
    if (list->List_type() == kShopList) shopList = list;
    else packList = list;
}

// Rebuilds all rows from the list; null or empty just clears the screen and resets the scroll.
void ShopViewScript::UpdateAll(const std::shared_ptr<msg::StoreListResponse>& list) {
    for (auto& ref : itemList)
        if (ShopItemScript* row = ref.get()) row->node().destroyNow();
    itemList.clear();
    if (grid) grid->reposition();
    if (draggable) {
        draggable->node().setLocalPosition(m_panelPosition);
        draggable->clipCenter = m_clipCenter;
        draggable->clipSize = m_clipSize;
    }
    const auto offers = offersOf(list);
    if (offers.empty() || !grid) return;
    auto rowTemplate = Utils::LoadResource(prefabItem);
    for (const auto& offer : offers) {
        auto* row = Utils::getInst<ShopItemScript>(rowTemplate, &grid->node());
        if (!row) continue;
        // The index is the count of rows built so far, so a row that fails to instantiate leaves
        // no gap in the names.
        row->node().setName("Item" + std::to_string(itemList.size()));
        row->setResponse(offer);
        row->setType(type);
        row->mParnt = this;
        itemList.emplace_back(row);
    }
    grid->reposition();
}

void ShopViewScript::OnShopList() {
    // Flips between the two lists: 0 gives 1, and 1 gives 0.
    type = static_cast<std::uint8_t>(1 - (type & 1));
    // The kept list of the new type; the other slot may hold list 4, which is not list 1.
    const auto& kept = type == kShopList ? shopList : packList;
    const auto cached = kept && kept->List_type() == type ? kept : nullptr;
    if (cached) {
        UpdateAll(cached);
    } else {
        // The old rows go at once, since a buy uses the screen's current type and a leftover row
        // would be requested under the wrong list.
        UpdateAll(nullptr);
        RequestFactory::SendStoreRequest(type, 0, 0);
    }
    if (labelButtonName) labelButtonName->setText(constText(type == kShopList ? kTitleText : kPackText));
}

// The refusal rule returns a text id when the purchase is not allowed, shown as a tip. Without a
// scene manager the answer is still false, only silent.
bool ShopViewScript::IsCanBuy(ShopItemScript* sis) {
    if (!sis || !sis->Response()) return false;
    const auto tip = protocol::rules::account::bagShopBuyRefusal(
        *sis->Response(), {purse(cache::Property::money), purse(cache::Property::gold)});
    if (!tip) return true;
    if (SceneManager* sm = SceneManager::Instance()) sm->AddTips(constText(*tip));
    return false;
}

void ShopViewScript::ItemOperationFram(ShopItemScript* sis) {
    if (!IsCanBuy(sis)) return;
    // The buy code is the list type plus 2, so list 0 sends 2 and list 1 sends 3. The icon then
    // flies without waiting for the server's answer.
    RequestFactory::SendStoreRequest(static_cast<std::uint8_t>(type + 2), sis->Response()->InstanceID(), 1);
    flyToBag(*sis);
}

void ShopViewScript::flyToBag(ShopItemScript& sis) {
    platform::Node* bag = transButtonPackage.get();
    platform::Node* target = bag ? bag->parent() : nullptr;
    if (!target) return;
    auto* icon = Utils::getInst<ShopItemBuyScript>(Utils::LoadResource(prefabBuyItem), &sis.node());
    if (!icon) return;
    platform::Node& n = icon->node();
    // The icon is created under the row, then moved beside the bag button before its position is
    // read, so both ends of the flight are in the same parent's coordinates.
    n.setParent(target);
    n.setLocalScale({1, 1, 1});
    platform::Vec3 from = n.localPosition();
    platform::Vec3 to = bag->localPosition();
    from.z = kFlyDepth;
    to.z = kFlyDepth;
    n.setLocalPosition(from);
    const auto& detail = sis.Response()->ItemDetail();
    if (icon->spriteIcon && detail) icon->spriteIcon->setSpriteName(std::to_string(detail->IconID()));
    if (auto* scale = icon->twwenScal.get()) scale->play(true);
    if (auto* move = icon->tweenPoss.get()) {
        move->from = from;
        move->to = to;
        // This must match the message name ShopItemBuyScript registers, as that handler destroys
        // the icon on landing.
        move->callWhenFinished = "EndBuyItem";
        move->play(true);
    } else {
        // With no position tween nothing would report the end of the flight, so the icon is
        // removed here.
        n.destroy();
    }
}

void ShopViewScript::CheckItemDetail(ShopItemScript* sis) {
    if (!sis || !sis->Response()) return;
    SceneManager* sm = SceneManager::Instance();
    auto* popup = sm ? sm->loadScene<manager::targets::IItemDetailView>(screens::kItemDetail) : nullptr;
    if (!popup) return;
    // Remembered only once the popup is open; OperationItem picks the row up from here.
    sisItem = sis;
    popup->setShopView(this);
    popup->setItemType(static_cast<std::uint8_t>(type + 3));
    popup->setItemDetail(sis->Response()->ItemDetail());
}

bool ShopViewScript::OperationItem(int, const std::shared_ptr<msg::ItemDetailResponse>&) {
    ShopItemScript* sis = sisItem.get();
    // Cleared before the purchase, so a second call without a new popup returns false. True means
    // a row was handed on, even if the purse check then refuses it.
    sisItem = nullptr;
    if (!sis) return false;
    ItemOperationFram(sis);
    return true;
}

// Handles a sold-out notice; the remaining rows close up but keep the names they were built with.
void ShopViewScript::DelShopItem(std::shared_ptr<msg::StoreUpdateResponse> notice) {
    if (!notice) return;
    const std::int32_t id = notice->InstanceID();
    auto row = std::find_if(itemList.begin(), itemList.end(), [id](const auto& ref) {
        return ref.get() && ref->Response() && ref->Response()->InstanceID() == id;
    });
    if (row != itemList.end()) {
        (*row)->node().destroyNow();
        itemList.erase(row);
    }
    // The sold-out offer leaves the kept copy of its own list too, so switching back to that list
    // does not offer it again.
    auto& cached = notice->Type() == kShopList ? shopList : packList;
    // The type check protects a different list held in the same slot: a notice for list 1 leaves a
    // kept list 4 alone.
    if (cached && cached->List_type() == notice->Type() && cached->ListStore()) {
        auto& offers = *cached->ListStore();
        offers.erase(std::remove_if(offers.begin(), offers.end(),
                                    [id](const auto& o) { return o && o->InstanceID() == id; }),
                     offers.end());
    }
    if (grid) grid->reposition();
}

void ShopViewScript::OnPackage() {
    if (SceneManager* sm = SceneManager::Instance()) {
        sm->loadScene(screens::kPackage);
        sm->RemoveScene(SceneId());
    }
}

// ---- the secret-manual store

void ShopCheatsViewScript::Send() {
    // Set before the request, because setResponse draws only a list whose type equals this one and
    // the inherited starting value is 1.
    type = kCheatsList;
    RequestFactory::SendStoreRequest(type, 0, 0);
}

void ShopCheatsViewScript::ItemOperationFram(ShopItemScript* sis) {
    if (!sis || !sis->Response()) return;
    SceneManager* sm = SceneManager::Instance();
    auto* slider = sm ? dynamic_cast<com::varn::manager::targets::ITechniqueBuyViewScript*>(
                          sm->loadScene(screens::kTechniqueBuyViewScript)) : nullptr;
    if (!slider) return;
    const msg::StoreResponse& offer = *sis->Response();
    slider->setButType(kSliderButType);
    slider->setInstanceID(offer.InstanceID());
    // The slider gets the bare Consume value, not the product with Nums that the row shows.
    slider->setRatio(offer.Consume());
    slider->setTarget(offer.ItemDetail() ? offer.ItemDetail()->GoodsName().value_or("") : "");
}

}  // namespace com::varn::commerce
