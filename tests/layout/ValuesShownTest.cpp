// Values the player looks for on screens opened in the real client over the demo's data: a
// caption that ends in a colon must be followed by its value on its row, an amount must not be a
// placeholder, and a cool-down row says a time or that it is ready.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "layout/DemoClient.h"
#include "layout/LayoutCheck.h"
#include "protocol/rules/ScreenIds.h"
#include "pve/bloody/Pve3Cells.h"

namespace tk::test::layout {
namespace {

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A caption ending in a colon with no text after it on its row: one line each.
std::vector<std::string> emptyValueFaults(const DrawList& list, std::string_view root) {
    std::vector<const DrawCommand*> texts;
    for (const DrawCommand& c : list.commands)
        if (under(c, root) && visible(c) && c.kind == DrawKind::Text) texts.push_back(&c);
    std::vector<std::string> faults;
    for (const DrawCommand* caption : texts) {
        if (!endsWith(caption->name, ":") && !endsWith(caption->name, "：")) continue;
        const Rect r = seenRect(*caption);
        bool valued = false;
        for (const DrawCommand* other : texts) {
            const Rect o = seenRect(*other);
            valued = valued || (other != caption && o.y < r.bottom() && r.y < o.bottom() && o.x >= r.right() - kTolerance);
        }
        if (!valued) faults.push_back("a caption without its value: " + describe(*caption));
    }
    return faults;
}

// The texts drawn under `root` that hold `word`.
std::vector<const DrawCommand*> textsWith(const DrawList& list, std::string_view root, std::string_view word) {
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& c : list.commands)
        if (under(c, root) && visible(c) && c.kind == DrawKind::Text && c.name.find(word) != std::string::npos) found.push_back(&c);
    return found;
}

// Each text `value` under `root` with no text holding `word` to its left on its row: one line each.
std::vector<std::string> uncaptionedFaults(const DrawList& list, std::string_view root, std::string_view value,
                                           std::string_view word) {
    std::vector<std::string> faults;
    const auto captions = textsWith(list, root, word);
    const auto values = textsWith(list, root, value);
    if (values.empty()) faults.push_back("no " + std::string(value) + " is shown");
    for (const DrawCommand* v : values) {
        if (v->name != value) continue;
        const Rect r = seenRect(*v);
        bool captioned = false;
        for (const DrawCommand* c : captions) {
            const Rect o = seenRect(*c);
            captioned = captioned || (o.y < r.bottom() && r.y < o.bottom() && o.right() <= r.x + kTolerance && r.x - o.right() <= 60);
        }
        if (!captioned) faults.push_back("a number that says not what it counts: " + describe(*v));
    }
    return faults;
}

class ValuesShown : public DemoClientTest<> {
protected:
    std::string open(int id) {
        com::varn::manager::SceneViewer* screen = openSettled(id);
        return screen ? screen->node().path() : std::string();
    }
    // A screen opened the way its feature opens it (task navigation), which asks the server
    // for what it shows.
    std::string navigate(int id) {
        client.manager->GetTaskGuide(std::to_string(id), false);
        settle();
        com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(id);
        return screen ? screen->node().path() : std::string();
    }
    std::string tapAndFind(const std::string& button, int id) {
        if (const std::string error = client.app->tap(button); !error.empty()) return {};
        settle();
        com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(id);
        return screen ? screen->node().path() : std::string();
    }
    static std::string joined(const std::vector<std::string>& faults) {
        std::string all;
        for (const std::string& f : faults) all += "\n  " + f;
        return all;
    }
};

// The timed study once finished still says how long its experience takes to fill.
TEST_F(ValuesShown, TheFinishedStudySaysTheTimeUntilItsExperienceIsFull) {
    ASSERT_FALSE(open(screens::kCureWaterViewScript).empty());
    const std::string study = tapAndFind("UI Root/CureWater/BtnAll", screens::kCureWaterViewScript);
    ASSERT_FALSE(study.empty());
    const auto& list = client.recorder.last();
    ASSERT_FALSE(textsWith(list, study, "距经验满").empty());
    EXPECT_EQ(joined(emptyValueFaults(list, study)), "");
}

// The expedition's menu names its reward beside its caption.
TEST_F(ValuesShown, TheExpeditionMenuNamesItsReward) {
    const std::string menu = open(screens::kWorldMenuViewer);
    ASSERT_FALSE(menu.empty());
    client.answer(74, {{"type", 0}, {"map_id", 1}});
    settle();
    const auto& list = client.recorder.last();
    ASSERT_FALSE(textsWith(list, menu, "奖励").empty());
    EXPECT_EQ(joined(emptyValueFaults(list, menu)), "");
}

// The plunder's target map says its cool-down; the target's point names every amount it yields.
TEST_F(ValuesShown, ThePlunderShowsItsCoolDownAndItsAmounts) {
    client.answer(87, {{"type", 0}});  // the plunder's function: the entrance and its cool-down
    settle();
    ASSERT_NE(client.manager->getSceneViewer(screens::kPlunderEntrance), nullptr);
    const std::string map = tapAndFind("UI Root/PlunderEntrance/BtnStart", screens::kPlunderMapView);
    ASSERT_FALSE(map.empty());
    ASSERT_FALSE(textsWith(client.recorder.last(), map, "冷却").empty());
    EXPECT_EQ(joined(emptyValueFaults(client.recorder.last(), map)), "");
    // Every point of the map names its city, the one another player holds under his banner too.
    const char* cities[] = {"洛阳", "襄阳", "长安", "徐州", "北海", "天水"};
    for (int i = 1; i <= 6; ++i) {
        const std::string at = map + "/Map/Points/Point" + std::to_string(i);
        EXPECT_EQ(textsWith(client.recorder.last(), at, cities[i - 1]).size(), 1u) << at << " does not name its city once";
    }
    EXPECT_EQ(joined(uncaptionedFaults(client.recorder.last(), map, "12800", "战力")), "");
    const std::string point = tapAndFind("UI Root/PlunderMap/Map/Points/Point1", screens::kPlunderPlayerViewer);
    ASSERT_FALSE(point.empty());
    ASSERT_FALSE(textsWith(client.recorder.last(), point, "将魂").empty());
    EXPECT_TRUE(textsWith(client.recorder.last(), point, "???").empty()) << "an amount the player cannot read";
    // Both cards say what their figures count.
    for (const char* fight : {"15800", "12800"}) EXPECT_EQ(joined(uncaptionedFaults(client.recorder.last(), point, fight, "战力")), "");
}

// The plunder's entrance says what its banner's score counts, and what the bar under the slogan
// is for.
TEST_F(ValuesShown, ThePlunderEntranceCaptionsItsScoreAndItsSloganInput) {
    client.answer(87, {{"type", 0}});
    settle();
    com::varn::manager::SceneViewer* entrance = client.manager->getSceneViewer(screens::kPlunderEntrance);
    ASSERT_NE(entrance, nullptr);
    const std::string root = entrance->node().path();
    const auto& list = client.recorder.last();
    EXPECT_EQ(joined(uncaptionedFaults(list, root, "0/100", "积分")), "");
    const DrawCommand* bar = list.findByNode(root + "/Slogan/Input/Back");
    ASSERT_TRUE(bar && visible(*bar));
    bool said = false;
    for (const DrawCommand* c : textsWith(list, root + "/Slogan", "口号"))
        said = said || (c->dst.y < bar->dst.bottom() && bar->dst.y < c->dst.bottom() && c->dst.right() <= bar->dst.x + kTolerance);
    EXPECT_TRUE(said) << "no word beside " << describe(*bar) << " says it takes a new slogan";
}

bool isClock(const std::string& s) { return s.size() == 8 && s[2] == ':' && s[5] == ':'; }

// A training started in the open slot says how long it runs, beside its end button.
TEST_F(ValuesShown, ANewTrainingShowsItsTimeLeft) {
    const std::string ground = open(screens::kTrain);
    ASSERT_FALSE(ground.empty());
    ASSERT_EQ(client.app->tap("UI Root/Train/Slots/Pos1/Slot1/Open"), "");
    settle();
    ASSERT_EQ(client.app->tap("UI Root/TrainSelect/BtnStart"), "");
    settle();
    const auto& list = client.recorder.last();
    const std::string slot = ground + "/Slots/Pos1";
    ASSERT_FALSE(textsWith(list, slot, "结束").empty()) << "the training runs";
    bool timed = false;
    for (const DrawCommand* c : textsWith(list, slot, ":")) timed = timed || isClock(c->name);
    EXPECT_TRUE(timed) << "no time left is shown in " << slot;
}

// The training ground names the general who trains in each busy slot, the choice names its drill
// places, and the trainings left go down by the one started.
TEST_F(ValuesShown, TheTrainingGroundNamesWhoTrainsAndCountsTheTrainings) {
    const std::string ground = open(screens::kTrain);
    ASSERT_FALSE(ground.empty());
    const auto count = [&] {
        const DrawCommand* c = client.recorder.last().findByNode(ground + "/Top/TrainNums");
        return c && visible(*c) ? c->name : std::string();
    };
    EXPECT_FALSE(textsWith(client.recorder.last(), ground + "/Slots/Pos0", "苏定远").empty()) << "the first slot's general";
    const DrawCommand* building = client.recorder.last().findByNode(ground + "/Slots/Pos0/Slot0/Open/Building");
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->caption, "3级训练营") << "the building's picture says its level";
    EXPECT_EQ(count(), "5");
    ASSERT_EQ(client.app->tap("UI Root/Train/Slots/Pos1/Slot1/Open"), "");
    settle();
    com::varn::manager::SceneViewer* choice = client.manager->getSceneViewer(screens::kTrainSelect);
    ASSERT_NE(choice, nullptr);
    std::vector<std::string> places;
    for (int i = 0; i < 4; ++i) {
        const DrawCommand* c = client.recorder.last().findByNode(choice->node().path() + "/Places/Place" + std::to_string(i) + "/Back");
        places.push_back(c ? c->caption : "");
    }
    EXPECT_EQ(places, (std::vector<std::string>{"校场", "演武堂", "点将台", "中军帐"})) << "each drill place's picture names it";
    bool named = false;
    for (const DrawCommand& c : client.recorder.last().commands)
        named = named || (under(c, choice->node().path()) && visible(c) && c.kind == DrawKind::Placeholder && c.caption == "韩青锋");
    EXPECT_TRUE(named) << "the cards without their name labels name their generals on their portraits";
    ASSERT_EQ(client.app->tap("UI Root/TrainSelect/BtnStart"), "");
    settle();
    EXPECT_FALSE(textsWith(client.recorder.last(), ground + "/Slots/Pos1", "韩青锋").empty()) << "the general just sent";
    EXPECT_EQ(count(), "4");
}

// The training squad names the general it pushes, says what its bar counts and how much
// exploit is left after a spurt.
TEST_F(ValuesShown, TheTrainingSquadNamesItsGeneralAndTheExploitLeft) {
    const std::string squad = open(screens::kTrainSquart);
    ASSERT_FALSE(squad.empty());
    const auto shown = [&](const std::string& path) {
        const DrawCommand* c = client.recorder.last().findByNode(squad + path);
        return c && visible(*c) ? c->name : std::string();
    };
    EXPECT_EQ(shown("/Stage/Name"), "韩青锋");
    EXPECT_EQ(shown("/Stage/Exp/Caption"), "经验");
    EXPECT_EQ(shown("/Stage/Info/Exploit"), "150");
    ASSERT_EQ(client.app->tap("UI Root/TrainSquart/Stage/BtnSpurt"), "");
    settle();
    EXPECT_EQ(shown("/Stage/Info/Exploit"), "100");
    EXPECT_EQ(joined(emptyValueFaults(client.recorder.last(), squad)), "");
}

// The levy's cool-down row: ready, it does not say the levy cools down; after a levy, a clock.
TEST_F(ValuesShown, TheLevysCoolDownRowSaysReadyOrATime) {
    const std::string levy = open(screens::kCollection);
    ASSERT_FALSE(levy.empty());
    const DrawCommand* ready = client.recorder.last().findByNode(levy + "/CdRow/Time");
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->name.find("冷却"), std::string::npos) << describe(*ready);
    ASSERT_EQ(client.app->tap("UI Root/Collection/BtnCollect"), "");
    settle();
    const DrawCommand* cooling = client.recorder.last().findByNode(levy + "/CdRow/Time");
    ASSERT_NE(cooling, nullptr);
    EXPECT_TRUE(isClock(cooling->name)) << describe(*cooling);
}

// The hero dungeon says how much stamina the player has beside the button that buys more, and
// follows it when it changes.
TEST_F(ValuesShown, TheHeroDungeonShowsTheStaminaItsBuyButtonAddsTo) {
    const std::string hero = open(screens::kHeroLevel);
    ASSERT_FALSE(hero.empty());
    EXPECT_EQ(joined(uncaptionedFaults(client.recorder.last(), hero, "12/20", "体力")), "");
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::token,
                                                                  com::varn::data::cache::PropertyValue(std::int32_t(7)));
    settle();
    EXPECT_FALSE(textsWith(client.recorder.last(), hero, "7/20").empty());
}

// The hero dungeon's sweep over the demo's map: its enemies stand under one heading, said once,
// and its progress line stands clear of the auto-sell box.
TEST_F(ValuesShown, TheHeroSweepSaysItsHeadingOnce) {
    ASSERT_FALSE(open(screens::kHeroLevel).empty());
    const std::string sweep = tapAndFind("UI Root/HeroLevel/BtnSweep", screens::kDungeonAutoFightHero);
    ASSERT_FALSE(sweep.empty());
    const auto& list = client.recorder.last();
    ASSERT_FALSE(textsWith(list, sweep + "/Monsters", "张角").empty()) << "the enemies are listed";
    EXPECT_EQ(textsWith(list, sweep, "刷怪对象").size(), 1u);
    const DrawCommand* box = list.findByNode(sweep + "/AutoSell/Box");
    for (const DrawCommand* tip : textsWith(list, sweep + "/FightTip", ""))
        if (box) {
            const Rect both = seenRect(*tip).intersect(seenRect(*box));
            EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(*tip) << " over " << describe(*box);
        }
}

// The harem over the demo's three girls: every text of a card stands on that card (the note on
// the first card without a girl too), and the touch counter has its caption.
TEST_F(ValuesShown, TheHaremKeepsEachCardsTextsOnItsCard) {
    const std::string harem = open(screens::kHouGong);
    ASSERT_FALSE(harem.empty());
    const auto& list = client.recorder.last();
    int counters = 0;
    for (int i = 0; i < 5; ++i) {
        const std::string card = harem + "/Girls/Girl" + std::to_string(i);
        const DrawCommand* frame = list.findByNode(card + "/Frame");
        ASSERT_NE(frame, nullptr) << card;
        const std::vector<const DrawCommand*> texts = textsWith(list, card, "");
        for (const DrawCommand* t : texts) {
            EXPECT_TRUE(inside(seenRect(*t), frame->dst)) << describe(*t) << " runs off " << describe(*frame);
            if (t->name.find_first_not_of("0123456789") != std::string::npos) continue;
            ++counters;
            const Rect r = seenRect(*t);
            bool captioned = false;
            for (const DrawCommand* o : texts)
                captioned = captioned || (o != t && seenRect(*o).y < r.bottom() && r.y < seenRect(*o).bottom() &&
                                          seenRect(*o).right() <= r.x + kTolerance);
            EXPECT_TRUE(captioned) << "a bare number: " << describe(*t);
        }
    }
    EXPECT_EQ(counters, 3) << "each girl's touch counter is drawn";
    // A touch of the first girl: her floating gain rises within the screen and, grown to its
    // full size, stays within the width of her picture.
    ASSERT_EQ(client.app->tap("UI Root/HouGongView/Girls/Girl0"), "");
    client.serve();
    client.app->advance(1);
    const auto& touched = client.recorder.last();
    const std::vector<const DrawCommand*> gains = textsWith(touched, harem + "/Girls/Girl0", "元宝+");
    ASSERT_FALSE(gains.empty());
    const DrawCommand* picture = touched.findByNode(harem + "/Girls/Girl0/Picture");
    ASSERT_NE(picture, nullptr);
    const Rect screen{0, 0, static_cast<float>(touched.width), static_cast<float>(touched.height)};
    for (const DrawCommand* g : gains) {
        EXPECT_TRUE(inside(seenRect(*g), screen)) << describe(*g) << " runs off the screen";
        EXPECT_TRUE(seenRect(*g).x >= picture->dst.x - kTolerance && seenRect(*g).right() <= picture->dst.right() + kTolerance)
            << describe(*g) << " runs past the edges of " << describe(*picture);
    }
}

// The unique skills: the player's fighting spirit is named only beside its count; the page
// says what each point costs in it.
TEST_F(ValuesShown, TheUniqueSkillsNameTheirCurrencyOnlyWithACount) {
    const std::string skills = open(screens::kUniqueSkillGroup);
    ASSERT_FALSE(skills.empty());
    const auto& list = client.recorder.last();
    ASSERT_FALSE(textsWith(list, skills, "消耗").empty());
    const std::vector<const DrawCommand*> texts = textsWith(list, skills, "");
    for (const DrawCommand* t : texts) {
        if (t->name != "战意") continue;
        bool counted = false;
        for (const DrawCommand* o : texts)
            counted = counted || (o != t && seenRect(*o).y < seenRect(*t).bottom() && seenRect(*t).y < seenRect(*o).bottom() &&
                                  o->name.find_first_of("0123456789") != std::string::npos);
        EXPECT_TRUE(counted) << "a name without its count: " << describe(*t);
    }
    // What the player holds of it stands beside its caption, and follows a point lit.
    auto held = [&](const DrawList& drawn) {
        const DrawCommand* caption = drawn.findByNode(skills + "/Spirit/Caption");
        const DrawCommand* value = drawn.findByNode(skills + "/Spirit/Value");
        if (!caption || !value || !visible(*caption) || !visible(*value) || caption->name != "当前战意") return std::string("no caption");
        return seenRect(*caption).right() <= seenRect(*value).x + kTolerance ? value->name : "not beside its caption";
    };
    EXPECT_EQ(held(list), "580");
    // The page's dot says which page it stands for, under a caption.
    const DrawCommand* dot = list.findByNode(skills + "/Dots/Dot0");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->caption, "1");
    EXPECT_FALSE(textsWith(list, skills + "/Dots", "页码").empty());
    ASSERT_EQ(client.app->tap("UI Root/UniqueSkillGroup/Panel/Grid/page - 0/Points/Point2"), "");
    client.serve();
    client.app->advance(0.5);
    EXPECT_EQ(held(client.recorder.last()), "380");
}

// A path between two points, drawn as a thin box turned by its angle: its two ends on the screen.
struct PathEnds {
    float ax, ay, bx, by;
};
PathEnds endsOf(const DrawCommand& path) {
    const float a = path.angle * 3.14159265f / 180.0f;  // clockwise on the screen
    const float cx = path.dst.x + path.dst.w / 2, cy = path.dst.y + path.dst.h / 2;
    const float dx = std::cos(a) * path.dst.w / 2, dy = std::sin(a) * path.dst.w / 2;
    return {cx - dx, cy - dy, cx + dx, cy + dy};
}
// Whether the path's middle line runs through the rectangle (looked at in fifty steps).
bool crosses(const PathEnds& e, const Rect& r) {
    for (int i = 0; i <= 50; ++i) {
        const float t = static_cast<float>(i) / 50.0f;
        const float x = e.ax + (e.bx - e.ax) * t, y = e.ay + (e.by - e.ay) * t;
        if (x > r.x + kTolerance && x < r.right() - kTolerance && y > r.y + kTolerance && y < r.bottom() - kTolerance) return true;
    }
    return false;
}

// The paths of the unique skills' first page, in their order: drawn, turned or not.
std::vector<const DrawCommand*> skillPaths(const DrawList& list, const std::string& skills) {
    std::vector<const DrawCommand*> paths;
    for (int k = 0; k < 5; ++k)
        for (const DrawCommand& c : list.commands)
            if (c.kind != DrawKind::Text && c.color.a > 0.01f && c.dst.w > 0 && c.dst.h > 0 && under(c, skills) &&
                endsWith(c.node, "/Lines/Line" + std::to_string(k)))
                paths.push_back(&c);
    return paths;
}

// The unique skills' first page: a point's name or effect stands clear of the paths between the
// points.
TEST_F(ValuesShown, TheUniqueSkillsKeepTheirWordsOffThePaths) {
    const std::string skills = open(screens::kUniqueSkillGroup);
    ASSERT_FALSE(skills.empty());
    const auto& list = client.recorder.last();
    const std::vector<const DrawCommand*> paths = skillPaths(list, skills);
    const std::vector<const DrawCommand*> words = textsWith(list, skills + "/Panel", "");
    ASSERT_FALSE(paths.empty());
    int infos = 0;
    for (const DrawCommand* w : words) {
        if (w->node.find("/Info1/") == std::string::npos) continue;
        ++infos;
        for (const DrawCommand* p : paths) EXPECT_FALSE(crosses(endsOf(*p), seenRect(*w))) << describe(*w) << " over " << describe(*p);
    }
    EXPECT_GT(infos, 0);
}

// Each path of the first page joins a point to the next: one end at the edge of each box, so
// that the page reads as the order in which the points are lit.
TEST_F(ValuesShown, TheUniqueSkillsPathsJoinEachPointToTheNext) {
    const std::string skills = open(screens::kUniqueSkillGroup);
    ASSERT_FALSE(skills.empty());
    const auto& list = client.recorder.last();
    const std::vector<const DrawCommand*> paths = skillPaths(list, skills);
    ASSERT_EQ(paths.size(), 5u);
    auto box = [&](int k) {
        const DrawCommand* b = list.findByNode(skills + "/Panel/Grid/page - 0/Points/Point" + std::to_string(k) + "/Back");
        return b ? b->dst : Rect{};
    };
    // An end at a box: on it, or within a few pixels of its edge.
    auto at = [](float x, float y, const Rect& r) {
        const float near = 6;
        return x >= r.x - near && x <= r.right() + near && y >= r.y - near && y <= r.bottom() + near;
    };
    for (int k = 0; k < 5; ++k) {
        const Rect from = box(k), to = box(k + 1);
        ASSERT_GT(from.w, 0) << "point " << k << " is drawn";
        ASSERT_GT(to.w, 0) << "point " << k + 1 << " is drawn";
        const PathEnds e = endsOf(*paths[static_cast<std::size_t>(k)]);
        EXPECT_TRUE((at(e.ax, e.ay, from) && at(e.bx, e.by, to)) || (at(e.bx, e.by, from) && at(e.ax, e.ay, to)))
            << describe(*paths[static_cast<std::size_t>(k)]) << " does not join point " << k << " to point " << k + 1;
        for (int other = 0; other < 6; ++other) {
            if (other == k || other == k + 1) continue;
            EXPECT_FALSE(crosses(e, box(other))) << describe(*paths[static_cast<std::size_t>(k)]) << " runs under point " << other;
        }
    }
}

// A lit point of the first page says what it gave in words as large as the page's others, beside
// its box rather than squeezed into it.
TEST_F(ValuesShown, TheUniqueSkillsLitPointsSayWhatTheyGaveReadably) {
    const std::string skills = open(screens::kUniqueSkillGroup);
    ASSERT_FALSE(skills.empty());
    const auto& list = client.recorder.last();
    const std::vector<const DrawCommand*> gains = textsWith(list, skills + "/Panel/Grid/page - 0/Points/Point1", "+15");
    ASSERT_EQ(gains.size(), 1u) << "the second point, lit with two bonuses, names them once";
    EXPECT_EQ(gains[0]->name, "+15统帅+300兵力");
    EXPECT_GE(gains[0]->fontSize, 12.0f) << describe(*gains[0]);
    const DrawCommand* box = list.findByNode(skills + "/Panel/Grid/page - 0/Points/Point1/Back");
    ASSERT_NE(box, nullptr);
    const Rect both = seenRect(*gains[0]).intersect(box->dst);
    EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(*gains[0]) << " over " << describe(*box);
}

// The main screen's quest tracker with a quest to claim: its pulsing state, its name and the
// claim's highlight each stand on their own.
TEST_F(ValuesShown, TheQuestTrackerShowsAClaimableQuestReadably) {
    const std::string main = open(screens::kConquerMap);
    ASSERT_FALSE(main.empty());
    auto notice = protocol::createStruct("com.varn.messages.QuestNotifyResponse");
    ASSERT_NE(notice, nullptr);
    notice->fromJson(nlohmann::json::parse(
        R"({"questID": 102, "questName": "攻取新野", "questType": 0, "questIcon": 0, "questState": 2, "questTarget": "0"})"));
    client.dispatch(62, std::move(notice));
    settle();
    const auto& list = client.recorder.last();
    const std::string task = main + "/MainUI/Task";
    ASSERT_FALSE(textsWith(list, task + "/State", "可领取").empty());
    EXPECT_EQ(joined(layoutFaults(list, task)), "");
    for (const DrawCommand* name : textsWith(list, task + "/Name", "攻取新野"))
        for (const DrawCommand& c : list.commands) {
            if (!under(c, task + "/Notify") || !visible(c)) continue;
            const Rect both = seenRect(c).intersect(seenRect(*name));
            EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(c) << " over " << describe(*name);
        }
}

// The building screen: the building's picture stands under the tab of the building it shows, on
// each tab the player opens.
TEST_F(ValuesShown, TheBuildingsPictureStandsUnderItsTab) {
    const std::string building = open(screens::kBuildInfo);
    ASSERT_FALSE(building.empty());
    for (int tab = 0; tab < 4; ++tab) {
        const std::string path = "Tabs/Tab" + std::to_string(tab);
        const DrawCommand* shownTab = nullptr;
        for (const DrawCommand& c : client.recorder.last().commands)
            if (visible(c) && c.kind != DrawKind::Text && c.node.find("/" + path + "/Back") != std::string::npos) shownTab = &c;
        ASSERT_NE(shownTab, nullptr) << path;
        const std::string node = shownTab->node.substr(shownTab->node.find("UI Root"));
        ASSERT_EQ(client.app->tap(node.substr(0, node.size() - 5)), "") << node;
        settle();
        const DrawCommand* picture = client.recorder.last().findByNode(building + "/Picture/Art");
        ASSERT_NE(picture, nullptr);
        const float middle = picture->dst.x + picture->dst.w / 2;
        EXPECT_TRUE(middle >= shownTab->dst.x && middle <= shownTab->dst.right())
            << describe(*picture) << " is not under " << describe(*shownTab);
    }
}

// The bloody battle's first checkpoint fought: the field's clipping is off while the rounds play,
// and the enemy groups that wait their turn stand wholly past the screen's edge.
TEST_F(ValuesShown, TheBloodyRoundsKeepTheirBoardsOnTheScreen) {
    client.manager->GetTaskGuide(std::to_string(screens::kBloodyBattleMenu), false);  // as its function opens it
    settle();
    ASSERT_EQ(client.app->tap("UI Root/Pve3Menu/Scroll/Grid/Checkpoint0"), "");
    settle();
    ASSERT_EQ(client.app->tap("UI Root/Pve3Fight/Buttons/Fight"), "");
    const std::string hp = "UI Root/Pve3Fight/Offset/Field/Enemies/Matrix/Grid/Group0/Cells/Cell1/Figure/HpNumber-600";
    for (int i = 0; i < 200 && !client.app->node("Manager/" + hp); ++i) {
        client.serve();
        client.app->advance(0.05);
    }
    ASSERT_NE(client.app->node("Manager/" + hp), nullptr) << "the rounds play";
    client.app->advance(0.2);
    const auto& list = client.recorder.last();
    const std::string field = "Manager/UI Root/Pve3Fight/Offset/Field";
    // A group waiting its turn stands wholly past the edge; none is shown cut by it.
    const Rect screen{0, 0, static_cast<float>(list.width), static_cast<float>(list.height)};
    std::vector<std::string> cut;
    for (const DrawCommand& c : list.commands) {
        if (!under(c, field) || !visible(c)) continue;
        const Rect seen = seenRect(c).intersect(screen);
        if (seen.w > kTolerance && seen.h > kTolerance && !inside(seenRect(c), screen)) cut.push_back("cut by the edge: " + describe(c));
    }
    EXPECT_EQ(joined(cut), "");
}

// The hero dungeon's field holds its row of enemy cards: the cards fill most of its height, so no
// half of it stands empty.
TEST_F(ValuesShown, TheHeroDungeonsFieldFitsItsRowOfEnemies) {
    const std::string hero = open(screens::kHeroLevel);
    ASSERT_FALSE(hero.empty());
    const auto& list = client.recorder.last();
    const DrawCommand* field = list.findByNode(hero + "/Field");
    ASSERT_NE(field, nullptr);
    float top = field->dst.bottom(), bottom = field->dst.y;
    for (const DrawCommand& c : list.commands)
        if (under(c, hero + "/Enemies/Grid") && visible(c)) {
            top = std::min(top, c.dst.y);
            bottom = std::max(bottom, c.dst.bottom());
        }
    ASSERT_GT(bottom, top) << "the enemies are drawn";
    EXPECT_GE((bottom - top) / field->dst.h, 0.7f) << "cards from " << top << " to " << bottom << " in " << describe(*field);
}

// A board that takes a good part of the screen with nothing drawn on it: one line each.
std::vector<std::string> emptyBoardFaults(const DrawList& list, std::string_view root) {
    std::vector<std::string> faults;
    const float screen = static_cast<float>(list.width) * static_cast<float>(list.height);
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& board = list.commands[i];
        if (!under(board, root) || !visible(board) || board.kind == DrawKind::Text || backdrop(board, list) ||
            board.dst.w * board.dst.h * 5 < screen)
            continue;
        bool holds = false;
        for (std::size_t j = i + 1; j < list.commands.size() && !holds; ++j)
            holds = visible(list.commands[j]) && inside(seenRect(list.commands[j]), board.dst);
        if (!holds) faults.push_back("an empty board: " + describe(board));
    }
    return faults;
}

// The normal dungeon's level screen shows the player's numbers, its strategy panel and its
// buttons; no board waits there for stages that never come.
TEST_F(ValuesShown, TheNormalLevelScreenHasNoEmptyBoard) {
    const std::string level = open(screens::kNormalLevel);
    ASSERT_FALSE(level.empty());
    ASSERT_FALSE(textsWith(client.recorder.last(), level + "/Token", "/").empty()) << "the stamina is shown";
    EXPECT_EQ(joined(emptyBoardFaults(client.recorder.last(), level)), "");
}

// A box highlight on a button: its four lights run round the button's edge and leave its face
// and name to be read, at every moment of their lap.
TEST_F(ValuesShown, ABoxHighlightRunsRoundTheButtonsEdgeOffItsFace) {
    com::varn::manager::SceneViewer* trial = openSettled(screens::kGeneralTrial);
    ASSERT_NE(trial, nullptr);
    platform::Node* button = trial->node().find("Stage/BtnGetFeat");
    ASSERT_NE(button, nullptr);
    client.manager->createHighLight(7, button, 1, 0, 0);
    const std::string path = button->path();
    for (int step = 0; step < 8; ++step) {
        client.app->advance(0.2);
        const DrawList& list = client.recorder.last();
        const DrawCommand* back = list.findByNode(path + "/Back");
        ASSERT_NE(back, nullptr);
        const Rect face = seenRect(*back);
        // The rim a light may take along the edge: a sixth of the button's height inwards.
        const float band = face.h / 6;
        const Rect inner{face.x + band, face.y + band, face.w - 2 * band, face.h - 2 * band};
        int lights = 0;
        for (const DrawCommand& c : list.commands) {
            if (!visible(c) || c.node.find("/HightLight") == std::string::npos || c.node.find("/Light") == std::string::npos)
                continue;
            ++lights;
            const Rect both = seenRect(c).intersect(inner);
            EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(c) << " over the face of " << describe(*back);
        }
        EXPECT_EQ(lights, 4);
    }
    com::varn::manager::SceneManager::closeHightLight(7);
}

// Boxes without art say what they stand for, in letters that can be read: the caption fits its
// box at 12 pixels or more (the renderer shrinks a caption to its box's width).
TEST_F(ValuesShown, PlaceholdersNameWhatTheyStandForReadably) {
    struct Case {
        int screen;
        const char* node;
        const char* caption;
    };
    const Case cases[] = {
        {screens::kTurntableViewScript, "/Pointer/Needle", "指针"},
        {screens::kTurntableAwardScript, "/Pointer/Needle", "指针"},
        {screens::kTouZiViewScript, "/Table/Die0/Face", "?"},  // no throw stands
        {screens::kExclusiveLevel, "/Anchor/Route1/Points/Point0/Stamp", "已通关"},
        {screens::kExclusiveLevel, "/Anchor/Route1/Points/Point1/Stamp", "已通关"},
        {screens::kMiJiView, "/Manuals/Entry3/Lock", "未解锁"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.node);
        const std::string root = k.screen == screens::kExclusiveLevel ? navigate(k.screen) : open(k.screen);
        ASSERT_FALSE(root.empty());
        const DrawCommand* box = client.recorder.last().findByNode(root + k.node);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->caption, k.caption) << describe(*box);
        std::size_t letters = 0;
        for (unsigned char ch : std::string_view(k.caption)) letters += (ch & 0xC0) != 0x80;
        EXPECT_GE((box->dst.w - 4) / static_cast<float>(letters), 12.0f) << describe(*box);
        if (k.screen == screens::kExclusiveLevel) {
            // A cleared level's stamp leaves its box, and the number on it, in sight.
            const std::string node = k.node;
            const DrawCommand* disc = client.recorder.last().findByNode(root + node.substr(0, node.rfind('/')) + "/Disc");
            ASSERT_NE(disc, nullptr);
            const Rect both = seenRect(*box).intersect(seenRect(*disc));
            EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(*box) << " covers " << describe(*disc);
        }
        client.manager->RemoveScene(k.screen);
        client.app->advance(0.5);
    }
    // The manuals mark the general's specialty on its tab and its potential's row.
    const std::string manuals = open(screens::kMiJiView);
    ASSERT_FALSE(manuals.empty());
    std::vector<const DrawCommand*> marks;
    for (const DrawCommand& c : client.recorder.last().commands)
        if (under(c, manuals) && visible(c) && c.kind == DrawKind::Placeholder && c.name == "10210" && c.caption == "专长")
            marks.push_back(&c);
    ASSERT_EQ(marks.size(), 2u) << "the tab's mark and the row's";
    for (const DrawCommand* mark : marks) EXPECT_GE((mark->dst.w - 4) / 2, 12.0f) << describe(*mark);
    // A manual's count says it counts the ones owned, beside it and clear of the manual's box.
    const auto& list = client.recorder.last();
    const DrawCommand* count = list.findByNode(manuals + "/Manuals/Entry1/Num");
    const DrawCommand* owned = list.findByNode(manuals + "/Manuals/Entry1/Num/Caption");
    const DrawCommand* box = list.findByNode(manuals + "/Manuals/Entry1/Back");
    ASSERT_NE(count, nullptr);
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(owned->name, "拥有");
    const Rect a = seenRect(*owned), b = seenRect(*count);
    EXPECT_TRUE(a.y < b.bottom() && b.y < a.bottom() && a.right() <= b.x + kTolerance) << describe(*owned) << " beside " << describe(*count);
    EXPECT_GE(b.y + kTolerance, seenRect(*box).bottom()) << describe(*count) << " below " << describe(*box);
}

// A cleared stage's stamp leaves the stage's number in sight.
TEST_F(ValuesShown, TheClearedStagesKeepTheirNumbersBesideTheirStamps) {
    const std::string root = navigate(screens::kExclusiveLevel);
    ASSERT_FALSE(root.empty());
    const auto& list = client.recorder.last();
    for (const char* point : {"/Point0", "/Point1"}) {
        SCOPED_TRACE(point);
        const std::string at = root + "/Anchor/Route1/Points" + point;
        const DrawCommand* stamp = list.findByNode(at + "/Stamp");
        const DrawCommand* number = list.findByNode(at + "/Num");
        ASSERT_NE(stamp, nullptr);
        ASSERT_NE(number, nullptr);
        const Rect both = seenRect(*number).intersect(seenRect(*stamp));
        EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(*number) << " under " << describe(*stamp);
    }
}

// The bloody battle: each checkpoint's count says it is the progress, and in a fight the enemies'
// figures name them and both sides' soldiers say what they are.
TEST_F(ValuesShown, TheBloodyBattleNamesItsProgressEnemiesAndSoldiers) {
    client.manager->GetTaskGuide(std::to_string(screens::kBloodyBattleMenu), false);  // as its function opens it
    settle();
    {
        const auto& list = client.recorder.last();
        const DrawCommand* count = list.findByNode("Manager/UI Root/Pve3Menu/Scroll/Grid/Checkpoint0/Progress");
        const DrawCommand* caption = list.findByNode("Manager/UI Root/Pve3Menu/Scroll/Grid/Checkpoint0/ProgressCaption");
        ASSERT_NE(count, nullptr);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(count->name, "2/3");
        EXPECT_EQ(caption->name, "进度");
        const Rect a = seenRect(*caption), b = seenRect(*count);
        EXPECT_TRUE(a.y < b.bottom() && b.y < a.bottom() && a.right() <= b.x + kTolerance)
            << describe(*caption) << " beside " << describe(*count);
    }
    ASSERT_EQ(client.app->tap("UI Root/Pve3Menu/Scroll/Grid/Checkpoint0"), "");
    settle();
    const auto& list = client.recorder.last();
    const std::string field = "Manager/UI Root/Pve3Fight/Offset/Field";
    bool named = false;
    int soldiers = 0;
    for (const DrawCommand& c : list.commands) {
        if (!under(c, field) || !visible(c) || c.kind != DrawKind::Placeholder) continue;
        named = named || (under(c, field + "/Enemies/Matrix/Grid/Group0") && c.caption == "黄巾刀兵");
        soldiers += c.node.size() > 8 && c.node.compare(c.node.size() - 8, 8, "/Soldier") == 0 && c.caption == "士兵";
    }
    EXPECT_TRUE(named) << "the first enemy's figure names him";
    EXPECT_GE(soldiers, 2) << "the player's and the enemy's soldiers";

    // A hit's number floats clear of the name on the figure it hits.
    platform::Node* root = client.app->scene().find("UI Root");
    ASSERT_NE(root, nullptr);
    platform::Node* figure = root->find("Pve3Fight/Offset/Field/Enemies/Matrix/Grid/Group0/Cells/Cell1/Figure");
    ASSERT_NE(figure, nullptr);
    auto* unit = figure->getComponent<com::varn::pve::bloody::Pve3FightGeneralItem>();
    ASSERT_NE(unit, nullptr);
    unit->setDamageHp(-100);
    for (double t : {0.05, 0.15, 0.3}) {
        SCOPED_TRACE(t);
        client.app->advance(t == 0.05 ? 0.05 : 0.1);
        const DrawCommand* number = nullptr;
        const DrawCommand* name = nullptr;
        for (const DrawCommand& c : client.recorder.last().commands) {
            if (!under(c, field + "/Enemies/Matrix/Grid/Group0/Cells/Cell1") || !visible(c)) continue;
            if (c.kind == DrawKind::Text && c.name == "-100") number = &c;
            if (c.kind == DrawKind::Placeholder && c.caption == "黄巾刀兵") name = &c;
        }
        ASSERT_NE(number, nullptr);
        ASSERT_NE(name, nullptr);
        // The caption's line: centred in its box, at most 18 high.
        const float line = std::min(18.0f, std::floor(name->dst.h * 0.5f));
        const Rect words{name->dst.x, name->dst.y + (name->dst.h - line) / 2, name->dst.w, line};
        const Rect both = seenRect(*number).intersect(words);
        EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(*number) << " over " << describe(*name);
    }
}

// The dice say what a throw is for and what a re-throw does.
TEST_F(ValuesShown, TheDiceSayWhatAThrowWinsAndWhatARethrowDoes) {
    const std::string root = open(screens::kTouZiViewScript);
    ASSERT_FALSE(root.empty());
    bool rules = false;
    for (const DrawCommand& c : client.recorder.last().commands)
        rules = rules || (under(c, root) && visible(c) && c.kind == DrawKind::Text && c.name.find("奖励") != std::string::npos &&
                          c.name.find("改命：") != std::string::npos);
    EXPECT_TRUE(rules);
}

}  // namespace
}  // namespace tk::test::layout
