#pragma once
// Test-only struct classes generated from tests/protocol/idl.

#include "protocol/Fixtures.h"
#include "protocol/Registry.h"
#include "protocol/session/TestSession.h"
#include "protocol/shapes/TestShapes.h"

namespace tktest {
protocol::ClassTable classTable();
protocol::FixtureTable fixtureTable();
} // namespace tktest

namespace protocol::generated {
FixtureTable fixtureTable();
} // namespace protocol::generated
