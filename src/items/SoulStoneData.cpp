/*
 * Turns stone kinds and colour values into texts and colours by table lookup, and widget
 * operations into requests or callbacks. A server reply is copied into a shared detail record,
 * from which the stone's kind later selects one attribute to show. The requests go through one
 * sender that takes type, kind, offer id, general, stone and slot, with 0 in the places an
 * operation does not use. Operations that a data type does not handle are ignored without an
 * error.
 */
#include "items/SoulStoneData.h"

#include <array>

#include "framework/MyTool.h"
#include "net/RequestFactory.h"
#include "protocol/items/SoulStone.h"

namespace com::varn::items {

namespace soulstone {
namespace {
struct KindTexts {
    const char* slot;
    const char* detail;
};
// Row kind - 1 belongs to a kind, in the same order as the cases of kindValue; if the two orders
// differed, a label would stand beside another attribute's value. Kind 3 reads row 2, "战攻:" or
// "技攻:", and goes with SkillAttack.
constexpr std::array<KindTexts, 6> kKinds{{{"普攻:", "武攻:"},
                                           {"策攻:", "法攻:"},
                                           {"战攻:", "技攻:"},
                                           {"普防:", "武防:"},
                                           {"策防:", "法防:"},
                                           {"战防:", "技防:"}}};
constexpr std::array<std::array<int, 4>, 6> kColours{{{33, 79, 233, 255},
                                                      {243, 43, 255, 255},
                                                      {208, 91, 0, 255},
                                                      {38, 201, 79, 255},
                                                      {30, 190, 182, 255},
                                                      {222, 225, 59, 255}}};
// Guards the lookups in both tables. They subtract 1 and cast to an unsigned index, so a value of
// 0 would otherwise become a huge index. The upper limit must stay equal to the number of rows.
bool known(std::int32_t v) { return v >= 1 && v <= 6; }
}  // namespace

std::optional<platform::Color> colour(std::int32_t value) {
    if (!known(value)) return std::nullopt;
    const auto& c = kColours[static_cast<std::size_t>(value - 1)];
    return manager::MyTool::GetColor(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                                     static_cast<float>(c[3]));
}

std::string slotText(std::int32_t kind, std::int32_t value) {
    return known(kind) ? kKinds[static_cast<std::size_t>(kind - 1)].slot + std::to_string(value) : std::string();
}

std::string detailText(std::int32_t kind, std::int32_t value) {
    return known(kind) ? kKinds[static_cast<std::size_t>(kind - 1)].detail + std::to_string(value) : std::string();
}
}  // namespace soulstone

// Meant to be paired with detailText: a stone of kind 5 with MagicDefense 80 yields 80 here and
// "法防:80" there.
std::int32_t SoulStoneItemDetailData::kindValue() const {
    switch (Kind) {
    case 1: return PhysicsAttack;
    case 2: return MagicAttack;
    case 3: return SkillAttack;
    case 4: return PhysicsDefense;
    case 5: return MagicDefense;
    case 6: return SkillDefense;
    default: return 0;
    }
}

void SoulStoneItemDetailData::OperateFunction(SoulStoneItemOperate operate) {
    // The callback is tested first because calling an empty std::function throws.
    if (operate == SoulStoneItemOperate::Merge)
        io::RequestFactory::SendSoulStoneSystemRequest(soulstone::kMerge, Kind, 0, 0, Stone_id, 0);
    else if (operate == SoulStoneItemOperate::Detail && Detail)
        Detail(*this);
}

// Strings absent from the reply become empty. Detail and MaterialBagNum are not filled here, so
// they keep their defaults until the caller sets them, and the Detail operation does nothing
// before that.
std::shared_ptr<SoulStoneItemDetailData> SoulStoneItemDetailData::from(const messages::LivingStoneDetailResponse& w) {
    auto d = std::make_shared<SoulStoneItemDetailData>();
    d->ConsumeNum = w.ConsumeNum();
    d->Description = w.Description().value_or("");
    d->Icon_id = w.Icon_id();
    d->Kind = w.Kind();
    d->Level = w.Level();
    d->MagicAttack = w.MagicAttack();
    d->MagicDefense = w.MagicDefense();
    d->MaterialId = w.MaterialId();
    d->MaterialNum = w.MaterialNum();
    d->PhysicsAttack = w.PhysicsAttack();
    d->PhysicsDefense = w.PhysicsDefense();
    d->SkillAttack = w.SkillAttack();
    d->SkillDefense = w.SkillDefense();
    d->Stone_id = w.Stone_id();
    d->Stone_name = w.Stone_name().value_or("");
    d->NeedLevel = w.NeedLevel();
    return d;
}

void SoulStoneItemDataBag::SoulStoneItemOperateFunction(SoulStoneItemOperate operate, std::int32_t generalId,
                                                        std::int32_t pos) {
    switch (operate) {
    case SoulStoneItemOperate::Equip:
        io::RequestFactory::SendSoulStoneSystemRequest(soulstone::kEquip, 0, 0, generalId, Stone_id, pos);
        break;
    case SoulStoneItemOperate::UnEquip:
        // The stone id is sent as 0: the general and the slot alone say which stone comes off.
        io::RequestFactory::SendSoulStoneSystemRequest(soulstone::kUnEquip, 0, 0, generalId, 0, pos);
        break;
    case SoulStoneItemOperate::Detail:
        // The callback receives the shared record itself, not a copy, so whatever it changes is
        // seen by every holder of the pointer.
        if (LivingStoneDetail && LivingStoneDetail->Detail) LivingStoneDetail->Detail(*LivingStoneDetail);
        break;
    default: break;
    }
}

void SoulStoneItemData::OperateFunction(SoulStoneItemOperate operate) {
    // Kind is a currency kind here, though it travels in the same argument as the stone kind of a
    // merge.
    if (operate == SoulStoneItemOperate::Exchange)
        io::RequestFactory::SendSoulStoneSystemRequest(soulstone::kExchange, Kind, Id, 0, 0, 0);
    else if (operate == SoulStoneItemOperate::Detail && DescriptionAction)
        DescriptionAction(*this);
}

}  // namespace com::varn::items
