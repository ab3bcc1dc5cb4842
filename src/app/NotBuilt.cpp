#include "app/NotBuilt.h"

#include "battle/view/screen/FightView.h"
#include "battle/view/result/FightResultHooks.h"
#include "battle/view/formation/SigleSoliderItem.h"
#include "data/cache/CacheHooks.h"
#include "dispatch/ResponseAdapter.h"
#include "framework/HighLightHost.h"
#include "framework/ManagerServices.h"
#include "platform/core/Seam.h"
#include "startup/sdk/KWGameSdkCallback.h"

#include <mutex>

namespace app {
namespace {

using com::varn::data::cache::CacheHooks;
using com::varn::manager::ManagerHooks;
using platform::NotBuilt;

class TutorialTasks final : public com::varn::data::cache::ICacheGuide {
public:
    void setTask(std::int32_t, std::uint8_t) override { missing(); }
    NotBuilt missing{"CacheHooks.guide: the tutorial engine (quest states)"};
};

class BattleGuide final : public com::oru::ai::IFightGuide {
public:
    void setGeneralId(int, int) override { missing(); }
    bool activeGuideFromOutside(int, platform::Node*, const std::string&) override {
        missing();
        return false;
    }
    NotBuilt missing{"FightView.guide: the tutorial engine (fight outcomes, the borrowed-general step)"};
};

class GuideEngine final : public com::varn::manager::IManagerGuideHook {
public:
    void switchDebugOff() override { missing(); }
    void registHandle(com::varn::manager::SceneManager&) override { missing(); }
    void processCachedFunctionGuide() override { missing(); }
    NotBuilt missing{"ManagerHooks.guide: the tutorial engine (debug switch, step listener)"};
};

// Reached from the network side, hence the once flag: the map is never showing, so its events
// are dropped.
class WarMap final : public com::varn::io::IWarMapAdapter {
public:
    bool inView() override {
        std::call_once(m_once, [this] { missing(); });
        return false;
    }
    void setGetResponseType(std::uint8_t) override { std::call_once(m_once, [this] { missing(); }); }
    NotBuilt missing{"ResponseAdapter.warMap: the live country-war map (countries)"};

private:
    std::once_flag m_once;
};

// The fight result screens' neighbours.
class PvpFightState final : public com::oru::ai::IPvpFightState {
public:
    bool CrossServerWar6Exit() const override {
        missing();
        return false;
    }
    void ClearPlunderFight() override { missing(); }
    NotBuilt missing{"FightResultHooks.pvp: the plunder and cross-server screens (PvP)"};
};

class GuideSteps final : public com::oru::ai::IGuideFromOutside {
public:
    bool activeGuideFromOutside(int, platform::Node*, const std::string&) override {
        missing();
        return false;
    }
    NotBuilt missing{"FightResultHooks.guide: guide steps opened from outside (tutorial engine)"};
};

class SoliderBundles final : public com::oru::ai::ISoliderBundles {
public:
    bool Used() const override {
        missing();
        return false;
    }
    std::shared_ptr<com::oru::ai::ISoliderBundleRequest> Get(const std::string&) override {
        missing();
        return nullptr;
    }
    void Remove(const std::string&) override { missing(); }
    NotBuilt missing{"SigleSoliderItem.bundles: the downloaded asset bundles (soldier textures)"};
};

template <class I, class StandIn>
void standIn(platform::Seam<I>& seam, const std::shared_ptr<StandIn>& impl) {
    seam.installNotBuilt(impl, impl->missing.what());
}

template <class I>
void clearStandIn(platform::Seam<I>& seam) {
    if (seam.state() == platform::SeamBase::State::NotBuilt) seam.reset();
}

}  // namespace

struct NotBuiltSeams::StandIns {
    std::shared_ptr<TutorialTasks> tutorialTasks = std::make_shared<TutorialTasks>();
    std::shared_ptr<GuideEngine> guideEngine = std::make_shared<GuideEngine>();
    std::shared_ptr<WarMap> warMap = std::make_shared<WarMap>();
    std::shared_ptr<BattleGuide> battleGuide = std::make_shared<BattleGuide>();
    std::shared_ptr<PvpFightState> pvpFightState = std::make_shared<PvpFightState>();
    std::shared_ptr<GuideSteps> guideSteps = std::make_shared<GuideSteps>();
    std::shared_ptr<SoliderBundles> soliderBundles = std::make_shared<SoliderBundles>();
};

NotBuiltSeams::NotBuiltSeams() : m_standIns(std::make_unique<StandIns>()) {
    StandIns& s = *m_standIns;
    standIn(CacheHooks::guide, s.tutorialTasks);
    standIn(ManagerHooks::guide, s.guideEngine);
    standIn(com::varn::io::ResponseAdapter::warMap, s.warMap);
    standIn(com::oru::ai::FightView::guide, s.battleGuide);
    using com::oru::ai::FightResultHooks;
    standIn(FightResultHooks::pvp, s.pvpFightState);
    standIn(FightResultHooks::guide, s.guideSteps);
    standIn(com::oru::ai::SigleSoliderItem::bundles, s.soliderBundles);
}

NotBuiltSeams::~NotBuiltSeams() {
    clearStandIn(CacheHooks::guide);
    clearStandIn(com::oru::ai::FightView::guide);
    clearStandIn(ManagerHooks::guide);
    clearStandIn(com::varn::io::ResponseAdapter::warMap);
    using com::oru::ai::FightResultHooks;
    clearStandIn(FightResultHooks::pvp);
    clearStandIn(FightResultHooks::guide);
    clearStandIn(com::oru::ai::SigleSoliderItem::bundles);
}

}  // namespace app
