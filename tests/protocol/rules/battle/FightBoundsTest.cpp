// A fight record is cut to what the battlefield shows: the first hits of an action or a
// scheme, the first buffers of a hit, the first equipment effects of a unit.

#include <gtest/gtest.h>

#include "protocol/rules/battle/FightBounds.h"

namespace {

namespace msg = com::varn::messages;
using namespace protocol::rules::battle;

// The target id acts as a label for the hit, and the buffer list holds as many copies of 7 as
// asked for, since only its length matters here.
std::shared_ptr<msg::HarmTargetResponse> hit(int target, std::size_t buffers) {
    auto h = std::make_shared<msg::HarmTargetResponse>();
    h->setTargetObjectID(target);
    h->setBufferList(std::make_shared<std::vector<int32_t>>(buffers, 7));
    return h;
}

// Each hit's target id equals its position in the list, so the tests can tell which hits survived
// a cut.
std::shared_ptr<std::vector<std::shared_ptr<msg::HarmTargetResponse>>> hits(std::size_t count, std::size_t buffers = 1) {
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::HarmTargetResponse>>>();
    for (std::size_t i = 0; i < count; ++i) list->push_back(hit(static_cast<int>(i), buffers));
    return list;
}

// The action and the scheme get separate lists of the same shape, so hit and buffer cuts are
// counted twice. The effects belong to one attacking unit, stored under key 1, and count once.
msg::PlayerFightResponse fight(std::size_t hitCount, std::size_t buffers, std::size_t effects) {
    msg::PlayerFightResponse f;
    auto action = std::make_shared<msg::FightActionResponse>();
    action->setHarmTargetList(hits(hitCount, buffers));
    f.setFightActionList(std::make_shared<std::vector<std::shared_ptr<msg::FightActionResponse>>>(1, action));
    auto scheme = std::make_shared<msg::FightSchemeActionResponse>();
    scheme->setHarmTargetList(hits(hitCount, buffers));
    f.setFightActionSchemeList(std::make_shared<std::vector<std::shared_ptr<msg::FightSchemeActionResponse>>>(1, scheme));
    auto unit = std::make_shared<msg::FightFriendDataResponse>();
    unit->setEquipment_buff(std::make_shared<std::vector<int32_t>>(effects, 3));
    auto side = std::make_shared<protocol::OrderedMap<uint8_t, std::shared_ptr<msg::FightFriendDataResponse>>>();
    side->insert_or_assign(1, unit);
    f.setAttackerFriend(side);
    return f;
}

}  // namespace

TEST(FightBounds, ListsOverTheirBoundKeepTheirFirstEntriesAndTheCutIsCounted) {
    struct Case {
        const char* name;
        std::size_t hits, buffers, effects;
        // In the last case each list is one hit too long, which makes 2 cut hits. Buffers are
        // counted only for the hits that are kept: each of those loses one, in two lists, which
        // gives 2 * kMaxHitsPerAction. The buffers of a removed hit are not added.
        FightCuts cut;
    } cases[] = {
        {"within every bound", kMaxHitsPerAction, kMaxBuffersPerHit, kMaxEffectsPerUnit, {}},
        {"100,000 hits", 100000, 1, 0, {2 * (100000 - kMaxHitsPerAction), 0, 0}},
        {"a hit with 1,000 buffers", 1, 1000, 0, {0, 2 * (1000 - kMaxBuffersPerHit), 0}},
        {"a unit with 5,000 effects", 0, 0, 5000, {0, 0, 5000 - kMaxEffectsPerUnit}},
        {"all at once", kMaxHitsPerAction + 1, kMaxBuffersPerHit + 1, kMaxEffectsPerUnit + 1, {2, 2 * kMaxHitsPerAction, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = fight(c.hits, c.buffers, c.effects);
        // The record is shortened in place and the return value only reports how much was removed,
        // so the checks below read f again.
        const auto cut = boundFightRecord(f);
        EXPECT_EQ(cut.hits, c.cut.hits);
        EXPECT_EQ(cut.buffers, c.cut.buffers);
        EXPECT_EQ(cut.effects, c.cut.effects);
        EXPECT_EQ(cut.any(), c.cut.hits + c.cut.buffers + c.cut.effects > 0);
        for (const auto& list : {(*f.FightActionList())[0]->HarmTargetList(), (*f.FightActionSchemeList())[0]->HarmTargetList()}) {
            // A list shorter than its bound must keep its full length, which is why the expected
            // size is the smaller of the two numbers.
            ASSERT_EQ(list->size(), std::min(c.hits, kMaxHitsPerAction));
            for (std::size_t i = 0; i < list->size(); ++i) {
                // A cut that kept the last hits, or shuffled them, would leave a target id that
                // differs from its index.
                EXPECT_EQ((*list)[i]->TargetObjectID(), static_cast<int>(i)) << "the first hits stay in order";
                EXPECT_EQ((*list)[i]->BufferList()->size(), std::min(c.buffers, kMaxBuffersPerHit));
            }
        }
        EXPECT_EQ((*f.AttackerFriend()->find(1))->Equipment_buff()->size(), std::min(c.effects, kMaxEffectsPerUnit));
    }
}

TEST(FightBounds, ARecordWithoutListsIsLeftAsItIs) {
    msg::PlayerFightResponse f;
    // The action list holds two null entries, and the scheme list and attacker units are not set
    // at all. The function must step over all of these and report no cuts.
    f.setFightActionList(std::make_shared<std::vector<std::shared_ptr<msg::FightActionResponse>>>(2, nullptr));
    EXPECT_FALSE(boundFightRecord(f).any());
    // The description names all three counts, including those that are zero.
    EXPECT_EQ((FightCuts{3, 0, 1}.describe()), "hits 3, buffers 0, effects 1");
}
