#pragma once
// What the response handlers hand to the screens of shops, markets and events. A screen
// class implements the interface of its row; the handler finds the screen by id and
// reaches it by cast, so a screen of another class changes nothing.

#include <cstdint>

namespace com::varn::manager::targets {

// The granary screen (screens::kGarin).
class IGarinView {
public:
    virtual ~IGarinView() = default;
    virtual void initInfo(float multiple, std::int32_t tradeVolume, std::int32_t maxTradeVolume, std::int32_t applanet,
                          std::uint8_t market) = 0;
};

}  // namespace com::varn::manager::targets
