// The country's screens, the home city, the wheel and the rankings as a player reads them, in the
// real client over the demo's data: a number says what it counts, a bubble or a floating gain
// leaves the words under it in sight, a tinted row keeps its words readable.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "layout/DemoClient.h"
#include "layout/LayoutCheck.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test::layout::country {
namespace {

bool number(const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; }

bool sameRow(const Rect& a, const Rect& b) { return a.y < b.bottom() && b.y < a.bottom(); }

// A bare number with no word beside it on its row, to its left or just above it: one line each.
std::vector<std::string> bareNumberFaults(const DrawList& list, std::string_view root) {
    std::vector<const DrawCommand*> texts;
    for (const DrawCommand& c : list.commands)
        if (under(c, root) && visible(c) && c.kind == DrawKind::Text) texts.push_back(&c);
    std::vector<std::string> faults;
    for (const DrawCommand* n : texts) {
        if (!number(n->name)) continue;
        const Rect r = seenRect(*n);
        bool captioned = false;
        for (const DrawCommand* w : texts) {
            if (w == n || w->name.find_first_of("0123456789") != std::string::npos) continue;
            const Rect o = seenRect(*w);
            captioned = captioned || (sameRow(o, r) && o.right() <= r.x + kTolerance && r.x - o.right() <= 60);
        }
        if (!captioned) faults.push_back("a number that says not what it counts: " + describe(*n));
    }
    return faults;
}

// A box (a bubble, a button, an icon) drawn over one of the texts of `root`: one line each.
std::vector<std::string> boxOverTextFaults(const DrawList& list, std::string_view root) {
    std::vector<std::string> faults;
    const auto& cs = list.commands;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const DrawCommand& text = cs[i];
        if (text.kind != DrawKind::Text || !under(text, root) || !visible(text)) continue;
        for (std::size_t j = i + 1; j < cs.size(); ++j) {
            const DrawCommand& box = cs[j];
            if (box.kind == DrawKind::Text || !visible(box) || box.color.a < 0.3f || backdrop(box, list)) continue;
            const Rect both = seenRect(text).intersect(seenRect(box));
            if (both.w > kTolerance && both.h > kTolerance) faults.push_back(describe(box) + " over " + describe(text));
        }
    }
    return faults;
}

double luminance(const platform::Color& c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// A text of `root` that does not stand out from the box it is drawn on (a contrast below 3 to
// 1): one line each. `drawn` counts the texts found on a box.
std::vector<std::string> contrastFaults(const DrawList& list, std::string_view root, int* drawn) {
    std::vector<std::string> faults;
    const auto& cs = list.commands;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const DrawCommand& text = cs[i];
        if (text.kind != DrawKind::Text || !under(text, root) || !visible(text)) continue;
        const Rect seen = seenRect(text);
        const float x = seen.x + seen.w / 2, y = seen.y + seen.h / 2;
        const DrawCommand* ground = nullptr;
        for (std::size_t j = i; j-- > 0 && !ground;) {
            const DrawCommand& g = cs[j];
            const Rect r = seenRect(g);
            if (g.kind != DrawKind::Text && visible(g) && g.color.a >= 0.5f && x >= r.x && x <= r.right() && y >= r.y &&
                y <= r.bottom())
                ground = &g;
        }
        if (!ground) continue;
        ++*drawn;
        const double a = luminance(text.color), b = luminance(ground->color);
        if ((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) < 3.0) faults.push_back(describe(text) + " on " + describe(*ground));
    }
    return faults;
}

std::string joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    return all;
}

class CountryScreens : public DemoClientTest<> {
protected:
    std::string open(int id) {
        com::varn::manager::SceneViewer* screen = openSettled(id);
        return screen ? screen->node().path() : std::string();
    }
    // A tap, its requests answered, then a second.
    void tap(const std::string& path) {
        ASSERT_EQ(client.app->tap(path), "");
        for (int i = 0; i < 2; ++i) client.serve();
    }
};

// The election: each candidate's votes say they are votes, and the "+1" of a vote gained rises
// clear of the candidate's name.
TEST_F(CountryScreens, TheElectionCaptionsItsVotesAndKeepsTheGainOffTheName) {
    const std::string root = open(screens::kCountryElectionViewer);
    ASSERT_FALSE(root.empty());
    EXPECT_TRUE(bareNumberFaults(client.recorder.last(), root).empty()) << joined(bareNumberFaults(client.recorder.last(), root));
    ASSERT_EQ(client.app->tap("UI Root/CountryElectionViewer/Grid/Candidate0/BtnVote"), "");
    for (const SentRequest& r : drainRequests(com::varn::io::QueueCache::instance())) client.answer(r.id, r.fields);
    int frames = 0;
    for (int step = 0; step < 30; ++step) {
        client.app->advance(0.05);
        const auto& list = client.recorder.last();
        for (const DrawCommand& gain : list.commands) {
            if (gain.kind != DrawKind::Text || gain.name != "+1" || !visible(gain) || !under(gain, root)) continue;
            ++frames;
            for (const DrawCommand& name : list.commands)
                if (name.kind == DrawKind::Text && visible(name) && name.node.size() > 5 &&
                    name.node.compare(name.node.size() - 5, 5, "/Name") == 0 && under(name, root)) {
                    const Rect both = seenRect(gain).intersect(seenRect(name));
                    EXPECT_FALSE(both.w > 0 && both.h > 0) << describe(gain) << " over " << describe(name);
                }
        }
    }
    EXPECT_GT(frames, 0) << "the vote gained rises as a +1";
}

// The worship: the king's bubble leaves the titles of his card in sight.
TEST_F(CountryScreens, TheWorshipBubbleLeavesTheKingsTitleInSight) {
    const std::string root = open(screens::kCountry);
    ASSERT_FALSE(root.empty());
    ASSERT_EQ(client.app->tap("UI Root/CountryViewer/Detail/CountryDetail/Buttons/Fn3"), "");
    client.app->advance(0.5);
    const auto& list = client.recorder.last();
    bool bubble = false;
    for (const DrawCommand& c : list.commands) bubble = bubble || (c.kind == DrawKind::Text && c.node.find("/King/GeneralTalk") != std::string::npos && visible(c));
    ASSERT_TRUE(bubble) << "the king says a line";
    const std::string king = root + "/Detail/CountryDetail/Card/CountryInfo/Seats/King";
    EXPECT_NE(list.find("国王"), nullptr);
    EXPECT_TRUE(boxOverTextFaults(list, king + "/Post").empty()) << joined(boxOverTextFaults(list, king + "/Post"));
}

// The contribution rankings: the rows tinted for the first three places keep their words readable,
// on the daily and the overall board.
TEST_F(CountryScreens, TintedContributionRowsKeepTheirWordsReadable) {
    const std::string root = open(screens::kCountryAffairs);
    ASSERT_FALSE(root.empty());
    for (const char* tab : {"Tab3", "Tab4"}) {
        SCOPED_TRACE(tab);
        tap(std::string("UI Root/CountryAffairs/Tabs/") + tab);
        int drawn = 0;
        const auto faults = contrastFaults(client.recorder.last(), root + "/CountryContribution/Rows", &drawn);
        EXPECT_GE(drawn, 9) << "three tinted rows of three words at least";
        EXPECT_TRUE(faults.empty()) << joined(faults);
    }
    // The rankings' rows, which take the same colours, read as well.
    const std::string standing = open(screens::kStanding);
    ASSERT_FALSE(standing.empty());
    tap("UI Root/Standing/Kinds/Tab15");
    int drawn = 0;
    const auto faults = contrastFaults(client.recorder.last(), standing + "/Rows", &drawn);
    EXPECT_GE(drawn, 6) << "two rows of three words at least";
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The officer arena, once the player holds a seat: the words on his gold card stand out from it.
TEST_F(CountryScreens, TheOwnSeatsWordsStandOutFromItsGold) {
    const std::string root = open(screens::kOfficerArenaViewer);
    ASSERT_FALSE(root.empty());
    tap("UI Root/OfficerArena/Seats/Grid/Seat4/BtnDetail");
    tap("UI Root/OfficerHolder/BtnChallenge");
    client.app->advance(1);
    ASSERT_NE(client.recorder.last().find("我的官职"), nullptr) << "the seat is the player's";
    int drawn = 0;
    const auto faults = contrastFaults(client.recorder.last(), root + "/Seats/Grid/Seat4", &drawn);
    EXPECT_GT(drawn, 0);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The country's banner, drawn without its art on the arena and the affairs, names its country and
// stands clear of the arena's seats.
TEST_F(CountryScreens, TheBannerNamesItsCountry) {
    for (int id : {screens::kOfficerArenaViewer, screens::kCountryAffairs}) {
        SCOPED_TRACE(id);
        const std::string root = open(id);
        ASSERT_FALSE(root.empty());
        const DrawCommand* banner = client.recorder.last().findByNode(root + "/Banner");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->caption, "魏");
        // It stands clear of the seats' cards.
        for (const DrawCommand& c : client.recorder.last().commands)
            if (visible(c) && c.kind != DrawKind::Text && under(c, root + "/Seats")) {
                const Rect both = seenRect(c).intersect(banner->dst);
                EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(c) << " over " << describe(*banner);
            }
        client.manager->RemoveScene(id);
        client.app->advance(0.5);
    }
}

// The lottery wheel: the spins left, by money and by gold, each beside its caption.
TEST_F(CountryScreens, TheLotteryWheelShowsTheSpinsLeft) {
    const std::string root = open(screens::kTurntableViewScript);
    ASSERT_FALSE(root.empty());
    const auto& list = client.recorder.last();
    for (const char* caption : {"铜钱次数", "元宝次数"}) {
        const DrawCommand* title = list.find(caption);
        ASSERT_NE(title, nullptr) << caption;
        bool counted = false;
        for (const DrawCommand& c : list.commands)
            counted = counted || (c.kind == DrawKind::Text && visible(c) && number(c.name) && under(c, root) &&
                                  sameRow(seenRect(c), seenRect(*title)) && c.dst.x >= title->dst.right());
        EXPECT_TRUE(counted) << caption << " shows no count";
    }
}

// The rankings and the kill ranking: each column's head stands over the column's figures.
TEST_F(CountryScreens, RankingHeadsStandOverTheirColumns) {
    for (int id : {screens::kStanding, screens::kStandingWorldScript}) {
        SCOPED_TRACE(id);
        const std::string root = open(id);
        ASSERT_FALSE(root.empty());
        if (id == screens::kStanding) tap("UI Root/Standing/Kinds/Tab12");
        // The world map asks for the kill ranking it opens.
        if (id == screens::kStandingWorldScript) {
            client.answer(93, {{"type", 3}});
            client.serve();
        }
        const auto& list = client.recorder.last();
        const char* columns[] = {"/Rank", "/Second", "/Name"};
        for (int n = 0; n < 3; ++n) {
            const DrawCommand* head = list.findByNode(root + "/Head" + std::to_string(n));
            const DrawCommand* cell = nullptr;
            for (const DrawCommand& c : list.commands)
                if (!cell && c.kind == DrawKind::Text && visible(c) && under(c, root + "/Rows/Grid") && c.node.size() > std::strlen(columns[n]) &&
                    c.node.compare(c.node.size() - std::strlen(columns[n]), std::string::npos, columns[n]) == 0)
                    cell = &c;
            ASSERT_NE(head, nullptr);
            ASSERT_NE(cell, nullptr) << "the first row is drawn";
            EXPECT_NEAR(head->dst.x + head->dst.w / 2, cell->dst.x + cell->dst.w / 2, 12) << describe(*head) << " over " << describe(*cell);
        }
        client.manager->RemoveScene(id);
        client.app->advance(0.5);
    }
}

// The contrast of two colours as the eye reads it: 1 for equal ones, 21 for black on white.
double contrastRatio(platform::Color a, platform::Color b) {
    const auto luminance = [](platform::Color c) {
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The rankings' change of place ("上升2名", "下降1名", "新上榜") reads on the tinted rows of the
// first three as on the others.
TEST_F(CountryScreens, TheRankingsChangeReadsOnEveryRow) {
    const std::string root = open(screens::kStanding);
    ASSERT_FALSE(root.empty());
    for (const char* tab : {"UI Root/Standing/Kinds/Tab12", "UI Root/Standing/Kinds/Tab15"}) {
        SCOPED_TRACE(tab);
        tap(tab);
        const auto& list = client.recorder.last();
        int changes = 0;
        for (const DrawCommand& change : list.commands) {
            if (change.kind != DrawKind::Text || !visible(change) || !under(change, root + "/Rows/Grid") || change.name.empty() ||
                change.node.size() < 7 || change.node.compare(change.node.size() - 7, 7, "/Change") != 0)
                continue;
            const DrawCommand* back = list.findByNode(change.node.substr(0, change.node.size() - 7) + "/Back");
            ASSERT_NE(back, nullptr) << describe(change);
            ++changes;
            EXPECT_GE(contrastRatio(change.color, back->color), 4.5) << describe(change);
        }
        EXPECT_GE(changes, 1);
    }
}

// The rankings' kinds read as tabs: each name stands on a button of its own, and the chosen one is
// marked.
TEST_F(CountryScreens, TheRankingKindsReadAsTabs) {
    const std::string root = open(screens::kStanding);
    ASSERT_FALSE(root.empty());
    tap("UI Root/Standing/Kinds/Tab15");
    const auto& list = client.recorder.last();
    int names = 0, marked = 0;
    for (const DrawCommand& name : list.commands) {
        if (name.kind != DrawKind::Text || !visible(name) || !under(name, root + "/Kinds")) continue;
        ++names;
        const std::string tab = name.node.substr(0, name.node.rfind('/'));
        const DrawCommand* back = list.findByNode(tab + "/Back");
        EXPECT_TRUE(back && visible(*back) && inside(seenRect(name), back->dst)) << describe(name) << " stands on no button";
        const DrawCommand* mark = list.findByNode(tab + "/Mark");
        marked += mark && visible(*mark);
    }
    EXPECT_GE(names, 2);
    EXPECT_EQ(marked, 1) << "the kind shown is marked, and only it";
    // What the kind ranks by names the board beside its title.
    const DrawCommand* by = list.find("战斗力");
    const DrawCommand* title = list.findByNode(root + "/Title");
    ASSERT_TRUE(by && title);
    EXPECT_TRUE(sameRow(seenRect(*by), seenRect(*title)) && by->dst.x >= title->dst.right()) << describe(*by);
}

// The exclusive equipment's tabs, the ingot shop's among them: the tabs not chosen name
// themselves in one size, the chosen one in its own.
TEST_F(CountryScreens, TheExclusiveEquipmentsTabsNameThemselvesAlike) {
    const std::string root = open(screens::kExclusiveEquipmentViewScript);
    ASSERT_FALSE(root.empty());
    tap("UI Root/ExclusiveEquipmentView/Tabs/Tab2");
    const auto& list = client.recorder.last();
    std::vector<float> heights;
    for (int i = 0; i < 2; ++i) {
        const DrawCommand* label = list.findByNode(root + "/Tabs/Tab" + std::to_string(i) + "/Label");
        ASSERT_TRUE(label && visible(*label)) << i;
        heights.push_back(label->dst.h);
    }
    EXPECT_FLOAT_EQ(heights[0], heights[1]) << "the two tabs not chosen";
}

// The conquest map and the world map: a city is in sight whole or not at all, and none lies under
// the HUD's buttons.
TEST_F(CountryScreens, TheMapsCitiesStandWhollyInSightAndClearOfTheHudsButtons) {
    // A player of the expedition's level, whose map shows its entry.
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::playerLevel,
                                                                  std::int32_t{30});
    ASSERT_FALSE(open(screens::kConquerMap).empty());
    const std::string hud = "Manager/UI Root/ConquerMap/MainUI";
    auto check = [&](const std::string& map, const std::string& ground) {
        std::string all;
        int seen = 0;
        const auto& list = client.recorder.last();
        for (const DrawCommand& city : list.commands) {
            if (city.kind == DrawKind::Text || !visible(city) || !under(city, map) || city.node.size() < ground.size() ||
                city.node.compare(city.node.size() - ground.size(), ground.size(), ground) != 0)
                continue;
            ++seen;
            const Rect in = seenRect(city);
            if (in.w < city.dst.w - kTolerance || in.h < city.dst.h - kTolerance) all += "\n  cut: " + describe(city);
            for (const std::string& column : {hud + "/Right", hud + "/Bottom", hud + "/Left", hud + "/Top", hud + "/More",
                                              hud + "/Drum", std::string("Manager/UI Root/WorldMap/GoConquer")})
                for (const DrawCommand& button : list.commands) {
                    if (button.kind == DrawKind::Text || !visible(button) || !under(button, column)) continue;
                    const Rect both = in.intersect(seenRect(button));
                    if (both.w > kTolerance && both.h > kTolerance) all += "\n  " + describe(button) + " over " + describe(city);
                }
        }
        EXPECT_GE(seen, 3) << map;
        EXPECT_TRUE(all.empty()) << map << all;
    };
    check("Manager/UI Root/ConquerMap/MapPanel", "/Area/Ground");
    // The expedition's map, from its entry on the conquest map.
    tap("UI Root/ConquerMap/GoWorld");
    client.app->advance(2);
    check("Manager/UI Root/WorldMap/MapPanel", "/Area");
}

// The conquest map and its world mode: the overlay that moves onto the city being taken (the city
// at war in world mode), drawn without its art, names that city and stands against its block; the mode's badge says the mode
// away from the buttons; every city's name stands on its own block.
TEST_F(CountryScreens, TheOverlayNamesTheCityBeingTakenTheBadgeTheModeAndEachNameStandsOnItsBlock) {
    ASSERT_FALSE(open(screens::kConquerMap).empty());
    const std::string cities = "Manager/UI Root/ConquerMap/MapPanel/ScaleRoot";
    auto ends = [](const std::string& s, std::string_view tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    std::map<std::string, std::string> names;
    for (const bool world : {false, true}) {
        SCOPED_TRACE(world ? "world mode" : "conquest mode");
        if (world) {
            tap("UI Root/ConquerMap/MainUI/More");
            tap("UI Root/FunctionList/Panel/Grid/Item29");
            client.app->advance(1);
        }
        const auto& list = client.recorder.last();
        const DrawCommand* overlay = nullptr;
        for (const DrawCommand& c : list.commands)
            if (visible(c) && under(c, cities) && ends(c.node, "/Area/Overlay")) overlay = &c;
        ASSERT_NE(overlay, nullptr) << "the overlay is shown";
        const std::string city = overlay->node.substr(0, overlay->node.size() - std::strlen("/Area/Overlay"));
        // World mode shows the cities' flags for their names: the names are those seen before.
        if (!world)
            for (const DrawCommand& label : list.commands)
                if (label.kind == DrawKind::Text && visible(label) && under(label, cities) && ends(label.node, "/Name"))
                    names[label.node.substr(0, label.node.size() - 5)] = label.name;
        const DrawCommand* ground = list.findByNode(city + "/Area/Ground");
        ASSERT_TRUE(ground && names.count(city)) << city;
        EXPECT_EQ(overlay->caption, (world ? "争夺" : "攻占") + names[city]) << describe(*overlay);
        const Rect block = seenRect(*ground), beside = seenRect(*overlay);
        const Rect near{block.x - kTolerance, block.y - kTolerance, block.w + 2 * kTolerance, block.h + 2 * kTolerance};
        const Rect both = near.intersect(beside);
        EXPECT_TRUE(both.w > 0 && both.h > 0) << describe(*overlay) << " away from " << describe(*ground);
        // The map's mode, on its badge, stands clear of the HUD's buttons.
        const std::string hud = "Manager/UI Root/ConquerMap/MainUI";
        const DrawCommand* badge = list.findByNode(hud + "/Right/Right4/Sprite (10105)");
        ASSERT_TRUE(badge && visible(*badge));
        EXPECT_EQ(badge->caption, world ? "当前：世界" : "当前：主城");
        for (const DrawCommand& button : list.commands) {
            if (button.kind == DrawKind::Text || !visible(button) || &button == badge) continue;
            bool isButton = false;
            for (const char* row : {"/Right/", "/Left/", "/Top/", "/Bottom/", "/More", "/Drum", "/Task"})
                isButton = isButton || under(button, hud + row) || button.node.rfind(hud + row, 0) == 0;
            const Rect both = seenRect(button).intersect(seenRect(*badge));
            EXPECT_FALSE(isButton && both.w > kTolerance && both.h > kTolerance) << describe(*badge) << " on " << describe(button);
        }
        if (world) continue;
        std::string all;
        for (const DrawCommand& label : list.commands) {
            if (label.kind != DrawKind::Text || !visible(label) || !under(label, cities) || !ends(label.node, "/Name") ||
                label.node.find("/Banner/") != std::string::npos)
                continue;
            const DrawCommand* own = list.findByNode(label.node.substr(0, label.node.size() - 5) + "/Area/Ground");
            if (!own) continue;
            const Rect on = seenRect(*own).intersect(seenRect(label));
            if (on.w < seenRect(label).w - kTolerance || on.h < seenRect(label).h - kTolerance)
                all += "\n  " + describe(label) + " off " + describe(*own);
        }
        EXPECT_TRUE(all.empty()) << all;
    }
}

// The world map, from the further features' list: the country panel's figures stand clear of the
// HUD's top buttons, the country's banner clear of the player's panel.
TEST_F(CountryScreens, TheWorldMapsCountryPanelAndBannerStandClearOfTheHud) {
    ASSERT_FALSE(open(screens::kConquerMap).empty());
    tap("UI Root/ConquerMap/MainUI/More");
    tap("UI Root/FunctionList/Panel/Grid/Item29");
    client.app->advance(1);
    const auto& list = client.recorder.last();
    const std::string hud = "Manager/UI Root/ConquerMap/MainUI";
    if (std::getenv("TK_LAYOUT_DUMP"))
        for (const DrawCommand& c : list.commands) std::fprintf(stderr, "  %s\n", describe(c).c_str());
    const DrawCommand* count = list.findByNode(hud + "/WorldInfo/Count");
    ASSERT_TRUE(count && visible(*count)) << "the country panel is shown";
    std::string all;
    for (const DrawCommand& text : list.commands) {
        if (text.kind != DrawKind::Text || !visible(text) || !under(text, hud + "/WorldInfo")) continue;
        for (const DrawCommand& box : list.commands)
            if (box.kind != DrawKind::Text && visible(box) && under(box, hud + "/Top")) {
                const Rect both = seenRect(text).intersect(seenRect(box));
                if (both.w > kTolerance && both.h > kTolerance) all += "\n  " + describe(box) + " over " + describe(text);
            }
    }
    const DrawCommand* panel = list.findByNode(hud + "/PlayerPanel/Back");
    ASSERT_NE(panel, nullptr);
    int banner = 0;
    for (const DrawCommand& c : list.commands) {
        if (!visible(c) || !under(c, hud + "/Banner")) continue;
        ++banner;
        const Rect both = seenRect(c).intersect(seenRect(*panel));
        if (both.w > kTolerance && both.h > kTolerance) all += "\n  " + describe(c) + " over " + describe(*panel);
    }
    EXPECT_GT(banner, 0) << "the country's banner is shown";
    // The mark of the city at war, drawn without its art, says so.
    const DrawCommand* war = nullptr;
    for (const DrawCommand& c : list.commands)
        if (visible(c) && c.node.size() > 15 && c.node.compare(c.node.size() - 15, 15, "/Fighting/Sword") == 0) war = &c;
    ASSERT_NE(war, nullptr) << "a city is at war";
    EXPECT_EQ(war->caption, "战");
    // The flags of the countries' cities, drawn without their art, name their countries.
    for (const DrawCommand& flag : list.commands)
        if (visible(flag) && flag.node.size() > 13 && flag.node.compare(flag.node.size() - 13, 13, "/Country/Flag") == 0)
            if (flag.caption != "魏" && flag.caption != "蜀" && flag.caption != "吴") all += "\n  a flag without its country: " + describe(flag);
    // A city of a country shows its flag for its name: no empty name bar is left under it.
    const std::string cities = "Manager/UI Root/ConquerMap/MapPanel/ScaleRoot";
    for (const DrawCommand& bar : list.commands) {
        if (bar.kind == DrawKind::Text || !visible(bar) || !under(bar, cities) || bar.node.find("/Name", cities.size() + 1) == std::string::npos)
            continue;
        const std::string city = bar.node.substr(0, bar.node.find('/', cities.size() + 1));
        const DrawCommand* name = list.findByNode(city + "/Name");
        if (!name || !visible(*name)) all += "\n  an empty name bar: " + describe(bar);
    }
    EXPECT_TRUE(all.empty()) << all;
}

// The sign-in advisers' drawer: closed, its board waits wholly past the right edge with only its
// tab in sight within the screen's frame; open or closed, the tab's name stands within the tab.
TEST_F(CountryScreens, TheSignInDrawerShowsItsTabWholeAndHidesItsBoard) {
    const std::string root = open(screens::kSignInAdviser);
    ASSERT_FALSE(root.empty());
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "open" : "closed");
        if (opened) {
            tap("UI Root/Adviser3View/Slide/BtnQianDao");
            client.app->advance(1);
        }
        const auto& list = client.recorder.last();
        const Rect screen{0, 0, static_cast<float>(list.width), static_cast<float>(list.height)};
        const DrawCommand* board = list.findByNode(root + "/Slide/Back");
        const DrawCommand* tab = list.findByNode(root + "/Slide/BtnQianDao/Back");
        const DrawCommand* name = list.findByNode(root + "/Slide/BtnQianDao/Label");
        ASSERT_TRUE(board && tab && name);
        const DrawCommand* frame = list.findByNode(root + "/Board");
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(inside(tab->dst, frame->dst)) << describe(*tab) << " runs past " << describe(*frame);
        EXPECT_TRUE(inside(name->dst, tab->dst)) << describe(*name) << " runs off " << describe(*tab);
        const bool seen = board->dst.intersect(screen).w > kTolerance;
        EXPECT_TRUE(opened ? inside(board->dst, screen) : !seen) << describe(*board);
    }
}

// The country store: a sold-out offer's buy button reads greyed, a sale's or a limit's tag names
// itself, and the struck-out old price stands clear of the buy button.
TEST_F(CountryScreens, TheCountryStoreReadsItsOffersState) {
    const std::string root = open(screens::kCountryAffairs);
    ASSERT_FALSE(root.empty());
    tap("UI Root/CountryAffairs/Tabs/Tab1");
    const auto& list = client.recorder.last();
    const std::string grid = root + "/CountryStore/Items/Grid/";
    int soldOut = 0, tags = 0, old = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string item = grid + "Item" + std::to_string(i);
        SCOPED_TRACE(item);
        const DrawCommand* buy = list.findByNode(item + "/BtnBuy/Label");
        const DrawCommand* buyBack = list.findByNode(item + "/BtnBuy/Back");
        ASSERT_TRUE(buy && buyBack);
        const DrawCommand* down = list.findByNode(item + "/Down");
        if (down && visible(*down)) {
            ++soldOut;
            EXPECT_LT(luminance(buy->color), 0.5) << describe(*buy) << " offers a sold-out good";
        }
        for (const char* t : {"/Tag1", "/Tag2"})
            if (const DrawCommand* tag = list.findByNode(item + t); tag && visible(*tag)) {
                ++tags;
                EXPECT_FALSE(tag->caption.empty()) << describe(*tag);
            }
        if (const DrawCommand* price = list.findByNode(item + "/OldPrice"); price && visible(*price)) {
            ++old;
            EXPECT_LE(price->dst.right() + 4, buyBack->dst.x) << describe(*price) << " against " << describe(*buyBack);
        }
    }
    EXPECT_EQ(soldOut, 1);
    EXPECT_GT(tags, 0);
    EXPECT_EQ(old, 1);
}

// The home city: every building's level says it is a level.
TEST_F(CountryScreens, TheHomeCityCaptionsEachBuildingsLevel) {
    const std::string root = open(screens::kHomeCity);
    ASSERT_FALSE(root.empty());
    const auto& list = client.recorder.last();
    ASSERT_NE(list.findByNode(root + "/Buildings/Building1/Label - Level"), nullptr) << "the main building is shown";
    EXPECT_TRUE(bareNumberFaults(list, root + "/Buildings").empty()) << joined(bareNumberFaults(list, root + "/Buildings"));
}

// The building screen: its picture, drawn without its art, names the building of the tab chosen.
TEST_F(CountryScreens, TheBuildingsPictureNamesTheBuildingShown) {
    const std::string root = open(screens::kBuildInfo);
    ASSERT_FALSE(root.empty());
    for (int tab = 0; tab < 4; ++tab) {
        const std::string path = "UI Root/BuildInfo/FrameWork/Tabs/Tab" + std::to_string(tab);
        tap(path);
        client.app->advance(0.5);
        const auto& list = client.recorder.last();
        const DrawCommand* name = list.findByNode(root + "/FrameWork/Tabs/Tab" + std::to_string(tab) + "/Label");
        const DrawCommand* picture = list.findByNode(root + "/Picture/Art");
        ASSERT_TRUE(name && picture) << path;
        EXPECT_EQ(picture->caption, name->name) << describe(*picture);
    }
}

// The election: only the player's own entry offers the declaration's editor.
TEST_F(CountryScreens, TheElectionOffersTheEditorOnTheOwnEntryOnly) {
    const std::string root = open(screens::kCountryElectionViewer);
    ASSERT_FALSE(root.empty());
    const auto& list = client.recorder.last();
    int editors = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string entry = root + "/Grid/Candidate" + std::to_string(i);
        const DrawCommand* name = list.findByNode(entry + "/Name");
        const DrawCommand* bar = list.findByNode(entry + "/Editor/Back");
        ASSERT_NE(name, nullptr) << entry;
        const bool own = name->name == "林云飞";
        EXPECT_EQ(bar != nullptr && visible(*bar), own) << entry << " of " << name->name;
        editors += own;
    }
    EXPECT_EQ(editors, 1) << "the player stands for election";
}

// The country's pages: the banner names the country shown, a page shows no officer of the page
// before, and the function buttons close up when the worship button goes.
TEST_F(CountryScreens, EachCountryPageNamesItsCountryAndShowsOnlyItsOfficers) {
    const std::string root = open(screens::kCountry);
    ASSERT_FALSE(root.empty());
    const std::string card = root + "/Detail/CountryDetail/Card/CountryInfo";
    const auto seatHolder = [&](const char* seat) {
        const DrawCommand* c = client.recorder.last().findByNode(card + "/Seats/" + seat + "/Holder");
        return c && visible(*c) ? c->name : std::string();
    };
    const DrawCommand* banner = client.recorder.last().findByNode(card + "/Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->caption, "魏");
    const std::string queen = seatHolder("Queen");
    ASSERT_FALSE(queen.empty()) << "魏 has a queen";
    // The buttons along the bottom stand at even steps around the middle, before and after the worship.
    const auto evenlySpaced = [&]() {
        std::vector<float> xs;
        for (const DrawCommand& c : client.recorder.last().commands)
            if (visible(c) && c.kind != DrawKind::Text && under(c, root + "/Detail/CountryDetail/Buttons") &&
                c.node.size() > 5 && c.node.compare(c.node.size() - 5, 5, "/Back") == 0)
                xs.push_back(c.dst.x + c.dst.w / 2);
        std::sort(xs.begin(), xs.end());
        std::string faults;
        for (std::size_t i = 2; i < xs.size(); ++i)
            if (std::abs((xs[i] - xs[i - 1]) - (xs[1] - xs[0])) > 2) faults += " a gap before button " + std::to_string(i);
        if (!xs.empty() && std::abs((xs.front() + xs.back()) / 2 - client.recorder.last().width / 2.0f) > 2) faults += " off the middle";
        return std::to_string(xs.size()) + " buttons" + faults;
    };
    EXPECT_EQ(evenlySpaced(), "5 buttons");
    tap("UI Root/CountryViewer/Detail/CountryDetail/Buttons/Fn3");
    EXPECT_EQ(evenlySpaced(), "4 buttons") << "the worship button is gone";
    client.app->advance(2);  // the worship's message closes
    tap("UI Root/CountryViewer/Detail/CountryDetail/PageNext");
    client.app->advance(1.5);
    banner = client.recorder.last().findByNode(card + "/Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->caption, "蜀");
    EXPECT_EQ(seatHolder("King"), "刘玄德");
    EXPECT_NE(seatHolder("Queen"), queen) << "蜀's page shows 魏's queen";
    const DrawCommand* empty = client.recorder.last().findByNode(card + "/Seats/Queen/Empty");
    ASSERT_TRUE(empty && visible(*empty)) << "蜀's queen seat is empty";
    EXPECT_EQ(empty->caption, "空缺");
}

// The officer arena: a seat nobody holds says it is vacant, a held one does not.
TEST_F(CountryScreens, TheOfficerArenaMarksItsVacantSeats) {
    const std::string root = open(screens::kOfficerArenaViewer);
    ASSERT_FALSE(root.empty());
    const auto& list = client.recorder.last();
    int vacant = 0, held = 0;
    for (int i = 1; i <= 6; ++i) {
        const std::string seat = root + "/Seats/Grid/Seat" + std::to_string(i);
        const DrawCommand* holder = list.findByNode(seat + "/Holder");
        const DrawCommand* mark = list.findByNode(seat + "/Vacant");
        const bool empty = !holder || !visible(*holder) || holder->name.empty();
        EXPECT_EQ(mark && visible(*mark) && mark->name == "空缺", empty) << seat;
        (empty ? vacant : held) += 1;
    }
    EXPECT_GT(vacant, 0);
    EXPECT_GT(held, 0);
}

// The contribution boards: heads over their columns say what the figures count on each board, and
// the chosen tab is marked.
TEST_F(CountryScreens, TheContributionBoardsHeadTheirColumnsAndMarkTheirTab) {
    const std::string root = open(screens::kCountryAffairs);
    ASSERT_FALSE(root.empty());
    const std::pair<const char*, const char*> boards[] = {{"Tab3", "今日贡献"}, {"Tab4", "累计贡献"}};
    for (const auto& [tab, counts] : boards) {
        SCOPED_TRACE(tab);
        tap(std::string("UI Root/CountryAffairs/Tabs/") + tab);
        client.app->advance(1.5);
        const auto& list = client.recorder.last();
        const std::string board = root + "/CountryContribution";
        const DrawCommand* head = list.findByNode(board + "/Heads/Value");
        ASSERT_TRUE(head && visible(*head));
        EXPECT_EQ(head->name, counts);
        const DrawCommand* cell = nullptr;
        for (const DrawCommand& c : list.commands)
            if (!cell && c.kind == DrawKind::Text && visible(c) && under(c, board + "/Rows/Grid") && c.node.size() > 7 &&
                c.node.compare(c.node.size() - 7, 7, "/Second") == 0)
                cell = &c;
        ASSERT_NE(cell, nullptr) << "a row is drawn";
        EXPECT_NEAR(head->dst.x + head->dst.w / 2, cell->dst.x + cell->dst.w / 2, 12) << describe(*head) << " over " << describe(*cell);
        // The chosen tab's name is drawn unlike the others'.
        const DrawCommand* chosen = list.findByNode(root + "/Tabs/" + tab + "/Label");
        const DrawCommand* other = list.findByNode(root + "/Tabs/Tab0/Label");
        ASSERT_TRUE(chosen && other);
        EXPECT_FALSE(chosen->color.r == other->color.r && chosen->color.g == other->color.g && chosen->color.b == other->color.b)
            << describe(*chosen) << " looks like " << describe(*other);
    }
}

// The technology: each item says its level beside its stars, a locked one included, and its icon
// names it.
TEST_F(CountryScreens, TheTechnologySaysEachLevel) {
    const std::string root = open(screens::kCountryAffairs);
    ASSERT_FALSE(root.empty());
    tap("UI Root/CountryAffairs/Tabs/Tab2");
    client.app->advance(1);
    const auto& list = client.recorder.last();
    std::vector<std::string> levels;
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawKind::Text && visible(c) && under(c, root) && c.node.size() > 6 &&
            c.node.compare(c.node.size() - 6, 6, "/Level") == 0) {
            levels.push_back(c.name);
            EXPECT_TRUE(boxOverTextFaults(list, c.node).empty()) << joined(boxOverTextFaults(list, c.node));
        }
    EXPECT_EQ(levels, (std::vector<std::string>{"2/5级", "3/3级", "0/5级"}));
    std::vector<std::string> icons;
    for (const DrawCommand& c : list.commands)
        if (c.kind != DrawKind::Text && visible(c) && under(c, root) && c.node.size() > 5 &&
            c.node.compare(c.node.size() - 5, 5, "/Icon") == 0)
            icons.push_back(c.caption);
    EXPECT_EQ(icons, (std::vector<std::string>{"屯田", "冶铁", "驿站"})) << "each icon names its technology";
}

// The quantity panel of a purchase closes from a button of its own.
TEST_F(CountryScreens, TheQuantityPanelClosesFromItsOwnButton) {
    const std::string root = open(screens::kCountryAffairs);
    ASSERT_FALSE(root.empty());
    tap("UI Root/CountryAffairs/Tabs/Tab1");
    tap("UI Root/CountryAffairs/CountryStore/Items/Grid/Item0/BtnBuy");
    client.app->advance(0.5);
    ASSERT_NE(client.manager->getSceneViewer(screens::kShopNumBuyPanel), nullptr);
    const DrawCommand* close = client.recorder.last().findByNode(client.manager->getSceneViewer(screens::kShopNumBuyPanel)->node().path() + "/BtnClose/Label");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->name, "关闭");
    tap("UI Root/ShopNumBuyPanel/BtnClose");
    client.app->advance(0.5);
    EXPECT_EQ(client.manager->getSceneViewer(screens::kShopNumBuyPanel), nullptr);
    EXPECT_TRUE(drainRequests(com::varn::io::QueueCache::instance()).empty()) << "closing buys nothing";
}

}  // namespace
}  // namespace tk::test::layout::country
