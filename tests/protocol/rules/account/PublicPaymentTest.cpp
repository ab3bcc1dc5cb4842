// The generic call's request and the dismissal dialog, and the payment requests and settings.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/account/PaymentRules.h"
#include "protocol/rules/account/PublicCallRules.h"

namespace {

using namespace protocol::rules::account;
using rules_test::overTheWire;
using rules_test::wireHex;

TEST(PublicRequest, NameValueTexts) {
    // The text is a flat list that alternates names and values, so it gives type = 1 and count =
    // -20. A nullopt for the second text leaves stringParams off the wire.
    auto r = overTheWire(*makePublicRequest(31, "type,1,count,-20", std::nullopt));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->FunctionId(), 31);
    ASSERT_TRUE(r->IntParams());
    ASSERT_NE(r->IntParams()->find("type"), nullptr);
    EXPECT_EQ(*r->IntParams()->find("type"), 1);
    EXPECT_EQ(*r->IntParams()->find("count"), -20);
    EXPECT_FALSE(r->__isset.stringParams);

    // An empty text is not the same as none: it sends a map with no entries. In "a,x,b," the empty
    // part after the last comma is the value of b.
    auto texts = overTheWire(*makePublicRequest(1, "", "a,x,b,"));
    ASSERT_TRUE(texts->IntParams());
    EXPECT_TRUE(texts->IntParams()->empty());
    ASSERT_TRUE(texts->StringParams());
    EXPECT_EQ(*texts->StringParams()->find("b"), "");
}

TEST(PublicRequest, WithoutStringParametersOnlyFieldsOneAndTwo) {
    auto r = makePublicRequest(7, "type,0", std::nullopt);
    // functionId 7, then a map<string,i32> of one entry "type" -> 0, then stop.
    EXPECT_EQ(wireHex(*r), "08000100000007" "0d00020b0800000001" "0000000474797065" "00000000" "00");
}

TEST(PublicRequest, MalformedTextsBuildNothing) {
    // Names and values must pair up, so one or three parts are refused, and so is the trailing
    // comma of "type,1,", which opens a name without a value. 99999999999 is a number but does not
    // fit an i32. One bad pair drops the whole request, not just that pair.
    for (const char* text : {"type", "type,1,x", "type,one", "type,99999999999", "type,1,"}) {
        EXPECT_EQ(makePublicRequest(1, text, std::nullopt), nullptr) << text;
    }
    EXPECT_EQ(makePublicRequest(1, std::nullopt, "a,b,c"), nullptr);
}

// The flag separates a response without the needGold1 key from one where the key is present with
// 0.
msg::PublicResponse dismissal(bool withNeedGold1, int32_t needGold1 = 0) {
    msg::PublicResponse r;
    r.setFunctionId(4711);
    auto ints = std::make_shared<protocol::OrderedMap<std::string, int32_t>>();
    ints->insert_or_assign("percent1", 50);
    ints->insert_or_assign("percent2", 80);
    ints->insert_or_assign("needGold2", 200);
    ints->insert_or_assign("imageId", 3005);
    if (withNeedGold1) ints->insert_or_assign("needGold1", needGold1);
    auto texts = std::make_shared<protocol::OrderedMap<std::string, std::string>>();
    texts->insert_or_assign("name", "关羽");
    texts->insert_or_assign("desc", "解雇");
    r.setIntMap(ints);
    r.setStringMap(texts);
    return r;
}

TEST(Dismissal, DialogTexts) {
    auto d = dismissalDialog(dismissal(false));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->name, "关羽");
    EXPECT_EQ(d->description, "解雇");
    EXPECT_EQ(d->refundText, "武将拥有专属武器，解雇后将返还一定比例的材料(普通熔炼材料返还50%,完美熔炼材料返还80%)");
    EXPECT_EQ(d->ordinaryButton, "普通熔炼免费");
    EXPECT_EQ(d->perfectButton, "完美熔炼(200)元宝");
    EXPECT_EQ(d->imageTexture, "Ui/3005");

    // A missing needGold1 and a value of 0 both read as free; only a positive price such as 30
    // appears on the button. The perfect button takes its 200 from needGold2.
    EXPECT_EQ(dismissalDialog(dismissal(true, 0))->ordinaryButton, "普通熔炼免费");
    EXPECT_EQ(dismissalDialog(dismissal(true, 30))->ordinaryButton, "普通熔炼(30元宝)");
}

TEST(Dismissal, MissingRequiredKeysShowNothing) {
    auto noImage = dismissal(false);
    auto ints = std::make_shared<protocol::OrderedMap<std::string, int32_t>>();
    ints->insert_or_assign("percent1", 50);
    // This replaces the whole integer map, so percent2, needGold2 and imageId are gone while the
    // texts remain. The result is no dialog at all, not one with gaps.
    noImage.setIntMap(ints);
    EXPECT_EQ(dismissalDialog(noImage), std::nullopt);

    msg::PublicResponse bare;
    bare.setFunctionId(1);
    EXPECT_EQ(dismissalDialog(bare), std::nullopt);
}

TEST(PaymentRequests, FieldsBySender) {
    EXPECT_EQ(wireHex(*makePayRequest(0, 12)), "03000100" "080002" "0000000c" "00");

    // With 2 as the first argument, the card values passed in are dropped before sending. With 0,
    // as below, they go out.
    auto record = overTheWire(*makeYeePayRequest(2, 1, 100, std::string("6222"), std::string("pw")));
    EXPECT_FALSE(record->__isset.cardType || record->__isset.cardFee || record->__isset.cardNo || record->__isset.cardPw);

    auto card = overTheWire(*makeYeePayRequest(0, 1, 100, std::string("6222-0001"), std::string("card-pw")));
    EXPECT_EQ(card->CardFee(), 100);
    EXPECT_EQ(card->CardNo().value_or(""), "6222-0001");
    // The number and the password must still reach the receiver, so only the text form hides them,
    // not the wire form.
    const std::string text = card->ToString();
    EXPECT_EQ(text.find("6222-0001"), std::string::npos);
    EXPECT_EQ(text.find("card-pw"), std::string::npos);

    // The subject is the constant text "1", independent of the "T1" and the amount that are passed
    // in.
    auto order = makeAlipayRequest(std::string("T1"), 30);
    EXPECT_EQ(order->Subject().value_or(""), "1");
    EXPECT_EQ(order->Total_fee(), 30);
}

TEST(PaymentSettings, PayConfigIsMaskedInTheTextForm) {
    msg::PayResponse r;
    r.setPay_type(1);
    // To the struct, the settings are one text that happens to hold JSON. The key inside is no
    // field of its own, so the mask has to cover pay_config.
    r.setPay_config(std::string(R"({"appId":"a","privateKey":"very-secret-key"})"));
    EXPECT_EQ(r.ToString().find("very-secret-key"), std::string::npos);
}

} // namespace
