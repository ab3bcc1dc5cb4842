#pragma once
// The equipment widgets the intensify, refining and production screens share: a list of
// equipment items (one check box each, one checked at a time) that reports the chosen item to
// its receiver by name, one item of that list, and the property panel that describes the item
// chosen: its level, its intensify costs and the next level's gain for up to three attributes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/RollingLabels.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class BagResponse;
}

namespace com::varn::items {

using BagPtr = std::shared_ptr<messages::BagResponse>;

// One equipment item of the list.
class IntensifyEquipItemViewScript : public platform::Component {
    TK_MESSAGES(IntensifyEquipItemViewScript, platform::Component) {
        t.on("OnActivate", &IntensifyEquipItemViewScript::OnActivate);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> icon;
    platform::ComponentRef<platform::ui::Sprite> icon_frame;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelIntensifyLevel;
    platform::ComponentRef<platform::ui::Sprite> spriteUpgrade;      // optional upgrade arrow
    platform::ComponentRef<platform::ui::Sprite> spriteIntensifyLv;  // optional can-intensify mark
    platform::ComponentRef<platform::ui::UICheckbox> checkBox;
    platform::NodeRef eventReceiver;
    std::string functionName = "OnSelectItem";

    bool mShowUpgrade = false;

    const BagPtr& Response() const { return response; }
    void setResponse(BagPtr value);
    void setShowUpgrade(bool value) { mShowUpgrade = value; }
    bool IsIntensify() const { return isIntensify; }
    void setIsIntensify(bool value) { isIntensify = value; }

    void refresh();
    // The mark: intensifying allowed by the level rule (the intensify level is below the
    // level of the building of type 7). Money is not looked at.
    bool IsCanIntensify() const;
    void OnActivate(bool isChecked);

private:
    BagPtr response;
    bool isIntensify = false;
};

// The equipment list.
class IntensifyEquipUpdateScript : public platform::Component {
    TK_MESSAGES(IntensifyEquipUpdateScript, platform::Component) {}

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string prefab;  // the item widget's template
    bool showUpgrade = false;
    platform::NodeRef eventReceiver;
    std::string functionName = "OnSelectItem";
    bool IsIntensify = false;

    // Rebuilds the list from the entries, sorted by bag cell; the item of the kind the player
    // came for (GameCache::upgradeItemId, then reset) or else the first is checked, which
    // reports it to the receiver. None or an empty list leaves the list empty.
    void Refresh(const std::vector<BagPtr>* equips);
    // Redraws the first item showing the same instance with the new record.
    void RefreshSingle(const BagPtr& item);
    void Clear();
    void CreateEquip(const BagPtr& item, bool isChecked);

    const std::vector<platform::ComponentRef<IntensifyEquipItemViewScript>>& items() const { return m_items; }

private:
    std::vector<platform::ComponentRef<IntensifyEquipItemViewScript>> m_items;
};

// The property panel.
class IntensifyPropertyViewScript : public platform::Component {
    TK_MESSAGES(IntensifyPropertyViewScript, platform::Component) {}

public:
    static constexpr int kLevelText = 10005;
    static constexpr int kGainText = 1006;
    static constexpr int kAbbreviateAbove = 9999;

    // Template fields.
    platform::NodeRef objGoldIntensify;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Sprite> icon_frame;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelDesc;  // optional
    platform::ComponentRef<platform::ui::Label> labelLevel;
    platform::ComponentRef<platform::ui::Label> labelConst;
    platform::ComponentRef<platform::ui::Label> labelConstGold;
    std::vector<platform::ComponentRef<platform::ui::Label>> attributeName;
    std::vector<platform::ComponentRef<platform::ui::Label>> addition;
    std::vector<platform::ComponentRef<manager::LabelTickUpdater>> properties;

    const BagPtr& Response() const { return response; }
    void setResponse(BagPtr value);
    void refresh();
    void setActive(bool isActive);

protected:
    void awake() override;

private:
    void showRow(std::size_t row, bool shown);
    BagPtr response;
};

}  // namespace com::varn::items
