/*
 * Reads the "Rule" document into the manager's public fields, section by section, and answers the
 * tip and extra-value lookups from them. The shared instance is built on first use and lives in a
 * slot that reset() empties. Values are read through the JSON helpers, which return nothing for a
 * missing or bad value, and each section decides how far such a gap reaches. In the list sections
 * that check their rows, the first bad row ends that section, while the rows before it and the
 * other sections stand.
 */
#include "data/tables/RuleManager.h"

#include "data/tables/JsonValues.h"
#include "data/tables/TableLookup.h"
#include "platform/lang/Text.h"

namespace com::varn::data::rule {

namespace json = com::oru::data::json;
using platform::lang::Json;
using Tag = RuleManager::Tag;

namespace {

// The one place that owns the shared manager, used by both instance() and reset(). Being a
// function-local static, it is created at the first call.
std::unique_ptr<RuleManager>& ruleManagerSlot() {
    static std::unique_ptr<RuleManager> instance;
    return instance;
}

// Returns a pointer into the document, valid only while the document lives. Null means the key is
// absent or the parent is no object; a key holding a JSON null still gives a pointer.
const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Treats a value of another kind like an absent key, so read() skips the section.
const Json* arrayMember(const Json& object, const char* key) {
    const Json* value = member(object, key);
    return value && value->is_array() ? value : nullptr;
}

std::optional<std::vector<std::int32_t>> memberInts(const Json& object, const char* key) {
    auto text = json::memberText(object, key);
    if (!text) return std::nullopt;
    return json::intList(*text);
}

std::optional<std::vector<std::string>> memberNames(const Json& object, const char* key) {
    auto text = json::memberText(object, key);
    if (!text) return std::nullopt;
    return json::nameList(*text);
}

// Fills the row in key order; stops at the first missing or bad value.
void readMiJi(const Json& object, MiJiItem& row) {
    // Each field is stored as soon as it is read, so a row that stops early keeps what came
    // before. With a bad miji_icon, the type, ids and instance ids are set and everything from the
    // icons on stays at its default.
    auto type = json::memberI32(object, Tag::miji_type);
    if (!type) return;
    row.miji_type = *type;
    auto ids = memberInts(object, Tag::miji_id);
    if (!ids) return;
    row.ids = std::move(*ids);
    auto instanceIds = memberInts(object, Tag::miji_instanceID);
    if (!instanceIds) return;
    row.miji_instanceID = std::move(*instanceIds);
    auto icons = memberNames(object, Tag::miji_icon);
    if (!icons) return;
    row.iconName = std::move(*icons);
    auto consume = memberInts(object, Tag::miji_consume);
    if (!consume) return;
    row.miji_consume = std::move(*consume);
    auto names = memberNames(object, Tag::miji_name);
    if (!names) return;
    row.miji_name = std::move(*names);
    auto resource = json::memberText(object, Tag::miji_resourse);
    if (!resource) return;
    row.miji_resourse = std::move(*resource);
    // The two level keys are optional: an absent one leaves its field unset and reading goes on. A
    // miji_use_lv that is present but unreadable ends the row, so the level names are not read
    // either.
    if (member(object, Tag::miji_use_lv)) {
        row.miji_use_lv = memberInts(object, Tag::miji_use_lv);
        if (!row.miji_use_lv) return;
    }
    if (member(object, Tag::miji_use_lv_name)) row.miji_use_lv_name = memberNames(object, Tag::miji_use_lv_name);
}

}  // namespace

// For the tip "Lv # allows %", buildingLevel 5 and generalSum 12, the result is "Lv 5 allows 12".
// The "#" test guards both replacements, so a tip holding only "%" keeps it.
std::string RuleRecruitItem::getTip() const {
    if (mTip.find('#') == std::string::npos) return mTip;
    std::string tip = platform::lang::replaceAll(mTip, "#", std::to_string(buildingLevel));
    return platform::lang::replaceAll(tip, "%", std::to_string(generalSum));
}

// When no document is found, a manager with default values is stored, and it stays until reset();
// later calls do not try to load again. The returned reference ends with reset(), so callers
// should not keep it across one.
RuleManager& RuleManager::instance() {
    auto& instance = ruleManagerSlot();
    if (!instance) {
        auto document = com::oru::manager::loadVersionJson("Rule");
        instance = document ? std::make_unique<RuleManager>(*document) : std::make_unique<RuleManager>();
    }
    return *instance;
}

void RuleManager::reset() { ruleManagerSlot().reset(); }

RuleManager::RuleManager() = default;

RuleManager::RuleManager(const Json& document) { read(document); }

// Expects a freshly built object: lists are appended to and duplicate keys are tested against what
// the maps already hold.
void RuleManager::read(const Json& doc) {
    if (const Json* list = arrayMember(doc, Tag::recruit)) {
        for (const Json& object : *list) {
            auto sum = json::memberI32(object, Tag::generalSum);
            auto level = json::memberI32(object, Tag::buildingLevel);
            auto tip = json::memberText(object, Tag::tip);
            // Ends the whole recruit section, not just this row: if the third row is bad, the
            // first two stay and the fourth is not looked at.
            if (!sum || !level || !tip) break;
            auto row = std::make_shared<RuleRecruitItem>();
            row->generalSum = *sum;
            row->buildingLevel = *level;
            row->mTip = *tip;
            ruleRecruitItems.push_back(std::move(row));
        }
    }
    if (auto v = json::memberText(doc, Tag::generalDefaultRecruitTip)) defaultRecruitTip = *v;
    if (auto v = json::memberI32(doc, Tag::generalUpgrade)) generalUpgradeLevel = *v;
    // Only the value 1 means true, and any other integer turns it off. A missing or unreadable
    // value leaves the default, which is true.
    if (auto v = json::memberI32(doc, Tag::openPay)) openPay = *v == 1;
    if (auto v = json::memberText(doc, Tag::generalOrdnance)) generalOndnanceTip = *v;
    if (auto v = json::memberI32(doc, Tag::generalOrdnanceTrait)) generalOrdnanceTrait = *v;
    if (auto v = json::memberI32(doc, Tag::huaRongDao)) huaRongDaoLv = *v;
    if (const Json* list = arrayMember(doc, Tag::miji)) {
        for (const Json& object : *list) {
            auto row = std::make_shared<MiJiItem>();
            readMiJi(object, *row);
            // The row is added however far readMiJi got, so the list has one entry for each array
            // element, some of them possibly part-filled.
            mjs.push_back(std::move(row));
        }
    }
    // The three plunder values share one section.
    if (auto v = json::memberI32(doc, Tag::minPlunderMapId)) {
        minPlunderMapId = *v;
        // Each value is read only when the one before it was found. With minPlunderMapId 10, no
        // bigPlunderValue and hugePlunderValue 500, the result is 10, 0 and 0.
        if (auto big = json::memberI32(doc, Tag::bigPlunderValue)) {
            bigPlunderValue = *big;
            if (auto huge = json::memberI32(doc, Tag::hugePlunderValue)) hugePlunderValue = *huge;
        }
    }
    if (const Json* list = arrayMember(doc, Tag::recruitGeneralTipMap)) {
        for (const Json& object : *list) {
            auto level = json::memberI32(object, Tag::playerLevel);
            auto type = json::memberI32(object, Tag::generalType);
            auto star = json::memberI32(object, Tag::generalStar);
            // A repeated level ends the section just as a bad value does, so the first row for a
            // level wins and the rows after the repeat are dropped.
            if (!level || !type || !star || mRecruiteGeneralTypeMap.contains(*level)) break;
            // Position 0 is the general type and position 1 the star; readers of the map depend on
            // this order.
            mRecruiteGeneralTypeMap.insert_or_assign(*level, std::vector<std::int32_t>{*type, *star});
        }
    }
    if (auto text = json::memberText(doc, Tag::bannerFire)) {
        const auto pieces = platform::lang::split(platform::lang::trim(*text), ',');
        // Sized to the number of pieces before parsing, so the length holds even when a piece is
        // bad. The text "3,x,5" gives 3, 0, 0, because the loop stops at "x" and leaves the rest
        // zero.
        bannerFireGrade.assign(pieces.size(), 0);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            auto v = platform::lang::tryParseInt32(pieces[i]);
            if (!v) break;
            bannerFireGrade[i] = *v;
        }
    }
    if (const Json* list = arrayMember(doc, Tag::autoBuyItem)) {
        for (const Json& object : *list) {
            auto slotIndex = json::memberI32(object, Tag::itemBodyIndex);
            auto itemId = json::memberI32(object, Tag::itemId);
            auto itemName = json::memberText(object, Tag::itemName);
            auto priceType = json::memberByte(object, Tag::priceType);
            auto priceValue = json::memberI32(object, Tag::priceValue);
            // The slot index is the key. A repeated slot stops the section here, before the insert
            // could overwrite the earlier row.
            if (!slotIndex || !itemId || !itemName || !priceType || !priceValue ||
                autoBuyItemMap.contains(*slotIndex)) {
                break;
            }
            autoBuyItemMap.insert_or_assign(*slotIndex, AutoBuyItem{*itemId, *itemName, *priceType, *priceValue});
        }
    }
    if (const Json* list = arrayMember(doc, Tag::extra)) {
        for (const Json& object : *list) {
            auto id = json::memberI32(object, Tag::extraId);
            auto value = json::memberText(object, Tag::extraVal);
            // An empty text is still a value and is stored; only a missing or unreadable one, or a
            // repeated id, ends the section.
            if (!id || !value || extraData.contains(*id)) break;
            extraData.insert_or_assign(*id, *value);
        }
    }
}

// Needs an exact match on the count and takes the first such row in document order. With rows for
// 5 and 10, asking for 7 gives the default tip.
std::string RuleManager::getRecruitNextGeneralTip(std::int32_t nextGeneralSum) const {
    for (const auto& row : ruleRecruitItems) {
        if (row->generalSum == nextGeneralSum) return row->getTip();
    }
    return defaultRecruitTip;
}

// Returns a copy, so the text stays valid after reset(). Nullopt means the id is not in the table,
// which differs from an id stored with an empty text.
std::optional<std::string> RuleManager::GetExtraVal(std::int32_t id) const {
    const std::string* value = extraData.find(id);
    if (value == nullptr) return std::nullopt;
    return *value;
}

}  // namespace com::varn::data::rule
