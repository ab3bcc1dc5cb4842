// The request-id table: loaded through the version store when first asked, the first row of an
// id wins, and only the client's request structs can be made.

#include "data/DataFixture.h"

#include "net/RequestProtocolManager.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace {

using com::oru::data::RequestProtocolManager;

// Runs the shared request-id table against the version store and files of the base fixture. The
// table is one instance for the whole process, so it is emptied before and after a test; otherwise
// rows loaded once would answer later lookups. A lookup on the empty table goes to the store for
// its rows, and failures are judged by both the returned pointer and the log.
class RequestTableTest : public tk::test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        table.reset();
    }
    void TearDown() override {
        // Emptied before the base fixture is taken down, the reverse of the order in SetUp.
        table.reset();
        DataFixture::TearDown();
    }
    RequestProtocolManager& table = RequestProtocolManager::Instance();
};

TEST_F(RequestTableTest, RowsNameTheRequestStructOfAnId) {
    platform::LogCapture none;
    EXPECT_FALSE(table.InstanceProtocol(5)) << "no table in the version store";
    EXPECT_TRUE(none.contains("RequestProtocolManager:::InstanceProtocol:::error=no row/id=5"));

    // The store entry and the file share one path. There is no reset in between, so the failed
    // lookup above must not be remembered.
    versions.add({"RequestItemItemList", "Configure/thrift/RequestItemItemList.bytes",
                  "Configure/thrift/RequestItemItemList"});
    writeBuiltin("Configure/thrift/RequestItemItemList.bytes",
                 encodeJson("com.oru.data.RequestItemItemList",
                            {{"items",
                              {{{"id", 5}, {"clsName", "com.varn.messages.LoginRequest"}},
                               {{"id", 5}, {"clsName", "com.varn.messages.ServerRequest"}},
                               {{"id", 6}, {"clsName", "com.varn.messages.LoginResponse"}},
                               {{"id", 7}, {"clsName", "com.varn.messages.NoSuchRequest"}}}}}));
    auto login = table.InstanceProtocol(5);
    ASSERT_TRUE(login) << "an empty table is loaded again when asked";
    EXPECT_EQ(std::string(login->className()), "com.varn.messages.LoginRequest");
    EXPECT_EQ(login->toJson().dump(), "{}") << "a new empty struct";

    // Id 6 names a response class, 7 a class that does not exist, and 8 has no row.
    for (int id : {6, 7, 8}) {
        SCOPED_TRACE(id);
        platform::LogCapture log;
        EXPECT_FALSE(table.InstanceProtocol(id));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("/id=" + std::to_string(id)));
    }
}

}  // namespace
