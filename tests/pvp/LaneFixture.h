#pragma once
// The player-against-player screens over the framework's test app: the built-in screen,
// component and text tables, responses through the dispatcher's rows as the network hands them
// over, and the requests the screens queue.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/CommerceClasses.h"
#include "data/cache/CacheHooks.h"
#include "framework/LoadingViews.h"
#include "framework/ScreenFixture.h"
#include "framework/Utils.h"
#include "pvp/gvg/GvgClasses.h"
#include "pvp/legion/LegionClasses.h"

namespace tk::test {

using com::varn::data::cache::GameCache;

class LaneTest : public ScreenTest {
protected:
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::manager::registerLoadingClasses(classes);
        com::varn::commerce::registerCommerceClasses(classes);
        com::varn::pvp::legion::registerLegionClasses(classes);
        com::varn::pvp::gvg::registerGvgClasses(classes);
    }
    void resetFeature() override { com::varn::data::cache::CacheHooks::ResetAll(); }
    void SetUp() override {
        ScreenTest::SetUp();
        com::varn::manager::Utils::seed(7);
    }
    // A response through the dispatcher's row of its id, then two frames.
    void push(int id, std::shared_ptr<::protocol::TBase> response) {
        receive(id, std::move(response));
        app->stepFrames(2);
    }
};

}  // namespace tk::test
