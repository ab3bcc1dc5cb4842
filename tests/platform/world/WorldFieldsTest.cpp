// Materials and animation clips written in templates: what a model template gives its
// renderers and its animation, what a copy of it gets, and the errors of a bad entry.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/world/Animation.h"
#include "platform/world/Renderer3D.h"
#include "platform/world/WorldClasses.h"
#include "support/TestApp.h"

namespace {

using platform::Node;
using platform::world::Animation;
using platform::world::SkinnedMeshRenderer;
using platform::world::WrapMode;

class WorldFields : public ::testing::Test {
protected:
    tk::test::TestApp t;
    // Templates name component classes by string, so the registry is filled before any test body
    // places a figure.
    void SetUp() override { platform::world::registerWorldClasses(t.app().classes()); }
    // Takes the component objects as comma-separated JSON without the outer brackets. Each call
    // writes the same asset path, so a later call in one test replaces the template before
    // instantiating it. A failed placement gives null, with the reason in lastError().
    Node* place(const std::string& components) {
        t.writeAsset("templates/test/Figure.json", R"({"name": "Figure", "components": [)" + components + "]}");
        return t.templates().instantiate("test/Figure", nullptr);
    }
};

TEST_F(WorldFields, AFigureTemplateGivesNamedMaterialsAndItsClips) {
    // The raw string needs its own delimiter j: the material name ends in a parenthesis followed
    // by a quote, which would close a plain raw string.
    Node* n = place(R"j({"class": "SkinnedMeshRenderer", "fields": {"materials": [
                         {"name": "body (Instance)", "color": [1, 0, 0, 0.5]}, {}]}},
                       {"class": "Animation", "fields": {"playAutomatically": false, "clips": [
                         {"name": "1", "length": 1.2, "wrapMode": "Loop"}, {"name": "9", "length": 1.5}]}})j");
    ASSERT_NE(n, nullptr) << t.templates().lastError();
    auto* r = n->getComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(r->materials.size(), 2u);
    EXPECT_EQ(r->materials[0]->name(), "body (Instance)");
    EXPECT_FLOAT_EQ(r->materials[0]->color().a, 0.5f);
    // An empty entry still makes a material, so the list keeps one slot for each entry.
    EXPECT_EQ(r->materials[1]->name(), "");
    auto* anim = n->getComponent<Animation>();
    ASSERT_TRUE(anim->GetClip("1"));
    EXPECT_EQ(anim->GetClip("1")->wrapMode(), WrapMode::Loop);
    EXPECT_FLOAT_EQ(anim->GetClip("9")->length(), 1.5f);
    EXPECT_TRUE(anim->Play("9"));

    // A copy has materials of its own (tinting one figure leaves the other) and the same clips.
    Node* copy = t.templates().clone(*n, nullptr);
    ASSERT_NE(copy, nullptr);
    auto* cr = copy->getComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(cr->materials.size(), 2u);
    // Compares the pointers, not the contents: equal-looking materials must still be two objects.
    EXPECT_NE(cr->materials[0], r->materials[0]);
    cr->materials[0]->setFloat("_Gray", 1);
    EXPECT_FALSE(r->materials[0]->getFloat("_Gray"));
    // Clips are the opposite case: both figures hold the very same clip object.
    EXPECT_EQ(copy->getComponent<Animation>()->GetClip("1"), anim->GetClip("1"));
}

TEST_F(WorldFields, ABadEntryFailsThePlacementWithItsField) {
    struct Case {
        const char* component;
        // A fragment searched for in the error text, so the rest of the message may change freely.
        const char* error;
    } cases[] = {
        {R"({"class": "MeshRenderer", "fields": {"materials": ["body"]}})", "expected a material object"},
        {R"({"class": "MeshRenderer", "fields": {"materials": [{"color": "red"}]}})", "material color"},
        {R"({"class": "Animation", "fields": {"clips": [{"name": "1"}]}})", "clip length"},
        {R"({"class": "Animation", "fields": {"clips": [{"name": "1", "length": 1, "wrapMode": "Forever"}]}})",
         "clip wrapMode"},
    };
    // Each case breaks one entry. The last one does give a length, so it is the wrap mode that
    // fails and not the check seen in the case before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        platform::LogCapture logs;
        EXPECT_EQ(place(c.component), nullptr);
        EXPECT_NE(t.templates().lastError().find(c.error), std::string::npos) << t.templates().lastError();
    }
}

}  // namespace
