/*
 * Stands in for the real screens in dispatcher tests: a call from a handler is turned into one
 * line of text in a list the test owns, and the address of its first argument is usually noted
 * beside it. A test points calls at its list, sets the static answers it needs, opens screens by
 * id, sends a response and then compares the list and the address. The statics are shared by all
 * instances and live as long as the program, so a value set by one test stays until something sets
 * it again. Screens hold no struct they are given.
 */
#pragma once
// One screen class behind every screen interface of the rows of responses 61 to 252: each call
// records "<screen id> <call>" and keeps the first argument it was given.

#include "DispatchFixture.h"

#include "framework/targets/CommerceTargets.h"
#include "framework/targets/CountryTargets.h"
#include "framework/targets/FrameworkTargets.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/targets/PveTargets.h"
#include "framework/targets/PvpTargets.h"
#include "framework/targets/SocialTargets.h"

namespace tk::test {

namespace msg = com::varn::messages;

// A single object is every interface at once, so the same class can be opened under any screen id,
// and only the id in the record tells the screens apart. A pure virtual method added to one of
// these interfaces needs an override here, or the class becomes abstract and can no longer be
// created. Where two bases declare the same signature, one override serves both. The override
// keyword turns a changed signature in an interface into a compile error instead of a method that
// is silently not called.
class RowScreen : public SceneViewer,
                  public tg::IArenaViewScript,
                  public tg::IArenaHeroesScript,
                  public tg::IHerolLevelView,
                  public tg::IDungeonGeneral5View,
                  public tg::IWeiPaiViewScript,
                  public tg::IWeiPaiPackageViewScript,
                  public tg::IExclusiveOrdnanceViewScript,
                  public tg::IWaiPaiItemListScript,
                  public tg::IWeiPaiViewScript1,
                  public tg::IActiveteListViewScript,
                  public tg::IBossFightViewScript,
                  public tg::IBossFightViewScriptBossFightInfo,
                  public tg::IBossFightViewScriptBossViewInfo,
                  public tg::IMaterialCollectionView,
                  public tg::IHouGongViewScript,
                  public tg::INewConquerMapView,
                  public tg::IRewardViewer,
                  public tg::ICureWaterViewScript,
                  public tg::IUniqueSkillGroupViewNew,
                  public tg::IUniqueSkillGroupViewScript,
                  public tg::ICustomerServiceViewScript,
                  public tg::IQianDaoViewScript,
                  public tg::IVipViewScript,
                  public tg::IFirstVipViewScript,
                  public tg::IGeneralRecruitViewScript,
                  public tg::ICountryAffairsViewerCountryStore,
                  public tg::ICountryAffairsViewer,
                  public tg::IShopView,
                  public tg::IShopItemInfomationView,
                  public tg::IShopViewScript,
                  public tg::IPeopleVierScript,
                  public tg::IPeopleVierScriptTeamList,
                  public tg::IPropleDungeonListScript,
                  public tg::IStrategyViewScript,
                  public tg::IAwardsViewScript,
                  public tg::IMaterialDetailViewScript,
                  public tg::IConquerMapView,
                  public tg::ICountyIntroduceViewScript,
                  public tg::IAnnouncementViewer2,
                  public tg::ITollgateViewScript,
                  public tg::IPayLogViewer,
                  public tg::IRecruitViewScript,
                  public tg::IPlayerViewer,
                  public tg::IWorldMenuViewer,
                  public tg::ITouZiViewScript,
                  public tg::IHuaRongDaoViewScript,
                  public tg::ITurntableViewScript,
                  public tg::ITurntableRankViewScript,
                  public tg::IKingSignUpViewScript,
                  public tg::IKingWarRankViewScript,
                  public tg::IKingWarInfoViewScript,
                  public tg::IKingHistoryViewScript,
                  public tg::IKingChampionViewScript,
                  public tg::IKingWarFightLogViewScript,
                  public tg::IKingWarBetViewScript,
                  public tg::IGeneralListAttributeViewScript,
                  public tg::IDialogEventViewScript,
                  public tg::IInheritanceViewScript,
                  public tg::IGvgSceneView,
                  public tg::IStandingViewScript,
                  public tg::IInvestitureViewSript,
                  public tg::IAdviser4View,
                  public tg::IPlunderEntranceViewer,
                  public tg::IPlunderPlayerViewer,
                  public tg::IPlunderMapView,
                  public tg::IPve3MenuView,
                  public tg::IPve3FightView,
                  public tg::IGeneralStarSynthesisViewer,
                  public tg::IGeneralStarUpgradeViewer,
                  public tg::IDialySceneView,
                  public tg::ITurntableAwardScript,
                  public tg::ICountryViewer,
                  public tg::ICountryEntranceView,
                  public tg::IOfficerArenaViewer,
                  public tg::IOfficerArenaPlayerViewer,
                  public tg::ICountryElectionViewer,
                  public tg::ICountryAffairsViewerCountryTechnology,
                  public tg::ICountryFightNoticeViewer,
                  public tg::ICountryFightMapViewer,
                  public tg::ICountryFightSkillViewer,
                  public tg::ICountryFightMapViewerFightMain,
                  public tg::ICountryFightWarViewer,
                  public tg::ICountryFightMapWar,
                  public tg::ICountryCensusViewer,
                  public tg::ICrossServerWar1ViewScript,
                  public tg::IBattleCrossFightTableViewScript,
                  public tg::IBattleCrossRecordSelfScript,
                  public tg::ICrossServerWar2ViewScript,
                  public tg::ICrossServerWar4ViewScript,
                  public tg::ICountryBaYeViewer,
                  public tg::IStandingWorldScript,
                  public tg::IExclusiveEquipmentViewScript,
                  public tg::IExclusiveLevel,
                  public tg::IExclusiveLevelSelect,
                  public tg::IGeneralFireViewer,
                  public tg::IAdviserAltarViewer,
                  public tg::IAdviserAltarResourceViewer,
                  public tg::ICountryDungeonView,
                  public tg::IFightDrumPanel,
                  public tg::ISoulStonePackageViewScript,
                  public tg::ISoulStoneExchangeView {
    TK_MESSAGES(RowScreen, SceneViewer) {}

public:
    static inline std::vector<std::string>* calls = nullptr;
    // The struct the last call was given first, when it was one.
    static inline const void* lastArg = nullptr;
    // What the screens answer when asked.
    static inline bool hasPanels = true;
    static inline bool isSelf = false;
    static inline std::int32_t cdTimeValue = 0;
    static inline std::int16_t strongholdId = 0;
    static inline bool endPointState = false;
    static inline bool cityFallPlaying = false;
    static inline std::shared_ptr<msg::StoreResponse> shownStoreItem;
    std::shared_ptr<msg::ClanfightPointInsideResponse> insideResponse;

    void record(const std::string& what) {
        // Without a list the call is dropped, so a screen can be used before a test starts to
        // listen. The id comes first: screen 60062 records "60062 OnBack". The list belongs to the
        // test and must live for as long as calls points to it.
        if (calls) calls->push_back(std::to_string(SceneId()) + " " + what);
    }
    template <class T>
    static void keep(const T& v) {
        // The requires test picks out arguments with get(), which here are the shared pointers.
        // For numbers, flags and optional strings lastArg is set to null, so an address from an
        // earlier call does not linger. lastArg does not own the struct: compare it with a pointer
        // the test still holds, and do not read through it. A null struct gives null as well, so
        // only the recorded text tells the two cases apart.
        if constexpr (requires { v.get(); })
            lastArg = v.get();
        else
            lastArg = nullptr;
    }
    template <class T>
    static std::string text(const T& v) {
        // Numbers and flags go through unary plus, which lifts small types to int: true becomes
        // "1" and an 8-bit 3 becomes "3". The optional string needs its own branch before the last
        // one, which would otherwise reduce it to "set" or "null"; it gives its content, or "none"
        // when there is no value. What is left are pointers, where only their presence is told.
        if constexpr (std::is_arithmetic_v<T>)
            return std::to_string(+v);
        else if constexpr (std::is_same_v<T, std::optional<std::string>>)
            return v.value_or("none");
        else
            return v ? "set" : "null";
    }

    void setResponse(std::shared_ptr<msg::RankingResponse> a0) override {
        // The pattern of most methods below: keep notes the address, then record writes name and
        // argument. The many setResponse overloads all write the same "setResponse set" whatever
        // struct they take, so the text does not show which overload ran. The screen id in front,
        // or lastArg compared with the pushed part, does.
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setresponse(std::shared_ptr<msg::HeroRankingResponse> a0) override {
        // Spelled with a small r, unlike the method above, and recorded that way. Expected lists
        // are compared letter by letter, so "setresponse set" and "setResponse set" are different
        // calls to a test.
        keep(a0);
        record(std::string("setresponse") + " " + text(a0));
    }
    void setBossDungeonListResponse(std::shared_ptr<msg::BossDungeonGeneralListResponse> a0) override {
        // Takes the list of generals, while the next method takes a single one. The two names
        // differ only by "List", so an expected line must be copied with care.
        keep(a0);
        record(std::string("setBossDungeonListResponse") + " " + text(a0));
    }
    void setBossDungeonResponse(std::shared_ptr<msg::BossDungeonGeneralResponse> a0) override {
        keep(a0);
        record(std::string("setBossDungeonResponse") + " " + text(a0));
    }
    void UpdateDungeonGeneral(std::shared_ptr<msg::DungeonGeneralResponse> a0) override {
        keep(a0);
        record(std::string("UpdateDungeonGeneral") + " " + text(a0));
    }
    void OnBack() override { record(std::string("OnBack")); }
    void setRewardResponse(std::shared_ptr<msg::AwardBoxListRensponse> a0) override {
        // Keeps the address of the whole box list, not of a box in it; a test compares it with the
        // list struct it put into the response.
        keep(a0);
        record(std::string("setRewardResponse") + " " + text(a0));
    }
    void UpdateOrdnanceBusinessmanResponse(std::shared_ptr<msg::OrdnanceBusinessmanResponse> a0) override {
        keep(a0);
        record(std::string("UpdateOrdnanceBusinessmanResponse") + " " + text(a0));
    }
    void AddOrdnanceBagResponse(std::shared_ptr<msg::OrdnanceBagResponse> a0) override {
        // Takes the same struct class as setTempOrdnanceResponse further down. Only the name in
        // the record shows whether the dispatcher added the item or set it as the temporary one.
        keep(a0);
        record(std::string("AddOrdnanceBagResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::PlayerOrdnanceBagResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void DelPlayerOrdnanceResponse(std::shared_ptr<msg::DeletePlayerOrdnanceResponse> a0, bool a1, bool a2) override {
        // Both flags are written after the struct, so a call with true and false reads
        // "DelPlayerOrdnanceResponse set 1 0". lastArg follows the first argument alone, and the
        // flags can be checked only in the text.
        keep(a0);
        record(std::string("DelPlayerOrdnanceResponse") + " " + text(a0) + " " + text(a1) + " " + text(a2));
    }
    void setDelListResponse(std::shared_ptr<msg::ListDeletePlayerOrdnanceResponse> a0) override {
        // Shares its struct class with DelListPlayerOrdnanceResponse below. A test that cares
        // which of the two paths was taken has to look at the name.
        keep(a0);
        record(std::string("setDelListResponse") + " " + text(a0));
    }
    void setYiJianReResponse(std::shared_ptr<msg::PlayerYiJianOrdnanceBagResponse> a0) override {
        keep(a0);
        record(std::string("setYiJianReResponse") + " " + text(a0));
    }
    void DelPlayerOrdnanceResponse(std::shared_ptr<msg::DeletePlayerOrdnanceResponse> a0) override {
        // The overload without flags. Its line ends after "set", so it cannot be mistaken for the
        // one above, which always has two more values.
        keep(a0);
        record(std::string("DelPlayerOrdnanceResponse") + " " + text(a0));
    }
    void DelListPlayerOrdnanceResponse(std::shared_ptr<msg::ListDeletePlayerOrdnanceResponse> a0) override {
        keep(a0);
        record(std::string("DelListPlayerOrdnanceResponse") + " " + text(a0));
    }
    void setTempOrdnanceResponse(std::shared_ptr<msg::OrdnanceBagResponse> a0) override {
        // The temporary counterpart of AddOrdnanceBagResponse. The struct is not stored, so
        // nothing here can be read back later except its address through lastArg.
        keep(a0);
        record(std::string("setTempOrdnanceResponse") + " " + text(a0));
    }
    void setExclusiveResponse(std::shared_ptr<msg::ExclusiveOrdnanceTrainResponse> a0) override {
        keep(a0);
        record(std::string("setExclusiveResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ListExchangeOrdnanceResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ListActivityResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setBossFightMenu(std::shared_ptr<msg::BossFightMenuResponse> a0) override {
        keep(a0);
        record(std::string("setBossFightMenu") + " " + text(a0));
    }
    tg::IBossFightViewScriptBossFightInfo* bossFightInfo() override { return hasPanels ? this : nullptr; }
    tg::IBossFightViewScriptBossViewInfo* bossViewInfo() override { return hasPanels ? this : nullptr; }
    void setListPlayerBossFight(std::shared_ptr<msg::ListPlayerBossFightResponse> a0) override {
        // The panel getters above return this same object, so calls made on a panel carry the id
        // of the screen and not one of their own. With hasPanels false the getters return null,
        // which lets a test see how a handler behaves when the panel is not there.
        keep(a0);
        record(std::string("setListPlayerBossFight") + " " + text(a0));
    }
    void setPlayerBossFightResult(std::shared_ptr<msg::BossFightResultResponse> a0) override {
        keep(a0);
        record(std::string("setPlayerBossFightResult") + " " + text(a0));
    }
    void setPlayerBossfightharm(std::shared_ptr<msg::PlayerBossFightHarmResponse> a0) override {
        keep(a0);
        record(std::string("setPlayerBossfightharm") + " " + text(a0));
    }
    void setbossPlayerResponse(std::shared_ptr<msg::PlayerBossFightResponse> a0) override {
        keep(a0);
        record(std::string("setbossPlayerResponse") + " " + text(a0));
    }
    void AddBossResultTips(const std::optional<std::string>& a0) override {
        // The only argument is an optional string, so lastArg becomes null and the text itself is
        // recorded. A missing value reads "AddBossResultTips none", which is also what the literal
        // text "none" would give; an empty string leaves just the space after the name.
        keep(a0);
        record(std::string("AddBossResultTips") + " " + text(a0));
    }
    void setBossFightSynopsis(std::shared_ptr<msg::BossFightSynopsisListResponse> a0) override {
        keep(a0);
        record(std::string("setBossFightSynopsis") + " " + text(a0));
    }
    void setBossFightPeopleNumber(std::shared_ptr<msg::BossFightPeopleNumberResponse> a0) override {
        keep(a0);
        record(std::string("setBossFightPeopleNumber") + " " + text(a0));
    }
    void setIsWorldBoss(bool a0) override {
        // A flag has no address, so lastArg is null after this call. When a handler passes a
        // struct first and this flag second, the address of the struct is already gone by the time
        // the test looks, and only the recorded line for the struct is left to check.
        keep(a0);
        record(std::string("setIsWorldBoss") + " " + text(a0));
    }
    void setExpedition(std::shared_ptr<msg::ExpeditionResponse> a0) override {
        keep(a0);
        record(std::string("setExpedition") + " " + text(a0));
    }
    void setExpeditionFight(std::shared_ptr<msg::ExpeditionFightResponse> a0) override {
        keep(a0);
        record(std::string("setExpeditionFight") + " " + text(a0));
    }
    void setExpeditionFightResult(std::shared_ptr<msg::ExpeditionFightResultResponse> a0) override {
        keep(a0);
        record(std::string("setExpeditionFightResult") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::BossFightResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setRealHP(std::int32_t a0) override {
        // Records the number itself, so 1200 reads "setRealHP 1200". A negative value keeps its
        // sign.
        keep(a0);
        record(std::string("setRealHP") + " " + text(a0));
    }
    void SetHp(bool a0) override {
        // Takes a flag and not an amount: the line reads "SetHp 1" or "SetHp 0". The amount goes
        // through setRealHP.
        keep(a0);
        record(std::string("SetHp") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::MapItemsListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setHarmRes(std::shared_ptr<msg::HaremResponse> a0) override {
        // Takes a single harem struct. The list goes to setResponse, and the results of operations
        // have the two methods after it, so four names or overloads cover one screen's data.
        keep(a0);
        record(std::string("setHarmRes") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::HaremListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setOperateResponse(std::shared_ptr<msg::HaremOperateResponse> a0) override {
        keep(a0);
        record(std::string("setOperateResponse") + " " + text(a0));
    }
    void setOperateListResponse(std::shared_ptr<msg::HaremOperateListResponse> a0) override {
        keep(a0);
        record(std::string("setOperateListResponse") + " " + text(a0));
    }
    void setAwardLis(std::shared_ptr<std::vector<std::shared_ptr<msg::AwardBoxRensponse>>> a0) override {
        // The address is that of the vector, not of its first element. An empty vector still
        // counts as "set"; "null" appears only when the vector itself is missing.
        keep(a0);
        record(std::string("setAwardLis") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::CureWaterResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setPoint(std::shared_ptr<msg::UniqueSkillResponse> a0) override {
        // There is another setPoint further down, which takes a dungeon model and a flag. This one
        // records "setPoint set" and that one "setPoint set 1" or "setPoint set 0", so the flag
        // tells them apart.
        keep(a0);
        record(std::string("setPoint") + " " + text(a0));
    }
    void setPage(std::shared_ptr<msg::UniqueSkillGroupResponse> a0) override {
        keep(a0);
        record(std::string("setPage") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::UniqueSkillListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ServiceProblemListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    SceneViewer* viewer() override { return this; }
    void setResponse(std::shared_ptr<msg::QianDaoResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::PlayerRecruitGeneralResponse> a0) override {
        // The same struct class can also arrive through setExchangeResponse. A test for the
        // recruit reply therefore has to check the name to know which kind of reply the handler
        // saw.
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setUpdateSingle(std::shared_ptr<msg::StoreResponse> a0) override {
        // Passes one changed store entry, while the setResponse after it takes the whole list.
        // Neither touches shownStoreItem.
        keep(a0);
        record(std::string("setUpdateSingle") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::StoreListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    tg::ICountryAffairsViewerCountryStore* countryStore() override { return hasPanels ? this : nullptr; }
    void setTopResponse(std::shared_ptr<msg::TopTypeResponse> a0) override {
        keep(a0);
        record(std::string("setTopResponse") + " " + text(a0));
    }
    void UpdateCountryResponse(std::shared_ptr<msg::ClanResponse> a0) override {
        // countryStore and countryTechnology around this method both hand back the screen itself
        // and hang on the same hasPanels flag. A test can take away both panels or neither, but
        // not just one of them.
        keep(a0);
        record(std::string("UpdateCountryResponse") + " " + text(a0));
    }
    tg::ICountryAffairsViewerCountryTechnology* countryTechnology() override { return hasPanels ? this : nullptr; }
    std::shared_ptr<msg::StoreResponse> Response() override { return shownStoreItem; }
    void setResponse(std::shared_ptr<msg::StoreResponse> a0) override {
        // Does not change what Response() returns. That getter gives shownStoreItem, which the
        // test sets by hand, so a handler that compares the shown item with a new one sees exactly
        // the state the test chose, however many calls came before.
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void DelShopItem(std::shared_ptr<msg::StoreUpdateResponse> a0) override {
        keep(a0);
        record(std::string("DelShopItem") + " " + text(a0));
    }
    tg::IPeopleVierScriptTeamList* teamList() override { return hasPanels ? this : nullptr; }
    void setDungeonUpdateNumberResponse(std::shared_ptr<msg::PersonsDungeonUpdateNumberResponse> a0) override {
        // Calls on the team list panel land here as well, under the screen's own id, because
        // teamList returns this object when hasPanels is true.
        keep(a0);
        record(std::string("setDungeonUpdateNumberResponse") + " " + text(a0));
    }
    void UpdatePersonsDungeonResponse(std::shared_ptr<msg::PersonsDungeonResponse> a0) override {
        keep(a0);
        record(std::string("UpdatePersonsDungeonResponse") + " " + text(a0));
    }
    void DelPersonsDungeonResponse(std::int32_t a0) override {
        // Despite its name it takes a number and no struct: removing 12 reads
        // "DelPersonsDungeonResponse 12", and lastArg is null afterwards.
        keep(a0);
        record(std::string("DelPersonsDungeonResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::PersonsDungeonListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setPlayerResponse(std::shared_ptr<msg::PersonsDungeonPlayersResponse> a0) override {
        keep(a0);
        record(std::string("setPlayerResponse") + " " + text(a0));
    }
    void setplayerListResponse(std::shared_ptr<msg::PersonsDungeonPlayersListResponse> a0) override {
        // Note the small p in the name; setPlayerResponse above, with a capital one, takes a
        // different struct. Expected lines must keep the spelling.
        keep(a0);
        record(std::string("setplayerListResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::DungeonWarListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void AddPlayerStrategy(std::shared_ptr<msg::PlayerStrategyResponse> a0) override {
        keep(a0);
        record(std::string("AddPlayerStrategy") + " " + text(a0));
    }
    void UpdatePlayerStrategyList(std::shared_ptr<msg::PlayerStrategyListResponse> a0, bool a1) override {
        // The flag at the end separates otherwise equal updates: "UpdatePlayerStrategyList set 1"
        // against "UpdatePlayerStrategyList set 0". With a missing list the first word changes to
        // "null" and the flag is still written.
        keep(a0);
        record(std::string("UpdatePlayerStrategyList") + " " + text(a0) + " " + text(a1));
    }
    void Init(std::int32_t a0) override {
        // Records the number it is started with. Since the number has no address, lastArg is null
        // after it, as after other scalar calls that go through keep.
        keep(a0);
        record(std::string("Init") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::PlayerMapItemsResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setCollectResponse(std::shared_ptr<msg::WorldCollectResponse> a0) override {
        // One entry; the plural setResponses next to it takes the list. Both keep the address of
        // what they were given.
        keep(a0);
        record(std::string("setCollectResponse") + " " + text(a0));
    }
    void setResponses(std::shared_ptr<msg::WorldCollectListResponse> a0) override {
        keep(a0);
        record(std::string("setResponses") + " " + text(a0));
    }
    void setWorldMapResponse(std::shared_ptr<msg::OpenWorldMapResponse> a0) override {
        // An OpenWorldMapResponse can also reach a setResponse overload near the end of the class.
        // The name says which of the two interfaces was used.
        keep(a0);
        record(std::string("setWorldMapResponse") + " " + text(a0));
    }
    void RestorationMap(int index) override { record("RestorationMap " + std::to_string(index)); }
    // The calls of the rows below 61 (their own screen class records them there).
    void AddHelpMM(const std::string& a0) override { record("AddHelpMM " + a0); }
    void UpdateDungeonModel(std::shared_ptr<msg::DungeonModelResponse> a0) override { record("UpdateDungeonModel " + text(a0)); }
    void setResponse(std::shared_ptr<msg::DungeonMapResponse> a0) override { record("setResponse " + text(a0)); }
    void UpdateDungeonModelResponse(std::shared_ptr<msg::DungeonModelResponse> a0) override {
        // This method and its neighbours for the rows below 61 record without calling keep.
        // lastArg then still shows the struct of an earlier call, or null if there was none, so
        // tests of these rows must rely on the text.
        record("UpdateDungeonModelResponse " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::DungeonGeneralListResponse> a0) override { record("setResponse " + text(a0)); }
    void setFightResponse(std::shared_ptr<msg::PlayerFightResponse> a0) override { record("setFightResponse " + text(a0)); }
    void setMapId(std::int32_t a0) override { record("setMapId " + text(a0)); }
    void setCollectionName(const std::string& a0) override { record("setCollectionName " + a0); }
    void setPoint(std::shared_ptr<msg::DungeonModelResponse> a0, bool a1) override {
        // The flag is part of the line, for example "setPoint set 1". As keep is not called, the
        // address of the model cannot be checked through lastArg.
        record("setPoint " + text(a0) + " " + text(a1));
    }
    void setResponse(std::shared_ptr<msg::WorldMapInfluenceResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::SystemAnnouncesResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setCountryResponse(std::shared_ptr<msg::ClanNoticeListResponse> a0) override {
        // Takes the notices of a clan list, while the setResponse above it takes the system ones.
        // The different names keep the two apart in the record.
        keep(a0);
        record(std::string("setCountryResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ThroughDungeonGeneralListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setTollgateResponse(std::shared_ptr<msg::ThroughDungeonGeneralResponse> a0) override {
        // Three calls share this screen: the list through setResponse, one entry here, and the
        // fights through setTollgateFightList. Their order in the record is the order in which the
        // handler made them.
        keep(a0);
        record(std::string("setTollgateResponse") + " " + text(a0));
    }
    void setTollgateFightList(std::shared_ptr<msg::ThroughFightListResponse> a0) override {
        keep(a0);
        record(std::string("setTollgateFightList") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::PayRecordListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setExchangeResponse(std::shared_ptr<msg::PlayerRecruitGeneralResponse> a0) override {
        // Twin of the setResponse overload for the same struct class. A handler that picks the
        // wrong one still passes the same address, so only the name in the record gives it away.
        keep(a0);
        record(std::string("setExchangeResponse") + " " + text(a0));
    }
    void setUserID(std::int32_t a0) override { record(std::string("setUserID") + " " + text(a0)); }
    void setUserIDLong(std::int64_t a0) override { record(std::string("setUserIDLong") + " " + text(a0)); }
    void UpdatePlayerGeneral(std::shared_ptr<msg::QueryPlayerGeneralDetailResponse> a0) override {
        // The two setUserID methods just above record a number without calling keep, so they leave
        // lastArg alone. A struct given before them can still be compared after them, unlike after
        // scalar calls that do use keep.
        keep(a0);
        record(std::string("UpdatePlayerGeneral") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::QueryPlayerDetailResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ExpeditionMenuResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::RollDiceResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::PickPeachResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::TurnplateResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setRankListResponse(std::shared_ptr<msg::TurnplateRankingListResponse> a0) override {
        // The ranking can go to the wheel screen through this method or to a setResponse overload
        // that takes the same class. The id and the name together show where it went.
        keep(a0);
        record(std::string("setRankListResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::TurnplateRankingListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::KingsFightResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setKings_fight_type(std::uint8_t a0) override {
        // The 8-bit type is written as a number and not as a character: 3 reads
        // "setKings_fight_type 3".
        keep(a0);
        record(std::string("setKings_fight_type") + " " + text(a0));
    }
    void SetMbInfo(std::shared_ptr<msg::KingsMoBaiResponse> a0, const std::optional<std::string>& a1) override {
        // Records a struct and an optional string. A struct without text reads "SetMbInfo set
        // none", and lastArg holds the struct, since keep looks at the first argument only.
        keep(a0);
        record(std::string("SetMbInfo") + " " + text(a0) + " " + text(a1));
    }
    void setResponse(std::shared_ptr<std::vector<std::shared_ptr<msg::KingsFightLogResponse>>> a0) override {
        // Gets the bare vector and not the response around it. A test must compare lastArg with
        // the vector inside the response; the address of the response itself would not match.
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::BetMsgResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setgenerals(std::shared_ptr<std::vector<std::shared_ptr<msg::GeneralResponse>>> a0) override {
        // Here too the argument is the vector of generals, so "set" says that a vector came and
        // nothing about how many generals are in it.
        keep(a0);
        record(std::string("setgenerals") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::SkipHintResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::InheritResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setGeneralId(std::int32_t id) override { record("setGeneralId " + std::to_string(id)); }
    void setObjectResponse(std::shared_ptr<msg::GVGObjectResponse> a0) override {
        // setGeneralId just above writes only its number and leaves lastArg as it was. From here
        // on keep is called again, so lastArg is that of the newest struct.
        keep(a0);
        record(std::string("setObjectResponse") + " " + text(a0));
    }
    void setFightResponse(std::shared_ptr<msg::GVGFightResponse> a0) override {
        // Shares its name with the overload for PlayerFightResponse, which does not call keep.
        // Both read "setFightResponse set", so lastArg is usable for this one only.
        keep(a0);
        record(std::string("setFightResponse") + " " + text(a0));
    }
    void setActionResponse(std::shared_ptr<msg::GVGActionResponse> a0) override {
        keep(a0);
        record(std::string("setActionResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::TopResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::InvestitureResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ArmyAdviserListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::NewPlunderResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    bool IsSelf() override { return isSelf; }
    void setIsSelf(bool a0) override {
        // A setter whose value can be read back: it changes the static that IsSelf returns, for
        // all open screens at once. A handler that sets the flag and then asks for it gets the new
        // value, and so does the next test unless it sets isSelf itself.
        isSelf = a0;
        record("setIsSelf " + text(a0));
    }
    void setCdTime(std::int32_t a0) override {
        // Records the time but does not store it. cdTime() goes on returning cdTimeValue, so a
        // test that wants a handler to see a running wait sets that static beforehand.
        keep(a0);
        record(std::string("setCdTime") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::PlayerNewPlunderMapResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    std::int32_t cdTime() override { return cdTimeValue; }
    void setResponse(std::shared_ptr<msg::NewPlunderPlayerResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void updateMenuItem(std::shared_ptr<msg::BloodyBattleCheckpointResponse> a0) override {
        // One checkpoint for one menu entry. The whole state goes to a setResponse overload and
        // the line-up to setEmbattleResponse, each under its own name.
        keep(a0);
        record(std::string("updateMenuItem") + " " + text(a0));
    }
    void setEmbattleResponse(std::shared_ptr<msg::BloodyBattleEmbattleResponse> a0) override {
        keep(a0);
        record(std::string("setEmbattleResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::BloodyBattleResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setStarList(std::shared_ptr<msg::PlayerStarBagResponse> a0) override {
        // Three similar names with three structs: the list of stars, the bag entry and the detail.
        // lastArg holds just the newest, so when a handler makes more than one of these calls the
        // earlier ones can be checked by text only.
        keep(a0);
        record(std::string("setStarList") + " " + text(a0));
    }
    void setStarBag(std::shared_ptr<msg::StarBagResponse> a0) override {
        keep(a0);
        record(std::string("setStarBag") + " " + text(a0));
    }
    void setStarDetail(std::shared_ptr<msg::StarDetailResponse> a0) override {
        keep(a0);
        record(std::string("setStarDetail") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ActiveDegreeResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::TurntableResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setClanList(std::shared_ptr<msg::ClanListResponse> a0) override {
        // The list has its own name, whereas invitations, rankings, details and votes after it all
        // use setResponse. For those the screen id in front of the line is what separates them.
        keep(a0);
        record(std::string("setClanList") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ClanInviteListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ClanRankingListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ClanRankingDetailResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ClanVoteListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::PlayerClanKnowledgeResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setUpgradeResponse(std::shared_ptr<msg::ClanKnowledgeUpgradeResponse> a0) override {
        // Upgrade, research and speed-up replies have a method each, so the record shows which
        // action was answered even though a test may push them to the same screen one after the
        // other.
        keep(a0);
        record(std::string("setUpgradeResponse") + " " + text(a0));
    }
    void setRDResponse(std::shared_ptr<msg::ClanKnowledgeRDResponse> a0) override {
        keep(a0);
        record(std::string("setRDResponse") + " " + text(a0));
    }
    void setSpeedResponse(std::shared_ptr<msg::ClanKnowledgeSpeedResponse> a0) override {
        keep(a0);
        record(std::string("setSpeedResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ClanFightEnterInterfaceResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setPointResponse(std::shared_ptr<msg::ClanFightPointResponse> a0) override {
        // An overload further down takes a buff list under the same name. Both give
        // "setPointResponse set", so lastArg has to be compared when the difference matters.
        keep(a0);
        record(std::string("setPointResponse") + " " + text(a0));
    }
    void setWaytResponse(std::shared_ptr<msg::ClanFightWaytResponse> a0) override {
        keep(a0);
        record(std::string("setWaytResponse") + " " + text(a0));
    }
    void setMapResponse(std::shared_ptr<msg::ClanFightMapResponse> a0) override {
        // Another setMapResponse takes a NationMapResponse and writes the same text. The map given
        // here is not stored: MapResponse() returns null even after this call.
        keep(a0);
        record(std::string("setMapResponse") + " " + text(a0));
    }
    tg::ICountryFightMapViewerFightMain* FightMain() override { return hasPanels ? this : nullptr; }
    void setPlayerSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> a0) override {
        // Handlers may reach the fight through FightMain, which is this object again or null when
        // hasPanels is false. Calls made through it appear with the id of the map screen.
        keep(a0);
        record(std::string("setPlayerSelfResponse") + " " + text(a0));
    }
    void addResponse(std::shared_ptr<msg::ClanFightResponse> a0) override {
        keep(a0);
        record(std::string("addResponse") + " " + text(a0));
    }
    void setFightDateResponse(std::shared_ptr<msg::ClanFightSimpleFightDataResponse> a0) override {
        // setFightData2 takes the same struct class. The first is recorded as
        // "setFightDateResponse", with the spelling "Date", which expected lines must repeat.
        keep(a0);
        record(std::string("setFightDateResponse") + " " + text(a0));
    }
    void setPointInsideResponse(std::shared_ptr<msg::ClanfightPointInsideResponse> a0) override {
        // Leaves insideResponse untouched, so InsideResponse() does not return what was passed
        // here.
        keep(a0);
        record(std::string("setPointInsideResponse") + " " + text(a0));
    }
    void setPointPlayerNum(std::shared_ptr<msg::ClanFightPointPeopleListResponse> a0) override {
        // The two getters after this method answer from strongholdId and endPointState. Nothing in
        // this class writes these statics, so a handler that branches on them follows what the
        // test has set.
        keep(a0);
        record(std::string("setPointPlayerNum") + " " + text(a0));
    }
    std::int16_t CurrentPlayerStrongholdId() override { return strongholdId; }
    bool EndPointState() override { return endPointState; }
    void setTempAwardResponse(std::shared_ptr<msg::ClanFightEndAwardResponse> a0) override {
        // The same award struct can go to a setResponse overload as well. Which one is used shows
        // in the name: "setTempAwardResponse set" against "setResponse set".
        keep(a0);
        record(std::string("setTempAwardResponse") + " " + text(a0));
    }
    void setBuffResponse(std::shared_ptr<msg::ClanFightPlayerBuffResponse> a0) override {
        keep(a0);
        record(std::string("setBuffResponse") + " " + text(a0));
    }
    void setBuffListResponse(std::shared_ptr<msg::ClanFightPlayerBuffListResponse> a0) override {
        // Takes the whole buff list, where setBuffResponse takes one buff. A second path for the
        // same list class is the setPointResponse overload below.
        keep(a0);
        record(std::string("setBuffListResponse") + " " + text(a0));
    }
    // The war HUD's and its popups' operations (the dispatcher's rows reach none of them).
    int SelfPlayerCamp() const override { return 1; }
    void ResetCountryFight() override { record("ResetCountryFight"); }
    void setTempSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> a0) override {
        // Differs from setPlayerSelfResponse only in name; the struct class is the same. Around
        // it, getters such as SelfPlayerCamp return fixed values, so no setter here changes what
        // they answer.
        keep(a0);
        record(std::string("setTempSelfResponse") + " " + text(a0));
    }
    void setPointResponse(std::shared_ptr<msg::ClanFightPlayerBuffListResponse> a0) override {
        keep(a0);
        record(std::string("setPointResponse") + " " + text(a0));
    }
    void SetResourseData(std::int32_t, std::int32_t) override { record("SetResourseData"); }
    void setMParnt(tg::ICountryFightMapViewer*) override { record("setMParnt"); }
    void setResponse(std::shared_ptr<msg::ClanFightMapResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    std::shared_ptr<msg::ClanFightMapResponse> MapResponse() override { return nullptr; }
    void setKillNum(std::int32_t) override { record("setKillNum"); }
    void SetFightScore(std::int32_t, std::int32_t) override { record("SetFightScore"); }
    float PlayerMaxHp() override { return 0; }
    void setPlayerMaxHp(float) override { record("setPlayerMaxHp"); }
    void setPlayerHpValue(float) override { record("setPlayerHpValue"); }
    std::shared_ptr<msg::ClanfightPartScoreResponse> ScoreResponse() override { return nullptr; }
    void setScoreResponse(std::shared_ptr<msg::ClanfightPartScoreResponse> a0) override {
        // One of three setScoreResponse overloads, all of which write the same text.
        // ScoreResponse() above returns null in any case, so code that asks for the score after
        // setting it finds none.
        keep(a0);
        record(std::string("setScoreResponse") + " " + text(a0));
    }
    std::string AttackCountryName() override { return {}; }
    void setAttackCountryName(const std::string&) override { record("setAttackCountryName"); }
    std::string DefenceCountryName() override { return {}; }
    void setDefenceCountryName(const std::string&) override { record("setDefenceCountryName"); }
    void setIsFightState(bool) override { record("setIsFightState"); }
    void CloseFightLight() override { record("CloseFightLight"); }
    void setCountryFightNotice(const std::string&) override { record("setCountryFightNotice"); }
    void setInspireTexts(const std::string&, const std::string&) override { record("setInspireTexts"); }
    void setFightData2(std::shared_ptr<msg::ClanFightSimpleFightDataResponse> a0) override {
        // Second taker of the simple fight data. Several methods above it record only their name
        // and drop their arguments, so their values cannot be checked, whereas here the address
        // can.
        keep(a0);
        record(std::string("setFightData2") + " " + text(a0));
    }
    // The war map's own calls between its screens.
    bool IsHelp() const override { return false; }
    bool GetCuntryWin(std::int32_t) const override { return false; }
    std::array<std::int32_t, 2> CountryFight() const override { return {0, 0}; }
    std::shared_ptr<msg::ClanFightPointResponse> PlayerSelfPoint() const override { return nullptr; }
    bool InResurrectionPoints() const override { return false; }
    void setSendPointFight_Id(std::int32_t) override {}
    bool CityFallPlaying() override { return cityFallPlaying; }
    std::int32_t RevivePrice() override { return 0; }
    void setAttackRevivePoint(std::int32_t) override {}
    void setDefendRevivePoint(std::int32_t) override {}
    void setSelfGroup(std::int32_t) override {}
    void setIsCityPoint(bool) override {}
    void setResponse(std::shared_ptr<msg::ClanfightPointInsideResponse> a0) override {
        // The struct is recorded but not put into insideResponse, which stays as it is.
        // InsideResponse returns a reference, so it needs a real member behind it and not a
        // temporary. The setters with an empty body nearby write nothing at all: a call to one of
        // them does not show up in a compared list.
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    const std::shared_ptr<msg::ClanfightPointInsideResponse>& InsideResponse() const override { return insideResponse; }
    void setAddPlayer(std::shared_ptr<msg::ClanFightPlayerResponse>) override {}
    void RemovePlayer(const std::shared_ptr<msg::ClanFightPlayerMoveResponse>&) override {}
    void setResponse(std::shared_ptr<msg::ClanFightEndAwardResponse> a0) override {
        // After this call the test can compare lastArg with the award it pushed; the line itself
        // is the same as for every other setResponse overload.
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::NewCrossServerKingsFightResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::NewCrossServerKingsFightTableListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setListLog(
        std::shared_ptr<std::vector<std::shared_ptr<msg::NewCrossServerKingsFightLogResponse>>> a0) override {
        // Takes the vector of log entries without the response around it, so lastArg is the
        // address of that vector. An empty log is still "set".
        keep(a0);
        record(std::string("setListLog") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::NewCrossServerKingsFightWeedOutResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setWeedOutResponse(std::shared_ptr<msg::NewCrossServerKingsFightWeedOutResultResponse> a0) override {
        // The result of the round, while the setResponse above it takes the round itself. The
        // class names are close, "WeedOutResult" against "WeedOut", so the method name is the
        // easier thing to check.
        keep(a0);
        record(std::string("setWeedOutResponse") + " " + text(a0));
    }
    void setScoreResponse(std::shared_ptr<msg::NewCrossFightResultConfirmResponse> a0) override {
        // Confirms one fight, whereas the overload two methods down takes the ranking. Both read
        // "setScoreResponse set"; the screen id or lastArg separates them.
        keep(a0);
        record(std::string("setScoreResponse") + " " + text(a0));
    }
    void setRefightResponse(std::shared_ptr<msg::NewCrossRefreshFoeResponse> a0) override {
        keep(a0);
        record(std::string("setRefightResponse") + " " + text(a0));
    }
    void setScoreResponse(std::shared_ptr<msg::NewCrossScoreRankResponse> a0) override {
        keep(a0);
        record(std::string("setScoreResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::OpenWorldMapResponse> a0) override {
        // Second way in for the world map struct, next to setWorldMapResponse. A handler that
        // feeds both kinds of screen leaves two lines with different names and the same address.
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::KillNumRankListResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setPDebrisBagResponse(std::shared_ptr<msg::PlayerDebrisBagResponse> a0) override {
        // The three setters from here on belong to different structs: the debris bag, the
        // equipment panel and the private store. Their short prefixes are part of the recorded
        // names.
        keep(a0);
        record(std::string("setPDebrisBagResponse") + " " + text(a0));
    }
    void setEEquipmentResponse(std::shared_ptr<msg::SpecialEquipmentPanelResponse> a0) override {
        keep(a0);
        record(std::string("setEEquipmentResponse") + " " + text(a0));
    }
    void setPStoreResponse(std::shared_ptr<msg::PrivateListStoreResponse> a0) override {
        keep(a0);
        record(std::string("setPStoreResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::DoorsMapResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setDsResponse(std::shared_ptr<msg::DoorsSweepResponse> a0) override {
        // The sweep result has a name of its own, while the map and the monster both use
        // setResponse and look alike in the record.
        keep(a0);
        record(std::string("setDsResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::DoorsMonsterResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::PublicResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::ArmyUnitsResponse> a0) override {
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setMResponse(std::shared_ptr<msg::MiningResponse> a0) override {
        keep(a0);
        record(std::string("setMResponse") + " " + text(a0));
    }
    void setResponse(std::shared_ptr<msg::MiningMainResponse> a0) override {
        // Main view of the mine; the single mine goes to setMResponse and the log to
        // setLogResponse. One screen can get all three, and the names keep the order of the calls
        // readable.
        keep(a0);
        record(std::string("setResponse") + " " + text(a0));
    }
    void setLogResponse(std::shared_ptr<msg::MiningLogsResponse> a0) override {
        keep(a0);
        record(std::string("setLogResponse") + " " + text(a0));
    }
    void setMineDetail(com::varn::manager::SceneViewer* detail) override { record(detail ? "setMineDetail" : "setMineDetail none"); }
    void setMapResponse(std::shared_ptr<msg::NationMapResponse> a0) override {
        // setMineDetail just above records whether it was given a screen, as "setMineDetail" or
        // "setMineDetail none", and leaves lastArg alone. This overload of setMapResponse does set
        // it, which tells it from the one for the clan fight map.
        keep(a0);
        record(std::string("setMapResponse") + " " + text(a0));
    }
    void SetData(std::shared_ptr<msg::FightDrumAllResponse> a0) override {
        keep(a0);
        record(std::string("SetData") + " " + text(a0));
    }
    void InitItem(std::shared_ptr<msg::PlayerLivingStoneBagResponse> a0) override {
        // A missing bag is recorded as "InitItem null" and not dropped, so a test can tell an
        // empty call from no call.
        keep(a0);
        record(std::string("InitItem") + " " + text(a0));
    }
    void OpenType(std::uint8_t a0, std::shared_ptr<msg::LivingStoneShopResponse> a1,
                  std::shared_ptr<msg::LivingStoneUpgradeListResponse> a2) override {
        // The first argument is a number, so lastArg is null here although two structs follow.
        // Which of them was filled can be read from the text: type 1 with only the shop gives
        // "OpenType 1 set null".
        keep(a0);
        record(std::string("OpenType") + " " + text(a0) + " " + text(a1) + " " + text(a2));
    }
};

}  // namespace tk::test
