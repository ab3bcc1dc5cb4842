#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/widgets/SceneEffects.h"
#include "framework/widgets/WidgetClasses.h"
#include "framework/widgets/WidgetsFixture.h"
#include "platform/res/Templates.h"
#include "platform/ui/UIClasses.h"
#include "platform/world/WorldClasses.h"
#include "platform/world/Animation.h"
#include "platform/world/Particles.h"
#include "platform/world/Renderer3D.h"

namespace tk::test {
namespace {

using namespace com::varn::manager;

using platform::world::MeshRenderer;
using platform::world::ParticleSystem;
using platform::world::ParticleSystemRenderer;

class SceneEffectsTest : public WidgetsTest {
protected:
    // A node that starts inactive, so that components added to it wake when it is activated.
    platform::Node& dormant(const std::string& name, platform::Node* parent = nullptr) {
        platform::Node& n = (parent ? *parent : *root).createChild(name);
        n.setActive(false);
        return n;
    }
    static MeshRenderer& mesh(platform::Node& n, int materials = 1, platform::Color c = {}) {
        auto& r = n.addComponent<MeshRenderer>();
        for (int i = 0; i < materials; ++i) {
            r.materials.push_back(std::make_shared<platform::render::Material>());
            r.materials.back()->setColor(c);
        }
        return r;
    }
};

TEST_F(SceneEffectsTest, AspectScaleFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float rx, ry;
    };
    const Case cases[] = {{1136, 640, 1.0f, 1136.0f / 960.0f}, {960, 640, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        t.app().setScreenSize(c.w, c.h);
        platform::Node& n = root->createChild("Scaled");
        n.setActive(false);
        auto& s = n.addComponent<ScaleScript>();
        s.screenWidth = 960;
        s.screenHeight = 640;
        n.setActive(true);
        t.step();
        EXPECT_NEAR(n.localScale().x, c.rx, 1e-3) << c.w;
        EXPECT_NEAR(n.localScale().y, c.ry, 1e-3) << c.w;
    }
}

TEST_F(SceneEffectsTest, RotationTurnsOverFiveFramesAndIgnoresClicksMeanwhile) {
    platform::Node& n = root->createChild("Turn");
    auto& r = n.addComponent<Rotation>();
    r._to = {0, 0, 90};
    r.OnClick();
    r.OnClick();  // ignored while turning
    t.stepFrames(7);
    EXPECT_NEAR(n.localEulerAngles().z, 90, 0.01);
    EXPECT_FALSE(r.busy());
    r.OnClick();  // back again
    t.stepFrames(7);
    EXPECT_NEAR(std::fmod(n.localEulerAngles().z + 360, 360), 0, 0.01);
}

TEST_F(SceneEffectsTest, TimedComponentsCallActivateAndDestroyOnTime) {
    platform::Node& effect = root->createChild("Effect");
    effect.setActive(false);
    auto& timed = effect.addComponent<SM_destroyThisTimedC>();
    timed.eventReceiver = receiver;
    timed.callWhenFinish = "OnIndex";
    timed.skill_wait_time = 0.5f;
    timed.lineIndex = 3;
    timed.destroyTime = 1;
    platform::Node& later = root->createChild("Later");
    later.setActive(false);
    auto& activator = effect.addComponent<SM_ActiveThisTimedC>();
    activator.activeTime = 0.8f;
    activator.activeTarget = &later;
    effect.setActive(true);
    t.advance(0.6);
    EXPECT_EQ(log, std::vector<std::string>{"OnIndex 3"});
    EXPECT_FALSE(later.activeSelf());
    t.advance(0.3);
    EXPECT_TRUE(later.activeSelf());
    t.advance(0.3);
    EXPECT_EQ(root->find("Effect"), nullptr) << "destroyed after destroyTime";

    platform::Node& hidden = root->createChild("Hidden");
    hidden.addComponent<HideAndDestroy>();
    t.step();
    EXPECT_FALSE(hidden.activeSelf());
    t.step();
    EXPECT_EQ(hidden.getComponent<HideAndDestroy>(), nullptr);
}

TEST_F(SceneEffectsTest, RendererFadesFollowTheGameClock) {
    // SM_alphaThis: delay 0.5, one alpha a second, not clamped; colour kept.
    platform::Node& fading = dormant("Fading");
    MeshRenderer& fadingMesh = mesh(fading, 1, {0.2f, 0.4f, 0.6f, 1});
    auto& fade = fading.addComponent<SM_alphaThis>();
    fade.delay = 0.5f;
    // A fade without length is over once the delay has passed (no division by zero).
    platform::Node& flash = dormant("Flash");
    MeshRenderer& flashMesh = mesh(flash);
    auto& instant = flash.addComponent<SM_alphaThis>();
    instant.delay = 0.5f;
    instant.duartion = 0;
    // ShadeBlockScript: black, 0.1 less every 0.2 seconds, floor 0.
    platform::Node& shade = dormant("Shade");
    MeshRenderer& shadeMesh = mesh(shade);
    shade.addComponent<ShadeBlockScript>();
    fading.setActive(true);
    flash.setActive(true);
    shade.setActive(true);

    struct Case {
        int frames;  // of 0.25 s each, counted from the start
        float fadeAlpha, flashAlpha, shadeAlpha;
    };
    const Case cases[] = {{2, 1.0f, 1.0f, 0.8f}, {3, 0.75f, 0.0f, 0.7f}, {6, 0.0f, 0.0f, 0.4f},
                          {8, -0.5f, 0.0f, 0.2f}, {12, -1.5f, 0.0f, 0.0f}};
    int done = 0;
    for (const Case& c : cases) {
        t.stepFrames(c.frames - done, 0.25);
        done = c.frames;
        const platform::Color fc = fadingMesh.materials[0]->color();
        EXPECT_NEAR(fc.a, c.fadeAlpha, 1e-4) << c.frames;
        EXPECT_FLOAT_EQ(fc.r, 0.2f);
        EXPECT_FLOAT_EQ(fc.b, 0.6f);
        EXPECT_EQ(flashMesh.materials[0]->color().a, c.flashAlpha) << c.frames;
        const platform::Color sc = shadeMesh.materials[0]->color();
        EXPECT_NEAR(sc.a, c.shadeAlpha, 1e-4) << c.frames;
        EXPECT_EQ(sc.r + sc.g + sc.b, 0) << "the shade is black";
    }
}

TEST_F(SceneEffectsTest, AlphaTweenSetsEveryMaterialAndBeginJumpsWithoutDuration) {
    platform::Node& n = dormant("Glow");
    MeshRenderer& r = mesh(n, 2, {1, 0.5f, 0, 1});
    auto& tween = n.addComponent<SM_Alpha>();
    tween.from = 1;
    tween.to = 0;
    tween.duration = 1;
    n.setActive(true);
    t.stepFrames(5, 0.1);
    EXPECT_NEAR(tween.alpha(), 0.5f, 0.02f);
    for (auto& m : r.materials) {
        EXPECT_NEAR(m->color().a, tween.alpha(), 1e-6);
        EXPECT_FLOAT_EQ(m->color().g, 0.5f);
    }
    t.stepFrames(10, 0.1);
    EXPECT_FLOAT_EQ(r.materials[1]->color().a, 0);

    platform::Node& bare = root->createChild("Bare");
    EXPECT_EQ(bare.addComponent<SM_Alpha>().alpha(), 0) << "no renderer reads as 0";

    platform::Node& icon = touchable("Icon");
    SM_Alpha::Begin(icon, 0, 0.3f);
    EXPECT_FLOAT_EQ(icon.getComponent<platform::ui::Sprite>()->color.a, 0.3f) << "at once, before a frame";
    SM_Alpha::Begin(icon, 1, 1);
    t.stepFrames(3, 0.5);
    EXPECT_FLOAT_EQ(icon.getComponent<platform::ui::Sprite>()->color.a, 1);
}

TEST_F(SceneEffectsTest, DelayHoldsBackTheActiveRenderersForItsTime) {
    platform::Node& effect = dormant("Effect");
    MeshRenderer& own = mesh(effect);
    platform::Node& child = effect.createChild("Child");
    auto& childRenderer = child.addComponent<ParticleSystemRenderer>();
    platform::Node& off = effect.createChild("Off");
    off.setActive(false);
    MeshRenderer& offRenderer = mesh(off);
    effect.addComponent<Delay>().delayTime = 1;
    effect.setActive(true);
    t.step(0.25);
    EXPECT_FALSE(own.enabled());
    EXPECT_FALSE(childRenderer.enabled());
    EXPECT_TRUE(offRenderer.enabled()) << "inactive children are left alone";
    t.stepFrames(2, 0.25);
    EXPECT_FALSE(own.enabled());
    t.stepFrames(2, 0.25);
    EXPECT_TRUE(own.enabled());
    EXPECT_TRUE(childRenderer.enabled());
}

TEST_F(SceneEffectsTest, RandomLoopReplaysTheDefaultClipAfterASeededPause) {
    constexpr std::uint32_t kSeed = 2024;
    std::mt19937 same(kSeed);
    const float pause = std::uniform_real_distribution<float>(0, 1)(same) * 2;
    ASSERT_GT(pause, 0.2f);

    platform::Node& n = dormant("Idle");
    auto& anim = n.addComponent<platform::world::Animation>();
    anim.playAutomatically = false;
    anim.defaultClip = "idle";
    anim.AddClip(std::make_shared<platform::world::AnimationClip>("idle", 1.0f));
    auto& loop = n.addComponent<AnimationRandLoop>();
    loop.delay = 2;
    n.setActive(true);
    t.step();
    seedEffectsRandom(kSeed);
    n.sendMessage("resetAnimation");
    t.advance(pause - 0.1);
    EXPECT_FALSE(anim.IsPlaying("idle"));
    t.advance(0.2);
    EXPECT_TRUE(anim.IsPlaying("idle"));

    platform::Node& still = root->createChild("Still");
    still.addComponent<AnimationRandLoop>().resetAnimation();  // no animation: nothing to play
    t.advance(5);
}

TEST_F(SceneEffectsTest, RenderQueueReachesEveryActiveRendererOnceUntilItChanges) {
    platform::Node& effect = dormant("Effect");
    MeshRenderer& own = mesh(effect, 2);
    platform::Node& child = effect.createChild("Sparks");
    auto& sparks = child.addComponent<ParticleSystemRenderer>();
    sparks.material();
    platform::Node& off = effect.createChild("Off");
    off.setActive(false);
    MeshRenderer& offMesh = mesh(off);
    auto& setting = effect.addComponent<RenderQueueSetting>();
    setting.rendQ = 3100;
    effect.setActive(true);
    EXPECT_EQ(own.materials[0]->renderQueue(), 3100) << "applied when created";
    EXPECT_EQ(own.materials[1]->renderQueue(), 3100);
    EXPECT_EQ(sparks.materials[0]->renderQueue(), 3100);
    EXPECT_EQ(offMesh.materials[0]->renderQueue(), 3000);

    own.materials[0]->setRenderQueue(2000);
    t.stepFrames(3);
    EXPECT_EQ(own.materials[0]->renderQueue(), 2000) << "the same value is not applied again";
    setting.rendQ = 3200;
    t.step();
    EXPECT_EQ(own.materials[0]->renderQueue(), 3200);
    EXPECT_EQ(sparks.materials[0]->renderQueue(), 3200);
    setting.rendQ = 0;
    t.step();
    EXPECT_EQ(own.materials[0]->renderQueue(), 3200) << "0 changes nothing";

    platform::Node& picture = dormant("Picture");
    auto& texture = picture.addComponent<platform::ui::Texture>();
    auto& ui = picture.addComponent<RenderQueueSetting>();
    ui.rendQ = 4000;
    ui.delay = 2;
    ui.isUI = true;
    picture.setActive(true);
    EXPECT_EQ(texture.material().renderQueue(), 3000) << "delayed";
    t.step();
    EXPECT_EQ(texture.material().renderQueue(), 4000) << "the frame applies it before the scheduled call";
}

TEST_F(SceneEffectsTest, ParticleScaleGrowsTheSizeThenSwitchesTheRendererOn) {
    platform::Node& n = root->createChild("Burst");
    auto& system = n.addComponent<ParticleSystem>();
    auto& renderer = n.addComponent<ParticleSystemRenderer>();
    renderer.setEnabled(false);
    auto& scale = n.addComponent<ParticleSystemScale>();
    scale.particle = &system;
    scale.render = &renderer;
    scale.target = {2, 3, 4};
    t.stepFrames(3);
    EXPECT_GT(system.startSize, 0);
    EXPECT_LT(system.startSize, 2);
    EXPECT_FALSE(renderer.enabled());
    t.advance(4);
    EXPECT_NEAR(system.startSize, 2, 1e-5) << "approximately there";
    EXPECT_TRUE(renderer.enabled());
    EXPECT_FLOAT_EQ(renderer.lengthScale, 3);
    EXPECT_FLOAT_EQ(renderer.velocityScale, 4);
    EXPECT_FALSE(scale.enabled());

    platform::Node& bare = root->createChild("Bare");
    auto& lone = bare.addComponent<ParticleSystem>();
    auto& noRenderer = bare.addComponent<ParticleSystemScale>();
    noRenderer.particle = &lone;
    noRenderer.target = {2, 3, 4};
    t.step();
    EXPECT_FALSE(noRenderer.enabled());
    EXPECT_FLOAT_EQ(lone.startSize, 1) << "particles untouched";
}

TEST_F(SceneEffectsTest, ParticleTweenScalesSizeLengthAndSpeedTogether) {
    platform::Node& n = root->createChild("Swell");
    auto& system = n.addComponent<ParticleSystem>();
    auto& renderer = n.addComponent<ParticleSystemRenderer>();
    renderer.setEnabled(false);
    auto& tween = n.addComponent<ParticleTweenScale>();
    tween.setEnabled(false);
    tween.particle = &system;
    tween.render = &renderer;
    tween.oldSize = {2, 3, 4};
    tween.setValue(0);
    ASSERT_EQ(ParticleTweenScale::Begin(n, 1, 1), &tween);
    t.stepFrames(12);
    const float v = tween.value();
    EXPECT_GT(v, 0);
    EXPECT_LT(v, 1);
    EXPECT_FLOAT_EQ(system.startSize, 2 * v);
    EXPECT_FLOAT_EQ(renderer.lengthScale, 3 * v);
    EXPECT_FLOAT_EQ(renderer.velocityScale, 4 * v);
    EXPECT_FALSE(renderer.enabled());
    t.advance(1);
    EXPECT_FLOAT_EQ(tween.value(), 1);
    EXPECT_FLOAT_EQ(system.startSize, 2);
    EXPECT_FLOAT_EQ(renderer.velocityScale, 4);
    EXPECT_TRUE(renderer.enabled()) << "on at 1";

    ParticleTweenScale::Begin(n, 1, 0.5f);
    EXPECT_FLOAT_EQ(tween.from, 1) << "from the current value";
    EXPECT_FLOAT_EQ(tween.to, 0.5f);
}

TEST_F(SceneEffectsTest, RotatingTextureTurnsAboutItsCentreWithGameTime) {
    platform::Node& n = dormant("Disc");
    MeshRenderer& r = mesh(n);
    auto& uv = n.addComponent<UV_Rotate>();
    uv.rotationCenter = {0.5f, 0.5f};
    n.setActive(true);
    t.step(0.5);
    ASSERT_EQ(r.materials.size(), 1u);
    ASSERT_EQ(r.materials[0], uv.material());
    EXPECT_EQ(r.materials[0]->shader()->name, "Rotating Texture");
    EXPECT_EQ(r.materials[0]->mainTexture(), nullptr) << "white without a texture";

    auto apply = [](const platform::render::Matrix4& m, float u, float v) {
        return std::pair<float, float>{m[0] * u + m[1] * v + m[3], m[4] * u + m[5] * v + m[7]};
    };
    struct Case {
        int halfSeconds;  // game time in frames of 0.5 s; 30 degrees a second
        float u, v;       // where (1, 0.5) is taken
    };
    // 0.5 s: 15 degrees; 3 s: 90; 6 s: 180; 12 s: a whole turn.
    const float c15 = std::cos(15 * 3.14159265f / 180), s15 = std::sin(15 * 3.14159265f / 180);
    const Case cases[] = {{1, 0.5f + 0.5f * c15, 0.5f + 0.5f * s15}, {6, 0.5f, 1}, {12, 0, 0.5f}, {24, 1, 0.5f}};
    int done = 1;
    for (const Case& c : cases) {
        t.stepFrames(c.halfSeconds - done, 0.5);
        done = c.halfSeconds;
        const auto m = r.materials[0]->getMatrix("_Rotation");
        ASSERT_TRUE(m.has_value());
        const auto [u, v] = apply(*m, 1, 0.5f);
        EXPECT_NEAR(u, c.u, 1e-4) << c.halfSeconds;
        EXPECT_NEAR(v, c.v, 1e-4) << c.halfSeconds;
        const auto [cu, cv] = apply(*m, 0.5f, 0.5f);
        EXPECT_NEAR(cu, 0.5f, 1e-5) << "the centre stays";
        EXPECT_NEAR(cv, 0.5f, 1e-5);
    }
}

TEST_F(SceneEffectsTest, AnEffectTemplateWiresItsParticlesAndQueue) {
    platform::world::registerWorldClasses(t.classes());
    platform::ui::registerUIClasses(t.classes());
    framework::registerWidgetClasses(t.classes());
    t.writeAsset("templates/test/Burst.json", R"({"name": "Burst",
      "components": [
        {"class": "MeshRenderer"},
        {"class": "RenderQueueSetting", "fields": {"rendQ": 3050}},
        {"class": "UV_Rotate", "fields": {"rotateSpeed": 90, "rotationCenter": [0.5, 0.5]}}],
      "children": [{"name": "Sparks", "components": [
        {"class": "ParticleSystem", "fields": {"startSize": 0}},
        {"class": "ParticleSystemRenderer", "enabled": false, "fields": {"lengthScale": 1}},
        {"class": "ParticleSystemScale", "fields": {"particle": {"component": "Sparks"},
          "render": {"component": "Sparks"}, "duration": 0.1, "target": [1.5, 2, 0.5]}}]}]})");
    platform::Node* n = t.templates().instantiate("test/Burst", root);
    ASSERT_TRUE(n) << t.templates().lastError();
    t.advance(2);
    auto* sparks = n->findChild("Sparks");
    auto* renderer = sparks->getComponent<ParticleSystemRenderer>();
    EXPECT_NEAR(sparks->getComponent<ParticleSystem>()->startSize, 1.5f, 1e-5);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_FLOAT_EQ(renderer->lengthScale, 2);
    EXPECT_FLOAT_EQ(renderer->velocityScale, 0.5f);
    EXPECT_EQ(renderer->material().renderQueue(), 3050) << "the children's renderers too";
    auto* mesh = n->getComponent<MeshRenderer>();
    EXPECT_EQ(mesh->materials[0]->shader()->name, "Rotating Texture");
}

// Records the character sets it is asked to prepare.
class WarmRecorder final : public platform::render::GlyphMeasurer {
public:
    float advance(char32_t, float fontSize) const override { return fontSize; }
    void warm(std::string_view utf8, int pixelSize) const override { calls.push_back({std::string(utf8), pixelSize}); }
    mutable std::vector<std::pair<std::string, int>> calls;
};

TEST(FontWarmUp, PreparesTheGb2312SetInADynamicFontOnly) {
    struct Case {
        const char* name;
        bool flag, withFont, dynamic;
        bool warms;
    };
    const Case cases[] = {{"dynamic font", true, true, true, true},
                          {"flag off", false, true, true, false},
                          {"no font", true, false, true, false},
                          {"font not dynamic", true, true, false, false}};
    for (const Case& c : cases) {
        TestApp t;
        WarmRecorder fonts;
        platform::render::RecordingRenderer renderer;
        platform::render::AtlasLibrary atlases;
        platform::ui::UISystem ui(t.app(), renderer, fonts, atlases);
        platform::Node& uiRoot = t.scene().createRoot("UI Root");
        uiRoot.addComponent<platform::ui::UIRoot>();
        platform::Node& fontNode = uiRoot.createChild("Font");
        auto& font = fontNode.addComponent<platform::ui::Font>();
        font.dynamicSize = 24;
        font.dynamic = c.dynamic;
        platform::Node& warm = uiRoot.createChild("Warm");
        auto& w = warm.addComponent<CreateFontTexture>();
        w.createFontTexture = c.flag;
        if (c.withFont) w.font = &font;
        t.step();
        if (!c.warms) {
            EXPECT_TRUE(fonts.calls.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(fonts.calls.size(), 1u) << c.name;
        EXPECT_EQ(fonts.calls[0].second, 24);
        const std::u32string set = platform::render::decodeUtf8(fonts.calls[0].first);
        EXPECT_EQ(set.size(), 7445u) << "682 symbols and 6763 characters";
        EXPECT_NE(set.find(U'啊'), std::u32string::npos) << "first of level 1";
        EXPECT_NE(set.find(U'齄'), std::u32string::npos) << "last of level 2";
        t.step();
        EXPECT_EQ(fonts.calls.size(), 1u) << "once, when it starts";
    }
}

}  // namespace
}  // namespace tk::test
