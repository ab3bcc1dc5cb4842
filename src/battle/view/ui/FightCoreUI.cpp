/*
 * Registers the battle screen with the data loader, attaches role bars to their roles and runs the
 * life of the skill-name banners. A new banner first pushes aside the older ones of its side, then
 * slides in, waits, fades and takes itself out of the screen's list before its node goes back to
 * the pool. Those stages are chained by tween callbacks that name the next method as a message, so
 * the names must match the ones registered in the header. The flag banners are separate and are
 * filled from a fight response.
 */
#include "battle/view/ui/FightCoreUI.h"

#include <algorithm>

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/view/ui/IFightDataLoader.h"
#include "battle/view/ui/RoleCoreUI.h"
#include "battle/view/ui/RoleUIResources.h"
#include "framework/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/world/Camera3D.h"
#include "platform/world/FollowTarget.h"
#include "protocol/pve/FightRecord.h"
#include "startup/PoolManager.h"

namespace com::oru::ai {
namespace {

using com::varn::manager::Utils;
namespace tw = platform::tween;

// Disables the component before destroying it, so that it stops acting on the node even if the
// destruction itself is carried out later.
template <class T>
void removeNow(platform::Node& n) {
    for (T* t : n.getComponents<T>()) {
        t->setEnabled(false);
        t->destroy();
    }
}

}  // namespace

// ---- FightCoreUI -------------------------------------------------------------------------

void FightCoreUI::_OnAwake() {
    SceneViewer::_OnAwake();
    if (IFightDataLoader* loader = IFightDataLoader::Instance) {
        loader->UI(this);
        loader->CacheUIResource();
    }
}

// Clears the loader's screen only while it is still this one: if another screen has registered in
// the meantime, its registration must survive this one's end.
void FightCoreUI::_OnDestroy() {
    if (IFightDataLoader* loader = IFightDataLoader::Instance; loader && loader->UI() == this) loader->UI(nullptr);
    SceneViewer::_OnDestroy();
}

void FightCoreUI::Init() { m_initialised = true; }

std::vector<SkillPartNameItem*> FightCoreUI::banners() const {
    std::vector<SkillPartNameItem*> out;
    for (const auto& r : m_items)
        if (SkillPartNameItem* i = r.get()) out.push_back(i);
    return out;
}

void FightCoreUI::ShowSkillPartName(const std::string& name, std::uint8_t showType, bool isLeft) {
    // Runs before the new banner joins the list, so the new one is not pushed itself. Banners of
    // the other side stay where they are.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (SkillPartNameItem* older = it->get(); older && older->IsLeft == isLeft) older->MoveToDisapper();
    int poolId = RoleUIResources::kSkillPartName;
    platform::Node* o = RoleUIResources::Take(poolId, (isLeft ? leftAnchor : rightAnchor).get());
    auto* item = o ? o->getComponent<SkillPartNameItem>() : nullptr;
    if (!item) {
        platform::Log::error("FightCoreUI: no skill-name banner for \"" + name + "\"");
        return;
    }
    // Side, pool and parent are set before SetPartName, because that call starts the slide, whose
    // direction comes from IsLeft.
    item->ParentUI = this;
    item->IsLeft = isLeft;
    item->PoolId = poolId;
    item->SetPartName(name, showType);
    m_items.emplace_back(item);
}

// The role must already have its host, data and at least one anchor: they are used here without a
// check. The bar follows the first anchor, which also becomes the Target that its popups follow.
// Returns null when no bar could be made.
com::oru::fight::IRoleCoreUI* FightCoreUI::AttachRoleBar(AIOrder& role, int poolId,
                                                       platform::world::Camera3D* battleCamera) {
    platform::Node* o = RoleUIResources::Take(poolId, roleUIRoot.get());
    auto* bar = o ? o->getComponent<RoleCoreUI>() : nullptr;
    if (!bar) {
        platform::Log::error("FightCoreUI: no role bar for role " + std::to_string(role._Host()->_Data()->InstanceId));
        if (o) o->destroy();
        return nullptr;
    }
    platform::Node* anchor = role._Host()->_Anchor()->anchors[0].get();
    RoleUIResources::Follow(*o, anchor);
    // Written after Follow, so the camera passed in is the one the bar ends up with.
    if (auto* follow = o->getComponent<platform::world::FollowTarget>()) follow->gameCamera = battleCamera;
    o->setLayerRecursive(node().layer());
    // The order matters: ShowHpMpBar does nothing while the hide for good is set, so a reused bar
    // must have it lifted first.
    bar->clearHiddenForGood();
    bar->ShowHpMpBar();
    bar->Target = anchor;
    bar->Host = &role;
    // Needs Host, set just above: the block size is worked out from the role's maximum hp.
    bar->CountHpBlockSize();
    return bar;
}

// Also drops references whose banner no longer exists, so the list does not gather dead entries.
void FightCoreUI::RemoveSkillPartItem(SkillPartNameItem* item) {
    std::erase_if(m_items, [item](const platform::ComponentRef<SkillPartNameItem>& r) { return !r || r.get() == item; });
}

// ---- SkillPartNameItem -------------------------------------------------------------------

void SkillPartNameItem::SetPartName(const std::string& name, std::uint8_t showType) {
    // Looked up once, then kept for the later uses of a pooled banner.
    if (!label) label = node().getComponentInChildren<platform::ui::Label>(true);
    if (platform::ui::Label* l = label.get()) {
        l->setText(name);
        l->color = showType == 2 ? platform::Color{1, 0, 0, 1} : platform::Color{1, 1, 1, 1};
    }
    // A banner back from its pool was faded out: opaque again.
    removeNow<tw::TweenAlpha>(node());
    // The old fade is removed first, as it could otherwise go on lowering the alpha set here. A
    // panel's alpha is used where the node has one; otherwise the widgets on the node itself are
    // set.
    if (auto* panel = node().getComponent<platform::ui::Panel>())
        panel->alpha = 1;
    else
        for (auto* w : node().getComponents<platform::ui::Widget>()) w->color.a = 1;
    tweenShow();
}

// Slides from the banner's present position towards the middle: a left banner at x = 0 ends at 40,
// a right one at -40. When the slide ends, the fade is started by message.
void SkillPartNameItem::tweenShow() {
    const platform::Vec3 from = node().localPosition();
    auto& t = tw::beginTween<tw::TweenPosition>(node(), kSlideTime,
                                                from + platform::Vec3{IsLeft ? kSlideDistance : -kSlideDistance, 0, 0});
    t.from = from;
    t.eventReceiver = &node();
    t.callWhenFinished = tweenAlphaDisapperName;
}

void SkillPartNameItem::tweenAlphaDisapper() {
    removeNow<tw::TweenAlpha>(node());
    tw::TweenAlpha& a = node().addComponent<tw::TweenAlpha>();
    a.from = 1;
    a.to = 0;
    // Half of the delay is waiting, half is fading: with the default of 1 second the banner stays
    // opaque for 0.5 and fades for 0.5, so with the 0.1 slide it lives about 1.1 seconds.
    a.delay = autoDisapperDelay * 0.5f;
    a.duration = autoDisapperDelay * 0.5f;
    a.eventReceiver = &node();
    a.callWhenFinished = EndTweenDisapperName;
    a.play(true);
}

void SkillPartNameItem::MoveToDisapper() {
    const platform::Vec3 s = node().localScale();
    // Only an unscaled banner is shrunk, so the scale stops at 0.7 however often it is pushed. The
    // move adds up: after two pushes a left banner is 100 further right.
    if (s == platform::Vec3{1, 1, 1}) node().setLocalScale({s.x * kPushedScale, s.y * kPushedScale, s.z});
    node().setLocalPosition(node().localPosition() +
                            platform::Vec3{IsLeft ? disapperMoveDistance : -disapperMoveDistance, 0, 0});
}

void SkillPartNameItem::EndTweenDisapper() {
    removeNow<tw::TweenPosition>(node());
    removeNow<tw::TweenAlpha>(node());
    // Leaves the list before the node is freed, because a pooled node lives on: its reference
    // would stay valid and the next banner would push it as an older one.
    if (FightCoreUI* ui = ParentUI.get()) ui->RemoveSkillPartItem(this);
    // A banner made beyond the pool stays where it is, faded out.
    if (PoolId != 0 && com::oru::manager::PoolManager::IsActive())
        com::oru::manager::PoolManager::Instance()->Free(PoolId, &node());
}

// ---- FightBannerScript -------------------------------------------------------------------

namespace {

// An index beyond the sprites set in the template is ignored, as is an empty slot. The flag's id
// in decimal is the sprite name.
void showFlag(const std::vector<platform::ComponentRef<platform::ui::Sprite>>& sprites, std::size_t i, int id) {
    if (i >= sprites.size()) return;
    if (platform::ui::Sprite* s = sprites[i].get()) {
        Utils::SetActive(&s->node(), true);
        s->setSpriteName(std::to_string(id));
    }
}

// Cuts by UTF-8 character, not by byte, so a multi-byte first character stays whole. A missing
// name gives an empty text.
std::string firstCharacter(const std::optional<std::string>& name) {
    return name ? platform::lang::utf8Prefix(*name, 1) : std::string();
}

}  // namespace

void FightBannerScript::Response(const std::shared_ptr<com::varn::messages::PlayerFightResponse>& resp) {
    if (!resp) return;
    // Lists shorter than two entries show what they have.
    if (const auto& list = resp->Attacker_banner()) {
        if (platform::ui::Label* l = labelBannerPlayer.get()) {
            Utils::SetActive(&l->node(), true);
            l->setText(firstCharacter(resp->AttackerName()));
        }
        // A flag of 0 means none: its sprite is left as it is, and the other entry keeps its own
        // place.
        for (std::size_t i = 0; i < 2 && i < list->size(); ++i)
            if ((*list)[i] != 0) showFlag(spritePlayer, i, (*list)[i]);
    }
    if (const auto& list = resp->Target_banner()) {
        if (platform::ui::Label* l = labelBannerEnemy.get()) l->setText(firstCharacter(resp->TargetName()));
        for (std::size_t i = 0; i < 2 && i < list->size(); ++i) {
            if ((*list)[i] == 0) continue;
            showFlag(spriteEnemy, i, (*list)[i]);
            if (i == 0 && labelBannerEnemy) Utils::SetActive(&labelBannerEnemy->node(), true);
        }
    }
}

}  // namespace com::oru::ai
