// Character creation: choices, names, the request it sends, the dice and the stage.

#include <fstream>
#include <set>

#include "AccountFixture.h"
#include "login/account/CreatePlayerViewScript.h"

namespace tk::test {
namespace {

using login::CreatePlayerSceneController;
using login::CreatePlayerViewScript;

// The battle side of the stage, recorded.
class FakeWorld : public login::ICreatePlayerStageWorld {
public:
    // Moves both hooks into the fake so that a test can fire them itself, and logs "hooks" so that
    // their order against the figure loads can be checked.
    void installHooks(BlockHook b, LaunchHook l) override {
        block = std::move(b);
        launch = std::move(l);
        calls.push_back("hooks");
    }
    void removeHooks() override {
        block = nullptr;
        calls.push_back("unhook");
    }
    // Packs the three numbers into one line: figure 1 with configuration 502 and texture 2 becomes
    // "load 1 502 2". The position goes unrecorded, and the result reports success for any input.
    bool loadFigure(int f, int config, int texture, platform::Vec3) override {
        calls.push_back("load " + std::to_string(f) + " " + std::to_string(config) + " " + std::to_string(texture));
        return true;
    }
    void setGray(int f, bool g) override { gray[f] = g; }
    // A motion started without onStop leaves the figure's earlier callback in stops. The fake ends
    // no motion by itself; a test calls the stored callback to do that.
    void startMotion(int f, int m, std::function<void()> onStop) override {
        motion[f] = m;
        if (onStop) stops[f] = std::move(onStop);
    }
    void setAnimationPaused(int f, bool p) override { paused[f] = p; }
    // A figure never passed here reads as an empty optional through operator[], just like one that
    // was given none.
    void setOwnBuffers(int f, const std::optional<std::vector<int>>& ids) override { buffers[f] = ids; }
    void setFigureOnBlackLayer(int f, bool b) override { black[f] = b; }
    void setAllFiguresLayer(int) override {}
    void darken(const platform::Color& c) override { darkened = c; }
    void lighten() override { darkened.reset(); }
    // Red follows the index, so 5 gives 0.5. The alpha of 0.2 differs from the 1.0 the stage test
    // expects in darken, which shows that the stage sets the alpha itself.
    platform::Color defColor(int i) override { return {0.1f * static_cast<float>(i), 0, 0, 0.2f}; }
    bool launchSkill(int, const std::shared_ptr<void>&) override { return true; }

    std::vector<std::string> calls;
    // The keys are figure indexes from 0, while the choices on the screen count from 1: choice 3
    // is figure 2.
    std::map<int, bool> gray, paused, black;
    std::map<int, int> motion;
    std::map<int, std::function<void()>> stops;
    std::map<int, std::optional<std::vector<int>>> buffers;
    std::optional<platform::Color> darkened;
    BlockHook block;
    LaunchHook launch;
};

// Only the buffer ids vary. They are pasted in as raw JSON, so the argument must be a whole array
// such as "[1, 2, 3]". The lists run parallel by index: P2 has configuration 503, texture 1, idle
// motion 30 and show motion 31.
std::string stageTemplate(const std::string& bufferIds) {
    return R"({"name": "CreatePlayerRoot", "components": [{"class": "CreatePlayerSceneController", "fields": {
      "roleRoots": [{"node": "P0"}, {"node": "P1"}, {"node": "P2"}, {"node": "P3"}],
      "roleConfigIds": [501, 502, 503, 504], "roleTextureIndexs": [1, 2, 1, 2],
      "idleMotionIds": [10, 20, 30, 40], "showMotionsIds": [11, 21, 31, 41], "bufferIds": )" +
           bufferIds + R"(}}],
      "children": [{"name": "P0"}, {"name": "P1"}, {"name": "P2"}, {"name": "P3"}]})";
}

class CreatePlayerTest : public AccountTest {
protected:
    // The world must be installed before a test opens the scene, because opening it already
    // installs the hooks and loads the figures.
    void SetUp() override {
        AccountTest::SetUp();
        world = std::make_shared<FakeWorld>();
        CreatePlayerSceneController::stage.install(world);
        // One family name, one given name per list: boys "云", girls "月".
        const auto folder = app->assetFolder() / "playerName";
        // An ofstream creates no folders; without this the writes below would fail silently.
        std::filesystem::create_directories(folder);
        // The blanks and the trailing comma test the splitting: the expected "赵云" needs the blanks
        // trimmed and the empty entry dropped.
        std::ofstream(folder / "firstName.txt") << " 赵 ,";
        // Equal content in every list makes the outcome fixed whichever list is picked.
        for (int k = 0; k < 93; ++k) std::ofstream(folder / ("boyName" + std::to_string(k) + ".txt")) << "云";
        for (int k = 0; k < 75; ++k) std::ofstream(folder / ("girlName" + std::to_string(k) + ".txt")) << "月";
        app->writeAsset("templates/fight/CreatePlayerRoot.json", stageTemplate("[1, 2, 3, 4, 5, 6]"));
        GameCache::server_id = 8;
    }
    // The stage is static and would otherwise carry this test's world into the next one.
    void TearDown() override {
        CreatePlayerSceneController::stage.reset();
        AccountTest::TearDown();
    }
    // Two frames let the start code run, which makes the first choice and fills in a name. The
    // result may be null, so callers assert on it before they use it.
    CreatePlayerViewScript* open() {
        auto* view = sm->loadScene<CreatePlayerViewScript>(50113);
        app->stepFrames(2);
        return view;
    }
    std::shared_ptr<FakeWorld> world;
};

TEST_F(CreatePlayerTest, ChoiceGivesSexHeadIconAndNameOfItsKind) {
    auto* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->selectionIndex, 0) << "the first choice is made on start";
    struct Case {
        int choice;
        int sex;
        int headIcon;
        const char* name;
    };
    // Choice 1 comes last because it is already chosen on opening, and tapping it then would roll
    // no new name. The head icon is the choice minus one, and sex 1 draws from the boys' lists:
    // choice 3 gives icon 2 and "赵云".
    for (const Case& c : {Case{2, 0, 1, "赵月"}, Case{3, 1, 2, "赵云"}, Case{1, 1, 0, "赵云"}}) {
        SCOPED_TRACE(c.choice);
        tap("CreatePlayer/Choices/Choice" + std::to_string(c.choice));
        EXPECT_EQ(view->labelName->text, c.name);
        tap("CreatePlayer/BtnCreate");
        // Each round expects exactly one request, so sent() must return only what went out since
        // its last call.
        auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].fields["type"], 2);
        EXPECT_EQ(requests[0].fields["server_id"], 8);
        EXPECT_EQ(requests[0].fields["nickName"], c.name);
        EXPECT_EQ(requests[0].fields["sax"], c.sex);
        EXPECT_EQ(requests[0].fields["headIcon"], c.headIcon);
    }
    EXPECT_TRUE(GameCache::IsCreateNewRole);
}

TEST_F(CreatePlayerTest, ShippedNameListsGiveEveryChoiceAFullName) {
    // Left in place, the one-name lists from SetUp would be read and the minimum of 24 names could
    // not be reached.
    std::filesystem::remove_all(app->assetFolder() / "playerName");
    app->resources().rescan();
    // A list that cannot be loaded comes back empty, so a missing file fails the same check as an
    // empty one.
    auto names = [&](const std::string& path) {
        auto text = app->resources().loadText(path);
        return text ? CreatePlayerViewScript::splitNames(text->text()) : std::vector<std::string>{};
    };
    const auto family = names(CreatePlayerViewScript::FIRST_NAME_PATH);
    EXPECT_GE(family.size(), 24u);
    // Every list the dice may pick holds names; each sex has its own given names.
    std::set<std::string> boys, girls;
    for (int k = 0; k < CreatePlayerViewScript::kBoyNameLists; ++k) {
        const auto list = names(CreatePlayerViewScript::BOY_NAME_PATH + std::to_string(k));
        EXPECT_FALSE(list.empty()) << "boy list " << k;
        boys.insert(list.begin(), list.end());
    }
    for (int k = 0; k < CreatePlayerViewScript::kGirlNameLists; ++k) {
        const auto list = names(CreatePlayerViewScript::GIRL_NAME_PATH + std::to_string(k));
        EXPECT_FALSE(list.empty()) << "girl list " << k;
        girls.insert(list.begin(), list.end());
    }
    EXPECT_GE(boys.size(), 24u);
    EXPECT_GE(girls.size(), 24u);
    // The two sets must not overlap, or a rolled name could not show which sex's lists it came
    // from.
    for (const auto& name : boys) EXPECT_EQ(girls.count(name), 0u) << name;

    auto* view = open();
    ASSERT_NE(view, nullptr);
    for (int choice : {1, 2}) {
        view->OnSelectionPlayer(choice);
        const auto& given = choice == 1 ? boys : girls;
        for (int roll = 0; roll < 20; ++roll) {
            view->OnCreateName();
            // Runs the whole roll plus a margin of 0.2 seconds, so that the label holds the final
            // name when it is read.
            app->advance(view->diceSteps * view->diceStepSeconds + 0.2);
            const std::string name = view->labelName->text;
            // Tries each family name as a prefix and looks up the rest, which copes with family
            // names of different lengths: "赵云" splits after the three UTF-8 bytes of "赵". The
            // prefix test must come first, as substr throws when the position lies past the end.
            const auto surname = std::find_if(family.begin(), family.end(), [&](const std::string& f) {
                return name.rfind(f, 0) == 0 && given.count(name.substr(f.size()));
            });
            EXPECT_NE(surname, family.end()) << "choice " << choice << ": \"" << name << "\"";
        }
    }
}

TEST_F(CreatePlayerTest, SentNameIsWhatTheLabelShowsAndTheSameChoiceKeepsIt) {
    SDKInfo::instance().setLogData(true);
    auto* view = open();
    type("CreatePlayer/Name", "诸葛孔明");
    EXPECT_EQ(view->labelName->text, "诸葛孔明");
    const int motion = world->motion[0];
    tap("CreatePlayer/Choices/Choice1");  // already chosen: no new name, no new show
    EXPECT_EQ(view->labelName->text, "诸葛孔明");
    EXPECT_EQ(world->motion[0], motion);
    tap("CreatePlayer/BtnCreate");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields["nickName"], "诸葛孔明");
    EXPECT_NE(std::find(log.begin(), log.end(), "enterUI 201 level"), log.end());
}

TEST_F(CreatePlayerTest, DiceTurnsItsFaceAndRollsNames) {
    auto* view = open();
    // The opening choice has already put "赵云" in the label. Clearing it proves that the name
    // checked at the end came from the dice.
    view->labelName->setText("");
    tap("CreatePlayer/BtnDice");
    EXPECT_TRUE(view->diceRunning());
    app->advance(view->diceSteps * view->diceStepSeconds + 0.2);
    EXPECT_FALSE(view->diceRunning());
    // The last face depends on the parity of the step count: 5 steps would end on "TouZi_02", 6 on
    // "TouZi_04".
    EXPECT_EQ(view->spriteSz->spriteName, view->diceSteps % 2 ? "TouZi_02" : "TouZi_04");
    EXPECT_EQ(view->labelName->text, "赵云");
}

TEST_F(CreatePlayerTest, StageGroupsBuffersAndShowsOnlyTheChosenFigure) {
    auto* view = open();
    auto* stage = view->controller.get();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(world->calls.at(0), "hooks");
    // Entry 0 is the hooks and entry 1 the load of figure 0, so entry 2 belongs to figure 1.
    EXPECT_EQ(world->calls.at(2), "load 1 502 2");
    // Six ids over four characters: groups of one, the last two ignored.
    ASSERT_EQ(stage->mBufferLists.size(), 4u);
    // Whole-number division gives 6 / 4 = 1 id per figure, hence id 4 for figure 3.
    EXPECT_EQ(stage->mBufferLists[3], (std::vector<int>{4}));

    view->OnSelectionPlayer(3);
    EXPECT_FALSE(world->gray[2]);
    EXPECT_FALSE(world->paused[2]);
    EXPECT_EQ(world->motion[2], 31);
    EXPECT_EQ(world->buffers[2], (std::vector<int>{3}));
    // Figure 0 was the chosen one after opening, so these checks also show that it is put back:
    // grey, paused in its idle motion and without buffers of its own.
    EXPECT_TRUE(world->gray[0]);
    EXPECT_TRUE(world->paused[0]);
    EXPECT_EQ(world->motion[0], 10);
    EXPECT_FALSE(world->buffers[0].has_value());
    // Calling the stored callback plays the end of the show motion.
    world->stops[2]();
    EXPECT_EQ(world->motion[2], 30) << "the show ends in the idle motion";

    // The block hook darkens around the acting figure and lifts again.
    world->block(2, 1, 5);
    // Must stop the test on failure, since the next lines dereference the optional.
    ASSERT_TRUE(world->darkened);
    EXPECT_FLOAT_EQ(world->darkened->r, 0.5f);
    EXPECT_FLOAT_EQ(world->darkened->a, 1.0f);
    EXPECT_TRUE(world->black[2]);
    EXPECT_FALSE(world->black[1]);
    world->block(2, 2, 0);
    EXPECT_FALSE(world->darkened);

    sm->RemoveScene(50113);
    app->stepFrames(2);
    EXPECT_EQ(world->calls.back(), "unhook");
}

TEST_F(CreatePlayerTest, SetLayerLeavesTheStageSubtreeOnItsOwnLayer) {
    auto* view = open();
    platform::Node* other = view->otherLayerRoot.get();
    platform::Node* name = app->node("Manager/UI Root/CreatePlayer/Name");
    ASSERT_TRUE(other && name);
    // Picks a layer the node is not on yet; otherwise the check could pass without SetLayer doing
    // anything.
    const int layer = name->layer() == 12 ? 13 : 12;
    const int otherLayer = other->layer();
    view->SetLayer(layer, 3);
    EXPECT_EQ(name->layer(), layer);
    EXPECT_EQ(other->layer(), otherLayer);
    EXPECT_FLOAT_EQ(view->UICam()->depth, 44);
    // The mask has a single bit, so the camera draws this layer alone: layer 12 gives 4096.
    EXPECT_EQ(view->UICam()->culling(), 1u << layer);
}

TEST_F(CreatePlayerTest, TooFewBufferIdsGiveNoGroups) {
    // Has to be written before open(), which loads the template. Three ids over four figures make
    // 3 / 4 = 0 per figure, so no group is formed.
    app->writeAsset("templates/fight/CreatePlayerRoot.json", stageTemplate("[1, 2, 3]"));
    auto* view = open();
    ASSERT_NE(view->controller.get(), nullptr);
    for (const auto& group : view->controller->mBufferLists) EXPECT_FALSE(group.has_value());
    view->OnSelectionPlayer(2);
    EXPECT_FALSE(world->buffers[1].has_value()) << "the chosen figure gets no show buffers";
}

// A new account: quick start, the named server without a character, the list, its row,
// the creation and its request, each step as the player taps it.
TEST_F(CreatePlayerTest, NewAccountGoesFromQuickStartToItsCreateRequest) {
    // SetUp left 8 here; clearing it keeps that value out of the requests of this flow.
    GameCache::server_id = 0;
    setLoginType(1);
    openLogin();
    tap("LoginView/LoginManager/FastPanel/BtnPlay");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields["type"], 3);

    auto fresh = std::make_shared<com::varn::messages::ServerResponse>();
    fresh->setServer_id(21);
    fresh->setServer_name("二十一服");
    fresh->setState(1);
    fresh->setIsNewServer(true);
    GameCache::server_id = 21;  // the dispatcher keeps the named server's id
    sm->getSceneViewer<com::varn::manager::targets::ILoginView>(50101)->setSResponse(fresh);
    app->stepFrames(2);
    tap("LoginView/LoginManager/ServerPanel/BtnEnter");
    auto* list = sm->getSceneViewer<com::varn::manager::targets::IServerView>(60030);
    ASSERT_NE(list, nullptr);
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields["type"], 0);

    auto answer = std::make_shared<com::varn::messages::ServerListResponse>();
    // The list holds one server, so the tap on "ServerItem" below can only mean that row.
    answer->setNewServerResponseList(
        std::make_shared<std::vector<std::shared_ptr<com::varn::messages::ServerResponse>>>(1, fresh));
    list->setResponse(answer);
    app->advance(0.6);  // the rows slide in
    tap("ServerView/Scroll/Table/ServerItem");
    auto* create = sm->getSceneViewer<CreatePlayerViewScript>(50113);
    ASSERT_NE(create, nullptr);
    // The create button sends the current choice and name, which exist only after the screen has
    // started. That is why the request carries the values of choice 1.
    app->stepFrames(2);
    tap("CreatePlayer/BtnCreate");
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // Comparing the whole object also catches a field too many, which checks of single fields
    // would miss.
    EXPECT_EQ(requests[0].fields, nlohmann::json::parse(
        R"({"type":2,"server_id":21,"nickName":"赵云","sax":1,"headIcon":0})"));
}

}  // namespace
}  // namespace tk::test
