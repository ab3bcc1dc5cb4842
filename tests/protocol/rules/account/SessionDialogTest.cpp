// Session requests and readings, confirmation answers, warnings and server commands.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/account/DialogRules.h"
#include "protocol/rules/account/SessionRules.h"

namespace {

using namespace protocol::rules::account;
using rules_test::overTheWire;
using rules_test::wireHex;

// The three values all differ, so the byte test below would show a mix-up between publisher,
// client type and version.
const LoginClientInfo kClient{"1", "2", "1.0"};

// Each field in the hex is one type byte, a two-byte id and the value, and a string puts a
// four-byte length before its text. So 0b 0007 00000003 312e30 is string field 7 with the three
// characters "1.0". The nullopt email adds no bytes at all, while the "0" strings and the zero
// reqType are written out. The last 00 ends the struct.
TEST(LoginRequest, QuickStartBytesLeaveOutTheMissingEmail) {
    auto r = makeLoginRequest(3, std::string("0"), std::string("0"), std::string("0"), 0, std::nullopt, kClient);
    EXPECT_EQ(wireHex(*r), std::string("03000103")              // type 3
                               + "0b00020000000130"         // userName "0"
                               + "0b00030000000130"         // password "0"
                               + "0b00040000000130"         // newPassword "0"
                               + "0b00050000000131"         // publisher "1"
                               + "0b00060000000132"         // client_type "2"
                               + "0b000700000003312e30"     // client_version "1.0"
                               + "08000800000000"           // reqType 0
                               + "00");
}

// Log lines and failure messages can print a request through ToString, so neither the current nor
// the new password may appear in it.
TEST(LoginRequest, PasswordsNeverReachTheTextForm) {
    auto r = makeLoginRequest(0, std::string("zhangfei"), std::string("s3cret-pw"), std::string("n3w-pw"), 0,
                              std::nullopt, kClient);
    const std::string text = r->ToString();
    // Finding the user name proves that the text really shows the fields. Without this check an
    // empty string would pass the two password checks.
    EXPECT_NE(text.find("zhangfei"), std::string::npos);
    EXPECT_EQ(text.find("s3cret-pw"), std::string::npos);
    EXPECT_EQ(text.find("n3w-pw"), std::string::npos);
}

TEST(LoginRequest, QuickStartIsTypeThreeWithZeros) {
    // Comparing the bytes covers which fields are present as well as their values, so a quick
    // start that set one extra field would fail here.
    EXPECT_EQ(wireHex(*makeQuickStartLogin(kClient)),
              wireHex(*makeLoginRequest(3, std::string("0"), std::string("0"), std::string("0"), 0, std::nullopt,
                                        kClient)));
}

TEST(LoginRequest, StoredAccountNeedsNameAndPassword) {
    // An empty name or an empty password gives a null pointer instead of a request, so a caller
    // has to test the result before sending it.
    EXPECT_EQ(makeStoredAccountLogin("", "pw", kClient), nullptr);
    EXPECT_EQ(makeStoredAccountLogin("liubei", "", kClient), nullptr);
    auto r = overTheWire(*makeStoredAccountLogin("liubei", "pw", kClient));
    EXPECT_EQ(r->Type(), 0);
    // No new password was passed in, yet the field goes out as "0", the same filler that quick
    // start uses.
    EXPECT_EQ(r->NewPassword().value_or(""), "0");
    EXPECT_FALSE(r->__isset.email);
}

TEST(LoginRequest, EmailRequests) {
    // Request kind 1 drops the address even though one is passed, and it leaves newPassword unset,
    // unlike a stored account login. The kind travels in reqType, while type is 254 for both kinds
    // tested here.
    auto state = overTheWire(*makeEmailRequest(1, "liubei", "pw", std::string("ignored@x"), kClient));
    EXPECT_EQ(state->Type(), 254);
    EXPECT_EQ(state->ReqType(), 1);
    EXPECT_FALSE(state->__isset.email);
    EXPECT_FALSE(state->__isset.newPassword);

    // Kind 3 needs a usable address. A missing one, an empty one and one without an @ each give
    // null.
    for (const auto& address : {std::optional<std::string>{}, std::optional<std::string>{""},
                                std::optional<std::string>{"liubei.example"}}) {
        // The fallback text lets a failure message tell the missing address from the empty one.
        EXPECT_EQ(makeEmailRequest(3, "liubei", "pw", address, kClient), nullptr) << address.value_or("<none>");
    }
    auto bind = overTheWire(*makeEmailRequest(3, "liubei", "pw", std::string("lb@example.org"), kClient));
    EXPECT_EQ(bind->ReqType(), 3);
    EXPECT_EQ(bind->Email().value_or(""), "lb@example.org");
}

// The expected values agree with parity: the even indexes 0 and 4 give 1, the odd indexes 3 and
// 255 give 0. Index 0 counts as even and is not a special case.
TEST(ServerRequest, CharacterSexFollowsThePortraitIndex) {
    EXPECT_EQ(characterSex(3), 0);
    EXPECT_EQ(characterSex(4), 1);
    EXPECT_EQ(characterSex(0), 1);
    EXPECT_EQ(characterSex(255), 0);
}

TEST(ServerRequest, ListRequestLeavesOutTheNameAndUserId) {
    // User id 42 is passed in but is dropped for type 0. The sex and head icon are both zero and
    // still marked as set, so zero does not mean absent for them.
    auto r = overTheWire(*makeServerRequest(0, 7, std::nullopt, 0, 0, 42));
    EXPECT_EQ(r->Server_id(), 7);
    EXPECT_TRUE(r->__isset.sax && r->__isset.headIcon);
    EXPECT_FALSE(r->__isset.nickName);
    EXPECT_FALSE(r->__isset.user_id);

    // The same user id 42 is sent once the type is 4, so the type decides whether the field goes
    // out, not the id.
    auto chosen = overTheWire(*makeServerRequest(4, 7, std::string("0"), 0, 0, 42));
    ASSERT_TRUE(chosen->__isset.user_id);
    EXPECT_EQ(chosen->User_id(), 42);
}

TEST(EnterGameRequest, TypeDecidesClientTypeAndGeneralVersion) {
    // Type 0 keeps the caller's client type and sends general version 2. Types 1 and 2 send zero
    // for both.
    const struct {
        uint8_t type;
        uint8_t clientType;
        int16_t generalVersion;
    } cases[] = {{0, 9, 2}, {1, 0, 0}, {2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        // Client type 9 is passed in every case, so the zeros expected for types 1 and 2 show that
        // the builder replaces the argument.
        auto r = overTheWire(*makeEnterGameRequest(c.type, 9, "1.2.3"));
        EXPECT_EQ(r->ClientType(), c.clientType);
        EXPECT_EQ(r->GeneralVersion(), c.generalVersion);
        // The zeros are written as real fields. A builder that skipped zero values would still
        // pass the two value checks above, because an unset number can read as zero.
        EXPECT_TRUE(r->__isset.clientType && r->__isset.generalVersion && r->__isset.type);
        EXPECT_EQ(r->Client_version().value_or(""), "1.2.3");
    }
}

TEST(ExitGameRequest, AwardChoiceAndRealExit) {
    // Passing an award list with the exit flag off makes request type 1, and the list keeps its
    // order.
    auto choice = overTheWire(*makeExitGameRequest(std::vector<int32_t>{3, 5}, false));
    EXPECT_EQ(choice->Req_type(), 1);
    ASSERT_TRUE(choice->AwardList());
    EXPECT_EQ(*choice->AwardList(), (std::vector<int32_t>{3, 5}));

    auto quit = makeExitGameRequest(std::nullopt, true);
    // These bytes are one byte field, id 2, with value 0, followed by the end mark. A real exit
    // therefore sends request type 0 explicitly and has no award list field, not even an empty
    // one.
    EXPECT_EQ(wireHex(*quit), "0300020000");
}

TEST(ServerList, RouteByResType) {
    msg::ServerListResponse list;
    // With resType never set, the message counts as a plain server list, so that is the default
    // route.
    EXPECT_EQ(serverListRoute(list), ServerListRoute::ServerList);
    list.setResType(1);
    EXPECT_EQ(serverListRoute(list), ServerListRoute::RoleList);
    list.setResType(2);
    EXPECT_EQ(serverListRoute(list), ServerListRoute::Ignore);
}

// Builds one list entry. The role flag is what tells two entries with the same server id apart in
// the next test.
std::shared_ptr<msg::ServerResponse> server(int32_t id, bool hasRole = false) {
    auto s = std::make_shared<msg::ServerResponse>();
    s->setServer_id(id);
    s->setIsHasRole(hasRole);
    return s;
}

// New servers 5 and 9 are joined with played servers 9 and 2 and a null entry. The played 9
// repeats an id and is dropped, the null is skipped, and sorting by id from high to low gives 9,
// 5, 2.
TEST(ServerList, JoinedListDropsPlayedDuplicatesAndSortsHighFirst) {
    msg::ServerListResponse list;
    list.setNewServerResponseList(std::make_shared<std::vector<std::shared_ptr<msg::ServerResponse>>>(
        std::vector<std::shared_ptr<msg::ServerResponse>>{server(5), server(9)}));
    list.setHasLoginServerResponseList(std::make_shared<std::vector<std::shared_ptr<msg::ServerResponse>>>(
        std::vector<std::shared_ptr<msg::ServerResponse>>{server(9, true), server(2, true), nullptr}));
    const auto joined = joinedServerList(list);
    std::vector<int32_t> ids;
    // The loop reads through each pointer unchecked, so it relies on the join having removed the
    // null entry.
    for (const auto& s : joined) ids.push_back(s->Server_id());
    EXPECT_EQ(ids, (std::vector<int32_t>{9, 5, 2}));
    EXPECT_FALSE(joined[0]->IsHasRole()) << "the new server's entry is the one kept";
    EXPECT_TRUE(anyServerHasRole(joined)) << "server 2 has a role";

    // The only role is on the played duplicate of a new server, which is dropped.
    list.setHasLoginServerResponseList(std::make_shared<std::vector<std::shared_ptr<msg::ServerResponse>>>(
        std::vector<std::shared_ptr<msg::ServerResponse>>{server(9, true)}));
    // Dropping the played entry loses its role flag too. Server 9 is still listed, but through the
    // new entry without a role, so no role is found.
    EXPECT_FALSE(anyServerHasRole(joinedServerList(list)));

    // Neither list is set on this message, and the join gives an empty result for it.
    msg::ServerListResponse empty;
    EXPECT_TRUE(joinedServerList(empty).empty());
    EXPECT_FALSE(anyServerHasRole(joinedServerList(empty)));
}

TEST(EnterGameResponse, OnlyGuide200IsAFirstRole) {
    msg::EnterGameResponse r;
    r.setOpration_id(200);
    EXPECT_TRUE(isFirstRole(r));
    r.setOpration_id(201);
    EXPECT_FALSE(isFirstRole(r));
}

// The target is an optional last argument. Giving 12 sets the field, and leaving it out must keep
// the field off the wire.
TEST(Confirmation, AnswersCarryTheTypeTheCheckBoxAndATargetOnlyWhenGiven) {
    auto withTarget = overTheWire(*makeConfirmmationRequest(17, false, 12));
    EXPECT_EQ(withTarget->Type(), 17);
    EXPECT_FALSE(withTarget->Ischecked());
    EXPECT_EQ(withTarget->TargetID(), 12);

    // Read as fields: byte field 1 holds 0x11, which is 17, bool field 2 holds false, then the end
    // mark. The unchecked box is sent as false and not omitted.
    EXPECT_EQ(wireHex(*makeConfirmmationRequest(17, false)), "030001110200020000");
}

TEST(Confirmation, ButtonKinds) {
    // Nearby values do not share a meaning: 250, 252, 253 and 254 each have a button kind, while
    // 251 between them does nothing, like 0. Both 11 and 253 lead back to login.
    const struct {
        uint8_t requestType;
        ConfirmButton button;
    } cases[] = {{1, ConfirmButton::Answer},        {2, ConfirmButton::Answer},
                 {3, ConfirmButton::OpenScreen},    {4, ConfirmButton::FightReplay},
                 {5, ConfirmButton::AnswerWithTarget}, {11, ConfirmButton::ReLogin},
                 {253, ConfirmButton::ReLogin},     {250, ConfirmButton::RealName},
                 {252, ConfirmButton::Quit},        {254, ConfirmButton::OpenWeb},
                 {0, ConfirmButton::Nothing},       {251, ConfirmButton::Nothing}};
    for (const auto& c : cases) {
        msg::ConfirmmationResponse r;
        r.setRequestType(c.requestType);
        EXPECT_EQ(confirmButton(r), c.button) << int(c.requestType);
    }
}

TEST(Confirmation, WebAddressStartsAtTheFirstLowerCaseScheme) {
    EXPECT_EQ(confirmWebAddress("请访问 https://a.example/x 或 http://b.example"), "https://a.example/x 或 http://b.example");
    EXPECT_EQ(confirmWebAddress("see http://b.example then https://a.example"), "http://b.example then https://a.example");
    EXPECT_EQ(confirmWebAddress("HTTP://upper.example"), std::nullopt);
    EXPECT_EQ(confirmWebAddress("no address"), std::nullopt);
}

// The client builds this notice itself in the form of a server confirmation. Request type 253
// makes confirmButton choose ReLogin, so the notice needs no handling of its own.
TEST(Confirmation, LostConnectionNoticeReturnsToLogin) {
    auto notice = makeLostConnectionNotice("当前网络不给力,请重新登录");
    EXPECT_EQ(notice->RequestType(), 253);
    EXPECT_EQ(notice->Type(), 0);
    EXPECT_EQ(notice->UiID(), 50101);
    EXPECT_TRUE(notice->__isset.ischecked);
    EXPECT_FALSE(notice->Ischecked());
    EXPECT_EQ(notice->Content().value_or(""), "当前网络不给力,请重新登录");
    EXPECT_EQ(confirmButton(*notice), ConfirmButton::ReLogin);
}

msg::WarningResponse warning(uint8_t type, std::optional<int16_t> functionType, std::string content = "") {
    msg::WarningResponse w;
    w.setType(type);
    // A missing function type leaves the field unset, which is a different input from a function
    // type of 0. The cases below use both.
    if (functionType) w.setFunction_type(*functionType);
    w.setWarningContent(std::move(content));
    return w;
}

// Types 6 and 99 win over the function type: 6 with 10001 is a help tip, though 10001 with type 0
// opens a web page. Otherwise a function type from 9990 to 9998 makes a command, even for type 2.
// Its neighbours 9989, 9999 and 10000 fall back to what the type alone would give.
TEST(Warning, Actions) {
    const struct {
        uint8_t type;
        std::optional<int16_t> functionType;
        WarningAction action;
    } cases[] = {
        {6, 10001, WarningAction::HelpTip},   {99, 9993, WarningAction::RewardPopup},
        {2, std::nullopt, WarningAction::Notice}, {7, std::nullopt, WarningAction::Trumpet},
        {69, std::nullopt, WarningAction::TrumpetCountry}, {253, std::nullopt, WarningAction::Dialog},
        {254, 0, WarningAction::Dialog},      {0, std::nullopt, WarningAction::Message},
        {2, 9999, WarningAction::Notice},     {0, 10000, WarningAction::Message},
        {0, 9989, WarningAction::Message},    {2, 9990, WarningAction::Command},
        {0, 9998, WarningAction::Command},    {0, 10001, WarningAction::OpenWeb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << " / " << c.functionType.value_or(-1));
        EXPECT_EQ(warningAction(warning(c.type, c.functionType)), c.action);
    }
}

// Content has the form object#handler#argument, and the function type decides how the argument is
// read: 9991 as text, 9992 as a 16-bit number, 9993 as a 32-bit number, 9994 as a bool and 9997 as
// an object and component pair.
TEST(Warning, CommandArguments) {
    auto cmd = warningCommand(warning(2, 9993, "Main#OnReward#5"));
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->objectName, "Main");
    EXPECT_EQ(cmd->handlerName, "OnReward");
    ASSERT_TRUE(std::holds_alternative<int32_t>(cmd->argument));
    EXPECT_EQ(std::get<int32_t>(cmd->argument), 5);

    // Function type 9990 takes no argument, so the "5" is ignored and does not make the command
    // invalid.
    cmd = warningCommand(warning(2, 9990, "Main#OnReward#5"));
    ASSERT_TRUE(cmd);
    EXPECT_TRUE(std::holds_alternative<WarningCommand::NoArgument>(cmd->argument));

    cmd = warningCommand(warning(0, 9992, "A#B#-7"));
    ASSERT_TRUE(cmd);
    EXPECT_EQ(std::get<int16_t>(cmd->argument), -7);

    cmd = warningCommand(warning(0, 9994, "A#B#True"));
    ASSERT_TRUE(cmd);
    EXPECT_TRUE(std::get<bool>(cmd->argument));

    // The closing # supplies an empty argument, which is valid text. Without that # the argument
    // is missing and the command is refused, as "A#B" in the next test shows.
    cmd = warningCommand(warning(0, 9991, "A#B#"));
    ASSERT_TRUE(cmd);
    EXPECT_EQ(std::get<std::string>(cmd->argument), "");

    cmd = warningCommand(warning(0, 9997, "A#B#Panel#Label"));
    ASSERT_TRUE(cmd);
    const auto& component = std::get<WarningCommand::Component>(cmd->argument);
    EXPECT_EQ(component.objectName, "Panel");
    EXPECT_EQ(component.componentName, "Label");
}

TEST(Warning, BadCommandsDoNothing) {
    // Each row breaks one rule. "OnlyObject" has no handler, 40000 is above the 16-bit maximum of
    // 32767, "5x" has text after the number, "yes" is not accepted as a bool, and "A#B#Panel"
    // names no component.
    const struct {
        int16_t functionType;
        const char* content;
    } cases[] = {
        {9990, "OnlyObject"}, {9991, "A#B"},        {9992, "A#B#40000"}, {9992, "A#B#x"},
        {9993, "A#B#5x"},     {9993, "A#B#"},       {9994, "A#B#yes"},   {9998, "A#B#Panel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(warningCommand(warning(2, c.functionType, c.content)), std::nullopt);
    }
    // The content is well formed and 9993 is a command code, so the type 6 alone causes the
    // refusal. This keeps warningCommand in step with warningAction.
    EXPECT_EQ(warningCommand(warning(6, 9993, "A#B#5")), std::nullopt) << "a help tip is never a command";
}

// The flag has three states. Unset counts as true, so a reader must look at whether the field is
// present and not only at its value.
TEST(Warning, SelfClosingUnlessPresentAndFalse) {
    msg::WarningResponse w;
    EXPECT_TRUE(warningSelfClosing(w));
    w.setSelf_closing(false);
    EXPECT_FALSE(warningSelfClosing(w));
    w.setSelf_closing(true);
    EXPECT_TRUE(warningSelfClosing(w));
}

} // namespace
