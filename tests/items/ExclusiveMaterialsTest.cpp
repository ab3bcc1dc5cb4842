// The exclusive equipment screen's material bag: made on the materials tab's first reply and
// kept, one row per fragment stack, replies for other tabs ignored, a row opening its fragment's
// detail popup, and the bag hidden when another tab opens.

#include "ExclusiveFixture.h"

#include "items/FragItemDetailViewScript.h"
#include "items/StuffPackage.h"

namespace tk::test {
namespace {

using com::varn::items::StuffPackage;
using com::varn::messages::DebrisBagResponse;
using com::varn::messages::PlayerDebrisBagResponse;

std::shared_ptr<PlayerDebrisBagResponse> debrisBag(std::initializer_list<std::pair<int, int>> stacks) {
    auto list = std::make_shared<std::vector<std::shared_ptr<DebrisBagResponse>>>();
    for (const auto& [id, amount] : stacks) {
        auto detail = std::make_shared<com::varn::messages::DebrisDetailResponse>();
        detail->setDebris_id(id);
        detail->setDebris_name("碎片" + std::to_string(id));
        detail->setType(static_cast<std::uint8_t>(id % 2));
        auto d = std::make_shared<DebrisBagResponse>();
        d->setDebris_id(id);
        d->setAmount(amount);
        d->setDebrisDetail(detail);
        list->push_back(d);
    }
    auto r = std::make_shared<PlayerDebrisBagResponse>();
    r->setPlayerDebrisBag(list);
    return r;
}

class ExclusiveMaterialsTest : public ExclusiveTest {
protected:
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        StuffPackage* bag = screen().stuffPackage();
        if (!bag) return out;
        for (const auto& row : bag->rows())
            if (row) out.push_back(row->mLblName->text + " " + row->mLblNum->text + (row->mTexFrag->activeSelf() ? " frag" : ""));
        return out;
    }
};

TEST_F(ExclusiveMaterialsTest, TheMaterialsTabListsTheFragmentStacksOfEachReply) {
    addGeneral(7, 1);
    open();
    // A reply while the equipment tab is open makes nothing.
    screen().setPDebrisBagResponse(debrisBag({{1, 3}}));
    EXPECT_EQ(screen().stuffPackage(), nullptr);

    press("UI Root/ExclusiveEquipmentView/Tabs/Tab1");
    sent();
    screen().setPDebrisBagResponse(debrisBag({{11, 3}, {12, 40}}));
    app->stepFrames(2);
    StuffPackage* bag = screen().stuffPackage();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(rows(), (std::vector<std::string>{"碎片11 3 frag", "碎片12 40"}));

    // The next reply rebuilds the rows in the same panel.
    screen().setPDebrisBagResponse(debrisBag({{12, 39}}));
    app->stepFrames(2);
    EXPECT_EQ(screen().stuffPackage(), bag);
    EXPECT_EQ(rows(), (std::vector<std::string>{"碎片12 39"}));

    // A row opens its fragment's details, which can sell it.
    press(bag->rows()[0]->node().path());
    auto* popup = sm->getSceneViewer<com::varn::items::FragItemDetailViewScript>(screens::kFragItemDetail);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Response()->Debris_id(), 12);
    popup->OnBack();
    app->advance(1.0);

    // Another tab hides the bag; the materials tab asks again and the reply shows it.
    press("UI Root/ExclusiveEquipmentView/Tabs/Tab2");
    EXPECT_FALSE(bag->node().activeSelf());
    press("UI Root/ExclusiveEquipmentView/Tabs/Tab1");
    const auto asked = sent();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().id, 98);
    EXPECT_EQ(asked.back().fields.value("type", -1), 3);
    screen().setPDebrisBagResponse(debrisBag({{12, 39}}));
    app->stepFrames(1);
    EXPECT_TRUE(bag->node().activeSelf());
}

}  // namespace
}  // namespace tk::test
