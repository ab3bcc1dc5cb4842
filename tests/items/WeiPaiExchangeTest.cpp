// The ordnance exchange opened from the ordnance bag: the list request, the rows, the balance
// check before the confirmation and the exchange on the wire.

#include "OrdnanceFixture.h"

#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogItem.h"
#include "items/WeiPaiExchangeView.h"
#include "items/WeiPaiPackageViewScript.h"

namespace tk::test {
namespace {

using com::varn::items::WeiPaiDuiHuanScript;
using com::varn::items::WeiPaiViewScript1;

// The id runs into both the name and the description, so a test can spell out the expected row
// text from it: offer(31, 12000, 1) yields 兑换军械31 and 描述31. The exchange level is fixed at 20,
// which is the "20" in those row texts.
std::shared_ptr<omsg::ExchangeOrdnanceResponse> offer(int id, int price, int type) {
    auto o = std::make_shared<omsg::ExchangeOrdnanceResponse>();
    o->setOrdnanceId(id);
    o->setName("兑换军械" + std::to_string(id));
    o->setTrait(4);
    o->setDescription("描述" + std::to_string(id));
    o->setExchange_num(price);
    o->setExchange_lvl(20);
    o->setExchange_type(static_cast<std::uint8_t>(type));
    return o;
}
std::shared_ptr<omsg::ListExchangeOrdnanceResponse> offers(std::vector<std::shared_ptr<omsg::ExchangeOrdnanceResponse>> list) {
    auto r = std::make_shared<omsg::ListExchangeOrdnanceResponse>();
    r->setListOrdnance(std::make_shared<std::vector<std::shared_ptr<omsg::ExchangeOrdnanceResponse>>>(std::move(list)));
    return r;
}

class WeiPaiExchangeTest : public OrdnanceTest {
protected:
    const std::string kRows = "Manager/UI Root/WeiPaiExchange/Board/Rows/Grid";

    void SetUp() override {
        OrdnanceTest::SetUp();
        ASSERT_NE(sm->loadScene(screens::kWeiPaiPackageViewScript), nullptr);
        app->stepFrames(3);
        // Reading the sent requests also empties them. This drops what the bag asked for on
        // opening, so the first test sees only the request caused by the tap on DuiHuan.
        sent();
        tap("Manager/UI Root/WeiPaiPackageView/Buttons/DuiHuan");
        app->stepFrames(2);
        ASSERT_NE(screen(), nullptr);
    }
    WeiPaiViewScript1* screen() { return sm->getSceneViewer<WeiPaiViewScript1>(screens::kWeiPaiViewScript1); }
    // Every child of the grid is taken, with no filter for rows on their way out, so the tests
    // step a frame after setResponse before counting. A missing grid gives an empty list instead
    // of a crash.
    std::vector<WeiPaiDuiHuanScript*> rows() {
        std::vector<WeiPaiDuiHuanScript*> out;
        platform::Node* grid = node(kRows);
        for (std::size_t i = 0; grid && i < grid->childCount(); ++i) out.push_back(grid->child(i)->getComponent<WeiPaiDuiHuanScript>());
        return out;
    }
};

TEST_F(WeiPaiExchangeTest, OpensAskingForTheListAndDrawsOneRowPerOffer) {
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(7)}));
    screen()->setResponse(offers({offer(31, 12000, 1), offer(32, 50, 0)}));
    app->stepFrames(1);
    auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->labelName->text, "兑换军械31");
    // The price goes through GetValString with 9999 as its limit, while the 50 of the second row
    // is expected as plain digits. The last word is the currency: type 1 reads dict 2001 and type
    // 0 reads dict 2020.
    EXPECT_EQ(r[0]->labelInfo->text,
              com::varn::manager::compositeFormat(dict(10566), {"描述31", "20", com::varn::manager::Utils::GetValString(12000, 9999), dict(2001)}));
    EXPECT_EQ(r[1]->labelInfo->text, com::varn::manager::compositeFormat(dict(10566), {"描述32", "20", "50", dict(2020)}));
    // A second list replaces the rows.
    screen()->setResponse(offers({offer(33, 1, 0)}));
    app->stepFrames(1);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->labelName->text, "兑换军械33");
}

TEST_F(WeiPaiExchangeTest, TheBalanceDecidesBetweenTheConfirmationAndTheTip) {
    using com::varn::data::cache::Property;
    auto& players = com::varn::data::cache::PlayerManager::instance();
    // The type does double duty: it picks the property that receives the balance and the currency
    // of the offer. The tips are compared as a whole list, so an extra tip fails a case just as a
    // missing one does.
    struct Case {
        const char* what;
        int type;
        std::int64_t balance;
        int price;
        bool confirms;
        std::vector<std::string> tips;
    };
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. Compared as floats, the
    // balance 16777216 and that price would be equal and the confirmation would open by mistake.
    // Currency 2 expects neither a dialog nor a tip, although the money set would cover the price.
    const std::vector<Case> cases{
        {"fragments equal to the price", 0, 50, 50, true, {}},
        {"fragments one short", 0, 49, 50, false, {com::varn::manager::compositeFormat(dict(10568), {dict(2020)})}},
        {"money one short past single precision", 1, 16777216, 16777217, false,
         {com::varn::manager::compositeFormat(dict(10568), {dict(2001)})}},
        {"another currency", 2, 100000, 1, false, {}},
        {"money enough", 1, 16777217, 16777217, true, {}},
    };
    sent();
    for (const Case& c : cases) {
        players.SetProperty(c.type == 0 ? Property::ordnance_fragments : Property::money,
                            c.type == 0 ? com::varn::data::cache::PropertyValue(static_cast<std::int32_t>(c.balance))
                                        : com::varn::data::cache::PropertyValue(c.balance));
        // The new list replaces the previous case's row, so child 0 below is the offer under test.
        screen()->setResponse(offers({offer(40, c.price, c.type)}));
        app->stepFrames(1);
        // Dialogs and tips outlive a loop turn, so both are emptied before the tap to count only
        // what this case produces.
        com::varn::manager::dialog::DialogManager::instance().clear();
        messages->messages.clear();
        tap(kRows + "/" + node(kRows)->child(0)->name() + "/Exchange");
        EXPECT_EQ(dialogs().size(), c.confirms ? 1u : 0u) << c.what;
        EXPECT_EQ(messages->messages, c.tips) << c.what;
        // The tap alone must send nothing, even when it leads to a confirmation.
        EXPECT_TRUE(sent().empty()) << c.what;
    }
    // Confirming sends the exchange of the row's piece.
    auto item = com::varn::manager::dialog::DialogManager::instance().items();
    // This relies on the last case being one that confirms: its dialog is still open after the
    // loop. Moving a refused case to the end would leave no item here.
    ASSERT_EQ(item.size(), 1u);
    EXPECT_EQ(item[0]->content, com::varn::manager::compositeFormat(dict(10567), {"兑换军械40"}));
    // Calls the dialog's apply function by its stored name on the stored receiver, without going
    // through a button. The 40 in the expected request is the id given to the offer.
    item[0]->eventReceiver->sendMessage(item[0]->applyFunctionName);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{ordnanceRequest(8, 0, 0, 0, 40)}));
}

}  // namespace
}  // namespace tk::test
