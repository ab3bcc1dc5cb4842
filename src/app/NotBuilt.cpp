#include "app/NotBuilt.h"

namespace app {

// Every seam has its subsystem built: nothing stands in.
struct NotBuiltSeams::StandIns {};

NotBuiltSeams::NotBuiltSeams() : m_standIns(std::make_unique<StandIns>()) {}

NotBuiltSeams::~NotBuiltSeams() = default;

}  // namespace app
