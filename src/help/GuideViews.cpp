/*
 * Drives the banner that announces a coming feature with its preview dialog, the hint dialog, and
 * the list and panel of function buttons. A banner tap hands its row to the dialog, and closing
 * the dialog for the first time sends the banner flying back in. The hint dialog fills itself from
 * a response that it also keeps in GameCache, and can lead on to another screen. List and panel
 * take their entries from FunctionManager, drop those that do not apply at the moment, store the
 * event number in each button they fill and pass it back to FunctionManager on a tap.
 */
#include "help/GuideViews.h"

#include <algorithm>
#include <array>

#include "battle/actors/AIOrder.h"
#include "battle/model/ModelManager.h"
#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/SocialTargets.h"
#include "game/MainHooks.h"
#include "platform/core/Log.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/battle/MotionSkill.h"
#include "protocol/data/ConfigTables.h"
#include "protocol/items/Hint.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ResourceDef.h"
#include "startup/sdk/SDKInfo.h"

namespace com::varn::help {

using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::function::FunctionManager;
using manager::SceneManager;
using manager::Utils;
using platform::tween::TweenPosition;
using platform::tween::TweenScale;

namespace {

// Lets an unset component reference be passed on as a null node instead of being dereferenced.
platform::Node* holder(const platform::Component* c) { return c ? &c->node() : nullptr; }

// A missing text clears the label, so nothing from an earlier row or hint stays visible.
void setText(const platform::ComponentRef<platform::ui::Label>& label, const std::optional<std::string>& text) {
    if (label) label->setText(text.value_or(std::string{}));
}

// The sprite named by a number, sized to its picture.
void showIcon(platform::ui::Sprite* sprite, std::int32_t icon) {
    if (!sprite) return;
    sprite->setSpriteName(std::to_string(icon));
}

// Sets from before rewinding, so that the rewind goes to the new start value and not to that of an
// earlier run on the same node.
template <class T>
void restartTween(platform::Node& node, const typename T::Value& from, const typename T::Value& to) {
    T& t = platform::tween::beginTween<T>(node, TellInAdvanceScript::kFlySeconds, to);
    t.from = from;
    t.delay = TellInAdvanceScript::kFlyDelay;
    t.resetToBeginning();
    t.play(true);
}

// Erases at most one entry and keeps the order of the rest; without a match the list stays as it
// is.
template <class Pred>
void removeFirst(std::vector<com::varn::data::function::FunctionItemPtr>& entries, Pred match) {
    auto it = std::find_if(entries.begin(), entries.end(), match);
    if (it != entries.end()) entries.erase(it);
}

}  // namespace

// ---- advance-notice banner --------------------------------------------------------------

void TellInAdvanceScript::Response(TellRow row) {
    response = std::move(row);
    // A null row is the way to empty the banner: the old row is already dropped, and the body is
    // hidden.
    if (!response) {
        Utils::SetActive(offset.get(), false);
        return;
    }
    Utils::SetActive(offset.get(), true);
    Utils::SetActive(holder(simpelIcon.get()), true);
    showIcon(simpelIcon.get(), response->Icon());
    if (nameLabel) {
        nameLabel->setAlpha(1);
        nameLabel->setText(response->Name().value_or(std::string{}));
    }
    setText(requirementLabel, response->Requirement());
}

void TellInAdvanceScript::OnOpen() {
    // The body's own active flag tells whether the banner is showing; a hidden banner opens no
    // dialog.
    platform::Node* body = offset.get();
    if (!body || !body->activeSelf()) return;
    SceneManager* sm = SceneManager::Instance();
    auto* dialog = sm ? sm->loadScene<TellInAdvanceDialog>(screens::kTellInAdvanceDialog) : nullptr;
    if (!dialog) return;
    // With mParent set, the dialog's OnBack can restart this very banner without searching the
    // conquer scene for one.
    dialog->mParent = platform::ComponentRef<TellInAdvanceScript>(this);
    dialog->Response(response);
}

void TellInAdvanceScript::HideSlef() { Utils::SetActive(offset.get(), false); }

void TellInAdvanceScript::StartNtween() {
    platform::Node* body = offset.get();
    if (!body) return;
    body->setActive(true);
    // A banner without a row asks SceneManager for the current one. If there is none, Response has
    // already hidden the body activated just above, so returning here leaves nothing on screen.
    if (!response) {
        Response(SceneManager::getTellInAdvanceItem());
        if (!response) return;
    }
    body->setParent(&node(), false);
    // The start pose is set directly as well, since the tweens begin with a delay of kFlyDelay and
    // the body should not show at its old place meanwhile.
    body->setLocalPosition(kFlyFrom);
    body->setLocalScale(kFlyScale);
    restartTween<TweenPosition>(*body, kFlyFrom, platform::Vec3{0, 0, 0});
    restartTween<TweenScale>(*body, kFlyScale, platform::Vec3{1, 1, 1});
}

// ---- preview dialog ---------------------------------------------------------------------

void TellInAdvanceDialog::_OnStart() {
    SceneViewer::_OnStart();
    // A row handed over before the start, as OnOpen may do, is kept. Otherwise the dialog shows
    // blank and fetches the current row after kRowDelay.
    if (response) return;
    for (auto* label : {nameLabel.get(), shortDescLabel.get(), nextDescLabel.get()})
        if (label) label->setText({});
    // Hidden through alpha and not by deactivating; the Type 0 branch of Response sets it back to
    // 1.
    if (simpelIcon) simpelIcon->setAlpha(0);
    invoke("takeCurrentRow", kRowDelay);
}

void TellInAdvanceDialog::takeCurrentRow() {
    // Checked again because a row may have been set during the delay, and that one must not be
    // overwritten.
    if (response) return;
    if (auto row = SceneManager::getTellInAdvanceItem()) Response(std::move(row));
}

// Type 0 shows the sprite icon and Type 1 the half-length texture, each hiding the other. With any
// other type both pictures stay as they were, while the texts are still filled in. A null row
// clears response but leaves the labels alone.
void TellInAdvanceDialog::Response(TellRow row) {
    response = std::move(row);
    if (!response) return;
    if (response->Type() == 0) {
        Utils::SetActive(holder(simpelIcon.get()), true);
        Utils::SetActive(holder(textureIcon.get()), false);
        if (simpelIcon) {
            simpelIcon->setAlpha(1);
            showIcon(simpelIcon.get(), response->Icon());
            simpelIcon->makePixelPerfect();
        }
    } else if (response->Type() == 1) {
        Utils::SetActive(holder(simpelIcon.get()), false);
        Utils::SetActive(holder(textureIcon.get()), true);
        if (textureIcon) {
            const std::array<int, 1> id{response->Icon()};
            // If no resource path is found the texture path becomes empty, so the picture of an
            // earlier row is not kept.
            textureIcon->texturePath =
                com::oru::manager::ResourceDef::GetResourcePath(com::oru::manager::ResourcePositionType::Resources,
                                                                com::oru::manager::ResourceType::GeneralHalfImage, id)
                    .value_or(std::string{});
        }
    }
    setText(nameLabel, response->Name());
    setText(shortDescLabel, response->ShortDesc());
    setText(nextDescLabel, response->NextDesc());
}

void TellInAdvanceDialog::OnBack() {
    SceneViewer::OnBack();
    // The flag limits the banner's flight to the first close of this dialog; later calls just go
    // back.
    if (!isFirstLoad) return;
    isFirstLoad = false;
    TellInAdvanceScript* banner = mParent.get();
    // A dialog not opened from a banner has no mParent, so the banner is looked up below the
    // conquer scene, provided that scene has a viewer.
    if (!banner && SceneManager::HasInstance()) {
        SceneManager* sm = SceneManager::Instance();
        if (manager::SceneViewer* conquer = sm->getSceneViewer(sm->ConquerSceneId()))
            banner = conquer->node().getComponentInChildren<TellInAdvanceScript>(true);
    }
    if (banner) banner->StartNtween();
}

// ---- event dialog -----------------------------------------------------------------------

void DialogEventViewScript::_OnStart() {
    SceneViewer::_OnStart();
    // The cached hint is a fallback: mInited is true once setResponse got a hint, and an explicit
    // one must not be replaced by the cache.
    if (!mInited && GameCache::skipHintResponse) setResponse(GameCache::skipHintResponse);
}

// Also stores the hint in GameCache, from where a dialog started later without its own hint takes
// it. A null value changes nothing, neither here nor in the cache.
void DialogEventViewScript::setResponse(std::shared_ptr<com::varn::messages::SkipHintResponse> value) {
    if (!value) return;
    response = value;
    GameCache::skipHintResponse = value;
    mInited = true;
    setText(labelTitle, value->Title());
    setText(labelButton, value->ButtonName());
    setText(labelMessage, value->Content());
    const char* shader = com::varn::manager::Param::ShaderNames[4];
    // The figures of an earlier hint give way to this one's.
    if (isOrder)
        if (platform::Node* root = roleRoot.get())
            for (std::size_t i = root->childCount(); i-- > 0;) root->child(i)->destroy();
    // Icon 0 means no portrait. Otherwise isOrder decides between a loaded figure and a flat
    // texture; for the texture, icon 12 gives the path "Look/12".
    const bool portrait = value->Inside_icon() != 0;
    Utils::SetActive(objGeneral.get(), portrait);
    if (portrait) {
        setText(labelGeneralName, value->General_name());
        if (isOrder) {
            loadFigure(value->Inside_icon());
        } else if (textureGeneralIcon) {
            textureGeneralIcon->shader = shader;
            textureGeneralIcon->texturePath = "Look/" + std::to_string(value->Inside_icon());
        }
    }
    const bool picture = value->Image() != 0;
    Utils::SetActive(holder(textureGeneralLook.get()), picture);
    // Leaving here is fine for a hint without picture, since its node has just been deactivated
    // and nothing follows but the picture's loading.
    if (!picture) return;
    if (isOrder) {
        loadFigure(value->Image());
    } else if (textureGeneralLook) {
        textureGeneralLook->shader = shader;
        textureGeneralLook->texturePath = "guide/" + std::to_string(value->Image());
    }
}

void DialogEventViewScript::loadFigure(int imageId) {
    platform::Node* root = roleRoot.get();
    if (!root) return;
    // The callback holds a reference to the component and not a bare this, because loading may
    // finish after the dialog is gone; it then finds null and does nothing.
    const platform::ComponentRef<DialogEventViewScript> self(this);
    auto loaded = [self](com::oru::ai::AIOrder* role) {
        if (auto* view = self.get()) view->OnLoadRole(role);
    };
    // Texture variant 3, no shadow, not cached, team 1.
    com::oru::ai::AIOrder* made =
        com::oru::manager::ModelManager::Instance().Load(imageId, root, false, 3, loaded, false, false, false, 1);
    if (made) order = platform::ComponentRef<com::oru::ai::AIOrder>(made);
}

void DialogEventViewScript::OnLoadRole(com::oru::ai::AIOrder* loaded) {
    if (loaded) loaded->Active(com::oru::message::BehaviorState::Idle_InCity);
}

void DialogEventViewScript::OnOperation() {
    // Ui_id 0 marks a hint that leads nowhere, so the button has no effect and the dialog stays
    // open. It also stays open for an unknown screen.
    if (!response || response->Ui_id() == 0) return;
    const int target = response->Ui_id();
    // The server names the screen: only a screen of the screen table is opened.
    if (!FunctionManager::isKnownScreen(target)) {
        platform::Log::warning("DialogEventViewScript: no screen " + std::to_string(target));
        return;
    }
    // From here on the local copy target is used and no member is read, so the call below does not
    // depend on the dialog surviving its own closing.
    OnBack();
    FunctionManager::openKnownScreen(target);
}

// ---- function list ----------------------------------------------------------------------

void FunctionListViewScript2::_OnStart() {
    SceneViewer::_OnStart();
    Init();
}

// Entries are dropped first, then the last functions are appended, and the padding comes at the
// end because it depends on the final count.
void FunctionListViewScript2::Init() {
    auto& functions = FunctionManager::instance();
    std::vector<Entry> fis = functions.getFunctions(kListGroup);
    if (!com::oru::data::SDKInfo::instance().UserCenter())
        removeFirst(fis, [](const Entry& f) { return f->Event == FunctionManager::kUserCenter1; });
    if (!manager::targets::IAnnouncementViewer2::mResponse)
        removeFirst(fis, [](const Entry& f) { return f->Event == FunctionManager::kAnnouncements; });
    for (const Entry& f : functions.getLastFunctions()) fis.push_back(f);
    if (fis.size() < kMinEntries) {
        // Computed once before the loop, as fis grows inside it. Comparing i with a fresh
        // difference would stop halfway: with 4 missing, after 2 insertions.
        const std::size_t missing = kMinEntries - fis.size();
        for (std::size_t i = 0; i < missing; ++i) {
            auto placeholder = std::make_shared<com::varn::data::function::FunctionItem>();
            placeholder->Event = static_cast<std::int32_t>(i);
            // Placeholders go to the front, so the real entries keep their order at the end of the
            // list. With 3 missing the front reads Event 2, 1, 0.
            fis.insert(fis.begin(), placeholder);
        }
    }
    createFunction(fis);
}

void FunctionListViewScript2::createFunction(const std::vector<Entry>& fis) {
    platform::ui::Grid* grid = table.get();
    if (!grid) return;
    auto tmpl = Utils::LoadResource(item);
    for (const Entry& f : fis) {
        platform::Node* made = Utils::getInst(tmpl, &grid->node());
        if (!made) continue;
        // f is a reference into fis, so the pointer difference is its index; a copy in the loop
        // would break this. Counting from 10 gives the first 90 names two digits, so their text
        // order equals the list order, whereas "Item10" would sort before "Item2".
        made->setName("Item" + std::to_string(&f - fis.data() + 10));
        auto* button = made->getComponentInChildren<manager::UIButtonEventScript>(true);
        auto* sprite = made->getComponentInChildren<platform::ui::Sprite>(true);
        // An entry with Icon 0 is an empty cell: it takes up its place in the grid, but its
        // picture, collider and button are switched off and it is not entered in items.
        if (f->Icon != 0) {
            if (button) {
                button->receiver = node().ref();
                button->keyEvent = f->Event;
            }
            if (sprite) {
                sprite->setSpriteName(std::to_string(f->Icon));
                sprite->setCaption(f->Desc);
            }
            items[f] = made->ref();
        } else {
            Utils::SetActive(holder(sprite), false);
            if (auto* box = made->getComponent<platform::ui::BoxCollider>()) box->setEnabled(false);
            if (button) button->setEnabled(false);
        }
    }
    grid->reposition();
    // Goes through items, so blank cells get no notify id.
    for (const auto& [entry, object] : items)
        if (auto* hook = manager::mainui::notifyOf(object.get())) hook->setFunctionId(entry->Notify);
    // Counts the active children of the grid and not fis, because an instance may have failed to
    // be created and the grid may hold other children.
    size = 0;
    for (std::size_t i = 0; i < grid->node().childCount(); ++i)
        if (grid->node().child(i)->activeSelf()) ++size;
    if (static_cast<std::size_t>(size) >= kTallFrom && spriteBackground) {
        auto s = spriteBackground->node().localScale();
        s.y = kTallHeight;
        spriteBackground->node().setLocalScale(s);
    }
}

void FunctionListViewScript2::OnFunction(int keyEvent) {
    // With a slide set, OnBack merely starts the closing movement, so the function is run while
    // the list is still sliding out.
    OnBack();
    FunctionManager::instance().OnFunction(keyEvent);
}

void FunctionListViewScript2::OnBack() {
    // Once destruction has begun, no tween may be started that would report back to this node.
    if (isDestroying()) return;
    if (TweenPosition* slide = tween.get()) {
        slide->eventReceiver = node().ref();
        // Closing is put off until the reversed slide ends and calls OnBackHandle by this name, so
        // the string must match the handler's registered name. Without a slide the screen closes
        // at once.
        slide->callWhenFinished = "OnBackHandle";
        slide->playReverse();
        return;
    }
    SceneViewer::OnBack();
}

void FunctionListViewScript2::OnBackHandle() { SceneViewer::OnBack(); }

void FunctionListViewScript2::OnEndPosition() { RepostionGuideClickNotify(); }

// ---- function panel ---------------------------------------------------------------------

void FunctionViewScript::InitComponentData() {
    auto& functions = FunctionManager::instance();
    const auto bottom = functions.getFunctions(2);
    // Entries and buttons are matched by index, and whichever list is shorter sets the limit.
    for (std::size_t i = 0; i < bottom.size() && i < bottomFuncs.size(); ++i) {
        const auto& f = bottom[i];
        manager::UIButtonEventScript* button = bottomFuncs[i].get();
        // The skipped entry still uses up its index, so that button keeps its present setup and
        // the following ones do not move up.
        if (f->Event == FunctionManager::kWorldCitySwitch || !button) continue;
        button->keyEvent = f->Event;
        if (auto* sprite = button->node().getComponentInChildren<platform::ui::Sprite>(true)) {
            sprite->setSpriteName(std::to_string(f->Icon));
            sprite->setCaption(f->Desc);
        }
        if (auto* hook = manager::mainui::notifyOf(&button->node())) hook->setFunctionId(f->Notify);
    }

    auto views = functions.getFunctions(3);
    const manager::SceneViewer* host = ParentViewer();
    // The screen's own config takes precedence over the parent viewer; with neither, the id is 0.
    const int hostId = mConfig ? mConfig->Id() : (host ? host->SceneId() : 0);
    // Drops the entry that would open the screen the panel already belongs to. All removals happen
    // before the buttons are filled by index, so they leave no gaps.
    removeFirst(views, [&](const auto& f) { return f->SceneId == hostId; });
    if (hostId == screens::kPlunder)
        removeFirst(views, [](const auto& f) { return f->SceneId == screens::kHiddenOnPlunder; });
    const int conquer = SceneManager::HasInstance() ? SceneManager::Instance()->ConquerSceneId() : screens::kConquerMap;
    const auto timer = CDTimeManager::instance().GetCDTimeResponseByType(CDTimeManager::kCollectTimerType);
    // Collecting is offered on the conquer screen alone, with no time left on the timer and a
    // current map above 2. A missing timer counts as ready; a CdTime of 30, or map 2, removes the
    // entry.
    const bool collectReady = hostId == conquer && (!timer || timer->CdTime() <= 0) &&
                              PlayerManager::instance().ConquerCurrentMapId() > 2;
    if (!collectReady) removeFirst(views, [](const auto& f) { return f->Event == FunctionManager::kCollectAll; });
    if (bottomViews.empty()) return;
    for (std::size_t i = 0; i < views.size() && i < bottomViews.size(); ++i) {
        manager::UIButtonEventScript* button = bottomViews[i].get();
        if (!button) continue;
        Utils::SetActive(&button->node(), true);
        button->keyEvent = views[i]->Event;
        if (i < rightButtonSprites.size() && rightButtonSprites[i]) {
            rightButtonSprites[i]->setSpriteName(std::to_string(views[i]->Icon));
            rightButtonSprites[i]->setCaption(views[i]->Desc);
        }
        if (auto* hook = manager::mainui::notifyOf(&button->node())) hook->setFunctionId(views[i]->Notify);
    }
    // Hides the buttons left over: with 3 views and 5 buttons, those at index 3 and 4.
    for (std::size_t i = views.size(); i < bottomViews.size(); ++i) Utils::SetActive(holder(bottomViews[i].get()), false);
}

// Unlike the list, the panel does not close itself before running the function.
void FunctionViewScript::OnFunction(int keyEvent) { FunctionManager::instance().OnFunction(keyEvent); }

void FunctionViewScript::OnChangeNotifyState(platform::Component* notify) {
    if (!notify) return;
    // A changed notify mark can alter which buttons show, so the grid is laid out again before the
    // button's animation plays.
    if (auto* grid = Utils::findParent<platform::ui::Grid>(notify->node(), 3)) grid->reposition();
    if (auto* anim = notify->node().getComponent<FunctionButtonViewScript>()) anim->PlayAddButtonAnimation();
}

void FunctionButtonViewScript::PlayAddButtonAnimation() {
    if (auto* a = anim.get()) {
        // Rewinding first lets the animation start over even if an earlier run has not finished.
        a->ResetToBeginning();
        a->Play();
    }
}

}  // namespace com::varn::help
