/*
 * Fills a battle unit with animated soldier models, or with one adviser sprite, and keeps the
 * number of visible models in step with the unit's hit points. Information() is the entry: it
 * stores the record, then either resolves the adviser's row and texture or places a model on the
 * anchors the soldier row names. Animation, thinning and restoring then all work on the `soliders`
 * list that this placing filled. A falling model blinks through a SoliderDeadAnimation on its
 * anchor, and the same component tells the counting code that the model is already lost. For a
 * soldier unit, soliderConfig and the side must be set before Information(), as the test bench at
 * the end does.
 */
#include "battle/view/formation/SoliderGroup.h"

#include <algorithm>
#include <cmath>

#include "data/tables/VipManager.h"
#include "framework/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Atlas.h"
#include "platform/render/Image.h"
#include "platform/res/Resources.h"
#include "protocol/pve/FightRecord.h"

namespace com::oru::ai {

namespace {

using com::varn::manager::solider::SoliderManager;
using com::varn::messages::FightFriendDataResponse;

// Null when the bytes are no readable PNG; the caller then leaves the atlas image as it was.
std::shared_ptr<const platform::render::Image> soliderGroupDecode(const platform::res::TextureAsset& asset) {
    auto image = std::make_shared<platform::render::Image>();
    if (!platform::render::loadPngFromMemory(asset.bytes().data(), asset.bytes().size(), *image)) return nullptr;
    return image;
}

}  // namespace

// ---- SoliderDeadAnimation

void SoliderDeadAnimation::OnStart() {
    // Hides the target at once and arms two timers: one flips it, the other ends the blink.
    // Without a target nothing is armed and running() stays false.
    platform::Node* t = target.get();
    if (!t) return;
    m_running = true;
    t->setActive(false);
    invoke("tickTarget", tick);
    invoke("timeout", duration);
}

// Arms itself again after each flip, so only timeout() or cancelInvoke() ends the blinking.
void SoliderDeadAnimation::tickTarget() {
    if (platform::Node* t = target.get()) t->setActive(!t->activeSelf());
    invoke("tickTarget", tick);
}

// The flip timer goes first, or a late flip could show the model again. The target is then hidden
// whatever phase the blink was in, and destroyNow() comes last because it removes this component.
void SoliderDeadAnimation::timeout() {
    cancelInvoke("tickTarget");
    if (platform::Node* t = target.get()) t->setActive(false);
    m_running = false;
    destroyNow();
}

// ---- set-up

bool SoliderGroup::showFlag() const {
    // True when the flag is shown in place of the icon: with the soldier UI hidden, or for a unit
    // that has no icon and is not the leader. Without a record only the hidden UI counts.
    const auto& f = Information();
    return m_hideSoliderUI || (f && f->Icon() < 1 && !IsLeader);
}

// The record is stored even when null, and before anything else, because showFlag() and the
// thinning read it back through Information().
void SoliderGroup::Information(std::shared_ptr<const FightFriendDataResponse> info) {
    setInformation(info);
    if (!info) return;
    const auto& f = *info;
    std::vector<int> missing;
    if (isAdviser) {
        // An image number outside the adviser range falls back to the first adviser.
        const int id = f.Image() >= kAdviserFirst && f.Image() <= kAdviserLast ? f.Image() : kAdviserFirst;
        soliderConfig = SoliderManager::instance().getSoliderItem(static_cast<std::int16_t>(id));
        if (!soliderConfig) missing.push_back(id);
        atlasGeneral = soliderConfig ? (isEnemy() ? defenderAtlas(soliderConfig->Name) : attackerAtlas(soliderConfig->Name))
                                     : std::string();
        if (soliderConfig) {
            auto* sprite = gameObjectGeneral ? gameObjectGeneral->getComponent<platform::ui::Sprite>() : nullptr;
            if (sprite && sprite->atlas.empty()) sprite->atlas = atlasGeneral;
            auto atlas = sprite ? sprite->atlasObject() : nullptr;
            ISoliderBundles* bundles = SigleSoliderItem::bundles.get();
            const bool downloaded = bundles && bundles->Used();
            // The texture is loaded at run time in two cases: downloaded bundles are in use and
            // this is not the first adviser, or the atlas has no image to draw from.
            if ((id != kAdviserFirst && downloaded) || !atlas || !atlas->image())
                startRoutine(loadAdviserTexture(soliderConfig->Name));
        }
        // The resting place from which moveToAttack() starts.
        mCachePosition = node().localPosition();
    } else {
        // The soldier row is not looked up here: the caller sets it beforehand, and a missing one
        // is only logged by its category.
        if (!soliderConfig) missing.push_back(f.Category());
        loadSoliders();
        setPlate(f, showFlag(), true);
        // Hit points of 0 in the record count as full: Hp 0 with MaxHp 5000 starts the unit at
        // 5000.
        setVitals(f, f.Hp() != 0 ? f.Hp() : f.MaxHp());
    }
    logMissingRows(missing, f);
    setSprite(0, false);
}

// Flag and icon exclude each other, so one test switches both. An adviser only remembers the
// setting.
void SoliderGroup::hideSoliderUI(bool hide) {
    if (hide == m_hideSoliderUI) return;
    m_hideSoliderUI = hide;
    if (isAdviser) return;
    const bool flag = showFlag();
    if (parentFlag) parentFlag->setActive(flag);
    if (parentIcon) parentIcon->setActive(!flag);
}

// Of the image name only M and N choose the model: "1_0_2" gives 1 * 10000 + 2, the template
// 10002. V plays no part in this choice.
SigleSoliderItem* SoliderGroup::loadSoliderItem(platform::Node& root, const std::string& idName, bool isEnemy) {
    auto d = SigleSoliderItem::digits(idName);
    if (!d) {
        platform::Log::warning("SoliderGroup: soldier image \"" + idName + "\" names no model");
        return nullptr;
    }
    auto tmpl = com::varn::manager::Utils::LoadResource(kModelFolder + std::to_string(d->number()));
    if (!tmpl) {
        platform::Log::warning("SoliderGroup: no soldier model " + std::to_string(d->number()));
        return nullptr;
    }
    platform::Node* n = com::varn::manager::Utils::getInst(tmpl, &root);
    if (!n) return nullptr;
    auto* item = n->getComponent<SigleSoliderItem>();
    if (!item) return nullptr;
    // Name and side are set before changeImage(), since the body texture follows the image name.
    item->ImageName = idName;
    if (isEnemy) item->IsEnemy(true);
    item->changeImage();
    return item;
}

// Position holds anchor numbers counted from 1, so 5 means gameObjectSolider[4]. Numbers below 1,
// beyond the anchors or on an empty anchor are skipped.
void SoliderGroup::loadSoliders() {
    if (!soliderConfig) return;
    for (std::uint8_t p : soliderConfig->Position) {
        if (p < 1 || p > gameObjectSolider.size() || !gameObjectSolider[p - 1u]) continue;
        if (auto* item = loadSoliderItem(*gameObjectSolider[p - 1u], soliderConfig->Image, isEnemy()))
            soliders.emplace_back(item);
    }
}

void SoliderGroup::DelAllSoliders() {
    for (auto& s : soliders)
        if (auto* item = s.get()) item->node().destroyNow();
    soliders.clear();
}

// ---- frames and animations

void SoliderGroup::setSprite(int frame, bool) {
    // Soldier units leave here, so callers need not ask which kind of unit they have.
    if (!isAdviser || !gameObjectGeneral) return;
    auto* sprite = gameObjectGeneral->getComponent<platform::ui::Sprite>();
    if (!sprite) return;
    // The sprite names are read once, while the list is still empty; later calls only pick a frame
    // from it. The node's scale is kept across the atlas change.
    if (m_namesAdviser.empty() && !atlasGeneral.empty()) {
        const platform::Vec3 scale = sprite->node().localScale();
        sprite->atlas = atlasGeneral;
        if (auto a = sprite->atlasObject()) m_namesAdviser = a->spriteNames();
        sprite->node().setLocalScale(scale);
    }
    // A frame outside the list leaves the present sprite showing.
    if (frame >= 0 && static_cast<std::size_t>(frame) < m_namesAdviser.size())
        sprite->setSpriteName(m_namesAdviser[static_cast<std::size_t>(frame)]);
}

// The switches add up: Move turns Run on and a later Fight turns Attack on beside it. Only Stand
// turns them off, so a unit must pass through Stand to come to rest.
void SoliderGroup::SetFightAction(FightAction action) {
    FightSoliderScript::SetFightAction(action);
    for (auto& s : soliders) {
        SigleSoliderItem* item = s.get();
        if (!item) continue;
        switch (action) {
            case FightAction::Stand:
                item->setState(SigleSoliderItem::STATE_INFO_RUN, false);
                item->setState(SigleSoliderItem::STATE_INFO_ATTACK, false);
                item->setState(SigleSoliderItem::STATE_INFO_ATTACKED, false);
                break;
            case FightAction::Fight: item->setState(SigleSoliderItem::STATE_INFO_ATTACK, true); break;
            case FightAction::BeAttack:
            case FightAction::Dodge: item->setState(SigleSoliderItem::STATE_INFO_ATTACKED, true); break;
            case FightAction::Move: item->setState(SigleSoliderItem::STATE_INFO_RUN, true); break;
            default: break;
        }
    }
}

// The run ends in one of two ways: in a fight after kStrikeBack seconds, otherwise when the tween
// finishes.
void SoliderGroup::moveToAttack(bool isFight) {
    IsMoved = true;
    node().setLocalPosition(mCachePosition);
    auto& tween = platform::tween::beginTween<platform::tween::TweenPosition>(node(), kMoveTime, MoveTargetPosition);
    tween.from = mCachePosition;
    tween.method = static_cast<int>(platform::tween::Method::EaseOut);
    if (isFight) {
        invoke("EndMoveToAttack", kStrikeBack);
    } else {
        // The tween's callback holds a reference that can be tested, since the group may be gone
        // when the tween ends.
        platform::ComponentRef<SoliderGroup> self = this;
        tween.onFinished = [self](platform::tween::Tweener&) {
            if (auto* g = self.get()) g->EndMoveToAttack();
        };
    }
}

void SoliderGroup::EndMoveToAttack() {
    // The timer can fire while the tween still exists, so the tween is stopped and removed before
    // back2() moves the unit again.
    if (auto* tween = node().getComponentExact<platform::tween::TweenPosition>()) {
        tween->setEnabled(false);
        tween->destroy();
    }
    back2();
}

void SoliderGroup::EndEnterIn(platform::tween::Tweener*) { SetFightAction(FightAction::Stand); }

platform::Node* SoliderGroup::placeOrdnance(int templateId) {
    if (!tranShadow) return nullptr;
    return instantiateComponent(templateId, tranShadow.get());
}

// ---- soldier count

bool SoliderGroup::shown(const SigleSoliderItem& model) {
    // A blinking model is active half of the time, so its own state is not enough: a running blink
    // on its anchor counts it as lost already.
    if (!model.node().activeSelf()) return false;
    const platform::Node* parent = model.node().parent();
    const auto* blink = parent ? parent->getComponent<SoliderDeadAnimation>() : nullptr;
    return !(blink && blink->running());
}

int SoliderGroup::shownSoliders() const {
    int n = 0;
    for (const auto& s : soliders)
        if (const auto* item = s.get(); item && shown(*item)) ++n;
    return n;
}

void SoliderGroup::startBlink(SigleSoliderItem& model) {
    platform::Node* parent = model.node().parent();
    if (!parent) return;
    // An older blink is cancelled and removed first, so that its timers cannot act on the model
    // during the new one.
    if (auto* old = parent->getComponent<SoliderDeadAnimation>()) {
        old->cancelInvoke();
        old->destroyNow();
    }
    auto& blink = parent->addComponent<SoliderDeadAnimation>();
    // OnStart() reads these values at once, so they are set before it is called.
    blink.target = &model.node();
    blink.tick = kBlinkTick;
    blink.duration = kBlinkTime;
    blink.OnStart();
}

// Brings back models after healing. The share x is hit points in units of models: 5000 of 10000
// with nine models gives 4.5. With two shown, floor(4.5 - 2) = 2 more appear, which makes four.
void SoliderGroup::restoreSoliders() {
    const int maxHp = Information() ? Information()->MaxHp() : 0;
    const float n = static_cast<float>(soliders.size());
    const float x = maxHp > 0 ? static_cast<float>(m_hp) * n / static_cast<float>(maxHp) : n;
    std::vector<SigleSoliderItem*> hidden;
    for (auto& s : soliders)
        if (auto* item = s.get(); item && !shown(*item)) hidden.push_back(item);
    // The blink must go before the model is shown, or its timeout would hide the model again.
    auto show = [](SigleSoliderItem& m) {
        if (platform::Node* parent = m.node().parent())
            if (auto* blink = parent->getComponent<SoliderDeadAnimation>()) {
                blink->cancelInvoke();
                blink->destroyNow();
            }
        m.node().setActive(true);
    };
    if (x >= 9) {
        for (auto* m : hidden) show(*m);
        return;
    }
    // Zero or negative when enough models stand already; the loop then does nothing.
    const int wanted = static_cast<int>(std::floor(x - static_cast<float>(shownSoliders())));
    for (int i = 0; i < wanted && !hidden.empty(); ++i) {
        const std::size_t pick = random()() % hidden.size();
        show(*hidden[pick]);
        hidden.erase(hidden.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

// Removes models after a loss, using the same share x. With an unknown maximum, any hit points
// left keep the full count.
void SoliderGroup::thinSoliders() {
    const int maxHp = Information() ? Information()->MaxHp() : 0;
    const float n = static_cast<float>(soliders.size());
    const float x = maxHp > 0 ? static_cast<float>(m_hp) * n / static_cast<float>(maxHp) : (m_hp > 0 ? n : 0);
    std::vector<SigleSoliderItem*> candidates;
    for (auto& s : soliders)
        if (auto* item = s.get(); item && shown(*item)) candidates.push_back(item);
    if (x <= 0) {
        for (auto* m : candidates) startBlink(*m);
        // kFallDelay (0.6 s) is longer than kBlinkTime (0.5 s), so the last blink ends before the
        // unit is disabled.
        invoke("OnDisableGeneral", kFallDelay);
        return;
    }
    // A unit with hit points left keeps one model, however small its share: 300 of 10000 with nine
    // models gives 0.27, and one still stands.
    if (x <= 1) {
        if (candidates.empty()) return;
        const std::size_t keep = random()() % candidates.size();
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (i != keep) startBlink(*candidates[i]);
        return;
    }
    const float shownCount = static_cast<float>(candidates.size());
    if (std::fabs(x - shownCount) < 1e-4f) return;
    // Rounds in favour of the models standing: with x = 4.5 and nine shown, floor(4.5) = 4 blink
    // away and five stay. A negative count, when x is above the number shown, removes none.
    const int count = static_cast<int>(std::floor(shownCount - x));
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const std::size_t pick = random()() % candidates.size();
        startBlink(*candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

// ---- the adviser's texture and the bundles

platform::Routine SoliderGroup::loadAdviserTexture(std::string name) {
    // The flag stays set afterwards, so a group goes through this load once.
    if (m_adviserLoading) co_return;
    m_adviserLoading = true;
    platform::NodeRef general = gameObjectGeneral;
    // Hidden during the wait, so the sprite is not seen before its texture is in place.
    if (general) general->setActive(false);
    std::shared_ptr<const platform::render::Image> image;
    const std::string bundleName = name + SigleSoliderItem::kBundleExtension;
    ISoliderBundles* bundles = SigleSoliderItem::bundles.get();
    auto request = bundles ? bundles->Get(bundleName) : nullptr;
    // The frame keeps the request; the wait looks at it by pointer.
    if (request) co_await platform::wait::until([r = request.get()] { return r->isDone(); });
    if (request && request->error().empty()) {
        // Only a bundle that loaded is noted for onDestroy() to remove; a failed one is removed
        // below at once.
        bundleNames.push_back(bundleName);
        if (auto t = std::dynamic_pointer_cast<const platform::res::TextureAsset>(request->mainAsset())) image = soliderGroupDecode(*t);
    } else {
        // Also reached when there was no request at all, as with the built-in textures. The bundle
        // source is fetched anew because it may have changed during the wait.
        if (ISoliderBundles* b = SigleSoliderItem::bundles.get()) b->Remove(bundleName);
        if (auto t = com::varn::manager::Utils::LoadTextureAsResource(kAdviserFolder + name)) image = soliderGroupDecode(*t);
    }
    if (platform::Node* g = general.get()) {
        if (auto* sprite = g->getComponent<platform::ui::Sprite>())
            if (auto atlas = sprite->atlasObject(); atlas && image) atlas->setImage(image);
        // The frame is chosen before the node is shown again.
        setSprite(0, false);
        g->setActive(true);
    }
}

void SoliderGroup::onDestroy() {
    if (ISoliderBundles* bundles = SigleSoliderItem::bundles.get())
        for (const std::string& name : bundleNames) bundles->Remove(name);
    bundleNames.clear();
}

// ---- the test bench

void PlayerSkillTestVierew::start() {
    auto record = std::make_shared<FightFriendDataResponse>();
    record->setHp(100000);
    record->setMaxHp(100000);
    record->setDander(100);
    record->setRelease_skill_dander(1);
    // Groups are paired by index; a player group without an enemy partner is still filled.
    for (std::size_t i = 0; i < playerSoliders.size(); ++i) {
        SoliderGroup* player = playerSoliders[i].get();
        SoliderGroup* enemy = i < enemySoliders.size() ? enemySoliders[i].get() : nullptr;
        if (player) player->node().setActive(true);
        if (enemy) enemy->node().setActive(true);
        // The categories repeat after six: pairs 0 to 5 get 1001 to 1006, and pair 6 gets 1001
        // again.
        record->setCategory(static_cast<std::int16_t>(kFirstCategory + static_cast<int>(i) % kCategories));
        auto row = SoliderManager::instance().getSoliderItem(record->Category());
        if (player) {
            player->soliderConfig = row;
            player->Information(record);
        }
        if (enemy) {
            enemy->soliderConfig = row;
            // The side comes before Information(), which passes it on to each model it loads.
            enemy->isEnemy(true);
            enemy->Information(record);
        }
    }
}

}  // namespace com::oru::ai
