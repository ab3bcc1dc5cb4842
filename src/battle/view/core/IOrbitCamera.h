#pragma once
// The orbit controller of the battle camera as the battle core sees it: a fight that is over
// stops its moves.

namespace com::oru::fight {

class IOrbitCamera {
public:
    virtual ~IOrbitCamera() = default;
    virtual void Stop() = 0;
};

}  // namespace com::oru::fight
