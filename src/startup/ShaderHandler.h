#pragma once
// Re-binds materials to the running engine's shaders by name, with a cache of shaders by name.
// Loaded content names its shaders; before it is shown its materials are bound to the engine's
// shader of the same name, particle materials to the mobile particle shaders on Android and
// to the full ones elsewhere. The handler looks up in the shaders of the App it is bound to
// (the composition root binds the client's App); unbound it finds nothing.

#include <map>
#include <string>
#include <string_view>

namespace platform {
class App;
class Node;
namespace render {
class Material;
struct Shader;
}  // namespace render
}  // namespace platform

class ShaderHandler {
public:
    static constexpr std::string_view ShaderNameParticles = "Particles";
    static constexpr std::string_view ShaderNameMobileParticles = "Mobile/Particles";
    static constexpr std::string_view ShaderNameMobileTemp = "Mobile/{0}";
    // The shaders that the battle's buffer effects swap in and out.
    static constexpr std::string_view SDN_1 = "KW/UnlitCutoutEtcHalf";
    static constexpr std::string_view SDN_2 = "Custom/UnlitAlphaAdv";

    // The App whose shaders are looked up and whose platform decides the particle swap; null
    // unbinds. Binding empties the cache, which points into the previous App's shaders.
    static void bind(platform::App* app);

    // A cached shader, else the engine's of that name (cached when found); null when neither
    // has it, and then it is asked again next time.
    static const platform::render::Shader* FindShader(std::string_view name);
    // Puts a shader into the cache unless the name is there. The shader must live as long as
    // the binding.
    static void AddShader(std::string name, const platform::render::Shader* shader);

    // Binds the material to the engine's shader of its shader's name (null when the engine
    // has none). A material without a shader has no name to look up and is left alone.
    static void ReplaceShader(platform::render::Material& mat);
    // Every material of every renderer in the tree of `o`.
    static void ReplaceShader(platform::Node& o);
    // The main material of every renderer in the tree of `o`, except disabled particle
    // renderers.
    static void ReplaceParticleShader(platform::Node& o);

    static const std::map<std::string, const platform::render::Shader*, std::less<>>& shaders() { return s_shaders; }

private:
    static inline platform::App* s_app = nullptr;
    static inline std::map<std::string, const platform::render::Shader*, std::less<>> s_shaders;
};
