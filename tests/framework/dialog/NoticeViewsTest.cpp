/*
 * Drives the notice views and the reward box on the app's own clock and checks what they display
 * and when they report to their host. A helper builds a view under a host node carrying a probe
 * component, hands it a dialog item, and the probe writes the reports it receives into the
 * fixture's log. The tests advance the clock in steps and compare the log on both sides of the
 * expected moment, so a report that comes too early fails just like a missing one. One test goes
 * through the dialog queue and its real host instead, and the last only instantiates templates.
 */
#include "framework/Utils.h"
#include "framework/dialog/DialogFixture.h"
#include "framework/dialog/NoticeViews.h"
#include "framework/dialog/ProvinceBoxViewScript.h"
#include "protocol/account/PlayerRecord.h"

namespace tk::test {
namespace {

using com::varn::manager::dialog::ProvinceBoxViewScript;
using com::varn::manager::dialog::RewardRow;

// The notice host's side: what the views report by name.
class HostProbe : public platform::Component {
    // Messages are matched by these strings, not by the method names, so a handler can be renamed
    // but its string has to stay what the views send.
    TK_MESSAGES(HostProbe, platform::Component) {
        t.on("OnNext", &HostProbe::onNext);
        t.on("OnEndLevelUp", &HostProbe::onEndLevelUp);
        t.on("OnBack", &HostProbe::onBack);
    }
    // Must be set before the first message arrives, because the handlers dereference it directly.
    // SetUp does so in the same statement that adds the component.
    std::vector<std::string>* calls = nullptr;
    // The " view" suffix records that the sender passed a non-null view, so expecting "OnNext
    // view" checks the argument along with the message name.
    void onNext(AbstractDialogView* v) { calls->push_back(v ? "OnNext view" : "OnNext"); }
    void onEndLevelUp(AbstractDialogView* v) { calls->push_back(v ? "OnEndLevelUp view" : "OnEndLevelUp"); }
    void onBack() { calls->push_back("OnBack"); }
};

class NoticeViews : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The two bare templates hold the view component alone, without labels, effects or
        // animations, so the tests using them show that the timing does not depend on those parts.
        app->writeAsset("templates/test/BareLevelUp.json", R"({"name": "BareLevelUp", "components": [{"class": "LevelUpView"}]})");
        app->writeAsset("templates/test/BareTrumpet.json", R"({"name": "BareTrumpet", "components": [{"class": "TrumpetView"}]})");
        hostNode = &app->scene().createRoot("NoticeHost");
        hostNode->addComponent<HostProbe>().calls = &log;
    }
    // Returns null when the template cannot be instantiated or carries no V, so callers assert on
    // the result before using it. The parent viewer is set before the item, so the view already
    // knows its host when its content arrives.
    template <class V>
    V* place(const std::shared_ptr<const platform::res::Template>& tmpl, DialogType type, std::string content = {},
             std::shared_ptr<protocol::TBase> response = nullptr) {
        platform::Node* n = com::varn::manager::Utils::getInst(tmpl, hostNode);
        if (!n) return nullptr;
        auto* v = n->getComponent<V>();
        if (!v) return nullptr;
        auto item = std::make_shared<DialogItem>();
        item->dialogType = type;
        item->content = std::move(content);
        item->response = std::move(response);
        v->setParentViewer(hostNode);
        v->setDialogItem(item);
        return v;
    }
    std::shared_ptr<const platform::res::Template> componentTemplate(int id) {
        return com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(id);
    }
    std::shared_ptr<const platform::res::Template> path(const char* p) { return app->resources().loadTemplate(p); }

    platform::Node* hostNode = nullptr;
};

TEST_F(NoticeViews, LevelUpShowsTheLevelTheEffectAndEndsAfterTwoSeconds) {
    auto* v = place<com::varn::manager::dialog::LevelUpView>(componentTemplate(7107), DialogType::PlayerLevelUp, "12");
    ASSERT_NE(v, nullptr);
    // The view destroys itself during this test, which leaves v dangling. The NodeRef turns false
    // instead, so it is the one thing that may be looked at after the end.
    platform::NodeRef viewNode = &v->node();
    EXPECT_EQ(v->labelLevel->text, "12");
    EXPECT_FALSE(v->effectRoot->activeSelf());
    app->advance(0.55);
    EXPECT_TRUE(v->effectRoot->activeSelf());
    // The clock reaches 0.55 + 1.3 = 1.85 s here with no report allowed yet, and 2.15 s after the
    // next step, which brackets the two seconds.
    app->advance(1.3);
    EXPECT_TRUE(log.empty());
    app->advance(0.3);
    // One more frame lets the destruction take effect before the reference is checked.
    app->stepFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"OnEndLevelUp view"});
    EXPECT_FALSE(viewNode) << "the view destroys itself";
}

TEST_F(NoticeViews, BareLevelUpStillEnds) {
    ASSERT_NE(place<com::varn::manager::dialog::LevelUpView>(path("test/BareLevelUp"), DialogType::PlayerLevelUp, "3"),
              nullptr);
    app->advance(2.1);
    EXPECT_EQ(log, std::vector<std::string>{"OnEndLevelUp view"});
}

TEST_F(NoticeViews, TrumpetOpensStaysTwoSecondsClosesAndTellsTheHost) {
    auto* v = place<com::varn::manager::dialog::TrumpetView>(componentTemplate(7118), DialogType::Trumpet, "曹操攻占了许昌");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->labelDesc->text, "曹操攻占了许昌");
    app->advance(0.3 + 2.0 + 0.1);  // open, hold, the start of the close
    EXPECT_TRUE(log.empty());
    // Nothing was reported at 2.4 s. This step takes the clock to 2.8 s, by which time the close
    // has to be over and reported.
    app->advance(0.4);
    EXPECT_EQ(log, std::vector<std::string>{"OnNext view"});
    // Three idle seconds would expose a second report, for instance from a timer that keeps
    // running after the close.
    app->advance(3);
    EXPECT_EQ(log.size(), 1u) << "told once; the host destroys it";
}

TEST_F(NoticeViews, TrumpetLineDropsInThenFadesOutAsItCloses) {
    auto* v = place<com::varn::manager::dialog::TrumpetView>(componentTemplate(7118), DialogType::Trumpet, "x");
    ASSERT_NE(v, nullptr);
    // The drop is measured on the label's parent node, while the fade further down is read from
    // the label itself.
    platform::Node* line = v->labelDesc->node().parent();
    ASSERT_NE(line, nullptr);
    app->advance(0.15);
    EXPECT_GT(line->localPosition().y, 1.0f) << "the line drops in from above";
    app->advance(0.2 + 2.0 + 0.15);  // open, hold, half the close
    // The bounds are wide on purpose: they accept any value in the middle of the fade and do not
    // tie the test to an exact curve. The clock stands at 2.5 s here and at 2.7 s after the last
    // step, so the report has to fall between the two.
    const float half = v->labelDesc->alpha();
    EXPECT_LT(half, 0.9f);
    EXPECT_GT(half, 0.1f);
    EXPECT_TRUE(log.empty());
    app->advance(0.2);
    EXPECT_EQ(log, std::vector<std::string>{"OnNext view"});
    EXPECT_LT(v->labelDesc->alpha(), 0.05f) << "the text has faded out when the host is told";
}

TEST_F(NoticeViews, TrumpetWithoutAnimationsOrParticleClosesTwoSecondsAfterOpening) {
    ASSERT_NE(place<com::varn::manager::dialog::TrumpetView>(path("test/BareTrumpet"), DialogType::TrumpetCountry, "x"),
              nullptr);
    // With no animation to wait for, the report is due at 2.0 s: not yet at 1.9 s, but present at
    // 2.1 s.
    app->advance(1.9);
    EXPECT_TRUE(log.empty());
    app->advance(0.2);
    EXPECT_EQ(log, std::vector<std::string>{"OnNext view"});
}

// Builds a reward response from pairs of type and amount. Every entry gets the same resource text,
// so a row showing that text took it from the response, as type 0 does, while types such as 1 show
// a name of their own with the amount. The type is narrowed to eight bits, so test values have to
// stay within 0 to 255.
std::shared_ptr<com::varn::messages::ResourceListResponse> resources(std::vector<std::pair<int, int>> entries) {
    auto list = std::make_shared<std::vector<std::shared_ptr<com::varn::messages::ResourceResponse>>>();
    for (auto [type, num] : entries) {
        auto r = std::make_shared<com::varn::messages::ResourceResponse>();
        r->setType(static_cast<uint8_t>(type));
        r->setNum(num);
        r->setResource("自定义奖励");
        list->push_back(r);
    }
    auto response = std::make_shared<com::varn::messages::ResourceListResponse>();
    response->setListResponse(list);
    return response;
}

TEST_F(NoticeViews, RewardBoxRowsPlacementAndClose) {
    const struct {
        std::vector<std::pair<int, int>> entries;
        std::vector<std::string> texts;
        // The grid moves by 35 for each visible row, with two rows at zero: one row gives -35,
        // three give 35. Only rows that are shown count, so the last case has three entries but
        // one row and expects -35.
        float gridY;
    } cases[] = {
        {{{1, 500}}, {"铜钱+500"}, -35},
        {{{1, 500}, {0, 1}}, {"铜钱+500", "自定义奖励"}, 0},
        {{{2, 10}, {3, 20}, {5, 30}}, {"元宝+10", "军功+20", "体力+30"}, 35},
        {{{99, 5}, {16, 5}, {2, 1}}, {"元宝+1"}, -35},  // unknown types are left out
    };
    for (const auto& c : cases) {
        // All cases share one fixture, so the "OnBack" of the previous round has to go before the
        // next box is watched.
        log.clear();
        auto* box = place<ProvinceBoxViewScript>(componentTemplate(7115), DialogType::SSS, {}, resources(c.entries));
        ASSERT_NE(box, nullptr);
        std::vector<std::string> texts;
        std::vector<std::string> icons;
        for (platform::Node* row : box->grid->node().children()) {
            // Inactive rows may remain in the grid, so only active ones are compared with the
            // expected texts.
            if (auto* r = row->getComponent<RewardRow>(); r && row->activeSelf()) {
                texts.push_back(r->label->text);
                icons.push_back(r->icon->spriteName);
            }
        }
        EXPECT_EQ(texts, c.texts);
        if (c.entries[0].first == 1) {
            EXPECT_EQ(icons[0], "10084");
        }
        EXPECT_FLOAT_EQ(box->grid->node().localPosition().y, c.gridY);
        app->advance(1.9);
        EXPECT_TRUE(log.empty());
        app->advance(0.2);
        EXPECT_EQ(log, std::vector<std::string>{"OnBack"});
        // The probe only records "OnBack" and closes nothing, so the test removes the box itself
        // and gives it a frame to go before the next round.
        box->node().destroy();
        app->stepFrames(1);
    }
}

TEST_F(NoticeViews, RewardBoxOfAnotherResponseShowsNothingAndStillCloses) {
    // A response of another class has no reward list to read. The box must end up with no active
    // rows and still run its two-second timer, or it would stay on screen.
    auto* box = place<ProvinceBoxViewScript>(componentTemplate(7115), DialogType::SSS, {},
                                             std::make_shared<com::varn::messages::WarningResponse>());
    ASSERT_NE(box, nullptr);
    int rows = 0;
    for (platform::Node* row : box->grid->node().children()) rows += row->activeSelf() ? 1 : 0;
    EXPECT_EQ(rows, 0);
    app->advance(2.1);
    EXPECT_EQ(log, std::vector<std::string>{"OnBack"});
}

TEST_F(NoticeViews, RewardBoxThroughTheQueueClosesItsHost) {
    // Here the queue opens the box in its real host, so the box's report has to close that host
    // and not merely reach the probe.
    dm().SSS(DialogType::SSS, resources({{1, 500}}));
    ASSERT_NE(host(), nullptr);
    EXPECT_NE(dynamic_cast<ProvinceBoxViewScript*>(view()), nullptr);
    app->advance(2.1);
    app->stepFrames(2);
    EXPECT_EQ(host(), nullptr);
}

TEST_F(NoticeViews, EveryDialogTemplateCarriesItsView) {
    for (int id : {7101, 7102, 7103, 7104, 7105, 7107, 7115, 7118, 7119}) {
        auto tmpl = componentTemplate(id);
        ASSERT_TRUE(tmpl) << id;
        platform::Node* n = com::varn::manager::Utils::getInst(tmpl, hostNode);
        ASSERT_NE(n, nullptr) << id << ": " << app->templates().lastError();
        // The lookup uses the base class, so any view derived from it satisfies the check. The id
        // is printed on failure because the loop covers many templates.
        EXPECT_NE(n->getComponent<AbstractDialogView>(), nullptr) << id;
        n->destroy();
    }
}

}  // namespace
}  // namespace tk::test
