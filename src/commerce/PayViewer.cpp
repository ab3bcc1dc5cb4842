/*
 * Turns the "Pay" text into the methods this publisher may offer and carries the player's choice
 * of method and amount to the scene manager's pay flow. PayMethodLoader reads and keeps the list;
 * the menu rows and the recharge screen point into it instead of copying it. A touched row reports
 * to its ParentViewer, which updates the current method, fee and price that OnPay later sends. The
 * help, record and channel screens are filled from outside through their setters, and a chosen
 * channel goes back to the scene manager.
 */
#include "commerce/PayViewer.h"

#include <algorithm>
#include <stdexcept>

#include "data/tables/ConstDict.h"
#include "data/tables/JsonValues.h"
#include "data/tables/TableLookup.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/sdk/StorePurchase.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/account/Payment.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/sdk/SDKInfo.h"

namespace com::varn::commerce {

using manager::SceneManager;
using manager::Utils;
using platform::lang::Json;
namespace json = com::oru::data::json;

namespace {

constexpr const char* kPayVersion = "Pay";
constexpr std::int32_t kFallbackMethod = 1001;
constexpr std::int32_t kNoSdkMethodLimit = 1000;

using com::oru::data::constText;

// Carries the reason from the nested readers below to the single catch in readPayMethods, so one
// malformed entry fails the whole document instead of leaving half a list.
struct BadPay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Checks presence alone; the kind of value is left to the caller. The result refers into the
// document, which must outlive it.
const Json& need(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw BadPay(std::string("missing key ") + key);
    return object.at(key);
}
std::string needText(const Json& object, const char* key) {
    auto t = json::valueText(need(object, key));
    if (!t) throw BadPay(std::string(key) + " has no text");
    return *t;
}
// The range goes to the parser, so the caller's narrowing cast cannot wrap: a fee type of 256 is
// refused with a maximum of 255 rather than becoming 0.
std::int64_t needInt(const Json& object, const char* key, std::int64_t min, std::int64_t max) {
    auto v = platform::lang::tryParseInteger(needText(object, key), min, max);
    if (!v) throw BadPay(std::string(key) + " is not a whole number in range");
    return *v;
}
// Case does not matter, so "True" and "TRUE" both read as true. Text other than the four accepted
// forms, such as "yes", throws instead of counting as false.
bool needBool(const Json& object, const char* key) {
    std::string t = needText(object, key);
    // The unsigned char parameter matters: std::tolower is undefined for a negative char, which a
    // byte outside ASCII can be.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    throw BadPay(std::string(key) + " is not a boolean");
}
float needFloat(const Json& object, const char* key) {
    auto v = json::memberDouble(object, key);
    if (!v) throw BadPay(std::string(key) + " is not a number");
    return static_cast<float>(*v);
}
const Json& needArray(const Json& object, const char* key) {
    const Json& v = need(object, key);
    if (!v.is_array()) throw BadPay(std::string(key) + " is not a list");
    return v;
}

// Every key of the method itself is required, and its fees sit one level down, as the list "fee"
// inside the object "fees". An empty list is accepted, a missing one throws.
PayMethod readMethod(const Json& m) {
    PayMethod method;
    method.Type = static_cast<std::int32_t>(needInt(m, "type", INT32_MIN, INT32_MAX));
    method.Name = needText(m, "name");
    method.Help = needText(m, "help");
    method.Rate = needFloat(m, "rate");
    method.IsDefault = needBool(m, "isDefault");
    for (const Json& f : needArray(need(m, "fees"), "fee")) {
        PayFee fee;
        fee.Type = static_cast<std::uint8_t>(needInt(f, "type", 0, 255));
        fee.Price = static_cast<std::int32_t>(needInt(f, "price", INT32_MIN, INT32_MAX));
        fee.IsDefault = needBool(f, "isDefault");
        // These two keys are optional: without them the fee keeps an empty product id and goods id
        // 0.
        if (auto id = json::memberText(f, "extraProductId")) fee.ExtraProductId = *id;
        if (auto goods = json::memberI32(f, "goodsId")) fee.GoodsId = *goods;
        method.fees.push_back(std::move(fee));
    }
    return method;
}

// Missing and empty text both give no document, without asking the parser; loadJson treats that
// like a text that does not read.
std::optional<Json> parsed(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return platform::lang::parseJson(*text);
}

}  // namespace

std::optional<std::vector<PayMethod>> readPayMethods(const Json& document, std::int32_t publisher, std::int32_t sdkType,
                                                     std::string* payCallbackUrl) {
    try {
        const bool apple = PayMethodLoader::IsIOSPublisherID(publisher);
        std::vector<PayMethod> kept;
        std::optional<PayMethod> fallback;
        for (const Json& m : needArray(document, "pay")) {
            // The method is read in full before it is filtered, so a malformed entry fails the
            // document even when it belongs to another publisher.
            PayMethod method = readMethod(m);
            // The condition groups as (apple or SDK build) ? own number : below the limit.
            // Publisher 8001 keeps just type 8001; publisher 11002 with SdkType_Self is no
            // app-store publisher and keeps type 12 but not type 1001.
            const bool keep = apple || sdkType != com::oru::data::SDKInfo::SdkType_Self
                                  ? method.Type == publisher
                                  : method.Type < kNoSdkMethodLimit;
            if (keep)
                kept.push_back(std::move(method));
            else if (!fallback && method.Type == kFallbackMethod)
                fallback = std::move(method);
        }
        // The fallback steps in when the filter kept nothing. With no method 1001 either, the
        // result is an empty list, which still counts as read, unlike nullopt.
        if (kept.empty() && fallback) kept.push_back(std::move(*fallback));
        // The caller may pass null, and its string stays untouched when the document names no
        // address.
        if (payCallbackUrl)
            if (auto url = json::memberText(document, "payCallbackUrl")) *payCallbackUrl = *url;
        return kept;
    } catch (const BadPay& e) {
        platform::Log::error(std::string("PayMethodLoader:::loadJson:::") + e.what());
        return std::nullopt;
    }
}

// ---- the method list

PayMethodLoader& PayMethodLoader::instance() {
    static PayMethodLoader loader;
    return loader;
}

bool PayMethodLoader::IsIOSPublisherID(std::int32_t publisher) {
    return publisher >= 8000 && publisher <= 99999 && publisher != 11002 && publisher != 11007;
}

bool PayMethodLoader::IsIOSPublisherID() { return IsIOSPublisherID(com::oru::data::SDKInfo::instance().Publisher()); }

// Clearing destroys the methods, so pointers and references into the list end here. PayMenuItem
// and PayViewer::current hold such pointers and must not be used after it.
void PayMethodLoader::reset() {
    m_loaded = false;
    m_methods.clear();
    m_payCallbackUrl.clear();
}

void PayMethodLoader::loadJson() {
    m_methods.clear();
    auto& sdk = com::oru::data::SDKInfo::instance();
    auto text = com::oru::manager::loadVersionText(kPayVersion, false);
    if (!text) {
        // No "Pay" at all: nothing to offer, and nothing to read again.
        m_loaded = true;
        return;
    }
    std::string url;
    std::optional<std::vector<PayMethod>> methods;
    if (auto document = parsed(text)) methods = readPayMethods(*document, sdk.Publisher(), sdk.SdkType(), &url);
    // A text that does not read aborts the loading: the list stays unloaded and empty, and the
    // text is read again at the next use.
    if (!methods) return;
    // The members are filled from locals after the whole document has been read, so a failed read
    // leaves no partial list behind.
    m_methods = std::move(*methods);
    m_payCallbackUrl = url;
    m_loaded = true;
}

const std::vector<PayMethod>& PayMethodLoader::PayMethodList() {
    if (!m_loaded) loadJson();
    return m_methods;
}

// The pointer leads into the loader's own list and lasts until the list is cleared. A fee without
// a goods id carries 0, so asking for 0 finds the first such fee.
const PayFee* PayMethodLoader::GetFeeItemByGoodsId(std::int32_t goodsId) {
    if (!IsIOSPublisherID()) return nullptr;
    const auto& methods = PayMethodList();
    if (methods.empty()) return nullptr;
    for (const PayFee& fee : methods.front().fees)
        if (fee.GoodsId == goodsId) return &fee;
    return nullptr;
}

// No matching fee gives nullopt, while a fee that has no product id gives an empty string; callers
// can tell the two apart.
std::optional<std::string> PayMethodLoader::extraProductIdOfGoods(int goodsId) {
    if (const PayFee* fee = GetFeeItemByGoodsId(goodsId)) return fee->ExtraProductId;
    return std::nullopt;
}

// The pay flow asks for this when the app store is not ready, and the SDK when it names the
// app id; the method list has no store to reload, so the store is left as it is.
void PayMethodLoader::ReloadIOSPurchase() {}

void PayStoreHost::SetAppleId(const std::string& appleId) {
    if (manager::pay::IPayServices* services = manager::pay::PayHooks::services)
        if (platform::sdk::StorePurchase* store = services->store()) store->setAppId(appleId);
}

void PayStoreHost::ReloadPurchaseList() { PayMethodLoader::instance().ReloadIOSPurchase(); }

// ---- rows

void PayMenuItem::setPayMethod(const PayMethod* method) {
    // The pointer is kept, not a copy, so the method must outlive the row. PayViewer passes
    // elements of the loader's list.
    m_method = method;
    if (labelName && m_method) labelName->setText(m_method->Name);
}

void PayMenuItem::OnActivate(bool isChecked) {
    // The unchecked state is ignored: the method changes through the row that gains the check, not
    // through the one that loses it.
    if (isChecked && ParentViewer && m_method) ParentViewer->OnSelectionPayMethod(m_method);
}

void PayFeeItem::setPayFee(const PayFee& fee) {
    // The fee is copied, unlike the menu row's method, so the row can hand it out without
    // depending on the list.
    m_fee = fee;
    if (labelPrice) labelPrice->setText(Utils::replace(constText(kPriceText), "{0}", std::to_string(fee.Price)));
}

void PayFeeItem::OnActivate(bool isChecked) {
    if (isChecked && ParentViewer) ParentViewer->OnSelectionPayFee(m_fee);
}

// ---- the recharge screen

void PayViewer::_OnStart() {
    SceneViewer::_OnStart();
    com::varn::io::RequestFactory::SendPayRequest(0, com::oru::data::SDKInfo::instance().Publisher());
    const auto& methods = PayMethodLoader::instance().PayMethodList();
    // Without a menu there is no row to touch, so the first method is chosen directly. With a
    // menu, the choice comes from a row's OnActivate.
    if (!grid) {
        if (!methods.empty()) OnSelectionPayMethod(&methods.front());
        return;
    }
    auto rowTemplate = Utils::LoadResource(prefabMenuItem);
    int index = 0;
    for (const PayMethod& method : methods) {
        auto* row = Utils::getInst<PayMenuItem>(rowTemplate, &grid->node());
        if (!row) continue;
        row->node().setName("Method" + std::to_string(index++));
        row->ParentViewer = this;
        row->setPayMethod(&method);
        // The shared root joins the rows' boxes into one radio group, so checking one method
        // releases the other.
        if (auto* box = row->node().getComponentInChildren<platform::ui::UICheckbox>(true))
            box->radioButtonRoot = &grid->node();
        m_menu.emplace_back(row);
    }
    grid->reposition();
    // Input field and help button stay hidden until OnSelectionPayMethod knows whether the chosen
    // method has a typed amount and a help text.
    if (inputPrice) Utils::SetActive(&inputPrice->node(), false);
    if (buttonHelp) Utils::SetActive(buttonHelp.get(), false);
}

void PayViewer::OnSelectionPayMethod(const PayMethod* pm) {
    // Choosing the current method again changes nothing, so an amount already picked for it
    // survives a second touch.
    if (!pm || pm->Type == lastPmType) return;
    lastPmType = pm->Type;
    current = pm;
    // The amount belongs to the method it was chosen for: a new method starts without one.
    currentFee.reset();
    currentPrice = 0;
    if (labelMethod) labelMethod->setText(Utils::replace(constText(kMethodText), "{0}", pm->Name));
    if (labelRate) labelRate->setText("");

    for (auto& ref : m_fees)
        if (PayFeeItem* row = ref.get()) row->node().destroyNow();
    m_fees.clear();
    bool typed = false;
    platform::ui::UICheckbox* toCheck = nullptr;
    if (table) {
        auto rowTemplate = Utils::LoadResource(prefabFeeItem);
        for (const PayFee& fee : pm->fees) {
            // A typed fee opens the input field and gets no button. Fees of 1, 2 and 1, for
            // example, give two buttons and a visible field.
            if (fee.Type == kFeeTyped) typed = true;
            if (fee.Type != kFeeButton) continue;
            auto* row = Utils::getInst<PayFeeItem>(rowTemplate, &table->node());
            if (!row) continue;
            row->node().setName("Fee" + std::to_string(fee.Price));
            row->ParentViewer = this;
            row->setPayFee(fee);
            auto* box = row->node().getComponentInChildren<platform::ui::UICheckbox>(true);
            if (box) box->radioButtonRoot = &table->node();
            m_fees.emplace_back(row);
            // The default is taken over here and not left to the check box, so price and product
            // are set even when the row has no box. If several fees are marked, the last one wins.
            if (fee.IsDefault) {
                currentFee = fee;
                currentPrice = fee.Price;
                toCheck = box;
            }
        }
        table->reposition();
    } else {
        // With no table there are no amount buttons, but the fees must still be searched to decide
        // whether the input field shows.
        typed = std::any_of(pm->fees.begin(), pm->fees.end(), [](const PayFee& f) { return f.Type == kFeeTyped; });
    }
    // The check waits until the rows exist and are laid out, so the whole radio group is in place
    // when it is set.
    if (toCheck) toCheck->Set(true, true);
    if (inputPrice) Utils::SetActive(&inputPrice->node(), typed);
    if (buttonHelp) Utils::SetActive(buttonHelp.get(), !pm->Help.empty());
}

void PayViewer::OnSelectionPayFee(const PayFee& fee) {
    currentFee = fee;
    replaceRateText(fee.Price);
}

void PayViewer::replaceRateText(std::int32_t price) {
    // The price is stored before the label is looked at, because OnPay reads it even on a template
    // without a rate line.
    currentPrice = price;
    if (!labelRate) return;
    const float rate = current ? current->Rate : 0.0f;
    // Both placeholders are filled in one call: a price of 100 at rate 10 puts 100 for {0} and the
    // product, 1000, for {1}.
    labelRate->setText(Utils::replace(constText(kRateText), std::vector<std::string>{"{0}", "{1}"},
                                      std::vector<std::string>{std::to_string(price),
                                                               platform::lang::shortestText(price * rate)}));
}

void PayViewer::OnSubmit(const std::string& inputString) {
    auto amount = platform::lang::tryParseInt32(inputString);
    // Text that is not a 32-bit whole number is dropped without a tip, and the earlier choice
    // stays.
    if (!amount) return;
    const int minimum = Utils::GetMinPayMoney(com::oru::data::SDKInfo::instance().Publisher());
    // The minimum itself is accepted: with a minimum of 10, 9 brings the tip and leaves price and
    // fee as they were, while 10 goes on.
    if (*amount < minimum) {
        if (SceneManager* sm = SceneManager::Instance())
            sm->AddTips(Utils::replace(constText(kMinimumText), "{0}", std::to_string(minimum)));
        return;
    }
    replaceRateText(*amount);
    // A typed amount is paid without a fee's store product: that product is priced for its own
    // amount.
    currentFee.reset();
    // The amount buttons are unchecked to match, so none looks chosen beside the typed amount.
    for (auto& ref : m_fees)
        if (PayFeeItem* row = ref.get())
            if (auto* box = row->node().getComponentInChildren<platform::ui::UICheckbox>(true)) box->Set(false, false);
}

void PayViewer::OnPay() {
    if (SceneManager* sm = SceneManager::Instance())
        sm->Recharge(currentPrice, currentFee ? currentFee->ExtraProductId : std::string{}, 0);
}

void PayViewer::OnPayHelp() {
    if (!current || current->Help.empty()) return;
    SceneManager* sm = SceneManager::Instance();
    if (!sm) return;
    if (auto* help = sm->loadScene<PayHelpViewer>(screens::kPayHelp)) help->setPayMethod(*current);
}

void PayViewer::OnPayLog() {
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kPayLogViewer);
}

// ---- help

void PayHelpViewer::setPayMethod(const PayMethod& method) {
    if (labelTitle) labelTitle->setText(method.Name);
    if (!labelHelp) return;
    labelHelp->setText(method.Help);
    // The help scrolls by touch over its whole text.
    if (auto* area = labelHelp->node().getComponent<platform::ui::BoxCollider>()) {
        // Measured after setText, so the touch area fits the new text and not the one shown
        // before.
        const auto size = labelHelp->printedSizeUnits();
        area->size = {size.x, size.y, 0};
    }
}

// ---- record

void PayLogItem::setLog(const std::string& line) {
    if (labelLog) labelLog->setText(line);
}

void PayLogViewer::_OnStart() {
    SceneViewer::_OnStart();
    // Only the record is asked for: card numbers never travel on the game connection.
    com::varn::io::RequestFactory::sendYeePayRequest(kRecordRequest, 0, 0, std::string{}, std::string{});
}

void PayLogViewer::setResponse(std::shared_ptr<msg::PayRecordListResponse> value) {
    if (!value || !value->PayRecordList() || !grid) return;
    auto rowTemplate = Utils::LoadResource(prefabLogItem);
    for (const std::string& line : *value->PayRecordList()) {
        auto* row = Utils::getInst<PayLogItem>(rowTemplate, &grid->node());
        if (!row) continue;
        // Numbering goes on from the rows already held: after an answer of five lines, the next
        // one starts at Log5.
        row->node().setName("Log" + std::to_string(m_items.size()));
        row->setLog(line);
        m_items.emplace_back(row);
    }
    grid->reposition();
}

// ---- channel chooser

void PayModelItem::setPayConf(manager::pay::PayTypeObj conf) {
    m_conf = std::move(conf);
    if (labelContent) labelContent->setText(m_conf.payTypeName);
}

void PayModelItem::OnFunction() {
    if (ParentViewer) ParentViewer->choose(m_conf);
}

void PayModelViewer::setPayConfig(const manager::pay::SubPayObj& config) {
    // The old channels go first, so a second configuration replaces the rows instead of adding to
    // them.
    for (auto& ref : m_items)
        if (PayModelItem* row = ref.get()) row->node().destroyNow();
    m_items.clear();
    std::size_t count = 0;
    if (config.payTypes && grid) {
        auto rowTemplate = Utils::LoadResource(prefabModelItem);
        for (const auto& [key, entry] : *config.payTypes) {
            auto* row = Utils::getInst<PayModelItem>(rowTemplate, &grid->node());
            if (!row) continue;
            row->node().setName("Channel" + std::to_string(count++));
            row->ParentViewer = this;
            row->setPayConf(entry);
            m_items.emplace_back(row);
        }
        grid->reposition();
    }
    // The count covers rows actually made, not entries: two give the twoPos layout, three or more
    // threePos, and no channels at all also twoPos.
    const std::vector<platform::Vec3>& layout = count < 3 ? twoPos : threePos;
    // A layout needs its three vectors for scale, list and title; with a shorter one the
    // template's own placement stays.
    if (layout.size() >= 3) {
        if (spriteFrameBackground) spriteFrameBackground->node().setLocalScale(layout[0]);
        if (offsetList) offsetList->setLocalPosition(layout[1]);
        if (offsetTitle) offsetTitle->setLocalPosition(layout[2]);
    }
}

void PayModelViewer::choose(const manager::pay::PayTypeObj& conf) {
    SceneManager* sm = SceneManager::Instance();
    if (!sm) return;
    // The argument refers to the m_conf of a row in this chooser. It is copied before OnBack,
    // which may take the rows down with the screen, so that PayBySubPay does not read a destroyed
    // object.
    const manager::pay::PayTypeObj chosen = conf;
    OnBack();
    sm->PayBySubPay(chosen);
}

}  // namespace com::varn::commerce
