// The layout check on small hand-made frames: each fault it names, and the layouts it lets be.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/LayoutCheck.h"

namespace tk::test::layout {
namespace {

// The same string goes to name, which strikeLine() and describe() read, and to the run. That is
// how a case makes a strike line: it passes only dashes as shown.
DrawCommand text(const std::string& node, Rect dst, const std::string& shown = "文字") {
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.node = node;
    c.dst = dst;
    c.name = shown;
    c.color = {1, 1, 1, 1};
    // visible() takes a text without runs as not drawn, so without this push the text cases would
    // report nothing at all.
    c.runs.push_back({shown, c.color, 0, 0});
    return c;
}

// The kind decides how the checks treat the box: a Button is no ground in groundFaults(), and a
// Background counts as a backdrop wherever it lies.
DrawCommand box(const std::string& node, Rect dst, PlaceholderKind kind = PlaceholderKind::Button) {
    DrawCommand c;
    c.kind = DrawKind::Placeholder;
    c.placeholder = kind;
    c.node = node;
    c.dst = dst;
    c.color = {1, 1, 1, 1};
    return c;
}

// The order of commands is the draw order, and the cover, ground and guide checks depend on it: a
// later command lies on top. With the tolerance of 2, a widget may reach x 962 and y 642.
DrawList frame(std::vector<DrawCommand> commands) {
    DrawList list;
    list.width = 960;
    list.height = 640;
    list.commands = std::move(commands);
    return list;
}

DrawCommand clippedTo(DrawCommand c, Rect clip) {
    // The flag and the window belong together: the checks read clip only when clipped is set.
    c.clipped = true;
    c.clip = clip;
    return c;
}

TEST(LayoutCheck, NamesWhatAPlayerCannotRead) {
    struct Case {
        const char* what;
        std::vector<DrawCommand> commands;
        const char* fault;  // start of the one fault line; empty: none
    };
    // This window spans x 100 to 400 and y 100 to 300. Row5 runs from y 280 to 320, so 20 pixels
    // of it show and its lower half is cut; Row9 starts at 420 and is not seen at all.
    const Rect list{100, 100, 300, 200};
    // The overlap cases stand on both sides of the one-third rule. Plus covers 40x22 = 880 of
    // Level, and 880 * 3 exceeds the smaller area of 960, so it is a fault. Note shares 60x4 = 240
    // with Title, and 720 stays below 1440, so it passes. A and B share one pixel, within the
    // tolerance. Row6 reaches y 680, but its clip ends at 620, and only the seen part is held
    // against the screen.
    const std::vector<Case> cases = {
        {"a close button past the right edge", {box("S/Close", {1020, 20, 60, 60})}, "outside the screen: S/Close"},
        {"a price cut at the bottom edge", {text("S/Price", {400, 630, 60, 20})}, "outside the screen: S/Price"},
        {"a button inside the screen", {box("S/Ok", {900, 580, 58, 58})}, ""},
        {"a button over the edge by a border", {box("S/Ok", {-1, 0, 100, 40})}, ""},
        {"a backdrop wider than the screen", {box("S/Back", {-40, -30, 1040, 700}, PlaceholderKind::Frame)}, ""},
        {"a dimming band of the full width", {box("S/Dim", {0, 500, 960, 200}, PlaceholderKind::Frame)}, ""},
        {"a background placeholder anywhere", {box("S/Bg", {-300, 0, 500, 300}, PlaceholderKind::Background)}, ""},
        {"a row half out of its list", {clippedTo(text("S/List/Row5", {120, 280, 80, 40}), list)}, "cut by its clip: S/List/Row5"},
        {"a row below the screen, cut off by its list", {clippedTo(box("S/List/Row6", {120, 600, 80, 80}), {100, 100, 300, 520})}, ""},
        {"a row scrolled wholly out of its list", {clippedTo(text("S/List/Row9", {120, 420, 80, 40}), list)}, ""},
        {"a row inside its list", {clippedTo(text("S/List/Row1", {120, 110, 80, 40}), list)}, ""},
        {"a level drawn over a level", {text("S/Level", {100, 100, 80, 24}), text("S/Plus", {130, 102, 40, 24})},
         "texts overlap: S/Level"},
        {"texts that touch at an edge", {text("S/A", {100, 100, 80, 24}), text("S/B", {179, 100, 80, 24})}, ""},
        {"a line that shares a sliver with a long title", {text("S/Title", {100, 100, 400, 30}), text("S/Note", {100, 126, 60, 24})}, ""},
        {"a strike line over an old price", {text("S/Old", {100, 100, 24, 14}, "120"), text("S/OldLine", {99, 100, 25, 14}, "-----")}, ""},
        {"one label's shadow pass and text", {text("S/Name", {100, 100, 80, 24}), text("S/Name", {101, 101, 80, 24})}, ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = layoutFaults(frame(c.commands), "S");
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults.front());
        } else {
            // Exactly one line is required, so a case that also trips a second rule fails. The
            // assertion must come before front(), which needs a non-empty vector.
            ASSERT_EQ(faults.size(), 1u) << c.what;
            // rfind() with position 0 can match only at the start, which makes this a prefix test.
            EXPECT_EQ(faults.front().rfind(c.fault, 0), 0u) << c.what << ": " << faults.front();
        }
    }
}

// Screen2 and S2 begin with the letter of root "S" but are not under it, because under() wants a
// slash right after the root.
TEST(LayoutCheck, LooksOnlyAtTheScreenAskedForAndAtWhatIsSeen) {
    DrawCommand hidden = box("S/Gone", {1200, 20, 60, 60});
    hidden.color.a = 0;
    // Its rectangle starts 50 pixels outside the screen, so only the angle keeps it from being a
    // fault.
    DrawCommand turned = box("S/Wheel", {-50, -50, 200, 200});
    turned.angle = 30;
    const DrawList list = frame({box("Hud/Far", {1200, 20, 60, 60}), box("Screen2/Far", {1200, 20, 60, 60}),
                                 box("S2/Far", {1200, 20, 60, 60}), hidden, turned});
    EXPECT_TRUE(layoutFaults(list, "S").empty()) << "another screen, a hidden widget and a turned wheel";
    EXPECT_EQ(layoutFaults(list, "Hud").size(), 1u);
    // An empty root matches every node, yet the hidden and the turned widget still drop out in
    // visible(), which leaves the three Far boxes.
    EXPECT_EQ(layoutFaults(list).size(), 3u) << "every widget without a root";
}

// The shade fills the frame and its alpha of 0.6 is above the 0.3 a cover needs. Hud/Bag is drawn
// before it and may stay; Hud/Icon comes after it and is the one fault, while Popup/Ok belongs to
// the root itself.
TEST(LayoutCheck, NothingOfTheScreensBelowIsDrawnOverAPopupsShade) {
    DrawCommand shade = box("Popup/Shade", {0, 0, 960, 640}, PlaceholderKind::Background);
    shade.color = {0, 0, 0, 0.6f};
    const DrawList over = frame({box("Hud/Bag", {10, 10, 60, 60}), shade, box("Popup/Ok", {400, 300, 80, 40}),
                                 box("Hud/Icon", {10, 80, 60, 60})});
    const std::vector<std::string> faults = coverFaults(over, "Popup");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.front().find("Hud/Icon"), std::string::npos) << faults.front();
    EXPECT_TRUE(coverFaults(frame({box("Hud/Bag", {10, 10, 60, 60}), box("Popup/Ok", {400, 300, 80, 40})}), "Popup").empty())
        << "a popup without a cover leaves the screen below in view";
}

// Works on a copy, so the shade and board shared by several cases keep their own alpha.
DrawCommand tinted(DrawCommand c, float alpha) {
    c.color.a = alpha;
    return c;
}

// A guide step over the screen it opens from: each piece needs ground of its own under it.
TEST(LayoutCheck, AnOverlayStandsOnGroundOfItsOwn) {
    struct Case {
        const char* what;
        std::vector<DrawCommand> commands;
        const char* fault;  // what the one fault line holds; empty: none
    };
    const DrawCommand card = box("S/Card", {100, 100, 200, 260}, PlaceholderKind::Frame);
    const DrawCommand name = text("S/Card/Name", {120, 300, 120, 24}, "韩青锋");
    const DrawCommand shade = box("G/Shade", {0, 0, 960, 640}, PlaceholderKind::Background);
    const DrawCommand board = box("G/Board", {80, 80, 400, 400}, PlaceholderKind::Frame);
    const DrawCommand title = text("G/Title", {110, 290, 160, 30}, "新手奖励");
    const DrawCommand button = box("G/Ok", {120, 200, 120, 60});
    // Layers add up: a shade of 0.35 and a board of 0.6 let 0.65 * 0.4 = 0.26 through and hide
    // 0.74, short of kHiding at 0.8, while a single shade of 0.85 is enough. Only layers drawn
    // after the covered widget count, so a board drawn before the card gives the title no ground.
    const std::vector<Case> cases = {
        {"a title over a card's name", {card, name, tinted(shade, 0.45f), title}, "G/Title"},
        {"a button over a card", {card, tinted(shade, 0.45f), button}, "G/Ok"},
        {"a board the card reads through", {card, name, tinted(shade, 0.35f), tinted(board, 0.6f), title}, "G/Board"},
        {"a title on a dark shade", {card, name, tinted(shade, 0.85f), title}, ""},
        {"a title and a button on an opaque board", {card, name, tinted(shade, 0.35f), board, title, button}, ""},
        {"a board drawn before the card it should hide", {board, card, title}, "G/Title"},
        {"a title beside the card", {card, name, text("G/Title", {500, 290, 160, 30})}, ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = groundFaults(frame(c.commands), "G");
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults.front());
        } else {
            ASSERT_FALSE(faults.empty()) << c.what;
            // Only the first line is looked at, since a case can yield more: with the thin board,
            // both the board and the title on it are reported. The added space ends the node path,
            // as describe() puts one after it.
            EXPECT_NE(faults.front().find(std::string(c.fault) + " "), std::string::npos) << c.what << ": " << faults.front();
        }
    }
}

// A pointer step: nothing but the guide lies on its pieces and on the widget pointed at.
TEST(LayoutCheck, NothingCoversWhatTheGuidePointsAt) {
    const DrawCommand button = box("S/Hud/Generals", {560, 560, 60, 60});
    const DrawCommand label = text("S/Hud/Generals/Label", {566, 580, 48, 20}, "武将");
    const DrawCommand finger = box("G/Finger", {600, 500, 50, 70}, PlaceholderKind::Icon);
    const DrawCommand hint = text("G/Hint", {440, 470, 260, 24}, "点击武将，查看麾下将领");
    // A kept path takes in what lies below it, so the label is guarded along with its button.
    const std::vector<std::string> kept{"G", "S/Hud/Generals"};
    // The cloud spans x 300 to 820 and y 420 to 680, so it wholly covers the button, label, finger
    // and hint; the draw order and its alpha decide the results below.
    DrawCommand cloud = box("S/Cloud/Other3", {300, 420, 520, 260}, PlaceholderKind::Frame);
    cloud.color.a = 0.95f;
    EXPECT_TRUE(keptInSightFaults(frame({cloud, button, label, finger, hint}), kept).empty()) << "clouds under the HUD";
    // Finger and hint are drawn after the cloud and stay in sight, which leaves two faults; with
    // the cloud last, all four pieces are covered.
    const std::vector<std::string> faults = keptInSightFaults(frame({button, label, cloud, finger, hint}), kept);
    ASSERT_EQ(faults.size(), 2u) << "the button and its label under a cloud";
    EXPECT_NE(faults.front().find("S/Cloud/Other3"), std::string::npos) << faults.front();
    EXPECT_EQ(keptInSightFaults(frame({button, label, finger, hint, cloud}), kept).size(), 4u) << "the guide's pieces too";
    // An alpha of 0.2 is below the 0.3 from which keptInSightFaults() counts a layer as covering.
    EXPECT_TRUE(keptInSightFaults(frame({button, label, finger, hint, tinted(cloud, 0.2f)}), kept).empty())
        << "a light haze leaves them in sight";
}

}  // namespace
}  // namespace tk::test::layout
