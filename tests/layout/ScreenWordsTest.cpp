// What the player reads on screens opened in the real client over the demo's data: a row that
// says its caption twice, a button that offers what the player cannot do.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "help/HelpViews.h"
#include "layout/DemoClient.h"
#include "layout/LayoutCheck.h"
#include "protocol/Registry.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test::layout {
namespace {

// A caption ("征收次数:") beside a value that already says it ("剩余征收次数:3/5"): one line each.
std::vector<std::string> doubledCaptionFaults(const DrawList& list, std::string_view root) {
    std::vector<const DrawCommand*> texts;
    for (const DrawCommand& c : list.commands)
        if (under(c, root) && visible(c) && c.kind == DrawKind::Text) texts.push_back(&c);
    std::vector<std::string> faults;
    for (const DrawCommand* caption : texts) {
        std::string word = caption->name;
        for (std::string_view colon : {":", "："})
            if (word.size() > colon.size() && word.compare(word.size() - colon.size(), colon.size(), colon) == 0)
                word.resize(word.size() - colon.size());
        if (word.size() < 6 || word == caption->name) continue;  // a caption ends in a colon; two characters at least
        for (const DrawCommand* value : texts) {
            if (value == caption || value->name.find(word) == std::string::npos) continue;
            const Rect both = seenRect(*caption).intersect(seenRect(*value));
            const bool sameRow = seenRect(*caption).y < seenRect(*value).bottom() && seenRect(*value).y < seenRect(*caption).bottom();
            if (sameRow || both.w > 0) faults.push_back("the caption said twice: " + describe(*caption) + " and " + describe(*value));
        }
    }
    return faults;
}

class ScreenWords : public DemoClientTest<> {
protected:
    com::varn::manager::SceneViewer* open(int id) { return openSettled(id); }
};

TEST_F(ScreenWords, TheLevySaysEachCaptionOnce) {
    com::varn::manager::SceneViewer* levy = open(screens::kCollection);
    ASSERT_NE(levy, nullptr);
    const auto& list = client.recorder.last();
    bool count = false;
    for (const DrawCommand& c : list.commands) count = count || (under(c, levy->node().path()) && c.name.find("3/5") != std::string::npos);
    ASSERT_TRUE(count) << "the levies left are shown";
    std::string all;
    for (const std::string& f : doubledCaptionFaults(list, levy->node().path())) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
}

// The arena's strip holds the player's own card among the opponents: every opponent's card offers
// its challenge, the player's own none, and the screen says what the cards' colours stand for.
TEST_F(ScreenWords, OnlyTheOpponentsCardsOfferAChallenge) {
    com::varn::manager::SceneViewer* arena = open(screens::kArenaViewScript);
    ASSERT_NE(arena, nullptr);
    const std::string grid = arena->node().path() + "/Strip/Grid/";
    const auto& list = client.recorder.last();
    auto cardOf = [&](const DrawCommand& c) {
        if (c.node.rfind(grid, 0) != 0) return std::string();
        return c.node.substr(0, c.node.find('/', grid.size()));
    };
    std::string own;
    std::vector<std::string> cards, offering;
    bool legend = false;
    for (const DrawCommand& c : list.commands) {
        if (visible(c) && c.kind == DrawKind::Text && under(c, arena->node().path()) && c.name.find("红色为你自己") != std::string::npos)
            legend = true;
        const std::string card = cardOf(c);
        if (card.empty() || !visible(c) || c.kind != DrawKind::Text) continue;
        if (c.name == "林云飞") own = card;
        if (c.name == "挑战") offering.push_back(card);
        if (c.name.rfind("等级", 0) == 0) cards.push_back(card);
    }
    ASSERT_FALSE(own.empty()) << "the player's own card is in the strip";
    ASSERT_EQ(cards.size(), 5u);
    for (const std::string& card : cards)
        EXPECT_EQ(std::count(offering.begin(), offering.end(), card), card == own ? 0 : 1) << card;
    EXPECT_TRUE(legend) << "the colours of the cards are explained";
}

// Every count of a reward row ("+12000") whose item shows a picture without a name of its own:
// the picture's box must say what is counted. One line each.
std::vector<std::string> unnamedCountFaults(const DrawList& list, std::string_view root) {
    std::vector<std::string> faults;
    for (const DrawCommand& count : list.commands) {
        if (!under(count, root) || !visible(count) || count.kind != DrawKind::Text || count.name.size() < 2 ||
            count.name[0] != '+' || count.name.find_first_not_of("0123456789", 1) != std::string::npos)
            continue;
        const std::string item = count.node.substr(0, count.node.rfind('/'));
        bool named = false;
        for (const DrawCommand& c : list.commands)
            if (under(c, item) && visible(c) && c.kind == DrawKind::Placeholder && !c.caption.empty()) named = true;
        if (!named) faults.push_back("a count without a name: " + describe(count));
    }
    return faults;
}

// The award box that buying stamina tokens answers: each icon names its reward.
TEST_F(ScreenWords, RewardsNameWhatTheyCount) {
    ASSERT_NE(open(screens::kNormalLevel), nullptr);
    ASSERT_EQ(client.app->tap("UI Root/NormalLevel/Token/BtnBuy"), "");
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    com::varn::manager::SceneViewer* award = client.manager->getSceneViewer(screens::kReward);
    ASSERT_NE(award, nullptr);
    const auto& list = client.recorder.last();
    EXPECT_NE(list.find("+12000"), nullptr);
    std::string all;
    for (const std::string& f : unnamedCountFaults(list, award->node().path())) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
}

// A throw of the dice: every face names its pips.
TEST_F(ScreenWords, ThrownDiceShowTheirPips) {
    com::varn::manager::SceneViewer* dice = open(screens::kTouZiViewScript);
    ASSERT_NE(dice, nullptr);
    ASSERT_EQ(client.app->tap("UI Root/TouZiView/BtnThrow"), "");
    for (int i = 0; i < 20; ++i) client.serve();
    const auto& list = client.recorder.last();
    int faces = 0;
    for (const DrawCommand& c : list.commands) {
        if (!under(c, dice->node().path() + "/Table") || c.node.size() < 5 || c.node.compare(c.node.size() - 5, 5, "/Face") != 0 ||
            !visible(c))
            continue;
        ++faces;
        EXPECT_TRUE(c.caption.size() == 1 && c.caption[0] >= '1' && c.caption[0] <= '6') << describe(c) << " \"" << c.caption << "\"";
    }
    EXPECT_EQ(faces, 6);
}

// Ordnance hunting: the harem and message buttons stand clear of the merchants' cards.
TEST_F(ScreenWords, OrdnanceHuntingKeepsItsButtonsOffTheMerchantsCards) {
    com::varn::manager::SceneViewer* hunting = open(screens::kWeiPaiViewScript);
    ASSERT_NE(hunting, nullptr);
    const std::string root = hunting->node().path();
    const auto& list = client.recorder.last();
    std::vector<const DrawCommand*> cards, buttons;
    for (const DrawCommand& c : list.commands) {
        if (!visible(c) || c.kind == DrawKind::Text) continue;
        if (under(c, root + "/Merchants")) cards.push_back(&c);
        if (under(c, root + "/HouGong") || under(c, root + "/Messages")) buttons.push_back(&c);
    }
    ASSERT_FALSE(cards.empty());
    ASSERT_FALSE(buttons.empty());
    for (const DrawCommand* b : buttons)
        for (const DrawCommand* c : cards) {
            const Rect both = b->dst.intersect(c->dst);
            EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(*b) << " over " << describe(*c);
        }
}

// A count such as "1200/5000" without a caption just before it on its row: one line each.
std::vector<std::string> uncaptionedCountFaults(const DrawList& list, std::string_view root) {
    std::vector<const DrawCommand*> texts;
    for (const DrawCommand& c : list.commands)
        if (under(c, root) && visible(c) && c.kind == DrawKind::Text) texts.push_back(&c);
    std::vector<std::string> faults;
    for (const DrawCommand* count : texts) {
        const std::string& t = count->name;
        const auto slash = t.find('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == t.size() ||
            t.find_first_not_of("0123456789/") != std::string::npos)
            continue;
        const Rect r = seenRect(*count);
        bool captioned = false;
        for (const DrawCommand* other : texts) {
            const Rect o = seenRect(*other);
            const bool sameRow = o.y < r.bottom() && r.y < o.bottom();
            captioned = captioned || (other != count && sameRow && o.right() <= r.x + kTolerance && r.x - o.right() <= 40 &&
                                      other->name.find_first_of("0123456789") == std::string::npos);
        }
        if (!captioned) faults.push_back("a count without a caption: " + describe(*count));
    }
    return faults;
}

// The granary's traded volume and its store: each count says what it counts.
TEST_F(ScreenWords, TheGranaryCaptionsItsCounts) {
    com::varn::manager::SceneViewer* granary = open(screens::kGarin);
    ASSERT_NE(granary, nullptr);
    const auto& list = client.recorder.last();
    int counts = 0;
    for (const DrawCommand& c : list.commands)
        counts += under(c, granary->node().path() + "/Volume") || under(c, granary->node().path() + "/Store") ||
                  under(c, granary->node().path() + "/Money");
    ASSERT_EQ(counts, 3) << "the volume, the store and the player's money are drawn";
    const platform::Node* moneyNode = granary->node().find("Money");
    ASSERT_NE(moneyNode, nullptr);
    EXPECT_EQ(moneyNode->getComponent<platform::ui::Label>()->text, std::to_string(com::varn::data::cache::PropertyAsInt64(
                               com::varn::data::cache::PlayerManager::instance().GetProperty(com::varn::data::cache::Property::money))));
    std::string all;
    for (const std::string& f : uncaptionedCountFaults(list, granary->node().path())) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
}

// A plain number without a caption just before it on its row: one line each; the numbers
// found go to `numbers`.
std::vector<std::string> uncaptionedNumberFaults(const DrawList& list, std::string_view root,
                                                 std::vector<std::string>& numbers) {
    std::vector<const DrawCommand*> texts;
    for (const DrawCommand& c : list.commands)
        if (under(c, root) && visible(c) && c.kind == DrawKind::Text) texts.push_back(&c);
    std::vector<std::string> faults;
    for (const DrawCommand* number : texts) {
        if (number->name.empty() || number->name.find_first_not_of("0123456789") != std::string::npos) continue;
        numbers.push_back(number->name);
        const Rect r = seenRect(*number);
        bool captioned = false;
        for (const DrawCommand* other : texts) {
            const Rect o = seenRect(*other);
            const bool sameRow = o.y < r.bottom() && r.y < o.bottom();
            captioned = captioned || (other != number && sameRow && o.right() <= r.x + kTolerance && r.x - o.right() <= 30 &&
                                      other->name.find_first_of("0123456789") == std::string::npos);
        }
        if (!captioned) faults.push_back("a number without a caption: " + describe(*number));
    }
    return faults;
}

// The HUD's player panel: its level, VIP level and fighting capacity each read with a caption
// on their left, so that no number stands alone.
TEST_F(ScreenWords, TheHudCaptionsItsNumbers) {
    ASSERT_NE(open(screens::kConquerMap), nullptr);
    std::vector<std::string> numbers;
    const std::vector<std::string> faults =
        uncaptionedNumberFaults(client.recorder.last(), "Manager/UI Root/ConquerMap/MainUI/PlayerPanel", numbers);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"15800", "18", "3"})) << "the level, the VIP level and the capacity";
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
    // The player's picture leaves the level under it whole.
    const DrawList& list = client.recorder.last();
    const DrawCommand* icon = list.findByNode("Manager/UI Root/ConquerMap/MainUI/PlayerPanel/Icon");
    ASSERT_NE(icon, nullptr);
    for (const char* level : {"LevelCaption", "Level"}) {
        const DrawCommand* text = list.findByNode(std::string("Manager/UI Root/ConquerMap/MainUI/PlayerPanel/") + level);
        ASSERT_NE(text, nullptr) << level;
        const Rect both = seenRect(*icon).intersect(seenRect(*text));
        EXPECT_FALSE(both.w > 0 && both.h > 0) << describe(*icon) << " over " << describe(*text);
    }
}

// The player panel's experience bar: a caption on its left says what it fills with.
TEST_F(ScreenWords, TheHudsExperienceBarSaysWhatItFills) {
    ASSERT_NE(open(screens::kConquerMap), nullptr);
    const DrawList& list = client.recorder.last();
    const std::string panel = "Manager/UI Root/ConquerMap/MainUI/PlayerPanel";
    const DrawCommand* bar = list.findByNode(panel + "/Exp/Back");
    ASSERT_TRUE(bar && visible(*bar));
    const Rect r = seenRect(*bar);
    const DrawCommand* caption = nullptr;
    for (const DrawCommand& c : list.commands) {
        if (c.kind != DrawKind::Text || !visible(c) || !under(c, panel)) continue;
        const Rect o = seenRect(c);
        if (o.y < r.bottom() && r.y < o.bottom() && o.right() <= r.x + kTolerance && r.x - o.right() <= 30) caption = &c;
    }
    ASSERT_NE(caption, nullptr) << "nothing on the left of " << describe(*bar);
    EXPECT_EQ(caption->name, "经验") << describe(*caption);
}

// The hero dungeon's enemies: each one's fighting capacity says what it is.
TEST_F(ScreenWords, TheHeroDungeonsEnemiesCaptionTheirCapacity) {
    com::varn::manager::SceneViewer* level = open(screens::kHeroLevel);
    ASSERT_NE(level, nullptr);
    std::vector<std::string> numbers;
    const std::vector<std::string> faults =
        uncaptionedNumberFaults(client.recorder.last(), level->node().path() + "/Enemies", numbers);
    EXPECT_FALSE(numbers.empty()) << "the enemies are drawn";
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
}

// The chat's tabs, in the screen frame: their labels read at the size of the screen's other
// texts, no larger than its title.
TEST_F(ScreenWords, TheFramesTabsAreNoLargerThanItsTitle) {
    com::varn::manager::SceneViewer* chat = open(screens::kChat);
    ASSERT_NE(chat, nullptr);
    const auto& list = client.recorder.last();
    const DrawCommand* title = nullptr;
    std::vector<const DrawCommand*> tabs;
    for (const DrawCommand& c : list.commands) {
        if (!visible(c) || c.kind != DrawKind::Text || c.node.find("FrameWork") == std::string::npos) continue;
        if (c.node.size() > 6 && c.node.compare(c.node.size() - 6, 6, "/Title") == 0) title = &c;
        if (c.node.find("/Tabs/Tab") != std::string::npos) tabs.push_back(&c);
    }
    ASSERT_NE(title, nullptr);
    ASSERT_FALSE(tabs.empty());
    for (const DrawCommand* tab : tabs) EXPECT_LE(tab->dst.h, title->dst.h) << describe(*tab) << " beside the title " << describe(*title);
}

// The main screen's tip strip with a tip from the server: its button says where it leads.
TEST_F(ScreenWords, TheTipStripsButtonSaysWhereItLeads) {
    com::varn::manager::SceneViewer* map = open(screens::kConquerMap);
    ASSERT_NE(map, nullptr);
    auto* strip = map->node().getComponentInChildren<com::varn::help::HelpMMScript>(true);
    ASSERT_NE(strip, nullptr) << "the main screen carries the tip strip";
    com::varn::help::HelpMMScript::addPendingTip("小贴士：每日转盘次数越多，排行奖励越好。");
    strip->StartTips();
    client.app->advance(1);
    const auto& list = client.recorder.last();
    const std::string tips = strip->node().path() + "/Tips";
    ASSERT_NE(list.findByNode(tips + "/Back"), nullptr) << "the strip shows";
    const DrawCommand* ask = list.findByNode(tips + "/Ask");
    ASSERT_NE(ask, nullptr);
    EXPECT_FALSE(ask->caption.empty()) << describe(*ask);
}

// A chat line on the main screen's ticker: its text is drawn over the ticker's dark back, which
// would dim it.
TEST_F(ScreenWords, TheChatTickersLineStandsOverItsBack) {
    ASSERT_NE(open(screens::kConquerMap), nullptr);
    auto chat = protocol::createStruct("com.varn.messages.ChatResponse");
    ASSERT_TRUE(chat);
    chat->fromJson(nlohmann::json::parse(R"({"chatType": 1, "content": "林云飞攻取新野", "user_id": 10002, "icon": 0, "linkType": 0})"));
    client.dispatch(130, std::move(chat));
    client.serve();
    client.app->advance(0.5);
    const auto& cs = client.recorder.last().commands;
    const std::string ticker = "Manager/UI Root/ConquerMap/MainUI/ChatPanel/Slider";
    std::ptrdiff_t back = -1, line = -1;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        if (cs[i].node == ticker + "/Back" && visible(cs[i])) back = static_cast<std::ptrdiff_t>(i);
        if (cs[i].node == ticker + "/Mask/Chat" && visible(cs[i])) line = static_cast<std::ptrdiff_t>(i);
    }
    ASSERT_GE(back, 0) << "the ticker is up";
    ASSERT_GE(line, 0) << "with its line";
    EXPECT_GT(line, back) << "the line is drawn after its back";
}

// A drum of the war drum answers a touch: it beats (grows and comes back to its size).
TEST_F(ScreenWords, ATouchedDrumBeats) {
    com::varn::manager::SceneViewer* drum = open(screens::kFightDrum);
    ASSERT_NE(drum, nullptr);
    const std::string figure = drum->node().path() + "/Active/Models/Drum0";
    const auto width = [&]() -> float {
        const DrawCommand* c = client.recorder.last().findByNode(figure);
        return c && visible(*c) ? c->dst.w : 0;
    };
    const float rest = width();
    ASSERT_GT(rest, 0) << "the first drum is shown";
    ASSERT_EQ(client.app->tap("UI Root/FightDrum/Active/Models/Touch0"), "");
    client.app->advance(0.1);
    EXPECT_GT(width(), rest * 1.05f) << "the touched drum beats";
    client.app->advance(0.5);
    EXPECT_FLOAT_EQ(width(), rest) << "and comes back to its size";
}

// The war drum says the level it has reached, and its stars show it: lit up to the level, faint
// beyond; an upgrade lights one more. Its drums say which size each has grown to.
TEST_F(ScreenWords, TheWarDrumShowsItsLevel) {
    com::varn::manager::SceneViewer* drum = open(screens::kFightDrum);
    ASSERT_NE(drum, nullptr);
    const std::string root = drum->node().path();
    const auto shown = [&](const char* level, int lit, std::vector<const char*> drums) {
        SCOPED_TRACE(level);
        const auto& list = client.recorder.last();
        EXPECT_NE(list.find(level), nullptr) << "the level is written";
        std::vector<std::string> captions;
        for (const DrawCommand& c : list.commands)
            if (c.kind != DrawKind::Text && visible(c) && c.node.starts_with(root + "/Active/Models/Drum"))
                captions.push_back(c.caption);
        EXPECT_EQ(captions, std::vector<std::string>(drums.begin(), drums.end()));
        EXPECT_NE(list.find("等级越高战鼓越多越大，点击战鼓可擂鼓"), nullptr);
        int bright = 0, faint = 0;
        for (const DrawCommand& c : list.commands)
            if (under(c, root + "/Active/Stars") && c.kind != DrawKind::Text) (c.color.a > 0.9f ? bright : faint)++;
        EXPECT_EQ(bright, lit);
        EXPECT_EQ(bright + faint, 9);
    };
    shown("等级 4/9", 4, {"大战鼓", "小战鼓"});
    ASSERT_EQ(client.app->tap("UI Root/FightDrum/Active/BtnUpgrade"), "");
    settle();
    shown("等级 5/9", 5, {"大战鼓", "中战鼓"});
}

// Buttons pressed where they cannot do what they are for answer with a line that says why, drawn
// whole and on top of the screen: the secret manuals' keypad confirmed with nothing typed.
struct Refusal {
    int id = 0;
    std::vector<const char*> taps;  // pressed in order, each but the last answered and settled
    const char* says = "";          // a part of the answer's text
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.id << " " << r.says; }

class RefusalsSayWhy : public DemoClientTest<::testing::TestWithParam<Refusal>> {};

TEST_P(RefusalsSayWhy, TheAnswerIsReadOnTop) {
    ASSERT_NE(openSettled(GetParam().id), nullptr);
    for (const char* tap : GetParam().taps) {
        ASSERT_EQ(client.app->tap(tap), "") << tap;
        if (tap != GetParam().taps.back()) settle();
    }
    // The answer is looked at a moment after the last press (a tip goes by itself).
    client.app->advance(0.3);
    const auto& list = client.recorder.last();
    const DrawCommand* answer = nullptr;
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawKind::Text && visible(c) && c.name.find(GetParam().says) != std::string::npos) answer = &c;
    std::string shown;
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawKind::Text && visible(c)) shown += "\n  " + describe(c);
    ASSERT_NE(answer, nullptr) << "no line says \"" << GetParam().says << "\"; shown:" << shown;
    const Rect screen{0, 0, static_cast<float>(list.width), static_cast<float>(list.height)};
    EXPECT_TRUE(inside(seenRect(*answer), screen) && (!answer->clipped || inside(answer->dst, answer->clip))) << describe(*answer);
    std::string all;
    for (const std::string& f : keptInSightFaults(list, {answer->node})) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(Buttons, RefusalsSayWhy,
                         ::testing::Values(Refusal{screens::kMiJiView,
                                                   {"UI Root/MiJiView/Manuals/Entry1", "UI Root/KeyboardView/KeyConfirm"},
                                                   "数字必须大于0"}),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return "Screen" + std::to_string(info.param.id); });

std::vector<std::string> wordlessBoxFaults(const DrawList& list, std::string_view root, std::string_view piece, int& seen);

// The text drawn at `path`, or empty when nothing visible is drawn there.
std::string textAt(const DrawList& list, const std::string& path) {
    const DrawCommand* c = list.findByNode(path);
    return c && visible(*c) && c->kind == DrawKind::Text ? c->name : std::string();
}

// The friends tab: a friend's row says whether he is on line, so a greyed row has its reason.
TEST_F(ScreenWords, FriendRowsSayWhetherTheFriendIsOnLine) {
    ASSERT_NE(open(screens::kChat), nullptr);
    ASSERT_EQ(client.app->tap("UI Root/ChatView/FrameWork/Tabs/Tab3"), "");
    settle();
    const auto& list = client.recorder.last();
    std::vector<std::pair<std::string, std::string>> rows;
    for (const DrawCommand& c : list.commands) {
        if (!visible(c) || c.kind != DrawKind::Text || c.node.find("/FriendChat/List/Grid/") == std::string::npos) continue;
        if (c.node.size() < 5 || c.node.compare(c.node.size() - 5, 5, "/Name") != 0) continue;
        const std::string row = c.node.substr(0, c.node.size() - 5);
        rows.emplace_back(c.name, textAt(list, row + "/State"));
    }
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"赵子龙", "在线"}, {"貂蝉", "在线"}, {"张翼德", "离线"}}));
}

// The daily activity's panel: its quest tracker says where its quest stands, its feature buttons
// what they open.
TEST_F(ScreenWords, TheDailyActivitysQuestTrackerSaysItsQuestsState) {
    com::varn::manager::SceneViewer* daily = open(screens::kDialySceneView);
    ASSERT_NE(daily, nullptr);
    const auto& list = client.recorder.last();
    std::string task;
    for (const DrawCommand& c : list.commands)
        if (under(c, daily->node().path()) && visible(c) && c.name == "招兵买马") task = c.node.substr(0, c.node.rfind('/'));
    ASSERT_FALSE(task.empty()) << "the tracker shows the quest";
    EXPECT_EQ(textAt(list, task + "/State"), "进行中");
    // The panel's feature buttons name their features.
    int seen = 0;
    std::string all;
    for (const std::string& f : wordlessBoxFaults(list, daily->node().path() + "/Activity", "Button", seen)) all += "\n  " + f;
    EXPECT_GT(seen, 0) << "the panel shows its feature buttons";
    EXPECT_TRUE(all.empty()) << all;
}

// The bag's store: its title names the page it shows, its purse shows the player's copper and
// gold, and a price's box names its currency.
TEST_F(ScreenWords, TheBagsStoreNamesItsPageAndShowsThePurse) {
    com::varn::manager::SceneViewer* store = open(screens::kShopViewScriptMain);
    ASSERT_NE(store, nullptr);
    const std::string root = store->node().path();
    const auto& list = client.recorder.last();
    EXPECT_EQ(textAt(list, root + "/Title"), "换购");
    std::vector<std::pair<std::string, std::string>> purse;
    for (int i = 0; i < 2; ++i) {
        const std::string slot = root + "/Purse" + std::to_string(i);
        const DrawCommand* icon = list.findByNode(slot + "/Icon");
        purse.emplace_back(icon ? icon->caption : "", textAt(list, slot + "/Val"));
    }
    EXPECT_EQ(purse, (std::vector<std::pair<std::string, std::string>>{{"铜钱", "52000"}, {"元宝", "880"}}));
    std::vector<std::string> prices;
    for (const DrawCommand& c : list.commands)
        if (under(c, root + "/Items") && visible(c) && c.kind == DrawKind::Placeholder && c.node.size() > 6 &&
            c.node.compare(c.node.size() - 6, 6, "/Money") == 0)
            prices.push_back(c.caption);
    EXPECT_EQ(prices, (std::vector<std::string>{"元宝", "铜钱"}));
    ASSERT_EQ(client.app->tap("UI Root/BagShop/BtnSwitch"), "");
    settle();
    EXPECT_EQ(textAt(client.recorder.last(), root + "/Title"), "商店");
    EXPECT_EQ(textAt(client.recorder.last(), root + "/BtnSwitch/Label"), "切换页面");
}

// The boxes a screen draws without art for one kind of piece (the last part of a node's path, a
// number after it allowed: "Star" for "Star1"): each writes what it stands for, a currency, a
// star, a tag, rather than an empty box. One line each; `seen` counts the boxes looked at.
std::vector<std::string> wordlessBoxFaults(const DrawList& list, std::string_view root, std::string_view piece, int& seen) {
    std::vector<std::string> faults;
    const std::string tail = "/" + std::string(piece);
    for (const DrawCommand& c : list.commands) {
        if (!under(c, root) || !visible(c) || c.kind != DrawKind::Placeholder) continue;
        const std::size_t at = c.node.rfind(tail);
        if (at == std::string::npos) continue;
        if (c.node.find_first_not_of("0123456789", at + tail.size()) != std::string::npos) continue;
        ++seen;
        if (c.caption.empty()) faults.push_back("a box without words: " + describe(c) + " (sprite \"" + c.name + "\")");
    }
    return faults;
}

struct Boxes {
    int screen = 0;
    const char* piece = "";
    const char* what = "";
};

void PrintTo(const Boxes& b, std::ostream* out) { *out << b.screen << " " << b.piece << " (" << b.what << ")"; }

const Boxes kBoxes[] = {
    {screens::kGeneralAdvanced, "Flag", "a general's tag: he stands in the formation"},
    {screens::kGeneralAdvanced, "Star", "a general's stars"},
    {screens::kShopView, "Money", "the currency of a price"},
    {screens::kShopView, "OldMoney", "the currency of the price before the sale"},
    {screens::kShopView, "Tag", "an offer's sale tag"},
    {screens::kShopViewScriptMain, "Money", "the currency of a price in the bag's store"},
    {screens::kExclusiveEquipmentViewScript, "Slot0/Icon", "the first material an upgrade asks for"},
    {screens::kConquerMap, "Overlay", "the mark on the city being conquered"},
    {screens::kGeneralRecruitViewScript, "Star", "a tavern general's stars"},
    {screens::kGeneralRecruitViewScript, "Body/Icon", "a tavern general's portrait"},
    {screens::kGeneralRecruitViewScript, "FightType", "a tavern general's specialty"},
    {screens::kQianDaoViewScript, "Stamp", "a signed day's stamp"},
    {screens::kDialySceneView, "Done", "a finished task's mark"},
    {screens::kDialySceneView, "Box", "an activity box"},
    {screens::kTurntableViewScript, "Needle", "the wheel's pointer"},
    {screens::kAdviser4View, "UseTag", "the mark of the adviser in battle"},
    {screens::kPackage, "body-1/Back", "the empty armour slot of the general's body"},
    {screens::kCountry, "Banner", "the country's banner"},
    {screens::kArenaHeroesScript, "Badge", "the badge of a top rank"},
    {screens::kFightDrum, "Drum", "the drum of a level"},
    {screens::kCrossEntry, "Picture", "the cross-server war's picture"},
    {screens::kMatrix, "GeneralCard/Icon", "a general's portrait on his card"},
    {screens::kHeroLevel, "Look", "an enemy's portrait"},
    {screens::kUniqueSkillGroup, "Arrow", "the arrow at a point not lit yet"},
    {screens::kAdviser4View, "Adviser0/Icon", "an adviser's picture"},
    {screens::kAdviser4View, "Adviser3/Icon", "an adviser not obtained yet"},
    {screens::kHouGong, "Girl4/Picture", "a harem slot without a girl"},
    {screens::kUniqueSkillGroup, "Point0/Icon", "a lit unique-skill point"},
    {screens::kUniqueSkillGroup, "Dots/Dot", "a page's dot"},
    {screens::kUniqueSkillGroup, "Info1/Strategy", "the strategy's picture beside a point's strategy"},
    {screens::kAdviserAltarResourceViewer, "Resource", "the level of the mine being worked"},
};

class BoxWords : public DemoClientTest<::testing::TestWithParam<Boxes>> {};

TEST_P(BoxWords, EachBoxWithoutArtSaysWhatItStandsFor) {
    const Boxes& boxes = GetParam();
    com::varn::manager::SceneViewer* screen = openSettled(boxes.screen);
    ASSERT_NE(screen, nullptr);
    int seen = 0;
    std::string all;
    for (const std::string& f : wordlessBoxFaults(client.recorder.last(), screen->node().path(), boxes.piece, seen)) all += "\n  " + f;
    ASSERT_GT(seen, 0) << "no " << boxes.what << " is drawn";
    EXPECT_TRUE(all.empty()) << boxes.what << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(Screens, BoxWords, ::testing::ValuesIn(kBoxes), [](const ::testing::TestParamInfo<Boxes>& info) {
    std::string name = "Screen" + std::to_string(info.param.screen);
    for (const char* c = info.param.piece; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

// The small marks a screen puts on its pieces without art (a tag, an overlay, an arrow, a
// check): every one that is drawn writes what it is, from its own caption or the shared table
// of sprite captions. One line each.
std::vector<std::string> wordlessMarkFaults(const DrawList& list, std::string_view root) {
    constexpr float kMarkSize = 40;  // pixels: a mark, not a picture or a panel
    std::vector<std::string> faults;
    for (const DrawCommand& c : list.commands) {
        if (!under(c, root) || !visible(c) || c.kind != DrawKind::Placeholder || c.placeholder != PlaceholderKind::Icon) continue;
        const Rect r = seenRect(c);
        if (r.w > kMarkSize || r.h > kMarkSize || !c.caption.empty()) continue;
        faults.push_back("a mark without words: " + describe(c) + " (sprite \"" + c.name + "\")");
    }
    return faults;
}

struct Marks {
    int screen = 0;
    const char* what = "";
};

void PrintTo(const Marks& m, std::ostream* out) { *out << m.screen << " (" << m.what << ")"; }

const Marks kMarks[] = {
    {screens::kGeneralStarUpgradeViewer, "the overlay of a high stone in the bag and of the level asked for"},
    {screens::kRecruitViewScript, "the headers of the soul exchange's price groups"},
    {screens::kSignInAdviser, "the arrow on the sign-in advisers' tab"},
    {screens::kBloodyFight, "the arrow on the bloody battle's roster button"},
};

class MarkWords : public DemoClientTest<::testing::TestWithParam<Marks>> {};

TEST_P(MarkWords, EachMarkWithoutArtSaysWhatItIs) {
    com::varn::manager::SceneViewer* screen = openSettled(GetParam().screen);
    ASSERT_NE(screen, nullptr);
    std::string all;
    for (const std::string& f : wordlessMarkFaults(client.recorder.last(), screen->node().path())) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << GetParam().what << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(Screens, MarkWords, ::testing::ValuesIn(kMarks),
                         [](const ::testing::TestParamInfo<Marks>& info) { return "Screen" + std::to_string(info.param.screen); });

// Numbers whose meaning lies in their caption: the caption is drawn on the screen.
struct Caption {
    int screen = 0;
    const char* under = "";  // a part of the screen, below its root
    const char* text = "";
};

void PrintTo(const Caption& c, std::ostream* out) { *out << c.screen << " " << c.text; }

const Caption kCaptions[] = {
    {screens::kAdviserAltarViewer, "/Upgrade", "材料(需要/拥有):"},      // "3/5": needed, then owned
    {screens::kHouGong, "", "一键宠幸折后共得"},                        // the total is discounted
    {screens::kWeiPaiViewScript, "/Merchants/Merchant0", "铜钱"},        // what a merchant costs
    {screens::kKnowledgeInfo, "", "消耗军功"},                          // what raising an entry costs
    {screens::kHouGong, "/Girls/Girl0/Bar", "暴击"},                   // a full bar doubles the next touch
    {screens::kHouGong, "/Girls/Girl0/HeartParent", "下次暴击"},       // the mark of a girl whose next touch fills her bar
    {screens::kWeiPaiPackageViewScript, "/General/Exp", "经验"},       // the general's experience
    {screens::kTrainSelect, "", "训练书价格:"},                         // a price in gold, not a purse
    {screens::kCureWaterViewScript, "", "主公修炼：每分钟得经验，修炼时间用完或经验存满即止"},  // who studies, and the two times
    {screens::kStrategyDetailScript, "", "下一级：+加于我方，-减于敌方"},  // whom the next level's lines act on
};

class CaptionWords : public DemoClientTest<::testing::TestWithParam<Caption>> {};

TEST_P(CaptionWords, TheCaptionSaysWhatTheNumberCounts) {
    const Caption& caption = GetParam();
    com::varn::manager::SceneViewer* screen = openSettled(caption.screen);
    ASSERT_NE(screen, nullptr);
    bool drawn = false;
    for (const DrawCommand& c : client.recorder.last().commands)
        drawn = drawn || (under(c, screen->node().path() + caption.under) && visible(c) && c.kind == DrawKind::Text && c.name == caption.text);
    EXPECT_TRUE(drawn) << caption.text;
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptionWords, ::testing::ValuesIn(kCaptions),
                         [](const ::testing::TestParamInfo<Caption>& info) {
                             return "Screen" + std::to_string(info.param.screen) + "Row" + std::to_string(info.index);
                         });

// A cross-server opponent's profile, opened from his weed-out row as the demo opens it: each of
// his general's six body slots names its kind, his star row stands clear of the attribute values,
// and the panel where his figure stands says what it is for.
TEST_F(ScreenWords, ACrossOpponentsProfileNamesItsSlotsAndValues) {
    com::varn::manager::SceneViewer* profile = openCrossOpponentProfile();
    ASSERT_NE(profile, nullptr);
    const std::string root = profile->node().path();
    const auto& list = client.recorder.last();
    std::vector<std::string> kinds;
    for (int i = 0; i < 6; ++i) {
        const std::string slot = root + "/Tabs/Detail/Body/Slot" + std::to_string(i);
        const DrawCommand* back = list.findByNode(slot + "/Back");
        std::string word = back && visible(*back) ? back->caption : "";
        if (word.empty()) word = textAt(list, slot + "/Kind");
        kinds.push_back(word);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"武器", "铠甲", "头盔", "靴子", "饰品", "坐骑"}));
    const std::string panel = root + "/Tabs/Detail/Attributes";
    int stars = 0;
    for (const DrawCommand& star : list.commands) {
        if (!under(star, panel + "/StarOffset") || !visible(star) || star.kind == DrawKind::Text) continue;
        ++stars;
        for (const DrawCommand& text : list.commands) {
            if (!under(text, panel) || !visible(text) || text.kind != DrawKind::Text || text.name.empty()) continue;
            const Rect both = seenRect(star).intersect(seenRect(text));
            EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(star) << " over " << describe(text);
        }
    }
    EXPECT_GT(stars, 0) << "the general's star row is drawn";
    EXPECT_EQ(textAt(list, panel + "/WL"), "96") << "his might reads as a number";
    const DrawCommand* figure = list.findByNode(root + "/BoardLeft");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->caption, "主公形象");
}

// The world map's HUD: the button under the lucky wheel, which opens the kill ranking, says so.
TEST_F(ScreenWords, TheWorldMapsKillRankingButtonSaysWhatItOpens) {
    ASSERT_NE(open(screens::kConquerMap), nullptr);
    ASSERT_NE(open(screens::kFunctionList), nullptr);
    ASSERT_EQ(client.app->tap("UI Root/FunctionList/Panel/Grid/Item29"), "");  // to the world map
    settle();
    const std::string button = "Manager/UI Root/ConquerMap/MainUI/Right/Right5";
    ASSERT_NE(client.recorder.last().findByNode("Manager/UI Root/ConquerMap/MainUI/WorldInfo/Count"), nullptr) << "the world map shows";
    const DrawCommand* box = client.recorder.last().findByNode(button);
    ASSERT_NE(box, nullptr) << "the button shows";
    EXPECT_EQ(box->caption, "杀敌榜") << describe(*box);
}

// The marks of the login road that have no label beside them say what they are: the
// creation's random-name button and the new server's tag on its row (a row of the list).
TEST_F(ScreenWords, TheLoginRoadsMarksSayWhatTheyAre) {
    struct Case {
        int screen;
        const char* row;   // a row template laid into the screen's list, or none
        const char* node;  // the mark's path from the screen
        const char* caption;
    };
    for (const Case& k : {Case{screens::kCreatePlayer, nullptr, "/BtnDice/Dice", "随机"},
                          Case{screens::kServerList, "Prefabs/account/ServerItem", "/Scroll/Table/ServerItem/New", "新"}}) {
        com::varn::manager::SceneViewer* screen = open(k.screen);
        ASSERT_NE(screen, nullptr) << k.screen;
        if (k.row) {
            platform::Node* table = screen->node().find("Scroll/Table");
            ASSERT_NE(table, nullptr);
            ASSERT_NE(client.app->templates().instantiate(k.row, table), nullptr);
            settle();
        }
        const DrawCommand* mark = client.recorder.last().findByNode(screen->node().path() + k.node);
        ASSERT_NE(mark, nullptr) << k.node << " is not drawn";
        EXPECT_EQ(mark->caption, k.caption) << describe(*mark);
    }
}

}  // namespace
}  // namespace tk::test::layout
