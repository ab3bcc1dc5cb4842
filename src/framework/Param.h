/*
 * Gives the screens one set of compile-time values, split over two structs that hold only static
 * members and are used without an instance. Several arrays carry meaning in their order: callers
 * index them by a one-based type or id minus one, or read neighbouring entries as a pair. Two
 * functions wrap such lookups and handle input outside the table, one with an empty view and one
 * with a null pointer. Direct indexing of the arrays has no such check, so the caller must keep
 * the index in range.
 */
#pragma once
// Constants the screens share: component ids of list rows, effects and tips
// (rows of the component table), cooldown types, resource icons and names,
// region names and shader names.

#include <array>
#include <cstdint>
#include <string_view>

namespace com::varn::manager {

// The integer ids up to COUNTRY_NOTICE_BUTTON are all different. They are written out one by one
// rather than counted up, so inserting or moving a line does not shift the others, and a new id
// has to be checked against the whole list by hand.
struct Param {
    static constexpr int GENERAL_LIST_ITEM_TRAIT_BIG = 5000;
    static constexpr int GENERAL_LIST_ITEM_TRAIT1 = 5001;
    static constexpr int GENERAL_Recruit_ITEM_TRAIT1 = 5101;
    static constexpr int GENERAL_Recruit_LIST_ITEM_TRAIT1 = 5201;
    static constexpr int BOSS_PLAYER = 10200;
    static constexpr int BOSS_SKILL = 10210;
    static constexpr int BOSS_FIGHT = 10220;
    static constexpr int DIALY_BOX_DETAIL = 30000;
    static constexpr int WEIPAI_ITEM_DUIHUAN = 40000;
    static constexpr int WEIPAI_ITEM_HUMT = 40001;
    static constexpr int WEIPAI_ITEM_PACKAGE = 40002;
    static constexpr int WEIPAI_FIRE_1 = 40004;
    // Out of sequence with its neighbours: 40107 lies just above the MIJI ids 40100 and 40101, so
    // a new id in that range must step around it.
    static constexpr int WEIPAI_EFFECT = 40107;
    static constexpr int PEOPLE_CREATE_ITEM = 40010;
    static constexpr int PEOPLE_TRAM_ITEM = 40011;
    static constexpr int PLAYER_GENERAL_GUAXIANG = 40022;
    static constexpr int PLAYER_GENERAL_ITEM = 40023;
    static constexpr int PLAYER_GENERAL_JUNPAI = 40024;
    static constexpr int PLAYER_GENERAL_DUIBI = 40025;
    static constexpr int CHAT_FRIEND_VIEW = 40040;
    static constexpr int CHAT_FRIEND_ITEM = 40041;
    static constexpr int CHAT_FRIEND_ITEM_C_ME = 40042;
    static constexpr int CHAT_FRIEND_ITEM_C_FIREND = 40043;
    static constexpr int SHiLIAN_ITEM = 40050;
    static constexpr int SHiLIAN_ITEM_ANI = 40051;
    static constexpr int KINGWAR_PLAYER_FIGHTLOG = 40070;
    static constexpr int KINGWAR_RANK_ITEM_16 = 40071;
    static constexpr int RANK_ITEM = 40080;
    static constexpr int RANK_LIST_DETAIL_ITEM = 40081;
    static constexpr int RANK_SKILL_ITEM = 40082;
    static constexpr int MIJI_ITEM = 40100;
    static constexpr int MIJI_GENERAL = 40101;
    static constexpr int DUNGEON_POINTITEM = 40120;
    static constexpr int DUNGEON_GENERAL = 40121;
    static constexpr int REWARD_BOX_ENTER = 40130;
    static constexpr int FIGHT_RESULT_ITEM = 40140;
    static constexpr int FIGHT_RESULT_QUESTION = 40141;
    static constexpr int FIGHT_RESULT_HELP = 40142;
    static constexpr int FIGHT_RESULT_PLUNDER = 40143;
    static constexpr int FIGHT_RESULT_RAIDERS = 40144;
    static constexpr int PLUNDER_BANNER = 40150;
    static constexpr int PLUNDER_FIRE1 = 40151;
    static constexpr int PLUNDER_FIRE2 = 40152;
    static constexpr int PLUNDER_FIRE3 = 40153;
    static constexpr int PLUNDER_BANNER_UPGRADE = 40157;
    static constexpr int CONQUER_CITY_GENERAL = 40160;
    static constexpr int CONQUER_CITY_ADVISER = 40161;
    static constexpr int GeneralShine1 = 40171;
    static constexpr int GeneralShine2 = 40172;
    static constexpr int GENERAL_STAR_LIST = 40200;
    static constexpr int GENERAL_STAR_ITEM = 40201;
    static constexpr int GENERAL_STAR_SOLIDER_UPGRADE = 40202;
    static constexpr int GENERAL_STAR_SYNTHESIS_1 = 40203;
    static constexpr int GENERAL_STAR_SYNTHESIS_2 = 40204;
    static constexpr int GENERAL_STAR_SYNTHESIS_3 = 40205;
    static constexpr int OTHER_Tip1 = 41000;
    static constexpr int OTHER_Tip2 = 41001;
    static constexpr int OTHER_Tip3 = 41002;
    static constexpr int OTHER_Tip4 = 41003;
    static constexpr int OTHER_Tip5 = 41004;
    static constexpr int OTHER_TipCountry = 41005;
    static constexpr int OTHER_TipCountry2 = 41006;
    static constexpr int OTHER_TipCountry3 = 41007;
    static constexpr int INHERITANCE_ANIMATION = 42000;
    static constexpr int GENERAL_TALK = 50000;
    static constexpr int COUNTRY_ENTRANCE = 71000;
    static constexpr int COUNTRY_DETAIL = 71001;
    static constexpr int COUNTRY_DETAIL2 = 71002;
    static constexpr int COUNTRY_MENU = 71003;
    static constexpr int COUNTRY_INPUT = 71004;
    static constexpr int COUNTRY_OFFICER_TIP = 71005;
    static constexpr int COUNTRY_OFFICER_ANNOUNCEMENT = 71006;
    static constexpr int COUNTRY_OFFICER_ANNOUNCEMENT2 = 71007;
    static constexpr int COUNTRY_OFFICER_TECHNOLOGY = 71008;
    static constexpr int COUNTRY_OFFICER_TECHNOLOGY_ITEM = 71009;
    static constexpr int COUNTRY_OFFICER_CONTRIBUTION = 71010;
    static constexpr int COUNTRY_OFFICER_CONTRIBUTION_ITEM = 71011;
    static constexpr int COUNTRY_OFFICER_STORE = 71012;
    static constexpr int COUNTRY_OFFICER_STORE_ITEM = 71013;
    // The run skips 71014; the ids on either side are fixed values, so the gap does not affect
    // them.
    static constexpr int COUNTRY_ELECTION_PLAYER = 71015;
    static constexpr int COUNTRY_ELECTION_ANI = 71016;
    static constexpr int COUNTRY_FIGHT_BUFF_DETAIL = 72000;
    static constexpr int COUNTRY_FIGHT_CAMPSITE_DETAIL = 72001;
    static constexpr int COUNTRY_FIGHT_RANK1 = 72002;
    static constexpr int COUNTRY_FIGHT_RANK2 = 72003;
    static constexpr int COUNTRY_FIGHT_INFO = 72004;
    static constexpr int COUNTRY_FIGHT_NOTICE = 72005;
    static constexpr int COUNTRY_FIGHT_MAIN_BUFF_ITEM = 72006;
    static constexpr int COUNTRY_FIGHT_MAIN_MENU_LEFT = 72007;
    static constexpr int COUNTRY_FIGHT_MAIN_MENU_RIGHT = 72008;
    static constexpr int COUNTRY_FIGHT_PLAYER_HEAD1 = 72009;
    static constexpr int COUNTRY_FIGHT_PLAYER_HEAD2 = 72010;
    static constexpr int COUNTRY_FIGHT_PLAYER_HEAD3 = 72011;
    static constexpr int COUNTRY_FIGHT_PLAYER_HEAD4 = 72012;
    // Three blocks of four start here, each in the order up, down, left, right: 72020 to 72023,
    // 72024 to 72027 and 72028 to 72031. The same direction is therefore 4 apart from block to
    // block; left, for example, is 72022, 72026 and 72030. Keep the order the same in all three if
    // entries are added.
    static constexpr int COUNTRY_FIGHT_SKILL_ATTACK_UP = 72020;
    static constexpr int COUNTRY_FIGHT_SKILL_ATTACK_DOWN = 72021;
    static constexpr int COUNTRY_FIGHT_SKILL_ATTACK_LEFT = 72022;
    static constexpr int COUNTRY_FIGHT_SKILL_ATTACK_RIGHT = 72023;
    static constexpr int COUNTRY_FIGHT_SKILL_BATTACK_UP = 72024;
    static constexpr int COUNTRY_FIGHT_SKILL_BATTACK_DOWN = 72025;
    static constexpr int COUNTRY_FIGHT_SKILL_BATTACK_LEFT = 72026;
    static constexpr int COUNTRY_FIGHT_SKILL_BATTACK_RIGHT = 72027;
    static constexpr int COUNTRY_FIGHT_MOVE_EFFECT_UP = 72028;
    static constexpr int COUNTRY_FIGHT_MOVE_EFFECT_DOWN = 72029;
    static constexpr int COUNTRY_FIGHT_MOVE_EFFECT_LEFT = 72030;
    static constexpr int COUNTRY_FIGHT_MOVE_EFFECT_RIGHT = 72031;
    static constexpr int COUNTRY_FIGHT_POINT_ATTACK = 72032;
    static constexpr int COUNTRY_FIGHT_POINT_DEFENCE = 72033;
    static constexpr int COUNTRY_FIGHT_POINT_TIP = 72034;
    static constexpr int COUNTRY_FIGHT_GONGXIAN = 72035;
    static constexpr int COUNTRY_FIGHT_NOTICE_BANNER_WEI = 72040;
    static constexpr int COUNTRY_FIGHT_NOTICE_BANNER_SHU = 72041;
    static constexpr int COUNTRY_FIGHT_NOTICE_BANNER_WU = 72042;
    static constexpr int COUNTRY_FIGHT_POINT_FIRE1 = 72043;
    static constexpr int COUNTRY_FIGHT_POINT_FIRE2 = 72044;
    static constexpr int COUNTRY_FIGHT_PROTECT_Effect = 72045;
    static constexpr int COUNTRY_FIGHT_CITY_ATTACK = 72046;
    static constexpr int ExclusiveEquipment1 = 72056;
    static constexpr int ExclusiveEquipment2 = 72057;
    static constexpr int ExclusiveEquipment3 = 72058;
    static constexpr int ExclusiveEquipment4 = 72059;
    static constexpr int MoraItem = 72060;
    static constexpr int COUNTRY_NOTICE_BUTTON = 72061;

    // The number at the end of each name repeats its value, so the two must change together. The
    // values are not contiguous: 4 is not defined here. As std::uint8_t they print as characters
    // in a C++ stream unless converted to int first.
    static constexpr std::uint8_t CD_TYPE_RAPID_3 = 3;
    static constexpr std::uint8_t CD_TYPE_BUILD_5 = 5;
    static constexpr std::uint8_t CD_TYPE_ADD_BUILD_6 = 6;

    // Indexed by resource type 1-15 minus 1.
    static constexpr std::array<const char*, 15> SOURCE_ICON{"10084", "10083", "10080", "10087", "10081", "10075", "10077", "10088", "10085", "10086", "10092", "10082", "10078", "10091", "20867"};
    // Runs parallel to SOURCE_ICON: type 2 is index 1 in both, giving "10083" and "元宝+". A new
    // type needs an entry at the same position in each array. The trailing "+" lets an amount
    // follow directly.
    static constexpr std::array<const char*, 15> SOURCE_NAME{"铜钱+", "元宝+", "军功+", "魂玉+", "体力+", "知识+", "粮草+", "战术点+", "丹方+", "经验+", "将魂+", "威望+", "兵力+", "积分+", "符文+"};
    // What a resource of type 1-15 is called where its icon stands alone: its SOURCE_NAME
    // without the trailing "+"; empty for another type.
    static constexpr std::string_view sourceCaption(int type) {
        // The lower bound is tested first, so a negative type never reaches the cast, where it
        // would wrap to a huge unsigned number. Types 0 and 16 both return an empty view; 15 is
        // the last one accepted and reads index 14.
        if (type < 1 || static_cast<std::size_t>(type) > SOURCE_NAME.size()) return {};
        // The view refers to a string literal, which lives for the whole run, so returning it
        // without a copy leaves nothing dangling.
        std::string_view name = SOURCE_NAME[static_cast<std::size_t>(type - 1)];
        // The empty test must come before back(), which is undefined on an empty view. At most one
        // "+" is removed, and as it is a single byte the characters before it stay whole: "铜钱+"
        // becomes "铜钱".
        if (!name.empty() && name.back() == '+') name.remove_suffix(1);
        return name;
    }
    // Equal to SOURCE_ICON for types 1 to 13; only 14 and 15 differ, with "11050" and "11051" in
    // place of "10091" and "20867". A changed icon among the first thirteen has to be edited in
    // both arrays to keep them equal.
    static constexpr std::array<const char*, 15> SOURCE_ICON_AWARD{"10084", "10083", "10080", "10087", "10081", "10075", "10077", "10088", "10085", "10086", "10092", "10082", "10078", "11050", "11051"};
    // Differs from SOURCE_NAME in the last two entries only. sourceCaption reads SOURCE_NAME, so
    // for types 14 and 15 it returns "积分" and "符文", not the names listed here.
    static constexpr std::array<const char*, 15> SOURCE_NAME_AWARD{"铜钱+", "元宝+", "军功+", "魂玉+", "体力+", "知识+", "粮草+", "战术点+", "丹方+", "经验+", "将魂+", "威望+", "兵力+", "超级大奖+", "幸运大奖+"};

    // Indexed by world-map region id minus 1.
    static constexpr std::array<const char*, 25> countyIntroduceName{"洛阳", "襄阳", "长安", "徐州", "北海", "天水", "南皮", "上庸", "成都", "江陵", "北平", "建业", "庐江", "邺", "晋阳", "建宁", "桂阳", "夷洲", "襄平", "西凉", "汉中", "乌恒", "匈奴", "鲜卑", "羌氐"};
    // Indexes 5 and 6 share "20805", so seven positions map to six sprites and a sprite name
    // cannot be turned back into a unique index.
    static constexpr std::array<const char*, 7> GeneralBackGroundSpriteNames{"20800", "20801", "20802", "20803", "20804", "20805", "20805"};
    // Equals the _By_Item string plus "_1". Both contain the "&" that Key_1 holds.
    static constexpr const char* Item_Intensify_Lv_Icon_By_View = "1071&_1";
    static constexpr const char* Item_Intensify_Lv_Icon_By_Item = "1071&";
    static constexpr const char* Key_1 = "&";
    static constexpr const char* BATTLE_CROSS_CUP_1ST = "21029";
    static constexpr const char* BATTLE_CROSS_CUP_2ND = "21030";
    static constexpr const char* BATTLE_CROSS_CUP_3RD = "21031";
    // Stored in pairs: an even index holds a shader and the next odd index the same name with "
    // (Gray)". Index 2 is the ETC shader and 3 its gray form, so index + 1 switches an even entry
    // to gray. Inserting a single name would break this pairing for everything after it.
    static constexpr std::array<const char*, 6> ShaderNames{"Unlit/Transparent Colored", "Unlit/Transparent Colored (Gray)", "Unlit/Transparent Colored ETC", "Unlit/Transparent Colored ETC (Gray)", "Unlit/Transparent Colored ETCHalf", "Unlit/Transparent Colored ETCHalf (Gray)"};
    static constexpr const char* Key_FIRE1 = "Fire1";
    // This value lacks the PF_ prefix of its constant, while PF_ICM_Pass keeps it, so neither
    // string can be derived from the constant's name by one rule.
    static constexpr const char* PF_IOSCHKMODE = "IOSCHKMODE";
    static constexpr const char* PF_ICM_Pass = "PF_ICM_Pass";
};

// Characters, text fragments, sprite names and small lookup arrays of the UI.
struct ConstData {
    // "null" (named NULL_ here: NULL is a macro in C++).
    static constexpr const char* NULL_ = "null";
    static constexpr const char* S_Month = "月";
    // 日 is the day within a date, as after 月; S_Day2 is 天, which counts days in a length of time.
    // They are not interchangeable in a text.
    static constexpr const char* S_Day = "日";
    static constexpr const char* S_Day2 = "天";
    static constexpr const char* S_Hour = "小时";
    static constexpr const char* S_Minute = "分钟";
    static constexpr const char* S_Second = "秒";
    // 万 is ten thousand and S_NumY, 亿, is a hundred million, so the step between them is 10,000,
    // not 1,000: 120,000 is written 12万.
    static constexpr const char* S_NumW = "万";
    static constexpr const char* S_NumY = "亿";
    static constexpr const char* S_F2 = "f2";
    // S_GuideGeneral is the same three characters in reverse, so the two can only be told apart by
    // comparing them in order. They also contain "^" and "&", which are C_Split_3 and C_Split_4:
    // splitting a text on either of those first would cut a marker apart.
    static constexpr const char* S_GuideSelf = "%&^";
    static constexpr const char* S_GuideGeneral = "^&%";
    static constexpr const char* S_True = "true";
    static constexpr const char* S_False = "false";
    static constexpr const char* S_Unknow = "???";
    static constexpr const char* S_Zero = "0";
    static constexpr const char* S_Split_4 = "&";
    static constexpr const char* S_AddZero = "+0";
    static constexpr const char* S_F_1 = "OnItemOp";
    // {0} is an indexed placeholder, here and in RP_UI; the string is a path only after an
    // argument has replaced it.
    static constexpr const char* R_P_1 = "skill/{0}";
    static constexpr const char* RP_UI = "Ui/{0}";
    // Not a prefix of S_HTTPS: the two part at the fifth character, ":" against "s". Prefix tests
    // for them can therefore run in either order, but a test for this one alone misses https
    // addresses.
    static constexpr const char* S_HTTP = "http://";
    static constexpr const char* S_HTTPS = "https://";
    // The C_ constants are UTF-16 units, whereas the S_ constants are narrow strings. Comparing
    // one with a single byte of a UTF-8 string works only for ASCII characters.
    static constexpr char16_t C_Zero = u'0';
    static constexpr char16_t C_Add = u'+';
    static constexpr char16_t C_Minus = u'-';
    static constexpr char16_t C_Dot = u'.';
    // The bullet is outside ASCII and takes three bytes in UTF-8, so no single char of a UTF-8
    // string can equal it.
    static constexpr char16_t C_Dot2 = u'\u2022';
    static constexpr char16_t C_NewLine = u'\n';
    static constexpr char16_t C_Block = u' ';
    // The numbers in the C_Split names follow no character order; "]" is 6 and "[" is 9. Several
    // of these characters, among them $, ^, [, \, * and ?, are operators in std::regex and need
    // escaping if placed in a pattern.
    static constexpr char16_t C_Split_1 = u'#';
    static constexpr char16_t C_Split_2 = u'$';
    static constexpr char16_t C_Split_3 = u'^';
    static constexpr char16_t C_Split_4 = u'&';
    static constexpr char16_t C_Split_5 = u'@';
    static constexpr char16_t C_Split_6 = u']';
    static constexpr char16_t C_Split_7 = u',';
    static constexpr char16_t C_Split_8 = u':';
    static constexpr char16_t C_Split_9 = u'[';
    static constexpr char16_t C_Split_10 = u'\\';
    static constexpr char16_t C_Split_11 = u'*';
    static constexpr char16_t C_Split_12 = u'?';
    static constexpr char16_t C_Split_13 = u'/';
    static constexpr char16_t C_a = u'a';
    static constexpr char16_t C_A = u'A';
    static constexpr char16_t C_n = u'n';
    static constexpr char16_t C_N = u'N';
    static constexpr char16_t C_x = u'x';
    static constexpr char16_t C_X = u'X';
    static constexpr char16_t C_y = u'y';
    static constexpr char16_t C_Y = u'Y';
    static constexpr char16_t C_l = u'l';
    static constexpr char16_t C_L = u'L';
    static constexpr char16_t C_m = u'm';
    static constexpr char16_t C_M = u'M';
    // The values do not rise with the suffix: S_1 to S_4 end in 371, 366, 370 and 372. One name
    // cannot be computed from another by adding an offset, so each has to be referred to by its
    // own constant.
    static constexpr const char* S_1 = "1200371";
    static constexpr const char* S_2 = "1200366";
    static constexpr const char* S_3 = "1200370";
    static constexpr const char* S_4 = "1200372";
    static constexpr const char* S_11 = "300103";
    static constexpr const char* S_12 = "300102";
    static constexpr const char* S_13 = "300100";
    static constexpr const char* S_14 = "300101";
    static constexpr const char* S_15 = "300057";
    static constexpr const char* S_16 = "1200368";
    static constexpr const char* S_21 = "1200286";
    static constexpr const char* S_22 = "1200285";
    static constexpr const char* S_23 = "1200287";
    static constexpr const char* S_24 = "1200352";
    static constexpr const char* S_31 = "200097";
    static constexpr const char* S_32 = "200096";
    static constexpr const char* S_41 = "10221";
    static constexpr const char* S_42 = "10222";
    static constexpr const char* S_51 = "10040";
    static constexpr const char* S_52 = "10041";
    // Not numeric, unlike the entries around it, so the S_ strings cannot all be parsed as
    // integers.
    static constexpr const char* S_61 = "box_1";
    static constexpr const char* S_62 = "box_2";
    static constexpr const char* S_71 = "10140";
    static constexpr const char* S_72 = "10141";
    static constexpr const char* S_81 = "20751";
    static constexpr const char* S_82 = "20752";
    static constexpr const char* S_91 = "10115";
    static constexpr const char* S_92 = "10116";
    static constexpr const char* S_101 = "10288";
    static constexpr const char* S_102 = "10296";
    static constexpr const char* S_111 = "10033";
    static constexpr const char* S_112 = "10034";
    static constexpr const char* S_121 = "1200503";
    static constexpr const char* S_122 = "1200356";
    static constexpr const char* S_131 = "10013";
    static constexpr const char* S_141 = "10121";
    static constexpr const char* S_151 = "12258";
    static constexpr const char* S_161 = "10209";
    static constexpr const char* S_162 = "10210";
    static constexpr const char* S_171 = "10090";
    static constexpr const char* S_172 = "10095";
    static constexpr const char* S_181 = "11602";
    static constexpr const char* S_191 = "10650";
    static constexpr const char* S_192 = "10651";
    // Same text as S_161, and S_Star the same as S_162. They are separate constants, so changing
    // one leaves the other on the old sprite.
    static constexpr const char* S_GrayStar = "10209";
    static constexpr const char* S_Star = "10210";
    static constexpr const char* S_Moon = "20863";
    static constexpr const char* S_Sun = "20864";
    static constexpr int xilianshiID = 1408;
    static constexpr const char* K_Fire1 = "Fire1";
    static constexpr std::array<const char*, 2> CellSpriteNames{"200191", "200192"};
    // The first two entries are equal, so indexes 0 and 1 show the same sprite. From index 1 on,
    // the number is 10161 plus the index: 5 gives "10166".
    static constexpr std::array<const char*, 6> XS_SPRITE_NAME{"10162", "10162", "10163", "10164", "10165", "10166"};
    // Listed with the higher number first: index 0 is "image140" and index 1 "image139". Sorting
    // the entries would swap them.
    static constexpr std::array<const char*, 2> LF_SpriteTitleName{"image140", "image139"};
    static constexpr std::array<const char*, 3> CountryFlagSpriteNames{"21034", "21035", "21036"};
    // The index is not a resource type, although the first three icons also occur in
    // Param::SOURCE_ICON. Index 2 is "10085", which there belongs to type 9, while type 3 has
    // "10080".
    static constexpr std::array<const char*, 4> ShopMoneyIconNames{"10084", "10083", "10085", "20854"};
    static constexpr std::array<const char*, 2> ShopOtherIconName{"10673", "10674"};
    // The order is deliberate data, not a numeric run: index 0 is "12103" and the lowest number,
    // "12100", comes last. Look entries up by index instead of computing the name.
    static constexpr std::array<const char*, 6> TouZiSpriteNames{"12103", "12101", "12102", "12104", "12105", "12100"};
    // Integers, unlike the string names around them, and consecutive: the id is 200007 plus the
    // index, up to 200016 at index 9.
    static constexpr std::array<int, 10> TrainBackgroundTextureIds{200007, 200008, 200009, 200010, 200011, 200012, 200013, 200014, 200015, 200016};
    // Team-dungeon name and sprite name, flat: name, sprite, name, sprite, ...
    static constexpr std::array<const char*, 34> PeopleDungeonNAMES{"洛阳会战", "10503", "襄阳会战", "10307", "长安会战", "10602", "徐州会战", "10622", "北海会战", "10508", "天水会战", "10620", "南皮会战", "10621", "上庸会战", "10101", "成都会战", "10106", "江陵会战", "10096", "北平会战", "10093", "建业会战", "10103", "庐江会战", "10608", "邺城会战", "10605", "晋阳会战", "10610", "建宁会战", "10603", "桂阳会战", "10617"};
    // The sprite that follows the name; none when the name is not listed.
    static const char* PeopleDungeonSprite(std::string_view name) {
        // Steps by two so that only names are compared; passing a sprite such as "10503" finds
        // nothing. The i + 1 bound guarantees that a matched name has a sprite behind it. "襄阳会战"
        // matches at index 2 and returns index 3, "10307". The match is exact: the table has
        // "邺城会战", so the region name "邺" from Param::countyIntroduceName with "会战" appended is not
        // found.
        for (std::size_t i = 0; i + 1 < PeopleDungeonNAMES.size(); i += 2)
            if (name == PeopleDungeonNAMES[i]) return PeopleDungeonNAMES[i + 1];
        // Callers must test for null before building a std::string from the result. A non-null
        // result points to a literal and must not be freed.
        return nullptr;
    }
};

}  // namespace com::varn::manager
