/*
 * Declares the list screen, its rows and the result screen, which work together through messages
 * and server responses. The list creates the rows and hands each its map id, its parent and a
 * shared response; a row then sends its own collect request. The result screen keeps its own
 * response, from which it plays the stages and takes the ids for collecting again. The TK_MESSAGES
 * tables link message names to methods, so a method listed there can be called without a visible
 * C++ caller.
 */
#pragma once
// A conquered city's specialties (screens::kMaterialCollection): one row per material, collected
// with tokens; the material a production task asked for is highlighted. A collection's result
// (screens::kMaterialDetailViewScript) plays in stages, and can be collected again once or up to
// ten times in a row.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
// Declarations are enough here, since the classes below hold the messages only by shared pointer.
class MapItemsListResponse;
class MapItemsResponse;
class PlayerMapItemsResponse;
}  // namespace com::varn::messages
namespace platform::tween {
class TweenAlpha;
class TweenScale;
}  // namespace platform::tween

namespace com::varn::map {

// Declared ahead because a row refers back to its list.
class MaterialCollectionViewScript;

// One material of the list.
class MaterialCollectionItemScript : public platform::Component {
    TK_MESSAGES(MaterialCollectionItemScript, platform::Component) {
        // The row's checkbox sends its events to the row's node, and this entry is where they
        // arrive.
        t.on("OnSend", &MaterialCollectionItemScript::OnSend);
    }

public:
    static constexpr std::int32_t kNoTokenTip = 50016;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelInfo;
    // The node the list passes to createHighLight when this row holds the material a task asked
    // for.
    platform::NodeRef hightLightRoot;

    platform::ComponentRef<MaterialCollectionViewScript> MParnt;
    // Set by the list before the row can send; the collect request needs it next to the item id.
    std::int32_t mapId = 0;

    const std::shared_ptr<messages::MapItemsResponse>& Response() const { return response; }
    // Shows the icon and the name, coloured by trait, and keeps the response for OnSend.
    void setResponse(std::shared_ptr<messages::MapItemsResponse> value);
    void OnSend();

private:
    std::shared_ptr<messages::MapItemsResponse> response;
};

class MaterialCollectionViewScript : public manager::SceneViewer, public manager::targets::IMaterialCollectionView {
    TK_MESSAGES(MaterialCollectionViewScript, manager::SceneViewer) {
        t.on("GoToDungeon", &MaterialCollectionViewScript::GoToDungeon);
        t.on("OnBuyToken", &MaterialCollectionViewScript::OnBuyToken);
        t.on("OnLockFunction", &MaterialCollectionViewScript::OnLockFunction);
    }

public:
    // Appended to the city name in the title, whether that comes from the id or from
    // setCollectionName.
    static constexpr const char* kTitleSuffix = "特产";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelCollectionInfo;
    // The default row template; a template field of the same name can replace it.
    std::string prefabRow = "Prefabs/conquest/MaterialRow";
    platform::ComponentRef<platform::ui::Grid> table;
    platform::ComponentRef<platform::ui::Texture> textCG;

    std::int32_t MapId() const { return mapId; }
    // Also requests the list, so calling it again reloads the screen's data.
    void setMapId(std::int32_t value) override;
    void setCollectionName(const std::string& name) override;
    void setResponse(std::shared_ptr<messages::MapItemsListResponse> value) override;
    std::int32_t ItemId() const { return itemId; }
    const std::vector<platform::ComponentRef<MaterialCollectionItemScript>>& Rows() const { return rows; }
    void GoToDungeon();
    void OnBuyToken();
    void OnLockFunction();

private:
    std::shared_ptr<messages::MapItemsListResponse> response;
    // Holds the rows of the current list only; a new response destroys the old ones and starts
    // over.
    std::vector<platform::ComponentRef<MaterialCollectionItemScript>> rows;
    std::int32_t mapId = 0;
    // The material to highlight, kept after the task's cached request has been used up.
    std::int32_t itemId = 0;
};

class MaterialDetailViewScript : public manager::SceneViewer,
                                 public manager::targets::IMaterialDetailViewScript,
                                 public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(MaterialDetailViewScript, manager::SceneViewer) {
        t.on("OnArrow", &MaterialDetailViewScript::OnArrow);
        t.on("OnResetMaterial", &MaterialDetailViewScript::OnResetMaterial);
    }

public:
    // The key value that asks for as many repeats as the tokens allow, up to kMaxRepeats; other
    // values ask for one.
    static constexpr int kTenTimesKey = 2;
    static constexpr std::int32_t kMaxRepeats = 10;
    // The pause before each request, the first included, so ten repeats take 4 s to send.
    static constexpr double kRepeatSeconds = 0.4;
    static constexpr double kUnlockSeconds = 2;
    static constexpr double kFirstUpdate = 0.05;
    // Shown on the button at 0 tokens, with the same text id as the row's kNoTokenTip.
    static constexpr std::int32_t kNoTokenText = 50016;
    static constexpr std::int32_t kAgainText = 10301;

    // Template fields.
    std::vector<platform::ComponentRef<platform::tween::TweenAlpha>> objArrow;
    // The stage number is the index here, in labelTips and in textures; shorter vectors simply
    // leave a stage without that part.
    std::vector<platform::ComponentRef<platform::ui::Texture>> spriteAnimation;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelTips;
    platform::ComponentRef<platform::tween::TweenScale> tEndTips;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelToken;
    platform::ComponentRef<manager::UIButtonEventScript> buttonMaterial;
    // Three texts in order: the item's name, its resources and the gold, shown in stages 1, 2 and
    // 3.
    std::vector<platform::ComponentRef<platform::ui::Label>> aniItemInfo;
    std::vector<std::string> textures;
    float updateTime = 0.25f;
    float waitTime = 0.5f;

    void setResponse(std::shared_ptr<messages::PlayerMapItemsResponse> value) override;
    const std::shared_ptr<messages::PlayerMapItemsResponse>& Response() const { return response; }
    int stage() const { return index_; }
    // True while a repeat may be sent: lockSend reads the other way round from its name, and false
    // is the locked state.
    bool canSend() const { return lockSend; }
    void OnArrow();
    void OnResetMaterial(int keyEvent);
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;
    void OnBack() override;

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void UpdateAnimation();
    void startUpdates();
    void stopUpdates();
    void OnEndMaterial();
    void endLater();
    void OnInit();
    void showStage(int stage, bool shown);
    void showArrow(int i);
    void sendNext(std::int32_t left);
    bool hasResources() const;
    bool hasGold() const;
    void stopListening();

    std::shared_ptr<messages::PlayerMapItemsResponse> response;
    bool lockSend = true;
    // The last reported count, compared with the next one to notice a rise from 0. Starting at 0
    // lets the first positive report enable the button.
    std::int32_t token = 0;
    // The current stage, raised by OnArrow and set back by OnInit.
    int index_ = 0;
    // Update calls already spent on the current stage's picture.
    int frame = 0;
    // Set once the resources of this run have been shown.
    bool isShanZei = false;
    bool listening = false;
};

}  // namespace com::varn::map
