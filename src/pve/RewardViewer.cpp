/*
 * Fills the award popup from whichever award is current. A portrait is set up once at start, while
 * the row of items is rebuilt each time an award is set. An award list hands its front entry to
 * setResponse, which stores the award, clears the old items and makes new ones from its resources.
 * The stored award then decides what the claim button does: OnGetReward either closes the popup or
 * sends a request. Sending does not close it here; EndViewTips does that and then informs the
 * receiver.
 */
#include "pve/RewardViewer.h"

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Logger.h"
#include "framework/Param.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/rules/pve/DungeonRules.h"

namespace com::varn::pve {

using data::cache::GameCache;

namespace {
constexpr const char* kPortraitShader = "Unlit/Transparent Colored";
constexpr const char* kAdviserCaption = "军师";
constexpr float kShiftDown = 75;
constexpr float kShiftRight = 150;
}  // namespace

void RewardItem::setResponse(const msg::ResourceResponse& resource) {
    if (spriteRewardItem) {
        // Type 0 uses the resource's own icon number as the sprite name, and types from 1 up index
        // SOURCE_ICON at type - 1, so type 3 reads entry 2. For a negative type the cast gives a
        // huge index, the bound fails and the name stays empty.
        const int type = resource.Type();
        std::string icon;
        if (type == 0)
            icon = std::to_string(resource.Icon());
        else if (static_cast<std::size_t>(type - 1) < manager::Param::SOURCE_ICON.size())
            icon = manager::Param::SOURCE_ICON[static_cast<std::size_t>(type - 1)];
        spriteRewardItem->setSpriteName(icon);
        // Where the picture is missing its box names the reward.
        const std::string named = resource.Resource().value_or("");
        spriteRewardItem->setCaption(!named.empty() ? named : std::string(manager::Param::sourceCaption(type)));
    }
    // A count below 2 touches neither the label's text nor its active state, so the template's own
    // state stays.
    if (labelNum && resource.Num() >= 2) {
        labelNum->setText(manager::compositeFormat(com::oru::data::ConstDict::Instance().Get(kCountText),
                                                   {std::to_string(resource.Num())}));
        labelNum->node().setActive(true);
    }
}

void RewardViewer::_OnStart() {
    SceneViewer::_OnStart();
    if (!textureLook) return;
    platform::Node& look = textureLook->node();
    textureLook->shader = kPortraitShader;
    textureLook->setPivot(platform::ui::Pivot::Bottom);
    // Without its picture the portrait's placeholder names whom it shows.
    if (GameCache::currentAdviserImageId != 0) {
        textureLook->texturePath = "guide/" + std::to_string(GameCache::currentAdviserImageId);
        textureLook->setCaption(kAdviserCaption);
        look.setLocalScale({316, 450, 1});
    } else {
        auto& players = data::cache::PlayerManager::instance();
        textureLook->texturePath = "Login/Player-" + std::to_string(players.Icon());
        textureLook->setCaption(data::cache::PropertyAsText(players.GetProperty(data::cache::Property::userName)));
        look.setLocalScale({279, 586, 1});
        // The player's portrait faces the other way: half a turn about its vertical axis.
        platform::Quat q = look.localRotation();
        q.y = 180;
        look.setLocalRotation(q);
    }
}

void RewardViewer::setAwardLis(std::shared_ptr<AwardList> value) {
    awardLis = std::move(value);
    // A null or empty list leaves the award shown before in place.
    if (awardLis && !awardLis->empty()) setResponse(awardLis->front());
}

void RewardViewer::setResponse(std::shared_ptr<msg::AwardBoxRensponse> award) {
    response = std::move(award);
    // The award is stored before this check, so it can still be claimed when there is no grid to
    // show it in.
    if (!response || !grid) return;
    for (auto& item : m_items)
        if (item) item->node().destroy();
    m_items.clear();
    std::size_t n = 0;
    if (const auto& resources = response->ResourceList(); resources && resources->ListResponse()) {
        auto tmpl = manager::Utils::LoadResource(objPrfabs);
        for (const auto& resource : *resources->ListResponse()) {
            // Counted before the null checks, so the row's placement below follows the length of
            // the resource list and not the number of items made.
            ++n;
            if (!resource) continue;
            auto* item = manager::Utils::getInst<RewardItem>(tmpl, &grid->node());
            if (!item) continue;
            item->setResponse(*resource);
            m_items.emplace_back(item);
        }
    }
    grid->reposition();
    // A short row sits lower and centred; an award without resources keeps its place.
    if (n == 0 || n > 3) return;
    platform::Vec3 p = grid->node().localPosition();
    p.y -= kShiftDown;
    // One resource moves the row right by 150 and two by 75 each; three only lower it. The early
    // return above rules out dividing by zero.
    if (n <= 2) p.x += kShiftRight / static_cast<float>(n);
    grid->node().setLocalPosition(p);
}

void RewardViewer::OnGetReward() {
    if (!response) return;
    const auto claim = protocol::rules::pve::claimAwardBox(*response);
    if (!claim) {
        // Awards already granted: nothing to claim.
        OnBack();
        return;
    }
    io::RequestFactory::SendDungeonEventRequest(claim->type, response->DungeonId(), 0, response->DungeonMapID(), false,
                                                claim->awardId, claim->loadingLock, 0);
}

void RewardViewer::EndViewTips() {
    // Copied before OnBack, because the member belongs to the screen that is being closed. The
    // copy is resolved only afterwards, and a null receiver gets no message.
    platform::NodeRef receiver = EventReceiver;
    OnBack();
    if (platform::Node* r = receiver.get()) r->sendMessage("EndBox");
}

}  // namespace com::varn::pve
