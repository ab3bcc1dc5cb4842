/*
 * Loads a figure through the model manager, then works on it through its host, whose data holds
 * the instance id and whose buffer container holds the effects. Either can be absent: standsFor
 * then answers false, and the id or the effects are dropped without an error.
 */
#include "battle/actors/ScreenFigure.h"

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"

namespace com::oru::ai::screen_figure {

namespace {

AIData* dataOf(AIOrder& figure) {
    AIHost* host = figure._Host();
    return host ? host->_Data() : nullptr;
}

}  // namespace

AIOrder* load(int imageId, platform::Node* holder, std::uint8_t textureIndex, com::oru::manager::OnRoleLoaded onLoaded) {
    if (!holder) return nullptr;
    return com::oru::manager::ModelManager::Instance().Load(imageId, holder, false, textureIndex, std::move(onLoaded),
                                                            false, false, false, 1);
}

bool standsFor(AIOrder& figure, std::int32_t instanceId) {
    const AIData* data = dataOf(figure);
    return data && data->InstanceId == instanceId;
}

// Active is called whether or not there is data; without data the id is not kept, so standsFor
// cannot match it afterwards.
void idleInCity(AIOrder& figure, std::int32_t instanceId) {
    figure.Active(com::oru::message::BehaviorState::Idle_InCity);
    if (AIData* data = dataOf(figure)) data->InstanceId = instanceId;
}

void wear(AIOrder& figure, const std::optional<std::vector<std::int32_t>>& buffers, int renderQueue, bool fixedCache) {
    AIHost* host = figure._Host();
    if (AIBufferContainer* container = host ? host->_BufferContainer() : nullptr)
        container->HandleBuffer(buffers, AIBufferType::Self, renderQueue, 0, true, fixedCache);
}

}  // namespace com::oru::ai::screen_figure
