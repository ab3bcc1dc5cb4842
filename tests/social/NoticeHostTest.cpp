/*
 * Drives the notice host on a clock stepped by hand and checks which notices are open together,
 * which wait, where each view sits and when it leaves. Warnings and level-ups enter through the
 * dialog manager, which opens them on the host or keeps them queued; openDirect skips that queue.
 * The tests then compare the host's open views with the manager's waiting notices at times counted
 * from the end of SetUp. The later tests cover the country button, which borrows the notice camera
 * for input, and the recorded draw list. until() only moves the clock forward, so the times within
 * one test must rise.
 */
#include <memory>
#include <string>
#include <vector>

#include "data/tables/DataSources.h"
#include "framework/HighLightHost.h"
#include "framework/dialog/DialogFixture.h"
#include "framework/dialog/NoticeViews.h"
#include "platform/core/Layers.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UISystem.h"
#include "social/NoticeButtonCountry.h"
#include "social/NoticeSceneView.h"
#include "social/NoticeView.h"
#include "social/SocialClasses.h"
#include "startup/ComponentPrefabManager.h"

namespace tk::test {
namespace {

using com::varn::manager::dialog::LevelUpView;
using com::varn::manager::dialog::TrumpetView;
using com::varn::messages::WarningResponse;
using com::varn::social::NoticeButtonCountry;
using com::varn::social::NoticeSceneView;
using com::varn::social::NoticeView;

// Ten milliseconds, so a check placed 0.05 s before or after an expected change, such as 1.65 s
// for a scroll due at 1.7 s, is not upset by rounding to whole steps.
constexpr double kStep = 0.01;

// Gives each test a fresh host, known to both the environment and the scene manager, over the
// complete built-in component table.
class NoticeHost : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Templates name their components as strings, so the social classes have to be known
        // before a template that uses them is built.
        com::varn::social::registerSocialClasses(app->classes());
        // The built-in component table, fragments included, as the client reads it.
        store = com::oru::manager::StaticVersionStore::builtin();
        // The store is passed by address, which is why it is a member of the fixture and not a
        // local of SetUp.
        com::oru::manager::DataSources::Instance().install(app->app(), &store);
        auto& components = com::oru::data::ComponentPrefabManager::Instance();
        // The table is a singleton that outlives a test, and one test below takes a row out of it.
        // Loading it afresh here keeps that change from reaching the next test.
        components.reset();
        ASSERT_TRUE(components.LoadBuiltIn()) << components.lastError();
        host = com::varn::social::createNoticeHost(app->app());
        ASSERT_NE(host, nullptr);
        env->setNoticeHost(host);
        sm->setNoticeView(host);
        // Taken last, so the time used up by the setup above does not count in until().
        t0 = app->clock().time();
    }

    // Sends a warning through the manager, so it may open at once or wait. In these tests type 2
    // becomes a Notice and type 69 a TrumpetCountry. The type is narrowed to one byte and must lie
    // in 0 to 255.
    void warn(int type, const std::string& text) {
        auto w = std::make_shared<WarningResponse>();
        w->setType(static_cast<uint8_t>(type));
        w->setWarningContent(text);
        dm().setWarning(w);
    }
    // Straight to the host, as the country-war screens do.
    void openDirect(DialogType type, const std::string& text) {
        auto item = std::make_shared<DialogItem>();
        item->dialogType = type;
        item->content = text;
        // No queue is asked here, so an item opens even while another of its type is on show; that
        // is how three country trumpets can be open together.
        host->OpenDialog(item);
    }
    // Steps the clock to `seconds` after the fixture started.
    void until(double seconds) {
        while (app->clock().time() < t0 + seconds - 1e-9) app->step(kStep);
    }
    // Lists the views still alive, leaving out empty entries and nodes already marked for
    // destruction. The host's list is unset until something has opened, which gives an empty
    // result. The pointers are borrowed and must not be kept across steps that may end a view.
    std::vector<AbstractDialogView*> open() const {
        std::vector<AbstractDialogView*> out;
        if (host->aDLists())
            for (const auto& v : *host->aDLists())
                if (v && !v->node().isDestroying()) out.push_back(v.get());
        return out;
    }
    // Matches the whole content and returns the first hit, so the texts within a test must differ.
    // Null means the text is not open, which includes one that still waits in the queue.
    AbstractDialogView* shownWith(const std::string& text) const {
        for (AbstractDialogView* v : open())
            if (v->DialogItem() && v->DialogItem()->content == text) return v;
        return nullptr;
    }
    // Contents of the notices still waiting, in the manager's order; one that has opened is no
    // longer among them.
    std::vector<std::string> queued() const {
        std::vector<std::string> out;
        for (const auto& item : DialogManager::instance().notices()) out.push_back(item->content);
        return out;
    }

    com::oru::manager::StaticVersionStore store;
    NoticeSceneView* host = nullptr;
    double t0 = 0;
};

TEST_F(NoticeHost, FreshHostHasNothingToShowOrClear) {
    EXPECT_FALSE(host->IsPlay());
    EXPECT_EQ(host->DialogType(), DialogType::NULL_);
    EXPECT_FALSE(host->aDLists().has_value());
    for (DialogType type : {DialogType::Trumpet, DialogType::Notice, DialogType::PlayerLevelUp, DialogType::TrumpetCountry})
        EXPECT_FALSE(host->IsFindDialogItemByType(type));
    // Clearing has to work while the list of views is still unset and no country button is
    // present.
    host->Clrear();
    EXPECT_EQ(host->NCpuntry(), nullptr);
    // Placed where the screens live, on its own layer, its camera drawing only that layer.
    const int layer = platform::Layers::nameToLayer("Notice");
    EXPECT_EQ(host->node().parent(), &sm->root->node());
    EXPECT_EQ(host->node().layer(), layer);
    EXPECT_EQ(host->root->layer(), layer);
    EXPECT_EQ(host->mCamera->culling(), platform::Layers::mask(layer));
    // An event mask of zero means the camera takes no input; it gets its layer's mask only while a
    // country button is set.
    EXPECT_EQ(host->mCamera->events(), 0u);
}

TEST_F(NoticeHost, NoticesOfDifferentTypesShowTogetherWhileASecondOfOneTypeWaits) {
    warn(2, "系统公告一");
    warn(69, "国家号角");
    warn(2, "系统公告二");
    AbstractDialogView* notice = shownWith("系统公告一");
    AbstractDialogView* trumpet = shownWith("国家号角");
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(trumpet, nullptr);
    EXPECT_NE(dynamic_cast<NoticeView*>(notice), nullptr);
    EXPECT_NE(dynamic_cast<TrumpetView*>(trumpet), nullptr);
    EXPECT_EQ(notice->node().parent(), host->root2.get());
    EXPECT_EQ(trumpet->node().parent(), host->root.get());
    EXPECT_EQ(notice->ParentViewer(), &host->node());
    EXPECT_EQ(notice->node().layer(), host->node().layer());
    EXPECT_TRUE(host->IsPlay());
    // The host reports the type opened last: the trumpet came after the first notice, and the
    // second notice never opened.
    EXPECT_EQ(host->DialogType(), DialogType::TrumpetCountry);
    EXPECT_EQ(queued(), std::vector<std::string>{"系统公告二"});
    EXPECT_EQ(shownWith("系统公告二"), nullptr);
}

TEST_F(NoticeHost, ASecondNoticeOfTheSameTypeWaitsUntilTheFirstEnds) {
    warn(2, "第一条");
    warn(2, "第二条");
    // A NodeRef turns false once its node is destroyed, so it can be tested after the view has
    // gone, when a raw pointer would dangle.
    platform::NodeRef first = &shownWith("第一条")->node();
    // A one-line notice is gone by 5.35 s, as its own test below shows, so 5.0 s and 5.6 s lie on
    // either side of the change from the first to the second.
    until(5.0);
    EXPECT_EQ(queued(), std::vector<std::string>{"第二条"});
    until(5.6);
    EXPECT_FALSE(first) << "the host destroys the view that ended";
    EXPECT_TRUE(queued().empty());
    ASSERT_NE(shownWith("第二条"), nullptr);
    EXPECT_EQ(open().size(), 1u);
    EXPECT_TRUE(host->IsPlay());
    EXPECT_EQ(host->DialogType(), DialogType::Notice);
}

// The first two warnings open and the third waits, because its type is on show. The trumpet's end
// then lets it in beside the unfinished first notice, so two views of one type can overlap when
// they come through the queue.
TEST_F(NoticeHost, WhenOneOfTwoNoticesEndsTheQueueMayOpenAnotherOfTheSecondType) {
    warn(2, "系统公告一");
    warn(69, "国家号角");
    warn(2, "系统公告二");
    // The trumpet opens, stays 2 s and closes (2.6 s); the notice is still scrolling.
    until(2.8);
    EXPECT_EQ(shownWith("国家号角"), nullptr);
    ASSERT_NE(shownWith("系统公告一"), nullptr);
    EXPECT_NE(shownWith("系统公告二"), nullptr) << "IsPlay went false with the trumpet's end";
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(host->IsFindDialogItemByType(DialogType::Notice));
    EXPECT_FALSE(host->IsFindDialogItemByType(DialogType::TrumpetCountry));
}

// The first trumpet goes 0, 45, 90 as the second and third open, and the second goes 0, 45. The
// plain notice then lifts all three once more, to 135, 90 and 45. The 0.4 s pauses let each move
// finish before the next one starts.
TEST_F(NoticeHost, OpenCountryTrumpetsRiseByFortyFiveForEveryNewNotice) {
    openDirect(DialogType::TrumpetCountry, "号角一");
    until(0.4);
    openDirect(DialogType::TrumpetCountry, "号角二");
    until(0.8);
    openDirect(DialogType::TrumpetCountry, "号角三");
    until(1.2);
    // Uses the lookup's result unchecked, so the text must still be open. A trumpet lasts about
    // 2.6 s and the last reading is at 1.6 s.
    auto y = [&](const char* text) { return shownWith(text)->node().localPosition().y; };
    EXPECT_FLOAT_EQ(y("号角一"), 90);
    EXPECT_FLOAT_EQ(y("号角二"), 45);
    EXPECT_FLOAT_EQ(y("号角三"), 0);
    warn(2, "系统公告");
    until(1.6);
    EXPECT_FLOAT_EQ(y("号角一"), 135);
    EXPECT_FLOAT_EQ(y("号角二"), 90);
    EXPECT_FLOAT_EQ(y("号角三"), 45);
    EXPECT_FLOAT_EQ(shownWith("系统公告")->node().localPosition().y, 0) << "only country trumpets rise";
}

TEST_F(NoticeHost, AOneLineNoticeRestsFourSecondsAfterItsSlideThenLeaves) {
    warn(2, "今晚八点国战开启");
    auto* view = dynamic_cast<NoticeView*>(shownWith("今晚八点国战开启"));
    ASSERT_NE(view, nullptr);
    platform::NodeRef viewNode = &view->node();
    platform::Node& label = view->labelDesc->node();
    EXPECT_FALSE(label.activeSelf()) << "the text waits for the strip to open";
    until(0.1);
    // Halfway through the 0.2 s opening the strip must be partly grown, neither at its starting
    // width nor at the full 700.
    EXPECT_GT(view->spriteBackground->node().localScale().x, 4);
    EXPECT_LT(view->spriteBackground->node().localScale().x, 700);
    until(0.75);  // strip open at 0.2 s, text in place at 0.7 s
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(view->spriteBackground->node().localScale(), (platform::Vec3{700, 48, 1}));
    EXPECT_FLOAT_EQ(label.localPosition().x, 25);
    EXPECT_EQ(view->line, 1);
    EXPECT_FLOAT_EQ(view->to.x, 25);
    // The slide ends at 0.7 s and the rest lasts 4 s, so leaving starts at about 4.7 s: 4.6 s is
    // just before it and 4.95 s is during the rise and fade.
    until(4.6);
    EXPECT_FLOAT_EQ(view->node().localPosition().y, 0) << "still resting";
    until(4.95);
    EXPECT_GT(view->node().localPosition().y, 0) << "rising away";
    EXPECT_LT(view->labelDesc->alpha(), 1);
    EXPECT_TRUE(host->IsPlay());
    until(5.35);
    EXPECT_FALSE(viewNode);
    EXPECT_FALSE(host->IsPlay());
    // Unlike a level-up, a notice that ends sets the host's type back to NULL_.
    EXPECT_EQ(host->DialogType(), DialogType::NULL_);
    EXPECT_TRUE(open().empty());
}

// Three lines need two steps, one fewer than the lines, so the text ends 2 x 32 = 64 units above
// its start. The first step is due at 0.7 + 1 = 1.7 s. The view is still at 8.1 s and rising at
// 8.35 s, which puts the start of the second step between 4.1 and 4.35 s.
TEST_F(NoticeHost, AThreeLineNoticeScrollsTwiceThirtyTwoUnitsEach) {
    warn(2, "第一行\n第二行\n第三行");
    auto* view = dynamic_cast<NoticeView*>(open().at(0));
    ASSERT_NE(view, nullptr);
    platform::NodeRef viewNode = &view->node();
    platform::Node& label = view->labelDesc->node();
    // The starting height is kept because the scroll is checked as an offset from it.
    const float top = label.localPosition().y;
    until(0.75);
    EXPECT_EQ(view->line, 3);
    until(1.65);
    EXPECT_FLOAT_EQ(label.localPosition().y, top) << "the first step waits 1 s after the slide";
    until(1.8);
    EXPECT_GT(label.localPosition().y, top);
    until(4.15);
    EXPECT_FLOAT_EQ(label.localPosition().y, top + 32);
    until(5.8);
    EXPECT_FLOAT_EQ(label.localPosition().y, top + 64);
    until(8.1);
    EXPECT_FLOAT_EQ(label.localPosition().y, top + 64) << "two steps only";
    EXPECT_FLOAT_EQ(view->node().localPosition().y, 0) << "leaves 4 s after the last step began";
    until(8.35);
    EXPECT_GT(view->node().localPosition().y, 0);
    until(8.85);
    EXPECT_FALSE(viewNode);
    EXPECT_FALSE(host->IsPlay());
}

TEST_F(NoticeHost, TheCameraFitsTheScreenAspectWithinTwoToOne) {
    // The sizes are measured against an aspect of 1.6. Below it the size is aspect / 1.6, so
    // 800x800 gives 1 / 1.6 = 0.625; above it the size is 1.6 / aspect, so 1280x720 gives 1.6 /
    // 1.778 = 0.9. Aspects of 2.5 and 0.4 fall outside the range and keep 1.0.
    const struct {
        int w, h;
        float size;
    } cases[] = {
        {800, 800, 0.625f}, {1280, 800, 1.0f}, {1280, 720, 0.9f}, {1000, 400, 1.0f}, {400, 1000, 1.0f},
    };
    for (const auto& c : cases) {
        app->app().setScreenSize(c.w, c.h);
        // Each size gets a new host, made after the screen size is set. It is destroyed and a
        // frame is stepped before the next case, so these extra hosts do not pile up.
        NoticeSceneView* h = com::varn::social::createNoticeHost(app->app());
        ASSERT_NE(h, nullptr);
        EXPECT_NEAR(h->mCamera->orthographicSize, c.size, 1e-4) << c.w << "x" << c.h;
        h->node().destroy();
        app->stepFrames(1);
    }
}

// The level travels as the item's text, so the views are found as "12" and "13". The second waits
// because the type is the same, opens when the first ends at about 2 s, and is gone by 4.2 s.
TEST_F(NoticeHost, ALevelUpThroughTheQueueShowsTheLevelAndEndsAfterTwoSeconds) {
    dm().LevelUp(DialogType::PlayerLevelUp, 12);
    dm().LevelUp(DialogType::PlayerLevelUp, 13);
    auto* view = dynamic_cast<LevelUpView*>(shownWith("12"));
    ASSERT_NE(view, nullptr);
    platform::NodeRef viewNode = &view->node();
    EXPECT_EQ(view->node().parent(), host->root.get());
    EXPECT_EQ(view->labelLevel->text, "12");
    EXPECT_EQ(queued(), std::vector<std::string>{"13"});
    until(1.9);
    EXPECT_TRUE(viewNode);
    EXPECT_TRUE(host->IsPlay());
    until(2.1);
    EXPECT_FALSE(viewNode);
    auto* next = dynamic_cast<LevelUpView*>(shownWith("13"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->labelLevel->text, "13");
    EXPECT_EQ(open().size(), 1u);
    until(4.2);
    EXPECT_TRUE(open().empty());
    EXPECT_FALSE(host->IsPlay());
    EXPECT_EQ(host->DialogType(), DialogType::PlayerLevelUp) << "the end of a level-up keeps the type";
}

TEST_F(NoticeHost, ANoticeWhoseTemplateHasNoViewIsSkippedAndTheQueueMovesOn) {
    auto& components = com::oru::data::ComponentPrefabManager::Instance();
    std::vector<std::shared_ptr<com::oru::data::ComponentPrefabItem>> rows;
    // Row 7106 is the one a type 2 notice is built from. The filtered copy is finished before the
    // reset touches the table.
    for (const auto& row : components.rows())
        if (row->Id() != 7106) rows.push_back(row);
    components.reset();
    components.setRows(std::move(rows));

    // While loading is on, both entries stay queued, so the one popNotice below meets the notice
    // that cannot be built first and has to carry on to the level-up.
    setLoading(true);
    warn(2, "无法显示");
    dm().LevelUp(DialogType::PlayerLevelUp, 20);
    EXPECT_EQ(queued().size(), 2u);
    setLoading(false);
    dm().popNotice();
    EXPECT_TRUE(queued().empty());
    ASSERT_EQ(open().size(), 1u);
    EXPECT_NE(dynamic_cast<LevelUpView*>(open()[0]), nullptr);
    EXPECT_EQ(host->DialogType(), DialogType::PlayerLevelUp);
}

// Writes each call down as text, in order, so a test can compare whole calls. The duration is cut
// to a whole number: 0.5 would read as 0.
struct RecordingHighLights : com::varn::manager::IHighLightHost {
    std::vector<std::string> calls;
    platform::NodeRef target;
    void createHighLight(int id, platform::Node* t, int type, int bounds, float duration) override {
        target = t;
        calls.push_back("create " + std::to_string(id) + " " + std::to_string(type) + " " + std::to_string(bounds) +
                        " " + std::to_string(static_cast<int>(duration)));
    }
    void closeHightLight(int id) override { calls.push_back("close " + std::to_string(id)); }
};

TEST_F(NoticeHost, TheCountryButtonTakesTheNoticeCameraAndLeadsToTheAnnouncements) {
    RecordingHighLights lights;
    com::varn::manager::IHighLightHost::host.install(&lights);
    com::oru::data::ScenePrefabManager::Instance().setRows({makeRow({60069, 1})});
    // The tranButton field refers to the child named Button, and that child, not the template's
    // root, must become the highlight's target.
    app->writeAsset("templates/test/CountryButton.json", R"({"name": "CountryButton",
      "components": [{"class": "NoticeButtonCountry", "fields": {"tranButton": {"node": "Button"}}}],
      "children": [{"name": "Button", "components": [{"class": "BoxCollider", "fields": {"size": [120, 40, 0]}},
                   {"class": "UIButtonMessage", "fields": {"functionName": "Onchoice", "target": {"node": ""}}}]}]})");
    platform::Node* n = app->templates().instantiate("test/CountryButton", host->root.get());
    ASSERT_NE(n, nullptr) << app->templates().lastError();
    auto* button = n->getComponent<NoticeButtonCountry>();
    host->setNCpuntry(button);
    // The highlight and the camera are checked only after a frame, which gives the new button a
    // chance to start.
    app->stepFrames(1);

    const std::string id = std::to_string(button->lightId);
    EXPECT_EQ(lights.calls, std::vector<std::string>{"create " + id + " 1 0 0"});
    EXPECT_EQ(lights.target.get(), n->findChild("Button"));
    EXPECT_EQ(button->uc.get(), host->mCamera.get());
    EXPECT_EQ(host->mCamera->events(), platform::Layers::mask(host->node().layer()));

    // Sends the message the button is set up to send. That one choice opens screen 60069, drops
    // the host's button, destroys its node, closes the highlight under the same id and takes input
    // away from the camera.
    platform::sendMessage(*n, "Onchoice");
    app->stepFrames(1);
    EXPECT_NE(sm->getSceneViewer(60069), nullptr);
    EXPECT_EQ(host->NCpuntry(), nullptr);
    EXPECT_EQ(app->node("Manager/UI Root/NoticeHost/Root/CountryButton"), nullptr);
    EXPECT_EQ(lights.calls.back(), "close " + id);
    EXPECT_EQ(host->mCamera->events(), 0u);
    // The recorder is a local of this test, and the static host would otherwise keep pointing at
    // it in the tests that follow.
    com::varn::manager::IHighLightHost::host.reset();
}

TEST_F(NoticeHost, TheNoticeIsDrawnOnceOverTheScreensByItsOwnCamera) {
    platform::render::FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    app->app().setScreenSize(960, 640);
    platform::render::RecordingRenderer recorder;
    platform::render::AtlasLibrary atlases;
    platform::ui::UISystem system(app->app(), recorder, fonts, atlases);
    app->writeAsset("templates/test/CityScreen.json", R"({"name": "CityScreen",
      "components": [{"class": "SceneViewer"}],
      "children": [{"name": "Camera", "components": [{"class": "UICamera"}]},
                   {"name": "Title", "position": [0, 250, 0], "scale": [26, 26, 1],
                    "components": [{"class": "UILabel", "fields": {"text": "洛阳城", "depth": 5}}]}]})");
    com::oru::data::ScenePrefabManager::Instance().setRows({makeRow({60002, 1}, "test/CityScreen")});
    ASSERT_NE(sm->loadScene(60002), nullptr);
    warn(2, "今晚八点国战开启");
    // At 1 s the text has finished its slide (0.7 s) and has not begun to leave (4.7 s).
    until(1.0);

    const auto& list = recorder.last();
    const auto* title = list.find("洛阳城");
    const auto* text = list.find("今晚八点国战开启");
    ASSERT_TRUE(title && text);
    // Both pointers refer to entries of the same command list, so subtracting its start gives
    // their positions; the later command is drawn on top.
    EXPECT_GT(text - list.commands.data(), title - list.commands.data()) << "drawn over the screen";
    int copies = 0;
    for (const auto& c : list.commands) copies += c.name == "今晚八点国战开启" ? 1 : 0;
    EXPECT_EQ(copies, 1) << "only the notice camera draws the notice layer";
    EXPECT_TRUE(text->clipped) << "the text shows inside its strip";
}

}  // namespace
}  // namespace tk::test
