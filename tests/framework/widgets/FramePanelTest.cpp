#include "framework/widgets/FrameWorkViewScript.h"

#include "framework/FrameworkFixture.h"
#include "framework/HighLightHost.h"
#include "protocol/data/ConfigTables.h"
#include "framework/widgets/Recorder.h"
#include "framework/widgets/WidgetsFixture.h"

#include <tuple>

namespace tk::test {
namespace {

using com::varn::manager::FrameWorkViewScript;
using com::varn::manager::NavipaneItem;
using com::varn::manager::UIButtonEventScript;

// A property slot that remembers what it shows.
class PropSlot : public platform::Component, public com::varn::manager::iPropertySlot {
    TK_MESSAGES(PropSlot, platform::Component) {}
    void setProp(int property) override { prop = property; }
    int Prop() const override { return prop; }
    int prop = 0;
};

// A fixture screen that records the frame's calls.
class FramedScreen : public FixtureScreen {
    TK_MESSAGES(FramedScreen, FixtureScreen) {
        t.on("OnHelp", &FramedScreen::help);
    }
    std::vector<std::string>* calls = nullptr;
    void OnSwitch(int index) override { put("switch " + std::to_string(index)); }
    void OnRevert() override { put("revert"); }
    void OnBack() override { put("back"); }
    void help() { put("help"); }

private:
    void put(const std::string& s) {
        if (calls) calls->push_back(s);
    }
};

class FramePanel : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        app->classes().add<FramedScreen>("FramedScreen");
        app->writeAsset("templates/test/FramedScreen.json",
                        R"({"name": "FramedScreen", "components": [{"class": "FramedScreen"}]})");
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
    }

    std::shared_ptr<ScenePrefabItem> row(int id) {
        auto r = makeRow({id, 3}, "test/FramedScreen");
        r->setTitle(std::string("武将"));
        auto tabs = std::make_shared<std::vector<std::shared_ptr<com::oru::data::NavipaneItem>>>();
        const std::int16_t indexes[] = {4, 5, 6};
        for (int i = 0; i < 3; ++i) {
            auto tab = std::make_shared<com::oru::data::NavipaneItem>();
            tab->setIndex(indexes[i]);
            tab->setTitle("页" + std::to_string(i));
            tab->setFunctionId(900 + i);
            if (i == 2) tab->setSceneId(60007);
            else tab->setEventId(10 + i);
            tabs->push_back(tab);
        }
        r->setNavipanes(tabs);
        r->setNavipaneIndex(5);
        r->setShowProperties(std::make_shared<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{3, 0}));
        r->setHelp(std::string("help"));
        return r;
    }

    // A frame with four tab slots, two property slots and the three buttons.
    FrameWorkViewScript& frame(FramedScreen& screen) {
        platform::Node& n = screen.node().createChild("Frame");
        auto& f = n.addComponent<FrameWorkViewScript>();
        f.labelTitle = &n.createChild("Title").addComponent<platform::ui::Label>();
        for (const char* name : {"Back", "Help", "Revert"}) {
            platform::Node& b = n.createChild(name);
            if (std::string(name) == "Back") hook = &b.addComponent<GuideHook>();
            auto& btn = b.addComponent<UIButtonEventScript>();
            btn.receiver = &n;
            (std::string(name) == "Back" ? f.btnBack : std::string(name) == "Help" ? f.btnHelp : f.btnRevert) = &btn;
        }
        f.btnHelp->functionName = "OnHelp";
        f.btnRevert->functionName = "OnRevert";
        platform::Node& tabs = n.createChild("Tabs");
        for (int i = 0; i < 4; ++i) {
            platform::Node& t = tabs.createChild("Tab" + std::to_string(i));
            tabHooks.push_back(&t.addComponent<GuideHook>());
            auto& tab = t.addComponent<NavipaneItem>();
            tab.labelName = &t.addComponent<platform::ui::Label>();
            tab.radioButtonRoot = &tabs;
            f.navipanes.push_back(&tab);
        }
        for (int i = 0; i < 2; ++i) {
            platform::Node& p = n.createChild("Prop" + std::to_string(i));
            p.addComponent<PropSlot>();
            f.props.push_back(&p);
        }
        f.setParentViewer(&screen);
        return f;
    }
    FramedScreen& open(int id) {
        auto r = row(id);
        com::oru::data::ScenePrefabManager::Instance().setRows({r, makeRow({60007, 3}, "test/FramedScreen")});
        auto* s = sm->loadScene<FramedScreen>(id);
        EXPECT_NE(s, nullptr);
        s->calls = &screenCalls;
        return *s;
    }

    SceneManager* sm = nullptr;
    GuideHook* hook = nullptr;
    std::vector<GuideHook*> tabHooks;
    std::vector<std::string> screenCalls;
};

TEST_F(FramePanel, FillsTitleTabsPropertiesAndButtonsFromTheRow) {
    FramedScreen& s = open(60005);
    FrameWorkViewScript& f = frame(s);
    f.setConfigure(s.Configure());

    EXPECT_EQ(f.labelTitle->text, "武将");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.navipanes[i]->node().activeSelf(), i < 3) << i;
    EXPECT_EQ(f.navipanes[1]->Name(), "页1");
    EXPECT_EQ(f.navipanes[2]->selectionIndex, 6);
    EXPECT_EQ(f.navipanes[2]->Index(), 2);
    EXPECT_EQ(tabHooks[2]->guideId, 902);
    EXPECT_EQ(f.selectionIndex, 1);
    EXPECT_TRUE(f.navipanes[1]->isChecked());
    EXPECT_TRUE(screenCalls.empty()) << "set-up checks the tab without sending";

    EXPECT_TRUE(f.props[0]->activeSelf());
    EXPECT_EQ(f.props[0]->getComponent<PropSlot>()->prop, 3);
    EXPECT_FALSE(f.props[1]->activeSelf());
    EXPECT_TRUE(f.btnHelp->node().activeSelf());
    EXPECT_FALSE(f.btnRevert->node().activeSelf());
    EXPECT_EQ(hook->guideId, 60005999);
}

TEST_F(FramePanel, TabsAndButtonsReachTheScreen) {
    FramedScreen& s = open(60005);
    FrameWorkViewScript& f = frame(s);
    f.setConfigure(s.Configure());

    f.SetNavipaneIndex(0);
    f.SetNavipaneIndex(0);
    EXPECT_EQ(screenCalls, (std::vector<std::string>{"switch 10"})) << "an already checked tab sends nothing";
    f.SetNavipaneIndex(9);  // no such slot
    f.OnSwitch(-1);
    f.OnSwitch(3);

    f.SetBackCmd("OnBack");
    for (UIButtonEventScript* b : {f.btnBack.get(), f.btnHelp.get(), f.btnRevert.get()}) b->notifyMessage();
    EXPECT_EQ(screenCalls, (std::vector<std::string>{"switch 10", "back", "help", "revert"}));
}

TEST_F(FramePanel, ATabWithAScreenReplacesTheScreen) {
    FramedScreen& s = open(60005);
    FrameWorkViewScript& f = frame(s);
    f.setConfigure(s.Configure());
    f.navipanes[2]->OnClick();
    app->step();
    EXPECT_EQ(sm->getSceneViewer(60005), nullptr);
    EXPECT_NE(sm->getSceneViewer(60007), nullptr);
}

// The scene manager's highlight overlay as the frame asks for it.
struct RecordingHighLights : com::varn::manager::IHighLightHost {
    struct Call {
        int id;
        platform::Node* target;
        int type;
        int bounds;
        float duration;
    };
    void createHighLight(int id, platform::Node* t, int type, int bounds, float duration) override {
        calls.push_back({id, t, type, bounds, duration});
    }
    void closeHightLight(int) override {}
    std::vector<Call> calls;
};

TEST_F(FramePanel, PropertyHighlightFlashesEveryShownSlotOfThatProperty) {
    FramedScreen& s = open(60005);
    FrameWorkViewScript& f = frame(s);
    for (int i = 0; i < 2; ++i) {  // four slots: 3 shown, 3 hidden, 5 shown, 3 shown
        platform::Node& p = f.node().createChild("More" + std::to_string(i));
        p.addComponent<PropSlot>();
        f.props.push_back(&p);
    }
    f.setConfigure(s.Configure());
    for (auto [slot, prop, shown] : {std::tuple{0, 3, true}, {1, 3, false}, {2, 5, true}, {3, 3, true}}) {
        f.props[slot]->getComponent<PropSlot>()->prop = prop;
        f.props[slot]->setActive(shown);
    }
    RecordingHighLights host;
    com::varn::manager::IHighLightHost::host.install(&host);
    f.HightLightFPropertyItem(3);
    com::varn::manager::IHighLightHost::host.reset();

    ASSERT_EQ(host.calls.size(), 2u);
    EXPECT_EQ(host.calls[0].target, f.props[0].get());
    EXPECT_EQ(host.calls[1].target, f.props[3].get());
    EXPECT_NE(host.calls[0].id, host.calls[1].id) << "one call, two highlights";
    for (const auto& c : host.calls)
        EXPECT_GE(c.id, FrameWorkViewScript::kPropertyHighLightIds)
            << "property flashes keep off the ids other highlights use (the message icon is 99)";
    for (const auto& c : host.calls) {
        EXPECT_EQ(c.type, 1);
        EXPECT_EQ(c.bounds, 1);
        EXPECT_FLOAT_EQ(c.duration, 1.5f);
    }
    f.HightLightFPropertyItem(3);
    EXPECT_EQ(host.calls.size(), 2u) << "without an overlay nothing is asked";
}

}  // namespace
}  // namespace tk::test
