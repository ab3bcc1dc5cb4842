/*
 * Sets up a player, builds the server's country messages and reads back the requests the client
 * sends. A test joins a country if it needs one, opens a screen, and feeds it a list made by
 * nesting officer() in country() in countries() through the inherited receive(). It then checks
 * the screen found with screen() and the requests returned by clanRequests(). The player's data
 * lives in the PlayerManager singleton, so the country must be set before the screen that reads it
 * is opened, and the singleton is reset after each test.
 */
#pragma once
// The country screens under test: the generals' fixture with the dispatcher's rows and the
// reduced HUD, the country classes, the built-in figures for the seats, a player with a user
// id and a country, and country records made to order.

#include "generals/GrowthFixture.h"

#include "country/CountryClasses.h"
#include "data/cache/PlayerManager.h"
#include "framework/LoadingViews.h"
#include "framework/dialog/DialogClasses.h"
#include "protocol/country/Clan.h"

namespace tk::test {

namespace country_msg = com::varn::messages;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;

// The numbers derive from the arguments so that drawn texts can be foretold: 12 votes give a
// contribution of 50 + 12 = 62. A user id of 0 with an empty name makes a vacant seat.
inline std::shared_ptr<country_msg::ClanOfficerResponse> officer(int type, int userId, const std::string& name,
                                                                 int votes = 0, int chartlet = 1) {
    auto o = std::make_shared<country_msg::ClanOfficerResponse>();
    o->setReqType(static_cast<std::uint8_t>(type));
    o->setUser_id(userId);
    o->setUser_name(name);
    o->setOfficer_name(type == 0 ? "国王" : "官员");
    o->setVote_num(votes);
    o->setVote_contribute(100);
    o->setContribute(50 + votes);
    o->setManifesto(name + "的宣言");
    o->setImage(10001);
    o->setChartlet_index(static_cast<std::uint8_t>(chartlet));
    return o;
}

// Id 1 is Wei, 2 is Shu and any other id is named Wu, even one outside the three countries. The
// days of rule are ten times the id, so country 1 shows 10.
inline std::shared_ptr<country_msg::ClanResponse> country(int id, std::vector<std::shared_ptr<country_msg::ClanOfficerResponse>> officers,
                                                          int states = 5) {
    auto c = std::make_shared<country_msg::ClanResponse>();
    c->setClan_id(id);
    c->setClan_name(id == 1 ? "魏" : id == 2 ? "蜀" : "吴");
    c->setRule_days(10 * id);
    c->setStateNum(static_cast<std::uint8_t>(states));
    // The officer list is set even when it is empty; a test that needs a record without the list
    // must clear it itself.
    c->setOfficerList(std::make_shared<std::vector<std::shared_ptr<country_msg::ClanOfficerResponse>>>(std::move(officers)));
    return c;
}

inline std::shared_ptr<country_msg::ClanListResponse> countries(std::vector<std::shared_ptr<country_msg::ClanResponse>> list,
                                                                bool worshipped = false) {
    auto r = std::make_shared<country_msg::ClanListResponse>();
    r->setClanList(std::make_shared<std::vector<std::shared_ptr<country_msg::ClanResponse>>>(std::move(list)));
    r->setIsWorship(worshipped);
    return r;
}

class CountryTest : public GrowthTest {
protected:
    // Giving an officer this user id makes the player the holder of that seat.
    static constexpr int kMe = 7001;

    // The base set-up comes first because the classes are registered on the app it creates.
    // Country 0 means none, so a test that needs a country calls joinCountry itself.
    void SetUp() override {
        GrowthTest::SetUp();
        com::varn::country::registerCountryClasses(app->classes());
        com::varn::manager::dialog::registerDialogClasses(app->classes());
        com::varn::manager::registerLoadingClasses(app->classes());
        useFigures();
        PlayerManager::instance().SetProperty(Property::user_id, std::int32_t{kMe});
        joinCountry(0);
    }
    // Without the reset the user id and country would carry over into the next test.
    void TearDown() override {
        PlayerManager::resetInstance();
        GrowthTest::TearDown();
    }
    static void joinCountry(int id) { PlayerManager::instance().SetProperty(Property::clan, std::int32_t{id}); }
    // The country requests queued since the last call, as (reqType, clan_id, user_name, notice);
    // a string left off the wire reads "-".
    std::vector<std::tuple<int, int, std::string, std::string>> clanRequests() {
        // sent() empties the whole queue, so messages with ids other than 92 are lost here; a test
        // that wants those calls sent() itself. A missing number reads as -1, which keeps it apart
        // from a 0 that was sent.
        std::vector<std::tuple<int, int, std::string, std::string>> out;
        for (const auto& [id, f] : sent())
            if (id == 92)
                out.emplace_back(f.value("reqType", -1), f.value("clan_id", -1), f.value("user_name", "-"), f.value("notice", "-"));
        return out;
    }
    template <class T>
    T* screen(int id) {
        // Null means either that no screen stands at this id or that it is of another class.
        return dynamic_cast<T*>(sm->getSceneViewer(id));
    }
};

}  // namespace tk::test
