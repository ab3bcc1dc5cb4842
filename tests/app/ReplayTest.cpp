// The replay of a fight record from a file: the command line, reading the record, the two
// records of tests/data/fights against the built-in battle data set, and the driver handing
// the record to the real client's dispatcher.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/CompositionRoot.h"
#include "app/Options.h"
#include "app/Replay.h"
#include "battle/model/TempleteManager.h"
#include "battle/view/core/FightDataLoader.h"
#include "data/cache/GameCache.h"
#include "data/tables/DataSources.h"
#include "framework/SceneManager.h"
#include "protocol/Codec.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ClientApp.h"
#include "support/TestApp.h"

namespace fs = std::filesystem;

namespace {

using com::oru::fight::FightDataLoader;
using com::oru::manager::TempleteManager;
using com::varn::messages::PlayerFightResponse;

const fs::path kRecords = TK_FIGHT_RECORDS;

// A scratch directory for one test. The process id and part of the object's address go into its
// name, so test processes running side by side and several instances in one process get different
// directories. The destructor deletes it with everything the test wrote.
struct ReplayDir {
    fs::path path;
    ReplayDir() {
        path = fs::temp_directory_path() / ("tk-replay-test-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this) % 100000));
        fs::create_directories(path);
    }
    ~ReplayDir() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // The unnamed stream is destroyed at the end of its statement, so the bytes are flushed and
    // the file is closed before the path goes back to the caller. Binary mode and the string's own
    // length keep wire bytes, NULs included, unchanged.
    fs::path write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns a value, so it has to use EXPECT: gtest's ASSERT macros return without one and only
// compile in void functions. A failed encode marks the test as failed, and the function still
// returns what bytes there are.
std::string wireBytes(const PlayerFightResponse& fight) {
    auto encoded = protocol::encode(fight);
    EXPECT_TRUE(encoded) << encoded.error;
    return {encoded.bytes.begin(), encoded.bytes.end()};
}

// Runs the client through the shell, drops its standard output and collects its standard error by
// way of a file in dir. The args string reaches the shell as it stands, so the caller puts quotes
// around the paths in it.
int runReplayClient(const std::string& args, const fs::path& dir, std::string* err) {
    const fs::path errFile = dir / "stderr.txt";
    const std::string cmd = std::string("'") + TKCLIENT_PATH + "' " + args + " >/dev/null 2>'" + errFile.string() + "'";
    const int raw = std::system(cmd.c_str());
    *err = readAll(errFile);
    // std::system gives back a wait status, not the exit code, so the code has to be taken out
    // with the macros. -1 marks a run that did not exit normally and cannot be confused with a
    // status from 0 to 255.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

TEST(FightReplayOptions, ReplayTakesAFileAndDoesNotMixWithAScript) {
    auto r = app::parseOptions({"--headless", "--replay", "fight.json", "--screenshot", "s.png"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.replay, "fight.json");
    EXPECT_EQ(app::parseOptions({"--replay"}).error, "option --replay needs a value");
    // An option name after --replay is not swallowed as the file name; the value counts as not
    // given.
    EXPECT_EQ(app::parseOptions({"--replay", "--headless"}).error, "option --replay needs a value");
    EXPECT_EQ(app::parseOptions({"--replay", "f.json", "--script", "s"}).error,
              "options --replay and --script cannot be combined");
}

TEST(FightReplayFile, JsonAndWireBytesReadAsTheSameFight) {
    ReplayDir dir;
    std::string error;
    auto fromJson = app::loadFightRecord((kRecords / "long-fight.json").string(), &error);
    ASSERT_NE(fromJson, nullptr) << error;
    EXPECT_EQ(fromJson->Id(), 5102);
    ASSERT_TRUE(fromJson->FightActionList());
    EXPECT_EQ(fromJson->FightActionList()->size(), 14u);
    // The record makes a full round: JSON to record, record to wire bytes, bytes to a file and
    // back to a record. Comparing the two ToString texts then covers the printed fields in one
    // check.
    const auto bin = dir.write("long.bin", wireBytes(*fromJson));
    auto fromWire = app::loadFightRecord(bin.string(), &error);
    ASSERT_NE(fromWire, nullptr) << error;
    EXPECT_EQ(fromWire->ToString(), fromJson->ToString());
    // Leading blanks before the JSON object are fine.
    auto padded = app::loadFightRecord(dir.write("padded.json", "\n  " + readAll(kRecords / "short-win.json")).string(),
                                       &error);
    ASSERT_NE(padded, nullptr) << error;
    EXPECT_EQ(padded->Id(), 5101);
}

TEST(FightReplayFile, AJsonFileMayAskForTheFormationReplayAndEveryOtherFileIsThe3DBattle) {
    ReplayDir dir;
    std::string error;
    app::ReplayForm form = app::ReplayForm::Formation;
    auto formation = app::loadFightRecord((kRecords / "formation-leader.json").string(), &error, &form);
    ASSERT_NE(formation, nullptr) << error;
    EXPECT_EQ(form, app::ReplayForm::Formation);
    EXPECT_EQ(formation->Leader_id(), 203) << "the rest of the file is the record";
    // The form still holds Formation from the load before, so the check for Battle shows that the
    // loader writes the form itself for a file that does not name one.
    EXPECT_NE(app::loadFightRecord((kRecords / "short-win.json").string(), &error, &form), nullptr);
    EXPECT_EQ(form, app::ReplayForm::Battle);
    // Set back to Formation for the same reason: the value left by the JSON load would already
    // satisfy the last check.
    form = app::ReplayForm::Formation;
    // The bytes come from the formation record on purpose. The wire form does not carry the
    // request for a presentation, so the same fight read from wire bytes is a Battle.
    EXPECT_NE(app::loadFightRecord(dir.write("short.bin", wireBytes(*formation)).string(), &error, &form), nullptr);
    EXPECT_EQ(form, app::ReplayForm::Battle);
}

TEST(FightReplayFile, FilesThatDoNotDecodeAreRefusedWithTheirReason) {
    ReplayDir dir;
    const std::string wire = wireBytes(*app::loadFightRecord((kRecords / "short-win.json").string(), nullptr));
    // Each case gives the file name, its content and a part of the expected reason. The name is
    // looked for in the error too, so it has to be distinct. Content with a NUL inside needs an
    // explicit length, as in negative.bin, or the string would end at the NUL.
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"empty", "", "is empty"},
        {"broken.json", "{\"isSucc\": true,", "is not valid JSON"},
        {"wrong.json", "{\"isSucc\": \"yes\"}", "does not fit a fight record"},
        {"list.json", "{\"fightActionList\": {\"opType\": 1}}", "does not fit a fight record"},
        {"form.json", "{\"presentation\": \"3d\", \"id\": 1}", "asks for an unknown presentation"},
        {"cut.bin", wire.substr(0, wire.size() / 2), "does not decode as a fight record"},
        {"negative.bin", std::string("\x0f\x00\x08\x0c\xff\xff\xff\xff", 8), "does not decode as a fight record"},
        // Nested past the reading bound inside the units and inside the actions.
        {"deep-units.json", "{\"attackerFriend\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nests deeper than"},
        {"deep-map.json", "{\"fightActionList\": [" + std::string(65, '[') + std::string(65, ']') + "]}", "nests deeper than"},
        {"many-actions.json", [] {
             std::string text = "{\"fightActionList\": [{}";
             // One item before the loop and 100000 from it make 100001, just one over the bound
             // the message names.
             for (int i = 0; i < 100000; ++i) text += ",{}";
             return text + "]}";
         }(), "holds a list of more than 100000 items"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(app::loadFightRecord(dir.write(c.name, c.bytes).string(), &error), nullptr);
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
    }
    std::string error;
    EXPECT_EQ(app::loadFightRecord((dir.path / "missing.json").string(), &error), nullptr);
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    // A file over the cap is not read whole.
    {
        // The stream lives in its own block so that it is closed, and the file has its full size,
        // before the loader opens it.
        std::ofstream big(dir.path / "big.json", std::ios::binary);
        big << '{';
        // Seeking past the end and writing one byte makes a file of kMaxRecordFileBytes + 1 bytes,
        // the smallest size over the cap, without building that content in memory.
        big.seekp(static_cast<std::streamoff>(app::kMaxRecordFileBytes));
        big << '}';
    }
    EXPECT_EQ(app::loadFightRecord((dir.path / "big.json").string(), &error), nullptr);
    EXPECT_NE(error.find("is larger than"), std::string::npos) << error;
}

TEST(FightReplay, ARecordThatDoesNotDecodeEndsTheRunWithStatusTwoAndOneLine) {
    ReplayDir dir;
    const auto bad = dir.write("bad.json", "{\"id\": \"x\"}");
    std::string err;
    // The data folder is named inside the scratch directory but not created here, so its absence
    // after the run shows that the client stopped before setting anything up.
    EXPECT_EQ(runReplayClient("--headless --data '" + (dir.path / "data").string() + "' --replay '" + bad.string() + "'",
                          dir.path, &err),
              2);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // rfind with start position 0 can only match at the very beginning, so this checks a prefix;
    // the rest of the line may give more detail.
    EXPECT_EQ(err.rfind("tkclient: fight record " + bad.string() + ": does not fit a fight record", 0), 0u) << err;
    EXPECT_FALSE(fs::exists(dir.path / "data")) << "nothing runs";
}

// The records are made of the built-in battle data set: every figure has a role template,
// every skill a motion of its role, every buffer a row of the buffer table, and every hit
// lands on a unit of the fight.
class FightReplayRecords : public ::testing::Test {
protected:
    tk::test::TestApp t{[](platform::AppSettings& s) {
        s.assetRoots.push_back(com::oru::manager::DataSources::builtinDataRoot());
    }};
    // The template manager and the data sources are singletons that outlive a test, so each test
    // points them at its own app and resources and starts from a reset template manager.
    void SetUp() override {
        com::oru::core::ClientApp::app.install(&t.app());
        com::oru::manager::DataSources::Instance().setResources(&t.resources());
        TempleteManager::Instance().reset();
    }
    // Runs before the member t is destroyed, so no singleton is left pointing at the app or
    // resources of a finished test.
    void TearDown() override {
        TempleteManager::Instance().reset();
        com::oru::manager::DataSources::Instance().reset();
        com::oru::core::ClientApp::app.reset();
    }
    // Gives null after a failed load, with the reason already reported as a test failure.
    static app::FightRecordPtr load(const char* name) {
        std::string error;
        auto r = app::loadFightRecord((kRecords / name).string(), &error);
        EXPECT_NE(r, nullptr) << error;
        return r;
    }
};

TEST_F(FightReplayRecords, EveryFigureSkillBufferAndTargetIsKnown) {
    for (const char* name : {"short-win.json", "long-fight.json"}) {
        SCOPED_TRACE(name);
        auto fight = load(name);
        ASSERT_TRUE(fight && fight->AttackerFriend() && fight->TargetFriend() && fight->FightActionList());
        std::map<int, std::pair<int, int>> units;  // instance id -> image, map key
        for (const auto* side : {fight->AttackerFriend().get(), fight->TargetFriend().get()})
            for (const auto& [key, unit] : *side) {
                ASSERT_TRUE(unit);
                EXPECT_TRUE(TempleteManager::Instance().LoadRole(unit->Image(), true, false)) << unit->Image();
                EXPECT_TRUE(key <= 9 || key == FightDataLoader::kLordKey || FightDataLoader::IsReinforceKey(key));
                units[unit->Role_instance_id()] = {unit->Image(), key};
            }
        // A repeated instance id overwrites its earlier entry in the map, so the map ends up
        // smaller than the two sides together. Two units sharing one id would count as one.
        EXPECT_EQ(units.size(), fight->AttackerFriend()->size() + fight->TargetFriend()->size()) << "ids are unique";
        for (const auto& action : *fight->FightActionList()) {
            SCOPED_TRACE(action->ToString());
            // An attacker id of 0 means the action has no attacking unit, so there is no motion to
            // look up; its hits are still checked below.
            if (action->AttackerObjectID() != 0) {
                // Has to come before the lookup with [], which would insert an empty entry for an
                // unknown id and so let later hits on that id pass.
                ASSERT_TRUE(units.count(action->AttackerObjectID()));
                const auto [image, key] = units[action->AttackerObjectID()];
                auto role = TempleteManager::Instance().LoadRole(image, true, false);
                ASSERT_TRUE(role && role->MotionList());
                // The lord plays the motion the skill names; the others their attack or skill.
                const auto& motions = *role->MotionList();
                // One matching motion is enough. For a unit other than the lord, skill id 0 asks
                // for behavior state 9 and skill id 5 for state 10; for the lord the skill id
                // itself has to be a motion id.
                const bool played = std::any_of(motions.begin(), motions.end(), [&](const auto& m) {
                    if (key == FightDataLoader::kLordKey) return m->MotionId() == action->SkillID();
                    return m->BehaviorState() == (action->SkillID() < 1 ? 9 : 10);
                });
                EXPECT_TRUE(played);
            }
            if (!action->HarmTargetList()) continue;
            for (const auto& hit : *action->HarmTargetList()) {
                EXPECT_TRUE(units.count(hit->TargetObjectID())) << hit->TargetObjectID();
                std::vector<int> buffers;
                // A hit can carry a single buffer id, a list, or both, so both are gathered. The
                // isset flag tells an id that was given from a field left at its default.
                if (hit->__isset.bufferId) buffers.push_back(hit->BufferId());
                if (hit->BufferList())
                    for (int id : *hit->BufferList()) buffers.push_back(id);
                for (int id : buffers) EXPECT_TRUE(TempleteManager::Instance().GetBuffer(id)) << "buffer " << id;
            }
        }
    }
}

TEST_F(FightReplayRecords, TheBattleRecordOfEachFight) {
    // The short win: three strikes, no leader, so no exit run.
    auto shortWin = FightDataLoader::translateResponse(*load("short-win.json"));
    ASSERT_TRUE(shortWin->FightActionList());
    EXPECT_EQ(shortWin->FightActionList()->size(), 3u);
    EXPECT_TRUE(shortWin->IsSucc());

    // The long fight: the enemy's leader falls last and the defenders run; a heal is marked
    // as one, a single buffer id becomes the hit's list; reinforcements stand on both sides.
    auto fight = load("long-fight.json");
    auto record = FightDataLoader::translateResponse(*fight);
    const auto& actions = *record->FightActionList();
    // The file holds 14 actions and the translation gives 15: the added one is the closing run
    // with operation type 3. Indices 0 to 13 are therefore the fight itself, and 13 is the blow
    // that fells the leader.
    ASSERT_EQ(actions.size(), 15u);
    EXPECT_EQ(actions.back()->OpType(), 3);
    EXPECT_EQ(record->Leader_id(), 101);
    // Picks hit h of the first attack entry of action i. Nothing is bounds-checked here: the size
    // assertion above covers i, while h has to exist in the record file.
    auto hit = [&](std::size_t i, std::size_t h) { return (*(*actions[i]->AttackTargetList())[0]->HarmTargetList())[h]; };
    auto firstHit = [&](std::size_t i) { return hit(i, 0); };
    EXPECT_EQ(hit(7, 1)->DamageType(), 8);  // the heal on the enemy's leader
    ASSERT_TRUE(hit(7, 1)->BufferList());
    EXPECT_EQ(*hit(7, 1)->BufferList(), (std::vector<int32_t>{1}));
    EXPECT_EQ(firstHit(0)->DamageType(), 1);
    ASSERT_TRUE(firstHit(1)->BufferList());
    EXPECT_EQ(*firstHit(1)->BufferList(), (std::vector<int32_t>{2}));
    EXPECT_TRUE(firstHit(13)->Dead());
    // The same id as the record's Leader_id above, which ties the last death to the leader.
    EXPECT_EQ(firstHit(13)->TargetObjectID(), 101);
    std::set<int> grids;
    int reinforcements = 0;
    for (const auto* side : {fight->AttackerFriend().get(), fight->TargetFriend().get()})
        for (const auto& [key, unit] : *side) {
            // The set folds the units of both sides into the distinct grids they use, so it shows
            // which grids occur, not how many units stand on each.
            grids.insert(FightDataLoader::GridOfKey(key));
            reinforcements += FightDataLoader::IsReinforceKey(key);
        }
    EXPECT_EQ(reinforcements, 2);
    EXPECT_EQ(grids, (std::set<int>{0, 2, 4, FightDataLoader::kReinforceGrid, FightDataLoader::kLordGrid}));
}

// In the real client: the manager wakes without its first screen, the built-in packs are
// unpacked, and the record reaches the dispatcher once.
TEST(FightReplayDriver, HandsTheRecordToTheDispatcherOnceAndOpensNoUpdateScreen) {
    tk::test::TestApp t;
    app::CompositionRoot root(t.app());
    auto record = app::loadFightRecord((kRecords / "short-win.json").string(), nullptr);
    ASSERT_TRUE(record);
    // The cache field is static and may hold a record from an earlier test; cleared first, it can
    // only match later if this driver filled it.
    com::varn::data::cache::GameCache::fightResp = nullptr;
    app::ReplayDriver driver(t.app(), record);
    // An update before the manager is awake has to be harmless and must not count the record as
    // handed in.
    driver.update();
    EXPECT_FALSE(driver.handedIn()) << "no dispatcher yet";
    auto* sm = driver.wakeManager();
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(sm->node().parent(), nullptr);
    root.managerAwake(*sm);
    // The packs are unpacked on the root's worker threads: frames go on until they are done.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!driver.handedIn() && std::chrono::steady_clock::now() < deadline) {
        driver.update();
        t.stepFrames(1);
        std::this_thread::yield();
    }
    ASSERT_TRUE(driver.handedIn());
    // The built-in packs were unpacked first, as on a first start: the battle's roles are
    // where downloaded ones are found.
    EXPECT_TRUE(driver.unpacked());
    EXPECT_FALSE(fs::is_empty(t.app().dataFolder() / "assetbundles"));
    // Goes on after the handover, so that a second handover, a result or a time-out coming right
    // behind it would show in the checks below.
    t.advance(1);
    driver.update();
    // Compares pointers: the cache holds the very record given to the driver, not an equal copy.
    EXPECT_EQ(com::varn::data::cache::GameCache::fightResp, record);
    EXPECT_EQ(sm->getSceneViewer(screens::kSync), nullptr);
    EXPECT_EQ(t.scene().find("ReplayHolder"), nullptr);
    EXPECT_FALSE(driver.resultShown());
    EXPECT_FALSE(driver.timedOut());
    // Lets go of the record, so that the static field does not carry it into the next test.
    com::varn::data::cache::GameCache::fightResp = nullptr;
}
