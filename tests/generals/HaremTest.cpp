// The harem: opened from the reduced HUD, the girls of the list with the tips of the first empty
// slot, the discounted total, touches on the wire, the heart and the drain of a completed bar,
// the floating results, and a girl's name where the template put it after a tip stood there.

#include "GrowthFixture.h"

#include "generals/HouGongView.h"
#include "platform/tween/Tweens.h"
#include "protocol/generals/Harem.h"

namespace tk::test {
namespace {

using com::varn::generals::HouGongGirl;
using com::varn::generals::HouGongViewScript;
using com::varn::messages::HaremListResponse;
using com::varn::messages::HaremOperateListResponse;
using com::varn::messages::HaremOperateResponse;
using com::varn::messages::HaremResponse;

// Feeds hand-built answers to the open harem screen and reads back its widgets and the requests it
// sent. Message 95 brings the whole list, 94 one girl, 96 one result and 97 several results. A
// list has to come before the answer for one girl, which otherwise changes nothing. Reading the
// sent requests also empties them, so a test reads them once to drop the opening query and later
// sees just what its own steps caused.
std::shared_ptr<HaremResponse> girl(int id, const std::string& name, int gold, int progress, int total, int clicks = 3) {
    auto g = std::make_shared<HaremResponse>();
    g->setHaremID(id);
    g->setName(name);
    g->setGold(gold);
    g->setProgress(static_cast<std::uint8_t>(progress));
    g->setTotal_progress(static_cast<std::uint8_t>(total));
    g->setClick_num(static_cast<std::int16_t>(clicks));
    return g;
}

// Without a discount the setter is not called at all, so the response stands for a server that
// left the field out, not for one that sent a discount of 1.
std::shared_ptr<HaremListResponse> harem(std::vector<std::shared_ptr<HaremResponse>> girls, std::optional<double> discount = {}) {
    auto r = std::make_shared<HaremListResponse>();
    r->setHaremList(std::make_shared<std::vector<std::shared_ptr<HaremResponse>>>(std::move(girls)));
    if (discount) r->setDiscount(*discount);
    return r;
}

// The colour is a plain 0xRRGGBB number; the tests compare it with the label's colour as fractions
// of 255.
std::shared_ptr<HaremOperateResponse> result(int id, const std::string& text, int color) {
    auto r = std::make_shared<HaremOperateResponse>();
    r->setHaremID(id);
    r->setMessage(text);
    r->setColor(color);
    return r;
}

class HaremTest : public GrowthTest {
protected:
    // Gives null when the tap opened no screen or one of another type, so callers assert on it
    // before use. The opening query is left among the sent messages for the caller to check or
    // drop.
    HouGongViewScript* open() {
        tapHud("OnOpenHouGong");
        return dynamic_cast<HouGongViewScript*>(sm->getSceneViewer(screens::kHouGong));
    }
    // Turns the sent messages into pairs of type and haremId. A missing field becomes -1, which
    // keeps it apart from a real 0, the value that the opening query and the touch for all girls
    // carry as haremId.
    std::vector<std::pair<int, int>> haremRequests() {
        std::vector<std::pair<int, int>> out;
        for (const auto& [id, fields] : sent()) {
            EXPECT_EQ(id, 51);
            out.emplace_back(fields.value("type", -1), fields.value("haremId", -1));
        }
        return out;
    }
    // The picture has no grey flag to ask; greyness is read from the name of the shader it is
    // drawn with.
    static bool grey(const HouGongGirl& g) { return g.spriteGirl->shader.find("Gray") != std::string::npos; }
    // The floating result texts above a girl.
    static std::vector<platform::ui::Label*> floats(const HouGongGirl& g) {
        std::vector<platform::ui::Label*> out;
        platform::Node* parent = g.labelAward->node().parent();
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            platform::Node* c = parent->child(i);
            // The floating copies are siblings of labelAward and bear its name, so the template
            // itself is excluded by address. Copies that are inactive or on their way out are
            // skipped, since a node being destroyed can still stand among the children.
            if (c != &g.labelAward->node() && c->name() == g.labelAward->node().name() && c->activeSelf() && !c->isDestroying())
                out.push_back(c->getComponent<platform::ui::Label>());
        }
        return out;
    }
};

TEST_F(HaremTest, TheHudOpensTheHaremWithItsGirlsTheTipOfTheNextSlotAndTheDiscountedTotal) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    // The one request on opening is type 0 with no girl named.
    EXPECT_EQ(haremRequests(), (std::vector<std::pair<int, int>>{{0, 0}}));
    // Slots count from 0, so girls[4] is the fifth. Three girls fill slots 0 to 2, the tip goes to
    // slot 3, and this one lies beyond it.
    HouGongGirl& slot4 = *s->girls[4];
    EXPECT_TRUE(grey(slot4));
    EXPECT_FALSE(shown(slot4.labelName.get()));

    receive(95, harem({girl(11, "貂蝉", 100, 4, 5), girl(12, "大乔", 250, 1, 5, 7), girl(13, "小乔", 333, 0, 5)}, 0.9));
    HouGongGirl& first = *s->girls[0];
    EXPECT_EQ(textOf(first.labelName.get()), "貂蝉");
    EXPECT_EQ(textOf(first.labelGold.get()), "100元宝");
    EXPECT_EQ(textOf(first.labelProgress.get()), "4/5");
    // 4 of 5 touches give 0.8. One step is left, which is also the condition for the heart; the
    // second girl with 1 of 5 has none.
    EXPECT_FLOAT_EQ(first.slider->value(), 0.8f);
    EXPECT_EQ(textOf(s->girls[1]->labelTickSum.get()), "7");
    EXPECT_TRUE(shown(first.spriteHeart.get())) << "the next touch completes her bar";
    EXPECT_FALSE(shown(s->girls[1]->spriteHeart.get()));
    EXPECT_FALSE(grey(first));
    EXPECT_TRUE(shown(first.labelTip.get()));
    EXPECT_EQ(textOf(s->labelGolds.get()), "614元宝") << "683 x 0.9 = 614.7, truncated";

    HouGongGirl& slot3 = *s->girls[3];
    EXPECT_EQ(textOf(slot3.labelName.get()), "通关赤壁可结识第四位美人");
    EXPECT_TRUE(shown(slot3.labelName.get()));
    // A tip is written into the name label, which is moved to height 12 and turned white for it.
    EXPECT_FLOAT_EQ(slot3.labelName->node().localPosition().y, 12.f);
    EXPECT_EQ(slot3.labelName->color, (platform::Color{1, 1, 1, 1}));
    EXPECT_TRUE(grey(slot3));
    EXPECT_FALSE(shown(slot4.labelName.get()));
    // The slot beyond the tip says on its picture that no girl is there yet; the others say
    // nothing over their names and the tip.
    EXPECT_EQ(slot4.spriteGirl->caption, "尚未结识");
    EXPECT_EQ(slot3.spriteGirl->caption, "");
    EXPECT_EQ(first.spriteGirl->caption, "");
    EXPECT_TRUE(haremRequests().empty());

    // The second list carries no discount, and the 0.9 of the first must not linger: 100 + 250
    // stays 350.
    receive(95, harem({girl(11, "貂蝉", 100, 4, 5), girl(12, "大乔", 250, 1, 5)}));
    EXPECT_EQ(textOf(s->labelGolds.get()), "350元宝") << "no discount: the plain sum";
}

TEST_F(HaremTest, TouchesGoOutForOneGirlOrAllAndAnEmptySlotSendsNothing) {
    // Set before open, so that the tap already sees the flag.
    GameCache::IsIOSChkMode = true;
    auto* s = open();
    ASSERT_NE(s, nullptr) << "160035 is the same screen";
    // Drops the opening query, so the comparison at the end holds the touches alone.
    haremRequests();
    receive(95, harem({girl(11, "貂蝉", 100, 1, 5), girl(12, "大乔", 250, 1, 5)}));
    // Slot 1 holds girl 12 and sends {1, 12}. Slot 3 is empty and sends nothing. The touch for all
    // sends type 2 with 0 in place of a girl.
    s->girls[1]->doTouch();
    s->girls[3]->doTouch();
    s->OnHouGongs();
    EXPECT_EQ(haremRequests(), (std::vector<std::pair<int, int>>{{1, 12}, {2, 0}}));
}

TEST_F(HaremTest, ACompletedBarDrainsAndABarOfNoTotalStaysEmpty) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    receive(95, harem({girl(11, "貂蝉", 100, 4, 5), girl(12, "大乔", 250, 0, 5)}));
    HouGongGirl& diao = *s->girls[0];
    HouGongGirl& qiao = *s->girls[1];

    // She stood at 4 of 5 with the heart showing, and the answer puts her at 0 of a new total of
    // 6. That pair, heart before and 0 now, is what counts as a completed bar.
    receive(94, girl(11, "貂蝉", 180, 0, 6));
    EXPECT_FLOAT_EQ(diao.slider->value(), 1.f) << "the drain starts full";
    EXPECT_FALSE(shown(diao.labelProgress.get()));
    EXPECT_TRUE(shown(diao.spriteHeart.get()));
    // 180 + 250 = 430: the answer for one girl also updates the list from which the total is
    // summed.
    EXPECT_EQ(textOf(s->labelGolds.get()), "430元宝") << "the stored list takes her new gold";
    app->advance(0.25);
    EXPECT_LT(diao.slider->value(), 1.f);
    EXPECT_GT(diao.slider->value(), 0.f);
    // 0.65 s in all. While the bar drains the heart stays and the progress text is hidden; at the
    // end the two change places and the new 0/6 appears.
    app->advance(0.4);
    EXPECT_FLOAT_EQ(diao.slider->value(), 0.f);
    EXPECT_FALSE(diao.draining());
    EXPECT_FALSE(shown(diao.spriteHeart.get()));
    EXPECT_TRUE(shown(diao.labelProgress.get()));
    EXPECT_EQ(textOf(diao.labelProgress.get()), "0/6");

    receive(94, girl(12, "大乔", 250, 0, 5));
    EXPECT_FALSE(qiao.draining()) << "0 without the heart before is no completed bar";
    // The slider falls back to 0 for a total of 0, while the text still shows both numbers as they
    // came.
    receive(94, girl(12, "大乔", 250, 3, 0));
    EXPECT_FLOAT_EQ(qiao.slider->value(), 0.f) << "a total of 0 is no division";
    EXPECT_EQ(textOf(qiao.labelProgress.get()), "3/0");
}

TEST_F(HaremTest, EveryResultFloatsAboveItsGirlInItsColourAndGoesAtTheTop) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    receive(95, harem({girl(11, "貂蝉", 100, 1, 5), girl(12, "大乔", 250, 1, 5)}));
    auto list = std::make_shared<HaremOperateListResponse>();
    list->setMessageList(std::make_shared<std::vector<std::shared_ptr<HaremOperateResponse>>>(
        std::vector<std::shared_ptr<HaremOperateResponse>>{result(11, "元宝+20", 0xFF8000), result(12, "暴击！元宝+50", 0x00FF00),
                                                          result(99, "无人", 0xFFFFFF)}));
    // Three results arrive together, and the one for 99 matches no girl in the list. With the
    // single result that follows, girl 11 has two floats and girl 12 one.
    receive(97, list);
    receive(96, result(11, "元宝+20", 0x0000FF));
    auto diao = floats(*s->girls[0]);
    auto qiao = floats(*s->girls[1]);
    ASSERT_EQ(diao.size(), 2u) << "two results for one girl overlap";
    ASSERT_EQ(qiao.size(), 1u);
    EXPECT_EQ(qiao[0]->text, "暴击！元宝+50");
    EXPECT_EQ(qiao[0]->color, (platform::Color{0, 1, 0, 1}));
    // 0xFF8000 splits into 255, 128 and 0. The first float found is the orange one from the list,
    // so the copies stand in order of arrival.
    EXPECT_EQ(diao[0]->color, (platform::Color{1, 128.f / 255.f, 0, 1}));
    EXPECT_EQ(diao[0]->node().localPosition(), (platform::Vec3{0, -100, -0.5f}));
    // After one second a float has its scale of 40 and is still rising from -100; after two
    // seconds it is gone.
    app->advance(1.0);
    EXPECT_EQ(qiao[0]->node().localScale(), (platform::Vec3{40, 40, 1}));
    EXPECT_GT(qiao[0]->node().localPosition().y, -100.f);
    app->advance(1.0);
    EXPECT_TRUE(floats(*s->girls[0]).empty());
    EXPECT_TRUE(floats(*s->girls[1]).empty());
}

// A slot that showed a tip keeps the tip's label height and white for the girl it gets later.
TEST_F(HaremTest, AGirlInTheSlotOfATipKeepsTheTipsPlaceAndColour) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    HouGongGirl& slot1 = *s->girls[1];
    // Taken before any list arrives, because the tip will move the label.
    const platform::Vec3 at = slot1.labelName->node().localPosition();
    receive(94, girl(12, "大乔", 250, 1, 5));
    EXPECT_FALSE(shown(slot1.labelName.get())) << "a girl before any list changes nothing";
    receive(95, harem({girl(11, "貂蝉", 100, 1, 5)}));
    // Checks that the tip really stood in slot 1; without it the rest would prove nothing.
    ASSERT_FLOAT_EQ(slot1.labelName->node().localPosition().y, 12.f);
    receive(95, harem({girl(11, "貂蝉", 100, 1, 5), girl(12, "大乔", 250, 1, 5)}));
    EXPECT_EQ(textOf(slot1.labelName.get()), "大乔");
    // x and z are those from the start; the height alone comes from the tip.
    EXPECT_EQ(slot1.labelName->node().localPosition(), (platform::Vec3{at.x, 12.f, at.z}));
    EXPECT_EQ(slot1.labelName->color, (platform::Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace tk::test
