/*
 * Fills the reward widgets through one shared helper and sends the claim before closing the popup.
 */
#include "pve/OhYeahView.h"

#include "net/RequestFactory.h"
#include "platform/core/Node.h"

namespace com::varn::pve {

namespace {
// Serves sprites and labels alike: the type of the widget decides at compile time whether the text
// is a sprite name or a caption. A widget the template lacks is skipped.
template <class W>
void showText(const platform::ComponentRef<W>& widget, const std::optional<std::string>& text) {
    if (!widget) return;
    const bool shown = text && !text->empty();
    widget->node().setActive(shown);
    if (!shown) return;
    if constexpr (std::is_same_v<W, platform::ui::Sprite>)
        widget->setSpriteName(*text);
    else
        widget->setText(*text);
}
}  // namespace

void OhYeahView::setRewardIcon(const std::optional<std::string>& icon) { showText(spriteRewardIcon, icon); }

void OhYeahView::setRewardName(const std::string& name) { showText(labelRewardName, name); }

void OhYeahView::setRewardDesc(const std::string& desc) { showText(labelRewardDesc, desc); }

void OhYeahView::OnGet() {
    io::RequestFactory::sendBloodyBattleRequest(kClaimReward, {});
    OnBack();
}

}  // namespace com::varn::pve
