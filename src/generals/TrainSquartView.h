#pragma once
// The training squad: exploit pushes one general's training forward at once (the spurt). The
// player picks a general from the list; the screen shows his experience bar and figure, the
// exploit one spurt costs and the spurt cool-down with its clear button. The server decides
// whether a spurt or a clear goes through.

#include <cstdint>
#include <memory>

#include "data/cache/IManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/Param.h"
#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace com::varn::messages {
class CDTimeResponse;
class GeneralResponse;
class PlayerTrainListResponse;
class PlayerTrainResponse;
}  // namespace com::varn::messages

namespace com::oru::ai {
class AIOrder;
}

namespace com::varn::generals {

class TrainSquartView : public com::varn::manager::SceneViewer,
                        public com::varn::manager::targets::ITrainSquartView,
                        public com::varn::data::cache::IGeneralUpdater,
                        public com::varn::data::cache::ICDUpdater,
                        public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(TrainSquartView, com::varn::manager::SceneViewer) {
        t.on("OnActivateGeneral", &TrainSquartView::OnActivateGeneral);
        t.on("OnSpurt", &TrainSquartView::OnSpurt);
        t.on("ClearCd", &TrainSquartView::ClearCd);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using ListPtr = std::shared_ptr<messages::PlayerTrainListResponse>;

    static constexpr std::uint8_t kSpurtCdType = com::varn::manager::Param::CD_TYPE_RAPID_3;
    static constexpr int kPriceTextId = 10519;
    static constexpr int kRateTextId = 1005;
    static constexpr int kExploitShortTextId = 50023;
    static constexpr int kExploitShortTipSlot = 13;
    static constexpr int kBufferRenderQueue = 3000;

    // Template fields.
    platform::NodeRef transSelectionGeneral;
    platform::ComponentRef<platform::ui::Slider> slider;
    platform::ComponentRef<platform::ui::Label> labelRate;
    platform::ComponentRef<platform::ui::Label> labelCdTime;
    platform::ComponentRef<platform::ui::Label> labelCostExploit;
    platform::NodeRef particleIns;
    // The chosen general's name, shown and hidden with his bar (optional).
    platform::ComponentRef<platform::ui::Label> labelGeneralName;

    // The share of the bar: experience over what the next level needs; a general at the top
    // (nothing needed) shows a full bar, no experience an empty one.
    static float expShare(std::int64_t exp, std::int64_t needed);

    void setTrainResponse(ListPtr value) override;
    const GeneralPtr& Response() const { return response; }
    void setResponse(GeneralPtr general);
    void OnActivateGeneral(GeneralPtr general);
    void OnSpurt();
    void ClearCd();
    com::oru::ai::AIOrder* order() const;

    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _OnDisable() override;
    void _OnDestroy() override;

private:
    void Init();
    void dropRole();
    void showCd(const messages::CDTimeResponse& cd);

    GeneralPtr response;
    ListPtr trainResponse;
    std::int32_t playerExploit = 0;
    platform::ComponentHandle m_order;
    std::int32_t m_roleGeneral = 0;
    bool m_watching = false;
};

// The spurt cool-down on its own: a countdown of game time and the clear button. It holds no
// slot of its own, so its buttons act only once one is given.
class TrainSpurtCdScript : public platform::Component, public com::varn::data::cache::ICDUpdater {
    TK_MESSAGES(TrainSpurtCdScript, platform::Component) {
        t.on("OnSpurt", &TrainSpurtCdScript::OnSpurt);
        t.on("ClearCd", &TrainSpurtCdScript::ClearCd);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelCdTime;
    platform::NodeRef buttonClearCd;
    float duration = 1;

    const std::shared_ptr<messages::PlayerTrainResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::PlayerTrainResponse> value) { response = std::move(value); }
    void OnSpurt();
    void ClearCd();
    bool running() const { return isTime; }
    std::int32_t time() const { return m_time; }

    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void startCd(const messages::CDTimeResponse& cd);
    void stop();

    std::shared_ptr<messages::PlayerTrainResponse> response;
    bool isTime = false;
    std::int32_t m_time = 0;
    double last = 0;
};

}  // namespace com::varn::generals
