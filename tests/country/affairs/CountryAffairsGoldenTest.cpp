// The country's affairs on its announcement tab and on its store tab with offers, drawn by the
// software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "AffairsFixture.h"

#include <filesystem>

#include "country/affairs/CountryAffairs.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "protocol/account/Store.h"
#include "protocol/country/Clan.h"
#include "protocol/items/Bag.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;

class CountryAffairsGoldenTest : public AffairsTest {
protected:
    // The fonts are opened before the base set-up, so that glyphs() has a loaded library from the
    // moment it is first asked. The clear colour and the root height come after, because they need
    // the app and its scene.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        AffairsTest::SetUp();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    // Texts are measured with the font library here, so layout follows true glyph widths.
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(CountryAffairsGoldenTest, TheAnnouncementAndTheStore) {
    // User 11 is also the king in the record below, so the announcement tab is drawn as the king
    // sees it.
    player(11, 1);
    // An odd icon gives the caption for a prince consort; an even one gives the caption for a
    // queen.
    PlayerManager::instance().SetProperty(Property::icon, std::string("3"));
    PlayerManager::instance().SetProperty(Property::contribute, std::int32_t{1280});
    ASSERT_NE(sm->loadScene(screens::kCountryAffairs), nullptr);
    app->stepFrames(2);
    auto record = std::make_shared<msg::ClanResponse>();
    record->setClan_id(1);
    record->setTreasury_money(2560000);
    record->setNotice("三日后集结于许昌，共讨不臣。");
    auto king = std::make_shared<msg::ClanOfficerResponse>();
    king->setReqType(0);
    king->setUser_id(11);
    record->setOfficerList(std::make_shared<std::vector<std::shared_ptr<msg::ClanOfficerResponse>>>(std::vector{king}));
    receive(201, record);
    // Gives the treasury figure time to reach its full amount before the text is looked up.
    app->advance(1.0);
    for (const char* text : {"国家事务", "三日后集结于许昌，共讨不臣。", "册封亲王", "任命丞相", "2560000"})
        EXPECT_NE(renderer.last().find(text), nullptr) << text;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COUNTRY_GOLDEN_DIR) / "country_affairs.png"), "");

    // tap() returns an error text, empty when the node was found and tapped.
    ASSERT_EQ(app->tap("UI Root/CountryAffairs/Tabs/Tab1"), "");
    app->advance(0.5);
    auto list = std::make_shared<msg::StoreListResponse>();
    list->setList_type(9);
    auto offers = std::make_shared<std::vector<std::shared_ptr<msg::StoreResponse>>>();
    // Name, price and sale price. A sale of 0 means none, so only the first offer is reduced, from
    // 500 to 300, and 300 is the price looked for below.
    const std::tuple<const char*, int, int> goods[] = {{"虎符", 500, 300}, {"兵书", 800, 0}, {"赤兔马", 150000, 0}, {"令旗", 60, 0}};
    int id = 1;
    for (const auto& [name, price, sale] : goods) {
        auto o = std::make_shared<msg::StoreResponse>();
        // The increment happens here, so the lines below see the next id. The first offer has
        // instance 1 and icon 3002; id == 4 marks the third offer as limited, and id == 5 marks
        // the fourth as down.
        o->setInstanceID(id++);
        o->setConsume_type(3);
        o->setConsume(price);
        if (sale) {
            o->setSale_consume(sale);
            o->setSale(true);
        }
        o->setLimit(id == 4);
        o->setDown(id == 5);
        auto d = std::make_shared<msg::ItemDetailResponse>();
        d->setGoodsName(name);
        d->setIconID(3000 + id);
        o->setItemDetail(d);
        offers->push_back(o);
    }
    list->setListStore(offers);
    receive(113, list);
    app->advance(1.0);
    // The price of 150000 is shortened to 15万. The 1280 is the contribution set at the start,
    // which this tab displays.
    for (const char* text : {"虎符", "300", "赤兔马", "15万", "已售罄", "捐献铜钱", "1280"})
        EXPECT_NE(renderer.last().find(text), nullptr) << text;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COUNTRY_GOLDEN_DIR) / "country_store.png"), "");
}

}  // namespace
}  // namespace tk::test
