/*
 * Shows a general in one of two ways, chosen by isOrder: a single battle figure under transOrder,
 * or a group of soldier figures in the texture slots with a category label. A new record enters
 * through setResponse, and Init sends it down one of the two paths. The figure path reuses or
 * loads the figure in showRole and finishes it in a load callback. The soldier path rebuilds the
 * group in setCategory_id, and a repeating timer can then animate it.
 */
#include "game/GeneralSoliderView.h"

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/actors/AIRoleLoader.h"
#include "battle/model/ModelManager.h"
#include "battle/view/formation/SigleSoliderItem.h"
#include "battle/view/formation/SoliderGroup.h"
#include "data/tables/VipManager.h"
#include "framework/Color_.h"
#include "platform/core/Layers.h"
#include "protocol/battle/MotionSkill.h"
#include "protocol/generals/GeneralRecord.h"

namespace com::varn::generals {

namespace {

using com::oru::ai::AIBufferType;
using com::oru::ai::AIOrder;
using com::oru::message::BehaviorState;

// The cast is unchecked, so the handle must hold an AIOrder or nothing; an empty handle gives
// null.
AIOrder* asOrder(const platform::ComponentHandle& handle) { return static_cast<AIOrder*>(handle.get()); }

com::oru::ai::AIData* dataOf(AIOrder& order) {
    auto* host = order._Host();
    return host ? host->_Data() : nullptr;
}

// Does nothing while the figure has no host or no buffer container.
void showBuffs(AIOrder& order, const std::optional<std::vector<std::int32_t>>& ids) {
    auto* host = order._Host();
    if (auto* buffers = host ? host->_BufferContainer() : nullptr)
        buffers->HandleBuffer(ids, AIBufferType::Self, GeneralSoliderViewScript::kBufferRenderQueue, 0, true, true);
}

}  // namespace

// Brings a requested texture into 1..3: 0 and -4 give 1, 2 stays 2, 5 gives 3.
std::uint8_t GeneralSoliderViewScript::textureIndexOf(int requested) {
    if (requested <= 0) return 1;
    return static_cast<std::uint8_t>(requested > 3 ? 3 : requested);
}

AIOrder* GeneralSoliderViewScript::order() const { return asOrder(m_order); }

void GeneralSoliderViewScript::setResponse(GeneralPtr value) {
    response = std::move(value);
    Init();
}

// Clears the handle and the image id together, because showRole compares m_roleImage only while a
// figure exists.
void GeneralSoliderViewScript::dropRole() {
    if (AIOrder* shown = order()) {
        shown->node().setActive(false);
        shown->node().destroyNow();
    }
    m_order = {};
    m_roleImage = 0;
}

// Keeps a figure of the same image, changing its texture only when the index differs and setting
// it idle again; no load callback runs then. With another image the old figure is dropped first,
// so the second order() call finds none and a load follows.
void GeneralSoliderViewScript::showRole(int imageId, std::uint8_t textureIndex, bool byResponse) {
    if (AIOrder* shown = order(); shown && m_roleImage != imageId) dropRole();
    if (AIOrder* shown = order()) {
        auto* data = dataOf(*shown);
        if (data && data->TextureIndex != textureIndex) {
            if (auto* loader = shown->node().getComponentInChildren<com::oru::ai::AIRoleLoader>(true))
                loader->ChangeTexture(textureIndex);
            data->TextureIndex = textureIndex;
        }
        shown->Active(static_cast<BehaviorState>(kIdleInCity));
        return;
    }
    platform::Node* parent = transOrder.get();
    if (!parent) return;
    // The callback holds a reference instead of a raw pointer, so a load that ends after this view
    // is gone does nothing.
    const platform::ComponentRef<GeneralSoliderViewScript> self(this);
    auto onLoaded = [self, byResponse](AIOrder* loaded) {
        if (auto* view = self.get()) byResponse ? view->OnLoadRoleByResponse(loaded) : view->OnLoadRole(loaded);
    };
    AIOrder* made = com::oru::manager::ModelManager::Instance().Load(imageId, parent, false, textureIndex, onLoaded,
                                                                     false, false, false, 1);
    // A failed load leaves no figure and image 0, so the next call tries again.
    m_order = made;
    m_roleImage = made ? imageId : 0;
}

void GeneralSoliderViewScript::Init() {
    if (isOrder) {
        if (!response) {
            dropRole();
            return;
        }
        showRole(response->Image(), textureIndexOf(response->Chartlet_index()), true);
        return;
    }
    if (!response) {
        if (labelSoliderKind) labelSoliderKind->setText(kKindPrefix);
        for (auto& slot : textures)
            if (slot) slot->setActive(false);
        return;
    }
    // The slots may have been hidden by an earlier call without a record, so they are switched on
    // before being filled.
    for (auto& slot : textures)
        if (slot) slot->setActive(true);
    if (labelSoliderKind) {
        labelSoliderKind->markup = false;
        labelSoliderKind->setText(std::string(kKindPrefix) + response->Category().value_or(""));
    }
    setCategory_id(static_cast<std::int16_t>(response->Category_id()));
}

// Works on the figure passed in, since m_order is assigned only once Load has returned.
void GeneralSoliderViewScript::OnLoadRoleByResponse(AIOrder* loaded) {
    if (!loaded) return;
    loaded->Active(static_cast<BehaviorState>(kIdleInCity));
    if (!response) return;
    if (auto* data = dataOf(*loaded)) {
        data->ConfigId = response->Image();
        data->TextureIndex = textureIndexOf(response->Chartlet_index());
    }
    // Stays without a value when the record has no buff list, and is handed on that way.
    std::optional<std::vector<std::int32_t>> buffs;
    if (const auto& list = response->Equipment_buff()) buffs = *list;
    showBuffs(*loaded, buffs);
}

void GeneralSoliderViewScript::LoadRole(int imageId, int textureIndex, std::int32_t) {
    curImageId = imageId;
    // Limited to a byte before storing: 300 becomes 255, which textureIndexOf turns into 3. Both
    // fields are set before showRole because OnLoadRole reads them.
    curTextureIndex = static_cast<std::uint8_t>(textureIndex < 0 ? 0 : textureIndex > 255 ? 255 : textureIndex);
    showRole(imageId, textureIndexOf(textureIndex), false);
}

void GeneralSoliderViewScript::OnLoadRole(AIOrder* loaded) {
    if (!loaded) return;
    loaded->Active(static_cast<BehaviorState>(kIdleInCity));
    if (auto* data = dataOf(*loaded)) {
        data->ConfigId = curImageId;
        data->TextureIndex = textureIndexOf(curTextureIndex);
    }
}

// The value itself is the one buff id given to the figure; an unchanged value does nothing.
void GeneralSoliderViewScript::setGeneralEffectType(std::uint8_t value) {
    if (value == generalEffectType) return;
    generalEffectType = value;
    if (AIOrder* shown = order()) showBuffs(*shown, std::vector<std::int32_t>{value});
}

void GeneralSoliderViewScript::clearSoliders() {
    for (auto& figure : soliders)
        if (auto* f = figure.get()) {
            f->node().setActive(false);
            f->node().destroyNow();
        }
    soliders.clear();
    com::varn::manager::solider::SoliderManager::instance().clearSoliderTexture();
}

// The timer stops and the old figures go before the lookup, so an unknown category leaves the
// slots empty. Missing slots and failed loads are skipped, so soliders can be shorter than
// textures.
void GeneralSoliderViewScript::setCategory_id(std::int16_t value) {
    if (isOrder) return;
    cancelInvoke("UpdateFrame");
    clearSoliders();
    auto row = com::varn::manager::solider::SoliderManager::instance().getSoliderItem(value);
    if (!row) return;
    for (auto& slot : textures) {
        platform::Node* n = slot.get();
        if (!n) continue;
        n->setLayer(platform::Layers::kDefault);
        if (auto* figure = com::oru::ai::SoliderGroup::loadSoliderItem(*n, row->Image, IsEnemy)) soliders.emplace_back(figure);
    }
}

// Works one way: false is ignored, and a repeated true starts no second timer.
void GeneralSoliderViewScript::setActivateFrame(bool value) {
    if (isOrder || !value || activateFrame) return;
    activateFrame = true;
    if (!soliders.empty()) invokeRepeating("UpdateFrame", kFirstFrameDelay, frameWaitTime, [this] { UpdateFrame(); });
}

void GeneralSoliderViewScript::UpdateFrame() {
    for (auto& figure : soliders)
        if (auto* f = figure.get()) f->setState("Attack", m_countFrame == 1);
    // The counter alternates between 0 and 1, so "Attack" is switched on every second tick.
    m_countFrame = (m_countFrame + 1) % 2;
}

void GeneralSoliderViewScript::SetGeneralInfo(const std::string& iconName, std::uint8_t categoryType, bool isMaxDander) {
    if (isOrder) return;
    // Category 0 leaves the background colour as it was.
    if (categoryType != 0 && spriteIconBackground)
        spriteIconBackground->setColor(com::varn::manager::Color_::GetTraitColor(categoryType));
    if (spriteFire) spriteFire->node().setActive(isMaxDander);
    if (auto* icon = spriteIcon.get()) {
        icon->shader = kIconShader;
        icon->texturePath = "Look/" + iconName;
    }
}

// The repeating timer captures a raw this, so it must not outlive the view.
void GeneralSoliderViewScript::onDestroy() { cancelInvoke(); }

}  // namespace com::varn::generals
