// The soldier preview: in role mode one battle figure of the general's image, reskinned while
// the image stays and replaced when it changes, with the equipment buffs or one chosen effect;
// in soldier mode the category label and its slots; and the figure of a figure card.

#include <gtest/gtest.h>

#include "BuiltInFigures.h"
#include "battle/actors/AIBuffer.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/actors/ActorClasses.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "data/tables/DataSources.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralSoliderView.h"
#include "platform/world/WorldClasses.h"
#include "protocol/generals/GeneralRecord.h"
#include "startup/ClientApp.h"
#include "startup/ResMgr.h"
#include "support/TestApp.h"

namespace {

using com::oru::ai::AIOrder;
using com::oru::manager::ModelManager;
using com::oru::manager::ResMgr;
using com::varn::generals::GeneralSoliderViewScript;
using com::varn::messages::GeneralResponse;

// The id is always 1, so two generals made here differ only by image, skin and buffs. The skin is
// cast to an unsigned byte, so a negative one cannot be passed this way; textureIndexOf is called
// directly for that case.
std::shared_ptr<GeneralResponse> general(int image, int chartlet, std::vector<std::int32_t> buffs = {}) {
    auto g = std::make_shared<GeneralResponse>();
    g->setGeneral_id(1);
    g->setImage(image);
    g->setChartlet_index(static_cast<std::uint8_t>(chartlet));
    g->setEquipment_buff(std::make_shared<std::vector<std::int32_t>>(std::move(buffs)));
    g->setCategory("骑兵");
    g->setCategory_id(3);
    return g;
}

class SoldierPreviewTest : public ::testing::Test {
protected:
    // The data root is added while the settings are being built, so the app has it from the start
    // and SetUp can point the tables at its resources.
    tk::test::TestApp t{[](platform::AppSettings& s) {
        s.assetRoots.push_back(com::oru::manager::DataSources::builtinDataRoot());
    }};
    void SetUp() override {
        com::oru::ai::registerActorClasses(t.app().classes());
        platform::world::registerWorldClasses(t.app().classes());
        t.app().classes().add<GeneralSoliderViewScript>("GeneralSoliderViewScript");
        com::oru::core::ClientApp::app.install(&t.app());
        com::oru::manager::DataSources::Instance().setResources(&t.resources());
        // These managers are singletons that outlive a test. Templates or a shadow object kept
        // from an earlier app would refer to a scene that is gone, so they are cleared both here
        // and in TearDown.
        com::oru::manager::TempleteManager::Instance().reset();
        ModelManager::Instance().shadowObj.reset();
        // Held in an optional so that TearDown can end its lifetime first, ahead of the managers
        // it feeds.
        rows.emplace(&tk::test::builtInFigureItem);
        ResMgr::CacheRootActived = &t.scene().createRoot("CacheRootActived");
        auto& root = t.scene().createRoot("Preview");
        holder = &t.scene().createRoot("Holder");
        view = &root.addComponent<GeneralSoliderViewScript>();
        // Roles are placed under a node apart from the view's own, so the holder's child count is
        // exactly the number of roles alive.
        view->transOrder = holder->ref();
    }
    void TearDown() override {
        rows.reset();
        ResMgr::reset();
        ModelManager::Instance().shadowObj.reset();
        com::oru::manager::TempleteManager::Instance().reset();
        com::oru::manager::DataSources::Instance().reset();
        // The app is a member of the fixture and is destroyed after TearDown, so the global
        // pointer to it has to be cleared here.
        com::oru::core::ClientApp::app.reset();
    }
    static com::oru::ai::AIData* dataOf(AIOrder* o) { return o ? o->_Host()->_Data() : nullptr; }
    std::optional<tk::test::ResRows> rows;
    platform::Node* holder = nullptr;
    GeneralSoliderViewScript* view = nullptr;
};

TEST_F(SoldierPreviewTest, RoleModeKeepsTheRoleForTheSameImageAndReplacesItForAnother) {
    // The mode is chosen before the response arrives, because the response is what starts building
    // the role. Left at its default, as in the soldier mode test, no role is made.
    view->isOrder = true;
    view->setResponse(general(10001, 0));
    t.stepFrames(3);
    AIOrder* first = view->order();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->node().parent(), holder);
    EXPECT_EQ(dataOf(first)->ConfigId, 10001);
    EXPECT_EQ(dataOf(first)->TextureIndex, 1) << "skin 0 shows as 1";

    view->setResponse(general(10001, 5));
    t.stepFrames(2);
    EXPECT_EQ(view->order(), first) << "the same image keeps its role";
    EXPECT_EQ(dataOf(first)->TextureIndex, 3) << "skins above 3 show as 3";
    EXPECT_EQ(holder->childCount(), 1u);

    view->setResponse(general(10002, 2));
    t.stepFrames(3);
    ASSERT_NE(view->order(), nullptr);
    // The old role may already be destroyed, so from here on its pointer is compared only as an
    // address and must not be followed.
    EXPECT_NE(view->order(), first);
    EXPECT_EQ(dataOf(view->order())->ConfigId, 10002);
    EXPECT_EQ(dataOf(view->order())->TextureIndex, 2);

    view->setResponse(nullptr);
    t.step();
    EXPECT_EQ(view->order(), nullptr);
    EXPECT_EQ(holder->childCount(), 0u) << "no general, no role";

    // Skins are clamped to the range 1 to 3: 0 and -4 rise to 1, 5 falls to 3, and the values
    // between pass unchanged.
    for (auto [asked, shown] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {5, 3}, {-4, 1}})
        EXPECT_EQ(GeneralSoliderViewScript::textureIndexOf(asked), shown) << asked;
}

TEST_F(SoldierPreviewTest, TheEquipmentBuffsShowUntilAChosenEffectReplacesThem) {
    view->isOrder = true;
    view->setGeneralEffectType(GeneralSoliderViewScript::kNoEffect);
    view->setResponse(general(10001, 1, {1}));
    t.stepFrames(3);
    AIOrder* role = view->order();
    ASSERT_NE(role, nullptr);
    auto* buffs = role->_Host()->_BufferContainer();
    ASSERT_NE(buffs, nullptr);
    EXPECT_TRUE(buffs->ContainBuffer(1)) << "the general's equipment buff";
    // The container fetched above is used again after this change, which holds only because
    // choosing an effect keeps the role and alters its buffs in place.
    view->setGeneralEffectType(2);
    t.step();
    EXPECT_TRUE(buffs->ContainBuffer(2));
    EXPECT_FALSE(buffs->ContainBuffer(1)) << "the effect replaces the Self buffs";
    // Role mode has no soldier figures.
    view->setCategory_id(3);
    view->setActivateFrame(true);
    // A category and active frames are what soldier mode works with, so the count of 0 shows that
    // role mode ignores both.
    EXPECT_EQ(view->soliderCount(), 0u);
}

TEST_F(SoldierPreviewTest, SoldierModeShowsTheCategoryAndItsSlots) {
    auto& slot = t.scene().createRoot("Slot");
    auto& labelNode = t.scene().createRoot("Kind");
    view->textures = {slot.ref()};
    view->labelSoliderKind = &labelNode.addComponent<platform::ui::Label>();
    view->setResponse(general(10001, 1));
    // The label is a fixed prefix followed by the category, so clearing the general below leaves
    // the bare prefix and hides the slot.
    EXPECT_EQ(view->labelSoliderKind->text, "类型:骑兵");
    EXPECT_TRUE(slot.activeSelf());
    EXPECT_EQ(view->order(), nullptr) << "soldier mode builds no role";
    EXPECT_EQ(view->soliderCount(), 0u) << "the soldier table holds no rows";
    view->setActivateFrame(true);
    // The frame counter has twelve seconds to move, so a value of 0 means that switching never
    // ran, not that the wait was short.
    t.advance(12);
    EXPECT_EQ(view->countFrame(), 0) << "no figures, no frame switching";
    view->setResponse(nullptr);
    EXPECT_EQ(view->labelSoliderKind->text, "类型:");
    EXPECT_FALSE(slot.activeSelf());
}

// A figure card shows the general's figure with his equipment buffs and the general's id on
// the role; another general replaces the figure.
TEST_F(SoldierPreviewTest, AFigureCardShowsItsGeneralsFigure) {
    auto& cardNode = t.scene().createRoot("Card");
    auto& card = cardNode.addComponent<com::varn::generals::GeneralListItemViewScript>();
    card.isOrder = true;
    card.transGeneral = holder->ref();
    // Kept in a variable because the same record is passed again further down, to check that a
    // repeated general does not rebuild the figure.
    auto first = general(10001, 1, {1});
    card.setResponse(first);
    t.stepFrames(3);
    AIOrder* figure = card.order();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->node().parent(), holder);
    EXPECT_EQ(dataOf(figure)->InstanceId, 1);
    EXPECT_TRUE(figure->_Host()->_BufferContainer()->ContainBuffer(1));
    EXPECT_TRUE(card.isPressScale);
    card.setResponse(first);
    // Checked without stepping a frame, so the figure must survive the call itself and not be
    // rebuilt later under the same pointer.
    EXPECT_EQ(card.order(), figure) << "the same general keeps his figure";

    auto second = general(10002, 1);
    // The helper gives every general id 1, so the second one needs its own id to count as another
    // general and to be seen as InstanceId on the new role.
    second->setGeneral_id(2);
    card.setResponse(second);
    t.stepFrames(3);
    ASSERT_NE(card.order(), nullptr);
    EXPECT_NE(card.order(), figure);
    EXPECT_EQ(dataOf(card.order())->InstanceId, 2);
    // A single child means the first figure has left the holder, not merely been hidden behind the
    // second.
    EXPECT_EQ(holder->childCount(), 1u);
}

}  // namespace
