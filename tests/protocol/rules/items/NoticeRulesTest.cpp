// Pushed hints and the guide's operation messages.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/items/NoticeRules.h"

namespace {

using namespace protocol::rules::items;
using namespace com::varn::messages;
using rules_test::wireHex;

// Some hint ids open a different screen. 50104 leads to 60043 in either mode, while 60075 changes
// only under review, where it shares 160076 with 60076. Review does not shift every id: 60077
// stays as it is, so the review screens cannot be derived by adding a constant.
TEST(Hints, ScreenOfAHintList) {
    const struct {
        int32_t uiID;
        bool review;
        int32_t screen;
    } cases[] = {{50104, false, 60043}, {50104, true, 60043}, {60075, false, 60075}, {60075, true, 160076},
                 {60076, true, 160076}, {60077, true, 60077}, {60029, false, 60029}};
    for (const auto& c : cases) EXPECT_EQ(hintListScreen(c.uiID, c.review), c.screen) << c.uiID << c.review;
}

TEST(Hints, TipNeedsTextOrIcon) {
    UIHintResponse hint;
    hint.setUiID(60005);
    EXPECT_FALSE(uiHintQueuesTip(hint));
    hint.setIcon(std::string("10288"));
    EXPECT_TRUE(uiHintQueuesTip(hint));
    // A separate hint is used so that the icon set above cannot account for the result; a warning
    // text alone is enough.
    UIHintResponse text;
    text.setWarningContent(std::string(""));
    EXPECT_TRUE(uiHintQueuesTip(text));
}

// Types 10 and 2 have actions of their own, and the other values tried, even the negative one, are
// stored.
TEST(Hints, ActivityHintKinds) {
    const struct {
        int32_t type;
        SkipHintAction action;
    } actions[] = {{10, SkipHintAction::EventDialog}, {2, SkipHintAction::Delete}, {0, SkipHintAction::Store},
                   {1, SkipHintAction::Store},        {-1, SkipHintAction::Store}};
    for (const auto& c : actions) {
        SkipHintResponse hint;
        hint.setType(c.type);
        EXPECT_EQ(skipHintAction(hint), c.action) << c.type;
    }
}

TEST(Guide, SaveRequestCarriesAllThreeFields) {
    EXPECT_EQ(wireHex(*makeOprationRequest(2, 0, 200)), "03000102" "08000200000000" "080003000000c8" "00");
}

std::shared_ptr<OprationNotifyResponse> notice(int32_t id, uint8_t state, uint8_t sequence) {
    auto n = std::make_shared<OprationNotifyResponse>();
    n->setOpration_id(id);
    n->setState(state);
    n->setSequence(sequence);
    return n;
}

// Entries not in state 1 are passed over, and of the rest the lowest comes first: 2 before 3,
// although 3 is listed earlier. If none is in state 1 the answer is 60035.
TEST(Guide, NextAnnouncedFeature) {
    EXPECT_EQ(nextAnnouncedFeature({}), kDefaultAnnouncedFeature);
    EXPECT_EQ(nextAnnouncedFeature({notice(1, 0, 1), notice(2, 0, 2)}), 60035);
    EXPECT_EQ(nextAnnouncedFeature({notice(3, 1, 3), notice(1, 0, 1), notice(2, 1, 2)}), 2);
    // Sequences are unsigned bytes. Read as signed, 200 would become -56 and wrongly come before
    // 100. The null entry must be skipped.
    EXPECT_EQ(nextAnnouncedFeature({notice(200, 1, 200), notice(100, 1, 100), nullptr}), 100);
}

} // namespace
