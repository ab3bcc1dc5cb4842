/*
 * Ties the parts of the war map and the game's other screens to one viewer. Strongholds, ways and
 * menus call back through WarMapHost, other screens use the two target interfaces, and messages
 * arrive by the names bound in the table below. Records are held as shared pointers beside the
 * live components they describe; a stronghold is known by its server id in a record and by its
 * index on the map. Pushed events take their own path: addResponse() accepts them, sortResponse()
 * hands them over in time order and applyBatch() works through the batch.
 */
#pragma once
// Screen screens::kWarMap: the live map of one country war. Its strongholds, ways, player
// markers, routes and HUD are built from a full map response and then kept current by single
// responses and by the pushed war events, which it collects and applies in batches sorted by
// their time. The player walks routes of strongholds hop by hop, builds up strongholds, and
// follows the battles and the end of the war.

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "country/war/MapMiniPathManager.h"
#include "country/war/WarMapHost.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "platform/core/Handle.h"
#include "platform/core/Seam.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace com::varn::io {
class QueueCache;
}
namespace com::varn::messages {
class ClanFightPlayerMoveResponse;
class ClanfightPlayerToWayResponse;
class UIHintResponse;
}  // namespace com::varn::messages

namespace com::varn::country::war {

class CountryFightMapPlayer;
class CountryFightMapPlayerOffice;
class CountryFightPath;
class CountryFightStronghold;
class CountryStrongholdMenu;

// The WarMapHost base is what CountryFightPath, CountryFightStronghold and CountryStrongholdMenu
// hold as MParnt, so they can be built and driven without knowing this class. Changing one of
// those overrides changes what the parts see when they ask for routes, the menu or the player's
// position.
class CountryFightMapViewer : public com::varn::manager::SceneViewer,
                              public com::varn::manager::targets::ICountryFightMapViewer,
                              public com::varn::manager::targets::ICountryFightMapWar,
                              public WarMapHost {
    // Handlers are found by these strings, not by the method names. Renaming a method is harmless
    // as long as its string stays, but a changed string must also be changed wherever the message
    // is sent or scheduled.
    TK_MESSAGES(CountryFightMapViewer, com::varn::manager::SceneViewer) {
        t.on("OnConfirmBack", &CountryFightMapViewer::OnConfirmBack);
        t.on("OnCancelBack", &CountryFightMapViewer::OnCancelBack);
        t.on("AcceptResetCountryFight", &CountryFightMapViewer::AcceptResetCountryFight);
        t.on("DelMenu", &CountryFightMapViewer::DelMenu);
        t.on("InitViewMove", &CountryFightMapViewer::InitViewMove);
        t.on("UnLockMove", &CountryFightMapViewer::UnLockMove);
        t.on("SendClan2", &CountryFightMapViewer::SendClan2);
        t.on("TipPan", &CountryFightMapViewer::TipPan);
        t.on("MoveSelfPoint", &CountryFightMapViewer::MoveSelfPoint);
        t.on("UpgradeStep", &CountryFightMapViewer::UpgradeStep);
        t.on("HideCountryTip", &CountryFightMapViewer::HideCountryTip);
        t.on("EndFall", &CountryFightMapViewer::EndFall);
    }

    static constexpr int kMusic = 14;
    static constexpr std::int16_t kWarEvents = 228;
    static constexpr int kPointTip = 72034;
    static constexpr int kOwnHead = 72010;
    static constexpr int kOwnLeaderHead = 72012;
    static constexpr int kCityAttack = 72046;
    static constexpr int kTipCountry = 41005;
    static constexpr int kTipCountry2 = 41006;
    static constexpr int kTipCountry3 = 41007;
    static constexpr const char* kLinePath = "Prefabs/component/countryFight/pathlines/line";
    static constexpr const char* kLeaveText = "是否退出势力战";
    static constexpr const char* kResetText = "修复按钮用于卡死、位置错乱，你要修复吗？";
    static constexpr const char* kWatchingTip = "现在是观战模式!";
    static constexpr const char* kNoRouteTip = "不能到达!";
    static constexpr float kTipDelay = 2.0f;
    static constexpr float kSelfPanDelay = 3.0f;
    static constexpr float kArrivalDelay = 0.4f;
    static constexpr float kUpgradeStep = 0.01f;
    static constexpr float kUpgradeFall = 0.0025f;
    static constexpr float kCountryTipTime = 2.1f;
    static constexpr float kFallEffectTime = 3.0f;
    static constexpr float kFallAwardDelay = 2.0f;
    // Bracketed hex codes are label markup and colour the text that follows them.
    // CountryFightStronghold::SetPointPlayerNum puts a prefix of this form before a head count:
    // "[00f0ff]" and 12 give "[00f0ff]12".
    static constexpr std::array<const char*, 3> countryColor{"[00f0ff]", "[00ff1e]", "[fa3333]"};
    // Marker colours by country id - 1.
    static const std::array<platform::Color, 3> countryMarkerColor;

    // Pushed events: 1 while the map is open and takes them (read on the network side), and
    // the response id the network side saw arrive for the map.
    static inline std::atomic<std::uint8_t> inView{0};
    // Static, so the value belongs to the process and outlives a single map screen. It and inView
    // are separate atomics: each read is whole, but reading one after the other does not give a
    // matched pair.
    static inline std::atomic<std::uint8_t> getResponseType{0};
    // The response queue the map pulls its events from; empty: the process-wide one.
    static inline platform::Seam<com::varn::io::QueueCache> responseQueue{"CountryFightMapViewer.responseQueue"};

    // Template fields.
    platform::ComponentRef<platform::ui::ScrollView> draggablePanel;
    int maxW = 2560, maxH = 1600;
    platform::NodeRef fightMainNode;
    platform::NodeRef transStronghold;
    platform::NodeRef objPathFightEffect, objPointFightEffect;
    platform::NodeRef viewTipTrans;
    // InitViewMove() and UnLockMove() both set it to true, so either message is enough to release
    // the view. The parts read it through viewMoveInit().
    bool viewMoveInitFlag = true;
    platform::NodeRef boxButton;
    platform::NodeRef transLine;
    platform::NodeRef tranCountryTip;
    platform::ComponentRef<platform::ui::Label> UILable_kill_Item_Num;
    int frameMax = 5;
    platform::NodeRef PathManager;
    platform::NodeRef player;
    // Cloned under a stronghold when it is pressed. With an empty reference menuTemplate() gives
    // null and the press ends without a menu.
    platform::NodeRef prfabMenu;
    platform::NodeRef upgradeParnt;
    platform::ComponentRef<platform::ui::Slider> sliderUpgrade;

    // The map.
    void setMapResponse(std::shared_ptr<messages::ClanFightMapResponse> value) override;
    com::varn::manager::targets::ICountryFightMapViewerFightMain* FightMain() override;
    // Ids and indices are different numbers and must not be mixed: an id comes from a record's
    // Id(), an index is a stronghold's strongholdIndex. CreatePathLine() takes an index,
    // GetMoveDir() takes ids, and StartPointUpgrade() takes one of each.
    int GetPointIndex(std::int32_t pointId) const;
    // The order of the pair is the direction of travel. CountryFightPath asks for (A, B) for one
    // set of travellers and (B, A) for the other, and leaves them without markers when the result
    // is empty.
    std::optional<PathData> FihtPath(std::int16_t pointIdA, std::int16_t pointIdB) const override;
    CountryFightStronghold* GetStronghold(int index) const override;
    bool IsHelp() const override;
    bool GetCuntryWin(std::int32_t winCountryId) const override;
    std::shared_ptr<messages::ClanFightPointResponse> PlayerSelfPoint() const override;
    // Two overrides that differ only in const, because the bases declare the question both ways.
    // Both forward to currentStrongholdId(), so the answer is changed in one place.
    std::int16_t CurrentPlayerStrongholdId() override { return currentStrongholdId(); }
    std::int16_t CurrentPlayerStrongholdId() const override { return currentStrongholdId(); }
    bool InResurrectionPoints() const override;
    // The battle, census and ranking screens' questions: whether a main city's fall is playing
    // (the end awards wait for it then), and the price of a revive for gold.
    bool CityFallPlaying() override { return m_falling; }
    std::int32_t RevivePrice() override;
    // Returns a copy of the pair, so a caller that keeps it does not follow later changes.
    std::array<std::int32_t, 2> CountryFight() const override { return m_countryFight; }
    // The stronghold menu compares this with 1 and 2: camp 1 gets the function button on the
    // attacking outposts and city, camp 2 on the defending ones. Another value shows that button
    // nowhere.
    int SelfPlayerCamp() const override { return m_selfPlayerCamp; }
    void MovePoint(int index);
    void MoveSelfPoint();
    void ResetCountryFight() override;
    void AcceptResetCountryFight();
    void OnConfirmBack();
    // Cancelling changes nothing, but the name stays bound so that the message has a receiver.
    void OnCancelBack() {}
    void InitViewMove() { viewMoveInitFlag = true; }
    void UnLockMove() { viewMoveInitFlag = true; }
    // The vector is the viewer's own and the pointers in it carry no ownership. Callers must not
    // delete through them or keep them beyond the strongholds' life.
    const std::vector<CountryFightStronghold*>& strongholds() const { return m_strongholds; }
    const std::vector<CountryFightPath*>& pathManager() const { return m_paths; }
    CountryFightMapPlayer* marker(std::int32_t uid) const;
    const MapMiniPathManager* routes() const { return m_miniPath.get(); }
    int viewIndex() const { return m_viewIndex; }
    CountryFightMapPlayerOffice* objSelfTip() const;
    const std::vector<platform::NodeRef>& pathLines() const { return m_pathLines; }
    const std::vector<MapPoint*>& routePoints() const { return m_points; }

    // Single responses.
    void setPointResponse(std::shared_ptr<messages::ClanFightPointResponse> value) override;
    void setWaytResponse(std::shared_ptr<messages::ClanFightWaytResponse> value) override;
    void setPlayerSelfResponse(std::shared_ptr<messages::ClanFightPlayerSelfResponse> value) override;
    const std::shared_ptr<messages::ClanFightPlayerSelfResponse>& PlayerSelfResponse() const { return m_playerSelfResponse; }
    void setPointPlayerNum(std::shared_ptr<messages::ClanFightPointPeopleListResponse> value) override;
    int CurrentPlayerStrongholdIndex() const override { return m_currentIndex; }
    void setCurrentPlayerStrongholdIndex(int value);
    // Only stores the record: nothing is redrawn and PlayerSelfResponse() keeps returning the
    // previous one. A null value empties the slot.
    void setTempSelfResponse(std::shared_ptr<messages::ClanFightPlayerSelfResponse> value) override {
        m_tempSelfResponse = std::move(value);
    }

    // Pushed events.
    void addResponse(std::shared_ptr<messages::ClanFightResponse> value) override;
    std::size_t pendingEvents() const;
    void UpdateCountryFightData(const messages::ClanFightResponse& r);
    // The batch's order: -1, 0 or 1 as a's time_diff is below, equal to or above b's.
    static int SortByTime(const messages::ClanFightResponse& a, const messages::ClanFightResponse& b);

    // Moves and route orders.
    CountryFightMapPlayer* PlayerMove(const messages::ClanFightPlayerMoveResponse& m);
    // A way calls this for each traveller it has to place. For a player going from A to B,
    // pathData is the clip for (A, B), targetPoint is B, moveDir is the facing for that direction
    // and fightPath is the calling way. The way accepts a null result and skips that player.
    CountryFightMapPlayer* CreateMapPlayer(const std::shared_ptr<messages::ClanFightPlayerResponse>& player,
                                           const std::optional<PathData>& pathData, std::int16_t targetPoint,
                                           std::int16_t wayTime, bool isSelf, int moveDir, CountryFightPath* fightPath) override;
    // Shows a marker object and starts its walking clip: time travelled of maxTime seconds.
    CountryFightMapPlayer* SetPlayerMove(float time, float maxTime, int moveDir, int pathId, platform::Node& newPlayer);
    // Takes the points in walking order, as FihtPath() does; a caller has to pass the same order
    // to both or the marker faces against its route.
    int GetMoveDir(std::int16_t pointA, std::int16_t pointB) const override;
    void setFightPlayerToWayResponse(const messages::ClanfightPlayerToWayResponse& w);
    // A stronghold calls this as the last step of a press, after its menu has been handed over
    // with setStrongholdMenu().
    void CreatePathLine(int strongholdIndex) override;
    // Receives key 4 from the menu, which handles its other keys itself. The menu is still alive
    // during this call and is closed by DelMenu2() right after it.
    void OnInspire(int keyEvent, CountryStrongholdMenu& menu) override;
    // Used when the menu closes after keys 1 to 3, after an unknown key, on back, and before
    // another stronghold's menu opens. DelMenu2() is the variant for key 4, so the two paths can
    // be changed apart.
    void DelMenu() override;
    void DelMenu2() override;
    void StartMove(int currentPointIndex) override;
    void SendClan2();

    // Battles, building, tips and the end of the war.
    void setPointInsideResponse(std::shared_ptr<messages::ClanfightPointInsideResponse> value) override;
    void setFightDateResponse(std::shared_ptr<messages::ClanFightSimpleFightDataResponse> value) override;
    void setSendPointFight_Id(std::int32_t value) override { m_sendPointFightId = value; }
    std::int32_t SendPointFight_Id() const { return m_sendPointFightId; }
    std::size_t heldFights() const { return m_tempFightData.size(); }
    // The menu passes the id from its record and the index it was given on opening. Both have to
    // name the same stronghold.
    void StartPointUpgrade(std::int16_t upgradePointId, int countryStrongholdIndex) override;
    void UpgradeStep();
    bool upgrading() const { return m_isHasUpdata; }
    void AddViewHitTips() override;
    void AddViewTip(int templateId, platform::Node* parent, const messages::UIHintResponse& hint) override;
    void HideCountryTip();
    // Not the index overload above: a stronghold calls this with itself when its HP reaches 0, and
    // guards the call so that repeated zero readings do not start it again.
    void MovePoint(CountryFightStronghold& cPoint) override;
    void EndFall();
    // True for the value 1 alone; the initial 0 and other values read as false.
    bool EndPointState() override { return m_endPointState == 1; }
    void setTempAwardResponse(std::shared_ptr<messages::ClanFightEndAwardResponse> value) override;
    const std::shared_ptr<messages::ClanFightEndAwardResponse>& TempAwardResponse() const { return m_tempAward; }

    // What the parts ask of the map.
    bool viewMoveInit() const override { return viewMoveInitFlag; }
    // Null until a full map response has been stored, so callers test it first. Strongholds read
    // Re_type() from it and answer a press with the watching tip when that is 1.
    const std::shared_ptr<messages::ClanFightMapResponse>& warRecord() const override { return m_mapResponse; }
    // Tells whether BodyMaterialNum() has a record behind it. The stronghold asks this first and
    // otherwise leaves the new menu's own material count in place.
    bool hasPlayerSelfResponse() const override { return m_playerSelfResponse != nullptr; }
    int BodyMaterialNum() const override { return m_bodyMaterialNum; }
    platform::Node* menuTemplate() const override { return prfabMenu.get(); }
    // Non-null means a menu is open. A press on a stronghold checks this and closes the old menu
    // before cloning a new one, which keeps it to one menu at a time.
    CountryStrongholdMenu* StrongholdMenu() const override;
    void setStrongholdMenu(CountryStrongholdMenu* menu) override;
    void showBoxButton() override;
    platform::Vec3 pathPoint(int pathId, float fraction) const override;
    platform::Node* pathFightEffectTemplate() const override { return objPathFightEffect.get(); }
    void TipPan();

    void OnBack() override;
    void OnForceground(bool topViewerIsfullScreen) override;

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _OnDestroy() override;
    void update() override;

private:
    std::int16_t currentStrongholdId() const;
    void countHeld();
    void buildRouteGraph();
    void removeLines();
    void drawLines();
    void SendClan();
    void StartMove2(int index);
    void closeWarScreens();
    void openCensus(const std::shared_ptr<messages::ClanFightEndAwardResponse>& award);
    // The default for done is an empty function, and calling an empty std::function throws, so it
    // has to be tested before use.
    void springTo(platform::Vec3 offset, float strength, std::function<void()> done = {});
    void setDragging(bool on);
    std::pair<std::int32_t, std::int32_t> ownSideResources() const;
    void clearMarkers(bool destroy);
    bool isOwnAttacking() const;
    // Hands the pending events over into the batch, in time order.
    void sortResponse();
    void applyBatch();

    std::shared_ptr<messages::ClanFightMapResponse> m_mapResponse;
    std::vector<CountryFightStronghold*> m_strongholds;
    std::vector<CountryFightPath*> m_paths;
    // Keyed by player uid. The values are handles whose get() can be null once the marker is gone,
    // so look-ups need a null check as well as a key check.
    std::map<std::int32_t, platform::ComponentRef<CountryFightMapPlayer>> m_fightPlayers;
    std::set<int> m_amEvents;
    int m_selfPlayerCamp = 1;
    std::array<std::int32_t, 2> m_countryFight{0, 0};
    std::array<platform::Color, 2> m_clanColor{};
    std::int32_t m_selfPlayerId = 0;
    CountryFightStronghold* m_attackCity = nullptr;
    CountryFightStronghold* m_defenceCity = nullptr;
    platform::ComponentRef<CountryFightMapPlayerOffice> m_objSelfTip;
    std::int32_t m_sendPointFightId = 0;
    std::vector<std::shared_ptr<messages::ClanFightSimpleFightDataResponse>> m_tempFightData;
    platform::NodeRef m_pointTip;
    bool m_isInitTip = false;
    platform::Vec3 m_tempTipPoint;
    // Holds the shared ownership of the points. The raw MapPoint pointers in m_points and
    // m_oldPoint own nothing, so drop them whenever these lists are rebuilt or they would dangle.
    std::vector<std::shared_ptr<MapPoint>> m_pointList;
    std::vector<std::shared_ptr<MapPath>> m_pathList;
    std::unique_ptr<MapMiniPathManager> m_miniPath;
    int m_currentIndex = 0;
    std::vector<MapPoint*> m_points;
    // Unsigned, like m_pathLineIndex: stepping back from 0 wraps to a huge number, so bounds are
    // best tested as index + 1 < size.
    std::size_t m_pathMoveIndex = 0;
    std::vector<platform::NodeRef> m_pathLines;
    std::size_t m_pathLineIndex = 0;
    MapPoint* m_oldPoint = nullptr;
    // Starts at -1, a value no stronghold index can have, to stand for none.
    int m_viewIndex = -1;
    // The menu offers building from a count of 1 upwards; 0 hides the button.
    int m_bodyMaterialNum = 0;
    std::shared_ptr<messages::ClanFightPlayerSelfResponse> m_playerSelfResponse;
    // The HUD's two inspiration texts as last sent; a state without one leaves it as it is.
    std::string m_playerInspire, m_deadInspire;
    std::shared_ptr<messages::ClanFightPlayerSelfResponse> m_tempSelfResponse;
    // A handle rather than an owner: the menu lives in the scene as a child of the pressed
    // stronghold.
    platform::ComponentRef<CountryStrongholdMenu> m_menu;
    std::int16_t m_upgradePointId = 0;
    bool m_isHasUpdata = false;
    std::shared_ptr<messages::ClanFightEndAwardResponse> m_tempAward;
    int m_endPointState = 0;
    CountryFightStronghold* m_targetPoint = nullptr;
    // The fall of a main city runs from its HP reaching 0 until the end of its animation.
    bool m_falling = false;
    bool m_firstMap = true;

    // Mutable so that const readers such as pendingEvents() can lock it too.
    mutable std::mutex m_lock;
    // Events waiting for the next hand-over. Keeping them apart from m_respList means new arrivals
    // do not disturb a batch that is being applied.
    std::vector<std::shared_ptr<messages::ClanFightResponse>> m_responseList;
    // The batch in time order. SortByTime() returns -1, 0 or 1, so a standard sort must test its
    // result for < 0; used directly as a predicate, both -1 and 1 would count as true.
    std::vector<std::shared_ptr<messages::ClanFightResponse>> m_respList;
    int m_frame = 0;
};

}  // namespace com::varn::country::war
