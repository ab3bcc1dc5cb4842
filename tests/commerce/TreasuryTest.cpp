// The treasury opened as its screen: its opening and closing told to the server, the stored
// resources drawn with their countdown, the plunder log kept, and the row buttons.

#include "CommerceFixture.h"
#include "commerce/GuoKuViewer.h"
#include "protocol/pvp/Plunder.h"

namespace tk::test {
namespace {

using com::varn::commerce::GuoKuItemView;
using com::varn::commerce::GuoKuLogView;
using com::varn::commerce::GuoKuViewer;

// The row takes its icon from id2 and its name from id3, so the tests expect the sprite "10084"
// and the given name. ready is 0 while the row waits for the countdown and 1 when it can be
// collected.
std::shared_ptr<msg::TreasuryResourceResponse> stored(int type, const std::string& name, int num, int ready) {
    auto r = std::make_shared<msg::TreasuryResourceResponse>();
    r->setResource_type(static_cast<std::uint8_t>(type));
    r->setId1(10033);
    r->setId2(10084);
    r->setId3(name);
    r->setResource_num(num);
    r->setIs_receive(static_cast<std::uint8_t>(ready));
    return r;
}

std::shared_ptr<msg::TreasuryResponse> treasury(std::vector<std::shared_ptr<msg::TreasuryResourceResponse>> rows,
                                                std::vector<std::string> log, int seconds) {
    auto t = std::make_shared<msg::TreasuryResponse>();
    // An empty argument leaves its list unset instead of sending an empty one, so {} stands for an
    // answer without that part.
    if (!rows.empty())
        t->setListResource(std::make_shared<std::vector<std::shared_ptr<msg::TreasuryResourceResponse>>>(std::move(rows)));
    if (!log.empty()) t->setPlunder_log(std::make_shared<std::vector<std::string>>(std::move(log)));
    t->setObtain_Time(seconds);
    return t;
}

class TreasuryTest : public CommerceTest {
protected:
    // The treasury requests since the last call, as (type, resource_type).
    std::vector<std::vector<int>> treasuryRequests() {
        std::vector<std::vector<int>> out;
        // Reading sent() uses the requests up, so each call reports only what is new. A missing
        // field becomes -1, which no expected pair contains, and so fails the comparison instead
        // of passing as 0.
        for (const auto& r : sent()) {
            EXPECT_EQ(r.id, 66);
            EXPECT_FALSE(r.fields.contains("user_id"));
            out.push_back({r.fields.value("type", -1), r.fields.value("resource_type", -1)});
        }
        return out;
    }
    static std::vector<std::string> clock(const GuoKuViewer& v) {
        std::vector<std::string> out;
        for (const auto& row : v.items) {
            // The tip and the shadow must go on and off together; the "tip " prefix then lets one
            // string tell whether a row is still waiting.
            const bool tip = row->labelCDTip->node().activeSelf();
            EXPECT_EQ(tip, row->shadow->activeSelf());
            out.push_back((tip ? "tip " : "") + row->labelCDTime->text);
        }
        return out;
    }
    static std::vector<std::string> logLines(const GuoKuViewer& v) {
        std::vector<std::string> out;
        // The lines are read from the grid's children, so the result has their order on screen;
        // children without a log view are passed over.
        for (std::size_t i = 0; i < v.gridLog->node().childCount(); ++i)
            if (auto* line = v.gridLog->node().child(i)->getComponent<GuoKuLogView>()) out.push_back(line->labelText->text);
        return out;
    }
};

TEST_F(TreasuryTest, OpensAndClosesWithTheServerAndCountsTheCollectionDown) {
    auto* v = open<GuoKuViewer>(screens::kGuoKu);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(treasuryRequests(), (std::vector<std::vector<int>>{{0, 0}}));

    v->setRespone(treasury({stored(1, "铜钱", 5000, 0), stored(2, "粮草", 800, 1)}, {"甲掠夺了你500铜钱"}, 3602));
    ASSERT_EQ(v->items.size(), 2u);
    // This reference is good only until the next answer rebuilds the rows, which is why the later
    // check goes through v->items[0] again.
    const GuoKuItemView& money = *v->items[0];
    EXPECT_EQ(money.labelResourceName->text, "铜钱");
    EXPECT_EQ(money.labelResourceSum->text, "5000");
    EXPECT_EQ(money.resourceTypeIcon->spriteName, "10084");
    EXPECT_EQ(money.textureResourceType->shader, "Unlit/Transparent Colored");
    // 3602 seconds are 1 hour, 0 minutes and 2 seconds. One countdown serves the whole answer, but
    // only the row with ready 0 shows it.
    EXPECT_EQ(clock(*v), (std::vector<std::string>{"tip 01:00:02", "[ffffff]可领取"})) << "a ready row shows no clock";
    app->advance(2.0);
    EXPECT_EQ(clock(*v), (std::vector<std::string>{"tip 01:00:00", "[ffffff]可领取"}));

    // A new list rebuilds the rows; log lines add up.
    v->setRespone(treasury({stored(1, "铜钱", 5200, 0)}, {"乙掠夺了你80粮草"}, 1));
    ASSERT_EQ(v->items.size(), 1u);
    EXPECT_EQ(v->items[0]->labelResourceSum->text, "5200");
    EXPECT_EQ(logLines(*v), (std::vector<std::string>{"甲掠夺了你500铜钱", "乙掠夺了你80粮草"}));
    // The second answer restarted the clock at 1 second, so this step brings it to zero. The row
    // turns ready on the client, without a further answer from the server.
    app->advance(1.0);
    EXPECT_EQ(clock(*v), (std::vector<std::string>{"[ffffff]可领取"})) << "the countdown's end shows the row ready";

    sm->RemoveScene(screens::kGuoKu);
    app->stepFrames(2);
    // The list holds nothing but the closing request, so neither the two answers nor the end of
    // the countdown sent anything.
    EXPECT_EQ(treasuryRequests(), (std::vector<std::vector<int>>{{5, 0}}));
}

TEST_F(TreasuryTest, CollectingWaitsForAReadyRowAndPlunderingGoesToThePlunderScreen) {
    auto* v = open<GuoKuViewer>(screens::kGuoKu);
    ASSERT_NE(v, nullptr);
    v->setRespone(treasury({stored(3, "铜钱", 5000, 0), stored(4, "粮草", 800, 1)}, {}, 600));
    app->stepFrames(2);
    // The result is dropped on purpose: the call only uses up the opening request, so that the
    // next check can expect an empty list.
    treasuryRequests();
    tap("GuoKu/Resources/" + v->items[0]->node().name() + "/BtnGather");
    EXPECT_TRUE(treasuryRequests().empty()) << "a running countdown";
    v->items[1]->OnGather();
    // The pair carries the row's resource type, 4, and not its index, 1.
    EXPECT_EQ(treasuryRequests(), (std::vector<std::vector<int>>{{2, 4}}));
    // Plundering does not wait for the countdown: the row that could not be collected above still
    // sends its request, type 1 with resource type 3.
    v->items[0]->OnAttack();
    EXPECT_EQ(treasuryRequests(), (std::vector<std::vector<int>>{{1, 3}}));
}

}  // namespace
}  // namespace tk::test
