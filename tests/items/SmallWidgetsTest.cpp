// The stars of a refining level, the quick-purchase popup, the exclusive equipment tab button
// and the shape of the equipment colour table.

#include "ItemsFixture.h"

#include <optional>

#include "framework/widgets/Recorder.h"
#include "items/EEquipBtnItem.h"
#include "items/EasyGoodsBuyViewer.h"
#include "items/EquipUpgradeColors.h"
#include "items/UpgradeStars.h"
#include "platform/res/Templates.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test {
namespace {

using com::varn::items::EasyGoodsBuyViewer;
using com::varn::items::EEquipBtnItem;
using com::varn::items::UpgradeStars;

// Five sprites sit in itemsList in the order S1 to S5, so index 0 is the leftmost entry in every
// expectation below. None of them has children in the template, which lets the effect test count
// children as effects.
constexpr const char* kStars = R"({"name": "Stars", "components": [{"class": "UpgradeStars", "fields": {
  "itemsList": [{"component": "S1"}, {"component": "S2"}, {"component": "S3"}, {"component": "S4"}, {"component": "S5"}],
  "effectTemplate": "test/StarEffect"}}],
 "children": [
  {"name": "S1", "components": [{"class": "UISprite"}]}, {"name": "S2", "components": [{"class": "UISprite"}]},
  {"name": "S3", "components": [{"class": "UISprite"}]}, {"name": "S4", "components": [{"class": "UISprite"}]},
  {"name": "S5", "components": [{"class": "UISprite"}]}]})";

class SmallWidgetsTest : public ItemsTest {
protected:
    // Both templates are written before instantiate, because the stars are built from the first
    // and name the second through effectTemplate. A failed build reports the loader's own error
    // text.
    UpgradeStars& stars() {
        app->writeAsset("templates/test/Stars.json", kStars);
        app->writeAsset("templates/test/StarEffect.json", R"({"name": "Effect"})");
        platform::Node* n = app->templates().instantiate("test/Stars", nullptr);
        EXPECT_NE(n, nullptr) << app->templates().lastError();
        return *n->getComponent<UpgradeStars>();
    }
    // "10209" for a shown star, "-" for a hidden one.
    static std::vector<std::string> look(UpgradeStars& s) {
        // The sprite name is read only from an active star, so a hidden star that still holds an
        // old sprite gives "-" like the others.
        std::vector<std::string> out;
        for (auto& star : s.itemsList) out.push_back(star->node().activeSelf() ? star->spriteName : "-");
        return out;
    }
};

// Five levels fill one tier, star by star, and the next tier then overwrites from the first star.
// Level 13 is two full tiers plus three: three stars show 20863 and the last two keep 10210 from
// the tier below. The range is 1 to 20; 0, -4 and 21 hide all five.
TEST_F(SmallWidgetsTest, StarsShowTheLevelInFourTiers) {
    UpgradeStars& s = stars();
    struct Case {
        int level;
        std::vector<std::string> shown;
    };
    const std::string a = "10209", b = "10210", c = "20863", d = "20864", none = "-";
    const Case cases[] = {
        {3, {a, a, a, none, none}},  {5, {a, a, a, a, a}},      {6, {b, a, a, a, a}},
        {10, {b, b, b, b, b}},       {13, {c, c, c, b, b}},     {20, {d, d, d, d, d}},
        {21, {none, none, none, none, none}}, {0, {none, none, none, none, none}},
        {-4, {none, none, none, none, none}},
    };
    for (const Case& k : cases) {
        // Level 6 lights all five stars, so level 3 has to hide two of them again and level 0 has
        // to hide the whole row.
        s.SetLevel(6);  // a level shown before must not leak into the next
        s.SetLevel(k.level);
        EXPECT_EQ(look(s), k.shown) << "level " << k.level;
    }
}

// The star is the one at (level - 1) % 5: level 7 gives index 1, level 15 gives index 4.
TEST_F(SmallWidgetsTest, TheEffectGoesUnderTheStarTheLevelChanged) {
    UpgradeStars& s = stars();
    auto effects = [&s] {
        std::vector<int> out;
        for (auto& star : s.itemsList) out.push_back(static_cast<int>(star->node().childCount()));
        return out;
    };
    s.PlayAniamtion(7);
    EXPECT_EQ(effects(), (std::vector<int>{0, 1, 0, 0, 0}));
    // No frame is stepped between the calls, so the effect from level 7 is still counted beside
    // the new one.
    s.PlayAniamtion(15);
    EXPECT_EQ(effects(), (std::vector<int>{0, 1, 0, 0, 1}));
    // Levels outside 1 to 20 have no star to mark, so the counts must stay as they were.
    s.PlayAniamtion(0);
    s.PlayAniamtion(21);
    EXPECT_EQ(effects(), (std::vector<int>{0, 1, 0, 0, 1}));
}

class QuickPurchaseTest : public SmallWidgetsTest {
protected:
    // Loads the popup and puts a separate Caller node in the scene, whose Recorder appends each
    // message it gets to log. caller stays null until this has run.
    EasyGoodsBuyViewer& open() {
        auto* view = sm->loadScene<EasyGoodsBuyViewer>(screens::kEasyGoodsBuy);
        EXPECT_NE(view, nullptr);
        app->step();
        caller = &app->scene().createRoot("Caller");
        caller->addComponent<Recorder>(&log);
        return *view;
    }
    platform::Node* caller = nullptr;
    std::vector<std::string> log;
};

TEST_F(QuickPurchaseTest, EachBuyButtonTellsTheCallerWhichOfferItIs) {
    EasyGoodsBuyViewer& view = open();
    // Prices and amounts are joined with their unit, so 45 and 元宝 become "45元宝". The last two
    // arguments name the node and the method that a press calls.
    view.SetInfo("购买洗炼石", "20111", "洗炼石", "洗炼装备所需", std::vector<int>{10, 45, 80}, "元宝",
                 std::vector<int>{1, 5, 10}, "个", caller, "OnHit");
    EXPECT_EQ(view.labelTitle->text, "购买洗炼石");
    EXPECT_EQ(view.labelName->text, "洗炼石");
    EXPECT_EQ(view.spriteIcon->spriteName, "20111");
    EXPECT_EQ(view.labelIntroduce->text, "洗炼装备所需");
    EXPECT_EQ(view.labelPrice[1]->text, "45元宝");
    EXPECT_EQ(view.labelBuyNum[2]->text, "10个");
    // The number sent to the caller counts from 1 while the label lists count from 0: Buy2 sends 2
    // and belongs to labelPrice[1].
    press("UI Root/EasyGoodsBuyView/Buy2");
    press("UI Root/EasyGoodsBuyView/Buy3");
    EXPECT_EQ(log, (std::vector<std::string>{"OnHit 2", "OnHit 3"}));
}

TEST_F(QuickPurchaseTest, ListsOfAnotherLengthThanTheWidgetsLeaveThemAlone) {
    EasyGoodsBuyViewer& view = open();
    // Two prices do not match the three offers and the amounts are absent altogether, so both ways
    // of not fitting are covered in one call. The title is still set.
    view.SetInfo("t", "1", "n", "i", std::vector<int>{10, 45}, "元宝", std::nullopt, "个", caller, "OnHit");
    EXPECT_EQ(view.labelTitle->text, "t");
    EXPECT_EQ(view.labelPrice[0]->text, "");
    EXPECT_EQ(view.labelBuyNum[0]->text, "");
    // With no event key on the buttons, the press below has nothing to send and the log stays
    // empty.
    for (auto& button : view.buttonBuyList) EXPECT_EQ(button->keyEvent, 0);
    press("UI Root/EasyGoodsBuyView/Buy1");
    EXPECT_TRUE(log.empty());
}

// The tab is wired by hand from three child nodes, without a template, so only its own switching
// is tested.
TEST_F(SmallWidgetsTest, TabButtonSwapsItsLook) {
    platform::Node& root = app->scene().createRoot("Tab");
    auto& tab = root.addComponent<EEquipBtnItem>();
    platform::Node& label = root.createChild("Label");
    platform::Node& select = root.createChild("Select");
    platform::Node& back = root.createChild("Back");
    tab.mLblName = &label.addComponent<platform::ui::Label>();
    tab.mSprSelect = &select.addComponent<platform::ui::Sprite>();
    tab.mSprBg = &back.addComponent<platform::ui::Sprite>();
    // The marker gets its size before the first selection, so the last check can tell whether
    // switching changed it.
    select.setLocalScale({170, 48, 1});

    tab.setSelected(true);
    EXPECT_TRUE(tab.Selected());
    EXPECT_EQ(label.localScale(), (platform::Vec3{35, 35, 1}));
    EXPECT_NEAR(tab.mLblName->color.g, 234 / 255.0f, 1e-4);
    EXPECT_TRUE(select.activeSelf());
    EXPECT_FALSE(back.activeSelf());

    tab.setSelected(false);
    EXPECT_EQ(label.localScale(), (platform::Vec3{30, 30, 1}));
    EXPECT_NEAR(tab.mLblName->color.r, 182 / 255.0f, 1e-4);
    EXPECT_FALSE(select.activeSelf());
    EXPECT_TRUE(back.activeSelf());
    // Selected again, the marker still has the tab's size: no taller box over the screen's title.
    tab.setSelected(true);
    EXPECT_EQ(select.localScale(), (platform::Vec3{170, 48, 1}));
}

TEST(EquipUpgradeColorsTest, ReadsTheTableShape) {
    // The JSON keys must match the field names, and get() converts the nested colour entries along
    // with the table.
    const auto table = nlohmann::json::parse(R"({"version": 3, "colors": [{"colorType": 2, "colorStr": "[00ff00]"}]})")
                           .get<com::varn::items::EquipUpgradeColors>();
    EXPECT_EQ(table.version, 3);
    ASSERT_EQ(table.colors.size(), 1u);
    EXPECT_EQ(table.colors[0].colorType, 2);
    EXPECT_EQ(table.colors[0].colorStr, "[00ff00]");
}

}  // namespace
}  // namespace tk::test
