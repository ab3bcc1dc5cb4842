#pragma once
// The item detail popup: one item with its level, icon, attributes, price and description, and
// the buttons that fit the place the player touched it. A button hands its operation code back
// to the screen that opened the popup, which performs it; the popup sends nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class BagResponse;
class ItemDetailResponse;
}  // namespace com::varn::messages

namespace com::varn::items {

class PackageViewScript;

// The new bag page as an opener.
class IPackageBagOperator {
public:
    virtual ~IPackageBagOperator() = default;
    virtual void OperationBagItem(int code, const std::shared_ptr<messages::BagResponse>& entry) = 0;
};

class ItemDetailViewScript : public manager::SceneViewer, public manager::targets::IItemDetailView {
    TK_MESSAGES(ItemDetailViewScript, manager::SceneViewer) { t.on("OnItemOp", &ItemDetailViewScript::OnItemOp); }

public:
    static constexpr const char* kHandler = "OnItemOp";

    // Openers; each sets the one that is itself.
    platform::ComponentRef<PackageViewScript> PackageViewer;
    platform::ComponentHandle ShopView;       // a targets::IShopItemOperator
    platform::ComponentHandle NewPackageBag;  // an IPackageBagOperator
    std::uint8_t ItemType = 0;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelIntensifyLevel;
    platform::ComponentRef<platform::ui::Label> labelLv;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Sprite> icon_frame;
    platform::ComponentRef<platform::ui::Label> labelAttribute;
    platform::ComponentRef<platform::ui::Label> labelButton0;
    platform::ComponentRef<platform::ui::Label> labelButton1;
    platform::ComponentRef<platform::ui::ScrollView> dragPanel;
    platform::ComponentRef<platform::ui::Grid> grid;
    std::vector<platform::ComponentRef<manager::UIButtonEventScript>> buttons;

    const std::shared_ptr<messages::BagResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::BagResponse> value) override;
    const std::shared_ptr<messages::ItemDetailResponse>& ItemDetail() const { return itemDetail; }
    void setItemDetail(std::shared_ptr<messages::ItemDetailResponse> value) override;
    void setItemType(std::uint8_t type) override { ItemType = type; }
    void setShopView(platform::Component* shop) override { ShopView = shop; }

    void Init();
    void InstLabel(const std::string& text);
    void OnItemOp(int code);

    // The text of one attribute line, none for the keys the popup leaves out (16, 17 and those
    // without a name).
    static std::optional<std::string> attributeLine(std::uint8_t key, std::int32_t value);
    // An attribute line: a copy of the template line `source` under `grid`, kept in `lines`.
    static void addAttributeLine(platform::Node& owner, const platform::ComponentRef<platform::ui::Label>& source,
                                 const platform::ComponentRef<platform::ui::Grid>& grid,
                                 std::vector<platform::NodeRef>& lines, const std::string& text);
    static void clearAttributeLines(std::vector<platform::NodeRef>& lines);

private:
    void setButton(std::size_t i, int textId, int code, int guideId, bool receiver);
    void hideButton(std::size_t i);
    void clearLines();

    std::shared_ptr<messages::BagResponse> response;
    std::shared_ptr<messages::ItemDetailResponse> itemDetail;
    std::vector<platform::NodeRef> lines;
};

}  // namespace com::varn::items
