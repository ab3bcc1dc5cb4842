/*
 * Checks how form fields are encoded and which addresses the policy lets through, mostly as tables
 * of inputs and expected results. Neither part needs a network.
 */
#include "platform/http/UrlEncoding.h"
#include "platform/http/UrlPolicy.h"

#include <gtest/gtest.h>

using namespace platform::http;

TEST(UrlEncoding, PercentEncodeTable) {
    struct Case { const char* in; const char* out; };
    // A space becomes + and so a real + has to be escaped, or the two could not be told apart.
    // Other text is escaped byte by byte in UTF-8.
    for (const Case& c : {Case{"abcXYZ019-_.~", "abcXYZ019-_.~"}, Case{"a b", "a+b"},
                          Case{"a+b", "a%2Bb"}, Case{"&=?/#%", "%26%3D%3F%2F%23%25"},
                          Case{"刘", "%E5%88%98"}, Case{"", ""}}) {
        EXPECT_EQ(percentEncode(c.in), c.out) << c.in;
    }
    EXPECT_EQ(encodeForm({{"b", "2"}, {"a", "x y&z"}}), "b=2&a=x+y%26z");
    EXPECT_EQ(encodeForm({}), "");
}

TEST(UrlPolicy, SchemesHostsAndCredentials) {
    // The first list names hosts allowed over plain http. With no second list, https to other
    // hosts is accepted.
    UrlPolicy open({"127.0.0.1"});
    // With a second list, https is limited to its hosts. The whole host must match, ignoring case,
    // so a longer name that merely begins with a listed one is refused.
    UrlPolicy listed({}, {"pay.example.org"});
    struct Case { const UrlPolicy* policy; const char* url; bool allowed; };
    const Case cases[] = {
        {&open, "https://any.example.com/x?y=1", true},
        {&open, "HTTPS://Any.Example.com/", true},
        {&open, "http://127.0.0.1:8080/x", true},
        {&open, "http://example.com/", false},
        {&open, "ftp://127.0.0.1/", false},
        {&open, "file:///etc/passwd", false},
        {&open, "https://user:pw@example.com/", false},
        {&open, "not a url", false},
        {&open, "", false},
        {&listed, "https://pay.example.org/a", true},
        {&listed, "https://PAY.example.org/a", true},
        {&listed, "https://pay.example.org.evil.com/a", false},
        {&listed, "https://evil.com/?pay.example.org", false},
        {&listed, "http://pay.example.org/", false},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(c.policy->allows(c.url, &reason), c.allowed) << c.url;
        // A reason is given exactly when the address is refused.
        EXPECT_EQ(reason.empty(), c.allowed) << c.url;
    }
    EXPECT_EQ(urlForLog("https://h.example/p/q?user=a&password=b"), "https://h.example/p/q");
}
