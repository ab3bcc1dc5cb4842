#include "app/NotBuilt.h"

#include "battle/view/result/FightResultHooks.h"
#include "dispatch/ResponseAdapter.h"
#include "framework/HighLightHost.h"
#include "platform/core/Seam.h"
#include "startup/sdk/KWGameSdkCallback.h"

#include <mutex>

namespace app {
namespace {

using platform::NotBuilt;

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
    std::shared_ptr<WarMap> warMap = std::make_shared<WarMap>();
};

NotBuiltSeams::NotBuiltSeams() : m_standIns(std::make_unique<StandIns>()) {
    StandIns& s = *m_standIns;
    standIn(com::varn::io::ResponseAdapter::warMap, s.warMap);
}

NotBuiltSeams::~NotBuiltSeams() {
    clearStandIn(com::varn::io::ResponseAdapter::warMap);
}

}  // namespace app
