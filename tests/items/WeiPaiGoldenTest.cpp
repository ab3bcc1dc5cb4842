// The ordnance hunting screen with its merchants and found pieces, and the ordnance bag with a
// chosen general's body and the bag, drawn through the SDL backend and compared with their golden
// pictures. TK_UPDATE_GOLDEN=1 writes the pictures instead.

#include "OrdnanceFixture.h"

#include <filesystem>

#include "items/WeiPaiPackageViewScript.h"
#include "items/WeiPaiViewScript.h"
#include "protocol/generals/GeneralRecord.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

// Adds nothing to the fixture; it only gives the golden pictures their own suite name.
class WeiPaiGoldenTest : public OrdnanceTest {};

TEST_F(WeiPaiGoldenTest, TheHuntingScreenWithItsMerchantsAndFinds) {
    // Asserted before anything is loaded, because a comparison of pictures says nothing if the
    // fonts did not come up.
    ASSERT_EQ(drawWithFonts(), "");
    auto& players = com::varn::data::cache::PlayerManager::instance();
    // The player's values are set before the scene loads, and to fixed numbers, since whatever the
    // screen shows of them ends up in the picture.
    players.SetProperty(com::varn::data::cache::Property::gold, std::int32_t{3200});
    players.SetProperty(com::varn::data::cache::Property::money, std::int32_t{1250000});
    auto* screen = sm->loadScene<com::varn::items::WeiPaiViewScript>(screens::kWeiPaiViewScript);
    ASSERT_NE(screen, nullptr);
    app->stepFrames(3);
    auto r = bagReply(1, {piece({.instance = 1, .trait = 2, .container = 1}), piece({.instance = 2, .trait = 4, .container = 1}),
                          piece({.instance = 3, .trait = 5, .container = 1})});
    // The map key and the merchant's own index are filled from the same k and have to agree.
    auto merchants = std::make_shared<protocol::OrderedMap<std::uint8_t, std::shared_ptr<omsg::OrdnanceBusinessmanResponse>>>();
    const char* names[] = {"铁匠", "皮匠", "木匠", "商贾", "名匠"};
    // Each merchant differs in name, price and icon: k = 2 costs 3000 and has icon 1003. Only k =
    // 0 and 1 are lit, so the picture holds both states.
    for (int k = 0; k < 5; ++k) {
        auto m = std::make_shared<omsg::OrdnanceBusinessmanResponse>();
        m->setIndex(static_cast<std::uint8_t>(k));
        m->setName(names[k]);
        m->setMoney(1000 * (k + 1));
        m->setIsLight(k < 2);
        m->setIcon(1001 + k);
        merchants->insert_or_assign(static_cast<std::uint8_t>(k), m);
    }
    r->setOrdnanceBusinessman(merchants);
    screen->setResponse(r);
    // Gives the screen a few frames to settle on the new state before it is captured.
    app->stepFrames(3);
    // The comparison returns a text, so a mismatch shows its reason in the test output.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "ordnance_hunting.png"), "");
}

TEST_F(WeiPaiGoldenTest, TheOrdnanceBagWithAChosenGeneral) {
    ASSERT_EQ(drawWithFonts(), "");
    com::varn::data::rule::RuleManager::instance().generalOrdnanceTrait = 5;
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::ordnance_fragments,
                                                                  std::int32_t{120});
    auto* screen = sm->loadScene<com::varn::items::WeiPaiPackageViewScript>(screens::kWeiPaiPackageViewScript);
    ASSERT_NE(screen, nullptr);
    app->stepFrames(3);
    // Id 7 is the one both worn pieces below name as their general. With 300 of 1000 experience
    // the general is drawn partway to the next level.
    auto g = std::make_shared<omsg::GeneralResponse>();
    g->setGeneral_id(7);
    g->setName("关羽");
    g->setLevel(42);
    g->setGeneral_type(5);
    g->setExp(300);
    g->setUpgradeNeedExp(1000);
    // The general is chosen first, so the screen already knows whose body the next answer
    // describes.
    screen->OnActivateGeneral(g);
    // The same screen takes two answers, told apart by the container in the first argument: 2 for
    // the body here, 0 for the bag below. Indexes 0 and 4 leave gaps between the worn pieces.
    screen->setResponse(bagReply(2, {piece({.instance = 4, .trait = 4, .level = 3, .index = 0, .container = 2, .general = 7}),
                                     piece({.instance = 5, .trait = 5, .level = 2, .index = 4, .container = 2, .general = 7})},
                                 6));
    // Indexes 0, 1 and 5 leave 2 to 4 empty, so the picture also shows whether pieces keep their
    // places instead of closing up.
    screen->setResponse(bagReply(0, {piece({.instance = 1, .trait = 2, .index = 0}), piece({.instance = 2, .trait = 3, .index = 1}),
                                     piece({.instance = 3, .trait = 7, .index = 5})}));
    app->stepFrames(3);
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "ordnance_bag.png"), "");
}

}  // namespace
}  // namespace tk::test
