// The web page over the game, and the resolution helpers.

#include "login/boot/BootFixture.h"

#include "framework/widgets/Resolution.h"
#include "framework/widgets/WidgetClasses.h"
#include "login/boot/WebPageScene.h"
#include "platform/http/UrlPolicy.h"
#include "platform/sdk/DesktopWebView.h"
#include "platform/ui/Panel.h"

namespace tk::test {
namespace {

// Boots the client with a factory whose desktop web views accept just pay.example, and keeps the
// newest view in last so that a test can drive it.
class WebPage : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        // The factory captures this fixture, so TearDown must take it out of the shared slot
        // before the fixture goes; a later page would otherwise write through a dangling pointer.
        WebPageScene::webViews.install(std::make_shared<WebPageScene::Factory>([this] {
            auto view = std::make_unique<platform::sdk::DesktopWebView>(
                platform::http::UrlPolicy::listedOnly({"pay.example"}));
            // The raw pointer is taken before ownership passes to the caller, so last does not
            // keep the view alive.
            last = view.get();
            return view;
        }));
    }
    void TearDown() override {
        WebPageScene::webViews.reset();
        BootFixture::TearDown();
    }
    WebPageScene* page() {
        platform::Node* n = app->templates().instantiate("Prefabs/boot/WebPage", nullptr);
        return n ? n->getComponent<WebPageScene>() : nullptr;
    }
    platform::sdk::DesktopWebView* last = nullptr;
};

TEST_F(WebPage, OnlyTheCloseMessageOrTheBackActionClosesThePage) {
    startClient();
    WebPageScene* p = page();
    ASSERT_NE(p, nullptr);
    p->LoadUrl("https://pay.example/order?id=1");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->loads(), 1);
    EXPECT_FLOAT_EQ(last->showSeconds(), 0.4f);
    last->injectMessage({"other", {}});
    app->step();
    EXPECT_FALSE(last->isDestroyed());
    last->injectMessage({"close", {}});
    // The view is checked before the next step, because the page's node leaves the scene in that
    // step and last may then point at nothing.
    EXPECT_TRUE(last->isDestroyed());
    EXPECT_EQ(last->cacheClears(), 1);
    app->step();
    EXPECT_EQ(app->scene().find("WebPage"), nullptr);

    WebPageScene* second = page();
    second->LoadUrl("https://pay.example/again");
    // The second page made a new view, which last now points at; this one closes without a
    // message.
    EXPECT_TRUE(last->requestClose());
    EXPECT_TRUE(last->isDestroyed());
    app->step();
    EXPECT_EQ(app->scene().find("WebPage"), nullptr);
}

TEST_F(WebPage, AnAddressOutsideTheListedHostsIsNotOpened) {
    startClient();
    WebPageScene* p = page();
    p->LoadUrl("https://elsewhere.example/real-name");
    ASSERT_NE(last, nullptr);
    // A view is still created for a refused address, but it is destroyed without a load, and the
    // page leaves the scene on the next step.
    EXPECT_EQ(last->loads(), 0);
    EXPECT_TRUE(last->isDestroyed());
    app->step();
    EXPECT_EQ(app->scene().find("WebPage"), nullptr);
}

using namespace com::tav::resolution;

TEST(Resolution, FactorFitsTheReferenceAreaToTheDisplay) {
    // The expected factor is the smaller aspect ratio divided by the larger, with 960 x 640 (1.5)
    // as the reference, so it never exceeds 1. For 1920 x 1080 that is 1.5 / 1.7778 = 0.84375; for
    // the narrower 1024 x 768 it is 1.3333 / 1.5 = 0.8889. A width of 0 gives 1.
    struct Case {
        int w, h;
        float factor;
    } cases[] = {{960, 640, 1.0f},   {1200, 800, 1.0f},       {1920, 1080, 0.84375f},
                 {1422, 800, 0.8438818f}, {1066, 800, 0.8883333f}, {1024, 768, 0.8888889f},
                 {800, 1280, 0.4166667f}, {0, 800, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(DisplayFactor(c.w, c.h), c.factor, 1e-5) << c.w << "x" << c.h;
    // With tag 1 the value is divided by the factor, then multiplied by the addition: 90 / 0.9 * 1
    // = 100.
    EXPECT_FLOAT_EQ(AdaptedScale(90, 1, 1, 0.9f), 100);
    EXPECT_FLOAT_EQ(AdaptedScale(90, 0, 2, 0.9f), 180) << "a tag other than 1 keeps the axis, the addition scales it";
}

class ResolutionHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        framework::registerFrameworkClasses(app.classes());
        framework::registerWidgetClasses(app.classes());
        app.writeAsset("templates/test/Stretch.json", R"({"name": "Stretch", "children": [
          {"name": "Panel", "components": [{"class": "UIPanel", "fields": {"clipping": 1, "clipCenter": [10, 20, 0], "clipSize": [960, 640, 0]}},
                                           {"class": "ResolutionPanelHelp"}]},
          {"name": "Picture", "scale": [960, 640, 1], "components": [{"class": "UISprite"}, {"class": "ResolutionTextureHelp"}]},
          {"name": "Object", "scale": [90, 90, 1], "components": [{"class": "ResolutionSceneHelp", "fields": {"scaleTag": [0, 1, 0], "additionScale": [2, 2, 1]}}]}
        ]})");
    }
    TestApp app{[](platform::AppSettings& s) {
        s.screenWidth = 1920;
        s.screenHeight = 1080;
    }};
};

TEST_F(ResolutionHelpers, HelpersStretchPanelsAndObjectsOnceWhenCreated) {
    platform::Node* root = app.templates().instantiate("test/Stretch", nullptr);
    ASSERT_NE(root, nullptr);
    auto* panel = root->find("Panel")->getComponent<platform::ui::Panel>();
    // 960 / 0.84375 = 1137.8 and 640 / 0.84375 = 758.5: both sides grow in proportion, while the
    // clip's centre stays put.
    EXPECT_NEAR(panel->clipSize.x, 1137.8f, 0.1f) << "a 960 x 640 clip covers the 16:9 display";
    EXPECT_NEAR(panel->clipSize.y, 758.5f, 0.1f);
    EXPECT_FLOAT_EQ(panel->clipCenter.x, 10);
    EXPECT_NEAR(root->find("Picture")->localScale().x, 1137.8f, 0.1f);
    const platform::Vec3 s = root->find("Object")->localScale();
    EXPECT_FLOAT_EQ(s.x, 180) << "scaleTag 0 on x: only the addition";
    // scaleTag 1 on y applies both the factor and the addition: 90 / 0.84375 * 2 = 213.3.
    EXPECT_NEAR(s.y, 213.3f, 0.1f);

    // A later change of the display's size is not followed.
    app.app().setScreenSize(960, 640);
    app.step();
    EXPECT_NEAR(panel->clipSize.x, 1137.8f, 0.1f);
    EXPECT_NEAR(root->find("Picture")->localScale().x, 1137.8f, 0.1f);
}

TEST_F(ResolutionHelpers, OnTheReferenceShapeNothingChanges) {
    for (auto [w, h] : {std::pair{960, 640}, std::pair{1200, 800}}) {
        // The size is set before instantiating, because the helpers apply it on creation. Both
        // sizes have the ratio 1.5, so the factor is 1 and just the additionScale shows: 90 * 2 =
        // 180.
        app.app().setScreenSize(w, h);
        platform::Node* root = app.templates().instantiate("test/Stretch", nullptr);
        ASSERT_NE(root, nullptr);
        auto* panel = root->find("Panel")->getComponent<platform::ui::Panel>();
        EXPECT_FLOAT_EQ(panel->clipSize.x, 960) << w << "x" << h;
        EXPECT_FLOAT_EQ(panel->clipSize.y, 640);
        EXPECT_FLOAT_EQ(root->find("Picture")->localScale().y, 640);
        EXPECT_FLOAT_EQ(root->find("Object")->localScale().x, 180);
        EXPECT_FLOAT_EQ(root->find("Object")->localScale().y, 180);
        root->destroyNow();
    }
}

TEST(Resolution, CameraSizesComeFromTheTableElseFromTheFormula) {
    auto& m = ResolutionManager::Instance();
    // The manager is a shared instance, so its table is cleared here and again at the end, to keep
    // the 0.7 row away from other tests.
    m.reset();
    ASSERT_TRUE(m.loadJson(R"({"version": "1", "items": [{"width": 16, "height": 9, "full": true, "aspectRatio": 0, "size": 0.7}]})"));
    // 1920 x 1080 reduces to the row's 16:9. Without full no row matches and the formula gives
    // 1.0, so a lookup that ignored the flag would show up as 0.7.
    EXPECT_DOUBLE_EQ(m.GetSize(1920, 1080, true), 0.7);
    EXPECT_DOUBLE_EQ(m.GetSize(1920, 1080, false), ResolutionManager::calculate(1920, 1080, false));
    EXPECT_NEAR(ResolutionManager::calculate(1280, 800, true), 1.0, 1e-9);
    EXPECT_NEAR(ResolutionManager::calculate(1920, 1080, false), 1.0, 1e-9);
    m.reset();
}

}  // namespace
}  // namespace tk::test
