// The soldier figure: its body texture chosen from the image name, built in or from a
// downloaded bundle with the built-in fallback, its turn for the enemy side and its animator
// switches.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/formation/SigleSoliderItem.h"
#include "data/tables/DataSources.h"
#include "data/tables/VipManager.h"
#include "platform/core/Node.h"
#include "platform/render/Image.h"
#include "platform/res/Resources.h"
#include "support/TestApp.h"

namespace {

using namespace com::oru::ai;
using platform::render::Image;
using platform::render::Material;
using platform::world::SkinnedMeshRenderer;

// A download the test finishes by hand: it stays pending until done is set, with either err or
// asset filled in beforehand.
struct Request : ISoliderBundleRequest {
    bool done = false;
    std::string err;
    std::shared_ptr<const platform::res::Asset> asset;
    bool isDone() const override { return done; }
    std::string error() const override { return err; }
    std::shared_ptr<const platform::res::Asset> mainAsset() const override { return asset; }
};

// Stands in for the bundle store and logs what is asked for and removed. Asking twice for a name
// gives the same request, so a test can reach into the one the figure is waiting on.
struct Bundles : ISoliderBundles {
    bool used = true;
    std::map<std::string, std::shared_ptr<Request>> requests;
    std::vector<std::string> asked, removed;
    bool Used() const override { return used; }
    std::shared_ptr<ISoliderBundleRequest> Get(const std::string& name) override {
        asked.push_back(name);
        auto& r = requests[name];
        if (!r) r = std::make_shared<Request>();
        return r;
    }
    void Remove(const std::string& name) override { removed.push_back(name); }
};

// The fixture builds a figure with a two-slot body and a one-slot weapon. Only body slot 1 is
// named for the body texture, which leaves body slot 0 and the weapon as controls that must stay
// bare. Tests set ImageName, call changeImage, and read the red channel to learn which texture
// arrived.
class SoliderFigureTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    Bundles bundles;
    SigleSoliderItem* figure = nullptr;
    SkinnedMeshRenderer* body = nullptr;
    SkinnedMeshRenderer* weapon = nullptr;
    platform::Node* model = nullptr;

    void SetUp() override {
        // The figure loads its built-in textures through the installed sources, so the app goes in
        // before any changeImage.
        com::oru::manager::DataSources::Instance().install(t.app(), nullptr);
        com::varn::manager::solider::SoliderManager::instance().reset();
        // Each texture is one pixel whose red channel tells it apart.
        texture("20005_BODY", 10);
        texture("20005_BODY_02", 20);
        texture("20005_BODY_03", 30);
        auto& root = t.scene().createRoot("Solider");
        model = &root.createChild("Model");
        model->addComponent<platform::world::Animator>();
        body = &model->createChild("Body").addComponent<SkinnedMeshRenderer>();
        body->materials = {std::make_shared<Material>(), std::make_shared<Material>()};
        weapon = &model->createChild("Weapon").addComponent<SkinnedMeshRenderer>();
        weapon->materials = {std::make_shared<Material>()};
        figure = &root.addComponent<SigleSoliderItem>();
        figure->animator = model->getComponent<platform::world::Animator>();
        // renders, materialsIndexes and materialsType are parallel lists: entry i says which slot
        // of which renderer is meant and what kind it is. They must keep the same length and
        // order.
        figure->renders = {body, weapon};
        figure->materialsIndexes = {1, 0};
        figure->materialsType = {static_cast<int>(SoliderMaterialType::BODY),
                                 static_cast<int>(SoliderMaterialType::WEAPON)};
    }
    void TearDown() override {
        // The bundle store is a static of the figure class and points at this fixture's member, so
        // it has to be cleared before the fixture goes.
        SigleSoliderItem::bundles.reset();
        com::varn::manager::solider::SoliderManager::instance().reset();
        com::oru::manager::DataSources::Instance().reset();
    }
    void texture(const std::string& name, uint8_t red) {
        // The textures are written where the figure looks for its built-in ones, so their folder
        // and names must match its lookup.
        auto path = t.assetFolder() / "Prefabs/component/fight/Fbx" / (name + ".png");
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(platform::render::savePng(path.string(), Image(1, 1, {red, 0, 0, 255})));
    }
    // The red channel of a slot's texture, -1 without one.
    static int red(const SkinnedMeshRenderer* r, size_t slot) {
        // Without a texture the answer is -1, which no channel value can be, so a bare slot is
        // never mistaken for a black pixel.
        const auto& tex = r->materials[slot]->mainTexture();
        return tex ? tex->pixel(0, 0).r : -1;
    }
};

}  // namespace

TEST_F(SoliderFigureTest, ImageNamesPickTheBuiltInBodyTextureOfTheirVariant) {
    struct Case {
        std::string image;
        int red;
    };
    // The middle number picks the variant: 0 is the plain texture, 1 adds _02 and 2 adds _03. A
    // dash separates as well as an underscore. A name with too few parts or with a letter in place
    // of a number sets nothing.
    for (const Case& c : std::vector<Case>{{"2_0_5", 10}, {"2_1_5", 20}, {"2-2-5", 30}, {"2_1", -1}, {"x_0_5", -1},
                                           {"2_0_a", -1}}) {
        SCOPED_TRACE(c.image);
        // A slot that already has a texture is skipped, so each case needs a fresh material, or
        // the first texture would stay for all of them.
        body->materials[1] = std::make_shared<Material>();
        figure->ImageName = c.image;
        figure->changeImage();
        EXPECT_EQ(red(body, 1), c.red);
        EXPECT_EQ(red(body, 0), -1);    // only the named slot
        EXPECT_EQ(red(weapon, 0), -1);  // a weapon slot keeps its own
    }
    auto d = SigleSoliderItem::digits("3_1_5");
    ASSERT_TRUE(d);
    // The first and last numbers make the model number, 3 * 10000 + 5 = 30005; the middle one
    // appears only in the texture's suffix.
    EXPECT_EQ(d->number(), 30005);
    EXPECT_EQ(SigleSoliderItem::textureName(*d), "30005_BODY_02");
}

TEST_F(SoliderFigureTest, ASlotWithATextureAndAnOutOfRangeSlotAreLeftAlone) {
    auto own = std::make_shared<Image>(1, 1, platform::render::Rgba{99, 0, 0, 255});
    body->materials[1]->setMainTexture(own);
    // The body has two slots, so index 7 must be passed over without touching memory beyond them.
    figure->materialsIndexes = {7, 0};
    figure->ImageName = "2_0_5";
    figure->changeImage();
    // Now the index is valid, but the slot already holds the test's own picture, and its 99 must
    // survive.
    figure->materialsIndexes = {1, 0};
    figure->changeImage();
    EXPECT_EQ(red(body, 1), 99);
    EXPECT_EQ(red(body, 0), -1);
}

TEST_F(SoliderFigureTest, WithBundlesAVariantLoadsItsBundleAndAFailedOneFallsBackToTheBaseTexture) {
    SigleSoliderItem::bundles.install(&bundles);
    figure->ImageName = "2_2_5";
    figure->changeImage();
    // Variant 2 asks for its bundle under the texture name plus the extension, and does so within
    // changeImage itself.
    ASSERT_EQ(bundles.asked, (std::vector<std::string>{"20005_BODY_03.assetbundle"}));
    t.stepFrames(3);
    EXPECT_EQ(red(body, 1), -1);  // still loading
    auto& request = *bundles.requests.begin()->second;
    request.err = "no such bundle";
    request.done = true;
    t.stepFrames(2);
    // The fallback is the plain texture with red 10, not the built-in _03 with red 30, although
    // that file exists here too.
    EXPECT_EQ(red(body, 1), 10);
    EXPECT_EQ(bundles.removed, (std::vector<std::string>{"20005_BODY_03.assetbundle"}));
    // The failed bundle was handed back at once and dropped from the figure's list, so the figure
    // will not release it a second time.
    EXPECT_TRUE(figure->bundleNames.empty());
}

TEST_F(SoliderFigureTest, ALoadedBundleGivesItsTextureAndIsReleasedWithTheFigure) {
    SigleSoliderItem::bundles.install(&bundles);
    // The built-in picture serves as the bundle's content; its red of 30 differs from the
    // fallback's 10, so the check tells which path was taken.
    auto asset = t.resources().loadTexture("Prefabs/component/fight/Fbx/20005_BODY_03");
    ASSERT_TRUE(asset);
    figure->ImageName = "2_2_5";
    figure->changeImage();
    auto& request = *bundles.requests.begin()->second;
    request.asset = asset;
    request.done = true;
    t.stepFrames(2);
    EXPECT_EQ(red(body, 1), 30);
    // The name stays on the list while the figure uses the texture, and this list is what the
    // figure releases when it is destroyed.
    EXPECT_EQ(figure->bundleNames, (std::vector<std::string>{"20005_BODY_03.assetbundle"}));
    figure->node().destroyNow();
    // One entry means the bundle is released once, and only through the destruction, since the
    // list was still held just before.
    EXPECT_EQ(bundles.removed, (std::vector<std::string>{"20005_BODY_03.assetbundle"}));
}

TEST_F(SoliderFigureTest, WithBundlesTheBaseVariantIsBuiltIn) {
    SigleSoliderItem::bundles.install(&bundles);
    figure->ImageName = "2_0_5";
    figure->changeImage();
    // Variant 0 never goes to the bundle store, even when one is installed, so its texture is
    // there without waiting.
    EXPECT_TRUE(bundles.asked.empty());
    EXPECT_EQ(red(body, 1), 10);
}

TEST_F(SoliderFigureTest, TheEnemyTurnsOnceEachChangeAndSwitchesGoToTheAnimator) {
    // The angle is rounded and brought into 0 to 359, so that -180 and 180 read the same.
    auto yaw = [&] { return std::lround(model->localEulerAngles().y + 360) % 360; };
    figure->IsEnemy(true);
    // Repeating the same side must not turn the model again; a second half turn would bring it
    // back to 0.
    figure->IsEnemy(true);
    EXPECT_EQ(yaw(), 180);
    figure->IsEnemy(false);
    EXPECT_EQ(yaw(), 0);
    figure->setState(SigleSoliderItem::STATE_INFO_ATTACK, true);
    figure->setState(SigleSoliderItem::STATE_INFO_RUN, false);
    auto* animator = model->getComponent<platform::world::Animator>();
    EXPECT_TRUE(animator->GetBool("Attack"));
    EXPECT_FALSE(animator->GetBool("Run"));
}

TEST_F(SoliderFigureTest, WithoutAnAnimatorSetTheOneOnTheFigureIsTaken) {
    auto& n = t.scene().createRoot("Other");
    auto& own = n.addComponent<platform::world::Animator>();
    auto& f = n.addComponent<SigleSoliderItem>();
    // The figure takes the animator of its own node as soon as it is added, before any frame has
    // run.
    EXPECT_EQ(f.animator.get(), &own);
}
