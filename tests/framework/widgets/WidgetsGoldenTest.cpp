/*
 * Fills the player and cooldown caches, builds a demo screen from its template and pushes values
 * through its widgets. The result is checked twice, first as texts in the draw list and node
 * states, then as pixels, so a wrong value is reported by name and not only as a differing
 * picture. The caches are shared by the whole process and are therefore reset before and after the
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/cache/CDTimeManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/widgets/CDList.h"
#include "framework/widgets/FPropertyItem.h"
#include "framework/widgets/RollingLabels.h"
#include "framework/widgets/UISliderBlock.h"
#include "framework/widgets/WidgetClasses.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIClasses.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/account/CityEconomy.h"
#include "support/Golden.h"
#include "support/TestApp.h"

using namespace platform;
using namespace com::varn::manager;
using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;

namespace {

// Builds a cooldown record. The type and the description are the same for all of them; id,
// seconds, state and name vary.
std::shared_ptr<com::varn::messages::CDTimeResponse> timer(int id, int seconds, int state, const char* name) {
    auto r = std::make_shared<com::varn::messages::CDTimeResponse>();
    r->setId(id);
    r->setType(1);
    r->setCdTime(seconds);
    r->setState(static_cast<std::uint8_t>(state));
    r->setName(std::string(name));
    r->setDesc(std::string("可以建造"));
    return r;
}

}  // namespace

// A screen of the shared widgets (resource slots, a block health bar, the
// cooldown list and a rolled number) drawn through the SDL backend and
// compared with its golden picture. TK_UPDATE_GOLDEN=1 writes the picture.
TEST(WidgetsGolden, SharedWidgetsMatchThePicture) {
    PlayerManager::resetInstance();
    CDTimeManager::resetInstance();
    render::FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    tk::test::TestApp t;
    t.app().setScreenSize(800, 480);
    t.app().setClearColor({0.05f, 0.05f, 0.05f, 1});
    ui::registerUIClasses(t.classes());
    framework::registerWidgetClasses(t.classes());
    render::RecordingRenderer recorder;
    render::AtlasLibrary atlases;
    // Takes the opened font library where the fixture of the other widget tests passes a fixed
    // measurer, so text is laid out with real glyph widths.
    ui::UISystem system(t.app(), recorder, fonts, atlases);

    // Gold is shown shortened: 5000000 / 10000 = 500, written as 500万. The same number as fight
    // capacity below stays "5000000", so the two slots check both forms.
    PlayerManager::instance().SetProperty(Property::gold, std::int64_t{5000000});
    PlayerManager::instance().SetProperty(Property::token, std::int64_t{2680});
    PlayerManager::instance().SetProperty(Property::fight_capacity, std::int64_t{5000000});
    // 3725 s is 1 h, 2 min and 5 s. The draw list is expected to show 01:02:04, which proves that
    // the countdown has ticked.
    CDTimeManager::instance().UpdateCDTimeResponse(timer(1, 3725, 0, "建筑队列1"));
    CDTimeManager::instance().UpdateCDTimeResponse(timer(2, 0, 2, "建筑队列2"));
    CDTimeManager::instance().UpdateCDTimeResponse(timer(3, 42, 0, "科技研究"));

    Node& root = t.scene().createRoot("UI Root");
    root.addComponent<ui::UIRoot>().manualHeight = 480;
    Node* screen = t.templates().instantiate("Prefabs/widgets/WidgetsDemo", &root);
    ASSERT_TRUE(screen) << t.templates().lastError();
    const struct {
        const char* slot;
        Property p;
    } slots[] = {{"Gold", Property::gold}, {"Token", Property::token}, {"Power", Property::fight_capacity}};
    for (const auto& s : slots) screen->find(s.slot)->getComponent<FPropertyItem>()->setProp(static_cast<int>(s.p));
    auto* bar = screen->find("HealthBar")->getComponent<UISliderBlock>();
    bar->setBlockSize(10);
    // The two values differ, so the background stretches past the filled part and both layers
    // appear in the picture.
    bar->setBackgroundValue(0.8f);
    bar->setValue(0.55f);
    auto* rolled = screen->find("Rolling/Value")->getComponent<LabelTickUpdater>();
    // The first call sets a number to come from, the second makes the label roll from 1200 to
    // 1205. The 2 s advance further down gives it time to arrive, so the picture does not catch a
    // number halfway.
    rolled->setNumberText(1200);
    rolled->setNumberText(1205);
    t.stepFrames(2);
    // The cooldown manager is ticked by hand here, after two frames in which the screen's
    // components have run.
    CDTimeManager::instance().OnUpdate();
    t.advance(2.0);

    const render::DrawList& list = recorder.last();
    for (const char* text : {"500万", "2680", "5000000", "建筑队列1", "01:02:04", "可以建造", "1205"})
        EXPECT_TRUE(list.find(text)) << text;
    EXPECT_TRUE(screen->find("Gold/Add")->activeSelf());
    EXPECT_FALSE(screen->find("Power/Add")->activeSelf());
    // The list is held by pointer, so it is checked before its size is read. All three timers
    // count, including the one with 0 seconds.
    ASSERT_TRUE(screen->find("CDList")->getComponent<CDListViewScript>()->CDList());
    EXPECT_EQ(screen->find("CDList")->getComponent<CDListViewScript>()->CDList()->size(), 3u);

    // An empty string means that the pictures match; any other text is printed by the failed
    // comparison.
    EXPECT_EQ(tk::test::compareWithGolden(t.app(), std::filesystem::path(TK_WIDGETS_GOLDEN_DIR) / "shared_widgets.png"),
              "");
    PlayerManager::resetInstance();
    CDTimeManager::resetInstance();
}
