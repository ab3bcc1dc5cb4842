// The text form (with its masks) and the JSON form of generated structs.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestClasses.h"
#include "protocol/Codec.h"

namespace {

using nlohmann::json;
using tktest::messages::AccountResponse;
using tktest::messages::HeartBeatRequest;
using tktest::messages::LoginRequest;
using tktest::messages::LoginResponse;
using tktest::messages::ServerRole;
using tktest::shapes::AllKinds;
using tktest::shapes::Ordered;
using tktest::shapes::Reserved;
using tktest::shapes::Reward;

// An unset field is still printed with its default, 0 for a number and nothing after the colon for
// a text, so the presence flags never shorten the output. Only Third is set on the Ordered value,
// yet First, Sixth and Ninth appear around it in their fixed places.
TEST(StructText, FollowsDeclarationOrderWhateverTheFlags) {
    EXPECT_EQ(HeartBeatRequest().ToString(), "HeartBeatRequest()");
    EXPECT_EQ(ServerRole().ToString(), "ServerRole(UserId: 0,UserName: ,Level: 0,Icon: 0)");
    Ordered o;
    o.setThird("c");
    EXPECT_EQ(o.ToString(), "Ordered(First: 0,Sixth: 0,Third: c,Ninth: 0)");
}

TEST(StructText, ValuesOfEveryKind) {
    AllKinds a;
    a.setFlag(true);
    a.setSmall(253);
    a.setShortValue(-2);
    a.setRatio(0.25);
    a.setText("名将");
    // A list prints as its element type and size, here list<i32>[2]. The number 111 occurs in no
    // other value of this struct, so the search for it below shows that the elements stay out of
    // the text.
    a.setNumbers(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{111, 222}));
    // A map that is set but empty prints its type with [0], while Names and Labels, which were
    // never set, print nothing after the colon.
    a.setGroups(std::make_shared<protocol::OrderedMap<std::string, std::shared_ptr<std::vector<int32_t>>>>());
    auto reward = std::make_shared<Reward>();
    reward->setId(5);
    a.setReward(reward);
    std::string text = a.ToString();
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // text begins with this prefix.
    EXPECT_EQ(text.rfind("AllKinds(Flag: True,Small: 253,ShortValue: -2,Number: 0,Big: 0,Ratio: 0.25,Text: 名将,"
                         "Reward: Reward(Type: 0,Id: 5,Count: 0),Numbers: list<i32>[2],Names: ,Labels: ,",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("Groups: map<string,list<i32>>[0]"), std::string::npos) << text;
    EXPECT_EQ(text.find("111"), std::string::npos) << "elements are never printed";
    EXPECT_NE(Reserved().ToString().find("Reward: <null>"), std::string::npos);
}

// The mask is the same six asterisks for an empty password as for any other, so the text tells
// neither the length of a secret nor whether one was given.
TEST(StructText, SecretsPrintAMaskWhetherSetOrNot) {
    LoginRequest empty;
    EXPECT_EQ(empty.ToString(),
              "LoginRequest(Type: 0,UserName: ,Password: ******,NewPassword: ******,Publisher: ,Client_type: ,"
              "Client_version: ,ReqType: 0,Email: )");
    LoginRequest login;
    login.setUserName("liubei");
    login.setPassword("hunter2-secret");
    login.setNewPassword("n3w-secret");
    std::string text = login.ToString();
    EXPECT_NE(text.find("UserName: liubei"), std::string::npos);
    // Both passwords contain the word "secret", so this one search covers both fields.
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;

    AccountResponse account;
    account.setPassword("topsecret");
    EXPECT_EQ(account.ToString().find("topsecret"), std::string::npos);
    LoginResponse session;
    // Masking is not tied to texts: a numeric id gets the same asterisks in place of its digits.
    session.setSessionId(424242);
    EXPECT_EQ(session.ToString(), "LoginResponse(ServerId: 0,SessionId: ******)");
}

TEST(StructText, CycleEndsTheText) {
    auto tree = std::make_shared<tktest::shapes::Tree>();
    // The tree is its own parent, so a plain walk would never end. The text form cuts itself short
    // with "...", while the JSON form has to throw, since a shortened object would pass for real
    // data.
    tree->setParent(tree);
    EXPECT_NE(tree->ToString().find("..."), std::string::npos);
    EXPECT_THROW(tree->toJson(), protocol::JsonError);
    // The struct owns a shared pointer to itself, so its count could not drop to zero until this
    // link is cleared.
    tree->setParent(nullptr);
}

TEST(StructNames, ReservedWordsUseTheAnnotatedName) {
    Reserved r;
    r.setFrom(7);
    r.setDelete("x");
    // The flag for "from" has the plain name, but "delete" is a C++ keyword and its flag needs the
    // trailing underscore. JSON keys and text labels carry no underscore in either case.
    EXPECT_TRUE(r.__isset.from);
    EXPECT_TRUE(r.__isset.delete_);
    EXPECT_EQ(r.From(), 7);
    EXPECT_EQ(r.toJson(), json::parse(R"({"from":7,"delete":"x"})"));
    EXPECT_EQ(r.ToString(), "Reserved(From: 7,Delete: x,Type: 0,Reward: <null>)");
    EXPECT_EQ(r.className(), "tktest.shapes.Reserved");
    EXPECT_EQ(r.structName(), "Reserved");
}

TEST(StructJson, SetFieldsOnlyAndNullsKept) {
    AllKinds a;
    EXPECT_EQ(a.toJson(), json::object());
    // Setting nullopt still raises the presence flag, so the field is written as null. A field
    // that was never set is left out of the JSON altogether.
    a.setText(std::nullopt);
    // A map with integer keys becomes a list of pairs, because JSON object keys can only be
    // strings. The pairs keep insertion order, so 3 comes before 1 here and must still do so after
    // the trip back.
    a.setLabels(std::make_shared<protocol::OrderedMap<int32_t, std::string>>(
        protocol::OrderedMap<int32_t, std::string>{{3, "c"}, {1, "a"}}));
    // This is -(2^53 + 1), which a double cannot hold: it would come back as -9007199254740992.
    // The equality below therefore fails if the 64-bit value ever passes through floating point.
    a.setBig(-9007199254740993);
    EXPECT_EQ(a.toJson(), json::parse(R"({"text":null,"labels":[[3,"c"],[1,"a"]],"big":-9007199254740993})"));

    AllKinds back;
    back.fromJson(a.toJson());
    EXPECT_TRUE(back.__isset.text);
    EXPECT_FALSE(back.Text().has_value());
    EXPECT_EQ(back.Big(), -9007199254740993);
    EXPECT_EQ(back.toJson(), a.toJson());
}

TEST(StructJson, RejectsWhatDoesNotFit) {
    const struct {
        const char* name;
        const char* json;
    } cases[] = {
        {"not an object", "[1]"},
        {"unknown field", R"({"nosuch":1})"},
        {"string for a number", R"({"number":"1"})"},
        {"byte above 255", R"({"small":256})"},
        {"negative byte", R"({"small":-1})"},
        {"i16 overflow", R"({"shortValue":40000})"},
        {"i32 overflow", R"({"number":2147483648})"},
        {"fraction for an integer", R"({"number":1.5})"},
        {"number for a bool", R"({"flag":1})"},
        {"object for a list", R"({"numbers":{}})"},
        {"map entry that is not a pair", R"({"labels":[[1]]})"},
        {"map key of the wrong kind", R"({"labels":[["1","a"]]})"},
        {"nested struct field error", R"({"reward":{"id":"x"}})"},
        {"set element of the wrong kind", R"({"names":[1]})"},
    };
    // Each case starts from a fresh struct, so fields set before an earlier failure cannot affect
    // it. The numbers sit just outside their types: 256 is one above the byte range, 2147483648
    // one above i32, and 40000 would fit 16 bits only if they were unsigned.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AllKinds a;
        EXPECT_THROW(a.fromJson(json::parse(c.json)), protocol::JsonError);
    }
    AllKinds a;
    // The table above already proves that this input throws, so only the message is checked here.
    // It names the class and field at each level, outermost first, and then the expected and the
    // found kind.
    try {
        a.fromJson(json::parse(R"({"reward":{"id":"x"}})"));
    } catch (const protocol::JsonError& e) {
        EXPECT_STREQ(e.what(), "AllKinds.reward: Reward.id: expected i32, got string");
    }
}

// The text nests 10000 "parent" objects, one struct level for each. Reading must stop with a
// JsonError at some depth instead of recursing until the stack runs out.
TEST(StructJson, DeepNestingIsAnErrorNotACrash) {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += R"({"parent":)";
    text += "{}";
    for (int i = 0; i < 10000; ++i) text += "}";
    tktest::shapes::Tree tree;
    EXPECT_THROW(tree.fromJson(json::parse(text)), protocol::JsonError);
}

} // namespace
