#pragma once
// The screen ids: the one table of the ids under which the screen table, the screen
// stack, the response handlers and the struct rules name a screen. Screens, the
// dispatcher and the rules all take their ids from here, so each id is written once.
//
// The game's own screens are 6xxxx, the lock screens, overlays and base screens 5xxxx.
// In review mode a screen opens under its review variant, the id 100000 higher
// (150101 for the login screen), which shares the table row of its base id; `inMode`
// and `reviewId` are that rule, `baseId` its inverse.

#include <cstdint>

namespace screens {

// The game's screens are the ids from here up; below are lock screens, overlays and base screens.
inline constexpr int32_t kGameScreenBase = 60000;

// Lock screens, overlays and hosts.
inline constexpr int32_t kLoading = 50001;      // the loading overlay (LoadingViewScript)
inline constexpr int32_t kDialogHost = 50002;   // the dialog host
inline constexpr int32_t kGuideClick = 50004;   // the guide click pointer (GuideClickView); the film has 59004
inline constexpr int32_t kGuideMovie = 59004;   // GuideMovieView, moved off 50004

// Tutorial steps.
inline constexpr int32_t kGuideScene = 50003;      // the story step (IGuideSceneView)
inline constexpr int32_t kSixSec = 50125;          // the six-second opening (ISixSecView)
inline constexpr int32_t kSixSecGeneralInfo = 60305;  // one candidate of the opening (ISixSecGeneralInfo)
inline constexpr int32_t kGuideClose = 60029;      // closed when a step of type 7 arrives
inline constexpr int32_t kGuideMoney = 60302;      // the money step (IGuideMoneyView)
inline constexpr int32_t kGuideBox = 60303;        // the box step (IGuideBoxView)
inline constexpr int32_t kGuideCity = 60304;       // the city step (IGuideCityView)
inline constexpr int32_t kGuideIcon = 60306;       // the icon step (IGuideIconView)

// Start-up, login and the base screens.
inline constexpr int32_t kSync = 50100;           // the update screen (SyncViewer)
inline constexpr int32_t kLogin = 50101;          // the login screen (LoginViewScript)
inline constexpr int32_t kHomeCity = 50102;       // the home city
inline constexpr int32_t kHomeCityPanel = 70002;  // opened with the home city
inline constexpr int32_t kConquerMap = 50110;     // the conquest map, the main screen (ConquerMapViewScript)
inline constexpr int32_t kCreatePlayer = 50113;   // character creation (CreatePlayerViewScript)
inline constexpr int32_t kPlunder = 50114;        // the plunder screen (PlunderViewer), a host of the main HUD
inline constexpr int32_t kWorldMap = 50121;       // the expedition map (WorldMapViewer), a host of the main HUD
inline constexpr int32_t kPlayerList = 50124;     // the role list (PlayerListView)
inline constexpr int32_t kServerList = 60030;     // the server list (ServerViewScript)
inline constexpr int32_t kActiveEMail = 60624;    // the account e-mail screen (ActiveEMailViewer)
inline constexpr int32_t kHelp = 60054;           // the help screen of a screen's row (HelpViewer)
inline constexpr int32_t kHelpText = 60061;       // the help screen showing a given text (HelpViewer)
inline constexpr int32_t kFunctionList = 60130;   // the slide-in list of further features (FunctionListViewScript2)
inline constexpr int32_t kSetting = 69146;        // the settings: volume and switching accounts (SettingViewScript)
inline constexpr int32_t kTellInAdvanceDialog = 60639;  // the preview of the next feature (TellInAdvanceDialog)
inline constexpr int32_t kExit = 60101;           // the exit screen
inline constexpr int32_t kExitNotice = 60102;     // the third exit screen
inline constexpr int32_t kExitAwards = 60103;     // the exit screen with tomorrow's awards
inline constexpr int32_t kTip = 60634;            // the detail tip of a fragment or store item (Tip)

// Battles and their results.
inline constexpr int32_t kBattle = 50106;         // the battle screen
inline constexpr int32_t kLegionFight = 50107;    // the legion fight replay
inline constexpr int32_t kBossFight = 50112;      // the boss fight (BossFightViewScript)
inline constexpr int32_t kExpeditionFight = 50122;  // the expedition fight (BossFightViewScript)
inline constexpr int32_t kLegionResult = 60018;   // the legion fight result
inline constexpr int32_t kFightRecord = 60032;    // the fight record panel
inline constexpr int32_t kFightResultExtra = 60084;  // a fight screen closed with the battle screens
inline constexpr int32_t kFightResult = 60621;    // the fight result screen
inline constexpr int32_t kFightDrum = 60640;      // the battle drum (FightDrumPanel)

// The city and the player.
inline constexpr int32_t kBuildInfo = 60002;      // the building screen (BuildInfoViewScript)
inline constexpr int32_t kBuildingEleven = 50108;  // what the home city's building 11 opens instead of the building screen
inline constexpr int32_t kCityInfo = 60068;       // the city summary (CityInfoViewScript)
inline constexpr int32_t kPackage = 60007;        // the bag (PackageViewScript)
inline constexpr int32_t kNewPackageBag = 60072;  // the new bag page (NewPackageBagViewer) where a screen table names it; the built-in table puts the shop here
inline constexpr int32_t kPackageEquipment = 69007;  // the equipment picker (PackageEquipmentViewer)
inline constexpr int32_t kPackageBagViewer = 69017;  // the empty bag screen (PackageBagViewer)
inline constexpr int32_t kCollection = 60009;     // the levy screen (CollectionViewScript)
inline constexpr int32_t kGarin = 60016;          // the granary (GarinViewScript)
inline constexpr int32_t kTask = 60019;           // the quest screen
inline constexpr int32_t kChat = 60055;           // the chat screen (ChatView)
inline constexpr int32_t kChatMenu = 60056;       // the menu of one chat line (ChatMenuView)
inline constexpr int32_t kChatFace = 60057;       // the face picker of the chat input (ChatFaceView)
inline constexpr int32_t kCollectSolider = 60067;  // the conscription screen (CollectSoliderViewScript)
inline constexpr int32_t kAnnouncement = 60069;   // the announcements (AnnouncementViewer2)
inline constexpr int32_t kShortMsg = 60311;       // the short messages (ShortMsgViewScript)
inline constexpr int32_t kPlayerDetail = 60079;    // the player detail popup of the player panel (PlayerDetailViewer)

// Generals.
inline constexpr int32_t kTrain = 60003;          // the training screen (TrainView)
inline constexpr int32_t kCulture = 60004;        // the culture screen (CultureViewScript)
inline constexpr int32_t kMatrix = 60005;         // the formation screen (MatrixViewScript)
inline constexpr int32_t kKnowledge = 60010;      // the knowledge screen (KnowledgeViewScript)
inline constexpr int32_t kHouGong = 60035;        // the harem (HouGongViewScript)
inline constexpr int32_t kTrainSquart = 60037;    // the quick training screen (TrainSquartView)
inline constexpr int32_t kUniqueSkillGroup = 60040;  // the unique skills (UniqueSkillGroupViewScript)
inline constexpr int32_t kGeneralFire = 60638;    // the dismissal dialog (GeneralFireViewer)
// Knowledge, unique skills and the harem.
inline constexpr int32_t kKnowledgeInfo = 60011;  // one knowledge entry (KnowledgeInfoViewScript)

// Items.
inline constexpr int32_t kUpgradeXiLian = 60062;     // refining (UpgradeXiLianView2)
inline constexpr int32_t kUpgradeXiLianAll = 60807;  // batch refining (UpgradeXiLianAllViewer)

// Shops, recharge and events.
inline constexpr int32_t kReward = 60043;         // the reward list (RewardViewer)
inline constexpr int32_t kAwards = 60060;         // the award menu (AwardsViewScript)
inline constexpr int32_t kHiddenOnPlunder = 60070;  // the function screen the HUD leaves out on the plunder screen
inline constexpr int32_t kShop = 60072;           // the shop (ShopViewScript)
inline constexpr int32_t kFirstVip = 60075;       // the first-recharge offer (FirstVipViewScript)
inline constexpr int32_t kVip = 60076;            // the VIP screen (VipViewScript)
inline constexpr int32_t kRecharge = 60080;       // the recharge screen (PayViewer)
inline constexpr int32_t kOhYeah = 60502;         // the reward popup (OhYeahView)

// PvE.
inline constexpr int32_t kDungeon = 50104;        // the dungeon screen (DungeonViewScript)
inline constexpr int32_t kGroup = 60014;          // the group dungeon (GroupViewScript)
inline constexpr int32_t kHeroLevel = 60022;      // the hero dungeon (HerolLevelView)
inline constexpr int32_t kChallenge = 60053;      // the challenge screen
inline constexpr int32_t kNewConquerMap = 60059;  // the dungeon map of the conquest (NewConquerMapViewScript)
inline constexpr int32_t kDungeonAutoFightHero = 60216;  // DungeonAutoFight_HeroViewScript
inline constexpr int32_t kDungeonAutoFight = 60217;      // DungeonAutoFightViewScript
inline constexpr int32_t kDungeonInfo = 60073;      // the drop information of a hero dungeon map (DungeonInfoView)
inline constexpr int32_t kFingerGuessing = 60218;  // the finger-guessing game of a dungeon point
inline constexpr int32_t kBoxGame = 60219;        // the box game of a dungeon point
inline constexpr int32_t kDungeonMap = 60220;     // the dungeon point map (DungeonMapViewScript)
inline constexpr int32_t kDungeonGeneral5 = 69220;  // DungeonGeneral5, moved off 60220
inline constexpr int32_t kBloodyBattleMenu = 60501;  // the bloody battle menu (Pve3MenuView)
inline constexpr int32_t kBloodyFight = 50127;       // the bloody battle fight screen (IPve3FightView)
inline constexpr int32_t kMaterialCollection = 60031;  // the material collection of a quest target
inline constexpr int32_t kThroughDungeon = 60071;    // the through-dungeon screen of a fight route
inline constexpr int32_t kPlunderEntrance = 60230;   // the plunder entrance (PlunderEntranceViewer); a fight route to it opens plunder's function
inline constexpr int32_t kMineDetail = 60637;         // one mine of the adviser altar (MineDetailViewer)

// Countries.
inline constexpr int32_t kWarMap = 50130;         // the live country-war map
inline constexpr int32_t kCountry = 60800;        // the country screen (CountryViewer)
inline constexpr int32_t kCountryAffairs = 60803;  // the country affairs (CountryAffairsViewer)
inline constexpr int32_t kCountryDonationViewer = 60804;  // donating to the treasury (CountryDonationViewer)
inline constexpr int32_t kCountryEntrance = 60810;  // choosing a country (CountryEntranceView)
inline constexpr int32_t kCountryFightSkill = 60907;  // the war skills (CountryFightSkillViewer)
inline constexpr int32_t kCountryDungeon = 69638;  // CountryDungeonView, moved off 60638

// PvP.
inline constexpr int32_t kKingsSignUp = 60110;
inline constexpr int32_t kKingsInfo = 60111;
inline constexpr int32_t kKingsMatchTable = 60113;
inline constexpr int32_t kKingsHistory = 60114;
inline constexpr int32_t kKingsChampion = 60115;
inline constexpr int32_t kKingsFightLog = 60116;
inline constexpr int32_t kStanding = 60203;       // the standings (StandingViewScript)
inline constexpr int32_t kCrossKingsSignUp = 60210;
inline constexpr int32_t kCrossKingsMatchTable = 60213;
inline constexpr int32_t kCrossKingsChampion = 60215;
inline constexpr int32_t kCrossEntry = 60611;     // CrossServerWar1ViewScript
inline constexpr int32_t kCrossWeedOut = 60612;
inline constexpr int32_t kCrossScoreRank = 60614;
inline constexpr int32_t kCrossWeedOutResult = 60615;  // the weed-out result (CrossServerWar6ViewScript)
inline constexpr int32_t kCrossFightTable = 60912;  // the knockout table (BattleCrossFightTableViewScript)
inline constexpr int32_t kCrossRecord = 60913;

// Further screens that the response handlers and the payment flows open.
inline constexpr int32_t kArenaViewScript = 50109;
inline constexpr int32_t kWeiPaiViewScript = 50111;
inline constexpr int32_t kGvgSceneView = 50123;
inline constexpr int32_t kGeneralRecruitViewScript = 60017;
inline constexpr int32_t kArenaHeroesScript = 60024;
inline constexpr int32_t kWeiPaiPackageViewScript = 60025;
inline constexpr int32_t kWeiPaiViewScript1 = 60027;
inline constexpr int32_t kCureWaterViewScript = 60034;
inline constexpr int32_t kGeneralListAttributeViewScript = 60041;
inline constexpr int32_t kCustomerServiceViewScript = 60042;
inline constexpr int32_t kShopViewScriptMain = 60044;
inline constexpr int32_t kQianDaoViewScript = 60045;
inline constexpr int32_t kPeopleVierScript = 60047;
inline constexpr int32_t kPropleDungeonListScript = 60048;
inline constexpr int32_t kStrategyViewScript = 60049;
inline constexpr int32_t kStrategyDetailScript = 60050;    // one strategy's next level
inline constexpr int32_t kTechniqueBuyViewScript = 60051;  // the amount picker of knowledge and store offers
inline constexpr int32_t kStrategyHelpViewScript = 69049;  // the strategies' help texts
inline constexpr int32_t kMaterialDetailViewScript = 60052;
inline constexpr int32_t kCountyIntroduceViewScript = 60058;
inline constexpr int32_t kPayLogViewer = 60082;
inline constexpr int32_t kRecruitViewScript = 60083;
inline constexpr int32_t kPlayerViewer = 60085;
inline constexpr int32_t kFriendAddView = 60086;         // follow a player by name
inline constexpr int32_t kFriendBlackListView = 60087;  // the blacklist
inline constexpr int32_t kWorldMenuViewer = 60088;
inline constexpr int32_t kTouZiViewScript = 60090;
inline constexpr int32_t kHuaRongDaoViewScript = 60091;
inline constexpr int32_t kPayModel = 60092;
inline constexpr int32_t kTurntableViewScript = 60094;
inline constexpr int32_t kTurntableRankViewScript = 60095;
inline constexpr int32_t kTurntableAwardScript = 60096;
inline constexpr int32_t kKingWarBetViewScript = 60112;
inline constexpr int32_t kDialogEventViewScript = 60117;
inline constexpr int32_t kInheritanceViewScript = 60118;
inline constexpr int32_t kRechargeScreen = 60201;
inline constexpr int32_t kExclusiveOrdnanceViewScript = 60202;
inline constexpr int32_t kInvestitureViewSript = 60204;
inline constexpr int32_t kMiJiView = 60205;         // the secret manuals (MJViewScript)
inline constexpr int32_t kKeyboard = 60207;         // the number keyboard (KeyboardViewScript)
inline constexpr int32_t kAdviser4View = 60221;
// Advisers: the learning screen and a skill's details.
inline constexpr int32_t kAdviserSkillInfomationView = 60222;
inline constexpr int32_t kAdviser4LearnView = 60225;
inline constexpr int32_t kShopView = 60227;
inline constexpr int32_t kShopItemInfomationView = 60228;
inline constexpr int32_t kPlunderPlayerViewer = 60231;  // the plunder point screen (PlunderPlayerViewer)
inline constexpr int32_t kPlunderMapView = 60232;       // the plunder target map (PlunderMapView)
inline constexpr int32_t kPlunderBanner = 60234;        // the plunder banner detail (PlunderBannerVierew)
inline constexpr int32_t kStandingWorldScript = 60242;
inline constexpr int32_t kDialySceneView = 60401;
inline constexpr int32_t kGeneralStarSynthesisViewer = 60600;
inline constexpr int32_t kGeneralStarUpgradeViewer = 60602;
inline constexpr int32_t kExclusiveEquipmentViewScript = 60618;
inline constexpr int32_t kExclusiveLevel = 60620;
inline constexpr int32_t kExclusiveLevelSelect = 60622;
inline constexpr int32_t kAdviserAltarViewer = 60635;
inline constexpr int32_t kAdviserAltarResourceViewer = 60636;
inline constexpr int32_t kSoulStonePackageViewScript = 60641;
inline constexpr int32_t kSoulStoneExchangeView = 60642;
inline constexpr int32_t kSoulStoneDetailView = 60643;  // a soul stone's details (SoulStoneDetailView)
inline constexpr int32_t kWaiPaiItemScreen = 60650;
inline constexpr int32_t kWaiPaiItemListScript = 60651;
inline constexpr int32_t kOfficerArenaViewer = 60801;
inline constexpr int32_t kOfficerArenaPlayerViewer = 60802;
inline constexpr int32_t kCountryElectionViewer = 60805;
inline constexpr int32_t kCountryBaYeViewer = 60811;
inline constexpr int32_t kCountryFightNoticeViewer = 60900;
inline constexpr int32_t kCountryFightScreen60901 = 60901;
inline constexpr int32_t kCountryFightRewardViewer = 60903;  // the war ranking and rewards (war map)
inline constexpr int32_t kCountryFightWarViewer = 60904;
inline constexpr int32_t kCountryFightScreen60905 = 60905;
inline constexpr int32_t kCountryFightScreen60906 = 60906;
inline constexpr int32_t kCountryCensusViewer = 60908;
inline constexpr int32_t kCountryFightScreen60909 = 60909;

// The generals' roster screens and the screens their lists look at.
inline constexpr int32_t kGeneralAdvanced = 60012;  // the generals roster (GeneralAdvancedViewScript)
inline constexpr int32_t kEquipGenerals = 60015;    // the equipment screen's generals, with the bag entry
inline constexpr int32_t kProduction = 60020;       // the production screen, with the bag entry
inline constexpr int32_t kProductionMaterial = 60021;  // a recipe's material (ProductionItemMateriaDetailScript)
inline constexpr int32_t kTrainSelect = 60036;      // the training general choice (TrainSelectView)
inline constexpr int32_t kGeneralAttribute = 60038;  // a selected general in full (GeneralAttributeViewScript)
inline constexpr int32_t kGeneralAttributeRecruit = 60039;  // a general offered for recruitment, in full
inline constexpr int32_t kGeneralTrial = 60089;  // the general trial (ShiLianViewScript)

// The dungeon level screens.
inline constexpr int32_t kNormalLevel = 60006;  // the normal dungeon level (NormalLevelView)
inline constexpr int32_t kDiceReel = 69219;     // the dice reels of a dungeon point (FightEventViewScript), moved off 60219

// Items and the bag: the screens they open.
inline constexpr int32_t kItemDetail = 60008;         // item detail popup (ItemDetailViewScript)
inline constexpr int32_t kShopNumBuyPanel = 60123;    // quantity panel (ShopNumBuyPanelScript)
inline constexpr int32_t kFragItemDetail = 60623;      // fragment detail popup (FragItemDetailViewScript)
inline constexpr int32_t kNewItemDetail = 60240;        // the new bag's item popup (NewItemDetailViewer)
inline constexpr int32_t kEasyGoodsBuy = 60808;       // quick purchase (EasyGoodsBuyViewer)

// The forge: intensifying and refining equipment.
inline constexpr int32_t kIntensify = 60015;  // intensify (IntensifyViewScript); its general list is kEquipGenerals

// The stores and their quantity panel.
// The daily sign-in.
inline constexpr int32_t kQianDaoItemDetail = 60046;  // a sign-in box's contents (QianDaoItemDetailViewScript)
inline constexpr int32_t kSignInAdviser = 60224;      // the advisers' older list (Adviser3View), the sign-in's adviser button
inline constexpr int32_t kGuoKu = 60233;              // the treasury (GuoKuViewer)
inline constexpr int32_t kGeneralStarCharmBuyViewer = 60601;  // the charm popup of star stone synthesis
inline constexpr int32_t kGeneralStarDetailViewer = 60603;    // the star stone popup
// Recharge.
inline constexpr int32_t kPayHelp = 60081;           // a payment method's help (PayHelpViewer)

// The events and the silver-ingot shop.
inline constexpr int32_t kActiveteList = 60029;       // the activity list (ActiveteListViewScript)
inline constexpr int32_t kWonderfulActivity = 60074;  // the activity quests (WonderfulActivityViewScript)

// Ordnance hunting and the ordnance bag.
inline constexpr int32_t kWeiPaiItemDetail = 60026;     // a piece's details (WeiPaiItemDetailScript)
inline constexpr int32_t kKaiGuangChengGong = 60809;    // the unseal success popup (KaiGuangChengGongViewer)

// The review variant of a screen is 100000 higher.
inline constexpr int32_t kReviewOffset = 100000;

// The id a screen opens under in review mode.
constexpr int32_t reviewId(int32_t id) { return id + kReviewOffset; }

// The id a screen opens under: its review variant in review mode, else itself.
constexpr int32_t inMode(int32_t id, bool reviewMode) { return reviewMode ? reviewId(id) : id; }

// The base id of a review variant (the id of its table row); other ids stay.
constexpr int32_t baseId(int32_t id) { return id > kReviewOffset ? id - kReviewOffset : id; }

// The screen that an id named by the server or a downloaded table opens (quest targets,
// task navigation, function rows). Screens moved off an id that two classes share stay
// internal: the server still names the shared id, and means the screen listed here. Review
// variants follow their base id; every other id stays.
constexpr int32_t fromServer(int32_t id) {
    const bool review = id > kReviewOffset;
    switch (baseId(id)) {
        case kDungeonMap:  // a map point's enemy generals
            return inMode(kDungeonGeneral5, review);
        default:
            return id;
    }
}

}  // namespace screens
