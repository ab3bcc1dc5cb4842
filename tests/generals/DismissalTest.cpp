// The dismissal dialog: opened by the server's generic function reply, its texts and prices,
// an offer without a required key, and the pick on the wire.

#include "GeneralsFixture.h"

#include "dispatch/Handlers.h"
#include "generals/GeneralFireViewer.h"
#include "platform/core/Log.h"
#include "protocol/account/PublicCall.h"

namespace tk::test {
namespace {

using com::varn::generals::GeneralFireViewer;
using com::varn::messages::PublicResponse;

// Plays the server's side of the dismissal dialog: an Offer lists the keys and values of a generic
// reply, offer() packs them into a PublicResponse, and the fixture's receive() passes that through
// the handler table and returns the dialog it opened. Keeping the entries as plain lists lets a
// test copy the full offer, change or drop one entry and send it again. Picks are made by pressing
// the buttons, and the resulting call is read from sent().
struct Offer {
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::string>> texts;
};

std::shared_ptr<PublicResponse> offer(const Offer& o, int functionId = 4711) {
    auto r = std::make_shared<PublicResponse>();
    r->setFunctionId(functionId);
    auto ints = std::make_shared<protocol::OrderedMap<std::string, std::int32_t>>();
    for (const auto& [k, v] : o.ints) ints->insert_or_assign(k, v);
    auto texts = std::make_shared<protocol::OrderedMap<std::string, std::string>>();
    for (const auto& [k, v] : o.texts) texts->insert_or_assign(k, v);
    r->setIntMap(ints);
    r->setStringMap(texts);
    return r;
}

// Tests reach into these lists by position: ints[2] has to stay "needGold1" and texts[0] has to
// stay "name". The name carries colour tags on purpose, to show that the dialog doesn't interpret
// them.
const Offer kFull{{{"percent1", 30}, {"percent2", 80}, {"needGold1", 50}, {"needGold2", 200}, {"imageId", 3005}},
                  {{"name", "[ff0000]青龙偃月刀[-]"}, {"desc", "关羽的专属武器"}}};

class DismissalTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
    }
    // Response 240 through the dispatcher's row, as the server's reply arrives.
    GeneralFireViewer* receive(std::shared_ptr<PublicResponse> reply) {
        com::varn::io::handlers::rows().at(240)(*parser, reply);
        app->step();
        // Gives null when no dialog is open or the screen is of another type, so callers assert
        // before using it.
        return dynamic_cast<GeneralFireViewer*>(sm->getSceneViewer(screens::kGeneralFire));
    }
    static std::string buttonText(const GeneralFireViewer& d, int i) {
        return d.buttonFunctions[static_cast<std::size_t>(i)]->node().findChild("Label")->getComponent<platform::ui::Label>()->text;
    }
    // Sends press and release as a pair, the way a finger would.
    static void tap(const GeneralFireViewer& d, int i) {
        auto& b = *d.buttonFunctions[static_cast<std::size_t>(i)];
        b.OnPress(true);
        b.OnPress(false);
    }
    com::varn::io::ResponseParser* parser = nullptr;
};

TEST_F(DismissalTest, TheReplyOpensTheDialogWithTheOfferAndItsPrices) {
    auto* d = receive(offer(kFull));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->labelInfo[1]->text, "[ff0000]青龙偃月刀[-]");
    EXPECT_FALSE(d->labelInfo[1]->markup) << "the server's name is shown as it stands";
    EXPECT_EQ(d->labelInfo[2]->text, "关羽的专属武器");
    // The two percentages are put into the sentence in order, percent1 as 30 for the plain
    // smelting and percent2 as 80 for the perfect one.
    EXPECT_EQ(d->labelInfo[3]->text, "武将拥有专属武器，解雇后将返还一定比例的材料(普通熔炼材料返还30%,完美熔炼材料返还80%)");
    EXPECT_EQ(buttonText(*d, 0), "普通熔炼(50元宝)");
    EXPECT_EQ(buttonText(*d, 1), "完美熔炼(200)元宝");
    EXPECT_EQ(d->textureIcon->texturePath, "Ui/3005");
    EXPECT_TRUE(sent().empty()) << "showing the offer sends nothing";

    // A second offer while the dialog is open goes to the same dialog.
    Offer free = kFull;
    free.ints[2].second = 0;
    free.texts[0].second = "丈八蛇矛";
    // The same address proves that the open dialog was filled again and no second one was stacked
    // on top.
    EXPECT_EQ(receive(offer(free)), d);
    EXPECT_EQ(d->labelInfo[1]->text, "丈八蛇矛");
    EXPECT_EQ(buttonText(*d, 0), "普通熔炼免费") << "0 ingots is free";
    Offer absent = kFull;
    // Removes needGold1 altogether. A missing price must read the same as a price of 0, unlike the
    // other keys, whose absence rejects the offer.
    absent.ints.erase(absent.ints.begin() + 2);
    receive(offer(absent));
    EXPECT_EQ(buttonText(*d, 0), "普通熔炼免费") << "no price is free";
}

// "name", "desc", "percent1", "percent2", "needGold2" and "imageId" are required: an offer
// without one of them is not shown, and the failure is logged.
TEST_F(DismissalTest, AnOfferLackingARequiredKeyIsNotShownAndLogged) {
    for (const std::string missing : {"desc", "needGold2", "imageId"}) {
        SCOPED_TRACE(missing);
        Offer shortOffer = kFull;
        // The key may sit in either list, so both are searched and the one without it stays as it
        // was.
        std::erase_if(shortOffer.ints, [&](const auto& e) { return e.first == missing; });
        std::erase_if(shortOffer.texts, [&](const auto& e) { return e.first == missing; });
        // A new capture for each round keeps an error logged for one key from satisfying the check
        // for the next.
        platform::LogCapture log;
        auto* d = receive(offer(shortOffer, 12));
        // The dialog itself still opens but stays blank. The name is empty even when just
        // "imageId" is missing, so a faulty offer must not leave the dialog half filled.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->labelInfo[1]->text, "");
        EXPECT_EQ(d->labelInfo[3]->text, "");
        EXPECT_EQ(d->textureIcon->texturePath, "");
        EXPECT_TRUE(log.contains("error: GeneralFireViewer:::Init:::"));
        // Closes the dialog so that the next round gets a fresh one; while it is open, a further
        // offer would go to the same dialog.
        d->OnBack();
        app->stepFrames(3);
    }
}

TEST_F(DismissalTest, APickSendsTheCallWithTheTypeAndCloses) {
    auto* d = receive(offer(kFull));
    ASSERT_NE(d, nullptr);
    tap(*d, 1);
    // The messages are kept in a variable because reading them uses them up.
    const auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 101);
    // The call carries the function id of the offer, and the index of the button pressed goes
    // along as "type".
    EXPECT_EQ(got[0].second["functionId"], 4711);
    EXPECT_EQ(got[0].second["intParams"], nlohmann::json::parse(R"([["type", 1]])"));
    EXPECT_FALSE(got[0].second.contains("stringParams"));
    // The dialog leaves the scene manager over the following frames, not within the press itself.
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kGeneralFire), nullptr);

    // Closing without a pick sends nothing.
    d = receive(offer(kFull));
    ASSERT_NE(d, nullptr);
    d->OnBack();
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kGeneralFire), nullptr);
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace tk::test
