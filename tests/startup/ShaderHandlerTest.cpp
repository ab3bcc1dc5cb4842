/*
 * Checks how materials loaded from content are pointed at shaders from the engine's own registry.
 * Each test runs on a fresh test app whose shader registry backs an installed library, and the
 * static calls of ShaderHandler work through that library. The tests build up from the choice
 * between a mobile and a full shader name for single materials, to the cache behind that choice,
 * to whole node trees where the kind of renderer and its enabled flag decide which materials
 * change.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Material.h"
#include "platform/world/Renderer3D.h"
#include "platform/world/WorldClasses.h"
#include "startup/ShaderHandler.h"
#include "support/TestApp.h"

using platform::render::Material;
using platform::render::Shader;

namespace {

class ShaderHandlerTest : public ::testing::Test {
protected:
    tk::test::TestApp t;

    // The library takes its shaders from this app and sits in a static slot, so it is installed
    // anew for each test and reset before the app goes away.
    void SetUp() override { ShaderHandler::library.install(std::make_shared<ShaderHandler::Library>(t.app())); }
    void TearDown() override { ShaderHandler::library.reset(); }

    // The name of the engine shader a material ends on, "" for none; it must be the
    // registry's own shader, not the copy that came with the content.
    std::string rebound(const std::string& loaded) {
        // The material is given only a loaded name, so whatever shader it ends on was put there by
        // ReplaceShader.
        Material m;
        m.setLoadedShader(loaded);
        ShaderHandler::ReplaceShader(m);
        if (!m.shader()) return "";
        // The pointers are compared, not just the names, because a content copy with the right
        // name would otherwise pass.
        EXPECT_EQ(m.shader(), t.app().shaders().find(m.shader()->name)) << loaded;
        return m.shader()->name;
    }
};

TEST_F(ShaderHandlerTest, MaterialsEndOnTheEngineShaderOfTheirPlatform) {
    t.app().shaders().add({"Particles/Glow"});               // no mobile form
    t.app().shaders().add({"Mobile/Particles/MobileOnly"});  // no full form
    // On Android a name gains the "Mobile/" prefix if the registry has that form; on the other
    // platforms tried here it loses it. Without the other form the name is used as it stands, so
    // "Particles/Glow" stays on Android, and a name the registry lacks in both forms ends on no
    // shader.
    struct Case {
        platform::PlatformKind platform;
        const char* loaded;
        const char* expected;
    } cases[] = {
        {platform::PlatformKind::Android, "Particles/Additive", "Mobile/Particles/Additive"},
        {platform::PlatformKind::Android, "Particles/Glow", "Particles/Glow"},
        {platform::PlatformKind::Android, "Mobile/Particles/Additive", "Mobile/Particles/Additive"},
        {platform::PlatformKind::Desktop, "Mobile/Particles/Additive", "Particles/Additive"},
        {platform::PlatformKind::IOS, "Mobile/Particles/Alpha Blended", "Particles/Alpha Blended"},
        {platform::PlatformKind::Desktop, "Mobile/Particles/MobileOnly", "Mobile/Particles/MobileOnly"},
        {platform::PlatformKind::Desktop, "Particles/Additive", "Particles/Additive"},
        {platform::PlatformKind::Android, "KW/UnlitCutoutEtcHalf", "KW/UnlitCutoutEtcHalf"},
        {platform::PlatformKind::Desktop, "Custom/UnlitAlphaAdv", "Custom/UnlitAlphaAdv"},
        {platform::PlatformKind::Desktop, "Legacy Shaders/Unknown", ""},
    };
    for (const auto& c : cases) {
        // One library serves the whole table, so a shader cached for one platform must not decide
        // the outcome for the next.
        t.app().setPlatform(c.platform);
        EXPECT_EQ(rebound(c.loaded), c.expected) << platform::platformName(c.platform) << " " << c.loaded;
    }

    // A material left without a shader has nothing to look up and stays so.
    Material none;
    ShaderHandler::ReplaceShader(none);
    EXPECT_EQ(none.shader(), nullptr);
}

TEST_F(ShaderHandlerTest, TheCacheKeepsWhatWasFoundAndAsksAgainForWhatWasNot) {
    // The first miss must not be remembered as a null entry, or the shader registered below would
    // stay hidden for the life of the library.
    EXPECT_EQ(ShaderHandler::FindShader("Particles/Late"), nullptr);
    EXPECT_EQ(ShaderHandler::FindShader("Particles/Late"), nullptr);
    EXPECT_FALSE(ShaderHandler::shaders().contains("Particles/Late"));
    t.app().shaders().add({"Particles/Late"});
    const Shader* late = ShaderHandler::FindShader("Particles/Late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(ShaderHandler::shaders().at("Particles/Late"), late);

    // A name already cached keeps its shader; a new one is served from the cache alone.
    const Shader own{"Particles/Late", platform::render::DrawMode::Gray};
    // This has the cached name but another address, so the next lookup tells whether the entry was
    // overwritten.
    ShaderHandler::AddShader("Particles/Late", &own);
    EXPECT_EQ(ShaderHandler::FindShader("Particles/Late"), late);
    const Shader extra{"Studio/Extra"};
    // The registry was never given this name, so only the cache can answer for it. The cache holds
    // the bare pointer, so the shader must outlive its use there.
    ShaderHandler::AddShader("Studio/Extra", &extra);
    EXPECT_EQ(ShaderHandler::FindShader("Studio/Extra"), &extra);

    // The cache goes with its library.
    ShaderHandler::library.reset();
    EXPECT_TRUE(ShaderHandler::shaders().empty());
    EXPECT_EQ(ShaderHandler::FindShader("Particles/Additive"), nullptr);
}

TEST_F(ShaderHandlerTest, TreesRebindEveryMaterialOrTheMainOnesOfLiveParticles) {
    // The template names its components by class, so the classes must be registered before it is
    // instantiated.
    platform::world::registerWorldClasses(t.classes());
    t.writeAsset("templates/Prefabs/test/Effect.json", R"({
      "children": [
        {"name": "Body", "active": false, "components": [{"class": "MeshRenderer",
            "fields": {"materials": [{"shader": "Mobile/Particles/Additive"}, {"shader": "KW/UnlitCutoutEtcHalf"}]}}]},
        {"name": "Sparks", "components": [{"class": "ParticleSystemRenderer",
            "fields": {"materials": [{"shader": "Mobile/Particles/Additive"}, {"shader": "Mobile/Particles/Alpha Blended"}]}}]},
        {"name": "Off", "components": [{"class": "ParticleSystemRenderer", "enabled": false,
            "fields": {"materials": [{"shader": "Mobile/Particles/Additive"}]}}]},
        {"name": "Still", "components": [{"class": "MeshRenderer", "enabled": false,
            "fields": {"materials": [{"shader": "Mobile/Particles/Additive"}]}}]}
      ]})");
    // Joins the shader names of a node's materials in slot order, with "-" for a material without
    // one. The node must have a renderer.
    auto names = [](platform::Node* n) {
        std::string out;
        for (auto& m : n->getComponent<platform::world::Renderer3D>()->materials)
            out += (out.empty() ? "" : ",") + (m->shader() ? m->shader()->name : std::string("-"));
        return out;
    };
    auto* once = t.templates().instantiate("Prefabs/test/Effect", nullptr);
    ASSERT_NE(once, nullptr);
    auto* body = once->findChild("Body");
    body->setActive(true);  // materials are made when the renderer wakes
    body->setActive(false);
    // Body is inactive again by now, so this also shows that the walk reaches inactive nodes.
    ShaderHandler::ReplaceParticleShader(*once);
    EXPECT_EQ(names(body), "Particles/Additive,KW/UnlitCutoutEtcHalf");
    // A particle renderer has only its first material changed here, so the second keeps its mobile
    // name.
    EXPECT_EQ(names(once->findChild("Sparks")), "Particles/Additive,Mobile/Particles/Alpha Blended");
    EXPECT_EQ(names(once->findChild("Off")), "Mobile/Particles/Additive");  // a disabled particle renderer
    EXPECT_EQ(names(once->findChild("Still")), "Particles/Additive");      // a disabled mesh is not skipped

    // A second copy is needed because the first has already been changed. This call takes every
    // slot and ignores the enabled flag.
    auto* all = t.templates().instantiate("Prefabs/test/Effect", nullptr);
    ShaderHandler::ReplaceShader(*all);
    EXPECT_EQ(names(all->findChild("Sparks")), "Particles/Additive,Particles/Alpha Blended");
    EXPECT_EQ(names(all->findChild("Off")), "Particles/Additive");
}

}  // namespace
