// The scene manager's tutorial side: step screens, highlights and the advance notice.

#include <string>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/TellInAdvanceManger.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/GuideTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::manager {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using guide::GuideItem;

namespace {

// The step kinds that have a screen of their own or act without one.
constexpr std::uint8_t kMovieStep = 9;
constexpr std::uint8_t kReportStep = 10;
constexpr std::uint8_t kSixSecStep = 20;
constexpr std::uint8_t kSilentStep1 = 21;
constexpr std::uint8_t kSilentStep2 = 22;
constexpr std::uint8_t kMoneyStep = 25;
constexpr std::uint8_t kBoxStep = 26;
constexpr std::uint8_t kCityStep = 27;
constexpr std::uint8_t kIconStep = 30;
// The guide operation report of a type-10 step.
constexpr std::uint8_t kReportType = 2;
constexpr std::int32_t kReportKey = 200;

// Loads a step's screen and hands it the step. A load that yields null and a viewer that does not
// implement View both leave the cast null, so both give false and the step is not delivered.
template <class View>
bool giveStep(SceneManager& sm, int sceneId, const std::shared_ptr<GuideItem>& item) {
    auto* view = dynamic_cast<View*>(sm.loadScene(sceneId));
    if (!view) return false;
    view->setGuideItem(item);
    return true;
}

// The steps both forms handle alike; false when the kind is not one of them.
bool commonStep(SceneManager& sm, const std::shared_ptr<GuideItem>& item) {
    switch (item->Type) {
        case kReportStep:
            sm.RemoveScene(screens::kGuideClose);
            com::varn::io::RequestFactory::SendOprationRequest(kReportType, 0, kReportKey);
            return true;
        case kSilentStep1:
        case kSilentStep2:
            // Returning true without doing anything keeps these kinds out of the default branch of
            // both activeGuideView forms, which would open the general guide scene.
            return true;
        case kMoneyStep:
            // The result is dropped here and in the cases below: the kind counts as handled even
            // when its screen did not take the step, so the general guide scene does not open
            // instead.
            giveStep<targets::IGuideMoneyView>(sm, screens::kGuideMoney, item);
            return true;
        case kBoxStep:
            giveStep<targets::IGuideBoxView>(sm, screens::kGuideBox, item);
            return true;
        case kCityStep:
            giveStep<targets::IGuideCityView>(sm, screens::kGuideCity, item);
            return true;
        case kIconStep:
            giveStep<targets::IGuideIconView>(sm, screens::kGuideIcon, item);
            return true;
        default:
            return false;
    }
}

// The highlight templates by kind; 0 for a kind that has none.
int hightLightTemplate(int type) {
    switch (type) {
        case 0:
        case 1:
            return 7002;
        case 2:
            return 7003;
        case 3:
            return 7117;
        default:
            return 0;
    }
}

}  // namespace

// The short form opens nothing for a movie step; the longer overload loads the movie screen for
// it. A null item is refused first because commonStep reads its Type unchecked.
void SceneManager::activeGuideView(const std::shared_ptr<GuideItem>& item, platform::Node* eventReceiver) {
    if (!item) return;
    if (commonStep(*this, item)) return;
    switch (item->Type) {
        case kMovieStep:
            return;
        case kSixSecStep:
            if (giveStep<targets::ISixSecView>(*this, screens::kSixSec, item)) {
                // Both older screens go only once the new one has the step, so a failed load
                // leaves them standing.
                RemoveScene(screens::kLogin);
                RemoveScene(screens::kCreatePlayer);
            }
            return;
        default:
            if (auto* view = loadScene<targets::IGuideSceneView>(screens::kGuideScene)) {
                view->setOnBackEventReceiver(eventReceiver);
                view->setGuideItem(item);
            }
    }
}

void SceneManager::activeGuideView(const std::shared_ptr<GuideItem>& item, platform::Node* eventReceiver,
                                   const std::string& functionName, bool isOut) {
    if (!item) return;
    if (commonStep(*this, item)) return;
    switch (item->Type) {
        case kMovieStep:
            giveStep<targets::IGuideMovieView>(*this, screens::kGuideMovie, item);
            return;
        case kSixSecStep:
            if (giveStep<targets::ISixSecView>(*this, screens::kSixSec, item)) RemoveScene(screens::kCreatePlayer);
            return;
        default:
            if (auto* view = loadScene<targets::IGuideSceneView>(screens::kGuideScene)) {
                // A null receiver or an empty function name is not passed on, unlike isOut, which
                // is set on each call. The step goes in last, after the settings that belong to
                // it.
                if (eventReceiver) view->setOnBackEventReceiver(eventReceiver);
                if (!functionName.empty()) view->setFunctionName(functionName);
                view->setIsOut(isOut);
                view->setGuideItem(item);
            }
    }
}

void SceneManager::handleGuide(std::int32_t guideId) {
    // The id is stored before the refresh because getTellInAdvanceItem compares it with each row's
    // Guide value.
    GameCache::lastestGuideId = guideId;
    UpdateTellInAdvance();
}

void SceneManager::createHighLight(int hightLightId, platform::Node* t, int hightLightType, int hightLightBoundsType,
                                   float duration) {
    // The map is made on the first request. An id already in it is ignored, whatever its target or
    // type, until one of the closeHightLight forms erases it.
    if (!m_hightLights)
        m_hightLights.emplace();
    else if (m_hightLights->contains(hightLightId))
        return;
    const int templateId = hightLightTemplate(hightLightType);
    if (templateId == 0 || !t) return;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(templateId);
    platform::Node* copy = Utils::getInst(tmpl, t);
    auto* ahl = copy ? copy->getComponent<guide::AbstractHightLight>() : nullptr;
    if (!ahl) {
        if (copy) copy->destroy();
        platform::Log::warning("SceneManager:::createHighLight:::no highlight template " + std::to_string(templateId));
        return;
    }
    // The id is passed along because setId runs only further down. A duration of zero or less
    // skips the call, so no timed close is asked for.
    if (duration > 0) ahl->close(duration, hightLightId, &node());
    ahl->create(t, hightLightBoundsType);
    // The id must equal the map key: the closeHightLight form that takes a highlight erases by
    // Id(), and a different value would leave the entry behind and block the id for later calls.
    ahl->setId(hightLightId);
    copy->setName(copy->name() + std::to_string(hightLightId));
    (*m_hightLights)[hightLightId] = platform::ComponentRef<guide::AbstractHightLight>(ahl);
}

void SceneManager::closeHightLight(int hightLightId) {
    if (!instance || !instance->m_hightLights) return;
    auto& lights = *instance->m_hightLights;
    auto it = lights.find(hightLightId);
    if (it == lights.end()) return;
    if (guide::AbstractHightLight* ahl = it->second.get()) ahl->node().destroy();
    lights.erase(it);
}

// Only forgets the highlight; its node is not destroyed here, unlike in the form by id. Dropping
// an empty map returns to the state before the first createHighLight.
void SceneManager::closeHightLight(guide::AbstractHightLight* ahl) {
    if (!ahl || !m_hightLights) return;
    m_hightLights->erase(ahl->Id());
    if (m_hightLights->empty()) m_hightLights.reset();
}

std::shared_ptr<com::oru::data::TellInAdvanceItem> SceneManager::getTellInAdvanceItem() {
    const std::int32_t level = PlayerManager::instance().PlayerLevel();
    const std::int32_t dungeon = PlayerManager::instance().DungeonGeneralId();
    const std::int32_t guideId = GameCache::lastestGuideId;
    const auto& rows = com::oru::manager::TellInAdvanceManger::Instance()._List();
    if (!rows || rows->empty() || dungeon <= 0 || guideId <= 0 || level <= 0) return nullptr;
    const auto& last = rows->back();
    // The last row's LastLevel ends the notices altogether: with 50 there, a player at level 49
    // may still get a row and one at level 50 gets none.
    if (!last || level >= last->LastLevel()) return nullptr;
    // Walking from the end makes the last matching row win. With rows asking for levels 10 and 20
    // and the other conditions met, level 25 gets the second row and level 15 the first.
    for (auto it = rows->rbegin(); it != rows->rend(); ++it) {
        const auto& row = *it;
        if (row && level >= row->Level() && dungeon >= row->Dungeon() && guideId >= row->Guide()) return row;
    }
    return nullptr;
}

void SceneManager::UpdateTellInAdvance() {
    auto row = getTellInAdvanceItem();
    SceneViewer* conquer = getSceneViewer(ConquerSceneId());
    targets::ITellInAdvanceView* banner =
        conquer ? conquer->node().getComponentInChildren<targets::ITellInAdvanceView>(true) : nullptr;
    // Leaving before the cached id changes means a row that found no banner can still be delivered
    // by a later call.
    if (!banner) return;
    if (!row) {
        banner->HideSlef();
        return;
    }
    if (row->ItemID() == GameCache::CacheTellInAdvanceId) return;
    GameCache::CacheTellInAdvanceId = row->ItemID();
    banner->Response(row);
}

}  // namespace com::varn::manager
