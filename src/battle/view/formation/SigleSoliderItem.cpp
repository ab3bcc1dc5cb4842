#include "battle/view/formation/SigleSoliderItem.h"

#include <cctype>

#include "data/tables/VipManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Image.h"
#include "platform/res/Resources.h"

namespace com::oru::ai {

namespace {

std::shared_ptr<const platform::render::Image> sigleSoliderItemDecode(const platform::res::TextureAsset& asset) {
    auto image = std::make_shared<platform::render::Image>();
    std::string error;
    if (!platform::render::loadPngFromMemory(asset.bytes().data(), asset.bytes().size(), *image, &error)) {
        platform::Log::warning("SigleSoliderItem: texture " + asset.path() + " does not decode: " + error);
        return nullptr;
    }
    return image;
}

std::shared_ptr<const platform::render::Image> builtinTexture(const std::string& name) {
    auto asset = com::varn::manager::solider::SoliderManager::instance().loadSoliderTexture(
        SigleSoliderItem::kTextureFolder + name);
    return asset ? sigleSoliderItemDecode(*asset) : nullptr;
}

}  // namespace

void SigleSoliderItem::awake() {
    if (!animator) animator = node().getComponent<platform::world::Animator>();
}

void SigleSoliderItem::onDestroy() { removeAsset(); }

void SigleSoliderItem::IsEnemy(bool value) {
    if (value == m_isEnemy) return;
    m_isEnemy = value;
    if (!animator) return;
    platform::Node& n = animator->node();
    platform::Vec3 e = n.localEulerAngles();
    n.setLocalEulerAngles({e.x, e.y + 180, e.z});
}

void SigleSoliderItem::setState(const std::string& stateInfo, bool value) {
    if (animator) animator->SetBool(stateInfo, value);
}

std::optional<SigleSoliderItem::ImageDigits> SigleSoliderItem::digits(const std::string& imageName) {
    if (imageName.size() < 5) return std::nullopt;
    auto digit = [&](std::size_t i) -> std::optional<int> {
        const unsigned char c = static_cast<unsigned char>(imageName[i]);
        if (!std::isdigit(c)) return std::nullopt;
        return c - '0';
    };
    auto m = digit(0), v = digit(2), n = digit(4);
    if (!m || !v || !n) return std::nullopt;
    return ImageDigits{*m, *v, *n};
}

std::string SigleSoliderItem::textureName(const ImageDigits& d) {
    std::string name = std::to_string(d.number()) + "_BODY";
    if (d.V >= 1) name += "_0" + std::to_string(d.V + 1);
    return name;
}

platform::render::Material* SigleSoliderItem::slot(platform::world::Renderer3D& render, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= render.materials.size()) return nullptr;
    return render.materials[static_cast<std::size_t>(index)].get();
}

void SigleSoliderItem::putTexture(platform::world::Renderer3D& render, int index, const platform::render::Material& mat,
                                  std::shared_ptr<const platform::render::Image> texture) {
    if (index < 0 || static_cast<std::size_t>(index) >= render.materials.size()) return;
    auto copy = std::make_shared<platform::render::Material>(mat);
    copy->setMainTexture(std::move(texture));
    render.materials[static_cast<std::size_t>(index)] = std::move(copy);
}

void SigleSoliderItem::changeImage() {
    auto d = digits(ImageName);
    if (!d) return;
    const std::string base = std::to_string(d->number()) + "_BODY";
    ISoliderBundles* loader = bundles.get();
    const bool downloaded = loader && loader->Used();
    for (std::size_t i = 0; i < renders.size(); ++i) {
        auto* render = renders[i].get();
        if (!render || i >= materialsIndexes.size() || i >= materialsType.size()) continue;
        const int index = materialsIndexes[i];
        platform::render::Material* mat = slot(*render, index);
        if (!mat || mat->mainTexture() || materialsType[i] != static_cast<int>(SoliderMaterialType::BODY)) continue;
        if (downloaded) {
            if (d->V < 1)
                loadDefaultTexture(*render, index, *mat, base);
            else
                startRoutine(loadLocalTexture(renders[i], index, std::make_shared<platform::render::Material>(*mat),
                                              base, d->V));
        } else {
            putTexture(*render, index, *mat, builtinTexture(textureName(*d)));
        }
    }
}

void SigleSoliderItem::loadDefaultTexture(platform::world::Renderer3D& render, int index,
                                          const platform::render::Material& mat, const std::string& textureName) {
    putTexture(render, index, mat, builtinTexture(textureName));
}

platform::Routine SigleSoliderItem::loadLocalTexture(
    platform::ComponentRef<platform::world::SkinnedMeshRenderer> render, int index,
    std::shared_ptr<const platform::render::Material> mat, std::string textureName, int V) {
    const std::string bundleName = textureName + "_0" + std::to_string(V + 1) + kBundleExtension;
    ISoliderBundles* loader = bundles.get();
    if (!loader) co_return;
    auto request = loader->Get(bundleName);
    if (!request) co_return;
    // The frame keeps the request; the wait looks at it by pointer.
    co_await platform::wait::until([r = request.get()] { return r->isDone(); });
    auto* target = render.get();
    if (!target) co_return;
    if (request->error().empty()) {
        bundleNames.push_back(bundleName);
        std::shared_ptr<const platform::render::Image> texture;
        if (auto t = std::dynamic_pointer_cast<const platform::res::TextureAsset>(request->mainAsset()))
            texture = sigleSoliderItemDecode(*t);
        putTexture(*target, index, *mat, std::move(texture));
    } else {
        if (ISoliderBundles* l = bundles.get()) l->Remove(bundleName);
        loadDefaultTexture(*target, index, *mat, textureName);
    }
}

void SigleSoliderItem::removeAsset() {
    if (ISoliderBundles* loader = bundles.get())
        for (const std::string& name : bundleNames) loader->Remove(name);
    bundleNames.clear();
}

}  // namespace com::oru::ai
