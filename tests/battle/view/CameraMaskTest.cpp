// Input focus on the UI cameras, with a tap through the real toolkit to show what a mask
// lets through.

#include "battle/view/ui/CameraMaskControl.h"
#include "platform/core/Layers.h"
#include "platform/ui/UiFixture.h"
#include "startup/ClientApp.h"

using com::oru::ai::CameraMaskControl;
using platform::Layers;
using platform::Node;

namespace {

// Three screens, each with its own layer, camera and button, stand side by side. The buttons are
// 80 wide at x = -300, 0 and 300, so their areas do not overlap and a tap meets one button.
class CameraMaskTest : public tk::test::UiTest {
protected:
    struct Screen {
        Node* node;
        platform::ui::UICamera* cam;
        Node* button;
    };
    Screen screen(const char* layerName, float depth, float x) {
        const int layer = Layers::nameToLayer(layerName);
        Node& n = root->createChild(layerName);
        n.setLayer(layer);
        auto& cam = n.addComponent<platform::ui::UICamera>();
        cam.depth = depth;
        cam.setCullingMask(Layers::mask(layer));
        cam.setEventMask(Layers::mask(layer));
        Node& b = sprite(n, std::string(layerName) + "Button", {x, 0, 0}, {80, 40}, true);
        // The probe writes what reaches the button into the log as name and event, such as
        // "PVEButton:press".
        b.addComponent<tk::test::Probe>(&log);
        return {&n, &cam, &b};
    }

    void SetUp() override {
        com::oru::core::ClientApp::app.install(&t.app());
        main = screen("Main", 1, -300);
        pve = screen("PVE", 2, 0);
        notice = screen("Notice", 3, 300);
        main.cam->setEventMask(0xffffffffu);  // whatever a mask was, a reset gives the own layer
        t.step();
    }
    std::uint32_t noticeMask() const { return Layers::mask(Layers::nameToLayer("Notice")); }
    // ClientApp::app is static and would otherwise outlive the test application installed in it.
    void TearDown() override { com::oru::core::ClientApp::app.reset(); }

    Screen main{}, pve{}, notice{};
};

}  // namespace

TEST_F(CameraMaskTest, AFocusLetsOnlyItsLayerThroughAndNoticesStayClickable) {
    // The argument is a node and not a layer: the button's own layer decides which camera keeps
    // its events.
    CameraMaskControl::SetFocus(pve.button);
    EXPECT_EQ(pve.cam->events(), Layers::mask(Layers::nameToLayer("PVE")));
    EXPECT_EQ(main.cam->events(), 0u);
    EXPECT_EQ(notice.cam->events(), noticeMask());
    // This tap must leave no trace, so the log below starts with the PVE button. The other two
    // taps add press, release and click, which makes six entries.
    tap(*main.button);
    tap(*pve.button);
    tap(*notice.button);
    EXPECT_EQ(log, (std::vector<std::string>{"PVEButton:press", "PVEButton:release", "PVEButton:click",
                                             "NoticeButton:press", "NoticeButton:release", "NoticeButton:click"}));
}

TEST_F(CameraMaskTest, AnEmptyFocusShutsEveryUiCameraButTheNoticesAndAResetGivesEachItsLayer) {
    // A null node is a valid focus that matches no layer; the notice camera is exempt from it.
    CameraMaskControl::SetFocus(nullptr);
    EXPECT_EQ(main.cam->events(), 0u);
    EXPECT_EQ(pve.cam->events(), 0u);
    EXPECT_EQ(notice.cam->events(), noticeMask());
    CameraMaskControl::ResetFocus();
    // SetUp gave this camera a mask of all bits and the empty focus made it 0. The reset restores
    // neither but works the mask out from the camera's layer.
    EXPECT_EQ(main.cam->events(), Layers::mask(Layers::nameToLayer("Main")));
    EXPECT_EQ(pve.cam->events(), Layers::mask(Layers::nameToLayer("PVE")));
    EXPECT_EQ(notice.cam->events(), noticeMask());
    EXPECT_TRUE(CameraMaskControl::isInExpLayer(Layers::nameToLayer("Notice")));
    EXPECT_FALSE(CameraMaskControl::isInExpLayer(Layers::nameToLayer("Main")));
    tap(*main.button);
    // One tap gives press, release and click. Nothing was tapped earlier in this test, so 3 also
    // means the button was hit once and not through a second camera.
    EXPECT_EQ(log.size(), 3u);
}
