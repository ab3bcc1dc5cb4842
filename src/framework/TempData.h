#pragma once
// A bag of parameters of any type, handed from a list row to the operation it starts
// (for example a general id and a slot index).

#include <any>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace com::oru::core {

class TempData {
public:
    explicit TempData(std::vector<std::any> param) : _param(std::move(param)) {}

    // The element at `index` as a T. An element of another type is an error
    // (std::bad_any_cast); an index past the end, or an empty element, gives none.
    template <class T>
    std::optional<T> GetParams(std::size_t index) const {
        const std::any* value = element(index);
        if (!value) return std::nullopt;
        return std::any_cast<T>(*value);
    }

private:
    // The element at `index`, or null past the end or for an empty element.
    const std::any* element(std::size_t index) const;

    std::vector<std::any> _param;
};

}  // namespace com::oru::core
