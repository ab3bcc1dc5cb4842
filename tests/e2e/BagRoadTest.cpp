// The bag end to end: tkclient, headless, against the local test server on loopback. The
// client logs in, opens the bag from the main screen's bag button, arranges it and opens an
// item's details, with a screenshot of each; the test reads the requests back from the
// server's log. Its own port and folder, so it runs beside the other cases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

class BagRoad : public tk::e2e::DemoRoad {
protected:
    // The bag requests the server saw, as their operation types.
    std::vector<int> bagRequests() const {
        std::vector<int> types;
        for (const auto& r : m_server->requests())
            if (r.id == 12 && r.fields.is_object() && r.fields.contains("type")) types.push_back(r.fields["type"].get<int>());
        return types;
    }
};

TEST_F(BagRoad, OpensTheBagFromTheMainScreenArrangesItAndShowsAnItem) {
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        // The last unlocked cell holds an item once the grid is complete; cells 5 to 7 are
        // still empty in the bag as it came.
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-047/PackageItem"})",
        R"({"screenshot": "@/01-bag.png"})",
        R"({"tap": "UI Root/PackageView/Buttons/Arrange"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-005/PackageItem"})",
        R"({"screenshot": "@/02-bag-arranged.png"})",
        R"({"tap": "UI Root/PackageView/BagPanel/Grid/pack-000/PackageItem"})",
        R"({"waitFor": "UI Root/ItemDetailView/Board/Button0"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/03-item-detail.png"})",
        R"({"tap": "UI Root/ItemDetailView/Board/Button2"})",
        R"({"wait": 0.5})",
        R"({"quit": true})",
    });

    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << clientLog();
    // The bag at game entry, then the arrangement; nothing else on the bag's request.
    EXPECT_EQ(bagRequests(), (std::vector<int>{1, 5}));
    for (const char* shot : {"01-bag.png", "02-bag-arranged.png", "03-item-detail.png"}) EXPECT_TRUE(written(shot)) << shot;
}

}  // namespace
