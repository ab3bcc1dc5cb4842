#pragma once
// The general detail widget: one general with its attribute panel and the equipment worn on
// each body cell. Touching a worn item shows it in the item detail screen without operations;
// a button opens the attribute screen for the shown general.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/PackageCells.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/res/Resources.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class BagResponse;
class GeneralResponse;
}  // namespace com::varn::messages

namespace com::varn::data::cache::package {
class GoodsItem;
}

namespace com::varn::generals {

class GeneralAttributesScript;

// One worn item in its body cell; the items of one widget form one radio group.
class GeneralPackageItem : public platform::Component {
    TK_MESSAGES(GeneralPackageItem, platform::Component) { t.on("OnActivate", &GeneralPackageItem::OnActivate); }

    // Item detail in view-only mode: no operation buttons.
    static constexpr std::uint8_t kViewOnly = 100;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> icon;
    platform::ComponentRef<platform::ui::Sprite> icon_frame;

    platform::Node* mParnt() const { return m_parent.get(); }
    void setMParnt(platform::Node* parent) { m_parent = platform::NodeRef(parent); }
    const std::shared_ptr<messages::BagResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::BagResponse> value);
    void Init();
    void OnActivate(bool isChecked);

private:
    platform::NodeRef m_parent;
    std::shared_ptr<messages::BagResponse> response;
};

class GeneralDetail : public platform::Component {
    TK_MESSAGES(GeneralDetail, platform::Component) {
        t.on("OnGeneralAttribute", &GeneralDetail::OnGeneralAttribute);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using BagPtr = std::shared_ptr<messages::BagResponse>;

    static constexpr int kItemCellTemplate = 40023;

    // Template fields: the attribute panel and the body cells, cell 0 the weapon cell.
    platform::ComponentRef<GeneralAttributesScript> generalAttribute;
    std::vector<platform::ComponentRef<com::varn::items::PackageItemCellViewScript>> bodyCells;

    bool IsSelf = false;

    const GeneralPtr& Response() const { return response; }
    // Null keeps what the widget shows.
    void setResponse(GeneralPtr value);
    void Init();
    void UpdateBodyPackage(const GeneralPtr& general);
    void UpdateBodyPackage(const std::vector<BagPtr>* bags);
    void UpdateBodyPackage(const std::vector<std::shared_ptr<com::varn::data::cache::package::GoodsItem>>* bags);
    void ClearPackage();
    void createPackageItemDataViewer(com::varn::items::PackageItemCellViewScript& picvs, const BagPtr& item);
    static std::string getSpriteNameBodyWeaponBySoldiderType(std::uint8_t soldiersType);
    void OnGeneralAttribute();

    // The item cell shown in body cell i, or null.
    GeneralPackageItem* itemIn(std::size_t cell) const;

private:
    GeneralPtr response;
    std::shared_ptr<const platform::res::Template> m_itemCell;
};

}  // namespace com::varn::generals
