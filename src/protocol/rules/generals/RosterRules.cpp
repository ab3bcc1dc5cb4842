/*
 * Builds the requests for recruiting, training, culture, study, inheritance and investiture, and
 * reads the matching answers into outcomes, targets, slots, prices and texts. The readers return a
 * decision or value and leave acting on it to the caller; carryOverCaoDian is the exception, as it
 * changes the update passed to it. Where an answer has nothing usable, the result is an empty
 * optional, a null slot or a Nothing value.
 */
#include "protocol/rules/generals/RosterRules.h"

#include <algorithm>

namespace protocol::rules::generals {

using namespace com::varn::messages;

std::shared_ptr<RecruitGeneralRequest> makeRecruitGeneralRequest(int32_t generalId, bool isRecruit) {
    auto r = std::make_shared<RecruitGeneralRequest>();
    r->setGeneral_id(generalId);
    r->setIsRecruit(isRecruit);
    return r;
}

std::shared_ptr<PlayerRecruitGeneralRequest> makePlayerRecruitGeneralRequest(uint8_t type, int32_t generalId,
                                                                             uint8_t useType) {
    auto r = std::make_shared<PlayerRecruitGeneralRequest>();
    r->setType(type);
    r->setGeneral_id(generalId);
    // kNoUseType is a marker for callers, not a value to send: with it, use_type stays unset.
    if (useType != kNoUseType) r->setUse_type(useType);
    return r;
}

RecruitOutcome recruitOutcome(const RecruitGeneralResponse& answer) {
    if (!answer.IsSuccess()) return RecruitOutcome::Nothing;
    // A successful recruit without a general in the answer leaves nothing to add, so it counts as
    // Nothing. A success that is not a recruit means removal, whether or not a general is
    // attached.
    if (answer.IsRecruit()) return answer.General() ? RecruitOutcome::AddGeneral : RecruitOutcome::Nothing;
    return RecruitOutcome::RemoveGeneral;
}

RecruitAnswerTarget recruitAnswerTarget(const PlayerRecruitGeneralResponse& answer) {
    // Types 0 to 4 go to the tavern and everything from 5 up to the exchange screen, but
    // recruitAnswerFillsExchange holds for type 5 alone.
    return answer.Type() <= 4 ? RecruitAnswerTarget::TavernOffer : RecruitAnswerTarget::ExchangeScreen;
}

bool recruitAnswerFillsExchange(const PlayerRecruitGeneralResponse& answer) { return answer.Type() == 5; }

std::shared_ptr<PlayerTrainRequest> makePlayerTrainRequest(uint8_t type, uint8_t site, int32_t generalId) {
    auto r = std::make_shared<PlayerTrainRequest>();
    r->setType(type);
    r->setSite(site);
    r->setGeneral_id(generalId);
    return r;
}

TrainListTarget trainListTarget(const PlayerTrainListResponse& answer) {
    return answer.Type() == 9 ? TrainListTarget::TrainingSquad : TrainListTarget::TrainingGround;
}

int32_t trainingSquadScreen(bool reviewMode) { return screens::inMode(screens::kTrainSquart, reviewMode); }

std::array<std::shared_ptr<PlayerTrainResponse>, kTrainingSlotCount> trainingSlots(
    const PlayerTrainListResponse& answer) {
    std::array<std::shared_ptr<PlayerTrainResponse>, kTrainingSlotCount> slots;
    if (!answer.PlayerTrainList()) return slots;
    for (const auto& slot : *answer.PlayerTrainList()) {
        // The site serves as the array index, so the bound check is what prevents a write past the
        // end. When two entries name the same site the later one wins, and sites that are not
        // named stay null.
        if (slot && slot->Site() < kTrainingSlotCount) slots[slot->Site()] = slot;
    }
    return slots;
}

void carryOverCaoDian(const PlayerTrainResponse* oldSlot, PlayerTrainResponse& update) {
    // A list that came with the update is kept, even an empty one; the old slot's list is used
    // only when the update has none at all.
    if (update.CaoDianList() || !oldSlot || !oldSlot->CaoDianList()) return;
    update.setCaoDianList(oldSlot->CaoDianList());
}

std::optional<std::size_t> firstLitCaoDian(const PlayerTrainResponse& slot) {
    if (!slot.CaoDianList()) return std::nullopt;
    const auto& list = *slot.CaoDianList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->Is_light()) return i;
    }
    return std::nullopt;
}

std::shared_ptr<PlayerWashPointRequest> makePlayerWashPointRequest(uint8_t type, int32_t generalId,
                                                                   uint8_t washType) {
    auto r = std::make_shared<PlayerWashPointRequest>();
    r->setType(type);
    r->setGeneral_id(generalId);
    r->setWashType(washType);
    return r;
}

std::shared_ptr<CureWaterReqeust> makeCureWaterReqeust(uint8_t type) {
    auto r = std::make_shared<CureWaterReqeust>();
    r->setType(type);
    return r;
}

std::optional<int32_t> culturePrice(const PlayerWashPointResponse& answer, uint8_t kind) {
    switch (kind) {
    case 0: return answer.NeedExploit();
    case 1: return answer.NeedGold1();
    case 2: return answer.NeedGold3();
    case 3: return answer.NeedGold5();
    case 4: return answer.NeedGold6();
    default: return std::nullopt;
    }
}

std::vector<uint8_t> offeredCultureKinds(const PlayerWashPointResponse& answer) {
    // Kinds 0 and 1 are offered whatever their price, the others only at a price other than 0:
    // with 20, 0 and 50 for kinds 2, 3 and 4 the result is 0, 1, 2, 4.
    std::vector<uint8_t> kinds{0, 1};
    for (uint8_t kind = 2; kind <= 4; ++kind) {
        if (culturePrice(answer, kind).value_or(0) != 0) kinds.push_back(kind);
    }
    return kinds;
}

bool hasPendingCultureChange(const PlayerWashPointResponse& answer) {
    return answer.ChangePower() != 0 || answer.ChangeMagic() != 0 || answer.ChangeSkill() != 0;
}

std::optional<int32_t> studyMinutesToCap(const CureWaterResponse& answer) {
    // Besides answering "no time to show", this keeps the division below from dividing by zero and
    // the remaining experience above 0.
    if (answer.Efficiency() <= 0 || answer.Exp() >= answer.MaxExp()) return std::nullopt;
    // Widened before subtracting, so that a large cap and a negative Exp cannot overflow 32 bits.
    int64_t remaining = static_cast<int64_t>(answer.MaxExp()) - answer.Exp();
    // Rounds down, so 100 missing at an efficiency of 30 gives 3, and less than one full step
    // gives 0.
    return static_cast<int32_t>(std::min<int64_t>(remaining / answer.Efficiency(), INT32_MAX));
}

std::string studyDurationText(int32_t minutes) {
    std::string text;
    // Parts that are zero are left out: 125 gives "2小时5分钟", 60 gives "1小时", and 0 gives an empty
    // text.
    if (minutes >= 60) text += std::to_string(minutes / 60) + "小时";
    if (minutes % 60 != 0) text += std::to_string(minutes % 60) + "分钟";
    return text;
}

std::shared_ptr<InheritRequest> makeInheritRequest(uint8_t type, int32_t generalId, int32_t beGeneralId,
                                                   uint8_t inheritType) {
    auto r = std::make_shared<InheritRequest>();
    r->setType(type);
    r->setGeneral_id(generalId);
    r->setBe_general_id(beGeneralId);
    r->setInherit_type(inheritType);
    return r;
}

std::optional<uint8_t> inheritTypeForKind(int32_t kind) {
    // Kind 2 becomes inherit type 0 and kind 3 becomes type 1; other kinds have no inherit type.
    if (kind == 2 || kind == 3) return static_cast<uint8_t>(kind - 2);
    return std::nullopt;
}

std::shared_ptr<InvestitureRequest> makeInvestitureRequest(uint8_t type, int32_t generalId) {
    auto r = std::make_shared<InvestitureRequest>();
    r->setType(type);
    r->setGeneral_id(generalId);
    return r;
}

std::optional<int32_t> specialtyAttribute(const GeneralResponse& general) {
    const auto& base = general.BaseProp();
    if (!base) return std::nullopt;
    switch (general.Specialty_type()) {
    // The order is power, skill, magic, so 1 means skill here and 2 means magic.
    case 0: return base->Power();
    case 1: return base->Skill();
    case 2: return base->Magic();
    default: return std::nullopt;
    }
}

// Widened before adding, so an id near the 32-bit limit does not overflow; id 15 gives 20015.
int64_t investitureGuideHook(int32_t generalId) { return int64_t{generalId} + 20000; }

} // namespace protocol::rules::generals
