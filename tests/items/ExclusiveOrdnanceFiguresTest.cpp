// The exclusive ordnance training screen's two general figures: the ordnance's first exclusive
// general from the generals cache on both, the effects of a training reply on each, and a
// preview that shows the named general.

#include "ItemsFixture.h"
#include "items/ExclusiveOrdnanceViewScript.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/OrdnanceBag.h"
#include "protocol/items/OrdnanceOperation.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test {
namespace {

using com::varn::items::ExclusiveOrdnanceViewScript;
using com::varn::messages::ExclusiveOrdnanceTrainResponse;
using com::varn::messages::OrdnanceBagResponse;
using com::varn::messages::OrdnanceDetailResponse;
namespace generalCache = com::varn::data::cache::general;

class ExclusiveOrdnanceFiguresTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        generalCache::GeneralManager::resetInstance();
        for (int id : {102, 205}) {
            auto g = std::make_shared<com::varn::messages::GeneralResponse>();
            g->setGeneral_id(id);
            g->setName("武将" + std::to_string(id));
            generalCache::GeneralManager::instance().AddGeneral(g);
        }
    }
    void TearDown() override {
        generalCache::GeneralManager::resetInstance();
        ItemsTest::TearDown();
    }
    static std::shared_ptr<OrdnanceDetailResponse> detail(std::vector<std::int32_t> generals) {
        auto d = std::make_shared<OrdnanceDetailResponse>();
        d->setInstanceId(4001);
        d->setName("赤霄剑");
        d->setUpgrade_exp(100);
        d->setExclusive_general(std::make_shared<std::vector<std::int32_t>>(std::move(generals)));
        return d;
    }
    static int shown(const com::varn::generals::GeneralSoliderViewScript* figure) {
        return figure && figure->Response() ? figure->Response()->General_id() : 0;
    }
};

TEST_F(ExclusiveOrdnanceFiguresTest, BothFiguresShowTheExclusiveGeneralWithTheirOwnEffects) {
    auto* s = sm->loadScene<ExclusiveOrdnanceViewScript>(screens::kExclusiveOrdnanceViewScript);
    ASSERT_NE(s, nullptr);
    app->stepFrames(2);
    ASSERT_TRUE(s->soliderCurrent && s->soliderNext);

    auto o = std::make_shared<OrdnanceBagResponse>();
    o->setInstanceId(4001);
    o->setGeneralId(102);
    o->setOrdnanceDetail(detail({102, 205}));
    s->SetOrdnanceBagResponse(o, true, false);
    EXPECT_EQ(shown(s->soliderCurrent.get()), 102);
    EXPECT_EQ(shown(s->soliderNext.get()), 102);

    auto r = std::make_shared<ExclusiveOrdnanceTrainResponse>();
    r->setType(0);
    r->setEffects(3);
    r->setNext_effects(4);
    s->setExclusiveResponse(r);
    EXPECT_EQ(s->soliderCurrent->GeneralEffectType(), 3);
    EXPECT_EQ(s->soliderNext->GeneralEffectType(), 4);

    // A preview of another general's ordnance shows that general on both figures.
    auto preview = std::make_shared<ExclusiveOrdnanceTrainResponse>();
    preview->setType(14);
    preview->setOrdnanceDetail(detail({205}));
    s->setExclusiveResponse(preview);
    EXPECT_EQ(shown(s->soliderCurrent.get()), 205);
    EXPECT_EQ(shown(s->soliderNext.get()), 205);

    // A general the cache does not hold leaves the figures empty rather than stale.
    auto unknown = std::make_shared<ExclusiveOrdnanceTrainResponse>();
    unknown->setType(14);
    unknown->setOrdnanceDetail(detail({999}));
    s->setExclusiveResponse(unknown);
    EXPECT_EQ(shown(s->soliderCurrent.get()), 0);
    EXPECT_EQ(shown(s->soliderNext.get()), 0);
}

}  // namespace
}  // namespace tk::test
