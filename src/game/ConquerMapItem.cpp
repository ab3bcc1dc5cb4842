/*
 * Drives one city on the map: its lock state, country flag, occupier's banner, resource icon and
 * rising gain texts, and what selecting it does. Server answers enter through setStateResponse and
 * setCollectResponse, which update both the widgets and the state that OnSelection later reads to
 * choose a request or a screen. setIsConquer has to run before a selection, because it takes MapId
 * from the button. Several visuals also wait for guide steps whose numbers come from the opening
 * table. Widgets are optional, so each use checks for null first.
 */
#include "game/ConquerMapItem.h"

#include <array>

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Logger.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/SceneViewer.h"
#include "framework/Utils.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/targets/PveTargets.h"
#include "game/MainHooks.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "protocol/pvp/WorldCollect.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::map {

using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;
using io::RequestFactory;
using manager::SceneManager;
using manager::Utils;

namespace {

// The countries' names by their ids (0: none).
constexpr std::int32_t kCountryNames = 10292;
// Indexed by country id minus 1.
constexpr std::array<platform::Color, 3> kFlagColors{platform::Color{0, 181 / 255.0f, 1, 1},
                                                     platform::Color{0, 1, 0, 1},
                                                     platform::Color{1, 16 / 255.0f, 0, 1}};
// This value and the next are equal by chance of numbering: one goes into a plunder request, the
// other into an activity request, so changing one must not change the other.
constexpr std::uint8_t kPlunderOccupied = 6;
constexpr std::uint8_t kContestedActivity = 6;
constexpr std::uint8_t kCountryInfo = 0;
constexpr std::uint8_t kCollectOne = 0;
// A gain rises from just above the city's name, never over it.
constexpr platform::Vec3 kAwardFrom{0, 64, -9};
constexpr platform::Vec3 kAwardTo{0, 144, -9};


// Without a live scene manager the tip is dropped.
void tip(std::int32_t textId) {
    if (auto* sm = SceneManager::Live()) sm->AddTips(com::oru::data::ConstDict::Instance().Get(textId));
}

std::shared_ptr<data::cache::general::SSGemeralList> openingTable() {
    return data::cache::general::GeneralManager::instance().SixSecGeneralList();
}

}  // namespace

const platform::Color& ConquerMapItem::CountryFlagColor(int country) {
    // Ids outside 1 to 3 fall back to the first colour, so the index stays inside the array: 2
    // takes entry 1, and 0 or 9 takes entry 0.
    return kFlagColors[static_cast<std::size_t>(country >= 1 && country <= 3 ? country - 1 : 0)];
}

std::uint8_t ConquerMapItem::ResourceTypeOf(const messages::WorldCollectResponse& r) {
    // Prestige is resource type 4 here, as on the plunder screens and the victory panel, which
    // show it as soul jade ("魂玉").
    const std::array<std::pair<std::int32_t, std::uint8_t>, 7> order{{{r.Money(), 1},
                                                                      {r.Food(), 7},
                                                                      {r.Forces(), 13},
                                                                      {r.Exploit(), 3},
                                                                      {r.Technique(), 6},
                                                                      {r.Prestige(), 4},
                                                                      {r.General_soul(), 11}}};
    // The first amount of at least 1 wins, so the order of the list is the priority, not the type
    // number. Money 0, Food 300 and Forces 50 give type 7. The result 0 means there is nothing to
    // collect.
    for (const auto& [amount, type] : order)
        if (amount >= 1) return type;
    return 0;
}

std::int32_t ConquerMapItem::guideIdDisableAllCloud() {
    auto t = openingTable();
    // With no table the step is 0, and pastStep then holds for every guide id from 0 up, so the
    // guide no longer holds the visuals back.
    return t ? t->guideIdDisableAllCloud : 0;
}

std::int32_t ConquerMapItem::guideIdGetFirstCity() {
    auto t = openingTable();
    return t ? t->guideIdGetFirstCity : 0;
}

// The step itself counts as passed.
bool ConquerMapItem::pastStep(std::int32_t step) { return GameCache::lastestGuideId >= step; }

manager::SceneViewer* ConquerMapItem::Scene() const { return mScene.get(); }

void ConquerMapItem::setScene(manager::SceneViewer* scene) { mScene = scene; }

void ConquerMapItem::setIsConquer(bool value) {
    mIsConquer = value;
    // Without a button the key is 0, and MapId becomes 0 with it.
    const int key = button ? button->keyEvent : 0;
    MapId = key;
    if (auto* notice = manager::mainui::notifyOf(&node()))
        notice->setFunctionId(key + (value ? kConquerFeatureBase : kWorldFeatureBase));
    // Only map 1 listens to the guide. The flag keeps repeated calls from registering twice, and
    // setting the value back to false does not end the registration; onDestroy does.
    if (value && MapId == 1 && !listening) {
        manager::guide::GuideManager::instance().registHandle(this);
        listening = true;
    }
}

void ConquerMapItem::onDestroy() {
    // The guide manager was given a plain pointer to this item, so it must be withdrawn before the
    // item goes away.
    if (listening) manager::guide::GuideManager::instance().unregistHandle(this);
    listening = false;
}

// The argument is ignored; the conditions are read afresh on each notice, so the building appears
// once the first-city step is reached and the city is conquered.
void ConquerMapItem::handleGuide(int) {
    if (pastStep(guideIdGetFirstCity()) && conquered() && spriteBuilding) setBuildingShown(true);
}

void ConquerMapItem::setBuildingShown(bool shown) {
    if (spriteBuilding) Utils::SetActive(&spriteBuilding->node(), shown);
}

void ConquerMapItem::SetLockState(LockState value) {
    mLockState = value;
    if (labelName) labelName->setColor(value == LockState::UnLock ? platform::Color{1, 1, 1, 1} : Color_Name_Fighting);
    // This only turns the building on. Going back to a locked state leaves it as it was.
    if (value == LockState::UnLock && pastStep(guideIdGetFirstCity())) setBuildingShown(true);
    if (textureCaptureBackground)
        Utils::SetActive(textureCaptureBackground->node().parent(), value == LockState::UnLock);
}

void ConquerMapItem::setIsCanCollect(bool value) {
    mIsCanCollect = value;
    // False also hides the icon, but true does not show it: RestorationMap has to choose the
    // sprite first, then shows it and sets the field itself.
    if (!value && spriteCollectionFlag) Utils::SetActive(&spriteCollectionFlag->node(), false);
}

bool ConquerMapItem::IsPlundered() const {
    // The id must be both present in the answer and non-zero.
    return mStateResponse && mStateResponse->__isset.user_id && mStateResponse->User_id() != 0;
}

void ConquerMapItem::setStateResponse(std::shared_ptr<messages::WorldCollectResponse> value) {
    // A null answer keeps the previous state.
    if (!value) return;
    mStateResponse = std::move(value);
    if (!IsPlundered()) {
        RestorationMap();
        return;
    }
    // mIsCanCollect is left alone for an occupied city, which works because OnSelection asks
    // IsPlundered before it looks at collecting.
    if (spriteBannerIcon) spriteBannerIcon->setSpriteName(std::to_string(mStateResponse->Banner_icon()));
    if (labelBannerName) labelBannerName->setText(mStateResponse->Banner_name().value_or(""));
    if (spriteBannerIcon) Utils::SetActive(spriteBannerIcon->node().parent(), true);
}

// Returns the city to its unoccupied look, using the last state answer. Without an answer the type
// is 0, and the city cannot be collected.
void ConquerMapItem::RestorationMap() {
    if (spriteBannerIcon) Utils::SetActive(spriteBannerIcon->node().parent(), false);
    mResourceType = mStateResponse ? ResourceTypeOf(*mStateResponse) : 0;
    resourceValue = 0;
    if (mResourceType == 0) {
        setIsCanCollect(false);
        return;
    }
    if (spriteCollectionFlag) {
        // Types start at 1 and icons at 0, so type 7 uses icon 6. A type beyond the list keeps the
        // sprite already set.
        const std::size_t icon = mResourceType - 1u;
        if (icon < manager::Param::SOURCE_ICON.size()) spriteCollectionFlag->setSpriteName(manager::Param::SOURCE_ICON[icon]);
        // The answer is not null here, because without one the type would be 0 and the method
        // would have returned.
        if (platform::Node* holder = spriteCollectionFlag->node().parent())
            holder->setLocalScale(mStateResponse->Output_type() == 0 ? vS_min : vS_max);
        Utils::SetActive(&spriteCollectionFlag->node(), true);
    }
    mIsCanCollect = true;
}

void ConquerMapItem::setCollectResponse(std::shared_ptr<messages::WorldCollectResponse> value) {
    if (!value) return;
    mCollectResponse = std::move(value);
    // Collecting is switched off at once, so another selection does not ask for the same resource
    // again. The answer is stored before this because InitCollectShow reads it.
    setIsCanCollect(false);
    InitCollectShow();
    mResourceType = 0;
}

void ConquerMapItem::InitCollectShow() {
    if (!mCollectResponse) return;
    const auto& r = *mCollectResponse;
    const std::array<std::pair<std::int32_t, std::int32_t>, 5> texts{
        {{2207, r.Food()}, {2201, r.Money()}, {2213, r.Forces()}, {2203, r.Exploit()}, {2206, r.Technique()}}};
    // Taken before the new texts are added. A queue that still holds texts has a timer pending
    // that will show the new ones too; starting again would run two chains side by side. With Food
    // 300 and Money 50 on an empty queue, the food text shows at once and the money text after
    // kAwardInterval.
    const bool idle = awardContents.empty();
    for (const auto& [textId, amount] : texts)
        if (amount > 0)
            awardContents.push_back(
                manager::compositeFormat(com::oru::data::ConstDict::Instance().Get(textId), {std::to_string(amount)}));
    if (idle) showNextAward();
}

// Shows one text on a label of its own and, while more remain, schedules itself again. A timer is
// therefore pending exactly while the queue is not empty, which InitCollectShow relies on.
void ConquerMapItem::showNextAward() {
    if (awardContents.empty()) return;
    const std::string text = awardContents.front();
    awardContents.pop_front();
    platform::Node& award = node().createChild("Label - Award");
    award.setLayer(node().layer());
    auto& label = award.addComponent<platform::ui::Label>();
    if (labelName) label.copyFontFrom(*labelName);
    label.setFontSize(32);
    label.setText(text);
    label.setColor({1, 1, 0, 1});
    label.setEffect(platform::ui::LabelEffect::Shadow);
    label.effectColor = {0, 0, 0, 1};
    label.setDepth(20);
    // Matches the start of the fade, so the label does not flash at full strength before the
    // tween's first update.
    label.setAlpha(0.01f);
    award.setLocalPosition(kAwardFrom);
    auto& move = award.addComponent<platform::tween::TweenPosition>();
    move.from = kAwardFrom;
    move.to = kAwardTo;
    move.duration = 1;
    move.method = static_cast<int>(platform::tween::Method::EaseInOut);
    move.eventReceiver = node().ref();
    // The finish is delivered by method name, so renaming EndAwardTip means changing this text
    // too. Only the move reports: it lasts 1 against 0.3 for the fade, so the fade has ended by
    // then.
    move.callWhenFinished = "EndAwardTip";
    move.play(true);
    auto& fade = award.addComponent<platform::tween::TweenAlpha>();
    fade.from = 0.01f;
    fade.to = 1;
    fade.duration = 0.3f;
    fade.play(true);
    if (!awardContents.empty()) invoke("ShowNextAward", kAwardInterval, [this] { showNextAward(); });
}

void ConquerMapItem::EndAwardTip(platform::Component* tween) {
    if (!tween) return;
    platform::Node& award = tween->node();
    // The label's tweens are stopped and removed first, while the label itself stays in view a
    // little longer.
    for (auto* t : award.getComponents<platform::tween::Tweener>()) {
        t->setEnabled(false);
        t->destroy();
    }
    // A node reference is captured rather than the pointer, because the label may be destroyed
    // before the timer fires; the reference then gives null.
    platform::NodeRef ref = award.ref();
    // The address in the timer name keeps labels that end close together apart.
    invoke("DestroyAward" + std::to_string(reinterpret_cast<std::uintptr_t>(&award)), 0.2, [ref] {
        if (platform::Node* n = ref.get()) n->destroy();
    });
}

void ConquerMapItem::ShowCountryMap(int country) {
    // Kept for OnSelection, which sends it with the country request on the world map.
    mCurCountry = country;
    const bool past = pastStep(guideIdDisableAllCloud());
    if (country >= 1 && country <= 3) {
        if (m_mainTexture) {
            Utils::SetActive(m_mainTexture->node().parent(), true);
            m_mainTexture->setSpriteName(manager::ConstData::CountryFlagSpriteNames[static_cast<std::size_t>(country - 1)]);
            // Without its art the flag names its country.
            const auto names = com::oru::data::ConstDict::Instance().GetArray(kCountryNames);
            // The two lists are indexed differently: names by the id itself, since entry 0 means
            // no country, and sprites by id minus 1. Country 2 takes sprite 1 and name 2. A
            // missing or short list gives an empty caption.
            m_mainTexture->setCaption(names && static_cast<std::size_t>(country) < names->size()
                                          ? (*names)[static_cast<std::size_t>(country)]
                                          : std::string());
        }
        if (m_mainTextureBg) m_mainTextureBg->setColor(CountryFlagColor(country));
        // The flag takes the place of the city's name only after the guide step; before it the
        // name stays as it was.
        if (past) {
            if (labelName) Utils::SetActive(&labelName->node(), false);
            if (spriteNameBackground) Utils::SetActive(&spriteNameBackground->node(), false);
        }
        return;
    }
    // Any id outside 1 to 3 counts as no country: the flag is hidden, and the building and name
    // can come back.
    if (textureBackground) textureBackground->setColor(kNoCountryColor);
    setBuildingShown(conquered() && pastStep(guideIdGetFirstCity()));
    if (m_mainTexture) Utils::SetActive(m_mainTexture->node().parent(), false);
    if (past) {
        if (labelName) Utils::SetActive(&labelName->node(), true);
        if (spriteNameBackground) Utils::SetActive(&spriteNameBackground->node(), true);
    }
}

// Changes only what is shown; mIsCanCollect keeps its value, so a selection can still collect.
void ConquerMapItem::HideCollectonFlag() {
    if (spriteCollectionFlag) Utils::SetActive(&spriteCollectionFlag->node(), false);
    setBuildingShown(false);
}

void ConquerMapItem::OnSelection() {
    SceneManager* sm = SceneManager::Live();
    // The world map is handled first and returns, so lock state, occupation and resources play no
    // part there.
    if (GameCache::IsWorldMap) {
        if (isFighting) {
            RequestFactory::SendActivityRequest(kContestedActivity);
        } else {
            GameCache::tempCountryId = mCurCountry;
            RequestFactory::SendClanRequest(kCountryInfo, mCurCountry, std::nullopt, std::nullopt, 0, 0, 0);
        }
        return;
    }
    if (mIsConquer && mLockState == LockState::Lock) {
        tip(kLockedTip);
        return;
    }
    if (mIsConquer && mLockState == LockState::Current) {
        // The cast gives null when the loaded view is of another kind or nothing was loaded; the
        // map id is then not passed on.
        if (auto* points = sm ? dynamic_cast<manager::targets::INewConquerMapView*>(sm->loadScene(
                                    screens::inMode(screens::kNewConquerMap, GameCache::IsIOSChkMode)))
                              : nullptr)
            points->setMapId(MapId);
        return;
    }
    // A waiting city ignores the selection without a tip, unlike a locked one.
    if (mIsConquer && mLockState == LockState::Wait) return;
    if (mIsConquer) {
        // The order sets the priority: an occupied city leads to a plunder request even if
        // mIsCanCollect is still true from an earlier answer. Next come collecting, the home city
        // and, for the remaining cities, the collection list.
        if (IsPlundered()) {
            const auto* own = PlayerManager::instance().GetProperty(Property::user_id);
            RequestFactory::SendNewPlunderRequest(kPlunderOccupied, data::cache::PropertyAsInt32(own), MapId, std::nullopt);
        } else if (mIsCanCollect && spriteCollectionFlag) {
            RequestFactory::sendWorldCollectRequest(kCollectOne, MapId);
        } else if (MapId == 1) {
            // The home city, behind the loading overlay, which opens its companion screen too.
            if (sm) sm->AddLockScene(screens::kHomeCity, 0);
        } else if (auto* list = sm ? dynamic_cast<manager::targets::IMaterialCollectionView*>(
                                         sm->loadScene(screens::kMaterialCollection))
                                   : nullptr) {
            list->setMapId(MapId);
            list->setCollectionName(labelName ? labelName->text : std::string());
        }
        return;
    }
    // Items outside conquest leave the decision to the scene that owns them, and do nothing when
    // no scene is set.
    if (manager::SceneViewer* owner = Scene()) platform::sendMessage(owner->node(), "OnSelectionMap", MapId);
}

}  // namespace com::varn::map
