/*
 * The owner holds the sole shared_ptr; tokens hold weak_ptrs, which expire once it is reset.
 */
#include "platform/thread/Liveness.h"

namespace platform::thread {

Liveness::Liveness() : m_alive(std::make_shared<const int>(0)) {}

LivenessToken Liveness::token() const {
    return LivenessToken(std::weak_ptr<const void>(m_alive));
}

void Liveness::end() { m_alive.reset(); }

}  // namespace platform::thread
