/*
 * Registers the known shader names with a draw mode and a queue, pairs colour and grey shaders by
 * a name suffix, and works out a material's queue and draw mode. Materials hold plain pointers
 * into the registry's map, so the registry must outlive those bound to it.
 */
#include "platform/render/Material.h"

namespace platform::render {

namespace {
constexpr std::string_view kGraySuffix = " (Gray)";
}

ShaderRegistry::ShaderRegistry() {
    // Only these three get a grey entry; for the other names registered here grayTwin() finds none
    // and returns the shader it was given.
    for (const char* base : {"Unlit/Transparent Colored", "Unlit/Transparent Colored ETC",
                             "Unlit/Transparent Colored ETCHalf"}) {
        add({base, DrawMode::Normal, 3000});
        add({std::string(base) + std::string(kGraySuffix), DrawMode::Gray, 3000});
    }
    add({"Rotating Texture", DrawMode::Normal, 3000});
    add({"Unlit/Texture", DrawMode::Normal, 2000});
    for (const char* particles : {"Particles/Additive", "Particles/Alpha Blended"}) {
        add({particles, DrawMode::Normal, 3000});
        add({std::string("Mobile/") + particles, DrawMode::Normal, 3000});
    }
    add({"KW/UnlitCutoutEtcHalf", DrawMode::Normal, 2450});
    add({"Custom/UnlitAlphaAdv", DrawMode::Normal, 3000});
}

void ShaderRegistry::add(Shader shader) {
    // The key is copied first because the move empties the name. Adding a known name overwrites
    // its entry in place, so pointers from find() stay valid and see the new values.
    const std::string key = shader.name;
    m_shaders[key] = std::move(shader);
}

const Shader* ShaderRegistry::find(std::string_view name) const {
    auto it = m_shaders.find(name);
    return it == m_shaders.end() ? nullptr : &it->second;
}

const Shader* ShaderRegistry::grayTwin(const Shader* shader) const {
    if (!shader || shader->mode == DrawMode::Gray) return shader;
    const Shader* twin = find(shader->name + std::string(kGraySuffix));
    return twin ? twin : shader;
}

const Shader* ShaderRegistry::colorTwin(const Shader* shader) const {
    if (!shader || shader->mode != DrawMode::Gray) return shader;
    const std::string& n = shader->name;
    // The name must be longer than the suffix, so that something is left to look up once the 7
    // characters are cut off.
    if (n.size() <= kGraySuffix.size() || !n.ends_with(kGraySuffix)) return shader;
    const Shader* twin = find(std::string_view(n).substr(0, n.size() - kGraySuffix.size()));
    return twin ? twin : shader;
}

void Material::setLoadedShader(std::string name) {
    // Takes the defaults, normal mode and queue 3000. Copies of the material share this object,
    // which keeps the raw pointer beside it valid in each of them.
    m_loadedShader = std::make_shared<const Shader>(Shader{std::move(name)});
    m_shader = m_loadedShader.get();
}

int Material::renderQueue() const {
    // The queue is optional, so an explicit 0 counts as set.
    if (m_queue) return *m_queue;
    return m_shader ? m_shader->renderQueue : 3000;
}

std::optional<float> Material::getFloat(const std::string& property) const {
    auto it = m_floats.find(property);
    if (it == m_floats.end()) return std::nullopt;
    return it->second;
}

std::optional<Matrix4> Material::getMatrix(const std::string& property) const {
    auto it = m_matrices.find(property);
    if (it == m_matrices.end()) return std::nullopt;
    return it->second;
}

DrawMode Material::drawMode() const {
    if (m_shader && m_shader->mode == DrawMode::Gray) return DrawMode::Gray;
    auto g = getFloat("_Gray");
    // The threshold is strict: 0.5 still draws normally, and so does a missing property.
    return g && *g > 0.5f ? DrawMode::Gray : DrawMode::Normal;
}

}  // namespace platform::render
