#pragma once
// One tutorial step as the guide engine reads it from its table and hands it
// to the widget hooks, the scene manager and the step screens: plain values
// with the step's activation requirements, shared by reference.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace com::varn::manager::guide {

// The seven requirements of a step and whether each is met. Writing a value
// with nothing to wait for marks it met; a met requirement stays met until the
// table is loaded again.
class Condition {
public:
    static constexpr std::uint8_t CI_LEVEL = 0;
    static constexpr std::uint8_t CI_VIP = 1;
    static constexpr std::uint8_t CI_TASK_ID = 2;
    static constexpr std::uint8_t CI_TASK_STATE = 3;
    static constexpr std::uint8_t CI_GENERAL_ID = 4;
    static constexpr std::uint8_t CI_PRE_ID = 5;
    static constexpr std::uint8_t CI_GENERAL_PASS = 6;
    static constexpr std::size_t kCount = 7;

    std::int16_t level() const { return mLevel; }
    void setLevel(std::int16_t value);
    std::uint8_t vip() const { return mVip; }
    void setVip(std::uint8_t value);
    std::int32_t taskId() const { return mTaskId; }
    void setTaskId(std::int32_t value);
    std::uint8_t taskState() const { return mTaskState; }
    void setTaskState(std::uint8_t value);
    std::int32_t generalId() const { return mGeneralId; }
    void setGeneralId(std::int32_t value);
    std::uint8_t generalState() const { return mGneralState; }
    void setGeneralState(std::uint8_t value);
    std::int32_t preId() const { return mPreId; }
    void setPreId(std::int32_t value);

    // Every requirement met.
    bool IsActive() const;
    // Marks one requirement met and answers IsActive; an index beyond the seven is ignored.
    bool SetActive(std::uint8_t index);
    void SetActive2(std::uint8_t index);
    bool GetActive(std::uint8_t index) const;

    // "mLevel5,mVip0,...,IsActiveFalse" for the debug log.
    std::string ToString() const;

private:
    std::int16_t mLevel = 0;
    std::uint8_t mVip = 0;
    std::int32_t mTaskId = 0;
    std::uint8_t mTaskState = 0;
    std::int32_t mGeneralId = 0;
    std::uint8_t mGneralState = 0;
    std::int32_t mPreId = 0;
    std::array<bool, kCount> actived{};
};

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
    Condition condition;

    // "GuideItem::(id=..., OperationId=..., ...)" for the debug log.
    std::string ToString() const;
};

}  // namespace com::varn::manager::guide
