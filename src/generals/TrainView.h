#pragma once
// The training ground: six training slots standing as buildings. A closed slot waits at its
// closed place; an open one slides to its open place and shows its building by level, the
// general training there and its cool-down. The server decides everything about the slots:
// the screen asks for the list when it is shown, redraws a slot whenever the server sends it
// and sends the player's slot operations. A slot opens the general choice screen, where a
// general and a drill place are picked and the training starts.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "framework/targets/GeneralsTargets.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/tween/Tweens.h"

namespace com::varn::messages {
class GeneralResponse;
class PlayerTrainResponse;
class PlayerTrainListResponse;
}  // namespace com::varn::messages

namespace com::oru::ai {
class AIOrder;
}

namespace com::varn::generals {

class TrainView;

// One training slot.
class TrainItemView : public platform::Component, public com::oru::core::ISecondUpdate {
    TK_MESSAGES(TrainItemView, platform::Component) {
        t.on("OnActivate", &TrainItemView::OnActivate);
        t.on("OnFunction", &TrainItemView::OnFunction);
        t.on("setData", &TrainItemView::setData);
    }

    using SlotPtr = std::shared_ptr<messages::PlayerTrainResponse>;

    static constexpr int kUpgradeDescTextId = 10514;
    static constexpr int kTopUpgradableLevel = 8;
    static constexpr const char* kBuildingShader = "Unlit/Transparent Colored ETCHalf";

    // Template fields.
    platform::NodeRef openGroup;
    platform::NodeRef closeGroup;
    platform::NodeRef generalGroup;
    // The training general's name, in the general group (optional).
    platform::ComponentRef<platform::ui::Label> labelGeneralName;
    platform::NodeRef cdGroup;
    platform::ComponentRef<platform::ui::Label> labelCd;
    platform::NodeRef upgradeGroup;
    platform::ComponentRef<platform::ui::Label> labelUpgradeDesc;
    platform::NodeRef transGeneral;
    platform::ComponentRef<platform::ui::Texture> textureBuilding;
    platform::NodeRef particleIns;

    // The picture of a building of that level (1 to 10); none for another level.
    static std::string buildingTexturePath(int level);

    TrainView* ParentViewer() const;
    void setParentViewer(TrainView* parent);
    std::uint8_t Site() const { return site; }
    void setSite(std::uint8_t value) { site = value; }
    const SlotPtr& Response() const { return response; }
    void setResponse(SlotPtr value);
    void setTween(platform::tween::TweenPosition* value);
    platform::tween::TweenPosition* tween() const;

    bool isOpen() const;
    std::int32_t cdTime() const { return m_cdTime; }
    com::oru::ai::AIOrder* order() const;

    void OnActivate();
    void OnFunction(int key);
    void setData();
    void OnUpdate() override;
    // The upgrade look of an open slot of level 1 to 8; other slots keep their look.
    void showUpgrade();

protected:
    void onDestroy() override;

private:
    void Init();
    void dropRole();
    void tick(bool on);

    platform::ComponentRef<platform::Component> m_parent;
    platform::ComponentRef<platform::tween::TweenPosition> m_tween;
    std::uint8_t site = 0;
    SlotPtr response;
    std::int32_t m_cdTime = 0;
    platform::ComponentHandle m_order;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_ticker;
    bool m_ticking = false;
};

class TrainView : public com::varn::manager::SceneViewer,
                  public com::varn::manager::targets::ITrainView,
                  public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(TrainView, com::varn::manager::SceneViewer) {
        t.on("OnUpgrade", &TrainView::OnUpgrade);
        t.on("OnSpurt", &TrainView::OnSpurt);
    }

    using SlotPtr = std::shared_ptr<messages::PlayerTrainResponse>;
    using ListPtr = std::shared_ptr<messages::PlayerTrainListResponse>;

    static constexpr std::size_t kSlotCount = 6;
    static constexpr int kSlotTemplate = 40090;
    static constexpr int kUpgradeOnTextId = 10521;
    static constexpr int kUpgradeOffTextId = 10520;

    // Template fields.
    std::vector<platform::ComponentRef<platform::tween::TweenPosition>> trainPositions;
    platform::ComponentRef<platform::ui::Label> labelTrainNums;
    platform::ComponentRef<platform::ui::Label> labelUpgrade;

    // Site to general of the generals now training, kept from every slot list and slot update.
    static std::map<std::uint8_t, std::int32_t>& GeneralIds();

    void setResponses(ListPtr value) override;
    void setResponse(SlotPtr value) override;
    const ListPtr& Responses() const { return responses; }
    const std::array<platform::ComponentRef<TrainItemView>, kSlotCount>& items() const { return m_items; }
    bool isUpgradeState() const { return m_upgradeState; }

    void OnUpgrade();
    void OnSpurt();
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _OnDisable() override;

private:
    TrainItemView* makeItem(std::uint8_t site, SlotPtr slot);
    void watch(bool on);

    ListPtr responses;
    std::array<platform::ComponentRef<TrainItemView>, kSlotCount> m_items;
    bool m_upgradeState = false;
    bool m_watching = false;
};

// The general choice of a slot: a general from the list and a drill place of the slot.
class TrainSelectView : public com::varn::manager::SceneViewer,
                        public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(TrainSelectView, com::varn::manager::SceneViewer) {
        t.on("OnActivateGeneral", &TrainSelectView::OnActivateGeneral);
        t.on("OnSelectPosition", &TrainSelectView::OnSelectPosition);
        t.on("OnFunction", &TrainSelectView::OnFunction);
    }

    using SlotPtr = std::shared_ptr<messages::PlayerTrainResponse>;
    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kGoldTextId = 2102;
    static constexpr int kGeneralExpTextId = 10515;
    static constexpr int kPlaceInForceTextId = 10516;
    static constexpr int kPlaceTextId = 10517;
    static constexpr int kPriceTextId = 10518;
    static constexpr int kLevelTooHighTextId = 50022;

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Sprite>> sprites;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelPrice;
    platform::ComponentRef<platform::ui::Label> labelGold;
    platform::NodeRef btnOneKey;
    platform::ComponentRef<platform::ui::Label> labelGeneralExp;

    const SlotPtr& Response() const { return response; }
    void setResponse(SlotPtr value);
    const GeneralPtr& currentGeneral() const { return m_currentGeneral; }
    std::uint8_t selection() const { return m_selection; }

    void OnActivateGeneral(GeneralPtr general);
    void OnSelectPosition(int key);
    void OnFunction(int key);
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _OnDisable() override;

private:
    void showPlace(std::size_t index);

    SlotPtr response;
    GeneralPtr m_currentGeneral;
    std::uint8_t m_selection = 0;
    bool m_watching = false;
};

// The player's gold, exploit and tokens, on any training template that carries it.
class TrainPlayerInfoViewScript : public platform::Component, public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(TrainPlayerInfoViewScript, platform::Component) {}

    static constexpr int kTokenTextId = 1005;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelGold;
    platform::ComponentRef<platform::ui::Label> labelExploit;
    platform::ComponentRef<platform::ui::Label> labelToken;

    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

protected:
    // It follows the properties from its first showing until it is destroyed.
    void start() override;
    void onDestroy() override;

private:
    void watch(bool on);
    std::int32_t token = 0;
    std::int32_t maxToken = 0;
    bool m_watching = false;
};

// A slot's countdown with its button. Nothing hands the widget a slot, so it only ever shows
// its idle look: the countdown hidden and the button captioned with text 10512.
class TrainCdScript : public platform::Component {
    TK_MESSAGES(TrainCdScript, platform::Component) { t.on("OnButtonEvent", &TrainCdScript::OnButtonEvent); }

public:
    static constexpr int kButtonTextId = 10512;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelCdTime;
    platform::ComponentRef<platform::ui::Label> labelButton;
    float duration = 1;  // seconds of a countdown step

    // The button: the widget holds no slot, so there is nothing to act on.
    void OnButtonEvent() {}

protected:
    void awake() override;
};

// A general's name, level, rate and icon with a bar. Nothing hands it a general, so it shows
// nothing; it follows the general cache from its first showing until it is disabled.
class TrainGeneralInfoViewScript : public platform::Component, public com::varn::data::cache::IUpdater {
    TK_MESSAGES(TrainGeneralInfoViewScript, platform::Component) {}

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelLevel;
    platform::ComponentRef<platform::ui::Label> labelRate;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Slider> slider;

    // Without a general no change of the cache has anything to draw.
    void UpdateItem(const com::varn::data::cache::ItemPtr&, com::varn::data::cache::UpdateType) override {}
    void UpdateItemList(const com::varn::data::cache::ItemListPtr&) override {}

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    bool m_registered = false;
};

}  // namespace com::varn::generals
