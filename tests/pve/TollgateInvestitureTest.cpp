// The tollgate's manual button opens investiture through the scene manager and points it at its
// secret manuals button for four seconds, once.

#include "PveFixture.h"

#include "game/GameClasses.h"
#include "generals/GeneralsClasses.h"
#include "generals/InvestitureView.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/Inheritance.h"
#include "protocol/pve/ThroughDungeon.h"
#include "pve/tollgate/TollgateView.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::generals::InvestitureViewSript;
using com::varn::pve::TollgateViewScript;

// Presses the tollgate's manual button by calling its operation, then looks the investiture screen
// up through the scene manager and watches the shared highlight list fill and empty. The tollgate
// needs a list response before the operation, and frames must pass before the new screen can be
// found.
class TollgateInvestitureTest : public PveTest {
protected:
    void SetUp() override {
        // The base goes first, because both registrations need the app's class table.
        PveTest::SetUp();
        com::varn::game::registerGameClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
    }
};

TEST_F(TollgateInvestitureTest, TheManualButtonOpensInvestiturePointingAtTheManuals) {
    auto* tollgate = sm->loadScene<TollgateViewScript>(screens::kThroughDungeon);
    ASSERT_NE(tollgate, nullptr);
    auto list = std::make_shared<msg::ThroughDungeonGeneralListResponse>();
    list->setDungeonId(20000);
    list->setCurrentDungeonMapId(20003);
    // A list without generals, but not a null one: operation 3 depends on no gate.
    list->setThroughDungeonGeneralResponseList(std::make_shared<std::vector<std::shared_ptr<msg::ThroughDungeonGeneralResponse>>>());
    tollgate->setResponse(list);
    app->stepFrames(2);
    tollgate->OnBarrierOperating(3);
    app->stepFrames(3);
    auto* screen = sm->getSceneViewer<InvestitureViewSript>(screens::kInvestitureViewSript);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GameCache::Save_Function_Id, 0) << "the pointer is used once";
    ASSERT_TRUE(sm->hightLights());
    EXPECT_EQ(sm->hightLights()->size(), 1u);
    // Just past the four seconds, so the single highlight must have gone.
    app->advance(4.2);
    EXPECT_TRUE(sm->hightLights()->empty());
}

}  // namespace
}  // namespace tk::test
