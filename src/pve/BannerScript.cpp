#include "pve/BannerScript.h"

#include "platform/core/Node.h"

namespace com::varn::pve {

void BannerScript::setInfo(bool isArrow) {
    if (arrow) arrow->setActive(isArrow);
}

void BannerScript::SetQiZhi(bool isActive, const std::string& name) {
    if (qizi) qizi->setActive(isActive);
    if (!nl) return;
    nl->node().setActive(isActive);
    // The sign is another player's: shown as it stands, never read as colour codes.
    nl->markup = false;
    nl->setText(name);
}

void BannerScript::Del() {
    node().setActive(false);
    node().destroy();
}

}  // namespace com::varn::pve
