#pragma once
// What the fight result screens reach of the battle: the battle data loader (the lord's
// texture, the replay), the UI cameras' input focus and the role builder for the lord.

#include "battle/view/result/FightResultHooks.h"

namespace com::oru::ai {

class ResultDataLoader final : public IResultDataLoader {
public:
    std::uint8_t cacheTextureIndex() const override;
    void OnReset(bool isNew) override;
};

class ResultCameraMask final : public ICameraMaskControl {
public:
    void ResetFocus() override;
};

class ResultModelLoader final : public IRoleModelLoader {
public:
    void Load(int imageId, int textureIndex, platform::Node* parent, bool shadow, int team,
              std::function<void(AIOrder*)> onLoaded) override;
};

}  // namespace com::oru::ai
