/*
 * Runs the choice of a first general from the list of candidates to the recruit request. The
 * choice screen hands each slot its general and the current guide step; a touched slot passes both
 * on to the detail screen, which confirms the choice. Slots and detail screen share one way of
 * getting a figure: standFigure starts the load or reuses the figure there, and OnLoadRole takes
 * the loaded one. The guide step travels along untouched until OnChoice completes it.
 */
#include "tutorial/SixSecView.h"

#include <algorithm>
#include <string>

#include "battle/actors/AIInterfaces.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/actors/AISkillLite.h"
#include "battle/actors/ScreenFigure.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "framework/SceneManager.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "tutorial/GuideLink.h"

namespace com::varn::tutorial {

using com::oru::ai::AIOrder;
using com::oru::message::BehaviorState;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::general::GeneralManager;
using com::varn::manager::SceneManager;
namespace screen_figure = com::oru::ai::screen_figure;

namespace {

// An unset label is skipped, so a template may leave one out.
void show(const platform::ComponentRef<platform::ui::Label>& label, const std::string& text) {
    if (platform::ui::Label* l = label.get()) l->setText(text);
}

// Loads the general's figure under the holder, or shows the one already there. Null when
// nothing was made.
template <class Owner>
AIOrder* standFigure(Owner& owner, AIOrder* shown, platform::Node* holder,
                     const com::varn::data::cache::general::SSGeneralItem& general) {
    // A figure that already stands is woken and set idling at once; no load starts, so OnLoadRole
    // is not called for it.
    if (shown) {
        shown->node().setActive(true);
        screen_figure::idleInCity(*shown, general.generalImage);
        return shown;
    }
    // The callback keeps a handle, not the owner's address: a load that ends after the owner is
    // gone finds null and is dropped.
    const platform::ComponentRef<Owner> self(&owner);
    return screen_figure::load(general.generalImage, holder, general.generalTextureIndex, [self](AIOrder* loaded) {
        if (Owner* o = self.get()) o->OnLoadRole(loaded);
    });
}

}  // namespace

// ---- a candidate's slot ----

SixSecView* SixSecGeneralItem::ParentView() const { return m_parent.get(); }

void SixSecGeneralItem::setParentView(SixSecView* view) { m_parent = view; }

AIOrder* SixSecGeneralItem::order() const { return static_cast<AIOrder*>(m_order.get()); }

// A null general is stored but leaves the name and figure as they were; OnActive, OnLoadRole and
// showFigure's idling then do nothing.
void SixSecGeneralItem::setGeneral(SixSecGeneralPtr general) {
    mGeneral = std::move(general);
    if (!mGeneral) return;
    show(labelName, mGeneral->generalName);
    // order() is read again after the call because OnLoadRole may have stored the figure
    // meanwhile; the returned one is kept only if the slot is still empty.
    if (AIOrder* made = standFigure(*this, order(), roleRoot.get(), *mGeneral); made && !order()) m_order = made;
}

void SixSecGeneralItem::OnLoadRole(AIOrder* loaded) {
    // A load may finish before it returns: the figure is known from here on.
    if (!loaded || !mGeneral || (order() && order() != loaded)) return;
    // Only the first figure, or the same one reported again, gets here; a different one is
    // ignored.
    m_order = loaded;
    screen_figure::idleInCity(*loaded, mGeneral->generalImage);
}

// Switches the holder node, so it also works while no figure has loaded yet. A figure shown again
// is put back to idling.
void SixSecGeneralItem::showFigure(bool shown) {
    platform::Node* holder = roleRoot.get();
    if (!holder) return;
    holder->setActive(shown);
    if (AIOrder* figure = order(); figure && shown && mGeneral) screen_figure::idleInCity(*figure, mGeneral->generalImage);
}

void SixSecGeneralItem::OnActive() {
    SceneManager* sm = SceneManager::Instance();
    if (!sm || !mGeneral) return;
    auto* detail = sm->loadScene<com::varn::manager::targets::ISixSecGeneralInfo>(screens::kSixSecGeneralInfo);
    if (!detail) return;
    detail->setGuideItem(m_guideItem);
    detail->setGeneral(mGeneral);
}

// ---- the choice screen ----

void SixSecView::_OnStart() {
    GuideStepScreen::_OnStart();
    // The guide step must be set before this runs: the slots get a copy of the pointer below, and
    // a later setGuideItem on the screen does not reach them.
    const auto list = GeneralManager::instance().SixSecGeneralList();
    if (!list) return;
    // The smallest of the three counts keeps both indexes in range: 3 slots and a list of 2
    // generals fill slots 0 and 1, and the third is left as the template made it.
    const std::size_t shown = std::min({kSlots, generals.size(), list->generals.size()});
    for (std::size_t k = 0; k < shown; ++k) {
        SixSecGeneralItem* slot = generals[k].get();
        // A gap skips its index and moves nothing up, so general k stays with slot k.
        if (!slot || !list->generals[k]) continue;
        slot->setParentView(this);
        slot->setGuideItem(m_guideItem);
        slot->setGeneral(list->generals[k]);
    }
}

void SixSecView::showFigures(bool shown) {
    for (const auto& ref : generals)
        if (SixSecGeneralItem* slot = ref.get()) slot->showFigure(shown);
}

void SixSecView::OnForceground(bool topViewerIsfullScreen) {
    GuideStepScreen::OnForceground(topViewerIsfullScreen);
    showFigures(true);
}

void SixSecView::OnBackground(bool topViewerIsfullScreen, int topSceneId) {
    GuideStepScreen::OnBackground(topViewerIsfullScreen, topSceneId);
    // Only a full-screen cover hides the figures; under a smaller window they stay visible.
    showFigures(!topViewerIsfullScreen);
}

// ---- a candidate in detail ----

AIOrder* SixSecGeneralInfomation::order() const { return static_cast<AIOrder*>(m_order.get()); }

// Listens to skill launches for as long as the screen lives. The hook does not compare the host
// with this screen's own figure, so any figure's launch reaches lanuchSkill.
void SixSecGeneralInfomation::_OnAwake() {
    SceneViewer::_OnAwake();
    const platform::ComponentRef<SixSecGeneralInfomation> self(this);
    m_launchHook = com::oru::ai::AIEventDelegate::onLanuch.add([self](AIOrder* host, const com::oru::ai::Args& args) {
        if (SixSecGeneralInfomation* v = self.get()) v->lanuchSkill(host, args);
    });
}

void SixSecGeneralInfomation::_OnDestroy() {
    // The hook goes first, so no launch is handled while the base class tears the screen down.
    m_launchHook.release();
    SceneViewer::_OnDestroy();
}

void SixSecGeneralInfomation::setGeneral(SixSecGeneralPtr general) {
    mGeneral = std::move(general);
    if (!mGeneral) return;
    show(labelName, mGeneral->generalName);
    show(labelTalk, mGeneral->generalInfomation);
    show(labelType, mGeneral->generalSpecialDesc);
    // Read before standFigure, since the load may fill m_order during the call. A reused figure
    // starts its show here, a new one in OnLoadRole; if that has already run, neither branch below
    // applies and the show is not started twice.
    AIOrder* shown = order();
    AIOrder* made = standFigure(*this, shown, roleRoot.get(), *mGeneral);
    if (shown)
        fightShow(*shown);
    else if (made && !order())
        m_order = made;
}

void SixSecGeneralInfomation::OnLoadRole(AIOrder* loaded) {
    if (!loaded || !mGeneral || (order() && order() != loaded)) return;
    m_order = loaded;
    fightShow(*loaded);
}

// Starts the fighting show with an event whose stop callback leads to EndAttack, which returns the
// figure to its city idle. The callback holds a handle, as the screen may close before the motion
// stops.
void SixSecGeneralInfomation::fightShow(AIOrder& figure) {
    const platform::ComponentRef<SixSecGeneralInfomation> self(this);
    auto e = std::make_shared<com::oru::ai::AIOrderEvent>();
    e->onStopMotion = [self](AIOrder* host, const com::oru::ai::Args& args) {
        if (SixSecGeneralInfomation* v = self.get()) v->EndAttack(host, args);
    };
    figure.Active(BehaviorState::FightShow, std::move(e));
    if (mGeneral)
        if (com::oru::ai::AIHost* host = figure._Host(); host && host->_Data())
            host->_Data()->InstanceId = mGeneral->generalImage;
}

void SixSecGeneralInfomation::EndAttack(AIOrder* host, const std::vector<std::any>&) {
    if (host) host->Active(BehaviorState::Idle_InCity);
}

void SixSecGeneralInfomation::lanuchSkill(AIOrder* host, const std::vector<std::any>& args) {
    if (!host || args.empty()) return;
    // The pointer form of any_cast gives null on another type instead of throwing, so a launch
    // whose first argument is not a shared SkillLite is ignored.
    const auto* skill = std::any_cast<std::shared_ptr<com::oru::message::SkillLite>>(&args[0]);
    if (!skill || !*skill) return;
    com::oru::ai::AIHost* role = host->_Host();
    if (!role || !role->_Lanucher()) return;
    (*skill)->setIsNextSkill(false);
    role->_Lanucher()->LanuchLite(*skill, role->_Attribute()->_IgnoreTimeScale(), -1);
}

void SixSecGeneralInfomation::OnChoice() {
    if (m_chosen || !mGeneral) return;
    // Set before anything is sent and not cleared again in this class, so a second touch sends no
    // second request. A touch without a general returns earlier and leaves the flag unset.
    m_chosen = true;
    GameCache::ChooseFirstGeneral(mGeneral->generalId);
    com::varn::io::RequestFactory::SendPlayerRecruitGeneralRequest(kFirstGeneralRecruit, mGeneral->generalId,
                                                                    kNoUseType);
    completeStep(*this, m_guideItem, false);
    if (SceneManager* sm = SceneManager::Instance()) sm->RemoveScene(screens::kSixSec);
}

void SixSecGeneralInfomation::OnReChoice() { OnBack(); }

}  // namespace com::varn::tutorial
