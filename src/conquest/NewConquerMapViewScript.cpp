/*
 * Shows a city's dungeon points as a zigzag row and leads from a point into its fight. setMapId
 * fills the header and asks for the points; setResponse rebuilds them, keeps the award entry aside
 * and centres the point the player has reached. A later UpdateDungeonModel refreshes a single
 * point in place. Tapping a point hands the award and the last-point mark to the next screen, or
 * sends a fight request for points of type 1.
 */
#include "conquest/NewConquerMapViewScript.h"

#include <algorithm>

#include "conquest/WorldMapMgr.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UICenter.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::map {

using data::cache::GameCache;
using io::RequestFactory;
using manager::Param;
using manager::SceneManager;
using manager::Utils;

namespace {

// The first two are request types for SendDungeonRequest; kAwardEntry is instead a DungeonType
// value inside the response.
constexpr std::uint8_t kPointMap = 0;
constexpr std::uint8_t kPointFight = 1;
constexpr std::uint8_t kAwardEntry = 3;


// Type 3 is handled before this test as the award entry; other types get no point.
bool shownType(std::uint8_t type) { return type == 0 || type == 1 || type == 4; }

// Open means that it can be fought and is not yet captured, so a captured point that can be fought
// again does not count.
bool open(const messages::DungeonModelResponse& r) { return r.IsCanFight() && !r.IsCapture(); }

}  // namespace

// ---- a point -------------------------------------------------------------------------------

bool DungeonMapItem5::locked() const { return response && !response->IsCanFight() && !response->IsCapture(); }

void DungeonMapItem5::setResponse(std::shared_ptr<messages::DungeonModelResponse> value) {
    response = std::move(value);
    // Redraws from the new response but leaves the position alone, so a refreshed point does not
    // move.
    Init();
}

// Lowers the inner node of points 1, 3, 5 and so on. The shift is relative, so a second call with
// an odd index would lower it again.
void DungeonMapItem5::setIndex(int value) {
    index = value;
    if (value % 2 == 1)
        if (platform::Node* inner = offset.get()) {
            platform::Vec3 at = inner->localPosition();
            at.y -= kOddOffset;
            inner->setLocalPosition(at);
        }
}

void DungeonMapItem5::Init() {
    if (!response) return;
    const bool isLocked = locked();
    if (textureBackground) {
        // The texture path is rebuilt only when the image id changes, as updates often concern
        // just the state.
        if (response->ImageID() != mTextureId) {
            mTextureId = response->ImageID();
            textureBackground->texturePath = "Ui/" + std::to_string(mTextureId);
        }
        // The shader follows the lock state even when the picture stays.
        textureBackground->shader = Param::ShaderNames[isLocked ? 5 : 4];
        // Drawn without its art, a locked point says why it is greyed.
        textureBackground->setCaption(isLocked ? kLockedCaption : "");
    }
    if (labelName) labelName->setText(response->DungeonMapName().value_or(""));
    Utils::SetActive(fightingTag.get(), open(*response));
    Utils::SetActive(captureTag.get(), response->IsCapture());
}

void DungeonMapItem5::OnFunction() {
    if (!response) return;
    if (!response->IsCanFight()) {
        // The reference binds to the temporary string from value_or and keeps it alive to the end
        // of the block, so desc is valid in the call below.
        const std::string& desc = response->StateDesc().value_or("");
        if (SceneManager* sm = SceneManager::Live())
            sm->AddTips(desc.empty() ? com::oru::data::ConstDict::Instance().Get(kCannotFightTip) : desc);
        return;
    }
    const std::uint8_t type = response->DungeonType();
    if (type == 0 || type == 4) {
        GameCache::dungeonMapID = response->DungeonMapID();
        GameCache::CurrentDungeonId = response->DungeonId();
        // Everything needed later is copied to locals here, because removing the scene below may
        // destroy this point and its parent.
        const auto point = response;
        const bool isLast = IsLast;
        NewConquerMapViewScript* parent = ParentViewer.get();
        auto award = parent ? parent->AwardResponse() : nullptr;
        if (SceneManager* sm = SceneManager::Live()) {
            const bool review = GameCache::IsIOSChkMode;
            // The point map goes before the generals screen is loaded, and from here on the code
            // uses the locals, not the members.
            sm->RemoveScene(screens::inMode(screens::kNewConquerMap, review));
            if (auto* generals = dynamic_cast<manager::targets::IDungeonGeneral5View*>(
                    sm->loadScene(screens::inMode(screens::kDungeonGeneral5, review))))
                generals->setPoint(std::move(award), isLast);
        }
        // Sent after the scene change, and also when no scene manager is live. The last argument
        // is false only for type 4.
        RequestFactory::SendDungeonRequest(kPointFight, point->DungeonId(), 0, point->DungeonMapID(), false, 0, type != 4);
    } else if (type == 1) {
        // A type 1 point leaves this screen open and sends only its map id.
        RequestFactory::GetGVE_FightCreateRequest(0, 0, response->DungeonMapID(), 0, 0, false, false);
    }
}

// ---- the screen ----------------------------------------------------------------------------

void NewConquerMapViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    // The time serves as an id for this screen's highlight, which OnBack closes by the same value.
    lightId = Utils::getCurrentTime();
}

void NewConquerMapViewScript::setMapId(std::int32_t value) {
    mapId = value;
    const auto record = WorldMapMgr::Instance().GetStrongholdItem(value);
    // Without a stronghold record nothing is shown and no points are requested, though mapId
    // already has the new value.
    if (!record) return;
    // The map name table covers the first cities; a city beyond it keeps its stronghold's name.
    const auto& names = Param::countyIntroduceName;
    const std::string title = value >= 1 && static_cast<std::size_t>(value) <= names.size()
                                  ? std::string(names[static_cast<std::size_t>(value - 1)])
                                  : record->StrongholdName;
    if (labelTitle) labelTitle->setText(title);
    if (labelPlayerName) labelPlayerName->setText(record->BossName);
    if (spriteBossIcon) {
        spriteBossIcon->texturePath = "Look/" + std::to_string(record->BossIcon);
        spriteBossIcon->shader = Param::ShaderNames[4];
    }
    RequestFactory::SendDungeonRequest(kPointMap, value, 0, 0, false, 0, true);
}

void NewConquerMapViewScript::clearPoints() {
    for (auto& p : dungeonMapItemList)
        if (p) {
            p->node().setActive(false);
            p->node().destroy();
        }
    dungeonMapItemList.clear();
}

std::optional<std::size_t> NewConquerMapViewScript::centreIndex(
    const std::vector<std::shared_ptr<messages::DungeonModelResponse>>& points) {
    // Picks the first open point, or the last captured one if none is open. Short lists and points
    // near the start need no scrolling and give no index.
    const std::size_t n = points.size();
    if (n < kCentreFrom) return std::nullopt;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < n && !at; ++i)
        if (points[i] && open(*points[i])) at = i;
    if (!at)
        for (std::size_t j = n; j-- > 0 && !at;)
            if (points[j] && points[j]->IsCapture()) at = j;
    if (!at || *at < static_cast<std::size_t>(kFirstMoved)) return std::nullopt;
    // Stops one short of the end: in a list of 8 the last point, 7, gives 6. The length check
    // above keeps the unsigned n - 2 from wrapping.
    return std::min(*at, n - 2);
}

void NewConquerMapViewScript::setResponse(std::shared_ptr<messages::DungeonMapResponse> value) {
    if (!value) return;
    response = std::move(value);
    clearPoints();
    // Grows in step with dungeonMapItemList, so an index found in one fits the other even when
    // entries were skipped.
    std::vector<std::shared_ptr<messages::DungeonModelResponse>> shown;
    const auto tmpl = Utils::LoadResource(prefabPoint);
    platform::Node* parent = grid ? &grid->node() : &node();
    if (const auto& list = response->DungeonModelResponseList()) {
        for (const auto& entry : *list) {
            if (!entry) continue;
            if (entry->DungeonType() == kAwardEntry) {
                // Kept for OnFunction to pass on; a response without such an entry leaves the
                // earlier one in place.
                awardResponse = entry;
                continue;
            }
            if (!shownType(entry->DungeonType())) continue;
            auto* point = tmpl ? Utils::getInst<DungeonMapItem5>(tmpl, parent) : nullptr;
            if (!point) continue;
            point->node().setName("Point" + std::to_string(dungeonMapItemList.size()));
            point->ParentViewer = this;
            point->setResponse(entry);
            // Read before the point is added, so the size is its zero-based index.
            point->setIndex(static_cast<int>(dungeonMapItemList.size()));
            dungeonMapItemList.emplace_back(point);
            shown.push_back(entry);
        }
    }
    if (grid) grid->reposition();
    if (!dungeonMapItemList.empty()) dungeonMapItemList.back()->IsLast = true;
    // Odd points are moved down after the grid has placed them, since a later reposition would set
    // the positions anew. This comes on top of the inner shift made by setIndex.
    if (dungeonMapItemList.size() >= 2)
        for (std::size_t i = 1; i < dungeonMapItemList.size(); i += 2) {
            platform::Node& n = dungeonMapItemList[i]->node();
            platform::Vec3 at = n.localPosition();
            at.y -= kZigZag;
            n.setLocalPosition(at);
        }
    // Centring comes last, when the points are at their final positions.
    if (const auto at = centreIndex(shown)) manager::UICenter::Recenter(&dungeonMapItemList[*at]->node(), true, false);
}

void NewConquerMapViewScript::UpdateDungeonModel(std::shared_ptr<messages::DungeonModelResponse> value) {
    if (!value) return;
    platform::Log::debug("DEBUG::::DUNGEON" + value->DungeonMapName().value_or(""));
    for (auto& p : dungeonMapItemList) {
        const auto& old = p ? p->Response() : nullptr;
        // Map id and index must both match; an update for a point that is not listed is dropped.
        if (old && old->DungeonMapID() == value->DungeonMapID() && old->DungeonMapIndex() == value->DungeonMapIndex()) {
            p->setResponse(std::move(value));
            return;
        }
    }
}

void NewConquerMapViewScript::OnInputCity() {
    // The dungeon map of the new dungeon mode is not part of this client: the city's point map is
    // asked for in either mode.
    const std::int32_t city = mapId;
    // The city id was copied above because closing may end this screen before the request is
    // built.
    OnCloseSelf();
    RequestFactory::SendDungeonRequest(kPointMap, city, 0, 0, false, 0, true);
}

void NewConquerMapViewScript::OnCloseDetail() { Utils::SetActive(objCityDetail.get(), false); }

// Fills the panel before showing it, so it does not appear with the previous city's text.
void NewConquerMapViewScript::CheckCityDetail(const std::string& cityName, const std::string& cityDetail) {
    if (labelCityName) labelCityName->setText(cityName);
    if (labelCityDetail) labelCityDetail->setText(cityDetail);
    Utils::SetActive(objCityDetail.get(), true);
}

void NewConquerMapViewScript::OnBack() {
    // Closes the highlight registered under this screen's id before the base class leaves the
    // screen.
    SceneManager::closeHightLight(static_cast<int>(lightId));
    SceneViewer::OnBack();
}

}  // namespace com::varn::map
