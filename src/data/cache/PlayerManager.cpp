/*
 * Holds the player's attributes as typed values keyed by Property. Stores go through SetProperty,
 * which runs side effects, saves the value and then tells that property's observers.
 * UpdateAllAttribute fills the values at enter-game with isInst raised, and that flag holds back
 * effects meant for live changes, such as level-up and recharge reports. The fill also settles the
 * type of each value, which UpdateAttribute later uses to choose the field of a server update; a
 * property without a stored value takes no such update. SendLogData reads the values back as text
 * for the SDK.
 */
#include "data/cache/PlayerManager.h"

#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "protocol/account/PlayerAttribute.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/account/Session.h"
#include "protocol/account/Social.h"

#include <algorithm>

namespace com::varn::data::cache {

namespace {

std::unique_ptr<PlayerManager>& playerManagerSlot() {
    static std::unique_ptr<PlayerManager> s;
    return s;
}

// Absent text is stored as monostate, not as an empty string. UpdateAttribute passes over such a
// property, because monostate gives it no type to match.
PropertyValue textValue(const std::optional<std::string>& text) {
    if (!text) return PropertyValue(std::monostate{});
    return PropertyValue(*text);
}

// Telemetry action kinds used here.
constexpr std::int32_t kActionDungeonGeneralId = 51;
constexpr std::int32_t kActionRechargeSuccServ = 74;

}  // namespace

// Reads any stored type as a number: null and monostate give 0, true gives 1, and text that
// tryParseInt64 cannot turn into a number gives 0.
std::int64_t PropertyAsInt64(const PropertyValue* value) {
    if (value == nullptr) return 0;
    return std::visit(
        [](const auto& v) -> std::int64_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return 0;
            else if constexpr (std::is_same_v<T, std::string>)
                return platform::lang::tryParseInt64(v).value_or(0);
            else return static_cast<std::int64_t>(v);
        },
        *value);
}

// Text goes straight to parseInt32 and so does not share the fallback to 0 of the 64-bit version.
// The other types, and a null pointer, take the path through PropertyAsInt64.
std::int32_t PropertyAsInt32(const PropertyValue* value) {
    if (value != nullptr && std::holds_alternative<std::string>(*value))
        return platform::lang::parseInt32(std::get<std::string>(*value));
    return static_cast<std::int32_t>(PropertyAsInt64(value));
}

// bool is tested ahead of the integer branch, which would otherwise print it as 1 or 0. The
// integers are widened first, so a byte of 65 prints as 65 and not as a letter.
std::string PropertyAsText(const PropertyValue* value) {
    if (value == nullptr) return {};
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return {};
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
            else return std::to_string(static_cast<std::int64_t>(v));
        },
        *value);
}

PlayerManager& PlayerManager::instance() {
    auto& s = playerManagerSlot();
    if (!s) s.reset(new PlayerManager());
    return *s;
}

// The old object goes together with its observers, so references taken from instance() earlier no
// longer hold. ClearSession, in contrast, keeps both the object and the observers.
void PlayerManager::resetInstance() { playerManagerSlot().reset(new PlayerManager()); }

// Null means that nothing was ever stored for p, which differs from a stored monostate.
const PropertyValue* PlayerManager::GetProperty(Property p) const {
    auto it = properties.find(p);
    return it == properties.end() ? nullptr : &it->second;
}

// The order matters. applySideEffect runs while the old value is still in the map, because the
// pay_gold case compares against it. The store comes before notify, so an observer that reads back
// through GetProperty gets the new value.
void PlayerManager::SetProperty(Property p, PropertyValue o) {
    applySideEffect(p, o);
    properties[p] = o;
    notify(p, o);
    // Every store of the level outside the fill is a level-up: the server sends it when it changes.
    if (p == Property::playerLevel && !isInst) SendLogData(3);
}

void PlayerManager::notify(Property p, const PropertyValue& value) {
    auto it = listeners.find(p);
    if (it == listeners.end()) return;
    // Walks a copy and skips observers that left during the pass.
    const std::vector<PlayerPropertyUpdater*> pass = it->second;
    for (PlayerPropertyUpdater* u : pass) {
        // Looked up again for each observer, because a callback may call Unregist, which erases
        // the whole entry once its list is empty. The pass then ends.
        auto now = listeners.find(p);
        if (now == listeners.end()) break;
        if (std::find(now->second.begin(), now->second.end(), u) == now->second.end()) continue;
        u->UpdatePlayerProperty(p, value);
    }
}

// Mirrors some properties in plain members and passes changes on to the hooks, each of which may
// be null and is tested before use. GetProperty still returns the previous value here.
void PlayerManager::applySideEffect(Property p, const PropertyValue& o) {
    switch (p) {
    case Property::vipLvl: {
        const std::int32_t vip = PropertyAsInt32(&o);
        // Compared before mVipLevel is overwritten, so a repeat of the same level does not reach
        // the guide. The guide takes a byte, hence the clamp below: 300 is passed as 255, where a
        // bare cast would give 44.
        const bool changed = vip != mVipLevel;
        mVipLevel = vip;
        // The enter-game fill reaches the guide once its table is loaded (the dispatcher).
        if (!isInst && changed && CacheHooks::guide != nullptr)
            CacheHooks::guide->setVipLevel(static_cast<std::uint8_t>(std::clamp(vip, 0, 255)));
        break;
    }
    case Property::sex: mSex = static_cast<std::uint8_t>(PropertyAsInt32(&o)); break;
    case Property::playerLevel: {
        const std::int32_t level = PropertyAsInt32(&o);
        const bool changed = level != mPlayerLevel;
        mPlayerLevel = level;
        // The scene hears of each store outside the fill, even of an equal level, while the guide
        // below hears only of a different one.
        if (!isInst && CacheHooks::scene != nullptr) CacheHooks::scene->LevelUp(level);
        if (!isInst && changed && CacheHooks::guide != nullptr)
            CacheHooks::guide->setPlayerLevel(static_cast<std::int16_t>(std::clamp(level, 0, 32767)));
        // Not tied to isInst, so it runs during the fill as well, unlike the two calls above.
        if (CacheHooks::scene != nullptr) CacheHooks::scene->UpdateTellInAdvance();
        break;
    }
    case Property::map_id:
        mConquerCurrentMapId = PropertyAsInt32(&o);
        // -1 means that no map has an animation waiting; the next change of the present value then
        // takes the current map as its subject.
        if (isInst) mConquerAnimMapId = -1;
        break;
    case Property::map_persent: trackConquerPresent(PropertyAsInt32(&o)); break;
    case Property::direction: mConquerCurrentDirection = PropertyAsInt32(&o); break;
    case Property::official_level: mOfficialLevel = static_cast<std::uint8_t>(PropertyAsInt32(&o)); break;
    case Property::guanzhi_level: mGuanZhiLevel = static_cast<std::uint8_t>(PropertyAsInt32(&o)); break;
    case Property::pay_gold: {
        // The enter-game fill only restores the total already paid; a recharge is a change
        // that the server reports while the player is in the game.
        if (isInst) break;
        // The old total is still in the map at this point. A change from 100 to 160 is reported
        // once, and another store of 160 reports nothing.
        if (PropertyAsInt32(&o) != PropertyAsInt32(GetProperty(Property::pay_gold)) &&
            CacheHooks::telemetry != nullptr) {
            CacheHooks::telemetry->RechargeSucc();
            CacheHooks::telemetry->SendEvent(kActionRechargeSuccServ, std::nullopt);
        }
        break;
    }
    case Property::world_map_id: trackWorldMap(PropertyAsInt32(&o)); break;
    case Property::world_direction: mWorldCurrentDirection = PropertyAsInt32(&o); break;
    case Property::dungeon_general_id:
        mDungeonGeneralId = PropertyAsInt32(&o);
        // isInst is not tested here, so a value that comes with the attribute list of the
        // enter-game response is reported too.
        if (CacheHooks::telemetry != nullptr)
            CacheHooks::telemetry->SendEvent(kActionDungeonGeneralId, mDungeonGeneralId);
        if (CacheHooks::scene != nullptr) CacheHooks::scene->UpdateTellInAdvance();
        break;
    case Property::icon: mIcon = PropertyAsInt32(&o); break;
    // The remaining properties have no mirror and no effect; SetProperty just stores and announces
    // them.
    default: break;
    }
}

// Joins successive changes on one map into a single animation. With the present value at 20 and
// both mConquerAnimMapId and mConquerAnimPresentFrom at -1, updates to 35 and then 50 leave From
// at 20, To at 50 and the current value at 50. During the fill the value is only taken as the
// starting point.
void PlayerManager::trackConquerPresent(std::int32_t value) {
    const std::int32_t old = mConquerCurrentPresent;
    if (isInst) {
        mConquerCurrentPresent = value;
        return;
    }
    if (value == old) return;
    if (mConquerAnimMapId == -1) mConquerAnimMapId = mConquerCurrentMapId;
    // If the player has moved to another map while an animation is waiting, that animation keeps
    // its own map and values, and only the current present value moves on.
    if (mConquerAnimMapId == mConquerCurrentMapId) {
        if (mConquerAnimPresentFrom == -1) mConquerAnimPresentFrom = old;
        mConquerAnimPresentTo = value;
        mConquerAnimDirection = mConquerCurrentDirection;
    }
    mConquerCurrentPresent = value;
}

// Queues an animation for the map being left: going from 3 to 4 sets mWorldAnimMapId to 3 with a
// target of 100. Storing 4 once more puts it back to -1.
void PlayerManager::trackWorldMap(std::int32_t value) {
    if (isInst) {
        mWorldCurrentMapId = value;
        mWorldAnimMapId = -1;
        return;
    }
    if (value == mWorldCurrentMapId) {
        mWorldAnimMapId = -1;
    } else {
        mWorldAnimMapId = mWorldCurrentMapId;
        mWorldAnimPresentTo = 100;
        // Takes the direction known so far; a world_direction that comes later in the same update
        // list does not alter it.
        mWorldAnimDirection = mWorldCurrentDirection;
    }
    mWorldCurrentMapId = value;
}

// Both fields go back together: trackConquerPresent sets From only when it is -1, so a leftover
// value would become the start of the next animation.
void PlayerManager::resetConquerAnimationState() {
    mConquerAnimMapId = -1;
    mConquerAnimPresentFrom = -1;
}

void PlayerManager::resetWorldAnimationState() { mWorldAnimMapId = -1; }

// A repeated registration adds no second entry, but with getValueNow it still sends the notice. A
// property with nothing stored sends none.
void PlayerManager::Regist(Property p, PlayerPropertyUpdater* updater, bool getValueNow) {
    if (updater == nullptr) return;
    auto& list = listeners[p];
    if (std::find(list.begin(), list.end(), updater) == list.end()) list.push_back(updater);
    if (!getValueNow) return;
    auto stored = properties.find(p);
    if (stored == properties.end()) return;
    // Every observer of p is told, as after a store.
    const PropertyValue value = stored->second;
    // value is a copy, so a callback that stores p again cannot change what later observers of
    // this pass receive.
    notify(p, value);
}

void PlayerManager::Unregist(Property p, PlayerPropertyUpdater* updater) {
    auto it = listeners.find(p);
    if (it == listeners.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), updater), list.end());
    if (list.empty()) listeners.erase(it);
}

// Takes the same path as a live change, so observers are told during the fill too; isInst alone
// tells the side effects apart.
void PlayerManager::fill(Property p, PropertyValue v) { SetProperty(p, std::move(v)); }

void PlayerManager::UpdateAllAttribute(const messages::EnterGameResponse& resp) {
    const auto& player = resp.Player();
    // Returns before isInst is raised or anything is stored, so the previous values stay in place.
    if (!player) {
        platform::Log::error("PlayerManager:::UpdateAllAttribute::: the enter-game response carries no player");
        return;
    }
    // The destructor lowers isInst on every way out of the method, an exception included. Left
    // raised, it would hold back level-up and recharge handling for later live changes.
    struct FillGuard {
        bool& flag;
        explicit FillGuard(bool& f) : flag(f) { flag = true; }
        ~FillGuard() { flag = false; }
    } guard(isInst);
    // Set ahead of the first fill call, so an observer told during the fill already reads the new
    // id.
    Player_UserId = player->User_id();
    const auto& attr = player->PlayerAttribute();
    const auto& res = player->PlayerResources();
    // While IsFirstRole is set, an amount of 500 goes to cachedGold and the property shows 0.
    // Otherwise the property takes the 500 directly.
    auto fillGold = [this](const std::shared_ptr<messages::PlayerResponse>& record) {
        if (GameCache::IsFirstRole) {
            GameCache::cachedGold = record->Gold();
            fill(Property::gold, PropertyValue(std::int32_t{0}));
        } else {
            fill(Property::gold, PropertyValue(std::int32_t(record->Gold())));
        }
    };
    // The explicit type on each of these lines is part of the contract: UpdateAttribute picks the
    // message field by the type stored here. Without an attr or res record the property gets a 0
    // of its proper type instead of staying absent, so later updates of it are still taken.
    fill(Property::tfNum, PropertyValue(std::int16_t(attr ? attr->TfNum() : std::int16_t{})));
    fill(Property::extraTokenYK, PropertyValue(std::int16_t(attr ? attr->ExtraTokenYK() : std::int16_t{})));
    fill(Property::token, PropertyValue(std::uint8_t(player->Token())));
    fill(Property::extraTokenZF, PropertyValue(std::int16_t(attr ? attr->ExtraTokenZF() : std::int16_t{})));
    fill(Property::extraTokenGJ, PropertyValue(std::int16_t(attr ? attr->ExtraTokenGJ() : std::int16_t{})));
    fill(Property::extraTokenNT, PropertyValue(std::int16_t(attr ? attr->ExtraTokenNT() : std::int16_t{})));
    fill(Property::extraTokenZZ, PropertyValue(std::int16_t(attr ? attr->ExtraTokenZZ() : std::int16_t{})));
    fill(Property::maxTokenNum, PropertyValue(std::uint8_t(attr ? attr->MaxTokenNum() : std::uint8_t{})));
    fill(Property::isAttacked, PropertyValue(bool(attr ? attr->IsAttacked() : bool{})));
    fill(Property::isGetSalary, PropertyValue(bool(attr ? attr->IsGetSalary() : bool{})));
    fill(Property::legionPerdayContriNum, PropertyValue(std::int32_t(attr ? attr->LegionPerdayContriNum() : std::int32_t{})));
    fill(Property::legionContribution, PropertyValue(std::int32_t(attr ? attr->LegionContribution() : std::int32_t{})));
    fill(Property::foceImposeNum, PropertyValue(std::int16_t(attr ? attr->FoceImposeNum() : std::int16_t{})));
    fill(Property::tradeNumber, PropertyValue(std::int32_t(attr ? attr->TradeNumber() : std::int32_t{})));
    fill(Property::imposeNum, PropertyValue(std::uint8_t(attr ? attr->ImposeNum() : std::uint8_t{})));
    fill(Property::perdayTaskDoneNum, PropertyValue(std::uint8_t(attr ? attr->PerdayTaskDoneNum() : std::uint8_t{})));
    fill(Property::bagSize, PropertyValue(std::uint8_t(attr ? attr->BagSize() : std::uint8_t{})));
    fill(Property::signal, textValue(player->Signal()));
    fill(Property::userName, textValue(player->UserName()));
    fill(Property::nameColor, PropertyValue(std::int32_t(player->NameColor())));
    fill(Property::user_id, PropertyValue(std::int32_t(player->User_id())));
    fill(Property::exploit, PropertyValue(std::int32_t(res ? res->Exploit() : std::int32_t{})));
    fill(Property::forces, PropertyValue(std::int32_t(res ? res->Forces() : std::int32_t{})));
    fill(Property::loyalty, PropertyValue(std::int32_t(res ? res->Loyalty() : std::int32_t{})));
    fill(Property::officerId, PropertyValue(std::int32_t(res ? res->OfficerId() : std::int32_t{})));
    fill(Property::prestige, PropertyValue(std::int32_t(res ? res->Prestige() : std::int32_t{})));
    fill(Property::food, PropertyValue(std::int32_t(res ? res->Food() : std::int32_t{})));
    fill(Property::attackedNum, PropertyValue(std::int32_t(attr ? attr->AttackedNum() : std::int32_t{})));
    fill(Property::attackNum, PropertyValue(std::int32_t(attr ? attr->AttackNum() : std::int32_t{})));
    fill(Property::campaignNum, PropertyValue(std::int32_t(attr ? attr->CampaignNum() : std::int32_t{})));
    fillGold(player);
    // Stored as 64 bits, so a later update counts only if it carries attribute_value_long;
    // attribute_value alone changes nothing.
    fill(Property::money, PropertyValue(std::int64_t(player->Money())));
    fill(Property::vipLvl, PropertyValue(std::uint8_t(player->VipLvl())));
    fill(Property::serverName, textValue(player->ServerName()));
    fill(Property::sex, PropertyValue(std::uint8_t(player->Sex())));
    fill(Property::account_id, PropertyValue(std::int32_t(player->Account_id())));
    fill(Property::where_id, PropertyValue(std::int32_t(player->Where_id())));
    fill(Property::knowledge_value, PropertyValue(std::int32_t(player->Knowledge_value())));
    fill(Property::freeAddPotential, PropertyValue(std::uint8_t(player->FreeAddPotential())));
    // With isInst raised this sets mPlayerLevel and calls UpdateTellInAdvance, but neither LevelUp
    // nor the level-up log follows.
    fill(Property::playerLevel, PropertyValue(std::int32_t(player->PlayerLevel())));
    fill(Property::clan, PropertyValue(std::uint8_t(player->Clan())));
    fill(Property::expandConsume_gold, PropertyValue(std::int32_t(player->ExpandConsume_gold())));
    fill(Property::maxFood, PropertyValue(std::int32_t(res ? res->MaxFood() : std::int32_t{})));
    fill(Property::maxForces, PropertyValue(std::int32_t(res ? res->MaxForces() : std::int32_t{})));
    fill(Property::challenge_num, PropertyValue(std::uint8_t(player->Challenge_num())));
    fill(Property::ranking_id, PropertyValue(std::int32_t(player->Ranking_id())));
    fill(Property::exp, PropertyValue(std::int32_t(player->Exp())));
    fill(Property::expNextLevel, PropertyValue(std::int32_t(player->ExpNextLevel())));
    fill(Property::ordnance_fragments, PropertyValue(std::int16_t(attr ? attr->OrdnanceFragments() : std::int16_t{})));
    fill(Property::map_id, PropertyValue(std::int32_t(player->Map_id())));
    fill(Property::icon, PropertyValue(std::int32_t(player->Icon())));
    fill(Property::train_num, PropertyValue(std::int32_t(attr ? attr->Surplus_trainNum() : std::int32_t{})));
    fill(Property::train_book_gold, PropertyValue(std::int32_t(attr ? attr->Train_book_gold() : std::int32_t{})));
    fill(Property::game_year, textValue(player->Game_year()));
    fill(Property::fight_capacity, PropertyValue(std::int32_t(player->Fighting_capacity())));
    fill(Property::adam_war, PropertyValue(std::int32_t(player->Adam_war())));
    fill(Property::isSummonZhang, PropertyValue(std::uint8_t(attr ? attr->SummonZhang() : std::uint8_t{})));
    fill(Property::technique, PropertyValue(std::int32_t(player->Technique())));
    fill(Property::map_persent, PropertyValue(std::int32_t(player->Map_persent())));
    fill(Property::direction, PropertyValue(std::int32_t(player->Direction())));
    // The player record carries no expedition stage: it starts at 0 so that the server's
    // attribute updates of it are taken.
    fill(Property::world_map_id, PropertyValue(std::int32_t{0}));
    fill(Property::official_level, PropertyValue(std::uint8_t(player->Official_level())));
    fill(Property::population, textValue(player->Population()));
    fill(Property::area, textValue(player->Area()));
    fill(Property::guanzhi_level, PropertyValue(std::uint8_t(player->Guanzhi_level())));
    // These zeros, down to wash_free_num, give each property an int32 value, without which
    // UpdateAttribute would pass over its updates. The three friend counters are also set by
    // UpdateFriendCounters.
    fill(Property::fansNum, PropertyValue(std::int32_t{0}));
    fill(Property::focusOnNum, PropertyValue(std::int32_t{0}));
    fill(Property::maxFocusOnNum, PropertyValue(std::int32_t{0}));
    fill(Property::clan_ranking_id, PropertyValue(std::int32_t{0}));
    fill(Property::contribute, PropertyValue(std::int32_t{0}));
    fill(Property::wash_stone_num, PropertyValue(std::int32_t{0}));
    fill(Property::wash_free_num, PropertyValue(std::int32_t{0}));
    fill(Property::user_long_id, PropertyValue(std::int64_t(player->User_long_id())));
    // Applied last, so an entry here overrides what the fixed fields above stored for the same
    // property.
    if (player->__isset.attributeList && player->AttributeList()) {
        for (const auto& entry : *player->AttributeList()) {
            if (!entry) continue;
            auto p = GetPlayerAttributeType(entry->Attribute_id());
            if (!p) continue;
            // The first field that is set decides, in the order int32, text, int64, and an entry
            // with none of them changes nothing. The stored type then follows that field and not
            // the earlier fill.
            if (entry->__isset.attribute_value)
                SetProperty(*p, PropertyValue(std::int32_t(entry->Attribute_value())));
            else if (entry->__isset.attribute_str)
                SetProperty(*p, textValue(entry->Attribute_str()));
            else if (entry->__isset.attribute_value_long)
                SetProperty(*p, PropertyValue(std::int64_t(entry->Attribute_value_long())));
        }
    }
}

void PlayerManager::UpdateAttribute(const messages::UpdatePLayerAttributeListResponse& resp) {
    if (!resp.AttrList()) return;
    // Entries are applied in list order, each with its own side effects and notices, so an effect
    // that reads another property sees only the entries ahead of it.
    for (const auto& entry : *resp.AttrList())
        if (entry) UpdateAttribute(*entry);
}

void PlayerManager::UpdateAttribute(const messages::UpdatePlayerAttributeResponse& resp) {
    if (!resp.__isset.attribute_id) return;
    // Unset fields are passed as empty optionals, which lets the overload below tell an absent
    // field from a value of 0 that was sent.
    UpdateAttribute(resp.Attribute_id(),
                    resp.__isset.attribute_value ? std::optional<std::int32_t>(resp.Attribute_value()) : std::nullopt,
                    resp.__isset.attribute_value_long ? std::optional<std::int64_t>(resp.Attribute_value_long())
                                                      : std::nullopt,
                    resp.__isset.attribute_str ? resp.Attribute_str() : std::nullopt);
}

void PlayerManager::UpdateAttribute(std::int32_t attribute_id, std::optional<std::int32_t> keyValue_1,
                                    std::optional<std::int64_t> keyValue_2, std::optional<std::string> keyValue_3) {
    // Only the low byte selects the property: an id of 258 is looked up as 2.
    auto p = GetPlayerAttributeType(static_cast<std::uint8_t>(attribute_id & 0xFF));
    platform::Log::debug("DEBUG:::::UpdateAttribute Type ID:" + std::to_string(attribute_id));
    if (!p) return;
    // The stored value serves as the type to convert to. With nothing stored, or a monostate,
    // there is no such type and the update is dropped.
    const PropertyValue* stored = GetProperty(*p);
    if (stored == nullptr || std::holds_alternative<std::monostate>(*stored)) return;
    // Only the value field that matches the stored type counts, and only when the server
    // sent it: an absent field changes nothing.
    std::optional<PropertyValue> next;
    if (std::holds_alternative<std::uint8_t>(*stored)) {
        // Keeps the low byte, so 300 is stored as 44.
        if (keyValue_1) next = PropertyValue(static_cast<std::uint8_t>(*keyValue_1 & 0xFF));
    } else if (std::holds_alternative<std::int16_t>(*stored)) {
        // The step through uint16_t keeps the low 16 bits and brings the sign back: 65535 is
        // stored as -1.
        if (keyValue_1) next = PropertyValue(static_cast<std::int16_t>(static_cast<std::uint16_t>(*keyValue_1 & 0xFFFF)));
    } else if (std::holds_alternative<bool>(*stored)) {
        // Exactly 1 counts as true; a 2 is stored as false.
        if (keyValue_1) next = PropertyValue(*keyValue_1 == 1);
    } else if (std::holds_alternative<std::int32_t>(*stored)) {
        if (keyValue_1) next = PropertyValue(*keyValue_1);
    } else if (std::holds_alternative<std::int64_t>(*stored)) {
        if (keyValue_2) next = PropertyValue(*keyValue_2);
    } else if (std::holds_alternative<std::string>(*stored)) {
        if (keyValue_3) next = PropertyValue(*keyValue_3);
    }
    // next is still empty when the field for the stored type was not sent; then no side effect
    // runs and no observer is told.
    if (next) SetProperty(*p, std::move(*next));
}

void PlayerManager::UpdateFriendCounters(const messages::MyFriendsResponse& resp) {
    // Goes to SetProperty and not through UpdateAttribute, so the counters are taken even if
    // nothing has been stored for them yet.
    if (resp.__isset.fansNum) SetProperty(Property::fansNum, PropertyValue(std::int32_t(resp.FansNum())));
    if (resp.__isset.focusOnNum) SetProperty(Property::focusOnNum, PropertyValue(std::int32_t(resp.FocusOnNum())));
    if (resp.__isset.maxFocusOnNum)
        SetProperty(Property::maxFocusOnNum, PropertyValue(std::int32_t(resp.MaxFocusOnNum())));
}

std::optional<Property> PlayerManager::GetPlayerAttributeType(std::uint8_t type) {
    // The table from byte to property is built on the first lookup. It is keyed by the enum value
    // as a byte, so of two properties with the same byte only the later one would be found.
    if (mProDict.empty())
        for (Property p : kAllProperties) mProDict[static_cast<std::uint8_t>(p)] = p;
    auto it = mProDict.find(type);
    if (it == mProDict.end()) {
        platform::Log::error("GetPlayerAttributeType not found property of " + std::to_string(type));
        return std::nullopt;
    }
    return it->second;
}

// Two steps that do not depend on each other: the role data goes out when the SDK's LogData() is
// true, whatever the logType, while the job setting needs logType 1 and a high enough vipLvl.
// Without an SDK neither happens.
void PlayerManager::SendLogData(std::int32_t logType) {
    ICacheSdk* sdk = CacheHooks::sdk;
    auto& texts = com::oru::data::ConstDict::Instance();
    if (sdk != nullptr && sdk->LogData()) {
        // A property that was never stored gives empty text, so the pairs keep the same keys
        // however much has been filled in.
        auto text = [this](Property p) { return PropertyAsText(GetProperty(p)); };
        // Stays empty when there is no server response or it carries no name.
        std::string serverName;
        if (GameCache::sResponse && GameCache::sResponse->Server_name()) serverName = *GameCache::sResponse->Server_name();
        ICacheSdk::Pairs pairs = {
            {"logType", logType},
            {"uid", GameCache::playerUserid},
            {"roleName", text(Property::userName)},
            {"level", text(Property::playerLevel)},
            {"serverId", std::to_string(GameCache::server_id)},
            {"serverName", serverName},
            {"vip", text(Property::vipLvl)},
            {"money", text(Property::money)},
            {"gold", text(Property::gold)},
            {"partyName", texts.Get(5001)},
            {"roleCTime", text(Property::roleCreateTime)},
        };
        sdk->enterUI(1000, pairs);
    }
    if (logType == 1 && sdk != nullptr) {
        const std::int32_t t = texts.GetI32(400011);
        // The threshold itself does not qualify: with t at 3, a vipLvl of 4 passes and 3 does not.
        // A t below 1 turns the setting off for everyone.
        if (t >= 1 && t < PropertyAsInt32(GetProperty(Property::vipLvl))) {
            const std::string job = texts.Get(400012);
            if (!job.empty()) sdk->setJobConfig(job);
        }
    }
}

void PlayerManager::ClearSession() {
    // Moved out first, because the assignment below replaces the observer table along with the
    // stored values. Put back afterwards, the observers stay registered; they are not told that
    // the values are gone and hear next when a property is stored again.
    auto kept = std::move(listeners);
    *this = PlayerManager();
    listeners = std::move(kept);
}

}  // namespace com::varn::data::cache
