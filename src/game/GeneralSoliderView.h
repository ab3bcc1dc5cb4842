#pragma once
// The soldier preview of a general. Role mode shows the general's battle figure idling in the
// city, in one of three skins, with its equipment buffs or one chosen effect; soldier mode
// shows the general's soldier category and figures of that category.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
}

namespace com::oru::ai {
class AIOrder;
class SigleSoliderItem;
}  // namespace com::oru::ai

namespace com::varn::generals {

class GeneralSoliderViewScript : public platform::Component {
    TK_MESSAGES(GeneralSoliderViewScript, platform::Component) {}

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kIdleInCity = 21;
    static constexpr int kBufferRenderQueue = 3000;
    static constexpr std::uint8_t kNoEffect = 254;
    static constexpr float kFirstFrameDelay = 2;
    static constexpr const char* kKindPrefix = "类型:";
    static constexpr const char* kIconShader = "Unlit/Transparent Colored ETCHalf";

    // Template fields.
    std::vector<platform::NodeRef> textures;  // the slots of the soldier figures
    platform::NodeRef transGeneral, transEffect;
    platform::ComponentRef<platform::ui::Label> labelSoliderKind;
    std::string Kind = "类";
    bool isOrder = false;  // role mode when set
    platform::NodeRef transOrder;
    bool IsEnemy = true;
    platform::ComponentRef<platform::ui::Sprite> spriteIconBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteFire;
    platform::ComponentRef<platform::ui::Texture> spriteIcon;
    float frameWaitTime = 8;

    // The texture index a skin request becomes: 0 is 1, above 3 is 3.
    static std::uint8_t textureIndexOf(int requested);

    const GeneralPtr& Response() const { return response; }
    void setResponse(GeneralPtr value);
    void Init();
    // Role mode without a record: the role of the image in that skin; the general id is not used.
    void LoadRole(int imageId, int textureIndex, std::int32_t generalId);
    std::uint8_t GeneralEffectType() const { return generalEffectType; }
    void setGeneralEffectType(std::uint8_t value);
    std::int16_t Category_id() const { return 0; }
    void setCategory_id(std::int16_t value);
    void setActivateFrame(bool value);
    void UpdateFrame();
    void SetGeneralInfo(const std::string& iconName, std::uint8_t categoryType, bool isMaxDander);
    void OnLoadRoleByResponse(com::oru::ai::AIOrder* loaded);
    void OnLoadRole(com::oru::ai::AIOrder* loaded);

    com::oru::ai::AIOrder* order() const;
    std::size_t soliderCount() const { return soliders.size(); }
    int countFrame() const { return m_countFrame; }

protected:
    void onDestroy() override;

private:
    void dropRole();
    // Steps shared by a general's record and a bare image: keep, reskin or load the role.
    void showRole(int imageId, std::uint8_t textureIndex, bool byResponse);
    void clearSoliders();

    GeneralPtr response;
    platform::ComponentHandle m_order;
    int m_roleImage = 0;  // the image the role was loaded for (its data says so once loaded)
    std::vector<platform::ComponentRef<com::oru::ai::SigleSoliderItem>> soliders;
    bool activateFrame = false;
    int m_countFrame = 0;
    int curImageId = 0;
    std::uint8_t curTextureIndex = 0;
    std::uint8_t generalEffectType = kNoEffect;
};

}  // namespace com::varn::generals
