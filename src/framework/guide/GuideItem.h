#pragma once
// One tutorial step as the guide engine hands it to the scene manager and the
// step screens: plain values, shared by reference.

#include <cstdint>
#include <optional>
#include <string>

namespace com::varn::manager::guide {

struct GuideItem {
    std::int32_t Id = 0;
    std::int32_t OperationId = 0;
    std::uint8_t Type = 0;
    std::optional<std::string> Message;
    std::int32_t Icon = 0;
    std::uint8_t Postion = 0;
    std::string Uid;
    std::int32_t PreOperationId = 0;
    std::int32_t FinishOperationid = 0;
    std::int32_t Delay = 0;
    std::uint8_t IsSave = 0;
    std::uint8_t IsFullMask = 0;
    std::int32_t ControlFunctionId = 0;
};

}  // namespace com::varn::manager::guide
