/*
 * Turns server records into units, animations and scores on the lane grid, and turns clicks into
 * fight requests. Fight, object and action records enter through the view's setters, which mirror
 * them for a defender before applyObject and applyAction use them. Clicks climb from a cell or
 * button to the enclosing view, which keeps the current aim in m_cellSelectType and converts the
 * column back before sending. Units are looked up by object id in m_players, so an action or harm
 * has no effect on a unit whose object record has not been applied. Repeating timers drive
 * cool-downs and frames, and tweens drive the shine and the floating numbers.
 */
#include "pvp/gvg/GvgScene.h"

#include <algorithm>

#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/res/Templates.h"
#include "platform/tween/Tweens.h"
#include "protocol/pvp/LaneBattle.h"
#include "protocol/rules/pvp/LaneBattleRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::pvp::gvg {

using manager::KWLogger;
using manager::Utils;
namespace msg = com::varn::messages;
namespace rules = protocol::rules::pvp;
namespace tw = platform::tween;

namespace {

constexpr int kFindDepth = 32;
// Seconds between cool-down steps; coolDown subtracts the same value that StartCd uses as its
// timer interval, so the two have to stay equal.
constexpr float kTick = 0.1f;
// What is left of a cool-down after its last whole tick is rounding, not time.
constexpr float kCdEpsilon = 1e-3f;
const platform::Color kHealColor{0, 1, 0, 1};
// Sprite names in playing order. The run frames loop, while the attack frames play once and lead
// back to running.
const std::vector<std::string> kRunFrames{"01", "02", "03"};
const std::vector<std::string> kAttackFrames{"01", "02", "03", "04", "05", "06", "07", "08"};
const platform::Vec3 kNumberScaleFrom{20, 20, 1}, kNumberScaleTo{30, 30, 1};
const platform::Vec3 kNumberFrom{-10, -10, -0.5f}, kNumberTo{-30, 40, -0.5f};
// The move outlasts the scaling, so the number has reached its full size before the end of the
// move removes it.
constexpr float kNumberScaleTime = 0.3f, kNumberMoveTime = 0.5f;

// Gives null when no view is found within kFindDepth parents, so callers test the result.
GvgSceneView* screenOf(const platform::Component& c) { return c.node().findInParents<GvgSceneView>(kFindDepth); }

// Casts before dividing, so 50 of 200 gives 0.25 and not 0. A whole of zero or less gives the
// caller's fallback instead of a division by zero.
float ratio(int part, int whole, float none) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : none; }

void showIcon(const platform::ComponentRef<platform::ui::Sprite>& sprite, int iconId) {
    // An icon id of 0 or less leaves the sprite as the template set it.
    if (sprite && iconId > 0) Utils::ChangeGeneralSpriteIcon(*sprite, std::to_string(iconId));
}

// A cool-down step: true while the button still cools down.
bool coolDown(float& cd, float duration, const platform::ComponentRef<platform::ui::Sprite>& shade) {
    // A duration of 1.5 is lowered by 15 ticks; the 16th finds only rounding left and ends the
    // cool-down.
    if (cd > kCdEpsilon) {
        cd -= kTick;
        if (shade) shade->setFillAmount(duration > 0 ? cd / duration : 0);
        return true;
    }
    // Sets an exact zero, because OnSelectCell compares the soldier's cd with 0 and a tiny
    // remainder would keep deployment blocked.
    cd = 0;
    if (shade) shade->setFillAmount(0);
    return false;
}

}  // namespace

// ---- Cell ----

GvgSceneView* GvgCellItem::ParentView() const {
    // The view is searched for once and then kept; a failed search is tried again on the next
    // call.
    if (!m_parent) m_parent = screenOf(*this);
    return m_parent.get();
}

void GvgCellItem::OnSelectCell() {
    if (GvgSceneView* view = ParentView()) view->OnSelectCell(cellX, cellY);
}

bool GvgCellItem::isDeploymentCell() const {
    const auto& column = GvgSceneView::deploymentCells();
    return std::find(column.begin(), column.end(), cellIndex) != column.end();
}

// Clears the alpha, then pulses it towards kShineAlpha. A ping-pong tween does not finish by
// itself, so StopShine has to remove it.
void GvgCellItem::StartShine() {
    if (!spriteShadow) return;
    spriteShadow->setAlpha(0);
    auto& t = tw::beginTween<tw::TweenAlpha>(spriteShadow->node(), kShineTime, kShineAlpha);
    t.style = static_cast<int>(tw::Style::PingPong);
}

void GvgCellItem::StopShine() {
    if (!spriteShadow) return;
    if (auto* t = spriteShadow->node().getComponentExact<tw::TweenAlpha>()) {
        t->setEnabled(false);
        t->destroy();
    }
    // Written after the tween is stopped, so this resting alpha is the last value set. Deployment
    // cells stay faintly visible at 0.3, and the others become transparent.
    spriteShadow->setAlpha(isDeploymentCell() ? kDeploymentAlpha : 0);
}

// ---- Unit ----

void GvgPlayer::setResponse(std::shared_ptr<msg::GVGObjectResponse> value) {
    response = std::move(value);
    Init();
}

// Copies the record's hit points into the unit, so a repeated object record replaces whatever
// setHarm has added up since.
void GvgPlayer::Init() {
    if (!response) return;
    hp = response->Hp();
    maxHp = response->MaxHp();
    // Without a maximum the bar is full while hit points are left.
    if (sliderHp) sliderHp->setValue(ratio(hp, maxHp, hp > 0 ? 1.0f : 0.0f));
    if (labelName) labelName->setText(std::to_string(response->ObjectID()));
}

// Applies a signed change: -25 lowers hp by 25 and a positive value heals. The buff part is
// handled separately, so one harm record can change hit points, the buff effect or both.
void GvgPlayer::setHarm(const msg::GVGHarmTargetResponse& harm) {
    if (harm.DamageHp() != 0) {
        hp += harm.DamageHp();
        if (sliderHp) sliderHp->setValue(ratio(hp, maxHp, hp > 0 ? 1.0f : 0.0f));
        createDamageHp(harm.DamageHp());
    }
    // An absent buffer id keeps the current effect, while a present id of 0 removes it without a
    // replacement.
    if (!harm.__isset.bufferId) return;
    if (platform::Node* old = m_buffer.get()) {
        old->setActive(false);
        old->destroy();
    }
    m_buffer = nullptr;
    if (harm.BufferId() == 0) return;
    // Buff templates are numbered from kBufferTemplates up, so buffer id 12 loads template 30012.
    const int id = harm.BufferId() + kBufferTemplates;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(id);
    platform::Node* effect = Utils::getInst(tmpl, &node(), {1, 1, 1}, {0, 0, 0}, {0, 0, 0});
    if (!effect) {
        KWLogger::LogWarning("lane battle: no buff effect " + std::to_string(id));
        return;
    }
    m_buffer = effect->ref();
}

// Picks the frame list and restarts the timer. Setting the action that is already playing starts
// it again from its first frame.
void GvgPlayer::setAction(GPAction action) {
    mAction = action;
    if (action == GPAction::Run) {
        mActionSprites = kRunFrames;
        isLoop = true;
        startAction();
    } else if (action == GPAction::Attack) {
        mActionSprites = kAttackFrames;
        isLoop = false;
        startAction();
    }
}

void GvgPlayer::startAction() {
    // Drops the timer of the previous action first, so that two timers don't advance the same
    // index.
    cancelInvoke(kFrameTimer);
    mActionSpriteIndex = 0;
    if (mActionSprites.empty()) return;
    for (auto& s : sprites)
        if (s && s->node().activeSelf()) s->setSpriteName(mActionSprites.front());
    // The timer holds a reference that is tested on every call, not a bare this pointer, as the
    // unit may be destroyed between frames.
    platform::ComponentRef<GvgPlayer> self(this);
    invokeRepeating(kFrameTimer, mActionDuration, mActionDuration, [self] {
        if (auto* p = self.get()) p->nextFrame();
    });
}

void GvgPlayer::nextFrame() {
    if (mActionSprites.empty()) return;
    ++mActionSpriteIndex;
    if (mActionSpriteIndex >= mActionSprites.size()) {
        // An attack shows its first frame at once and seven more on the next ticks. The eighth
        // tick lands here, so at 0.2 seconds a frame it lasts about 1.6 seconds.
        if (!isLoop) {
            setAction(GPAction::Run);
            // setAction has already replaced the frame list, reset the index and shown the first
            // run frame, so nothing below may run.
            return;
        }
        mActionSpriteIndex = 0;
    }
    for (auto& s : sprites)
        if (s && s->node().activeSelf()) s->setSpriteName(mActionSprites[mActionSpriteIndex]);
}

// Returns a reference, so the fallback is a static string that outlives the call. It is used until
// an action has filled the frame list.
const std::string& GvgPlayer::currentFrame() const {
    static const std::string none;
    return mActionSpriteIndex < mActionSprites.size() ? mActionSprites[mActionSpriteIndex] : none;
}

// Clones labelDamageHp for each number, so several can float at once and the template label stays
// unchanged.
void GvgPlayer::createDamageHp(int damageHp) {
    if (!labelDamageHp) return;
    platform::App* app = node().scene().app();
    platform::Node* parent = labelDamageHp->node().parent();
    platform::Node* copy = app ? app->templates().clone(labelDamageHp->node(), parent) : nullptr;
    auto* label = copy ? copy->getComponent<platform::ui::Label>() : nullptr;
    if (!label) return;
    // The copy is switched on explicitly, so the template label itself may be kept inactive.
    copy->setActive(true);
    label->setText(std::to_string(damageHp));
    // Only heals are recoloured; damage keeps the template's colour and shows its minus sign from
    // the number.
    if (damageHp > 0) label->setColor(kHealColor);
    copy->setLocalScale(kNumberScaleFrom);
    copy->setLocalPosition(kNumberFrom);
    tw::beginTween<tw::TweenScale>(*copy, kNumberScaleTime, kNumberScaleTo);
    auto& move = tw::beginTween<tw::TweenPosition>(*copy, kNumberMoveTime, kNumberTo);
    // The finished tween reports to the unit's node by message name, so this string has to match
    // the one registered in TK_MESSAGES.
    move.eventReceiver = &node();
    move.callWhenFinished = "DestroyDamageHp";
}

// Removes the node the tween ran on, which is the cloned number and not the unit that receives the
// message.
void GvgPlayer::DestroyDamageHp(tw::Tweener* tweener) {
    if (!tweener) return;
    tweener->node().setActive(false);
    tweener->node().destroy();
}

// ---- Soldier button, soldier kinds, skills ----

void GvgSoilder::start() { showIcon(spriteIcon, iconId); }

// Shades the button fully and starts the ticks. While cd is not 0 the view refuses another
// deployment.
void GvgSoilder::StartCd() {
    if (spriteShadow) spriteShadow->setFillAmount(1);
    cd = CdDuration;
    platform::ComponentRef<GvgSoilder> self(this);
    invokeRepeating("CoolDown", kTick, kTick, [self] {
        if (auto* s = self.get()) s->tick();
    });
}

void GvgSoilder::tick() {
    if (!coolDown(cd, CdDuration, spriteShadow)) cancelInvoke("CoolDown");
}

void GvgSoilder::OnSelectSoliderToFight() {
    if (GvgSceneView* view = screenOf(*this)) view->OnSelectSoliderToFight();
}

void GvgSoilder::OnChangeSolider() {
    if (GvgSceneView* view = screenOf(*this)) view->OnChangeSolider();
}

void GvgSoliderItem::start() { showIcon(spriteIcon, iconId); }

void GvgSoliderItem::OnSelectSolider() {
    if (GvgSceneView* view = screenOf(*this)) view->OnSelectSolider(iconId, soliderType);
}

// Called by the view once a skill has been sent to a cell, not when the button is pressed, so
// changing the choice costs no cool-down.
void GvgSkillItem::StartCd() {
    if (spriteShadow) spriteShadow->setFillAmount(1);
    cd = skillCdDuration;
    platform::ComponentRef<GvgSkillItem> self(this);
    invokeRepeating("CoolDown", kTick, kTick, [self] {
        if (auto* s = self.get()) s->tick();
    });
}

void GvgSkillItem::tick() {
    if (!coolDown(cd, skillCdDuration, spriteShadow)) cancelInvoke("CoolDown");
}

void GvgSkillItem::OnSelecSkill() {
    // The shade doubles as the lock: StartCd fills it to 1 and coolDown empties it at the end.
    if (spriteShadow && spriteShadow->fillAmount > 0) return;
    if (GvgSceneView* view = screenOf(*this)) view->OnSelecSkill(skillId);
}

// ---- Screen ----

const std::vector<int>& GvgSceneView::deploymentCells() {
    // Column 7 in each of the three lanes: 7, 50 + 7 and 100 + 7.
    static const std::vector<int> cells{7, 57, 107};
    return cells;
}

const std::vector<int>& GvgSceneView::skillCells() {
    static const std::vector<int> cells = [] {
        std::vector<int> out;
        // Takes every fifth column from the entry column up to 42 at most, and for each one adds
        // the cell of every lane. The list is built on first use and then shared.
        for (int column = rules::kAttackerEntryColumn; column <= 42; column += 5)
            for (int row = 0; row < rules::kLaneRows; ++row) out.push_back(column + rules::kLaneColumns * row);
        return out;
    }();
    return cells;
}

void GvgSceneView::_OnStart() {
    SceneViewer::_OnStart();
    // Asks for the current state; the grid is filled later, when the answer reaches
    // setFightResponse.
    io::RequestFactory::sendGVGFightRequest(kOpen, 0, 0, 0, 0);
}

void GvgSceneView::OnBack() {
    SceneViewer::OnBack();
    if (auto* sm = manager::SceneManager::Instance()) sm->BackScene();
}

GvgCellItem* GvgSceneView::cellAt(int cellX, int cellY) const {
    const auto index = rules::laneCellIndex(cellX, cellY);
    // The index can be valid for the grid and still lie past the end of a shorter template list,
    // so both are checked. The entry itself may also be null.
    if (!index || static_cast<std::size_t>(*index) >= cells.size()) return nullptr;
    return cells[static_cast<std::size_t>(*index)].get();
}

GvgCellItem* GvgSceneView::cellOrFirst(int cellX, int cellY) const {
    if (GvgCellItem* cell = cellAt(cellX, cellY)) return cell;
    return cells.empty() ? nullptr : cells.front().get();
}

void GvgSceneView::place(GvgPlayer& unit, int cellX, int cellY) const {
    // Copies a local position, which fits because units are created under the same parent as the
    // cells. With no cell at all the unit stays where it is.
    if (GvgCellItem* cell = cellOrFirst(cellX, cellY)) unit.node().setLocalPosition(cell->node().localPosition());
}

GvgPlayer* GvgSceneView::findPlayer(std::int32_t objectId) const {
    // Skips references whose unit is already gone and units that have no record yet.
    for (const auto& p : m_players)
        if (p && p->Response() && p->Response()->ObjectID() == objectId) return p.get();
    return nullptr;
}

void GvgSceneView::setObjectResponse(std::shared_ptr<msg::GVGObjectResponse> value) {
    if (!value) return;
    // Changes the shared record in place, so the same object must pass through here only once; a
    // second pass would mirror it again.
    if (m_isDefender) rules::toDefenderView(*value);
    applyObject(value);
}

void GvgSceneView::setActionResponse(std::shared_ptr<msg::GVGActionResponse> value) {
    if (!value) return;
    if (m_isDefender) rules::toDefenderView(*value);
    applyAction(*value);
}

// Handles a full or partial report. The side is settled first, then the record is mirrored, then
// units are applied before actions, because actions look their units up in the list.
void GvgSceneView::setFightResponse(std::shared_ptr<msg::GVGFightResponse> value) {
    if (!value) return;
    mFightResponse = value;
    // A report without this flag keeps the side learned from an earlier one.
    if (value->__isset.isEnemy) m_isDefender = value->IsEnemy();
    if (m_isDefender) rules::toDefenderView(*value);
    if (value->RespType() == 0) {
        // A whole new state: the units of the last one leave the grid with the list.
        for (auto& p : m_players)
            if (p) p->node().destroy();
        m_players.clear();
    }
    if (const auto& units = value->ObjectList())
        for (const auto& unit : *units)
            if (unit) applyObject(unit);
    if (const auto& actions = value->ActionList())
        for (const auto& action : *actions)
            if (action) applyAction(*action);
    // Each side's points are optional, and a missing value keeps the last known score.
    const bool owner = value->__isset.ownerPoint, enemy = value->__isset.enemyPoint;
    if (owner) m_attackerScore = value->OwnerPoint();
    if (enemy) m_defenderScore = value->EnemyPoint();
    if (owner || enemy) redrawScore();
}

// Expects columns already mirrored for the viewer. Type 0 creates an unknown unit or refreshes a
// known one, type 1 removes a known one, and anything else is ignored.
void GvgSceneView::applyObject(const std::shared_ptr<msg::GVGObjectResponse>& record) {
    const std::uint8_t type = record->RespType();
    GvgPlayer* known = findPlayer(record->ObjectID());
    if (type == 0 && !known) {
        // Uses the strict lookup, so a new unit outside the grid is logged and dropped. A known
        // unit goes through place, which falls back to the first cell.
        GvgCellItem* cell = cellAt(record->Cell_x(), record->Cell_y());
        if (!cell || !cell->node().parent()) {
            KWLogger::LogWarning("lane battle: unit " + std::to_string(record->ObjectID()) + " stands on no cell (" +
                                 std::to_string(record->Cell_x()) + ", " + std::to_string(record->Cell_y()) + ")");
            return;
        }
        const auto& prefabs = record->IsEnemy() ? prefabDefender : prefabAttacker;
        const std::size_t kind = record->SoldierType() == 0 ? 0 : 1;
        auto tmpl = kind < prefabs.size() ? Utils::LoadResource(prefabs[kind]) : nullptr;
        platform::Node* n = Utils::getInst(tmpl, cell->node().parent());
        auto* unit = n ? n->getComponent<GvgPlayer>() : nullptr;
        if (!unit) {
            KWLogger::LogWarning("lane battle: no unit template for kind " + std::to_string(record->SoldierType()));
            // An instance without a GvgPlayer component is removed again, or it would stay on the
            // grid with no entry in m_players.
            if (n) n->destroy();
            return;
        }
        // The record comes first, as findPlayer recognises the unit by the object id in it.
        unit->setResponse(record);
        unit->setAction(GvgPlayer::GPAction::Run);
        place(*unit, record->Cell_x(), record->Cell_y());
        m_players.push_back(unit);
    } else if (type == 0) {
        known->setResponse(record);
        place(*known, record->Cell_x(), record->Cell_y());
    } else if (type == 1 && known) {
        known->node().setActive(false);
        known->node().destroy();
        m_players.erase(std::remove_if(m_players.begin(), m_players.end(),
                                       [known](const platform::ComponentRef<GvgPlayer>& p) { return p.get() == known; }),
                        m_players.end());
    }
}

// Plays the acting unit's part, then applies the harm list. Harm is handled for every action type,
// even one the switch doesn't know.
void GvgSceneView::applyAction(const msg::GVGActionResponse& action) {
    switch (action.ActionType()) {
        case kMove:
            if (GvgPlayer* unit = findPlayer(action.ObjectID())) place(*unit, action.Move_cell_x(), action.Move_cell_y());
            break;
        case kAttack:
            if (GvgPlayer* unit = findPlayer(action.ObjectID())) unit->setAction(GvgPlayer::GPAction::Attack);
            break;
        case kCast:
            showSkillEffect(action.Skill_id(), action.Cell_x(), action.Cell_y());
            break;
        default:
            break;
    }
    if (const auto& harms = action.GvgHarmTargetList())
        for (const auto& harm : *harms)
            if (harm)
                if (GvgPlayer* unit = findPlayer(harm->TargetObjectID())) unit->setHarm(*harm);
}

// Skill templates load under the plain skill id, without the offset that buff effects use.
void GvgSceneView::showSkillEffect(int skillId, int cellX, int cellY) {
    GvgCellItem* cell = cellOrFirst(cellX, cellY);
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(skillId);
    platform::Node* effect = cell && tmpl ? Utils::getInst(tmpl, cell->node().parent(), {1, 1, 1},
                                                           cell->node().localPosition(), {0, 0, 0})
                                          : nullptr;
    // The screen leaves the effect to itself: its template plays it out and removes it.
    if (!effect) KWLogger::LogWarning("lane battle: no effect for skill " + std::to_string(skillId));
}

// Scores of 3 and 1 set the bars to 0.75 and 0.25, while the labels show 2 and 0: each label is
// one less than the score and never below 0.
void GvgSceneView::redrawScore() {
    // With no points on either side the bars stand even.
    const float attacker = ratio(m_attackerScore, m_attackerScore + m_defenderScore, 0.5f);
    if (sliderAttackerScore) sliderAttackerScore->setValue(attacker);
    if (sliderDefenderScore) sliderDefenderScore->setValue(1 - attacker);
    if (labelAttackerScore) labelAttackerScore->setText(std::to_string(std::max(0, m_attackerScore - 1)));
    if (labelDefenderScore) labelDefenderScore->setText(std::to_string(std::max(0, m_defenderScore - 1)));
}

// Overwrites the remembered indexes, so callers run stopHighlight first; otherwise the earlier
// cells would go on shining with nothing left to stop them.
void GvgSceneView::highlight(const std::vector<int>& indexes) {
    cacheCellIndexes = indexes;
    for (int i : indexes)
        if (i >= 0 && static_cast<std::size_t>(i) < cells.size() && cells[static_cast<std::size_t>(i)])
            cells[static_cast<std::size_t>(i)]->StartShine();
}

void GvgSceneView::stopHighlight() {
    for (int i : cacheCellIndexes)
        if (i >= 0 && static_cast<std::size_t>(i) < cells.size() && cells[static_cast<std::size_t>(i)])
            cells[static_cast<std::size_t>(i)]->StopShine();
    cacheCellIndexes.clear();
}

void GvgSceneView::OnChangeSolider() {
    if (parentSoliderList) parentSoliderList->setActive(true);
}

// Stores the kind for later deployments and closes the list; nothing is sent until a cell is
// chosen.
void GvgSceneView::OnSelectSolider(int id, int soliderType) {
    defaultsoliderIconId = id;
    m_defaultSoliderType = static_cast<std::uint8_t>(soliderType);
    if (spriteSoliderIcon) Utils::ChangeGeneralSpriteIcon(*spriteSoliderIcon, std::to_string(id));
    if (parentSoliderList) parentSoliderList->setActive(false);
}

void GvgSceneView::OnSelectSoliderToFight() {
    // Clears the old highlight while its indexes are still remembered, for example when the player
    // switches from a skill to a soldier.
    stopHighlight();
    m_cellSelectType = kSelectSoldier;
    highlight(deploymentCells());
}

void GvgSceneView::OnSelecSkill(int skillId) {
    stopHighlight();
    m_cellSelectType = kSelectSkill;
    useSkillId = skillId;
    highlight(skillCells());
}

// An armed skill takes the click first, on whichever cell it falls. Otherwise the click counts as
// a deployment, which needs the entry column and a ready soldier button.
void GvgSceneView::OnSelectCell(int cellX, int cellY) {
    if (m_cellSelectType == kSelectSkill) {
        stopHighlight();
        // The column goes back to the server's own orientation for a defender, while the row is
        // sent as it is.
        io::RequestFactory::sendGVGFightRequest(kSkill, useSkillId, 0, rules::laneWireColumn(cellX, m_isDefender), cellY);
        // With automatic clearing on, the skill button gets no local cool-down and can be used
        // again at once.
        if (!mIsAutoClearSkillCd)
            for (auto& s : skills)
                if (s && s->skillId == useSkillId) {
                    s->StartCd();
                    break;
                }
        // Disarms the skill, so the next click on a cell doesn't cast it again.
        m_cellSelectType = kSelectNone;
        return;
    }
    GvgSoilder* soldier = currentSolider.get();
    if (cellX != rules::kAttackerEntryColumn || !soldier || soldier->cd != 0) return;
    io::RequestFactory::sendGVGFightRequest(kDeploy, 0, m_defaultSoliderType,
                                            rules::laneWireColumn(rules::kAttackerEntryColumn, m_isDefender), cellY);
    // The cool-down starts with the request, without waiting for the server, so a quick second
    // click sends nothing.
    soldier->StartCd();
}

}  // namespace com::varn::pvp::gvg
