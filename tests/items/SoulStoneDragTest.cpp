// Soul stones dragged on the soul stone screen through the UI: from the bag onto a slot to wear
// them, from a slot onto the bag to take them off, and the local refusals. Read back as the
// requests on the wire, the warnings and where the icons lie.

#include "SoulStoneFixture.h"

#include "data/cache/PlayerManager.h"

namespace tk::test {
namespace {

SentRequest stoneRequest(int type, int general, int stoneId, int pos) {
    return {106, {{"type", type}, {"kind", 0}, {"id", 0}, {"general_id", general}, {"stone_id", stoneId}, {"pos", pos}}};
}

class SoulStoneDragTest : public SoulStoneTest {
protected:
    void SetUp() override {
        SoulStoneTest::SetUp();
        com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::playerLevel, 35);
        addGeneral(7);
        open();
        // Slot 1 wears a kind-1 stone; the bag holds kinds 1, 2 and a stone for level 40.
        reply(bag({{1, stone(1, 1, 3)}}, {{2, stone(2, 1, 1)}, {3, stone(3, 2, 1)}, {1, stone(4, 4, 8, 100, 40)}}));
        sent();
    }
    void drag(const std::string& from, const std::string& to) {
        platform::Node* a = node(from);
        platform::Node* b = node(to);
        ASSERT_NE(a, nullptr) << from;
        ASSERT_NE(b, nullptr) << to;
        const auto p = ui->screenPointOf(*a);
        const auto q = ui->screenPointOf(*b);
        ui->pressAt(0, p);
        app->step();
        for (int i = 1; i <= 6; ++i) {
            ui->moveTo(0, {p.x + (q.x - p.x) * i / 6, p.y + (q.y - p.y) * i / 6});
            app->step();
        }
        ui->releaseAt(0, q);
        app->stepFrames(2);
    }
    std::string slot(int n) { return kScreen + "Slots/Slot" + std::to_string(n); }
    std::string cell(int i) { return kScreen + "BagPanel/Grid/" + std::to_string(i); }
};

TEST_F(SoulStoneDragTest, DropsOnSlotsAndTheBagAskTheServerOrWarn) {
    struct Case {
        const char* what;
        std::string from, to;
        std::vector<SentRequest> wire;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases{
        {"a new kind onto a free slot is worn there", cellStone(1), slot(2), {stoneRequest(5, 7, 3, 2)}, {}},
        {"a worn kind again", cellStone(0), slot(3), {}, {"已有相同类型"}},
        {"a stone above the player's level", cellStone(2), slot(3), {}, {"君主等级太低，无法装备该魂石"}},
        {"onto a worn stone", cellStone(1), slotStone(1), {}, {"请先卸下当前魂石"}},
        {"a worn stone onto the bag is taken off", slotStone(1), cell(5), {stoneRequest(6, 7, 0, 1)}, {}},
        {"a worn stone onto a stone of the bag is taken off", slotStone(1), cellStone(1), {stoneRequest(6, 7, 0, 1)}, {}},
        {"a worn stone onto another slot", slotStone(1), slot(4), {}, {}},
    };
    for (const Case& c : cases) {
        com::varn::manager::dialog::DialogManager::instance().clear();
        drag(c.from, c.to);
        EXPECT_EQ(sent(), c.wire) << c.what;
        EXPECT_EQ(dialogs(), c.warnings) << c.what;
        // Every icon stays where it was until the server's bag reply moves it.
        EXPECT_NE(node(slotStone(1)), nullptr) << c.what;
        for (int i : {0, 1, 2}) EXPECT_NE(node(cellStone(i)), nullptr) << c.what << " " << i;
        EXPECT_EQ(node(slotStone(2)), nullptr) << c.what;
    }

    // The server's answer to the first drop moves the stone into slot 2.
    reply(bag({{1, stone(1, 1, 3)}, {2, stone(3, 2, 1)}}, {{2, stone(2, 1, 1)}, {1, stone(4, 4, 8, 100, 40)}}));
    EXPECT_EQ(spriteName(slotStone(2) + "/Icon"), "30003");
}

TEST_F(SoulStoneDragTest, ASteepDragScrollsTheBagAndAPressGrowsTheIconUntilReleased) {
    platform::Node* icon = node(cellStone(1));
    ASSERT_NE(icon, nullptr);
    const auto p = ui->screenPointOf(*icon);
    ui->pressAt(0, p);
    app->step();
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.5f);
    EXPECT_FALSE(node(cellStone(1) + "/Background")->activeSelf());
    for (int i = 1; i <= 6; ++i) {
        ui->moveTo(0, {p.x + 2.0f * i, p.y - 20.0f * i});
        app->step();
    }
    EXPECT_EQ(icon->parent(), node(cell(1)));  // the bag scrolled, the icon stayed in its cell
    ui->releaseAt(0, {p.x + 12, p.y - 120});
    app->stepFrames(2);
    EXPECT_TRUE(sent().empty());
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f);
    EXPECT_TRUE(node(cellStone(1) + "/Background")->activeSelf());
}

}  // namespace
}  // namespace tk::test
