/*
 * Bounds-checked access that lets GetParams turn an absent element into nullopt before any cast.
 */
#include "framework/TempData.h"

namespace com::oru::core {

const std::any* TempData::element(std::size_t index) const {
    if (index >= _param.size() || !_param[index].has_value()) return nullptr;
    return &_param[index];
}

}  // namespace com::oru::core
