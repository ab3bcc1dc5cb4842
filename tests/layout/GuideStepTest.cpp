// The tutorial of a new player in the real client over the demo's data, step by step as the
// player walks it: each message or reward step stands on ground of its own over the screen it
// opens from, and each pointer step leaves its pointer, its hint and the widget it points at in
// sight, every step that waits for a tap with its pointer on the widget and its words. Each
// step's frame is a golden picture. TK_UPDATE_GOLDEN=1 writes the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/Utils.h"
#include "layout/DemoClient.h"
#include "layout/LayoutCheck.h"
#include "platform/ui/Label.h"
#include "protocol/rules/ScreenIds.h"
#include "support/Golden.h"

namespace tk::test::layout {
namespace {

constexpr const char* kRoot = "Manager/UI Root/";

class GuideSteps : public ::testing::Test {
protected:
    void SetUp() override {
        // The clouds drift by the shared random numbers: the same drift in every run.
        com::varn::manager::Utils::seed(7);
        client.flags.insert("newRole");
        ASSERT_EQ(client.start(), "");
    }
    void TearDown() override { client.stop(); }

    // A node under the UI root by its path there, the shown one where names repeat, as a tap
    // finds it.
    platform::Node* find(const std::string& path) {
        platform::Node* ui = client.app->scene().find("UI Root");
        if (!ui || path.empty()) return ui;
        std::vector<std::string> names;
        for (std::size_t at = 0, slash = 0; slash != std::string::npos; at = slash + 1) {
            slash = path.find('/', at);
            names.push_back(path.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
        }
        std::function<platform::Node*(platform::Node*, std::size_t)> walk;
        walk = [&](platform::Node* n, std::size_t i) -> platform::Node* {
            if (i == names.size()) return n->activeInHierarchy() ? n : nullptr;
            for (platform::Node* child : n->children())
                if (child->name() == names[i])
                    if (platform::Node* found = walk(child, i + 1)) return found;
            return nullptr;
        };
        return walk(ui, 0);
    }
    // Serves requests and runs the clock until the node at `path` (under the UI root) is up.
    bool until(const std::string& path, double seconds = 20) {
        for (double t = 0; t < seconds; t += 0.5) {
            if (platform::Node* n = find(path); n && n->activeInHierarchy()) return true;
            client.serve();
        }
        if (platform::Node* ui = find(""))
            for (const platform::Node* c : ui->children())
                if (c->activeInHierarchy()) std::fprintf(stderr, "up: %s\n", c->name().c_str());
        return false;
    }
    void tap(const std::string& path) {
        ASSERT_TRUE(until(path)) << path << " is not up";
        ASSERT_EQ(client.app->tap(std::string("UI Root/") + path), "");
        client.serve();
    }
    void settle(double seconds) {
        client.serve();
        client.app->advance(seconds);
    }
    const platform::render::DrawList& frame() { return client.recorder.last(); }
    void dump() {
        if (!std::getenv("TK_LAYOUT_DUMP")) return;
        for (const auto& c : frame().commands) std::fprintf(stderr, "  %s a=%.2f\n", describe(c).c_str(), c.color.a);
    }
    static std::string joined(const std::vector<std::string>& faults) {
        std::string all;
        for (const std::string& f : faults) all += "\n  " + f;
        return all;
    }
    // A message or reward step: what it draws reads and stands on its own ground.
    void expectOnItsGround(const std::string& overlay, const char* golden) {
        awayFromTheClock();
        dump();
        std::vector<std::string> faults = layoutFaults(frame(), kRoot + overlay);
        for (std::string& f : groundFaults(frame(), kRoot + overlay)) faults.push_back(std::move(f));
        EXPECT_TRUE(faults.empty()) << overlay << ":" << joined(faults);
        EXPECT_EQ(compareWithGolden(client.app->app(), std::filesystem::path(TK_LAYOUT_GOLDEN_DIR) / golden), "");
    }
    // A reward step's big button: nothing of it (its shadow) sticks out beyond a drop shadow's
    // few pixels round its face.
    void expectWithinItsFace(const std::string& button) {
        const DrawCommand* face = frame().findByNode(kRoot + button + "/Back");
        ASSERT_NE(face, nullptr) << button;
        constexpr float kShadow = 6;
        const Rect bound{face->dst.x - kShadow, face->dst.y - kShadow, face->dst.w + 2 * kShadow, face->dst.h + 2 * kShadow};
        for (const DrawCommand& c : frame().commands)
            if (under(c, kRoot + button) && visible(c)) {
                EXPECT_TRUE(inside(seenRect(c), bound)) << describe(c) << " sticks out of " << describe(*face);
            }
    }
    // A new player's map lies under its cloud cover, which says what it is: wherever it lies no
    // city reads through, and each city lies wholly under it or wholly out of it.
    void expectCoverWhole() {
        const auto& cs = frame().commands;
        const std::string clouds = std::string(kRoot) + "ConquerMap/ConquerClound";
        bool said = false;
        for (const DrawCommand& c : cs) said = said || (under(c, clouds) && visible(c) && !c.caption.empty());
        EXPECT_TRUE(said) << "the cloud cover does not say what it is";
        // How much of the point the clouds drawn after command `i` hide; 0 where none lies.
        auto hidden = [&](std::size_t i, float px, float py) {
            float left = 1;
            for (std::size_t k = i + 1; k < cs.size(); ++k)
                if (under(cs[k], clouds) && visible(cs[k]) && seenRect(cs[k]).contains(px, py))
                    left *= 1 - std::min(1.0f, cs[k].color.a);
            return 1 - left;
        };
        const std::string map = std::string(kRoot) + "ConquerMap/MapPanel/ScaleRoot/City";
        for (std::size_t i = 0; i < cs.size(); ++i) {
            const DrawCommand& city = cs[i];
            if (!under(city, std::string(kRoot) + "ConquerMap/MapPanel") || !visible(city)) continue;
            const Rect r = seenRect(city);
            const bool isCity = city.node.compare(0, map.size(), map) == 0;
            int clouded = 0, clear = 0;
            for (int g = 0; g < 25; ++g) {
                const float px = r.x + r.w * (g % 5 + 0.5f) / 5, py = r.y + r.h * (g / 5 + 0.5f) / 5;
                const float h = hidden(i, px, py);
                EXPECT_FALSE(h > 0 && h < kOpaque) << describe(city) << " reads through the clouds";
                ++(h > 0 ? clouded : clear);
            }
            if (isCity) {
                EXPECT_TRUE(clouded == 0 || clear == 0) << describe(city) << " lies half under the clouds";
            }
        }
    }
    // The HUD's state line turns through the year, the population, the area and the wall
    // clock's time; a picture is taken away from the time.
    void awayFromTheClock() {
        for (int i = 0; i < 40; ++i) {
            platform::Node* state = find("ConquerMap/MainUI/PlayerPanel/State");
            auto* label = state ? state->getComponent<platform::ui::Label>() : nullptr;
            if (!label || label->text.find(':') == std::string::npos) return;
            client.app->advance(0.25);
        }
    }
    // A pointer step on a widget: the pointer, its hint and the widget stay in sight.
    void expectInSight(const std::string& widget, const char* golden) {
        awayFromTheClock();
        dump();
        const std::vector<std::string> faults =
            keptInSightFaults(frame(), {kRoot + std::string("GuideClick"), kRoot + widget});
        EXPECT_TRUE(faults.empty()) << widget << ":" << joined(faults);
        EXPECT_EQ(compareWithGolden(client.app->app(), std::filesystem::path(TK_LAYOUT_GOLDEN_DIR) / golden), "");
    }
    // The smallest rectangle round both (an empty one counts for nothing).
    static Rect span(const Rect& a, const Rect& b) {
        if (a.w <= 0) return b;
        const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
        return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
    }
    // A step that waits for a tap on a widget: the click pointer marks the widget itself (its
    // ring round the widget's box, its "click" tag beside the ring at one of its corners, the
    // tag's tip on that corner, clear of the widget's name and of the arrow and its words) and
    // the step's text is drawn whole inside the screen, with no edge of its balloon's background
    // through it. The widget's box is what the widget draws (its highlight aside).
    void expectPointerOn(const std::string& widget, const std::string& text) {
        awayFromTheClock();
        const DrawList& f = frame();
        const Rect screen{0, 0, static_cast<float>(f.width), static_cast<float>(f.height)};
        const std::string path = kRoot + widget;
        Rect box{};
        for (const DrawCommand& c : f.commands)
            if (under(c, path) && visible(c) && c.node.find("HightLight") == std::string::npos)
                box = span(box, seenRect(c));
        ASSERT_GT(box.w, 0) << widget << " draws nothing";
        Rect ring{};
        for (const DrawCommand& c : f.commands)
            if (under(c, kRoot + std::string("GuideClick/Offset/Ring")) && visible(c))
                ring = span(ring, c.dst);
        EXPECT_TRUE(inside(box, ring)) << widget << ": the ring does not go round it";
        EXPECT_TRUE(inside(ring, screen)) << widget << ": the ring leaves the screen";
        const DrawCommand* tip = f.findByNode(kRoot + std::string("GuideClick/Offset/Finger/Tip"));
        const DrawCommand* hand = f.findByNode(kRoot + std::string("GuideClick/Offset/Finger/Hand"));
        ASSERT_TRUE(tip && hand) << widget << ": no pointer";
        const Rect tag = seenRect(*hand);
        EXPECT_TRUE(inside(tag, screen)) << describe(*hand) << " leaves the screen";
        const Rect onRing = tag.intersect(ring);
        EXPECT_FALSE(onRing.w > kTolerance && onRing.h > kTolerance) << describe(*hand) << " lies on the ring round " << widget;
        const float tx = tip->dst.x + tip->dst.w / 2, ty = tip->dst.y + tip->dst.h / 2;
        bool onCorner = false;
        for (const float cx : {ring.x, ring.right()})
            for (const float cy : {ring.y, ring.bottom()})
                onCorner = onCorner || (std::fabs(tx - cx) <= 8 && std::fabs(ty - cy) <= 8);
        EXPECT_TRUE(onCorner) << widget << ": the tag's tip at " << tx << "," << ty << " is on no corner of the ring "
                              << ring.x << "," << ring.y << " " << ring.w << "x" << ring.h;
        // The tag leaves the widget's name and the arrow with its words in sight.
        for (const DrawCommand& c : f.commands) {
            const bool name = under(c, path) && c.kind == DrawKind::Text;
            const bool arrow = c.node.find("/Guide - ") != std::string::npos;
            if (!(name || arrow) || !visible(c)) continue;
            for (const DrawCommand* part : {hand, tip}) {
                const Rect both = seenRect(*part).intersect(seenRect(c));
                EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(*part) << " over " << describe(c);
            }
        }

        const DrawCommand* said = nullptr;
        for (const DrawCommand& c : f.commands)
            if (c.kind == DrawKind::Text && visible(c) && c.name == text && c.node.find("/Guide - ") != std::string::npos)
                said = &c;
        ASSERT_NE(said, nullptr) << widget << ": the step's text \"" << text << "\" is not drawn";
        const Rect words = seenRect(*said);
        EXPECT_TRUE(inside(words, Rect{0, 0, static_cast<float>(f.width), static_cast<float>(f.height)}))
            << describe(*said) << " leaves the screen";
        EXPECT_TRUE(layoutFaults(f, said->node).empty()) << joined(layoutFaults(f, said->node));
        // The balloon's pieces: a box drawn upright shows its edges (the bevel of a placeholder);
        // none of them may run through the words.
        const std::string balloon = said->node.substr(0, said->node.rfind("/Balloon/") + 8);
        const Rect core{words.x + kTolerance, words.y + kTolerance, words.w - 2 * kTolerance, words.h - 2 * kTolerance};
        for (const DrawCommand& c : f.commands) {
            if (!under(c, balloon) || c.kind != DrawKind::Placeholder || c.color.a <= 0.01f) continue;
            if (c.angle != 0 && std::fabs(std::fabs(c.angle) - 180) > 1e-3f) continue;
            const bool across = c.dst.y < core.bottom() && c.dst.bottom() > core.y;
            const bool along = c.dst.x < core.right() && c.dst.right() > core.x;
            for (const float x : {c.dst.x, c.dst.right()})
                EXPECT_FALSE(across && x > core.x && x < core.right()) << describe(c) << " has an edge through " << describe(*said);
            for (const float y : {c.dst.y, c.dst.bottom()})
                EXPECT_FALSE(along && y > core.y && y < core.bottom()) << describe(c) << " has an edge through " << describe(*said);
        }
    }
    // A step that waits for a tap: its pointer comes up on the widget with the step's words,
    // and the tap goes on.
    void pointerThenTap(const std::string& widget, const std::string& text) {
        ASSERT_TRUE(until("GuideClick/Block")) << widget << ": no pointer comes up";
        settle(1);
        expectPointerOn(widget, text);
        tap(widget);
    }
    DemoClient client;
};

TEST_F(GuideSteps, EachStepReadsOverTheScreenItOpensFrom) {
    tap("SixSec/Slot0");
    tap("SixSecGeneralInfo/BtnChoice");
    ASSERT_TRUE(until("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next"));
    settle(1.5);
    expectOnItsGround("GuideScene", "tutorial_dialog.png");
    expectCoverWhole();
    tap("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next");
    settle(1.5);
    tap("GuideScene/Dialogs/GuideDialogRight/Infomation/Next");
    ASSERT_TRUE(until("GuideScene/Btn"));
    settle(1.5);
    expectOnItsGround("GuideScene", "tutorial_story.png");
    // The story's dusk hides the screen it opens over: nothing of it reads through, not even faintly.
    {
        const std::vector<std::string> through = groundFaults(frame(), kRoot + std::string("GuideScene"), kOpaque);
        EXPECT_TRUE(through.empty()) << joined(through);
    }
    // The story's pages, each typed out by the time the tap goes on.
    while (until("GuideScene/Btn", 3)) {
        tap("GuideScene/Btn");
        settle(1.5);
    }
    ASSERT_TRUE(until("GuideClick/Block"));
    settle(1);
    expectInSight("ConquerMap/MainUI/Bottom/Bottom0", "tutorial_pointer.png");
    expectCoverWhole();
    expectPointerOn("ConquerMap/MainUI/Bottom/Bottom0", "点击武将，查看麾下将领");
    tap("ConquerMap/MainUI/Bottom/Bottom0");
    ASSERT_TRUE(until("GuideMoney/Purse"));
    settle(0.5);
    expectOnItsGround("GuideMoney", "tutorial_money.png");
    expectWithinItsFace("GuideMoney/Purse");
    // The reward says what it brings, and the HUD's counter has it only once the coins are in.
    // (The HUD may lie hidden under the roster: its counter's text is read all the same.)
    auto shown = [this](const std::string& path) {
        platform::Node* n = client.app->scene().find("UI Root");
        for (std::size_t at = 0; n && at < path.size();) {
            const std::size_t slash = std::min(path.find('/', at), path.size());
            platform::Node* next = nullptr;
            for (platform::Node* child : n->children())
                if (child->name() == path.substr(at, slash - at)) next = child;
            n = next;
            at = slash + 1;
        }
        auto* label = n ? n->getComponent<platform::ui::Label>() : nullptr;
        return label ? label->text : std::string("(none)");
    };
    const std::string gold = "ConquerMap/MainUI/Resources/Gold";
    EXPECT_EQ(shown("GuideMoney/Amount"), "元宝 ×880");
    EXPECT_EQ(shown(gold), "0") << "the balance before the reward";
    tap("GuideMoney/Purse");
    settle(4.5);
    client.serve();
    EXPECT_EQ(shown(gold), "880") << "the balance with the reward";
    pointerThenTap("GeneralAdvanced/BtnBack", "返回主城，继续征程");
    // The pointer on the hero dungeon's button, with the step's words.
    ASSERT_TRUE(until("GuideClick/Block"));
    settle(2);
    expectInSight("ConquerMap/MainUI/Right/Right1", "tutorial_finger.png");
    expectCoverWhole();
    expectPointerOn("ConquerMap/MainUI/Right/Right1", "进入英雄副本，开始初战");

    // The first fight, won: the victory's dialog and the box over the fight's result.
    tap("ConquerMap/MainUI/Right/Right1");
    ASSERT_TRUE(until("HeroLevel/Enemies/Grid/Enemy0/Name"));
    pointerThenTap("HeroLevel/Enemies/Grid/Enemy0", "点击敌将，出兵迎战");
    ASSERT_TRUE(until("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next", 180));
    settle(1);
    expectOnItsGround("GuideScene", "tutorial_victory.png");
    // Above its board the dialog leaves the fight's result in sight: its portrait hides none of
    // the result's texts.
    const DrawCommand* board = frame().findByNode(std::string(kRoot) + "GuideScene/Dialogs/GuideDialogLeft/Bottom/Back");
    ASSERT_NE(board, nullptr);
    const Rect above{0, 0, static_cast<float>(frame().width), board->dst.y};
    for (const DrawCommand& text : frame().commands) {
        if (!under(text, std::string(kRoot) + "FightResultView") || !visible(text) || text.kind != DrawKind::Text) continue;
        for (const DrawCommand& piece : frame().commands)
            if (under(piece, std::string(kRoot) + "GuideScene/Dialogs") && visible(piece) && !backdrop(piece, frame())) {
                const Rect both = seenRect(text).intersect(seenRect(piece)).intersect(above);
                EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(piece) << " over " << describe(text);
            }
    }
    tap("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next");
    ASSERT_TRUE(until("GuideBox/Button"));
    settle(0.5);
    expectOnItsGround("GuideBox", "tutorial_box.png");
    expectWithinItsFace("GuideBox/Button");
    tap("GuideBox/Button");
    settle(2);
    pointerThenTap("FightResultView/Victory/BtnBack", "返回英雄副本");
    ASSERT_TRUE(until("HeroLevel/Enemies/Grid/Enemy0/Po"));
    pointerThenTap("HeroLevel/BtnBack", "返回主城，整备兵马");

    // The bag, the quest's story and, over the hero dungeon, a new feature's icon and the first city.
    ASSERT_TRUE(until("GuideClick/Block"));
    settle(1);
    expectPointerOn("ConquerMap/MainUI/Bottom/Bottom2", "打开背包，穿上第一件装备");
    tap("ConquerMap/MainUI/Bottom/Bottom2");
    ASSERT_TRUE(until("PackageView/Close"));
    pointerThenTap("PackageView/Close", "关闭背包，查看任务");
    pointerThenTap("ConquerMap/MainUI/Task", "点击任务，领取奖励");
    ASSERT_TRUE(until("GuideScene/Btn"));
    settle(1.5);
    tap("GuideScene/Btn");
    ASSERT_TRUE(until("GuideIcon/Background"));
    settle(1);
    expectOnItsGround("GuideIcon", "tutorial_icon.png");
    // The icon without its picture says which feature it opens.
    const DrawCommand* icon = frame().findByNode(std::string(kRoot) + "GuideIcon/RootIcon/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->caption, "强化") << describe(*icon);
    tap("GuideIcon/Background");
    ASSERT_TRUE(until("GuideCity/Button"));
    settle(0.5);
    expectOnItsGround("GuideCity", "tutorial_city.png");
    expectWithinItsFace("GuideCity/Button");
    tap("GuideCity/Button");

    // The dungeons' dialogs, and the last pointer, on the sign-in at the top edge.
    ASSERT_TRUE(until("GuideScene/Dialogs/GuideDialogRight/Infomation/Next"));
    settle(1.5);
    tap("GuideScene/Dialogs/GuideDialogRight/Infomation/Next");
    pointerThenTap("HeroLevel/BtnBack", "返回主城，征战副本");
    ASSERT_TRUE(until("GuideClick/Block"));
    settle(1);
    expectPointerOn("ConquerMap/MainUI/Right/Right0", "征战副本，可得丰厚奖励");
    tap("ConquerMap/MainUI/Right/Right0");
    ASSERT_TRUE(until("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next"));
    settle(1.5);
    tap("GuideScene/Dialogs/GuideDialogLeft/Infomation/Next");
    pointerThenTap("NormalLevel/BtnBack", "返回主城，每日签到");
    ASSERT_TRUE(until("GuideClick/Block"));
    settle(1);
    expectInSight("ConquerMap/MainUI/Top/Top1", "tutorial_last_pointer.png");
    expectPointerOn("ConquerMap/MainUI/Top/Top1", "每日签到，领取丰厚奖励");
    // The pointer marks the button round about: nothing of it lies over the button's name.
    const DrawCommand* name = nullptr;
    for (const DrawCommand& c : frame().commands)
        if (under(c, std::string(kRoot) + "ConquerMap/MainUI/Top/Top1") && c.kind == DrawKind::Text && visible(c)) name = &c;
    const DrawCommand* box = frame().findByNode(std::string(kRoot) + "ConquerMap/MainUI/Top/Top1");
    ASSERT_TRUE(name || (box && !box->caption.empty())) << "the button says its name";
    const Rect label = name ? seenRect(*name) : box->dst;
    const Rect named = name ? label : Rect{label.x + label.w / 4, label.y + label.h / 3, label.w / 2, label.h / 3};
    for (const DrawCommand& c : frame().commands)
        if ((under(c, std::string(kRoot) + "GuideClick") || c.node.find("/HightLight") != std::string::npos ||
             c.node.find("MainUI/Guide - ") != std::string::npos) && visible(c)) {
            const Rect both = seenRect(c).intersect(named);
            EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(c) << " over the button's name";
        }
    std::vector<std::string> outside;
    for (const std::string& f : layoutFaults(frame(), std::string(kRoot) + "GuideClick")) outside.push_back(f);
    for (const std::string& f : layoutFaults(frame(), std::string(kRoot) + "ConquerMap/MainUI/Top/Top1")) outside.push_back(f);
    EXPECT_TRUE(outside.empty()) << "the pointer and its hint on the screen:" << joined(outside);
}

}  // namespace
}  // namespace tk::test::layout
