#pragma once
// The subsystems the client reaches but does not have yet. Each seam whose implementation is
// missing gets a stand-in here that gives the neutral answer and logs one "not built" line the
// first time it is reached; docs/architecture.md lists them. A subsystem that is built
// replaces its entry in the composition root.

#include <memory>
#include <vector>

namespace app {

class NotBuiltSeams {
public:
    // Installs every stand-in.
    NotBuiltSeams();
    // Empties the seams that still hold their stand-in.
    ~NotBuiltSeams();
    NotBuiltSeams(const NotBuiltSeams&) = delete;
    NotBuiltSeams& operator=(const NotBuiltSeams&) = delete;

private:
    struct StandIns;
    std::unique_ptr<StandIns> m_standIns;
};

}  // namespace app
