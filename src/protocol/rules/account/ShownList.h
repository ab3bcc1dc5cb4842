#pragma once
// The length bound of a list from the server that a screen draws (rankings, server and role
// lists, shops and bags, quests, timers, records and the war map's points): a longer list keeps
// its head, where its response is handled, before any cache or screen holds it, so that a list
// as long as the decoder lets a frame carry (100000 entries) costs neither the memory of a row
// per entry nor seconds of building them.

#include <cstddef>
#include <memory>
#include <vector>

namespace protocol::rules::account {

// More entries than any ranking, shop, bag or map of the game holds.
inline constexpr std::size_t kMaxShownListEntries = 1000;

// Cuts the list to its first kMaxShownListEntries entries; the number it had, or 0 when it was
// no longer than that.
template <class T>
std::size_t cutShownList(const std::shared_ptr<std::vector<T>>& list) {
    if (!list || list->size() <= kMaxShownListEntries) return 0;
    const std::size_t had = list->size();
    list->resize(kMaxShownListEntries);
    return had;
}

}  // namespace protocol::rules::account
