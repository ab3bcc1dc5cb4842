#pragma once
// Soul stones: the stone kinds a general wears in numbered slots, the bag stacks that carry them
// and the operations a stone widget asks of its data (each one a request 106).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace com::varn::messages {
class LivingStoneDetailResponse;
}

namespace com::varn::items {

enum class SoulStoneItemOperate : std::int32_t { Detail = 0, Equip = 1, UnEquip = 2, Exchange = 3, Check = 4, Merge = 5 };
// What the exchange screen shows: the merge choices of a stone kind or the shop of stones.
enum class SoulWindowOpenType : std::uint8_t { Merge = 0, Exchange = 1 };

// The request 106 types the stone widgets and screens send.
namespace soulstone {
inline constexpr std::uint8_t kAskBag = 0;
inline constexpr std::uint8_t kAskOffers = 1;
inline constexpr std::uint8_t kExchange = 2;
inline constexpr std::uint8_t kAskMerges = 3;
inline constexpr std::uint8_t kMerge = 4;
inline constexpr std::uint8_t kEquip = 5;
inline constexpr std::uint8_t kUnEquip = 6;

// The colour of a stone kind or an offer's colour value (1 to 6); none outside that range.
std::optional<platform::Color> colour(std::int32_t value);
// "普攻:120" style text of a slot, "武攻:120" of the detail popup; empty for a kind outside 1-6.
std::string slotText(std::int32_t kind, std::int32_t value);
std::string detailText(std::int32_t kind, std::int32_t value);
}  // namespace soulstone

// One stone kind as the server describes it.
struct SoulStoneItemDetailData {
    std::function<void(SoulStoneItemDetailData&)> Detail;  // shows this stone's details
    std::int32_t ConsumeNum = 0;
    std::string Description;
    std::int32_t Icon_id = 0;
    std::int32_t Kind = 0;  // 1 to 6: physics, magic, skill attack; physics, magic, skill defence
    std::int32_t Level = 0;
    std::int32_t MagicAttack = 0;
    std::int32_t MagicDefense = 0;
    std::int32_t MaterialId = 0;
    std::int32_t MaterialNum = 0;
    std::int32_t PhysicsAttack = 0;
    std::int32_t PhysicsDefense = 0;
    std::int32_t SkillAttack = 0;
    std::int32_t SkillDefense = 0;
    std::int32_t Stone_id = 0;
    std::string Stone_name;
    std::int32_t MaterialBagNum = 0;
    std::int32_t NeedLevel = 0;

    // The value of the attribute this stone's kind raises; 0 for a kind outside 1-6.
    std::int32_t kindValue() const;
    // Merge sends request 106 type 4 with the kind and stone; Detail calls `Detail`.
    void OperateFunction(SoulStoneItemOperate operate);

    static std::shared_ptr<SoulStoneItemDetailData> from(const messages::LivingStoneDetailResponse& wire);
};

// One bag stack or one worn stone.
struct SoulStoneItemDataBag {
    std::int32_t Amount = 0;
    std::int32_t Instance_id = 0;
    std::int32_t Stone_id = 0;
    std::int32_t User_id = 0;
    std::shared_ptr<SoulStoneItemDetailData> LivingStoneDetail;

    // Equip: request 106 type 5 with the general, this stack's stone and the slot; UnEquip: type 6
    // with the general and the slot; Detail: the stone kind's detail callback.
    void SoulStoneItemOperateFunction(SoulStoneItemOperate operate, std::int32_t generalId, std::int32_t pos);
};

// One exchange offer of the soul stone shop.
struct SoulStoneItemData {
    std::function<void(SoulStoneItemData&)> DescriptionAction;  // shows the offer's details
    std::string Description;  // attribute text, then '|' and the description
    std::int32_t Icon = 0;
    std::int32_t Id = 0;
    std::int32_t Item_id = 0;
    std::int32_t Kind = 0;  // currency kind 1 to 3
    std::string Name;
    std::int32_t Need_level = 0;
    std::int32_t Price = 0;
    std::int32_t Color = 0;  // 1 to 6
    std::int32_t Item_bag_num = 0;

    // Exchange sends request 106 type 2 with the offer's kind and id; Detail calls
    // `DescriptionAction`.
    void OperateFunction(SoulStoneItemOperate operate);
};

}  // namespace com::varn::items
