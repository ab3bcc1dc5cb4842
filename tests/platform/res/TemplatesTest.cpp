/*
 * Writes JSON templates and presets to the test's asset folder, places them with instantiate or
 * copies live nodes with clone, and inspects the resulting nodes and components. Holder has a
 * field of each kind a template can fill here and records its lifecycle calls, while Marker gives
 * references something to point at. The fixture registers both classes and collects the lifecycle
 * trace in a vector that Holder reaches through a global pointer. The tests cover value and
 * reference binding, the order of awake, enable and start, layers, errors, nested templates,
 * presets and cloning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/res/Templates.h"
#include "support/TestApp.h"

using platform::Color;
using platform::Component;
using platform::ComponentRef;
using platform::Layers;
using platform::Node;
using platform::NodeRef;
using platform::Vec3;
using tk::test::TestApp;

namespace {

// Components are created by the template code, which knows nothing of the fixture, so they reach
// its list through this pointer. It is null outside a TemplatesTest.
std::vector<std::string>* g_events = nullptr;  // lifecycle trace of the current test

// The target of component references. Its id tells which node a reference ended up on.
class Marker : public Component {
public:
    int id = 0;
};

// Covers plain values, vectors, colours, lists and both kinds of reference, alone and in lists.
// The default values matter as well: speed 1 and count 0 are what a template leaves when it does
// not name the field.
class Holder : public Component {
public:
    int count = 0;
    float speed = 1;
    bool flag = false;
    std::string title;
    Vec3 offset;
    Color tint;
    std::vector<int> ids;
    std::vector<Vec3> points;
    NodeRef target;
    ComponentRef<Marker> marker;
    std::vector<NodeRef> anchors;
    std::vector<ComponentRef<Marker>> markers;
    // Not registered as a field, so templates cannot set it. awake() writes it, which keeps the
    // state of the reference at that moment for the test to read later.
    bool targetBoundAtAwake = false;

protected:
    void awake() override {
        // Must be read here and not in the test body: by the time instantiate returns, the
        // reference would be bound in either order.
        targetBoundAtAwake = static_cast<bool>(target);
        if (g_events) g_events->push_back("awake " + node().name());
    }
    void onEnable() override {
        if (g_events) g_events->push_back("enable " + node().name());
    }
    void start() override {
        if (g_events) g_events->push_back("start " + node().name());
    }
};

// Deliberately left out of the fixture's registration, so that a clone meets a class it cannot
// copy.
class Unregistered : public Component {};

// A preset with its own reference, a child and two parameters.
const char* kFacePreset = R"({
  "components": [{"class": "Holder", "fields": {"count": 1, "title": "按钮", "target": {"node": "Face"}}}],
  "children": [{"name": "Face", "scale": [10, 10, 2], "components": [{"class": "Marker", "fields": {"id": 1}}]}],
  "params": {"label": "Face:Marker.id", "size": [":Holder.offset", "Face:scale"]}
})";

// Sets up the class registry and the trace before the test body runs. Presets and templates are
// written by the tests themselves, as each needs a different set.
struct TemplatesTest : ::testing::Test {
    // Declared before the app, so it is built first and destroyed last; components in the app
    // never outlive the list they write to.
    std::vector<std::string> events;
    TestApp t;

    TemplatesTest() {
        g_events = &events;
        // The strings are the keys that may appear under "fields" in the JSON, and the member's
        // type decides which JSON value fits. A key that is not listed here makes a placement
        // fail, as the error table below relies on.
        t.classes()
            .add<Holder>("Holder")
            .field("count", &Holder::count)
            .field("speed", &Holder::speed)
            .field("flag", &Holder::flag)
            .field("title", &Holder::title)
            .field("offset", &Holder::offset)
            .field("tint", &Holder::tint)
            .field("ids", &Holder::ids)
            .field("points", &Holder::points)
            .field("target", &Holder::target)
            .field("marker", &Holder::marker)
            .field("anchors", &Holder::anchors)
            .field("markers", &Holder::markers);
        t.classes().add<Marker>("Marker").field("id", &Marker::id);
    }
    // Runs before the members are destroyed, so nothing is recorded while the app shuts down.
    ~TemplatesTest() override { g_events = nullptr; }

    // Takes the path as templates refer to it, without the folder or extension. A second write to
    // the same path replaces the file.
    void write(const std::string& path, const std::string& json) { t.writeAsset("templates/" + path + ".json", json); }
};

// Reference paths start at the template's root, and the empty path is the root itself. A component
// reference gives just a node; the field's type picks the component on it, here a Marker. Arm is
// inactive and carries a disabled Holder, so several tests can check that both flags survive.
const char* kPanel = R"({
  "name": "Panel", "layer": "Default", "position": [1, 2, 3], "scale": [2, 2, 1],
  "components": [{"class": "Holder", "fields": {
      "count": 3, "speed": 2.5, "flag": true, "title": "标题", "offset": [1, 2, 3], "tint": "#ff000080",
      "ids": [4, 5], "points": [[0, 0, 0], [1, 1, 0]],
      "target": {"node": "Body/Arm"}, "marker": {"component": "Body"},
      "anchors": [{"node": ""}, {"node": "Body"}], "markers": [{"component": "Body"}, {"component": "Body/Arm"}]}}],
  "children": [
    {"name": "Body", "components": [{"class": "Marker", "fields": {"id": 7}}],
     "children": [{"name": "Arm", "active": false, "components": [{"class": "Marker", "fields": {"id": 8}},
                                                                   {"class": "Holder", "enabled": false}]}]}
  ]
})";

}  // namespace

TEST_F(TemplatesTest, BindsValuesAndReferencesBeforeAwake) {
    write("Prefabs/Panel", kPanel);
    Node* p = t.templates().instantiate("Prefabs/Panel", nullptr);
    ASSERT_NE(p, nullptr) << t.templates().lastError();
    auto* h = p->getComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->title, "标题");
    EXPECT_EQ(h->offset, (Vec3{1, 2, 3}));
    // The last two hex digits of the colour are its alpha: 80 is 128, so 128 / 255, about 0.502.
    // The small tolerance allows for float rounding.
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(h->tint.r, 1.0f);
    EXPECT_EQ(h->ids, (std::vector<int>{4, 5}));
    ASSERT_EQ(h->points.size(), 2u);
    // The root's component names nodes that are listed after it in the file, so references can be
    // bound only when the whole tree has been built.
    EXPECT_EQ(h->target.get(), p->find("Body/Arm"));
    EXPECT_EQ(h->marker->id, 7);
    ASSERT_EQ(h->anchors.size(), 2u);
    EXPECT_EQ(h->anchors[0].get(), p);
    // Arm is inactive, yet it is found and its Marker can be referenced; the active flag plays no
    // part in binding.
    EXPECT_EQ(h->markers[1]->id, 8);
    EXPECT_TRUE(h->targetBoundAtAwake);
    EXPECT_EQ(p->localPosition(), (Vec3{1, 2, 3}));
    EXPECT_FALSE(p->find("Body/Arm")->activeSelf());
    // The component's own switch is separate from its node's active flag above, so each needs its
    // own check.
    EXPECT_FALSE(p->find("Body/Arm")->getComponent<Holder>()->enabled());
}

TEST_F(TemplatesTest, PlacingReturnsAfterAwakeAndEnableBeforeStart) {
    write("Prefabs/Two", R"({"components": [{"class": "Holder"}],
        "children": [{"name": "Kid", "components": [{"class": "Holder"}]},
                     {"name": "Off", "active": false, "components": [{"class": "Holder"}]}]})");
    Node* n = t.templates().instantiate("Prefabs/Two", nullptr);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->name(), "Two") << "the root is named after the template by default";
    // A node wakes and is enabled before its child does either. "Off" is missing altogether: its
    // Holder exists but does not wake while the node is inactive.
    EXPECT_EQ(events, (std::vector<std::string>{"awake Two", "enable Two", "awake Kid", "enable Kid"}));
    // Emptied so that the next comparison shows just what the frame adds. Code that places a
    // template can therefore still change fields between instantiate and the first start().
    events.clear();
    t.step();
    EXPECT_EQ(events, (std::vector<std::string>{"start Two", "start Kid"}));
}

TEST_F(TemplatesTest, PlacementAndLayerRule) {
    write("Prefabs/Item", R"({"position": [5, 5, 5], "children": [{"name": "Icon", "layer": "Game"}]})");
    Node& uiParent = t.scene().createRoot("Dialog");
    // Any layer other than Default on the parent overrides the template's layers, so this parent
    // and the plain one below show both sides of the rule.
    uiParent.setLayer(Layers::nameToLayer("Dialog"));
    Node& plain = t.scene().createRoot("Plain");

    // Values given here replace the template's own, they are not added: the position becomes (1,
    // 0, 0), not (6, 5, 5).
    Node* a = t.templates().instantiate("Prefabs/Item", &uiParent,
                                        {.position = Vec3{1, 0, 0}, .eulerAngles = Vec3{0, 0, 90}, .scale = Vec3{3, 3, 3}});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), &uiParent);
    EXPECT_EQ(a->localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(a->localScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(a->layer(), Layers::nameToLayer("Dialog"));
    EXPECT_EQ(a->find("Icon")->layer(), Layers::nameToLayer("Dialog")) << "the whole copy takes the parent's layer";

    Node* b = t.templates().instantiate("Prefabs/Item", &plain);
    ASSERT_NE(b, nullptr);
    // Without placement values the template's position stands.
    EXPECT_EQ(b->localPosition(), (Vec3{5, 5, 5}));
    EXPECT_EQ(b->find("Icon")->layer(), Layers::nameToLayer("Game")) << "a Default parent keeps the template's layers";
}

TEST_F(TemplatesTest, FailuresNameTheTemplateAndTheField) {
    struct Case {
        const char* json;
        const char* mustMention;
    };
    // The misspelt keys "speeed", "positon" and "lable" are intended: an unknown key must stop the
    // placement instead of being ignored. Other rows give a known key a value of the wrong kind or
    // a reference that leads nowhere.
    const Case cases[] = {
        {R"({"components": [{"class": "Holder", "fields": {"target": {"node": "Nope"}}}]})", "Holder.target"},
        {R"({"components": [{"class": "Holder", "fields": {"marker": {"component": ""}}}]})", "Holder.marker"},
        {R"({"components": [{"class": "Holder", "fields": {"count": "three"}}]})", "Holder.count"},
        {R"({"components": [{"class": "Holder", "fields": {"speeed": 1}}]})", "Holder.speeed"},
        {R"({"components": [{"class": "Holder", "fields": {"target": "Body"}}]})", "Holder.target"},
        {R"({"children": [{"name": "K", "components": [{"class": "Nobody"}]}]})", "Nobody"},
        {R"({"layer": "Nowhere"})", "layer"},
        {R"({"positon": [0, 0, 0]})", "positon"},
        {R"({"scale": [1, 1]})", "scale"},
        {R"({"children": [{"name": "K", "template": "Prefabs/Nowhere"}]})", "Prefabs/Nowhere"},
        {R"({"children": [{"name": "K", "template": 5}]})", "template"},
        {R"({"template": "Prefabs/Panel"})", "template"},
        // A template that names itself ends at the nesting limit instead of recursing.
        {R"({"children": [{"name": "K", "template": "Broken/Case"}]})", "nest too deep"},
        {R"({"children": [{"name": "K", "preset": "Nope"}]})", "unknown preset \"Nope\""},
        {R"({"children": [{"name": "K", "preset": "Face", "lable": 1}]})", "\"lable\": unknown key (preset \"Face\" takes label, size)"},
        {R"({"children": [{"name": "K", "preset": "Face", "label": "one"}]})", "Marker.id"},
        {R"({"children": [{"name": "K", "preset": "Face", "components": [{"class": "Holder", "fields": {"speeed": 1}}]}]})", "Holder.speeed"},
        {R"({"children": [{"name": "K", "preset": "Face", "children": [{"name": "Face", "preset": "Face"}]}]})", "comes from the preset"},
        {R"({"children": [{"name": "K", "preset": "BadTarget", "x": 1}]})", "\"Nowhere:Marker.id\" names no node"},
        {R"({"children": [{"name": "K", "preset": "Loop"}]})", "nest too deep"},
        {R"({"children": [{"name": "K", "params": {"x": "Face:Marker.id"}}]})", "params"},
        {R"({"children": [{"name": "K", "preset": "BadParams"}]})", "has no ':'"},
    };
    // A node says "preset": "Face" and the file is found as Presets/Face. These four are used by
    // the rows above, so they must exist before the loop starts.
    write("Presets/Face", kFacePreset);
    write("Presets/BadTarget", R"({"params": {"x": "Nowhere:Marker.id"}})");
    // Names itself, the preset counterpart of the template that contains itself. Both must end
    // with an error and not with endless recursion.
    write("Presets/Loop", R"({"preset": "Loop"})");
    write("Presets/BadParams", R"({"params": {"x": "Face"}})");
    for (const auto& c : cases) {
        write("Broken/Case", c.json);
        // Opened anew for each row, so the logged message must come from this placement.
        platform::LogCapture capture;
        std::size_t roots = t.scene().roots().size();
        EXPECT_EQ(t.templates().instantiate("Broken/Case", nullptr), nullptr) << c.json;
        const std::string& e = t.templates().lastError();
        EXPECT_NE(e.find("Broken/Case"), std::string::npos) << e;
        EXPECT_NE(e.find(c.mustMention), std::string::npos) << e;
        EXPECT_TRUE(capture.contains(c.mustMention)) << "logged as an error";
        EXPECT_EQ(t.scene().roots().size(), roots) << "nothing is left placed";
    }
    // Several rows contain a valid Holder next to the mistake. That none of them woke shows that
    // errors are found before any awake() runs, so component code never sees a half-built tree.
    EXPECT_TRUE(events.empty()) << "no component of a failed placement woke";
    // A missing file takes the same way out as a broken one: null and a message with its name.
    EXPECT_EQ(t.templates().instantiate("Prefabs/Missing", nullptr), nullptr);
    EXPECT_NE(t.templates().lastError().find("Prefabs/Missing"), std::string::npos);
}

TEST_F(TemplatesTest, ChildCopiesANamedTemplateWithItsOwnReferences) {
    write("Prefabs/Panel", kPanel);
    // The inner copy's references ("Body/Arm") resolve inside the copy, the outer ones from the
    // outer root; the child keeps its own name, place and active flag.
    write("Prefabs/Outer", R"({"components": [{"class": "Holder", "fields": {"target": {"node": "Slot/Body"}}}],
        "children": [{"name": "Slot", "template": "Prefabs/Panel", "position": [9, 0, 0], "active": false,
                      "children": [{"name": "Extra", "components": [{"class": "Marker", "fields": {"id": 3}}]}]}]})");
    Node* outer = t.templates().instantiate("Prefabs/Outer", nullptr);
    ASSERT_NE(outer, nullptr) << t.templates().lastError();
    Node* slot = outer->find("Slot");
    ASSERT_NE(slot, nullptr);
    // The outer template may point into the nested copy by going through the child's name, so
    // "Slot/Body" works once the copy is in place.
    EXPECT_EQ(outer->getComponent<Holder>()->target.get(), outer->find("Slot/Body"));
    auto* inner = slot->getComponent<Holder>();
    ASSERT_NE(inner, nullptr);
    // Panel wrote this as "Body/Arm". Looked up from the outer root it would find nothing, since
    // Outer has no child called Body; it has to start at Slot, the root of the copy.
    EXPECT_EQ(inner->target.get(), slot->find("Body/Arm"));
    EXPECT_EQ(inner->count, 3);
    // The child's position replaces Panel's own (1, 2, 3).
    EXPECT_EQ(slot->localPosition(), (Vec3{9, 0, 0}));
    EXPECT_FALSE(slot->activeSelf());
    // Children listed on the child node join those of the template, they do not replace them: Body
    // was found above.
    ASSERT_NE(slot->find("Extra"), nullptr);
    EXPECT_EQ(slot->find("Extra")->getComponent<Marker>()->id, 3);
}

TEST_F(TemplatesTest, PresetNodesMergeParametersAndOverridesIntoThePreset) {
    write("Presets/Face", kFacePreset);
    // A preset may stand on another and takes its parameters too.
    write("Presets/Titled", R"({"preset": "Face", "params": {"title": ":Holder.title"}})");
    // Five siblings that go through the rules: Ok mixes parameters with overrides, Mine sets the
    // same value both ways, Plain sets nothing, Deep uses a preset built on a preset, and Other is
    // the target of a reference.
    write("Prefabs/Screen", R"({"children": [
        {"name": "Ok", "preset": "Face", "label": 5, "size": [3, 4], "position": [1, 2, 3],
         "components": [{"class": "Holder", "fields": {"count": 9, "anchors": [{"node": "Other"}]}}, {"class": "Marker"}],
         "children": [{"name": "Extra"}]},
        {"name": "Mine", "preset": "Face", "label": 5,
         "children": [{"name": "Face", "scale": [7, 7, 1], "components": [{"class": "Marker", "fields": {"id": 6}}]}]},
        {"name": "Plain", "preset": "Face"},
        {"name": "Deep", "preset": "Titled", "label": 4, "title": "标题"},
        {"name": "Other"}]})");
    Node* screen = t.templates().instantiate("Prefabs/Screen", nullptr);
    ASSERT_NE(screen, nullptr) << t.templates().lastError();
    Node* ok = screen->find("Ok");
    ASSERT_NE(ok, nullptr);
    ASSERT_EQ(ok->getComponents<Holder>().size(), 1u) << "the override merged into the preset's component";
    auto* h = ok->getComponent<Holder>();
    EXPECT_EQ(h->count, 9);
    EXPECT_EQ(h->title, "按钮") << "fields the node does not name keep the preset's values";
    // One component now holds references from two places. This one was written in the preset and
    // starts at Ok; the anchor below was written in Screen and starts at Screen's root.
    EXPECT_EQ(h->target.get(), ok->find("Face")) << "the preset's references resolve inside it";
    ASSERT_EQ(h->anchors.size(), 1u);
    EXPECT_EQ(h->anchors[0].get(), screen->find("Other")) << "the node's references resolve from its template";
    // "size" feeds both ":Holder.offset", where the empty part before the colon means the preset's
    // root, and "Face:scale". Two numbers leave z alone, so (3, 4) gives (3, 4, 0) over the
    // offset's default and (3, 4, 2) over the preset's scale.
    EXPECT_EQ(h->offset, (Vec3{3, 4, 0})) << "one parameter, two targets";
    EXPECT_EQ(ok->find("Face")->localScale(), (Vec3{3, 4, 2})) << "two numbers keep the preset's z";
    // The preset's 1 was replaced through "label", whose target is the Marker on Face.
    EXPECT_EQ(ok->find("Face")->getComponent<Marker>()->id, 5);
    EXPECT_EQ(ok->localPosition(), (Vec3{1, 2, 3}));
    EXPECT_NE(ok->getComponent<Marker>(), nullptr) << "a class the preset lacks is added";
    EXPECT_NE(ok->find("Extra"), nullptr);
    EXPECT_EQ(ok->children().size(), 2u) << "Face merged, Extra added";

    Node* mine = screen->find("Mine");
    // Both label 5 and the explicit id 6 aim at the same field. The result of 6 fixes the order:
    // preset first, then parameters, then the node's own keys.
    EXPECT_EQ(mine->find("Face")->getComponent<Marker>()->id, 6) << "the node's own keys win over parameters";
    EXPECT_EQ(mine->find("Face")->localScale(), (Vec3{7, 7, 1}));
    Node* plain = screen->find("Plain");
    // Without parameters the preset's own values remain. It also shows that the siblings placed
    // before it did not change the shared preset.
    EXPECT_EQ(plain->find("Face")->getComponent<Marker>()->id, 1);
    Node* deep = screen->find("Deep");
    EXPECT_EQ(deep->getComponent<Holder>()->title, "标题");
    // "label" is declared by Face and not by Titled, so it had to pass through the outer preset to
    // reach its target.
    EXPECT_EQ(deep->find("Face")->getComponent<Marker>()->id, 4);
}

TEST_F(TemplatesTest, CloneCopiesFieldsAndRemapsInnerReferences) {
    write("Prefabs/Panel", kPanel);
    Node* src = t.templates().instantiate("Prefabs/Panel", nullptr);
    ASSERT_NE(src, nullptr);
    Node& outside = t.scene().createRoot("Outside");
    // Added to the live node after placement, as the third anchor after the two from the template.
    // A clone copies the current state, so it must carry this one too.
    src->getComponent<Holder>()->anchors.push_back(outside.ref());

    // The new parent lies inside the source. A clone that attached its copy first and then walked
    // the source's children would meet its own copy and go on without end.
    Node* copy = t.templates().clone(*src, src->find("Body"), {.position = Vec3{9, 9, 9}});
    ASSERT_NE(copy, nullptr) << t.templates().lastError();
    copy->setName("general - 1");
    EXPECT_EQ(copy->parent(), src->find("Body")) << "a parent inside the source is fine";
    EXPECT_EQ(copy->localPosition(), (Vec3{9, 9, 9}));
    auto* h = copy->getComponent<Holder>();
    EXPECT_EQ(h->count, 3);
    // A plain copy of the field would still point into the source. The reference has to be moved
    // to the node at the same place in the copy.
    EXPECT_EQ(h->target.get(), copy->find("Body/Arm")) << "references into the subtree point at the copies";
    EXPECT_EQ(h->marker.get(), copy->find("Body")->getComponent<Marker>());
    // Index 2 is the anchor added above. Its node has no counterpart in the copy, so the original
    // is kept.
    EXPECT_EQ(h->anchors[2].get(), &outside) << "references outside stay";
    EXPECT_EQ(copy->find("Body/Arm")->getComponent<Marker>()->id, 8);
    EXPECT_FALSE(copy->find("Body/Arm")->activeSelf());
    EXPECT_FALSE(copy->find("Body/Arm")->getComponent<Holder>()->enabled());
    EXPECT_EQ(src->find("Body")->find("Body"), nullptr) << "the source was not copied into itself twice";

    // A single component whose class is not registered makes the whole clone fail with null,
    // rather than give a copy that silently lacks it.
    src->addComponent<Unregistered>();
    EXPECT_EQ(t.templates().clone(*src, nullptr), nullptr);
    EXPECT_NE(t.templates().lastError().find("not registered"), std::string::npos);
}
