/*
 * Places small JSON templates whose child entries carry a "repeat" and checks the nodes that come
 * out: their names, order, positions, field values and references. Most tests use the RepeatsTest
 * fixture, which writes one template file, instantiates it and reads the result back through a Tag
 * component on the copies. One table runs through malformed repeats and expects the placement to
 * fail with a message that names the spot. The last test skips the scene and calls isRepeat and
 * expandRepeat directly on the JSON of the built-in templates.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/res/Repeats.h"
#include "platform/res/Templates.h"
#include "support/TestApp.h"

using platform::Component;
using platform::Node;
using platform::NodeRef;
using platform::Vec3;
using tk::test::TestApp;

namespace {

// A readout for expansion: its three fields take a number, a text and a node reference, so a test
// can see how a placeholder arrives in each kind of field.
class Tag : public Component {
public:
    // Filled from "{id}" in JSON, which is a string there. It binds to an int because a
    // placeholder that is the entire text is replaced by the value itself, not by its printed
    // form.
    int id = 0;
    std::string text;
    NodeRef target;
};

// GoogleTest builds a new fixture, and so a new TestApp, for each test. Neither the scene nor the
// template file written by one test reaches the next.
struct RepeatsTest : ::testing::Test {
    TestApp t;

    // Registration has to come before the first placement, since templates find the class by the
    // string "Tag" and its members by these field names.
    RepeatsTest() {
        t.classes().add<Tag>("Tag").field("id", &Tag::id).field("text", &Tag::text).field("target", &Tag::target);
    }

    // Writes the JSON under templates/ and places it as a new root, because the parent is null. A
    // failed placement is recorded with the template error but still returns null, so callers must
    // stop with ASSERT_NE before they use the node.
    Node* place(const std::string& json) {
        t.writeAsset("templates/Prefabs/Case.json", json);
        Node* n = t.templates().instantiate("Prefabs/Case", nullptr);
        EXPECT_NE(n, nullptr) << t.templates().lastError();
        return n;
    }

    // Direct children only, in child order, so comparing with a list checks order and count
    // together.
    static std::vector<std::string> names(const Node& n) {
        std::vector<std::string> out;
        for (const Node* k : n.children()) out.push_back(k->name());
        return out;
    }
};

}  // namespace

TEST_F(RepeatsTest, CopiesTakeTheirIndexPlaceAndValues) {
    // A grid of two columns; "{x}" is no name of this repeat and stays as written.
    Node* root = place(R"({"children": [
        {"name": "Day{i}", "repeat": {"count": 5, "from": 1, "step": [10, 0], "wrap": 2, "wrapStep": [0, -20],
                                      "values": {"gift": ["木材", "b", "c", "d", "e"], "id": [5, 6, 7, 8, 9]}},
         "position": [1, 2, 3],
         "components": [{"class": "Tag", "fields": {"id": "{id}", "text": "{i}: {gift} {x}", "target": {"node": "Day{i}/Label"}}}],
         "children": [{"name": "Label"}]},
        {"name": "After"}]})");
    // Names count from 1 because of "from", while positions and value lists go by the copy's place
    // in the row, starting at 0. The loop below therefore looks up "Day" plus k + 1 but compares
    // with places[k] and 5 + k.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"Day1", "Day2", "Day3", "Day4", "Day5", "After"}));
    // The node's own (1, 2, 3) plus step times column plus wrapStep times row, with two columns.
    // For k = 3 the column is 1 and the row is 1, giving (1 + 10, 2 - 20, 3) = (11, -18, 3); for k
    // = 4 they are 0 and 2, giving (1, -38, 3).
    const Vec3 places[] = {{1, 2, 3}, {11, 2, 3}, {1, -18, 3}, {11, -18, 3}, {1, -38, 3}};
    for (int k = 0; k < 5; ++k) {
        Node* day = root->find("Day" + std::to_string(k + 1));
        EXPECT_EQ(day->localPosition(), places[k]) << day->name();
        auto* tag = day->getComponent<Tag>();
        EXPECT_EQ(tag->id, 5 + k) << "a value alone in a text keeps its kind";
        // The path "Day{i}/Label" is filled in for each copy as well. Without that, the reference
        // would look for a node literally called "Day{i}" and the placement would fail.
        EXPECT_EQ(tag->target.get(), day->find("Label")) << "references name the copy";
    }
    EXPECT_EQ(root->find("Day1")->getComponent<Tag>()->text, "1: 木材 {x}");
    // Day3 is the third copy, so it takes the third gift, "c". Reading the list by the printed
    // index 3 would give "d".
    EXPECT_EQ(root->find("Day3")->getComponent<Tag>()->text, "3: c {x}");
}

TEST_F(RepeatsTest, PositionListsAndGroupsKeepTheOrderOfTheirNodes) {
    Node* root = place(R"({"children": [
        {"name": "P{i}", "repeat": {"positions": [[1, 1], [2, 2, 2]]}, "position": [0, 0, 5]},
        {"repeat": {"count": 2, "step": [0, 10], "overrides": {"1": [{"name": "B{i}", "active": false}]}},
         "nodes": [{"name": "A{i}", "position": [1, 0, 0]}, {"name": "B{i}"}]}]})");
    ASSERT_NE(root, nullptr);
    // The first repeat has no count, so its two positions decide how many copies there are. The
    // group is copied as a whole: A0 and B0 come before A1 and B1, not both A nodes first.
    EXPECT_EQ(names(*root), (std::vector<std::string>{"P0", "P1", "A0", "B0", "A1", "B1"}));
    EXPECT_EQ(root->find("P0")->localPosition(), (Vec3{1, 1, 5})) << "two numbers keep z";
    // The node's own (0, 0, 5) plus (2, 2, 2) gives z = 7. P0 above has a two-number entry, which
    // leaves its z at 5.
    EXPECT_EQ(root->find("P1")->localPosition(), (Vec3{2, 2, 7})) << "positions add to the node's own";
    EXPECT_EQ(root->find("A1")->localPosition(), (Vec3{1, 10, 0}));
    // B{i} has no position of its own, so its second copy is just one step from zero. A1 keeps its
    // own x of 1 and gets the same step of 10 in y.
    EXPECT_EQ(root->find("B1")->localPosition(), (Vec3{0, 10, 0})) << "every node of the group moves alike";
    EXPECT_TRUE(root->find("B0")->activeSelf());
    // The override of a group is a list, and its entry finds its node by the name as written,
    // "B{i}", before the index is filled in. A1 has no entry and is left as it was.
    EXPECT_FALSE(root->find("B1")->activeSelf()) << "a group's override names its node";
}

TEST_F(RepeatsTest, AnOverrideMergesIntoItsCopyLikeANodeIntoItsPreset) {
    Node* root = place(R"({"children": [
        {"name": "Row{i}", "repeat": {"count": 3, "overrides": {"1": {
            "active": false,
            "components": [{"class": "Tag", "fields": {"text": "second"}}],
            "children": [{"name": "Icon", "components": [{"class": "Tag", "fields": {"id": 9}}]}, {"name": "Extra"}]}}},
         "components": [{"class": "Tag", "fields": {"id": 1, "text": "row {i}"}}],
         "children": [{"name": "Icon", "components": [{"class": "Tag", "fields": {"id": 2}}]}]}]})");
    ASSERT_NE(root, nullptr);
    Node* row = root->find("Row1");
    EXPECT_FALSE(row->activeSelf());
    // The override and the copy both list a Tag. Components are matched by class, so the two
    // become one; adding instead of merging would leave two Tags here.
    ASSERT_EQ(row->getComponents<Tag>().size(), 1u) << "the override's component merged into the copy's";
    EXPECT_EQ(row->getComponent<Tag>()->id, 1) << "fields the override does not name stay";
    EXPECT_EQ(row->getComponent<Tag>()->text, "second");
    // Merging goes down the tree by child name: the override's Icon meets the copy's Icon and its
    // 9 replaces the 2.
    EXPECT_EQ(row->find("Icon")->getComponent<Tag>()->id, 9);
    // A child that matches by name keeps its place, and one with a new name goes to the end.
    EXPECT_EQ(names(*row), (std::vector<std::string>{"Icon", "Extra"}));
    // The override for copy 1 must not leak into its neighbours, so both sides of it are checked,
    // including that Extra was not added to them.
    for (const char* other : {"Row0", "Row2"}) {
        EXPECT_TRUE(root->find(other)->activeSelf());
        EXPECT_EQ(root->find(other)->find("Icon")->getComponent<Tag>()->id, 2);
        EXPECT_EQ(root->find(other)->find("Extra"), nullptr);
    }
    EXPECT_EQ(root->find("Row2")->getComponent<Tag>()->text, "row 2");
}

TEST_F(RepeatsTest, NestedRepeatsSeeTheOuterNamesExceptTheirOwn) {
    // The inner repeats use "i" too: in them it is their own index. The outer repeat hands each
    // line its list of units, and its override reaches one inner copy.
    Node* root = place(R"({"children": [
        {"name": "Line{l}", "repeat": {"count": 2, "index": "l", "step": [0, -10],
                                       "values": {"units": [["a", "b"], ["c", "d"]]},
                                       "overrides": {"1": {"children": [{"name": "Squad{i}", "repeat": {"overrides": {"0": {"active": false}}}}]}}},
         "children": [{"name": "Squad{i}", "repeat": {"count": 2, "values": {"unit": "{units}"}},
                       "components": [{"class": "Tag", "fields": {"text": "{l}.{i} {unit}", "target": {"node": "Line{l}/Squad{i}/s1"}}}],
                       "children": [{"name": "s{i}", "repeat": {"count": 2}}]}]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"Line0", "Line1"}));
    EXPECT_EQ(root->find("Line1")->localPosition(), (Vec3{0, -10, 0}));
    Node* squad = root->find("Line1/Squad1");
    ASSERT_NE(squad, nullptr);
    // "{units}" standing alone hands over a whole list, so Line1 passes ["c", "d"] to its inner
    // repeat, and copy 1 of that takes "d". The "l" comes from the outer repeat and the "i" from
    // the inner one.
    EXPECT_EQ(squad->getComponent<Tag>()->text, "1.1 d");
    // The target path mixes both indexes and ends in "s1", a copy made by a third repeat. It can
    // resolve only once every level has been expanded.
    EXPECT_EQ(squad->getComponent<Tag>()->target.get(), squad->find("s1"));
    EXPECT_EQ(root->find("Line0/Squad1")->getComponent<Tag>()->text, "0.1 b");
    EXPECT_EQ(names(*root->find("Line0/Squad1")), (std::vector<std::string>{"s0", "s1"}));
    EXPECT_FALSE(root->find("Line1/Squad0")->activeSelf());
    EXPECT_TRUE(root->find("Line0/Squad0")->activeSelf());
}

// Each row gives one entry for a "children" list and a piece of text the error must contain. The
// piece is a substring, so the wording around it may change without breaking the row.
TEST_F(RepeatsTest, MistakesFailThePlacementAndNameTheRepeat) {
    struct Case {
        const char* children;
        const char* mustMention;
    };
    // Several rows sit right at a limit: 0 and 1001 lie just outside the allowed 1 to 1000, and
    // override "2" is one past the last of two copies. "01" shows that a key has to match the
    // index as text, not merely as a number.
    const Case cases[] = {
        {R"({"name": "R{i}", "repeat": {"count": 0}})", "node \"Case/R{i}\": field \"repeat\": count"},
        {R"({"name": "R{i}", "repeat": {"count": 1001}})", "count: expected a whole number from 1 to 1000"},
        {R"({"name": "R{i}", "repeat": {"count": "3"}})", "count"},
        {R"({"name": "R{i}", "repeat": {}})", "count: missing"},
        {R"({"name": "R{i}", "repeat": 3})", "repeat\": expected an object"},
        {R"({"name": "R", "repeat": {"count": 2}})", "a name with \"{i}\""},
        {R"({"name": "R{j}", "repeat": {"count": 2}})", "a name with \"{i}\""},
        {R"({"name": "R{i}", "repeat": {"count": 2, "index": "2x"}})", "index"},
        {R"({"name": "R{i}", "repeat": {"count": 3, "positions": [[0, 0], [1, 1]]}})", "positions: 2 for 3 copies"},
        {R"({"name": "R{i}", "repeat": {"positions": [[0, 0], [1]]}})", "positions: item 1"},
        {R"({"name": "R{i}", "repeat": {"count": 2, "step": [1, 0], "positions": [[0, 0], [1, 1]]}})", "not both"},
        {R"({"name": "R{i}", "repeat": {"count": 2, "step": [1]}})", "step: expected 2 or 3 numbers"},
        {R"({"name": "R{i}", "repeat": {"count": 2, "step": [1, 0]}, "position": [1, 0]})", "position: expected 3 numbers"},
        {R"({"name": "R{i}", "repeat": {"count": 4, "step": [1, 0], "wrap": 2}})", "wrap and wrapStep go together"},
        {R"({"name": "R{i}", "repeat": {"count": 2, "steps": [1, 0]}})", "unknown key \"steps\""},
        {R"({"name": "R{i}", "repeat": {"count": 2, "overrides": {"2": {}}}})", "\"2\" names no copy"},
        {R"({"name": "R{i}", "repeat": {"count": 2, "overrides": {"01": {}}}})", "\"01\" names no copy"},
        {R"({"name": "R{i}", "repeat": {"count": 2, "overrides": {"1": []}}})", "expected an object"},
        {R"({"name": "R{i}", "repeat": {"count": 2, "values": {"v": [1]}}})", "\"v\": expected a list of 2 values"},
        {R"({"name": "R{i}", "repeat": {"count": 2, "values": {"i": [1, 2]}}})", "\"i\" is no name for a value"},
        {R"({"name": "G", "repeat": {"count": 2}, "nodes": [{"name": "A{i}"}]})", "a repeated group has only"},
        // A mistake in a copy names the copy.
        {R"({"name": "R{i}", "repeat": {"count": 2, "overrides": {"1": {"layer": "Nowhere"}}}})", "node \"Case/R1\": field \"layer\""},
        {R"({"name": "R{i}", "repeat": {"count": 2, "values": {"v": [1, "x"]}},
             "components": [{"class": "Tag", "fields": {"id": "{v}"}}]})", "node \"Case/R1\": field \"Tag.id\""},
        // Nested repeats multiply; one placement makes at most 20000 copies.
        {R"({"name": "A{i}", "repeat": {"count": 200}, "children": [{"name": "B{i}", "repeat": {"count": 200}}]})",
         "more than 20000 repeated copies"},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so a message logged for an earlier row cannot satisfy this
        // one.
        platform::LogCapture capture;
        // Every round writes to the same path, so the checks below hold only if the next placement
        // sees the new content.
        t.writeAsset("templates/Broken/Case.json", std::string(R"({"children": [)") + c.children + "]}");
        // Counted before the attempt, as a placement without a parent would add a root. An equal
        // count afterwards shows that the failed copy was taken out or never put in.
        const std::size_t roots = t.scene().roots().size();
        EXPECT_EQ(t.templates().instantiate("Broken/Case", nullptr), nullptr) << c.children;
        const std::string& e = t.templates().lastError();
        EXPECT_NE(e.find("template \"Broken/Case\""), std::string::npos) << e;
        EXPECT_NE(e.find(c.mustMention), std::string::npos) << e;
        EXPECT_TRUE(capture.contains(c.mustMention)) << "logged as an error";
        EXPECT_EQ(t.scene().roots().size(), roots) << "nothing is left placed";
    }
    // Here the repeat sits on the template's root, where there is no list to hold several copies.
    // The table cannot express this, as it wraps its rows in a "children" list.
    t.writeAsset("templates/Broken/Root.json", R"({"repeat": {"count": 2}, "name": "R{i}"})");
    EXPECT_EQ(t.templates().instantiate("Broken/Root", nullptr), nullptr);
    EXPECT_NE(t.templates().lastError().find("only an entry of a \"children\" list repeats"), std::string::npos)
        << t.templates().lastError();
}

TEST(RepeatsBuiltInTest, EveryRepeatOfTheBuiltInTemplatesExpands) {
    // A template's repeats expand only when it is placed; a mistake in one would wait for its screen.
    int repeats = 0;
    // A std::function rather than auto, because the lambda calls itself by name. It captures by
    // reference, so errors add up in the one repeats counter.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                             const std::string& where) {
        // The tests run left to right and must stay in this order: reading a missing key of a
        // const json object with [] is undefined, so contains has to come first.
        if (!node.is_object() || !node.contains("children") || !node["children"].is_array()) return;
        for (const nlohmann::json& entry : node["children"]) {
            std::vector<nlohmann::json> copies;
            if (platform::res::isRepeat(entry)) {
                ++repeats;
                // The returned text is the error, empty on success, and the copies arrive in the
                // second argument.
                const std::string e = platform::res::expandRepeat(entry, copies);
                EXPECT_EQ(e, "") << where << ": " << platform::res::repeatName(entry);
            } else {
                copies.push_back(entry);
            }
            // Goes on into the copies, not the entry as written, so a nested repeat is expanded
            // with the outer values already filled in, as in "{units}" above. Plain entries pass
            // through as a single copy.
            for (const nlohmann::json& c : copies) walk(c, where);
        }
    };
    for (const auto& f : std::filesystem::recursive_directory_iterator(TestApp::builtInAssets() / "templates")) {
        if (f.path().extension() != ".json") continue;
        std::ifstream in(f.path());
        // With exceptions switched off, broken JSON gives a discarded value, which the next line
        // turns into a failure that names the file.
        const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(root.is_discarded()) << f.path();
        walk(root, f.path().string());
    }
    // Without this the test would pass on a folder that holds no repeats at all.
    EXPECT_GT(repeats, 0) << "the built-in templates were found";
}
