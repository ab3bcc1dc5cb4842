#pragma once
// The points of one conquest city (screens::kNewConquerMap, its review variant in review mode):
// the city's title and boss from the stronghold table, and the city's point map from the server
// laid out as a zig-zag row centred on the first point still to be fought. A point opens the
// enemy generals of its battle, creates a group battle, or says why it cannot be fought.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/core/Component.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class DungeonMapResponse;
class DungeonModelResponse;
}  // namespace com::varn::messages

namespace com::varn::map {

class NewConquerMapViewScript;

// One point of the row.
class DungeonMapItem5 : public platform::Component {
    TK_MESSAGES(DungeonMapItem5, platform::Component) { t.on("OnFunction", &DungeonMapItem5::OnFunction); }

public:
    static constexpr const char* kLockedCaption = "未开启";
    static constexpr std::int32_t kNoPicture = 2147483647;
    static constexpr float kOddOffset = 15;
    static constexpr std::int32_t kCannotFightTip = 50015;

    // Template fields.
    platform::ComponentRef<platform::ui::Texture> textureBackground;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::NodeRef fightingTag;
    platform::NodeRef captureTag;
    platform::NodeRef offset;

    platform::ComponentRef<NewConquerMapViewScript> ParentViewer;
    bool IsLast = false;

    const std::shared_ptr<messages::DungeonModelResponse>& Response() const { return response; }
    // Stores the record and redraws the point.
    void setResponse(std::shared_ptr<messages::DungeonModelResponse> value);
    int Index() const { return index; }
    // An odd index moves the inner node 15 units down.
    void setIndex(int value);
    std::int32_t textureId() const { return mTextureId; }
    bool locked() const;
    void OnFunction();

private:
    void Init();

    std::shared_ptr<messages::DungeonModelResponse> response;
    std::int32_t mTextureId = kNoPicture;
    int index = 0;
};

class NewConquerMapViewScript : public manager::SceneViewer, public manager::targets::INewConquerMapView {
    TK_MESSAGES(NewConquerMapViewScript, manager::SceneViewer) {
        t.on("OnInputCity", &NewConquerMapViewScript::OnInputCity);
        t.on("OnCloseDetail", &NewConquerMapViewScript::OnCloseDetail);
    }

public:
    static constexpr float kZigZag = 60;
    static constexpr std::size_t kCentreFrom = 4;
    static constexpr int kFirstMoved = 3;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelPlayerName;
    platform::ComponentRef<platform::ui::Texture> spriteBossIcon;
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string prefabPoint = "Prefabs/conquest/ConquerPoint";
    platform::NodeRef objCityDetail;
    platform::ComponentRef<platform::ui::Label> labelCityName;
    platform::ComponentRef<platform::ui::Label> labelCityDetail;

    std::int32_t MapId() const { return mapId; }
    void setMapId(std::int32_t value) override;
    void setResponse(std::shared_ptr<messages::DungeonMapResponse> value) override;
    void UpdateDungeonModel(std::shared_ptr<messages::DungeonModelResponse> value) override;
    const std::shared_ptr<messages::DungeonModelResponse>& AwardResponse() const { return awardResponse; }
    const std::vector<platform::ComponentRef<DungeonMapItem5>>& Points() const { return dungeonMapItemList; }
    std::int64_t buttonLightId() const { return lightId; }
    void OnInputCity();
    void OnCloseDetail();
    void CheckCityDetail(const std::string& cityName, const std::string& cityDetail);
    void OnBack() override;
    // The index the row is centred on; none when it stays where the grid put it.
    static std::optional<std::size_t> centreIndex(const std::vector<std::shared_ptr<messages::DungeonModelResponse>>& points);

protected:
    void _OnAwake() override;

private:
    void clearPoints();

    std::vector<platform::ComponentRef<DungeonMapItem5>> dungeonMapItemList;
    std::int32_t mapId = 0;
    std::int64_t lightId = 0;
    std::shared_ptr<messages::DungeonModelResponse> awardResponse;
    std::shared_ptr<messages::DungeonMapResponse> response;
};

}  // namespace com::varn::map
