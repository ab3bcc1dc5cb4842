/*
 * Finds shaders by name through a cache held by the library and moves materials to the particle
 * shader variant that suits the platform. The two node methods walk the renderers below a node and
 * pass their materials to the material overload of ReplaceShader, which resolves names with
 * FindShader.
 */
#include "startup/ShaderHandler.h"

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/world/Renderer3D.h"

using platform::render::Shader;

namespace {
// "Mobile/{0}" with the name in place of {0}.
std::string mobileName(const std::string& n) {
    std::string out(ShaderHandler::ShaderNameMobileTemp);
    out.replace(out.find("{0}"), 3, n);
    return out;
}
}  // namespace

const ShaderHandler::ShaderMap& ShaderHandler::shaders() {
    // Gives callers a valid reference to an empty map while no library is set.
    static const ShaderMap none;
    return library ? library->cache() : none;
}

const Shader* ShaderHandler::FindShader(std::string_view name) {
    if (!library) return nullptr;
    ShaderMap& cache = library->cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const Shader* shader = library->app().shaders().find(name);
    // A miss is not cached, so a shader that becomes available later can still be found.
    if (shader) cache.emplace(std::string(name), shader);
    return shader;
}

void ShaderHandler::AddShader(std::string name, const Shader* shader) {
    // The first entry under a name wins; a later one is ignored, as is a call without a library.
    if (library && !library->cache().contains(name)) library->cache().emplace(std::move(name), shader);
}

void ShaderHandler::ReplaceShader(platform::render::Material& mat) {
    if (!mat.shader()) return;
    const std::string n = mat.shader()->name;
    const Shader* found = nullptr;
    const bool android = library && library->app().platform() == platform::PlatformKind::Android;
    if (android) {
        // The second test keeps a name that is already mobile from getting the prefix twice.
        if (n.find(ShaderNameParticles) != std::string::npos && n.find(ShaderNameMobileParticles) == std::string::npos)
            found = FindShader(mobileName(n));
    } else if (auto at = n.find(ShaderNameMobileParticles); at != std::string::npos) {
        std::string full = n;
        full.replace(at, ShaderNameMobileParticles.size(), ShaderNameParticles);
        found = FindShader(full);
    }
    // Without a variant, the material's current name is looked up instead.
    if (!found) found = FindShader(n);
    mat.setShader(found);
}

void ShaderHandler::ReplaceShader(platform::Node& o) {
    for (auto* r : o.getComponentsInChildren<platform::world::Renderer3D>(true))
        for (auto& m : r->materials)
            if (m) ReplaceShader(*m);
}

void ShaderHandler::ReplaceParticleShader(platform::Node& o) {
    for (auto* r : o.getComponentsInChildren<platform::world::Renderer3D>(true)) {
        // Only disabled particle renderers are skipped; disabled renderers of other kinds still
        // have their first material handled.
        if (r->kind() == platform::world::RendererKind::Particle && !r->enabled()) continue;
        if (!r->materials.empty() && r->materials.front()) ReplaceShader(*r->materials.front());
    }
}
