#pragma once
// One slot of the resource bar: follows one player property, shows its icon
// and its abbreviated value, and for gold and tokens an add button that
// opens recharge or buys. The window frame gives each slot its property; a
// slot of a screen's own template may name it (`property`).

#include <string>

#include "data/cache/PlayerManager.h"
#include "framework/widgets/FrameWorkViewScript.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/core/Seam.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::manager {

// Opens the recharge screen.
class IRechargeOpener {
public:
    virtual ~IRechargeOpener() = default;
    virtual void Recharge() = 0;
};

class FPropertyItem : public platform::Component,
                      public data::cache::PlayerPropertyUpdater,
                      public iPropertySlot {
    TK_MESSAGES(FPropertyItem, platform::Component) { t.on("OnBuy", &FPropertyItem::OnBuy); }

    using Property = data::cache::Property;
    static constexpr int kLimit = 999999;
    static constexpr int kFightCapacityLimit = 99999999;

    // Who opens recharge for the gold slot.
    static inline platform::Seam<IRechargeOpener> recharge{"FPropertyItem.recharge"};

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelVal;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<UIButtonEventScript> btnAdd;
    // The property the slot follows from its start; 0 leaves it to the frame.
    int property = 0;

    int Prop() const override { return static_cast<int>(mProp); }
    void setProp(int property) override;
    void UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) override;
    void OnBuy();

    // The icon of a property; empty keeps the template's.
    static std::string IconOf(Property p);
    // What the icon shows in words while it has no art; empty for the rest.
    static std::string NameOf(Property p);

protected:
    void start() override;
    void onDestroy() override;

private:
    Property mProp{};
};

}  // namespace com::varn::manager
