// Recharge: which methods of a "Pay" text a publisher keeps, and the recharge screen opened
// through the scene manager with the built-in table: its request, the method menu, the amount
// buttons and rate line, a typed amount, paying through the pay flow, the record screen and
// the chooser of the server's channels.

#include "CommerceFixture.h"

#include <filesystem>
#include <fstream>

#include "commerce/PayViewer.h"
#include "framework/ManagerServices.h"
#include "framework/pay/PayHooks.h"
#include "platform/sdk/DesktopStorePurchase.h"
#include "startup/sdk/SDKInfo.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/account/Payment.h"

namespace tk::test {
namespace {

using com::varn::commerce::PayFeeItem;
using com::varn::commerce::PayLogViewer;
using com::varn::commerce::PayMethod;
using com::varn::commerce::PayMethodLoader;
using com::varn::commerce::PayModelViewer;
using com::varn::commerce::PayViewer;
using com::varn::commerce::readPayMethods;
using com::varn::manager::ManagerHooks;
using platform::lang::Json;

// Checks the reading of pay method texts and the recharge screen built on them. The PayMethods
// tests pass JSON straight to readPayMethods(), while the RechargeTest fixture goes through the
// PayMethodLoader singleton, which it resets around each test and installs as a hook. On the
// screen a chosen method fills the fee buttons and picks the default amount, a fee or a typed
// amount changes the rate line, and paying leaves the amount and store product in the scene
// manager. Tests that write their own json/Pay.json depend on the loader not having loaded a list
// yet.
std::string method(int type, const std::string& extra = "") {
    // extra is spliced in behind the fee's last key, so it has to begin with a comma. Rate and
    // isDefault are strings here but a number and a boolean in other tables below; the reader
    // takes both forms.
    return R"({"type": )" + std::to_string(type) + R"(, "name": "m)" + std::to_string(type) +
           R"(", "help": "", "rate": "10", "isDefault": "false", "fees": {"fee": [{"type": 1, "price": 6, "isDefault": true)" +
           extra + "}]}}";
}

std::vector<int> keptTypes(const std::string& text, int publisher, int sdkType) {
    // The text must be valid JSON, because value() is called on the parse result without a check.
    auto methods = readPayMethods(platform::lang::parseJson(text).value(), publisher, sdkType, nullptr);
    std::vector<int> out;
    // -1 marks a rejected text, which keeps it apart from an empty result, where the text was read
    // but no method was kept.
    if (!methods) return {-1};
    for (const auto& m : *methods) out.push_back(m.Type);
    return out;
}

TEST(PayMethods, EachPublisherKeepsItsOwnMethodsWithTheFallbackLast) {
    // 999 and 1000 stand on either side of the limit for publishers without an SDK. 1001 is listed
    // twice, so the fallback case also shows that only one of them is kept.
    const std::string table = R"({"pay": [)" + method(1) + "," + method(999) + "," + method(1000) + "," + method(1001) +
                              "," + method(11002) + "," + method(8001) + "," + method(1001) + "]}";
    struct Case {
        int publisher, sdkType;
        std::vector<int> kept;
    } cases[] = {
        {4015, 0, {1, 999}},   // no platform SDK: the methods below 1000
        {11002, 1, {11002}},   // an SDK build: its own number
        {8001, 0, {8001}},     // an app-store publisher, even without SDK
        {5000, 1, {1001}},     // nothing of its own: the first fallback method
    };
    for (const auto& c : cases) EXPECT_EQ(keptTypes(table, c.publisher, c.sdkType), c.kept) << c.publisher;
}

TEST(PayMethods, AppStorePublishersAreTheRangeWithoutTwoNumbers) {
    // 8000 and 99999 are the two ends of the range and belong to it; 7999 and 100000 are the first
    // numbers outside. 11002 and 11007 lie between the ends and are still not app-store
    // publishers.
    for (int publisher : {8000, 8001, 99999}) EXPECT_TRUE(PayMethodLoader::IsIOSPublisherID(publisher)) << publisher;
    for (int publisher : {7999, 100000, 11002, 11007, 4015}) EXPECT_FALSE(PayMethodLoader::IsIOSPublisherID(publisher)) << publisher;
}

TEST(PayMethods, AMissingRequiredKeyRejectsTheTextButOptionalOnesKeepTheirDefaults) {
    EXPECT_EQ(keptTypes(R"({"pay": [{"type": 1, "name": "a", "help": "", "rate": 1, "isDefault": true}]})", 4015, 0),
              std::vector<int>{-1})
        << "no fees";
    // A goodsId that is not a number does not cost the method its place, unlike a missing fees
    // key.
    EXPECT_EQ(keptTypes(R"({"pay": [)" + method(1, R"(, "goodsId": "x")") + "]}", 4015, 0), std::vector<int>{1});
    // All the keys are present here, but "maybe" cannot be read as true or false, and that rejects
    // the whole text.
    EXPECT_EQ(keptTypes(R"({"pay": [{"type": 1, "name": "a", "help": "", "rate": 1, "isDefault": "maybe", "fees": {"fee": []}}]})",
                        4015, 0),
              std::vector<int>{-1});
    auto methods = readPayMethods(*platform::lang::parseJson(R"({"pay": [)" + method(1, R"(, "goodsId": "x")") + "]}"), 4015, 0, nullptr);
    ASSERT_TRUE(methods);
    // The unreadable goodsId falls back to 0, and the absent extraProductId to an empty text.
    EXPECT_EQ((*methods)[0].fees[0].GoodsId, 0);
    EXPECT_EQ((*methods)[0].fees[0].ExtraProductId, "");
}

class RechargeTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        PayMethodLoader::instance().reset();
        ManagerHooks::payMethods.install(&PayMethodLoader::instance());
    }
    void TearDown() override {
        // Undoes the setup in reverse: the hook is taken away first, so nothing reaches the loader
        // through it while the rest is torn down.
        ManagerHooks::payMethods.reset();
        PayMethodLoader::instance().reset();
        CommerceTest::TearDown();
    }
    PayViewer* openRecharge() { return open<PayViewer>(screens::kRechargeScreen); }
    // Gives the labels in the order of the fee items. With checkedOnly, a fee without a checkbox
    // counts as unchecked and is left out.
    static std::vector<std::string> feeLabels(PayViewer& view, bool checkedOnly = false) {
        std::vector<std::string> out;
        for (auto& ref : view.feeItems()) {
            auto* box = ref->node().getComponent<platform::ui::UICheckbox>();
            if (!checkedOnly || (box && box->isChecked())) out.push_back(ref->labelPrice->text);
        }
        return out;
    }
    static bool shown(platform::Node* n) { return n && n->activeInHierarchy(); }
    void typeAmount(const std::string& amount) {
        // Typed text goes to the UI as a whole, not to a named field, so the tap has to put the
        // focus on the amount first.
        tap("PayView/Amount");
        ui->typeText(amount);
        ui->typeEnter();
        app->step();
    }
};

TEST_F(RechargeTest, OpeningAsksForThePaySettingsAndListsThePublishersMethods) {
    PayViewer* view = openRecharge();
    ASSERT_NE(view, nullptr);
    // Id 104 is shared with the country dungeon's request: read the body as the pay request.
    std::vector<nlohmann::json> pays;
    // Takes the frames from the queue until it is empty, so the comparison below covers everything
    // that opening has sent.
    while (auto frame = queue.encode()) {
        auto parsed = testserver::parseRequestFrame(*frame, "", nullptr);
        ASSERT_TRUE(parsed);
        for (const auto& m : parsed->messages) {
            EXPECT_EQ(m.id, 104);
            // A body that does not decode as a pay request is passed over, so pays holds only
            // those that do.
            if (auto got = protocol::decode("com.varn.messages.PayRequest", m.body); got.value)
                pays.push_back(got.value->toJson());
        }
    }
    EXPECT_EQ(pays, std::vector<nlohmann::json>{nlohmann::json::parse(R"({"reqType": 0, "publisher_id": 4015})")});
    // The publisher is 4015, without a platform SDK, which is why the methods below 1000 are the
    // ones listed.
    ASSERT_EQ(view->menuItems().size(), 2u) << "the built-in table's methods below 1000";
    EXPECT_EQ(view->menuItems()[0]->labelName->text, "支付宝");
    EXPECT_EQ(view->menuItems()[1]->labelName->text, "银行卡");
    EXPECT_TRUE(view->feeItems().empty()) << "no method is chosen until the player touches one";
}

TEST_F(RechargeTest, ATableThatDoesNotReadLeavesTheListUnloadedAndIsReadAgainAtTheNextUse) {
    const std::string readable = R"({"pay": [{"type": 7, "name": "网银", "help": "", "rate": 10, "isDefault": true,)"
                                 R"( "fees": {"fee": [{"type": 1, "price": 10, "isDefault": true}]}}]})";
    struct Case {
        const char* what;
        std::string downloaded;
        std::vector<std::string> names;
        bool loaded;
    } cases[] = {
        {"a required key missing", R"({"pay": [{"type": 7, "name": "网银"}]})", {}, false},
        {"not JSON", "{pay", {}, false},
        {"a readable copy, read at the next use", readable, {"网银"}, true},
    };
    // Drops a list that may already be loaded, so that the first case really reads the file.
    PayMethodLoader::instance().reset();
    std::filesystem::create_directories(app->dataFolder() / "json");
    // There is no reset between the cases: a failed read leaves isLoad() false, and the next
    // PayMethodList() tries the file again. The readable copy has to come last because it leaves
    // the list loaded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the loader opens it. Each case overwrites the file of the one before.
        std::ofstream(app->dataFolder() / "json" / "Pay.json") << c.downloaded;
        std::vector<std::string> names;
        for (const auto& m : PayMethodLoader::instance().PayMethodList()) names.push_back(m.Name);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(PayMethodLoader::instance().isLoad(), c.loaded);
    }
}

TEST_F(RechargeTest, AGoodsIdNamesAFeeOfTheFirstKeptMethodOnly) {
    struct Publisher {
        Publisher() {
            auto& info = com::oru::data::SDKInfo::instance();
            info.Publisher();  // the (absent) platform settings first
            info.setPublisher(8001);
        }
        // Runs even when an ASSERT leaves the test early, so publisher 8001 does not carry over
        // into other tests.
        ~Publisher() { com::oru::data::SDKInfo::resetInstance(); }
    } appStore;
    // Both methods have the same type and price, so only the goods id and the product tell their
    // fees apart.
    const auto apple = [](int goods, const std::string& product) {
        return R"({"type": 8001, "name": "App Store", "help": "", "rate": 10, "isDefault": true, "fees": {"fee": [)"
               R"({"type": 1, "price": 6, "isDefault": true, "goodsId": )" +
               std::to_string(goods) + R"(, "extraProductId": ")" + product + R"("}]}})";
    };
    std::filesystem::create_directories(app->dataFolder() / "json");
    std::ofstream(app->dataFolder() / "json" / "Pay.json")
        << R"({"pay": [)" + apple(11, "gold.6") + "," + apple(12, "gold.30") + "]}";
    // Comes after the file is written, so that the next use reads this table.
    PayMethodLoader::instance().reset();
    // Both methods pass the publisher's filter. The null for 12 below therefore comes from the
    // lookup, which stops at the first method, and not from a method that was dropped.
    ASSERT_EQ(PayMethodLoader::instance().PayMethodList().size(), 2u);
    const com::varn::commerce::PayFee* first = PayMethodLoader::instance().GetFeeItemByGoodsId(11);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ExtraProductId, "gold.6");
    EXPECT_EQ(PayMethodLoader::instance().GetFeeItemByGoodsId(12), nullptr) << "a fee of the second method";
}

TEST_F(RechargeTest, AskingTheMethodListToReloadThePurchasesLeavesTheStoreAsItIs) {
    struct Services final : com::varn::manager::pay::IPayServices {
        explicit Services(platform::sdk::StorePurchase& s) : purchases(s) {}
        bool startExtraSdk(const com::varn::manager::pay::IapSdkObj&, const std::string&, const std::string&) override {
            return false;
        }
        void post(const std::string&, const platform::http::FormFields&, float,
                  std::function<void(bool, const std::string&)>) override {}
        void openWebPage(const std::string&) override {}
        std::string deviceAddress() override { return {}; }
        std::string deviceId() override { return {}; }
        platform::sdk::StorePurchase* store() override { return &purchases; }
        // Only a reference, so the store has to outlive the services; it is declared before them
        // below.
        platform::sdk::StorePurchase& purchases;
    };
    platform::sdk::DesktopStorePurchase store(app->app().dispatcher());
    Services services(store);
    // Declared last and so destroyed first: the hook is cleared before the services and the store
    // behind it are gone.
    struct Installed {
        explicit Installed(Services& s) { com::varn::manager::pay::PayHooks::services.install(&s); }
        ~Installed() { com::varn::manager::pay::PayHooks::services.reset(); }
    } installed(services);
    PayMethodLoader::instance().ReloadIOSPurchase();
    com::varn::commerce::PayStoreHost().ReloadPurchaseList();
    // A store was there to be asked, so 0 means that neither call passed the reload on, not that
    // none was found.
    EXPECT_EQ(store.reloads(), 0);
}

TEST_F(RechargeTest, AChosenMethodShowsItsAmountsWithTheDefaultCheckedAndTheRateLine) {
    PayViewer* view = openRecharge();
    tap("PayView/Methods/Method0");
    EXPECT_EQ(view->labelMethod->text, "充值方式：支付宝");
    EXPECT_EQ(feeLabels(*view), (std::vector<std::string>{"6元", "30元", "98元", "198元", "328元", "648元"}));
    // The checked fee is the second one, so the default comes from the table and not from the
    // position.
    EXPECT_EQ(feeLabels(*view, true), std::vector<std::string>{"30元"});
    // At 10 for each yuan, 30 gives 300; the 98 touched below gives 980.
    EXPECT_EQ(view->labelRate->text, "充值30元，可获得300元宝");
    EXPECT_TRUE(shown(&view->inputPrice->node())) << "the method takes a typed amount";
    EXPECT_TRUE(shown(view->buttonHelp.get()));

    tap("PayView/Fees/Fee98");
    EXPECT_EQ(view->labelRate->text, "充值98元，可获得980元宝");

    tap("PayView/Methods/Method1");
    // A new method replaces the fee buttons instead of adding to them, and its own default of 50
    // takes over the rate line.
    EXPECT_EQ(feeLabels(*view), (std::vector<std::string>{"50元", "100元", "500元"}));
    EXPECT_EQ(view->labelRate->text, "充值50元，可获得500元宝");
    EXPECT_FALSE(shown(&view->inputPrice->node()));
    EXPECT_FALSE(shown(view->buttonHelp.get())) << "an empty help text has no button";
}

TEST_F(RechargeTest, AMethodOfTypeZeroCanBeTheFirstChoiceAndANewMethodDropsTheOldAmount) {
    PayViewer* view = openRecharge();
    PayMethod zero;
    // Zero is also what an unset number often holds, so the screen must tell a method of type 0
    // from no choice at all. The method is passed in directly instead of being tapped in the menu.
    zero.Type = 0;
    zero.Name = "零号";
    view->OnSelectionPayMethod(&zero);
    EXPECT_EQ(view->labelMethod->text, "充值方式：零号");

    tap("PayView/Methods/Method0");
    // Makes sure there is an old amount to drop; without it the tip at the end would prove
    // nothing.
    ASSERT_EQ(view->currentPrice, 30);
    PayMethod noDefault;
    noDefault.Type = 5;
    noDefault.Name = "无默认";
    // The only fee is not a default, so choosing this method leaves no amount selected.
    noDefault.fees.push_back({1, 12, false, "other.12", 0});
    view->OnSelectionPayMethod(&noDefault);
    tap("PayView/BtnPay");
    EXPECT_EQ(tips->messages, std::vector<std::string>{"请选择充值金额"}) << "the 30 of the other method is not paid";
}

TEST_F(RechargeTest, PayingHandsTheAmountToThePayFlowAndNothingChosenGivesItsTip) {
    PayViewer* view = openRecharge();
    // No method has been chosen yet, so there is no amount and the press gives only the tip.
    tap("PayView/BtnPay");
    EXPECT_EQ(tips->messages, std::vector<std::string>{"请选择充值金额"});
    tap("PayView/Methods/Method0");
    tap("PayView/BtnPay");
    // No fee was touched: the 30 is the default that came with the method.
    EXPECT_EQ(sm->cacheMount, 30);
    (void)view;
}

TEST_F(RechargeTest, ATypedAmountBelowTheMinimumIsRefusedAndAboveItReplacesTheFee) {
    // Set before the screen opens, so that it lists the app-store method, whose fees carry store
    // products.
    com::oru::data::SDKInfo::instance().setPublisher(8001);
    PayViewer* view = openRecharge();
    sent();
    tap("PayView/Methods/Method0");
    ASSERT_EQ(feeLabels(*view, true), std::vector<std::string>{"30元"});
    tap("PayView/BtnPay");
    EXPECT_EQ(sm->cacheMount, 30);
    EXPECT_EQ(sm->cacheExtraProductId, "gold.30") << "the fee's own store product";

    // Zero is below the minimum of 1, so the tip appears and the amount in use does not change.
    typeAmount("0");
    EXPECT_EQ(tips->messages.back(), "充值金额不能少于1元");
    EXPECT_EQ(view->labelRate->text, "充值30元，可获得300元宝") << "the previous amount stays";

    typeAmount("45");
    EXPECT_EQ(view->labelRate->text, "充值45元，可获得450元宝");
    // No fee button stands for 45, so the check on 30 has to go as well.
    EXPECT_TRUE(feeLabels(*view, true).empty());
    tap("PayView/BtnPay");
    EXPECT_EQ(sm->cacheMount, 45);
    // The payment before left gold.30 here, so the empty text shows that the product was cleared
    // along with the fee.
    EXPECT_EQ(sm->cacheExtraProductId, "") << "a typed amount is never paid as another amount's product";
}

TEST_F(RechargeTest, TheRecordAsksOnlyForTheListAndAddsEachAnswersLines) {
    openRecharge();
    // Removes the pay request made on opening, so that the record's own request is the only one
    // counted below.
    sent();
    tap("PayView/BtnLog");
    auto* log = sm->getSceneViewer<PayLogViewer>(screens::kPayLogViewer);
    ASSERT_NE(log, nullptr);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 68);
    // The default of -1 makes a missing payType fail instead of passing unnoticed.
    EXPECT_EQ(requests[0].fields.value("payType", -1), 2);
    for (const char* secret : {"cardNo", "cardPw", "cardType", "cardFee"})
        EXPECT_FALSE(requests[0].fields.contains(secret)) << secret;

    auto answer = [](std::vector<std::string> lines) {
        auto r = std::make_shared<msg::PayRecordListResponse>();
        r->setPayRecordList(std::make_shared<std::vector<std::string>>(std::move(lines)));
        return r;
    };
    // The same screen, looked up by the interface that has setResponse().
    auto* target = sm->getSceneViewer<com::varn::manager::targets::IPayLogViewer>(screens::kPayLogViewer);
    target->setResponse(answer({"12-01 充值30元", "12-02 充值6元"}));
    // The second answer is added below the first one's lines, giving 2 + 1 = 3 in order of
    // arrival.
    target->setResponse(answer({"12-03 充值98元"}));
    std::vector<std::string> lines;
    for (auto& row : log->items()) lines.push_back(row->labelLog->text);
    EXPECT_EQ(lines, (std::vector<std::string>{"12-01 充值30元", "12-02 充值6元", "12-03 充值98元"}));
}

TEST_F(RechargeTest, TheServersChannelsOpenTheChooserInTheLayoutOfTheirCount) {
    auto settings = std::make_shared<msg::PayResponse>();
    settings->setPay_type(99);
    struct Case {
        std::string entries;
        std::size_t rows;
        // Expected height of the background: 300 for two channels and 380 for three, so the third
        // one adds 80.
        float backHeight;
    } cases[] = {
        {R"("a": {"payType": 2, "payTypeName": "网页支付", "args": {}}, "b": {"payType": 3, "payTypeName": "扫码支付", "args": {}})",
         2, 300},
        {R"("a": {"payType": 2, "payTypeName": "一", "args": {}}, "b": {"payType": 3, "payTypeName": "二", "args": {}},)"
         R"( "c": {"payType": 4, "payTypeName": "三", "args": {}})",
         3, 380},
    };
    for (const auto& c : cases) {
        settings->setPay_config(R"({"payType": 99, "payTypes": {)" + c.entries + "}}");
        // The settings have to be in the cache before Recharge() is called, since the call itself
        // names only the amount and no channels. One object serves both cases with its pay_config
        // replaced.
        GameCache::payResponse = settings;
        sm->Recharge(30, "", 0);
        app->stepFrames(2);
        auto* chooser = sm->getSceneViewer<PayModelViewer>(screens::kPayModel);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->items().size(), c.rows);
        // The background's height is held in its y scale, so that is the value to compare.
        EXPECT_FLOAT_EQ(chooser->spriteFrameBackground->node().localScale().y, c.backHeight);
        if (c.rows == 2) {
            EXPECT_EQ(chooser->items()[0]->labelContent->text, "网页支付");
        }
        // The touch also clears the way for the next case, which has to open a chooser of its own
        // with a different count.
        tap("PayModel/List/Grid/Channel0/Button");
        EXPECT_EQ(sm->getSceneViewer<PayModelViewer>(screens::kPayModel), nullptr) << "a touched channel closes it";
    }
}

}  // namespace
}  // namespace tk::test
