#pragma once
// The new bag screen's item detail popup: one entry with its level, icon, attributes, price and
// description, and four buttons. For a worn entry the buttons keep the template's layout and
// key values (replace, upgrade, intensify, take off); for an entry of the bag they become wear
// or use, and sell. Unlike the older popup it performs the operations itself: it sends the bag
// requests and opens the other screens, then closes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class BagResponse;
class GeneralResponse;
}  // namespace com::varn::messages

namespace com::varn::items {

class NewItemDetailViewer : public manager::SceneViewer {
    TK_MESSAGES(NewItemDetailViewer, manager::SceneViewer) {
        t.on("OnItemOperation", &NewItemDetailViewer::OnItemOperation);
    }

public:
    using BagPtr = std::shared_ptr<messages::BagResponse>;
    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    static constexpr const char* kHandler = "OnItemOperation";
    static constexpr const char* kBagFull = "背包已满";
    static constexpr const char* kWrongVocation = "类型不符,请选择合适武器";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelIntensifyLevel;
    platform::ComponentRef<platform::ui::Label> labelLv;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Sprite> icon_frame;
    platform::ComponentRef<platform::ui::Label> labelAttribute;
    std::vector<platform::ComponentRef<manager::UIButtonEventScript>> buttons;
    platform::ComponentRef<platform::ui::ScrollView> dragPanel;
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string switchItemTip = "没有可更换的装备";

    GeneralPtr General;  // the general chosen in the new bag screen

    const BagPtr& Response() const { return response; }
    void setResponse(BagPtr value);

    void Init();
    void InstLabel(const std::string& text);
    void OnItemOperation(int code);
    void wear(const BagPtr& entry, const messages::GeneralResponse& general);

private:
    // What the template gave each button, taken at the first fill, so that a worn entry gets
    // it back whatever was shown before.
    struct ButtonLook {
        bool active = true;
        int key = 0;
        std::string label;
    };
    platform::ui::Label* buttonLabel(std::size_t i) const;
    void setButton(std::size_t i, const char* label, int key);
    void hideButton(std::size_t i);
    void clearLines();
    void close();

    BagPtr response;
    std::vector<ButtonLook> templateLooks;
    std::vector<platform::NodeRef> lines;
};

}  // namespace com::varn::items
