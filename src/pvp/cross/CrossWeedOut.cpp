/*
 * Runs the weed-out round against up to three opponents, with its score list and fight details.
 * The player orders markers whose numbers decide the order of attack; ready freezes that order,
 * attack plays the march, and SendAttack sends the opponents' ids. The result fills the opponent
 * rows and timed calls then bring up fires, badges, tips and buttons. Confirming or fighting again
 * leads to a request for the next round. The last result is held in a static field of the main
 * screen, which the details screen reads when it starts.
 */
#include "pvp/cross/CrossWeedOut.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"
#include "platform/world/Animation.h"
#include "protocol/pvp/CrossServerKings.h"
#include "protocol/rules/ScreenIds.h"
#include "pvp/cross/CrossText.h"

namespace com::varn::pvp::cross {

namespace {

// Null stands for both a missing node and an index past the last child, so callers can address
// children by position with one test.
platform::Node* child(const platform::NodeRef& ref, std::size_t i) {
    platform::Node* n = ref.get();
    return n && i < n->children().size() ? n->children()[i] : nullptr;
}

// For requests that need just their type: the ids are -1 and no order of opponents is sent.
void send(std::uint8_t type) { RequestFactory::SendNewCrossServerKingsFightRequest(type, -1, -1, -1, -1, std::nullopt); }

}  // namespace

// ---- a marker -------------------------------------------------------------------------------

void CSPointItem::awake() {
    // The tag's starting place is remembered here because ShowTip later moves the tag away from
    // it.
    if (platform::Node* t = tag()) mScorePos = t->localPosition();
    // A home parent set beforehand is kept; otherwise the current parent becomes the place that
    // Drop returns to.
    if (!ParentTransfrom) ParentTransfrom = node().parent() ? node().parent()->ref() : platform::NodeRef{};
    // Setting the same index again draws its colour and text, which the field alone would not do.
    setIndex(index);
}

// The tag is the parent of the score label, so hiding or moving it takes the text along.
platform::Node* CSPointItem::tag() const {
    platform::ui::Label* label = labelScore.get();
    return label ? label->node().parent() : nullptr;
}

// The number is both the look and the sort key that OnClickToReady reads. 1 is gold with +8, 2
// silver with +4, 3 the third colour with +2. Another value is stored but leaves the look as it
// was.
void CSPointItem::setIndex(int value) {
    index = value;
    const auto tier = [&](platform::Color c, const char* text) {
        if (mSprite) mSprite->setColor(c);
        setPlayerText(labelScore, text);
    };
    switch (value) {
    case 1: tier(Color_Gold, "军需+8"); break;
    case 2: tier(Color_Silver, "军需+4"); break;
    case 3: tier(Color_Cuprum, "军需+2"); break;
    default: break;
    }
}

// Prefix, rate and looping are set before the list is rebuilt and played, so the new run uses the
// new frames.
void CSPointItem::frames(const std::string& prefix) {
    platform::ui::SpriteAnimation* anim = mSpritePlayer.get();
    if (!anim) return;
    anim->namePrefix = prefix;
    anim->framesPerSecond = kFramesPerSecond;
    anim->loop = true;
    anim->RebuildSpriteList();
    anim->Play();
}

// Starts the march and changes to the attack frames when the clip has run its length. Without a
// clip the length stays 0 and the change is scheduled with no delay. AttackDir and the clip name
// must be set before this call.
void CSPointItem::InitMoveAtcion() {
    float length = 0;
    if (platform::world::Animation* clips = mAnimation.get())
        if (auto clip = clips->GetClip(currentClip)) {
            clips->Play(currentClip);
            length = clip->length();
        }
    // The direction is clamped to 0..3 before it is used as an index: -1 reads entry 0 and 7 reads
    // entry 3.
    const std::string& dir = spriteMoveDir[static_cast<std::size_t>(std::clamp(AttackDir, 0, 3))];
    frames(spriteAniName[2] + dir + spriteAction[1]);
    invoke("PlayAttackAnimation", length, [this] { PlayAttackAnimation(); });
}

void CSPointItem::PlayAttackAnimation() {
    const std::string& dir = spriteMoveDir[static_cast<std::size_t>(std::clamp(AttackDir, 0, 3))];
    // The same unit and direction as in the march, but with the first action, so just the action
    // part of the frame name changes.
    frames(spriteAniName[2] + dir + spriteAction[0]);
    if (platform::Node* hit = xX.get()) Utils::SetActive(hit, true);
    if (platform::Node* fire = mFire.get()) Utils::SetActive(fire, true);
}

// Plays the return after a fight. With state 1 and no clip, the tip rises after 1 second. With
// state 1 and a clip, the return clip plays and the tip waits 3 seconds. With another state no tip
// is shown, but a marker with a clip is still reset after 3 seconds.
void CSPointItem::GoBackPosition(std::uint8_t fightState) {
    state = fightState;
    HideTip();
    if (fightState == 1) invoke("ShowTip", 1.0, [this] { ShowTip(); });
    if (currentClip.empty()) return;
    // The 1 second tip scheduled above is for a marker that stayed in place; a marching one gets
    // its own later call.
    cancelInvoke("ShowTip");
    if (fightState == 1) {
        if (platform::world::Animation* clips = mAnimation.get()) clips->Play(currentClip + "-1");
        frames(spriteAniName[2] + spriteMoveDir[1] + spriteAction[0]);
        invoke("ShowTip", 3.0, [this] { ShowTip(); });
    }
    invoke("ResetPoint", 3.0, [this] { ResetPoint(); });
}

void CSPointItem::ShowTip() {
    platform::Node* t = tag();
    if (!t) return;
    Utils::SetActive(t, true);
    // The tag is put back at its starting place first. Without this, a second showing would start
    // 150 higher than the first.
    t->setLocalPosition(mScorePos);
    platform::tween::beginTween<platform::tween::TweenPosition>(*t, 1.0f, mScorePos + platform::Vec3{0, 150, 0});
}

void CSPointItem::HideTip() {
    if (platform::Node* t = tag()) Utils::SetActive(t, false);
}

void CSPointItem::ResetPoint() {
    // The frame animation stops before the sprite name is set, or its next frame would replace
    // that name.
    if (platform::ui::SpriteAnimation* anim = mSpritePlayer.get()) anim->Stop();
    node().setLocalPosition({0, 0, 0});
    if (platform::world::Animation* clips = mAnimation.get()) clips->Stop();
    if (mSprite) mSprite->setSpriteName("Qi_Up_Attack_01");
}

void CSPointItem::RefrehTransfrom() {
    // Makes the current parent the new home, so a later Drop returns to this slot and not the
    // former one.
    ParentTransfrom = node().parent() ? node().parent()->ref() : platform::NodeRef{};
    node().setLocalPosition({0, 0, 0});
}

void CSPointItem::beginDrag() {
    SceneManager* sm = SceneManager::Instance();
    const bool formationOpen = sm && sm->getSceneViewer(screens::kMatrix);
    // Dragging needs the screen to exist and the formation screen to be closed; otherwise the
    // marker stays in its slot.
    if (CrossServerWar2ViewScript::Exit() && !formationOpen)
        if (platform::Node* root = CSDragDropRoot::root.get()) node().setParent(root, true);
}

void CSPointItem::Drop() {
    // Back under its home the marker also gets a neutral place and scale, which undoes what the
    // drag left on it.
    if (platform::Node* home = ParentTransfrom.get()) node().setParent(home, false);
    node().setLocalPosition({0, 0, 0});
    node().setLocalScale({1, 1, 1});
}

// ---- an opponent row ------------------------------------------------------------------------

CSPointItem* CSFightPlayerItem::Marker() const {
    // The marker is looked up as the first child of the slot at each call, so one moved to another
    // slot is found where it now stands. A negative slot index is read as 0.
    platform::Node* slot = child(mDragPoints, static_cast<std::size_t>(std::max(mDradIndex, 0)));
    platform::Node* marker = slot && !slot->children().empty() ? slot->children()[0] : nullptr;
    return marker ? marker->getComponent<CSPointItem>() : nullptr;
}

// Draws an opponent before the fight and clears what the last result left: badge, fire and tip are
// hidden and the marker's tag is back in place. A null value is stored but leaves the drawing
// unchanged.
void CSFightPlayerItem::setResponse(std::shared_ptr<messages::NewCrossWeedOutPlayerResponse> value) {
    response = std::move(value);
    if (!response) return;
    m_userId = response->User_id();
    setPlayerText(mLblPlayerName, response->UserName().value_or(""));
    setPlayerText(mLblFighting, std::to_string(response->Fighting_capacity()));
    if (mPlayerIcon) mPlayerIcon->setSpriteName(std::to_string(response->Icon()));
    if (CSPointItem* marker = Marker())
        if (platform::ui::Label* label = marker->labelScore.get())
            if (platform::Node* t = label->node().parent()) {
                Utils::SetActive(t, true);
                t->setLocalPosition(mLocPos);
            }
    if (mTexFightResult) Utils::SetActive(&mTexFightResult->node(), false);
    show(fightFire, false);
    if (mLblTip) Utils::SetActive(&mLblTip->node(), false);
}

// Draws the result over an opponent. It must follow setResponse for the same row, since that call
// shows the marker's tag and hides the fire, while this one hides the tag and schedules the fire
// and the badge.
void CSFightPlayerItem::setLogResponse(std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> value) {
    logResponse = std::move(value);
    if (!logResponse) return;
    setPlayerText(mLblPlayerName, logResponse->Target_name().value_or(""));
    if (mPlayerIcon) mPlayerIcon->setSpriteName(std::to_string(logResponse->Target_user_icon()));
    if (mTexFightResult) Utils::SetActive(&mTexFightResult->node(), false);
    CSPointItem* marker = Marker();
    // The marker's return starts at once; the fire follows after 1 second and the badge after
    // mAniTime.
    if (marker) marker->GoBackPosition(logResponse->State());
    invoke("ShowFire", 1.0, [this] { ShowFire(); });
    // A marker that did not march shows its badge sooner, though never before now.
    if (!marker || marker->CurrentClip().empty()) mAniTime = std::max(mAniTime - 2.0f, 0.0f);
    invoke("ShowTex", mAniTime, [this] { ShowTex(); });
}

void CSFightPlayerItem::ShowFire() { show(fightFire, true); }

void CSFightPlayerItem::ShowTex() {
    platform::ui::Texture* badge = mTexFightResult.get();
    // The badge is drawn from a timed call, so the log is checked again at the time it runs.
    if (!badge || !logResponse) return;
    Utils::SetActive(&badge->node(), true);
    const std::uint8_t state = logResponse->State();
    // State 2 takes the lost picture and caption, state 1 the won ones. For another state the
    // badge appears with the picture it already holds.
    if (state == 1 || state == 2) {
        // The badge keeps its one material; only the picture changes.
        const std::string path = "Ui/" + std::to_string(state == 2 ? kLostBadge : kWonBadge);
        badge->shader = manager::Param::ShaderNames[4];
        badge->texturePath = Utils::LoadTextureAsResource(path) ? path : "";
        badge->setCaption(state == 2 ? kLostCaption : kWonCaption);
    }
    // The badge starts at 150 by 132 and shrinks to 100 by 100 with a bounce.
    badge->node().setLocalScale({150, 132, 1});
    auto& pop = platform::tween::beginTween<platform::tween::TweenScale>(badge->node(), 1.0f, {100, 100, 1});
    pop.method = static_cast<int>(platform::tween::Method::BounceIn);
}

void CSFightPlayerItem::OnClickPlayrDetails() {
    if (!response) return;
    openCrossProfile(m_userId);
}

// ---- the weed-out screen --------------------------------------------------------------------

CSPointItem* CrossServerWar2ViewScript::MarkerAt(std::size_t slot) const {
    // Works like the opponent row's lookup, but on the screen's own slots: the first child of the
    // slot is the marker, and a slot past the end gives null.
    if (slot >= mPoints.size()) return nullptr;
    platform::Node* marker = child(mPoints[slot], 0);
    return marker ? marker->getComponent<CSPointItem>() : nullptr;
}

// The handler is held by name, so the text must match a message the screen answers to. A button
// that the template lacks, or one without the event component, is skipped.
void CrossServerWar2ViewScript::bind(const platform::NodeRef& button, const char* handler) {
    platform::Node* n = button.get();
    auto* click = n ? n->getComponent<manager::UIButtonEventScript>() : nullptr;
    if (!click) return;
    click->receiver = node().ref();
    click->functionName = handler;
}

void CrossServerWar2ViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    // The screen makes itself reachable for the code that asks through the static instance;
    // _OnDestroy takes this back.
    s_instance = this;
    bind(mBtnReady, "OnClickToReady");
    bind(mBtnBack, "OnClickToEixt");
    bind(mBtnAttack, "OnClickToAttack");
    bind(mBtnBuZhen, "OnClickToBuZhen");
    bind(mBtnReset, "OnClickToResetBtn");
    bind(mBtnScoreList, "OnClickToScoreList");
    bind(mBtnNext, "OnClickGoToNextFight");
    bind(mBtnFightAgain, "OnClickFightAgain");
    bind(mBtnConfirm, "OnClickConfirmFightResult");
    bind(mBtnMoveFight, "OnClickMoveFight");
    bind(mBtnSwapUp, "OnClickSwapUp");
    bind(mBtnSwapDown, "OnClickSwapDown");
    bind(mBtnHelp, "OnClickHelp");
    // The buttons begin in the state for ordering the markers, the same one the reset button
    // returns to.
    OnClickToResetBtn();
}

void CrossServerWar2ViewScript::_OnEable() {
    SceneViewer::_OnEable();
    auto& players = PlayerManager::instance();
    // These three registrations must match those removed in _OnDisable, so that the player cache
    // does not keep a disabled screen as a listener.
    players.Regist(Property::userName, this, true);
    players.Regist(Property::icon, this, true);
    players.Regist(Property::fight_capacity, this, true);
}

void CrossServerWar2ViewScript::_OnDisable() {
    auto& players = PlayerManager::instance();
    players.Unregist(Property::userName, this);
    players.Unregist(Property::icon, this);
    players.Unregist(Property::fight_capacity, this);
    SceneViewer::_OnDisable();
}

void CrossServerWar2ViewScript::_OnDestroy() {
    // The instance is cleared if it is still this screen, so destroying an old screen does not
    // wipe out a newer one.
    if (s_instance.get() == this) s_instance = {};
    SceneViewer::_OnDestroy();
}

void CrossServerWar2ViewScript::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    if (p == Property::userName) {
        setPlayerText(mLblName, data::cache::PropertyAsText(&value));
        // The second name is copied from the first label and not from the value, so both show the
        // same text. Without the first label the second is left alone.
        if (mLblName) setPlayerText(mLblHomeName, mLblName->text);
    } else if (p == Property::icon) {
        if (mSpIcon) mSpIcon->setSpriteName(std::to_string(data::cache::PropertyAsInt64(&value)));
    } else if (p == Property::fight_capacity) {
        setPlayerText(mLblZhanli, std::to_string(data::cache::PropertyAsInt64(&value)));
    }
}

// Returns the screen to ordering: fight and result buttons go, ready, formation and swap buttons
// come back. It is used at start, by the reset button and for each new set of opponents.
void CrossServerWar2ViewScript::OnClickToResetBtn() {
    for (const auto* b : {&mBtnAttack, &mBtnReset, &mBtnNext, &mBtnFightAgain, &mBtnConfirm, &mBtnLookFightDetails,
                          &mBtnMoveFight})
        show(*b, false);
    for (const auto* b : {&mBtnReady, &mBtnBuZhen, &mBottomLabel, &mBtnSwapUp, &mBtnSwapDown, &mDragPoint}) show(*b, true);
    // The node at child 3 is switched separately from mDragPoint, because ready and attack hide
    // just this part.
    if (platform::Node* handle = child(mDragPoint, 3)) Utils::SetActive(handle, true);
    show(mFightHides, true);
    for (std::size_t i = 0; i < mPoints.size(); ++i)
        if (CSPointItem* marker = MarkerAt(i)) {
            // OnClickToReady switched the colliders off, so the markers need them back before they
            // can be moved again.
            marker->setCollider(true);
            marker->ResetPoint();
        }
}

// Makes ready unusable but leaves it visible: the collider goes off, child 0 turns grey and child
// 2, the glow, is hidden.
void CrossServerWar2ViewScript::lockReady() {
    platform::Node* ready = mBtnReady.get();
    if (!ready) return;
    if (auto* box = ready->getComponent<platform::ui::BoxCollider>()) box->setEnabled(false);
    if (platform::Node* face = child(mBtnReady, 0))
        if (auto* sprite = face->getComponent<platform::ui::Sprite>()) Utils::ChangeSpriteGrayAtlas(*sprite, true);
    if (platform::Node* glow = child(mBtnReady, 2)) Utils::SetActive(glow, false);
}

void CrossServerWar2ViewScript::setResponse(std::shared_ptr<messages::NewCrossServerKingsFightWeedOutResponse> value) {
    response = std::move(value);
    if (!response) return;
    // The reset comes before the opponents are drawn, because it also resets the markers left over
    // from the last fight.
    OnClickToResetBtn();
    const auto& players = response->PlayerList();
    // As many opponents as the server sent, three at most.
    for (std::size_t i = 0; i < 3 && i < mPlayerItems.size(); ++i) {
        // With two opponents sent, the third row and its Points entry stay unchanged.
        const auto entry = players && i < players->size() ? (*players)[i] : nullptr;
        if (!entry) continue;
        if (CSFightPlayerItem* row = mPlayerItems[i].get()) row->setResponse(entry);
        // Points follows the order of the rows; OnClickToReady pairs each entry with the number on
        // the marker of the same slot.
        Points[i] = {entry->User_id(), entry->UserName().value_or("")};
    }
    setPlayerText(mLblRank, std::to_string(response->Ranking()));
    setPlayerText(mLblScore, std::to_string(response->Score()));
    setPlayerText(mLblSurplusNum, std::to_string(response->FreeFightNum()));
    // With no free fights left the opponents can be looked at, but ready is locked.
    if (response->FreeFightNum() == 0) lockReady();
}

// Slides two neighbouring markers towards each other and then exchanges their numbers. The markers
// stay in their slots: with 1 and 2 in slots 0 and 1, after a second they are back in place and
// show 2 and 1.
void CrossServerWar2ViewScript::swap(std::size_t a, std::size_t b) {
    CSPointItem* first = MarkerAt(a);
    CSPointItem* second = MarkerAt(b);
    if (!first || !second) return;
    first->node().setLocalPosition({0, 0, 0});
    second->node().setLocalPosition({0, 0, 0});
    platform::tween::beginTween<platform::tween::TweenPosition>(first->node(), 1.0f, {kSwapDistance, 0, 0});
    platform::tween::beginTween<platform::tween::TweenPosition>(second->node(), 1.0f, {-kSwapDistance, 0, 0});
    // References are held instead of pointers, because a marker may be destroyed during the second
    // that the slide takes.
    const platform::ComponentRef<CSPointItem> one = first, two = second;
    // Each pair has its own call name, so the two kinds of swap can be told apart.
    invoke(a == 0 ? "ChangeP1P2" : "ChangeP2P3", 1.0, [one, two] {
        CSPointItem* p = one.get();
        CSPointItem* q = two.get();
        if (!p || !q) return;
        for (CSPointItem* m : {p, q}) {
            // The tween is removed before the place is set, or it could move the marker again.
            if (auto* tween = m->node().getComponentExact<platform::tween::TweenPosition>()) tween->destroyNow();
            m->node().setLocalPosition({0, 0, 0});
        }
        const int held = p->Index();
        p->setIndex(q->Index());
        q->setIndex(held);
    });
}

void CrossServerWar2ViewScript::OnClickSwapUp() { swap(0, 1); }
void CrossServerWar2ViewScript::OnClickSwapDown() { swap(1, 2); }

// Freezes the order for the attack. The swap buttons and colliders go off, so the numbers copied
// below can't be changed by hand unless reset is pressed.
void CrossServerWar2ViewScript::OnClickToReady() {
    show(mBtnAttack, true);
    show(mBtnReset, true);
    for (const auto* b : {&mBtnReady, &mBtnBuZhen, &mBtnSwapUp, &mBtnSwapDown}) show(*b, false);
    if (platform::Node* handle = child(mDragPoint, 3)) Utils::SetActive(handle, false);
    for (std::size_t i = 0; i < 3; ++i) {
        CSPointItem* marker = MarkerAt(i);
        if (marker) marker->setCollider(false);
        // A slot without a marker gets 0 and sorts before numbers from 1 to 3. With opponents A,
        // B, C and numbers 3, 1, 2 the passes below turn the order into B, C, A.
        Point2s[i] = {Points[i], marker ? marker->Index() : 0};
    }
    // Neighbours change places only when the right one is strictly smaller: equal numbers keep
    // the row order.
    for (std::size_t pass = 0; pass < Point2s.size(); ++pass)
        for (std::size_t i = 0; i + 1 < Point2s.size(); ++i)
            if (Point2s[i + 1].sortType < Point2s[i].sortType) std::swap(Point2s[i], Point2s[i + 1]);
}

void CrossServerWar2ViewScript::OnClickToAttack() {
    // The result reads this flag to decide how long the buttons wait.
    isHadAttack = true;
    for (const auto* b : {&mBottomLabel, &mBtnAttack, &mBtnReset, &mBtnScoreList}) show(*b, false);
    if (platform::Node* handle = child(mDragPoint, 3)) Utils::SetActive(handle, false);
    show(mBtnMoveFight, true);
    for (std::size_t i = 0; i < 3; ++i)
        if (CSPointItem* marker = MarkerAt(i)) {
            // Direction and clip are set before InitMoveAtcion, which uses both at once. The first
            // marker takes direction 2, the others 0.
            marker->AttackDir = i == 0 ? 2 : 0;
            if (i < mAniClip.size()) marker->setCurrentClip(mAniClip[i]);
            marker->InitMoveAtcion();
        }
    show(mFightHides, false);
    show(hideObj, false);
    // The attack is sent after the march has had its time; the skip button can send it sooner.
    invoke("SendAttack", SendFightTime, [this] { SendAttack(); });
}

void CrossServerWar2ViewScript::SendAttack() {
    show(mBtnMoveFight, false);
    // The ids go out in the sorted order, so the opponent whose marker has the lowest number is
    // first.
    std::vector<std::int64_t> order;
    for (const auto& p : Point2s) order.push_back(p.point.UserID);
    RequestFactory::SendNewCrossServerKingsFightRequest(kAttack, -1, -1, -1, -1, order);
}

void CrossServerWar2ViewScript::OnClickMoveFight() {
    // The waiting call is cancelled first; otherwise the same attack would be sent a second time
    // when its delay ends.
    cancelInvoke("SendAttack");
    SendAttack();
}

void CrossServerWar2ViewScript::setWeedOutResponse(
    std::shared_ptr<messages::NewCrossServerKingsFightWeedOutResultResponse> value) {
    // The result stays here after the rows are drawn, because the details screen takes it from
    // this field.
    weedOutResponse = std::move(value);
    if (!weedOutResponse) return;
    const auto& r = *weedOutResponse;
    setPlayerText(mLblRank, std::to_string(r.Ranking()));
    setPlayerText(mLblScore, std::to_string(r.Score()));
    setPlayerText(mLblSurplusNum, std::to_string(r.FreeFightNum()));
    if (response && response->FreeFightNum() == 0) lockReady();
    show(hideObj, true);
    const auto& players = r.PlayerList();
    const auto& logs = r.ListFightLog();
    for (std::size_t i = 0; i < 3; ++i) {
        // The node for this position is hidden again before the result is drawn.
        if (i < mXx.size()) show(mXx[i], false);
        CSFightPlayerItem* row = i < mPlayerItems.size() ? mPlayerItems[i].get() : nullptr;
        if (!row) continue;
        // The opponent is drawn before the log, since drawing the opponent clears the badge and
        // fire that the log schedules.
        if (players && i < players->size() && (*players)[i]) row->setResponse((*players)[i]);
        if (logs && i < logs->size()) row->setLogResponse((*logs)[i]);
    }
    // The result buttons stay hidden while the markers return; AfterAniButton shows them.
    for (const auto* b : {&mBtnReady, &mBtnBuZhen, &mBtnAttack, &mBtnReset, &mBtnConfirm, &mBtnFightAgain,
                          &mBtnLookFightDetails, &mBottomLabel})
        show(*b, false);
    show(mFightHides, true);
    bind(mBtnLookFightDetails, "OnClickGoToLookFightDetails");
    // After an attack the wait is 4 seconds, which leaves room for the 3 second return of the
    // markers. Without one, 2 seconds are enough for the shorter show.
    invoke("AfterAniButton", isHadAttack ? 4.0 : 2.0, [this] { AfterAniButton(); });
}

// Ends the result show by offering confirm, fight again, details and the score list, while the
// buttons for preparing a fight stay away.
void CrossServerWar2ViewScript::AfterAniButton() {
    for (const auto* b : {&mBtnScoreList, &mBtnConfirm, &mBtnFightAgain, &mBtnLookFightDetails}) show(*b, true);
    for (const auto* b : {&mBtnReady, &mBtnBuZhen, &mBtnAttack, &mBtnReset, &mBottomLabel}) show(*b, false);
    show(mFightHides, true);
    bind(mBtnLookFightDetails, "OnClickGoToLookFightDetails");
}

void CrossServerWar2ViewScript::OnClickConfirmFightResult() {
    show(mBtnConfirm, false);
    show(mBtnFightAgain, false);
    // Next takes the place of confirm and fight again, so a result can be confirmed once.
    show(mBtnNext, true);
    send(kConfirm);
    show(mTexs, false);
    for (const auto& ref : mTips)
        if (platform::Node* tip = ref.get(); tip && tip->activeSelf())
            platform::tween::beginTween<platform::tween::TweenPosition>(*tip, 1.0f,
                                                                       tip->localPosition() + platform::Vec3{0, 120, 0});
}

void CrossServerWar2ViewScript::setScoreResponse(std::shared_ptr<messages::NewCrossFightResultConfirmResponse> value) {
    scoreresponse = std::move(value);
    if (!scoreresponse) return;
    setPlayerText(mLblScore, std::to_string(scoreresponse->Score()));
    setPlayerText(mLblSurplusNum, std::to_string(scoreresponse->FreeFightNum()));
    setPlayerText(mLblRank, std::to_string(scoreresponse->Ranking()));
    if (platform::ui::Label* score = mLblScore.get()) {
        // The score jumps to 60 and shrinks to 30, which draws the eye to the new value.
        score->node().setLocalScale({60, 60, 1});
        platform::tween::beginTween<platform::tween::TweenScale>(score->node(), 1.0f, {30, 30, 1});
    }
}

// The next round is not asked for here but in setRefightResponse, once the server has agreed.
void CrossServerWar2ViewScript::OnClickFightAgain() { send(kFightAgain); }

void CrossServerWar2ViewScript::setRefightResponse(std::shared_ptr<messages::NewCrossRefreshFoeResponse> value) {
    refightResponse = std::move(value);
    // Without the flag no request is sent, and the current result stays on the screen.
    if (refightResponse && refightResponse->Flag()) send(kNextRound);
}

void CrossServerWar2ViewScript::OnClickGoToNextFight() {
    for (const auto& ref : mPlayerItems)
        if (CSFightPlayerItem* row = ref.get())
            for (std::size_t c : {8u, 9u, 10u})
                if (c < row->node().children().size()) Utils::SetActive(row->node().children()[c], false);
    if (platform::ui::Sprite* fade = mask.get()) {
        Utils::SetActive(&fade->node(), true);
        // The mask starts opaque and fades out, so it covers the change to the next opponents.
        fade->setAlpha(1);
        platform::tween::beginTween<platform::tween::TweenAlpha>(fade->node(), kMaskSeconds, 0.0f);
        const platform::ComponentRef<platform::ui::Sprite> held = fade;
        // The tween and the visible mask are removed when the fade ends. The held reference covers
        // a mask destroyed in the meantime.
        invoke("SetMask", kMaskSeconds, [held] {
            if (platform::ui::Sprite* s = held.get()) {
                if (auto* tween = s->node().getComponentExact<platform::tween::TweenAlpha>()) tween->destroyNow();
                Utils::SetActive(&s->node(), false);
            }
        });
    }
    // The request does not wait for the fade, so the answer may arrive while the mask still covers
    // the rows.
    send(kNextRound);
}

void CrossServerWar2ViewScript::OnClickToScoreList() { send(kScoreList); }

void CrossServerWar2ViewScript::OnClickToBuZhen() {
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kMatrix);
}

void CrossServerWar2ViewScript::OnClickHelp() { openHelp(Configure()); }

void CrossServerWar2ViewScript::OnClickGoToLookFightDetails() {
    // The result is not handed over here; the details screen fetches it from weedOutResponse in
    // its own _OnStart.
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kCrossWeedOutResult);
}

void CrossServerWar2ViewScript::OnClickToEixt() {
    // The entry screen is shown before this one closes; if it is not loaded, nothing is shown.
    showAgain(screens::kCrossEntry);
    OnBack();
}

// ---- the score list -------------------------------------------------------------------------

void CSkuaFuPlayerGradeItem::setResponse(std::shared_ptr<messages::NewCrossWeedOutScoreRankPlayerResponse> value) {
    response = std::move(value);
    if (!response) return;
    setPlayerText(mLblRank, std::to_string(response->Ranking()));
    setPlayerText(mLblName, response->UserName().value_or(""));
    setPlayerText(mLblScore, std::to_string(response->Score()));
    setPlayerText(mLblWheelNum, std::to_string(response->WheelNum()));
}

void CSkuaFuPlayerGradeItem::setIsSixteen(bool value) {
    // False does not restore a colour, so a row that was once green stays green.
    if (!value) return;
    for (platform::ui::Label* l : {mLblRank.get(), mLblName.get(), mLblScore.get(), mLblWheelNum.get()})
        if (l) l->setColor(kGreen);
}

// Reads parts divided by bars, each a name and an amount divided by a comma. Round 2 with
// "A,8|B,0" gives the heading with round 2 and +8, then a success line for A with 8 and a failure
// line for B. An empty message gives the heading alone.
std::string CSKuaFuPlayerResultItem::RoundText(std::int32_t wheelNum, const std::string& fightMsg) {
    std::string body;
    long long total = 0;
    std::size_t start = 0;
    // The test includes the position right after the last character, so a bar at the end yields
    // one more part with an empty name.
    while (start <= fightMsg.size() && !fightMsg.empty()) {
        const std::size_t bar = fightMsg.find('|', start);
        const std::string part = fightMsg.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        const std::size_t comma = part.find(',');
        const std::string name = part.substr(0, comma);
        // Without a comma the whole part is the name and the amount is empty.
        const std::string amountText = comma == std::string::npos ? std::string() : part.substr(comma + 1);
        // A missing or unreadable amount counts as nothing won.
        long long amount = 0;
        try {
            std::size_t used = 0;
            amount = amountText.empty() ? 0 : std::stoll(amountText, &used);
            // stoll stops at the first character that isn't a digit, so "8x" would count as 8.
            // Comparing the used length with the whole text turns it into 0.
            if (used != amountText.size()) amount = 0;
        } catch (const std::exception&) {
            amount = 0;
        }
        body += platform::lang::formatComposite("      偷袭守军  {0}  大营", {name});
        // The line repeats the amount text as sent, while the total is built from the parsed
        // number.
        body += amount < 1 ? std::string("失败") : platform::lang::formatComposite("成功，获得了{0}军需。", {amountText});
        body += "\n";
        total += amount;
        // Without a further bar this was the last part; going on would set start from npos.
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return platform::lang::formatComposite("第{0}轮，军需+{1}", {std::to_string(wheelNum), std::to_string(total)}) + "\n" +
           body;
}

void CSKuaFuPlayerResultItem::setResponse(std::shared_ptr<messages::NewCrossPlayerFightLogResponse> value) {
    response = std::move(value);
    if (response) setPlayerText(mLbl, RoundText(response->WheelNum(), response->Fight_msg().value_or("")));
}

void CrossServerWar4ViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    const auto bindTo = [this](const platform::NodeRef& ref, const char* handler) {
        platform::Node* n = ref.get();
        if (auto* click = n ? n->getComponent<manager::UIButtonEventScript>() : nullptr) {
            click->receiver = node().ref();
            click->functionName = handler;
        }
    };
    bindTo(mBtnBack, "OnClickEixt");
    bindTo(mBtnRecordView, "OnClickShowRecordView");
    bindTo(mBtnScoreView, "OnClickShowScoreView");
    // Tab 0, the scores, is the one open at the start. Its background gets the selected picture
    // here, because showTab returns at once for the tab that is already open.
    index = 0;
    if (!mSprSelectBg.empty() && mSprSelectBg[0]) mSprSelectBg[0]->setSpriteName("10099");
}

void CrossServerWar4ViewScript::setScoreResponse(std::shared_ptr<messages::NewCrossScoreRankResponse> value) {
    scoreResponse = std::move(value);
    // A null ranking leaves the rows of the last one in place.
    if (!scoreResponse) return;
    // A new ranking replaces the rows of the last one.
    for (auto& ref : gradeRows)
        if (auto* row = ref.get()) row->node().destroyNow();
    for (auto& ref : resultRows)
        if (auto* row = ref.get()) row->node().destroyNow();
    gradeRows.clear();
    resultRows.clear();
    const std::int64_t own = ownLongId();
    if (const auto& ranking = scoreResponse->PlayerRankList(); ranking && mGriScoreList) {
        const auto tmpl = Utils::LoadResource(mPreKuaFuPlayerGrade);
        for (std::size_t i = 0; i < ranking->size(); ++i) {
            const auto& entry = (*ranking)[i];
            if (!entry) continue;
            auto* row = Utils::getInst<CSkuaFuPlayerGradeItem>(tmpl, &mGriScoreList->node());
            if (!row) continue;
            row->setResponse(entry);
            gradeRows.emplace_back(row);
            // The position in the list decides and not the rank field, so a missing entry also
            // uses up a place.
            if (i < kGreenRows) {
                row->setIsSixteen(true);
                for (const auto& label : mSelfInfo)
                    if (label) label->setColor(kGreen);
            }
            // The own line is filled in the fixed order rank, name, score, rounds, and mSelfInfo
            // must hold its labels in that order. A player who is not in the ranking leaves these
            // texts unchanged.
            if (entry->User_id() == own) {
                const std::string values[] = {std::to_string(entry->Ranking()), entry->UserName().value_or(""),
                                              std::to_string(entry->Score()), std::to_string(entry->WheelNum())};
                for (std::size_t k = 0; k < 4 && k < mSelfInfo.size(); ++k) setPlayerText(mSelfInfo[k], values[k]);
            }
        }
        mGriScoreList->reposition();
    }
    // The view returns to its start after the grid has placed the new rows.
    if (platform::ui::ScrollView* panel = mDragScoreList.get()) panel->resetPosition();
    if (const auto& rounds = scoreResponse->LogList(); rounds && mGriResultList) {
        const auto tmpl = Utils::LoadResource(mPreKuaFuPlayerResult);
        for (const auto& round : *rounds) {
            auto* row = Utils::getInst<CSKuaFuPlayerResultItem>(tmpl, &mGriResultList->node());
            if (!row) continue;
            // A missing round still gets a row, which keeps the text of its template.
            row->setResponse(round);
            resultRows.emplace_back(row);
        }
        mGriResultList->reposition();
    }
    // Every build leaves the log panel hidden, whichever tab is shown.
    if (platform::ui::ScrollView* panel = mDragResultList.get()) {
        panel->resetPosition();
        Utils::SetActive(&panel->node(), false);
    }
}

// Moves the selected picture from the old tab to the new one and shows the matching panel. The old
// background is changed before index is overwritten, since index is what finds it.
void CrossServerWar4ViewScript::showTab(int tab) {
    if (index == tab) return;
    if (static_cast<std::size_t>(index) < mSprSelectBg.size() && mSprSelectBg[static_cast<std::size_t>(index)])
        mSprSelectBg[static_cast<std::size_t>(index)]->setSpriteName("10098");
    index = tab;
    if (static_cast<std::size_t>(index) < mSprSelectBg.size() && mSprSelectBg[static_cast<std::size_t>(index)])
        mSprSelectBg[static_cast<std::size_t>(index)]->setSpriteName("10099");
    // The parent of each grid is the panel to switch, so the rows inside go with it.
    if (mGriScoreList && mGriScoreList->node().parent()) Utils::SetActive(mGriScoreList->node().parent(), tab == 0);
    if (mGriResultList && mGriResultList->node().parent()) Utils::SetActive(mGriResultList->node().parent(), tab == 1);
    // These two texts belong to the scores and go away with them.
    show(mLbl, tab == 0);
    show(mLblTip, tab == 0);
}

void CrossServerWar4ViewScript::OnClickShowScoreView() { showTab(0); }
void CrossServerWar4ViewScript::OnClickShowRecordView() { showTab(1); }

void CrossServerWar4ViewScript::OnClickEixt() {
    showAgain(screens::kCrossWeedOut);
    OnBack();
}

// ---- the fight details ----------------------------------------------------------------------

void CSResultItem::setResponse(std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> value) {
    response = std::move(value);
    if (!response) return;
    // State 1 is a win; any other state is shown in red as a loss with a score of 0, whatever
    // score the log holds.
    const bool won = response->State() == 1;
    setPlayerText(mLblName, response->Target_name().value_or(""));
    setPlayerText(mLblResult, won ? "胜" : "败");
    setPlayerText(mLblScore, won ? std::to_string(response->Score()) : "0");
    for (platform::ui::Label* l : {mLblResult.get(), mLblScore.get()})
        if (l) l->setColor(won ? kGreen : kRed);
    if (manager::UIButtonEventScript* button = mBtnFightDetail.get()) {
        // The button reports to its own row and not to the screen, so the click knows which fight
        // to replay.
        button->receiver = node().ref();
        button->functionName = "OnClickFightDetail";
    }
}

void CSResultItem::OnClickFightDetail() {
    if (!response) return;
    // The lock is set before the request goes out, so it is already in place when the answer
    // comes.
    GameCache::IsLockFightResult = true;
    RequestFactory::SendNewCrossServerKingsFightRequest(kReplay, -1, -1, response->Fight_id(), -1, std::nullopt);
}

void CrossServerWar6ViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    s_instance = this;
}

void CrossServerWar6ViewScript::_OnStart() {
    SceneViewer::_OnStart();
    if (platform::Node* back = mBtnBack.get())
        if (auto* click = back->getComponent<manager::UIButtonEventScript>()) {
            click->receiver = node().ref();
            click->functionName = "OnClickEixt";
        }
    // The screen takes the last result held by the weed-out screen. If there is none, setResponse
    // hides all the rows.
    setResponse(CrossServerWar2ViewScript::weedOutResponse);
}

void CrossServerWar6ViewScript::_OnDestroy() {
    if (s_instance.get() == this) s_instance = {};
    SceneViewer::_OnDestroy();
}

void CrossServerWar6ViewScript::setResponse(std::shared_ptr<messages::NewCrossServerKingsFightWeedOutResultResponse> value) {
    response = std::move(value);
    const auto& logs = response ? response->ListFightLog() : nullptr;
    // As many fights as the result holds, three at most; rows without one stay hidden.
    for (std::size_t i = 0; i < mCSResultItems.size(); ++i) {
        CSResultItem* row = mCSResultItems[i].get();
        if (!row) continue;
        // A row needs a log at its own position: with two logs and three rows, the third is
        // hidden.
        const bool filled = logs && i < logs->size() && i < 3 && (*logs)[i];
        Utils::SetActive(&row->node(), filled);
        if (filled) row->setResponse((*logs)[i]);
    }
}

}  // namespace com::varn::pvp::cross
