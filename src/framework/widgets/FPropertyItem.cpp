/*
 * Ties one slot to one player property through a registration with PlayerManager. setProp moves
 * the registration, UpdatePlayerProperty redraws icon, caption and value from what it is handed,
 * and OnBuy picks its action from the same mProp. The registration is made with a raw `this`, so
 * onDestroy has to withdraw it.
 */
#include "framework/widgets/FPropertyItem.h"

#include "framework/Utils.h"
#include "net/RequestFactory.h"

namespace com::varn::manager {

using data::cache::PlayerManager;

std::string FPropertyItem::IconOf(Property p) {
    switch (p) {
        case Property::food: return "10077";
        case Property::forces: return "10078";
        case Property::exploit: return "10080";
        case Property::money: return "10084";
        case Property::gold: return "10083";
        case Property::token: return "10081";
        case Property::fight_capacity: return "10182";
        case Property::adam_war: return "10088";
        case Property::fragment: return "10085";
        case Property::general_soul: return "10092";
        case Property::recruit_money: return "10087";
        case Property::feat: return "10082";
        case Property::SilverIngot: return "10097";
        default: return {};
    }
}

std::string FPropertyItem::NameOf(Property p) {
    switch (p) {
        case Property::food: return "粮草";
        case Property::forces: return "兵力";
        case Property::exploit: return "军功";
        case Property::money: return "铜钱";
        case Property::gold: return "元宝";
        case Property::fight_capacity: return "战力";
        default: return {};
    }
}

void FPropertyItem::setProp(int property) {
    // The zero property stands for "not registered yet", so the first call has nothing to
    // withdraw. mProp changes before Regist because UpdatePlayerProperty drops values of any other
    // property, and would also drop one delivered during the registration.
    if (mProp != Property{}) PlayerManager::instance().Unregist(mProp, this);
    mProp = static_cast<Property>(property);
    PlayerManager::instance().Regist(mProp, this, true);
}

void FPropertyItem::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    if (p != mProp) return;
    // An empty icon name leaves the sprite as it is, while the caption is set even when empty, so
    // a slot moved from gold to token loses the old words.
    if (const std::string icon = IconOf(p); !icon.empty() && spriteIcon) spriteIcon->setSpriteName(icon);
    if (spriteIcon) spriteIcon->setCaption(NameOf(p));
    if ((p == Property::gold || p == Property::token) && btnAdd) btnAdd->node().setActive(true);
    const int limit = p == Property::fight_capacity ? kFightCapacityLimit : kLimit;
    if (labelVal) labelVal->setText(Utils::GetValString(data::cache::PropertyAsInt64(&value), limit));
}

void FPropertyItem::OnBuy() {
    if (mProp == Property::token) {
        io::RequestFactory::SendBuyRequest(0, 0);
    } else if (mProp == Property::gold) {
        if (IRechargeOpener* opener = recharge.get()) opener->Recharge();
    }
}

void FPropertyItem::start() {
    // A property already given through setProp wins over the template's.
    if (property != 0 && mProp == Property{}) setProp(property);
}

void FPropertyItem::onDestroy() {
    if (mProp != Property{}) PlayerManager::instance().Unregist(mProp, this);
}

}  // namespace com::varn::manager
