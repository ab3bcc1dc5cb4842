/*
 * Checks what happens to node trees copied from templates or from live nodes: their lightmaps
 * reach the scene, their renderers get the right indices, and their placement, layer and component
 * lookups come out as asked. Templates are written as JSON assets, instantiated through the app,
 * then read back through the scene and the renderers. Creation of components by class name is
 * covered last, with log lines counted to show that each refusal is reported. The class
 * registrations in the fixture must come before any template is instantiated.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "platform/world/Particles.h"
#include "platform/world/Renderer3D.h"
#include "platform/world/WorldClasses.h"
#include "startup/PrefabLightmapData.h"
#include "startup/StartupClasses.h"
#include "startup/TavInstantiateUtils.h"
#include "support/TestApp.h"

using com::oru::utils::TavInstantiateUtils;
using platform::Node;
using platform::Vec3;
using platform::world::MeshRenderer;

namespace {

class TemplateCopiesTest : public ::testing::Test {
protected:
    tk::test::TestApp t;

    void SetUp() override {
        // Both sets are needed: the mesh and particle renderers come from the world classes,
        // PrefabLightmapData from the startup classes.
        platform::world::registerWorldClasses(t.classes());
        com::oru::manager::registerStartupClasses(t.classes());
        t.writeAsset("Lightmaps/Field-0.png", "png0");
        t.writeAsset("Lightmaps/Field-1.png", "png1");
    }

    // A field whose ground and tree carry lightmap entries.
    void writeField(const std::string& name, const std::string& infos, const std::string& maps) {
        // Both lists are pasted in as raw JSON, so callers pass complete arrays. Renderer entries
        // refer to the children by name, which is why Ground and Tree are fixed here.
        t.writeAsset("templates/Prefabs/test/" + name + ".json", R"({
          "components": [{"class": "PrefabLightmapData", "fields": {
              "m_Lightmaps": )" + maps + R"(, "m_RendererInfo": )" + infos + R"(}}],
          "children": [{"name": "Ground", "components": [{"class": "MeshRenderer"}]},
                       {"name": "Tree", "components": [{"class": "MeshRenderer"}]}]})");
    }
    MeshRenderer* renderer(Node* root, const char* child) {
        // The child must exist, since the result of the search is used without a check.
        return root->findChild(child)->getComponent<MeshRenderer>();
    }
};

TEST_F(TemplateCopiesTest, ACopyInstallsItsLightmaps) {
    // The indices run against the order of the children, Ground on 1 and Tree on 0, so a mix-up of
    // entry order and lightmap index would show.
    writeField("Field",
               R"([{"renderer": {"component": "Ground"}, "lightmapIndex": 1, "lightmapOffsetScale": [0.5, 0.5, 0, 0.5]},
                   {"renderer": {"component": "Tree"}, "lightmapIndex": 0, "lightmapOffsetScale": [0.25, 0.25, 0.75, 0]}])",
               R"(["Lightmaps/Field-0", "Lightmaps/Field-1"])");
    Node* field = t.templates().instantiate("Prefabs/test/Field", nullptr);
    ASSERT_NE(field, nullptr);
    const auto& set = t.scene().lightmaps();
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].lightmapColor->path(), "Lightmaps/Field-0");
    EXPECT_EQ(set[1].lightmapColor->path(), "Lightmaps/Field-1");
    EXPECT_EQ(renderer(field, "Ground")->lightmapIndex, 1);
    EXPECT_EQ(renderer(field, "Ground")->lightmapScaleOffset, (std::array<float, 4>{0.5f, 0.5f, 0, 0.5f}));
    EXPECT_EQ(renderer(field, "Tree")->lightmapIndex, 0);

    // A copy of the live field points at its own renderers and installs the set again.
    t.scene().setLightmaps({});
    Node* copy = TavInstantiateUtils::Instantiate(t.scene().createRoot("Stage"), *field);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(t.scene().lightmaps().size(), 2u);
    // The entries in the copied component must refer to the copy's children. Were they still tied
    // to the source, these renderers would not have received their values.
    EXPECT_EQ(renderer(copy, "Ground")->lightmapIndex, 1);
    EXPECT_EQ(renderer(copy, "Tree")->lightmapScaleOffset, (std::array<float, 4>{0.25f, 0.25f, 0.75f, 0}));

    // The timed install waits for the end of the frame.
    t.scene().setLightmaps({});
    auto& data = *field->getComponent<PrefabLightmapData>();
    // Starting the routine installs nothing yet; the set is still empty until the step below
    // finishes a frame.
    data.startRoutine(data.apply());
    EXPECT_TRUE(t.scene().lightmaps().empty());
    t.step();
    EXPECT_EQ(t.scene().lightmaps().size(), 2u);
}

TEST_F(TemplateCopiesTest, LightmapEdgesLeaveTheSceneSound) {
    // No renderer entries: the scene's lightmaps stay as they were.
    writeField("Bare", "[]", R"(["Lightmaps/Field-0"])");
    // Three blank entries differ in number from the single map of the template, so a size of 3
    // proves that the set was not replaced.
    t.scene().setLightmaps({{}, {}, {}});
    ASSERT_NE(t.templates().instantiate("Prefabs/test/Bare", nullptr), nullptr);
    EXPECT_EQ(t.scene().lightmaps().size(), 3u);

    // Entries past the set, a missing texture and an index at the top of the range: installed
    // as given, and looking them up finds nothing.
    writeField("Wide",
               R"([{"renderer": {"component": "Ground"}, "lightmapIndex": 5},
                   {"renderer": {"component": "Tree"}, "lightmapIndex": 2147483647}])",
               R"(["Lightmaps/Missing"])");
    Node* wide = t.templates().instantiate("Prefabs/test/Wide", nullptr);
    ASSERT_NE(wide, nullptr);
    // The missing texture still takes its slot, which keeps the later indices of a set in place:
    // one entry, with a null texture.
    ASSERT_EQ(t.scene().lightmaps().size(), 1u);
    EXPECT_EQ(t.scene().lightmaps()[0].lightmapColor, nullptr);
    EXPECT_EQ(renderer(wide, "Ground")->lightmapIndex, 5);
    // Index 5 in a set of one is out of range, as is -1, and both give null instead of reading
    // past the set.
    EXPECT_EQ(t.scene().lightmap(renderer(wide, "Ground")->lightmapIndex), nullptr);
    EXPECT_EQ(t.scene().lightmap(-1), nullptr);

    // An offset is added without overflow; a renderer that is gone is passed over.
    auto& data = *wide->getComponent<PrefabLightmapData>();
    // Ground goes from 5 to 5 + 3 = 8. Tree is already at 2147483647, the largest 32-bit signed
    // value, and stays there instead of wrapping to a negative index.
    PrefabLightmapData::ApplyRendererInfo(data.m_RendererInfo, 3);
    EXPECT_EQ(renderer(wide, "Ground")->lightmapIndex, 8);
    EXPECT_EQ(renderer(wide, "Tree")->lightmapIndex, 2147483647);
    // The entry for Ground remains in the list after its renderer is destroyed, so the next call
    // has to skip it and still go on to Tree.
    wide->findChild("Ground")->destroyNow();
    PrefabLightmapData::ApplyRendererInfo(data.m_RendererInfo, 1);
    EXPECT_EQ(renderer(wide, "Tree")->lightmapIndex, 2147483647);
}

TEST_F(TemplateCopiesTest, CopiesTakeTheirPlacementAndLayer) {
    Node& source = t.scene().createRoot("Fx");
    source.setLayer(platform::Layers::nameToLayer("Game"));
    // A position other than zero shows that the short form resets the copy to the origin and does
    // not inherit the source's place.
    source.setLocalPosition({9, 9, 9});
    source.createChild("Glow").addComponent<platform::world::ParticleSystem>();
    Node& parent = t.scene().createRoot("Parent");
    const platform::Quat turn = platform::Quat::fromEuler({0, 90, 0});

    Node* plain = TavInstantiateUtils::Instantiate(parent, source);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->parent(), &parent);
    EXPECT_EQ(plain->localPosition(), Vec3{});
    EXPECT_EQ(plain->localScale(), Vec3::one());
    EXPECT_EQ(plain->layer(), parent.layer());  // the short forms take the parent's layer
    EXPECT_EQ(plain->findChild("Glow")->layer(), parent.layer());

    // The last argument turns layer syncing off, so the copy keeps the source's "Game" layer.
    Node* placed = TavInstantiateUtils::Instantiate(parent, source, {1, 2, 3}, {2, 2, 2}, turn, false);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(placed->localScale(), (Vec3{2, 2, 2}));
    EXPECT_NEAR(placed->localEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(placed->layer(), source.layer());  // kept without syncLayer

    EXPECT_NE(TavInstantiateUtils::InstantiateGetComponent<platform::world::ParticleSystem>(parent, *source.findChild("Glow")),
              nullptr);
    // The source has its particle system on a child and no mesh renderer at all, so asking for one
    // gives null.
    EXPECT_EQ(TavInstantiateUtils::InstantiateGetComponent<MeshRenderer>(parent, source, Vec3{}, Vec3::one()), nullptr);
}

TEST_F(TemplateCopiesTest, ClassesByNameAreOnlyTheRegisteredOnes) {
    std::vector<std::string> errors;
    // Counts warnings and anything more severe. The sink holds a reference to the local list, so
    // it has to be removed before the test ends.
    int sink = platform::Log::addSink([&](platform::LogLevel level, std::string_view line) {
        if (level >= platform::LogLevel::Warning) errors.emplace_back(line);
    });
    const auto& classes = t.classes();
    auto made = TavInstantiateUtils::InstanceClass<platform::Component>(classes, "ParticleSystem", "Game");
    EXPECT_NE(dynamic_cast<platform::world::ParticleSystem*>(made.get()), nullptr);
    EXPECT_NE(TavInstantiateUtils::InstanceClass<PrefabLightmapData>(classes, "PrefabLightmapData", "Game"), nullptr);
    EXPECT_EQ(errors.size(), 0u);

    // Names that no template may use, and a class of another type than asked.
    for (const char* name : {"std::filesystem::path", "Node", "", "../ParticleSystem"})
        EXPECT_EQ(TavInstantiateUtils::InstanceClass<platform::Component>(classes, name, "Game"), nullptr) << name;
    EXPECT_EQ(TavInstantiateUtils::InstanceClass<MeshRenderer>(classes, "ParticleSystem", "Game"), nullptr);
    // Four refused names and one type mismatch make five lines, so each refusal is logged exactly
    // once.
    EXPECT_EQ(errors.size(), 5u);

    // Without an assembly the asked type itself is made.
    EXPECT_NE(TavInstantiateUtils::InstanceClass<MeshRenderer>(classes, "AnythingAtAll"), nullptr);
    platform::Log::removeSink(sink);
}

}  // namespace
