/*
 * Tests how tips are queued and shown on a screen's slots. An appended message goes at once to a
 * free slot with the same index, or waits in the queue's list until one frees; finished tips free
 * their slot after a short delay. Slots register with the queue when they start, so the set-up
 * runs a frame before any message is sent. The last tests check single parts apart from the queue:
 * icon scaling, the alpha relay and the detail tip screen.
 */
#include "framework/dialog/DialogFixture.h"
#include "framework/dialog/Tip.h"
#include "framework/dialog/TipScript.h"
#include "platform/render/Atlas.h"
#include "platform/render/Image.h"

namespace tk::test {
namespace {

using com::varn::manager::dialog::TipItemPosition;
using com::varn::manager::dialog::TipQueue;

// Two slots share index 0 and one has index 5 with another animation. No slot has index 1 or 9,
// and tests use those numbers for messages that have to stay queued.
constexpr const char* kTipScreen = R"({
  "name": "TipScreen",
  "components": [{"class": "SceneViewer"}],
  "children": [
    {"name": "SlotA", "components": [{"class": "TipItemPosition", "fields": {"index": 0}}]},
    {"name": "SlotB", "components": [{"class": "TipItemPosition", "fields": {"index": 0}}]},
    {"name": "Panel", "children": [
      {"name": "SlotShine", "components": [{"class": "TipItemPosition", "fields": {"index": 5, "animationType": 1}}]}]}
  ]
})";

class Tips : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        app->writeAsset("templates/test/TipScreen.json", kTipScreen);
        screenNode = app->templates().instantiate("test/TipScreen", nullptr);
        ASSERT_NE(screenNode, nullptr);
        app->stepFrames(1);  // the slots register when they start
        queue = &TipQueue::of(*screenNode->getComponent<SceneViewer>());
        ASSERT_EQ(queue->tipItemPositions.size(), 3u);
    }
    TipItemPosition* slot(const char* path) { return app->node(std::string("TipScreen/") + path)->getComponent<TipItemPosition>(); }
    // An empty slot yields an empty string, so a missing tip fails the comparison instead of
    // dereferencing a null element.
    std::string tipText(const char* path) {
        TipItemPosition* s = slot(path);
        return s->element ? s->element->label->text : "";
    }

    platform::Node* screenNode = nullptr;
    TipQueue* queue = nullptr;
};

TEST_F(Tips, EqualMessagesQueueOnce) {
    // Index 9 has no slot, so nothing leaves the list and its size shows how many messages were
    // accepted: the repeated one is dropped, the one with different text is kept.
    queue->appendTip("+50 铜钱", 9);
    queue->appendTip("+50 铜钱", 9);
    queue->appendTip("+60 铜钱", 9);
    EXPECT_EQ(queue->tipMessages.size(), 2u);
}

TEST_F(Tips, TwoSlotsShowTwoAndTheThirdFollowsWhenOneFrees) {
    // Slots are filled during appendTip itself, so the first two texts can be checked without a
    // frame in between.
    for (const char* text : {"一", "二", "三"}) queue->appendTip(text, 0);
    EXPECT_EQ(tipText("SlotA"), "一");
    EXPECT_EQ(tipText("SlotB"), "二");
    ASSERT_EQ(queue->tipMessages.size(), 1u);

    app->advance(1.25);  // the rise ends after 1.2 s, the slot frees 0.1 s later
    EXPECT_EQ(queue->tipMessages.size(), 1u);
    // The total is now 1.4 s, past the 1.3 s at which the slots free, so the waiting message has
    // moved into the first of them.
    app->advance(0.15);
    EXPECT_TRUE(queue->tipMessages.empty());
    EXPECT_EQ(tipText("SlotA"), "三");
    EXPECT_NEAR(slot("SlotA")->element->node().localPosition().y, 0, 1) << "a new tip starts at the bottom";
}

TEST_F(Tips, AMessageWithoutASlotDoesNotHoldBackOthers) {
    // The message that cannot be placed is queued first on purpose: the search has to pass over it
    // and still find a place for the second.
    queue->appendTip("无处可放", 1);
    queue->appendTip("有位置", 0);
    EXPECT_EQ(tipText("SlotA"), "有位置");
    ASSERT_EQ(queue->tipMessages.size(), 1u);
    EXPECT_EQ(queue->tipMessages[0].index, 1);
}

TEST_F(Tips, MessagesOfOneIndexKeepTheirOrder) {
    queue->appendTip("一", 0);
    queue->appendTip("二", 0);
    queue->appendTip("三", 0);
    queue->appendTip("四", 0);
    // Both slots free at about 1.3 s, so two waiting messages are placed in one go.
    app->advance(1.4);
    // Both slots freed together: the next two in order, never the fourth first.
    EXPECT_EQ(tipText("SlotA"), "三");
    EXPECT_EQ(tipText("SlotB"), "四");
}

TEST_F(Tips, ShineBlinksTenTimesThenFreesTheSlot) {
    queue->appendTip("闪烁", 5);
    TipItemPosition* s = slot("Panel/SlotShine");
    ASSERT_TRUE(s->element);
    // The tip destroys itself after the last blink, so the test holds a NodeRef and tests it
    // before each use.
    platform::NodeRef tip = &s->element->node();
    int toggles = 0;
    // The first toggle has already happened when this state is read. The loop can therefore see
    // only nine changes, and the check adds one to reach ten.
    bool last = tip->activeSelf();
    for (int i = 0; i < 80 && tip; ++i) {  // 2.66 s in frames
        app->step();
        if (tip && tip->activeSelf() != last) {
            ++toggles;
            last = tip->activeSelf();
        }
    }
    EXPECT_EQ(toggles + 1, 10) << "the first toggle happens when the tip is placed";
    EXPECT_FALSE(tip) << "the tip is gone after the tenth blink";
    // The tip is gone but its slot stays taken for a moment longer, as with the rising tips; 0.12
    // s more is enough to free it.
    EXPECT_FALSE(s->IsFree());
    app->advance(0.12);
    EXPECT_TRUE(s->IsFree());
}

TEST_F(Tips, ATipWithoutAnimationStaysAndKeepsItsSlot) {
    com::varn::manager::dialog::TipScript::TipMessage still;
    still.label = "常驻";
    still.index = 0;
    // Without an animation nothing ends the tip, so its slot is never handed back. The later
    // messages have to share SlotB: the second tip has run out by 1.4 s and the third takes its
    // place.
    still.animationType = com::varn::manager::dialog::TipScript::TipAnimationType::NONE;
    queue->appendTip(still);
    queue->appendTip("二", 0);
    app->advance(1.4);
    queue->appendTip("三", 0);
    EXPECT_EQ(tipText("SlotA"), "常驻");
    EXPECT_FALSE(slot("SlotA")->IsFree());
    EXPECT_EQ(tipText("SlotB"), "三") << "the other slot takes the queue";
    app->advance(5.0);
    EXPECT_EQ(tipText("SlotA"), "常驻");
}

TEST_F(Tips, TallIconsAreScaledDownToTheTipHeight) {
    platform::render::AtlasLibrary atlases;
    auto atlas = atlases.buildFromImage("TipIcons", "tall", std::make_shared<platform::render::Image>(40, 50));
    atlas->addSprite({"tall", 0, 0, 40, 50});
    atlas->addSprite({"small", 0, 0, 20, 30});
    platform::Node& tipNode = app->scene().createRoot("LooseTip");
    auto& tip = tipNode.addComponent<com::varn::manager::dialog::TipScript>();
    auto& icon = tipNode.createChild("Icon").addComponent<platform::ui::Sprite>();
    icon.setAtlas(atlas);
    tip.sprite = &icon;

    // Icons higher than 38 are shrunk to that height with their proportions kept: 40 by 50 becomes
    // 40 * 38 / 50 = 30.4 by 38. The 20 by 30 icon is below the limit and keeps its size, so small
    // icons are not enlarged.
    const struct {
        const char* sprite;
        float width, height;
    } cases[] = {{"tall", 40.0f * 38 / 50, 38}, {"small", 20, 30}};
    for (const auto& c : cases) {
        com::varn::manager::dialog::TipScript::TipMessage m;
        m.spriteName = c.sprite;
        tip.setMsg(m);
        EXPECT_FLOAT_EQ(icon.size().x, c.width) << c.sprite;
        EXPECT_FLOAT_EQ(icon.size().y, c.height) << c.sprite;
    }
    tip.setMsg({});
    EXPECT_FALSE(icon.node().activeSelf()) << "no icon name hides the sprite";
}

TEST_F(Tips, AlphaRelayPassesChangesToEveryWidgetBelow) {
    platform::Node& n = app->scene().createRoot("Fading");
    auto& relay = n.addComponent<com::varn::manager::dialog::TipAlphaScript>();
    auto& a = n.createChild("A").addComponent<platform::ui::Label>();
    auto& b = n.createChild("B").addComponent<platform::ui::Sprite>();
    // This differs from the relay's value on purpose. A relay that wrote in every frame would
    // overwrite 0.8 in the next step; it may write only when its own value changes.
    a.setAlpha(0.8f);
    app->step();
    EXPECT_FLOAT_EQ(a.alpha(), 0.8f) << "nothing changes while the value stays";
    relay.alphaValue = 0.25f;
    app->step();
    // The new value replaces each widget's alpha and is not multiplied with it, or A would end at
    // 0.8 * 0.25 = 0.2.
    EXPECT_FLOAT_EQ(a.alpha(), 0.25f);
    EXPECT_FLOAT_EQ(b.alpha(), 0.25f);
}

TEST_F(Tips, DetailTipScreenShowsFragmentAndStoreItems) {
    std::vector<std::shared_ptr<ScenePrefabItem>> rows{makeRow({60634, 8}, "Prefabs/dialog/TipScreen")};
    com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    auto* tip = sm->loadScene<com::varn::manager::dialog::Tip>(60634);
    ASSERT_NE(tip, nullptr);

    auto debris = std::make_shared<com::varn::messages::DebrisDetailResponse>();
    debris->setDebris_name("青龙偃月刀碎片");
    debris->setDescription("集齐可合成");
    debris->setIcon_id(3001);
    tip->setMDebrisDetailResponse(debris);
    EXPECT_EQ(tip->m_LblTitle->text, "青龙偃月刀碎片");
    EXPECT_EQ(tip->m_LblDesc->text, "集齐可合成");

    auto goods = std::make_shared<com::varn::messages::PrivateStoreResponse>();
    goods->setName("体力丹");
    goods->setItem_desc("恢复体力");
    goods->setIcon(12);
    // The same screen takes the second response without being reopened, so this also shows that
    // the fragment's texts are replaced.
    tip->setResponse(goods);
    EXPECT_EQ(tip->m_LblTitle->text, "体力丹");
    EXPECT_EQ(tip->m_LblDesc->text, "恢复体力");
}

}  // namespace
}  // namespace tk::test
