/*
 * Builds campaign and hero-dungeon requests and handles award boxes from creation to claim.
 * completionAwardBox marks its box with award id 0, and claimAwardBox later reads that mark to
 * choose the claim's type, so the two must agree on it. No state is kept between calls.
 */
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
    // An event award of 0 is still sent; only an empty optional leaves the field unset.
    if (eventAward) r->setEvent_award(*eventAward);
    return r;
}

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
    // This test must come first: a granted box that also has award id 0 would otherwise be claimed
    // as a completion award.
    if (box.DungeonMapID() == -1) return std::nullopt;
    // With a map point of 12, award id 0 gives {7, 0, false} and award id 35 gives {6, 35, true}.
    if (box.Award_id() == 0) return AwardBoxClaim{7, 0, false};
    return AwardBoxClaim{6, box.Award_id(), true};
}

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

} // namespace protocol::rules::pve
