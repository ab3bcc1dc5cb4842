// The unseal success popup: the two values, the effect at two seconds and the close at its time.

#include "OrdnanceFixture.h"

#include "items/KaiGuangChengGongViewer.h"

namespace tk::test {
namespace {

using com::varn::items::KaiGuangChengGongViewer;

// Opens the success popup, gives it the values 1200 and 1500 through its interface, and moves the
// app's clock by hand to check what is on screen at chosen moments. open() hands back the concrete
// viewer, so a test can also change its fields, or null when loading failed, which callers check
// first.
class KaiGuangChengGongTest : public OrdnanceTest {
protected:
    const std::string kPopup = "Manager/UI Root/KaiGuangChengGong/";
    KaiGuangChengGongViewer* open() {
        auto* popup = dynamic_cast<com::varn::manager::targets::IKaiGuangChengGongViewer*>(sm->loadScene(screens::kKaiGuangChengGong));
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->SetValue(1200);
        popup->SetValue2(1500);
        return dynamic_cast<KaiGuangChengGongViewer*>(popup);
    }
};

TEST_F(KaiGuangChengGongTest, ShowsBothValuesPlaysItsEffectAtTwoSecondsAndClosesItself) {
    ASSERT_NE(open(), nullptr);
    app->stepFrames(1);
    EXPECT_EQ(text(kPopup + "Before"), "1200");
    EXPECT_EQ(text(kPopup + "After"), "1500");
    EXPECT_EQ(text(kPopup + "Moving"), "1500");
    // The steps bracket the two second mark: 1.9 seconds is still short of it, another 0.15 makes
    // about 2.05 and the effect exists, and 0.2 more is enough for the popup to close.
    app->advance(1.9);
    EXPECT_EQ(node(kPopup + "KaiGuangEffect"), nullptr);
    app->advance(0.15);
    ASSERT_NE(node(kPopup + "KaiGuangEffect"), nullptr);
    EXPECT_EQ(node(kPopup + "KaiGuangEffect")->localPosition().y, node(kPopup + "Moving")->localPosition().y);
    EXPECT_NE(sm->getSceneViewer(screens::kKaiGuangChengGong), nullptr);
    app->advance(0.2);
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kKaiGuangChengGong), nullptr);
}

TEST_F(KaiGuangChengGongTest, WithoutAMovingLabelBothValuesShowAndNoEffectPlays) {
    KaiGuangChengGongViewer* popup = open();
    ASSERT_NE(popup, nullptr);
    // The label is dropped after open() has filled it, so the values are set again to run the
    // setters without it.
    popup->labelTextMove = {};
    popup->SetValue(10);
    popup->SetValue2(20);
    EXPECT_EQ(text(kPopup + "Before"), "10");
    EXPECT_EQ(text(kPopup + "After"), "20");
    // This passes the moment at which the other test finds the effect.
    app->advance(2.05);
    EXPECT_EQ(node(kPopup + "KaiGuangEffect"), nullptr);
}

}  // namespace
}  // namespace tk::test
