// The endpoint table: device copy over built-in, the forced review set, the login override.

#include "startup/sync/SyncFixture.h"

namespace tk::test {
namespace {

using com::oru::data::URLItem;
using com::oru::data::URLItemList;
using com::oru::data::URLSelector;

std::string table(std::initializer_list<std::pair<int, std::string>> rows, int defaultId) {
    URLItemList list;
    auto items = std::make_shared<std::vector<std::shared_ptr<URLItem>>>();
    for (const auto& [id, host] : rows) {
        auto row = std::make_shared<URLItem>();
        row->setId(id);
        row->setLoginIp(host);
        row->setLoginPort(7000 + id);
        items->push_back(row);
    }
    list.setItems(items);
    list.setDefaultId(defaultId);
    return encoded(list);
}

class Selector : public SyncFixture {
protected:
    void writeDeviceCopy(const std::string& bytes) {
        app->files().write("Configure/thrift/URLItemList.bytes", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
};

TEST_F(Selector, DeviceCopyWinsABrokenOneFallsBackAndALaterLoadKeepsWhatIsLoaded) {
    assets["Configure/thrift/URLItemList.bytes"] = table({{1, "builtin"}, {300, "review"}}, 1);
    startApp();
    auto& selector = URLSelector::Instance();
    writeDeviceCopy(table({{2, "device"}}, 2));
    ASSERT_TRUE(selector.Current());
    EXPECT_EQ(selector.Current()->LoginIp(), "device");

    selector.reset();
    selector.attach(app->app());
    writeDeviceCopy("\x0f\x00\x02garbage");
    EXPECT_EQ(selector.Current()->LoginIp(), "builtin") << "an unreadable device copy: the built-in table";

    app->files().remove("Configure/thrift/URLItemList.bytes");
    selector.setForceID(URLSelector::kReviewSetId);
    selector.LoadData();
    EXPECT_EQ(selector.ID(), 300);
    EXPECT_EQ(selector.Current()->LoginIp(), "review");
    selector.setID(9);
    EXPECT_EQ(selector.Current(), nullptr) << "no row with the id: no endpoint";
}

TEST_F(Selector, TheLoginServerSettingOverridesTheSetInUse) {
    assets["Configure/thrift/URLItemList.bytes"] = table({{1, "builtin"}}, 1);
    startApp([](platform::AppSettings& s) { s.values["loginServer"] = "127.0.0.1:9100"; });
    auto server = URLSelector::Instance().LoginServer();
    ASSERT_TRUE(server);
    EXPECT_EQ(server->host, "127.0.0.1");
    EXPECT_EQ(server->port, 9100);
    EXPECT_EQ(URLSelector::Instance().Current()->LoginPort(), 9100);

    for (const char* bad : {"127.0.0.1", "host:0", "host:70000", ":80", "host:8x"})
        EXPECT_FALSE(URLSelector::Instance().setLoginServerOverride(bad)) << bad;
    EXPECT_FALSE(URLSelector::Instance().loginServerOverride());
}

}  // namespace
}  // namespace tk::test
