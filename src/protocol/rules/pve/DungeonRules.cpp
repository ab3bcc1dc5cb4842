#include "protocol/rules/pve/DungeonRules.h"

namespace protocol::rules::pve {

using namespace com::varn::messages;

std::shared_ptr<DungeonRequest> makeDungeonRequest(uint8_t type, int32_t dungeonId, int32_t dungeonMapID,
                                                   int32_t generalId, bool ischecked, int32_t awardId,
                                                   std::optional<int32_t> eventAward) {
    auto r = std::make_shared<DungeonRequest>();
    r->setType(type);
    r->setDungeonId(dungeonId);
    r->setDungeonMapID(dungeonMapID);
    r->setGeneral_id(generalId);
    r->setIschecked(ischecked);
    r->setAward_id(awardId);
    if (eventAward) r->setEvent_award(*eventAward);
    return r;
}

std::shared_ptr<DungeonRequest> makeDungeonRequest(DungeonOp op, int32_t dungeonId, int32_t dungeonMapID,
                                                   int32_t generalId, int32_t awardId,
                                                   std::optional<int32_t> eventAward) {
    return makeDungeonRequest(static_cast<uint8_t>(op), dungeonId, dungeonMapID, generalId,
                              op == DungeonOp::Sweep || op == DungeonOp::EventResult, awardId, eventAward);
}

int32_t packEventAward(uint8_t kind, uint8_t first, uint8_t second, uint8_t third) {
    const uint32_t packed = (uint32_t{kind} << 24) | (uint32_t{first} << 16) | (uint32_t{second} << 8) | third;
    return static_cast<int32_t>(packed);
}

int32_t diceEventAward(uint8_t face1, uint8_t face2, uint8_t face3) {
    return packEventAward(kEventDiceOrBox, face1, face2, face3);
}

int32_t fingerGuessEventAward(uint8_t prize) { return packEventAward(kEventFingerGuess, prize, 0, 0); }

std::shared_ptr<AwardBoxRensponse> completionAwardBox(const DungeonModelResponse& entry) {
    auto box = std::make_shared<AwardBoxRensponse>();
    box->setAward_id(0);
    box->setIsHasBox(true);
    box->setDungeonId(entry.DungeonId());
    box->setDungeonMapID(entry.DungeonMapID());
    if (entry.__isset.resource) box->setResourceList(entry.Resource());
    return box;
}

std::optional<AwardBoxClaim> claimAwardBox(const AwardBoxRensponse& box) {
    if (box.DungeonMapID() == -1) return std::nullopt;
    const bool completion = box.Award_id() == 0;
    AwardBoxClaim claim;
    claim.request = makeDungeonRequest(completion ? DungeonOp::CompletionAward : DungeonOp::OpenBox, box.DungeonId(),
                                       box.DungeonMapID(), 0, box.Award_id(), 0);
    claim.loadingLock = !completion;
    return claim;
}

bool isGrantedAwardList(const AwardBoxListRensponse& list) { return list.DungeonMapID() == -1; }

std::shared_ptr<BossDungeonRequest> makeBossDungeonRequest(uint8_t type, int32_t dungeonId, int32_t dungeonMapID,
                                                           int32_t generalId, bool ischecked, int32_t borrowGeneralId,
                                                           bool isSell) {
    auto r = std::make_shared<BossDungeonRequest>();
    r->setType(type);
    r->setDungeonId(dungeonId);
    r->setDungeonMapID(dungeonMapID);
    r->setGeneral_id(generalId);
    r->setIschecked(ischecked);
    r->setBorrow_general_id(borrowGeneralId);
    r->setIsSell(isSell);
    return r;
}

std::shared_ptr<BossDungeonRequest> makeBossDungeonRequest(HeroDungeonOp op, int32_t dungeonId, int32_t dungeonMapID,
                                                           int32_t generalId, int32_t borrowGeneralId, bool isSell) {
    return makeBossDungeonRequest(static_cast<uint8_t>(op), dungeonId, dungeonMapID, generalId, false, borrowGeneralId,
                                  op == HeroDungeonOp::AutoFight && isSell);
}

std::shared_ptr<BossDungeonRequest> heroDungeonMapRequest(int32_t dungeonMapID, int32_t generalId) {
    return makeBossDungeonRequest(HeroDungeonOp::Map, kHeroDungeonId, dungeonMapID, generalId, 0, false);
}

std::shared_ptr<BossDungeonRequest> heroDungeonFightRequest(const BossDungeonGeneralListResponse& list,
                                                            int32_t generalId) {
    return makeBossDungeonRequest(HeroDungeonOp::Fight, list.DungeonId(), list.CurrentDungeonMapId(), generalId, 0,
                                  false);
}

std::shared_ptr<BossDungeonRequest> heroDungeonResetRequest(const BossDungeonGeneralListResponse& list) {
    return makeBossDungeonRequest(HeroDungeonOp::Reset, list.DungeonId(), list.CurrentDungeonMapId(), 0, 0, false);
}

std::shared_ptr<BossDungeonRequest> heroDungeonAutoFightRequest(const BossDungeonGeneralListResponse& list,
                                                                int32_t generalId, bool isSell) {
    return makeBossDungeonRequest(HeroDungeonOp::AutoFight, list.DungeonId(), list.CurrentDungeonMapId(), generalId, 0,
                                  isSell);
}

std::shared_ptr<BossDungeonRequest> withBorrowedGeneral(const BossDungeonRequest& saved, int32_t borrowGeneralId) {
    return makeBossDungeonRequest(saved.Type(), saved.DungeonId(), saved.DungeonMapID(), saved.General_id(),
                                  saved.Ischecked(), borrowGeneralId, saved.IsSell());
}

} // namespace protocol::rules::pve
