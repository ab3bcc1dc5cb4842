// Recruitment, training, culture with timed study, inheritance and investiture.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/generals/RosterRules.h"

namespace {

using namespace protocol::rules::generals;
using namespace com::varn::messages;
using rules_test::wireHex;

// Each hex string is a run of fields: a type byte, a two-byte field id and the value, closed by a
// 00 stop byte. Type 08 is a four-byte integer, 02 a boolean and 03 a single byte, so
// "08000100000000" is field 1 holding the integer 0. Zeros and false are still written here once a
// field has been set.
TEST(RecruitRequests, WhichFieldsTravel) {
    EXPECT_EQ(wireHex(*makeRecruitGeneralRequest(0, false)), "08000100000000" "02000200" "00");
    // The exchange screen and the tutorial pass 255: no field 3.
    EXPECT_EQ(wireHex(*makePlayerRecruitGeneralRequest(8, 1001, kNoUseType)), "03000108" "080002000003e9" "00");
    // Unlike kNoUseType, a use type of 2 adds byte field 3, while the zero in field 2 still
    // travels.
    EXPECT_EQ(wireHex(*makePlayerRecruitGeneralRequest(1, 0, 2)), "03000101" "08000200000000" "03000302" "00");
}

// isRecruit gives the direction. A successful recruitment adds a general only if the answer brings
// one, while a successful dismissal removes one without needing it in the answer. A failure
// changes nothing, even with a general attached.
TEST(RecruitAnswers, OutcomeOfRequest26) {
    auto general = std::make_shared<GeneralResponse>();
    const struct {
        bool isRecruit, isSuccess, withGeneral;
        RecruitOutcome outcome;
    } cases[] = {
        {true, true, true, RecruitOutcome::AddGeneral},   {true, true, false, RecruitOutcome::Nothing},
        {true, false, true, RecruitOutcome::Nothing},     {false, true, false, RecruitOutcome::RemoveGeneral},
        {false, false, false, RecruitOutcome::Nothing},
    };
    for (const auto& c : cases) {
        // A fresh answer for each row keeps a general set by an earlier row from leaking into the
        // next.
        RecruitGeneralResponse answer;
        answer.setIsRecruit(c.isRecruit);
        answer.setIsSuccess(c.isSuccess);
        if (c.withGeneral) answer.setGeneral(general);
        EXPECT_EQ(recruitOutcome(answer), c.outcome) << c.isRecruit << c.isSuccess << c.withGeneral;
    }
}

// The target changes between types 4 and 5, and 255 lands on the exchange side too. Filling the
// exchange is narrower: type 6 goes to the same screen as 5 but does not fill it.
TEST(RecruitAnswers, TargetOfRequest70ByType) {
    const struct {
        uint8_t type;
        RecruitAnswerTarget target;
        bool fillsExchange;
    } cases[] = {{0, RecruitAnswerTarget::TavernOffer, false},   {4, RecruitAnswerTarget::TavernOffer, false},
                 {5, RecruitAnswerTarget::ExchangeScreen, true}, {6, RecruitAnswerTarget::ExchangeScreen, false},
                 {255, RecruitAnswerTarget::ExchangeScreen, false}};
    for (const auto& c : cases) {
        PlayerRecruitGeneralResponse answer;
        answer.setType(c.type);
        EXPECT_EQ(recruitAnswerTarget(answer), c.target) << int(c.type);
        EXPECT_EQ(recruitAnswerFillsExchange(answer), c.fillsExchange) << int(c.type);
    }
}

// Sets just the site and the general, so caoDianList stays unset until a test sets it; the
// carry-over test depends on that.
std::shared_ptr<PlayerTrainResponse> slot(uint8_t site, int32_t general) {
    auto s = std::make_shared<PlayerTrainResponse>();
    s->setSite(site);
    s->setGeneral_id(general);
    return s;
}

TEST(Training, RequestCarriesAllThreeFields) {
    EXPECT_EQ(wireHex(*makePlayerTrainRequest(0, 0, 0)), "03000100" "03000200" "08000300000000" "00");
}

TEST(Training, ListTargetAndSquadScreen) {
    PlayerTrainListResponse list;
    // With no type set the list belongs to the training ground, so a missing type needs no
    // separate check by the caller.
    EXPECT_EQ(trainListTarget(list), TrainListTarget::TrainingGround);
    list.setType(9);
    EXPECT_EQ(trainListTarget(list), TrainListTarget::TrainingSquad);
    EXPECT_EQ(trainingSquadScreen(false), 60037);
    EXPECT_EQ(trainingSquadScreen(true), 160037);
}

// The result has a fixed length of six with the site as index, so only sites 0 to 5 have a place.
TEST(Training, SlotsBySiteIgnoreSitesOutsideTheGround) {
    PlayerTrainListResponse list;
    EXPECT_EQ(trainingSlots(list), (std::array<std::shared_ptr<PlayerTrainResponse>, 6>{}));

    // Site 6 is the first one past the end and must be dropped, not written out of bounds. The
    // slot at site 0 with general 0 is still a real slot and is kept.
    auto a = slot(2, 7), b = slot(6, 8), c = slot(0, 0);
    list.setPlayerTrainList(std::make_shared<std::vector<std::shared_ptr<PlayerTrainResponse>>>(
        std::vector<std::shared_ptr<PlayerTrainResponse>>{a, b, nullptr, c}));
    auto slots = trainingSlots(list);
    EXPECT_EQ(slots[0], c);
    EXPECT_EQ(slots[2], a);
    for (int site : {1, 3, 4, 5}) EXPECT_EQ(slots[site], nullptr) << site;
}

// A slot update replaces the old slot, so the old list has to be copied over when the update does
// not bring one.
TEST(Training, SlotUpdateKeepsCaoDianOnlyWithoutItsOwnList) {
    using List = std::vector<std::shared_ptr<PlayerTrainCaoDianResponse>>;
    auto old = slot(1, 5);
    auto entries = std::make_shared<List>(List{std::make_shared<PlayerTrainCaoDianResponse>()});
    old->setCaoDianList(entries);

    auto without = slot(1, 5);
    carryOverCaoDian(old.get(), *without);
    // Comparing shared pointers checks identity: the new slot shares the old list object and does
    // not hold a copy of it.
    EXPECT_EQ(without->CaoDianList(), entries);

    auto withEmpty = slot(1, 5);
    // A list that is set but has no entries counts as the update's own, so the old entries must
    // not come back.
    withEmpty->setCaoDianList(std::make_shared<List>());
    carryOverCaoDian(old.get(), *withEmpty);
    EXPECT_TRUE(withEmpty->CaoDianList()->empty());

    auto first = slot(1, 5);
    // With no earlier slot there is nothing to carry, and the field has to stay unset rather than
    // become a set null list.
    carryOverCaoDian(nullptr, *first);
    EXPECT_FALSE(first->__isset.caoDianList);
}

TEST(Training, OptionPanelOpensOnTheFirstLitEntry) {
    using List = std::vector<std::shared_ptr<PlayerTrainCaoDianResponse>>;
    auto s = slot(0, 0);
    EXPECT_EQ(firstLitCaoDian(*s), std::nullopt);
    auto dark = std::make_shared<PlayerTrainCaoDianResponse>();
    auto lit = std::make_shared<PlayerTrainCaoDianResponse>();
    lit->setIs_light(true);
    // The result is the position in the list, so the null entry is skipped but still counted: dark
    // is 0, null is 1, and the first lit entry is 2. The second lit one at 3 is ignored.
    s->setCaoDianList(std::make_shared<List>(List{dark, nullptr, lit, lit}));
    EXPECT_EQ(firstLitCaoDian(*s), 2u);
}

TEST(Culture, RequestsAndOfferedKinds) {
    EXPECT_EQ(wireHex(*makePlayerWashPointRequest(0, 3, 0)), "03000100" "08000200000003" "03000300" "00");
    EXPECT_EQ(wireHex(*makeCureWaterReqeust(0)), "03000100" "00");

    PlayerWashPointResponse answer;
    // Kinds 0 and 1 are offered even by an answer with nothing set; kind 3 joins them once
    // NeedGold5 is set.
    EXPECT_EQ(offeredCultureKinds(answer), (std::vector<uint8_t>{0, 1}));
    answer.setNeedGold5(10);
    answer.setNeedExploit(300);
    EXPECT_EQ(offeredCultureKinds(answer), (std::vector<uint8_t>{0, 1, 3}));
    // The price comes from a different field for each kind: kind 0 reads NeedExploit, kind 3 reads
    // NeedGold5. A kind without a price gives no value instead of 0.
    EXPECT_EQ(culturePrice(answer, 0), 300);
    EXPECT_EQ(culturePrice(answer, 3), 10);
    EXPECT_EQ(culturePrice(answer, 5), std::nullopt);

    EXPECT_FALSE(hasPendingCultureChange(answer));
    // A negative change is pending as well, so a check for values above zero would miss it.
    answer.setChangeMagic(-2);
    EXPECT_TRUE(hasPendingCultureChange(answer));
}

// The result is the missing experience divided by the efficiency, rounded down: 905 / 10 gives 90,
// and 5 / 10 gives 0. No value means the cap is reached or the efficiency is not positive, which
// also avoids dividing by zero. In the last row the gap is 4294967295, so it must be computed in
// more than 32 bits and then limited to 2147483647.
TEST(TimedStudy, MinutesToTheCap) {
    const struct {
        int32_t efficiency, exp, maxExp;
        std::optional<int32_t> minutes;
    } cases[] = {{10, 0, 905, 90}, {10, 900, 905, 0}, {10, 905, 905, std::nullopt},
                 {10, 1000, 905, std::nullopt}, {0, 0, 905, std::nullopt}, {-5, 0, 905, std::nullopt},
                 {1, -2147483647 - 1, 2147483647, 2147483647}};
    for (const auto& c : cases) {
        CureWaterResponse answer;
        answer.setEfficiency(c.efficiency);
        answer.setExp(c.exp);
        answer.setMaxExp(c.maxExp);
        EXPECT_EQ(studyMinutesToCap(answer), c.minutes) << c.efficiency << "/" << c.exp;
    }
}

// A part that is zero is left out: 45 has no hours, 60 has no minutes, and 125 is 2 x 60 + 5 and
// shows both.
TEST(TimedStudy, DurationText) {
    EXPECT_EQ(studyDurationText(45), "45分钟");
    EXPECT_EQ(studyDurationText(60), "1小时");
    EXPECT_EQ(studyDurationText(125), "2小时5分钟");
}

TEST(Inheritance, RequestsAndKinds) {
    EXPECT_EQ(wireHex(*makeInheritRequest(0, 12, 0, 0)),
              "03000100" "0800020000000c" "08000300000000" "03000400" "00");
    // Kinds 2 and 3 become types 0 and 1 on the wire. Any caller has to handle the empty result,
    // since kind 0 has no type.
    EXPECT_EQ(inheritTypeForKind(2), 0);
    EXPECT_EQ(inheritTypeForKind(3), 1);
    EXPECT_EQ(inheritTypeForKind(0), std::nullopt);
    EXPECT_EQ(wireHex(*makeInvestitureRequest(1, 12)), "03000101" "0800020000000c" "00");
}

TEST(Investiture, SpecialtyAttributeAndGuideHook) {
    GeneralResponse general;
    general.setSpecialty_type(0);
    // The type is set but the base properties are not, so there is no attribute to read and the
    // missing struct must not be dereferenced.
    EXPECT_EQ(specialtyAttribute(general), std::nullopt);
    auto base = std::make_shared<BasePropertyResponse>();
    base->setPower(10);
    base->setMagic(20);
    base->setSkill(30);
    general.setBaseProp(base);
    // Types 1 and 2 read skill and magic in that order, the reverse of the order in which the
    // values are set above. The three values differ so that a swap shows up.
    const struct {
        uint8_t type;
        std::optional<int32_t> value;
    } cases[] = {{0, 10}, {1, 30}, {2, 20}, {3, std::nullopt}};
    for (const auto& c : cases) {
        general.setSpecialty_type(c.type);
        EXPECT_EQ(specialtyAttribute(general), c.value) << int(c.type);
    }
    EXPECT_EQ(investitureGuideHook(7), 20007);
    // The hook is the id plus 20000. For the largest 32-bit id the sum no longer fits in 32 bits,
    // so the addition has to be done in 64.
    EXPECT_EQ(investitureGuideHook(2147483647), 2147503647LL);
}

} // namespace
