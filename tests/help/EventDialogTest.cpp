// The event dialog of a server hint: opened by a pushed hint of type 10 and by the HUD's activity
// item holding a hint of type 1, its portrait and picture, the last hint kept, and its button,
// which opens only a screen of the screen table.

#include "HelpFixture.h"

#include "commerce/ActiviteManager.h"
#include "protocol/items/Hint.h"

namespace tk::test {
namespace {

using com::varn::help::DialogEventViewScript;
using com::varn::manager::activite_Server::ActiviteManager;
using com::varn::messages::SkipHintResponse;

// Sends hints as message 177, or hands one to the activity store, and reads what the event dialog
// makes of them. The builder keeps the texts fixed and lets a test vary what changes the
// behaviour: type, portrait, picture and target screen, where 0 in the last three stands for none.
// An open dialog takes the next pushed hint itself, so a test can send several in a row. The last
// test also works on shared state, the activity store and its clock, which it prepares before
// opening the HUD.
std::shared_ptr<SkipHintResponse> hint(int type, int insideIcon, int image, int uiId) {
    auto h = std::make_shared<SkipHintResponse>();
    h->setType(type);
    h->setId(7);
    h->setTitle("限时招募");
    h->setContent("名将赵云限时登场");
    h->setButtonName("前往");
    h->setGeneral_name("赵云");
    h->setInside_icon(insideIcon);
    h->setImage(image);
    h->setUi_id(uiId);
    return h;
}

class EventDialogTest : public HelpTest {
protected:
    // Takes the parents into account, so a part inside a hidden group counts as hidden; a null
    // pointer does too.
    bool visible(const platform::Component* c) const { return c && c->node().activeInHierarchy(); }
    bool visible(const platform::Node* n) const { return n && n->activeInHierarchy(); }
};

TEST_F(EventDialogTest, APushedHintOpensTheDialogWithItsPortraitAndPicture) {
    push(177, hint(10, 1203, 31, screens::kTurntableViewScript));
    auto* d = shown<DialogEventViewScript>(screens::kDialogEventViewScript);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->labelTitle->text, "限时招募");
    EXPECT_EQ(d->labelMessage->text, "名将赵云限时登场");
    EXPECT_EQ(d->labelButton->text, "前往");
    EXPECT_EQ(d->labelGeneralName->text, "赵云");
    EXPECT_TRUE(visible(d->textureGeneralIcon.get()));
    // The path is built from the hint's number: portrait 1203 gives Look/1203, and picture 31
    // gives guide/31 below.
    EXPECT_EQ(d->textureGeneralIcon->texturePath, "Look/1203");
    EXPECT_EQ(d->textureGeneralIcon->shader, "Unlit/Transparent Colored ETCHalf");
    EXPECT_TRUE(visible(d->textureGeneralLook.get()));
    EXPECT_EQ(d->textureGeneralLook->texturePath, "guide/31");

    // Without a general or a picture, their parts hide.
    push(177, hint(10, 0, 0, 0));
    // The same dialog takes the second hint, so parts shown for the first one have to be hidden
    // again.
    EXPECT_EQ(shown<DialogEventViewScript>(screens::kDialogEventViewScript), d);
    EXPECT_FALSE(visible(d->objGeneral.get()));
    EXPECT_FALSE(visible(d->textureGeneralLook.get()));
}

TEST_F(EventDialogTest, WithFiguresTheHintsPicturesAreNotUsedAndEarlierFiguresGo) {
    // The first hint has no pictures, so both texture paths start out empty and the checks below
    // can tell that 99998 and 99999 were not used.
    push(177, hint(10, 0, 0, 0));
    auto* d = shown<DialogEventViewScript>(screens::kDialogEventViewScript);
    ASSERT_NE(d, nullptr);
    d->isOrder = true;
    // The reference reads null once its node is destroyed, where a plain pointer could not be
    // checked.
    const platform::NodeRef earlier = d->roleRoot->createChild("an earlier figure").ref();
    push(177, hint(10, 99998, 99999, 0));
    EXPECT_EQ(earlier.get(), nullptr);
    EXPECT_EQ(d->textureGeneralIcon->texturePath, "");
    EXPECT_EQ(d->textureGeneralLook->texturePath, "");
    EXPECT_TRUE(visible(d->objGeneral.get()));
    EXPECT_EQ(d->labelGeneralName->text, "赵云");
}

TEST_F(EventDialogTest, TheButtonOpensTheHintsScreenAndNothingTheClientDoesNotKnow) {
    struct Case {
        int uiId;
        bool closes;
        int opened;
    };
    // The four refused screens must leave the dialog open, so the one that closes it comes last.
    // An opened value of 0 skips the second check, as no screen is expected then.
    for (const Case& c : {Case{0, false, 0}, Case{99999, false, 0}, Case{-5, false, 0}, Case{90007, false, 0},
                          Case{screens::kTurntableViewScript, true, screens::kTurntableViewScript}}) {
        push(177, hint(10, 0, 0, c.uiId));
        tap("DialogEvent/BtnGo");
        EXPECT_EQ(shown<DialogEventViewScript>(screens::kDialogEventViewScript) == nullptr, c.closes) << c.uiId;
        if (c.opened) {
            EXPECT_NE(shown<SceneViewer>(c.opened), nullptr) << c.uiId;
        }
    }
    EXPECT_EQ(topId(), screens::kTurntableViewScript);
}

TEST_F(EventDialogTest, TheActivityItemsHintOpensItAndTheLastHintComesBackWithoutOne) {
    // The store is shared by the whole process, so it is cleared before use and again at the end.
    auto& store = ActiviteManager::instance();
    store.clear();
    // This clock belongs to the test's own app, which is why the pointer to it is reset at the
    // end.
    ActiviteManager::clock.install(&app->app().clock());
    com::varn::manager::mainui::MainHooks::activites.install(&store);
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    store.setResponse(hint(1, 1203, 0, 0));
    app->stepFrames(1);
    tap("ConquerMap/MainUI/ActiviteItem/Button");
    auto* d = shown<DialogEventViewScript>(screens::kDialogEventViewScript);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->labelTitle->text, "限时招募");
    tap("DialogEvent/BtnBack");
    EXPECT_EQ(shown<DialogEventViewScript>(screens::kDialogEventViewScript), nullptr);

    // Opened by its id with no hint handed over, so the title has to come from the hint shown
    // before.
    d = open<DialogEventViewScript>(screens::kDialogEventViewScript);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->labelTitle->text, "限时招募") << "the last hint of the session";
    store.clear();
    ActiviteManager::clock.reset();
}

}  // namespace
}  // namespace tk::test
