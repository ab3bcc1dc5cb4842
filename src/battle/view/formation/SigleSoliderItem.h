#pragma once
// One small animated soldier of a general's troops: a skinned model whose body texture follows
// the figure's image name, turned round for the enemy side and driven by animator switches.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Seam.h"
#include "platform/render/Material.h"
#include "platform/world/Animation.h"
#include "platform/world/Renderer3D.h"

namespace platform::res {
class Asset;
}

namespace com::oru::ai {

// A load of one downloaded asset bundle; done once it has its bundle or its error.
class ISoliderBundleRequest {
public:
    virtual ~ISoliderBundleRequest() = default;
    virtual bool isDone() const = 0;
    // Empty when the bundle loaded.
    virtual std::string error() const = 0;
    virtual std::shared_ptr<const platform::res::Asset> mainAsset() const = 0;
};

// The downloaded asset bundles the soldier figures take textures from.
class ISoliderBundles {
public:
    virtual ~ISoliderBundles() = default;
    // Whether downloaded bundles are in use at all.
    virtual bool Used() const = 0;
    // The load of a bundle by its file name, started on first ask and shared afterwards.
    virtual std::shared_ptr<ISoliderBundleRequest> Get(const std::string& bundleName) = 0;
    // Unloads the bundle and forgets its load.
    virtual void Remove(const std::string& bundleName) = 0;
};

// Downloaded soldier bundles are off in this client: the figures take the built-in textures.
class BuiltInSoliderTextures final : public ISoliderBundles {
public:
    bool Used() const override { return false; }
    std::shared_ptr<ISoliderBundleRequest> Get(const std::string&) override { return nullptr; }
    void Remove(const std::string&) override {}
};

enum class SoliderMaterialType : int { BODY = 0, WEAPON = 1, HORSE = 2 };

class SigleSoliderItem : public platform::Component {
    TK_MESSAGES(SigleSoliderItem, platform::Component) {}

    static inline platform::Seam<ISoliderBundles> bundles{"SigleSoliderItem.bundles"};

    static constexpr const char* STATE_INFO_RUN = "Run";
    static constexpr const char* STATE_INFO_ATTACK = "Attack";
    static constexpr const char* STATE_INFO_ATTACKED = "Attacked";
    static constexpr const char* kTextureFolder = "Prefabs/component/fight/Fbx/";
    static constexpr const char* kBundleExtension = ".assetbundle";

    // Template fields.
    platform::ComponentRef<platform::world::Animator> animator;
    std::vector<platform::ComponentRef<platform::world::SkinnedMeshRenderer>> renders;
    std::vector<int> materialsIndexes;
    std::vector<int> materialsType;

    std::string ImageName;
    bool IsGeneral = false;
    std::vector<std::string> bundleNames;

    // Turns the figure round when the side changes.
    void IsEnemy(bool value);
    void setState(const std::string& stateInfo, bool value);
    void changeImage();
    void loadDefaultTexture(platform::world::Renderer3D& render, int index, const platform::render::Material& mat,
                            const std::string& textureName);
    platform::Routine loadLocalTexture(platform::ComponentRef<platform::world::SkinnedMeshRenderer> render, int index,
                                       std::shared_ptr<const platform::render::Material> mat, std::string textureName,
                                       int V);
    void removeAsset();

    // The digits M, V and N of an image name "M_V_N"; none when positions 0, 2 and 4 are not
    // all digits.
    struct ImageDigits {
        int M = 0, V = 0, N = 0;
        int number() const { return M * 10000 + N; }
    };
    static std::optional<ImageDigits> digits(const std::string& imageName);
    // The built-in texture's name: the base name, for a variant "_0" and V + 1.
    static std::string textureName(const ImageDigits& d);

    void awake() override;
    void onDestroy() override;

private:
    bool m_isEnemy = false;
    // The slot's material, none when the renderer has no such slot.
    static platform::render::Material* slot(platform::world::Renderer3D& render, int index);
    static void putTexture(platform::world::Renderer3D& render, int index, const platform::render::Material& mat,
                           std::shared_ptr<const platform::render::Image> texture);
};

}  // namespace com::oru::ai
