// A conquered city's specialties: the city's touch opens the list titled with its name, the list
// through the dispatcher (built anew when it comes again) with the task material highlighted once,
// collecting needs a token; the result plays its stages, and collecting again sends one request
// every 0.4 s, locked until 2 s after the next result, and stays usable without tokens.

#include "ConquestFixture.h"

#include "conquest/MaterialCollection.h"
#include "protocol/pve/MapItems.h"

namespace tk::test {
namespace {

using com::varn::map::MaterialCollectionViewScript;
using com::varn::map::MaterialDetailViewScript;

// Builds the specialties message. Names and pictures follow from the id, so id 5 gives "材料5" and
// image 905, and a row can be recognised by its name.
std::shared_ptr<conquest_msg::MapItemsListResponse> materials(std::initializer_list<int> ids) {
    auto r = std::make_shared<conquest_msg::MapItemsListResponse>();
    r->setImage(12);
    r->setInfluence_info("盛产铁矿");
    auto list = std::make_shared<std::vector<std::shared_ptr<conquest_msg::MapItemsResponse>>>();
    for (int id : ids) {
        auto m = std::make_shared<conquest_msg::MapItemsResponse>();
        m->setItemID(id);
        m->setName("材料" + std::to_string(id));
        m->setTrait(2);
        m->setImage(900 + id);
        list->push_back(m);
    }
    r->setListItems(list);
    return r;
}

// The result is always item 5 of city 2, the pair that collecting again must send back.
std::shared_ptr<conquest_msg::PlayerMapItemsResponse> result(std::vector<std::string> resources, bool gold) {
    auto r = std::make_shared<conquest_msg::PlayerMapItemsResponse>();
    r->setItem_id(5);
    r->setItem("精铁");
    r->setMap_id(2);
    // Without resources the list stays unset instead of being set empty; the tests of collecting
    // again use that form.
    if (!resources.empty()) r->setListResource(std::make_shared<std::vector<std::string>>(std::move(resources)));
    if (gold) r->setGold("元宝+5");
    return r;
}

class SpecialtiesTest : public ConquestTest {
protected:
    MaterialCollectionViewScript* openList() {
        set(Property::map_id, std::int32_t{3});
        auto* map = sm->loadScene<ConquerMapViewScript>(50110);
        app->stepFrames(2);
        receive(133, states());
        sent();
        // Index 1 is city 2. With city 3 current it is already conquered, so the touch opens its
        // specialties and not its points.
        map->conquerMaps[1]->OnSelection();
        app->stepFrames(2);
        return screen<MaterialCollectionViewScript>(60031);
    }
};

TEST_F(SpecialtiesTest, AConqueredCityListsItsSpecialtiesAndHighlightsTheTaskMaterialOnce) {
    // Both values must be in place before the list arrives. They name this screen, city 2 and
    // material 5, which the list below contains as its second row.
    GameCache::cachedSceneInfoFromTask = std::vector<std::int32_t>{60031, 2, 5};
    GameCache::materialId = 5;
    auto* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->labelTitle->text, "襄阳特产");
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id, 50);
    // Type 1 asks for the list and needs no item, so itemID is 0; type 2 collects the item named.
    EXPECT_EQ(asked[0].fields, nlohmann::json::parse(R"({"type": 1, "map_id": 2, "itemID": 0})"));

    receive(92, materials({4, 5, 6}));
    ASSERT_EQ(list->Rows().size(), 3u);
    EXPECT_EQ(list->Rows()[1]->labelName->text, "材料5");
    EXPECT_EQ(list->labelCollectionInfo->text, "盛产铁矿");
    EXPECT_EQ(list->textCG->texturePath, "Ui/12");
    // The highlight uses the cached task up: the scene info is cleared and materialId goes back to
    // -1, so a later list finds nothing to highlight. The screen itself still remembers item 5.
    EXPECT_FALSE(GameCache::cachedSceneInfoFromTask);
    EXPECT_EQ(GameCache::materialId, -1);
    EXPECT_EQ(list->ItemId(), 5);
    EXPECT_GT(list->Rows()[1]->hightLightRoot->childCount(), 0u) << "the task material is highlighted";
    EXPECT_EQ(list->Rows()[0]->hightLightRoot->childCount(), 0u);

    // The rows are replaced, which gives 3 and not 6. Rows() is therefore read anew afterwards
    // instead of keeping an old row.
    receive(92, materials({4, 5, 6}));
    EXPECT_EQ(list->Rows().size(), 3u) << "a list that comes again is not added twice";

    list->Rows()[0]->OnSend();
    EXPECT_EQ(tips.messages, (std::vector<std::string>{"军令不足"}));
    EXPECT_TRUE(sent().empty());
    set(Property::token, std::int32_t{3});
    list->Rows()[0]->OnSend();
    const auto collect = sent();
    ASSERT_EQ(collect.size(), 1u);
    EXPECT_EQ(collect[0].fields, nlohmann::json::parse(R"({"type": 2, "map_id": 2, "itemID": 4})"));
}

class DetailTest : public ConquestTest {
protected:
    // Message 129 opens the screen. A later result reaches the one already open, so a test can go
    // on using its first pointer.
    MaterialDetailViewScript* receiveResult(std::shared_ptr<conquest_msg::PlayerMapItemsResponse> r) {
        receive(129, std::move(r));
        app->stepFrames(2);
        return screen<MaterialDetailViewScript>(60052);
    }
};

TEST_F(DetailTest, AResultPlaysItsStagesAndEndsWithTheClosingTip) {
    set(Property::token, std::int32_t{4});
    auto* detail = receiveResult(result({"铜钱+100", "粮草+20", "兵力+5"}, false));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->labelToken->text, "4");
    // Time alone doesn't pass a stage: the arrow appears and the screen waits for OnArrow.
    app->advance(1);
    EXPECT_TRUE(shown(&detail->objArrow[0]->node())) << "stage 0 waits for the arrow";
    detail->OnArrow();
    app->advance(1);
    EXPECT_TRUE(shown(&detail->aniItemInfo[0]->node()));
    EXPECT_EQ(detail->aniItemInfo[0]->text, "精铁");
    EXPECT_TRUE(shown(&detail->objArrow[1]->node()));
    // The second arrow leads to the resources, joined with one line each. Since the result has no
    // gold, the closing tip follows within the same 1.5 s, and no further stage exists.
    detail->OnArrow();
    app->advance(1.5);
    EXPECT_EQ(detail->aniItemInfo[1]->text, "铜钱+100\n粮草+20\n兵力+5");
    EXPECT_TRUE(shown(&detail->tEndTips->node())) << "no gold: the closing tip follows";
    EXPECT_EQ(detail->stage(), 2);
    detail->OnArrow();
    EXPECT_EQ(detail->stage(), 2) << "without gold the last arrow goes nowhere";
}

TEST_F(DetailTest, CollectingAgainSendsOnePerTokenUpToTenAndLocksUntilTheNextResult) {
    set(Property::token, std::int32_t{7});
    auto* detail = receiveResult(result({}, false));
    ASSERT_NE(detail, nullptr);
    sent();
    // The argument 2 is the ten times key and 1 the single one. With 7 tokens the ten are cut to 7
    // requests.
    detail->OnResetMaterial(2);
    // Stopping at 0.35 s keeps each later check 0.05 s before the next request. The requests go at
    // 0.4, 0.8 up to 2.8 s and the checks fall at 0.75, 1.15 up to 3.15 s, so each step finds
    // exactly one more.
    app->advance(0.35);
    EXPECT_TRUE(sent().empty()) << "the first goes 0.4 s after the press";
    std::size_t got = 0;
    for (int step = 0; step < 7; ++step) {
        app->advance(0.4);
        const auto now = sent();
        got += now.size();
        for (const auto& r : now) EXPECT_EQ(r.fields, nlohmann::json::parse(R"({"type": 2, "map_id": 2, "itemID": 5})"));
        EXPECT_EQ(got, static_cast<std::size_t>(step + 1));
    }
    app->advance(1);
    EXPECT_TRUE(sent().empty());

    detail->OnResetMaterial(1);
    app->advance(1);
    EXPECT_TRUE(sent().empty()) << "locked until a result";
    receiveResult(result({}, false));
    detail->OnResetMaterial(1);
    app->advance(1);
    EXPECT_TRUE(sent().empty()) << "still locked within 2 s of the result";
    // Together with the second above this makes 2.2 s since the result, past the 2 s lock. The
    // single request counted below also shows that the ignored presses were not saved up.
    app->advance(1.2);
    detail->OnResetMaterial(1);
    app->advance(0.5);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(DetailTest, WithoutTokensTheButtonIsOffAndTheTenTimesKeyLeavesTheScreenUsable) {
    set(Property::token, std::int32_t{0});
    auto* detail = receiveResult(result({}, false));
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->buttonMaterial->enabled());
    EXPECT_EQ(detail->buttonMaterial->labelButtonName->text, "军令不足");
    // The handler is called directly although the button is off. No tokens means no requests, and
    // the lock must not be taken, because no result would come to release it.
    detail->OnResetMaterial(2);
    app->advance(1);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(detail->canSend()) << "nothing was sent, so nothing stays locked";
    set(Property::token, std::int32_t{2});
    // No frame passes after the token count is set: the open screen follows the property at once,
    // without a new result.
    EXPECT_TRUE(detail->buttonMaterial->enabled());
    EXPECT_EQ(detail->buttonMaterial->labelButtonName->text, "继续采集");
    detail->OnResetMaterial(1);
    app->advance(0.5);
    EXPECT_EQ(sent().size(), 1u);
}

}  // namespace
}  // namespace tk::test
