#pragma once
// Pushed hints and the guide's operation messages: the routing of hints by their own fields,
// the guide's save request and the choice of the next feature to announce.

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/items/GuideOperation.h"
#include "protocol/items/Hint.h"
#include "protocol/rules/ScreenIds.h"

namespace protocol::rules::items {

inline constexpr uint16_t kUIHintResponseId = 75;
inline constexpr uint16_t kUIHintListResponseId = 111;
inline constexpr uint16_t kSkipHintResponseId = 177;
inline constexpr uint16_t kFunctionHintResponseId = 149;
inline constexpr uint16_t kFunctionHintListResponseId = 150;
inline constexpr uint16_t kIconResponseId = 136;
inline constexpr uint16_t kIconListResponseId = 135;
inline constexpr uint16_t kOprationNotifyResponseId = 124;
inline constexpr uint16_t kOprationNotifyListResponseId = 125;

// The feature announced when no held notice can be.
inline constexpr int32_t kDefaultAnnouncedFeature = 60035;

// The screen a hint list goes to: the dungeon screen stands for the reward list, and in
// review mode the first-recharge offer and the VIP screen stand for the VIP screen's
// review variant.
int32_t hintListScreen(int32_t uiID, bool reviewMode);

// A single hint (response 75) queues a tip only when warningContent or icon is set.
bool uiHintQueuesTip(const com::varn::messages::UIHintResponse& hint);

// What an activity hint does: type 10 opens the event dialog, type 2 deletes the stored hint
// with its id, any other type is stored.
enum class SkipHintAction { EventDialog, Delete, Store };
SkipHintAction skipHintAction(const com::varn::messages::SkipHintResponse& hint);

// All three fields are set.
std::shared_ptr<com::varn::messages::OprationRequest> makeOprationRequest(uint8_t type, int32_t oprationId,
                                                                         int32_t id);

// The feature to announce next: among the notices sorted by sequence (unsigned, lowest
// first) the opration_id of the first whose state is not 0; kDefaultAnnouncedFeature when
// none is held or every one has state 0.
int32_t nextAnnouncedFeature(const std::vector<std::shared_ptr<com::varn::messages::OprationNotifyResponse>>& notices);

} // namespace protocol::rules::items
