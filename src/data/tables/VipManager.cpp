/*
 * Reads VIP levels, star synthesis settings and dungeon map point events from version-store JSON
 * and serves them from singletons that load on first request. The need helpers turn a missing or
 * malformed value into an exception; the loader catches and logs it, and its loaded flag stays
 * false, so a later getter tries again. SoliderManager stands apart: it searches a list it holds
 * and caches textures by path. Each reset() drops the held data together with the flags. No method
 * here takes a lock, so callers must not use one manager from several threads at once.
 */
#include "data/tables/VipManager.h"

#include "data/tables/DataSources.h"
#include "data/tables/JsonValues.h"
#include "data/tables/TableLookup.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"

#include <stdexcept>

namespace {

namespace json = com::oru::data::json;
using platform::lang::Json;

// A required value; a missing key or a bad number ends the load that reads it.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a reference into the object, not a copy, so the result is valid only while the parsed
// document lives. The loaders keep the document in a local for the whole read for that reason.
const Json& need(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw LoadError(std::string("missing key ") + key);
    return object.at(key);
}
const Json& needArray(const Json& object, const char* key) {
    const Json& v = need(object, key);
    if (!v.is_array()) throw LoadError(std::string(key) + " is not an array");
    return v;
}
std::string needText(const Json& object, const char* key) {
    auto text = json::valueText(need(object, key));
    if (!text) throw LoadError(std::string(key) + " has no text");
    return *text;
}
// The number is parsed from the value's text, so a missing key, a value without text and text that
// is not a number each end the load with a message of their own.
std::int32_t needI32(const Json& object, const char* key) {
    auto v = platform::lang::tryParseInt32(needText(object, key));
    if (!v) throw LoadError(std::string(key) + " is not a number");
    return *v;
}
// The range is checked before the cast, so 256 ends the load instead of wrapping round to 0.
std::uint8_t needByte(const Json& object, const char* key) {
    auto v = platform::lang::tryParseInteger(needText(object, key), 0, 255);
    if (!v) throw LoadError(std::string(key) + " is not a byte");
    return static_cast<std::uint8_t>(*v);
}
std::vector<std::string> needNames(const Json& object, const char* key) { return json::nameList(needText(object, key)); }
std::vector<std::int32_t> needInts(const Json& object, const char* key) {
    auto v = json::intList(needText(object, key));
    if (!v) throw LoadError(std::string(key) + " is not a list of numbers");
    return *v;
}

void logLoadError(const char* owner, const char* versionName, const std::exception& e) {
    platform::Log::error(std::string(owner) + ":::loadJson:::" + versionName + ":::" + e.what());
}

}  // namespace

namespace com::varn::scene::VIP {

VipManager& VipManager::instance() {
    static VipManager manager;
    return manager;
}

bool VipManager::loadJson(const char* versionName) {
    auto document = com::oru::manager::loadVersionJson(versionName);
    if (!document) return false;
    try {
        for (const Json& object : needArray(*document, Tag::VIP)) {
            // A Vip is filled completely before it enters m_levels, so a bad value never leaves a
            // half-read level in the map.
            auto vip = std::make_shared<Vip>();
            vip->setVipLevel(needByte(object, Tag::vipLevel));
            vip->setVipNextVipNeedGold(needI32(object, Tag::vipNextVipNeedGold));
            vip->setVipId(needI32(object, Tag::vipId));
            vip->setVipDesc(needText(object, Tag::vipDesc));
            vip->setVipName(needText(object, Tag::vipName));
            std::vector<std::string> functions;
            for (const Json& f : needArray(need(object, Tag::vipFunctionDetail), Tag::fun)) {
                functions.push_back(needText(f, Tag::functionName));
            }
            // An empty list is not passed on, so such a Vip keeps the value it was constructed
            // with; the items below follow the same rule.
            if (!functions.empty()) vip->setVipFunctions(std::move(functions));
            std::vector<VipItem> items;
            for (const Json& i : needArray(need(object, Tag::vipItem), Tag::item)) {
                // The sign becomes part of the stored text: a num of 5 is kept as "+5".
                std::string amount = "+";
                amount += needText(i, Tag::num);
                items.push_back({needI32(i, Tag::icon), std::move(amount), needText(i, Tag::name)});
            }
            if (!items.empty()) vip->setVipItems(std::move(items));
            // Both VIP documents fill the same map, so a level listed in each of them counts as a
            // duplicate, just like one repeated within a single document.
            if (m_levels.contains(vip->VipLevel())) {
                throw LoadError("VIP level " + std::to_string(vip->VipLevel()) + " twice");
            }
            m_levels.insert_or_assign(vip->VipLevel(), vip);
        }
    } catch (const std::exception& e) {
        logLoadError("VipManager", versionName, e);
        return false;
    }
    return true;
}

// Each document has its own flag, so a failure of one does not stop the other from loading, and a
// document that was not found is asked for again on the next call. The returned reference is to
// the live map, which later loads and reset() change.
const VipManager::Levels& VipManager::Configs() {
    if (!m_loadFirst) m_loadFirst = loadJson(Tag::VIP_FIRST);
    if (!m_loadList) m_loadList = loadJson(Tag::VIP_LIST);
    return m_levels;
}

// At most one document is read per call, and a level other than 0 never triggers the VIP_FIRST
// load. The result is null when the level is not in the map, whether it is unknown or its load
// failed.
std::shared_ptr<Vip> VipManager::GetSceneVipItem(std::uint8_t level) {
    if (level == 0 && !m_loadFirst) {
        m_loadFirst = loadJson(Tag::VIP_FIRST);
    } else if (!m_loadList) {
        m_loadList = loadJson(Tag::VIP_LIST);
    }
    const auto* found = m_levels.find(level);
    return found ? *found : nullptr;
}

// The flags must be cleared along with the levels: with the levels kept, the next load would stop
// at the first one already present.
void VipManager::reset() {
    m_levels.clear();
    m_loadFirst = false;
    m_loadList = false;
}

}  // namespace com::varn::scene::VIP

namespace com::varn::scene::generalStar {

// Options count from 1, so 0 and anything beyond the shorter of the two lists give none. The
// discount is the percentage still paid: 10 charms at 5 with discount 80 cost 10 * 5 * 80 / 100 =
// 40. The first factor is widened so that the product is computed in 64 bits, and the division
// comes last and drops the fraction: 3 * 5 * 85 / 100 is 12.
std::optional<std::int64_t> CharmItem::OptionPrice(std::size_t k) const {
    if (k == 0 || k > CharmBuyNum.size() || k > CharmBuyDiscount.size()) return std::nullopt;
    return static_cast<std::int64_t>(CharmBuyNum[k - 1]) * CharmPrice * CharmBuyDiscount[k - 1] / 100;
}

GeneralStarManager& GeneralStarManager::instance() {
    static GeneralStarManager manager;
    return manager;
}

// All or nothing: one text that does not parse discards the numbers before it. An empty input
// gives an empty list, not none.
std::optional<std::vector<std::int32_t>> GeneralStarManager::stringToInt(const std::vector<std::string>& texts) {
    std::vector<std::int32_t> out;
    for (const auto& t : texts) {
        auto v = platform::lang::tryParseInt32(t);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

void GeneralStarManager::LoadSynthesis() {
    auto document = com::oru::manager::loadVersionJson(Tag::STAR_SYNTHESIS);
    // Leaving before the clear keeps the charms already held when no document can be found.
    if (!document) return;
    m_charms.clear();  // a retry after a failed load starts over
    try {
        for (const Json& object : needArray(*document, Tag::Charm)) {
            auto charm = std::make_shared<CharmItem>();
            charm->CharmType = needByte(object, Tag::charmType);
            charm->CharmInstanceID = needInts(object, Tag::charmInstanceID);
            charm->CharmIcon = needI32(object, Tag::charmIcon);
            charm->CharmName = needText(object, Tag::charmName);
            charm->CharmInfo = needText(object, Tag::charmInfo);
            charm->GetWay1 = needText(object, Tag::getWay1);
            charm->GetWay2 = needText(object, Tag::getWay2);
            charm->CharmBuyNum = needInts(object, Tag::charmBuyNum);
            charm->CharmBuyDiscount = needInts(object, Tag::charmBuyDiscount);
            charm->CharmPrice = needI32(object, Tag::charmPrice);
            charm->CharmPriceType = needByte(object, Tag::charmPriceType);
            m_charms.push_back(std::move(charm));
        }
        m_icons = needNames(*document, Tag::starIcon);
        m_icons2 = needNames(*document, Tag::starIcon2);
        m_info = needText(*document, Tag::starSynthesisInfo);
        m_buyLv = needI32(*document, Tag::starBuyLv);
        m_protectionBuy = needI32(*document, Tag::protectionCharmBuy);
        m_protectionAutoBuy = needI32(*document, Tag::protectionCharmAutoBuy);
        m_luckyBuy = needI32(*document, Tag::luckyCharmBuy);
        m_luckyAutoBuy = needI32(*document, Tag::luckyCharmAutoBuy);
        m_buyTip = needText(*document, Tag::protectionCharmBuyTip);
    } catch (const std::exception& e) {
        logLoadError("GeneralStarManager", Tag::STAR_SYNTHESIS, e);
        return;
    }
    // Set only after the last field has been read, so a load that stops halfway is repeated by the
    // next getter.
    m_isLoad = true;
}

// Hands out the member itself, so its contents change under the caller when a later load or
// reset() runs; copy the list to keep it.
const std::vector<std::shared_ptr<CharmItem>>& GeneralStarManager::GetCharms() {
    if (!m_isLoad) LoadSynthesis();
    return m_charms;
}
const std::optional<std::vector<std::string>>& GeneralStarManager::StarIcons() {
    if (!m_isLoad) LoadSynthesis();
    return m_icons;
}
const std::optional<std::vector<std::string>>& GeneralStarManager::StarIcons2() {
    if (!m_isLoad) LoadSynthesis();
    return m_icons2;
}
const std::optional<std::string>& GeneralStarManager::StarSynthesisInfo() {
    if (!m_isLoad) LoadSynthesis();
    return m_info;
}
// A plain number cannot say "not loaded": after a failed load this returns whatever the member
// holds, unlike the optional icons and info text.
std::int32_t GeneralStarManager::StarBuyLv() {
    if (!m_isLoad) LoadSynthesis();
    return m_buyLv;
}
std::int32_t GeneralStarManager::ProtectionCharmBuy() {
    if (!m_isLoad) LoadSynthesis();
    return m_protectionBuy;
}
std::int32_t GeneralStarManager::ProtectionCharmAutoBuy() {
    if (!m_isLoad) LoadSynthesis();
    return m_protectionAutoBuy;
}
std::int32_t GeneralStarManager::LuckyCharmBuy() {
    if (!m_isLoad) LoadSynthesis();
    return m_luckyBuy;
}
std::int32_t GeneralStarManager::LuckyCharmAutoBuy() {
    if (!m_isLoad) LoadSynthesis();
    return m_luckyAutoBuy;
}

// Assigning a fresh object returns each member, the loaded flag included, to its initial value,
// while the singleton keeps its address. A member added later is covered without a change here.
void GeneralStarManager::reset() { *this = GeneralStarManager(); }

}  // namespace com::varn::scene::generalStar

namespace com::varn::scene::dungeonMap {

EventManager& EventManager::instance() {
    static EventManager manager;
    return manager;
}

void EventManager::LoadPoints() {
    auto document = com::oru::manager::loadVersionJson(Tag::POINT_EVENT);
    if (!document) return;
    m_points.clear();  // a retry after a failed load starts over
    try {
        m_dice = needNames(*document, Tag::diceIcon);
        for (const Json& object : needArray(*document, Tag::eventItem)) {
            auto item = std::make_shared<PointGeneralItem>();
            item->DungeonMapId = needI32(object, Tag::dungeonMapId);
            item->PointEvent = needInts(object, Tag::pointType);
            // A map id may occur only once; emplace does not overwrite, and its false result is
            // turned into an error that ends the load.
            if (!m_points.emplace(item->DungeonMapId, item).second) {
                throw LoadError("map " + std::to_string(item->DungeonMapId) + " twice");
            }
        }
    } catch (const std::exception& e) {
        logLoadError("EventManager", Tag::POINT_EVENT, e);
        return;
    }
    m_isLoad = true;
}

// Null means either that the map has no entry or that the points could not be loaded; the log
// tells a malformed document apart.
std::shared_ptr<PointGeneralItem> EventManager::GetPointItemById(std::int32_t dungeonMapId) {
    if (!m_isLoad) LoadPoints();
    auto it = m_points.find(dungeonMapId);
    return it == m_points.end() ? nullptr : it->second;
}

const std::optional<std::vector<std::string>>& EventManager::GetDiceIcon() {
    if (!m_isLoad) LoadPoints();
    return m_dice;
}

void EventManager::reset() {
    m_points.clear();
    m_dice.reset();
    // Without this the getters would take the emptied members for loaded data and never read the
    // document again.
    m_isLoad = false;
}

}  // namespace com::varn::scene::dungeonMap

namespace com::varn::manager::solider {

SoliderManager& SoliderManager::instance() {
    static SoliderManager manager;
    return manager;
}

std::shared_ptr<SoliderItem> SoliderManager::getSoliderItem(std::int16_t id) {
    m_isLoaded = true;
    for (const auto& item : m_items) {
        if (item->Id == id) return item;
    }
    return nullptr;
}

std::shared_ptr<const platform::res::TextureAsset> SoliderManager::loadSoliderTexture(const std::string& path) {
    auto it = m_textures.find(path);
    if (it != m_textures.end()) return it->second;
    auto* resources = com::oru::manager::DataSources::Instance().resources();
    auto texture = resources ? resources->loadTexture(path) : nullptr;
    // A null result is cached too, so a path that gave no texture is not looked up again until
    // reset(). The pointer is copied into the map because it is still returned below.
    m_textures.emplace(path, texture);
    return texture;
}

void SoliderManager::reset() {
    m_items.clear();
    m_textures.clear();
    m_isLoaded = false;
}

}  // namespace com::varn::manager::solider
