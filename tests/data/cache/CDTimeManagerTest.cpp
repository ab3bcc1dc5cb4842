// The cool-down cache: the list with its collect timer, identity by id, the tick and what
// happens at zero.

#include "CacheTestSupport.h"

#include "protocol/account/CityEconomy.h"

namespace tk::test::cache {
namespace {

using com::varn::messages::CDTimeListResponse;
using com::varn::messages::CDTimeResponse;

class CDTimeManagerTest : public CacheTest {
protected:
    c::CDTimeManager& cd() { return c::CDTimeManager::instance(); }
    void fill() { cd().InitCdTimeList(*fixture<CDTimeListResponse>("cd_list.json")); }
};

TEST_F(CDTimeManagerTest, ListThenTheCollectTimer) {
    RecordingUpdater u;
    cd().regist(&u);
    u.take();
    fill();
    EXPECT_EQ(u.take(), (std::vector<std::string>{"list[cd:1=1,cd:2=1,cd:3=5]", "Add cd:999=0"}));
    EXPECT_EQ(cd().Items()->size(), 4u);
    auto* collect = dynamic_cast<c::CDTimeItem*>(cd().Items()->back().get());
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(collect->IsPrivate());
    EXPECT_EQ(collect->Response->Type(), 255);

    // A list that carries the collect timer itself gets no second one.
    cd().InitCdTimeList(*fromJson<CDTimeListResponse>(R"({"cdTimeResponseList":[{"id":999,"type":255,"cdTime":9}]})"));
    EXPECT_EQ(cd().Items()->size(), 1u);
}

TEST_F(CDTimeManagerTest, ATimerIsIdentifiedByItsIdAlone) {
    fill();
    RecordingUpdater u;
    cd().regist(&u);
    u.take();
    cd().UpdateCDTimeResponse(fromJson<CDTimeResponse>(R"({"id":1,"type":12,"cdTime":30})"));
    EXPECT_EQ(u.take(), std::vector<std::string>{"Update cd:1=30"});
    EXPECT_EQ(cd().GetCDTimeResonseById(1, 11), nullptr);
    EXPECT_EQ(cd().GetCDTimeResonseById(1, 12)->CdTime(), 30);
    cd().UpdateCDTimeResponse(nullptr);
    cd().UpdateCDTimeResponse(fromJson<CDTimeResponse>(R"({"id":7,"type":5,"cdTime":3})"));
    EXPECT_EQ(u.take(), std::vector<std::string>{"Add cd:7=3"});
    EXPECT_EQ(cd().GetCDTimeResponseByType(13)->Id(), 2);
}

TEST_F(CDTimeManagerTest, TickCountsDownAndActsAtZeroByState) {
    fill();
    RecordingUpdater u;
    cd().regist(&u);
    u.take();
    cd().OnUpdate();
    // Timer 1 (state 0) asks for its next value; timer 2 (state 1) leaves; timer 3 goes on.
    EXPECT_EQ(u.take(), (std::vector<std::string>{"Remove cd:2=0", "Update cd:3=4"}));
    EXPECT_EQ(hooks.take(), std::vector<std::string>{R"(send 28 {"id":1,"type":2} locked)"});
    EXPECT_TRUE(cd().CanUseCDTimeByType(11));
    EXPECT_EQ(cd().GetCDTimeResonseById(2, 13), nullptr);

    cd().OnUpdate();
    EXPECT_TRUE(hooks.take().empty());
    EXPECT_EQ(u.take(), std::vector<std::string>{"Update cd:3=3"});
}

TEST_F(CDTimeManagerTest, TheCollectTimerCountsDownWithoutAnyRequest) {
    fill();
    cd().UpdateCDTime(255, 2);
    RecordingUpdater u;
    cd().regist(&u);
    u.take();
    EXPECT_FALSE(cd().CanUseCDTimeByType(255));
    cd().OnUpdate();
    cd().OnUpdate();
    auto notices = u.take();
    EXPECT_NE(std::find(notices.begin(), notices.end(), "Update cd:999=1"), notices.end());
    EXPECT_NE(std::find(notices.begin(), notices.end(), "Update cd:999=0"), notices.end());
    EXPECT_TRUE(cd().CanUseCDTimeByType(255));
    for (const auto& e : hooks.take()) EXPECT_EQ(e.find("\"id\":999"), std::string::npos) << e;
}

TEST_F(CDTimeManagerTest, RemoveByIdAnnouncesBeforeTheTimerLeaves) {
    fill();
    bool foundDuringNotice = false;
    struct Peek : c::IUpdater {
        std::function<void()> f;
        void UpdateItem(const c::ItemPtr&, c::UpdateType) override { f(); }
        void UpdateItemList(const c::ItemListPtr&) override {}
    } peek;
    peek.f = [&] { foundDuringNotice = c::CDTimeManager::instance().GetCDTimeResonseById(3, 13) != nullptr; };
    cd().regist(&peek);
    cd().RemoveCDTimeById(3);
    EXPECT_TRUE(foundDuringNotice);
    EXPECT_EQ(cd().GetCDTimeResonseById(3, 13), nullptr);
}

TEST_F(CDTimeManagerTest, TheClientsOwnTimersStayApartFromTheServers) {
    fill();  // server timers 1, 2 and 3
    auto own = [](int id, int type, int seconds) {
        const std::string text = R"({"id":)" + std::to_string(id) + R"(,"type":)" + std::to_string(type) +
                                 R"(,"cdTime":)" + std::to_string(seconds) + R"(,"state":1})";
        return fromJson<CDTimeResponse>(text.c_str());
    };
    // Two of the client's timers under one id and a server timer's id: three timers.
    cd().UpdateClientCDTime(own(3, 253, 40));
    cd().UpdateClientCDTime(own(3, 254, 50));
    cd().UpdateClientCDTime(own(4, 12, 9));  // not of the client's range: refused
    EXPECT_EQ(cd().Items()->size(), 6u);
    EXPECT_EQ(cd().GetCDTimeResonseById(3, 13)->CdTime(), 5);
    EXPECT_EQ(cd().GetCDTimeResonseById(3, 253)->CdTime(), 40);
    EXPECT_EQ(cd().GetCDTimeResonseById(4, 12), nullptr);

    // The server's update and removal by id reach the server's timer only.
    cd().UpdateCDTimeResponse(fromJson<CDTimeResponse>(R"({"id":3,"type":13,"cdTime":8})"));
    cd().RemoveCDTimeById(3);
    EXPECT_EQ(cd().GetCDTimeResonseById(3, 13), nullptr);
    EXPECT_EQ(cd().GetCDTimeResonseById(3, 253)->CdTime(), 40);

    // The client removes its own by id and type; the tick never asks the server about them.
    cd().RemoveCDTime(3, 253);
    EXPECT_EQ(cd().GetCDTimeResonseById(3, 253), nullptr);
    EXPECT_EQ(cd().GetCDTimeResonseById(3, 254)->CdTime(), 50);
    hooks.take();
    cd().UpdateClientCDTime(own(5, 252, 1));
    cd().OnUpdate();
    EXPECT_EQ(cd().GetCDTimeResonseById(5, 252), nullptr) << "state 1 leaves at zero";
    for (const auto& sent : hooks.take()) EXPECT_EQ(sent.find("\"id\":5"), std::string::npos) << sent;
}

}  // namespace
}  // namespace tk::test::cache
