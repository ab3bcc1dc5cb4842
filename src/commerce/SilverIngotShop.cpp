/*
 * Shows a list of exchange offers as rows and sends the player's refresh and exchange requests.
 * Requests go out without touching the rows; the answer comes back through the shop's setResponse,
 * which either redraws one row or rebuilds them all. Each row keeps its own offer and a reference
 * to the shop, and passes a buy press up to it. The gold label follows the player property cache
 * between start and onDestroy.
 */
#include "commerce/SilverIngotShop.h"

#include <algorithm>

#include "data/tables/HelpTables.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/Tip.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "protocol/account/Store.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/account/StoreRules.h"

namespace com::varn::commerce {

using com::varn::io::RequestFactory;
using com::varn::manager::Utils;

// A null offer clears the stored one but leaves the widgets as last drawn; both press handlers
// then do nothing, because they test response first.
void SilverIngotShopItem::setResponse(std::shared_ptr<messages::PrivateStoreResponse> value) {
    response = std::move(value);
    if (!response) return;
    const messages::PrivateStoreResponse& offer = *response;
    if (mLblPriceType) mLblPriceType->setText(std::string(protocol::rules::account::privateOfferCurrency(offer)));
    if (mTexIcon) {
        // The icon number is the material's name: 305 loads "UI/305". A missing material sets a
        // null texture, so a redrawn row does not keep the icon of its former offer.
        auto material = Utils::GetMaterial("UI/" + std::to_string(offer.Icon()));
        mTexIcon->setTexture(material ? material->mainTexture() : nullptr);
    }
    if (MLblName) MLblName->setText(offer.Name().value_or(""));
    if (mLblPrice) mLblPrice->setText(std::to_string(offer.Exchangeprice()));
    if (mLblNum) mLblNum->setText(std::to_string(offer.Num()));
    Utils::SetActive(mTexFrag.get(), offer.Godsicon() == 0);
    Utils::SetActive(mObjDiscount.get(), offer.Exchangediscount() != 0);
    manager::UIButtonEventScript* buy = mBtnBuy.get();
    if (!buy) return;
    const bool open = offer.Transaction() != kExchanged;
    buy->setEnable(open);
    platform::Node& button = buy->node();
    // The button's own template fields come first; a child sprite or label is searched for only
    // when they are unset.
    platform::ui::Sprite* back = buy->spriteBackground ? buy->spriteBackground.get() : button.getComponentInChildren<platform::ui::Sprite>(true);
    if (back) Utils::ChangeSpriteGrayAtlas(*back, !open);
    platform::ui::Label* label = buy->labelButtonName ? buy->labelButtonName.get() : button.getComponentInChildren<platform::ui::Label>(true);
    // Written only for an exchanged offer; an open one leaves the label's text alone.
    if (label && !open) label->setText("已兑换");
}

void SilverIngotShopItem::OnClickToBuy() {
    // An exchanged offer takes no touch; the check covers a press already on its way.
    if (response && response->Transaction() != kExchanged && mShop) mShop->Exchange(*response);
}

void SilverIngotShopItem::OnClickTip() {
    auto* sm = manager::SceneManager::Instance();
    // The condition covers both response and sm, so a row without an offer does not load the tip
    // scene at all.
    if (auto* tip = response && sm ? sm->loadScene<manager::dialog::Tip>(screens::kTip) : nullptr) tip->setResponse(response);
}

void SilverIngotShop::start() {
    if (mLblInfo)
        mLblInfo->setText(com::varn::data::MixedRule::MixedRuleManager::instance().GetContentById(kInfoRule).value_or(""));
    // Pairs with onDestroy: the flag keeps a second start from registering twice, and a shop that
    // never started from unregistering.
    if (!m_observing) {
        m_observing = true;
        data::cache::PlayerManager::instance().Regist(data::cache::Property::gold, this, true);
    }
}

void SilverIngotShop::onDestroy() {
    if (m_observing) data::cache::PlayerManager::instance().Unregist(data::cache::Property::gold, this);
    m_observing = false;
}

void SilverIngotShop::UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) {
    if (p == data::cache::Property::gold && mLblGold)
        mLblGold->setText(std::to_string(data::cache::PropertyAsInt64(&value)));
}

void SilverIngotShop::OnClickToRefresh() { RequestFactory::SendSyceeStoreRequest(kRefresh, 0); }

// Only the offer's id is sent. The row stays as it is until an answer carrying that offer reaches
// setResponse.
void SilverIngotShop::Exchange(const messages::PrivateStoreResponse& offer) {
    RequestFactory::SendSyceeStoreRequest(kExchange, offer.Id());
}

void SilverIngotShop::setResponse(std::shared_ptr<messages::PrivateListStoreResponse> value) {
    const auto& offers = value ? value->PrivateStorelist() : nullptr;
    if (!offers || offers->empty()) return;
    // A null or empty answer has already returned, so it keeps both the rows and the last
    // response. After a one-offer answer, Response() holds just that offer and not the whole list;
    // the rows keep the rest.
    response = std::move(value);
    // One offer is the answer to an exchange: it redraws the row of that offer. With no rows
    // shown there is nothing it could update, so it is the whole list of a one-offer shop.
    if (offers->size() == 1 && !itemList.empty()) {
        const auto& one = offers->front();
        if (!one) return;
        auto same = std::find_if(itemList.begin(), itemList.end(), [&](const auto& ref) {
            return ref.get() && ref->Response() && ref->Response()->Id() == one->Id();
        });
        // With rows 11, 12 and 13 shown, an answer holding only 12 redraws the second row in
        // place. An id that no row has changes nothing and adds no row.
        if (same != itemList.end()) (*same)->setResponse(one);
        return;
    }
    rebuild(*offers);
}

void SilverIngotShop::rebuild(const std::vector<std::shared_ptr<messages::PrivateStoreResponse>>& offers) {
    for (auto& ref : itemList)
        if (SilverIngotShopItem* row = ref.get()) row->node().destroyNow();
    // Must be emptied before the loop, which numbers the rows by the list's size. Null offers and
    // failed instances take no number: A, null, B become Offer0 and Offer1.
    itemList.clear();
    if (!mGrid) return;
    std::vector<platform::Node*> made;
    for (const auto& offer : offers) {
        if (!offer) continue;
        auto* row = Utils::getInst<SilverIngotShopItem>(Utils::LoadResource(prefabItem), &mGrid->node());
        if (!row) continue;
        row->node().setName("Offer" + std::to_string(itemList.size()));
        row->mShop = this;
        row->setResponse(offer);
        itemList.emplace_back(row);
        made.push_back(&row->node());
    }
    // The grid gives the rows their places before the slide-in tween works on them.
    mGrid->reposition();
    Utils::TweenInScreen(made, true, kSlideFromX, kSlideSeconds, kSlideDelayStep);
}

}  // namespace com::varn::commerce
