// The HTTP account login: the request shape, the sign, the replies, and the https rule.

#include "AccountFixture.h"
#include "login/account/HttpLoginHandler.h"
#include "startup/sdk/DeviceInfo.h"

namespace tk::test {
namespace {

using login::HttpLoginHandler;

// It has 41 characters and is accepted, whereas the key "short" used further down lets no GET out.
constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuvwxyzABCDE";

// Records every GET and answers when told.
class FakeTransport : public login::AccountHttpTransport {
public:
    struct Call {
        std::string url;
        float timeout;
        Done done;
    };
    // Returns without answering. The test calls the stored done later with an error flag and a
    // body, which lets it check the state in between and choose the order of the answers.
    void get(const std::string& url, float timeout, Done done) override { calls.push_back({url, timeout, std::move(done)}); }
    std::vector<Call> calls;
};

// Undoes form encoding: "+" becomes a blank and "%26" becomes "&". Decoded bytes are not scanned
// again, so "%2B" stays a plus sign, and a Chinese character is put together byte by byte. An
// escape cut off at the end is copied as it is; one with no hex digits makes stoi throw.
std::string percentDecode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') out += ' ';
        else if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else out += s[i];
    }
    return out;
}

class HttpLoginTest : public AccountTest {
protected:
    // Login type 5 selects the account service. The transport goes in before a test uses the
    // handler, so each GET lands in the fake.
    void SetUp() override {
        AccountTest::SetUp();
        services->settings["accountServiceUrl"] = "https://acct.example.com";
        services->settings["accountSignKey"] = kKey;
        transport = std::make_shared<FakeTransport>();
        HttpLoginHandler::transport.install(transport);
        setLoginType(5);
    }
    void TearDown() override {
        // The transport is static, so it is taken out again before the next test.
        HttpLoginHandler::transport.reset();
        AccountTest::TearDown();
    }
    HttpLoginHandler& handler() { return *HttpLoginHandler::Instance(); }
    // The JSON of the "data" parameter of GET i, and the address before it.
    nlohmann::ordered_json data(std::size_t i, std::string* base = nullptr) {
        // at() throws when there is no such GET, which fails the test instead of reading past the
        // end.
        const std::string& url = transport->calls.at(i).url;
        const auto at = url.find("data=");
        // The 5 is the length of "data=", so the base still ends with it.
        if (base) *base = url.substr(0, at + 5);
        // The ordered type keeps the keys as they were sent, so that comparing dumps also checks
        // their order.
        return nlohmann::ordered_json::parse(percentDecode(url.substr(at + 5)));
    }

    std::shared_ptr<FakeTransport> transport;
};

TEST_F(HttpLoginTest, SignIsTheDigestOfNamePasswordAndConstant) {
    // The fixed result pins down the digest and the order of its inputs. The login test builds its
    // expected sign with the same function and would not notice a change there.
    EXPECT_EQ(HttpLoginHandler::sign("abc", "123", kKey), "3dcb90e86eb023f5bc5b4b1b7de23b5c");
}

TEST_F(HttpLoginTest, LoginSendsFormEncodedJsonAndLogsInWithTheToken) {
    // The blank, "&" and "=" are characters that would break the query if they went out raw: "&"
    // would end the data parameter.
    handler().SendLogin("赵 云", "p&w=1");
    ASSERT_EQ(transport->calls.size(), 1u);
    EXPECT_GT(transport->calls[0].timeout, 0) << "a stalled service must not hang the login";
    std::string base;
    const auto sentData = data(0, &base);
    EXPECT_EQ(base, "https://acct.example.com/api/app.php?data=");
    EXPECT_EQ(transport->calls[0].url.find(' '), std::string::npos);
    EXPECT_EQ(sentData.dump(), nlohmann::ordered_json::parse(R"({"act":"1","username":"赵 云","passwd":"p&w=1","sign":")" +
                                                             HttpLoginHandler::sign("赵 云", "p&w=1", kKey) + R"("})")
                                   .dump());
    EXPECT_TRUE(sent().empty()) << "nothing goes to the login server before the service answers";

    // The label is accepted in capitals here and in small letters elsewhere. The msg is the token,
    // which replaces the typed password in the request to the login server.
    transport->calls[0].done(false, R"({"label":"SUCCESS","msg":"t"})");
    EXPECT_EQ(log, (std::vector<std::string>{"disconnect", "connect login.example.com:8001"}));
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, nlohmann::json::parse(
        R"({"type":30,"userName":"赵 云","password":"t","publisher":"4015","client_type":"11","client_version":"2.1.0","reqType":0})"));
    EXPECT_EQ(store.getString("user"), "赵 云");
    // What is remembered is the typed password, not the token "t", and it goes to the protected
    // store only.
    EXPECT_EQ(secrets.get("password"), "p&w=1");
    EXPECT_FALSE(store.has("password"));
}

TEST_F(HttpLoginTest, RegistrationThenLogin) {
    com::oru::sdk::DeviceInfo::setConsent(true);
    handler().SendRegist("liubei", "pw1");
    // The request is already built, so consent can be withdrawn at once and does not reach later
    // tests.
    com::oru::sdk::DeviceInfo::Reset();
    ASSERT_EQ(transport->calls.size(), 1u);
    std::string base;
    EXPECT_EQ(data(0, &base).dump(),
              R"({"username":"liubei","passwd":"pw1","ver":"2.1.0","dev_id":"dev-1","dev_name":"Phone X","os":"1"})");
    EXPECT_EQ(base, "https://acct.example.com/api/reg.php?data=");
    // A successful registration logs in by itself, which is the second GET.
    transport->calls[0].done(false, R"({"label":"success","msg":"ok"})");
    ASSERT_EQ(transport->calls.size(), 2u);
    EXPECT_EQ(data(1)["username"], "liubei");
    EXPECT_EQ(data(1)["act"], "1");
}

TEST_F(HttpLoginTest, EachAnswerGoesOnWithTheAccountItWasAskedFor) {
    handler().SendRegist("liubei", "pw1");
    handler().SendLogin("guanyu", "pw2");
    ASSERT_EQ(transport->calls.size(), 2u);
    // Answers the older request after a newer one was made. The follow-up must use the account
    // belonging to this answer; one taken from the latest call would log in "guanyu".
    transport->calls[0].done(false, R"({"label":"success","msg":"ok"})");
    ASSERT_EQ(transport->calls.size(), 3u);
    EXPECT_EQ(data(2)["username"], "liubei") << "the registration logs in its own account";
    transport->calls[2].done(false, R"({"label":"success","msg":"t1"})");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields["userName"], "liubei");
    EXPECT_EQ(requests[0].fields["password"], "t1");
    EXPECT_EQ(store.getString("user"), "liubei");
    EXPECT_EQ(secrets.get("password"), "pw1");
}

TEST_F(HttpLoginTest, RegistrationWithoutConsentLeavesTheDeviceOut) {
    com::oru::sdk::DeviceInfo::Reset();
    handler().SendRegist("liubei", "pw1");
    ASSERT_EQ(transport->calls.size(), 1u);
    // The device keys stay in the request with empty values, and "os" is still sent.
    EXPECT_EQ(data(0).dump(), R"({"username":"liubei","passwd":"pw1","ver":"2.1.0","dev_id":"","dev_name":"","os":"1"})");
}

TEST_F(HttpLoginTest, RefusalsAndErrorsShowTipsAndGoNoFurther) {
    struct Case {
        const char* name;
        bool isError;
        const char* body;
        const char* tip;
    };
    const Case cases[] = {
        {"refused", false, R"({"label":"fail","msg":"用户名已存在"})", "用户名已存在"},
        {"transport error", true, "链接超时", "链接超时"},
        {"unreadable body", false, "<html>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the GETs of the previous case, so that index 0 and the count of one refer to this
        // case.
        transport->calls.clear();
        handler().SendRegist("liubei", "pw1");
        ASSERT_EQ(transport->calls.size(), 1u);
        transport->calls[0].done(c.isError, c.body);
        EXPECT_EQ(transport->calls.size(), 1u) << "no login after a failed registration";
        EXPECT_EQ(dialogText(), c.tip);
        // The unreadable body shows no tip, so there is no dialog to close.
        if (*c.tip) press("OnBack");
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(HttpLoginTest, OnlyHttpsAndAConfiguredSignReachTheService) {
    services->settings["accountServiceUrl"] = "http://acct.example.com";
    handler().SendLogin("liubei", "pw1");
    EXPECT_TRUE(transport->calls.empty());
    EXPECT_EQ(dialogText(), "链接地址错误");
    press("OnBack");

    // With the address valid again, the key alone can be what stops the second login.
    services->settings["accountServiceUrl"] = "https://acct.example.com";
    services->settings["accountSignKey"] = "short";
    handler().SendLogin("liubei", "pw1");
    EXPECT_TRUE(transport->calls.empty());
}

TEST_F(HttpLoginTest, LoginPanelUsesTheServiceAndDoesNotConnectFirst) {
    remember("liubei", "pw1");
    auto* screen = openLogin();
    EXPECT_EQ(panelName(*screen), "LoginPanel");
    // On this road the connection waits for the service's answer, so opening the screen must not
    // start one.
    EXPECT_EQ(std::count(log.begin(), log.end(), "connect login.example.com:8001"), 0);
    tap("LoginView/LoginManager/LoginPanel/BtnLogin");
    ASSERT_EQ(transport->calls.size(), 1u);
    EXPECT_EQ(data(0)["username"], "liubei");
    EXPECT_EQ(data(0)["passwd"], "pw1");
}

}  // namespace
}  // namespace tk::test
