#pragma once
// Read-only JSON tables of the VIP levels ("Vip_0", "Vip_list"), the star synthesis settings
// ("StarSynthesis"), the dungeon point events ("pointEvent") and the soldier pictures (no data
// is shipped for them). Each loads on first use and stays; a failed load is tried again at
// the next access.

#include "platform/lang/Json.h"
#include "platform/res/Resources.h"
#include "protocol/OrderedMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::varn::scene::VIP {

struct Tag {
    static constexpr const char* VIP_FIRST = "Vip_0";
    static constexpr const char* VIP_LIST = "Vip_list";
    static constexpr const char* VIP = "VIP";
    static constexpr const char* vipLevel = "vipLevel";
    static constexpr const char* vipNextVipNeedGold = "vipNextVipNeedGold";
    static constexpr const char* vipId = "vipId";
    static constexpr const char* vipDesc = "vipDesc";
    static constexpr const char* vipName = "vipName";
    static constexpr const char* vipFunctionDetail = "vipFunctionDetail";
    static constexpr const char* fun = "fun";
    static constexpr const char* functionName = "functionName";
    static constexpr const char* vipItem = "vipItem";
    static constexpr const char* item = "item";
    static constexpr const char* icon = "icon";
    static constexpr const char* num = "num";
    static constexpr const char* name = "name";
};

struct VipItem {
    std::int32_t itemIcon = 0;
    std::string itemNum;  // "+" and the "num" text
    std::string itemName;
};

class Vip {
public:
    std::uint8_t VipLevel() const { return m_level; }
    void setVipLevel(std::uint8_t v) { m_level = v; }
    std::int32_t VipNextVipNeedGold() const { return m_needGold; }
    void setVipNextVipNeedGold(std::int32_t v) { m_needGold = v; }
    std::int32_t VipId() const { return m_id; }
    void setVipId(std::int32_t v) { m_id = v; }
    const std::string& VipDesc() const { return m_desc; }
    void setVipDesc(std::string v) { m_desc = std::move(v); }
    const std::string& VipName() const { return m_name; }
    void setVipName(std::string v) { m_name = std::move(v); }
    // None when the level lists no privilege or no reward item.
    const std::optional<std::vector<std::string>>& VipFunctions() const { return m_functions; }
    void setVipFunctions(std::optional<std::vector<std::string>> v) { m_functions = std::move(v); }
    const std::optional<std::vector<VipItem>>& VipItems() const { return m_items; }
    void setVipItems(std::optional<std::vector<VipItem>> v) { m_items = std::move(v); }

private:
    std::uint8_t m_level = 0;
    std::int32_t m_needGold = 0;
    std::int32_t m_id = 0;
    std::string m_desc;
    std::string m_name;
    std::optional<std::vector<std::string>> m_functions;
    std::optional<std::vector<VipItem>> m_items;
};

class VipManager {
public:
    using Levels = protocol::OrderedMap<std::uint8_t, std::shared_ptr<Vip>>;
    static VipManager& instance();

    // Loads "Vip_0", then "Vip_list", each while not loaded; the levels in that order.
    const Levels& Configs();
    // Level 0 before "Vip_0" loaded loads only "Vip_0"; otherwise "Vip_list" while not loaded.
    std::shared_ptr<Vip> GetSceneVipItem(std::uint8_t level);

    bool isLoadVipFirst() const { return m_loadFirst; }
    bool isLoadVip() const { return m_loadList; }
    void reset();

private:
    bool loadJson(const char* versionName);

    Levels m_levels;
    bool m_loadFirst = false;
    bool m_loadList = false;
};

}  // namespace com::varn::scene::VIP

namespace com::varn::scene::generalStar {

struct Tag {
    static constexpr const char* STAR_SYNTHESIS = "StarSynthesis";
    static constexpr const char* Charm = "Charm";
    static constexpr const char* starIcon = "starIcon";
    static constexpr const char* starIcon2 = "starIcon2";
    static constexpr const char* starSynthesisInfo = "starSynthesisInfo";
    static constexpr const char* starBuyLv = "starBuyLv";
    static constexpr const char* protectionCharmBuy = "protectionCharmBuy";
    static constexpr const char* protectionCharmAutoBuy = "protectionCharmAutoBuy";
    static constexpr const char* luckyCharmBuy = "luckyCharmBuy";
    static constexpr const char* luckyCharmAutoBuy = "luckyCharmAutoBuy";
    static constexpr const char* protectionCharmBuyTip = "protectionCharmBuyTip";
    static constexpr const char* charmType = "charmType";
    static constexpr const char* charmInstanceID = "charmInstanceID";
    static constexpr const char* charmIcon = "charmIcon";
    static constexpr const char* charmName = "charmName";
    static constexpr const char* charmInfo = "charmInfo";
    static constexpr const char* getWay1 = "getWay1";
    static constexpr const char* getWay2 = "getWay2";
    static constexpr const char* charmBuyNum = "charmBuyNum";
    static constexpr const char* charmBuyDiscount = "charmBuyDiscount";
    static constexpr const char* charmPrice = "charmPrice";
    static constexpr const char* charmPriceType = "charmPriceType";
};

struct CharmItem {
    std::uint8_t CharmType = 0;
    std::vector<std::int32_t> CharmInstanceID;
    std::int32_t CharmIcon = 0;
    std::string CharmName;
    std::string CharmInfo;
    std::string GetWay1;
    std::string GetWay2;
    std::vector<std::int32_t> CharmBuyNum;
    std::vector<std::int32_t> CharmBuyDiscount;
    std::int32_t CharmPrice = 0;
    std::uint8_t CharmPriceType = 0;

    // Purchase option k (from 1): count × unit price × percentage / 100, truncated; none when
    // the charm has no such option.
    std::optional<std::int64_t> OptionPrice(std::size_t k) const;
};

class GeneralStarManager {
public:
    static GeneralStarManager& instance();

    const std::vector<std::shared_ptr<CharmItem>>& GetCharms();
    // Icon id n uses entry n - 1; none until the table loaded.
    const std::optional<std::vector<std::string>>& StarIcons();
    const std::optional<std::vector<std::string>>& StarIcons2();
    const std::optional<std::string>& StarSynthesisInfo();
    std::int32_t StarBuyLv();
    std::int32_t ProtectionCharmBuy();
    std::int32_t ProtectionCharmAutoBuy();
    std::int32_t LuckyCharmBuy();
    std::int32_t LuckyCharmAutoBuy();
    // Loads nothing: valid once another accessor loaded the table.
    const std::optional<std::string>& ProtectionCharmBuyTip() const { return m_buyTip; }
    void setProtectionCharmBuyTip(std::optional<std::string> v) { m_buyTip = std::move(v); }

    // Each text as a decimal integer; none when one is not.
    static std::optional<std::vector<std::int32_t>> stringToInt(const std::vector<std::string>& texts);

    bool isLoad() const { return m_isLoad; }
    void reset();

private:
    void LoadSynthesis();

    std::vector<std::shared_ptr<CharmItem>> m_charms;
    std::optional<std::vector<std::string>> m_icons;
    std::optional<std::vector<std::string>> m_icons2;
    std::optional<std::string> m_info;
    std::int32_t m_buyLv = 0;
    std::int32_t m_protectionBuy = 0;
    std::int32_t m_protectionAutoBuy = 0;
    std::int32_t m_luckyBuy = 0;
    std::int32_t m_luckyAutoBuy = 0;
    std::optional<std::string> m_buyTip;
    bool m_isLoad = false;
};

}  // namespace com::varn::scene::generalStar

namespace com::varn::scene::dungeonMap {

struct Tag {
    static constexpr const char* POINT_EVENT = "pointEvent";
    static constexpr const char* diceIcon = "diceIcon";
    static constexpr const char* eventItem = "eventItem";
    static constexpr const char* dungeonMapId = "dungeonMapId";
    static constexpr const char* pointType = "pointType";
};

struct PointGeneralItem {
    std::int32_t DungeonMapId = 0;
    // One event per general of the map: 0 a plain fight, 1 the box game, 2 finger-guessing.
    std::vector<std::int32_t> PointEvent;
    // Not in the table; always none.
    std::optional<std::vector<std::string>> PointName;
    std::optional<std::vector<std::string>> GeneralIcon;
    std::optional<std::vector<std::string>> GeneralName;
    std::optional<std::vector<std::string>> PointBackgroundName;
};

class EventManager {
public:
    static EventManager& instance();

    std::shared_ptr<PointGeneralItem> GetPointItemById(std::int32_t dungeonMapId);
    const std::optional<std::vector<std::string>>& GetDiceIcon();

    bool isLoad() const { return m_isLoad; }
    void reset();

private:
    void LoadPoints();

    std::map<std::int32_t, std::shared_ptr<PointGeneralItem>> m_points;
    std::optional<std::vector<std::string>> m_dice;
    bool m_isLoad = false;
};

}  // namespace com::varn::scene::dungeonMap

namespace com::varn::manager::solider {

struct Tag {
    static constexpr const char* VERSION_NAME = "Solider";
    static constexpr const char* solider = "solider";
    static constexpr const char* id = "id";
    static constexpr const char* image = "image";
    static constexpr const char* name = "name";
    static constexpr const char* position = "position";
    static constexpr const char* hold = "hold";
    static constexpr const char* audio = "audio";
    static constexpr const char* skillAudio = "skillAudio";
};

struct SoliderItem {
    std::int16_t Id = 0;
    std::string Name;
    std::string Image;
    std::vector<std::uint8_t> Position;
    bool IsHold = false;
    std::uint8_t Audio = 0;
    std::uint8_t AudioSkill = 0;
};

// The client ships no soldier data: every lookup is none, and callers keep their own figures.
class SoliderManager {
public:
    static SoliderManager& instance();

    std::shared_ptr<SoliderItem> getSoliderItem(std::int16_t id);
    void loadJson() { m_isLoaded = true; }
    // The cached texture of a path, else the texture loaded by path (cached even when none).
    std::shared_ptr<const platform::res::TextureAsset> loadSoliderTexture(const std::string& path);
    void clearSoliderTexture() { m_textures.clear(); }

    bool isLoaded() const { return m_isLoaded; }
    void reset();

private:
    std::vector<std::shared_ptr<SoliderItem>> m_items;
    std::map<std::string, std::shared_ptr<const platform::res::TextureAsset>> m_textures;
    bool m_isLoaded = false;
};

}  // namespace com::varn::manager::solider
