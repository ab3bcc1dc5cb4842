/*
 * Holds the rule table as plain fields with built-in defaults, plus the row types and JSON keys
 * used to fill them. Code normally goes through instance(), which loads the document once and
 * keeps the result until reset(). The constructors are public, so a manager can also be built
 * straight from a document without touching the shared one. The data fields are public and
 * mutable, and a change made through the shared instance is seen by its other users.
 */
#pragma once
// Game rules the server does not send (JSON text "Rule"): recruitment tips, ordnance and
// plunder thresholds, banner-fire grades, secret-manual groups, auto-buy rows, extra values.
// Loaded once, at first use; every value keeps its default when its section is missing or bad.

#include "platform/lang/Json.h"
#include "protocol/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::varn::data::rule {

// One recruit row: generalSum is the count it is looked up by, and also the number that getTip
// puts in place of "%".
class RuleRecruitItem {
public:
    std::int32_t generalSum = 0;
    std::int32_t buildingLevel = 0;
    std::string mTip;

    // The tip with "#" as the building level and "%" as the general count; a tip without "#"
    // comes back as written.
    std::string getTip() const;
};

// One group of entries kept as separate lists instead of a list of records. The lists are read
// independently and their lengths are not compared, so check the size of each before using one
// index across them.
class MiJiItem {
public:
    std::int32_t miji_type = 0;
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> miji_instanceID;
    std::vector<std::string> iconName;
    std::vector<std::int32_t> miji_consume;
    std::vector<std::string> miji_name;
    std::string miji_resourse;
    // Unset when the key is absent or unreadable, or when reading of the row stopped earlier; test
    // it before use.
    std::optional<std::vector<std::int32_t>> miji_use_lv;
    std::optional<std::vector<std::string>> miji_use_lv_name;
};

// What is bought for one slot. The slot index is not stored here; it is the key in autoBuyItemMap.
class AutoBuyItem {
public:
    std::int32_t itemId = 0;
    std::string itemName;
    std::uint8_t priceType = 0;
    std::int32_t priceValue = 0;
};

class RuleManager {
public:
    // The JSON keys, which have to match the document letter for letter, odd spellings included.
    // The constant's name is not always the key.
    struct Tag {
        static constexpr const char* RESPONSE_JSON_FILE_NAME = "rule";
        static constexpr const char* recruit = "recruit";
        static constexpr const char* generalDefaultRecruitTip = "defaultRecruitTip";
        static constexpr const char* generalUpgrade = "generalUpgrade";
        static constexpr const char* openPay = "openPay";
        static constexpr const char* generalOrdnance = "generalOrdnance";
        static constexpr const char* generalOrdnanceTrait = "generalOrdnanceTrait";
        static constexpr const char* huaRongDao = "huaRongDao";
        static constexpr const char* miji = "miji";
        static constexpr const char* minPlunderMapId = "minPlunderMapId";
        static constexpr const char* bigPlunderValue = "bigPlunderValue";
        static constexpr const char* hugePlunderValue = "hugePlunderValue";
        // The key ends in "2" although the constant does not, so search documents for the text and
        // not for the constant.
        static constexpr const char* recruitGeneralTipMap = "recruitGeneralTipMap2";
        static constexpr const char* bannerFire = "bannerFire";
        static constexpr const char* autoBuyItem = "autoBuyItem";
        static constexpr const char* extra = "extra";
        static constexpr const char* generalSum = "generalSum";
        static constexpr const char* buildingLevel = "buildingLevel";
        static constexpr const char* tip = "tip";
        static constexpr const char* miji_type = "miji_type";
        static constexpr const char* miji_id = "miji_id";
        static constexpr const char* miji_instanceID = "miji_instanceID";
        static constexpr const char* miji_icon = "miji_icon";
        static constexpr const char* miji_consume = "miji_consume";
        static constexpr const char* miji_name = "miji_name";
        static constexpr const char* miji_resourse = "miji_resourse";
        static constexpr const char* miji_use_lv = "miji_use_lv";
        static constexpr const char* miji_use_lv_name = "miji_use_lv_name";
        static constexpr const char* playerLevel = "playerLevel";
        static constexpr const char* generalType = "generalType";
        static constexpr const char* generalStar = "generalStar";
        static constexpr const char* itemBodyIndex = "itemBodyIndex";
        static constexpr const char* itemId = "itemId";
        static constexpr const char* itemName = "itemName";
        static constexpr const char* priceType = "priceType";
        static constexpr const char* priceValue = "priceValue";
        static constexpr const char* extraId = "extraId";
        static constexpr const char* extraVal = "extraVal";
    };

    // Loads the table when first used.
    static RuleManager& instance();
    // Drops the instance; the next use loads again.
    static void reset();

    // Defaults, then the sections of a "Rule" document.
    RuleManager();
    // Explicit, so a Json value is not silently turned into a manager.
    explicit RuleManager(const platform::lang::Json& document);

    // Gives the filled-in tip of the row whose count equals the argument, or defaultRecruitTip
    // when there is none.
    std::string getRecruitNextGeneralTip(std::int32_t nextGeneralSum) const;
    // A reference into this manager, so for the shared instance it is valid only until reset().
    // Rows may be part-filled.
    const std::vector<std::shared_ptr<MiJiItem>>& GetMiJiList() const { return mjs; }
    // Player level to a two-element list: general type, then star.
    const protocol::OrderedMap<std::int32_t, std::vector<std::int32_t>>& RecruiteGeneralTypeMap() const {
        return mRecruiteGeneralTypeMap;
    }
    std::optional<std::string> GetExtraVal(std::int32_t id) const;

    // In document order, which decides between rows with the same count, since the lookup takes
    // the first.
    std::vector<std::shared_ptr<RuleRecruitItem>> ruleRecruitItems;
    std::string defaultRecruitTip = "升级酒馆可招募更多将领!";
    // The defaults here and below stay in force when the document lacks the key or its value
    // cannot be read.
    std::int32_t generalUpgradeLevel = 60;
    bool openPay = true;
    std::string generalOndnanceTip = "成功[00ffff]翻3倍[-]失败翻2倍";
    std::int32_t generalOrdnanceTrait = 0;
    std::int32_t huaRongDaoLv = 70;
    std::vector<std::shared_ptr<MiJiItem>> mjs;
    // These three are filled as a chain in this order, so a missing value leaves itself and the
    // ones after it at 0.
    std::int32_t minPlunderMapId = 0;
    std::int32_t bigPlunderValue = 0;
    std::int32_t hugePlunderValue = 0;
    protocol::OrderedMap<std::int32_t, std::vector<std::int32_t>> mRecruiteGeneralTypeMap;
    // One grade for each comma-separated piece of the text. A 0 may be a real grade or stand for a
    // piece at or after the first unreadable one.
    std::vector<std::int32_t> bannerFireGrade;
    // Keyed by the slot index (itemBodyIndex), not by item id.
    protocol::OrderedMap<std::int32_t, AutoBuyItem> autoBuyItemMap;
    protocol::OrderedMap<std::int32_t, std::string> extraData;

private:
    // Called only by the document constructor, when the fields still hold their defaults.
    void read(const platform::lang::Json& document);
};

}  // namespace com::varn::data::rule
