/*
 * Keeps track of which requirements of a step are met, and prints steps for the log. A setter
 * stores the table value and raises the flag when zero leaves nothing to wait for; triggers raise
 * the others through SetActive or SetActive2. No method lowers a flag, so writing a nonzero value
 * later does not make a requirement open again.
 */
#include "framework/guide/GuideItem.h"

namespace com::varn::manager::guide {

void Condition::setLevel(std::int16_t value) {
    mLevel = value;
    if (value == 0) SetActive2(CI_LEVEL);
}

void Condition::setVip(std::uint8_t value) {
    mVip = value;
    if (value == 0) SetActive2(CI_VIP);
}

void Condition::setTaskId(std::int32_t value) {
    mTaskId = value;
    if (value == 0) SetActive2(CI_TASK_ID);
}

void Condition::setTaskState(std::uint8_t value) {
    mTaskState = value;
    // Without a quest its state cannot hold the step back: state 2 with mTaskId 0 counts as met.
    // setTaskId has to run first, as the default id 0 would mark any state met.
    if (value == 0 || mTaskId == 0) SetActive2(CI_TASK_STATE);
}

void Condition::setGeneralId(std::int32_t value) {
    mGeneralId = value;
    if (value == 0) SetActive2(CI_GENERAL_ID);
}

void Condition::setGeneralState(std::uint8_t value) {
    mGneralState = value;
    if (value == 0 || mGeneralId == 0) SetActive2(CI_GENERAL_PASS);
}

void Condition::setPreId(std::int32_t value) {
    mPreId = value;
    if (value == 0) SetActive2(CI_PRE_ID);
}

bool Condition::IsActive() const {
    for (bool met : actived)
        if (!met) return false;
    return true;
}

bool Condition::SetActive(std::uint8_t index) {
    SetActive2(index);
    return IsActive();
}

void Condition::SetActive2(std::uint8_t index) {
    // The bound keeps an index of 7 or more from writing past the array.
    if (index < kCount) actived[index] = true;
}

bool Condition::GetActive(std::uint8_t index) const { return index < kCount && actived[index]; }

std::string Condition::ToString() const {
    return "mLevel" + std::to_string(mLevel) + ",mVip" + std::to_string(mVip) + ",mTaskId" + std::to_string(mTaskId) +
           ",mTaskState" + std::to_string(mTaskState) + ",mGeneralId" + std::to_string(mGeneralId) + ",mGneralState" +
           std::to_string(mGneralState) + ",mPreId" + std::to_string(mPreId) + ",IsActive" +
           (IsActive() ? "True" : "False");
}

std::string GuideItem::ToString() const {
    return "GuideItem::(id=" + std::to_string(Id) + ", OperationId=" + std::to_string(OperationId) +
           ", Type=" + std::to_string(Type) + ", Uid=" + Uid + ", Condition=" + condition.ToString() +
           ", msg=" + Message.value_or("") + ", delay=" + std::to_string(Delay) + ")";
}

}  // namespace com::varn::manager::guide
